#include "art/UiKit.h"
namespace art { void WriteUiKit(const Output&) {} }

#include "art/ThemeArt.h"
namespace art { void WriteThemeArt(const Output&) {} }

#include "art/TableArt.h"
namespace art { void WriteTableArt(const Output&) {} }

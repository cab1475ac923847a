#include "table_aids/MagicStick.h"

bool MagicStick::CanMagicFunc() { return false; }

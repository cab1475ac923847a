#include "table_aids/NoMove.h"

NoMove* NoMove::OnStartNoMove(int /*magicNumber*/) { return this; }

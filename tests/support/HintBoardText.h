#pragma once
#include "table/GameType.h"

#include <string>

namespace spider::test {

// A board text (LayOutBoard in TableBoard.h) made whole for hint tests: every
// column it does not name holds a run King, Queen, Jack from its base (which
// takes no move and gives none but onto the Jack), and every card left lies
// face up on the foundations, so the stock holds exactly what the text puts
// there. A column named without cards stays empty.
std::string CompleteBoard(GameType type, const std::string& text);

}  // namespace spider::test

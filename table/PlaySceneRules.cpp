// What the table calls of its card input, its move rules, run collection,
// column layout and win check. For now they do nothing (no card takes input,
// no run is collected, columns keep their standard steps); that work fills
// them in place.
#include "table/PlayScene.h"

void PlayScene::Add_Poker_Listener() {}

void PlayScene::PointerEndDelegate() {}

void PlayScene::SetPokerIsCanSelect(int /*pile*/) {}

void PlayScene::Set_Move_Area_PokerIsCanSelect() {}

bool PlayScene::Auto_Find_Shou_Poker() { return false; }

void PlayScene::AutoShenSuoPoker(int /*current_index*/, bool /*IsShenSuo*/) {}

void PlayScene::JudgeGameWin() {}

// What the table calls of its card input, its move rules, run collection,
// column layout and win check. Selectability is the rules' own; the rest do
// nothing for now (no card takes input, no run is collected, columns keep
// their standard steps, a won table is not celebrated), and their scene work
// fills them in place.
#include "table/PlayScene.h"

#include <vector>

void PlayScene::Add_Poker_Listener() {}

void PlayScene::PointerEndDelegate() {}

// From the column's last card down, each by the one lying on it.
void PlayScene::SetPokerIsCanSelect(int pile) {
    const Poker_Stack* base = table.StackAt(pile);
    std::vector<Poker*> cards;
    for (int depth = 0; Poker* c = base ? table.GetPoker_Child_Obj(base, depth) : nullptr; ++depth) cards.push_back(c);
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) table.SetPokerIsCanSelect(*it);
}

void PlayScene::Set_Move_Area_PokerIsCanSelect() { table.Set_Move_Area_PokerIsCanSelect(); }

bool PlayScene::Auto_Find_Shou_Poker() { return false; }

void PlayScene::AutoShenSuoPoker(int /*current_index*/, bool /*IsShenSuo*/) {}

void PlayScene::JudgeGameWin() {}

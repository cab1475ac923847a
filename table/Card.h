#pragma once
#include "engine/scene/Component.h"

// What a table card and a pile base share: the links of the pile chains.
// Links are positions in the table's card list, never card identities, so a
// card keeps its links while its identity changes between games.
class Card : public engine::Component {
public:
    // The link value that names nothing; also every pile base's own position.
    static constexpr int kNone = 104;

    int index_list = kNone;            // position in the card list; kNone on a pile base
    int child_index = kNone;           // the card lying directly on this one
    int parent_index = kNone;          // the card this one lies on; kNone: on the pile base
    int current_Stack_index_i = 0;     // the pile 0..22; on a base, its own number
};

#pragma once
#include <vector>

// One hint candidate: the card to move (the run on it moves along), the kind
// of move (lower is better: 0 of the destination's suit, 1 completes a suit,
// 2 onto a card one rank higher, 3 into an empty column, 4 the empty-column
// fallback) and a tie-break number.
struct InitPriority {
    InitPriority(int number, int current, int keyChildCount)
        : priorityNumber(number), currentTF(current), key_childCount(keyChildCount) {}
    int priorityNumber;
    int currentTF;  // the card's place (HintBoard)
    int key_childCount;
};

// The hint candidates: destination place -> list of candidates, keys in the
// order they were first added. Entries live in one pool and lists hold their
// numbers, so one entry can stand in two lists and a change to it shows in
// both. The display's choice empties whole lists and single slots: a null
// list or a null slot.
class HintPairs {
public:
    static constexpr int kNull = -1;

    struct Key {
        int place;
        std::vector<int> list;  // entry numbers, kNull for an emptied slot
        bool null = false;      // the whole list emptied
    };

    // AddDictionary: a new key gets a one-entry list; a known key gets the
    // entry appended unless its list already names the card.
    void Add(int addTF, int keyTF, int pro_number, int childCount);
    // The key's entry for the place; null when the place is no key.
    Key* Find(int place);
    const Key* Find(int place) const;
    InitPriority& entry(int number) { return pool_[static_cast<std::size_t>(number)]; }
    const InitPriority& entry(int number) const { return pool_[static_cast<std::size_t>(number)]; }

    std::vector<Key>& keys() { return keys_; }
    const std::vector<Key>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    void clear();

private:
    std::vector<InitPriority> pool_;
    std::vector<Key> keys_;
};

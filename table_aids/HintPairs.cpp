/*
 * Collects candidates per destination; lists store pool numbers instead of pointers, so they still
 * hold when the pool grows and moves its entries.
 */
#include "table_aids/HintPairs.h"

#include <algorithm>

void HintPairs::Add(int addTF, int keyTF, int pro_number, int childCount) {
    Key* key = Find(keyTF);
    // kNull is tested first because entry would index the pool with -1.
    if (key && std::any_of(key->list.begin(), key->list.end(),
                           [&](int e) { return e != kNull && entry(e).currentTF == addTF; }))
        return;
    pool_.emplace_back(pro_number, addTF, childCount);
    const int number = static_cast<int>(pool_.size()) - 1;
    if (key) key->list.push_back(number);
    else keys_.push_back({keyTF, {number}});
}

HintPairs::Key* HintPairs::Find(int place) {
    for (Key& key : keys_)
        if (key.place == place) return &key;
    return nullptr;
}

const HintPairs::Key* HintPairs::Find(int place) const {
    for (const Key& key : keys_)
        if (key.place == place) return &key;
    return nullptr;
}

// Both go together, since the lists' numbers mean nothing without the pool.
void HintPairs::clear() {
    pool_.clear();
    keys_.clear();
}

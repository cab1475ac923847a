#pragma once
#include <vector>

// The steps of one column, worked out from its cards as they lie: either the
// standard steps, or, when the column would reach past the play height D,
// compressed face-up steps c = (D - 23 f) / (n - f) for n cards of which f
// are face down. The scene applies it (tweened or at once), holds the table
// for `hold` seconds and then shows the column shadow at `shadowHeight`.
struct ColumnLayout {
    struct Entry {
        int position = 0;    // the card's place in the card list
        float y = 0;         // its local y under the card (or base) it lies on
        bool tween = false;  // moved with a tween rather than set at once
    };

    int pile = 0;
    bool compressed = false;
    float step = 0;          // the face-up step in use, downwards (56 unless compressed)
    std::vector<Entry> cards;  // from the base up
    float shadowHeight = 0;
    double tweenTime = 0;    // 0.2 s compressing, 0.1 s restoring
    double hold = 0;         // how long the table stays busy (0: not at all)

    static constexpr double kCompressTime = 0.2;
    static constexpr double kRestoreTime = 0.1;

    // True when some card is tweened.
    bool Tweens() const;
};

/*
 * Checks small core helpers: events, the seeded random generator, HTML colours and float maths.
 * The event test changes the listener list from inside running callbacks. The random tests use
 * fixed seeds, so a run gives the same results each time. The colour test goes through a table of
 * accepted and rejected strings.
 */
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using namespace engine;

TEST(EventTest, ListenersMayRemoveThemselvesAndOthersWhileRaised) {
    Event<int> ev;
    std::vector<std::string> calls;
    // Declared before the listeners, because the lambdas capture a and b by reference and read
    // them only when raised.
    Event<int>::Token a = 0, b = 0, c = 0;
    a = ev.Add([&](int v) {
        calls.push_back("a" + std::to_string(v));
        ev.Remove(a);  // itself
        ev.Remove(b);  // one not yet called
    });
    b = ev.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    c = ev.Add([&](int v) {
        calls.push_back("c" + std::to_string(v));
        ev.Add([&](int w) { calls.push_back("new" + std::to_string(w)); });  // from the next raise on
    });
    ev.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1"}));
    calls.clear();
    ev.Remove(c);
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"new2"}));
    ev.RemoveAll();
    EXPECT_TRUE(ev.Empty());
    ev.Raise(3);
    // calls was not cleared after the second raise, so the 1 is the old "new2" and the third raise
    // added nothing.
    EXPECT_EQ(calls.size(), 1u);
}

TEST(RandomTest, SameSeedSameSequenceAndBoundsHold) {
    Random a(42), b(42), c(43);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 100; ++i) {
        sa.push_back(a.Range(0, 104));
        sb.push_back(b.Range(0, 104));
        sc.push_back(c.Range(0, 104));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    EXPECT_TRUE(std::all_of(sa.begin(), sa.end(), [](int v) { return v >= 0 && v < 104; }));
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(7, 3), 7);
    for (int i = 0; i < 1000; ++i) {
        float f = a.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
}

TEST(RandomTest, ShuffleIsAReproduciblePermutation) {
    std::vector<int> deck(104);
    std::iota(deck.begin(), deck.end(), 0);
    auto x = deck, y = deck;
    Random r1(7), r2(7);
    r1.Shuffle(x);
    r2.Shuffle(y);
    EXPECT_EQ(x, y);
    EXPECT_NE(x, deck);
    std::sort(x.begin(), x.end());
    EXPECT_EQ(x, deck);
}

TEST(RandomTest, BoundedDrawIsRoughlyUniform) {
    Random r(1);
    std::vector<int> counts(10);
    for (int i = 0; i < 100000; ++i) ++counts[static_cast<size_t>(r.Range(0, 10))];
    // Each of the ten values is expected 10000 times; the standard deviation is about 95, so 500
    // leaves wide room.
    for (int n : counts) EXPECT_NEAR(n, 10000, 500);
}

TEST(ColorTest, HtmlParsing) {
    struct Case {
        const char* text;
        bool ok;
        // Red is the top byte and alpha the lowest. Short forms double each digit, so #0F08 is
        // 00FF0088; without alpha digits alpha is FF.
        std::uint32_t rgba;
    } cases[] = {
        {"#FF0000", true, 0xFF0000FF}, {"#ff000080", true, 0xFF000080}, {"#0F0", true, 0x00FF00FF},
        {"#0F08", true, 0x00FF0088},   {"white", true, 0xFFFFFFFF},    {"#12345", false, 0},
        {"#GG0000", false, 0},         {"", false, 0},                 {"FF0000", false, 0},
    };
    for (auto& c : cases) {
        auto parsed = ParseHtmlColor(c.text);
        EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
        if (parsed && c.ok) {
            EXPECT_EQ(parsed->ToRGBA32(), c.rgba) << c.text;
        }
    }
    // 0.5 * 255 is 127.5, which rounds up to 128, hex 80.
    EXPECT_EQ(ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
}

TEST(MathfTest, Helpers) {
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
    // Halves go to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 1.0f), 0.5f);
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
}

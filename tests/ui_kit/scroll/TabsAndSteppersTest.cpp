/*
 * Drives a tab strip and a number or text stepper through their buttons and setters, and compares
 * what they show with what they report to listeners. The tab tests build their tree from the
 * template text and sum up pages, lit tabs and clickable buttons in one string. The stepper tests
 * wire up a small control by hand, raise its button events directly and collect the label after
 * each press. Both kinds record reports in a list, so a missing or repeated report fails as
 * clearly as a wrong value.
 */
#include "ScrollFixture.h"

#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui_kit/UIComplex.h"
#include "ui_kit/UIRestrictedInput.h"
#include "ui_kit/UITabView.h"

#include <string>
#include <vector>

using namespace engine;
using Tarnwick::UI::UIs::UIComplex;
using Tarnwick::UI::UIs::UIRestrictedInput;
using Tarnwick::UI::UIs::UITabView;

namespace {

// Three tabs side by side (each a button with a plain and a lit look) over three pages.
constexpr const char* kTabs = R"({
  "name": "tabs",
  "rectTransform": { "sizeDelta": [900, 600] },
  "components": [ { "type": "UITabView", "tabs": ["strip/a", "strip/b", "strip/c"], "pages": ["pa", "pb", "pc"] } ],
  "children": [
    { "name": "strip", "rectTransform": { "sizeDelta": [900, 100], "anchoredPosition": [0, 250] }, "children": [
      { "name": "a", "rectTransform": { "sizeDelta": [300, 100], "anchoredPosition": [-300, 0] },
        "components": [ { "type": "Image" }, { "type": "Button" },
                        { "type": "UIComplex", "DefaultObject": "strip/a/off", "LightObject": "strip/a/on" } ],
        "children": [ { "name": "off", "rectTransform": {} }, { "name": "on", "rectTransform": {} } ] },
      { "name": "b", "rectTransform": { "sizeDelta": [300, 100], "anchoredPosition": [0, 0] },
        "components": [ { "type": "Image" }, { "type": "Button" },
                        { "type": "UIComplex", "DefaultObject": "strip/b/off", "LightObject": "strip/b/on" } ],
        "children": [ { "name": "off", "rectTransform": {} }, { "name": "on", "rectTransform": {} } ] },
      { "name": "c", "rectTransform": { "sizeDelta": [300, 100], "anchoredPosition": [300, 0] },
        "components": [ { "type": "Image" }, { "type": "Button" },
                        { "type": "UIComplex", "DefaultObject": "strip/c/off", "LightObject": "strip/c/on" } ],
        "children": [ { "name": "off", "rectTransform": {} }, { "name": "on", "rectTransform": {} } ] }
    ] },
    { "name": "pa", "rectTransform": {} }, { "name": "pb", "rectTransform": {} }, { "name": "pc", "rectTransform": {} }
  ]
})";

class TabsTest : public spider::testing::ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        TemplateLoader loader;
        // The paths in the template start at its root even for a component deeper down: tab a
        // names its own child as strip/a/off.
        root = loader.InstantiateText(kTabs, canvas->transform());
        ASSERT_NE(root, nullptr);
        tabs = root->GetComponent<UITabView>();
        ASSERT_NE(tabs, nullptr);
        // Added once the tree is built, so the list holds only changes raised from here on.
        tabs->onChanged.Add([this](int i) { changes.push_back(i); });
    }

    // Which page shows, which tab looks lit and which buttons take clicks, as "abc" letters.
    std::string State() const {
        // At the start this gives "a|a|bc": page a shows, tab a is lit, and only b and c take
        // clicks. Exactly one page and one lit tab are expected, and the chosen letter is missing
        // from the third part.
        std::string pages, lit, clickable;
        const char* names[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            if (root->transform()->Find(std::string("p") + names[i])->gameObject()->activeSelf()) pages += names[i];
            Transform* tab = root->transform()->Find(std::string("strip/") + names[i]);
            // Both halves are needed: a tab showing its two looks together, or neither, doesn't
            // count as lit.
            if (tab->Find("on")->gameObject()->activeSelf() && !tab->Find("off")->gameObject()->activeSelf())
                lit += names[i];
            if (tab->gameObject()->GetComponent<Button>()->interactable()) clickable += names[i];
        }
        return pages + "|" + lit + "|" + clickable;
    }

    GameObject* root = nullptr;
    UITabView* tabs = nullptr;
    std::vector<int> changes;
};

}  // namespace

TEST_F(TabsTest, ItStartsOnTheFirstTabAndIndexesOutsideGoToTheNearestEnd) {
    // Read before any SetIndex or step made by the test, so building the tree must already have
    // chosen the first tab.
    EXPECT_EQ(State(), "a|a|bc");
    struct Row {
        int index;
        const char* state;
        int reported;
    };
    // The report carries the index after it was brought into range: 5 becomes 2 and -1 becomes 0.
    // The last two rows choose the same tab twice, and the second call must report again.
    const Row rows[] = {{1, "b|b|ac", 1}, {5, "c|c|ab", 2}, {-1, "a|a|bc", 0}, {2, "c|c|ab", 2}, {2, "c|c|ab", 2}};
    for (const Row& row : rows) {
        changes.clear();
        tabs->SetIndex(row.index);
        EXPECT_EQ(State(), row.state) << row.index;
        EXPECT_EQ(changes, (std::vector<int>{row.reported})) << row.index;
    }
}

TEST_F(TabsTest, ClickingATabChoosesItAndTheChosenTabTakesNoClick) {
    UiDriver ui(*world);
    ui.Step();
    EXPECT_TRUE(ui.Click("strip/c"));
    EXPECT_EQ(State(), "c|c|ab");
    EXPECT_EQ(changes, (std::vector<int>{2}));
    // The chosen tab's button isn't interactable, so nothing is added to the list. This differs
    // from SetIndex, which reports even when the tab stays the same.
    ui.Click("strip/c");
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_TRUE(ui.Click("strip/a"));
    EXPECT_EQ(State(), "a|a|bc");
}

TEST_F(TabsTest, AStripWithoutTabsReportsTheFirst) {
    // With no tabs there is no last index to stop at, yet 3 and -2 must both be reported as 0
    // rather than as a negative index.
    auto* empty = GameObject::CreateUI("empty")->AddComponent<UITabView>();
    std::vector<int> reported;
    empty->onChanged.Add([&](int i) { reported.push_back(i); });
    empty->SetIndex(3);
    empty->SetIndex(-2);
    EXPECT_EQ(reported, (std::vector<int>{0, 0}));
}

namespace {

class StepperTest : public spider::testing::ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        MakeStepper();
    }

    // Can be called again within a test: it makes a new control and points the members at it, so
    // listeners given to an earlier one don't hear later presses. The buttons and label are
    // assigned before the tests call SetNumbers or SetStrings.
    void MakeStepper() {
        GameObject* box = Node(canvas, "stepper", {0, 0}, {400, 100});
        stepper = box->AddComponent<UIRestrictedInput>();
        up = Node(box, "up", {150, 0}, {100, 100})->AddComponent<Button>();
        down = Node(box, "down", {-150, 0}, {100, 100})->AddComponent<Button>();
        label = Node(box, "label", {0, 0}, {200, 100})->AddComponent<Text>();
        stepper->UpButton = up;
        stepper->DownButton = down;
        stepper->NumberLabel = label;
    }

    // Presses one button per letter ('u' up, 'd' down) and gives the label after each.
    std::string Press(const std::string& keys) {
        std::string shown;
        for (char k : keys) {
            (k == 'u' ? up : down)->onClick.Raise();
            // The space goes in only after some text. With empty labels the result therefore stays
            // empty however many buttons are pressed, which the row without texts relies on.
            shown += (shown.empty() ? "" : " ") + label->text();
        }
        return shown;
    }

    UIRestrictedInput* stepper = nullptr;
    Button* up = nullptr;
    Button* down = nullptr;
    Text* label = nullptr;
    std::vector<int> heard;
};

}  // namespace

TEST_F(StepperTest, NumbersStayWithinTheirBoundsAndEveryPressIsHeard) {
    // Both bounds can be reached: from 2, the first press gives 3 and the second stays there.
    // Setting the numbers isn't itself heard, since seven presses give exactly seven reports.
    stepper->SetNumbers(1, 3, 2, [this](int v) { heard.push_back(v); });
    EXPECT_EQ(label->text(), "2");
    EXPECT_EQ(Press("uuddddu"), "3 3 2 1 1 1 2");
    EXPECT_EQ(heard, (std::vector<int>{3, 3, 2, 1, 1, 1, 2}));  // at a bound the action hears the bound again
}

TEST_F(StepperTest, TextsGoRoundAndABadDefaultOrNoTextsAreSafe) {
    struct Row {
        std::vector<std::string> texts;
        int start;
        const char* first;
        const char* presses;
        const char* shown;
        std::vector<int> heard;
    };
    // The start is held within the texts, but presses wrap. With three texts, 9 becomes 2, "hard",
    // and one press up goes to 0, "easy"; -4 becomes 0, and one press down goes to 2. Without
    // texts the label stays empty and the action is never called.
    const Row rows[] = {
        {{"easy", "normal", "hard"}, 0, "easy", "duuu", "hard easy normal hard", {2, 0, 1, 2}},
        {{"easy", "normal", "hard"}, 9, "hard", "u", "easy", {0}},
        {{"easy", "normal", "hard"}, -4, "easy", "d", "hard", {2}},
        {{}, 0, "", "ud", "", {}},
    };
    for (const Row& row : rows) {
        // A new stepper for each row, because setting texts adds listeners without removing
        // earlier ones; on a shared stepper the earlier rows would be heard too.
        MakeStepper();
        heard.clear();
        stepper->SetStrings(row.texts, row.start, [this](int i) { heard.push_back(i); });
        EXPECT_EQ(label->text(), row.first) << row.start;
        EXPECT_EQ(Press(row.presses), row.shown) << row.start;
        EXPECT_EQ(heard, row.heard) << row.start;
    }
}

TEST_F(StepperTest, EachSetAddsListenersAndEarlierOnesStay) {
    std::vector<int> first;
    stepper->SetNumbers(0, 9, 5, [&](int v) { first.push_back(v); });
    stepper->SetNumbers(0, 9, 1, [this](int v) { heard.push_back(v); });
    // One press runs both listeners, and each keeps its own number: the first goes from 5 to 6,
    // the second from 1 to 2. The label they share keeps whatever was written last.
    up->onClick.Raise();
    EXPECT_EQ(first, (std::vector<int>{6}));
    EXPECT_EQ(heard, (std::vector<int>{2}));
    EXPECT_EQ(label->text(), "2");  // the later listener ran last
}

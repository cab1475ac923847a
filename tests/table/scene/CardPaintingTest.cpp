// The cards paint their faces and backs from the theme record's styles:
// the suits each game type shows, ranks in their colour, court pictures
// where the style has them, the back and its fallback, the card-front rule
// of a front still being collected.
#include "PlaySceneFixture.h"

#include "framework/GameData.h"
#include "framework/LoaderHelper.h"
#include "themes/ThemeConfigA.h"
#include "themes/ThemeData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Image.h"

#include <set>

namespace spider::test {
namespace {

// Indexed by the value of pokerSuit, so the order must follow that enum. The spelling is also that
// of the picture files.
const char* const kSuits[] = {"Spade", "Heart", "Club", "Diamond"};

// Style n keeps its pictures in "Suit_n/" below this folder.
const std::string kFronts = "Assets/Builds/themes/poker_fronts/";

// Checks paint by comparing a card part's sprite with the asset loaded from an expected path.
// Theme and record are set first, then a deal or Set_Poker_Img makes the cards paint from them.
class CardPaintingTest : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        OpenDealt();
    }
    // Every card face up (so all 104 are painted), after a deal of the type.
    void DealAllFaceUp(NewGameType type) {
        scene->NewGame(type, true);
        // The deal gets 2.5 s to play before the cards are turned.
        RunTo(Since() + 2.5);
        for (int k = 0; k < PokerTable::kCards; ++k) scene->table.PokerAt(k)->Set_Poker_Face_Select(true, true);
    }
    // Whether the picture shows that asset (the same face may hang in several styles' folders).
    static bool Shows(const Poker* card, const char* part, const std::string& asset) {
        const engine::Transform* node = card->transform()->FindChild(part);
        const auto* image = node ? node->gameObject()->GetComponent<engine::Image>() : nullptr;
        const auto wanted = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::Sprite>(asset);
        // An asset that cannot be loaded counts as not shown. Without the test of wanted, a
        // mistyped path and a part with no sprite would compare as equal nulls.
        return image && wanted && image->sprite() == wanted;
    }
    // Counts from one, like the folders: Style(2) is entry 1 of the catalogue and paints from
    // "Suit_2/". The number must be at least 1.
    static Spider::FrontType Style(int n) {
        auto catalogue = Spider::Configs::ThemeConfigA::GetGameConfigDefault();
        EXPECT_TRUE(catalogue && int(catalogue->frontTypes.size()) >= n);
        return catalogue ? catalogue->frontTypes[n - 1] : Spider::FrontType{};
    }
};

TEST_F(CardPaintingTest, EachGameTypePaintsItsSuitsWithRanksInTheirColour) {
    struct Case {
        NewGameType type;
        std::set<std::string> suits;
    };
    const Case cases[] = {{NewGameType::OneSuit, {"Spade"}},
                          {NewGameType::TwoSuit, {"Spade", "Heart"}},
                          {NewGameType::FourSuit, {"Spade", "Heart", "Club", "Diamond"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        DealAllFaceUp(c.type);
        // Gathers the suits seen on all the cards; comparing whole sets catches a missing suit as
        // well as one that does not belong to the game type.
        std::set<std::string> painted;
        for (int k = 0; k < PokerTable::kCards; ++k) {
            const Poker* card = scene->table.PokerAt(k);
            const std::string suit = kSuits[int(card->pokerSuit)];
            const bool red = suit == "Heart" || suit == "Diamond";
            const std::string folder = kFronts + "Suit_1/";
            painted.insert(suit);
            EXPECT_TRUE(Shows(card, Poker::kSmallVariety, folder + suit + ".png")) << k;
            // The rank's file follows colour, not suit: a queen of hearts and a queen of diamonds
            // both take "red_poker_12.png".
            EXPECT_TRUE(Shows(card, Poker::kNumber,
                              folder + (red ? "red" : "black") + "_poker_" + std::to_string(card->pokerNumber) + ".png"))
                << k;
            // Despite its name, this part also carries the blank front of a face-up card; on a
            // face-down card the same part shows the back.
            EXPECT_TRUE(Shows(card, Poker::kPokerBack, folder + (red ? "poker_front_2.png" : "poker_front.png"))) << k;
            // The style has court pictures: jacks, queens and kings show theirs.
            const std::string big = card->pokerNumber > 10 ? suit + "_" + std::to_string(card->pokerNumber) : suit;
            // A queen of hearts expects "Heart_12.png", a seven of hearts plain "Heart.png".
            EXPECT_TRUE(Shows(card, Poker::kBigVariety, folder + big + ".png")) << k;
            // Shows looks only at the sprite, and a hidden part can hold the right one, so
            // visibility is checked separately.
            for (const char* part : {Poker::kPokerBack, Poker::kNumber, Poker::kSmallVariety, Poker::kBigVariety})
                EXPECT_TRUE(PartShown(card, part)) << k << " " << part;
        }
        EXPECT_EQ(painted, c.suits);
    }
}

TEST_F(CardPaintingTest, AStyleWithoutCourtPicturesShowsTheSuitAtItsPlace) {
    // Set before the deal, so that the new cards are painted in this style.
    Spider::ThemeData::Instance().FrontType = Style(2);
    DealAllFaceUp(NewGameType::FourSuit);
    for (int k = 0; k < PokerTable::kCards; ++k) {
        const Poker* card = scene->table.PokerAt(k);
        const std::string suit = kSuits[int(card->pokerSuit)];
        // No exception for ranks above 10 here: a king expects the same suit picture as an ace,
        // and therefore the same position.
        EXPECT_TRUE(Shows(card, Poker::kBigVariety, kFronts + "Suit_2/" + suit + ".png")) << k;
        const auto* big = card->transform()->FindChild(Poker::kBigVariety)->gameObject()->rectTransform();
        // Compared with a tolerance because 2.2 and 19.44 have no exact float value; the size of
        // 50 below has one and is compared exactly.
        EXPECT_NEAR(big->anchoredPosition().x, 2.2f, 1e-4f);
        EXPECT_NEAR(big->anchoredPosition().y, -19.44f, 1e-4f);
        // The style's rank size, 50 x 50.
        const auto* number = card->transform()->FindChild(Poker::kNumber)->gameObject()->rectTransform();
        EXPECT_EQ(number->sizeDelta().x, 50.0f);
    }
}

TEST_F(CardPaintingTest, FaceDownCardsShowTheBackOnlyAndAMissingBackFallsBackToTheFirst) {
    Spider::ThemeData::Instance().BackType.name = "poker_back_2";
    // Changing the name in the theme data does not repaint cards already on the table; this call
    // does.
    scene->Set_Poker_Img();
    for (const Poker* card : Chain(8)) {
        EXPECT_TRUE(Shows(card, Poker::kPokerBack, std::string(Poker::kBacksFolder) + "poker_back_2.png"));
        // The mask is in the list too: a face-down card shows none, whether or not it can be
        // picked up.
        for (const char* part : {Poker::kNumber, Poker::kSmallVariety, Poker::kBigVariety, Poker::kMask})
            EXPECT_FALSE(PartShown(card, part)) << part;
    }
    Spider::ThemeData::Instance().BackType.name = "poker_back_77";
    scene->Set_Poker_Img();
    EXPECT_TRUE(Shows(Chain(8).front(), Poker::kPokerBack, std::string(Poker::kBacksFolder) + "poker_back_1.png"));
    // The fallback is written back to the theme data as well, so the unknown name does not remain
    // there after painting.
    EXPECT_EQ(Spider::ThemeData::Instance().BackType.name, "poker_back_1");
}

TEST_F(CardPaintingTest, AFaceUpCardThatCannotBePickedUpShowsItsStylesMask) {
    Poker* top = Chain(13).back();
    // The setter updates the mask by itself in both directions; no repaint follows it here.
    top->Set_Is_Can_Select(false);
    EXPECT_TRUE(PartShown(top, Poker::kMask));
    EXPECT_TRUE(Shows(top, Poker::kMask, kFronts + "Suit_1/bg_05.png"));
    top->Set_Is_Can_Select(true);
    EXPECT_FALSE(PartShown(top, Poker::kMask));
}

TEST_F(CardPaintingTest, AFrontStillBeingCollectedShowsOnlyOnTheCardsBought) {
    Spider::ThemeData::Instance().FrontType = Style(2);
    // The front being collected is "2"; "3" is the one that cards not yet bought fall back to.
    Record().select_poker_front = "2";
    Record().select_poker_front_last = "3";
    // Creates the empty list first, as the optional must hold one before anything is added.
    Record().poker_fronts.emplace();
    PokerFrontData progress;
    progress.identifier = "2";
    // A card's number is its suit's place in kSuits times 13, plus its rank less one: the five of
    // hearts is 1 * 13 + 4 = 17.
    progress.poker_numbers = {0, 13 + 4};  // the ace of spades, the five of hearts
    Record().poker_fronts->push_back(progress);
    DealAllFaceUp(NewGameType::FourSuit);
    for (int k = 0; k < PokerTable::kCards; ++k) {
        const Poker* card = scene->table.PokerAt(k);
        // Matched by suit and rank, so both copies of a bought card count: of the 104 cards, four
        // show style 2 and a hundred show style 3.
        const bool bought = (card->pokerSuit == PokerSuit::Spade && card->pokerNumber == 1) ||
                            (card->pokerSuit == PokerSuit::Heart && card->pokerNumber == 5);
        const std::string suit = kSuits[int(card->pokerSuit)];
        EXPECT_TRUE(Shows(card, Poker::kSmallVariety, kFronts + (bought ? "Suit_2/" : "Suit_3/") + suit + ".png")) << k;
    }
    // Once completed, every card shows it.
    (*Record().poker_fronts)[0].completed = true;
    // The list of bought cards still holds just two, so it is the completed flag that opens the
    // style to the rest. It is set on the record's entry, because progress was copied into the
    // list.
    scene->Set_Poker_Img();
    for (int k = 0; k < PokerTable::kCards; ++k) {
        const Poker* card = scene->table.PokerAt(k);
        EXPECT_TRUE(Shows(card, Poker::kSmallVariety, kFronts + "Suit_2/" + kSuits[int(card->pokerSuit)] + ".png")) << k;
    }
}

}  // namespace
}  // namespace spider::test

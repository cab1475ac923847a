// Painting a card view from the theme record's card-front and card-back
// styles, and the flip.
#include "table/GameConfig.h"
#include "table/PlayScene.h"
#include "table/Poker.h"

#include "framework/GameData.h"
#include "framework/LoaderHelper.h"
#include "table_aids/ShadowManager.h"
#include "themes/ThemeConfigA.h"
#include "themes/ThemeData.h"
#include "themes/ThemeSpriteHelper.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/canvas/Image.h"

#include <algorithm>
#include <charconv>
#include <string>

using Tarnwick::Helpers::LoaderHelper;

namespace {

// The first face styles of the catalogue may lack a red face background.
constexpr int kStylesWithOptionalRedFront = 12;
// The place and size of the large symbol when it is a plain suit. A figure card takes both from
// the front style's own record instead.
constexpr engine::Vector2 kSuitPlace{2.2f, -19.44f};
constexpr engine::Vector2 kSuitSize{92.22f, 78.62f};

// The returned word is part of the picture file names, so it has to match their spelling.
const char* SuitName(PokerSuit suit) {
    switch (suit) {
        case PokerSuit::Spade: return "Spade";
        case PokerSuit::Heart: return "Heart";
        case PokerSuit::Club: return "Club";
        case PokerSuit::Diamond: return "Diamond";
    }
    // Reached only by a value outside the four suits, which a cast from a number can produce. Such
    // a card gets the Spade pictures.
    return "Spade";
}

bool IsRed(PokerSuit suit) { return suit == PokerSuit::Heart || suit == PokerSuit::Diamond; }

engine::SpritePtr Sprite(const std::string& path) { return LoaderHelper::GetAsset<engine::Sprite>(path); }

// Null when the view has no child of that name or the child carries no Image. Callers test for
// this, so a view lacking a part is painted without it.
engine::Image* Part(const Poker& card, const char* name) {
    engine::Transform* node = card.transform()->FindChild(name);
    return node ? node->gameObject()->GetComponent<engine::Image>() : nullptr;
}

void Show(engine::Image* image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

// Works on the node itself, so a part without an Image can be hidden too.
void Show(const Poker& card, const char* name, bool shown) {
    if (engine::Transform* node = card.transform()->FindChild(name)) node->gameObject()->SetActive(shown);
}

void Place(engine::Image* image, engine::Vector2 at, engine::Vector2 size) {
    if (!image) return;
    auto* rect = image->gameObject()->rectTransform();
    if (!rect) return;
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta(size);
}

std::shared_ptr<Spider::Configs::ThemeConfigA> Catalogue() {
    return Spider::Configs::ThemeConfigA::GetGameConfigDefault();
}

// Whole numbers only, in any culture.
std::optional<int> WholeNumber(std::string_view text) {
    // The check on end makes the whole text count: "12" gives 12, while "12a", "" and a number too
    // large for int give nothing. A minus sign is accepted, so callers that need a positive number
    // test the range themselves.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The face background of a red card: "poker_front_2.png" where the style
// has one; a style among the first of the catalogue (or not in it) may do
// without, and then shows the black cards' background.
engine::SpritePtr RedFront(const std::string& folder, const std::string& styleName) {
    if (auto red = Sprite(folder + "poker_front_2.png")) return red;
    // Stays -1 for a style that is not in the catalogue, or when there is no catalogue. Both cases
    // pass the test below and reach the black background.
    int place = -1;
    if (auto catalogue = Catalogue()) {
        const auto& fronts = catalogue->frontTypes;
        const auto it = std::find_if(fronts.begin(), fronts.end(), [&](const auto& f) { return f.name == styleName; });
        if (it != fronts.end()) place = static_cast<int>(it - fronts.begin());
    }
    // Places count from 0: the style at place 11 may still borrow the black background, the one at
    // place 12 gets null, and the card's background is then set to no picture.
    if (place >= 0 && place >= kStylesWithOptionalRedFront) return nullptr;
    return Sprite(folder + "poker_front.png");
}

// A card of a front the player is still collecting shows that front only
// once it has been bought; otherwise the front the player completed last.
const Spider::FrontType& FrontFor(const Poker& card) {
    // The result is a reference, either to the theme record's own front or to the static copy
    // below. Use it at once: a change of the theme or the next call can alter what it refers to.
    const Spider::FrontType& current = Spider::ThemeData::Instance().FrontType;
    const GameData& data = GameData::Get();
    if (!data.poker_fronts || data.poker_fronts->empty() || data.select_poker_front == "1") return current;
    const auto& fronts = *data.poker_fronts;
    const auto record = std::find_if(fronts.begin(), fronts.end(),
                                     [&](const PokerFrontData& f) { return f.identifier == data.select_poker_front; });
    // No progress of the chosen front: nothing says otherwise, so its own.
    if (record == fronts.end() || record->completed) return current;
    // A collected number holds rank and suit together. For 70, 70 % 13 + 1 is rank 6 and 70 % 52 /
    // 13 is 1, a Heart; 18 names the same card from the other pack. Negative numbers are skipped
    // because their remainders would name no card.
    const bool bought = std::any_of(record->poker_numbers.begin(), record->poker_numbers.end(), [&](int m) {
        return m >= 0 && m % 13 + 1 == card.pokerNumber && static_cast<PokerSuit>(m % 52 / 13) == card.pokerSuit;
    });
    if (bought) return current;
    // Static because a reference to it is returned, while the catalogue pointer is released when
    // the function ends.
    static Spider::FrontType last;
    const auto catalogue = Catalogue();
    const auto n = WholeNumber(data.select_poker_front_last);
    // The stored number counts from 1, so "3" selects frontTypes[2]. A text that is no number, or
    // one outside the catalogue, leaves the current front in use.
    if (!catalogue || !n || *n < 1 || *n > static_cast<int>(catalogue->frontTypes.size())) return current;
    last = catalogue->frontTypes[*n - 1];
    return last;
}

// The picture number comes from the theme record and not from the argument, so back has to be the
// record's current BackType for name and number to agree.
engine::SpritePtr BackSprite(const Spider::BackType& back) {
    if (back.name == GameConfig::PersonalPokerPicName)
        return Spider::Helper::ThemeSpriteHelper::Get()->GetSprite(GameConfig::PersonalPokerPicName);
    return Sprite(std::string(Poker::kBacksFolder) + "poker_back_" + std::to_string(Poker::pokerBackNumber()) +
                  ".png");
}

}  // namespace

// Paints the face without looking at is_face; Set_Poker_Texture is the call that chooses between
// face and back.
void Poker::SetPokerImage() {
    InitSetPokerImage();
    SetPokerFaceImage(FrontFor(*this), pokerSuit, pokerNumber, true, false);
}

// Builds every path from the style's folder, the suit and the rank. Heart 12 takes
// "red_poker_12.png" for its number. The last two arguments have no effect.
void Poker::SetPokerFaceImage(const Spider::FrontType& front, PokerSuit poker_suit, int poker_number,
                              bool /*IsVertical*/, bool /*Show*/) {
    const std::string folder = kFrontsFolder + front.name + "/";
    const std::string suit = SuitName(poker_suit);
    const bool red = IsRed(poker_suit);
    engine::Image* back = Part(*this, kPokerBack);
    engine::Image* number = Part(*this, kNumber);
    engine::Image* small = Part(*this, kSmallVariety);
    engine::Image* big = Part(*this, kBigVariety);
    engine::Image* mask = Part(*this, kMask);
    if (back) back->SetSprite(red ? RedFront(folder, front.name) : Sprite(folder + "poker_front.png"));
    if (number) {
        number->SetSprite(Sprite(folder + (red ? "red" : "black") + "_poker_" + std::to_string(poker_number) + ".png"));
        Place(number, {front.Vertical_Position.x, front.Vertical_Position.y}, front.Vertical_Size);
    }
    if (small) small->SetSprite(Sprite(folder + suit + ".png"));
    // The mask is loaded only when it has no picture yet, so repainting leaves an existing one in
    // place.
    if (mask && !mask->sprite()) mask->SetSprite(Sprite(folder + "bg_05.png"));
    if (big) {
        // Ranks 11 to 13 show a figure if the style has them: Heart 12 uses "Heart_12.png", Heart
        // 9 uses "Heart.png".
        if (poker_number > 10 && front.IsHadMan) {
            big->SetSprite(Sprite(folder + suit + "_" + std::to_string(poker_number) + ".png"));
            Place(big, {front.Vertical_Man_Position.x, front.Vertical_Man_Position.y}, front.Vertical_Man_Size);
        } else {
            // Place and size are set again here because the same view may have shown a figure
            // before, with that figure's measures.
            big->SetSprite(Sprite(folder + suit + ".png"));
            Place(big, kSuitPlace, kSuitSize);
        }
    }
    if (engine::Image* shadow = Part(*this, kShadow)) shadow->SetSprite(Sprite(kShadowSprite));
    // Showing the back turns the number and both suit symbols off, so they have to be switched on
    // again. The shadow only receives its picture here and is not activated.
    for (engine::Image* shown : {back, number, small, big}) Show(shown, true);
}

// Follows is_face and ignores its argument, so is_face must be set before the call.
void Poker::Set_Poker_Texture(bool /*is_fa*/) {
    if (is_face) {
        SetPokerImage();
        return;
    }
    Spider::ThemeData& theme = Spider::ThemeData::Instance();
    engine::SpritePtr sprite = BackSprite(theme.BackType);
    if (!sprite) {
        // The chosen back has no picture: the first back style from now on.
        const auto catalogue = Catalogue();
        if (catalogue && !catalogue->backTypes.empty()) {
            engine::Log::Warning("card back '" + theme.BackType.name + "' has no picture; the first back is used");
            // The record has to change before BackSprite runs again, since the picture number is
            // read from it. Cards painted later then find the replacement directly.
            theme.BackType = catalogue->backTypes.front();
            sprite = BackSprite(theme.BackType);
        }
    }
    engine::Image* back = Part(*this, kPokerBack);
    if (back) back->SetSprite(sprite);
    Show(back, true);
    // The same child carries the face background and the card back, so it stays visible while the
    // parts lying on it are hidden.
    for (const char* part : {kNumber, kSmallVariety, kBigVariety, kMask, kShadow}) Show(*this, part, false);
}

// The mask dims a card that is face up but not selectable. A face-down card never shows it,
// whatever isSelect says.
void Poker::Set_Is_Can_Select(bool isSelect) {
    is_can_select = isSelect;
    engine::Image* mask = Part(*this, kMask);
    // A card can be masked before its face was ever painted, so the picture is fetched here when
    // it is still lacking.
    if (mask && is_face && !mask->sprite())
        mask->SetSprite(Sprite(kFrontsFolder + Spider::ThemeData::Instance().FrontType.name + "/bg_05.png"));
    Show(*this, kMask, is_face && !isSelect);
}

void Poker::Set_Poker_Face_Select(bool IsFace, bool CanSelect) {
    // Set before the selection call, which reads is_face to decide on the mask.
    is_face = IsFace;
    SetPokerImage();
    Set_Is_Can_Select(CanSelect);
}

// Takes the digits after the last underscore: "a_3_12" gives 12. A name with no underscore, or
// with anything but a whole number behind it, gives 0.
int Poker::pokerBackNumber() {
    const std::string& name = Spider::ThemeData::Instance().BackType.name;
    const auto underscore = name.rfind('_');
    if (underscore == std::string::npos) return 0;
    return WholeNumber(std::string_view(name).substr(underscore + 1)).value_or(0);
}

void Poker::FlipPoker(bool DoMagic) {
    // Since is_face turns true at the start of a flip, this also keeps a second call from starting
    // another one on the same card.
    if (is_face) return;
    // Set before the animation, so the rules of the table see the card face up at once and
    // Set_Poker_Texture paints the face at the midpoint.
    is_face = true;
    isFliping = true;
    PlayScene* table = PlayScene::Get();
    const Poker_Stack* base = table ? table->table.StackAt(current_Stack_index_i) : nullptr;
    // Kept as a handle because the callback uses it after this function has returned. It is empty
    // when there is no table or the pile number is out of range.
    const engine::Handle<engine::Transform> pile(base ? base->transform() : nullptr);
    if (!DoMagic) ShadowManager::Get()->SetShadow(pile.get(), true);
    engine::Transform* view = transform();
    // The view narrows to nothing, changes its picture while it cannot be seen, and widens again,
    // so the whole flip lasts twice Game_Poker_Flip_Time.
    engine::Sequence::Create()
        .Append(engine::DOScaleX(view, 0.0f, GameConfig::Game_Poker_Flip_Time))
        .AppendCallback([this] { Set_Poker_Texture(true); })
        .Append(engine::DOScaleX(view, 1.0f, GameConfig::Game_Poker_Flip_Time))
        .OnComplete([pile, DoMagic] {
            if (!DoMagic) ShadowManager::Get()->SetShadow(pile.get(), false);
        })
        // Also when a new game stops it half way: the card takes taps again.
        .OnKill([this] { isFliping = false; })
        .SetId(view->GetInstanceID())
        .LinkTo(this);
}

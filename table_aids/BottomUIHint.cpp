// The bar's hint: the search over the table, the after-move check for the
// no-move offer, and the start and dismissal of a hint.
#include "table_aids/BottomUI.h"
#include "table_aids/BottomUIHintState.h"
#include "table_aids/HintBoard.h"
#include "table_aids/HintSearch.h"
#include "table_aids/NoMove.h"

#include "table/PlayScene.h"

#include "framework/GameData.h"
#include "framework/MySceneManager.h"
#include "framework/SceneEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

using Tarnwick::ScenesManager::MySceneManager;
using Tarnwick::ScenesManager::SceneEffects;

namespace BottomUIHint {

// Starts and ends a hint, and judges after a move whether anything is left to play. HintFunc
// raises the mask, stores a fresh HintState in the bar and fills its pairs, and after the dim
// hands over to Show. The mask's click, HideHint and a new HintFunc all end a hint through
// Dismiss, which clears the shared state. HadHint uses the same search but needs neither mask nor
// state and goes straight to OpenNoMove. The board searched is built from the table again at each
// call.
engine::Transform* Mask(const BottomUI& bar) {
    return bar.gameScene ? bar.gameScene->transform()->Find(PlayScene::kHintMask) : nullptr;
}

namespace {

void DestroyAll(std::vector<engine::Handle<engine::GameObject>>& objects) {
    // An object can be gone before its handle is, so each one is looked up first.
    for (auto& object : objects)
        if (engine::GameObject* o = object.get()) engine::Object::Destroy(o);
    objects.clear();
}

void HideMask(engine::Transform* mask) {
    if (!mask) return;
    if (auto* image = mask->gameObject()->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
    if (auto* button = mask->gameObject()->GetComponent<engine::Button>()) button->onClick.RemoveAll();
    // The explanation panel is shared with the no-deal notice: leave it as the template has it.
    if (auto* panel = Part<engine::Image>(mask, kInitText)) panel->SetColor(engine::Color::white());
    if (auto* label = Part<engine::Text>(mask, kInitTextLabel)) label->SetColor(engine::Color::white());
    mask->gameObject()->SetActive(false);
}

}  // namespace

void Dismiss(BottomUI& bar) {
    bar.IsHint = false;
    // Moving the state out empties bar.hint before anything is torn down, so steps that compare
    // themselves with bar.hint do nothing from here on. The local pointer keeps the state alive
    // until the end. Without a hint only IsHint is cleared.
    const std::shared_ptr<BottomUI::HintState> state = std::move(bar.hint);
    if (!state) return;
    state->dim.Kill();
    state->sequence.Kill();
    state->sequence_2.Kill();
    DestroyAll(state->lights);
    DestroyAll(state->copies);
    HideMask(Mask(bar));
}

void OpenNoMove(BottomUI& bar, Tarnwick::ScenesManager::SceneEffect effect) {
    GameData& data = GameData::Get();
    if (auto* offer = MySceneManager::GetDefault()->Popup<NoMove>(NoMove::kTemplateName, std::move(effect), {}, {},
                                                                   MySceneManager::kGrayColor))
        offer->OnStartNoMove(data.magicCount);
    // Runs whether or not the popup opened. The flag goes up before check_magic_show is called,
    // and later offers skip this block.
    if (!data.open_magic) {
        data.open_magic = true;
        bar.check_magic_show();
    }
}

}  // namespace BottomUIHint

void BottomUI::GetMovePokers(HintPairs& pairs) const {
    // Without a table the pairs stay as they were.
    if (gameScene) HintSearch::GetMovePokers(HintBoard::Of(gameScene->table), pairs);
}

Card* BottomUI::GetTopPoker(int stackIndex) const {
    if (!gameScene || stackIndex < 0 || stackIndex >= HintBoard::kPiles) return nullptr;
    return HintPlace(HintSearch::GetTopPoker(HintBoard::Of(gameScene->table), stackIndex));
}

int BottomUI::GetPokerParentCount(const Poker* poker) const {
    if (!gameScene || !poker) return 0;
    return HintSearch::GetPokerParentCount(HintBoard::Of(gameScene->table), poker->index_list);
}

void BottomUI::AddDictionary(HintPairs& pairs, int addTF, int keyTF, int pro_number, int childCount) {
    pairs.Add(addTF, keyTF, pro_number, childCount);
}

Card* BottomUI::HintPlace(int place) const {
    if (!gameScene) return nullptr;
    // Places that are neither a card nor a base fall through to null.
    if (HintBoard::IsCard(place)) return gameScene->table.PokerAt(place);
    return HintBoard::IsBase(place) ? gameScene->table.StackAt(HintBoard::PileOfBase(place)) : nullptr;
}

void BottomUI::HadHint() {
    if (!gameScene) return;
    // A run the move completed still flies, and the card under it turns up
    // only when it lands: the table is judged once it is at rest.
    if (!gameScene->CanClickPoker()) {
        // If another game starts during the wait, its number differs: the wait ends and the check
        // is dropped, so a move in one game cannot bring up the offer in the next.
        const int game = gameScene->gameNumber;
        const auto settled = [this, game] { return game != gameScene->gameNumber || gameScene->CanClickPoker(); };
        DelayDo(engine::WaitUntil(settled), [this, game] {
            if (game == gameScene->gameNumber) HadHint();
        });
        return;
    }
    const HintBoard board = HintBoard::Of(gameScene->table);
    // A card left in any stock pile is enough to hold the offer back.
    for (int pile = HintBoard::kFirstStock; pile < HintBoard::kFirstColumn; ++pile)
        if (board.first[static_cast<std::size_t>(pile)] != HintBoard::kNone) return;
    HintPairs pairs;
    HintSearch::GetMovePokers(board, pairs);
    if (!pairs.empty()) return;
    // So is one empty column, even when the search found no move.
    for (int column = HintBoard::kFirstColumn; column < HintBoard::kPiles; ++column)
        if (board.Count(column) == 0) return;
    BottomUIHint::OpenNoMove(*this, {});
}

void BottomUI::InitFunc() { HintFunc(); }

void BottomUI::HintFunc() {
    using namespace BottomUIHint;
    // A hint still on screen gives way to the new one.
    if (hint) Dismiss(*this);
    IsHint = true;
    const GameState state = GameData::Get().gameState;
    engine::Transform* mask = Mask(*this);
    // Mask gives null when there is no table, so testing it first also guards the gameScene access
    // that follows.
    if (!mask || gameScene->move_Count > 0 || (state != GameState::Ready && state != GameState::Gaming)) {
        IsHint = false;
        return;
    }
    mask->gameObject()->SetActive(true);
    auto* image = mask->gameObject()->GetComponent<engine::Image>();
    if (image) {
        // Starts fully clear so that the tween has something to darken, but takes taps at once:
        // one during the dim already dismisses the hint.
        image->SetColor({0, 0, 0, 0});
        image->SetRaycastTarget(true);
    }
    for (const char* child : {kInitText, kRoundText})
        if (engine::Transform* node = mask->Find(child)) node->gameObject()->SetActive(false);
    auto shown = std::make_shared<HintState>();
    hint = shown;
    GetMovePokers(shown->pairs);
    if (auto* button = mask->gameObject()->GetComponent<engine::Button>()) {
        // Without this, listeners would pile up from hint to hint.
        button->onClick.RemoveAll();
        button->onClick.Add(this, [this] { Dismiss(*this); });
    }
    // The state owns the dim tween and the tween owns this callback; a shared pointer here would
    // close a cycle and keep the state alive.
    const std::weak_ptr<HintState> weak = shown;
    auto dimmed = [this, weak] {
        // A dismissed or replaced hint shows nothing more.
        const auto current = weak.lock();
        if (current && hint == current && IsHint) Show(*this, current);
    };
    // A mask without an image still waits the same 0.3 s before the display.
    shown->dim = image ? engine::DOColor(image, {0, 0, 0, kDimAlpha}, kDimTime).OnComplete(dimmed)
                       : engine::DelayedCall(kDimTime, dimmed);
    shown->dim.LinkTo(this);
}

void BottomUI::HideHint() {
    if (!IsHint) return;
    engine::Transform* mask = BottomUIHint::Mask(*this);
    auto* button = mask ? mask->gameObject()->GetComponent<engine::Button>() : nullptr;
    // Raising the click takes the same path as a player's tap; a mask without a button is
    // dismissed directly.
    if (button) button->onClick.Raise();
    else BottomUIHint::Dismiss(*this);
}

// The display step of a hint, once the table has dimmed: the moves as gliding
// copies with their counter, the stock's blink, the no-move offer, or the
// lit empty columns with the few-cards explanation.
#include "table_aids/BottomUI.h"
#include "table_aids/BottomUIHintState.h"
#include "table_aids/HintBoard.h"
#include "table_aids/HintSearch.h"

#include "table/PlayScene.h"

#include "framework/GameData.h"
#include "framework/LoaderHelper.h"
#include "framework/SceneEffects.h"
#include "ui_kit/LocalizationHelper.h"
#include "ui_kit/TarnwickEventTrigger.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"

#include <algorithm>
#include <string>

namespace BottomUIHint {
namespace {

using State = BottomUI::HintState;
using StatePtr = std::shared_ptr<State>;
using Plan = HintSearch::Plan;

// Turns the pairs found at the start of a hint into something to see. Show builds the board again,
// lets HintSearch::MakePlan choose the kind of display and runs the matching branch. The copies,
// lights and sequences made on the way are kept in the HintState, which lets Dismiss undo them at
// any moment. Moves and the explanation run to their end and then close the hint, while the
// stock's blink loops until it is dismissed. Sequence callbacks go through While, so a step left
// from an older hint does nothing.
constexpr engine::Color kClear{1, 1, 1, 0};
// The mask fades out to clear black rather than clear white, so it does not lighten on the way.
constexpr engine::Color kClearBlack{0, 0, 0, 0};

std::string Text(std::string_view key) {
    // Without a localization table the text is empty.
    auto table = Tarnwick::Localization::LocalizationHelper::Get();
    return table ? table->GetString(key, "") : std::string();
}

// A copy of the card and the cards on it in the card layer, taking no taps:
// pictures only, so that nothing counts it among the table's cards.
engine::GameObject* CopyInLayer(const PokerTable& table, const Poker* card, engine::CanvasGroup*& group) {
    engine::Transform* layer = table.poker_parent.get();
    engine::GameObject* copy = engine::Instantiate(card->gameObject(), layer);
    if (!copy) return nullptr;
    // The parts are removed before the function returns, so callers never handle a copy that still
    // carries a Poker.
    for (Poker* part : copy->GetComponentsInChildren<Poker>(true)) engine::Object::DestroyImmediate(part);
    for (auto* trigger : copy->GetComponentsInChildren<Tarnwick::ScreenOrientations::TarnwickEventTrigger>(true))
        engine::Object::DestroyImmediate(trigger);
    // One group over the whole copy lets a single alpha fade the card together with the cards on
    // it.
    group = copy->GetComponent<engine::CanvasGroup>();
    if (!group) group = copy->AddComponent<engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    // Last among its siblings, so the copy is drawn over the cards it passes.
    copy->transform()->SetAsLastSibling();
    return copy;
}

// The callback of a step: only while the hint is the bar's current one.
template <typename F>
std::function<void()> While(BottomUI& bar, const StatePtr& state, F step) {
    // The sequence holding this callback belongs to the state, so the state is captured weakly to
    // avoid a cycle. The locked pointer then keeps it alive while the step runs, even when that
    // step is Dismiss.
    return [&bar, weak = std::weak_ptr<State>(state), step] {
        if (StatePtr current = weak.lock(); current && bar.hint == current) step(*current);
    };
}

void BlinkStock(BottomUI& bar, const StatePtr& state, int pile) {
    const PokerTable& table = bar.gameScene->table;
    const Poker_Stack* base = table.StackAt(pile);
    const Poker* first = base ? table.PokerAt(base->child_index) : nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::GameObject* copy = first ? CopyInLayer(table, first, group) : nullptr;
    if (!copy) return;
    engine::Transform* back = nullptr;
    // Only the card's back is kept; its other children, cards lying on it included, go. Removing
    // them immediately instead would shift the later children under k and skip some.
    for (int k = 0; k < copy->transform()->childCount(); ++k) {
        engine::Transform* child = copy->transform()->GetChild(k);
        if (child->gameObject()->name() == Poker::kPokerBack) back = child;
        else engine::Object::Destroy(child->gameObject());
    }
    copy->transform()->SetPosition(base->transform()->position());
    // Recorded before the image is looked up, so Dismiss removes the copy even when there is
    // nothing to blink.
    state->copies.emplace_back(copy);
    auto* image = back ? back->gameObject()->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    // One second out and one second in, without end: no completion ever comes, and the blink stops
    // when Dismiss kills it or the bar goes.
    state->sequence = engine::Sequence::Create()
                          .Append(engine::DOFade(image, 0, kBlinkHalf).SetEase(engine::Ease::Linear))
                          .Append(engine::DOFade(image, 1, kBlinkHalf).SetEase(engine::Ease::Linear))
                          .SetLoops(-1)
                          .LinkTo(&bar);
}

void LightColumns(BottomUI& bar, const StatePtr& state, const std::vector<int>& columns) {
    const PokerTable& table = bar.gameScene->table;
    engine::Transform* mask = Mask(bar);
    const auto sprite = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::Sprite>(kHintLight);
    std::vector<engine::Image*> lights;
    for (int column : columns) {
        // A column without a base gets no light, and the others still do.
        const Poker_Stack* base = table.StackAt(column);
        if (!base) continue;
        engine::GameObject* light = engine::GameObject::CreateUI(kHintLight);
        auto* rect = static_cast<engine::RectTransform*>(light->transform());
        rect->SetParent(mask, false);
        // Under the explanation panel.
        rect->SetAsFirstSibling();
        if (base->transform()->IsRect())
            rect->SetSizeDelta(static_cast<const engine::RectTransform*>(base->transform())->rect().size());
        rect->SetPosition(base->transform()->position());
        auto* image = light->AddComponent<engine::Image>();
        image->SetSprite(sprite);
        image->SetRaycastTarget(false);
        image->SetColor(kClear);
        lights.push_back(image);
        state->lights.emplace_back(light);
    }
    // A sequence of its own, so the lights run beside the explanation's fades instead of after
    // them.
    state->sequence_2 = engine::Sequence::Create();
    for (int k = 0; k < kLightBlinks; ++k) {
        // With a half of 0.5 s the blinks start at 0, 1 and 2 s, each rising for half a second and
        // falling for the next. The last ends at 3 s, together with the explanation.
        const float at = 2 * kLightHalf * float(k);
        for (engine::Image* image : lights) {
            state->sequence_2.Insert(at, engine::DOFade(image, 1, kLightHalf));
            state->sequence_2.Insert(at + kLightHalf, engine::DOFade(image, 0, kLightHalf));
        }
    }
    state->sequence_2.LinkTo(&bar);
}

void Explain(BottomUI& bar, const StatePtr& state, const std::vector<int>& columns) {
    engine::Transform* mask = Mask(bar);
    LightColumns(bar, state, columns);
    auto* panel = Part<engine::Image>(mask, kInitText);
    auto* label = Part<engine::Text>(mask, kInitTextLabel);
    if (label) {
        // Text and clear colour are set before the panel is switched on, so nothing flashes up
        // ahead of the fade.
        label->SetText(Text("No_Deal_Description"));
        label->SetColor(kClear);
    }
    if (panel) {
        panel->SetColor(kClear);
        panel->gameObject()->SetActive(true);
    }
    // In over 1 s, held 1 s, out over 1 s.
    engine::Sequence& sequence = state->sequence = engine::Sequence::Create();
    // The interval fixes the length at 3 s even when panel and label are both missing. Show
    // appends the mask's fade after it, while the fades below are inserted at set times inside it:
    // in from 0 to 1 s, out from 2 to 3 s.
    sequence.AppendInterval(kTextFade + kTextHold + kTextFade);
    constexpr float kOut = kTextFade + kTextHold;
    if (panel) sequence.Insert(0, engine::DOColor(panel, engine::Color::white(), kTextFade));
    if (label) sequence.Insert(0, engine::DOColor(label, engine::Color::white(), kTextFade));
    if (panel) sequence.Insert(kOut, engine::DOFade(panel, 0, kTextFade));
    if (label) sequence.Insert(kOut, engine::DOFade(label, 0, kTextFade));
}

// The copy of the move's card appears over it, glides onto the destination
// (one step below a card, onto a base itself) and fades, counted n/m.
void AppendMove(BottomUI& bar, const StatePtr& state, const HintSearch::Move& move) {
    const PokerTable& table = bar.gameScene->table;
    const Poker* card = table.PokerAt(move.card);
    const Card* key = bar.HintPlace(move.key);
    engine::CanvasGroup* group = nullptr;
    engine::GameObject* copy = card && key ? CopyInLayer(table, card, group) : nullptr;
    if (!copy) return;
    // All copies are made up front but played one after another, so each stays hidden until its
    // turn.
    copy->SetActive(false);
    state->copies.emplace_back(copy);
    // Callbacks run later, when the objects may be gone, so they hold handles and check them
    // instead of keeping raw pointers.
    const engine::Handle<engine::GameObject> held(copy);
    const engine::Handle<engine::CanvasGroup> fade(group);
    const engine::Vector3 from = table.InCardLayer(card);
    engine::Vector3 to = table.InCardLayer(key);
    // The step is negative and so leads downwards: over a card at y 100 in portrait the copy ends
    // at y 44. A base's own position is used unchanged.
    if (HintBoard::IsCard(move.key)) to.y += bar.IsVertical ? kPortraitStep : kLandscapeStep;
    // Keeps the depth of the start, so the glide changes only x and y.
    to.z = from.z;
    engine::Transform* mask = Mask(bar);
    const engine::Handle<engine::Text> round(Part<engine::Text>(mask, kRoundText));
    engine::Sequence& sequence = state->sequence;
    sequence.AppendCallback(While(bar, state, [held, fade](State&) {
        if (engine::GameObject* g = held.get()) g->SetActive(true);
        if (engine::CanvasGroup* f = fade.get()) f->SetAlpha(0);
    }));
    sequence.AppendCallback(While(bar, state, [held, round, from](State& s) {
        // Counted when the move begins, not when it is queued: with three moves the first shows
        // 1/3.
        s.number += 1;
        if (engine::Text* text = round.get())
            text->SetText(s.hintStr + ":   " + std::to_string(s.number) + "/" + std::to_string(s.count));
        if (engine::GameObject* g = held.get()) g->transform()->SetLocalPosition(from);
    }));
    // From here a move takes 0.1 s waiting, 0.3 s fading in, 1 s gliding, 0.2 s resting and 0.3 s
    // fading out, 1.9 s in all; three moves take 5.7 s.
    sequence.AppendInterval(kCopyWait);
    sequence.Append(engine::DOFade(group, 1, kCopyFade));
    sequence.Append(engine::DOLocalMove(copy->transform(), to, kCopyMove));
    sequence.AppendInterval(kCopyHold);
    sequence.Append(engine::DOFade(group, 0, kCopyFade));
    sequence.AppendCallback(While(bar, state, [held](State& s) {
        // The handle leaves the list before the object is destroyed, so the list keeps only copies
        // still to be cleaned up.
        std::erase(s.copies, held);
        if (engine::GameObject* g = held.get()) engine::Object::Destroy(g);
    }));
}

void ShowMoves(BottomUI& bar, const StatePtr& state, const std::vector<HintSearch::Move>& moves) {
    engine::Transform* mask = Mask(bar);
    if (engine::Transform* round = mask->Find(kRoundText)) round->gameObject()->SetActive(true);
    state->number = 0;
    state->hintStr = Text("play_button_hint");
    state->count = static_cast<int>(moves.size());
    // Has to exist before the loop, because AppendMove adds its steps to the state's sequence.
    state->sequence = engine::Sequence::Create();
    for (const HintSearch::Move& move : moves) AppendMove(bar, state, move);
}

}  // namespace

void Show(BottomUI& bar, const StatePtr& state) {
    engine::Transform* mask = Mask(bar);
    // The mask is looked up again because the dim has passed since HintFunc found it; the branches
    // below use it unchecked.
    if (!mask || !bar.IsHint) return;
    const HintBoard board = HintBoard::Of(bar.gameScene->table);
    const Plan plan = HintSearch::MakePlan(board, state->pairs, GameData::Get().NoSubDeal);
    switch (plan.kind) {
        case Plan::Kind::StockBlink:
            BlinkStock(bar, state, plan.stockPile);
            // Leaves before the closing steps below, which an endless blink would never reach.
            return;
        case Plan::Kind::NoMove:
            // The hint is cleared first, so the mask is hidden and IsHint is false by the time the
            // offer opens.
            Dismiss(bar);
            OpenNoMove(bar, Tarnwick::ScenesManager::SceneEffects::ScaleFadeInEffect);
            return;
        case Plan::Kind::FewCards:
            Explain(bar, state, plan.lights);
            break;
        case Plan::Kind::Moves:
            ShowMoves(bar, state, plan.moves);
            break;
    }
    // Both end with the mask clearing, then nothing of the hint is left.
    if (auto* image = mask->gameObject()->GetComponent<engine::Image>())
        state->sequence.Append(engine::DOColor(image, kClearBlack, kEndFade));
    else
        state->sequence.AppendInterval(kEndFade);
    // Linked to the bar because the callbacks hold a plain reference to it.
    state->sequence.OnComplete(While(bar, state, [&bar](State&) { Dismiss(bar); })).LinkTo(&bar);
}

}  // namespace BottomUIHint

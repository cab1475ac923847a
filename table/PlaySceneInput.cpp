// Card input: the gate all table actions share, taps (a move, the shake, a
// stock deal or the no-deal notice) and drags of a run onto a column.
#include "table/GameConfig.h"
#include "table/PlayScene.h"
#include "table/TipInformation.h"

#include "framework/GameData.h"
#include "framework/LoaderHelper.h"
#include "table_aids/BottomUI.h"
#include "table_aids/ShadowManager.h"
#include "ui_kit/AudioHelper.h"
#include "ui_kit/LocalizationHelper.h"
#include "ui_kit/TarnwickEventTrigger.h"

#include "engine/platform/window/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>
#include <cmath>

using Tarnwick::ScreenOrientations::TarnwickEventTrigger;

namespace {

constexpr float kShakeTime = 0.05f;
constexpr float kShakePunch = 10.0f;
constexpr float kNoticeFade = 1.0f;
constexpr float kNoticeHold = 1.0f;
// Half a blink: a fade in or a fade out. A whole blink takes 1 second.
constexpr float kBlinkHalf = 0.5f;
constexpr int kBlinks = 3;
constexpr int kFewCards = 10;
constexpr const char* kInitText = "InitText";
constexpr const char* kNoticeText = "InitText/Text";
constexpr const char* kRoundText = "RoundText";
constexpr const char* kHintLight = "hint_light.png";

// Both sequences of the notice carry this id, so one Kill stops the blinking and the timed close
// together. The instance id keeps that Kill from reaching the notice of another scene object.
std::string NoticeId(const PlayScene& scene) { return "play_scene_no_deal_" + std::to_string(scene.GetInstanceID()); }

void PlaySound(const char* file) {
    if (auto* sound = Tarnwick::Helpers::AudioHelper::GetSound()) sound->Play(file);
}

}  // namespace

// Handlers go to the cards that are in poker_list at the first call, so the cards must exist by
// then. The listening_ flag stops a repeated call from adding the handlers twice, which would make
// one tap count as two.
void PlayScene::Add_Poker_Listener() {
    if (listening_) return;
    listening_ = true;
    for (auto& handle : table.poker_list) {
        Poker* card = handle.get();
        if (!card) continue;
        auto* trigger = card->gameObject()->GetComponent<TarnwickEventTrigger>();
        if (!trigger) trigger = card->gameObject()->AddComponent<TarnwickEventTrigger>();
        // The callbacks hold a handle instead of the raw pointer, so an event that comes after the
        // card has gone is dropped.
        const engine::Handle<Poker> held(card);
        trigger->OnStartDragEvent.Add(this, [this, held](engine::PointerEventData& e) {
            if (Poker* c = held.get()) OnPointerBeginDragDelegate(c, e);
        });
        trigger->OnDragEvent.Add(this, [this, held](engine::PointerEventData& e) {
            if (Poker* c = held.get()) OnPointerDragDelegate(c, e);
        });
        trigger->OnEndDragEvent.Add(this, [this, held](engine::PointerEventData& e) {
            if (Poker* c = held.get()) OnPointerEndDelegate(c, e);
        });
        trigger->OnPointerClickEvent.Add(this, [this, held](engine::PointerEventData& e) {
            if (Poker* c = held.get()) Btn_Poker_Click(c, e);
        });
    }
}

// The shared gate. Each running animation holds move_Count up, so the table opens when the last
// holder lets go, not the first. The Animation state is not tested here because SetAniOrGameing
// pairs it with a raised count.
bool PlayScene::CanClickPoker() const {
    const GameState state = GameData::Get().gameState;
    return move_Count <= 0 && !isShou_Poker && !isSend && state != GameState::Send &&
           state != GameState::Celebrate && state != GameState::Celebrate_Finish;
}

// Stricter than the tap check: a drag needs a face-up card in a column, while a tap may also land
// on a face-down stock card to ask for a deal.
bool PlayScene::JudgeIsCanTrag(const Poker* poker) const {
    return poker && poker->current_Stack_index_i >= PokerTable::kFirstColumn && poker->is_face &&
           poker->is_can_select && !poker->isFliping && CanClickPoker();
}

// Calls must come in pairs, true and then false, or the count drifts and the gate stays shut or
// opens early. If a column layout still holds the count when the pair ends, the state is Gaming
// again but CanClickPoker goes on refusing.
void PlayScene::SetAniOrGameing(bool Ani) {
    GameConfig::SetGameState(Ani ? GameState::Animation : GameState::Gaming);
    move_Count += Ani ? 1 : -1;
}

// Sorts a tap by pile: foundations are ignored, a column card tries to move or shakes, and a stock
// card deals or brings up the notice. The bottom bar goes down first, even for a tap that is then
// refused.
void PlayScene::Btn_Poker_Click(Poker* poker, engine::PointerEventData& /*eventData*/) {
    if (BottomUI* bar = bottomUI.get()) bar->BottomUIDown();
    if (!poker || poker->current_Stack_index_i < PokerTable::kFirstStock || poker->isFliping) return;
    if (!CanClickPoker() || isDragingPoker || !poker->is_can_select || poker->IsShake) return;
    // If the hint mask is up, its own click handlers run first, and the tap then carries on to the
    // card.
    if (engine::Transform* mask = transform()->Find(kHintMask); mask && mask->gameObject()->activeSelf())
        if (auto* button = mask->gameObject()->GetComponent<engine::Button>()) button->onClick.Raise();
    // A stock deal sets 1 and an undo sets 2; both can stand while no animation is counted, so the
    // gate above does not cover them.
    if (curr_status != 0) return;
    if (poker->current_Stack_index_i >= PokerTable::kFirstColumn) {
        if (!poker->is_face) return;
        if (table.Auto_Find_Poker_Stack(poker)) {
            ShadowManager::Get()->SetPokerShadow(poker->transform());
            table.SetGameScore(-1);
            // Selectability depends on what lies on a card, so it is worked out again after the
            // move.
            Set_Move_Area_PokerIsCanSelect();
            GameConfig::SetGameState(GameState::Gaming);
        } else {
            ShakePoker(poker);
        }
        return;
    }
    if (table.CanSendPokers()) SendPokers(poker);
    else ShowNoDealNotice();
}

// Shakes the tapped card and the cards nested under it in the view tree, which are the ones lying
// on it. Each card gets its own sequence and its own share of move_Count: a run of three raises it
// by 3, and the table opens after the third has finished.
void PlayScene::ShakePoker(Poker* poker) {
    PlaySound(GameConfig::Audio_Shake);
    engine::Transform* layer = table.poker_parent.get();
    const engine::Vector3 punches[] = {{kShakePunch, kShakePunch, 0},
                                       {-kShakePunch, -kShakePunch, 0},
                                       {kShakePunch, -kShakePunch, 0},
                                       {-kShakePunch, kShakePunch, 0}};
    for (Poker* card : poker->GetComponentsInChildren<Poker>(true)) {
        engine::Transform* t = card->transform();
        card->IsShake = true;
        move_Count += 1;
        // The parent is noted before the card is lifted into the card layer. With a Queen on a
        // King, the King's home is whatever it lay on and the Queen's home is the King, so putting
        // each card back rebuilds the nesting.
        const engine::Handle<engine::Transform> home(t->parent());
        if (layer) t->SetParent(layer, true);
        // Must come before the new sequence takes the same id below, or the shake would kill
        // itself.
        engine::TweenManager::Get().Kill(t);
        engine::Sequence shake = engine::Sequence::Create();
        for (const engine::Vector3& punch : punches)
            shake.Append(engine::DOPunchPosition(t, punch, kShakeTime, 10, 1).SetEase(engine::Ease::Linear));
        const engine::Handle<Poker> held(card);
        shake.SetId(t).LinkTo(this).OnComplete([this, held, home] {
            // Lowered before the handle is checked, so a card that has gone in the meantime still
            // gives back its share of the count.
            move_Count -= 1;
            Poker* c = held.get();
            if (!c) return;
            if (engine::Transform* back = home.get()) c->transform()->SetParent(back, true);
            c->IsShake = false;
        });
    }
}

// Lights up the empty columns and fades in a text that says why no deal is possible. The notice
// holds move_Count while it stands and ends in CloseNoDealNotice, either by a tap on the mask or
// by itself after 1 + 1 = 2 seconds.
void PlayScene::ShowNoDealNotice() {
    engine::Transform* mask = transform()->Find(kHintMask);
    if (!mask || noticeShown_) return;
    noticeShown_ = true;
    mask->gameObject()->SetActive(true);
    auto* image = mask->gameObject()->GetComponent<engine::Image>();
    if (image) {
        // Fully transparent but still a raycast target: the mask catches taps without darkening
        // the table.
        image->SetColor({1, 1, 1, 0});
        image->SetRaycastTarget(true);
    }
    engine::Transform* text = mask->Find(kInitText);
    engine::CanvasGroup* group = nullptr;
    if (text) {
        // Added for this showing and destroyed on closing, so the next notice starts with a group
        // of its own at alpha 0.
        group = text->gameObject()->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(0);
        text->gameObject()->SetActive(true);
    }
    if (engine::Transform* round = mask->Find(kRoundText)) round->gameObject()->SetActive(false);
    move_Count += 1;
    if (auto* button = mask->gameObject()->GetComponent<engine::Button>()) {
        // The mask is shared with other hints, so handlers left from them are dropped before the
        // closing one is added.
        button->onClick.RemoveAll();
        button->onClick.Add(this, [this] { CloseNoDealNotice(); });
    }
    std::vector<int> empty;
    int cards = 0;
    for (int pile = PokerTable::kFirstColumn; pile < PokerTable::kPiles; ++pile) {
        const Poker_Stack* base = table.StackAt(pile);
        const int n = base ? table.GetPoker_Child_Count(base) : 0;
        if (n == 0) empty.push_back(pile);
        cards += n;
    }
    if (engine::Transform* label = mask->Find(kNoticeText))
        if (auto* t = label->gameObject()->GetComponent<engine::Text>()) {
            auto strings = Tarnwick::Localization::LocalizationHelper::Get();
            // The text depends on the cards in the columns together: 9 cards select
            // No_Deal_Description, 10 select No_Deal.
            t->SetText(strings ? strings->GetString(cards < kFewCards ? "No_Deal_Description" : "No_Deal", "") : "");
        }
    const auto light = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::Sprite>(kHintLight);
    engine::Sequence blink = engine::Sequence::Create();
    for (auto it = empty.rbegin(); it != empty.rend(); ++it) {
        const Poker_Stack* base = table.StackAt(*it);
        engine::GameObject* copy = engine::GameObject::CreateUI("hint_light");
        auto* rect = static_cast<engine::RectTransform*>(copy->transform());
        rect->SetParent(mask, false);
        if (base->transform()->IsRect())
            rect->SetSizeDelta(static_cast<const engine::RectTransform*>(base->transform())->rect().size());
        // The copy hangs under the mask, not under the column, so the world position is copied to
        // lay it exactly over the column's base.
        rect->SetPosition(base->transform()->position());
        auto* shine = copy->AddComponent<engine::Image>();
        shine->SetSprite(light);
        // Keeps the copy from catching the tap that is meant for the mask's button.
        shine->SetRaycastTarget(false);
        shine->SetColor({1, 1, 1, 0});
        noticeCopies_.emplace_back(copy);
        // Blink k starts at k seconds: for k = 1 the light fades in from 1.0 and out from 1.5.
        // Insert places the fades at fixed times, so the empty columns blink in step.
        for (int k = 0; k < kBlinks; ++k) {
            blink.Insert(2 * kBlinkHalf * float(k), engine::DOFade(shine, 1, kBlinkHalf));
            blink.Insert(2 * kBlinkHalf * float(k) + kBlinkHalf, engine::DOFade(shine, 0, kBlinkHalf));
        }
    }
    blink.SetId(NoticeId(*this)).LinkTo(this);
    engine::Sequence show = engine::Sequence::Create();
    // Without a text the same time passes as an interval, so the notice closes at the same moment.
    if (group) show.Append(engine::DOFade(group, 1, kNoticeFade));
    else show.AppendInterval(kNoticeFade);
    show.AppendInterval(kNoticeHold).AppendCallback([this] { CloseNoDealNotice(); });
    show.SetId(NoticeId(*this)).LinkTo(this);
}

// Reached from the mask's button and from the timed callback. Clearing noticeShown_ first makes a
// second call return, so move_Count is lowered once for the one raise.
void PlayScene::CloseNoDealNotice() {
    if (!noticeShown_) return;
    noticeShown_ = false;
    // Stops the fades before the images they work on are destroyed below, and cancels the timed
    // close after a tap.
    engine::TweenManager::Get().Kill(NoticeId(*this));
    engine::Transform* mask = transform()->Find(kHintMask);
    if (mask) {
        if (engine::Transform* text = mask->Find(kInitText))
            if (auto* group = text->gameObject()->GetComponent<engine::CanvasGroup>()) engine::Object::Destroy(group);
        if (auto* image = mask->gameObject()->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
        if (auto* button = mask->gameObject()->GetComponent<engine::Button>()) button->onClick.RemoveAll();
        mask->gameObject()->SetActive(false);
    }
    for (auto& copy : noticeCopies_)
        if (engine::GameObject* c = copy.get()) engine::Object::Destroy(c);
    noticeCopies_.clear();
    // Outside the mask check, so the count is given back even if the mask cannot be found.
    move_Count -= 1;
}

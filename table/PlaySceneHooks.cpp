// The table's interface hooks: the skin behind the cards, the background,
// the slot and shadow pictures, the display options, the hand layout, the
// daily-bonus button, interstitials, and the wheel and reward-video buttons
// with their once-a-second loop. They change the interface only.
#include "table/PlayScene.h"

#include "framework/GameData.h"
#include "framework/LoaderHelper.h"
#include "framework/MySolitaireHelper.h"
#include "framework/MySystemHelper.h"
#include "framework/TemplateInstance.h"
#include "progression/BoosterHelper.h"
#include "progression/DailyBonusHelper.h"
#include "progression/WheelHelper.h"
#include "services/GoogleAdHelper.h"
#include "table_aids/BottomUI.h"
#include "themes/ThemeHelper.h"
#include "ui_kit/UICanvas.h"

#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

#include <charconv>
#include <climits>

namespace {

constexpr const char* kSlots = "main_canvas/root/solitaire_board/safe_area/Card_Qu/Move_Qu_di";
constexpr const char* kColumnShadows = "main_canvas/root/solitaire_board/safe_area/Card_Qu/ShadowManager";
// Ends in a slash because SetDisplay appends the child's name.
constexpr const char* kModeLayouts = "main_canvas/root/solitaire_board/safe_area/default_layouts/mode_layouts/";
constexpr const char* kDailyBonus = "main_canvas/root/solitaire_board/safe_area/default_layouts/btn_daily_bonus";
constexpr const char* kBackGround = "Canvas/BackGround";
constexpr const char* kSlotSprite = "image_paidi.png";
constexpr const char* kShadowSprite = "poker_shadow.png";
constexpr int kColumns = 10;

void Show(engine::Transform* node, bool shown) {
    if (node) node->gameObject()->SetActive(shown);
}

// Null for a missing node as well as a missing component, so lookups can be chained and checked
// once at the end.
template <typename T>
T* On(engine::Transform* node) {
    return node ? node->gameObject()->GetComponent<T>() : nullptr;
}

// A missing picture keeps the template's own.
void SetSprite(engine::Transform* node, const char* name) {
    engine::Image* image = On<engine::Image>(node);
    if (!image) return;
    if (auto sprite = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::Sprite>(name)) image->SetSprite(sprite);
}

// The x mirror of a node inside its parent's rectangle.
void MirrorX(engine::RectTransform* rect) {
    const engine::Vector2 min = rect->anchorMin();
    const engine::Vector2 max = rect->anchorMax();
    rect->SetAnchorMin({1 - max.x, min.y});
    rect->SetAnchorMax({1 - min.x, max.y});
    rect->SetPivot({1 - rect->pivot().x, rect->pivot().y});
    rect->SetAnchoredPositionX(-rect->anchoredPosition().x);
}

// Minutes and seconds with two digits each: 125 gives 02:05.
std::string Countdown(int seconds) { return engine::Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60); }

}  // namespace

// The whole string must be one positive number; empty text, trailing characters, zero and
// negatives give nullopt. The folder number is one higher than the skin's, so "3" leads to
// theme_skins_4/skins_4.prefab. INT_MAX is refused because adding one would overflow.
std::optional<std::string> PlayScene::SkinTemplatePath(std::string_view select_play_skin) {
    int skin = 0;
    const char* end = select_play_skin.data() + select_play_skin.size();
    const auto [at, error] = std::from_chars(select_play_skin.data(), end, skin);
    if (error != std::errc() || at != end || select_play_skin.empty()) return std::nullopt;
    if (skin <= 0 || skin == INT_MAX) return std::nullopt;
    const std::string n = std::to_string(skin + 1);
    return "Assets/Builds/themes/play_theme_skins/theme_skins_" + n + "/skins_" + n + ".prefab";
}

void PlayScene::update_particle(bool is_stop) {
    auto* canvas = BackgroundCanvasUI.get();
    engine::Transform* root = canvas ? canvas->transform()->FindChild(kParticleRoot) : nullptr;
    if (!root) return;
    // Walks a copy of the child list, so destroying children cannot disturb the loop. The old
    // effect goes in either case; is_stop only decides whether a new one follows, and a skin
    // without a path leaves the root empty.
    for (engine::Transform* child : std::vector<engine::Transform*>(root->children()))
        engine::Object::Destroy(child->gameObject());
    if (is_stop) return;
    if (auto path = SkinTemplatePath(GameData::Get().select_play_skin))
        Tarnwick::Helpers::InstantiateTemplate(*path, root, "update_particle");
}

void PlayScene::SetBackGround() {
    if (!On<engine::Image>(transform()->Find(kBackGround))) return;
    ThemeHelper::UpdatePlayBackground();
    ThemeHelper::UpdateThemePlayBackground();
}

// The watermark stays as the template has it.
void PlayScene::SetWaterMark() {}

void PlayScene::Set_Poker_Img() {
    // Repaints each card with the side it already shows, so no card turns over.
    for (auto& handle : table.poker_list)
        if (Poker* card = handle.get()) card->Set_Poker_Texture(card->is_face);
}

void PlayScene::SetSpritePoker() {
    if (engine::Transform* slots = transform()->Find(kSlots))
        for (engine::Transform* slot : slots->children()) SetSprite(slot, kSlotSprite);
    if (engine::Transform* shadows = transform()->Find(kColumnShadows)) {
        // Counts only children that carry an image. Others are passed over without using up one of
        // the ten, and images after the tenth keep their picture.
        int given = 0;
        for (engine::Transform* shadow : shadows->children()) {
            if (given == kColumns) break;
            if (!On<engine::Image>(shadow)) continue;
            SetSprite(shadow, kShadowSprite);
            ++given;
        }
    }
    for (int pile : {0, PokerTable::kFirstStock})
        if (Poker_Stack* base = table.StackAt(pile)) SetSprite(base->transform()->FindChild(Poker::kShadow), kShadowSprite);
}

void PlayScene::SetDisplay() {
    const GameData& data = GameData::Get();
    const std::string layouts = kModeLayouts;
    Show(transform()->Find(layouts + "score_system"), data.IsShowScore);
    // Time and moves share one option, so they appear and disappear together.
    Show(transform()->Find(layouts + "timing_system"), data.IsShowTime_Move);
    Show(transform()->Find(layouts + "moves_system"), data.IsShowTime_Move);
}

// Mirroring stands in for the half turn about the vertical axis of the area
// and of each pile in it: the piles change places, each keeps its own look.
void PlayScene::ChangeAreaPosition(bool IsChange) {
    // Null when the node is missing or has no rectangle; the label steps below are then skipped
    // while the area is still mirrored.
    auto* label = dynamic_cast<engine::RectTransform*>(transform()->Find(kGameStyle));
    if (IsChange) {
        if (engine::Transform* area = transform()->Find(kSendArea)) {
            // Moves the area from the front of its siblings to the end, or from any other place to
            // the front.
            if (area->GetSiblingIndex() != 0) area->SetAsFirstSibling();
            else area->SetAsLastSibling();
            for (engine::Transform* child : area->children())
                if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) MirrorX(rect);
        }
        if (label) {
            // The label is anchored to the right edge for the left hand and to the left edge
            // otherwise, and its offset changes sign to point inwards again: 20 from the left
            // becomes -20 from the right. The sign flips on each call with IsChange, so such a
            // call belongs to an actual change of hand; a repeat would push the label to the wrong
            // side.
            const float side = GameData::Get().IsLeftHand ? 1.0f : 0.0f;
            label->SetAnchorMin({side, 0});
            label->SetAnchorMax({side, 0});
            label->SetAnchoredPositionX(-label->anchoredPosition().x);
        }
    }
    // Also runs without a change, so the bar gets the label's current x either way.
    if (BottomUI* bar = bottomUI.get(); bar && label) bar->gameStyle_PosX = label->anchoredPosition().x;
}

void PlayScene::update_btn_daily_bonus() {
    // Comes before daily_reward_collect is read below, so the button shows the state this call
    // leaves.
    DailyBonusHelper::NewDailyBonus();
    engine::Transform* button = transform()->Find(kDailyBonus);
    if (!button) return;
    engine::Transform* day = button->FindChild("Text");
    if (auto* text = On<engine::Text>(day)) text->SetText(std::to_string(MySystemHelper::Now().day()));
    const bool collected = GameData::Get().daily_reward_collect;
    // Exactly one of the two is shown: the day of the month until the reward is collected, the
    // success mark after.
    Show(day, !collected);
    Show(button->FindChild("success"), collected);
}

void PlayScene::ShowInterstitialAd(std::function<void()> callback) {
    // When the helper reports no ad shown, the callback runs here at once, so the caller's next
    // step is not lost.
    if (GoogleAdHelper::Get()->ShowInterstitialAd(callback, false)) return;
    if (callback) callback();
}

void PlayScene::StartWheelVideoLoop() {
    // One loop per scene: a second would take two seconds off the cooldown on every tick.
    if (wheelLoopStarted_) return;
    wheelLoopStarted_ = true;
    LoopDelayDo([this] { UpdateWheelVideoButtons(); });
}

// Runs once, from the first tick of UpdateWheelVideoButtons. The flag is set before the lookups,
// so a node missing now is not looked for again and its handle stays empty, which the users of
// these handles check for.
void PlayScene::BindWheelVideoButtons() {
    wheelButtonsBound_ = true;
    engine::Transform* wheel = transform()->Find(kWheelButton);
    engine::Transform* video = transform()->Find(kVideoButton);
    wheel_button = On<engine::Button>(wheel);
    wheel_group = On<engine::CanvasGroup>(wheel);
    watch_video_button = On<engine::Button>(video);
    video_group = On<engine::CanvasGroup>(video);
    remain_label = On<engine::Text>(video ? video->FindChild("remain_label") : nullptr);
    if (engine::Transform* icon = video ? video->FindChild("reward_booster_coins") : nullptr)
        reward_booster_coins = icon->gameObject();
    if (engine::Button* button = wheel_button.get()) {
        // Clears earlier listeners first, so one press runs one handler.
        button->onClick.RemoveAll();
        button->onClick.Add(this, [this] { OnWheelClick(); });
    }
    if (engine::Button* button = watch_video_button.get()) {
        button->onClick.RemoveAll();
        button->onClick.Add(this, [this] { OnVideoClick(); });
    }
    engine::Transform* pulse = wheel ? wheel->FindChild("root") : nullptr;
    if (!pulse) return;
    // Three beats of half a second and a rest of 5 seconds make a round of 6.5 seconds, repeated
    // without end and linked to this scene.
    engine::Sequence beat = engine::Sequence::Create();
    for (int i = 0; i < 3; ++i)
        beat.Append(engine::DOScale(pulse, 1.25f, 0.25f)).Append(engine::DOScale(pulse, 1.0f, 0.25f));
    beat.AppendInterval(5).SetLoops(-1).SetId(kWheelPulseId).LinkTo(this);
}

// One tick of the loop. From a play_number of 3 on, and with a video ready, it shows either the
// wheel or the video button; otherwise it hides both. A remian_video_wheel_number of 5 brings the
// wheel, 4 still the video. The cooldown falls only in the video branch, so it stands still while
// the wheel is shown or nothing is offered.
void PlayScene::UpdateWheelVideoButtons() {
    if (!wheelButtonsBound_) BindWheelVideoButtons();
    WheelHelper::NewDaily();
    GameData& data = GameData::Get();
    engine::Button* wheel = wheel_button.get();
    engine::Button* video = watch_video_button.get();
    const bool offered = data.play_number > 2 && GoogleAdHelper::Get()->IsVideoAdReady();
    if (!offered) {
        if (wheel) wheel->gameObject()->SetActive(false);
        if (video) video->gameObject()->SetActive(false);
    } else if (data.remian_video_wheel_number > 4) {
        if (wheel) wheel->gameObject()->SetActive(true);
        if (video) video->gameObject()->SetActive(false);
    } else {
        if (wheel) wheel->gameObject()->SetActive(false);
        // Read before the subtraction, so the last second is still shown: with 1 left this tick
        // displays 00:00 on a closed button, and the next tick opens it with the coin.
        const bool cooling = data.video_button_remain_seconds > 0;
        if (cooling) data.video_button_remain_seconds -= 1;
        ShowVideoButton(cooling);
    }
    if (BottomUI* bar = bottomUI.get()) bar->SetThemeHint();
}

// The video button's face: while it cools down the time left, dimmed and
// closed to presses; else the coin.
void PlayScene::ShowVideoButton(bool cooling) {
    engine::Button* video = watch_video_button.get();
    if (!video) return;
    video->gameObject()->SetActive(true);
    video->SetInteractable(!cooling);
    if (engine::CanvasGroup* group = video_group.get()) group->SetAlpha(cooling ? 0.5f : 1.0f);
    if (engine::Text* label = remain_label.get()) {
        label->SetText(Countdown(GameData::Get().video_button_remain_seconds));
        label->gameObject()->SetActive(cooling);
    }
    if (engine::GameObject* icon = reward_booster_coins.get()) icon->SetActive(!cooling);
}

void PlayScene::OnWheelClick() {
    engine::Button* wheel = wheel_button.get();
    if (!wheel) return;
    // Hidden by alpha, not by deactivating, because the loop may set the button active again while
    // the wheel is open; alpha and interactability are restored in the callback.
    if (engine::CanvasGroup* group = wheel_group.get()) group->SetAlpha(0);
    wheel->SetInteractable(false);
    // The callback may come after the scene is gone, so it holds a handle and checks it rather
    // than capturing this.
    const engine::Handle<PlayScene> self(this);
    WheelHelper::ShowWheel([self](bool) {
        PlayScene* scene = self.get();
        if (!scene) return;
        WheelHelper::ReastNewDaily();
        if (engine::Button* button = scene->wheel_button.get()) {
            if (engine::CanvasGroup* group = scene->wheel_group.get()) group->SetAlpha(1);
            button->SetInteractable(true);
            // Swaps the wheel for the video button at once instead of waiting for the next tick,
            // which then decides afresh which of them to show.
            button->gameObject()->SetActive(false);
        }
        scene->ShowVideoButton(GameData::Get().video_button_remain_seconds > 0);
    });
}

void PlayScene::OnVideoClick() {
    engine::Button* video = watch_video_button.get();
    // The cooldown is checked here as well as on the button: after a reward the button can be
    // pressed until the next tick dims it, and this turns such a press away.
    if (!video || GameData::Get().video_button_remain_seconds > 0) return;
    video->SetInteractable(false);
    const engine::Handle<PlayScene> self(this);
    MySolitaireHelper::ShowRewardVideo([self](bool watched) {
        PlayScene* scene = self.get();
        if (!scene) return;
        // Opened again whether or not the video was watched to the end, so a player who broke it
        // off can try again. Only a watched video starts the cooldown and pays the coins.
        if (engine::Button* button = scene->watch_video_button.get()) button->SetInteractable(true);
        if (!watched) return;
        GameData::Get().video_button_remain_seconds = kVideoCooldownSeconds;
        BoosterConfig coins;
        coins.booster = BoosterHelper::booster_coins;
        coins.number = kVideoCoins;
        BoosterHelper::CollectBoostersByStack({coins}, {});
    });
}

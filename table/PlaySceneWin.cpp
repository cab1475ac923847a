// The win: eight full foundations end the game, and the celebration plays
// with its skip button, whose press runs the closing (PlaySceneCompleted.cpp).
#include "table/GameConfig.h"
#include "table/PlayScene.h"

#include "framework/GameData.h"
#include "services/GoogleAdHelper.h"
#include "table_aids/AutoSelectPokerButton.h"
#include "table_aids/ShadowManager.h"
#include "themes/ThemeData.h"
#include "themes/ThemeHelper.h"
#include "ui_kit/AudioHelper.h"
#include "ui_kit/MyAudioHelper.h"
#include "ui_kit/UICanvas.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>


namespace {

// Seconds of pause between the winning move and the celebration.
constexpr float kWinDelay = 0.2f;
constexpr float kDebugWait = 0.5f;
constexpr float kBarAway = 0.3f;
constexpr float kSkipArmed = 1.0f;
// Must stay longer than kSkipArmed: the automatic press raises the same onClick that SkipAniamtion
// fills only after its own wait, so a shorter value would fire before this game's closing is
// attached.
constexpr float kAutoSkip = 4.0f;
constexpr float kBarSlide = 0.25f;
constexpr float kBarShown = 150.0f;
constexpr float kBarHidden = -400.0f;

}  // namespace

// Not a plain test: a true result has already started the celebration, so ask once per finished
// game.
bool PlayScene::JudgeGameWin() {
    if (!table.JudgeGameWin()) return false;
    EnterCelebration();
    return true;
}

// Does the bookkeeping at once and leaves shadows, sound and animation to a callback after
// kWinDelay.
void PlayScene::EnterCelebration() {
    if (autoSelectButton) autoSelectButton->CloseButton();
    GameData& data = GameData::Get();
    if (data.IsEasyGame) data.playerFailedTime = 0;
    GameConfig::SetGameState(GameState::Celebrate);
    // Ordinary wins raise the theme's win count; a challenge win never does, and it is marked only
    // when its date is set.
    if (!data.IsChanllenge) {
        Spider::ThemeData::Instance().AddWinCount();
    } else if (data.currentDate) {
        IsChanllengeGame = true;
        SetWaterMark();
    }
    SetPokerForCelebrate();
    // Held up for the celebration. LevelCompletedAnimationRunning lowers it after its last wait,
    // so an early exit added there would have to lower it too.
    move_Count += 1;
    DelayDo(engine::WaitForSeconds(kWinDelay), [this] {
        ShadowManager& shadows = *ShadowManager::Get();
        if (const Poker_Stack* first = table.StackAt(0)) shadows.DeleteShadow(first->transform());
        for (auto& handle : table.poker_list)
            if (Poker* card = handle.get()) shadows.DeleteShadow(card->transform());
        if (auto* sound = Tarnwick::Helpers::AudioHelper::GetSound()) sound->Play(GameConfig::Audio_Success);
        StartCoroutine(LevelCompletedAnimationRunning(false));
    });
}

// Runs as a coroutine. Counted from the win, the cards start at about 0.2 + 0.3 = 0.5 s, the skip
// button arrives near 1.5 s and the automatic press near 4.5 s; level_debug adds another 0.5 s.
engine::Routine PlayScene::LevelCompletedAnimationRunning(bool level_debug) {
    if (auto* ads = GoogleAdHelper::Get()) ads->DestroyBanner();
    if (level_debug) co_await engine::WaitForSeconds(kDebugWait);
    if (auto* canvas = MainCanvas()) canvas->SetGraphicRaycaster(false);
    if (autoSelectButton) autoSelectButton->CloseButton();
    MyAudioHelper::PlaySound("level_complete");
    hide_bottom_ui();
    // Slightly longer than the bar's 0.25 s slide, so the bar is out of view before the cards
    // move.
    co_await engine::WaitForSeconds(kBarAway);
    timing_running = false;
    MyAudioHelper::PlaySound("victory_animation");
    co_await engine::EndOfFrame();
    show_auto_shoupai_mask(false);
    const int armedFor = gameNumber;
    skipArming_ = StartCoroutine(SkipAniamtion(level_debug));
    // A sorted copy: the table's own list keeps each card at its place, so
    // its links stay sound until the next deal.
    std::vector<Poker*> cards;
    for (auto& handle : table.poker_list)
        if (Poker* card = handle.get()) cards.push_back(card);
    // Orders by pile, then rank. The loop below walks it backwards, so with piles 0 and 1 the
    // animation receives pile 1 from King to Ace, then pile 0 from King to Ace.
    std::stable_sort(cards.begin(), cards.end(), [](const Poker* a, const Poker* b) {
        if (a->current_Stack_index_i != b->current_Stack_index_i)
            return a->current_Stack_index_i < b->current_Stack_index_i;
        return a->pokerNumber < b->pokerNumber;
    });
    engine::Transform* layer = magic_anim ? magic_anim->parent() : nullptr;
    std::vector<engine::Handle<engine::Transform>> running;
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        if (layer) (*it)->transform()->SetParent(layer, true);
        running.emplace_back((*it)->transform());
    }
    update_particle(true);
    winAnimation_ = StartCoroutine(ThemeHelper::LevelCompletedAnimationRunning(transform()->Find(kBoard), std::move(running)));
    co_await engine::WaitForSeconds(kAutoSkip);
    // Lowered outside the game check, so it balances even when the player has already skipped.
    move_Count -= 1;
    // Pressed only for the game it was armed for: a skip that dealt the next
    // game already closed this one.
    if (armedFor == gameNumber)
        if (engine::Button* skip = skip_animation_background.get()) skip->onClick.Raise();
}

engine::Routine PlayScene::SkipAniamtion(bool level_debug) {
    co_await engine::WaitForSeconds(kSkipArmed);
    engine::Button* skip = skip_animation_background.get();
    if (!skip) co_return;
    skip->gameObject()->SetActive(true);
    // The button outlives a game; without clearing, one press would run the closing once for each
    // earlier win.
    skip->onClick.RemoveAll();
    skip->onClick.Add(this, [this, level_debug] { SolitaireCompleted(level_debug); });
}

void PlayScene::show_bottom_ui() {
    if (engine::Button* skip = skip_animation_background.get()) skip->gameObject()->SetActive(false);
    if (engine::Transform* bar = transform()->Find(kBottomBar); bar && bar->IsRect())
        engine::DOAnchorPosY(static_cast<engine::RectTransform*>(bar), kBarShown, kBarSlide).LinkTo(this);
}

void PlayScene::hide_bottom_ui() {
    if (engine::Transform* bar = transform()->Find(kBottomBar); bar && bar->IsRect())
        engine::DOAnchorPosY(static_cast<engine::RectTransform*>(bar), kBarHidden, kBarSlide).LinkTo(this);
}

void PlayScene::SetPokerForCelebrate() {}

// Stopping the coroutine does not end tweens already running on the cards. Each is killed before
// its alpha is restored, since a live fade would overwrite the 1.0. Cards without a CanvasGroup
// are passed over.
void PlayScene::StopWinAnimation() {
    StopCoroutine(winAnimation_);
    winAnimation_ = {};
    for (auto& handle : table.poker_list)
        if (Poker* card = handle.get())
            if (auto* group = card->GetComponent<engine::CanvasGroup>()) {
                engine::TweenManager::Get().Kill(group);
                group->SetAlpha(1.0f);
            }
}

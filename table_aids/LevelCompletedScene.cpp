/*
 * Fills the win popup's rows, binds its buttons and plays its timed opening, and reports a single
 * coin multiple to the caller. StartLevelCompleted stores the callback and picks the free or the
 * video button; a tap that collects coins ends in Reply, which lets the first answer through and
 * drops later ones. Opening is a coroutine: it scales the animated parts to zero, brings them back
 * in steps of 0.1 s, may ask for an interstitial, then pops the buttons and runs its own callback.
 * StartLevelCompleted has to run before Opening reaches the buttons, since both read the tutorial
 * flag and Opening sets it.
 */
#include "table_aids/LevelCompletedScene.h"

#include "framework/GameData.h"
#include "framework/MySolitaireHelper.h"
#include "framework/MyStackHelper.h"
#include "framework/MySystemHelper.h"
#include "framework/StringExtension.h"
#include "framework/TransformExtension.h"
#include "menus/StatisticsHelper.h"
#include "progression/TutorialHelper.h"
#include "services/GoogleAdHelper.h"
#include "ui_kit/MyAudioHelper.h"
#include "ui_kit/ParticleSystemHelper.h"

#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

#include <array>

using Tarnwick::Extensions::StringExtension;
using Tarnwick::Extensions::TransformExtension;

namespace {

constexpr const char* kTitle = "main_canvas/root/title_background/";
constexpr std::array<const char*, 6> kLetters = {"title_y", "title_o", "title_u", "title_w", "title_i", "title_n"};
constexpr double kStep = 0.1;
constexpr double kNoAdWait = 0.2;
constexpr double kAdWait = 0.4;
constexpr double kAdStepWait = 0.2;
constexpr double kCloseAdSeconds = 5;
constexpr double kLevelAdSeconds = 60;

double SecondsSince(const engine::DateTime& then) { return (MySystemHelper::Now() - then).totalSeconds(); }

// Null when the path or its Button component is missing; the binding code tests for that and binds
// nothing.
engine::Button* ButtonAt(engine::Transform* root, const char* path) {
    engine::Transform* node = root->Find(path);
    return node ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
}

// The text sits on a child named "label" below the row; a missing row, child or Text component
// leaves the display as it is.
void SetLabel(engine::Transform* root, const std::string& row, const std::string& text) {
    engine::Transform* node = root->Find(row + "/label");
    if (auto* label = node ? node->gameObject()->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void Show(engine::Transform* root, const char* path, bool shown) {
    if (engine::Transform* node = root->Find(path)) node->gameObject()->SetActive(shown);
}

float AnchoredY(engine::Transform* node) {
    return node && node->IsRect() ? static_cast<engine::RectTransform*>(node)->anchoredPosition().y : 0.0f;
}

// The cast is unchecked, so node must be a RectTransform; Crown and Ribbon make sure of it with
// IsRect before they call.
engine::Tween MoveY(engine::Transform* node, float y, float duration) {
    return engine::DOAnchorPosY(static_cast<engine::RectTransform*>(node), y, duration);
}

}  // namespace

// The two time limits differ at the edge: exactly 5 s since a close still refuses, exactly 60 s
// since the last win interstitial is enough. With 2 wins, no rating, 6 s and 60 s the answer is
// true; with 5 s, or with 1 win, it is false.
bool LevelCompletedScene::InterstitialDue(int wins, bool is_rate, double secondsSinceClose,
                                          double secondsSinceLevelAd) {
    if (secondsSinceClose <= kCloseAdSeconds || wins < 2 || is_rate) return false;
    return secondsSinceLevelAd >= kLevelAdSeconds;
}

// D2 pads each part to two digits and hours are not split off: 65 gives 01:05 and 3725 gives
// 62:05.
std::string LevelCompletedScene::TimeText(int play_second) {
    return engine::Format("{0:D2}:{1:D2}", play_second / 60, play_second % 60);
}

void LevelCompletedScene::StartLevelCompleted(const SolitaireResult& solitaire_result, Answer callAction) {
    answer_ = std::move(callAction);
    // Reopens the gate in Reply for the callback just stored.
    replied_ = false;
    GameData& data = GameData::Get();
    data.level_easy = false;
    MyAudioHelper::PlaySound("victory");
    engine::Transform* root = transform();
    if (engine::Button* quit = ButtonAt(root, kQuitButton)) quit->onClick.Add(this, [this] { Reply(1); });
    SetLabel(root, kVideoButton, engine::Format("x{0}", kVideoMultiple));
    if (engine::Button* video = ButtonAt(root, kVideoButton)) video->onClick.Add(this, [this] { WatchVideo(); });
    if (engine::Button* free = ButtonAt(root, kFreeButton))
        free->onClick.Add(this, [this] { Reply(kVideoMultiple); });
    // Visibility and text are set apart: the row gets its text even when the mode is off and the
    // row stays hidden.
    Show(root, kTimeRow, data.time_mode_setting);
    SetLabel(root, kTimeRow, TimeText(solitaire_result.play_second));
    Show(root, kScoreRow, data.score_mode_setting);
    SetLabel(root, kScoreRow, StringExtension::ToLongString(static_cast<std::int32_t>(solitaire_result.play_score)));
    SetLabel(root, kMovesRow, std::to_string(solitaire_result.play_moves));
    // While the tutorial flag is unset, the free button takes the video button's place and pays
    // the same multiple without a video. The flag is only read here; Opening must still find it
    // unset to start the tutorial on that button, and sets it then.
    if (!data.tutorial_level_completed_watch_video) {
        Show(root, kFreeButton, true);
        Show(root, kVideoButton, false);
        MyStackHelper::DelayStack(kFirstPopupLock, nullptr);
    }
}

void LevelCompletedScene::Reply(int multiple) {
    if (replied_) return;
    // Set before the callback runs, so a second tap, or a call back into Reply from inside
    // answer_, stops at the test above.
    replied_ = true;
    if (answer_) answer_(multiple);
}

void LevelCompletedScene::WatchVideo() {
    if (videoShowing_ || replied_) return;
    const engine::Handle<LevelCompletedScene> self(this);
    // The result says whether a video is on its way; false leaves the button usable. The callback
    // holds a handle instead of this, because the popup may be gone when the video ends. A video
    // that was not earned only clears the flag, so the player can try again or take the plain
    // button.
    videoShowing_ = MySolitaireHelper::ShowRewardVideo([self](bool earned) {
        LevelCompletedScene* scene = self.get();
        if (!scene) return;
        scene->videoShowing_ = false;
        if (earned) scene->Reply(kVideoMultiple);
    });
}

void LevelCompletedScene::ShowInterstitialAd(std::function<void()> callAction) {
    GoogleAdHelper* ads = GoogleAdHelper::Get();
    // callAction is passed as a copy, because a false result means it still has to run on the line
    // below. The time since the last close is tested first, so no ad is requested within the 5 s.
    if (ads && SecondsSince(ads->close_ad_time) > kCloseAdSeconds && ShowRealInterstitialAd(callAction)) return;
    if (callAction) callAction();
}

bool LevelCompletedScene::ShowRealInterstitialAd(std::function<void()> callAction) {
    GoogleAdHelper* ads = GoogleAdHelper::Get();
    return ads && ads->ShowInterstitialAd(std::move(callAction), false);
}

namespace {

// The parts the opening animates, looked up once.
struct Parts {
    explicit Parts(engine::Transform* root) : root(root) {}
    // Searches on each call; a path that is not found gives null, which the animation helpers
    // below accept.
    engine::Transform* At(const std::string& path) const { return root->Find(path); }
    engine::Transform* Title(const std::string& name) const { return At(std::string(kTitle) + name); }
    engine::Transform* root;
};

void Pop(engine::Transform* node, float a, float b, float c, float d, float e, engine::Lifeline owner) {
    if (node) TransformExtension::DOScale(node, a, b, c, d, e).LinkTo(owner);
}

// Scale to 1.2, 0.9 and 1 without a start scale (badges); the letters go to 1.5 first.
void Bounce(engine::Transform* node, float peak, engine::Lifeline owner) {
    if (!node) return;
    // The three scales follow one another and take 0.6 s together. With no start scale the node
    // grows from whatever it has, which is zero after Opening's hiding pass.
    engine::Sequence::Create()
        .Append(engine::DOScale(node, peak, 0.25f))
        .Append(engine::DOScale(node, 0.9f, 0.2f))
        .Append(engine::DOScale(node, 1.0f, 0.15f))
        .LinkTo(owner);
}

void StarLoop(engine::Transform* star, float a, float b, engine::Lifeline owner) {
    if (!star) return;
    // The wait is part of the repeated sequence, so one round takes 0.55 + 2 + 2 = 4.55 s. Each
    // round ends on b, the scale the star keeps during the next wait.
    engine::Sequence::Create()
        .AppendInterval(0.55f)
        .Append(engine::DOScale(star, a, 2.0f))
        .Append(engine::DOScale(star, b, 2.0f))
        .SetLoops(-1)
        .LinkTo(owner);
}

void Crown(engine::Transform* crown, engine::Lifeline owner) {
    if (!crown || !crown->IsRect()) return;
    // Read before any tween starts, so that all the moves below are offsets from the layout
    // position and both sequences come back to it.
    const float y = AnchoredY(crown);
    crown->SetLocalScale({0.1f, 0.1f, 1.0f});
    // The landing: 0.35 s of growth, a jump of 60, then one of 30, 0.85 s in all. The Join widens
    // x from 0.8 to 1 while the crown comes down from the first jump.
    engine::Sequence::Create()
        .Append(engine::DOScale(crown, engine::Vector3{0.8f, 1.0f, 1.0f}, 0.35f))
        .Append(MoveY(crown, y + 60, 0.15f))
        .Append(MoveY(crown, y, 0.15f))
        .Join(engine::DOScaleX(crown, 1.0f, 0.15f))
        .Append(MoveY(crown, y + 30, 0.1f))
        .Append(MoveY(crown, y, 0.1f))
        .LinkTo(owner);
    // The endless float changes the same anchored y as the landing above. Its 1 s wait outlasts
    // those 0.85 s, so the two do not pull at the crown together; a longer landing needs a longer
    // wait here.
    engine::Sequence::Create()
        .AppendInterval(1.0f)
        .Append(MoveY(crown, y + 25, 1.8f))
        .Append(MoveY(crown, y, 1.8f))
        .Append(MoveY(crown, y + 25, 1.8f))
        .Append(MoveY(crown, y, 1.8f))
        .SetLoops(-1)
        .LinkTo(owner);
}

void Ribbon(engine::Transform* ribbon, engine::Lifeline owner) {
    if (!ribbon || !ribbon->IsRect()) return;
    // The rest position, taken before the bounce moves the ribbon. The sequence below ends on it
    // after 0.1 + 0.1 + 0.15 + 0.15 = 0.5 s.
    const float y = AnchoredY(ribbon);
    Pop(ribbon, 0.1f, 1.15f, 0.2f, 1.0f, 0.15f, owner);
    engine::Sequence::Create()
        .AppendInterval(0.1f)
        .Append(MoveY(ribbon, y - 20, 0.1f))
        .Append(MoveY(ribbon, y + 10, 0.15f))
        .Append(MoveY(ribbon, y, 0.15f))
        .LinkTo(owner);
}

void TitleLoops(engine::Transform* panel, engine::Lifeline owner) {
    if (!panel) return;
    // This stretch and the hop below have the same timing, 2.8 s of rest and four moves of 0.2 s,
    // so both repeat every 3.6 s and stay in step. Change the times of both together.
    engine::Sequence::Create()
        .AppendInterval(2.8f)
        .Append(engine::DOScaleY(panel, 1.25f, 0.2f))
        .Append(engine::DOScaleY(panel, 0.85f, 0.2f))
        .Append(engine::DOScaleY(panel, 1.12f, 0.2f))
        .Append(engine::DOScaleY(panel, 1.0f, 0.2f))
        .SetLoops(-1)
        .LinkTo(owner);
    // The hop's base is captured once, and each round ends on it, so the panel does not drift over
    // the loops.
    const engine::Vector3 at = panel->localPosition();
    engine::Sequence::Create()
        .AppendInterval(2.8f)
        .Append(engine::DOLocalMove(panel, at + engine::Vector3{0, 10, 0}, 0.2f))
        .Append(engine::DOLocalMove(panel, at, 0.2f))
        .Append(engine::DOLocalMove(panel, at + engine::Vector3{0, 5, 0}, 0.2f))
        .Append(engine::DOLocalMove(panel, at, 0.2f))
        .SetLoops(-1)
        .LinkTo(owner);
}

}  // namespace

// Returns as soon as the routine is started; callAction is handed on and runs at the routine's
// end.
bool LevelCompletedScene::CustomizeOpenEffect(std::function<void()> callAction, float duration) {
    StartCoroutine(Opening(std::move(callAction), duration));
    return true;
}

// The parameters are taken by value because the coroutine goes on after CustomizeOpenEffect has
// returned; references to its arguments would dangle after the first wait.
engine::Routine LevelCompletedScene::Opening(std::function<void()> callAction, float duration) {
    const Parts parts(transform());
    const auto star = [&](const char* side, int n) { return parts.Title(std::string(side) + std::to_string(n)); };
    const char* const badges[] = {"main_canvas/root/level_star", "main_canvas/root/booster_coins",
                                  "main_canvas/root/level_experience"};
    const char* const rows[] = {kTimeRow, kScoreRow, kMovesRow};
    const char* const buttons[] = {kQuitButton, kVideoButton, kFreeButton};
    // The ribbon is left out, as step 0 pops it at once; the other parts would stand at full size
    // until their step came.
    std::vector<engine::Transform*> hidden = {parts.Title("left_wheat"), parts.Title("right_wheat"),
                                              parts.Title("crown"), parts.Title("light")};
    for (const char* path : badges) hidden.push_back(parts.At(path));
    for (const char* path : rows) hidden.push_back(parts.At(path));
    for (const char* path : buttons) hidden.push_back(parts.At(path));
    for (const char* letter : kLetters) hidden.push_back(parts.Title(std::string("title_pannel/") + letter));
    for (int n = 1; n <= 3; ++n) {
        hidden.push_back(star("left_star_", n));
        hidden.push_back(star("right_star_", n));
    }
    for (engine::Transform* node : hidden)
        if (node) node->SetLocalScale({0, 0, 1});

    // Step 0.
    Ribbon(parts.Title("ribbon"), this);
    // Placed one layer number above this scene's own.
    Tarnwick::Helpers::ParticleSystemHelper::Instantiate("ribbons.prefab", transform(),
                                                         static_cast<std::int16_t>(GetLayer() + 1));
    Pop(parts.Title("left_wheat"), 0.3f, 1.2f, 0.35f, 1.0f, 0.15f, this);
    Pop(parts.Title("right_wheat"), 0.3f, 1.2f, 0.35f, 1.0f, 0.15f, this);
    for (const char* side : {"left_star_", "right_star_"}) Pop(star(side, 1), 0, 1.1f, 0.2f, 1.0f, 0.15f, this);
    co_await engine::WaitForSeconds(kStep);
    for (const char* side : {"left_star_", "right_star_"}) Pop(star(side, 2), 0, 1.1f, 0.2f, 0.9f, 0.15f, this);
    co_await engine::WaitForSeconds(kStep);
    for (const char* side : {"left_star_", "right_star_"}) {
        Pop(star(side, 3), 0, 1.1f, 0.2f, 1.0f, 0.15f, this);
        StarLoop(star(side, 1), 0.8f, 1.0f, this);
        StarLoop(star(side, 2), 1.1f, 0.9f, this);
        StarLoop(star(side, 3), 0.9f, 1.0f, this);
    }
    if (engine::Transform* light = parts.Title("light")) engine::DOScale(light, 1.0f, 0.35f).LinkTo(this);
    Crown(parts.Title("crown"), this);
    // Steps 2 to 7: a letter each.
    for (std::size_t k = 0; k < kLetters.size(); ++k) {
        Bounce(parts.Title(std::string("title_pannel/") + kLetters[k]), 1.5f, this);
        // The last letter (k = 5, step 7) shares its step with the level star badge.
        if (k + 1 == kLetters.size()) Bounce(parts.At(badges[0]), 1.2f, this);
        co_await engine::WaitForSeconds(kStep);
    }
    Bounce(parts.At(badges[2]), 1.2f, this);
    Bounce(parts.At(badges[1]), 1.2f, this);
    co_await engine::WaitForSeconds(kStep);
    Pop(parts.At(kTimeRow), 0.8f, 1.1f, 0.15f, 1.0f, 0.15f, this);
    co_await engine::WaitForSeconds(kStep);
    Pop(parts.At(kScoreRow), 0.8f, 1.1f, 0.15f, 1.0f, 0.15f, this);
    co_await engine::WaitForSeconds(kStep);
    // Step 11: the moves row and the interstitial decision.
    Pop(parts.At(kMovesRow), 0.8f, 1.1f, 0.15f, 1.0f, 0.15f, this);
    GoogleAdHelper* ads = GoogleAdHelper::Get();
    // The helper is tested first, since the arguments read its fields.
    const bool interstitial =
        ads && InterstitialDue(StatisticsHelper::PlayWinNumber(), ads->is_rate, SecondsSince(ads->close_ad_time),
                               SecondsSince(ads->level_complete_ad_time));
    // Without an ad the buttons come 0.2 s after the moves row, about 1.3 s into the opening; with
    // one they come after 0.4 + 0.2 s, at about 1.7 s.
    co_await engine::WaitForSeconds(interstitial ? kAdWait : kNoAdWait);
    if (interstitial) {
        // The helper is fetched again because the coroutine was suspended since the last look. The
        // time is stamped before the request, so the 60 s count from here even if no ad appears.
        if (GoogleAdHelper* shown = GoogleAdHelper::Get()) shown->level_complete_ad_time = MySystemHelper::Now();
        // No callback: the opening does not wait for the ad to close and goes on after the next
        // short wait.
        ShowInterstitialAd(nullptr);
        co_await engine::WaitForSeconds(kAdStepWait);
    }
    // Step 13: the first popup's tutorial, the buttons, the title's loops.
    GameData& data = GameData::Get();
    if (!data.tutorial_level_completed_watch_video) {
        // From now on StartLevelCompleted leaves the free button alone, so the tutorial starts for
        // one popup only.
        data.tutorial_level_completed_watch_video = true;
        TutorialHelper::StartButtonTutorial(ButtonAt(transform(), kFreeButton), "", {0, 0, 0}, Direction::UP, {},
                                            nullptr, "tutorial_rectangle_mask_ui.prefab");
    }
    // All three are popped, shown or not; which of them the player sees was settled by
    // StartLevelCompleted.
    for (const char* path : buttons) Pop(parts.At(path), 0.8f, 1.1f, 0.15f, 1.0f, 0.15f, this);
    TitleLoops(parts.Title("title_pannel"), this);
    // Leaves the last pops time to play before the caller hears that the opening is over.
    co_await engine::WaitForSeconds(duration);
    if (callAction) callAction();
}

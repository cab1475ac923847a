#pragma once
// One hint's state and the steps of its display, shared by the files of the
// bar's hint (BottomUIHint*.cpp).
#include "table_aids/BottomUI.h"
#include "table_aids/HintPairs.h"

#include "framework/SceneEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>
#include <vector>

struct BottomUI::HintState {
    HintPairs pairs;
    engine::Tween dim;             // the mask darkening before the display
    engine::Sequence sequence;     // the display: copies, fades, the blink
    engine::Sequence sequence_2;   // the column lights
    std::vector<engine::Handle<engine::GameObject>> lights;
    std::vector<engine::Handle<engine::GameObject>> copies;
    int count = 0;
    int number = 0;
    std::string hintStr;
};

namespace BottomUIHint {

constexpr float kDimTime = 0.3f;
constexpr float kDimAlpha = 0.5f;
constexpr float kCopyWait = 0.1f;
constexpr float kCopyFade = 0.3f;
constexpr float kCopyMove = 1.0f;
constexpr float kCopyHold = 0.2f;
constexpr float kEndFade = 0.3f;
constexpr float kBlinkHalf = 1.0f;
constexpr float kLightHalf = 0.5f;
constexpr int kLightBlinks = 3;
constexpr float kTextFade = 1.0f;
constexpr float kTextHold = 1.0f;
// Where a copy lands on a card: one face-up step below it.
constexpr float kPortraitStep = -56.0f;
constexpr float kLandscapeStep = -78.0f;
constexpr const char* kInitText = "InitText";
constexpr const char* kInitTextLabel = "InitText/Text";
constexpr const char* kRoundText = "RoundText";
constexpr const char* kHintLight = "hint_light";

// The table's hint mask; null without a table or a mask.
engine::Transform* Mask(const BottomUI& bar);
// A component of the node at path under the mask; null when either is missing.
template <typename T>
T* Part(engine::Transform* mask, const char* path) {
    engine::Transform* node = mask ? mask->Find(path) : nullptr;
    return node ? node->gameObject()->template GetComponent<T>() : nullptr;
}
// The display step, once the table has dimmed.
void Show(BottomUI& bar, const std::shared_ptr<BottomUI::HintState>& state);
// Ends the hint at once (a tap on the mask) or after its last step: its
// tweens killed without completing, its copies gone, the mask hidden,
// IsHint false.
void Dismiss(BottomUI& bar);
// The no-move offer over the table; the wand button from the first one on.
void OpenNoMove(BottomUI& bar, Tarnwick::ScenesManager::SceneEffect effect);

}  // namespace BottomUIHint

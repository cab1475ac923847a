/*
 * Writes the remaining time at once, then repeats a one-second sequence that rewrites it until the
 * end has passed; every SetString ends the earlier loop, found by the instance id.
 */
#include "ui_kit/UIRemainLabel.h"

#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/canvas/Text.h"
#include "framework/MySystemHelper.h"
#include "framework/TimeSpanExrensions.h"

namespace Tarnwick::UI::UIs {

void UIRemainLabel::SetString(const engine::DateTime& endTime, Action overAction, Action updateAction) {
    SetString("{0}", endTime, std::move(overAction), std::move(updateAction));
}

void UIRemainLabel::SetString(const std::string& format_string, const engine::DateTime& endTime, Action overAction,
                              Action updateAction) {
    // The first tick is a second away, so the text is written here; an end time already past is
    // also first reported by that tick.
    Show(format_string, endTime);
    KillLoop();
    const int id = GetInstanceID();
    engine::Sequence::Create()
        .AppendInterval(1)
        .AppendCallback([this, id, format_string, endTime, overAction, updateAction] {
            // The loop ends before overAction runs, so a new countdown that overAction starts
            // under the same id is not killed.
            if (!Show(format_string, endTime)) {
                engine::TweenManager::Get().Kill(id);
                if (overAction) overAction();
            }
            if (updateAction) updateAction();
        })
        .SetLoops(-1)
        .SetId(id)
        .LinkTo(this);
}

void UIRemainLabel::SetString(const std::string& content) {
    if (auto* label = GetComponent<engine::Text>()) label->SetText(content);
    KillLoop();
}

void UIRemainLabel::OnDestroy() { KillLoop(); }

bool UIRemainLabel::Show(const std::string& format_string, const engine::DateTime& endTime) const {
    const engine::TimeSpan left = endTime - MySystemHelper::Now();
    if (auto* label = GetComponent<engine::Text>())
        label->SetText(engine::Format(format_string, Extensions::TimeSpanExrensions::ToLongString(left)));
    // Exactly zero still counts as running: from 2.5 seconds, ticks see about 1.5, 0.5 and -0.5,
    // and the third ends it.
    return left.ticks() >= 0;
}

void UIRemainLabel::KillLoop() const { engine::TweenManager::Get().Kill(GetInstanceID()); }

}  // namespace Tarnwick::UI::UIs

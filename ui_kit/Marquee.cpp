#include "ui_kit/Marquee.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::UI::UIs {

void Marquee::Start() {
    childs.clear();
    for (engine::Transform* child : transform()->children()) childs.emplace_back(child);
    ShowChild();
    started_ = true;
    StartCoroutine(Cycle());
}

// A routine ends with its object's deactivation; coming back resumes cycling.
void Marquee::OnEnable() {
    if (started_) StartCoroutine(Cycle());
}

void Marquee::ShowChild() {
    const int count = static_cast<int>(childs.size());
    if (count == 0) return;
    show_dex = (show_dex + 1) % count;
    for (int i = 0; i < count; ++i)
        if (engine::Transform* child = childs[static_cast<std::size_t>(i)].get())
            child->gameObject()->SetActive(i == show_dex);
}

engine::Routine Marquee::Cycle() {
    for (;;) {
        ShowChild();
        // At least a frame, so a zero duration cannot hold the frame up.
        co_await engine::WaitForSeconds(duration > 0 ? duration : 0);
    }
}

}  // namespace Tarnwick::UI::UIs

/*
 * Fills the confirm dialog's labels and turns its buttons into a yes or no answer for the opener.
 * Labels and buttons are looked up by path below "main_canvas/root", and whatever a template lacks
 * is passed over, so templates with different buttons can share this code.
 */
#include "menus/MessageScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

namespace {

// Gives null when the root, the node or the component is missing, so callers must test the result.
template <typename T>
T* At(engine::Transform* root, const char* path) {
    engine::Transform* node = root ? root->Find(path) : nullptr;
    return node ? node->gameObject()->GetComponent<T>() : nullptr;
}

void SetText(engine::Transform* root, const char* path, const std::string& text) {
    if (auto* label = At<engine::Text>(root, path)) label->SetText(text);
}

}  // namespace

void MessageScene::StartMessage(const std::string& title_content, const std::string& message_content,
                                const std::string& sure_button_content, std::function<void(bool)> callAction) {
    engine::Transform* root = transform()->Find("main_canvas/root");
    SetText(root, "title_background/title_label", title_content);
    SetText(root, "message_background/message_label", message_content);
    SetText(root, "sure_button/label", sure_button_content);
    SetText(root, "close_button/label", "");
    // One answer per press; the dialog stays until its opener closes it.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(callAction));
    // The handlers share one callable through `answer`, so state kept inside it is common to all
    // the buttons.
    const auto bind = [&](const char* path, bool value) {
        auto* button = At<engine::Button>(root, path);
        if (!button) return;
        button->onClick.Add(this, [answer, value] {
            if (*answer) (*answer)(value);
        });
    };
    bind("sure_button", true);
    bind("close_button", false);
    bind("title_background/close_button", false);
}

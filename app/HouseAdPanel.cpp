/*
 * Builds an ad panel from a template, finds its parts by node path and changes them as the ad
 * proceeds. Without a built panel the lookups give null, so the later calls do nothing.
 */
#include "app/HouseAdPanel.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/canvas/Text.h"

namespace spider::app {
namespace {

const char* Title(engine::AdFormat format) {
    return format == engine::AdFormat::Rewarded ? "Video" : "Advertisement";
}

}  // namespace

HouseAdPanel::HouseAdPanel(engine::World& world, engine::AssetResolver& assets, std::function<Layout()> findLayout)
    : world_(world), assets_(assets), findLayout_(std::move(findLayout)) {}

HouseAdPanel::~HouseAdPanel() { Hide(); }

engine::GameObject* HouseAdPanel::Node(const char* path) const {
    engine::Transform* t = root_ ? root_->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void HouseAdPanel::ShowPanel(engine::AdFormat format, std::function<void()> onClosePressed) {
    // An earlier panel goes first, so root_ never loses track of one still on screen.
    Hide();
    // A failed search is not remembered, so the next ad asks again.
    if (!layout_ && findLayout_) layout_ = findLayout_();
    // On this path the close callback is dropped without being called.
    if (!layout_) {
        engine::Log::Warning("house ad: no " + std::string(kTemplateName) + "; the ad runs unseen");
        return;
    }
    engine::TemplateLoader loader(&assets_);
    root_ = loader.Instantiate(*layout_);
    if (!root_) return;
    if (auto* title = Node("panel/header/title")) {
        if (auto* text = title->GetComponent<engine::Text>()) text->SetText(Title(format));
    }
    if (auto* close = Node("panel/close_button")) {
        if (auto* button = close->GetComponent<engine::Button>())
            button->onClick.Add([onClosePressed] {
                if (onClosePressed) onClosePressed();
            });
    }
}

void HouseAdPanel::ShowCloseButton() {
    if (auto* close = Node("panel/close_button")) close->SetActive(true);
}

void HouseAdPanel::SetCountdown(const std::string& text) {
    auto* node = Node("panel/countdown");
    if (!node) return;
    // Empty text hides the countdown, and later text brings it back.
    node->SetActive(!text.empty());
    if (auto* label = node->GetComponent<engine::Text>()) label->SetText(text);
}

void HouseAdPanel::Hide() {
    if (root_) engine::Object::Destroy(root_.get());
    root_.reset();
}

}  // namespace spider::app

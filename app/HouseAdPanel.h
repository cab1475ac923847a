#pragma once
#include "engine/platform/phone/AdPresenter.h"
#include "engine/scene/Object.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class AssetResolver;
class GameObject;
class Template;
class World;
}  // namespace engine

namespace spider::app {

// The house ads on screen: the shipped "house_ad.prefab" over everything (its
// canvas draws in the overlay pass, above any sorting order), its close
// button shown when the ad allows it, a countdown for videos.
class HouseAdPanel final : public engine::AdPresenter {
public:
    static constexpr const char* kTemplateName = "house_ad.prefab";
    using Layout = std::shared_ptr<const engine::Template>;

    // The layout is asked for when the first ad shows (its pack may come
    // after the panel is made) and kept once found.
    HouseAdPanel(engine::World& world, engine::AssetResolver& assets, std::function<Layout()> findLayout);
    ~HouseAdPanel() override;

    void ShowPanel(engine::AdFormat format, std::function<void()> onClosePressed) override;
    void ShowCloseButton() override;
    void SetCountdown(const std::string& text) override;
    void Hide() override;

    engine::GameObject* root() const { return root_.get(); }

private:
    engine::GameObject* Node(const char* path) const;

    engine::World& world_;
    engine::AssetResolver& assets_;
    std::function<Layout()> findLayout_;
    Layout layout_;
    engine::Handle<engine::GameObject> root_;
};

}  // namespace spider::app

#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/AssetData.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace engine {

// An object template ("play_scene.prefab"): the JSON node tree that the scene
// layer instantiates. Parsed once; members keep their order.
class Template : public Asset {
public:
    static constexpr AssetType kType = AssetType::Template;
    static std::shared_ptr<Template> Decode(const AssetData& data);

    Template(std::string path, nlohmann::ordered_json root) : Asset(std::move(path)), root_(std::move(root)) {}
    AssetType Type() const override { return kType; }
    const nlohmann::ordered_json& Root() const { return root_; }

private:
    nlohmann::ordered_json root_;
};

}  // namespace engine

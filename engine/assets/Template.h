#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/AssetData.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// An object template ("play_scene.prefab"): the JSON node tree that the scene
// layer instantiates. Parsed once; members keep their order.
class Template : public Asset {
public:
    static constexpr AssetType kType = AssetType::Template;
    // Null (and a log line naming the path) when the text is not a JSON
    // object, or is nested deeper than any real template.
    static std::shared_ptr<Template> Parse(std::string_view text, std::string path);
    static std::shared_ptr<Template> Decode(const AssetData& data);

    Template(std::string path, nlohmann::ordered_json root) : Asset(std::move(path)), root_(std::move(root)) {}
    AssetType Type() const override { return kType; }
    const nlohmann::ordered_json& Root() const { return root_; }

private:
    nlohmann::ordered_json root_;
};

using TemplatePtr = std::shared_ptr<const Template>;

}  // namespace engine

#include "engine/assets/Template.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Template> Template::Decode(const AssetData& data) {
    auto root = nlohmann::ordered_json::parse(data.bytes.begin(), data.bytes.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Warning("template " + data.path + " is not a JSON object");
        return nullptr;
    }
    return std::make_shared<Template>(data.path, std::move(root));
}

}  // namespace engine

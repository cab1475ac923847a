#include "engine/assets/Template.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

// Building copies values level by level, so nesting is what costs stack: this
// leaves room for the loader's node limit (two levels a node) and components.
constexpr int kMaxJsonDepth = 1024;

}  // namespace

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string path) {
    using Json = nlohmann::ordered_json;
    int deepest = 0;
    auto depth = [&deepest](int d, Json::parse_event_t, Json&) {
        deepest = std::max(deepest, d);
        return true;
    };
    Json root = Json::parse(text.begin(), text.end(), depth, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("template '" + path + "': not a JSON node object");
        return nullptr;
    }
    if (deepest > kMaxJsonDepth) {
        Log::Error("template '" + path + "': nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        return nullptr;
    }
    return std::make_shared<Template>(std::move(path), std::move(root));
}

std::shared_ptr<Template> Template::Decode(const AssetData& data) {
    const char* bytes = reinterpret_cast<const char*>(data.bytes.data());
    return Parse(std::string_view(bytes, data.bytes.size()), data.path);
}

}  // namespace engine

/*
 * Holds a shader name with its float and vector properties, and derives from the name how to draw.
 * Decode parses JSON, builds the material from the "shader" member and lets ReadProperties fill in
 * the rest through the setters. ModeForShader and HoleShapeForShader match words in the
 * lower-cased name; the constructor and SetShader run both, so mode and hole shape follow the
 * name. SetShader, SetFloat and SetVector raise version_ and mark a visual change, the last two
 * only when a property is new or its value differs.
 */
#include "engine/assets/Material.h"

#include "engine/core/VisualChanges.h"
#include "engine/assets/PackIndex.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The word must be given in lower case, like the text it is looked for in.
bool Contains(const std::string& lower, const char* word) { return lower.find(word) != std::string::npos; }

// All three groups are optional. A bad value stops the reading with earlier properties already
// set, so the caller must drop the material, as Decode does.
bool ReadProperties(const nlohmann::json& doc, Material& material) {
    if (doc.contains("floats")) {
        if (!doc["floats"].is_object()) return false;
        for (auto& [key, value] : doc["floats"].items()) {
            if (!value.is_number()) return false;
            material.SetFloat(key, value.get<float>());
        }
    }
    if (doc.contains("vectors")) {
        if (!doc["vectors"].is_object()) return false;
        for (auto& [key, value] : doc["vectors"].items()) {
            if (!value.is_array() || value.size() != 4) return false;
            std::array<float, 4> v{};
            for (std::size_t i = 0; i < 4; ++i) {
                if (!value[i].is_number()) return false;
                v[i] = value[i].get<float>();
            }
            material.SetVector(key, v);
        }
    }
    if (doc.contains("cullBackFaces")) {
        if (!doc["cullBackFaces"].is_boolean()) return false;
        material.SetCullBackFaces(doc["cullBackFaces"].get<bool>());
    }
    return true;
}

}  // namespace

// The first match wins, so the order counts: "Additive Wave" gives Additive, and a name with
// "gray" gives Grayscale whatever else it holds.
RenderMode Material::ModeForShader(const std::string& shaderName) {
    const std::string lower = PackIndex::Lower(shaderName);
    if (Contains(lower, "gray") || Contains(lower, "grey")) return RenderMode::Grayscale;
    if (Contains(lower, "additive")) return RenderMode::Additive;
    if (Contains(lower, "multiply")) return RenderMode::Multiply;
    if (Contains(lower, "wave")) return RenderMode::Wave;
    if (Contains(lower, "basic color") || Contains(lower, "gradualcolor") || Contains(lower, "vertex")) {
        return RenderMode::VertexColor;
    }
    return RenderMode::Normal;
}

// "Highlight Circle" gives Circle and "Highlight" gives Rectangle, but "Circle" alone gives None.
HoleShape Material::HoleShapeForShader(const std::string& shaderName) {
    const std::string lower = PackIndex::Lower(shaderName);
    if (!Contains(lower, "highlight")) return HoleShape::None;
    return Contains(lower, "circle") ? HoleShape::Circle : HoleShape::Rectangle;
}

std::shared_ptr<Material> Material::Decode(const AssetData& data) {
    auto doc = nlohmann::json::parse(data.bytes.begin(), data.bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("shader") || !doc["shader"].is_string()) {
        Log::Warning("material " + data.path + " is not a JSON object with a \"shader\" name");
        return nullptr;
    }
    auto material = std::make_shared<Material>(data.path, doc["shader"].get<std::string>());
    if (!ReadProperties(doc, *material)) {
        Log::Warning("material " + data.path + " has malformed properties");
        return nullptr;
    }
    return material;
}

// The mode and shape are worked out from the member shaderName_, as the parameter has been moved
// from by then. Members are initialised in declaration order, so shaderName_ must be declared
// before those two.
Material::Material(std::string path, std::string shaderName)
    : Asset(std::move(path)),
      shaderName_(std::move(shaderName)),
      mode_(ModeForShader(shaderName_)),
      holeShape_(HoleShapeForShader(shaderName_)) {}

// Does not compare with the old name, so setting the same shader again counts as a change. The
// properties are kept.
void Material::SetShader(const std::string& shaderName) {
    shaderName_ = shaderName;
    mode_ = ModeForShader(shaderName);
    holeShape_ = HoleShapeForShader(shaderName);
    ++version_;
    VisualChanges::Mark();
}

void Material::SetFloat(const std::string& property, float value) {
    auto [it, added] = floats_.try_emplace(property, value);
    // A property set for the first time counts as a change even at 0, because HasProperty then
    // answers differently.
    if (!added && it->second == value) return;
    it->second = value;
    ++version_;
    VisualChanges::Mark();
}

void Material::SetVector(const std::string& property, std::array<float, 4> value) {
    auto [it, added] = vectors_.try_emplace(property, value);
    if (!added && it->second == value) return;
    it->second = value;
    ++version_;
    VisualChanges::Mark();
}

float Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    // An unset property reads as 0, the same as one set to 0; HasProperty tells them apart.
    return it == floats_.end() ? 0.0f : it->second;
}

std::array<float, 4> Material::GetVector(const std::string& property) const {
    auto it = vectors_.find(property);
    return it == vectors_.end() ? std::array<float, 4>{0, 0, 0, 0} : it->second;
}

MaterialHole Material::hole() const {
    // Of the four numbers the first two are used. Properties not set give zeros, and the shape
    // comes from the shader name alone.
    std::array<float, 4> center = GetVector(kHoleCenter);
    return {holeShape_, {center[0], center[1]}, GetFloat(kHoleWidth), GetFloat(kHoleHeight), GetFloat(kHoleRadius)};
}

bool Material::HasProperty(const std::string& property) const {
    return floats_.count(property) > 0 || vectors_.count(property) > 0;
}

}  // namespace engine

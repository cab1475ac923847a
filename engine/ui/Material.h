#pragma once
#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace engine {

// A named shader with its parameters. The UI passes the blend mode to the draw
// list; the parameters are data for back-ends and effects that read them.
struct Material {
    std::string name;
    std::string shader;
    BlendMode blend = BlendMode::Alpha;
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, std::array<float, 4>, std::less<>> vectors;

    void SetFloat(const std::string& key, float v) { floats[key] = v; }
    float GetFloat(std::string_view key) const {
        auto it = floats.find(key);
        return it == floats.end() ? 0.0f : it->second;
    }
    void SetColor(const std::string& key, Color c) { colors[key] = c; }
    Color GetColor(std::string_view key) const {
        auto it = colors.find(key);
        return it == colors.end() ? Color::white() : it->second;
    }
    void SetVector(const std::string& key, std::array<float, 4> v) { vectors[key] = v; }
    std::array<float, 4> GetVector(std::string_view key) const {
        auto it = vectors.find(key);
        return it == vectors.end() ? std::array<float, 4>{} : it->second;
    }
    bool HasProperty(std::string_view key) const {
        return floats.count(key) || colors.count(key) || vectors.count(key);
    }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine

#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/AssetData.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace engine {

// The ways the renderer can draw; every shader name maps onto one of them.
enum class RenderMode { Normal, Grayscale, Additive, Multiply, VertexColor };

// A material entry (".mat", JSON): {"shader": "UI/Gray", "floats": {"_Radius": 0.2},
// "vectors": {"_Color": [1, 1, 1, 1]}, "cullBackFaces": true}. Only "shader" is required.
class Material : public Asset {
public:
    static constexpr AssetType kType = AssetType::Material;
    static std::shared_ptr<Material> Decode(const AssetData& data);
    // The built-in mode for a shader name; unknown names draw normally.
    static RenderMode ModeForShader(const std::string& shaderName);

    Material(std::string path, std::string shaderName);
    AssetType Type() const override { return kType; }

    const std::string& shaderName() const { return shaderName_; }
    RenderMode renderMode() const { return mode_; }
    // Re-binds to a shader by name, as the UI does after loading.
    void SetShader(const std::string& shaderName);

    // Graphics with this material draw only while their front faces the
    // viewer (two sides of a card mounted back to back); off by default.
    bool cullBackFaces() const { return cullBackFaces_; }
    void SetCullBackFaces(bool on) { cullBackFaces_ = on; }

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property) const;
    void SetVector(const std::string& property, std::array<float, 4> value) { vectors_[property] = value; }
    std::array<float, 4> GetVector(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

private:
    std::string shaderName_;
    RenderMode mode_;
    bool cullBackFaces_ = false;
    std::map<std::string, float> floats_;
    std::map<std::string, std::array<float, 4>> vectors_;
};

}  // namespace engine

#pragma once
#include "engine/core/VisualChanges.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetData.h"
#include "engine/core/Vector2.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace engine {

// The ways the renderer can draw; every shader name maps onto one of them.
// Wave draws normally, with a ripple from its properties over it (wave_mesh).
enum class RenderMode { Normal, Grayscale, Additive, Multiply, VertexColor, Wave };

// Shapes a highlight material cuts out of the dark layer it colours.
enum class HoleShape { None, Rectangle, Circle };

// A highlight hole as the material's properties give it, in canvas units with
// the centre in the canvas's local coordinates. Sizes are whole widths and
// heights; the circle uses the radius.
struct MaterialHole {
    HoleShape shape = HoleShape::None;
    Vector2 center;
    float width = 0;
    float height = 0;
    float radius = 0;
};

// A material entry (".mat", JSON): {"shader": "UI/Gray", "floats": {"_Radius": 0.2},
// "vectors": {"_Color": [1, 1, 1, 1]}, "cullBackFaces": true}. Only "shader" is required.
class Material : public Asset {
public:
    static constexpr AssetType kType = AssetType::Material;
    static std::shared_ptr<Material> Decode(const AssetData& data);
    // The built-in mode for a shader name; unknown names draw normally.
    static RenderMode ModeForShader(const std::string& shaderName);
    // A shader name with "highlight" in it cuts a hole: round with "circle"
    // in it too ("Custom/HighlightCircle"), else rectangular.
    static HoleShape HoleShapeForShader(const std::string& shaderName);
    // The property names of a hole ("_Silder" is the radius; the name is the content's).
    static constexpr const char* kHoleCenter = "_Center";
    static constexpr const char* kHoleWidth = "_Width";
    static constexpr const char* kHoleHeight = "_Height";
    static constexpr const char* kHoleRadius = "_Silder";

    Material(std::string path, std::string shaderName);
    AssetType Type() const override { return kType; }

    const std::string& shaderName() const { return shaderName_; }
    RenderMode renderMode() const { return mode_; }
    HoleShape holeShape() const { return holeShape_; }
    // Re-binds to a shader by name, as the UI does after loading.
    void SetShader(const std::string& shaderName);

    // Graphics with this material draw only while their front faces the
    // viewer (two sides of a card mounted back to back); off by default.
    bool cullBackFaces() const { return cullBackFaces_; }
    void SetCullBackFaces(bool on) {
        cullBackFaces_ = on;
        VisualChanges::Mark();
    }

    void SetFloat(const std::string& property, float value);
    float GetFloat(const std::string& property) const;
    void SetVector(const std::string& property, std::array<float, 4> value);
    std::array<float, 4> GetVector(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    MaterialHole hole() const;
    // Bumped by every change of the shader or a property value: graphics drawn
    // from the properties compare it to know when to build again.
    std::uint64_t version() const { return version_; }

private:
    std::string shaderName_;
    RenderMode mode_;
    bool cullBackFaces_ = false;
    HoleShape holeShape_;
    std::uint64_t version_ = 0;
    std::map<std::string, float> floats_;
    std::map<std::string, std::array<float, 4>> vectors_;
};

}  // namespace engine

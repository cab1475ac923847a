#pragma once
#include "engine/core/Rect.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

// A texture (or part of one) stretched over the rectangle.
class RawImage : public Graphic {
public:
    const TexturePtr& texture() const { return texture_; }
    void SetTexture(TexturePtr t);
    // Normalised, origin bottom-left: (0, 0, 1, 1) is the whole texture.
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r);
    void SetNativeSize();

    TexturePtr mainTexture() const override { return texture_; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    TexturePtr texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine

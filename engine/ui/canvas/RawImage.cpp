/*
 * Draws one quad over the node's rectangle, showing the part of the texture that uvRect_ selects.
 */
#include "engine/ui/canvas/RawImage.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/ImageMesh.h"

namespace engine {

void RawImage::SetTexture(TexturePtr t) {
    texture_ = std::move(t);
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect r) {
    uvRect_ = r;
    SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    // With the anchors together, the parent's size no longer adds to the size delta, which then is
    // the size itself.
    rt->SetAnchorMax(rt->anchorMin());
    // A 200 x 100 texture shown at half its width gives 100 x 100.
    rt->SetSizeDelta(
        {static_cast<float>(texture_->width) * uvRect_.width, static_cast<float>(texture_->height) * uvRect_.height});
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    // Flip v: the rect counts from the bottom, texture coordinates from the top.
    image_mesh::UvRect uv{uvRect_.xMin(), 1 - uvRect_.yMin(), uvRect_.xMax(), 1 - uvRect_.yMax()};
    image_mesh::AddQuad(vh, localRect(), uv, color());
}

}  // namespace engine

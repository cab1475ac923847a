/*
 * Reads or writes a transform's placement through one TemplateFields, the same code serving both
 * directions. Apart from rotation, each value starts as the transform's current one, is passed to
 * Field by name, and goes back through a setter only while reading. Rect and plain transforms
 * differ in how position is handled; rotation and scale then follow for both.
 */
#include "engine/scene/template/TransformFields.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/template/TemplateFields.h"

#include <algorithm>

namespace engine {
namespace {

using Json = TemplateFields::Json;

void RectFields(RectTransform& r, TemplateFields& f) {
    Vector2 amin = r.anchorMin(), amax = r.anchorMax();
    bool a = f.Field("anchorMin", amin), b = f.Field("anchorMax", amax);
    // Anchors are set as a pair: with only anchorMin in the template, amax still holds the current
    // maximum.
    if ((a || b) && f.reading()) r.SetAnchors(amin, amax);
    Vector2 pivot = r.pivot(), size = r.sizeDelta();
    if (f.Field("pivot", pivot) && f.reading()) r.SetPivot(pivot);
    if (f.Field("sizeDelta", size) && f.reading()) r.SetSizeDelta(size);
    Vector3 pos{r.anchoredPosition().x, r.anchoredPosition().y, r.localPosition().z};
    if (f.Field("anchoredPosition", pos) && f.reading()) {
        r.SetAnchoredPosition({pos.x, pos.y});
        // Read back after the anchored position is set, so the x and y it produced are kept and
        // only z is replaced.
        Vector3 lp = r.localPosition();
        if (lp.z != pos.z) r.SetLocalPosition({lp.x, lp.y, pos.z});
    }
}

// Writing emits the quaternion alone, as x, y, z, w. When reading, Euler angles are applied after
// it, so they win if a template has both.
void RotationFields(Transform& t, TemplateFields& f) {
    Vector3 euler = t.localEulerAngles();
    if (f.writing()) {
        Quaternion q = t.localRotation();
        f.WriteRaw("localRotation", Json::array({q.x, q.y, q.z, q.w}));
    } else if (const Json* j = f.Raw("localRotation")) {
        if (j->is_array() && j->size() == 4 &&
            std::all_of(j->begin(), j->end(), [](const Json& v) { return v.is_number(); }))
            t.SetLocalRotation(
                {(*j)[0].get<float>(), (*j)[1].get<float>(), (*j)[2].get<float>(), (*j)[3].get<float>()});
        else
            f.Invalid("localRotation");
    }
    if (f.reading() && f.Field("localEulerAngles", euler)) t.SetLocalEulerAngles(euler);
}

}  // namespace

void TransformFields(Transform& t, TemplateFields& f) {
    if (t.IsRect()) {
        RectFields(static_cast<RectTransform&>(t), f);
    } else {
        Vector3 p = t.localPosition();
        if (f.Field("localPosition", p) && f.reading()) t.SetLocalPosition(p);
    }
    RotationFields(t, f);
    Vector3 scale = t.localScale();
    if (f.Field("localScale", scale) && f.reading()) t.SetLocalScale(scale);
}

}  // namespace engine

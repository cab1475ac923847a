#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
}

namespace Tarnwick::Extensions {

// Binding interface objects by child path below a node, and the small node
// operations screens share: child lists, greying out, scroll centring and
// preset tweens. Stateless; main thread only.
//
// T in FindType is a component kind, or engine::GameObject for the node
// itself. A path step that names no child binds nothing and is no error; it
// is logged as a warning naming the step, so a renamed node shows.
class TransformExtension {
public:
    // Path and handler: true when the child at the path exists; the handler
    // runs once when that child carries a T.
    template <typename T>
    static bool FindType(const engine::Transform* node, std::string_view path, const std::function<void(T*)>& handler) {
        if (!node) return false;
        engine::Transform* child = node->FindLogged(path);
        if (!child) return false;
        if (T* found = Lookup<T>(child); found && handler) handler(found);
        return true;
    }
    // Path and out value: true and the T when the child exists and carries
    // one; otherwise false and null.
    template <typename T>
    static bool FindType(const engine::Transform* node, std::string_view path, T*& out) {
        engine::Transform* child = node ? node->FindLogged(path) : nullptr;
        out = child ? Lookup<T>(child) : nullptr;
        return out != nullptr;
    }
    // Handler: true when the node carries a T; the handler runs once then.
    template <typename T>
    static bool FindType(const engine::Transform* node, const std::function<void(T*)>& handler) {
        T* found = node ? Lookup<T>(node) : nullptr;
        if (!found) return false;
        if (handler) handler(found);
        return true;
    }
    // Out value: true and the T when the node carries one; else false and null.
    template <typename T>
    static bool FindType(const engine::Transform* node, T*& out) {
        out = node ? Lookup<T>(node) : nullptr;
        return out != nullptr;
    }

    // The direct children in child order.
    static std::vector<engine::Transform*> GetChilds(const engine::Transform* node);
    // Every descendant: for each child in order, its own descendants first
    // (by the same rule), then the child.
    static std::vector<engine::Transform*> GetAllChilds(const engine::Transform* node);
    // True and the child at the index when it is one; else false and null.
    static bool FindChild(const engine::Transform* node, int index, engine::Transform*& child);
    // Destroys every direct child (the list is taken first); nothing for null
    // or a node without children.
    static void DestroyChild(engine::Transform* node);
    // The render layer of this node only, by number or by layer name (an
    // unknown name changes nothing).
    static void UpdateVisableLayer(engine::Transform* node, int layer);
    static void UpdateVisableLayer(engine::Transform* node, std::string_view layerName);

    // Greys the subtree out with the material of that name, or restores it
    // when the name finds no material (empty included): every image and
    // particle system below gets the material, every grey-capable label its
    // grey state. Inactive nodes included; nothing for null.
    static void SetGrayTransform(engine::Transform* node, const std::string& materialName);
    // Re-binds the shader of every graphic's material below the node by name.
    static void ShaderRecover(engine::Transform* node);
    static void BoldText(engine::Transform* node);

    // Changes the pivot and moves the local position so the rectangle stays put.
    static void SetPivot(engine::RectTransform* rect, engine::Vector2 pivot);
    // Width min + (max - min) * min(1, progress), kept in [min, max]; -10 for
    // progress <= 0. Height unchanged.
    static void FillAmount(engine::RectTransform* rect, float min, float max, float progress);
    // A linear tween of the width to FillAmount's target, except that a
    // negative progress targets min; below min it jumps to min first unless
    // progress is 0.
    static engine::Tween DOFillAmount(engine::RectTransform* rect, float min, float max, float progress,
                                      float duration);
    // World position of the rectangle's centre (its own turn and scale aside).
    static engine::Vector3 GetWidgetWorldPoint(const engine::RectTransform* rect);
    static engine::Vector3 GetWorldPointInWidget(const engine::RectTransform* rect, engine::Vector3 worldPoint);

    // The normalised position of the enclosing scroll view that centres the
    // item; an axis the content cannot scroll keeps its value. The current
    // position without a scroll view.
    static engine::Vector2 CenterToSelectedNormalizedPosition(const engine::RectTransform* item);
    // Tweens the scroll view there on the axes it scrolls (or those asked
    // for); a dead tween without a scroll view.
    static engine::Tween CenterToSelected(const engine::RectTransform* item, float duration);
    static engine::Tween CenterToSelected(const engine::RectTransform* item, bool horizontal, bool vertical,
                                          float duration);

    // The press pulse: x and y scale (0.95, 1.05), (1.05, 0.95), (1, 1), 0.1 s
    // each; DOBreatheY pulses y alone (1.05, 0.95, 1). Their tween id is the
    // node's instance id, so they can be stopped by it.
    static engine::Sequence DOBreathe(engine::Transform* node);
    static engine::Sequence DOBreatheY(engine::Transform* node);
    // Sets the uniform scale `start` at once, then scales to `middle`, then to `end`.
    static engine::Sequence DOScale(engine::Transform* node, float start, float middle, float middleDuration,
                                    float end, float endDuration);
    static engine::Sequence DOScale(engine::Transform* node, engine::Vector3 start, engine::Vector3 middle,
                                    float middleDuration, engine::Vector3 end, float endDuration);
    // Sets the uniform scale `start` at once, then tweens y alone.
    static engine::Sequence DOScaleY(engine::Transform* node, float start, float middle, float middleDuration,
                                     float end, float endDuration);
    static engine::Sequence DOLocalMove(engine::Transform* node, engine::Vector3 middle, float middleDuration,
                                        engine::Vector3 end, float endDuration);
    static engine::Sequence DOLocalMove(engine::Transform* node, engine::Vector3 middle1, float duration1,
                                        engine::Vector3 middle2, float duration2, engine::Vector3 end,
                                        float endDuration);

    // Called with each new point of a curve before the node moves there.
    using CurveStep = std::function<void(engine::Vector3)>;
    // Moves the node along the Bézier curve over the points (InOutSine). The
    // step callback may be empty; link the tween to whatever it captures.
    static engine::Tween DOLocalBeizer(engine::Transform* node, std::vector<engine::Vector3> points, float duration,
                                       CurveStep onStep = {});
    static engine::Tween DOBeizer(engine::Transform* node, std::vector<engine::Vector3> points, float duration,
                                  CurveStep onStep = {});
    // A gentle local arc from the current local position to `end`.
    static engine::Tween DOLocalBeizer(engine::Transform* node, engine::Vector3 end, float duration);
    // A world arc from start to end through ArcControlPoint.
    static engine::Tween DOBeizer(engine::Transform* node, engine::Vector3 start, engine::Vector3 end,
                                  float duration);
    static engine::Tween DOBeizer(engine::Transform* node, engine::Vector3 end, float duration);
    // The same with the duration from the distance still to go.
    static engine::Tween DOBeizer(engine::Transform* node, engine::Vector3 end);
    static engine::Tween DOBeizer(engine::Transform* node, engine::Vector3 start, engine::Vector3 end);
    // Turns to the flight's heading plus the offset, then flies the arc to
    // `end` facing along it.
    static engine::Sequence DOBeizerButterfly(engine::Transform* node, engine::Vector3 end,
                                              engine::Vector3 eulerOffset);
    // Swings the z angle by strength * sin(p * pi * count) around its start.
    static engine::Tween DOShakeRotateZ(engine::Transform* node, float strength, float count, float duration);
    // Tweens the z angle alone from its current value.
    static engine::Tween DORotateZ(engine::Transform* node, float endAngle, float duration);

    // The middle control point of the three-point world arc: a chord's length
    // from the chord's midpoint along k1 = unit(-dx/dy, 1, 0) or k2 = -k1
    // ((0, -1, 0) both for a level chord), k2 only when k1's point lies
    // farther from the scene origin. k1 is at right angles to the chord only
    // when |dx| = |dy|; the flights were tuned with this rule.
    static engine::Vector3 ArcControlPoint(engine::Vector3 start, engine::Vector3 end);
    // Seconds for a flight: lerp(shortest, longest, d / 15), d the distance in
    // x and y, clamped to the two ends.
    static float FlightDuration(engine::Vector3 from, engine::Vector3 to, float shortest, float longest);

private:
    template <typename T>
    static T* Lookup(const engine::Transform* node) {
        if constexpr (std::is_same_v<T, engine::GameObject>) return node->gameObject();
        else return node->gameObject()->GetComponent<T>();
    }
};

}  // namespace Tarnwick::Extensions

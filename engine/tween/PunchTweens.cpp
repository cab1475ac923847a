/*
 * Plays punches and shakes as offsets added to a transform's starting value. OffsetCore records
 * that value in Startup and writes it plus the current offset in Render; PunchCore and ShakeCore
 * supply the offset for a given eased progress. The public functions pick a channel and go through
 * Punch or Shake, which turn vibrato and duration into a whole number of swings or jumps. The
 * fields must be set before Startup, where ShakeCore already uses them to draw its random offsets.
 */
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

enum class Channel { Position, Rotation, Scale };

// A temporary offset of a local position, rotation or scale from the value
// at start-up, which is written back exactly when the tween ends.
class OffsetCore : public detail::TweenCore {
public:
    Transform* transform = nullptr;
    Channel channel = Channel::Position;

protected:
    // The offset at eased progress u, strictly between 0 and 1.
    virtual Vector3 Offset(float u) const = 0;

    void Startup() override {
        // For Rotation only startRotation_ is used later; start_ serves the other two channels.
        start_ = channel == Channel::Scale ? transform->localScale() : transform->localPosition();
        startRotation_ = transform->localRotation();
    }

    void Render(const detail::MoveContext&) override {
        bool backwards = loopType == LoopType::Yoyo && (cycle & 1);
        double t = duration > 0 ? RenderedTime() / duration : (backwards ? 0 : 1);
        // Back and Elastic eases leave 0..1. Clamping makes any overshoot count as an end, so the
        // transform rests at its start value there and Offset is not asked for a progress it does
        // not cover.
        float u = Mathf::Clamp01(EvaluateEase(ease, static_cast<float>(t)));
        Apply(u <= 0 || u >= 1 ? Vector3{} : Offset(u), u <= 0 || u >= 1);
    }

private:
    void Apply(Vector3 offset, bool exact) {
        switch (channel) {
            case Channel::Position: transform->SetLocalPosition(exact ? start_ : start_ + offset); break;
            case Channel::Scale: transform->SetLocalScale(exact ? start_ : start_ + offset); break;
            case Channel::Rotation:
                // Quaternion products do not commute: swapping the factors would turn the object
                // about different axes. The offset vector holds Euler angles here.
                transform->SetLocalRotation(exact ? startRotation_ : startRotation_ * Quaternion::Euler(offset));
                break;
        }
    }

    Vector3 start_{};
    Quaternion startRotation_{};
};

// Half swings: the first out along the punch, then alternately back and
// out, each later one elasticity times a share that shrinks to nothing.
class PunchCore final : public OffsetCore {
public:
    Vector3 punch{};
    // At least 1, as Punch ensures; Offset divides by it.
    int halfSwings = 1;
    float elasticity = 1;

private:
    Vector3 Offset(float u) const override {
        float phase = u * static_cast<float>(halfSwings);
        // Rounding can bring phase up to halfSwings when u is just below 1; the cap keeps k on the
        // last half swing.
        int k = std::min(halfSwings - 1, static_cast<int>(phase));
        // With 4 half swings, elasticity 0.5 and u = 0.375, phase is 1.5 and k is 1, so the
        // amplitude is 0.5 * 0.75 = 0.375. The wave is at its peak, and the odd k makes the result
        // -0.375 times the punch.
        float amplitude = k == 0 ? 1.0f : elasticity * (1.0f - static_cast<float>(k) / static_cast<float>(halfSwings));
        // The wave is zero at both edges of a half swing, so the changes of sign and amplitude
        // cause no jump.
        float wave = std::sin((phase - static_cast<float>(k)) * std::numbers::pi_v<float>);
        return punch * ((k % 2 == 0 ? 1.0f : -1.0f) * amplitude * wave);
    }
};

// Straight runs from the start through random offsets and back to the start.
class ShakeCore final : public OffsetCore {
public:
    Vector3 strength{};
    int jumps = 1;
    // Degrees by which a jump may stray either way from the opposite of the one before: 0 shakes
    // along one line, 180 allows any direction.
    float randomness = 90;
    bool fadeOut = true;

private:
    void Startup() override {
        // Must still run, as it records the value the offsets are added to.
        OffsetCore::Startup();
        Random& random = Random::Global();
        float angle = random.Range(0.0f, 360.0f);
        // Replaces the whole list, so offsets from an earlier start-up cannot pile up.
        offsets_.assign(1, Vector3{});
        for (int i = 0; i < jumps; ++i) {
            if (i > 0) angle += 180.0f + random.Range(-randomness, randomness);
            // With 4 jumps the shares are 1, 0.75, 0.5 and 0.25.
            float share = fadeOut ? static_cast<float>(jumps - i) / static_cast<float>(jumps) : 1.0f;
            float c = std::cos(angle * Mathf::Deg2Rad), s = std::sin(angle * Mathf::Deg2Rad);
            // x and z share the cosine and so move in step, while y follows the sine.
            offsets_.push_back(Vector3{c * strength.x, s * strength.y, c * strength.z} * share);
        }
        offsets_.push_back(Vector3{});
    }

    Vector3 Offset(float u) const override {
        // 4 jumps give 6 entries and 5 runs, all equally long in eased progress; u = 0.5 lies
        // halfway between entries 2 and 3.
        float at = u * static_cast<float>(offsets_.size() - 1);
        // The cap keeps i + 1 inside the list if rounding brings the position up to the last
        // entry.
        auto i = std::min(offsets_.size() - 2, static_cast<std::size_t>(at));
        return Vector3::LerpUnclamped(offsets_[i], offsets_[i + 1], at - static_cast<float>(i));
    }

    std::vector<Vector3> offsets_;
};

// The transform must not be null; Punch and Shake check it first. A negative duration becomes 0.
template <typename Core>
std::shared_ptr<Core> Make(Transform* t, Channel channel, float duration) {
    auto core = t->world().Service<TweenManager>().Create<Core>(t);
    core->transform = t;
    core->channel = channel;
    core->duration = std::max(0.0, detail::Seconds(duration));
    return core;
}

Tween Punch(Transform* t, Channel channel, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!t) {
        Log::Warning("tween: a punch without a transform");
        return {};
    }
    auto core = Make<PunchCore>(t, channel, duration);
    core->punch = punch;
    // Vibrato counts full swings per second, hence the 2: a vibrato of 10 over 0.5 seconds gives
    // 10 half swings. It reads core->duration, which Make has already set.
    core->halfSwings = std::max(1, static_cast<int>(std::lround(2.0 * vibrato * core->duration)));
    core->elasticity = Mathf::Clamp01(elasticity);
    return Tween(core);
}

Tween Shake(Transform* t, Channel channel, float duration, Vector3 strength, int vibrato, float randomness,
            bool fadeOut) {
    if (!t) {
        Log::Warning("tween: a shake without a transform");
        return {};
    }
    auto core = Make<ShakeCore>(t, channel, duration);
    core->strength = strength;
    core->jumps = std::max(1, static_cast<int>(std::lround(vibrato * core->duration)));
    // Beyond 180 degrees either way the directions would only repeat.
    core->randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    core->fadeOut = fadeOut;
    return Tween(core);
}

}  // namespace

Tween DOPunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, Channel::Position, punch, duration, vibrato, elasticity);
}

Tween DOPunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, Channel::Rotation, punch, duration, vibrato, elasticity);
}

Tween DOPunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, Channel::Scale, punch, duration, vibrato, elasticity);
}

Tween DOShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, Channel::Position, duration, strength, vibrato, randomness, fadeOut);
}

Tween DOShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, Channel::Rotation, duration, strength, vibrato, randomness, fadeOut);
}

}  // namespace engine

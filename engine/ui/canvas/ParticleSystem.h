#pragma once
#include "engine/core/VisualChanges.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Graphic.h"

#include <vector>

namespace engine {

// A small particle emitter that is a UI graphic: its particles live in the
// local space of its RectTransform (canvas reference units, y up) and draw as
// one mesh of sprite quads, so they sit inside the canvas, take canvas-group
// alpha and are clipped by masks like any other graphic. It draws in
// hierarchy order; an order of its own comes from a Canvas with
// overrideSorting on its node.
//
// Every random draw comes from the emitter's own generator, seeded once from
// Random::Global() when the emitter is made, so an effect never shifts the
// game's sequence however the frames fall.
class ParticleSystem : public Graphic {
public:
    // A value drawn uniformly from [min, max] for each particle.
    struct Range {
        float min = 0, max = 0;
        constexpr Range() = default;
        constexpr Range(float v) : min(v), max(v) {}  // NOLINT: a fixed value
        constexpr Range(float lo, float hi) : min(lo), max(hi) {}
        constexpr bool operator==(const Range&) const = default;
    };
    // A colour between min and max (one blend factor for all channels).
    struct ColorRange {
        Color min = Color::white(), max = Color::white();
        constexpr bool operator==(const ColorRange&) const = default;
    };
    struct Burst {
        float time = 0;  // seconds into each cycle
        int count = 0;
        constexpr bool operator==(const Burst&) const = default;
    };
    // Keys over a particle's life (time 0..1), linear between them.
    struct ColorKey {
        float time = 0;
        Color color;
        constexpr bool operator==(const ColorKey&) const = default;
    };
    struct SizeKey {
        float time = 0;
        float size = 1;
        constexpr bool operator==(const SizeKey&) const = default;
    };
    // Where particles start and which way they go: Point and Circle send them
    // outwards all around; Rectangle (the node's rectangle) and Cone (a base
    // of 2 x radius across the pivot) send them up, spread by angle degrees
    // either side.
    enum class Shape { Point, Circle, Rectangle, Cone };
    enum class Blend { Normal, Additive };

    ParticleSystem();

    // Seconds of one cycle; a looping system starts the next at once.
    float duration() const { return duration_; }
    void SetDuration(float seconds);
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    // Plays when enabled (the first frame after).
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
    bool useUnscaledTime() const { return useUnscaledTime_; }
    void SetUseUnscaledTime(bool v) { useUnscaledTime_ = v; }
    // Emission waits while this many particles live.
    int maxParticles() const { return maxParticles_; }
    void SetMaxParticles(int n) { maxParticles_ = n < 0 ? 0 : n; }

    Range startLifetime() const { return startLifetime_; }
    void SetStartLifetime(Range r) { startLifetime_ = r; }
    Range startSpeed() const { return startSpeed_; }  // units per second
    void SetStartSpeed(Range r) { startSpeed_ = r; }
    Range startSize() const { return startSize_; }  // units; the sprite's longer side
    void SetStartSize(Range r) { startSize_ = r; }
    Range startRotation() const { return startRotation_; }  // degrees, counter-clockwise
    void SetStartRotation(Range r) { startRotation_ = r; }
    Range rotationSpeed() const { return rotationSpeed_; }  // degrees per second
    void SetRotationSpeed(Range r) { rotationSpeed_ = r; }
    ColorRange startColor() const { return startColor_; }
    void SetStartColor(ColorRange c) { startColor_ = c; }
    Vector2 gravity() const { return gravity_; }  // units per second squared
    void SetGravity(Vector2 g) { gravity_ = g; }

    float rateOverTime() const { return rateOverTime_; }  // particles per second
    void SetRateOverTime(float rate) { rateOverTime_ = rate < 0 ? 0 : rate; }
    const std::vector<Burst>& bursts() const { return bursts_; }
    void SetBursts(std::vector<Burst> bursts);

    Shape shape() const { return shape_; }
    void SetShape(Shape s) { shape_ = s; }
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    float angle() const { return angle_; }
    void SetAngle(float degrees) { angle_ = degrees; }

    // Multiply the start colour and size; empty means no change.
    const std::vector<ColorKey>& colorOverLifetime() const { return colorOverLifetime_; }
    void SetColorOverLifetime(std::vector<ColorKey> keys);
    const std::vector<SizeKey>& sizeOverLifetime() const { return sizeOverLifetime_; }
    void SetSizeOverLifetime(std::vector<SizeKey> keys);

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s);
    Blend blendMode() const { return blendMode_; }
    void SetBlendMode(Blend b) {
        blendMode_ = b;
        VisualChanges::Mark();
    }

    // Starts a cycle from its beginning unless already emitting.
    void Play();
    // Ends emission; living particles finish their lives.
    void Stop();
    void Clear();
    // Emitting, or a finished cycle's particles still live (not after Stop).
    bool isPlaying() const { return state_ != State::Stopped; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Destroys the effect once the longest duration of the systems in it has
    // passed, plus margin seconds; an effect with a looping system is kept.
    // Returns whether the destroy was scheduled.
    static bool DestroyWhenDone(GameObject* effect, float margin);

    TexturePtr mainTexture() const override;
    void AppendDrawCommands(UiDrawContext& ctx) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    enum class State { Stopped, Emitting, Finishing };
    struct Particle {
        Vector2 position, velocity;
        float rotation = 0, spin = 0, size = 0, age = 0, lifetime = 0;
        Color color;
    };

    void Advance(double dt);
    void Move(Particle& p, float dt) const;
    void Age(float dt);
    void Emit(double dt);
    void EmitUntil(double until, double frameEnd);
    bool Spawn(double age);
    void StartPoint(Vector2& position, Vector2& direction);
    float Pick(Range r) { return random_.Range(r.min, r.max); }
    Vector2 Spread();
    void RestartCycle();

    float duration_ = 5;
    bool loop_ = true;
    bool playOnAwake_ = true;
    bool useUnscaledTime_ = false;
    int maxParticles_ = 1000;
    Range startLifetime_{5};
    Range startSpeed_{100};
    Range startSize_{20};
    Range startRotation_{0};
    Range rotationSpeed_{0};
    ColorRange startColor_;
    Vector2 gravity_;
    float rateOverTime_ = 10;
    std::vector<Burst> bursts_;
    Shape shape_ = Shape::Cone;
    float radius_ = 0;
    float angle_ = 25;
    std::vector<ColorKey> colorOverLifetime_;
    std::vector<SizeKey> sizeOverLifetime_;
    SpritePtr sprite_;
    Blend blendMode_ = Blend::Normal;

    Random random_;
    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    bool awakePending_ = false;
    double cycleTime_ = 0;
    long long emitted_ = 0;  // by rate in this cycle
    std::vector<bool> burstFired_;
};

}  // namespace engine

/*
 * Simulates particles and rebuilds them as quads. Update hands the frame's time to Advance, which
 * ages the living, then lets Emit split the frame at cycle ends; EmitUntil works out which births
 * are due and Spawn creates each one already moved to the frame's end. A cycle that ends without
 * looping goes from Emitting to Finishing, and to Stopped once no particle is left. The mesh is
 * rebuilt from the living particles, so changes to them must mark the vertices dirty.
 */
#include "engine/ui/canvas/ParticleSystem.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/ImageMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frame steps summed in double can land a hair under a whole count.
constexpr double kCountSlack = 1e-6;

// Stable, so keys with equal times keep their given order; two keys at one time make a hard step.
template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The pair of keys around t and how far t lies between them; held flat past the ends.
template <typename Key>
float Between(const std::vector<Key>& keys, float t, const Key*& a, const Key*& b) {
    // Callers must rule out an empty list first, as front() needs an element.
    a = b = &keys.front();
    if (t <= keys.front().time) return 0;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        a = &keys[i - 1];
        b = &keys[i];
        if (t > b->time) continue;
        float span = b->time - a->time;
        // Keys at 0.2 and 0.6 with t = 0.3 give 0.1 / 0.4 = 0.25.
        return span > 0 ? (t - a->time) / span : 1.0f;
    }
    a = b = &keys.back();
    return 0;
}

float SizeAt(const std::vector<ParticleSystem::SizeKey>& keys, float t) {
    if (keys.empty()) return 1;
    const ParticleSystem::SizeKey *a, *b;
    float f = Between(keys, t, a, b);
    return a->size + (b->size - a->size) * f;
}

Color ColorAt(const std::vector<ParticleSystem::ColorKey>& keys, float t) {
    if (keys.empty()) return Color::white();
    const ParticleSystem::ColorKey *a, *b;
    float f = Between(keys, t, a, b);
    return Color::Lerp(a->color, b->color, f);
}

// Counter-clockwise with y up: right turned by 90 degrees is up.
Vector2 Turn(Vector2 v, float degrees) {
    float a = degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(Random::Global().NextU64()) { SetRaycastTarget(false); }

void ParticleSystem::SetDuration(float seconds) {
    // A floor keeps a looping system from spinning through cycles in one frame.
    duration_ = std::max(seconds, 0.01f);
}

void ParticleSystem::SetBursts(std::vector<Burst> bursts) {
    SortByTime(bursts);
    bursts_ = std::move(bursts);
    // The flags match bursts_ by index, so both are replaced together. Mid-cycle this also makes
    // bursts whose time has passed due again.
    burstFired_.assign(bursts_.size(), false);
}

void ParticleSystem::SetColorOverLifetime(std::vector<ColorKey> keys) {
    SortByTime(keys);
    colorOverLifetime_ = std::move(keys);
    SetVerticesDirty();
}

void ParticleSystem::SetSizeOverLifetime(std::vector<SizeKey> keys) {
    SortByTime(keys);
    sizeOverLifetime_ = std::move(keys);
    SetVerticesDirty();
}

void ParticleSystem::SetSprite(SpritePtr s) {
    sprite_ = std::move(s);
    SetVerticesDirty();
}

TexturePtr ParticleSystem::mainTexture() const { return sprite_ ? sprite_->texture : nullptr; }

// Restarting while Finishing keeps the particles still alive.
void ParticleSystem::Play() {
    if (state_ == State::Emitting) return;
    RestartCycle();
    state_ = State::Emitting;
}

void ParticleSystem::Stop() { state_ = State::Stopped; }

void ParticleSystem::Clear() {
    particles_.clear();
    // Finishing only waits for particles to die, so with none left it is over; an emitting system
    // carries on.
    if (state_ == State::Finishing) state_ = State::Stopped;
    SetVerticesDirty();
}

void ParticleSystem::RestartCycle() {
    cycleTime_ = 0;
    emitted_ = 0;
    burstFired_.assign(bursts_.size(), false);
}

// Particle lifetimes are not counted, so margin has to cover particles born late in the cycle.
// With no systems found, only margin is waited.
bool ParticleSystem::DestroyWhenDone(GameObject* effect, float margin) {
    if (!effect) return false;
    float longest = 0;
    for (ParticleSystem* ps : effect->GetComponentsInChildren<ParticleSystem>(true)) {
        if (ps->loop()) return false;
        longest = std::max(longest, ps->duration());
    }
    Object::Destroy(effect, longest + margin);
    return true;
}

void ParticleSystem::OnEnable() {
    Graphic::OnEnable();
    // Starting is left to the first Update, so settings made right after enabling still apply to
    // the first cycle.
    awakePending_ = true;
}

void ParticleSystem::OnDisable() {
    Graphic::OnDisable();
    state_ = State::Stopped;
    particles_.clear();
    awakePending_ = false;
}

void ParticleSystem::Update() {
    if (awakePending_) {
        awakePending_ = false;
        if (playOnAwake_) Play();
    }
    Advance(useUnscaledTime_ ? Time::unscaledDeltaTimeAsDouble() : Time::deltaTimeAsDouble());
}

void ParticleSystem::Advance(double dt) {
    // Zero time, as in a paused game, freezes particles and emission alike.
    if (dt <= 0) return;
    bool hadParticles = !particles_.empty();
    // Ageing comes before emission because Spawn already moves newborns to the frame's end; the
    // other order would move them twice.
    Age(static_cast<float>(dt));
    if (state_ == State::Emitting) Emit(dt);
    if (state_ == State::Finishing && particles_.empty()) state_ = State::Stopped;
    // The earlier check matters when the last particle dies: the mesh must be rebuilt once more to
    // become empty.
    if (hadParticles || !particles_.empty()) SetVerticesDirty();
}

// Velocity changes before position, so the step uses the new velocity: from rest, gravity -100
// over 0.1 s gives velocity -10 and a move of -1.
void ParticleSystem::Move(Particle& p, float dt) const {
    p.age += dt;
    p.velocity += gravity_ * dt;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
}

void ParticleSystem::Age(float dt) {
    for (Particle& p : particles_) Move(p, dt);
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Emit(double dt) {
    // Cycle times: the frame ends at `end` of the cycle being emitted.
    double end = cycleTime_ + dt;
    // One frame may cross several cycle ends. With duration 1, cycle time 0.9 and dt 0.3, end is
    // 1.2: the first pass emits up to 1 with ages measured from 1.2, then a new cycle emits up to
    // 0.2.
    while (end >= duration_) {
        EmitUntil(duration_, end);
        if (!loop_) {
            cycleTime_ = duration_;
            state_ = State::Finishing;
            return;
        }
        end -= duration_;
        RestartCycle();
    }
    EmitUntil(end, end);
    cycleTime_ = end;
}

void ParticleSystem::EmitUntil(double until, double frameEnd) {
    // Each particle is born at its own instant and has lived since, so the
    // picture does not depend on how the frames fall.
    auto due = static_cast<long long>(std::floor(rateOverTime_ * until + kCountSlack));
    // Birth k falls at k / rate: at rate 10, reaching 0.25 makes births 1 and 2 due, aged 0.15 and
    // 0.05. At rate 0 nothing is due, so the division is not reached.
    for (long long k = emitted_ + 1; k <= due; ++k)
        if (!Spawn(frameEnd - static_cast<double>(k) / rateOverTime_)) break;
    // Births refused by a full system count as emitted and are not made up later. The maximum
    // stops a lowered rate from winding the count back and repeating births.
    emitted_ = std::max(emitted_, due);
    for (std::size_t i = 0; i < bursts_.size(); ++i) {
        if (burstFired_[i] || bursts_[i].time > until) continue;
        // Marked before spawning, so whatever part of a burst finds no room is lost.
        burstFired_[i] = true;
        for (int n = 0; n < bursts_[i].count; ++n)
            if (!Spawn(frameEnd - bursts_[i].time)) break;
    }
}

// False means only that the system is full, which ends the caller's loop. A particle that would
// have died before the frame's end is dropped but still returns true, since later births may
// survive.
bool ParticleSystem::Spawn(double age) {
    if (static_cast<int>(particles_.size()) >= maxParticles_) return false;
    Particle p;
    Vector2 direction;
    StartPoint(p.position, direction);
    p.velocity = direction * Pick(startSpeed_);
    p.lifetime = Pick(startLifetime_);
    p.size = Pick(startSize_);
    p.rotation = Pick(startRotation_);
    p.spin = Pick(rotationSpeed_);
    p.color = Color::Lerp(startColor_.min, startColor_.max, random_.Value());
    Move(p, static_cast<float>(std::max(age, 0.0)));
    if (p.age < p.lifetime) particles_.push_back(p);
    return true;
}

Vector2 ParticleSystem::Spread() { return Turn(Vector2::up(), random_.Range(-angle_, angle_)); }

void ParticleSystem::StartPoint(Vector2& position, Vector2& direction) {
    switch (shape_) {
        case Shape::Point:
            position = {};
            direction = Turn(Vector2::right(), random_.Range(0.0f, 360.0f));
            return;
        case Shape::Circle:
            direction = Turn(Vector2::right(), random_.Range(0.0f, 360.0f));
            // Area grows with the square of the radius: a draw of 0.25 lands at half the radius,
            // which encloses a quarter of the disc.
            position = direction * (radius_ * std::sqrt(random_.Value()));  // even over the disc
            return;
        case Shape::Rectangle: {
            Rect r = localRect();
            position = {random_.Range(r.xMin(), r.xMax()), random_.Range(r.yMin(), r.yMax())};
            direction = Spread();
            return;
        }
        case Shape::Cone:
            position = {random_.Range(-radius_, radius_), 0};
            direction = Spread();
            return;
    }
}

void ParticleSystem::OnPopulateMesh(VertexHelper& vh) {
    image_mesh::UvRect uv = sprite_ ? image_mesh::OuterUv(*sprite_) : image_mesh::UvRect{};
    // Quads take the sprite's shape with the longer side at the particle's size.
    Vector2 shape{0.5f, 0.5f};
    // Both sides must be positive, as either may be a divisor. A 200 x 100 sprite gives (0.5,
    // 0.25), so size 20 draws 20 x 10.
    if (sprite_ && sprite_->size().x > 0 && sprite_->size().y > 0) {
        Vector2 s = sprite_->size();
        shape = s.x >= s.y ? Vector2{0.5f, 0.5f * s.y / s.x} : Vector2{0.5f * s.x / s.y, 0.5f};
    }
    const Color tint = color();
    for (const Particle& p : particles_) {
        // Stays below 1 and never divides by zero, because only particles with age below lifetime
        // are kept.
        float t = p.age / p.lifetime;
        Vector2 half = shape * (p.size * SizeAt(sizeOverLifetime_, t));
        Color c = tint * p.color * ColorAt(colorOverLifetime_, t);
        const Vector2 corners[4] = {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
        // Same order as the corners: bottom-left, top-left, top-right, bottom-right.
        const Vector2 uvs[4] = {{uv.u0, uv.v0}, {uv.u0, uv.v1}, {uv.u1, uv.v1}, {uv.u1, uv.v0}};
        UIVertex quad[4];
        for (int i = 0; i < 4; ++i) {
            // Turned about its own centre before being moved into place.
            Vector2 at = p.position + Turn(corners[i], p.rotation);
            quad[i] = {{at.x, at.y, 0}, c, uvs[i]};
        }
        vh.AddUIVertexQuad(quad);
    }
}

void ParticleSystem::AppendDrawCommands(UiDrawContext& ctx) {
    if (particles_.empty()) return;
    std::size_t before = ctx.list->commands.size();
    Graphic::AppendDrawCommands(ctx);
    // The base may add no command; without the count check the blend would land on another
    // graphic's command.
    if (blendMode_ == Blend::Additive && ctx.list->commands.size() > before)
        ctx.list->commands.back().blend = BlendMode::Additive;
}

}  // namespace engine

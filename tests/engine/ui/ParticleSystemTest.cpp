/*
 * Checks a particle emitter through its live count, its play state and the mesh it puts in the
 * draw list. Most tests take an Emitter with long lives and no rate, switch on just the feature in
 * question, advance time with Run or Step, and then look at particleCount or at the command found
 * by CommandOf. Draw commands belong to the last rendered frame, so a step must come before they
 * are read. The template tests load settings from JSON instead, and follow them through reading,
 * writing and cloning, or through the error log.
 */
#include "engine/core/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/ParticleSystem.h"
#include "engine/ui/canvas/RectMask2D.h"
#include "engine/scene/template/TemplateLoader.h"
#include "UiFixture.h"

#include <algorithm>

using namespace engine;
using PS = ParticleSystem;

namespace {

// Screen positions in the draw list are pixels, while emitter settings such as size and gravity
// are in canvas units; the two differ as soon as the screen is not at its reference size.
class ParticleSystemTest : public spider::testing::UiFixture {
protected:
    // An emitter at the centre of a fresh canvas; long lives so counts are what was emitted.
    ParticleSystem* Emitter(const std::string& name = "fx") {
        // Settings made after AddComponent still count for the first frame: a test can turn play
        // on awake off on the returned emitter and it never starts. Each call makes its own
        // canvas, so destroying the effect's parent removes the whole setup.
        auto* go = GameObject::CreateUI(name);
        go->transform()->SetParent(MakeCanvas("c")->transform(), false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->SetStartLifetime(100);
        ps->SetRateOverTime(0);
        return ps;
    }

    // The source is the path of names from the canvas down, such as c/fx. The pointer leads into
    // the renderer's last frame, so use it before stepping again. Null means that the object drew
    // no mesh in that frame.
    const DrawCommand* CommandOf(const std::string& source) {
        for (auto& c : renderer.last.commands)
            if (c.source == source && c.kind == DrawCommand::Kind::Mesh) return &c;
        return nullptr;
    }

    // Steps whole seconds at the given frame length, the last frame cut to land on time.
    void Run(double seconds, double frame) {
        // Run(1.2, 1.0) makes a step of 1.0 and one of 0.2. The small margin keeps rounding in the
        // running sum from adding a sliver of a step after the end.
        for (double t = 0; t < seconds - 1e-9; t += frame) Step(std::min(frame, seconds - t));
    }
};

// The limits start far outside any screen so that the first vertex replaces them all. Without
// vertices the result would be inside out, so pass a command that has some.
Rect Bounds(const DrawCommand& c) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& v : c.vertices) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace

// Long frames must give the same count as short ones, so the emitter has to handle every emission,
// burst and cycle end that falls inside one step.
TEST_F(ParticleSystemTest, EmitsTheSameCountWhateverTheFramePacing) {
    struct Case {
        const char* what;
        float rate;
        std::vector<PS::Burst> bursts;
        int cap;
        float duration;
        bool loop;
        double seconds;
        int expected;
    };
    // The looping case starts cycles at 0, 0.5 and 1.0 within 1.2 s, giving 3 * 4 = 12. The one
    // that does not loop emits 10 * 0.5 = 5 by rate and 3 by burst, giving 8, however long it runs
    // on.
    const Case cases[] = {
        {"rate 10/s over 1 s", 10, {}, 1000, 5, true, 1.0, 10},
        {"a burst of 30 under a cap of 20", 0, {{0, 30}}, 20, 5, true, 1.0, 20},
        {"rate and a burst mid-cycle", 10, {{0.5f, 5}}, 1000, 5, true, 1.0, 15},
        {"a burst each cycle of a loop", 0, {{0, 4}}, 1000, 0.5f, true, 1.2, 12},
        {"a cycle that does not loop", 10, {{0, 3}}, 1000, 0.5f, false, 2.0, 8},
        {"a burst past the duration never fires", 0, {{0.8f, 7}}, 1000, 0.5f, false, 2.0, 0},
    };
    for (const Case& c : cases) {
        // A frame of a whole second is longer than the 0.5 s cycles above, so a single step has to
        // cross cycle boundaries.
        for (double frame : {1.0 / 60, 1.0 / 7, 1.0}) {
            SCOPED_TRACE(std::string(c.what) + ", frame " + std::to_string(frame));
            ParticleSystem* ps = Emitter();
            ps->SetRateOverTime(c.rate);
            ps->SetBursts(c.bursts);
            ps->SetMaxParticles(c.cap);
            ps->SetDuration(c.duration);
            ps->SetLoop(c.loop);
            Run(c.seconds, frame);
            EXPECT_EQ(ps->particleCount(), c.expected);
            // Destroys the canvas along with the emitter, so that no earlier case is still being
            // updated or drawn in the next one.
            Object::DestroyImmediate(ps->gameObject()->transform()->parent()->gameObject());
        }
    }
}

TEST_F(ParticleSystemTest, NeverDrawsFromTheGlobalGeneratorAfterCreation) {
    ParticleSystem* ps = Emitter();
    ps->SetRateOverTime(200);
    ps->SetStartSize({5, 50});
    ps->SetStartSpeed({10, 300});
    ps->SetStartLifetime({0.1f, 0.5f});
    ps->SetStartColor({Color::red(), Color::blue()});
    ps->SetShape(PS::Shape::Circle);
    ps->SetRadius(40);
    // A copy taken after creation, since creating an emitter may draw from the global generator.
    // The copy then stands still while the effect runs; one stray draw would shift the global
    // sequence and make the comparison below fail.
    Random expected = Random::Global();
    Step(1.0 / 60, 90);
    // Proves that random values were really needed. At 200 a second and a mean life of 0.3 s about
    // 60 particles are alive, well above the limit.
    ASSERT_GT(ps->particleCount(), 20);
    ps->Clear();
    ps->Stop();
    ps->Play();
    Step(1.0 / 60, 10);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::Global().NextU64(), expected.NextU64());

    // Its own draws follow the global seed: the same seed makes the same effect.
    auto picture = [&] {
        // Seed before creating the emitter: its own random sequence is settled at creation, so
        // seeding afterwards would come too late.
        Random::Global().Seed(99);
        ParticleSystem* again = Emitter("again");
        again->SetBursts({{0, 12}});
        again->SetStartSize({5, 50});
        again->SetShape(PS::Shape::Point);
        Step(1.0 / 60, 3);
        std::vector<Vector2> corners;
        for (auto& v : CommandOf("c/again")->vertices) corners.push_back(v.position);
        Object::DestroyImmediate(again->gameObject()->transform()->parent()->gameObject());
        return corners;
    };
    // The corners are compared exactly, not within a tolerance: the same seed and the same steps
    // must repeat every size.
    EXPECT_EQ(picture(), picture());
}

TEST_F(ParticleSystemTest, PlayStopClearAndTheEndOfACycle) {
    ParticleSystem* ps = Emitter();
    ps->SetPlayOnAwake(false);
    ps->SetRateOverTime(10);
    ps->SetDuration(1);
    ps->SetLoop(false);
    ps->SetStartLifetime(0.5f);
    Step(1.0 / 60, 30);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Play();
    // Emission ends at 1.0 s and a life lasts 0.5 s, so at 1.2 s some particles remain and the
    // system still counts as playing. The next 0.4 s takes it to 1.6 s, past the last death at
    // about 1.5 s.
    Run(1.2, 1.0 / 60);  // emission over; the last particles still live
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    Run(0.4, 1.0 / 60);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);

    ps->Play();
    Run(0.3, 1.0 / 60);
    // Unlike the natural end of a cycle, Stop ends the playing state at once, even with particles
    // alive.
    ps->Stop();  // living particles finish, nothing new comes
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 3);
    Run(0.35, 1.0 / 60);
    // At 10 a second the three were born at about 0.1, 0.2 and 0.3 s. By 0.65 s the first has
    // passed its end at 0.6 s, while the others last until 0.7 and 0.8 s.
    EXPECT_EQ(ps->particleCount(), 2);

    ps->Play();
    // Clear removes the particles but leaves the system playing, which sets it apart from Stop.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());

    // Switched off it loses its particles; on again it plays on awake.
    ps->SetPlayOnAwake(true);
    Run(0.25, 1.0 / 60);
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->gameObject()->SetActive(true);
    Run(0.35, 1.0 / 60);
    // Emission starts over after the switch: births at about 0.1, 0.2 and 0.3 s fall within 0.35
    // s, and none is old enough to have died.
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(ParticleSystemTest, ScaledTimeStopsWithTheGameUnlessUnscaled) {
    ParticleSystem* scaled = Emitter("scaled");
    ParticleSystem* unscaled = Emitter("unscaled");
    unscaled->SetUseUnscaledTime(true);
    for (auto* ps : {scaled, unscaled}) ps->SetRateOverTime(10);
    // Set after both emitters exist, but before the first step, so neither has emitted anything in
    // scaled time.
    Time::setTimeScale(0);
    Run(1.0, 1.0 / 60);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 10);
}

TEST_F(ParticleSystemTest, AnEffectIsDestroyedAfterItsLongestDurationUnlessItLoops) {
    // Builds one effect from several systems, given as pairs of duration and loop flag, placed
    // under a root that has no system of its own. The search for durations therefore has to reach
    // the children.
    auto effect = [&](std::initializer_list<std::pair<float, bool>> systems) {
        auto* root = GameObject::CreateUI("effect");
        root->transform()->SetParent(MakeCanvas("c")->transform(), false);
        for (auto [duration, loop] : systems) {
            auto* child = GameObject::CreateUI("part");
            child->transform()->SetParent(root->transform(), false);
            auto* ps = child->AddComponent<ParticleSystem>();
            ps->SetDuration(duration);
            ps->SetLoop(loop);
        }
        return root;
    };
    Handle<GameObject> finite = effect({{1.0f, false}, {2.5f, false}});
    Handle<GameObject> looping = effect({{1.0f, false}, {2.0f, true}});
    // The second argument is added to the longest duration: 2.5 + 0.5 = 3.0 s. The handle still
    // holds at 2.95 s and is empty at 3.05 s.
    EXPECT_TRUE(PS::DestroyWhenDone(finite.get(), 0.5f));
    // One looping child is enough to refuse, even beside one that ends. False means that nothing
    // was scheduled, so the caller still has to remove the effect.
    EXPECT_FALSE(PS::DestroyWhenDone(looping.get(), 0.5f));
    Run(2.95, 1.0 / 60);
    EXPECT_TRUE(finite);
    Run(0.1, 1.0 / 60);
    EXPECT_FALSE(finite);
    Run(10, 0.5);
    EXPECT_TRUE(looping);
}

TEST_F(ParticleSystemTest, DrawsUnderGroupAlphaAndMasksWithItsBlend) {
    auto* canvas = MakeCanvas("c");
    auto* clip = Box(canvas, "clip", {0, 0, 200, 200});
    clip->AddComponent<RectMask2D>();
    clip->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* ps = Box(clip, "fx", {50, 50, 10, 10})->AddComponent<ParticleSystem>();
    ps->SetRateOverTime(0);
    ps->SetBursts({{0, 3}});
    ps->SetStartSpeed(0);
    // Both ends of the range are equal, which takes chance out of the colour and allows exact
    // checks on the vertices.
    ps->SetStartColor({Color{1, 0.5f, 0, 0.8f}, Color{1, 0.5f, 0, 0.8f}});
    ps->SetBlendMode(PS::Blend::Additive);
    Step();
    // The clip's push and pop enclose a single mesh, so all particles of a system share one
    // command. Three quads of four corners make the 12 vertices.
    ASSERT_EQ(renderer.last.commands.size(), 3u);
    EXPECT_EQ(renderer.last.commands[0].kind, DrawCommand::Kind::PushClip);
    const DrawCommand* cmd = CommandOf("c/clip/fx");
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(cmd->blend, BlendMode::Additive);
    EXPECT_EQ(cmd->vertices.size(), 12u);
    for (auto& v : cmd->vertices) {
        // The group's 0.5 times the particle's 0.8 is 0.4. Green stays at 0.5, so alpha is not
        // multiplied into the colour channels.
        EXPECT_FLOAT_EQ(v.color.a, 0.4f);
        EXPECT_FLOAT_EQ(v.color.g, 0.5f);
    }
    EXPECT_EQ(renderer.last.commands[2].kind, DrawCommand::Kind::PopClip);

    ps->SetBlendMode(PS::Blend::Normal);
    Step();
    EXPECT_EQ(CommandOf("c/clip/fx")->blend, BlendMode::Alpha);
    ps->Clear();
    Step();
    EXPECT_EQ(CommandOf("c/clip/fx"), nullptr);  // nothing to draw, no command
}

TEST_F(ParticleSystemTest, MovesAndFadesInTheEmittersLocalCanvasUnits) {
    // Half the reference size: one canvas unit is half a pixel.
    Screen::SetSize(540, 960);
    ParticleSystem* ps = Emitter();
    // A quarter turn anticlockwise takes local (0, -1) to (1, 0), so gravity shows up in x. If it
    // acted in canvas space, the centre would move in y instead.
    ps->transform()->SetLocalEulerAngles({0, 0, 90});  // local down points to screen right
    ps->SetBursts({{0, 1}});
    ps->SetStartSpeed(0);
    ps->SetGravity({0, -120});
    ps->SetStartSize(40);
    ps->SetStartLifetime(1);
    ps->SetSizeOverLifetime({{0, 1}, {1, 0}});
    // At 0.75 the life is halfway between the keys at 0.5 and 1, so alpha is halfway between 0.5
    // and 0. Ending on the last key alone would not test the blend between keys.
    ps->SetColorOverLifetime({{0, Color::white()}, {0.5f, Color{1, 1, 1, 0.5f}}, {1, Color{1, 1, 1, 0}}});
    Run(0.75, 1.0 / 60);
    const DrawCommand* cmd = CommandOf("c/fx");
    ASSERT_NE(cmd, nullptr);
    Rect r = Bounds(*cmd);
    // 3/4 of its life: a quarter of 40 units, a quarter alpha, and about
    // g t^2 / 2 = 34 units (17 px) fallen, sideways on screen.
    EXPECT_NEAR(r.width, 5, 0.1f);
    EXPECT_NEAR(r.height, 5, 0.1f);
    EXPECT_NEAR(r.center().x - 270, 17, 0.5f);
    // The screen is 540 x 960, so the emitter sits at (270, 480); y must stay there while x moves.
    // The x check is looser because the fall is summed up frame by frame.
    EXPECT_NEAR(r.center().y, 480, 0.1f);
    EXPECT_NEAR(cmd->vertices[0].color.a, 0.25f, 1e-3f);
}

TEST_F(ParticleSystemTest, ReadsWritesAndClonesItsTemplateProperties) {
    const char* kEffect = R"({
      "name": "glow", "rectTransform": {"sizeDelta": [300, 40]},
      "components": [{"type": "ParticleSystem", "duration": 2.5, "loop": false, "playOnAwake": false,
        "useUnscaledTime": true, "maxParticles": 64, "startLifetime": [0.5, 1.5], "startSpeed": 200,
        "startSize": [10, 30], "startRotation": [0, 360], "rotationSpeed": [-90, 90],
        "startColor": ["#FF0000", [0, 0, 1, 0.5]], "gravity": [0, -980], "rateOverTime": 12.5,
        "bursts": [[0.5, 10], [0, 30]], "shape": "Rectangle", "radius": 15, "angle": 40,
        "colorOverLifetime": [[0, "#FFFFFF00"], [0.2, "white"], [1, [1, 1, 1, 0]]],
        "sizeOverLifetime": [[0, 0.5], [1, 1.5]], "sprite": "spark.png", "blendMode": "Additive",
        "color": "#FFFFFFCC"}]
    })";
    MemoryAssetResolver resolver;
    // The name has to match the one in the template, as this is how the sprite is looked up.
    resolver.AddSprite(Sprite::OfSize("spark.png", 32, 32));
    TemplateLoader loader(&resolver);
    GameObject* go = loader.InstantiateText(kEffect, MakeCanvas("c")->transform());
    ASSERT_NE(go, nullptr);
    auto* ps = go->GetComponent<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_FLOAT_EQ(ps->duration(), 2.5f);
    EXPECT_FALSE(ps->loop());
    EXPECT_FALSE(ps->playOnAwake());
    EXPECT_TRUE(ps->useUnscaledTime());
    EXPECT_EQ(ps->maxParticles(), 64);
    EXPECT_EQ(ps->startLifetime(), (PS::Range{0.5f, 1.5f}));
    // A single number in the template stands for a range with equal ends, while a pair gives the
    // two ends.
    EXPECT_EQ(ps->startSpeed(), PS::Range(200));
    EXPECT_EQ(ps->startSize(), (PS::Range{10, 30}));
    EXPECT_EQ(ps->startRotation(), (PS::Range{0, 360}));
    EXPECT_EQ(ps->rotationSpeed(), (PS::Range{-90, 90}));
    EXPECT_EQ(ps->startColor(), (PS::ColorRange{Color::red(), Color{0, 0, 1, 0.5f}}));
    EXPECT_EQ(ps->gravity(), (Vector2{0, -980}));
    EXPECT_FLOAT_EQ(ps->rateOverTime(), 12.5f);
    EXPECT_EQ(ps->bursts(), (std::vector<PS::Burst>{{0, 30}, {0.5f, 10}}));  // kept in time order
    EXPECT_EQ(ps->shape(), PS::Shape::Rectangle);
    EXPECT_FLOAT_EQ(ps->radius(), 15);
    EXPECT_FLOAT_EQ(ps->angle(), 40);
    EXPECT_EQ(ps->colorOverLifetime(),
              (std::vector<PS::ColorKey>{{0, Color{1, 1, 1, 0}}, {0.2f, Color::white()}, {1, Color{1, 1, 1, 0}}}));
    EXPECT_EQ(ps->sizeOverLifetime(), (std::vector<PS::SizeKey>{{0, 0.5f}, {1, 1.5f}}));
    EXPECT_EQ(ps->sprite()->name, "spark.png");
    EXPECT_EQ(ps->blendMode(), PS::Blend::Additive);
    EXPECT_FALSE(ps->raycastTarget());  // effects never catch the pointer
    // The tint of the whole graphic is separate from the start colour. CC is 204, and 204 / 255 =
    // 0.8.
    EXPECT_NEAR(ps->color().a, 0.8f, 1e-6f);
    // Reports about a bad value carry the component's name, so its absence from the log shows that
    // every key above was accepted.
    EXPECT_FALSE(log.Contains("ParticleSystem"));

    // Written and read back it writes the same; a clone carries the same settings.
    auto written = loader.Write(go);
    GameObject* again = loader.InstantiateText(written.dump(), go->transform()->parent());
    ASSERT_NE(again, nullptr);
    // A reference into written, which must outlive both comparisons. Comparing the written
    // components checks all the settings that are saved in one go.
    const auto& fields = written["components"];
    EXPECT_EQ(loader.Write(again)["components"], fields);
    GameObject* clone = Instantiate(go, go->transform()->parent());
    EXPECT_EQ(loader.Write(clone)["components"], fields);
}

TEST_F(ParticleSystemTest, MalformedValuesAreReportedAndTheRestIsRead) {
    const char* kEffect = R"({
      "name": "bad", "rectTransform": {},
      "components": [{"type": "ParticleSystem", "startSize": [1, 2, 3], "startColor": [1, 2],
        "bursts": [[0, -5]], "colorOverLifetime": [[0, "nocolour"]], "sizeOverLifetime": 3,
        "startSpeed": "fast", "duration": 1.5}]
    })";
    TemplateLoader loader;
    GameObject* go = loader.InstantiateText(kEffect, MakeCanvas("c")->transform());
    ASSERT_NE(go, nullptr);
    auto* ps = go->GetComponent<ParticleSystem>();
    // Each bad value is reported under its own key, so one failure neither hides the next nor
    // stops the reading of the good duration.
    for (const char* key :
         {"startSize", "startColor", "bursts", "colorOverLifetime", "sizeOverLifetime", "startSpeed"})
        EXPECT_TRUE(log.Contains(std::string("ParticleSystem.") + key)) << key;
    EXPECT_FLOAT_EQ(ps->duration(), 1.5f);
    // A rejected value leaves the setting as it was, here the default of 20; a rejected burst list
    // leaves no bursts.
    EXPECT_EQ(ps->startSize(), PS::Range(20));
    EXPECT_TRUE(ps->bursts().empty());
}

TEST_F(ParticleSystemTest, TheSampleEffectsBuildWithoutComplaint) {
    TemplatePtr sample = TemplateLoader::LoadFile(SPIDER_SOURCE_DIR "/content/samples/particles.prefab");
    ASSERT_NE(sample, nullptr);
    MemoryAssetResolver resolver;
    // These are the sprites the sample is given. If it comes to use another, register that one
    // here too, or a warning about it would fail the test.
    for (const char* name : {"white.png", "icon_star.png", "red_dot.png"}) resolver.AddSprite(Sprite::OfSize(name, 8, 8));
    TemplateLoader loader(&resolver);
    GameObject* go = loader.Instantiate(*sample, MakeCanvas("c")->transform());
    ASSERT_NE(go, nullptr);
    // The count is tied to the sample file, so change both together when a system is added or
    // removed.
    EXPECT_EQ(go->GetComponentsInChildren<ParticleSystem>().size(), 4u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    Step(1.0 / 60, 30);
    EXPECT_GT(go->GetComponentsInChildren<ParticleSystem>()[0]->particleCount(), 0);
}

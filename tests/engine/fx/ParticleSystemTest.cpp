/*
 * Steps particle systems through frames of 0.1 s and checks what they emit, how particles move and
 * fade, and what happens once a system has stopped. Most of it follows one path: set up a burst,
 * call Play, run frames, then look at the particles or the draw list. Tests that need another
 * scene or a fresh start build their own driver. The last test covers a renderer that draws the
 * systems gathered from below its object in their stead.
 */
#include "engine/fx/ParticleSystem.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/testing/HeadlessDriver.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

ParticleSettings Burst(int count, float lifetime = 0.5f) {
    ParticleSettings settings;
    settings.duration = 0.25f;
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, count}};
    settings.lifetime = lifetime;
    settings.playOnAwake = false;
    return settings;
}

// Frames of 0.1 s; the effect sits at (100, 200) of the canvas.
class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest()
        : driver(
              [](Scene& scene) {
                  SceneObject& effect = scene.CreateObject("Effect");
                  effect.SetLocalPosition({100.0f, 200.0f, 0.0f});
                  effect.AddComponent<ParticleSystem>(Burst(12));
                  // The child's burst of 5 differs from the parent's 12, so a count shows which
                  // system emitted.
                  SceneObject& child = scene.CreateObject("Sparks", &effect);
                  child.AddComponent<ParticleSystem>(Burst(5));
              },
              0.1) {}

    ParticleSystem& Effect() { return driver.GetComponent<ParticleSystem>("Effect"); }
    ParticleSystem& Sparks() { return driver.GetComponent<ParticleSystem>("Effect/Sparks"); }

    HeadlessDriver driver;
};

TEST_F(ParticleSystemTest, BurstEmitsFromTheObjectAndParticlesDieAfterTheirLifetime) {
    driver.RunFrame();
    EXPECT_EQ(Effect().ParticleCount(), 0u);
    // False leaves the children out, so Sparks stays empty below.
    Effect().Play(false);
    driver.RunFrame();
    ASSERT_EQ(Effect().ParticleCount(), 12u);
    EXPECT_EQ(Sparks().ParticleCount(), 0u);
    // The frame that emits a particle does not move it yet, so all of them are still at the
    // object's position. One frame later each has travelled 150 * 0.1 = 15 units.
    for (const auto& particle : Effect().Particles()) {
        EXPECT_NEAR(particle.position.x, 100.0f, 1e-3f);
        EXPECT_NEAR(particle.position.y, 200.0f, 1e-3f);
    }
    driver.RunFrame();
    for (const auto& particle : Effect().Particles()) {
        EXPECT_NEAR((particle.position - Vector2(100.0f, 200.0f)).Length(), 15.0f, 0.01f); // 150 units/s
    }
    // Seven frames have passed since Play, and 0.7 s is more than the 0.5 s lifetime.
    driver.RunFrames(5);
    EXPECT_EQ(Effect().ParticleCount(), 0u);
    EXPECT_FALSE(Effect().IsAlive());
}

TEST_F(ParticleSystemTest, PlayAndStopWithClearReachTheChildren) {
    Effect().Play();
    driver.RunFrame();
    EXPECT_EQ(Effect().ParticleCount(), 12u);
    EXPECT_EQ(Sparks().ParticleCount(), 5u);
    // True carries the stop to the children, and the clear removes living particles at once, with
    // no frame in between.
    Effect().Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(Effect().ParticleCount(), 0u);
    EXPECT_EQ(Sparks().ParticleCount(), 0u);
    EXPECT_FALSE(Sparks().IsPlaying());
    // Played again after the clear, as the level-up confetti is.
    Effect().Play();
    driver.RunFrame();
    EXPECT_EQ(Effect().ParticleCount(), 12u);
}

TEST_F(ParticleSystemTest, StopEmittingLetsParticlesLiveOn) {
    // A looping system does not end by itself, so it is Stop that ends it here.
    Effect().Settings().looping = true;
    Effect().Play(false);
    driver.RunFrame();
    Effect().Stop(false);
    EXPECT_FALSE(Effect().IsPlaying());
    EXPECT_TRUE(Effect().IsAlive());
    driver.RunFrames(2);
    // At 0.3 s the particles are still within their 0.5 s lifetime; five frames later, at 0.8 s,
    // they are gone and the system is no longer alive.
    EXPECT_EQ(Effect().ParticleCount(), 12u);
    driver.RunFrames(5);
    EXPECT_FALSE(Effect().IsAlive());
}

TEST_F(ParticleSystemTest, ContinuousEmissionFollowsTheRateAndTheEmissionSwitch) {
    ParticleSystem& effect = Effect();
    // Starting from default settings drops the burst of 12, which would distort the count.
    effect.Settings() = ParticleSettings{};
    effect.Settings().rateOverTime = 20.0f;
    effect.Settings().looping = true;
    // A lifetime of 100 s outlasts the test, so no particle dies and the count equals the number
    // emitted: 20 in one second, give or take one.
    effect.Settings().lifetime = 100.0f;
    effect.Play(false);
    driver.RunFrames(10); // one second
    EXPECT_NEAR(static_cast<double>(effect.ParticleCount()), 20.0, 1.0);
    // The switch halts emission but not playback. Ten frames add nothing, and after switching on
    // again half a second adds 20 * 0.5 = 10, so the missed second is not made up for.
    effect.SetEmissionEnabled(false);
    EXPECT_FALSE(effect.IsEmitting());
    const std::size_t before = effect.ParticleCount();
    driver.RunFrames(10);
    EXPECT_EQ(effect.ParticleCount(), before);
    EXPECT_TRUE(effect.IsPlaying());
    effect.SetEmissionEnabled(true);
    driver.RunFrames(5);
    EXPECT_NEAR(static_cast<double>(effect.ParticleCount() - before), 10.0, 1.0);
}

TEST_F(ParticleSystemTest, GravityColourAndSizeOverLife) {
    ParticleSystem& effect = Effect();
    effect.Settings().speed = 0.0f;
    effect.Settings().gravity = 100.0f;
    effect.Settings().lifetime = 1.0f;
    effect.Settings().colorOverLifeEnd = Color::White().WithAlpha(0.0f);
    effect.Settings().sizeOverLifeEnd = 0.0f;
    effect.Play(false);
    driver.RunFrame();
    // The first frame emits and these five age the particles to 0.5 s, half their life, so alpha
    // is halfway from 1 to 0 and the size halfway to nothing.
    driver.RunFrames(5);
    const auto& particle = effect.Particles().front();
    // The particles start without speed, so the fall comes from gravity alone; a positive value
    // pulls towards lower y.
    EXPECT_LT(particle.position.y, 200.0f);
    EXPECT_LT(particle.velocity.y, 0.0f);
    DrawList list;
    // Particles already hold canvas positions, so a default placement and rectangle will do; the
    // height of 960 is needed for the flip.
    GraphicDrawContext context{list, {}, {}, 1.0f, 960.0f};
    effect.Draw(context);
    ASSERT_EQ(list.Size(), 12u);
    const DrawCommand& dot = list.Commands().front();
    EXPECT_EQ(dot.type, DrawCommandType::FillCircle);
    EXPECT_NEAR(dot.color.a, 0.5f, 0.01f);
    EXPECT_NEAR(dot.rect.width, 8.0f, 0.1f);
    // y up in canvas space, y down on the draw list.
    EXPECT_NEAR(dot.rect.Center().y, 960.0f - particle.position.y, 1e-3f);
}

TEST_F(ParticleSystemTest, StopActions) {
    struct Case {
        ParticleStopAction action;
        bool activeAfter;
        bool existsAfter;
        int callbacks;
    };
    // Each row gives what is left once the system has finished: Disable keeps the object but
    // switches it off, Destroy removes it, and only Callback raises OnStopped.
    const Case cases[] = {
        {ParticleStopAction::None, true, true, 0},
        {ParticleStopAction::Disable, false, true, 0},
        {ParticleStopAction::Destroy, true, false, 0},
        {ParticleStopAction::Callback, true, true, 1},
    };
    for (const Case& c : cases) {
        // Each row gets its own driver, because an action may disable or destroy the object.
        HeadlessDriver local(
            [](Scene& scene) { scene.CreateObject("Effect").AddComponent<ParticleSystem>(Burst(3, 0.2f)); }, 0.1);
        ParticleSystem& effect = local.GetComponent<ParticleSystem>("Effect");
        int callbacks = 0;
        effect.OnStopped().Subscribe([&callbacks] { ++callbacks; });
        effect.SetStopAction(c.action);
        local.RunFrames(3);
        EXPECT_EQ(callbacks, 0) << "not played, never stops";
        effect.Play();
        local.RunFrames(2);
        EXPECT_EQ(callbacks, 0) << "particles still out";
        // Five frames since Play make 0.5 s, past both the 0.25 s duration and the 0.2 s lifetime,
        // so the stop action has run.
        local.RunFrames(3);
        // Looked up by name instead of through effect, which no longer refers to a living
        // component after Destroy.
        SceneObject* object = local.Find("Effect");
        EXPECT_EQ(object != nullptr, c.existsAfter) << static_cast<int>(c.action);
        if (object != nullptr) {
            EXPECT_EQ(object->IsActiveSelf(), c.activeAfter) << static_cast<int>(c.action);
        }
        EXPECT_EQ(callbacks, c.callbacks) << static_cast<int>(c.action);
    }
}

TEST_F(ParticleSystemTest, CloneSetToDestroyRemovesItselfWhenDone) {
    SceneObject& original = driver.Get("Effect");
    SceneObject& copy = driver.GetScene().Instantiate(original);
    // A name of its own lets Find tell the copy from the original.
    copy.SetName("Copy");
    auto& system = *copy.GetComponent<ParticleSystem>();
    EXPECT_EQ(system.ParticleCount(), 0u);
    EXPECT_FALSE(system.IsPlaying());
    system.SetStopAction(ParticleStopAction::Destroy);
    system.Play();
    driver.RunFrame();
    EXPECT_EQ(system.ParticleCount(), 12u);
    // Nine frames, 0.9 s, outlast the duration and the lifetime, so the copy has destroyed its
    // object. From here on system must not be used, and the scene is asked by name.
    driver.RunFrames(8);
    EXPECT_EQ(driver.Find("Copy"), nullptr);
    EXPECT_NE(driver.Find("Effect"), nullptr) << "the template stays";
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenActivated) {
    HeadlessDriver local(
        [](Scene& scene) {
            SceneObject& effect = scene.CreateObject("Effect");
            ParticleSettings settings = Burst(4);
            settings.playOnAwake = true;
            effect.AddComponent<ParticleSystem>(settings);
            effect.SetActive(false);
        },
        0.1);
    // A frame passes while the object is inactive, and playOnAwake must not start the system yet.
    local.RunFrame();
    auto& effect = local.GetComponent<ParticleSystem>("Effect");
    EXPECT_FALSE(effect.IsPlaying());
    // Playback starts within SetActive itself, before the next frame; the burst then comes out
    // with that frame.
    local.Get("Effect").SetActive(true);
    EXPECT_TRUE(effect.IsPlaying());
    local.RunFrame();
    EXPECT_EQ(effect.ParticleCount(), 4u);
}

TEST_F(ParticleSystemTest, LimitsAndOddSettingsAreSafe) {
    ParticleSystem& effect = Effect();
    // The cap of 50 has to hold against a burst of a million. The negative count, the NaN
    // duration, the infinite speed and the odd Simulate steps below only have to be survived.
    effect.Settings().bursts = {{0.0f, 1000000}, {0.1f, -5}};
    effect.Settings().maxParticles = 50;
    effect.Settings().duration = std::numeric_limits<float>::quiet_NaN();
    effect.Settings().speed = FloatRange(std::numeric_limits<float>::infinity());
    effect.Play(false);
    driver.RunFrames(2);
    EXPECT_LE(effect.ParticleCount(), 50u);
    effect.Simulate(-1.0f);
    effect.Simulate(std::numeric_limits<float>::quiet_NaN());
}

TEST_F(ParticleSystemTest, PaletteColoursOnly) {
    ParticleSystem& effect = Effect();
    const std::vector<Color> palette = {Color(1, 0, 0, 1), Color(0, 0, 1, 1)};
    effect.Settings().startColorPalette = palette;
    // 60 particles over two colours average 30 each, so the bounds of 10 and 50 leave room for
    // chance but still catch a palette of which only one colour is used.
    effect.Settings().bursts = {{0.0f, 60}};
    effect.Play(false);
    driver.RunFrame();
    int red = 0;
    for (const auto& particle : effect.Particles()) {
        ASSERT_TRUE(particle.color == palette[0] || particle.color == palette[1]);
        red += particle.color == palette[0] ? 1 : 0;
    }
    EXPECT_GT(red, 10);
    EXPECT_LT(red, 50);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    ParticleSettings settings = Burst(8);
    // The speed range gives the random numbers something to decide, and the fixed seed must make
    // them repeat.
    settings.randomSeed = 42;
    settings.speed = FloatRange(50.0f, 150.0f);
    std::vector<float> runs[2];
    for (auto& run : runs) {
        HeadlessDriver local(
            [&settings](Scene& scene) { scene.CreateObject("E").AddComponent<ParticleSystem>(settings); }, 0.1);
        auto& effect = local.GetComponent<ParticleSystem>("E");
        effect.Play();
        // The first frame only emits, with every particle at the same point; the x positions
        // spread in the second.
        local.RunFrames(2);
        for (const auto& particle : effect.Particles()) {
            run.push_back(particle.position.x);
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
}

} // namespace
} // namespace Engine

#include "engine/fx/InterfaceParticles.hpp"

namespace Engine {
namespace {

TEST(InterfaceParticlesTest, DrawsGatheredSystemsInItsPlaceAndCopiesAfterRefresh) {
    HeadlessDriver driver(
        [](Scene& scene) {
            SceneObject& layer = scene.CreateObject("Layer");
            layer.AddComponent<InterfaceParticles>();
            scene.CreateObject("Sleep", &layer).AddComponent<ParticleSystem>(Burst(3));
        },
        0.1);
    auto& renderer = driver.GetComponent<InterfaceParticles>("Layer");
    auto& original = driver.GetComponent<ParticleSystem>("Layer/Sleep");
    // The child was created after the renderer was added, and it is gathered all the same.
    EXPECT_EQ(renderer.SystemCount(), 1u);
    // The copy lands under Layer as well, which is why Refresh can pick it up later.
    auto& copy = driver.GetScene().Instantiate(original);
    original.Play();
    copy.Play();
    driver.RunFrame();

    // Draws one drawable into a fresh list and returns the number of commands, one for each
    // particle. A gathered system returns 0, so nothing is drawn twice.
    auto drawn = [&](const IInterfaceDrawable& drawable) {
        DrawList list;
        GraphicDrawContext context{list, {}, {}, 1.0f, 960.0f};
        drawable.Draw(context);
        return list.Size();
    };
    EXPECT_EQ(drawn(original), 0u) << "drawn by the renderer";
    EXPECT_EQ(drawn(copy), 3u) << "not gathered yet: draws itself";
    EXPECT_EQ(drawn(renderer), 3u);
    renderer.Refresh();
    EXPECT_EQ(renderer.SystemCount(), 2u);
    EXPECT_EQ(drawn(copy), 0u);
    // Three particles from each of the two gathered systems.
    EXPECT_EQ(drawn(renderer), 6u);
    // Takes the renderer and both gathered systems down together. No check follows: the test
    // passes if the removal and the next frame run through.
    driver.Get("Layer").Destroy();
    driver.RunFrame();
}

} // namespace
} // namespace Engine

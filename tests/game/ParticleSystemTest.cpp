// The particle emitter's settings, lifecycle and recycling.
#include <gtest/gtest.h>

#include "ItemFixture.h"
#include "effect/ParticleSystem.h"
#include "rt/core/Trace.h"

using effect::ParticleSystem;

namespace {

// Makes the view handed to the emitter. Each call returns a new shape, so views can be moved and
// faded independently of each other.
std::shared_ptr<rt::DisplayObject> dot() {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(0xffffff);
    s->graphics().drawCircle(0, 0, 4);
    s->graphics().endFill();
    return s;
}

class ParticleSystemTest : public testbed::ItemFixture {
protected:
    // The emitter joins the scene so that frames drive it and parent() can tell whether it has
    // ended. The returned pointer keeps it readable after it has left the scene.
    std::shared_ptr<ParticleSystem> emitter(const nlohmann::json& overrides = nlohmann::json::object()) {
        auto e = std::make_shared<ParticleSystem>(dot, overrides);
        scene->addChild(e);
        return e;
    }
};

TEST_F(ParticleSystemTest, ConfigurationMergesAndWarnsOnce) {
    // Objects merge key by key: giving only y leaves the x of "emitter" at its default 0. "colour"
    // is no known setting and causes the one warning.
    auto e = emitter({{"emitter", {{"y", 30}}}, {"speed", 5}, {"colour", 1}});
    EXPECT_EQ(e->config()["emitter"], (nlohmann::json{{"x", 0}, {"y", 30}}));
    EXPECT_EQ(e->config()["speed"], 5);
    EXPECT_EQ(e->config()["colour"], 1);  // kept all the same
    EXPECT_EQ(rt::Trace::lines(), std::vector<std::string>{"WARNING:无法识别的参数 [ colour ]"});
    EXPECT_EQ(e->poolSize(), 50u);
    struct Case {
        int maxP, startP;
        size_t born;
    };
    // A start count equal to or above the maximum of 50 gives 30 births, 3 of at most 10 gives all
    // 3, and a maximum of 0 gives none even though 10 are asked for.
    for (const Case& c : {Case{50, 60, 30}, Case{50, 50, 30}, Case{10, 3, 3}, Case{0, 10, 0}}) {
        auto f = emitter({{"maxParticles", c.maxP}, {"startParticles", c.startP}});
        f->start();
        EXPECT_EQ(f->particles().size(), c.born) << c.maxP << "/" << c.startP;
    }
}

TEST_F(ParticleSystemTest, DurationStopsBirthsAndTheEmitterEndsWithItsLastParticle) {
    auto e = emitter();
    e->start(2000);
    frames(101, 20);  // just past 2 s
    EXPECT_TRUE(e->isStopped());
    size_t alive = e->particles().size();
    frames(5, 20);
    // Less or equal, since particles may also die in these 100 ms.
    EXPECT_LE(e->particles().size(), alive);  // no more births
    frames(150, 20);                          // 3 s more: lives up to 5350 ms
    EXPECT_EQ(e->parent(), scene.get());
    // Brings the total to 376 frames or 7520 ms. A particle born at 2000 ms with the longest life
    // of 5350 ms is gone by 7350 ms, so the emitter must have removed itself.
    frames(120, 20);
    EXPECT_EQ(e->parent(), nullptr);
    EXPECT_EQ(e->numChildren(), 0);
}

TEST_F(ParticleSystemTest, BoundsEndParticlesMovingOutward) {
    // Straight down, no spread: past maxY at once when moving down.
    auto down = emitter({{"emitAngle", 90},
                         {"emitAngleVariance", 0},
                         {"emitterVariance", {{"x", 0}, {"y", 0}}},
                         {"emitter", {{"y", 499}}},
                         {"maxY", "500"},
                         {"startParticles", 1},
                         {"maxParticles", 2},
                         {"createInterval", 1e9}});
    // The huge createInterval leaves the single start particle as the only one, so an empty list
    // can only mean that it was ended. It goes from 499 to about 501, past the 500 that is given
    // as a string.
    down->start();
    frame(20);  // 2 units down: over at once
    EXPECT_TRUE(down->particles().empty());
    // Straight up past it: not over.
    auto up = emitter({{"emitAngle", -90},
                       {"emitAngleVariance", 0},
                       {"emitterVariance", {{"x", 0}, {"y", 0}}},
                       {"emitter", {{"y", 501}}},
                       {"maxY", "500"},
                       {"startParticles", 1},
                       {"maxParticles", 2},
                       {"gravity", {{"y", 0}}},
                       {"createInterval", 1e9}});
    // Starts at 501, already beyond maxY, but moves inward. Without gravity nothing pulls it back
    // down, so it has to survive and cross 500.
    up->start();
    frames(5, 20);
    ASSERT_FALSE(up->particles().empty());
    EXPECT_LT(up->particles()[0].view->y(), 500);
}

TEST_F(ParticleSystemTest, PausedKeepsMovingAndNeverEnds) {
    auto e = emitter({{"lifespan", 200}, {"lifespanVariance", 0}});
    e->start();
    double y0 = e->particles()[0].view->y();
    e->pause(true);
    e->stop();
    frame(20);
    EXPECT_NE(e->particles()[0].view->y(), y0);
    // 1000 ms against a life of 200 ms: the particles still age and die while paused, only the
    // emitter's own end is held back until pause(false).
    frames(50, 20);
    EXPECT_TRUE(e->particles().empty());
    EXPECT_EQ(e->parent(), scene.get());  // paused: stays
    e->pause(false);
    frame(20);
    EXPECT_EQ(e->parent(), nullptr);
}

TEST_F(ParticleSystemTest, ParticlesWithoutLifeAreRemovedNotDividedBy) {
    // Zero would divide by zero and a negative life would turn the rates round. The scale change
    // from 1 to 2 makes sure that a rate computed anyway would not be 0.
    for (double life : {0.0, -300.0}) {
        auto e = emitter({{"lifespan", life}, {"lifespanVariance", 0}, {"startScale", 1}, {"endScale", 2}});
        e->start();
        frame(20);
        for (const auto& p : e->particles()) {
            EXPECT_EQ(p.scaleRate, 0);
            EXPECT_EQ(p.alphaRate, 0);
        }
        e->stop();
        frame(20);
        EXPECT_EQ(e->parent(), nullptr);
    }
    // Fading after the life ends: from nearly full to none.
    auto f = emitter(
        {{"lifespan", 100}, {"lifespanVariance", 0}, {"fadeOut", 200}, {"startParticles", 1}, {"createInterval", 1e9}});
    f->start();
    frames(6, 20);  // 120 ms lived, then 20 of the fade
    ASSERT_FALSE(f->particles().empty());
    // 20 of 200 ms faded: 1 - 20 / 200 = 0.9.
    EXPECT_NEAR(f->particles()[0].alpha, 0.9, 1e-9);
}

TEST_F(ParticleSystemTest, StopNowEndsAtOnce) {
    auto e = emitter();
    e->start();
    // No frame runs before the checks, so the removal has to happen inside stop itself, with
    // particles still alive.
    e->stop(true);
    EXPECT_EQ(e->parent(), nullptr);
    EXPECT_FALSE(e->isStepping());
}

}  // namespace

#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "effect/Particle.h"
#include "rt/display/Container.h"

namespace rt {
class Event;
}

namespace effect {

// A particle emitter: spawns up to maxParticles views from a pool, moves each
// under a start velocity and a constant acceleration, fades and scales it over
// its life and recycles it. Runs on the display's per-frame event and the
// millisecond clock. It ends itself (leaving its parent) once stopped and empty.
class ParticleSystem : public rt::Sprite {
public:
    using ViewFactory = std::function<std::shared_ptr<rt::DisplayObject>()>;
    // A particle view may offer this; it is called at each birth.
    class Resettable {
    public:
        virtual ~Resettable() = default;
        virtual void reset() = 0;
    };

    static const nlohmann::json& defaults();

    // overrides: an object of configuration keys; "emitter", "gravity" and
    // "emitterVariance" are merged field by field, any other key replaces.
    ParticleSystem(ViewFactory viewClass, const nlohmann::json& overrides = nlohmann::json::object());
    ~ParticleSystem() override;

    const nlohmann::json& config() const { return config_; }

    void emitter(const rt::Point& pt);
    void start(double duration = -1);
    void pause(bool flag);
    void stop(bool now = false);
    bool isStarting() const { return isStarting_; }
    bool isStopped() const { return isStopped_; }
    bool isPaused() const { return paused_; }
    bool isStepping() const { return stepping_; }

    const std::vector<Particle>& particles() const { return particles_; }
    size_t poolSize() const { return particlePools_.size(); }
    double totalTimes() const { return totalTimes_; }

private:
    struct Settings {
        rt::Point emitter, emitterVariance, gravity;
        double emitAngle = 0, emitAngleVariance = 0, speed = 0;
        double lifespan = 0, lifespanVariance = 0;
        double startAlpha = 1, endAlpha = 1;
        double startScale = 1, startScaleVars = 0;
        std::optional<double> endScale;
        double endScaleVars = 0;
        double fadeOut = 0;
        std::optional<double> minX, maxX, minY, maxY;
        int maxParticles = 0, startParticles = 0;
        double createInterval = 0, createVars = 0;
        bool randomFrame = false;
    };

    void read();
    void born();
    void onEnterFrame(rt::Event& e);
    void setStepping(bool on);
    void end();

    ViewFactory viewClass_;
    nlohmann::json config_;
    Settings s_;
    std::vector<std::shared_ptr<rt::DisplayObject>> particlePools_;
    std::vector<Particle> particles_;
    uint32_t lastStamp_ = 0;
    double totalTimes_ = 0;
    double createInterval_ = 0;
    double duration_ = -1;
    bool isStarting_ = false;
    bool isStopped_ = false;
    bool paused_ = false;
    bool stepping_ = false;
};

}  // namespace effect

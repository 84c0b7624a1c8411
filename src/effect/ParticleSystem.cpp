/*
 * Emits, moves and recycles particles on the per-frame event, with settings merged from JSON over
 * the defaults. The constructor builds the views up front; each is then held by particlePools_ or
 * by one Particle in particles_, and born(), onEnterFrame() and end() move it between the two.
 * start() hooks the frame event, each frame births, steps and sweeps, and end() unhooks it and
 * leaves the parent. The running code reads s_, not config_, so a later change must reach both, as
 * emitter() does.
 */
#include "effect/ParticleSystem.h"

#include <cmath>
#include <string>

#include "log.h"
#include "rt/core/Trace.h"
#include "rt/events/Event.h"
#include "rt/time/Clock.h"
#include "rt/time/Random.h"
#include "rt/timeline/MovieClip.h"

namespace effect {

namespace {

constexpr double PI = 3.14159265358979323846;

// value + (0.5 - r) * spread: half the spread either way.
double spread(double value, double by) {
    // With 5000 and 700, r = 0 gives 5350 and r = 0.5 gives 5000.
    return value + (0.5 - rt::random01()) * by;
}

double number(const nlohmann::json& v, double fallback) {
    // Numeric strings also get the fallback here, unlike in optionalNumber().
    return v.is_number() ? v.get<double>() : fallback;
}

rt::Point point(const nlohmann::json& v) {
    // A value that is no object becomes (0, 0), not the default point: a null "gravity" switches
    // gravity off.
    if (!v.is_object()) return {};
    return {number(v.value("x", nlohmann::json()), 0), number(v.value("y", nlohmann::json()), 0)};
}

// A number, or empty: null, "" and anything that reads as no number.
std::optional<double> optionalNumber(const nlohmann::json& v) {
    if (v.is_number()) return v.get<double>();
    if (!v.is_string()) return std::nullopt;
    const std::string& text = v.get_ref<const std::string&>();
    if (text.empty()) return std::nullopt;
    // stod throws on text without a number and on values out of range; both end as empty.
    try {
        size_t used = 0;
        double d = std::stod(text, &used);
        // The whole text must be used, so "12px" is rejected although stod reads 12 from it;
        // isfinite drops "inf" and "nan".
        if (used == text.size() && std::isfinite(d)) return d;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

// Doubles as the list of known keys: the constructor warns about others but still stores them.
const nlohmann::json& ParticleSystem::defaults() {
    static const nlohmann::json d = {
        {"emitter", {{"x", 0}, {"y", 0}}},
        {"emitterVariance", {{"x", 10}, {"y", 2}}},
        {"emitAngle", -90},
        {"emitAngleVariance", 30},
        {"speed", 100},
        {"gravity", {{"x", 0}, {"y", 40}}},
        {"lifespan", 5000},
        {"lifespanVariance", 700},
        {"startAlpha", 0.8},
        {"endAlpha", 1},
        {"startScale", 1},
        {"startScaleVars", 0},
        {"endScale", 1},
        {"endScaleVars", 0},
        {"fadeOut", 0},
        {"minX", ""},
        {"maxX", ""},
        {"minY", ""},
        {"maxY", ""},
        {"maxParticles", 50},
        {"startParticles", 10},
        {"createInterval", 100},
        {"createVars", 50},
        {"randomFrame", false},
        // Accepted, with no effect.
        {"startColor", {{"red", 1}, {"green", 1}, {"blue", 1}, {"alpha", 1}}},
        {"startColorVariance", {{"red", 0}, {"green", 0}, {"blue", 0}, {"alpha", 0}}},
        {"finishColor", {{"red", 1}, {"green", 1}, {"blue", 1}, {"alpha", 1}}},
        {"finishColorVariance", {{"red", 0}, {"green", 0}, {"blue", 0}, {"alpha", 0}}},
        {"startParticleSize", 20},
        {"startParticleSizeVariance", 0},
        {"finishParticleSize", 20},
        {"finishParticleSizeVariance", 0},
        {"rotationStart", 0},
        {"rotationStartVariance", 0},
        {"rotationEnd", 0},
        {"rotationEndVariance", 0},
        {"maxRadius", 0},
        {"maxRadiusVariance", 0},
        {"minRadius", 0},
        {"minRadiusVariance", 0},
        {"rotatePerSecond", 0},
        {"rotatePerSecondVariance", 0},
        {"radialAcceleration", 0},
        {"radialAccelVariance", 0},
        {"tangentialAcceleration", 0},
        {"tangentialAccelVariance", 0},
        {"blendFuncSource", 1},
        {"blendFuncDestination", 771},
        {"emitterType", 0},
        {"speedVariance", 0},
        {"duration", -1},
    };
    return d;
}

ParticleSystem::ParticleSystem(ViewFactory viewClass, const nlohmann::json& overrides)
    : viewClass_(std::move(viewClass)), config_(defaults()) {
    setClassName("effect.ParticleSystem");
    setMouseEnabled(false);
    setMouseChildren(false);
    if (overrides.is_object()) {
        for (const auto& [key, value] : overrides.items()) {
            if (!config_.contains(key)) rt::trace("WARNING:无法识别的参数 [ " + key + " ]");
            if ((key == "emitter" || key == "gravity" || key == "emitterVariance") && value.is_object()) {
                // Keeps the fields not named: {"y": 0} for "emitterVariance" leaves x at 10.
                for (const auto& [field, v] : value.items()) config_[key][field] = v;
            } else {
                config_[key] = value;
            }
        }
    } else if (!overrides.is_null()) {
        log(this, "Error overrides are not an object");
    }
    // Must precede the loop, which takes its count from s_.maxParticles.
    read();
    for (int i = 0; i < s_.maxParticles; ++i) {
        std::shared_ptr<rt::DisplayObject> view = viewClass_ ? viewClass_() : nullptr;
        if (!view) {
            log(this, "Error no particle view");
            // The system still works with the views made so far, since born() does nothing once
            // the pool is empty.
            break;
        }
        view->setCacheAsBitmap(true);
        view->setVisible(false);
        addChild(view);
        particlePools_.push_back(view);
    }
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::read() {
    const nlohmann::json& c = config_;
    // The const operator[] needs an existing key; config_ starts as a copy of the defaults and no
    // key is ever removed. A value of the wrong type falls back to its default.
    auto num = [&c](const char* key) { return number(c[key], number(defaults()[key], 0)); };
    s_.emitter = point(c["emitter"]);
    s_.emitterVariance = point(c["emitterVariance"]);
    s_.gravity = point(c["gravity"]);
    s_.emitAngle = num("emitAngle");
    s_.emitAngleVariance = num("emitAngleVariance");
    s_.speed = num("speed");
    s_.lifespan = num("lifespan");
    s_.lifespanVariance = num("lifespanVariance");
    s_.startAlpha = num("startAlpha");
    s_.endAlpha = num("endAlpha");
    s_.startScale = num("startScale");
    s_.startScaleVars = num("startScaleVars");
    // Empty means no end scale: born() then keeps the birth scale for the whole life.
    s_.endScale = optionalNumber(c["endScale"]);
    s_.endScaleVars = num("endScaleVars");
    s_.fadeOut = num("fadeOut");
    s_.minX = optionalNumber(c["minX"]);
    s_.maxX = optionalNumber(c["maxX"]);
    s_.minY = optionalNumber(c["minY"]);
    s_.maxY = optionalNumber(c["maxY"]);
    double maxP = num("maxParticles");
    // Capped before the cast, because converting a double too large for int is undefined. Zero and
    // negative values give 0.
    s_.maxParticles = maxP > 0 ? static_cast<int>(std::min(maxP, 100000.0)) : 0;
    double startP = num("startParticles");
    s_.startParticles = startP > 0 ? static_cast<int>(std::min(startP, 100000.0)) : 0;
    // Leaves room for births by interval: 80 starters with a maximum of 50 become 30.
    if (s_.startParticles >= s_.maxParticles) s_.startParticles = static_cast<int>(s_.maxParticles * 0.6);
    s_.createInterval = num("createInterval");
    s_.createVars = num("createVars");
    s_.randomFrame = c["randomFrame"].is_boolean() && c["randomFrame"].get<bool>();
}

void ParticleSystem::emitter(const rt::Point& pt) {
    // Affects later births only; living particles keep their course.
    s_.emitter = pt;
    config_["emitter"] = {{"x", pt.x}, {"y", pt.y}};
}

void ParticleSystem::born() {
    if (particlePools_.empty()) return;
    std::shared_ptr<rt::DisplayObject> view = particlePools_.front();
    // Taken from the front while returned views join the back, so the view that has rested longest
    // is reused first.
    particlePools_.erase(particlePools_.begin());
    // Runs before the position, scale and alpha are set, so a reset cannot undo them.
    if (auto* r = dynamic_cast<Resettable*>(view.get())) r->reset();

    Particle p;
    p.view = view;
    p.scale = spread(s_.startScale, s_.startScaleVars);
    double endScale = s_.endScale ? spread(*s_.endScale, s_.endScaleVars) : p.scale;
    view->setPosition(spread(s_.emitter.x, s_.emitterVariance.x), spread(s_.emitter.y, s_.emitterVariance.y));
    // At exactly -90 degrees and speed 100, vx is about 0 and vy is -100; a gravity of 40 in y
    // then brings vy to zero after 2.5 seconds.
    double angle = spread(s_.emitAngle, s_.emitAngleVariance) * PI / 180;
    p.vx = s_.speed * std::cos(angle);
    p.vy = s_.speed * std::sin(angle);
    p.ax = s_.gravity.x;
    p.ay = s_.gravity.y;
    p.life = std::trunc(spread(s_.lifespan, s_.lifespanVariance));
    p.alpha = s_.startAlpha;
    p.fadeOut = s_.fadeOut;
    p.fadeLeft = s_.fadeOut;
    p.minX = s_.minX;
    p.maxX = s_.maxX;
    p.minY = s_.minY;
    p.maxY = s_.maxY;
    // A particle without life is over already but still joins particles_ below; the sweep in
    // onEnterFrame() returns its view to the pool.
    p.setEnds(endScale, s_.endAlpha);

    if (auto* clip = dynamic_cast<rt::MovieClip*>(view.get())) {
        int frames = std::max(1, clip->totalFrames());
        int frame = 1;
        // Frames count from 1: with 4 frames, 0.6 gives 1 + 2 = 3. The min keeps the result within
        // the last frame.
        if (s_.randomFrame) frame = 1 + std::min(frames - 1, static_cast<int>(rt::random01() * frames));
        clip->gotoAndStop(frame);
    }
    view->setVisible(true);
    particles_.push_back(std::move(p));
}

void ParticleSystem::start(double duration) {
    // Taken once per object, as nothing clears isStarting_; a later call ignores its duration
    // argument.
    if (!isStarting_) {
        isStarting_ = true;
        duration_ = duration;
        totalTimes_ = 0;
        createInterval_ = 0;
        lastStamp_ = rt::nowMs();
        for (int i = 0; i < s_.startParticles; ++i) born();
        setStepping(true);
        return;
    }
    // Running already: only the stop is undone.
    isStopped_ = false;
    if (!stepping_) {
        // Without a new stamp the first step would cover all the time spent ended.
        lastStamp_ = rt::nowMs();
        // Ended before: the pool's views come back as children.
        for (const auto& view : particlePools_) {
            if (view->parent() != this) addChild(view);
        }
        setStepping(true);
    }
}

void ParticleSystem::pause(bool flag) {
    // Holds back births and the automatic end only: living particles keep moving and the duration
    // keeps running.
    paused_ = flag;
}

void ParticleSystem::stop(bool now) {
    // Without now, living particles finish their lives and onEnterFrame() calls end() when none is
    // left.
    isStopped_ = true;
    if (now) end();
}

void ParticleSystem::setStepping(bool on) {
    // Keeps the flag and the frame listener in step when the state is already as asked.
    if (on == stepping_) return;
    stepping_ = on;
    if (on) {
        addEventListener(rt::Event::ENTER_FRAME, this, &ParticleSystem::onEnterFrame);
    } else {
        removeEventListener(rt::Event::ENTER_FRAME, this, &ParticleSystem::onEnterFrame);
    }
}

void ParticleSystem::onEnterFrame(rt::Event&) {
    auto keep = keepAlive();  // ending takes it off its parent
    uint32_t now = rt::nowMs();
    // Subtracted as unsigned before the conversion, so a wrapping clock still gives the right
    // difference.
    double dt = static_cast<double>(now - lastStamp_);
    lastStamp_ = now;
    totalTimes_ += dt;
    createInterval_ -= dt;
    if (duration_ > 0 && totalTimes_ > duration_) isStopped_ = true;

    if (!isStopped_ && !paused_) {
        int alive = static_cast<int>(particles_.size());
        // Below the starting count the gap is filled in one frame, whatever the interval; above
        // it, at most one is born per frame.
        if (alive < s_.startParticles) {
            for (int i = alive; i < s_.startParticles; ++i) born();
        } else if (createInterval_ <= 0 && (duration_ < 0 || totalTimes_ < duration_) && alive < s_.maxParticles) {
            born();
            // By default 100 with a spread of 50, so about 75 to 125 ms. It is set afresh, not
            // added to, so a long frame is not made up for by extra births.
            createInterval_ = spread(s_.createInterval, s_.createVars);
        }
    }

    // Walks backwards so that an erase shifts only particles already stepped. Those born in this
    // frame are stepped too.
    for (size_t i = particles_.size(); i-- > 0;) {
        Particle& p = particles_[i];
        p.step(dt);
        if (!p.over) continue;
        p.view->setVisible(false);
        // Saved before the erase, after which p no longer refers to this particle.
        particlePools_.push_back(p.view);
        particles_.erase(particles_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // A paused system stays on its parent even when stopped and empty.
    if (paused_) return;
    if (particles_.empty() && isStopped_) end();
}

void ParticleSystem::end() {
    setStepping(false);
    for (Particle& p : particles_) {
        p.view->setVisible(false);
        particlePools_.push_back(p.view);
    }
    particles_.clear();
    // Detached views stay alive through particlePools_, from which start() adds them back.
    removeChildren();
    // Comes last, because the parent may hold the last reference to this object.
    if (auto* p = parent()) p->removeChild(this);
}

}  // namespace effect

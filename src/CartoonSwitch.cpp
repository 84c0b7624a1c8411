/*
 * Starts the cartoon section at most once per run. start() installs the screens and, when enabled,
 * listens to the ticker; check() then polls until both configuration parts are there, stops
 * listening and loads the section.
 */
#include "CartoonSwitch.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "controller/ExternalResManager.h"
#include "controller/MoviesController.h"
#include "core/Ticker.h"
#include "log.h"
#include "ui/movies/MovieSection.h"

CartoonSwitch& CartoonSwitch::getInstance() {
    static CartoonSwitch* instance = new CartoonSwitch();  // lives for the run
    return *instance;
}

CartoonSwitch::CartoonSwitch() {
    setClassName("CartoonSwitch");
}

bool CartoonSwitch::enabledByEnvironment() {
    const char* v = std::getenv(ENV);
    // The match is exact: "ON" or "1" leaves the section off.
    return v && std::string(v) == "on";
}

void CartoonSwitch::start(rt::Container* container, bool enabled) {
    if (started_) return;
    // Set even when the section stays off, so a later call with enabled true does nothing.
    started_ = true;
    controller::MoviesController::getInstance().setScreens(std::make_shared<ui::movies::MovieSection>());
    if (!enabled || !container) return;
    container_ = container;
    waiting_ = true;
    log(this, "cartoons on; waiting for the app information");
    core::Ticker::getInstance().addListener(
        "CartoonSwitch", [this](core::TickInfo&) { check(); }, this);
}

void CartoonSwitch::check() {
    auto& info = controller::ExternalResManager::getInstance();
    auto movies = info.getMoviesConfig();
    auto setting = info.getMovieSetting();
    // Either part may be missing on a given tick; the listener stays until both are present.
    if (movies.is_null() || setting.is_null()) return;
    waiting_ = false;
    // Removed before load(), so the section is loaded only once.
    core::Ticker::getInstance().removeListener("CartoonSwitch", this);
    controller::MoviesController::getInstance().load(PACKAGE, container_.get(), movies, setting);
}

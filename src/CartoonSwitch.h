#pragma once
#include "rt/core/Object.h"
#include "rt/display/Container.h"

// Turns the cartoon section on when the app is started with
// PLAYHALL_CARTOONS=on: once the app information has brought its "movies"
// and "movieSetting" parts, the section is loaded with them over the screen
// container. Off by default, so the game runs without the section.
class CartoonSwitch : public rt::Object {
public:
    static constexpr const char* ENV = "PLAYHALL_CARTOONS";
    static constexpr const char* PACKAGE = "moviesUI";

    static CartoonSwitch& getInstance();
    static bool enabledByEnvironment();

    // Installs the section's screens and, when enabled, waits for the app
    // information. Only the first call counts.
    void start(rt::Container* container, bool enabled);
    bool waiting() const { return waiting_; }

private:
    CartoonSwitch();
    void check();

    bool started_ = false;
    bool waiting_ = false;
    rt::Weak<rt::Container> container_;
};

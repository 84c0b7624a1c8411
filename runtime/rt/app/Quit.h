#pragma once
#include <functional>

namespace rt {

// Asks the program to end after this frame, as closing the window does
// (headless runs end with their script instead and ignore it).
void requestQuit();
// What requestQuit() does instead, for tests; null restores the default.
void setQuitHandler(std::function<void()> handler);

}  // namespace rt

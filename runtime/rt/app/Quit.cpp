/*
 * Hands a quit request to the installed handler or, without one, posts SDL_QUIT, provided SDL's
 * events or video are up to receive it.
 */
#include "rt/app/Quit.h"

#include <SDL.h>

#include "rt/core/Trace.h"

namespace rt {
namespace {
std::function<void()>& handler() {
    static std::function<void()> h;
    return h;
}
}  // namespace

void requestQuit() {
    if (handler()) return handler()();
    trace("quit requested");
    if (SDL_WasInit(SDL_INIT_EVENTS) || SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
}

void setQuitHandler(std::function<void()> h) {
    handler() = std::move(h);
}

}  // namespace rt

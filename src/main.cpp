// The game executable: a window, or headless with --headless.
#include <memory>

#include "app/App.h"
#include "app/DemoScene.h"

namespace game {
void registerGameClasses();
}

int main(int argc, char** argv) {
    game::registerGameClasses();
    // Until the game registers its document class, the window shows the demo.
    rt::App app("MainApplication", [] { return std::make_shared<rt::DemoScene>(); });
    return app.run(argc, argv);
}

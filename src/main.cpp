// The game executable: a window, or headless with --headless.
#include "rt/app/App.h"
#include "rt/app/DemoScene.h"
#include "rt/registry/ClassRegistry.h"

namespace game {
void registerGameClasses();
}

int main(int argc, char** argv) {
    game::registerGameClasses();
    // The runtime's drag demo stays reachable with --main DemoScene.
    rt::ClassRegistry::add<rt::DemoScene>("DemoScene");
    rt::App app("MainApplication", nullptr);
    return app.run(argc, argv);
}

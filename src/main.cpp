// The game executable: a window, or headless with --headless.
#include "app/App.h"
#include "app/DemoScene.h"
#include "registry/ClassRegistry.h"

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

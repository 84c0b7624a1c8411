// The test bed: the game's classes with a stand-in floor as the document
// clip, so items and drop targets can be played with before the real floor.
#include "TestFloor.h"
#include "rt/app/App.h"
#include "rt/registry/ClassRegistry.h"

namespace game {
void registerGameClasses();
}

int main(int argc, char** argv) {
    game::registerGameClasses();
    rt::ClassRegistry::add<testbed::TestFloor>("testbed.TestFloor");
    rt::App app("testbed.TestFloor", nullptr);
    return app.run(argc, argv);
}

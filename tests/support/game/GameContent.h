#pragma once
// The game's classes and art, and the tests' own documents, loaded once for
// the whole test run.
#include <string>

#include "rt/assets/Library.h"
#include "rt/registry/ClassRegistry.h"

namespace game {
void registerGameClasses();
}

namespace testbed {

// Registers the game's classes unless className is known already, and loads
// the art document (ASSETS_DIR of the game tests) unless symbol is there.
inline void loadGameContent(const std::string& className, const std::string& symbol) {
    if (!rt::ClassRegistry::has(className)) game::registerGameClasses();
    if (!rt::Library::instance().has(symbol)) rt::Library::instance().loadFolder(std::string(ASSETS_DIR) + "/document");
}

inline void loadGameContent(const std::string& classAndSymbol) {
    loadGameContent(classAndSymbol, classAndSymbol);
}

// Loads the test document folder (under TEST_DATA_DIR of the game tests)
// unless symbol is there.
inline void loadTestDocument(const std::string& folder, const std::string& symbol) {
    if (!rt::Library::instance().has(symbol))
        rt::Library::instance().loadFolder(std::string(TEST_DATA_DIR) + "/" + folder);
}

}  // namespace testbed

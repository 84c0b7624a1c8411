// Registers the game's classes with the runtime's class registry.
namespace game {
void registerGameClasses() {}
}  // namespace game

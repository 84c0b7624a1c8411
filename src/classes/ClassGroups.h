#pragma once

// The game's classes, registered in groups by the part of the game they belong
// to; registerGameClasses calls every group once at start-up.
namespace game {

void registerPersonClasses();       // dolls, what they wear, hold and eat
void registerPanelClasses();        // the doll panel
void registerWorldClasses();        // the worlds' floors, night layers and overlay buttons
void registerHallToyClasses();      // hall scenery, tap toys and shared tap decorations
void registerHallMachineClasses();  // cash machine, kiosk and hall food
void registerHallSeatClasses();
void registerLuggageClasses();
void registerHatClasses();  // hats, souvenirs, clothes packs, bubbles and balloons  // suitcases, tags, trolley,
                            // security belt     // seats, counters, grill, bins, stairs, escalators

}  // namespace game

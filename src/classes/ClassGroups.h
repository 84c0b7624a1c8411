#pragma once

// The game's classes, registered in groups by the part of the game they belong
// to; registerGameClasses calls every group once at start-up.
namespace game {

void registerPersonClasses();       // dolls, what they wear, hold and eat
void registerPanelClasses();        // the doll panel
void registerWorldClasses();        // the worlds' floors, night layers and overlay buttons
void registerHallToyClasses();      // hall scenery, tap toys and shared tap decorations
void registerHallMachineClasses();  // cash machine, kiosk and hall food
void registerHallSeatClasses();     // seats, counters, grill, bins, stairs, escalators
void registerLuggageClasses();      // suitcases, tags, trolley, security belt
void registerHatClasses();          // hats, souvenirs, clothes packs, bubbles and balloons
void registerCoffeeClasses();       // coffee shop, tea cups and tea bags
void registerWaterClasses();        // water machine, cups, juicer and camera

}  // namespace game

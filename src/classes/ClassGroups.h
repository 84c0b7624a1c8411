#pragma once

// The game's classes, registered in groups by the part of the game they belong
// to; registerGameClasses calls every group once at start-up.
//
// A numbered family ("ui.hats.Hat1" to "ui.hats.Hat19") is one class whose
// constructor takes its dotted name and number; it builds its timeline from
// the symbol of that name and keeps whatever differs by number (a frame, a
// slot, a table row) in the class:
//     Hat(const std::string& dottedName, int hatId);               // the class
//     ClassRegistry::addNumbered<ui::base::Hat>("ui.hats.Hat", 1, 19);  // here
// with a list for gaps ({20, 23, 181}); a class made with its name alone
// (members that differ only in their art) registers the same way. Names that
// differ by more than a number use addNamed<T>(dottedName, args...). A member
// with behaviour of its own keeps its own class and its own line (Hat10).
namespace game {

void registerPersonClasses();       // dolls, what they wear, hold and eat
void registerPanelClasses();        // the doll panel
void registerWorldClasses();        // the worlds' floors, night layers and overlay buttons
void registerEgyptClasses();        // Egypt's furniture, and the boats and levers of Egypt and the Aegean island
void registerHallToyClasses();      // hall scenery, tap toys and shared tap decorations
void registerHallMachineClasses();  // cash machine, kiosk and hall food
void registerHallSeatClasses();     // seats, counters, grill, bins, stairs, escalators
void registerLuggageClasses();      // suitcases, tags, trolley, security belt
void registerHatClasses();          // hats, souvenirs, clothes packs, bubbles and balloons
void registerCoffeeClasses();       // coffee shop, tea cups and tea bags
void registerWaterClasses();        // water machine, cups, juicer and camera
void registerAmazonClasses();       // the Amazon forest's furniture, puzzle and creatures
void registerAntarcticClasses();    // Antarctica's games, cabin and outdoors

}  // namespace game

#pragma once
#include <memory>

#include "display/Container.h"

namespace ui {

// The cross-promotion overlay. Until its art and buttons are built it is an
// empty layer that lets every press through; it keeps which of its buttons
// the current mode shows. Hidden at construction.
class CrossPromo : public rt::Sprite {
public:
    static std::shared_ptr<CrossPromo> getInstance();

    // true: game mode (map button); false: start-screen mode (rate and
    // more-apps buttons, promotion column). Either way the overlay shows.
    void setAsGame(bool flag);
    void hideMapAndBack();
    // The map button shows with the flag, the back button without it.
    void showBack(bool flag);
    void hideBack(bool flag);

    bool isGame() const { return isGame_; }
    bool mapVisible() const { return map_; }
    bool backVisible() const { return back_; }
    bool rateVisible() const { return rate_; }
    bool moreVisible() const { return more_; }
    bool columnVisible() const { return column_; }
    // The return-to-start button that would send "Back2Main"; never shown.
    bool homeVisible() const { return false; }

private:
    CrossPromo();

    bool isGame_ = false;
    // Start-screen mode until told otherwise.
    bool map_ = false, back_ = false, rate_ = true, more_ = true, column_ = true;
};

}  // namespace ui

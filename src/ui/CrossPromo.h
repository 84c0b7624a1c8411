#pragma once
#include <memory>

#include "rt/display/Container.h"

namespace controller {
class AutoResize;
}

namespace ui {

// The cross-promotion overlay above every screen. Its map button (hall)
// asks for an interstitial and opens the sibling map; its back button
// (worlds) sends BACK on the overlay, which the game answers by returning to
// the hall. Until the rest of its art is built
// the rate and more-apps buttons and the promotion column are states only.
// Hidden at construction; presses outside its buttons go through.
class CrossPromo : public rt::Sprite {
public:
    static constexpr double BUTTON_X = 110;  // design point of both corner buttons
    static constexpr double BUTTON_Y = 100;
    static constexpr double BUTTON_RADIUS = 62;
    static constexpr const char* BACK = "CrossPromoBack";  // not bubbling

    static std::shared_ptr<CrossPromo> getInstance();
    ~CrossPromo() override;

    // true: game mode (map button); false: start-screen mode (rate and
    // more-apps buttons, promotion column). Either way the overlay shows.
    void setAsGame(bool flag);
    void hideMapAndBack();
    // The map button shows with the flag, the back button without it.
    void showBack(bool flag);
    // The back button shows without the flag.
    void hideBack(bool flag);

    bool isGame() const { return isGame_; }
    bool mapVisible() const;
    bool backVisible() const;
    bool rateVisible() const { return rate_; }
    bool moreVisible() const { return more_; }
    bool columnVisible() const { return column_; }
    // The return-to-start button that would send "Back2Main"; never shown.
    bool homeVisible() const { return false; }

    rt::Sprite* btnMap() const { return btnMap_.get(); }
    rt::Sprite* btnBack() const { return btnBack_.get(); }

private:
    CrossPromo();
    void onMapClick(rt::Event& e);
    void onBackClick(rt::Event& e);

    bool isGame_ = false;
    // Start-screen mode until told otherwise.
    bool rate_ = true, more_ = true, column_ = true;
    std::shared_ptr<rt::Sprite> btnMap_, btnBack_;
    std::shared_ptr<controller::AutoResize> mapPin_, backPin_;
};

}  // namespace ui

#pragma once
#include <memory>
#include <string>

#include "rt/display/Container.h"
#include "ui/base/DropContainer.h"

namespace ui::base {

// A boat between two worlds: persons dropped in the boarding zone sit on its
// seat line; pulled away by its lever it sails off the world's edge and
// reports its passengers ("PersonInDoor") for the world at its route's end;
// put on screen while a boat trip arrives it takes the passengers aboard and
// sails in to its dock. Both worlds' boats share one seat geometry, so a
// passenger keeps its seat across the trip.
class BaseBoat : public DropContainer {
public:
    static constexpr double SAIL_SECONDS = 1;
    // The boarding zone (feet, boat coordinates) and the seats.
    static constexpr double BOARD_LEFT = -233, BOARD_RIGHT = 297, BOARD_BOTTOM = 142;
    static constexpr double SEAT_LEFT = -91, SEAT_RIGHT = 238, SEAT_LINE = 48;

    struct Route {
        double dock = 0;  // floor x where it rests
        double away = 0;  // floor x off the world's edge
        std::string store;  // the world its passengers go to
    };

    // The passengers, in order.
    std::shared_ptr<rt::Sprite> seat;

    const Route& route() const { return route_; }
    bool isSailing() const { return sailing_; }

    // Sails out. reporter stands in for the boat's reports while the floor has
    // the boat off the display (its lever, which is on screen).
    void doSail(rt::DisplayObject* reporter = nullptr);

    rt::Rect getPlaceArea() override { return {-320, -100, 661, 265}; }
    bool canAcceptItem(const vo::TouchedPointItem& item) override;
    void handleDrop(const vo::TouchedPointItem& item) override;

protected:
    BaseBoat(const std::string& symbolName, Route route);

private:
    void onAddedToStage(rt::Event& e);
    void onSailedOut();
    void sailTo(double x, std::function<void()> done);
    void report(rt::Event& e);
    void hook(bool on);

    Route route_;
    bool sailing_ = false;
    rt::Weak<rt::DisplayObject> reporter_;
};

}  // namespace ui::base

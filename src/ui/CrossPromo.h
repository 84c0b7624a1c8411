#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/MessageData.h"
#include "rt/display/Container.h"
#include "rt/timeline/MovieClip.h"

namespace controller {
class AutoResize;
class WebView;
}  // namespace controller

namespace ui {

// The overlay above every screen: the rate button and the promotion column on
// the start screen, the map button in the hall, the back button in a world.
// It also carries the more-apps, privacy, collection and return-to-start
// buttons, which no mode of this game shows. Its back button sends BACK on
// the overlay, which the game answers by returning to the hall.
// Hidden at construction; presses outside its buttons and tiles go through.
class CrossPromo : public rt::Sprite {
public:
    static constexpr double BUTTON_X = 110;  // design point of both corner buttons
    static constexpr double BUTTON_Y = 100;
    static constexpr double BUTTON_RADIUS = 62;
    static constexpr double TILE = 200;                    // a tile's height in design units
    static constexpr double COLUMN_X = 120;                // the tiles' centre from the left edge
    static constexpr const char* BACK = "CrossPromoBack";  // not bubbling
    static constexpr const char* BACK2MAIN = "Back2Main";  // bubbling
    static constexpr const char* PRIVACY_PAGE = "/app-privacy1.html";
    static constexpr const char* MORE_APPS_PAGE = "/appresource/pages/moreapps.html#id=";

    static std::shared_ptr<CrossPromo> getInstance();
    ~CrossPromo() override;

    // true: game mode (map button); false: start-screen mode (rate and
    // more-apps buttons, promotion column, rebuilt from the next window).
    // Either way the overlay shows.
    void setAsGame(bool flag);
    void hideMapAndBack();
    // The map button shows with the flag, the back button without it.
    void showBack(bool flag);
    // The back button shows without the flag.
    void hideBack(bool flag);
    // Rebuilds the column from the next window of tiles.
    void initCrosspromos();

    bool isGame() const { return isGame_; }
    bool mapVisible() const;
    bool backVisible() const;
    bool rateVisible() const;
    bool moreVisible() const;
    bool columnVisible() const;
    bool homeVisible() const;

    rt::Sprite* btnMap() const { return btnMap_.get(); }
    rt::Sprite* btnBack() const { return btnBack_.get(); }
    rt::Sprite* btnRate() const { return btnRate_.get(); }
    rt::Sprite* btnMore() const { return btnMore_.get(); }
    rt::Sprite* btnPolicy() const { return btnPolicy_.get(); }
    rt::MovieClip* btnCollection() const { return btnCollection_.get(); }
    rt::Sprite* btnHome() const { return btnHome_.get(); }
    rt::Sprite* cpItemsLayer() const { return cpItemsLayer_.get(); }
    controller::WebView* parentWeb() const { return parentWeb_.get(); }
    controller::WebView* appsWeb() const { return appsWeb_.get(); }

    // One tile of the column.
    struct Tile {
        rt::DisplayObjectPtr view;
        double initScale = 1;
        std::string link;
    };
    const std::vector<Tile>& tiles() const { return tiles_; }

private:
    CrossPromo();
    void onAdded(rt::Event& e);
    void onResize(core::MessageData&) { layout(); }
    void layout();
    void onMapClick(rt::Event& e);
    void onBackClick(rt::Event& e);
    void onRateClick(rt::Event& e);
    void onMoreClick(rt::Event& e);
    void onPolicyClick(rt::Event& e);
    void onCollectionClick(rt::Event& e);
    void onHomeClick(rt::Event& e);
    void onTileClick(size_t index);
    void clearTiles();
    void openPage(std::shared_ptr<controller::WebView>& view, const std::string& path);
    rt::Rect webViewport() const;

    bool isGame_ = false;
    bool started_ = false;
    std::shared_ptr<rt::Sprite> btnMap_, btnBack_, btnRate_, btnMore_, btnPolicy_, btnHome_, cpItemsLayer_;
    std::shared_ptr<rt::MovieClip> btnCollection_;
    std::vector<std::shared_ptr<controller::AutoResize>> pins_;
    std::vector<Tile> tiles_;
    std::vector<rt::ListenerId> tileClicks_;
    std::shared_ptr<controller::WebView> parentWeb_, appsWeb_;
};

}  // namespace ui

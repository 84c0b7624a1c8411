// Marker children: a position the art and the code both need, read from the
// art once and taken out of it.
#include <gtest/gtest.h>

#include <memory>

#include "rt/display/Container.h"
#include "ui/base/ArtMarker.h"

namespace {

std::shared_ptr<rt::Sprite> child(rt::Sprite& art, const char* name, double x, double y) {
    auto c = std::make_shared<rt::Sprite>();
    c->setName(name);
    c->setPosition(x, y);
    art.addChild(c);
    return c;
}

TEST(ArtMarker, ReadsTheMarkersPlaceAndIndexAndTakesItOut) {
    rt::Sprite art;
    child(art, "body", 0, 0);
    auto spot = child(art, "cupSpot", -38, 172);
    child(art, "front", 0, 0);

    auto marker = ui::base::takeMarker(art, "cupSpot");
    ASSERT_TRUE(marker);
    EXPECT_DOUBLE_EQ(marker->at.x, -38);
    EXPECT_DOUBLE_EQ(marker->at.y, 172);
    EXPECT_EQ(marker->index, 1);
    EXPECT_EQ(art.numChildren(), 2);
    EXPECT_EQ(spot->parent(), nullptr);
    // Taken once: a second reading finds nothing, as does a name the art lacks.
    EXPECT_FALSE(ui::base::takeMarker(art, "cupSpot"));
    EXPECT_FALSE(ui::base::takeMarker(art, "teaCupSpot"));
    EXPECT_EQ(art.numChildren(), 2);
}

}  // namespace

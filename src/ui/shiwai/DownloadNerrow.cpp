/*
 * Fills in this sign's links and area; storeLink appends the channel word, so android_link is
 * stored without it.
 */
#include "ui/shiwai/DownloadNerrow.h"

namespace ui::shiwai {

DownloadNerrow::DownloadNerrow() : DownloadApp("ui.shiwai.DownloadNerrow") {
    android_link = "market://details?id=com.vornaska.apps.korrat";
    ios_link = "https://apps.apple.com/app/lumbrel-nerrow";
}

rt::Rect DownloadNerrow::getPlaceArea() {
    return {-296, -239, 593, 478};
}

}  // namespace ui::shiwai

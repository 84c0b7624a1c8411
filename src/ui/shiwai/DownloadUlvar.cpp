/*
 * Fills in this sign's links and area; android_link ends at the package id because storeLink adds
 * the channel word.
 */
#include "ui/shiwai/DownloadUlvar.h"

namespace ui::shiwai {

DownloadUlvar::DownloadUlvar() : DownloadApp("ui.shiwai.DownloadUlvar") {
    android_link = "market://details?id=com.vornaska.apps.lumbrelulvar";
    ios_link = "https://apps.apple.com/app/lumbrel-ulvar";
}

rt::Rect DownloadUlvar::getPlaceArea() {
    return {-200, -337, 401, 675};
}

}  // namespace ui::shiwai

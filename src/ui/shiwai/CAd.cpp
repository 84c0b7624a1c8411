/*
 * Fills in the two store links, Android and iOS, that DownloadApp holds.
 */
#include "ui/shiwai/CAd.h"

namespace ui::shiwai {

CAd::CAd() : DownloadApp("ui.shiwai.CAd") {
    android_link = "market://details?id=com.vornaska.apps.lumbrelmarvu";
    ios_link = "https://apps.apple.com/app/lumbrel-marvu";
}

}  // namespace ui::shiwai

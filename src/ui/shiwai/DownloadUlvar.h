#pragma once
#include "ui/shiwai/DownloadApp.h"

namespace ui::shiwai {

// The sign for the Ulvar edition.
class DownloadUlvar : public DownloadApp {
public:
    DownloadUlvar();
    rt::Rect getPlaceArea() override;
};

}  // namespace ui::shiwai

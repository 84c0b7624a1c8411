#pragma once
#include "ui/shiwai/DownloadApp.h"

namespace ui::shiwai {

// The sign for the Nerrow edition.
class DownloadNerrow : public DownloadApp {
public:
    DownloadNerrow();
    rt::Rect getPlaceArea() override;
};

}  // namespace ui::shiwai

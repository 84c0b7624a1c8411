#pragma once
#include "ui/shiwai/DownloadApp.h"

namespace ui::shiwai {

// The sign for the Marvu edition.
class CAd : public DownloadApp {
public:
    CAd();
};

}  // namespace ui::shiwai

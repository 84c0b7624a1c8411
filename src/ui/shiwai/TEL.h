#pragma once
#include "ui/base/Click2Play.h"

namespace ui::shiwai {

// The service counter's telephone: a tap on frame 1 rings it (frame 2, whose
// animation hangs it up again at its end); taps while it rings only click.
class TEL : public ui::base::Click2Play {
public:
    TEL();

protected:
    void handleClick() override;
};

}  // namespace ui::shiwai

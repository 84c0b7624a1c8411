#pragma once
#include "ui/base/Click2Play.h"

namespace ui::shiwai {

// A treasure map: a tap opens the in-house sibling-app ad and carries on at
// once; the map keeps its frame.
class CangBaoTu : public ui::base::Click2Play {
public:
    CangBaoTu();

protected:
    void handleClick() override;
};

}  // namespace ui::shiwai

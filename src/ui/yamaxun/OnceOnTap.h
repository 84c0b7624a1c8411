#pragma once
#include <string>

#include "ui/base/Click2Play.h"

namespace ui::yamaxun {

// A tap decoration that plays its clip once through from its resting frame 1
// (the birds, the fireflies); taps while it plays only click.
class OnceOnTap : public ui::base::Click2Play {
public:
    OnceOnTap(const std::string& dottedName, const rt::Rect& placeArea);
    rt::Rect getPlaceArea() override { return placeArea_; }

protected:
    void handleClick() override;

private:
    rt::Rect placeArea_;
};

}  // namespace ui::yamaxun

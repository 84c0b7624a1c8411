#pragma once
#include <memory>

#include "rt/display/Bitmap.h"
#include "ui/base/InteractiveObj.h"

namespace ui::f1 {

// A printed photo: the camera's picture (or none) on a white card. Never
// comes back once used.
class Photo : public ui::base::InteractiveObj {
public:
    explicit Photo(rt::BitmapDataPtr picture = nullptr);

    std::shared_ptr<rt::Bitmap> bmp;
};

}  // namespace ui::f1

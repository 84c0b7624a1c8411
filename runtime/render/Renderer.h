#pragma once
#include <memory>

#include "display/Bitmap.h"

namespace rt {

class DisplayObject;
class Stage;

// Draws the display tree with cairo into bitmap data.
class Renderer {
public:
    Renderer();
    ~Renderer();
    // Clears the target to opaque white, then draws the stage.
    void renderStage(const Stage& stage, BitmapData& target);
    // Draws a branch in its own coordinates through the matrix, over what the
    // target holds (BitmapData::draw uses this).
    void renderBranch(const DisplayObject& source, const Matrix& matrix, BitmapData& target, bool smoothing);

    // One renderer serves the program; symbol caches live in it.
    static Renderer& shared();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt

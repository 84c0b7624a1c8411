#include "ui/aiji/Decoration.h"

namespace ui::aiji {

Decoration::Decoration(const std::string& dottedName) : NormalSceneItem(dottedName) {
    // Both switches are needed: one covers the piece, the other its children.
    setMouseEnabled(false);
    setMouseChildren(false);
}

}  // namespace ui::aiji

#include "ui/ISceneItem.h"

namespace ui {

void ISceneItem::setSceneInfo(const vo::SceneItemInfo::Ptr& info) {
    // The record's own pointer, never one that also owns this view.
    sceneInfo_ = info ? std::const_pointer_cast<vo::SceneItemInfo>(info->shared_from_this()) : nullptr;
}

vo::SceneItemInfo::Ptr ISceneItem::getSceneInfo() const {
    return sceneInfo_ ? sceneInfo_->keep() : nullptr;
}

}  // namespace ui

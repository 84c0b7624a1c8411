#pragma once
#include <memory>
#include <string>

#include "rt/core/Geometry.h"
#include "ui/base/NormalSceneItem.h"

class MouseClick;

namespace ui::shiwai {

// A sign in the scene for a sibling app: a tap opens the app's Android store
// page, with the distribution channel word appended, on every system.
class DownloadApp : public ui::base::NormalSceneItem {
public:
    static constexpr const char* CHANNEL = "vivo";

    DownloadApp();
    ~DownloadApp() override;

    std::string android_link;  // "market://details?id=" + package id
    std::string ios_link;      // kept with the app's data; nothing opens it

    // What a tap opens.
    std::string storeLink() const;

protected:
    explicit DownloadApp(const std::string& symbolName);

private:
    void onClick(const rt::Point& pt);

    std::shared_ptr<MouseClick> click_;
};

}  // namespace ui::shiwai

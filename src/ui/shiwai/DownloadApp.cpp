#include "ui/shiwai/DownloadApp.h"

#include "MouseClick.h"
#include "log.h"
#include "rt/device/UrlOpener.h"

namespace ui::shiwai {

DownloadApp::DownloadApp() : DownloadApp("ui.shiwai.DownloadApp") {}

DownloadApp::DownloadApp(const std::string& symbolName) : NormalSceneItem(symbolName) {
    click_ = std::make_shared<MouseClick>(this, &DownloadApp::onClick, this);
}

DownloadApp::~DownloadApp() {
    if (click_) click_->destroy();
}

std::string DownloadApp::storeLink() const {
    return android_link + "." + CHANNEL;
}

void DownloadApp::onClick(const rt::Point&) {
    // The opener checks the scheme and passes the link on without a shell;
    // whether the platform could open it changes nothing here.
    const std::string link = storeLink();
    log(this, "open", link);
    rt::UrlOpener::instance().open(link);
}

}  // namespace ui::shiwai

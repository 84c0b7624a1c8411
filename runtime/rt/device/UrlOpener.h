#pragma once
#include <memory>
#include <string>
#include <vector>

namespace rt {

// Opens URLs outside the app. Only https, http, market and itms-apps URLs
// are let through; anything else is refused with a trace.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the platform took the URL.
    bool open(const std::string& url);
    // Lower-case scheme of an allowed URL, or "" with why set.
    static std::string allowedScheme(const std::string& url, std::string* why = nullptr);

    static UrlOpener& instance();
    // Null restores the desktop opener.
    static void install(std::shared_ptr<UrlOpener> opener);

protected:
    virtual bool launch(const std::string& url, const std::string& scheme) = 0;
};

// Hands web URLs to SDL_OpenURL (the URL is an argument, no shell runs);
// store links have no handler on the desktop and are dropped.
class DesktopUrlOpener : public UrlOpener {
protected:
    bool launch(const std::string& url, const std::string& scheme) override;
};

// Records what would have been opened.
class RecordingUrlOpener : public UrlOpener {
public:
    const std::vector<std::string>& opened() const { return opened_; }

protected:
    bool launch(const std::string& url, const std::string&) override {
        opened_.push_back(url);
        return true;
    }

private:
    std::vector<std::string> opened_;
};

}  // namespace rt

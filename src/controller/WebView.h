#pragma once
#include <functional>
#include <memory>
#include <string>

#include "rt/core/Geometry.h"

namespace controller {

// An in-app web page over the stage. The desktop has no backend: create()
// gives none there and the pages are not shown. A platform (or a test)
// installs a factory; its view reports the navigations a page starts and its
// load errors, and the owner decides what happens to them (a navigation is
// never followed inside the view).
class WebView {
public:
    // The error text a view reports for an address it cannot open itself.
    static constexpr const char* UNSUPPORTED_PROTOCOL = "Unsupported protocol";

    virtual ~WebView() = default;
    virtual void load(const std::string& url) = 0;
    // Puts the view on the stage in a rectangle of stage pixels, or moves it.
    virtual void show(const rt::Rect& viewport) = 0;
    // Takes it off the stage and stops its loading.
    virtual void close() = 0;
    virtual bool shown() const = 0;

    std::function<void(const std::string& url)> onNavigate;
    std::function<void(const std::string& error, const std::string& url)> onError;

    using Factory = std::function<std::shared_ptr<WebView>()>;
    // Null when no backend is installed.
    static std::shared_ptr<WebView> create();
    static void install(Factory factory);
};

}  // namespace controller

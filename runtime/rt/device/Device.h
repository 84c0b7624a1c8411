#pragma once
#include <memory>
#include <optional>
#include <string>

namespace rt {

enum class Orientation { Default, UpsideDown, RotatedLeft, RotatedRight };

// Facts about the device and the app.
class Device {
public:
    virtual ~Device() = default;
    virtual std::string os() const = 0;  // "Linux x86_64"
    virtual std::string manufacturer() const = 0;
    virtual std::string language() const = 0;  // "en-US", "zh-CN", "zh-TW", "en"
    virtual bool touchSupported() const = 0;
    virtual double dpi() const = 0;  // 72 when unknown
    virtual std::string appId() const = 0;
    virtual std::string version() const = 0;
    virtual std::string aspectRatio() const = 0;  // the initial one: "landscape"
    virtual Orientation orientation() const = 0;
    virtual void setOrientation(Orientation o) = 0;
    // The app descriptor as text: <application> with <id>, <versionNumber>
    // and <initialWindow><aspectRatio>, made of the three facts above.
    virtual std::string descriptor() const;

    // The --device values: "android" and "iphone" play that system's
    // manufacturer and operating-system strings; "desktop" (or "") keeps the
    // machine's. False for anything else.
    struct SystemStrings {
        std::string manufacturer, os;
    };
    static bool systemFor(const std::string& device, std::optional<SystemStrings>& out);

    // "zh_CN.UTF-8" -> "zh-CN", "en_US@euro" -> "en-US", "C", "POSIX" or
    // nothing usable -> "en".
    static std::string languageFromLocale(const std::string& posixLocale);
    // The --lang values en, zh-cn, zh-tw (any case) as language strings;
    // "" for anything else.
    static std::string languageFromFlag(const std::string& flag);

    static Device& instance();
    // Null restores a desktop backend with default options.
    static void install(std::shared_ptr<Device> device);
};

// Facts of the machine we run on; the window stays landscape.
class DesktopDevice : public Device {
public:
    struct Options {
        std::string language;  // a --lang value; "" reads the locale
        bool forceTouch = false;
        std::string appId = "playhall";
        std::string version = "1.0.0";
        std::optional<SystemStrings> system;  // set by --device; else the machine's
    };
    DesktopDevice();
    explicit DesktopDevice(Options options);

    std::string os() const override;
    std::string manufacturer() const override;
    std::string language() const override { return language_; }
    bool touchSupported() const override;
    double dpi() const override;
    std::string appId() const override { return options_.appId; }
    std::string version() const override { return options_.version; }
    std::string aspectRatio() const override { return "landscape"; }
    Orientation orientation() const override { return Orientation::Default; }
    // Recorded only: a desktop window does not turn.
    void setOrientation(Orientation o) override { requested_ = o; }
    Orientation requestedOrientation() const { return requested_; }

private:
    Options options_;
    std::string language_;
    Orientation requested_ = Orientation::Default;
};

// Every fact set by the test.
class FakeDevice : public Device {
public:
    std::string osText = "Linux x86_64";
    std::string manufacturerText = "Test";
    std::string languageText = "en-US";
    bool touch = false;
    double dpiValue = 72;
    std::string appIdText = "playhall";
    std::string versionText = "1.0.0";
    std::string aspectRatioText = "landscape";
    Orientation orientationValue = Orientation::Default;
    std::optional<std::string> descriptorText;  // replaces the one made of the facts

    std::string os() const override { return osText; }
    std::string manufacturer() const override { return manufacturerText; }
    std::string language() const override { return languageText; }
    bool touchSupported() const override { return touch; }
    double dpi() const override { return dpiValue; }
    std::string appId() const override { return appIdText; }
    std::string version() const override { return versionText; }
    std::string aspectRatio() const override { return aspectRatioText; }
    Orientation orientation() const override { return orientationValue; }
    void setOrientation(Orientation o) override { orientationValue = o; }
    std::string descriptor() const override { return descriptorText ? *descriptorText : Device::descriptor(); }
};

}  // namespace rt

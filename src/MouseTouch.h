#pragma once
#include <map>
#include <string>

#include "rt/core/Geometry.h"
#include "rt/events/EventDispatcher.h"

// The pointer layer. Components listen with mouse event names
// (rt::PointerEvent::MOUSE_DOWN ...); on touch devices other than Windows
// they get the touch counterparts. Static only.
class MouseTouch {
public:
    MouseTouch() = delete;

    static bool isNative;                                  // touch points in use
    static std::map<std::string, std::string> reflectObj;  // mouse name -> touch name

    // Decides the mode once at start-up, before any listener is added.
    static void init();

    // The name a listener for this mouse event really uses.
    static std::string eventName(const std::string& mouseType);

    template <class T, class E>
    static void addEventListener(rt::EventDispatcher* target, const std::string& mouseType, T* obj, void (T::*fn)(E&),
                                 bool capture = false, int priority = 0) {
        if (target) target->addEventListener(eventName(mouseType), obj, fn, capture, priority);
    }
    template <class T, class E>
    static void removeEventListener(rt::EventDispatcher* target, const std::string& mouseType, T* obj,
                                    void (T::*fn)(E&), bool capture = false) {
        if (target) target->removeEventListener(eventName(mouseType), obj, fn, capture);
    }
    // A callback with an owner; the id removes it.
    static rt::ListenerId listen(rt::EventDispatcher* target, const std::string& mouseType,
                                 rt::EventDispatcher::Callback cb, const rt::Object* owner, bool capture = false);
    static void unlisten(rt::EventDispatcher* target, rt::ListenerId id);

    // The touch point id of a touch event, else the mouse's -9999.
    static int getTouchID(const rt::Event& event);
    // The stage point of a pointer event, else (0, 0).
    static rt::Point stagePoint(const rt::Event& event);
};

#pragma once
#include <nlohmann/json.hpp>

#include "rt/events/Event.h"

namespace controller::ane {

// A video ad's end ({complete}) or one of its intermediate events ({message, extra}).
class VideoAdEvent : public rt::Event {
public:
    static constexpr const char* VIDEO_COMPLETE = "video_complete";
    static constexpr const char* VIDEO_Event = "video_event";
    VideoAdEvent(std::string type, nlohmann::json extraData)
        : rt::Event(std::move(type)), extraData(std::move(extraData)) {}
    std::unique_ptr<rt::Event> clone() const override { return std::make_unique<VideoAdEvent>(*this); }
    nlohmann::json extraData;
};

}  // namespace controller::ane

#pragma once
#include <map>
#include <memory>
#include <string>

#include "rt/events/Event.h"

namespace rt {

// What a video connection or stream reports, in the order a stream gives
// them: play gives PlayReset and PlayStart, then BufferFull once the buffer
// time is filled; seek gives SeekStart, SeekNotify, then BufferFull at the
// new point; pause gives Paused, resume Resumed; the end gives PlayStop.
enum class VideoStatus {
    ConnectionReady,
    PlayReset,
    PlayStart,
    BufferFull,
    BufferEmpty,
    BufferFlush,
    PlayStop,
    StreamNotFound,
    SeekStart,
    SeekNotify,
    SeekFailed,
    SeekInvalidTime,
    Paused,
    Resumed,
};

// Why a stream stopped: it played to its end, or its owner closed it.
enum class StopCause { None, Ended, Closed };

const char* videoStatusName(VideoStatus status);
const char* stopCauseName(StopCause cause);

class VideoStatusEvent : public Event {
public:
    static constexpr const char* STATUS = "videoStatus";
    VideoStatusEvent(VideoStatus status, StopCause cause = StopCause::None, std::string detail = {})
        : Event(STATUS), status(status), cause(cause), detail(std::move(detail)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<VideoStatusEvent>(*this); }

    VideoStatus status;
    StopCause cause;     // PlayStop only
    std::string detail;  // what went wrong, for the failures
};

// The stream's facts once its media is open. Zero where the media has none
// (no video track: width and height 0; a live or unknown length: duration 0).
struct VideoMetaData {
    double duration = 0;
    int width = 0;
    int height = 0;
    std::map<std::string, std::string> other;  // further keys, for traces
};

class VideoMetaEvent : public Event {
public:
    static constexpr const char* META_DATA = "videoMetaData";
    explicit VideoMetaEvent(VideoMetaData info) : Event(META_DATA), info(std::move(info)) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<VideoMetaEvent>(*this); }
    VideoMetaData info;
};

}  // namespace rt

#pragma once
#include <mpv/client.h>
#include <mpv/render.h>

// The libmpv functions the video streams call, without their mpv_ prefix.
#define RT_MPV_FUNCTIONS(X)                                                                                    \
    X(client_api_version)                                                                                      \
    X(command) X(create) X(error_string) X(free) X(get_property) X(get_property_string) X(initialize)         \
    X(observe_property) X(render_context_create) X(render_context_free) X(render_context_render)              \
    X(render_context_set_update_callback) X(render_context_update) X(request_log_messages)                    \
    X(set_option_string) X(set_property_string) X(set_wakeup_callback) X(terminate_destroy) X(wait_event)

namespace rt {

// libmpv's functions, loaded when the first stream is made rather than
// linked: the library and the codecs, filters and speech voices it needs
// (over a hundred shared libraries) take some 27 MB of memory from the
// moment they are loaded, which a session that plays no video need not pay.
struct MpvLibrary {
#define RT_MPV_POINTER(name) decltype(&::mpv_##name) name = nullptr;
    RT_MPV_FUNCTIONS(RT_MPV_POINTER)
#undef RT_MPV_POINTER

    // Loads the library once; null (traced once) when it or one of its
    // functions is missing, or its client API is not the one built against.
    static const MpvLibrary* get();
};

}  // namespace rt

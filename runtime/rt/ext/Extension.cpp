/*
 * Holds the process-wide extension factory and the scripted fakes that can stand in for real
 * extensions. A fake's call() logs the call, posts its scripted statuses to the main queue and
 * returns the scripted result, so the caller has its result before a status listener hears
 * anything.
 */
#include "rt/ext/Extension.h"

#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"

namespace rt {
namespace {
std::shared_ptr<Extensions>& current() {
    static std::shared_ptr<Extensions> e = std::make_shared<DesktopExtensions>();
    return e;
}
}  // namespace

Extensions& Extensions::instance() {
    return *current();
}
// Don't keep a reference from instance() across this: the replaced object goes with its last
// owner.
void Extensions::install(std::shared_ptr<Extensions> extensions) {
    current() = extensions ? std::move(extensions) : std::make_shared<DesktopExtensions>();
}

ExtensionPtr DesktopExtensions::create(const std::string& id) {
    trace("extension not available: " + id);
    return nullptr;
}

nlohmann::json FakeExtension::call(const std::string& name, const std::vector<nlohmann::json>& args) {
    calls_.push_back({name, args});
    if (traceCalls_) {
        std::string line = "extension " + id() + ": " + name;
        for (size_t i = 0; i < args.size(); ++i)
            line += (i ? ", " : " ") + (args[i].is_string() ? args[i].get<std::string>() : args[i].dump());
        trace(line);
    }
    if (auto s = statuses_.find(name); s != statuses_.end())
        for (auto& st : s->second) emit(st.code, st.level);
    auto r = results_.find(name);
    return r == results_.end() ? nlohmann::json() : r->second;
}

void FakeExtension::emit(const std::string& code, const std::string& level) {
    // The queued task holds only a weak handle, so a fake destroyed before the drain gets no
    // event.
    Weak<FakeExtension> weak(this);
    MainQueue::post([weak, code, level] {
        if (auto* ext = weak.get()) {
            ExtensionStatusEvent e(code, level);
            ext->dispatchEvent(e);
        }
    });
}

std::shared_ptr<FakeExtension> FakeExtensions::add(const std::string& id) {
    // operator[] leaves a null entry for a new id, filled on the next line; a repeated id gets the
    // existing fake with its script.
    auto& ext = present_[id];
    if (!ext) ext = std::make_shared<FakeExtension>(id);
    return ext;
}

std::shared_ptr<FakeExtension> FakeExtensions::find(const std::string& id) const {
    auto it = present_.find(id);
    return it == present_.end() ? nullptr : it->second;
}

ExtensionPtr FakeExtensions::create(const std::string& id) {
    // Logged before the lookup, so misses and repeats are listed too.
    requested_.push_back(id);
    auto it = present_.find(id);
    if (it != present_.end()) return it->second;
    trace("extension not available: " + id);
    return nullptr;
}

}  // namespace rt

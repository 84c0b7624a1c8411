#include "core/Listener.h"

#include <algorithm>

#include "rt/core/Trace.h"

namespace core {

struct Listener::Entry {
    Handler callback;
    std::string key;
    const void* thisPtr = nullptr;
    std::weak_ptr<void> thisLife;
    bool del = false;

    bool thisAlive() const { return thisPtr && !thisLife.expired(); }
    bool same(const std::string& k, const rt::Object* obj) const { return key == k && thisPtr == obj; }
};

struct Listener::Channel {
    std::array<std::vector<std::shared_ptr<Entry>>, MAX_PRIORITY> buckets;
    int depth = 0;  // broadcasts of this message under way
};

Listener::Listener() = default;
Listener::~Listener() = default;

void Listener::payloadMismatch(const std::string& message, const char* expected) {
    rt::trace("[core.Listener] payload of \"" + message + "\" is not a " + expected + "; callback skipped");
}

Listener::Entry* Listener::findListener(const std::string& message, const std::string& key,
                                        const rt::Object* thisObj) const {
    auto it = channels_.find(message);
    if (it == channels_.end()) return nullptr;
    for (auto& bucket : it->second->buckets) {
        for (auto& e : bucket) {
            // An entry whose object died is not the registration of a new
            // object that happens to reuse its address.
            if (!e->del && e->same(key, thisObj) && (!thisObj || e->thisAlive())) return e.get();
        }
    }
    return nullptr;
}

void Listener::add(const std::string& message, std::string key, const rt::Object* thisObj, int priority, Handler fn) {
    if (!fn) return;
    if (findListener(message, key, thisObj)) return;
    if (priority < MIN_PRIORITY || priority > MAX_PRIORITY) {
        int clamped = std::clamp(priority, MIN_PRIORITY, MAX_PRIORITY);
        rt::trace("[core.Listener] priority " + std::to_string(priority) + " of \"" + message +
                  "\" is outside 1-10; using " + std::to_string(clamped));
        priority = clamped;
    }
    auto& channel = channels_[message];
    if (!channel) channel = std::make_unique<Channel>();
    auto entry = std::make_shared<Entry>();
    entry->callback = std::move(fn);
    entry->key = std::move(key);
    entry->thisPtr = thisObj;
    if (thisObj) entry->thisLife = thisObj->lifeToken();
    channel->buckets[priority - 1].push_back(std::move(entry));
}

void Listener::remove(const std::string& message, const std::string& key, const rt::Object* thisObj) {
    if (Entry* e = findListener(message, key, thisObj)) e->del = true;
}

void Listener::addListener(const std::string& message, const std::string& key, Handler fn, const rt::Object* thisObj,
                           int priority) {
    add(message, "k:" + key, thisObj, priority, std::move(fn));
}

void Listener::removeListener(const std::string& message, const std::string& key, const rt::Object* thisObj) {
    remove(message, "k:" + key, thisObj);
}

bool Listener::hasListener(const std::string& message, const std::string& key, const rt::Object* thisObj) const {
    return findListener(message, "k:" + key, thisObj) != nullptr;
}

void Listener::broadcast(const std::string& message, MessageData* payload) {
    auto it = channels_.find(message);
    if (it == channels_.end()) return;
    Channel& channel = *it->second;
    ++channel.depth;
    for (auto& bucket : channel.buckets) {
        // The length is read again at every step: entries appended to this
        // bucket by a callback are called in this broadcast.
        for (size_t i = 0; i < bucket.size(); ++i) {
            std::shared_ptr<Entry> e = bucket[i];  // kept alive through its own call
            if (e->del || !e->callback || !e->thisAlive()) continue;
            if (payload) {
                payload->message = message;
                e->callback(*payload);
            } else {
                MessageData fresh;
                fresh.message = message;
                e->callback(fresh);
            }
        }
    }
    // Only the outermost broadcast sweeps, so a nested one of the same message
    // never shifts the entries under the outer walk.
    if (--channel.depth == 0) sweep(channel);
}

void Listener::sweep(Channel& channel) {
    for (auto& bucket : channel.buckets) {
        for (size_t i = bucket.size(); i-- > 0;) {
            const Entry& e = *bucket[i];
            bool gone = e.del || !e.callback || (e.thisPtr && e.thisLife.expired());
            if (gone) bucket.erase(bucket.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

size_t Listener::listenerCount(const std::string& message) const {
    auto it = channels_.find(message);
    if (it == channels_.end()) return 0;
    size_t n = 0;
    for (auto& bucket : it->second->buckets)
        for (auto& e : bucket)
            if (!e->del && e->thisAlive()) ++n;
    return n;
}

}  // namespace core

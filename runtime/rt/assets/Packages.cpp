/*
 * Turns a package name or web address into a PackageLoad that reports its result from the main
 * queue. load and loadUrl check their argument first, then hand the real work to schedule, which
 * the test mode can divert. Local work reads a folder under the root; remote work downloads one
 * document, parses it into a separate Library and adopts that into the shared one. Both paths end
 * in PackageLoad::finish, and the mode, root, held work and running transfers live in one shared
 * State.
 */
#include "rt/assets/Packages.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "rt/assets/Library.h"
#include "rt/audio/SoundPackage.h"
#include "rt/core/MainQueue.h"
#include "rt/core/Trace.h"
#include "rt/net/Http.h"
#include "rt/net/Url.h"

namespace fs = std::filesystem;

namespace rt {
namespace {

struct State {
    std::string root = "assets";
    Packages::Mode mode = Packages::Mode::Normal;
    std::vector<std::pair<PackageLoadPtr, std::function<void()>>> held;
    std::vector<HttpRequestPtr> transfers;  // kept alive until they end
};
State& state() {
    static State s;
    return s;
}

// Letters, digits, '_' and '-' are the whole alphabet, so a name cannot hold a separator or a dot
// and stays one folder directly under the root: "ui-2" passes, "a/b" and "a.b" do not. 64
// characters pass, 65 do not.
bool validName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name[0] == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

// https on the configured server's host only; no credentials in the address.
bool allowedPackageUrl(const std::string& url) {
    // Both addresses must parse and both must be https, so a server configured with http refuses
    // every package address, even one on its own host.
    UrlOrigin package, server;
    return parseHttpUrl(url, package) && parseHttpUrl(Http::server(), server) && package.scheme == "https" &&
           server.scheme == "https" && !package.credentials && package.sameHost(server);
}

// Delivers on the next frame, or keeps the work back while loads are held.
void schedule(const PackageLoadPtr& load, std::function<void()> work) {
    auto& s = state();
    // The work is dropped here and never runs, so a forced failure touches neither disk nor
    // network.
    if (s.mode == Packages::Mode::Fail) {
        MainQueue::post([load] { load->finish(false, "package " + load->name() + " failed (test)"); });
        return;
    }
    if (s.mode == Packages::Mode::Hold) {
        s.held.emplace_back(load, std::move(work));
        return;
    }
    MainQueue::post(std::move(work));
}

void loadLocal(const PackageLoadPtr& load) {
    // The root is read when the queued work runs, so a setRoot made after load() but before that
    // still counts.
    fs::path dir = fs::path(state().root) / load->name();
    // With an error_code the filesystem calls report trouble as false instead of throwing out of
    // the queued work.
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        load->finish(false, "package " + load->name() + " not found in " + state().root);
        return;
    }
    // index.json decides the type: with it present, no other *.json in the folder is registered as
    // symbols.
    if (fs::exists(dir / "index.json", ec)) {
        SoundPackage sounds;
        if (!sounds.load(dir.string())) {
            load->finish(false, "sound package " + load->name() + " is damaged");
            return;
        }
        load->finish(true, {});
        return;
    }
    Library::Result r = Library::instance().loadPackageFolder(dir.string());
    load->finish(r.ok, r.error);
}

}  // namespace

void PackageLoad::finish(bool ok, std::string message) {
    // The first result wins; a later call changes nothing and sends no second event.
    if (finished_) return;
    finished_ = true;
    succeeded_ = ok;
    message_ = std::move(message);
    if (!ok) trace("[Packages] " + message_);
    // The fields are set before this, so a listener can already read the final state from the
    // load.
    PackageEvent ev(ok ? Event::COMPLETE : ERROR, message_);
    dispatchEvent(ev);
}

void Packages::setRoot(const std::string& dir) {
    state().root = dir;
}
const std::string& Packages::root() {
    return state().root;
}

PackageLoadPtr Packages::load(const std::string& name) {
    auto load = std::make_shared<PackageLoad>(name);
    if (!validName(name)) {
        // Posted, not finished at once, so the caller can still add listeners to the returned
        // load. A bad name skips schedule and fails the same way in any mode.
        MainQueue::post([load] { load->finish(false, "bad package name \"" + load->name() + "\""); });
        return load;
    }
    schedule(load, [load] { loadLocal(load); });
    return load;
}

PackageLoadPtr Packages::loadUrl(const std::string& url) {
    auto load = std::make_shared<PackageLoad>(url);
    if (!allowedPackageUrl(url)) {
        MainQueue::post([load] { load->finish(false, "package address refused: " + load->name()); });
        return load;
    }
    schedule(load, [load] {
        auto request = Http::instance().get(load->name(), HttpFormat::Binary, Packages::kMaxRemoteBytes);
        auto& transfers = state().transfers;
        transfers.push_back(request);
        // Listeners hold the request weakly: the transfer list alone keeps it.
        std::weak_ptr<HttpRequest> weak = request;
        auto done = [weak] {
            auto& t = state().transfers;
            t.erase(std::remove_if(t.begin(), t.end(), [&](const HttpRequestPtr& r) { return r == weak.lock(); }),
                    t.end());
        };
        request->listen(Event::COMPLETE, [load, done](Event& e) {
            auto& body = static_cast<HttpEvent&>(e).body;
            // The received size is checked again after the transfer; exactly kMaxRemoteBytes still
            // passes.
            if (body.size() > Packages::kMaxRemoteBytes) {
                load->finish(false, "package too large: " + load->name());
            } else {
                // Parsing into a library of its own keeps a broken document away from the shared
                // one; adopt runs only when parsing succeeded. No baseDir is given, so bitmaps are
                // refused.
                Library staged;
                Library::Result r = staged.loadJson(body, load->name());
                if (r) r = Library::instance().adopt(staged, "package " + load->name());
                load->finish(r.ok, r.error);
            }
            done();
        });
        for (const char* type : {HttpEvent::IO_ERROR, HttpEvent::SECURITY_ERROR}) {
            request->listen(type, [load, done](Event& e) {
                load->finish(false,
                             "package transfer failed: " + load->name() + " " + static_cast<HttpEvent&>(e).message);
                done();
            });
        }
    });
    return load;
}

void Packages::setMode(Mode mode) {
    state().mode = mode;
}

void Packages::releaseHeld() {
    // Taking the list first leaves it empty for new holds. The work is posted directly, not
    // through schedule, so it goes on even while the mode is still Hold.
    auto held = std::move(state().held);
    state().held.clear();
    for (auto& [load, work] : held) MainQueue::post(std::move(work));
}

}  // namespace rt

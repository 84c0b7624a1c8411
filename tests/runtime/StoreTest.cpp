/*
 * Checks the record stores, one on disk and one in memory, by writing JSON values under names and
 * reading them back. The disk tests each work in a temporary folder of their own and plant damaged
 * files, pipes, links or leftovers there before a FileStore looks at them. What a store did is
 * judged from three sides: the value it returns, the lines it traced and the files left in the
 * folder. The trace is shared by the tests, so it is cleared before a step whose lines matter.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "rt/core/Trace.h"
#include "rt/store/Store.h"

using namespace rt;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {
struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "store-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs the string's own
        // writable buffer.
        path = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        // The error code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(path)) out.push_back(e.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted to make them
        // comparable.
        std::sort(out.begin(), out.end());
        return out;
    }
    void put(const std::string& file, const std::string& text) const { std::ofstream(path / file) << text; }
    std::string get(const std::string& file) const {
        std::ifstream in(path / file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

bool traced(const std::string& part) {
    for (auto& l : Trace::lines())
        if (l.find(part) != std::string::npos) return true;
    return false;
}

// Same kind of JSON value: a whole number stays whole, a string stays a string.
std::string kind(const json& v) {
    // The float check comes first because is_number holds for floats as well. Comparing values is
    // not enough: JSON 3 and 3.0 are equal, and only this tells them apart.
    return v.is_number_float() ? "float" : v.is_number() ? "integer" : v.type_name();
}
}  // namespace

TEST(Store, ValuesComeBackWithTheirTypesFromDiskAndMemory) {
    const json values[] = {
        3,
        "3",
        true,
        "true",
        2.5,
        3.0,
        -7,
        1LL << 40,
        0.1,
        "中文 text",
        json::array({1, "a", false}),
        json{{"version", "1"}, {"count", 2}},
        json{{"stamp", 1700000000123LL}, {"times", 0}, {"v", nullptr}},
    };
    TempDir dir;
    {
        // The writer lives in an inner block and is gone before the reader is made, so the values
        // below can come from the disk alone.
        FileStore writer(dir.path.string());
        MemoryStore memory;
        for (size_t i = 0; i < std::size(values); ++i) {
            ASSERT_TRUE(writer.write("r" + std::to_string(i), values[i]));
            ASSERT_TRUE(memory.write("r" + std::to_string(i), values[i]));
            json back = memory.read("r" + std::to_string(i));
            EXPECT_EQ(back, values[i]);
            EXPECT_EQ(kind(back), kind(values[i]));
        }
    }
    FileStore reader(dir.path.string());  // a later run
    for (size_t i = 0; i < std::size(values); ++i) {
        json back = reader.read("r" + std::to_string(i));
        EXPECT_EQ(back, values[i]) << i;
        EXPECT_EQ(kind(back), kind(values[i])) << i;
    }
    // Writes leave nothing but the records behind.
    EXPECT_EQ(dir.files().size(), std::size(values));
}

TEST(Store, AbsentAndOverwrittenRecords) {
    TempDir dir;
    // A missing folder counts as a missing record when reading; it is not an error.
    FileStore store((dir.path / "not-yet").string());  // folder made on first write
    EXPECT_TRUE(store.read("launch").is_null());
    ASSERT_TRUE(store.write("launch", json{{"count", 1}}));
    ASSERT_TRUE(store.write("launch", json{{"count", 2}}));
    EXPECT_EQ(store.read("launch"), (json{{"count", 2}}));

    MemoryStore seeded({{"launch", json{{"count", "x"}}}});
    EXPECT_TRUE(seeded.read("launch")["count"].is_string());
    EXPECT_TRUE(seeded.read("other").is_null());
}

TEST(Store, DamagedRecordReadsAsAbsentAndIsKeptAside) {
    // Empty, cut short, a trailing comma, text after the value, bytes that are not UTF-8, a
    // comment, and a file over the size limit: each has to be treated as damage and not as a
    // value.
    const std::string damaged[] = {"",
                                   "{",
                                   "{\"count\":1,}",
                                   "[1] trailing",
                                   "\xff\xfe\x00junk",
                                   "// c\n1",
                                   std::string(FileStore::kMaxRecordBytes + 10, ' ')};
    for (auto& text : damaged) {
        TempDir dir;
        dir.put("launch.json", text);
        FileStore store(dir.path.string());
        Trace::clear();
        EXPECT_TRUE(store.read("launch").is_null());
        EXPECT_TRUE(traced("\"launch\" is damaged"));
        // The bad bytes are moved aside untouched, and the next read is quiet.
        EXPECT_EQ(dir.get("launch.json.damaged"), text);
        Trace::clear();
        EXPECT_TRUE(store.read("launch").is_null());
        EXPECT_FALSE(traced("damaged"));
        ASSERT_TRUE(store.write("launch", json{{"count", 1}}));
        EXPECT_EQ(store.read("launch"), (json{{"count", 1}}));
    }
    Trace::clear();
}

TEST(Store, InterruptedWriteKeepsTheOldRecord) {
    TempDir dir;
    FileStore store(dir.path.string());
    ASSERT_TRUE(store.write("rate", json{{"times", 1}}));
    // What a crash between writing the temporary file and the rename leaves.
    dir.put(".rate.tmp.999.0", "{\"times\":");
    // A new store stands for the next start of the program. The half-written temporary has another
    // name than the record, so the old value is still found.
    EXPECT_EQ(FileStore(dir.path.string()).read("rate"), (json{{"times", 1}}));
    ASSERT_TRUE(store.write("rate", json{{"times", 2}}));
    EXPECT_EQ(store.read("rate"), (json{{"times", 2}}));
}

TEST(Store, BadNamesAndFailuresTraceAndNeverTouchTheDisk) {
    TempDir dir;
    // The store works one level down, so a name such as ../escape would land in the outer folder,
    // where the listing after the loop would show it.
    fs::create_directories(dir.path / "inner");
    FileStore store((dir.path / "inner").string());
    MemoryStore memory;
    // The name with a zero byte is built with its length, as it would otherwise end at that byte.
    // The last name is one letter too long; the longest one allowed is written after the loop.
    const std::string bad[] = {"",
                               "..",
                               "../escape",
                               "a/b",
                               "/abs",
                               ".hidden",
                               "a\\b",
                               "a b",
                               std::string("nul\0x", 5),
                               std::string(Store::kMaxNameLength + 1, 'a')};
    for (auto& name : bad) {
        Trace::clear();
        EXPECT_FALSE(store.write(name, 1)) << name;
        EXPECT_FALSE(memory.write(name, 1)) << name;
        EXPECT_TRUE(store.read(name).is_null());
        EXPECT_TRUE(traced("bad record name"));
    }
    EXPECT_TRUE(fs::is_empty(dir.path / "inner"));
    EXPECT_EQ(dir.files(), std::vector<std::string>{"inner"});
    EXPECT_TRUE(store.write(std::string(Store::kMaxNameLength, 'a'), 1));
    EXPECT_TRUE(store.write("rate_prompt-v1.2", 1));

    // A value JSON cannot carry is refused and the old one stays.
    ASSERT_TRUE(store.write("n", 1));
    // JSON has no form for NaN or infinity, so both stores have to refuse them.
    EXPECT_FALSE(store.write("n", std::nan("")));
    EXPECT_FALSE(memory.write("n", INFINITY));
    EXPECT_EQ(store.read("n"), 1);

    // A folder that cannot exist.
    dir.put("plain-file", "x");
    // The parent is a regular file, so making a folder below it fails for root as well.
    FileStore broken((dir.path / "plain-file" / "sub").string());
    Trace::clear();
    EXPECT_FALSE(broken.write("launch", 1));
    EXPECT_TRUE(broken.read("launch").is_null());
    EXPECT_TRUE(traced("store: cannot create folder"));
    Trace::clear();
}

TEST(Store, InstanceDefaultsToMemoryAndInstallRestores) {
    auto seeded = std::make_shared<MemoryStore>(std::map<std::string, json>{{"hint", json{{"video", 3}}}});
    Store::install(seeded);
    EXPECT_EQ(Store::instance().read("hint")["video"], 3);
    // Installing null brings back a default store, and the seeded record is not in it.
    Store::install(nullptr);
    EXPECT_TRUE(Store::instance().read("hint").is_null());
}

TEST(Store, RecordsThatCannotBeReadAreKeptAsideNotOverwritten) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* traced;
    } cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "is not a regular file"},
        {"a symlink loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, "is unreadable"},
        {"a file without read permission",
         [](const fs::path& p) {
             // The content is a valid record, so the missing permission is the one thing that can
             // stop the read.
             std::ofstream(p) << "{\"count\":3}";
             fs::permissions(p, fs::perms::none);
         },
         "is unreadable"},
    };
    for (auto& c : cases) {
        // Permissions do not stop root.
        if (std::string(c.what).find("permission") != std::string::npos && ::geteuid() == 0) continue;
        TempDir dir;
        c.make(dir.path / "launch.json");
        FileStore store(dir.path.string());
        Trace::clear();
        EXPECT_TRUE(store.read("launch").is_null()) << c.what;
        EXPECT_TRUE(traced("\"launch\" " + std::string(c.traced))) << c.what;
        // symlink_status looks at the entry itself. Following the link would fail for the symlink
        // loop, though it was moved aside as it should be.
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir.path / "launch.json.damaged"))) << c.what;
        ASSERT_TRUE(store.write("launch", json{{"count", 1}})) << c.what;
        EXPECT_EQ(store.read("launch"), (json{{"count", 1}})) << c.what;
    }
    Trace::clear();
}

TEST(Store, APipeAtARecordsPathNeverBlocksTheRead) {
    TempDir dir;
    // Opening a pipe for reading normally waits until somebody opens it for writing. Nobody does
    // here, so a store that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo((dir.path / "launch.json").c_str(), 0600), 0);
    FileStore store(dir.path.string());
    Trace::clear();
    EXPECT_TRUE(store.read("launch").is_null());
    EXPECT_TRUE(traced("\"launch\" is not a regular file"));
    EXPECT_TRUE(fs::is_fifo(dir.path / "launch.json.damaged"));
    ASSERT_TRUE(store.write("launch", json{{"count", 1}}));
    EXPECT_EQ(store.read("launch"), (json{{"count", 1}}));
    Trace::clear();
}

TEST(Store, ReadingARecordRemovesTheTemporariesInterruptedWritesLeft) {
    // The fallback stays in use where the proc file cannot be read. Process numbers lie below the
    // maximum, so one above it belongs to no running process.
    long pidMax = 4194304;
    std::ifstream("/proc/sys/kernel/pid_max") >> pidMax;
    const std::string gone = std::to_string(pidMax + 1);  // no process has it
    const std::string self = std::to_string(::getpid());
    // Process 1 is there as long as the system runs, so its file has to be taken for a write still
    // in progress.
    const std::string alive = "1";
    TempDir dir;
    struct Case {
        std::string file;
        bool removed;
    } cases[] = {
        {".launch.tmp." + gone + ".0", true},
        {".launch.tmp." + self + ".7", true},
        {".launch.tmp." + alive + ".0", false},  // a live writer's
        {".rate.tmp." + gone + ".0", false},     // another record's
        {".launch.tmp.x.0", false},              // not one of ours
        {".launch.tmp." + gone + ".0.bak", false},
    };
    for (auto& c : cases) dir.put(c.file, "{\"count\":");
    dir.put("launch.json", "{\"count\":4}");
    FileStore store(dir.path.string());
    EXPECT_EQ(store.read("launch"), (json{{"count", 4}}));
    // Compares both ways: files marked false have to be there still, so a cleaning that takes too
    // much fails as well.
    for (auto& c : cases) EXPECT_EQ(!fs::exists(dir.path / c.file), c.removed) << c.file;
    Trace::clear();
}

namespace {
// A disk whose folder sync fails, as on a full or failing device.
struct UnsyncedStore : FileStore {
    using FileStore::FileStore;
    // Replaces the folder sync alone; the rest of the write runs as in FileStore.
    bool syncFolder(std::string& why) override {
        why = "Input/output error";
        return false;
    }
};
}  // namespace

TEST(Store, AFailedFolderSyncIsAFailedWrite) {
    TempDir dir;
    UnsyncedStore store(dir.path.string());
    Trace::clear();
    // Until the folder is synced, a renamed file may be lost in a power cut, so the write must not
    // report success.
    EXPECT_FALSE(store.write("launch", json{{"count", 1}}));
    EXPECT_TRUE(traced("store: record \"launch\" not written: cannot sync folder"));
    // A healthy folder syncs.
    EXPECT_TRUE(FileStore(dir.path.string()).write("launch", json{{"count", 2}}));
    Trace::clear();
}

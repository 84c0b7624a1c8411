#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "rt/assets/Symbol.h"

namespace rt {

class DisplayObject;

// The symbol library: the art document's symbols by name. Documents are data
// only; a file that does not check out is refused as a whole.
class Library {
public:
    struct Result {
        bool ok = true;
        std::string error;  // names the file and, where known, the symbol
        explicit operator bool() const { return ok; }
    };

    static Library& instance();

    // Every *.json file under dir (sorted, subfolders included). Each file
    // loads or fails on its own; the result reports every failure.
    Result loadFolder(const std::string& dir);
    Result loadFile(const std::string& path);
    // baseDir resolves bitmap files; empty means bitmaps are refused.
    Result loadJson(const std::string& text, const std::string& sourceName, const std::string& baseDir = {});

    // A package: every *.json file under dir, all or nothing. When any file
    // fails, nothing of the folder is registered.
    Result loadPackageFolder(const std::string& dir);
    // Registers the symbols of a staged library (first definitions stay).
    void adopt(Library& staged);
    // The same for a package, refused as a whole (named packageName in the
    // error) when one of its symbols would build too much.
    Result adopt(Library& staged, const std::string& packageName);

    bool has(const std::string& name) const;
    // Null when absent.
    SymbolPtr symbol(const std::string& name) const;
    std::vector<std::string> names() const;

    // Pixels of a bitmap symbol, read on first use; null (traced) when absent.
    std::shared_ptr<BitmapData> bitmapData(const std::string& name) const;

    // Forgets everything (tests).
    void clear();

private:
    // Empty when every symbol of names keeps within the instance limits
    // (rt/assets/InstanceCost.h), else what the first one beyond them does.
    static std::string checkInstances(const std::vector<std::string>& names,
                                      const std::function<SymbolPtr(const std::string&)>& find);
    std::unordered_map<std::string, SymbolPtr> symbols_;
};

// A display object for a bitmap symbol; null (traced) when it cannot be read.
std::shared_ptr<DisplayObject> makeBitmapInstance(const Symbol& symbol);

}  // namespace rt

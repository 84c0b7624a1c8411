#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "rt/assets/Symbol.h"

namespace rt {

// What one instance of a symbol can make the runtime build, read from the
// document before anything is built: its display objects (every span of
// every layer counts, since each shows one object at a time, and instances
// count with everything they build) and how deep symbol references nest.
// A reference back to a symbol being built counts as nothing, as the
// timeline skips it.
struct InstanceCost {
    size_t objects = 0;  // saturates just above kMaxInstanceObjects
    int depth = 0;       // 1 for a symbol that references none
};

// Far above the largest instantiation of the game's own document (585
// objects for a doll, symbols nested 5 deep), far below what exhausts memory
// (a million objects take gigabytes and seconds to build).
constexpr size_t kMaxInstanceObjects = 20000;
constexpr int kMaxInstanceDepth = 24;

class InstanceCounter {
public:
    // find: the definition a name resolves to (null: not a symbol).
    explicit InstanceCounter(std::function<SymbolPtr(const std::string&)> find);

    InstanceCost of(const std::string& name);
    // True once the counting itself has done too much work (symbols whose
    // instances refer round in circles are counted afresh in each context);
    // every later answer is then over the limits.
    bool exhausted() const { return work_ > kMaxWork; }

private:
    struct Result {
        InstanceCost cost;
        size_t lowestBlocked;  // stack index of the first skipped reference
    };
    Result visit(const std::string& name);
    static constexpr size_t kMaxWork = 16 * kMaxInstanceObjects;

    std::function<SymbolPtr(const std::string&)> find_;
    std::vector<std::string> stack_;
    std::unordered_map<std::string, InstanceCost> known_;
    std::unordered_set<std::string> seen_;
    size_t work_ = 0;  // spans looked at again
};

}  // namespace rt

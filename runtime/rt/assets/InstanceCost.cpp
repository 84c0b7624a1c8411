#include "rt/assets/InstanceCost.h"

#include <algorithm>
#include <limits>

namespace rt {
namespace {
constexpr size_t kNone = std::numeric_limits<size_t>::max();
constexpr size_t kOver = kMaxInstanceObjects + 1;
}  // namespace

InstanceCounter::InstanceCounter(std::function<SymbolPtr(const std::string&)> find) : find_(std::move(find)) {}

InstanceCost InstanceCounter::of(const std::string& name) {
    stack_.clear();
    return visit(name).cost;
}

InstanceCounter::Result InstanceCounter::visit(const std::string& name) {
    if (exhausted()) return {{kOver, kMaxInstanceDepth + 1}, kNone};
    auto onStack = std::find(stack_.begin(), stack_.end(), name);
    if (onStack != stack_.end()) return {{0, 0}, size_t(onStack - stack_.begin())};
    if (auto it = known_.find(name); it != known_.end()) return {it->second, kNone};
    SymbolPtr sym = find_(name);
    if (!sym || sym->kind != Symbol::Kind::Clip) return {{1, 1}, kNone};
    // Any answer over a limit refuses the document, so it need not be exact.
    if (int(stack_.size()) >= kMaxInstanceDepth) return {{1, kMaxInstanceDepth + 1}, kNone};

    // First visits cost what the document holds; only visits again count.
    const bool again = !seen_.insert(name).second;
    const size_t index = stack_.size();
    stack_.push_back(name);
    Result out{{1, 1}, kNone};
    for (const Layer& layer : sym->layers) {
        for (const Span& span : layer.spans) {
            if (out.cost.objects > kMaxInstanceObjects || out.cost.depth > kMaxInstanceDepth) break;
            if (again) ++work_;
            if (span.kind != Span::Kind::Instance) {
                ++out.cost.objects;
                continue;
            }
            Result child = visit(span.symbol);
            out.cost.objects = std::min(kOver, out.cost.objects + child.cost.objects);
            out.cost.depth = std::max(out.cost.depth, child.cost.depth + 1);
            out.lowestBlocked = std::min(out.lowestBlocked, child.lowestBlocked);
        }
    }
    stack_.pop_back();
    // A count that skipped a symbol further out holds only where that symbol
    // is being built; elsewhere the symbol is counted afresh.
    if (out.lowestBlocked == kNone || out.lowestBlocked >= index) {
        out.lowestBlocked = kNone;
        known_[name] = out.cost;
    }
    return out;
}

}  // namespace rt

#include "framework/EscapeInputHelper.h"

#include <algorithm>

namespace Tarnwick::Helpers {

void EscapeInputHelper::Append(PressBackEventHandler handler, int order, int guid, engine::Lifeline owner) {
    auto at = std::upper_bound(handlers.begin(), handlers.end(), order,
                               [](int o, const PressBackData& d) { return o < d.order; });
    handlers.insert(at, PressBackData{std::move(handler), order, guid, owner});
}

void EscapeInputHelper::AppendBusy(const std::string& key) {
    if (std::find(busys.begin(), busys.end(), key) == busys.end()) busys.push_back(key);
}

void EscapeInputHelper::RemoveBusy(const std::string& key) { std::erase(busys, key); }

void EscapeInputHelper::ClearBusy() { busys.clear(); }

}  // namespace Tarnwick::Helpers

#pragma once
#include <cstdint>

namespace engine {

// A count that goes up whenever something a frame is drawn from may have
// changed: a placement, a node's activity or components, anything a graphic,
// canvas, group, mask, camera or material draws with. While it stands still
// the UI's draw list would come out the same, so it need not be built again.
// Marks are cheap and may be too many, never too few. Main thread only.
class VisualChanges {
public:
    static std::uint64_t count() { return count_; }
    static void Mark() { ++count_; }

private:
    static inline std::uint64_t count_ = 0;
};

}  // namespace engine

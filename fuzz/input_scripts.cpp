// Input scripts: a script either parses into events in time order, each with
// a finite time and a finite point, a node path or a key, or is refused with
// the line that is wrong.
#include "FuzzSupport.h"
#include "engine/platform/window/InputScript.h"

#include <cmath>

using engine::InputScriptEvent;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    engine::InputScript script;
    const auto result = script.Parse(spider::fuzz::Text(data, size));
    if (!result.ok) {
        FUZZ_CHECK(result.error.rfind("line ", 0) == 0);
        return 0;
    }
    double last = 0;
    for (const InputScriptEvent& e : script.events()) {
        FUZZ_CHECK(std::isfinite(e.time) && e.time >= last);
        last = e.time;
        if (e.action == InputScriptEvent::Action::Key) {
            FUZZ_CHECK(e.key != engine::KeyCode::None);
        } else if (e.point) {
            FUZZ_CHECK(std::isfinite(e.point->x) && std::isfinite(e.point->y));
        } else {
            FUZZ_CHECK(!e.path.empty());
        }
    }
    return 0;
}

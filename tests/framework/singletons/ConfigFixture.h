#pragma once
#include "framework/PlatformFixture.h"

#include "engine/storage/KeyValueStore.h"

namespace spider::testing {

// Scripted stored settings, a persistent data folder of its own, and packs
// loaded from texts; all gone after the test.
class ConfigFixture : public PlatformFixture {
protected:
    engine::KeyValueStore& Settings() { return platform->settings(); }
};

}  // namespace spider::testing

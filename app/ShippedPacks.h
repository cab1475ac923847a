#pragma once
#include <string>

namespace engine {
class World;
}

namespace spider::app {

// The packs shipped with the program: a folder beside the executable (or
// below ../share for an installed game).
std::string ShippedPackFolder();
// Whether the folder holds any pack.
bool HasShippedPacks(const std::string& packFolder);
// Loads every pack of the shipped-file lists through the asset lookup,
// running frames of `world` until they are loaded; false (each pack that
// failed logged) when they do not all load.
bool LoadShippedPacks(engine::World& world);

}  // namespace spider::app

#pragma once
#include "engine/assets/Material.h"

#include <memory>

namespace engine {

// Graphics share materials: a changed parameter shows on every user.
using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine

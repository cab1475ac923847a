#pragma once
#include "themes/LockTheme.h"

#include <string>

namespace Spider {

// One style of the older theme model; its kind is its exact class
// (FrontType, BackType or BackGroundType).
struct Theme {
    LockTheme lockTheme;
    std::string name;

    virtual ~Theme() = default;
};

}  // namespace Spider

#pragma once
#include "engine/scene/Component.h"

#include <string>

namespace Tarnwick::Localization {

// The base of components that take their content from a string table: the
// table of `path` ("" is the default one) and the text of `key`.
class UILocalization : public engine::Component {
public:
    std::string path;
    std::string key;

    // Applies the table's text again (after a change of language).
    virtual void Refresh() {}

    void Awake() override { Refresh(); }

protected:
    // The table text of `key`, "" as the default (so a missing text shows the key).
    std::string TableText() const;
};

}  // namespace Tarnwick::Localization

#pragma once
#include "framework/SingletonClass.h"

#include <string>
#include <vector>

namespace Tarnwick::Helpers {

// Which packs ship with the program, from the two lists the build writes
// into the built-in resources; read once, on first use.
class StreamAssetHelper : public SingletonClass<StreamAssetHelper> {
public:
    std::vector<std::string> builds_files_both;  // shipped; the server may send newer copies
    std::vector<std::string> builds_local;       // shipped; only ever read locally

    bool IsAtLocal(const std::string& fileName) const;
    // The manifest pack always counts as shipped.
    bool IsAtBoth(const std::string& fileName) const;
    bool IsAtStreamAsset(const std::string& fileName) const;

protected:
    void Init() override;
};

}  // namespace Tarnwick::Helpers

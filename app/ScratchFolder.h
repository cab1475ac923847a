#pragma once
#include <string>

namespace spider::app {

// The data folder of a preview, which keeps nothing: made under the system's
// temporary folder, removed with the object.
class ScratchFolder {
public:
    ScratchFolder() = default;
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // False when the temporary folder cannot be had.
    bool Make();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace spider::app

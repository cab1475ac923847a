#pragma once
#include <string>
#include <vector>

namespace spider::pack {

struct BuildOptions {
    std::string contentDir;  // holds packs.json
    std::string outDir;      // gets <root>/ (packs, manifest pack, lists) and Resources/
    std::string stamp;       // touched after a successful run, when given
    std::string depfile;     // Makefile-style list of every input, when given
};

struct BuildReport {
    bool ok = false;
    int packs = 0;
    int written = 0;                  // files whose bytes changed
    std::vector<std::string> inputs;  // every file read
};

// Builds the shipped files from the content folder. Outputs are replaced
// only when their bytes change, and files no longer produced are removed, so
// the shipped folder is exactly what the content describes.
BuildReport BuildShippedFiles(const BuildOptions& options);

}  // namespace spider::pack

// spider_pack: builds the shipped files (asset packs, the manifest pack and
// the shipped lists) from content/. See README.md beside this file.
#include "PackBuilder.h"

#include <cstdio>
#include <string>

// Reads flag and value pairs, where a repeated flag keeps its last value, and exits with 0 for
// success, 1 for a failed build and 2 for a bad command line.
int main(int argc, char** argv) {
    spider::pack::BuildOptions options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const std::string value = argv[i + 1];
        if (flag == "--content") options.contentDir = value;
        else if (flag == "--out") options.outDir = value;
        else if (flag == "--stamp") options.stamp = value;
        else if (flag == "--depfile") options.depfile = value;
        else {
            std::fprintf(stderr, "spider_pack: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    // Complete pairs make argc odd. "--content a --out" gives 4: the loop ends before the lone
    // flag, and this test catches it.
    if (argc % 2 == 0 || options.contentDir.empty() || options.outDir.empty()) {
        std::fprintf(stderr, "usage: spider_pack --content DIR --out DIR [--stamp FILE] [--depfile FILE]\n");
        return 2;
    }
    auto report = spider::pack::BuildShippedFiles(options);
    if (!report.ok) return 1;
    std::printf("spider_pack: %d packs, %d files updated\n", report.packs, report.written);
    return 0;
}

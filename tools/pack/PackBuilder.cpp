/*
 * Builds the output tree from the content folder in one pass: packs, the manifest pack made from
 * their hashes, the two lists, then resources and streaming files. Output files of that tree go
 * through Write, which notes their paths in produced_; RemoveStale later deletes what is not noted
 * there. Source files used on the way are gathered in the report's inputs and end up in the
 * depfile. A step that fails ends the run with ok still false.
 */
#include "PackBuilder.h"

#include "ContentList.h"

#include "engine/assets/AssetPackManifest.h"
#include "engine/assets/PackHash.h"
#include "engine/assets/PackWriter.h"
#include "engine/storage/Files.h"

#include <cstdio>
#include <set>

namespace spider::pack {
namespace {

using engine::Files;

// Serves a single Run, since the list, report and produced paths gather in members that are not
// cleared. The options are held by reference and must outlive the builder.
class Builder {
public:
    explicit Builder(const BuildOptions& options) : options_(options) {}
    BuildReport Run();

private:
    bool Fail(const std::string& message) {
        std::fprintf(stderr, "spider_pack: %s\n", message.c_str());
        return false;
    }
    bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes);
    bool Write(const std::string& path, const std::string& text) {
        return Write(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    bool BuildPack(const PackSource& pack, engine::AssetPackManifest& manifest);
    bool AddFolder(const std::string& folder, engine::PackWriter& writer);
    bool CopyResources();
    bool CopyStreamingFiles();
    void RemoveStale(const std::string& folder);
    bool WriteDepfile();

    const BuildOptions& options_;
    ContentList list_;
    BuildReport report_;
    std::set<std::string> produced_;
};

// True when any part of the path starts with a dot: ".cache/a" and "a/.b" are hidden, "a.b/c" is
// not. The path must not be empty, because front() needs a character.
bool IsHidden(const std::string& relative) {
    if (relative.front() == '.') return true;
    return relative.find("/.") != std::string::npos;
}

// Cuts the folder and one separator off the front: "c/packs" and "c/packs/a/b.png" give "a/b.png".
// The full path must begin with the folder exactly as given.
std::string Relative(const std::string& folder, const std::string& full) { return full.substr(folder.size() + 1); }

bool Builder::Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // Noted before the comparison, so that an unchanged file also counts as produced and survives
    // RemoveStale.
    produced_.insert(path);
    auto old = Files::Exists(path) ? Files::ReadBytes(path) : std::nullopt;
    // Equal bytes leave the file on disk alone and out of the written count. An old file that
    // cannot be read is replaced.
    if (old && *old == bytes) return true;
    if (auto written = Files::ReplaceWhole(path, bytes); !written) return Fail(written.error().message);
    ++report_.written;
    return true;
}

bool Builder::AddFolder(const std::string& folder, engine::PackWriter& writer) {
    for (const auto& file : Files::ListFilesRecursive(folder)) {
        const std::string relative = Relative(folder, file);
        if (IsHidden(relative)) continue;
        if (!writer.AddFile(relative, file)) return Fail("cannot pack " + file);
        report_.inputs.push_back(file);
    }
    return true;
}

bool Builder::BuildPack(const PackSource& pack, engine::AssetPackManifest& manifest) {
    engine::PackWriter writer;
    if (!AddFolder(options_.contentDir + "/" + pack.dir, writer)) return false;
    const std::size_t fromFolder = writer.Count();
    for (const auto& [entry, source] : pack.systemFiles) {
        if (!Files::Exists(source)) {
            return Fail("pack " + pack.name + ": " + source + " is missing (scripts/setup.sh installs it)");
        }
        if (!writer.AddFile(entry, source)) return Fail("cannot pack " + source);
        report_.inputs.push_back(source);
    }
    // Entry paths must be distinct. With 5 files from the folder and 2 system files the count must
    // be 7; a count of 6 means that two of them shared a path.
    if (writer.Count() != fromFolder + pack.systemFiles.size()) {
        return Fail("pack " + pack.name + ": a system file has the same entry path as a file of " + pack.dir);
    }
    if (writer.Count() == 0) std::fprintf(stderr, "spider_pack: warning: pack %s is empty\n", pack.name.c_str());
    auto bytes = writer.Build();
    if (!bytes) return Fail("cannot build " + pack.name);
    if (!Write(options_.outDir + "/" + list_.root + "/" + pack.name, *bytes)) return false;
    // The hash is taken from the very bytes just written, and only after the write succeeded, so
    // the manifest matches the pack on disk.
    manifest.Add(pack.name, engine::PackHash::Of(*bytes));
    ++report_.packs;
    return true;
}

bool Builder::CopyResources() {
    if (list_.resources.empty()) return true;
    const std::string folder = options_.contentDir + "/" + list_.resources;
    for (const auto& file : Files::ListFilesRecursive(folder)) {
        const std::string relative = Relative(folder, file);
        if (IsHidden(relative)) continue;
        auto bytes = Files::ReadBytes(file);
        if (!bytes || !Write(options_.outDir + "/Resources/" + relative, *bytes)) return Fail("cannot copy " + file);
        report_.inputs.push_back(file);
    }
    return true;
}

// Output names are relative to the output folder itself, not to the root folder that holds the
// packs.
bool Builder::CopyStreamingFiles() {
    for (const auto& [name, source] : list_.streamingFiles) {
        const std::string from = options_.contentDir + "/" + source;
        if (!Files::Exists(from)) return Fail("missing streaming file " + from);
        auto bytes = Files::ReadBytes(from);
        if (!bytes || !Write(options_.outDir + "/" + name, *bytes)) return Fail("cannot copy " + from);
        report_.inputs.push_back(from);
    }
    return true;
}

// Matches by exact path string, so the listing has to spell a path the way Write was given it.
void Builder::RemoveStale(const std::string& folder) {
    for (const auto& file : Files::ListFilesRecursive(folder)) {
        if (!produced_.count(file)) Files::Delete(file);
    }
}

bool Builder::WriteDepfile() {
    if (options_.depfile.empty()) return true;
    auto escape = [](const std::string& path) {
        std::string out;
        for (char c : path) {
            if (c == ' ' || c == '#') out.push_back('\\');
            if (c == '$') out.push_back('$');
            out.push_back(c);
        }
        return out;
    };
    // The rule's target is the stamp, or the depfile itself when no stamp was asked for.
    std::string text = escape(options_.stamp.empty() ? options_.depfile : options_.stamp) + ":";
    for (const auto& input : report_.inputs) text += " \\\n  " + escape(input);
    text += "\n";
    auto written = Files::ReplaceWhole(options_.depfile, text);
    return written || Fail(written.error().message);
}

BuildReport Builder::Run() {
    const std::string listPath = options_.contentDir + "/packs.json";
    auto list = ReadContentList(listPath);
    if (!list) return report_;
    list_ = *list;
    // A missing pack list is allowed, so it is left out of the inputs; as a prerequisite it would
    // name a file that make cannot find.
    if (Files::Exists(listPath)) report_.inputs.push_back(listPath);

    engine::AssetPackManifest manifest;
    std::string both, local;
    for (const auto& pack : list_.packs) {
        if (!BuildPack(pack, manifest)) return report_;
        (pack.localOnly ? local : both) += list_.root + "/" + pack.name + "\n";
    }
    // The manifest pack has to come after the loop, because each BuildPack call adds its pack's
    // name and hash to the manifest.
    engine::PackWriter manifestPack;
    manifestPack.Add(engine::AssetPackManifest::kEntryName, manifest.ToJson());
    auto manifestBytes = manifestPack.Build();
    const std::string shipped = options_.outDir + "/" + list_.root;
    if (!manifestBytes || !Write(shipped + "/" + list_.root + ".assetbundle", *manifestBytes)) return report_;
    // The lists are shipped beside the packs and read by the game as built-in resources.
    if (!Write(shipped + "/builds_files_both", both) || !Write(shipped + "/builds_local", local) ||
        !Write(options_.outDir + "/Resources/builds_files_both.txt", both) ||
        !Write(options_.outDir + "/Resources/builds_local.txt", local) || !CopyResources() ||
        !CopyStreamingFiles()) {
        return report_;
    }
    // Cleaning waits until every output is written. Earlier, produced_ would be incomplete and
    // current files would be deleted; this way a run that fails above removes nothing.
    RemoveStale(shipped);
    RemoveStale(options_.outDir + "/Resources");
    if (!WriteDepfile()) return report_;
    // The stamp comes last, so a failed run does not renew it. It goes around Write, whose
    // comparison would leave the file untouched whenever the pack count is the same as before.
    if (!options_.stamp.empty()) {
        auto written = Files::ReplaceWhole(options_.stamp, std::to_string(report_.packs) + " packs\n");
        if (!written) {
            Fail(written.error().message);
            return report_;
        }
    }
    report_.ok = true;
    return report_;
}

}  // namespace

BuildReport BuildShippedFiles(const BuildOptions& options) { return Builder(options).Run(); }

}  // namespace spider::pack

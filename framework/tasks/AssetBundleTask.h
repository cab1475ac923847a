#pragma once
#include "framework/tasks/DownloadStyle.h"
#include "framework/tasks/NormalTask.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetPack;
}

namespace Tarnwick::Tasks {

// Reads or fetches one asset pack. TaskId is its path below the shipped and
// the data folders ("Vospel-GooglePlay/common.assetbundle"). A fetch retries
// without end while a content server is configured; without one the task
// says so once and leaves its group, delivering nothing.
class AssetBundleTask : public NormalTask<std::shared_ptr<engine::AssetPack>> {
public:
    float Progress = 0;  // of the fetch, sent with the next attempt
    std::string Tag;     // the last failure's word, sent with the next attempt
    DownloadStyle style = DownloadStyle::ReadOrDownload;
    // The hash a fetched pack must have; "" takes the shipped manifest's. The
    // manifest pack itself comes unchecked (it is what the hashes come from).
    std::string ExpectedHash;
    // Whether the last fetched pack also reached the data folder.
    bool Saved = false;

    // The live task of that path and style, or a new one; null (logged) for
    // a path that could leave the folders. A completed task whose pack is no
    // longer loaded is replaced.
    static AssetBundleTask* Create(const std::string& path, DownloadStyle style);

protected:
    void RunTask() override;

private:
    engine::Routine Run();
    engine::Routine Fetch();
    std::shared_ptr<engine::AssetPack> ReadLocal();
    // The fetched pack when its bytes are the pack asked for and load; it
    // then replaces a loaded copy and is written to the data folder.
    std::shared_ptr<engine::AssetPack> Accept(std::vector<std::uint8_t> bytes);
    void Install(const std::shared_ptr<engine::AssetPack>& pack);
    bool IsManifestPack() const;
    std::string FileName() const;
    void ReportNoServer(const std::string& why) const;
};

}  // namespace Tarnwick::Tasks

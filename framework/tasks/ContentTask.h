#pragma once
#include "framework/tasks/DownloadStyle.h"
#include "framework/tasks/NormalTask.h"

#include <optional>
#include <string>

namespace Tarnwick::Tasks {

// Reads or fetches one text file. TaskId is its path below the content
// server's base and below the data and the shipped folders. A fetched text
// is delivered, never written.
class ContentTask : public NormalTask<std::optional<std::string>> {
public:
    float Progress = 0;
    std::string Tag;
    DownloadStyle style = DownloadStyle::ReadOrDownload;

    // The live task of that path and style, or a new one; null (logged) for
    // a path that could leave the folders.
    static ContentTask* Create(const std::string& path, DownloadStyle style);

protected:
    void RunTask() override;

private:
    engine::Routine Run();
    engine::Routine Fetch();
    // The data folder's copy, else the shipped one; "" when neither is there.
    std::string ReadLocal() const;
};

}  // namespace Tarnwick::Tasks

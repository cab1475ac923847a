#pragma once

namespace Tarnwick::Tasks {

enum class DownloadStyle {
    ReadOrDownload = 0,   // a local copy, else fetch
    Read = 1,             // a local copy only
    Download = 2,         // always fetch
    ReadAndDownload = 3,  // report a local copy at once, then fetch a fresh one
};

// "ReadOrDownload", ...: part of the group objects' names.
const char* DownloadStyleName(DownloadStyle style);

}  // namespace Tarnwick::Tasks

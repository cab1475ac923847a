/*
 * Gives each style the fixed text that ContentTask builds its object and group names from.
 */
#include "framework/tasks/DownloadStyle.h"

namespace Tarnwick::Tasks {

const char* DownloadStyleName(DownloadStyle style) {
    switch (style) {
        case DownloadStyle::ReadOrDownload: return "ReadOrDownload";
        case DownloadStyle::Read: return "Read";
        case DownloadStyle::Download: return "Download";
        case DownloadStyle::ReadAndDownload: return "ReadAndDownload";
    }
    // Reached only by a value outside the enumerators.
    return "ReadOrDownload";
}

}  // namespace Tarnwick::Tasks

#pragma once
#include <string>

// The game-side service class: start-up, pack loading, the update check,
// advertisement wrappers and table openers.
class MySolitaireHelper {
public:
    // Compares the packs on the device with the content server's manifest and
    // fetches, in the background, each pack that is missing or changed; its
    // hash text is written beside it once the pack is in the data folder.
    // Without a content server nothing is asked.
    static void DownloadAssetbundles();
    // Whether the pack `fileName` is in the data folder's pack root or among
    // the shipped files.
    static bool IsAtLocal(const std::string& fileName);
};

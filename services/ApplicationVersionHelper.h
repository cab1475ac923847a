#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The update prompt: "application_version.csv" names the store's newest
// version and the oldest still supported; a running version below the
// store's gets the optional dialog, one below the supported the forced one.
class ApplicationVersionHelper {
public:
    static constexpr const char* kOptionalTemplate = "application_version_scene.prefab";
    static constexpr const char* kForcedTemplate = "application_version_force_scene.prefab";

    // With play_mute the optional dialog is never shown.
    static void OpenApplicationVersion(bool play_mute);

    // The dialog template for this table and running version; "" for none.
    static std::string ChooseTemplate(std::string_view table, std::string_view running, bool play_mute);

    // A dotted number of two to four parts; a part not written is -1, below
    // every written one (1.2 < 1.2.0). nullopt for anything else.
    static std::optional<std::vector<int>> ParseVersion(std::string_view text);
};

#pragma once

namespace Tarnwick::Localization {

// The string tables of the current language. Only what the content download
// needs so far: forgetting the loaded tables, so the next read takes them from
// the packs as they are now.
class LocalizationHelper {
public:
    static void Clear();
};

}  // namespace Tarnwick::Localization

#pragma once
#include "engine/scene/routine/Routine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarnwick::Helpers {
class DelayBehaviour;
}

namespace Tarnwick::Tasks {

// The content server's two-step exchange that pack and text tasks share: a
// GET with the identifying headers, answered by JSON naming the file's
// address, then a GET of that address.
class ContentServer {
public:
    // What one exchange may take; tests make them small.
    struct Limits {
        std::size_t answerBytes = 64u * 1024u;
        double answerTimeoutSeconds = 30.0;
        std::size_t fileBytes = 256u * 1024u * 1024u;
        double fileTimeoutSeconds = 600.0;
    };
    static Limits& CurrentLimits();

    // The server base of the server configuration; none (and why, for the
    // log) when it names none or one the web client would refuse.
    static std::optional<std::string> BaseAddress(std::string* why = nullptr);
    // a + "/" + b, without a second slash when a ends with one.
    static std::string Join(std::string_view a, std::string_view b);

    // The headers of the first step, in the order the server reads them.
    static std::vector<std::pair<std::string, std::string>> Headers(const std::string& installId, float progress,
                                                                    const std::string& tag);
    // The shortest decimal text of a progress value: "0", "0.5", "1".
    static std::string ProgressText(float progress);
    // The file's address in a first answer: the text of `member` of a JSON
    // object; with `needsText` an empty text does not count.
    static std::optional<std::string> ReadAddress(std::string_view body, const std::string& member, bool needsText);

    struct Ask {
        std::string address;  // of the first step
        std::string member;   // "Url" (packs) or "url" (texts)
        bool needsText = true;
        std::string installId;
        float progress = 0;
        std::string tag;
        // Download progress of the second step, on the main thread.
        std::function<void(double)> onProgress;
    };
    struct Attempt {
        bool ok = false;
        std::vector<std::uint8_t> body;  // the file, when ok
        std::string tag;                 // the failure's tag word, when not
        bool progressCleared = false;    // the failure came before the file
    };
    // One attempt, as a routine of `runner`.
    static engine::Routine Exchange(Helpers::DelayBehaviour& runner, Ask ask, Attempt& out);

    static constexpr const char* kConnectError = "connect error";
    static constexpr const char* kShieldUser = "shield user";
    static constexpr const char* kDecompressError = "decompress error";
};

}  // namespace Tarnwick::Tasks

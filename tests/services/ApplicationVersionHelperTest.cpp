/*
 * Checks which update dialog ChooseTemplate picks from a version table, the running version and
 * the mute flag. An empty result means no dialog.
 */
#include "services/ApplicationVersionHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kOptional = ApplicationVersionHelper::kOptionalTemplate;
constexpr const char* kForced = ApplicationVersionHelper::kForcedTemplate;

TEST(ApplicationVersionHelperTest, TheDialogFollowsTheThreeVersions) {
    struct Case {
        const char* table;
        const char* running;
        bool play_mute;
        std::string dialog;
    };
    // No dialog appears unless the store version is newer than the running one. Below the support
    // version the dialog is the forced one, and muting does not hide it: 1.1.5 is under 1.2.0. At
    // or above it the dialog is optional, and muting does hide it. A table or version that cannot
    // be read gives no dialog.
    const std::vector<Case> cases = {
        {"store,1.2.0\nsupport,1.1.0\n", "1.1.5", true, ""},
        {"store,1.2.0\nsupport,1.1.0\n", "1.1.5", false, kOptional},
        {"store,1.2.0\nsupport,1.2.0\n", "1.1.5", true, kForced},
        {"store,1.2.0\nsupport,1.2.0\n", "1.1.5", false, kForced},
        {"store,1.2.0\nsupport,9.0\n", "1.2.0", false, ""},  // the store has nothing newer
        {"store,1.2.0\nsupport,1.2.0\n", "1.2", false, kForced},  // a part not written is lower
        {"\r\nstore, 2.0 \r\n\nsupport,1.0\r\n", "1.5", false, kOptional},  // blank lines, spaces, CR
        {"store,2.0\n", "1.0", false, ""},                  // one line only
        {"store,2.0\nsupport\n", "1.0", false, ""},         // no second column
        {"store,2.x\nsupport,1.0\n", "1.0", false, ""},     // not a dotted number
        {"store,2\nsupport,1.0\n", "1.0", false, ""},       // one part
        {"store,1.2.3.4.5\nsupport,1.0\n", "1.0", false, ""},
        {"store,2.0\nsupport,1.0\n", "", false, ""},        // no running version
    };
    for (const Case& c : cases) {
        // The expected side is a std::string, so the texts are compared and not the addresses of
        // the template names.
        EXPECT_EQ(ApplicationVersionHelper::ChooseTemplate(c.table, c.running, c.play_mute), c.dialog)
            << c.table << " running " << c.running << (c.play_mute ? " muted" : "");
    }
}

}  // namespace

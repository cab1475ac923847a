/*
 * Checks the install id that GetDataHashCode returns. On first use it is a random GUID written to
 * the platform's settings; afterwards the stored text is returned unchanged. Each test works on a
 * scripted platform over its own data folder.
 */
#include "services/AnalyticsHelper.h"

#include "engine/core/Guid.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/PlatformFixture.h"

namespace {

using Tarnwick::Helpers::AnalyticsHelper;

class AnalyticsHelperTest : public spider::testing::PlatformFixture {
protected:
    void SetUp() override {
        // The platform has to be in place before the base set-up runs.
        platform = engine::Platform::CreateScripted(data.Path());
        PlatformFixture::SetUp();
    }
};

TEST_F(AnalyticsHelperTest, TheInstallIdIsOneRandomGuidStoredAndCommittedOnFirstUse) {
    const std::string id = AnalyticsHelper::GetDataHashCode();
    EXPECT_TRUE(engine::Guid::IsValid(id)) << id;
    // IsValid alone may not settle the letter case, so this line demands lower-case hex digits and
    // hyphens.
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef-"), std::string::npos) << id;
    EXPECT_EQ(AnalyticsHelper::GetDataHashCode(), id);

    // Committed without a save of the caller's: a new start reads it back.
    engine::KeyValueStore reopened(data / engine::KeyValueStore::kFileName);
    // A second store opened on the same path reads what is on disk, not what the first one holds
    // in memory.
    EXPECT_EQ(reopened.GetString("_DeviceId_OnceInstall"), id);
}

TEST_F(AnalyticsHelperTest, AStoredIdIsKept) {
    platform->settings().SetString("_DeviceId_OnceInstall", "0a1b2c3d-0000-4000-8000-000000000001");
    EXPECT_EQ(AnalyticsHelper::GetDataHashCode(), "0a1b2c3d-0000-4000-8000-000000000001");
}

}  // namespace

/*
 * Checks that looking up a text by an empty or unknown name gives null instead of failing.
 */
#include "framework/LoaderHelper.h"

#include "engine/assets/TextAsset.h"

#include <gtest/gtest.h>

using Tarnwick::Helpers::LoaderHelper;

TEST(LoaderHelper, AnEmptyOrUnknownNameGivesNothing) {
    EXPECT_EQ(LoaderHelper::GetAsset<engine::TextAsset>(""), nullptr);
    EXPECT_EQ(LoaderHelper::GetAsset<engine::TextAsset>("no_such_asset_anywhere.txt"), nullptr);
}

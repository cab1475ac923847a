#include "engine/assets/AssetPack.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"

#include "PackTestData.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using spider::test::BuildPack;

namespace {

std::string NestedNodes(int levels) {
    std::string open, close;
    for (int i = 1; i < levels; ++i) {
        open += R"({"name": "d", "children": [)";
        close += "]}";
    }
    return open + R"({"name": "d"})" + close;
}

}  // namespace

// A template from a pack goes straight to instantiation, which copies values
// level by level: one nested far deeper than a real template must be refused
// when decoded, as a template read from text is.
TEST(TemplateAsset, PackTemplatesNestedTooDeepAreRefused) {
    PackWriter w;
    w.Add("deep_nodes.prefab", NestedNodes(5000));
    w.Add("deep_value.prefab",
          R"({"name": "v", "components": [{"type": "Image", "color": )" + std::string(200000, '[') +
              std::string(200000, ']') + "}]}");
    w.Add("fine.prefab", NestedNodes(100));
    auto pack = AssetPack::LoadFromMemory(BuildPack(w), "t.assetbundle");
    ASSERT_TRUE(pack);
    LogCapture log;
    EXPECT_EQ(pack->LoadAsset<Template>("deep_nodes"), nullptr);
    EXPECT_EQ(pack->LoadAsset<Template>("deep_value"), nullptr);
    EXPECT_TRUE(log.Contains("deep_nodes.prefab"));
    EXPECT_TRUE(log.Contains("nested deeper than"));
    auto fine = pack->LoadAsset<Template>("fine");
    ASSERT_TRUE(fine);
    EXPECT_EQ(fine->Root()["name"], "d");
}

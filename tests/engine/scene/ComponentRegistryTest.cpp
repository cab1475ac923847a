/*
 * Checks that a component type registered under a name can be built from JSON text, written back
 * and cloned, and that a later registration displaces an earlier one. The registry comes from
 * Global() and is shared by the tests, so a registration lasts beyond the test that made it. The
 * loader finds a type by the "type" string, and the field function given to Register then connects
 * the JSON keys to the members.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/template/TemplateLoader.h"
#include "support/WorldFixture.h"

#include <algorithm>
#include <string>

using namespace engine;

namespace {

struct Gauge : Component {
    int level = 0;
    std::string caption;
};
struct Dial : Component {
    float turn = 0;
};

// Serves both directions: members are passed by reference, so the same two lines fill a Gauge on
// load and supply its values to Write.
void GaugeFields(Gauge& g, TemplateFields& f) {
    f.Field("level", g.level);
    f.Field("caption", g.caption);
}

class ComponentRegistryTest : public spider::testing::WorldFixture {
protected:
    ComponentRegistry& registry = ComponentRegistry::Global();
    TemplateLoader loader;
};

}  // namespace

// Registered once, with its fields: made by name, its properties read and
// written, and its name known to the live component.
TEST_F(ComponentRegistryTest, ATypeRegisteredOnceLoadsItsPropertiesAndReportsItsName) {
    registry.Register<Gauge>("Gauge", GaugeFields);
    GameObject* go = loader.InstantiateText(
        R"({"name": "g", "components": [{"type": "Gauge", "level": 7, "caption": "fuel"}]})");
    ASSERT_NE(go, nullptr);
    auto* gauge = go->GetComponent<Gauge>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->level, 7);
    EXPECT_EQ(gauge->caption, "fuel");
    EXPECT_EQ(gauge->TypeName(), "Gauge");
    // Lookup by C++ type and lookup by name must lead to the same entry.
    EXPECT_EQ(registry.Find(typeid(Gauge)), registry.Find("Gauge"));
    auto names = registry.Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "Gauge"), names.end());
    EXPECT_FALSE(log.Contains("unknown property"));

    auto written = loader.Write(go);
    EXPECT_EQ(written["components"][0]["type"], "Gauge");
    EXPECT_EQ(written["components"][0]["level"], 7);
    // Cloning starts from the live object, so the copy's caption is the "fuel" that loading put
    // there.
    GameObject* copy = Instantiate(go);
    EXPECT_EQ(copy->GetComponent<Gauge>()->caption, "fuel");
}

// Registering again replaces: a type keeps one name and a name one type.
TEST_F(ComponentRegistryTest, RegisteringAgainReplacesTheNameOrTheType) {
    registry.Register<Gauge>("Gauge", GaugeFields);
    registry.Register<Gauge>("Meter", GaugeFields);
    EXPECT_EQ(registry.Find("Gauge"), nullptr);
    GameObject* go = loader.InstantiateText(R"({"name": "g", "components": [{"type": "Meter", "level": 3}]})");
    ASSERT_NE(go->GetComponent<Gauge>(), nullptr);
    EXPECT_EQ(go->GetComponent<Gauge>()->level, 3);
    EXPECT_EQ(go->GetComponent<Gauge>()->TypeName(), "Meter");

    // Another type takes the name: the first one is unregistered, so it
    // reports no name and cannot be written.
    registry.Register<Dial>("Meter", [](Dial& d, TemplateFields& f) { f.Field("turn", d.turn); });
    EXPECT_EQ(go->GetComponent<Gauge>()->TypeName(), "");
    EXPECT_EQ(registry.Find(typeid(Gauge)), nullptr);
    auto written = loader.Write(go);
    // The Gauge was the only component from the text, so with nothing to write the "components"
    // key is left out rather than written as an empty array.
    EXPECT_FALSE(written.contains("components"));
    EXPECT_TRUE(log.Contains("has no registered type"));
    GameObject* dial = loader.InstantiateText(R"({"name": "d", "components": [{"type": "Meter", "turn": 0.5}]})");
    ASSERT_NE(dial->GetComponent<Dial>(), nullptr);
    EXPECT_FLOAT_EQ(dial->GetComponent<Dial>()->turn, 0.5f);
    // Gauge has no entry at this point, and the registry outlives the test, so this puts the type
    // back under its usual name.
    registry.Register<Gauge>("Gauge", GaugeFields);
}

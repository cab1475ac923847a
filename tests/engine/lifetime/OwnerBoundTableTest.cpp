#include "engine/scene/GameObject.h"
#include "engine/scene/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/events/PointerEventData.h"
#include "support/WorldFixture.h"

#include <string>
#include <vector>

using namespace engine;

// Every kind of callback a screen hangs on shared things (a table's button, a
// shared card, a shared sequence, its own routine), bound to a popup whose
// `this` it captures. The popup is destroyed before, during or after the
// raise; the callback must run exactly when the popup was alive. The popup is
// really freed, so a callback reaching it afterwards is a use after free.

namespace {

using Trace = std::vector<std::string>;

struct Popup : Component {
    Trace* trace = nullptr;
    void Hit(const char* what) { trace->push_back(what); }  // reads the popup's own memory
};

enum class Kind { Listener, TweenCallback, SequenceCallback, Routine };
enum class When { Before, During, After };

struct Case {
    Kind kind;
    When when;
    Trace expected;  // what the popup hears in all
};

std::string Name(const ::testing::TestParamInfo<Case>& info) {
    static const char* kinds[] = {"Listener", "TweenCallback", "SequenceCallback", "Routine"};
    static const char* whens[] = {"DestroyedBefore", "DestroyedDuring", "DestroyedAfter"};
    return std::string(kinds[static_cast<int>(info.param.kind)]) + whens[static_cast<int>(info.param.when)];
}

class OwnerBoundTable : public spider::testing::WorldFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        button = GameObject::CreateUI("table_button")->AddComponent<Button>();
        card = GameObject::Create("card")->transform();
        host = GameObject::Create("table")->AddComponent<Component>();
        popup = GameObject::Create("popup")->AddComponent<Popup>();
        popup->trace = &trace;
    }

    // Binds the popup's callback; `during`: something earlier in the same
    // raise destroys the popup first.
    void Bind(Kind kind, bool during) {
        Popup* p = popup;
        // The table side holds the popup weakly, as anything held across frames.
        auto destroy = [go = Handle<GameObject>(p->gameObject())] { Object::Destroy(go.get()); };
        switch (kind) {
            case Kind::Listener:
                if (during) button->onClick.Add(host, destroy);
                button->onClick.Add(p, [p] { p->Hit("click"); });
                break;
            case Kind::TweenCallback: {
                Tween t = DOLocalMove(card, Vector3(1, 0, 0), 0.1f)
                              .LinkTo(p)
                              .SetAutoKill(false)
                              .OnComplete([p] { p->Hit("complete"); })
                              .OnKill([p] { p->Hit("kill"); });
                if (during) t.OnStepComplete(destroy);  // fires just before OnComplete
                break;
            }
            case Kind::SequenceCallback: {
                Sequence s = Sequence::Create().Append(DOLocalMove(card, Vector3(1, 0, 0), 0.1f));
                if (during) s.AppendCallback(destroy);
                s.AppendCallback([p] { p->Hit("callback"); }).LinkTo(p).SetAutoKill(false).OnKill([p] {
                    p->Hit("kill");
                });
                break;
            }
            case Kind::Routine:
                if (during)
                    host->StartCoroutine(Routine::From([destroy]() -> Routine {
                        co_await WaitForSeconds(0.1);
                        destroy();
                    }));
                p->StartCoroutine(Routine::From([p]() -> Routine {
                    for (;;) {
                        co_await WaitForSeconds(0.1);
                        p->Hit("resume");
                    }
                }));
                break;
        }
    }

    void Raise(Kind kind) {
        if (kind == Kind::Listener) {
            PointerEventData click;
            button->OnPointerClick(click);
        } else {
            Step(0.1);  // the tween's end, the routine's wait
        }
    }

    void DestroyPopup() {
        Object::Destroy(popup->gameObject());
        Step(0.01);  // the frame ends: the popup is freed
    }

    Button* button = nullptr;
    Transform* card = nullptr;
    Component* host = nullptr;
    Popup* popup = nullptr;
    Trace trace;
};

}  // namespace

TEST_P(OwnerBoundTable, TheCallbackRunsExactlyWhileItsOwnerLives) {
    const Case& c = GetParam();
    Bind(c.kind, c.when == When::During);
    if (c.when == When::Before) DestroyPopup();
    Raise(c.kind);
    if (c.when == When::After) DestroyPopup();
    Raise(c.kind);  // a second raise: nothing is left to call the popup
    TweenManager::Get().KillAll();  // nor does killing what is left on the table
    Step(0.1, 2);
    EXPECT_EQ(trace, c.expected);
    // The shared things outlive the popup and still work for others.
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });
    Raise(Kind::Listener);
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Lifetimes, OwnerBoundTable,
    ::testing::Values(Case{Kind::Listener, When::Before, {}}, Case{Kind::Listener, When::During, {}},
                      Case{Kind::Listener, When::After, {"click"}},
                      Case{Kind::TweenCallback, When::Before, {}}, Case{Kind::TweenCallback, When::During, {}},
                      Case{Kind::TweenCallback, When::After, {"complete"}},
                      Case{Kind::SequenceCallback, When::Before, {}},
                      Case{Kind::SequenceCallback, When::During, {}},
                      Case{Kind::SequenceCallback, When::After, {"callback"}},
                      Case{Kind::Routine, When::Before, {}}, Case{Kind::Routine, When::During, {}},
                      Case{Kind::Routine, When::After, {"resume"}}),
    Name);

#include "progression/TutorialHelper.h"

void TutorialHelper::ViewTutorialSceneDelay(Action callAction) {
    if (callAction) callAction();
}

void TutorialHelper::StartButtonTutorial(engine::Button*, const std::string&, engine::Vector3, Direction,
                                         engine::Vector3, Action callAction, const std::string&) {
    if (callAction) callAction();
}

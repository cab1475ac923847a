/*
 * Lets both popup buttons close it, once the base has started.
 */
#include "progression/DailyBonusScene.h"

void DailyBonusScene::Start() {
    BaseScene::Start();
    CloseOnClick("main_canvas/root/sure_button");
    CloseOnClick("main_canvas/root/title_background/close_button");
}

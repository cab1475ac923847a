/*
 * Runs the base start-up, then ties the close button to closing the scene.
 */
#include "themes/ThemeScene.h"

void ThemeScene::Start() {
    BaseScene::Start();
    CloseOnClick("main_canvas/root/title_background/close_button");
}

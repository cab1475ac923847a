#include "table/PlayStartScene.h"

void PlayStartScene::StartPlay() {}

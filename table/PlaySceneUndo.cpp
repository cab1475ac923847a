#include "table/PlayScene.h"

void PlayScene::Revoke(bool /*is_again*/) {}

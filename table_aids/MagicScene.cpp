#include "table_aids/MagicScene.h"

void MagicScene::StartMessage() {}

#include "table/TableComponents.h"

#include "framework/FrameworkComponents.h"
#include "table/PlayScene.h"

void RegisterTableComponents(engine::ComponentRegistry& registry) {
    Tarnwick::Helpers::RegisterScene<PlayScene>("PlayScene", registry);
}

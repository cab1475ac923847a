#include "table_aids/ShadowManager.h"

void ShadowManager::SetShadow(engine::Transform* /*currentTF*/, bool /*IsFlip*/) {}

void ShadowManager::SetSendAreaShadow() {}

void ShadowManager::SetAQuShadow() {}

void ShadowManager::ResetShadow(engine::Transform* /*currentTF*/) {}

void ShadowManager::DeleteShadow(engine::Transform* /*currentTF*/) {}

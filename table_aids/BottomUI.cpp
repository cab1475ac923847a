#include "table_aids/BottomUI.h"

void BottomUI::OnStart(PlayScene* game) {
    gameScene = game;
    IsHint = false;
}

void BottomUI::UpdateHintButton() {}

void BottomUI::SetGameStyleLabel() {}

void BottomUI::check_magic_show() {}

void BottomUI::BottomUIDown() {}

#include "table/GameConfig.h"

#include "framework/GameData.h"

#include "engine/core/Format.h"

#include <climits>
#include <cmath>

namespace {

// Seconds cut toward zero; the clock read from the record may hold anything.
long long WholeSeconds(float time) {
    if (!std::isfinite(time)) return 0;
    const double clamped = std::fmax(std::fmin(double(time), double(INT_MAX)), double(INT_MIN));
    return static_cast<long long>(clamped);
}

}  // namespace

std::string GameConfig::FloatToTimeStringNotHour(float time) {
    const long long seconds = WholeSeconds(time);
    return engine::Format("{0:d2}:{1:d2}", seconds / 60, seconds % 60);
}

void GameConfig::SetGameState(GameState state) {
    // The rotation lock of these states has nothing to do on the desktop's
    // portrait-only window.
    GameData::Get().gameState = state;
}

void GameConfig::SetGameType(GameType type) {
    GameData& data = GameData::Get();
    data.gameType = type;
    if (!data.IsChanllenge) data.nextType = type;
}

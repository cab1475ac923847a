/*
 * Answers sign-in and score reports before the call returns, and accepts an empty callback. The
 * desktop service answers false, the scripted one its current signedIn flag.
 */
#include "engine/platform/phone/GameServices.h"

#include "engine/core/Log.h"

namespace engine {

void DesktopGameServices::Authenticate(std::function<void(bool)> done) {
    if (done) done(false);
}

void DesktopGameServices::ReportScore(long long score, const std::string& board, std::function<void(bool)> done) {
    Log::Info("game services: score " + std::to_string(score) + " for " + board + " not reported (no game service)");
    if (done) done(false);
}

void ScriptedGameServices::Authenticate(std::function<void(bool)> done) {
    if (done) done(signedIn);
}

void ScriptedGameServices::ReportScore(long long score, const std::string& board, std::function<void(bool)> done) {
    // Recorded before the callback runs, so a test's callback already finds its score.
    if (signedIn) reports.emplace_back(score, board);
    if (done) done(signedIn);
}

}  // namespace engine

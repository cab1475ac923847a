#pragma once

// The table's state, kept in the player record so that it survives a restart.
enum class GameState : int { Send = 0, Ready = 1, Gaming = 2, Animation = 3, Celebrate = 4, Celebrate_Finish = 5 };

constexpr bool IsDefined(GameState state) { return state >= GameState::Send && state <= GameState::Celebrate_Finish; }

#pragma once

// What a new-game request asks for: the same deal again, or a new deal of
// one, two or four suits.
enum class NewGameType : int { RePlay = 0, OneSuit = 1, TwoSuit = 2, FourSuit = 3 };

constexpr bool IsDefined(NewGameType type) { return type >= NewGameType::RePlay && type <= NewGameType::FourSuit; }

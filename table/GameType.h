#pragma once

// The suit count of a game: one, two or four suits. Stored as its number.
enum class GameType : int { Simple = 0, Normal = 1, Hard = 2 };

constexpr bool IsDefined(GameType type) { return type >= GameType::Simple && type <= GameType::Hard; }

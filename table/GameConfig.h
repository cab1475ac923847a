#pragma once
#include "table/GameState.h"
#include "table/GameType.h"

#include "engine/core/Random.h"
#include "engine/core/Vector3.h"

#include <string>
#include <vector>

// The table's constants (portrait layout) and its small static operations.
class GameConfig {
public:
    static constexpr int EasyGameCount = 10;
    static constexpr float Game_Poker_Move_Time = 0.3f;
    static constexpr float Game_Poker_Flip_Time = 0.1f;
    static constexpr float Poker_Width = 102.0f;
    static constexpr float Poker_Height = 145.0f;
    static constexpr float Shadow_Vertical_Height = 165.0f;
    static constexpr float Shadow_Vertical_Weight = 117.0f;
    static constexpr float Move_Region_Vertical_Offset = -56.0f;
    static constexpr float Move_Region_Vertical_Beimian_Offset = -23.0f;
    static inline engine::Vector3 Poker_Stack_Vector{0.0f, 0.0f, 0.0f};

    static constexpr const char* Win_Mode = "Win_Modle";
    static constexpr const char* Random_Mode = "Random_Modle";
    static constexpr const char* PersonalPokerPicName = "PersoanalPokerPicture.png";
    static constexpr const char* PersonalBackGroundPicName = "PersonalBackGroundPicture.png";
    static constexpr const char* PersonalBackGroundSmallPicName = "PersonalBackGroundSmallPicture.png";
    static constexpr const char* PersonalBackHorizontalPicName = "PersonalBackGroundHorizontalPicture.png";
    static inline bool Show_OnePokerScene = false;
    static inline bool Show_OnePokerScene_SecondButton = false;

    static constexpr const char* Audio_Button = "Button.mp3";
    static constexpr const char* Audio_PokerMove = "PokerMove.mp3";
    static constexpr const char* Audio_Shake = "Shake.mp3";
    static constexpr const char* Audio_Success = "Victory.mp3";
    static constexpr const char* Audio_DealPokers = "DealPokers.mp3";
    static constexpr const char* Audio_MiniDeal = "Minideal.mp3";
    static constexpr const char* Audio_Star = "Star.mp3";
    static constexpr const char* Audio_OpenCard = "OpenCard.mp3";
    static constexpr const char* Audio_AddCard = "AddCard.mp3";
    static constexpr const char* Audio_RewardPoker = "RewardPoker.mp3";

    // Whole minutes and seconds, both cut toward zero, minutes not wrapped:
    // "75:03" for 75 min 3 s.
    static std::string FloatToTimeStringNotHour(float time);

    // Every state change of the table but the reset of a new game goes here.
    static void SetGameState(GameState state);
    // The type of this game, and of the next one unless this is a daily challenge.
    static void SetGameType(GameType type);

    // The items in a new random order: each in turn goes in at a uniform
    // place among those placed so far. Draws from the one seeded generator.
    template <typename T>
    static std::vector<T> RandomSortList(const std::vector<T>& list) {
        std::vector<T> sorted;
        sorted.reserve(list.size());
        for (const T& item : list) {
            const auto place = static_cast<std::ptrdiff_t>(engine::Random::Global().Below(sorted.size() + 1));
            sorted.insert(sorted.begin() + place, item);
        }
        return sorted;
    }
};

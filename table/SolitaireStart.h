#pragma once
#include "engine/core/DateTime.h"

#include <string>
#include <string_view>
#include <vector>

// The deal-start record of the older seven-pile game. Only the daily-challenge
// fields steer anything here: which kind of level the facade opens. The
// fields no code gives a meaning are kept and written back as they are.
struct SolitaireStart {
    std::vector<int> next_open_pokers;
    std::vector<int> next_hide_pokers;
    std::vector<std::vector<int>> collect_pokers;
    std::vector<std::vector<int>> normal_pokers;
    bool three_hand_mode_setting = false;
    bool reverse_clone_data = false;
    bool disable_btn_setting = false;
    bool disable_btn_theme = false;
    std::string string_buffer = "[]";  // JSON array text, kept as it is
    std::string string_start = "{}";   // JSON object text, kept as it is
    bool daily_challenges = false;
    engine::DateTime daily_challenge_date;
    int play_time = 0;
    int play_moves = 0;
    int play_scores = 0;
    bool player_start = false;

    SolitaireStart() = default;
    // A deal of card numbers, last card first: reversed, made 1..52 when it
    // counts from 0, then seven piles of 1..7 cards and the draw pile from
    // the 29th card on. A short list fills what it can.
    explicit SolitaireStart(std::vector<int> pokers);
    // From the record's JSON text; members missing or of another kind keep
    // their defaults, and text that is no JSON object gives an empty record.
    static SolitaireStart FromJson(std::string_view json);
    std::string ToJsonString() const;
};

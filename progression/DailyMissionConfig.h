#pragma once
#include <string>
#include <vector>

// One mission row of the mission table: its type and the candidate targets.
struct DailyMissionConfig {
    std::string mission_type;
    std::vector<int> mission_numbers;
};

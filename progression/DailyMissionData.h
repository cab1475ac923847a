/*
 * Stores a mission's target and progress; a completed mission counts as unshown while view_number
 * is below current_number.
 */
#pragma once
#include "framework/RecordFields.h"

#include <string>

// The progress of one daily mission.
#define DAILY_MISSION_DATA_FIELDS(X)   \
    X(std::string, mission_type, {})   \
    X(int, mission_number, 0)          \
    X(int, current_number, 0)          \
    X(int, view_number, 0)

struct DailyMissionData {
    SPIDER_RECORD(DAILY_MISSION_DATA_FIELDS)
};

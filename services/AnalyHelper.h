#pragma once
#include "framework/SingletonClass.h"

namespace Spider::Helper {

// The play-event hooks of the table; they report nothing.
class AnalyHelper : public Tarnwick::Helpers::SingletonClass<AnalyHelper> {
public:
    static constexpr const char* SimpleTimeData = "Playertime_1suit";
    static constexpr const char* NormalTimeData = "Playertime_2suit";
    static constexpr const char* HardTimeData = "Playertime_4suit";

    void SendPlayed() {}
};

}  // namespace Spider::Helper

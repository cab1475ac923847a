#pragma once
#include "art/Output.h"

namespace art {

constexpr int kScreenW = 1080;
constexpr int kScreenH = 1920;
constexpr int kThumbW = 180;
constexpr int kThumbH = 320;
int TableBackgroundCount();

// Table backgrounds with their thumbnails, and the table's notice icons.
void WriteTableArt(const Output& out);

}  // namespace art

#pragma once
#include "framework/Date.h"
#include "themes/BackGroundType.h"
#include "themes/BackType.h"
#include "themes/FrontType.h"

#include <nlohmann/json.hpp>

// The JSON of the older theme model's records, as the configuration asset and
// the stored theme record hold them: one member per field in declaration
// order, the base's fields first; vectors as {x, y[, z]}; enumerations as
// numbers. Reading lays the members found over the values there.
namespace Spider {

using ThemeJsonValue = nlohmann::ordered_json;

void to_json(ThemeJsonValue& j, const LockTheme& v);
void from_json(const ThemeJsonValue& j, LockTheme& v);
void to_json(ThemeJsonValue& j, const FrontType& v);
void from_json(const ThemeJsonValue& j, FrontType& v);
void to_json(ThemeJsonValue& j, const BackType& v);
void from_json(const ThemeJsonValue& j, BackType& v);
void to_json(ThemeJsonValue& j, const BackGroundType& v);
void from_json(const ThemeJsonValue& j, BackGroundType& v);

// The player record's date type, here as a member of the theme record.
ThemeJsonValue DateToJson(const Date& v);
Date DateFromJson(const ThemeJsonValue& j, Date v);

}  // namespace Spider

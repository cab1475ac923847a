#pragma once
#include <string>
#include <vector>

namespace engine {

// The number-formatting facts of one culture. Patterns use 'n' for the number,
// '-' for the negative sign and '%' for the percent symbol; anything else is
// copied as it stands.
struct Culture {
    std::string name;                    // "" for the invariant culture
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    // Digits per group from the decimal point outwards; the last size repeats,
    // and a last size of 0 leaves the remaining digits ungrouped.
    std::vector<int> groupSizes = {3};
    std::string negativeSign = "-";
    std::string numberNegativePattern = "-n";
    std::string percentSymbol = "%";
    std::string percentPositivePattern = "n %";
    std::string percentNegativePattern = "-n %";

    static const Culture& Invariant();

    // A copy, so that another thread may switch cultures meanwhile.
    static Culture Current();
    static void SetCurrent(const Culture& culture);
};

}  // namespace engine

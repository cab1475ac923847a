// The stored first deals ("PokerData.txt"): a first byte picks the element
// (as a signed number), the rest is the file's text. Whatever it holds, a
// deal taken from it is a permutation of 0..103; the rest read as one deal's
// text obeys the same.
#include "FuzzSupport.h"

#include "table/ReadTxtHelper.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace {

bool IsPermutation(const std::optional<std::vector<int>>& deal) {
    if (!deal) return true;
    std::vector<int> sorted = *deal;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(104);
    std::iota(all.begin(), all.end(), 0);
    return sorted == all;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    if (size == 0) return 0;
    const int index = static_cast<std::int8_t>(data[0]);
    const auto text = spider::fuzz::Text(data + 1, size - 1);
    FUZZ_CHECK(IsPermutation(ReadTxtHelper::ReadJson(text, index)));
    FUZZ_CHECK(IsPermutation(ReadTxtHelper::ReadDeal(text)));
    return 0;
}

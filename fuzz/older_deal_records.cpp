// The older seven-pile game's records: a first byte picks the reader (0: a
// line of the daily deal table, 1: the deal-start record's JSON, 2: the
// one-game record's JSON), the rest is its text. A line's deal is laid into
// piles without reading past it; what a JSON reader takes is written back the
// same after one more round.
#include "FuzzSupport.h"

#include "table/OnceGameData.h"
#include "table/SolitaireStart.h"
#include "table/SolutionHelper.h"

#include <cstddef>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    if (size == 0) return 0;
    const auto text = spider::fuzz::Text(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0: {
            const auto deal = SolutionHelper::ParseDeal(text);
            if (!deal) break;
            const SolitaireStart start(*deal);
            std::size_t laid = start.next_hide_pokers.size();
            for (const auto& pile : start.normal_pokers) laid += pile.size();
            FUZZ_CHECK(laid == std::min<std::size_t>(deal->size(), 52));
            break;
        }
        case 1: {
            const std::string once = SolitaireStart::FromJson(text).ToJsonString();
            FUZZ_CHECK(SolitaireStart::FromJson(once).ToJsonString() == once);
            break;
        }
        default: {
            const auto record = OnceGameData::FromJson(text);
            if (!record) break;
            const std::string once = record->ToJson();
            const auto again = OnceGameData::FromJson(once);
            FUZZ_CHECK(again && again->ToJson() == once);
            break;
        }
    }
    return 0;
}

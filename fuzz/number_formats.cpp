// Number formats with fuzzed patterns and values. Input: one byte choosing the
// value's type and the culture, eight bytes of value, then the pattern (also
// used as a composite format over a few arguments).
#include "FuzzSupport.h"
#include "engine/core/CustomNumberFormat.h"
#include "engine/core/DecimalNumber.h"
#include "engine/core/Format.h"
#include "engine/core/NumberFormat.h"

#include <array>
#include <cmath>
#include <cstring>

using engine::Culture;
using engine::DecimalNumber;
using engine::FormatArg;

namespace {

const Culture& CultureFor(unsigned choice) {
    static const std::array<Culture, 4> cultures = [] {
        std::array<Culture, 4> c;
        c.fill(Culture::Invariant());
        c[1].groupSeparator = ".";
        c[1].decimalSeparator = ",";
        c[1].numberNegativePattern = "(n)";
        c[1].percentPositivePattern = "n%";
        c[2].groupSizes = {3, 2};
        c[2].groupSeparator = "\xC2\xA0";  // a non-breaking space: separators of more than one byte
        c[3].groupSizes = {};
        c[3].negativeSign = "\xE2\x88\x92";
        return c;
    }();
    return cultures[choice % cultures.size()];
}

FormatArg ArgFor(unsigned kind, const std::uint8_t* bits) {
    std::uint64_t u;
    std::memcpy(&u, bits, sizeof u);
    std::int64_t i;
    std::memcpy(&i, bits, sizeof i);
    double d;
    std::memcpy(&d, bits, sizeof d);
    float f;
    std::memcpy(&f, bits, sizeof f);
    switch (kind % 7) {
        case 0: return FormatArg(i);
        case 1: return FormatArg(u);
        case 2: return FormatArg(static_cast<std::int32_t>(i));
        case 3: return FormatArg(d);
        case 4: return FormatArg(f);
        case 5: return FormatArg((bits[0] & 1) != 0);
        default: return FormatArg(std::string_view(reinterpret_cast<const char*>(bits), 8));
    }
}

// No leading or trailing zeros, decimal digits only; zero has no digits and no sign.
void CheckDigits(const DecimalNumber& n) {
    for (char c : n.digits) FUZZ_CHECK(c >= '0' && c <= '9');
    FUZZ_CHECK(n.digits.empty() || (n.digits.front() != '0' && n.digits.back() != '0'));
    FUZZ_CHECK(!n.digits.empty() || !n.negative);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    if (size < 9) return 0;
    const unsigned choice = data[0];
    const FormatArg value = ArgFor(choice, data + 1);
    const Culture& culture = CultureFor(choice / 7);
    const std::string_view pattern = spider::fuzz::Text(data + 9, size - 9);

    const auto tried = engine::TryFormatNumber(value, pattern, culture);
    FUZZ_CHECK(engine::FormatNumber(value, pattern, culture) == (tried ? *tried : std::string(pattern)));

    const std::array<FormatArg, 4> args{value, FormatArg("text"), FormatArg(-2.5), FormatArg(1234567)};
    engine::FormatList(culture, pattern, args);

    if (value.GetKind() == FormatArg::Kind::Double && std::isfinite(value.Double())) {
        const double d = value.Double();
        for (DecimalNumber n : {DecimalNumber::Exact(d), DecimalNumber::Shortest(d, value.IsFloat())}) {
            CheckDigits(n);
            engine::FormatCustomNumber(n, pattern, culture);
            n.RoundTo(static_cast<int>(data[8]) - 8);
            CheckDigits(n);
        }
    }
    return 0;
}

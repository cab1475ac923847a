/*
 * Formats a decimal number by a picture pattern in two passes. The first only counts placeholders
 * and sums up the scaling; the number is then scaled and rounded to the digits the pattern can
 * show, and the second pass walks the pattern again, writing digits, literals and the culture's
 * symbols. Both passes must skip quoted and escaped text alike, or the counts would not match the
 * placeholders being filled.
 */
#include "engine/core/CustomNumberFormat.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// What a first pass over the pattern learns (names as in the classic
// picture-format algorithm this follows).
struct PatternShape {
    int digitCount = 0;           // '0' and '#' placeholders
    int decimalPos = -1;          // placeholders before the '.'
    int firstDigit = 0x7FFFFFFF;  // placeholders before the first '0'
    int lastDigit = 0;            // placeholders up to the last '0'
    int scaleAdjust = 0;          // powers of ten from '%', per mille and scaling commas
    bool thousandSeps = false;
};

// An 'E' counts as an exponent only before '0', "+0" or "-0"; elsewhere it is a literal letter.
bool StartsExponent(std::string_view p, std::size_t next) {
    if (next < p.size() && p[next] == '0') return true;
    return next + 1 < p.size() && (p[next] == '+' || p[next] == '-') && p[next + 1] == '0';
}

// nullopt for what this formatter leaves out: sections and exponents.
std::optional<PatternShape> ScanPattern(std::string_view p) {
    PatternShape s;
    int thousandPos = -1;
    int thousandCount = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '#') {
            ++s.digitCount;
        } else if (c == '0') {
            // Set once, while lastDigit moves on with each '0'. "#,##0.0#" ends with digitCount 6,
            // firstDigit 3, decimalPos 4 and lastDigit 5.
            if (s.firstDigit == 0x7FFFFFFF) s.firstDigit = s.digitCount;
            s.lastDigit = ++s.digitCount;
        } else if (c == '.') {
            if (s.decimalPos < 0) s.decimalPos = s.digitCount;
        } else if (c == ',') {
            if (s.digitCount > 0 && s.decimalPos < 0) {
                // Commas in a row are counted together. A comma at a later spot shows that the
                // earlier run was not next to the point, so that run asks for grouping: "#,##0,,"
                // both groups and divides by a million, turning 1234567890 into "1,235".
                if (thousandPos >= 0 && thousandPos == s.digitCount) {
                    ++thousandCount;
                    continue;
                }
                if (thousandPos >= 0) s.thousandSeps = true;
                thousandPos = s.digitCount;
                thousandCount = 1;
            }
        } else if (c == '%') {
            s.scaleAdjust += 2;
        } else if (p.substr(i, kPerMille.size()) == kPerMille) {
            s.scaleAdjust += 3;
            // Stops on the last byte of the sign; the loop's own step then moves past it.
            i += kPerMille.size() - 1;
        } else if (c == '\'' || c == '"') {
            while (++i < p.size() && p[i] != c) {}
        } else if (c == '\\') {
            ++i;
        } else if (c == ';' || ((c == 'E' || c == 'e') && StartsExponent(p, i + 1))) {
            return std::nullopt;
        }
    }
    // Without a '.', the point is taken to follow the last placeholder, so commas at the end of
    // the pattern scale too.
    if (s.decimalPos < 0) s.decimalPos = s.digitCount;
    if (thousandPos >= 0) {
        // Commas right before the point divide by a thousand each.
        if (thousandPos == s.decimalPos) s.scaleAdjust -= thousandCount * 3;
        else s.thousandSeps = true;
    }
    return s;
}

class PatternWriter {
public:
    PatternWriter(const DecimalNumber& n, const PatternShape& s, const Culture& c) : n_(n), s_(s), culture_(c) {
        // From here positions are relative to the point: 1 is the units digit, 0 the first
        // decimal, -1 the second. "#,##0.0#" gives firstDigit_ 1 and lastDigit_ -1, the range in
        // which zeros are forced.
        firstDigit_ = s.firstDigit < s.decimalPos ? s.decimalPos - s.firstDigit : 0;
        lastDigit_ = s.lastDigit > s.decimalPos ? s.decimalPos - s.lastDigit : 0;
        digPos_ = std::max(n.scale, s.decimalPos);
        // Positive for integer digits beyond the placeholders, negative for leading placeholders
        // the number has no digit for.
        adjust_ = n.scale - s.decimalPos;
    }

    std::string Write(std::string_view p) {
        if (n_.negative && n_.scale != 0) out_ += culture_.negativeSign;
        for (std::size_t i = 0; i < p.size(); ++i) i = WriteAt(p, i);
        // At scale 0 the sign waits until the end, so that a pattern that wrote nothing does not
        // leave a lone sign.
        if (n_.negative && n_.scale == 0 && !out_.empty()) out_.insert(0, culture_.negativeSign);
        return out_;
    }

private:
    bool HasDigit() const { return cur_ < n_.digits.size(); }
    char NextDigit() { return HasDigit() ? n_.digits[cur_++] : '0'; }

    void PutDigit(char d) {
        out_ += d;
        // The digit just written has digPos_ - 1 integer digits to its right. In 1234 the '1' is
        // at position 4, so three remain and a separator follows.
        if (s_.thousandSeps && digPos_ > 1 && IsGroupBoundary(digPos_ - 1, culture_)) out_ += culture_.groupSeparator;
    }

    // Writes the character at i (and what it quotes); returns the last index used.
    std::size_t WriteAt(std::string_view p, std::size_t i) {
        const char c = p[i];
        if (adjust_ > 0 && (c == '#' || c == '0' || c == '.')) {
            // More integer digits than placeholders: all go before the first one.
            for (; adjust_ > 0; --adjust_, --digPos_) PutDigit(NextDigit());
        }
        switch (c) {
        case '#':
        case '0':
            WritePlaceholder();
            return i;
        case '.':
            WritePoint();
            return i;
        case '%':
            out_ += culture_.percentSymbol;
            return i;
        case ',':
            return i;
        case '\'':
        case '"': {
            // A quote that is never closed runs to the end of the pattern, as it does in
            // ScanPattern.
            const std::size_t close = std::min(p.find(c, i + 1), p.size());
            out_.append(p.substr(i + 1, close - i - 1));
            return close;
        }
        case '\\':
            if (i + 1 < p.size()) out_ += p[i + 1];
            return i + 1;
        default:
            out_ += c;
            return i;
        }
    }

    void WritePlaceholder() {
        // 0.05 under "0.00" has adjust_ -2, so the first two placeholders write zeros and the
        // third takes the 5.
        if (adjust_ < 0) {
            ++adjust_;
            if (digPos_ <= firstDigit_) PutDigit('0');
        } else if (HasDigit()) {
            PutDigit(NextDigit());
        } else if (digPos_ > lastDigit_) {
            PutDigit('0');
        }
        --digPos_;
    }

    void WritePoint() {
        // The separator appears only between positions 1 and 0, and only if a decimal is forced or
        // left to show: 5 under "0.#" stays "5".
        if (digPos_ != 0 || decimalWritten_) return;
        if (lastDigit_ < 0 || (s_.decimalPos < s_.digitCount && HasDigit())) {
            out_ += culture_.decimalSeparator;
            decimalWritten_ = true;
        }
    }

    // Borrowed, so the number, shape and culture must outlive the writer.
    const DecimalNumber& n_;
    const PatternShape& s_;
    const Culture& culture_;
    std::string out_;
    std::size_t cur_ = 0;
    int firstDigit_;
    int lastDigit_;
    int digPos_;
    int adjust_;
    bool decimalWritten_ = false;
};

}  // namespace

// Adds up group sizes outwards until they reach or pass digitsRight. Sizes {3, 2} put boundaries
// at 3, 5, 7 and so on; a size of 0 ends grouping.
bool IsGroupBoundary(int digitsRight, const Culture& culture) {
    const auto& sizes = culture.groupSizes;
    int total = 0;
    for (std::size_t i = 0; !sizes.empty() && total < digitsRight; ++i) {
        const int size = sizes[std::min(i, sizes.size() - 1)];
        if (size <= 0) return false;
        total += size;
    }
    return digitsRight > 0 && total == digitsRight;
}

std::optional<std::string> FormatCustomNumber(DecimalNumber number, std::string_view pattern,
                                              const Culture& culture) {
    const auto shape = ScanPattern(pattern);
    if (!shape) return std::nullopt;
    if (!number.IsZero()) {
        number.scale += shape->scaleAdjust;
        // Keeps the integer digits plus one per decimal placeholder. 0.256 under "0%" is scaled to
        // 25.6, keeps two digits and prints "26%".
        number.RoundTo(number.scale + shape->digitCount - shape->decimalPos);
    }
    return PatternWriter(number, *shape, culture).Write(pattern);
}

}  // namespace engine

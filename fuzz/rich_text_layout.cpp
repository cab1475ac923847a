// The rich-text layout's markup (`RichTextScanner`), as string tables carry
// it. Besides not failing: words hold no space or line feed, tag names no
// '<', style names no '>', and the pieces never outgrow the markup.
#include "FuzzSupport.h"
#include "ui_kit/RichTextScanner.h"

using Tarnwick::UI::UIs::RichTextPiece;
using Tarnwick::UI::UIs::RichTextScanner;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const std::string_view text = spider::fuzz::Text(data, size);
    const std::vector<RichTextPiece> pieces = RichTextScanner::Scan(text);
    std::size_t letters = 0;
    for (const RichTextPiece& piece : pieces) {
        letters += piece.text.size();
        FUZZ_CHECK(piece.name.find('<') == std::string::npos);
        if (piece.kind == RichTextPiece::Kind::Word) {
            FUZZ_CHECK(piece.text.find_first_of(" \n") == std::string::npos);
            FUZZ_CHECK(piece.name.find('>') == std::string::npos);
        } else if (piece.kind != RichTextPiece::Kind::Image) {
            FUZZ_CHECK(piece.text.empty());
        }
    }
    // Words are pieces of the markup that do not overlap, and every piece but
    // one stands for at least one byte of it (a space, a line feed, a tag).
    FUZZ_CHECK(letters <= text.size());
    FUZZ_CHECK(pieces.size() <= 2 * text.size() + 1);
    return 0;
}

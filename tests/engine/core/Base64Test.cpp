#include "engine/core/Base64.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(Base64Test, Rfc4648Vectors) {
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(Base64::DecodeToString(encoded), std::string(plain)) << encoded;
    }
}

TEST(Base64Test, AllByteValuesAndBothHighCharacters) {
    const std::vector<std::uint8_t> bytes = {0xFB, 0xFF, 0xBF, 0x00, 0x80};
    EXPECT_EQ(Base64::Encode(bytes), "+/+/AIA=");
    EXPECT_EQ(Base64::Decode("+/+/AIA="), bytes);
    // UTF-8 text goes through byte for byte.
    EXPECT_EQ(Base64::Encode("\xC3\xA9t\xC3\xA9"), "w6l0w6k=");
}

TEST(Base64Test, RandomBytesRoundTrip) {
    Random random(1234);
    for (int length = 0; length < 70; ++length) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
        for (auto& b : bytes) b = static_cast<std::uint8_t>(random.NextU32());
        const std::string text = Base64::Encode(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(Base64::Decode(text), bytes) << text;
    }
}

TEST(Base64Test, WhiteSpaceIsSkipped) {
    EXPECT_EQ(Base64::DecodeToString(" Zm9v\r\nYmFy\t"), "foobar");
    EXPECT_EQ(Base64::DecodeToString("Zg=\n="), "f");
    EXPECT_EQ(Base64::DecodeToString("  \n"), "");
}

TEST(Base64Test, MalformedInputIsRejected) {
    const std::string_view bad[] = {
        "Zm9",       // not whole groups
        "Zm9vY",     // one character over
        "Zg",        // missing padding
        "Zg=",       // short padding
        "Z===",      // three pads
        "====",      // nothing but pads
        "Zg==Zm9v",  // data after padding
        "Zm=v",      // pad inside a group
        "Zm9v!A==",  // character outside the alphabet
        "Zm9v-_==",  // URL-safe alphabet is not standard
        std::string_view("Zm\0v", 4),  // NUL is no white space
        "\xC3\xA9\xC3\xA9",
    };
    for (std::string_view text : bad) {
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
        EXPECT_FALSE(Base64::DecodeToString(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace engine

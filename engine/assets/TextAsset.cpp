/*
 * Keeps an entry's raw bytes beside a text copy made once at construction, so both views stay
 * available.
 */
#include "engine/assets/TextAsset.h"

namespace engine {

std::shared_ptr<TextAsset> TextAsset::Decode(const AssetData& data) {
    return std::make_shared<TextAsset>(data.path, data.bytes);
}

TextAsset::TextAsset(std::string path, std::vector<std::uint8_t> bytes) : Asset(std::move(path)), bytes_(std::move(bytes)) {
    std::size_t skip = 0;
    // Only the text loses the mark: EF BB BF 61 gives "a", while bytes_ keeps all four.
    if (bytes_.size() >= 3 && bytes_[0] == 0xEF && bytes_[1] == 0xBB && bytes_[2] == 0xBF) skip = 3;
    text_.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(skip), bytes_.end());
}

}  // namespace engine

/*
 * Keeps the process-wide table from asset type to decoder. Containers look decoders up here, and
 * other layers can add or replace them at run time, under one mutex.
 */
#include "engine/assets/AssetDecoders.h"

#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/PictureAssets.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"

#include <map>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Erases the asset type so that all decoders fit one table; the caller must cast back to the same
// type.
template <typename T>
AssetDecoders::Decoder Wrap(std::shared_ptr<T> (*decode)(const AssetData&)) {
    return [decode](const AssetData& data) -> std::shared_ptr<void> { return decode(data); };
}

// Containers on any thread may look up; registration happens at start-up.
struct Table {
    std::mutex mutex;
    std::map<AssetType, AssetDecoders::Decoder> decoders{
        {AssetType::TextAsset, Wrap(&TextAsset::Decode)},
        {AssetType::Texture, Wrap(&PictureAssets::DecodeTexture)},
        {AssetType::Font, Wrap(&Font::Decode)},
        {AssetType::Template, Wrap(&Template::Decode)},
        {AssetType::Material, Wrap(&Material::Decode)},
    };
};

Table& Decoders() {
    // Built on first use, so registering during static initialisation also finds a ready table.
    static Table table;
    return table;
}

}  // namespace

void AssetDecoders::Register(AssetType type, Decoder decoder) {
    Table& t = Decoders();
    std::lock_guard lock(t.mutex);
    t.decoders[type] = std::move(decoder);
}

// Returns a copy, so the decoder runs after the lock is released. An unknown type gives an empty
// function, which callers must test before calling.
AssetDecoders::Decoder AssetDecoders::Find(AssetType type) {
    Table& t = Decoders();
    std::lock_guard lock(t.mutex);
    auto it = t.decoders.find(type);
    return it == t.decoders.end() ? Decoder{} : it->second;
}

}  // namespace engine

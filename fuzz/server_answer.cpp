// The content server's first answer, which names the file to fetch next.
// Input: the answer's body. Besides not failing, an address read is the
// member's text exactly (not empty where packs need one), and the web
// client's address rules decide on it without failing.
#include "FuzzSupport.h"
#include "engine/net/UrlPolicy.h"
#include "framework/tasks/ContentServer.h"

#include <nlohmann/json.hpp>

using Tarnwick::Tasks::ContentServer;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const std::string_view body = spider::fuzz::Text(data, size);
    const auto pack = ContentServer::ReadAddress(body, "Url", true);
    const auto text = ContentServer::ReadAddress(body, "url", false);
    for (const auto& [address, member] : {std::pair{pack, "Url"}, std::pair{text, "url"}}) {
        if (!address) continue;
        const auto doc = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
        FUZZ_CHECK(doc.is_object() && doc.contains(member) && doc[member] == *address);
        (void)engine::UrlPolicy::CheckRedirect("https://content.test/base/x", *address);
        (void)engine::UrlPolicy::CheckRedirect("http://127.0.0.1:8/x", *address);
    }
    FUZZ_CHECK(!pack || !pack->empty());
    return 0;
}

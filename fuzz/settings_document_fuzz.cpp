#include "fuzz/FuzzInput.h"
#include "game/ads/LoadXmlUtility.h"
#include "game/telemetry/ActData.h"
#include "platform/formats/XmlDocument.h"
#include "platform/resources/Resources.h"

namespace {
vn::ActDataAsset shipped;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vn::fuzz::QuietLog();
    vn::Resources::SetRoot(VN_CONTENT_DIR);
    shipped = vn::ActData::data();
    if (shipped.datas.empty()) __builtin_trap();  // without the shipped keys nothing would be read
    return 0;
}

// The server's document over the shipped application data, which each input starts from again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto document = vn::XmlDocument::Parse(vn::fuzz::Text(data, size));
    if (!document) return 0;
    vn::ActData::data() = shipped;
    vn::LoadXmlUtility::Apply(*document);
    for (const vn::Data& entry : vn::ActData::data().datas) {
        vn::ActData::GetBool(entry.key);
        vn::ActData::GetInt(entry.key);
        vn::ActData::GetFloat(entry.key);
    }
    return 0;
}

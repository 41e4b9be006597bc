/*
 * Gives each input to the ad record readers, whose results are dropped so that only a crash or
 * sanitizer report counts, then to the accepted-name list, whose entries are checked one by one.
 */
#include <string>

#include "fuzz/FuzzInput.h"
#include "game/ads/AdData.h"
#include "game/ads/AdDataUtility.h"
#include "game/ads/JsonCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vn::fuzz::QuietLog();
    return 0;
}

// The same bytes as each catalogue record and as the catalogue list the server sends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using vn::AdDataUtility;
    namespace ext = vn::AdDataExtension;
    const std::string_view text = vn::fuzz::Text(data, size);
    AdDataUtility::FromJsonText<vn::AdData::WebViewData>("webviewdata", text);
    AdDataUtility::FromJsonText<vn::AdData::WebViewData::BannerData>("banner", text);
    AdDataUtility::FromJsonText<ext::StringList>("list", text);
    AdDataUtility::FromJsonText<ext::BannerTagData>("bannertag", text);
    AdDataUtility::FromJsonText<ext::CrewData>("crewdata", text);
    AdDataUtility::FromJsonText<ext::TwoDataObj>("twodata", text);
    AdDataUtility::FromJsonText<ext::ViewMargin>("margin", text);
    // A name kept from the comma-separated list must also pass the check alone; the trap ends the
    // process, which the fuzzer records as a crash.
    for (const std::string& name : vn::JsonCheck::AcceptedNames(text, ','))
        if (!vn::JsonCheck::IsCatalogueName(name)) __builtin_trap();
    return 0;
}

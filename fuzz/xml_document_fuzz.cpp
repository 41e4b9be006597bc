#include <string>

#include "fuzz/FuzzInput.h"
#include "game/ads/XMLExtension.h"
#include "game/util/MyExtention.h"
#include "platform/formats/XmlDocument.h"
#include "platform/services/WebPage.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vn::fuzz::QuietLog();
    return 0;
}

namespace {

// The two families of typed reads over the same paths: the settings document's sections, an
// element that is nowhere, and every element.
void ReadTyped(const vn::XmlDocument& document) {
    for (const char* path : {"settings/adenable", "settings/game/hintrate", "settings/missing", "//*"}) {
        try {
            vn::XMLExtension::StringParse(document, path);
            vn::XMLExtension::IntParses(document, path);
            vn::XMLExtension::SingleParses(document, path);
            vn::XMLExtension::DecimalParses(document, path);
        } catch (const vn::XmlLoadError&) {
            // The documented refusal of an unreadable path; the callers log it.
        }
        vn::MyExtention::StringParse(document, path);
        vn::MyExtention::IntParse(document, path);
        vn::MyExtention::FroatParse(document, path);
        vn::MyExtention::DecimalParses(document, path);
        vn::MyExtention::StringParses(document, path);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto document = vn::XmlDocument::Parse(vn::fuzz::Text(data, size), &error);
    if (!document) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (!document->SelectElements("/*") || !document->SelectText("/*")) __builtin_trap();
    ReadTyped(*document);
    vn::MyExtention::XMLReplace(vn::fuzz::Text(data, size));
    // The in-house ad's page, read by the web view stand-in.
    vn::WebPage::Parse(vn::fuzz::Text(data, size), "http://127.0.0.1/varnelo/ad/index.html", &error);
    return 0;
}

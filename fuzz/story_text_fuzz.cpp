#include <string>

#include "fuzz/FuzzInput.h"
#include "game/story/TextEventLoader.h"
#include "game/story/UI_Text.h"
#include "platform/ui/LabelMarkup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vn::fuzz::QuietLog();
    return 0;
}

// The loader, then what the text frame does with each line: its tags worked in (typed and
// skipped), split at line feeds and read as label markup.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto document = vn::fuzz::ParseJson(vn::fuzz::Text(data, size));
    if (!document) return 0;
    std::string error;
    const auto event = vn::TextEventLoader::Parse(*document, error);
    if (!event) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    vn::UI_Text frame;
    for (const vn::TextParameter& line : event->parameters) {
        for (bool skip : {false, true}) {
            const std::string rebuilt = frame.TextRebuild(line, skip);
            for (const std::string& part : vn::UI_Text::TextLineSplit(rebuilt)) vn::ParseMarkup(part);
        }
    }
    return 0;
}

/*
 * Looks up the lines of a text event, tells where a run closes and exports the event as plain
 * text. Line returns null outside the list and IsRunEnd builds on that, so a caller stepping
 * through a run can test any index, even a negative one.
 */
#include "game/story/TextEvent.h"

#include "platform/core/Log.h"
#include "platform/store/AtomicFile.h"

namespace vn {

const TextParameter* TextEvent::Line(int index) const {
    if (index < 0 || index >= int(parameters.size())) return nullptr;
    return &parameters[std::size_t(index)];
}

bool TextEvent::IsRunEnd(int index) const {
    const TextParameter* line = Line(index);
    return !line || line->character == SelectCharacter::End;
}

bool TextEvent::TextExport(const std::filesystem::path& folder) const {
    // The name becomes a file name in the data folder: nothing that could reach outside it.
    if (event_name.empty() || event_name == "." || event_name == ".." ||
        event_name.find_first_of("/\\") != std::string::npos || event_name.find('\0') != std::string::npos) {
        Log::Error("TextExport: \"" + event_name + "\" is no file name; nothing written");
        return false;
    }
    std::string out;
    // An End entry contributes only the gap between runs; whatever text it holds is left out.
    for (const TextParameter& p : parameters) {
        if (p.character == SelectCharacter::End) {
            out += "\n\n\n\n";
            continue;
        }
        out += MemberName(p.character);
        out += ":\n";
        out += p.text;
        out += "\n\n";
    }
    out += "\n";
    const std::filesystem::path file = folder / (event_name + ".txt");
    std::string error;
    // The text is complete before this call, so a failure is reported once for the whole file.
    if (!WriteFileAtomically(file, out, &error)) {
        Log::Error("TextExport: " + file.string() + ": " + error);
        return false;
    }
    Log::Info("TextExport: " + file.string());
    return true;
}

}  // namespace vn

#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/story/TextParameter.h"

namespace vn {

// A named list of lines a scene lists in its `stage_text`, authored under content/text/. The lines
// fall into runs, each closed by an End entry; a text starts at the first line of a run.
struct TextEvent {
    std::string event_name;
    bool text_log = false;  // its lines go into the backlog as they are shown
    std::vector<TextParameter> parameters;
    std::string source;  // "Stage01/Intro" for content/text/Stage01/Intro.json; "" when written inline

    // The line at `index`; nullptr outside the list.
    const TextParameter* Line(int index) const;
    // Whether the entry at `index` closes a run. Past the end counts as closed, so a run an author left
    // open still ends instead of reading beyond the list.
    bool IsRunEnd(int index) const;

    // Developer export: "<event_name>.txt" in `folder`, each line as "member:\ntext\n\n" and each run
    // end as four line feeds. False, with a log line, when the name is no plain file name or the
    // file cannot be written.
    bool TextExport(const std::filesystem::path& folder) const;
};

}  // namespace vn

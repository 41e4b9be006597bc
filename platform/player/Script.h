#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vn {

// What a playthrough script can check: `scene NAME`, `active NAME`, `inactive NAME`,
// `text "SUBSTRING"`, `pref KEY VALUE`, `db "SQL" VALUE`, `log "SUBSTRING"`, `music NAME|none`,
// `sound NAME`, `request METHOD PATH [FIELD=VALUE]...`, `opened "SUBSTRING"`, `file PATH [WxH]`.
struct Condition {
    enum class Kind { Scene, Active, Inactive, Text, Pref, Db, Log, Music, Sound, Request, Opened, File };
    Kind kind = Kind::Scene;
    std::string a;  // the name, substring, key, SQL, method or path
    std::string b;  // the expected value of pref and db, the request's path, the picture size "WxH" or ""
    std::vector<std::pair<std::string, std::string>> fields;  // a request's FIELD=VALUE words
    std::string Describe() const;
};

// One line of a script.
struct Step {
    enum class Kind {
        Start,
        Tap,
        TapPoint,
        TapUntil,
        Drag,
        Wait,
        Until,
        Expect,
        Screenshot,
        Replay,
        Store,
        Type
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::string name;   // object, scene, file or settings key
    std::string value;  // the value `store` writes, the text `type` types
    float x = 0, y = 0;
    double seconds = 0;  // wait, drag duration, time limit
    std::optional<Condition> condition;
};

struct Script {
    std::vector<Step> steps;
};

// Parses a script: one step per line, '#' starts a comment, "double quotes" group words.
//   start SCENE | tap NAME | tap X Y | tap NAME until CONDITION [MAX] | drag NAME X Y SECONDS
//   wait SECONDS | until CONDITION [TIMEOUT] | expect CONDITION | screenshot FILE | replay FILE
//   store KEY VALUE | type TEXT
// Returns nullopt and sets `error` ("line N: ...") on the first bad line.
std::optional<Script> ParseScript(const std::string& text, std::string& error);

// Splits a line into words, keeping "quoted text" (with \" and \\ escapes) as one word.
std::optional<std::vector<std::string>> SplitWords(const std::string& line, std::string& error);

}  // namespace vn

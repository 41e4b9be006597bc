#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vn {

class Engine;
class GameObject;
class ScreenManager;
class UpscreenManager;

// One thing wrong in the content, with the file and the place in it ("scenes/Stage01.json",
// "Rooms/Room0/Sc00_Dirt"; "game/stages/Manager01.cpp", "line 140").
struct ContentFinding {
    std::string file;
    std::string place;
    std::string problem;
    std::string Text() const { return file + ": " + place + ": " + problem; }
};

// A stage controller's source file and its header, which says which hooks it overrides.
struct ControllerSource {
    std::string file;  // "game/stages/Manager01.cpp"
    std::string text;
    std::string header;
};

// Checks the packaged content against itself and against the names the stage code uses:
//  - scenes and prefabs build, their sprites' art and their text events exist;
//  - every name of a stage controller's tap table is an object of its scene;
//  - the stage's source (game/stages/<controller>.cpp) only shows close-ups the scene has, starts
//    every text at the first line of a run of an event the scene lists and never shows a text from a
//    room's tap without a close-up open (nothing could close it); a member function nothing can
//    reach (no hook, tap table, scene binding or reachable call names it, like the prologue's test
//    controls) is left out, as no player runs it;
//  - every sound the game code, the button table and the scenes' bindings play by name is listed
//    in sound/names.txt as an effect or as music, and every listed sound has its file;
//  - every close-up has the back button and every room of several screens has both arrows, and no
//    picture or tap area of a room reaches past its left edge (it would show beside the next room);
//  - no panel in a room or a close-up has a lower depth than theirs (it would draw beneath them);
//  - a stage's label outside its rooms and close-ups (a panel's heading) that names a room of the
//    game names one of the stage's own rooms;
//  - every story text file loads (tags whose word or passage is not in their line are refused);
//  - every hint_no of the PROGRESS sheet has its HINT row.
// The tap tables come from the controllers themselves at run time; the literal calls in the stage
// source are read from the source, as no run reaches every branch of them.
class ContentCheck {
  public:
    ContentCheck(Engine& engine, std::filesystem::path source_dir);

    // Everything above, over the whole content folder.
    std::vector<ContentFinding> CheckAll();

    // One scene or prefab document, built as the loader builds it; `file` names it in findings.
    std::vector<ContentFinding> CheckScene(const std::string& file, const nlohmann::json& document);
    // A scene's built objects against the stage source text, as CheckScene does.
    std::vector<ContentFinding> CheckBuiltScene(const std::string& file, const nlohmann::json& document,
                                                const std::vector<GameObject*>& roots,
                                                const ControllerSource& source);
    // One story text document, as the text loader reads it.
    std::vector<ContentFinding> CheckText(const std::string& file, const nlohmann::json& document);
    // The PROGRESS and HINT sheets' text.
    std::vector<ContentFinding> CheckHints(const std::string& progress_csv, const std::string& hint_csv);
    // The sound names literal calls in one source file play.
    std::vector<ContentFinding> CheckSounds(const std::string& source_file, const std::string& source_text);
    // The sound names a scene or prefab document's bound calls play.
    std::vector<ContentFinding> CheckSceneSounds(const std::string& file, const nlohmann::json& document);
    // A sound list in the form of sound/names.txt: every name has its file in the content folder.
    std::vector<ContentFinding> CheckSoundList(const std::string& names_text);

  private:
    // "se NAME" or "bgm NAME" is listed; `where` names the caller in the finding.
    std::optional<ContentFinding> SoundFinding(const std::string& file, const std::string& where,
                                               const std::string& kind, const std::string& name) const;

    // A stage's labels outside its rooms and close-ups that name another stage's room.
    void ForeignRoomFindings(const std::string& file, const std::vector<GameObject*>& roots,
                             const ScreenManager& screens, const UpscreenManager* up,
                             std::vector<ContentFinding>& findings) const;

    Engine& engine_;
    std::filesystem::path content_dir_;
    std::filesystem::path source_dir_;
    std::set<std::string> sounds_;  // "se btn_tap", "bgm title"
    std::set<std::string> rooms_;   // every scene's screen names: "待合室", "ホームの端"
};

}  // namespace vn

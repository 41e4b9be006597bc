#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vn {

class Engine;
class GameObject;

// One thing wrong in the content, with the file and the place in it ("scenes/Stage01.json",
// "Rooms/Room0/Sc00_Dirt"; "game/stages/Manager01.cpp", "line 140").
struct ContentFinding {
    std::string file;
    std::string place;
    std::string problem;
    std::string Text() const { return file + ": " + place + ": " + problem; }
};

// Checks the packaged content against itself and against the names the stage code uses:
//  - scenes and prefabs build, their sprites' art and their text events exist;
//  - every name of a stage controller's tap table is an object of its scene;
//  - the stage's source (game/stages/<controller>.cpp) only shows close-ups the scene has, starts
//    every text at the first line of a run of an event the scene lists, never shows a text from a
//    room's tap without a close-up open (nothing could close it), and plays sounds that exist;
//  - every close-up has the back button and every room of several screens has both arrows;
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
                                                const std::string& source_file,
                                                const std::string& source_text);
    // One story text document, as the text loader reads it.
    std::vector<ContentFinding> CheckText(const std::string& file, const nlohmann::json& document);
    // The PROGRESS and HINT sheets' text.
    std::vector<ContentFinding> CheckHints(const std::string& progress_csv, const std::string& hint_csv);
    // The sound names literal calls in one source file play.
    std::vector<ContentFinding> CheckSounds(const std::string& source_file, const std::string& source_text);

  private:
    Engine& engine_;
    std::filesystem::path content_dir_;
    std::filesystem::path source_dir_;
};

}  // namespace vn

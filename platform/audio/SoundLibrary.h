#pragma once
#include <optional>
#include <set>
#include <string>

namespace vn {

// Where each sound name lives under the sound folder, and the one log line per name that is missing
// or does not decode.
class SoundLibrary {
  public:
    enum class Kind { Effect, Music };

    struct Clip {
        Kind kind;
        std::string name;
        std::string path;
        std::string Entry() const;  // "se/NAME" or "bgm/NAME"
    };

    explicit SoundLibrary(std::string root) : root_(std::move(root)) {}

    // se/NAME.wav, then se/NAME.ogg (effects); bgm/NAME.ogg, then bgm/NAME.wav (music).
    std::optional<Clip> Find(Kind kind, const std::string& name);
    // A channel clip: an effect by that name, else a music track, logging only when neither exists.
    std::optional<Clip> FindAny(const std::string& name);
    // Logs that a found file does not play, once per file.
    void ReportBroken(const Clip& clip, const std::string& why);

    const std::string& Root() const { return root_; }

  private:
    std::optional<Clip> Lookup(Kind kind, const std::string& name) const;
    void ReportMissing(const std::string& entry, const std::string& also);

    std::string root_;
    std::set<std::string> reported_;  // entries and paths already logged
};

}  // namespace vn

/*
 * Turns a sound name into a file under the root folder. Find searches one folder and FindAny tries
 * effects, then music; both go through Lookup, which asks the disk at each call, so a file added
 * while the program runs can be found the next time. Failures pass through one set that limits the
 * logging.
 */
#include "platform/audio/SoundLibrary.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace vn {

namespace {

const char* Folder(SoundLibrary::Kind kind) {
    return kind == SoundLibrary::Kind::Effect ? "se" : "bgm";
}

// Effects are short, so WAV is the usual form; music is long, so Ogg is.
std::array<const char*, 2> Extensions(SoundLibrary::Kind kind) {
    if (kind == SoundLibrary::Kind::Effect) return {".wav", ".ogg"};
    return {".ogg", ".wav"};
}

}  // namespace

std::string SoundLibrary::Clip::Entry() const {
    return std::string(Folder(kind)) + "/" + name;
}

std::optional<SoundLibrary::Clip> SoundLibrary::Lookup(Kind kind, const std::string& name) const {
    // A name is a plain file stem; anything that could walk out of the folder is simply not found.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name == "." || name == "..")
        return std::nullopt;
    // The first file that exists wins: for an effect "door" with both forms present, se/door.wav
    // is taken.
    for (const char* ext : Extensions(kind)) {
        const std::filesystem::path path = std::filesystem::path(root_) / Folder(kind) / (name + ext);
        // With an error code, a path that cannot be examined counts as absent instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return Clip{kind, name, path.string()};
    }
    return std::nullopt;
}

std::optional<SoundLibrary::Clip> SoundLibrary::Find(Kind kind, const std::string& name) {
    auto clip = Lookup(kind, name);
    if (!clip) ReportMissing(std::string(Folder(kind)) + "/" + name, "");
    return clip;
}

std::optional<SoundLibrary::Clip> SoundLibrary::FindAny(const std::string& name) {
    // Lookup rather than Find, so a name that exists only as music logs no missing effect.
    if (auto clip = Lookup(Kind::Effect, name)) return clip;
    if (auto clip = Lookup(Kind::Music, name)) return clip;
    ReportMissing("se/" + name, " (nor bgm/" + name + ")");
    return std::nullopt;
}

void SoundLibrary::ReportMissing(const std::string& entry, const std::string& also) {
    // The key leaves out the extra text, so Find for an effect and FindAny share one line per
    // name.
    if (reported_.insert(entry).second)
        Log::Warn("audio: no sound " + entry + also + " under " + root_ + "; not played");
}

void SoundLibrary::ReportBroken(const Clip& clip, const std::string& why) {
    if (reported_.insert(clip.path).second) Log::Warn("audio: cannot play " + clip.path + ": " + why);
}

}  // namespace vn

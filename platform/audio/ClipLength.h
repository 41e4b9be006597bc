#pragma once
#include <optional>
#include <string>

namespace vn {

// How long a sound file plays, in seconds, without an audio device: WAV from its header (format and data
// size), Ogg from its first and last pages (sample rate and final sample position). An Ogg stream that is not
// Vorbis counts as one second. nullopt (and `error`) when the file is not a sound we can play.
std::optional<double> ClipLength(const std::string& path, std::string& error);

}  // namespace vn

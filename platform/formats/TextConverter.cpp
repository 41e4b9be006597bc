/*
 * Converts a whole string between two named encodings with iconv, in one loop of two phases. The
 * first consumes the input; the second calls iconv with null input to write any closing shift
 * sequence. Both append to one buffer, and errors come back as nullopt with an optional reason.
 */
#include "platform/formats/TextConverter.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace vn {

namespace {

std::optional<std::string> Failed(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> TextConverter::Convert(std::string_view bytes, const std::string& from,
                                                  const std::string& to, std::string* error) {
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return Failed(error, "no converter from " + from + " to " + to);
    std::string in(bytes);
    // Grown when full: a stateful encoding (ISO-2022-JP) can take more than four bytes a character.
    std::string out(in.size() * 4 + 16, '\0');
    char* in_ptr = in.data();
    std::size_t in_left = in.size();
    std::size_t used = 0;
    bool ok = true;
    int reason = 0;
    for (bool flushing = false;;) {
        // Recomputed every round, because a resize may move the buffer.
        char* out_ptr = out.data() + used;
        std::size_t out_left = out.size() - used;
        const std::size_t r = flushing ? iconv(cd, nullptr, nullptr, &out_ptr, &out_left)
                                       : iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
        // Updated before the result is examined, since iconv may have written part of the output
        // before stopping.
        used = out.size() - out_left;
        if (r != std::size_t(-1)) {
            if (flushing) break;
            flushing = true;  // then write the shift back to the initial state
            continue;
        }
        if (errno == E2BIG) {
            // in_ptr and in_left already stand past the converted input, so the next round resumes
            // there. Three input bytes start with 28 bytes of room, then 56.
            out.resize(out.size() * 2);
            continue;
        }
        ok = false;
        reason = errno;
        break;
    }
    iconv_close(cd);
    // EINVAL from iconv means the input ends partway through a character.
    if (!ok)
        return Failed(error, reason == EILSEQ || reason == EINVAL ? "the text is not valid " + from
                                                                  : std::string(std::strerror(reason)));
    out.resize(used);
    return out;
}

}  // namespace vn

#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <memory>

namespace vn {

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return {};
    // EVP_EncodeBlock writes a terminating NUL after the 4-per-3 output.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

namespace {

// OpenSSL's decoder passes over blanks, line breaks and "-" and stops at a second "=" group, so the
// text is checked here first: whole groups of four from the alphabet, "=" only at the very end.
bool IsStrictBase64(std::string_view text) {
    if (text.size() % 4 != 0) return false;
    std::size_t data_end = text.size();
    while (data_end > 0 && text.size() - data_end < 2 && text[data_end - 1] == '=') --data_end;
    for (std::size_t i = 0; i < data_end; ++i) {
        const char c = text[i];
        const bool in_alphabet = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                 c == '+' || c == '/';
        if (!in_alphabet) return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    if (!IsStrictBase64(text)) return std::nullopt;
    // The streaming decoder, unlike EVP_DecodeBlock, reports the real length behind "=" padding and
    // refuses padding in the middle or a truncated last group.
    std::unique_ptr<EVP_ENCODE_CTX, decltype(&EVP_ENCODE_CTX_free)> ctx(EVP_ENCODE_CTX_new(),
                                                                        &EVP_ENCODE_CTX_free);
    if (!ctx) return std::nullopt;
    EVP_DecodeInit(ctx.get());
    std::vector<std::uint8_t> out(text.size() / 4 * 3 + 3);
    int written = 0;
    if (EVP_DecodeUpdate(ctx.get(), out.data(), &written, reinterpret_cast<const unsigned char*>(text.data()),
                         static_cast<int>(text.size())) < 0)
        return std::nullopt;
    int tail = 0;
    if (EVP_DecodeFinal(ctx.get(), out.data() + written, &tail) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

}  // namespace vn

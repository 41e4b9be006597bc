#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace vn {

// Strings enciphered for the settings store: Rijndael with a 256-bit key and block, CBC, zero
// padding, Base64 text. The key and IV are fixed per installation, so the same text always gives the
// same ciphertext and an enciphered key name can be looked up again. They come from the build
// settings "CRYPT_KEY" and "CRYPT_IV" (32 printable ASCII characters each, built-in defaults when
// unset) and are never logged or stored.
class Crypt : public Component {
  public:
    static constexpr const char* kKeySetting = "CRYPT_KEY";
    static constexpr const char* kIvSetting = "CRYPT_IV";

    static std::string Encrypt(std::string_view text);
    // "" (logged) for text that is not whole blocks of Base64; trailing U+0000 (the padding) removed.
    static std::string Decrypt(std::string_view base64);

    // Every key is enciphered before it touches the settings store.
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, std::int32_t value);
    // Reads without a presence check: an absent key reads as "".
    static std::string GetString(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& default_value);
    static std::int32_t GetInt(const std::string& key);
    static std::int32_t GetInt(const std::string& key, std::int32_t default_value);
    // The stored ciphertext, "" when absent.
    static std::string GetRaw(const std::string& key);
    static bool HasKey(const std::string& key);
};

}  // namespace vn

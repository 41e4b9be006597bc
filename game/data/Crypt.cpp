/*
 * Stores and reads settings whose names and values are both enciphered. Writes pass through
 * SetString, which enciphers the pair before handing it to the store; reads encipher the name
 * again to find the entry and then decipher its value. Integers travel as decimal text on the same
 * path. Without a settings store, writes are dropped and reads behave as if the key were absent,
 * with a warning in the log.
 */
#include "game/data/Crypt.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>

#include "game/app/BuildConfig.h"
#include "platform/core/Log.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Rijndael256.h"
#include "platform/crypto/RijndaelCbc.h"
#include "platform/store/SettingsStore.h"

namespace vn {
namespace {

using Secret = std::array<std::uint8_t, 32>;

// Used when the build settings leave them out: any fixed 32 printable ASCII characters serve, as long
// as an installation keeps the same ones.
constexpr std::string_view kDefaultKey = "q7W!tR2#vN9@xL4$mK8%pZ3^cB6&hJ1*";
constexpr std::string_view kDefaultIv = "F5g(D0s)A9e-W2r+Y8u=I3o[P6l]K1j;";

bool IsSecretText(std::string_view text) {
    // Accepts codes 33 to 126, so a space, a control character or a non-ASCII byte rejects the
    // setting.
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 127; });
}

// The setting's 32 bytes, or the built-in default when it is missing or malformed (the value itself
// is never put in a log line).
Secret ReadSecret(const char* setting, std::string_view fallback) {
    std::string text(fallback);
    const BuildConfig& config = BuildConfig::Current();
    if (config.Has(setting)) {
        std::string configured = config.String(setting);
        static std::set<std::string> reported;  // one line per setting, not one per use
        if (IsSecretText(configured))
            text = std::move(configured);
        else if (reported.insert(setting).second)
            Log::Error(std::string("Crypt: build setting ") + setting +
                       " is not 32 printable ASCII characters; using the built-in default");
    }
    Secret secret;
    // The copy has no bounds check of its own: it relies on the text being exactly 32 characters,
    // which holds for both defaults and for a setting that passed IsSecretText. A default of
    // another length would break this.
    std::copy(text.begin(), text.end(), secret.begin());
    return secret;
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    // The span only points at the caller's characters, so the text must stay alive while it is
    // used.
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

SettingsStore* Store() {
    SettingsStore* store = SettingsStore::Current();
    if (!store) Log::Warn("Crypt: no settings store");
    return store;
}

std::int32_t ParseInt(const std::string& text, std::int32_t fallback) {
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is checked too: "12a", an
    // empty text and a number too large for 32 bits all give the fallback.
    if (ec == std::errc() && end == text.data() + text.size()) return value;
    Log::Warn("Crypt: a stored value is not an integer; using the default");
    return fallback;
}

}  // namespace

std::string Crypt::Encrypt(std::string_view text) {
    // Key and IV are read on each call. If a setting changes, entries written before are no longer
    // found, because their names now encipher differently.
    const Secret key = ReadSecret(kKeySetting, kDefaultKey);
    const Secret iv = ReadSecret(kIvSetting, kDefaultIv);
    const Rijndael256 cipher(key);
    // A five-character text is padded with zeros to one 32-byte block, which becomes 44 Base64
    // characters.
    return Base64Encode(EncryptCbcZeroPadded(cipher, iv, BytesOf(text)));
}

std::string Crypt::Decrypt(std::string_view base64) {
    const auto encrypted = Base64Decode(base64);
    if (!encrypted) {
        Log::Warn("Crypt: cannot decrypt, not Base64 (" + std::to_string(base64.size()) + " characters)");
        return {};
    }
    const Secret key = ReadSecret(kKeySetting, kDefaultKey);
    const Secret iv = ReadSecret(kIvSetting, kDefaultIv);
    const Rijndael256 cipher(key);
    const auto plain = DecryptCbc(cipher, iv, *encrypted);
    if (!plain) {
        Log::Warn("Crypt: cannot decrypt, not whole cipher blocks (" + std::to_string(encrypted->size()) +
                  " bytes)");
        return {};
    }
    // The padding cannot be told from zeros that belonged to the text, so a value ending in U+0000
    // comes back without them.
    std::string text(plain->begin(), plain->end());
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

void Crypt::SetString(const std::string& key, const std::string& value) {
    if (SettingsStore* store = Store()) store->SetString(Encrypt(key), Encrypt(value));
}

void Crypt::SetInt(const std::string& key, std::int32_t value) {
    SetString(key, std::to_string(value));
}

std::string Crypt::GetString(const std::string& key) {
    return Decrypt(GetRaw(key));
}

std::string Crypt::GetString(const std::string& key, const std::string& default_value) {
    // The default applies only when the key is absent; a stored empty string is returned as it is.
    return HasKey(key) ? GetString(key) : default_value;
}

std::int32_t Crypt::GetInt(const std::string& key) {
    // An absent key reads as "", which is not an integer, so the result is 0 with a warning in the
    // log.
    return ParseInt(GetString(key), 0);
}

std::int32_t Crypt::GetInt(const std::string& key, std::int32_t default_value) {
    // Checking for the key first gives the default for an absent one without the parse warning; a
    // stored value that is not an integer also gives the default, but is logged.
    return HasKey(key) ? ParseInt(GetString(key), default_value) : default_value;
}

std::string Crypt::GetRaw(const std::string& key) {
    SettingsStore* store = Store();
    // The lookup works because enciphering the same name again gives the same text that SetString
    // stored it under.
    return store ? store->GetString(Encrypt(key), "") : std::string();
}

bool Crypt::HasKey(const std::string& key) {
    SettingsStore* store = Store();
    return store && store->HasKey(Encrypt(key));
}

}  // namespace vn

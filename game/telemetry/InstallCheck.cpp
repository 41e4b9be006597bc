/*
 * Makes the install's identifier on first request and afterwards returns the stored copy.
 * CookieCreate drives it: it ensures the component exists, then creates, enciphers and saves an
 * identifier only if the key is absent. An empty string means failure at each step.
 */
#include "game/telemetry/InstallCheck.h"

#include <memory>

#include "game/data/Crypt.h"
#include "game/telemetry/LocalTime.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/crypto/Md5.h"
#include "platform/store/SettingsStore.h"

namespace vn {

InstallCheck* InstallCheck::Instance() {
    // An object already marked destroyed no longer counts, so a new one is made in the active
    // scene.
    if (InstallCheck* live = instance.Get(); live && !live->Owner()->IsDestroyed()) return live;
    SceneManager* scenes = SceneManager::Current();
    Scene* scene = scenes ? scenes->ActiveScene() : nullptr;
    if (!scene) return nullptr;
    auto object = std::make_unique<GameObject>("InstallCheck");
    auto* created = object->AddComponent<InstallCheck>();
    instance = created;
    // Moving the unique_ptr hands over ownership without moving the object, so `created` stays
    // valid.
    scene->AddRoot(std::move(object));
    return created;
}

std::string InstallCheck::NewIdentifier() {
    const std::string seed = std::to_string(Random::Range(100, 201)) +
                             std::to_string(Random::Range(300, 401)) +
                             std::to_string(Random::Range(500, 601)) + LocalTime::Format("%Y%m%d%H%M%S");
    const auto digest = Md5(std::span(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size()));
    if (!digest) return {};
    // The digest has 32 hexadecimal digits; the first is skipped and the next 20 kept, which with
    // "sm" makes 22 characters.
    return "sm" + ToLowerHex(*digest).substr(1, 20);
}

std::string InstallCheck::CookieCreate() {
    Instance();
    SettingsStore* store = SettingsStore::Current();
    if (!store) {
        Log::Warn("InstallCheck: no settings store for the identifier");
        return {};
    }
    if (!store->HasKey(kCookieKey)) {
        const std::string identifier = NewIdentifier();
        if (identifier.empty()) {
            Log::Error("InstallCheck: the identifier could not be made");
            return {};
        }
        store->SetString(kCookieKey, Crypt::Encrypt(identifier));
        // Kept at once: a second identifier for the same install would split its log.
        store->Save();
    }
    // Read back from the store, so first and later calls both return the enciphered form.
    return store->GetString(kCookieKey);
}

Task InstallCheck::IEexecution() {
    co_return;
}

}  // namespace vn

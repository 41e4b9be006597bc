#include "game/data/SettingsStoreWatch.h"

#include "platform/store/SettingsStore.h"

namespace vn {

bool SettingsStoreWatch::Changed() {
    const SettingsStore* store = SettingsStore::Current();
    // The path as well as the address: a new store may be allocated where the old one was.
    std::string path = store ? store->Path().string() : std::string();
    if (seen_ && store == store_ && path == path_) return false;
    seen_ = true;
    store_ = store;
    path_ = std::move(path);
    return true;
}

}  // namespace vn

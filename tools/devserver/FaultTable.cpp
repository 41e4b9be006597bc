/*
 * Keeps one fault per exact prefix string under a mutex and looks up the longest that covers a
 * path.
 */
#include "tools/devserver/FaultTable.h"

namespace vn {

namespace {
bool Covers(std::string_view prefix, std::string_view path) {
    if (prefix.empty() || prefix == "/") return true;
    // "/api/" then covers "/api" too, and the boundary check below finds the '/' itself.
    if (prefix.back() == '/') prefix.remove_suffix(1);
    if (!path.starts_with(prefix)) return false;
    return path.size() == prefix.size() || path[prefix.size()] == '/';
}
}  // namespace

void FaultTable::Set(const std::string& path_prefix, Fault fault) {
    std::lock_guard lock(mutex_);
    faults_[path_prefix] = fault;
}

void FaultTable::Clear() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::optional<Fault> FaultTable::Find(std::string_view path) const {
    std::lock_guard lock(mutex_);
    std::optional<Fault> found;
    std::size_t longest = 0;
    for (const auto& [prefix, fault] : faults_) {
        // Without the !found test an empty prefix, of length 0, could never be chosen.
        if (Covers(prefix, path) && (!found || prefix.size() > longest)) {
            found = fault;
            longest = prefix.size();
        }
    }
    return found;
}

}  // namespace vn

/*
 * Maps picture names to indexes and puts the chosen art path on the target sprite. The current
 * picture is not stored but found again from the sprite's art.
 */
#include "game/presentation/PictureSwitcher.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"

namespace vn {

void PictureSwitcher::Awake() {
    if (!target) target = Owner()->GetComponent<Sprite>();
    name.clear();
    // Keeps name parallel to pictures, so one index fits both; "art/face.png" becomes "face".
    // Pictures changed after Awake are not reflected here.
    for (const auto& path : pictures) name.push_back(std::filesystem::path(path).stem().string());
}

void PictureSwitcher::Change(const std::string& picture) {
    // With duplicate names the first one wins.
    auto it = std::find(name.begin(), name.end(), picture);
    if (it == name.end()) {
        Log::Error("Error: " + picture + " is not.");
        return;
    }
    ChangeNum(int(it - name.begin()));
}

void PictureSwitcher::ChangeNum(int index) {
    if (index < 0 || index >= int(pictures.size())) {
        Log::Error("Error: picture " + std::to_string(index) + " is not. (" + Owner()->Path() + ")");
        return;
    }
    if (target) target->SetArt(pictures[index]);
}

int PictureSwitcher::NowNum() const {
    if (!target) return -1;
    // Art set from elsewhere that is not in the list gives -1.
    auto it = std::find(pictures.begin(), pictures.end(), target->art);
    return it == pictures.end() ? -1 : int(it - pictures.begin());
}

std::string PictureSwitcher::NowName() const {
    const int i = NowNum();
    return i < 0 ? std::string() : name[i];
}

}  // namespace vn

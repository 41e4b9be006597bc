/*
 * Each call looks its value up again and keeps nothing, so a changed store entry shows in the next
 * answer.
 */
#include "game/ads/AdUtility.h"

#include "game/telemetry/ActData.h"
#include "game/telemetry/SystemLanguage.h"

namespace vn {

bool AdUtility::IsAd() {
    return ActData::GetString("adenable") == "adon";
}

int AdUtility::ActAdRate() {
    return ActData::GetInt("actadrate");
}

bool AdUtility::IsJapan() {
    return SystemLanguage::Name() == "Japanese" || ActData::GetString("worldisad") == "off";
}

}  // namespace vn

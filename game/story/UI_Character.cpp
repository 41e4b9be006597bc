/*
 * Places, hides and names the portraits by searching `setting`, which has one entry per
 * expression. CharacterShow takes a capitalised position, anchors the portrait there and stores
 * the lower-case place in now_position, which CharacterHide matches later. CharacterSpot resets
 * the brightness for both a shown portrait and the "None" position.
 */
#include "game/story/UI_Character.h"

#include "game/presentation/WidgetSpriteController.h"
#include "game/story/EdgeAnchor.h"

namespace vn {

namespace {

constexpr Color kLit{1, 1, 1, 1};

bool MarkerFree(const Ref<Sprite>& marker) {
    return !marker->Enabled();
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<StructMember<UI_Character::Character>>& Members(const UI_Character::Character*) {
    using C = UI_Character::Character;
    static const std::vector<StructMember<C>> members{
        Member("name", &C::name), Member("now_position", &C::now_position), Member("sprite2d", &C::sprite2d),
        Member("tag", &C::tag)};
    return members;
}

// Stops at the first entry with this tag that can be shown. An entry without a portrait, or whose
// place is taken or unknown, is passed over, and a later one with the same tag may still match; if
// none does, nothing changes.
void UI_Character::CharacterShow(SelectCharacter character, const std::string& position) {
    for (Character& entry : setting) {
        if (entry.tag != character) continue;
        if (position == "None") {
            CharacterSpot(nullptr);
            return;
        }
        if (position == "TextOnly") return;
        Sprite* portrait = entry.sprite2d.Get();
        if (!portrait) continue;
        // Whole units are used from here on: a centred width of 301 gives offsets -150 and 150.
        const int width = int(portrait->size.x);
        const char* place = nullptr;
        if (position == "Left" && MarkerFree(chara_left)) {
            place = "left";
            EdgeAnchor::Horizontal(*portrait, 0, 0, float(width));
        } else if (position == "Right" && MarkerFree(chara_right)) {
            place = "right";
            EdgeAnchor::Horizontal(*portrait, 1, float(-width), 0);
        } else if (position == "Center" && MarkerFree(chara_center)) {
            place = "center";
            EdgeAnchor::Horizontal(*portrait, 0.5f, float(-(width / 2)), float(width / 2));
        } else {
            continue;
        }
        GameObject* object = portrait->Owner();
        object->SetActive(true);
        // For these entries the parent is switched on too; CharacterHide later switches off only
        // the portrait itself.
        if (entry.name.find("小銭") != std::string::npos && object->Parent())
            object->Parent()->SetActive(true);
        entry.now_position = place;
        CharacterSpot(portrait);
        // The face is chosen by the character's member name, so the controller needs an entry
        // under that name.
        if (GameObject* face = object->Find("Face"))
            if (auto* expression = face->GetComponent<WidgetSpriteController>())
                expression->Change(std::string(MemberName(character)));
        return;
    }
}

// Other words are turned away first; an empty string would otherwise match the entries that were
// never shown.
void UI_Character::CharacterHide(const std::string& position) {
    if (position != "all" && position != "left" && position != "right" && position != "center") return;
    for (Character& entry : setting) {
        const bool here = position == "all"
                              ? (entry.now_position == "left" || entry.now_position == "right" ||
                                 entry.now_position == "center")
                              : entry.now_position == position;
        if (!here) continue;
        if (Sprite* portrait = entry.sprite2d.Get()) portrait->Owner()->SetActive(false);
    }
}

void UI_Character::CharacterSpot(Sprite* portrait) {
    for (Character& entry : setting)
        if (Sprite* s = entry.sprite2d.Get()) s->color = kLit;
    if (portrait) portrait->color = kLit;
}

// The first entry with the tag gives the name; an unlisted character gives "".
std::string UI_Character::CharacterName(SelectCharacter character) const {
    for (const Character& entry : setting)
        if (entry.tag == character) return entry.name;
    return "";
}

}  // namespace vn

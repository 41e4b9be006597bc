#pragma once
#include <string>
#include <vector>

#include "game/engine/GameManager.h"
#include "game/stages/inputs/KeypadInput.h"
#include "game/stages/inputs/ToggleInputBase.h"
#include "platform/task/TaskHandle.h"
#include "platform/ui/TweenAlpha.h"

namespace vn {

// A stage's tap table (object name -> its handler): the names it answers to, and the handler for a
// name (none when the table has no row for it).
template <class Table>
std::vector<std::string> TapTableKeys(const Table& table) {
    std::vector<std::string> names;
    for (const auto& [name, row] : table) names.push_back(name);
    return names;
}
template <class Table>
typename Table::mapped_type TapTableRow(const Table& table, const std::string& name) {
    auto it = table.find(name);
    return it != table.end() ? it->second : nullptr;
}

// The operations the stage scripts share: item checks and records, the delayed toggle check, the
// keypad keys' looks, the ticket machine's keyboard, owed follow-up texts, gimmick codes, the bloom,
// both clear texts and the interlude. Each stage controller derives from it and keeps its own texts
// in its own file, so the content check sees every line a stage shows.
class StageScript : public GameManager {
  public:
    // How a keypad key answers a press.
    enum class KeyLook {
        Pressed,  // its sprite shows for 0.1 s while no key takes a press
        Hidden,   // its sprite hides for 0.1 s while no key takes a press
        Tinted,   // its sprite darkens for 0.1 s while no key takes a press
        Lit,      // a frame later its sprite lights and the key takes no press until UnlightKeys
        OnOff,    // its "ON" child replaces its "OFF" child and it takes no press until UnlightKeys
    };

  protected:
    // The shared start after the base's: the music, the scene fading in, the toolbar, the menu and
    // hint buttons locked, the backdrop open for "Intro" 0, which the caller shows.
    Task StageOpening();
    // The back press that dismisses the intro unlocks the menu and hint buttons: true when this
    // press was that one.
    bool DismissIntro();
    // A scripted pause: no tap reaches the screens and the bars take none.
    Task EventPause(double seconds);

    // The selection state names the item.
    bool Selected(const std::string& id) const;
    void Record(const std::string& name, const std::string& state);

    static void EnableCollider(const Ref<GameObject>& holder, bool enabled);
    static void EnableSprite(const Ref<GameObject>& holder, bool enabled);
    // Index 0 of an openable pair is its open view.
    static bool OpenViewShows(const std::vector<Ref<GameObject>>& pair);
    static void PlayTween(const Ref<TweenAlpha>& tween, bool forward);

    // A toggle element pressed: its effect, the bars held, the element advanced, and the check
    // 0.5 s after the last press (each press within that time postpones it).
    void ToggleAction(const Ref<ToggleInputBase>& input, TaskHandle& pending, int num,
                      const char* effect = "comm_input_01");
    Task CheckInvoke(Ref<ToggleInputBase> input);
    // The check answered: the bars take taps again.
    void ToggleAnswered(bool matched);

    // A keypad key pressed, in the stage's look; the key's digit reaches the keypad last, so a key
    // cannot count twice.
    Task PressKey(std::vector<Ref<GameObject>> keys, Ref<KeypadInput> keypad, int num, KeyLook look,
                  std::string sound);
    // After a wrong code: every key unlit and pressable again.
    static void UnlightKeys(const std::vector<Ref<GameObject>>& keys, KeyLook look);

    // The ticket machine's or the form's keyboard over the screen, and away again.
    void KeyboardOpen(const Ref<GameObject>& keyboard);
    void KeyboardClose(const Ref<GameObject>& keyboard);

    // A text owed after a pickup is shown at the next back press, once: true when it is due now,
    // with the backdrop already open for it.
    bool FollowUpDue(std::int32_t& flag);

    // The tap button has just started a line that carries this gimmick code.
    bool LineCarries(const std::string& code) const;

    // The main camera's bloom stand-in, its "Bloom" child.
    void Bloom(bool on);

    // The clear's first step up to its text: the toolbar fades, the music stops and, when given,
    // the clear music starts; then the backdrop (or the close-up given in its place) opens for
    // "Clear" 0, which the caller shows.
    Task ClearFade(std::string music, std::string backdrop = "TextUp");
    // The form of the second step before its text: event mode, a second's pause, the bottom bar,
    // the backdrop.
    Task ClearPause();

    // The interlude after the last clear text: the curtain, the pictures cross-faded every 4 s,
    // the curtain again, and the clear panel.
    Task Interlude(std::vector<Ref<TweenAlpha>> pictures, bool bloom_off);
    Task InterludeOpen(bool bloom_off);
    Task InterludeShow(Ref<TweenAlpha> out, Ref<TweenAlpha> in);
    Task InterludeClose();

    static constexpr double kInterludeSeconds = 4;
};

}  // namespace vn

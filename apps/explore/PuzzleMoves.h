#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Events.h"
#include "platform/player/StateSearch.h"

namespace vn {

class Component;
class GameObject;
class SceneManager;

// The puzzle inputs of the loaded scenes, answered as a player answers them: for each input its
// configured answer and one wrong answer, entered on the controls the scene binds to it (keypad keys
// and the confirm key, toggle elements, keyboard letters or a text field, pieces dragged onto their
// places). Everything comes from the inputs' own fields and bindings, never from a stage's names.
class PuzzleMoves {
  public:
    // `reachable`: whether a tap on the object would reach it now.
    PuzzleMoves(const SceneManager& scenes, std::function<bool(const GameObject&)> reachable);

    // The answer moves of every input whose controls are on screen now.
    std::vector<SearchMove> Moves();
    // The controls the answers use: tapped as part of an answer, never one by one.
    const std::vector<const GameObject*>& Controls() const { return controls_; }

  private:
    struct Bound {
        const GameObject* object;
        const EventBinding* binding;
    };

    void Keypads(std::vector<SearchMove>& moves);
    void Toggles(std::vector<SearchMove>& moves);
    void Keyboards(std::vector<SearchMove>& moves);
    void DragBoards(std::vector<SearchMove>& moves);

    // The control whose binding calls `method` of `target` (with `code`, when not negative), or
    // calls what `like` calls with `code`.
    const GameObject* ControlFor(const Component& target, const char* method, int code = -1,
                                 const EventBinding* like = nullptr) const;
    const EventBinding* BindingOf(const GameObject* object) const;
    bool Reachable(const GameObject* object) const { return object && reachable_(*object); }
    void Tap(SearchMove& move, const GameObject* control, double wait_after = 0);

    const SceneManager& scenes_;
    std::function<bool(const GameObject&)> reachable_;
    std::vector<Bound> bound_;  // every tappable control's bindings
    std::vector<const GameObject*> controls_;
};

}  // namespace vn

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/presentation/SpriteController.h"
#include "platform/core/Component.h"
#include "platform/core/Events.h"

namespace vn {

// The toggle family: a row of elements, each cycling through input_max values shown as a sprite,
// a colour, a position or an angle; the values written one after the other are the answer.
// Key 100 checks, 101 resets, any other number advances that element.
class ToggleInputBase : public Component {
  public:
    enum class Mode { Sprite = 0, Color = 1, Position = 2, Rotation = 3 };
    static constexpr int kCheckKey = 100;
    static constexpr int kResetKey = 101;

    Mode mode = Mode::Sprite;
    std::vector<Ref<GameObject>> input_objs;
    std::vector<Ref<SpriteController>> change_sprt;
    std::vector<Vec3> change_transform;
    std::vector<Color> change_color;
    std::vector<std::int32_t> input_num;
    std::string answer_text;
    std::int32_t input_max = 2;
    bool autocheck = false;
    bool clear_flg = false;
    EventList clear;
    EventList faild;

    void ToggleInput(int num);
    void ToggleCheck();
    void TenkeyReset();
    void ToggleElement(int num);
    std::string Combination() const;

    void Start() override;

  protected:
    virtual const char* PressSound() const { return nullptr; }
    // Members without clear_flg match again and again.
    virtual bool HasClearFlag() const { return true; }
    virtual bool RaisesFaild() const { return true; }
};

}  // namespace vn

#pragma once
#include <string>

#include "platform/core/Component.h"

namespace vn {

class Label;

// A strip along the top of the screen saying that progress cannot be saved, kept across scene
// loads for the rest of the run: a player whose clears would be lost is told so, not left to find out.
class SaveErrorNotice : public Component {
  public:
    static constexpr const char* kObjectName = "SaveErrorNotice";

    // Shows the notice naming `file` (made once, then its text replaced).
    static SaveErrorNotice* Show(const std::string& file);
    // The text shown.
    const std::string& Text() const;

  private:
    void Build();
    Label* message_ = nullptr;
};

}  // namespace vn

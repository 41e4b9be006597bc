#include "game/story/TextTestManager.h"

#include "game/engine/StoryText.h"
#include "game/engine/ToolbarView.h"

namespace vn {

Task TextTestManager::SceneStart() {
    co_await GameManager::SceneStart();
    co_await ToolbarFade("in", 0.01f);
    if (ToolbarView* tool = Tool()) tool->ChangeBtnMode("action");
    TextShow("Talk", -1);
}

void TextTestManager::TapBtnAction() {
    // A stage script reads the code after the base work, as the stages do.
    GameManager::TapBtnAction();
    if (StoryText* text = Text()) seen_gimmic.push_back(text->text_gimmic);
}

}  // namespace vn

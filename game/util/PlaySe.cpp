#include "game/util/PlaySe.h"

#include "platform/audio/AudioBackend.h"
#include "platform/engine/Engine.h"

namespace vn {

void PlaySe(const std::string& name) {
    if (Engine* engine = Engine::Current()) engine->Audio().PlaySound(name);
}

}  // namespace vn

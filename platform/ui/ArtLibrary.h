#pragma once
#include <string>
#include <unordered_map>

#include "platform/render/RenderBackend.h"

namespace vn {

class GameObject;

// The pictures under the art root (content/art), each loaded through the backend once.
// A missing picture is logged once per path and then reads as no texture, so its sprite is drawn
// as a flat rectangle in its colour and the object stays visible.
class ArtLibrary {
  public:
    void SetRoot(std::string root) {
        root_ = std::move(root);
        textures_.clear();
    }
    const std::string& Root() const { return root_; }

    // `relative` like "ui/btn_back.svg"; `user` names the object in the log line.
    TextureId Get(RenderBackend& backend, const std::string& relative, const GameObject* user = nullptr);

  private:
    std::string root_;
    RenderBackend* backend_ = nullptr;  // texture ids belong to one backend
    std::unordered_map<std::string, TextureId> textures_;
};

}  // namespace vn

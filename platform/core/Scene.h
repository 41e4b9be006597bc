#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace vn {

// A loaded scene: the root objects read from content/scenes/NAME.json (or created by code).
class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();

    const std::string& Name() const { return name_; }
    std::vector<GameObject*> RootObjects() const;
    std::size_t RootCount() const { return roots_.size(); }

    GameObject* AddRoot(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> TakeRoot(GameObject* root);
    // Exact path from a root ("UI/Toolbar/BtnBack"); nullptr when absent.
    GameObject* Find(std::string_view path) const;

  private:
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace vn

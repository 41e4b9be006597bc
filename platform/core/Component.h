#pragma once
#include <string>

#include "platform/core/Contact.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/task/Task.h"

namespace vn {

// Behaviour attached to a GameObject. The engine raises the hooks:
//   Awake     once, when the component first exists in an active hierarchy (after a scene's fields are
//   filled) OnEnable / OnDisable   when it becomes active-and-enabled or stops being so Start     once,
//   before its first Update Update    every frame while active and enabled; LateUpdate after the tasks ran
//   (tweens use it) OnDestroy when its object is destroyed (its tasks are stopped first, never resumed)
//   OnApplicationPause   when the app goes to the background (true) or comes back (false)
// Pointer notifications reach components of the object whose collider is under the pointer; contact
// notifications reach components of objects whose colliders touch.
class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    GameObject* Owner() const { return owner_; }
    Transform& transform() const { return owner_->transform; }
    const std::string& TypeName() const;  // the registered name, "" when unregistered

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enabled_ && owner_ && owner_->ActiveInHierarchy(); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}          // the pointer that went down here was released (anywhere)
    virtual void OnPointerUpAsButton() {}  // ... released over this same object: a click
    virtual void OnPointerEnter() {}
    virtual void OnPointerOver() {}
    virtual void OnPointerExit() {}

    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
    virtual void OnCollisionEnter(const Contact&) {}
    virtual void OnCollisionStay(const Contact&) {}
    virtual void OnCollisionExit(const Contact&) {}

    // Starts a task owned by this component: it runs at once to its first wait, and is destroyed
    // without resuming when the component goes.
    TaskHandle StartTask(Task task, std::string debug_name = {});
    void StopAllTasks() { tasks_.StopAll(); }
    std::size_t RunningTaskCount() const { return tasks_.RunningCount(); }

    // Engine internals.
    void RaiseAwakeAndEnable();  // the first Awake, then OnEnable if enabled and active
    void RaiseDisable();         // OnDisable if OnEnable was the last raised
    void RaiseDestroy();         // stops its tasks, then OnDisable and OnDestroy if it was awake
    void Attach(GameObject* owner) { owner_ = owner; }
    void SetTypeName(const std::string* name) { type_name_ = name; }
    bool awoken = false;
    bool started = false;
    bool enabled_notified = false;  // whether OnEnable was the last of OnEnable/OnDisable raised

  private:
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    const std::string* type_name_ = nullptr;
    TaskOwner tasks_;
};

}  // namespace vn

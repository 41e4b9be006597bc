/*
 * Funnels trigger and collision callbacks into the same three handlers, which compare the other
 * object with the targets by name and fire the scene events.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Events.h"

namespace vn {

// Watches named objects coming into its trigger and remembers the one inside (at most one).
class PhysicsTriggerRelay : public Component {
  public:
    std::vector<Ref<GameObject>> target;
    EventList Enter_Event;
    EventList Stay_Event;
    EventList Exit_Event;
    // Empty means nothing is inside. While it is set, further entries are ignored, and only an
    // exit under the same name clears it; SetObjectName changes it without firing events.
    std::string object_name;

    const std::string& ObjectName() const { return object_name; }
    void SetObjectName(std::string name) { object_name = std::move(name); }

    void OnTriggerEnter(const Contact& c) override { Entered(c); }
    void OnTriggerStay(const Contact& c) override { Stayed(c); }
    void OnTriggerExit(const Contact& c) override { Exited(c); }
    void OnCollisionEnter(const Contact& c) override { Entered(c); }
    void OnCollisionStay(const Contact& c) override { Stayed(c); }
    void OnCollisionExit(const Contact& c) override { Exited(c); }

  private:
    void Entered(const Contact& c);
    void Stayed(const Contact& c);
    void Exited(const Contact& c);
    bool Watched(const GameObject* other, const Ref<GameObject>& watched) const;
};

}  // namespace vn

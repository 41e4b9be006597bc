/*
 * Holds a filter of one dimension, one contact kind and a set of phases, and passes matching
 * physics callbacks on to another object. Each callback names its kind, phase and message and
 * leaves the decision to Forward, which tests the filter with Is before it sends anything.
 */
#pragma once
#include "platform/core/Component.h"

namespace vn {

// Forwards the contacts it is set up for as named messages to a destination object.
class CollisionBase : public Component {
  public:
    enum class Dimension { Physics3D = 0, Physics2D = 1 };
    enum class Type { None = 0, コリジョン = 1, トリガー = 2 };
    // Bits that can be combined: 5 selects Enter and Exit but not Stay.
    enum CollideType : int { Enter = 1, Stay = 2, Exit = 4 };

    Dimension 衝突検出次元 = Dimension::Physics3D;
    // With None nothing is forwarded, as the callbacks only ever pass one of the other two kinds.
    Type 衝突種類 = Type::コリジョン;
    int 衝突検出 = Enter;
    Ref<GameObject> 衝突送信先オブジェクト;

    // These queries report how the filter is set, not whether a contact is happening now.
    bool IsCollisionEnter() const { return Is(Dimension::Physics3D, Type::コリジョン, Enter); }
    bool IsCollisionStay() const { return Is(Dimension::Physics3D, Type::コリジョン, Stay); }
    bool IsCollisionExit() const { return Is(Dimension::Physics3D, Type::コリジョン, Exit); }
    bool IsTriggerEnter() const { return Is(Dimension::Physics3D, Type::トリガー, Enter); }
    bool IsTriggerStay() const { return Is(Dimension::Physics3D, Type::トリガー, Stay); }
    bool IsTriggerExit() const { return Is(Dimension::Physics3D, Type::トリガー, Exit); }
    bool IsCollisionEnter2D() const { return Is(Dimension::Physics2D, Type::コリジョン, Enter); }
    bool IsCollisionStay2D() const { return Is(Dimension::Physics2D, Type::コリジョン, Stay); }
    bool IsCollisionExit2D() const { return Is(Dimension::Physics2D, Type::コリジョン, Exit); }
    bool IsTriggerEnter2D() const { return Is(Dimension::Physics2D, Type::トリガー, Enter); }
    bool IsTriggerStay2D() const { return Is(Dimension::Physics2D, Type::トリガー, Stay); }
    bool IsTriggerExit2D() const { return Is(Dimension::Physics2D, Type::トリガー, Exit); }

    void DebugLog() const;

    void OnCollisionEnter(const Contact& c) override {
        // Receivers are found by this exact text, with "2D" added for 2D contacts, so the spelling
        // here and in the registered method names must stay identical.
        Forward(c, Type::コリジョン, Enter, "CollisonEnterReceiver");
    }
    void OnCollisionStay(const Contact& c) override {
        Forward(c, Type::コリジョン, Stay, "CollisonStayReceiver");
    }
    void OnCollisionExit(const Contact& c) override {
        Forward(c, Type::コリジョン, Exit, "CollisonExitReceiver");
    }
    void OnTriggerEnter(const Contact& c) override {
        Forward(c, Type::トリガー, Enter, "TriggerEnterReceiver");
    }
    void OnTriggerStay(const Contact& c) override { Forward(c, Type::トリガー, Stay, "TriggerStayReceiver"); }
    void OnTriggerExit(const Contact& c) override { Forward(c, Type::トリガー, Exit, "TriggerExitReceiver"); }

  private:
    bool Is(Dimension d, Type t, int flag) const {
        // Dimension and kind must be equal, while the phase only has to be among the selected
        // bits.
        return 衝突検出次元 == d && 衝突種類 == t && (衝突検出 & flag) == flag;
    }
    void Forward(const Contact& c, Type type, int flag, const char* message);
};

}  // namespace vn

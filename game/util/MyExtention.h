#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/formats/XmlDocument.h"

namespace vn {

class Camera;
class Collider2D;
class Component;
class Label;
class Rigidbody;
class Sprite;
class SpriteAnimator;

// Which parts of a rigid body a blow-off or gravity switch leaves free.
enum BodyAxes : int {
    kAxisNone = 0,
    kPositionX = 1,
    kPositionY = 2,
    kPositionZ = 4,
    kRotation = 8,
};

// Extension operations on engine objects, widgets and XML nodes.
class MyExtention {
  public:
    // Line feeds, spaces, ideographic spaces and tabs go: the server's XML is indented freely.
    static std::string XMLReplace(std::string_view text);
    // Inner text of the first node matching the XPath, cleaned; "" (logged) for a bad path.
    static std::string StringParse(const XmlDocument& document, const std::string& path);
    static double DecimalParse(const XmlDocument& document, const std::string& path);
    static float SingleParse(const XmlDocument& document, const std::string& path);
    static float FroatParse(const XmlDocument& document, const std::string& path);
    static int IntParse(const XmlDocument& document, const std::string& path);
    static std::vector<double> DecimalParses(const XmlDocument& document, const std::string& path);
    static std::vector<float> SingleParses(const XmlDocument& document, const std::string& path);
    static std::vector<int> IntParses(const XmlDocument& document, const std::string& path);
    static std::vector<std::string> StringParses(const XmlDocument& document, const std::string& path);

    static void Enable(GameObject* object);
    static void Disable(GameObject* object);
    static void Enable(Collider2D* collider);
    static void Disable(Collider2D* collider);
    // The sprite and its colliders; with `tint` the sprite stays drawn and is tinted white or grey.
    static void Enable(Sprite* sprite, bool tint = false);
    static void Disable(Sprite* sprite, bool tint = false);
    static void SetActive(Transform& transform, bool active);
    static void SetActive(Sprite* sprite, bool active);
    static void SetActive(SpriteAnimator* animator, bool active);
    static void CheckActive(GameObject* object, bool active);
    static void SetCollider(Component* component, bool enabled);

    static void SetColor(Sprite* sprite, Color color);
    static void SetColor(Sprite* sprite, float alpha);
    static void SetColor(Sprite* sprite, Color color, float alpha);
    static std::string ToColorCode(Color color);
    static std::string ColorToUInt(Color color);
    static Color UIntToColor(unsigned rgb);

    static void SetScale(Sprite* sprite, float scale);
    static void SetScale(Sprite* sprite, Vec3 scale);

    // `format` is a printf format for the one number ("%.1f", "%03d"); empty prints it plainly.
    static void SetTextFloat(Label* label, float value, const std::string& format = {});
    static void SetTextInt(Label* label, int value, const std::string& format = {});

    static void ZRoteBlowOff(GameObject* object, Vec3 direction, float speed, float spin, int free_axes);
    static void SetGravity(Rigidbody* body, bool on, int axes);

    static std::string CountToTime(double seconds);
    static std::string CountToMinutesTime(double seconds);

    static bool MultipleContains(std::string_view text, const std::vector<std::string>& parts);
    static Vec3 ScreenPos(const Transform& transform, const Camera* camera);
    static ::vn::Vec2 Vec2(Vec3 v) { return {v.x, v.y}; }
    // Two points a unit behind the given ones, on the object's line sprite.
    static void MyLineDrow(GameObject* object, Vec3 start, Vec3 end);
    static void CheckPlay(SpriteAnimator* animator);
    static bool HasFlag(int value, int flag) { return (value & flag) == flag; }
    static bool RotationRange(float angle, float centre, float range);
    static std::string Slice(std::string_view text, int n);

    // Turns the object about z so its right (or, with `forward` up, its up) side faces the target.
    static void LookAt2D(Transform& transform, Vec3 target, Vec3 forward);

    // For each direct child in order, its T (nullptr for a child without one).
    template <class T>
    static std::vector<T*> GetChildrenWithoutGrandchildren(const GameObject& object) {
        std::vector<T*> out;
        for (GameObject* child : object.Children()) out.push_back(child->GetComponent<T>());
        return out;
    }

    // The Ts below the object (its own excluded), ordered by their objects' names.
    template <class T>
    static std::vector<T*> GetAllChildren(const GameObject& object, bool include_inactive) {
        std::vector<T*> out;
        for (GameObject* child : object.Children())
            for (T* t : child->GetComponentsInChildren<T>(include_inactive)) out.push_back(t);
        std::stable_sort(out.begin(), out.end(),
                         [](T* a, T* b) { return a->Owner()->Name() < b->Owner()->Name(); });
        return out;
    }

    template <class T>
    static void RandomSort(std::vector<T>& list, int count) {
        if (list.size() < 2) return;
        for (int n = 0; n < count; ++n) {
            const int a = Random::Range(0, int(list.size()) - 1);
            const int b = Random::Range(0, int(list.size()) - 1);
            std::swap(list[a], list[b]);
        }
    }
};

}  // namespace vn

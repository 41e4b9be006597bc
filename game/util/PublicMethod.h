#pragma once
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "game/util/MyRangeAttribute.h"
#include "platform/core/CallSite.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/SceneManager.h"
#include "platform/task/Task.h"

namespace vn {

class Sprite;

// What GetCode finds in a byte string. The numbers are the code pages the rest of the game knows.
enum class TextEncoding {
    None,
    ASCII,
    UTF16,
    ISO2022JP = 50220,
    EUCJP = 51932,
    ShiftJIS = 932,
    UTF8 = 65001
};

// The little helpers every part of the game reaches for.
class PublicMethod {
  public:
    template <class... V>
    static std::string StringBuild(const V&... values) {
        std::ostringstream out;
        (Append(out, values), ...);
        return out.str();
    }

    static void TimerStart(CallSite where = CallSite::Here());
    static void TimerStop(CallSite where = CallSite::Here());

    // Shows the sprite's object, fades it in (0 to 1) or out (1 to 0) over the seconds, then hides it.
    static Task AlphaLerp(Sprite* sprite, float seconds, bool fade_in);

    static std::string InitialsUpper(const std::string& text);
    static std::string MyEscapeURL(const std::string& text);
    // The object's renderer and 3D collider, when it has them.
    static void SetActive(GameObject* object, bool active);
    static bool Comparison(float a, float b) { return a < b; }
    static Task PseudoTask(std::vector<std::function<void()>> actions);
    static Task WaitMethod(float seconds, std::function<void()> action);
    static float DegToRad(float degrees) { return degrees / 180.f * 3.14159265358979f; }
    static float RadToDeg(float radians) { return radians * 180.f / 3.14159265358979f; }
    static GameObject* TemplateMake(const GameObject& original);
    static GameObject* TemplateMake(const GameObject& original, Vec3 position);
    static int Choose(const std::vector<float>& weights);
    static std::optional<MyRangeAttribute> GetMyRange(std::type_index type, const std::string& property);
    // Reads the text's bytes in the named encoding and gives them back as UTF-8 ("" with a log line
    // when the encoding is unknown or the bytes do not fit it).
    static std::string ConvertEncoding(const std::string& text, const std::string& encoding);
    static std::string UnitConvert(double value);
    static TextEncoding GetCode(const std::vector<unsigned char>& bytes);

    template <class T>
    static T* FindGetComponent(std::string_view name) {
        SceneManager* scenes = SceneManager::Current();
        GameObject* object = scenes ? scenes->FindObject(name) : nullptr;
        return object ? object->GetComponent<T>() : nullptr;
    }

  private:
    template <class V>
    static void Append(std::ostringstream& out, const V& value) {
        if constexpr (std::is_same_v<V, bool>)
            out << (value ? "True" : "False");
        else
            out << value;
    }
};

}  // namespace vn

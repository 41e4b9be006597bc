/*
 * Turns loosely formatted XML text into strings, numbers and lists, and wraps common changes to
 * sprites, labels, colliders and rigid bodies. The XML readers all go through StringParse, which
 * strips whitespace, and then through the comma splitter, ParseNumber or both, so text that is not
 * wholly a number comes out as 0 rather than as an error. The sprite, label and body helpers do
 * nothing when given null. No state is kept between calls.
 */
#include "game/util/MyExtention.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/presentation/LineSprite.h"
#include "platform/core/Log.h"
#include "platform/input/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimator.h"

namespace vn {
namespace {

// Covers the 3D and 2D collider classes on this object alone; its children's colliders stay as
// they are.
void SetColliders(GameObject* object, bool enabled) {
    if (!object) return;
    for (auto& c : object->Components())
        if (dynamic_cast<Collider*>(c.get()) || dynamic_cast<Collider2D*>(c.get())) c->SetEnabled(enabled);
}

// The object stays active and its other components keep their enabled state. Without a widget, the
// colliders are still switched.
void SetRendererAndColliders(GameObject* object, bool enabled) {
    if (!object) return;
    if (auto* widget = object->GetComponent<Widget>()) widget->SetEnabled(enabled);
    SetColliders(object, enabled);
}

// Empty parts are kept so that positions in a list stay aligned: "1,,3" gives "1", "" and "3", and
// empty text gives one empty part, not an empty list.
std::vector<std::string> SplitComma(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(',', start);
        // When no comma is left, at is npos and the count runs past the end; substr cuts it to the
        // remaining text.
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

// The whole text must be a number: "12" gives 12, while "12px" and "" give 0, so a caller cannot
// tell unreadable text from a real zero.
template <class N>
N ParseNumber(const std::string& text) {
    if (text.empty()) return 0;
    char* end = nullptr;
    if constexpr (std::is_integral_v<N>) {
        const long v = std::strtol(text.c_str(), &end, 10);
        return (end && *end == '\0') ? N(v) : 0;
    } else {
        const double v = std::strtod(text.c_str(), &end);
        // strtod also reads "inf" and "nan" and returns infinity on overflow; the finite test
        // turns these into 0.
        return (end && *end == '\0' && std::isfinite(v)) ? N(v) : 0;
    }
}

// An unreadable part holds its place as 0: "5,x,7" gives 5, 0, 7, and empty text gives a single 0.
template <class N>
std::vector<N> ParseNumbers(const std::string& text) {
    std::vector<N> out;
    for (const auto& part : SplitComma(text)) out.push_back(ParseNumber<N>(part));
    return out;
}

// Pads to at least two digits and leaves longer numbers whole: 7 gives "07" and 125 gives "125".
std::string TwoDigits(long long n) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld", n);
    return buffer;
}

// Scales 0..1 to 0..255 and rounds down: 0.5 becomes 127.5, then 127, then "7F". The clamp keeps
// out-of-range channels to two digits, which the three-byte buffer with its terminator relies on.
std::string HexByte(float channel) {
    const int v = std::clamp(int(std::floor(channel * 255.f)), 0, 255);
    char buffer[3];
    std::snprintf(buffer, sizeof buffer, "%02X", v);
    return buffer;
}

}  // namespace

std::string MyExtention::XMLReplace(std::string_view text) {
    static constexpr std::string_view kIdeographicSpace = "\u3000";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // The ideographic space takes three bytes in UTF-8, so it is compared as a unit before the
        // text is taken byte by byte. Other multi-byte characters pass intact, as none of their
        // bytes equals an ASCII one.
        if (text.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
            i += kIdeographicSpace.size();
            continue;
        }
        const char c = text[i++];
        if (c != '\n' && c != ' ' && c != '\t') out += c;
    }
    return out;
}

// The numeric readers rest on this: for a bad path they receive "" and return 0, and the numeric
// list readers return a single 0.
std::string MyExtention::StringParse(const XmlDocument& document, const std::string& path) {
    std::string error;
    const std::optional<std::string> text = document.SelectText(path, &error);
    if (!text) {
        Log::Warn("StringParse: bad XML path " + path + ": " + error);
        return {};
    }
    return XMLReplace(*text);
}

double MyExtention::DecimalParse(const XmlDocument& document, const std::string& path) {
    return ParseNumber<double>(StringParse(document, path));
}
float MyExtention::SingleParse(const XmlDocument& document, const std::string& path) {
    return ParseNumber<float>(StringParse(document, path));
}
float MyExtention::FroatParse(const XmlDocument& document, const std::string& path) {
    return ParseNumber<float>(StringParse(document, path));
}
int MyExtention::IntParse(const XmlDocument& document, const std::string& path) {
    return ParseNumber<int>(StringParse(document, path));
}
std::vector<double> MyExtention::DecimalParses(const XmlDocument& document, const std::string& path) {
    return ParseNumbers<double>(StringParse(document, path));
}
std::vector<float> MyExtention::SingleParses(const XmlDocument& document, const std::string& path) {
    return ParseNumbers<float>(StringParse(document, path));
}
std::vector<int> MyExtention::IntParses(const XmlDocument& document, const std::string& path) {
    return ParseNumbers<int>(StringParse(document, path));
}
// Cleaning comes before the split, so spaces inside a part vanish too: "red key, box" gives
// "redkey" and "box".
std::vector<std::string> MyExtention::StringParses(const XmlDocument& document, const std::string& path) {
    return SplitComma(StringParse(document, path));
}

void MyExtention::Enable(GameObject* object) {
    SetRendererAndColliders(object, true);
}
void MyExtention::Disable(GameObject* object) {
    SetRendererAndColliders(object, false);
}
void MyExtention::Enable(Collider2D* collider) {
    if (collider) collider->SetEnabled(true);
}
void MyExtention::Disable(Collider2D* collider) {
    if (collider) collider->SetEnabled(false);
}

// Pair it with a Disable of the same tint value: the tinted form sets only the colour and leaves
// the enabled flag alone, so it does not bring back a sprite disabled without tint. It also
// replaces any earlier colour, alpha included, with opaque white.
void MyExtention::Enable(Sprite* sprite, bool tint) {
    if (!sprite) return;
    if (tint)
        sprite->color = {1, 1, 1, 1};
    else
        sprite->SetEnabled(true);
    SetColliders(sprite->Owner(), true);
}

void MyExtention::Disable(Sprite* sprite, bool tint) {
    if (!sprite) return;
    if (tint)
        sprite->color = {0.5f, 0.5f, 0.5f, 1};
    else
        sprite->SetEnabled(false);
    SetColliders(sprite->Owner(), false);
}

void MyExtention::SetActive(Transform& transform, bool active) {
    transform.Owner().SetActive(active);
}
void MyExtention::SetActive(Sprite* sprite, bool active) {
    if (sprite) sprite->Owner()->SetActive(active);
}
void MyExtention::SetActive(SpriteAnimator* animator, bool active) {
    if (animator) animator->Owner()->SetActive(active);
}
void MyExtention::CheckActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
void MyExtention::SetCollider(Component* component, bool enabled) {
    if (component) SetColliders(component->Owner(), enabled);
}

void MyExtention::SetColor(Sprite* sprite, Color color) {
    if (sprite) sprite->color = color;
}
// Changes only the alpha; red, green and blue stay as they were.
void MyExtention::SetColor(Sprite* sprite, float alpha) {
    if (sprite) sprite->color.a = alpha;
}
void MyExtention::SetColor(Sprite* sprite, Color color, float alpha) {
    if (!sprite) return;
    color.a = alpha;
    sprite->color = color;
}

std::string MyExtention::ToColorCode(Color color) {
    return HexByte(color.r) + HexByte(color.g) + HexByte(color.b);
}
std::string MyExtention::ColorToUInt(Color color) {
    return "#" + HexByte(color.r) + HexByte(color.g) + HexByte(color.b);
}
// The mask drops everything above 24 bits, so 0xFF336699 is read as 0x336699; the alpha is fixed
// at 1.
Color MyExtention::UIntToColor(unsigned rgb) {
    return Color::FromHex(rgb & 0xFFFFFF, 1.f);
}

void MyExtention::SetScale(Sprite* sprite, float scale) {
    if (sprite) sprite->transform().SetLocalScale({scale, scale, 1});
}
void MyExtention::SetScale(Sprite* sprite, Vec3 scale) {
    if (sprite) sprite->transform().SetLocalScale(scale);
}

// The value is passed as a double, so the format needs a floating-point conversion. Text beyond 63
// characters is cut to fit the buffer.
void MyExtention::SetTextFloat(Label* label, float value, const std::string& format) {
    if (!label) return;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format.empty() ? "%g" : format.c_str(), double(value));
    label->SetText(buffer);
}

// Here the format must take an int: "%03d" shows 7 as "007".
void MyExtention::SetTextInt(Label* label, int value, const std::string& format) {
    if (!label) return;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format.empty() ? "%d" : format.c_str(), value);
    label->SetText(buffer);
}

// Hands the body over to the physics with a starting push. The axes named in free_axes may move
// and the others are frozen, whatever their state was before.
void MyExtention::ZRoteBlowOff(GameObject* object, Vec3 direction, float speed, float spin, int free_axes) {
    Rigidbody* body = object ? object->GetComponent<Rigidbody>() : nullptr;
    if (!body) return;
    body->gravity_scale = 1;
    body->is_kinematic = false;
    body->freeze_position_x = !HasFlag(free_axes, kPositionX);
    body->freeze_position_y = !HasFlag(free_axes, kPositionY);
    body->freeze_position_z = !HasFlag(free_axes, kPositionZ);
    body->freeze_rotation = !HasFlag(free_axes, kRotation);
    const float length = direction.Length();
    // Only the heading of the direction counts, as its length is divided out: (3, 4, 0) at speed
    // 10 has length 5 and gives (6, 8, 0). A direction of almost no length gives no velocity
    // instead of a division by zero.
    body->velocity = length < 0.00001f ? Vec3{} : direction * (speed / length);
    body->angular_velocity = {0, 0, spin};
}

// Switching gravity on unfreezes and switching it off freezes. The x, z and rotation locks change
// only if named in axes, so the others keep their present state.
void MyExtention::SetGravity(Rigidbody* body, bool on, int axes) {
    if (!body) return;
    body->gravity_scale = on ? 1.f : 0.f;
    const bool freeze = !on;
    if (HasFlag(axes, kPositionX)) body->freeze_position_x = freeze;
    if (HasFlag(axes, kPositionZ)) body->freeze_position_z = freeze;
    if (HasFlag(axes, kRotation)) body->freeze_rotation = freeze;
    // The y lock follows the switch whatever axes says.
    body->freeze_position_y = freeze;
}

// Fractions are dropped and negative times count as 0: 3725.9 becomes 3725 and gives "01:02:05".
// Hours are not wrapped at 24.
std::string MyExtention::CountToTime(double seconds) {
    const auto whole = static_cast<long long>(std::floor(std::max(0.0, seconds)));
    return TwoDigits(whole / 3600) + ":" + TwoDigits(whole / 60 % 60) + ":" + TwoDigits(whole % 60);
}

// Minutes run on past an hour: 3725 seconds gives "62:05".
std::string MyExtention::CountToMinutesTime(double seconds) {
    const auto whole = static_cast<long long>(std::floor(std::max(0.0, seconds)));
    return TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

// One matching part is enough. An empty list gives false, while an empty part matches every text.
bool MyExtention::MultipleContains(std::string_view text, const std::vector<std::string>& parts) {
    for (const auto& part : parts)
        if (text.find(part) != std::string_view::npos) return true;
    return false;
}

Vec3 MyExtention::ScreenPos(const Transform& transform, const Camera* camera) {
    // A null camera selects the main one.
    const Camera* cam = camera ? camera : Camera::Main();
    return cam->WorldToScreenPoint(transform.Position());
}

void MyExtention::MyLineDrow(GameObject* object, Vec3 start, Vec3 end) {
    LineSprite* line = object ? object->GetComponent<LineSprite>() : nullptr;
    if (!line) return;
    line->SetPoint(0, start - Vec3{0, 0, 1});
    line->SetPoint(1, end - Vec3{0, 0, 1});
}

// Leaves a running animation alone, so repeated calls do not call Play again before it ends.
void MyExtention::CheckPlay(SpriteAnimator* animator) {
    if (animator && !animator->IsPlaying()) animator->Play();
}

// Both ends are included, and the range is cut to 0..180 without wrapping: centre 10 with range 30
// accepts 0 to 40, not 350.
bool MyExtention::RotationRange(float angle, float centre, float range) {
    const float low = std::clamp(centre - range, 0.f, 180.f);
    const float high = std::clamp(centre + range, 0.f, 180.f);
    return angle >= low && angle <= high;
}

// Drops the first n characters, counted as UTF-8 code points rather than bytes. An n of 0 or less
// returns the whole text, and an n past the end returns "".
std::string MyExtention::Slice(std::string_view text, int n) {
    std::size_t at = 0;
    for (int i = 0; i < n && at < text.size(); ++i) {
        // Steps over the lead byte, then over the continuation bytes (binary 10xxxxxx) after it,
        // so a three-byte kana counts as one.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    }
    return std::string(text.substr(at));
}

// Works in the x-y plane: the world angle to the target is found first, then made local. From the
// origin to (0, 5) it is 90 degrees; with forward up that becomes 0, and under a parent turned by
// 30 it is stored as -30.
void MyExtention::LookAt2D(Transform& transform, Vec3 target, Vec3 forward) {
    const Vec3 here = transform.Position();
    float angle = std::atan2(target.y - here.y, target.x - here.x) * 180.f / 3.14159265358979f;
    // An unrotated object's up side already points at 90 degrees, so that much is taken off. Only
    // an exact (0, 1, 0) selects this; any other forward is treated as right.
    if (forward == Vec3{0, 1, 0}) angle -= 90.f;
    const GameObject* parent = transform.Owner().Parent();
    const float parent_z = parent ? parent->transform.WorldEuler().z : 0.f;
    // The parent's turn is subtracted because a local angle is added to it. The x and y angles are
    // reset to 0.
    transform.SetLocalEuler({0, 0, angle - parent_z});
}

}  // namespace vn

/*
 * Shows short-lived number texts taken from the object pool and hands them back when they have
 * risen and faded. Popup checks the cap and the template, then starts PopupTask, which runs over
 * many frames in three stages: place the texts, lift and fade them, release them. The field count
 * ties the two together, going up before the task starts and down at its end.
 */
#include "game/presentation/PopupDamageGen.h"

#include <algorithm>
#include <vector>

#include "game/presentation/NumberTextScript.h"
#include "game/presentation/ObjectPool.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/task/EachFrameFor.h"
#include "platform/ui/Utf8.h"

namespace vn {

void PopupDamageGen::Popup(float screen_x, float screen_y, const std::string& text, bool per_character,
                           float scale) {
    if (count >= kMaxPopups) return;
    if (!textobj || !textobj->GetComponent<NumberTextScript>()) {
        Log::Warn("PopupDamageGen: " + Owner()->Path() + " has no number text template");
        return;
    }
    // Counted before the task starts, so several calls in one frame see each other: with count at
    // 19, one more popup is accepted and the next is turned away.
    ++count;
    StartTask(PopupTask({screen_x, screen_y, 0}, text, per_character, scale), "PopupDamageGen.Popup");
}

Task PopupDamageGen::PopupTask(Vec3 at, std::string text, bool per_character, float scale) {
    ObjectPool* pool = ObjectPool::Instance();
    std::vector<Ref<NumberTextScript>> texts;
    if (!per_character) {
        auto* t = pool->GetPooledObject(textobj.Get())->GetComponent<NumberTextScript>();
        t->SetTransForm(Owner(), {0, 0, 0}, {scale, scale, 1});
        t->SetText(text);
        texts.emplace_back(t);
        co_await WaitSeconds(0.1);
    } else {
        const auto characters = Utf8CodePoints(text);
        // Later characters are placed relative to the first, spaced by its width: at width 20 the
        // third (i = 2) sits at 40.
        for (std::size_t i = 0; i < characters.size(); ++i) {
            auto* t = pool->GetPooledObject(textobj.Get())->GetComponent<NumberTextScript>();
            if (i == 0)
                t->SetTransForm(Owner(), at);
            else if (texts.front())
                t->SetTransForm(texts.front()->Owner(), {texts.front()->Width() * float(i), 0, 0});
            t->SetText(characters[i]);
            texts.emplace_back(t);
            co_await WaitSeconds(0.03);
        }
        // A text that no longer exists counts as finished, so it cannot hold up the wait.
        co_await WaitUntil([&texts] {
            return std::all_of(texts.begin(), texts.end(), [](const auto& t) { return !t || t->IsFinish; });
        });
        co_await WaitSeconds(0.1);
    }
    if (!texts.empty() && texts.front()) {
        NumberTextScript* first = texts.front().Get();
        const Vec3 start = first->LocalPosition();
        const Vec3 top = start + Vec3{0, 256, 0};
        // The rise stops when its time is up, without a step in that frame.
        co_await EachFrameFor(0.5, [&](float share) {
            if (share >= 1 || !texts.front()) return false;
            // Only the first text is moved; the others hang from it and follow. At 256 units a
            // second for 0.5 seconds the climb is about 128 units.
            Vec3 p = first->LocalPosition();
            p.y += 256.f * float(Time::DeltaTime());
            first->SetLocalPosition(p);
            if ((top - p).Length() >= 0.35f * 256.f)
                for (auto& t : texts)
                    if (t) t->SetAlpha(1 - share);
            return true;
        });
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i]) continue;
        pool->ReleasePooledObject(texts[i]->Owner(), false);
        // Later characters go back under this object, or they would stay children of the first
        // text when the pool reuses it.
        if (i > 0) texts[i]->Owner()->SetParent(Owner(), true);
    }
    --count;
}

}  // namespace vn

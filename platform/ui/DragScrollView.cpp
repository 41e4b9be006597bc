/*
 * Forwards each pointer call to an active scroll view found from the parent object upwards; the
 * lookup runs anew on each event, and a call with no such view is dropped.
 */
#include "platform/ui/DragScrollView.h"

#include "platform/ui/ScrollView.h"

namespace vn {

ScrollView* DragScrollView::View() const {
    GameObject* parent = Owner()->Parent();
    ScrollView* view = parent ? parent->GetComponentInParent<ScrollView>() : nullptr;
    return view && view->IsActiveAndEnabled() ? view : nullptr;
}

void DragScrollView::OnPointerDown() {
    if (ScrollView* view = View()) view->OnPointerDown();
}

void DragScrollView::OnPointerDrag() {
    if (ScrollView* view = View()) view->OnPointerDrag();
}

void DragScrollView::OnPointerUp() {
    if (ScrollView* view = View()) view->OnPointerUp();
}

}  // namespace vn

/*
 * Registers WebView and WebImage, with some of their fields and methods, in the shared component
 * registry under text names. Load, which needs a URL, and the page callbacks are not registered,
 * so code has to use those directly.
 */
#include "platform/services/RegisterServices.h"

#include "platform/core/Registry.h"
#include "platform/services/WebImage.h"
#include "platform/services/WebView.h"
#include "platform/ui/Widget.h"

namespace vn {

void RegisterServiceComponents() {
    auto& r = ComponentRegistry::Instance();
    r.Register<WebView>("WebView")
        .Inherits<Widget>()
        .Field("timeout_seconds", &WebView::timeout_seconds)
        .Field("open_links_externally", &WebView::open_links_externally)
        .Method("Show", &WebView::Show)
        .Method("Hide", &WebView::Hide)
        .Method("Stop", &WebView::Stop);
    r.Register<WebImage>("WebImage").Inherits<Widget>().Field("file", &WebImage::file);
}

}  // namespace vn

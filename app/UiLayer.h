#pragma once
// The app's use of the UI layer sits behind this switch while the layer is
// being built beside it; once engine/ui is in the tree it is always on.
#if __has_include("engine/ui/UiRenderService.h")
#define SPIDER_HAS_UI 1
#else
#define SPIDER_HAS_UI 0
#endif

// shell/product_resources.cpp -- registers the compiled-in pages. The bundle
// lives in the game library, so something must reach it by name or the
// linker leaves it out: this function does.
#include "shell/product_resources.h"

#include <QtGlobal>

void registerProductResources() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Q_INIT_RESOURCE(productinfo);
}

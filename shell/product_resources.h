// shell/product_resources.h -- the program's compiled-in Qt pages.
#pragma once

// Registers the resource bundle (":/productinfo/..."); safe to call again.
void registerProductResources();

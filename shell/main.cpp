// shell/main.cpp -- the executable's main: the game inside its exception
// guard.
#include "shell/app_main.h"
#include "shell/product_resources.h"

namespace {

// The compiled-in pages are there before main runs.
const bool resourcesRegistered = (registerProductResources(), true);

}  // namespace

int main(int argc, char** argv) { return guardedMain(argc, argv); }

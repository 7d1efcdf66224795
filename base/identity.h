// base/identity.h -- the names the program goes by: the organisation, its
// reverse-domain identifier (which also names the preferences file) and the
// product.
#pragma once

constexpr const char* kOrganisationName = "Pellanor";
constexpr const char* kOrganisationDomain = "com.pellanor";
constexpr const char* kApplicationName = "Pellanor Ferrowick";
constexpr const char* kWindowCaption = "Pellanor Ferrowick";
constexpr const char* kManualFileName = "ferrowick-manual.pdf";
// The version of the build (the project's, given by CMake), shown by About
// and printed by --version.
#ifdef FERROWICK_VERSION
constexpr const char* kProductVersion = FERROWICK_VERSION;
#else
constexpr const char* kProductVersion = "unknown";
#endif

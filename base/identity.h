// base/identity.h -- the names the program goes by: the organisation, its
// reverse-domain identifier (which also names the preferences file) and the
// product.
#pragma once

constexpr const char* kOrganisationName = "Pellanor";
constexpr const char* kOrganisationDomain = "com.pellanor";
constexpr const char* kApplicationName = "Pellanor Ferrowick";
constexpr const char* kWindowCaption = "Pellanor Ferrowick";
constexpr const char* kManualFileName = "Pellanor Ferrowick.pdf";

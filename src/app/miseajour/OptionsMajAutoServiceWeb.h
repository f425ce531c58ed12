#pragma once
// The developer options of the update check (section "majautoserviceweb" of the developers'
// options), with their defaults: off, no test request, the service's own address.

#include <QString>

#include <cstdint>

namespace orv {

struct TypeOptionsMajAutoServiceWeb
{
    bool Actif = false;
    // The update request says it is a test ("Test" element).
    bool TestServeurMaj = false;
    // Use UrlTest instead of the service's address, and say so.
    bool UrlTestActive = false;
    QString UrlTest;
    // Milliseconds to wait after an installer was started (no installer is started here).
    int32_t TimerSleep = 0;
};

} // namespace orv

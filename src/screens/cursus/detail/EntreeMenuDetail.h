#pragma once
// TEntreeMenuDetail: one command of the context menu of the cursus detail or the module detail:
// its text's key, enabled, and what it runs (a separator has no key).
//
// Threads: the user-interface thread only.

#include <functional>

namespace orv {

struct TEntreeMenuDetail
{
    const char16_t* Cle = nullptr;
    bool Actif = true;
    std::function<void()> Action;
};

} // namespace orv

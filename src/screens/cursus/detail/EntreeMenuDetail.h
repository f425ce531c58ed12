#pragma once
// TEntreeMenuDetail: one command of the context menu of the cursus detail or the module detail:
// its text's key, enabled, and what it runs (a separator has no key); RemplirMenuDetail lays the
// commands in the menu about to show.
//
// Threads: the user-interface thread only.

#include <functional>
#include <vector>

namespace orv {

class TSXPopupMenu;

struct TEntreeMenuDetail
{
    const char16_t* Cle = nullptr;
    bool Actif = true;
    std::function<void()> Action;
};

// AMenu emptied, then the commands in order, each with its translated text.
void RemplirMenuDetail(TSXPopupMenu& AMenu, const std::vector<TEntreeMenuDetail>& AEntrees);

} // namespace orv

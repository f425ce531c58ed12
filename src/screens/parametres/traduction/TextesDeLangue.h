#pragma once
// TTextesDeLangue: the texts of the translation dictionary as the language module gave them,
// kept aside before any tag is removed or any word customised, so that the label step starts
// again from them without loading the module anew (a new load tells every notifiable of a
// language change and rebuilds what depends on it). They stand for the module only while the
// dictionary still holds that module's texts: another module, or another count of texts, and
// Restaurer answers false.
//
//   TTextesDeLangue textes;
//   textes.Capturer();               // the module has just been loaded
//   …
//   if (textes.Restaurer()) …        // the dictionary holds the module's texts again
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TTextesDeLangue
{
public:
    // Keeps every text of the dictionary, in its enumeration order.
    void Capturer();
    // Puts them back; false (nothing changed) when none were kept or the dictionary changed.
    bool Restaurer();
    void Oublier();

private:
    std::vector<QString> FTextes;
    intptr_t FModule = 0;
    int32_t FNombre = -1;
};

} // namespace orv

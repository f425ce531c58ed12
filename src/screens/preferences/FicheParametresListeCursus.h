#pragma once
// TFicheParametresListeCursus: the preference page of the cursus and modules: how each is named in
// the lists (code, name). Every change is stored at once.
//
// Threads: the user-interface thread only.

#include "screens/preferences/PageParametresListe.h"

namespace orv {

class TFicheParametresListeCursus : public TPageParametresListe
{
public:
    static constexpr const char* NomClasse = "TFicheParametresListeCursus";

    TFicheParametresListeCursus(QWidget* AProprietaire, const TContextePreferencesListes& AContexte);
};

} // namespace orv

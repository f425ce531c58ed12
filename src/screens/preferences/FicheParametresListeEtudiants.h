#pragma once
// TFicheParametresListeEtudiants: the preference page of the students: how students are named in
// the lists. Every change is stored at once.
//
// Threads: the user-interface thread only.

#include "screens/preferences/PageParametresListe.h"

namespace orv {

class TFicheParametresListeEtudiants : public TPageParametresListe
{
public:
    static constexpr const char* NomClasse = "TFicheParametresListeEtudiants";

    TFicheParametresListeEtudiants(QWidget* AProprietaire, const TContextePreferencesListes& AContexte);
};

} // namespace orv

#pragma once
// TFicheParametresListeGroupes: the preference page of the groupings: occupancy (without the
// unplaced courses) and how groupings are named in the three places. Every change is stored at
// once.
//
// Threads: the user-interface thread only.

#include "screens/preferences/PageParametresListe.h"

namespace orv {

class TFicheParametresListeGroupes : public TPageParametresListe
{
public:
    static constexpr const char* NomClasse = "TFicheParametresListeGroupes";

    TFicheParametresListeGroupes(QWidget* AProprietaire, const TContextePreferencesListes& AContexte);
};

} // namespace orv

#pragma once
// TFicheParametresListeClasses: the preference page of the promotions: occupancy, the default
// head-count of a new promotion, and how promotions and their parts (TD, options) are named in the
// three places. Every change is stored at once.
//
// Threads: the user-interface thread only.

#include "screens/preferences/PageParametresListe.h"

namespace orv {

class TSXbsSkinButton;

class TFicheParametresListeClasses : public TPageParametresListe
{
public:
    static constexpr const char* NomClasse = "TFicheParametresListeClasses";

    TFicheParametresListeClasses(QWidget* AProprietaire, const TContextePreferencesListes& AContexte);
    void PanelSaisieEffectifParDefautClick();
    // Stores a default head-count; false (nothing stored) outside 0 .. 9999.
    bool ValiderEffectif(int32_t AValeur);

    TSXbsSkinButton* PanelSaisieEffectifParDefaut = nullptr;
};

} // namespace orv

#pragma once
// TFicheParametresListeSalles: the preference page of the rooms: occupancy, the default capacity
// of a new room, and how rooms are named in the three places; while it exists the room occupancy
// list rebuilds its data with its columns. Every change is stored at once.
//
// Threads: the user-interface thread only.

#include "screens/preferences/PageParametresListe.h"

namespace orv {

class TSXbsSkinButton;

class TFicheParametresListeSalles : public TPageParametresListe
{
public:
    static constexpr const char* NomClasse = "TFicheParametresListeSalles";

    TFicheParametresListeSalles(QWidget* AProprietaire, const TContextePreferencesListes& AContexte);
    ~TFicheParametresListeSalles() override;

    void PanelSaisieEffectifSalleClick();
    // Stores a default capacity; false (nothing stored) outside 0 .. 9999.
    bool ValiderEffectif(int32_t AValeur);

    TSXbsSkinButton* PanelSaisieEffectifSalle = nullptr;
};

} // namespace orv

#pragma once
// TFicheParametresListeProfesseurs: the preference page of the teachers: occupancy, the default
// annual contribution of a new teacher (not asked under an apprenticeship centre), and how
// teachers are named in the three places. Every change is stored at once.
//
// Threads: the user-interface thread only.

#include "screens/preferences/PageParametresListe.h"

namespace orv {

// The longest default contribution typed, in minutes (the in-place duration input's bound).
inline constexpr int32_t DureeMaxApportMinutes = 30000000;

class TSXbsSkinButton;

class TFicheParametresListeProfesseurs : public TPageParametresListe
{
public:
    static constexpr const char* NomClasse = "TFicheParametresListeProfesseurs";

    TFicheParametresListeProfesseurs(QWidget* AProprietaire, const TContextePreferencesListes& AContexte);
    void PanelSaisieQuotiteProfClick();
    // Stores a contribution typed in minutes (in centi-hours); false when out of bounds.
    bool ValiderApport(int32_t AMinutes);

    QWidget* GB_Options = nullptr;
    TSXbsSkinButton* PanelSaisieQuotiteProf = nullptr;
};

} // namespace orv

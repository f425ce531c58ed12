#pragma once
// TFicheImpEleveDomaineDePresence: the presence print dialog of the students
// (TFicheImpDomaineDePresence with the genre GenreDomaineDePresenceEleve()).
//
//   TFicheImpEleveDomaineDePresence fiche(monde, fenetre);
//   fiche.Init({"ETUDIANTS", "PRESENCE"}, reglages, nullptr, QStringLiteral("ImpEtudiantDomaineDePresence"));
//
// Threads: the user-interface thread only.

#include "screens/impression/presence/FicheImpDomaineDePresence.h"
#include "screens/impression/presence/GenreDomaineDePresence.h"

namespace orv {

inline constexpr char NomClasseFicheImpEleveDomaineDePresence[] = "TFicheImpEleveDomaineDePresence";

class TFicheImpEleveDomaineDePresence : public TFicheImpDomaineDePresence
{
public:
    // The world outlives the dialog.
    explicit TFicheImpEleveDomaineDePresence(IMondeImpressionDomaineDePresence& AMonde, QWidget* AProprietaire = nullptr)
        : TFicheImpDomaineDePresence(AMonde, GenreDomaineDePresenceEleve(), AProprietaire)
    {
    }
};

} // namespace orv

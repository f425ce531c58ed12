#pragma once
// TFicheImpEnseignantDomaineDePresence: the presence print dialog of the teachers
// (TFicheImpDomaineDePresence with the genre GenreDomaineDePresenceEnseignant()).
//
//   TFicheImpEnseignantDomaineDePresence fiche(monde, fenetre);
//   fiche.Init({"PROFESSEURS", "PRESENCE"}, reglages, nullptr, QStringLiteral("ImpEnseignantDomaineDePresence"));
//
// Threads: the user-interface thread only.

#include "screens/impression/presence/FicheImpDomaineDePresence.h"
#include "screens/impression/presence/GenreDomaineDePresence.h"

namespace orv {

inline constexpr char NomClasseFicheImpEnseignantDomaineDePresence[] = "TFicheImpEnseignantDomaineDePresence";

class TFicheImpEnseignantDomaineDePresence : public TFicheImpDomaineDePresence
{
public:
    // The world outlives the dialog.
    explicit TFicheImpEnseignantDomaineDePresence(IMondeImpressionDomaineDePresence& AMonde, QWidget* AProprietaire = nullptr)
        : TFicheImpDomaineDePresence(AMonde, GenreDomaineDePresenceEnseignant(), AProprietaire)
    {
    }
};

} // namespace orv

#pragma once
// TFicheImpDiplomeDomaineDePresence: the presence print dialog of the promotions
// (TFicheImpDomaineDePresence with the genre GenreDomaineDePresenceDiplome()).
//
//   TFicheImpDiplomeDomaineDePresence fiche(monde, fenetre);
//   fiche.Init({"CLASSES", "PRESENCE"}, reglages, nullptr, QStringLiteral("ImpDiplomeDomaineDePresence"));
//
// Threads: the user-interface thread only.

#include "screens/impression/presence/FicheImpDomaineDePresence.h"
#include "screens/impression/presence/GenreDomaineDePresence.h"

namespace orv {

inline constexpr char NomClasseFicheImpDiplomeDomaineDePresence[] = "TFicheImpDiplomeDomaineDePresence";

class TFicheImpDiplomeDomaineDePresence : public TFicheImpDomaineDePresence
{
public:
    // The world outlives the dialog.
    explicit TFicheImpDiplomeDomaineDePresence(IMondeImpressionDomaineDePresence& AMonde, QWidget* AProprietaire = nullptr)
        : TFicheImpDomaineDePresence(AMonde, GenreDomaineDePresenceDiplome(), AProprietaire)
    {
    }
};

} // namespace orv

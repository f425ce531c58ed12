#pragma once
// TInfoColonneOVSuiviDeDemandes: one column of the follow-up of one's own booking requests. It
// draws its heading (the title on the second fixed row, the heading of its group of columns
// across the first; a column without group over both) and its cells from the rows of the
// follow-up table: a processed request in grey, the rooms of a pending request red when they were
// not all free when it was made, the recipients each in its colour. No cell is edited.
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/InfosColonne.h"
#include "screens/demandes/commun/ColonneGroupeDemandesDe.h"
#include "screens/demandes/lignes/ColonnesSuiviDemandes.h"

#include <QString>

#include <cstdint>

namespace orv {

class TAffichageListeSuiviDeDemandes;
class TCanevas;
struct IMondeSuiviDemandes;
struct TypeAffichageListeSuiviDeDemandes;

using TParametresColonneSuivi =
    TParametresColonneGroupeDemandesDe<TAffichageListeSuiviDeDemandes, TypeColonneSuiviDeDemandes, IMondeSuiviDemandes>;

class TInfoColonneOVSuiviDeDemandes
    : public TColonneGroupeDemandesDe<TAffichageListeSuiviDeDemandes, TypeAffichageListeSuiviDeDemandes,
                                      TypeColonneSuiviDeDemandes, IMondeSuiviDemandes>
{
public:
    explicit TInfoColonneOVSuiviDeDemandes(const TParametresColonneSuivi& AParametres);

protected:
    void DessinerLigne(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                       const TypeAffichageListeSuiviDeDemandes& L) override;
};

// The grey of a processed request, the red of rooms not all free when asked for (0x00BBGGRR).
inline constexpr int32_t CouleurDemandeTraitee = 0x00808080;
inline constexpr int32_t CouleurSallesNonLibres = 0x000000FF;

} // namespace orv

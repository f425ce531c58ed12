/*
 * Holds one code per place of the week in two vectors: the zone as shown during the drag and the
 * codes as committed. Each drag step goes through ModifierZone, which turns the two end cells into
 * places, paints the rectangle between them and, on the final step, copies the result into the
 * committed vector. NotifierCommit then tells the screen through SurCommit, if one is set.
 */
#include "grid/zones/InfoGrilleSelecteurZone.h"

#include "grid/cours/InfoCommuneGrilleCours.h"
#include "grid/cours/LignesDemiPension.h"

#include "controls/grillemodele/InfoCours.h"

#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresDemiPension.h"

#include <algorithm>

namespace orv {

// FSelection copies FSelectionRef, so the header must keep declaring FSelectionRef first.
TInfoGrilleSelecteurZone::TInfoGrilleSelecteurZone(TInfoCommuneGrilleCours* AInfoCommune)
    : TInfoGrilleLignesStd(AInfoCommune),
      FSelectionRef(AInfoCommune->XiB()->ParametresTemps()->PlacesParSemaine(), 0),
      FSelection(FSelectionRef)
{
}

TInfoCommuneGrilleCours* TInfoGrilleSelecteurZone::InfoCommuneCours() const
{
    return static_cast<TInfoCommuneGrilleCours*>(InfoCommune());
}

TBaseXiOV* TInfoGrilleSelecteurZone::XiB() const
{
    return InfoCommuneCours()->XiB();
}

void TInfoGrilleSelecteurZone::SetDomaine(const TypeDomaine& ADomaine)
{
    FDomaine = ADomaine;
}

bool TInfoGrilleSelecteurZone::EstVide() const
{
    return FDomaine.EstVide();
}

std::vector<TypeHoraire> TInfoGrilleSelecteurZone::GetRecreations(TypePlage) const
{
    std::vector<TypeHoraire> rangs;
    if (const TParametresDemiPension* dp = XiB()->DemiPension())
        for (int32_t p = 1; p <= 4; ++p)
            if (dp->GetPauseActive(p))
                rangs.push_back(dp->GetPausePlace(p));
    return rangs;
}

void TInfoGrilleSelecteurZone::GetLignesDJ(std::vector<int32_t>& ATranchesDP, std::vector<TypeHoraire>& AHorairesDP,
                                           std::vector<TypeHoraire>& AHorairesDJ) const
{
    // The lunch line on every slice.
    if (LignesDemiPension(XiB()->DemiPension(), ATranchesDP, AHorairesDP, AHorairesDJ))
        ATranchesDP = {-1};
}

void TInfoGrilleSelecteurZone::ModifierZone(const TypeCelluleMaster& APremiere, const TypeCelluleMaster& ADerniere, bool AFinal,
                                            bool, int32_t ACodeActif)
{
    // Each step of the drag paints from the committed codes, so that a shrinking zone gives back
    // what it covered.
    FSelection = FSelectionRef;
    const TInfoCommuneGrilleCours& commune = *InfoCommuneCours();
    TypePosition debut, fin;
    InitialiserPosition(debut);
    debut.Plage = std::min(APremiere.Plage, ADerniere.Plage);
    debut.Tranches.Ajouter(std::min(APremiere.Tranche, ADerniere.Tranche));
    debut.HoraireDebut = std::min(APremiere.Horaire, ADerniere.Horaire);
    // The copy keeps what InitialiserPosition set, but also the first slice, hence the emptying
    // before the last one is added.
    fin = debut;
    fin.Plage = std::max(APremiere.Plage, ADerniere.Plage);
    fin.Tranches.Vider();
    fin.Tranches.Ajouter(std::max(APremiere.Tranche, ADerniere.Tranche));
    fin.HoraireDebut = std::max(APremiere.Horaire, ADerniere.Horaire);
    const uint32_t p1 = commune.PositionEnPlace(debut), p2 = commune.PositionEnPlace(fin);
    const uint32_t parJour = commune.PlacesParJour();
    // Leaving here drops the zone: the committed codes show again, and a day of no places never
    // reaches the modulo.
    if (parJour == 0 || p1 >= FSelection.size() || p2 >= FSelection.size())
        return;
    // The places run day after day, so a rectangle is a range of places filtered by row. With 20
    // places a day, p1 = 1 and p2 = 44 give rows 1 to 4: 1-4, 21-24 and 41-44 are painted, 5-20
    // and 25-40 skipped.
    const uint32_t h1 = p1 % parJour, h2 = p2 % parJour;
    for (uint32_t p = p1; p <= p2; ++p)
        if (p % parJour >= h1 && p % parJour <= h2)
            FSelection[p] = uint32_t(ACodeActif);
    if (AFinal)
        FSelectionRef = FSelection;
}

void TInfoGrilleSelecteurZone::NotifierCommit()
{
    if (SurCommit)
        SurCommit();
}

} // namespace orv

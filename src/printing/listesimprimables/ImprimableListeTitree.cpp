/*
 * Measures and prints a list's bold title above its column headings. Both methods set the heading
 * font before breaking the title into lines, so the height measured matches the lines written.
 */
#include "printing/listesimprimables/ImprimableListeTitree.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/plateforme/CanevasImp.h"

#include <cmath>

namespace orv {

int32_t TImprimableListeTitree::HauteurTitreEtEnTetes(TBlocImpression& ABloc, const QString& ATitre, int32_t ALignesEnTete,
                                                      const QString& ASeparateur)
{
    PoliceEnTetes(ABloc);
    const int32_t ligne = HauteurLigne(ABloc);
    const int32_t lignes = NombreLignesTexteMultiligne(ABloc, ATitre, ABloc.Rect().Left, ABloc.Rect().Right, ASeparateur);
    // With a 45-pixel line and cell, two title lines and one heading line give 90 + 23 + 45 = 158;
    // the half line, 22.5, rounds up.
    return lignes * ABloc.HauteurCellule() + int32_t(std::lround(ligne / 2.0)) + ALignesEnTete * ligne;
}

int32_t TImprimableListeTitree::ImprimerTitre(TBlocImpression& ABloc, const QString& ATitre, const QString& ASeparateur)
{
    PoliceEnTetes(ABloc);
    int32_t lignes = 0;
    EcrireTexteMultiLigne(ABloc, ATitre, taLeftJustify, taCenter, ABloc.Rect().Left, ABloc.Rect().Right, lignes, ASeparateur);
    ABloc.AvancerLigneRef(lignes, true);
    ABloc.AvancerLigneRef(0.5);
    return ABloc.NumLigneRef();
}

} // namespace orv

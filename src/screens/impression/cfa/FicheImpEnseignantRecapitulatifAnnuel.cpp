/*
 * Binds the annual recap to the shared teacher print dialog through one constant record, whose
 * last two entries are functions that fill the row table and build the columns.
 */
#include "screens/impression/cfa/FicheImpEnseignantRecapitulatifAnnuel.h"

#include "screens/cfa/MondeListesProfesseursCFA.h"

namespace orv {

namespace {

std::vector<TColonneFixeCFA<TypeImpressionRecapitulatif>> ColonnesFicheRecapitulatifAnnuel(IMondeImpressionCFA& AMonde)
{
    // The columns follow the recap setting and updated-values choice held by the lists at call
    // time.
    IMondeListesProfesseursCFA& listes = AMonde.Listes();
    return ColonnesRecapitulatifAnnuel(listes.RecapitulatifAnnuel(), listes.ValeursActualisees());
}

} // namespace

const TGenreFicheEnseignantCFA<TypeImpressionRecapitulatif> GenreFicheEnseignantRecapitulatifAnnuel = {
    "ImpEnseignantRecapitulatifAnnuel", "Impression du récapitulatif annuel des enseignants",
    "Récapitulatif annuel des enseignants", RemplirTableRecapitulatifAnnuel, ColonnesFicheRecapitulatifAnnuel};

} // namespace orv

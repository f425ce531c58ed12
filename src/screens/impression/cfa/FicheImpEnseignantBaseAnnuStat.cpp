/*
 * Ties the statutory base's filling and columns to the teachers' report dialog template through
 * one constant record.
 */
#include "screens/impression/cfa/FicheImpEnseignantBaseAnnuStat.h"

namespace orv {

namespace {

// Adapts ColonnesBaseAnnuStat, which takes a catalogue, to the record's function pointer, which
// takes the world.
std::vector<TColonneFixeCFA<TypeImpressionBaseAnnuStat>> ColonnesFicheBaseAnnuStat(IMondeImpressionCFA& AMonde)
{
    return ColonnesBaseAnnuStat(AMonde.Colonnes());
}

} // namespace

const TGenreFicheEnseignantCFA<TypeImpressionBaseAnnuStat> GenreFicheEnseignantBaseAnnuStat = {
    "ImpEnseignantBaseAnnuStat", "Impression de la base annuelle statutaire des enseignants",
    "Base annuelle statutaire des enseignants", RemplirTableBaseAnnuStat, ColonnesFicheBaseAnnuStat};

} // namespace orv

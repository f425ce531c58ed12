/*
 * Serves the print's row queries from the display table it owns: grouping, row count and row
 * contents are forwarded unchanged, and the ranks under a group are filtered to the visible ones.
 * The two date texts are kept as given.
 */
#include "screens/impression/absences/TableAffichageAppelsNonFaits.h"

#include "screens/appels/tables/AffichageAppelsNonFaits.h"

#include <algorithm>
#include <utility>

namespace orv {

TTableAffichageAppelsNonFaits::TTableAffichageAppelsNonFaits(Possede<TAffichageAppelsNonFaits> ATable, QString ADateDebut,
                                                             QString ADateFin)
    : FTable(std::move(ATable)), FDateDebut(std::move(ADateDebut)), FDateFin(std::move(ADateFin))
{
}

// Defined here, where the table's type is complete; the header only declares it.
TTableAffichageAppelsNonFaits::~TTableAffichageAppelsNonFaits() = default;

TypeColonCumulAppelsNonFaits TTableAffichageAppelsNonFaits::ColonCumul() const
{
    return FTable->ColonCumul();
}

int32_t TTableAffichageAppelsNonFaits::NombreArticlesVisibles() const
{
    return FTable->NombreArticlesVisibles();
}

bool TTableAffichageAppelsNonFaits::GetElementDeRang(int32_t ARang, TypeAffichageAppelsNonFaits& AResultat)
{
    return FTable->GetElementDeRang(ARang, AResultat);
}

std::vector<int32_t> TTableAffichageAppelsNonFaits::RangsArticlesDuCumul(int32_t ARang) const
{
    std::vector<int32_t> rangs;
    // Ranks start at 1, so zero or less means no visible row: {2, 0, 3} becomes {2, 3}, order
    // kept.
    FTable->GetRangArticlesPourRangCumul(ARang, rangs);
    // The rows of a collapsed group are not shown, so not printed.
    rangs.erase(std::remove_if(rangs.begin(), rangs.end(), [](int32_t ARangLigne) { return ARangLigne <= 0; }),
                rangs.end());
    return rangs;
}

} // namespace orv

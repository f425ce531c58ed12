/*
 * Ties the columns of the cursus list to the column catalogue by name. One table, indexed by enum
 * value, serves both the lookup of a single name and the mask of visible columns. The cursus mask
 * is the general function called with that table and the cursus list kind.
 */
#include "screens/cursus/ColonnesCursus.h"

#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/EnumereListe.h"

#include <QString>

#include <iterator>

namespace orv {

namespace {

// In the order of the values.
constexpr const char* NomsColonnesCursus[] = {"ColCursusBidon",      "ColCursusCode",         "ColCursusLibelle",
                                              "ColCursusFamille",    "ColCursusDuree",        "ColCursusPromotions",
                                              "ColCursusProprietaire", "ColCursusProfil",     "ColCursusVisible"};
// Nine names for the values 0 to 8: a value inserted before ColCursusVisible without its name
// stops the build. The order of the names is not checked.
static_assert(std::size(NomsColonnesCursus) == size_t(TypeColonneCursus::ColCursusVisible) + 1);

} // namespace

const char* NomColonneCursus(TypeColonneCursus AColonne)
{
    return NomsColonnesCursus[size_t(AColonne)];
}

uint16_t ColonnesCursusVisibles(const TCatalogueColonnes& ACatalogue)
{
    return ColonnesVisiblesDuCatalogue(ACatalogue, TypeEnumereListe::ListeAffichageCursus, NomsColonnesCursus);
}

uint16_t ColonnesVisiblesDuCatalogue(const TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe,
                                     std::span<const char* const> ANoms)
{
    // The mask has 16 bits, so ANoms may hold at most 16 names. If only names 1 and 2 are shown,
    // the result is 2 + 4 = 6.
    uint16_t visibles = 0;
    for (size_t i = 0; i < ANoms.size(); ++i)
        if (ACatalogue.ChercherInfosColonneVisible(AListe, QString::fromLatin1(ANoms[i])))
            visibles = uint16_t(visibles | (1u << i));
    return visibles;
}

} // namespace orv

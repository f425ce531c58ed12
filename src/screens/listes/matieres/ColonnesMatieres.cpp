/*
 * Translates the subject list's columns between enumeration value, catalogue name and stored sort
 * field, and gathers the shown ones in a bit mask. One name table, indexed by the value, serves
 * both directions and the mask, so its order must follow the enumeration.
 */
#include "screens/listes/matieres/ColonnesMatieres.h"

#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/EnumereListe.h"

#include <QString>

#include <cstring>
#include <iterator>

namespace orv {

namespace {

// In the order of the values.
constexpr const char* NomsColonnesMatieres[] = {
    "ColMatiereBidon",      "ColMatiereCouleur",     "ColMatiereCode",         "ColMatiereLibelle",
    "ColMatiereFamille",    "ColMatiereImprimable",  "ColMatiereCoeff",        "ColMatiereMHJ",
    "ColMatiereMHH",        "ColMatiereLibelleLong", "ColMatiereProprietaire", "ColMatiereProfil",
    "ColMatiereVisible",    "ColMatierePubliable",   "ColMatiereIdentifiant"};
// Catches a column added on one side only, but not two names swapped.
static_assert(std::size(NomsColonnesMatieres) == size_t(NombreColonnesMatiere));

} // namespace

const char* NomColonneMatiere(TypeColonneMatiere AColonne)
{
    // A value beyond the table gives the placeholder's name, never null.
    return size_t(AColonne) < std::size(NomsColonnesMatieres) ? NomsColonnesMatieres[size_t(AColonne)]
                                                              : NomsColonnesMatieres[0];
}

TypeColonneMatiere ColonneMatiereDeNom(const char* ANom)
{
    // A null name matches nothing and ends at the placeholder.
    for (size_t i = 0; i < std::size(NomsColonnesMatieres); ++i)
        if (ANom != nullptr && std::strcmp(ANom, NomsColonnesMatieres[i]) == 0)
            return TypeColonneMatiere(i);
    return TypeColonneMatiere::ColMatiereBidon;
}

TypeColonneMatiere ColonneMatiereDeChamp(uint8_t AChamp)
{
    if (AChamp == 0 || AChamp >= uint8_t(NombreColonnesMatiere))
        return TypeColonneMatiere::ColMatiereLibelle;
    return TypeColonneMatiere(AChamp);
}

uint16_t ColonnesMatieresVisibles(const TCatalogueColonnes& ACatalogue)
{
    uint16_t visibles = 0;
    // 15 columns fit the 16 bits; Code, value 2, sets bit 4.
    for (size_t i = 0; i < std::size(NomsColonnesMatieres); ++i)
        if (ACatalogue.ChercherInfosColonneVisible(TypeEnumereListe::ListeAffichageMatiere,
                                                   QString::fromLatin1(NomsColonnesMatieres[i])))
            visibles |= uint16_t(1u << i);
    return visibles;
}

} // namespace orv

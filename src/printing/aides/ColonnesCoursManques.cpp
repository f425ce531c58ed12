/*
 * Looks up the stored name and the caption of a missed-courses column in one constant table,
 * indexed by the column's enumerator.
 */
#include "printing/aides/ColonnesCoursManques.h"

#include <array>

namespace orv {

namespace {

// Plain literals, so that the table can be constexpr; they become QString only when asked for.
struct TColonneCoursManques
{
    const char* Nom;
    const char* Libelle;
};

// In the order of TypeColonneCoursManques.
constexpr std::array<TColonneCoursManques, 9> ColonnesCoursManques = {{
    {"ColCoursManqBidon", ""},
    {"ColCoursManqEtudiant", "Etudiant"},
    {"ColCoursManqMatiere", "Matière"},
    {"ColCoursManqType", "Type"},
    {"ColCoursManqEnseignant", "Enseignant"},
    {"ColCoursManqPromotion", "Promotion"},
    {"ColCoursManqDate", "Date"},
    {"ColCoursManqHCours", "Tous"},
    {"ColCoursManqHOblig", "Oblig."},
}};

} // namespace

// The stored names are shortened ("Manq") and differ from the enumerators, so they must be kept as
// written. at() throws std::out_of_range for a value beyond the table.
QString NomColonneCoursManques(TypeColonneCoursManques AColonne)
{
    return QString::fromLatin1(ColonnesCoursManques.at(static_cast<size_t>(AColonne)).Nom);
}

// Read as UTF-8 because of accented captions such as "Matière"; the stored names are plain ASCII.
QString DonnerTexteTriCoursManques(TypeColonneCoursManques AColonne)
{
    return QString::fromUtf8(ColonnesCoursManques.at(static_cast<size_t>(AColonne)).Libelle);
}

} // namespace orv

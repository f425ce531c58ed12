#pragma once
// The columns of the missed-courses lists: their stored names (the list's column identifiers)
// and their captions.

#include <QString>

#include <cstdint>

namespace orv {

enum class TypeColonneCoursManques : uint8_t
{
    ColCoursManquesBidon,
    ColCoursManquesEtudiant,
    ColCoursManquesMatiere,
    ColCoursManquesType,
    ColCoursManquesEnseignant,
    ColCoursManquesPromotion,
    ColCoursManquesDate,
    ColCoursManquesHCours,
    ColCoursManquesHOblig,
};

// "ColCoursManqBidon" ... "ColCoursManqHOblig".
QString NomColonneCoursManques(TypeColonneCoursManques AColonne);
// The caption; empty for the placeholder column.
QString DonnerTexteTriCoursManques(TypeColonneCoursManques AColonne);

} // namespace orv

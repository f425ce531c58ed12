#pragma once
// The kinds of printed planning and how the resource above each planning grid is named.
// A planning prints the days of teachers, diplomas (classes with their TD parts and options),
// rooms or courses (one grid per resource, each course with its teachers, diplomas and rooms);
// its title names the teacher, diploma or room by the members of a title set, kept in the
// print settings as one byte (bit n for member n, docs/formats.md, "Print settings").

#include <cstdint>

namespace orv {

enum class TypeGenreListeAvecImpressionPlanning : uint8_t
{
    glipEnseignant,
    glipDiplome,
    glipSalle,
    glipCours
};

// The resource genres a planning title names; also the positions of the title sets and of the
// course renderings of the planning options.
enum class TypeGenreRessourcePlanning : uint8_t
{
    grpEnseignant,
    grpDiplome,
    grpSalle
};
inline constexpr int NombreGenresRessourcePlanning = 3;

enum TypeOptionTitreRessourcePlanning : uint8_t
{
    impRessCode,
    impRessNom,
    impRessLibLong,
    impRessCiv,
    impRessPrenom,
    impRessNomMajuscule,
    impRessInitialePrenom,
};
using TypeOptionsTitreRessourcePlanning = uint8_t;

constexpr bool ContientTitre(TypeOptionsTitreRessourcePlanning AEnsemble, TypeOptionTitreRessourcePlanning AMembre)
{
    return (AEnsemble >> AMembre) & 1u;
}
constexpr TypeOptionsTitreRessourcePlanning AvecTitre(TypeOptionsTitreRessourcePlanning AEnsemble,
                                                      TypeOptionTitreRessourcePlanning AMembre, bool AValeur = true)
{
    return AValeur ? TypeOptionsTitreRessourcePlanning(AEnsemble | (1u << AMembre))
                   : TypeOptionsTitreRessourcePlanning(AEnsemble & ~(1u << AMembre));
}

} // namespace orv

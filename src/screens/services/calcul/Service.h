#pragma once
// One row of the teaching services (TypeService) at its display level — 0 rubric, 1 and 2
// groupings, 3 course — with its week arrays and rubric results, and the totals of teacher services.
//
// Durations are seconds. The weighted total of a row is DureeEnseignee + DureePonderee +
// DureeNonPlaces + DureeSurFerie. Resources are named by their display positions (1..n, see
// TModeleServices::RessourceDePosition) and subjects by their sort value (MatiereDeRang).

#include "screens/services/calcul/ArrayOfInt64AvecCumul.h"
#include "values/numerique/Type_GenreService.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// A sorted set of numbers without repeats; sets compare by size first, then element by element.
using TNumerosServices = std::vector<uint32_t>;

struct TypeResultatRubrique
{
    QString NomColonne;  // family name, "/", sub-family name
    int32_t Resultat = 0;
};
using TypeTableResultatRubrique = std::vector<TypeResultatRubrique>;

inline constexpr uint32_t NiveauRubrique = 0;
inline constexpr uint32_t NiveauCours = 3;

struct TypeService
{
    bool EstExtrait = false;          // shown at the current deployment level
    uint32_t NoCours = 0;             // 0 for every mother row
    uint32_t RangMatiere = 0;         // sort value of the subject, 0 without subject
    uint32_t RangRubrique = 0;        // rank of the sub-family, 0 without rubric
    uint32_t NoServiceMere = 0;       // 0 for rubric rows
    uint32_t NiveauAffichage = 0;
    uint32_t RangRelRessPrincipal = 0;  // display position of the main resource, 0 without
    uint32_t NoPonderation = 0;
    TNumerosServices TableRessSecondaire;
    TNumerosServices TableRessTertiaire;  // room services only
    int64_t ApportDuService = 0;          // quota of a teacher, seconds
    TypeArrayOfInt64AvecCumul DureePonderee;  // weighted minus unweighted, may be negative
    TypeArrayOfInt64AvecCumul DureeEnseignee;
    TypeArrayOfInt64AvecCumul DureeSurFerie;
    TypeArrayOfInt64AvecCumul DureeNonPlaces;
    int32_t NombreRubriques = 0;
    TypeTableResultatRubrique TabResultatRubrique;
    TypeDomaine DomaineConcerne;  // weeks of a course row, none for mother rows

    int64_t DureeTotale() const;
};

struct TypeTotauxService
{
    int64_t DureeQuotTotal = 0;
    int64_t DureeHSATotale = 0;
    int64_t DureeEnsTotale = 0;
    int64_t DureePondTotale = 0;
    int64_t DureeSurFerieTotale = 0;
    int64_t DureeNonPlacesTotale = 0;
    int32_t NombreRubriquesTotaux = 0;
    TypeTableResultatRubrique TabTotauxResultatRubrique;
};

} // namespace orv

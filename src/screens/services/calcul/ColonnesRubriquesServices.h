#pragma once
// The rubric-result columns of the teaching services: one column a sub-family, family after family
// in family order and sub-family order within a family, named "family/sub-family". Teacher
// services have those of the subject or class families (as the user chose), class services those
// of the subject families, other genres none. The computation fills them, the screen shows them.
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "values/numerique/Type_GenreService.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;

// Under the apprenticeship centre, the sub-families "T1" and "T2" of the family "CFA": the T2
// column takes the theoretical T2 of the teacher's status for the T1 before it.
enum class TypeRubriqueCFA : uint8_t { Aucune, T1, T2 };

struct TColonneRubriqueService
{
    QString Nom;
    uint32_t SousFamille = 0;
    TypeGenreFamilles Genre = TypeGenreFamilles::GF_Matieres;
    TypeRubriqueCFA Cfa = TypeRubriqueCFA::Aucune;
};

struct TColonnesRubriquesServices
{
    std::vector<TColonneRubriqueService> Colonnes;
    // The element classified is the class of the row's first secondary resource (teacher services
    // under class families); otherwise the row's subject.
    bool ElementClasse = false;
};

// The family genre whose sub-families are the rubrics of the services of that genre (the services'
// family column and family menu).
TypeGenreFamilles GenreFamillesDuService(TypeGenreService AGenre);

TColonnesRubriquesServices ColonnesRubriquesServices(const TBaseXiOV& ABase, const TParametresUtilisateur& AParametres,
                                                     TypeGenreService AGenre);

} // namespace orv

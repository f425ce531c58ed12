#pragma once
// The subject incompatibilities shown beside the subjects list: one row per incompatibility
// whose first subject is selected, sorted by the two subjects' sort values, and the operations
// that create and remove incompatibilities through the open base's incompatibility service.
//
//   TTableContraintesMatiere table;
//   table.Remplir(base, {maths, physique}, valeurTri);        // each subject once
//   if (!CreerIncompatibiliteMatieres(base, maths, histoire)) ...  // the service refused
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;

struct TypeAffichageContrainte
{
    int32_t ValeurTri = 0;
    int32_t ValeurTri2 = 0;
    uint32_t NumeroMatiere1 = 0;
    uint32_t NumeroMatiere2 = 0;
    // The relation's article in the subjects' relation table.
    uint32_t NumeroRelationMatieres = 0;

    bool EstAutoContrainte() const { return NumeroMatiere1 == NumeroMatiere2; }
};

class TTableContraintesMatiere
{
public:
    using TValeurTri = std::function<int32_t(uint32_t AMatiere)>;

    // The rows of the relations whose first subject is one of AMatieres (a subject given twice
    // counts once), ordered by the first subject's sort value, then the second's.
    void Remplir(TBaseXiOV& ABase, const std::vector<uint32_t>& AMatieres, const TValeurTri& AValeurTri);
    void Vider() { FLignes.clear(); }

    const std::vector<TypeAffichageContrainte>& Lignes() const { return FLignes; }
    // The row of a rank from 1; nullptr outside the table.
    const TypeAffichageContrainte* Ligne(int32_t ARang) const;

private:
    std::vector<TypeAffichageContrainte> FLignes;
};

// The service's creation of the relation (subject 1, subject 2): the new relation's number, or the
// service's reason (a service giving no number is a failure). No table cursor moves.
TStatutOu<uint32_t> CreerIncompatibiliteMatieres(TBaseXiOV& ABase, uint32_t AMatiere1, uint32_t AMatiere2);
// The service makes the two subjects compatible again; false when it refused.
[[nodiscard]] TStatut RendreMatieresCompatibles(TBaseXiOV& ABase, uint32_t AMatiere1, uint32_t AMatiere2);
// Whether the subject's daily maximum makes its constraint with itself ignored.
bool AutoContrainteIgnoree(TBaseXiOV& ABase, uint32_t AMatiere);

} // namespace orv

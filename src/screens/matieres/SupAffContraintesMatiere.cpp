/*
 * Builds the sorted lines of the incompatibilities of a set of subjects, and creates or removes an
 * incompatibility through the referential service. Remplir reads the relation table and Ligne
 * gives access to the result by rank. The two writing functions change the base but not the lines,
 * so a displayed table has to be filled again after them.
 */
#include "screens/matieres/SupAffContraintesMatiere.h"

#include "data/acces/Enveloppes.h"
#include "domain/matieres/Matiere.h"
#include "services/referentiel/InterfacesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationMatieres.h"

#include <algorithm>
#include <set>

namespace orv {

void TTableContraintesMatiere::Remplir(TBaseXiOV& ABase, const std::vector<uint32_t>& AMatieres, const TValeurTri& AValeurTri)
{
    // Cleared before the table is tested, so a base without relations gives an empty list, not the
    // previous lines.
    FLignes.clear();
    TXiRelationMatieres* relations = ABase.XiRelationMatieres();
    if (!relations)
        return;
    std::set<uint32_t> faites;
    for (const uint32_t q : AMatieres) {
        // A subject given twice is read once: 5, 7, 5 gives the lines of 5, then those of 7.
        if (!faites.insert(q).second)
            continue;
        const int32_t tri1 = AValeurTri ? AValeurTri(q) : 0;
        for (const uint32_t n : relations->NumerosArticlesDeMatiere1Numero(q)) {
            TypeRelationMatieres r;
            if (!relations->TryGet(n, r))
                continue;
            TypeAffichageContrainte l;
            l.NumeroMatiere1 = r.NumeroMatiere1;
            l.NumeroMatiere2 = r.NumeroMatiere2;
            l.NumeroRelationMatieres = n;
            l.ValeurTri = tri1;
            l.ValeurTri2 = AValeurTri ? AValeurTri(r.NumeroMatiere2) : 0;
            FLignes.push_back(l);
        }
    }
    // Keys (2,1), (1,9), (1,3) come out as (1,3), (1,9), (2,1). Equal keys keep their reading
    // order, as do all lines when no sort function is given.
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const TypeAffichageContrainte& A, const TypeAffichageContrainte& B) {
        return A.ValeurTri != B.ValeurTri ? A.ValeurTri < B.ValeurTri : A.ValeurTri2 < B.ValeurTri2;
    });
}

// Ranks run from 1 to the number of lines, others give null. The pointer is into FLignes and must
// not be kept across Remplir.
const TypeAffichageContrainte* TTableContraintesMatiere::Ligne(int32_t ARang) const
{
    return ARang >= 1 && ARang <= int32_t(FLignes.size()) ? &FLignes[size_t(ARang - 1)] : nullptr;
}

TStatutOu<uint32_t> CreerIncompatibiliteMatieres(TBaseXiOV& ABase, uint32_t AMatiere1, uint32_t AMatiere2)
{
    return enveloppes::Creer<IServiceIncompatibiliteMatieres>(ABase,
        [&](IServiceIncompatibiliteMatieres& s, uint32_t& n) { s.Creer(AMatiere1, AMatiere2, n); });
}

TStatut RendreMatieresCompatibles(TBaseXiOV& ABase, uint32_t AMatiere1, uint32_t AMatiere2)
{
    return enveloppes::Modifier<IServiceIncompatibiliteMatieres>(ABase,
        [&](IServiceIncompatibiliteMatieres& s) { s.RendreCompatible(AMatiere1, AMatiere2); });
}

// Also false when the subject cannot be read.
bool AutoContrainteIgnoree(TBaseXiOV& ABase, uint32_t AMatiere)
{
    TypeMatiere m;
    TXiMatiere* matieres = ABase.XiMatiere();
    return matieres && matieres->TryGet(AMatiere, m) && m.MaxHeuresJour != 0;
}

} // namespace orv

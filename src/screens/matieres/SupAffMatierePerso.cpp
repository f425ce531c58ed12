/*
 * Builds one line per subject with the personal subject the selected resources share for it, and
 * tests how subjects are used as personal ones. Remplir stores the resources, filters the base's
 * subjects, reduces the resources' answers to one value per line and sorts. The tests read the
 * stored resources and not the lines, so they need an earlier Remplir but also cover subjects the
 * filters left out.
 */
#include "screens/matieres/SupAffMatierePerso.h"

#include "domain/matieres/Matiere.h"
#include "rules/selection/EquipePedagogique.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceMatiere.h"

#include <algorithm>
#include <map>

namespace orv {

namespace {

// The subjects taught to each resource by its own courses.
std::map<uint32_t, std::set<uint32_t>> MatieresEnseigneesParRessource(ISourceEquipePedagogique& ASource,
                                                                      const std::vector<uint32_t>& ARessources)
{
    std::map<uint32_t, std::set<uint32_t>> r;
    for (const uint32_t ressource : ARessources) {
        // The entry is made even for a resource without course relations, and the set merges
        // several courses of one subject.
        std::set<uint32_t>& matieres = r[ressource];
        for (const TypeRelationEquipe& rel : ASource.RelationsDeRessource(ressource))
            matieres.insert(ASource.MatiereDuCours(rel.Cours));
    }
    return r;
}

} // namespace

void TTableMatierePerso::Remplir(const std::vector<uint32_t>& ARessources, const TypeParametresMatierePerso& AParametres)
{
    FLignes.clear();
    FRessources = ARessources;
    TXiMatiere* matieres = FBase.XiMatiere();
    if (!matieres || FRessources.empty())
        return;
    std::map<uint32_t, std::set<uint32_t>> enseignees;
    if (AParametres.UniquementMatieresDesDiplomes)
        enseignees = MatieresEnseigneesParRessource(FSource, FRessources);
    for (const uint32_t matiere : matieres->NumerosArticles()) {
        TypeMatiere m;
        // The blank subject stands for courses without a subject: it has no label of its own.
        if (!matieres->TryGet(matiere, m) || (m.Libelle.isEmpty() && m.CodeMatiere.isEmpty()))
            continue;
        if (AParametres.FiltrageDonneesActif && AParametres.MatiereVisible && !AParametres.MatiereVisible(matiere))
            continue;
        bool premier = true, enseignee = false;
        int64_t perso = 0;
        // Personal subjects 12 and 12 give 12; 12 and 0 give -1, and the scan stops there because
        // no later resource can change that. With the taught-only setting, a resource that does
        // not teach the subject is passed over, so it cannot cause a -1.
        for (const uint32_t ressource : FRessources) {
            if (AParametres.UniquementMatieresDesDiplomes && !enseignees[ressource].count(matiere))
                continue;
            enseignee = true;
            const int64_t p = FSource.MatierePerso(ressource, matiere);
            if (premier)
                perso = p;
            else if (p != perso) {
                perso = -1;
                break;
            }
            premier = false;
        }
        if (AParametres.UniquementMatieresDesDiplomes && !enseignee)
            continue;
        FLignes.push_back({matiere, perso, AParametres.ValeurTri ? AParametres.ValeurTri(matiere) : 0});
    }
    // Stable, so equal sort values keep the order of NumerosArticles; without a ValeurTri callback
    // each value is 0 and that order stands.
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const TypeAffichageMatierePerso& A, const TypeAffichageMatierePerso& B) {
        return A.ValeurTri < B.ValeurTri;
    });
}

const TypeAffichageMatierePerso* TTableMatierePerso::Ligne(int32_t ARang) const
{
    return ARang >= 1 && ARang <= int32_t(FLignes.size()) ? &FLignes[size_t(ARang - 1)] : nullptr;
}

bool TTableMatierePerso::AuMoinsUneMatierePersonnalisee(const std::vector<uint32_t>& AMatieres) const
{
    for (const uint32_t matiere : AMatieres)
        for (const uint32_t ressource : FRessources)
            if (FSource.MatierePerso(ressource, matiere) != 0)
                return true;
    return false;
}

bool TTableMatierePerso::IlNYAPasUneMatierePersonnaliseeParLaMatiere(uint32_t AMatiere) const
{
    TXiRelationRessourceMatiere* relations = FBase.XiRelationRessourceMatiere();
    std::set<uint32_t> utilisatrices;
    if (relations)
        for (const uint32_t n : relations->NumerosArticlesDeMatierePersoNumero(AMatiere)) {
            // A subject that is its own personal subject is not used by another one, so that
            // relation is left out.
            TypeRelationRessourceMatiere r;
            if (relations->TryGet(n, r) && r.NumeroMatiere != AMatiere)
                utilisatrices.insert(r.NumeroRessource);
        }
    // With resources 4 and 9 and only 4 in the set, 9 makes the answer true. Without a relation
    // table the set stays empty, and one selected resource is enough for true.
    return std::any_of(FRessources.begin(), FRessources.end(),
                       [&](uint32_t ARessource) { return !utilisatrices.count(ARessource); });
}

bool TTableMatierePerso::IlNYAPasUneMatierePersonnaliseeParLesMatieres(const std::vector<uint32_t>& AMatieres) const
{
    return std::any_of(AMatieres.begin(), AMatieres.end(),
                       [this](uint32_t AMatiere) { return IlNYAPasUneMatierePersonnaliseeParLaMatiere(AMatiere); });
}

} // namespace orv

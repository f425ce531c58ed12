/*
 * Decides whether a student can join a class or TD by comparing it with the resources he already
 * follows. VerifierAffectationEleve picks the resources that count and hands each to
 * RessourcesIncompatibles, which looks for a common group, then for overlapping placed courses.
 * The other student checks are built on it: one resource, any of several, then a whole set of
 * students filtered in place. The tables are read through shared cursors, which the main check
 * guards while it runs.
 */
#include "screens/listes/eleves/AffectationEleve.h"

#include "business/parcours/GardeCurseur.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/Eleve.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "rules/ressources/ElevesEnCommunRegles.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <algorithm>

namespace orv {

namespace {

// Sorted and without duplicates, because the set_intersection in RessourcesIncompatibles works on
// sorted ranges.
std::vector<uint32_t> GroupesTries(TBaseXiOV& ABase, uint32_t ARessource)
{
    std::vector<uint32_t> g = ABase.RequetesRessources()->ListeGroupesDeComposante(ARessource);
    std::sort(g.begin(), g.end());
    g.erase(std::unique(g.begin(), g.end()), g.end());
    return g;
}

bool EstCoursPlace(const TypeCours& C)
{
    return C.Etat == TypeEtatCours::Impose || C.Etat == TypeEtatCours::Pose;
}

// No placed course of R meets a course of T at the same places in the same weeks (a course that
// both follow is not a meeting).
bool CompatiblesSelonCours(TBaseXiOV& ABase, uint32_t AR, uint32_t AT)
{
    TBaseXiOV& base = ABase;
    const std::vector<uint32_t> coursR = base.RequetesCours()->NumerosCoursDeRessourceNumero(AR);
    std::vector<uint32_t> coursT = base.RequetesCours()->NumerosCoursDeRessourceNumero(AT);
    std::sort(coursT.begin(), coursT.end());
    for (const uint32_t c : coursR) {
        TypeCours cours;
        // A course that cannot be read, a CoursPere or a course in neither of the two placed
        // states takes part in no overlap and is passed over.
        if (!base.XiCours()->TryGet(c, cours) || cours.ParenteCours == TypeParenteCours::CoursPere || !EstCoursPlace(cours))
            continue;
        for (const uint32_t k : coursT)
            if (k != c && !std::binary_search(coursR.begin(), coursR.end(), k) &&
                CoursSeChevauchent(ABase, k, cours.Place, cours.Duree, cours.DomaineCours.FValeur))
                return false;
    }
    return true;
}

TypeGenreRessource GenreDe(TBaseXiOV& ABase, uint32_t ARessource)
{
    return ABase.XiRessource()->GenreRessourceNumero(ARessource);
}

} // namespace

bool RessourcesIncompatibles(TBaseXiOV& ABase, uint32_t AR, uint32_t AT)
{
    // Must come first: a resource linked to a group would otherwise share that group with itself
    // and be refused.
    if (AR == AT)
        return false;
    const std::vector<uint32_t> groupesR = GroupesTries(ABase, AR), groupesT = GroupesTries(ABase, AT);
    std::vector<uint32_t> communs;
    std::set_intersection(groupesR.begin(), groupesR.end(), groupesT.begin(), groupesT.end(),
                          std::back_inserter(communs));
    // One common group settles the answer, which spares reading the courses of both resources.
    if (!communs.empty())
        return true;
    return !CompatiblesSelonCours(ABase, AR, AT);
}

bool RessourceCouranteIncompatibleAvec(TBaseXiOV& ABase, uint32_t AT)
{
    const uint32_t courante = ABase.XiRessource()->_Courant()->Numero();
    return RessourcesIncompatibles(ABase, courante, AT);
}

bool VerifierAffectationEleve(TBaseXiOV& ABase, uint32_t AEleve, uint32_t ARessource, std::vector<uint32_t>* ARessources,
                              TDateTime ADate)
{
    // Emptied before the early return below, so that a list reused from an earlier call never
    // keeps old numbers.
    if (ARessources)
        ARessources->clear();
    TBaseXiOV& base = ABase;
    const TypeGenreRessource genre = GenreDe(ABase, ARessource);
    // Any other kind of resource, a room for instance, is accepted without comparison.
    if (genre != TypeGenreRessource::Classe && genre != TypeGenreRessource::TD)
        return true;
    TGardeCurseur garde{base.XiEleve()->_Courant(), base.XiRessource()->_Courant()};
    TXiRelationRessourceEleve* relations = base.XiRelationRessourceEleve();
    // A date of 0 takes every membership of the student; another date leaves the choice to the
    // dated query.
    const std::vector<uint32_t> siennes = ADate.Valeur() != 0 ? relations->NumerosRessourcesApresLaDate(AEleve, ADate)
                                                              : relations->NumerosRessourcesDEleveNumero(AEleve);
    const TRequetesRessources* requetes = base.RequetesRessources();
    const uint32_t mere = requetes->NumeroMere(ARessource);
    const TParametresConfiguration* configuration = base.ParametresConfiguration();
    TypeRessource classe;
    // The setting is read on the class the target belongs to; if that class cannot be read, its
    // parts count as not linked.
    const bool liensSelonEleves = base.XiRessource()->TryGet(mere, classe) && classe.LiensSelonEleves;
    bool resultat = true;
    for (const uint32_t r : siennes) {
        if (r == ARessource)
            continue;
        // Under the same class, two parts are compared only when the class links by students, and
        // a class is never compared with its own parts. Across classes the configuration alone
        // decides, and without one nothing counts. With Alice in 6A and G1 and G2 asked for, 6A is
        // skipped and G1 is compared.
        const bool compte = requetes->NumeroMere(r) == mere
                                ? liensSelonEleves && genre != TypeGenreRessource::Classe &&
                                      GenreDe(ABase, r) != TypeGenreRessource::Classe
                                : configuration && configuration->FLienSelonAutresClasses;
        if (!compte)
            continue;
        // Noted before the test, so the list includes the resource that causes the refusal; those
        // after it are not reached.
        if (ARessources)
            ARessources->push_back(r);
        if (RessourcesIncompatibles(ABase, r, ARessource)) {
            resultat = false;
            break;
        }
    }
    if (ARessources)
        std::sort(ARessources->begin(), ARessources->end());
    return resultat;
}

bool AffectationEleveEstCoherente(TBaseXiOV& ABase, uint32_t AEleve, uint32_t ARessource, TDateTime ADate)
{
    return VerifierAffectationEleve(ABase, AEleve, ARessource, nullptr, ADate);
}

bool UneAffectationEleveEstCoherente(TBaseXiOV& ABase, uint32_t AEleve, const std::vector<uint32_t>& ARessources, TDateTime ADate)
{
    return std::any_of(ARessources.begin(), ARessources.end(),
                       [&](uint32_t r) { return AffectationEleveEstCoherente(ABase, AEleve, r, ADate); });
}

bool FiltrerElevesAffectables(TBaseXiOV& ABase, std::set<uint32_t>& AEleves, const std::vector<uint32_t>& ARessources, TDateTime ADate)
{
    if (AEleves.empty() || ARessources.empty())
        return false;
    const size_t avant = AEleves.size();
    // Each student needs one accepting resource to stay. If Alice is refused and Bruno accepted,
    // the set goes from 2 to 1 and the answer is false.
    std::erase_if(AEleves, [&](uint32_t e) { return !UneAffectationEleveEstCoherente(ABase, e, ARessources, ADate); });
    return AEleves.size() == avant;
}

bool ExistentAutresElevesEnCommun(TBaseXiOV& ABase, uint32_t AR1, uint32_t AR2, uint32_t AEleve)
{
    const std::vector<uint32_t> communs = ABase.RequetesEleves()->NumerosEtudiantsEnCommun(AR1, AR2);
    // AEleve need not be among the common students; he is just not counted when he is.
    return std::any_of(communs.begin(), communs.end(), [&](uint32_t e) { return e != AEleve; });
}

} // namespace orv

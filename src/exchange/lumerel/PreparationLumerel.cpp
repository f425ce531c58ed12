/*
 * Reshapes the courses of a run into one-week courses, and gives those of several classes or parts
 * a single group to stand for them. PreparerCoursLumerel drives the work: it picks the courses,
 * splits them, then indexes the groups of the base and regroups course by course. The split fills
 * AContexte.CoursUneSemaine and the regrouping walks it, so the two passes cannot be swapped. A
 * group made on the way enters both the index, for later courses to find, and the caller's list.
 */
#include "exchange/lumerel/PreparationLumerel.h"

#include "business/services/EnveloppesCours.h"
#include "business/services/EnveloppesRessources.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "exchange/lumerel/ContexteExportLumerel.h"
#include "screens/cours/lignes/ExportLumerelCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <vector>

namespace orv {

namespace {

using TG = TypeGenreRessource;

// The names "_GR_%.5d" tried for one group before giving up.
constexpr uint32_t KEssaisNomGroupe = 1000;

// The genres that count in a composition. A group is not one of them, so a group related to
// another group gains no component from it.
bool EstComposant(TG AGenre) { return AGenre == TG::Classe || AGenre == TG::TD || AGenre == TG::Option; }

TypeDomaine SemainesDuCours(TBaseXiOV& ABase, uint32_t ACours)
{
    TypeCours c;
    return ABase.XiCours()->TryGet(ACours, c) ? (c.DomaineCours & DomainePlein) : TypeDomaine();
}

} // namespace

TIndexGroupesParComposition::TIndexGroupesParComposition(TBaseXiOV& ABase)
{
    std::map<uint32_t, std::set<uint32_t>> composants;
    for (const uint32_t g : ABase.XiRessource()->NumerosArticlesDeGenre(TG::Groupe, false, false)) {
        // Creates the entry even when no relation follows: the second loop fills only groups
        // listed here and ignores a relation whose first resource is not among them.
        composants[g];
        TypeRessource r;
        // Every group read gives its name, even one without components that FGroupes leaves out,
        // since a new group must not take that name either.
        if (ABase.XiRessource()->TryGet(g, r))
            FNoms.insert(r.Nom);
    }
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    for (const uint32_t n : relations->NumerosArticles()) {
        TypeRelationRessources r;
        if (!relations->TryGet(n, r) || r.GenreRessource1 != TG::Groupe || r.NumeroRessource2 == r.NumeroRessource1 ||
            !EstComposant(r.GenreRessource2))
            continue;
        if (auto i = composants.find(r.NumeroRessource1); i != composants.end())
            i->second.insert(r.NumeroRessource2);
    }
    // In number order: the first group of a composition is kept.
    for (const auto& [groupe, ensemble] : composants)
        if (!ensemble.empty())
            FGroupes.emplace(ensemble, groupe);
}

// The match is on the whole set: with a group of {3, 7}, a search for {3} or {3, 7, 9} gives 0.
// Callers take 0 as "no group".
uint32_t TIndexGroupesParComposition::Chercher(const std::set<uint32_t>& AComposants) const
{
    const auto i = FGroupes.find(AComposants);
    return i == FGroupes.end() ? 0 : i->second;
}

void TIndexGroupesParComposition::Ajouter(uint32_t AGroupe, const QString& ANom, const std::set<uint32_t>& AComposants)
{
    FGroupes.emplace(AComposants, AGroupe);
    FNoms.insert(ANom);
}

bool EstCoursAPreparer(const TContexteExportLumerel& AContexte, uint32_t ACours)
{
    TypeCours c;
    if (!AContexte.Base.XiCours()->TryGet(ACours, c) || c.ParenteCours == TypeParenteCours::CoursPere)
        return false;
    if (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose)
        return false;
    if (c.StatusExportationLumerel == TypeStatusExportationLumerel::SLM_NonExporte)
        return false;
    return CoursActifEntreDates(AContexte.Base, ACours, AContexte.Semaines, AContexte.Debut, AContexte.Fin);
}

// A course of weeks 3, 5 and 9 loses 9, then 5, and what remains holds 3: three numbers enter the
// set. A course of a single week skips the loop and enters as it is.
void FractionnerCoursParSemaine(TContexteExportLumerel& AContexte, uint32_t ACours)
{
    uint32_t courant = ACours;
    TypeDomaine semaines = SemainesDuCours(AContexte.Base, courant);
    while (semaines.NombreSemaines() >= 2) {
        const uint32_t s = semaines.DerniereSemaine();
        const TypeDomaine derniere(TypeDomaine::BitsIntervalle(s, s));
        uint32_t dans = 0, hors = 0;
        // The course in the fraction holds the detached week; the split goes on with the other.
        if (!FractionnerViaService(AContexte.Base, courant, derniere, 1, dans, hors) || dans == 0 || hors == 0)
            break;
        AContexte.CoursUneSemaine.insert(dans);
        courant = hors;
        // Read again from the table, because the rest of the course may now bear another number
        // and has one week less.
        semaines = SemainesDuCours(AContexte.Base, courant);
    }
    AContexte.CoursUneSemaine.insert(courant);
}

void RegrouperRessourcesDuCours(TContexteExportLumerel& AContexte, uint32_t ACours, TIndexGroupesParComposition& AIndex,
                                uint32_t& ACompteur, TListeGroupesEtCompositions& AGroupes)
{
    TBaseXiOV& B = AContexte.Base;
    const TypeDomaine semaines = SemainesDuCours(B, ACours);
    std::set<uint32_t> classes, parties;
    for (const uint32_t n : B.XiRelationCours()->NumerosArticlesDeCoursNumero(ACours)) {
        TypeRelationCours r;
        // A relation sharing no week with the course does not count towards its composition.
        if (!B.XiRelationCours()->TryGet(n, r) || (r.DomaineRelation & semaines).EstVide())
            continue;
        if (r.Genre == TG::Classe)
            classes.insert(r.NumeroRessource);
        else if (r.Genre == TG::TD || r.Genre == TG::Option)
            parties.insert(r.NumeroRessource);
    }
    // A class alone needs no group, but a part alone does: {class 4} stops here, while {part 9}
    // and {class 4, part 9} go on.
    if (parties.empty() && classes.size() <= 1)
        return;
    std::set<uint32_t> composants = classes;
    composants.insert(parties.begin(), parties.end());
    uint32_t groupe = AIndex.Chercher(composants);
    if (groupe == 0) {
        QString nom;
        // After the test above, a lone component can only be a part. Its group takes the part's
        // own name, unless a group already bears it.
        if (composants.size() == 1) {
            TypeRessource seul;
            if (B.XiRessource()->TryGet(*composants.begin(), seul) && !AIndex.NomPris(seul.Nom)) {
                nom = seul.Nom;
                // A refused name gives way to the next one below.
                groupe = CreerGroupe(B, QString(), nom, 0).ValeurOu(0);
            }
        }
        // A name a group of the base bears, or that the service refuses, gives way to the next
        // number, a bounded number of times (a service that refuses every group leaves the course
        // without one).
        for (uint32_t essais = 0; groupe == 0 && essais < KEssaisNomGroupe; ++essais) {
            // The counter is shared by the whole run and moves on even when the name is taken, so
            // no number is tried twice. With 1 it gives "_GR_00001"; if that is borne, the next
            // try is "_GR_00002".
            nom = QString::asprintf("_GR_%.5u", ACompteur++);
            if (!AIndex.NomPris(nom))
                groupe = CreerGroupe(B, QString(), nom, 0).ValeurOu(0);
        }
        if (groupe == 0)
            return;
        for (const uint32_t c : composants)
            (void)AjouterComposanteGroupe(B, c, groupe);
        AIndex.Ajouter(groupe, nom, composants);
        // Lists only the groups made here; one found through the index is not added.
        AGroupes.push_back({nom, composants});
    }
    // A course already related to the group gets no second relation, which can happen when the
    // group was found rather than made.
    if (B.XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, groupe).empty())
        (void)CreerRelationCoursViaService(B, ACours, groupe, semaines);
}

void PreparerCoursLumerel(TContexteExportLumerel& AContexte, TListeGroupesEtCompositions& AGroupes)
{
    AContexte.CoursUneSemaine.clear();
    // The numbers are gathered before any split, so that the courses the splits create are not
    // walked in their turn.
    std::vector<uint32_t> aPreparer;
    for (const uint32_t n : AContexte.Base.XiCours()->NumerosArticles())
        if (EstCoursAPreparer(AContexte, n))
            aPreparer.push_back(n);
    for (const uint32_t n : aPreparer)
        FractionnerCoursParSemaine(AContexte, n);
    // Built once for all the courses; RegrouperRessourcesDuCours keeps it up to date as it makes
    // groups.
    TIndexGroupesParComposition index(AContexte.Base);
    uint32_t compteur = 1;
    // std::set: ascending course numbers.
    for (const uint32_t n : AContexte.CoursUneSemaine)
        RegrouperRessourcesDuCours(AContexte, n, index, compteur, AGroupes);
}

} // namespace orv

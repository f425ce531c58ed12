/*
 * Works on a course week by week: the weeks it occupies, its headcount, whether its rooms are too
 * small, and the marking of its resources as changed. The functions on the current course or
 * relation read the base's cursors; those taking a number move the cursor, call the former and put
 * the cursor back through a guard. Headcount and capacity share one walk over the resources
 * present in a week. Marking expands each resource to its related ones and passes them to an
 * installed marker or, by default, to the resource service.
 */
#include "business/effectifs/CoursSemaines.h"

#include "business/effectifs/EffectifCalcule.h"
#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/parcours/Parcours.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/relations/RessourcesApparentees.h"
#include "business/services/EnveloppesRessources.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

using G = TypeGenreRessource;

namespace {

// Not owned: whoever installs a marker must keep it alive until it is replaced or reset. Null
// selects the resource service. The pointer is shared by all bases and has no lock.
IMarquageDomaineModifie* GMarquage = nullptr;

// The marking through the resource service's client wrapper of the base being marked.
class TMarquageViaService : public IMarquageDomaineModifie
{
public:
    explicit TMarquageViaService(TBaseXiOV& ABase) : FBase(ABase) {}

    bool MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) override
    {
        // Only success or failure is kept from the service's result.
        return MettreAJourDomaineModifieViaService(FBase, ANumeroRessource, AAjout, ADomaine).EstSucces();
    }

private:
    TBaseXiOV& FBase;
};

bool EstPlace(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// Null when the cursor is on no existing course. The pointer leads into the table's own record,
// not to a copy.
const TypeCours* CoursCourant(TBaseXiOV& ABase)
{
    const TArticle<TypeCours>* a = ABase.XiCours()->GetArticle(ABase.XiCours()->_Courant()->Numero());
    return a ? &a->Contenu : nullptr;
}

TypeDomaine UneSemaine(uint32_t ASemaine)
{
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return d;
}

// Runs AAction with the course cursor on the course (false, without calling, when it does not
// exist); the cursor is put back.
template <class F> auto SurCours(TBaseXiOV& ABase, uint32_t ANumeroCours, F AAction) -> decltype(AAction())
{
    TGestionCourant_* curseur = ABase.XiCours()->_Courant();
    // The guard is taken before the move, so the cursor is put back even when the course is not
    // found.
    TGardeCurseur garde(curseur);
    // The default value depends on what the action returns: an empty week set, 0, false, or
    // nothing for a void action.
    if (!curseur->Acceder(ANumeroCours))
        return decltype(AAction())();
    return AAction();
}

// The public of the current course in week ASemaine, ARessourceExclue left out: AAction(genre,
// resource, counted) for each resource met, counted telling a class or part already held by a
// counted group. Each booking of a room group in that week is met: every room booked seats its
// capacity.
template <class F>
void ParcourirPublicDeLaSemaine(TBaseXiOV& ABase, uint32_t ASemaine, uint32_t ARessourceExclue, F AAction)
{
    // Rebuilt for each week, because a group booked in one week may be absent from the next.
    std::vector<uint32_t> groupes;
    ParcourirRessourcesDuCoursCourant(
        ABase,
        [&](void*) {
            const uint32_t r = ABase.XiRessource()->_Courant()->Numero();
            const TArticle<TypeRessource>* a = ABase.XiRessource()->GetArticle(r);
            // The excluded resource is skipped before it can enter the group list. If a group is
            // excluded, its classes therefore count on their own.
            if (!a || r == ARessourceExclue)
                return false;
            const G genre = a->Contenu.Genre;
            bool dansUnGroupe = false;
            // A class or part is compared only with the groups already met, so the result depends
            // on the walk giving a group before its members.
            if (genre == G::Groupe) {
                groupes.push_back(r);
            } else if (genre == G::Classe || genre == G::TD || genre == G::Option) {
                dansUnGroupe = std::any_of(groupes.begin(), groupes.end(),
                                           [&ABase](uint32_t g) { return TRelationRessources::RessourceCouranteDansGroupe(ABase, g); });
            }
            AAction(genre, r, dansUnGroupe);
            return false;
        },
        nullptr, true, UneSemaine(ASemaine), false);
}

} // namespace

void DefinirMarquageDomaineModifie(IMarquageDomaineModifie* AMarquage)
{
    GMarquage = AMarquage;
}

TypeDomaine TCours::DomaineDuCoursCourant(TBaseXiOV& ABase)
{
    const TypeCours* c = CoursCourant(ABase);
    if (!c)
        return TypeDomaine();
    // A placed course answers with the weeks it is set on, any other with the weeks it could take.
    return EstPlace(c->Etat) ? c->DomaineCours : c->DomainePotentiel;
}

TypeDomaine TCours::DomaineDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    return SurCours(ABase, ANumeroCours, [&] { return DomaineDuCoursCourant(ABase); });
}

bool TCours::CoursCourantSurDomaine(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    const TypeCours* c = CoursCourant(ABase);
    if (!c)
        return false;
    // A parent course is judged on its possible weeks even when it is placed.
    const TypeDomaine semaines =
        c->ParenteCours == TypeParenteCours::CoursPere ? c->DomainePotentiel : DomaineDuCoursCourant(ABase);
    return DomainesSeRencontrent(semaines, ADomaine);
}

// Takes the busiest week, not the sum: 20 people in week 3 and 25 in week 4 give 25. The result is
// 0 when the course has no week in ADomaine.
uint32_t TCours::EffectifCalculeCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    TXiEffectifCalcule& effectifs = TCacheEffectifCalcule::Table(ABase);
    uint32_t max = 0;
    PourChaqueSemaineDe(DomaineDuCoursCourant(ABase) & ADomaine, [&](uint32_t s) {
        const TypeDomaine semaine = UneSemaine(s);
        uint32_t total = 0;
        ParcourirPublicDeLaSemaine(ABase, s, 0, [&](G AGenre, uint32_t ARessource, bool ADansUnGroupe) {
            // A class held by a counted group is left out to avoid counting people twice: a group
            // of 30 with a class of 25 inside gives 30, not 55.
            if (AGenre == G::Groupe || ((AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option) && !ADansUnGroupe))
                total += effectifs.EffectifRessourceSelonGestionEffectif(ARessource, semaine);
        });
        max = std::max(max, total);
    });
    return max;
}

uint32_t TCours::EffectifCalculeCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine)
{
    return SurCours(ABase, ANumeroCours, [&] { return EffectifCalculeCoursCourant(ABase, ADomaine); });
}

QString TCours::TexteEffectifCalculeCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    const uint32_t effectif = EffectifCalculeCoursCourant(ABase, ADomaine);
    return effectif == 0 ? QStringLiteral("-") : QString::number(effectif);
}

QString TCours::TexteEffectifCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine)
{
    // A headcount entered on the course wins and does not depend on ADomaine; 0 means that none
    // was entered, and the calculated one is shown.
    const TypeCours* c = CoursCourant(ABase);
    if (c && c->EffectifCours != 0)
        return QString::number(c->EffectifCours);
    return TexteEffectifCalculeCoursCourant(ABase, ADomaine);
}

bool TCours::DepassementCapaciteCoursCourant(TBaseXiOV& ABase, const TypeDomaine& ADomaine, uint32_t ARessourceExclue,
                                             TypeDomaine& ASemaines, TypeIntegerParSemaine& AValeurs)
{
    // Both outputs are reset before the first return, so they hold no old values even without a
    // current course.
    ASemaines = TypeDomaine();
    AValeurs.fill(0);
    const TypeCours* c = CoursCourant(ABase);
    if (!c)
        return false;
    const uint32_t saisi = c->EffectifCours;
    TXiEffectifCalcule& effectifs = TCacheEffectifCalcule::Table(ABase);
    bool depasse = false;
    PourChaqueSemaineDe(ADomaine & DomaineDuCoursCourant(ABase), [&](uint32_t s) {
        const TypeDomaine semaine = UneSemaine(s);
        // Signed and wider than the counts, because rooms are subtracted as they are met and may
        // take the total below zero. With 30 people and rooms of 20 and 5, it ends at 5, the
        // number without a seat.
        int64_t total = saisi;
        bool indetermine = false;
        ParcourirPublicDeLaSemaine(ABase, s, ARessourceExclue, [&](G AGenre, uint32_t ARessource, bool ADansUnGroupe) {
            const bool public_ = AGenre == G::Groupe ||
                                 ((AGenre == G::Classe || AGenre == G::TD || AGenre == G::Option) && !ADansUnGroupe);
            // An entered headcount already started the total, so the calculated public is added
            // only when it is 0. Rooms are subtracted in both cases.
            if (public_ && saisi == 0) {
                total += effectifs.EffectifRessourceSelonGestionEffectif(ARessource, semaine);
            } else if (AGenre == G::Salle && !indetermine) {
                const uint32_t capacite = effectifs.EffectifRessourceSelonGestionEffectif(ARessource, semaine);
                // A capacity of 0 is read as unknown, not as a room without seats. One such room
                // makes the whole week undecided, and the week is not reported.
                if (capacite == 0)
                    indetermine = true;
                else
                    total -= capacite;
            }
        });
        if (!indetermine && total > 0) {
            depasse = true;
            ASemaines.Ajouter(s);
            // Weeks count from 1 and the array from 0, so week 12 is stored at index 11. The
            // excess is capped at the largest int32_t before the narrowing cast.
            AValeurs[s - 1] = int32_t(std::min<int64_t>(total, INT32_MAX));
        }
    });
    return depasse;
}

bool TCours::DepassementCapaciteCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                      uint32_t ARessourceExclue, TypeDomaine& ASemaines,
                                      TypeIntegerParSemaine& AValeurs)
{
    // Repeated here because the inner function, which also resets them, is not called when the
    // course does not exist.
    ASemaines = TypeDomaine();
    AValeurs.fill(0);
    return SurCours(ABase, ANumeroCours, [&] {
        return DepassementCapaciteCoursCourant(ABase, ADomaine, ARessourceExclue, ASemaines, AValeurs);
    });
}

bool TCours::CoursDepasseCapacite(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                  uint32_t ARessourceExclue)
{
    TypeDomaine semaines;
    TypeIntegerParSemaine valeurs{};
    return DepassementCapaciteCours(ABase, ANumeroCours, ADomaine, ARessourceExclue, semaines, valeurs);
}

// AValeurs holds the seats missing per week, as the capacity check above fills it. With 5 missing
// in week 12, a room of 5 is enough and one of 4 is not. Weeks at 0 accept any capacity, and an
// empty ADomaine gives true.
bool TCours::CapaciteSuffisante(uint32_t ACapacite, const TypeIntegerParSemaine& AValeurs, const TypeDomaine& ADomaine)
{
    bool suffisante = true;
    PourChaqueSemaineDe(ADomaine, [&](uint32_t s) {
        if (ACapacite < uint32_t(AValeurs[s - 1]))
            suffisante = false;
    });
    return suffisante;
}

namespace {

// The per-resource step of the marking, for the current course relation.
void MarquerRelationCourante(TBaseXiOV& ABase, const TypeDemandeMarquage& ADemande)
{
    const TArticle<TypeRelationCours>* r = ABase.XiRelationCours()->GetArticle(ABase.XiRelationCours()->_Courant()->Numero());
    if (!r)
        return;
    // Mode 1 takes all weeks of the relation and ignores the request's Domaine; any other mode
    // keeps only the weeks common to both.
    const TypeDomaine semaines =
        ADemande.Mode == 1 ? r->Contenu.DomaineRelation : (r->Contenu.DomaineRelation & ADemande.Domaine);
    // Must outlive the loop, since the reference below may be bound to it.
    TMarquageViaService viaService(ABase);
    IMarquageDomaineModifie& marquage = GMarquage ? *GMarquage : viaService;
    // Each result is dropped on purpose of the cast, so a failed marking does not stop the
    // following resources.
    for (uint32_t n : RessourcesApparentees(ABase, r->Contenu.NumeroRessource, AvecParties))
        (void)marquage.MettreAJourDomaineModifie(n, true, semaines);
}

} // namespace

// AForcer lifts the condition that the course be placed, but the walk still covers DomaineCours,
// not the possible weeks.
void TCours::MarquerRessourcesDuCoursCourant(TBaseXiOV& ABase, const TypeDemandeMarquage& ADemande, bool AForcer)
{
    const TypeCours* c = CoursCourant(ABase);
    if (!c || !(AForcer || EstPlace(c->Etat)))
        return;
    const TypeDomaine semaines = c->DomaineCours;
    ParcourirRessourcesDuCoursCourant(
        ABase,
        [&](void*) {
            // Reads the relation cursor, so it relies on the walk leaving that cursor on the
            // relation being met.
            MarquerRelationCourante(ABase, ADemande);
            return false;
        },
        nullptr, true, semaines, false);
}

void TCours::MarquerRessourcesDuCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDemandeMarquage& ADemande,
                                      bool AForcer)
{
    SurCours(ABase, ANumeroCours, [&] { MarquerRessourcesDuCoursCourant(ABase, ADemande, AForcer); });
}

// Mode 1 is used, so the empty set passed along is never read. Courses that are missing or not
// placed are passed over, and the others are still marked.
void TCours::MarquerRessourcesDesCours(TBaseXiOV& ABase, const std::vector<uint32_t>& ACours)
{
    for (uint32_t c : ACours)
        MarquerRessourcesDuCours(ABase, c, TypeDemandeMarquage{1, TypeDomaine()}, false);
}

void TCours::MarquerRessourcesDeRelationCourante(TBaseXiOV& ABase, const TypeDemandeMarquage& ADemande, bool AForcer)
{
    const TArticle<TypeRelationCours>* r =
        ABase.XiRelationCours()->GetArticle(ABase.XiRelationCours()->_Courant()->Numero());
    if (!r)
        return;
    TGestionCourant_* curseurCours = ABase.XiCours()->_Courant();
    TGestionCourant_* curseurRessource = ABase.XiRessource()->_Courant();
    // Both cursors are guarded together, so they are restored even if the course is found and the
    // resource is not.
    TGardeCurseur garde{curseurCours, curseurRessource};
    if (!curseurCours->Acceder(r->Contenu.NumeroCours) || !curseurRessource->Acceder(r->Contenu.NumeroRessource))
        return;
    // The course record is read without a null test because the move to it has just succeeded.
    if (AForcer || EstPlace(CoursCourant(ABase)->Etat))
        MarquerRelationCourante(ABase, ADemande);
}

// Guards only the relation cursor; the function it calls guards the course and resource cursors.
// An unknown relation marks nothing.
void TCours::MarquerRessourcesDeRelation(TBaseXiOV& ABase, uint32_t ANumeroRelation,
                                         const TypeDemandeMarquage& ADemande, bool AForcer)
{
    TGestionCourant_* curseur = ABase.XiRelationCours()->_Courant();
    TGardeCurseur garde(curseur);
    if (curseur->Acceder(ANumeroRelation))
        MarquerRessourcesDeRelationCourante(ABase, ADemande, AForcer);
}

} // namespace orv

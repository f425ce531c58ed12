/*
 * Builds what the evaluation of one course compares it with. Construction fixes the evaluated
 * weeks and the grid for the duration, reads the course, and turns its relations into evaluated
 * resources. CreerCousinages then goes from each evaluated resource to its related resources,
 * reads their course relations, and sorts the shared weeks into cousinages by dependency: same
 * course, placed, not placed, or outside the evaluated weeks. It must run after the dependencies
 * have been declared on the evaluated resources, since those flags decide what is searched and
 * created. Cousin resources are shared through one map, and the objects live as long as the
 * context's allocators.
 */
#include "solver/contexte/ContexteEval.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/relations/RessourcesApparentees.h"
#include "domain/cours/RelationCours.h"
#include "platform/rtl/Possede.h"
#include "solver/contexte/IndexOccupation.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesSalles.h"

#include <map>

namespace orv {

namespace {

using Dep = TypeDependanceCousinage;

// Tells whether the Place field of a course can be read as a real position. CreerCousinage depends
// on it to choose the coordinate, and CreerCousinages to know when a state must be raised.
bool EtatPlaceContexte(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

} // namespace

// AContexteMaster must not be null, because it is dereferenced for the delegated constructor
// before ownership is taken.
TContexteEval::TContexteEval(Possede<TContexteMaster> AContexteMaster, uint32_t ANumeroEvalue,
                             int32_t ADureeEvaluee)
    : TContexteEval(*AContexteMaster, ANumeroEvalue, ADureeEvaluee)
{
    // The move comes last: the parameter keeps the master alive during the delegation, and moving
    // ownership does not move the object, so FContexteMaster remains valid.
    FContexteMasterPossede = std::move(AContexteMaster);
}

TContexteEval::TContexteEval(TContexteMaster& AContexteMaster, uint32_t ANumeroEvalue, int32_t ADureeEvaluee)
    : FCoursEvalue(ANumeroEvalue),
      FDomaineEvalue(AContexteMaster.FDomaineEvaluation),
      FDureeEvaluee(ADureeEvaluee),
      FContexteMaster(&AContexteMaster)
{
    // The grid depends on the duration, so a context is tied to the duration it was built with.
    FGrilleEval = AContexteMaster.GrillePourDuree(ADureeEvaluee);
}

// Members of the derived class are destroyed before those of this one, so the cousinages and
// resources are gone before an owned master is released.
TContexteEval::~TContexteEval() = default;

void TContexteEval::AjouterGenantDirect(const TypeCoordGrille& ACoord, uint32_t ANumeroCousin,
                                        const TypeDomaine& ADomaineCousinage)
{
    // The table is created at the first blocking course. A null FGenantsDirects therefore means
    // that none was recorded, and readers must test for it.
    if (!FGenantsDirects)
        FGenantsDirects = FairePossede<TDomaineParIdParPlace>(FGrilleEval);
    FGenantsDirects->AjouterDomaine(ACoord, ANumeroCousin, ADomaineCousinage);
}

Possede<TContexteMaster> TContexteEval::_DetacherContexteMaster()
{
    // Gives away ownership alone; FContexteMaster is left as it is, so ContexteMaster() still
    // answers afterwards.
    return std::move(FContexteMasterPossede);
}

// Taking a TContexteMasterOV here, although the base class stores a plain TContexteMaster, is what
// makes the downcast in ContexteMasterOV() valid.
TContexteEvalCours::TContexteEvalCours(Possede<TContexteMasterOV> AContexteMaster, uint32_t ACours,
                                       int32_t ADureeEvaluee)
    : TContexteEval(Possede<TContexteMaster>(std::move(AContexteMaster)), ACours, ADureeEvaluee)
{
    // Called from the body because it needs the allocators and the map, which are constructed
    // after the base class.
    Initialiser();
}

TContexteEvalCours::TContexteEvalCours(TContexteMasterOV& AContexteMaster, uint32_t ACours, int32_t ADureeEvaluee)
    : TContexteEval(AContexteMaster, ACours, ADureeEvaluee)
{
    Initialiser();
}

// FRessourcesEvaluees belongs to the base class and would outlive the allocators declared in this
// one, leaving dangling pointers for a moment.
TContexteEvalCours::~TContexteEvalCours()
{
    // The lists point into the allocators, which go with the members.
    FRessourcesEvaluees.clear();
}

void TContexteEvalCours::Initialiser()
{
    TArticle<TypeCours>* article = nullptr;
    // When the course is not in the table, FContenuCoursEvalue keeps its default content and
    // construction goes on.
    if (Base().XiCours()->TryGetArticle(FCoursEvalue, article) && article)
        FContenuCoursEvalue = article->Contenu;
    // Starting value only: the field is public, and CreerCousinages and GetDomaineRessource read
    // it at the time they are called.
    FDomaineModeleRessource = FDomaineEvalue;
    CreerRessourcesEvaluees();
}

// Looks at the last resource returned, then the map, then the table. One number gives one object
// for the life of the context, so cousinages of the same resource share its pointer.
TRessourceOV* TContexteEvalCours::GetRessourceOV(uint32_t ANumeroRessource)
{
    if (FCacheRessource && FCacheRessource->FNumero == ANumeroRessource)
        return FCacheRessource;
    const auto it = FMappingRessources.find(ANumeroRessource);
    if (it != FMappingRessources.end()) {
        FCacheRessource = it->second;
        return FCacheRessource;
    }
    TArticle<TypeRessource>* article = nullptr;
    // A missing resource is not remembered, so asking for it again reads the table again.
    if (!Base().XiRessource()->TryGetArticle(ANumeroRessource, article) || !article)
        return nullptr;
    TRessourceOV* r = FAllocateurRessources.Nouveau();
    r->Initialiser(ANumeroRessource, article->Contenu);
    // The map holds pointers to objects built in the allocator, so its growth does not move them.
    FMappingRessources.emplace(ANumeroRessource, r);
    FCacheRessource = r;
    return r;
}

// Builds the object without adding it to FRessourcesEvaluees; the caller does that.
TRessourceEvalueeOV* TContexteEvalCours::CreerRessourceEvaluee(const TRessourceOV& ARessource,
                                                               const std::vector<uint32_t>& ARelations,
                                                               const TypeDomaine& ADomainePresence)
{
    TRessourceEvalueeOV* r = FAllocateurRessourcesEvaluees.Nouveau();
    r->Initialiser(ARessource, ARelations, ADomainePresence);
    return r;
}

void TContexteEvalCours::CreerRessourcesEvaluees()
{
    TBaseXiOV& base = Base();
    TXiRelationCours* relations = base.XiRelationCours();
    const std::vector<uint32_t> numeros = relations->NumerosArticlesDeCoursNumero(FCoursEvalue);
    struct TypeGroupeRassemble
    {
        std::vector<uint32_t> Relations;
        TypeDomaine Domaine;
    };
    // Ordered by group number, so the room groups come out in ascending order whatever the order
    // of the relations.
    std::map<uint32_t, TypeGroupeRassemble> groupes;
    FRessourcesEvaluees.clear();
    FRessourcesEvaluees.reserve(numeros.size());
    for (uint32_t numero : numeros) {
        TArticle<TypeRelationCours>* article = nullptr;
        if (!relations->TryGetArticle(numero, article) || !article)
            continue;
        const TypeRelationCours& a = article->Contenu;
        if (a.Genre == TypeGenreRessource::Groupe)
            continue;
        TRessourceOV* q = GetRessourceOV(a.NumeroRessource);
        if (!q)
            continue;
        // A room group is held back until its relations are known. If relation 5 names the group
        // for weeks 1 and 2, and relation 6 names one of its rooms for week 3, the group ends as
        // one evaluated resource with relations 5 and 6 and weeks 1 to 3.
        if (q->EstGroupeSalles()) {
            TypeGroupeRassemble& g = groupes[q->FNumero];
            g.Relations.push_back(numero);
            g.Domaine = UnionDomaines(g.Domaine, a.DomaineRelation);
            continue;
        }
        // Not merged: a resource reached by two relations gets two evaluated resources, each with
        // its own weeks.
        FRessourcesEvaluees.push_back(CreerRessourceEvaluee(*q, {numero}, a.DomaineRelation));
        // A room counts twice, for itself just above and for its group here, where number 0 stands
        // for no group.
        if (q->FContenu.Genre == TypeGenreRessource::Salle) {
            const uint32_t groupe = base.RequetesSalles()->NumeroGroupeDeSalles(q->FNumero);
            if (groupe != 0) {
                TypeGroupeRassemble& g = groupes[groupe];
                g.Relations.push_back(numero);
                g.Domaine = UnionDomaines(g.Domaine, a.DomaineRelation);
            }
        }
    }
    for (const auto& [numeroGroupe, g] : groupes) {
        TRessourceOV* q = GetRessourceOV(numeroGroupe);
        if (q)
            FRessourcesEvaluees.push_back(CreerRessourceEvaluee(*q, g.Relations, g.Domaine));
    }
}

TCousinageOV* TContexteEvalCours::CreerCousinage(TRessourceEvaluee* ARessourceEvaluee,
                                                 TRessourceCousine* ARessourceCousine, uint32_t ANumeroRelation,
                                                 uint32_t ANumeroCours, const TypeDomaine& ADomaineCousinage,
                                                 const TypeCours& AContenuCours, TypeDependanceCousinage ADependance)
{
    TCousinageOV* c = FAllocateurCousinages.Nouveau();
    // Place is converted only in a placed state. A caller can thus ask for a cousinage without
    // position by setting another state, as the non-placed case of CreerCousinages does.
    const TypeCoordGrille coord = EtatPlaceContexte(AContenuCours.Etat) ? ContexteMaster().PlaceEnCoord(AContenuCours.Place)
                                                                        : TypeCoordGrille::Nulle();
    c->Initialiser(Base(), ARessourceEvaluee, ARessourceCousine, ANumeroRelation, ANumeroCours, coord, ADomaineCousinage,
                   AContenuCours);
    // Declared once initialised, so the evaluated resource receives a complete cousinage.
    ARessourceEvaluee->DeclarerCousinage(c, ADependance);
    ++FNombreCousinages;
    return c;
}

void TContexteEvalCours::CreerCousinages()
{
    TBaseXiOV& base = Base();
    TXiRelationCours* relations = base.XiRelationCours();
    TXiCours* tableCours = base.XiCours();
    const uint32_t e = FCoursEvalue;
    const TypeDomaine& de = FDomaineEvalue;
    // dHors holds the evaluated weeks outside the course's potential, dNon the weeks outside the
    // evaluation. With evaluated weeks 1 to 4 and potential weeks 1 to 3, dHors is week 4 and dNon
    // is everything except 1 to 4.
    const TypeDomaine dHors = DifferenceDomaines(de, FContenuCoursEvalue.DomainePotentiel);
    const TypeDomaine dNon = DifferenceDomaines(DomainePlein, de);
    const bool evalueEstPere = FContenuCoursEvalue.ParenteCours == TypeParenteCours::CoursPere;
    const uint32_t nonPlace = ContexteMaster().NonPlace();
    TIndexOccupation* index = FAvecIndexOccupation ? &TIndexOccupation::De(base) : nullptr;
    FNombreCousinages = 0;

    for (TRessourceEvaluee* r : FRessourcesEvaluees) {
        // Emptied before the tests below, so a resource that is then skipped does not keep
        // cousinages from an earlier construction.
        r->ClearCousinages();
        auto* rov = static_cast<TRessourceEvalueeOV*>(r);
        if (rov->Genre() == TypeGenreRessource::Groupe)
            continue;
        const bool horsDomaine = r->FDependencesCousinage.Contient(Dep::cHorsDomaine);
        const bool avecHors = horsDomaine || r->FDependencesCousinage.Contient(Dep::cHorsDomaineSelf);
        const bool avecNonPlace = r->FDependencesCousinage.Contient(Dep::cNonPlace);
        const TypeDomaine pres = r->DomainePresence & FDomaineModeleRessource;
        if (pres.EstVide() && !avecHors)
            continue;
        // w is the widest set of weeks worth reading. With presence in weeks 1, 2 and 6, evaluated
        // weeks 1 to 4 and dHors at week 4, it is 1, 2 and 4; an off-domain dependency then adds
        // the weeks outside 1 to 4.
        TypeDomaine w = pres.EstVide() ? DomaineVide : UnionDomaines(r->DomainePresence & de, dHors);
        if (avecHors)
            w = UnionDomaines(w, dNon);
        if (w.EstVide())
            continue;

        const std::vector<uint32_t> apparentees =
            RessourcesApparentees(base, rov->FNumero,
                                  AvecParties | ElargirAuxPartiesLieesHorsDiplome | AvecSallesDuGroupe);
        // One relation of a related resource to a course.
        const auto relation = [&](uint32_t ANumeroRelation, uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                  const TypeDomaine& ADomaineRelation) {
            TArticle<TypeCours>* articleCours = nullptr;
            if (!tableCours->TryGetArticle(ANumeroCours, articleCours) || !articleCours)
                return;
            // A copy, since its weeks, place and state are rewritten below without touching the
            // table.
            TypeCours c = articleCours->Contenu;
            if (c.ParenteCours == TypeParenteCours::CoursPere)
                return;
            // The sons of the evaluated father are parts of the same course and must not count as
            // its cousins; sons of another father go on.
            if (c.ParenteCours == TypeParenteCours::CoursFils && evalueEstPere
                && base.RequetesCours()->NumeroPere(ANumeroCours) == e)
                return;
            const TypeDomaine x = ADomaineRelation & w;
            if (x.EstVide())
                return;
            TRessourceOV* q = GetRessourceOV(ANumeroRessource);
            if (!q)
                return;
            if (ANumeroCours == e) {
                // For the evaluated course itself, weeks are split by the evaluation: if x is 2, 3
                // and 7 and weeks 1 to 4 are evaluated, 2 and 3 are synchronous and 7 goes to the
                // off-domain part.
                const TypeDomaine synchrone = DifferenceDomaines(x, dNon);
                if (!synchrone.EstVide())
                    CreerCousinage(r, q, ANumeroRelation, ANumeroCours, synchrone, c, Dep::cSynchroneSelf);
                CreerCousinage(r, q, ANumeroRelation, ANumeroCours, x & dNon & c.DomaineCours, c, Dep::cHorsDomaineSelf);
                return;
            }
            TypeDomaine np;
            const TypeNumerosEtDomaines placements = ContexteMaster().GetPlacements(ANumeroCours, x, np);
            if (!placements.empty()) {
                const TypeNumeroEtDomaine& p = placements.front();
                TypeCours place = c;
                place.DomaineCours = p.Domaine;
                place.Place = p.Numero;
                // Without this, CreerCousinage would give a null coordinate to a placement found
                // for a course whose own state is not placed. An imposed course stays imposed.
                if (!EtatPlaceContexte(place.Etat))
                    place.Etat = TypeEtatCours::Pose;
                // With x at weeks 1, 2 and 6, a placement covering 2 and 6, and weeks 1 to 4
                // evaluated, week 2 becomes fixed and week 6 off-domain.
                const TypeDomaine xp = x & p.Domaine;
                const TypeDomaine fixe = xp & de;
                if (!fixe.EstVide())
                    CreerCousinage(r, q, ANumeroRelation, ANumeroCours, fixe, place, Dep::cFixe);
                const TypeDomaine hors = xp & dNon;
                // horsDomaine is tested again because w may have been widened for cHorsDomaineSelf
                // alone.
                if (horsDomaine && !hors.EstVide())
                    CreerCousinage(r, q, ANumeroRelation, ANumeroCours, hors, place, Dep::cHorsDomaine);
                c = place;
            }
            if (c.CoursMobile)
                c.DomaineCours = DomaineVide;
            // This state makes CreerCousinage choose the null coordinate, even when c has just
            // taken over a placement.
            c.Etat = TypeEtatCours::APoser;
            c.Place = nonPlace;
            const TypeDomaine nonPlaces = np & de;
            if (avecNonPlace && !nonPlaces.EstVide())
                CreerCousinage(r, q, ANumeroRelation, ANumeroCours, nonPlaces, c, Dep::cNonPlace);
        };
        for (uint32_t n : apparentees) {
            // The relations of the resource from the occupation index, or from the tables while
            // it answers nothing.
            if (const TOccupationRessource* o = index ? index->Ressource(n) : nullptr) {
                for (const TypeRelationIndexee& a : o->Relations())
                    if (DomainesSeRencontrent(a.Semaines, w))
                        relation(a.Relation, a.Cours, n, a.Semaines);
                // The index has answered for this resource; reading the tables too would create
                // the same cousinages twice.
                continue;
            }
            for (uint32_t numeroRelation : relations->ListeRelationsDeRessource(n, w)) {
                TArticle<TypeRelationCours>* articleRelation = nullptr;
                if (!relations->TryGetArticle(numeroRelation, articleRelation) || !articleRelation)
                    continue;
                const TypeRelationCours& a = articleRelation->Contenu;
                relation(numeroRelation, a.NumeroCours, a.NumeroRessource, a.DomaineRelation);
            }
        }
    }
}

// Weeks outside the course's potential are kept. With model weeks 1 to 5, potential 1 to 4 and
// ADomaine 2 and 3, weeks 1 and 4 are removed and 2, 3 and 5 remain.
TypeDomaine TContexteEvalCours::GetDomaineRessource(const TypeDomaine& ADomaine) const
{
    return DifferenceDomaines(FDomaineModeleRessource, DifferenceDomaines(FContenuCoursEvalue.DomainePotentiel, ADomaine));
}

} // namespace orv

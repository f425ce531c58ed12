/*
 * Keeps, for each resource asked about, which courses occupy each place of the week and during
 * which weeks, so that repeated questions do not go through the relations again. TIndexOccupation
 * builds an entry on first demand and drops it when the base publishes a change to a course or
 * relation that touches the resource; the next demand rebuilds it. This holds only while changes
 * are published, so otherwise the index empties itself and answers null.
 */
#include "solver/contexte/IndexOccupation.h"

#include "business/parcours/OperationsDomaine.h"
#include "core/trace/PublisherStd.h"
#include "data/base/NetXi.h"
#include "data/basexi/PublisherBaseXi.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

void TOccupationRessource::Construire(TBaseXiOV& ABase, uint32_t ARessource, uint32_t APlaces)
{
    TXiRelationCours* relations = ABase.XiRelationCours();
    TXiCours* cours = ABase.XiCours();
    FRelations.clear();
    FOccupees.assign(APlaces, TypeDomaine());
    FOccupants.clear();
    // Relations arrive in no order of place, so occupants are first gathered per place and
    // flattened at the end.
    std::vector<std::vector<TypeOccupant>> parPlace(APlaces);
    for (uint32_t numero : relations->ListeRelationsDeRessource(ARessource)) {
        TArticle<TypeRelationCours>* relation = nullptr;
        if (!relations->TryGetArticle(numero, relation) || !relation)
            continue;
        const TypeRelationCours& a = relation->Contenu;
        // Recorded before the course is looked at: the list of relations also includes those of
        // unplaced courses and of parents, which occupy nothing below.
        FRelations.push_back({numero, a.NumeroCours, a.DomaineRelation});
        TArticle<TypeCours>* article = nullptr;
        if (!cours->TryGetArticle(a.NumeroCours, article) || !article)
            continue;
        const TypeCours& c = article->Contenu;
        // A parent is left out even when placed.
        if (c.ParenteCours == TypeParenteCours::CoursPere
            || !(c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose))
            continue;
        const TypeDomaine semaines = a.DomaineRelation & c.DomaineCours;
        if (semaines.EstVide())
            continue;
        // Comparing p - c.Place with the duration avoids a sum that could overflow. Place 23 with
        // duration 2 fills 23 and 24; a course running past the week is cut, and one whose place
        // is the not-placed marker fills nothing.
        for (uint32_t p = c.Place; p < APlaces && p - c.Place < c.Duree; ++p) {
            FOccupees[p] = UnionDomaines(FOccupees[p], semaines);
            parPlace[p].push_back({a.NumeroCours, numero, semaines});
        }
    }
    // One entry more than there are places, so each place ends where the next begins. With 2, 0
    // and 1 occupants the starts are 0, 2, 2, 3.
    FDebuts.assign(size_t(APlaces) + 1, 0);
    for (uint32_t p = 0; p < APlaces; ++p) {
        FOccupants.insert(FOccupants.end(), parPlace[p].begin(), parPlace[p].end());
        FDebuts[p + 1] = int32_t(FOccupants.size());
    }
}

TypeDomaine TOccupationRessource::SemainesOccupees(uint32_t APlace) const
{
    return APlace < FOccupees.size() ? FOccupees[APlace] : TypeDomaine();
}

std::span<const TypeOccupant> TOccupationRessource::Occupants(uint32_t APlace) const
{
    // Also covers an index not built yet, whose list of starts is empty. The returned span points
    // into FOccupants and is valid only until the next build.
    if (size_t(APlace) + 1 >= FDebuts.size())
        return {};
    return std::span<const TypeOccupant>(FOccupants.data() + FDebuts[APlace],
                                         size_t(FDebuts[size_t(APlace) + 1] - FDebuts[APlace]));
}

TIndexOccupation::TIndexOccupation(TBaseXiOV* ABase) : FBase(ABase)
{
    // Without a base nothing is subscribed, and Ressource answers null.
    if (TPublisherBaseXi* p = FBase ? FBase->Publisher() : nullptr) {
        p->AbonnerXiCS(TypeCallbackNotification::De<&TIndexOccupation::SurCours>(this), FBase->XiCours(),
                       TypeOperation::cNotifGenerique, 0);
        p->AbonnerXiCS(TypeCallbackNotification::De<&TIndexOccupation::SurRelation>(this), FBase->XiRelationCours(),
                       TypeOperation::cNotifGenerique, 0);
    }
}

TIndexOccupation& TIndexOccupation::De(TBaseXiOV& ABase)
{
    // One index per base: the first caller creates and registers it, later ones find the same
    // object.
    IPtr<IIndexOccupation> index = ABase.GetObject<IIndexOccupation>();
    if (!index) {
        index = IPtr<IIndexOccupation>(CreerPartage<TIndexOccupation>(&ABase));
        ABase.RegisterObject<IIndexOccupation>(index);
    }
    // The base keeps it alive.
    return dynamic_cast<TIndexOccupation&>(*index);
}

const TOccupationRessource* TIndexOccupation::Ressource(uint32_t ANumero)
{
    if (!FBase)
        return nullptr;
    // A null answer means that the index cannot serve, not that the resource is free.
    if (FBase->EnSimulation() || !ChangementsPublies()) {
        // Changes made now are not published: nothing kept is to be trusted afterwards.
        FParRessource.clear();
        return nullptr;
    }
    // The pointer returned stays valid only until the entry is dropped, so it must not be kept
    // across a change to the base.
    Possede<TOccupationRessource>& o = FParRessource[ANumero];
    if (!o) {
        o = FairePossede<TOccupationRessource>();
        o->Construire(*FBase, ANumero, FBase->ParametresTemps()->PlacesParSemaine());
        ++FNombreConstructions;
    }
    return o.get();
}

namespace {

// A stored table publishes every change of its in-memory table; other persistence links (the
// automatic idents of the tests) do not.
bool TableStockee(TXiClientServeur_* ATable)
{
    const IPtr<IPersistanceXi> p = ATable->GetPersistance();
    return p && dynamic_cast<TNetXi*>(p.get());
}

} // namespace

bool TIndexOccupation::ChangementsPublies() const
{
    // Both tables must publish, because an entry combines courses with relations and either one
    // can make it stale.
    return FChangementsPubliesSansStockage || (TableStockee(FBase->XiCours()) && TableStockee(FBase->XiRelationCours()));
}

void TIndexOccupation::Oublier(uint32_t ARessource)
{
    FParRessource.erase(ARessource);
}

void TIndexOccupation::OublierRessourcesDuCours(uint32_t ACours)
{
    TXiRelationCours* relations = FBase->XiRelationCours();
    // A course has no list of resources of its own; they are found through its relations as they
    // stand at the time of the notice.
    for (uint32_t numero : relations->NumerosArticlesDeCoursNumero(ACours)) {
        TArticle<TypeRelationCours>* relation = nullptr;
        if (relations->TryGetArticle(numero, relation) && relation)
            Oublier(relation->Contenu.NumeroRessource);
    }
}

namespace {

// What a change of the courses table or of their relations leaves stale in the index.
enum class TypeChangementIndexe : uint8_t { Aucun, Tout, Article };

TypeChangementIndexe ChangementIndexe(const QStringList& AEvenement, uint32_t& AArticle)
{
    AArticle = 0;
    switch (TPublisherStd::OpEtArticle(AEvenement, AArticle)) {
    case TypeOperation::cNotifGenerique:
        // A rollback restored the whole table.
        return AArticle == 0 ? TypeChangementIndexe::Tout : TypeChangementIndexe::Aucun;
    // A modification counts both before and after: if a relation moves from one resource to
    // another, the first notice drops the old one and the second the new one. A deletion is
    // handled before it happens, while the article can still be read, and a creation once it
    // exists.
    case TypeOperation::cNotifAvantModification:
    case TypeOperation::cNotifApresModification:
    case TypeOperation::cNotifAvantSuppression:
    case TypeOperation::cNotifApresCreation:
        return TypeChangementIndexe::Article;
    default:
        return TypeChangementIndexe::Aucun;
    }
}

} // namespace

void TIndexOccupation::SurCours(TPublisher*, const QStringList& AEvenement, void*)
{
    uint32_t article = 0;
    switch (ChangementIndexe(AEvenement, article)) {
    case TypeChangementIndexe::Tout:
        FParRessource.clear();
        break;
    case TypeChangementIndexe::Article:
        // Moving a course changes the occupation of every resource linked to it, so all their
        // entries go.
        OublierRessourcesDuCours(article);
        break;
    case TypeChangementIndexe::Aucun:
        break;
    }
}

void TIndexOccupation::SurRelation(TPublisher*, const QStringList& AEvenement, void*)
{
    uint32_t article = 0;
    switch (ChangementIndexe(AEvenement, article)) {
    case TypeChangementIndexe::Tout:
        FParRessource.clear();
        break;
    case TypeChangementIndexe::Article: {
        TArticle<TypeRelationCours>* relation = nullptr;
        // Only the resource this relation names is affected; entries of the course's other
        // resources stay.
        if (FBase->XiRelationCours()->TryGetArticle(article, relation) && relation)
            Oublier(relation->Contenu.NumeroRessource);
        break;
    }
    case TypeChangementIndexe::Aucun:
        break;
    }
}

} // namespace orv

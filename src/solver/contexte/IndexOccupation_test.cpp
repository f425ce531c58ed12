/*
 * Checks the occupation index against a plain recomputation from the tables. The fixture generates
 * a base, applies seeded random changes and publishes each one by hand; Comparer then asks both
 * the index and AttenduIndex about every generated resource and every place of the week. One test
 * runs this through committed and rolled-back transactions, another checks that nothing is
 * answered while publication is off, and the last compares the cousinages built with and without
 * the index.
 */
#include "solver/contexte/IndexOccupation.h"
#include "data/basexi/PublisherBaseXi.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/testing/GenerateurBaseEssai.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "solver/contexte/ContexteEval.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace orv {
namespace {

using test::TBaseEssaiVide;

// What the index must answer for a resource, read from the tables each time.
struct TypeAttenduIndex
{
    std::vector<TypeRelationIndexee> Relations;
    // One slot per place of the week, as in Occupants below, so a free place is compared too, as
    // an empty value.
    std::vector<TypeDomaine> Occupees;
    std::vector<std::vector<TypeOccupant>> Occupants;
};

TypeAttenduIndex AttenduIndex(TBaseXiOV& ABase, uint32_t ARessource)
{
    const uint32_t places = ABase.ParametresTemps()->PlacesParSemaine();
    TypeAttenduIndex r;
    r.Occupees.resize(places);
    r.Occupants.resize(places);
    // The table's own order is kept, and the vectors are compared element by element: an index
    // with the right relations in another order fails.
    for (uint32_t n : ABase.XiRelationCours()->ListeRelationsDeRessource(ARessource)) {
        const TypeRelationCours a = ABase.XiRelationCours()->Get(n);
        // Listed before any filter, so the relations of unplaced and parent courses count here
        // although they take no place.
        r.Relations.push_back({n, a.NumeroCours, a.DomaineRelation});
        const TypeCours c = ABase.XiCours()->Get(a.NumeroCours);
        const bool place = c.Etat == TypeEtatCours::Pose || c.Etat == TypeEtatCours::Impose;
        // A relation on weeks 1 to 30 of a course held on weeks 20 to 40 takes weeks 20 to 30
        // only.
        const TypeDomaine semaines = a.DomaineRelation & c.DomaineCours;
        if (!place || c.ParenteCours == TypeParenteCours::CoursPere || semaines.EstVide())
            continue;
        // A course at place 10 with duration 2 fills places 10 and 11. The second bound cuts a
        // course that would run past the week, where the vectors have no slot.
        for (uint32_t p = c.Place; p < c.Place + c.Duree && p < places; ++p) {
            r.Occupees[p] = UnionDomaines(r.Occupees[p], semaines);
            r.Occupants[p].push_back({a.NumeroCours, n, semaines});
        }
    }
    return r;
}

class IndexOccupationEssai : public ::testing::Test
{
protected:
    IndexOccupationEssai()
    {
        if (!G.Base->BaseTrans())
            TSetupBaseXi::SetBaseTrans(G.Base, IPtr<IBaseTrans>(CreerPartage<test::TBaseTransEssai>(G.Base)));
        // The in-memory tables have no stored tables to publish their changes: the changes
        // below are published by hand, before and after, as the stored tables do.
        TIndexOccupation::De(*G.Base).SetChangementsPubliesSansStockage(true);
    }

    template <class T>
    void Modifier(TXiClientServeur<T>* ATable, uint32_t ANumero, T& AArticle)
    {
        // Sent while the table still holds the old record and with the new one as argument, so a
        // listener can see both sides: a relation moved between resources concerns the old one and
        // the new one.
        G.Base->Publisher()->NotifierXiCS(ATable, TypeOperation::cNotifAvantModification, ANumero, &AArticle);
        ATable->ModifierCS(ANumero, AArticle);
        G.Base->Publisher()->NotifierXiCS(ATable, TypeOperation::cNotifApresModification, ANumero, nullptr);
    }
    template <class T>
    void Creer(TXiClientServeur<T>* ATable, uint32_t ANumero)
    {
        // Only publishes: the record must already be in the table, which callers ensure by
        // creating it through G first.
        G.Base->Publisher()->NotifierXiCS(ATable, TypeOperation::cNotifApresCreation, ANumero, nullptr);
    }
    void DetruireRelation(uint32_t ANumero)
    {
        TXiRelationCours* t = G.Base->XiRelationCours();
        // Sent before the record goes, while its course and resource can still be read; the later
        // notice carries number 0.
        G.Base->Publisher()->NotifierXiCS(t, TypeOperation::cNotifAvantSuppression, ANumero, nullptr);
        t->DetruireCS(ANumero);
        G.Base->Publisher()->NotifierXiCS(t, TypeOperation::cNotifApresSuppression, 0, nullptr);
    }

    // Every resource: the index answers what the tables say.
    void Comparer(const std::string& AEtape)
    {
        TIndexOccupation& index = TIndexOccupation::De(*G.Base);
        const uint32_t places = G.Base->ParametresTemps()->PlacesParSemaine();
        for (uint32_t r : G.Ressources) {
            const TOccupationRessource* o = index.Ressource(r);
            ASSERT_NE(o, nullptr);
            const TypeAttenduIndex attendu = AttenduIndex(*G.Base, r);
            // A fatal assertion leaves only this helper and the calling test goes on, so the step
            // name in the message tells which comparison failed first.
            ASSERT_EQ(o->Relations(), attendu.Relations) << AEtape << " resource " << r;
            for (uint32_t p = 0; p < places; ++p) {
                ASSERT_EQ(o->SemainesOccupees(p), attendu.Occupees[p]) << AEtape << " resource " << r << " place " << p;
                const std::span<const TypeOccupant> occupants = o->Occupants(p);
                // Spans have no equality operator, hence the copy into a vector.
                ASSERT_EQ(std::vector<TypeOccupant>(occupants.begin(), occupants.end()), attendu.Occupants[p])
                    << AEtape << " resource " << r << " place " << p;
            }
        }
    }

    // A random change: a course moved, taken off or put back, its weeks changed, a relation
    // added, moved to another resource or removed, a course added or removed.
    void Changer()
    {
        // Gives an index from 0 to AN - 1, and 0 for an empty list to avoid a modulo by zero;
        // callers must still not index an empty list.
        const auto tirer = [this](size_t AN) { return AN == 0 ? size_t(0) : size_t(Alea() % AN); };
        TXiCours* cours = G.Base->XiCours();
        TXiRelationCours* relations = G.Base->XiRelationCours();
        // Read again at each change, because the default case below adds courses.
        const std::vector<uint32_t> numeros = cours->NumerosArticles();
        if (numeros.empty())
            return;
        const uint32_t c = numeros[tirer(numeros.size())];
        const uint32_t places = G.Base->ParametresTemps()->PlacesParSemaine();
        switch (tirer(7)) {
        case 0: {
            TypeCours x = cours->Get(c);
            // The last place is never drawn, so a course of duration 2 stays within the week while
            // a longer one may run past its end.
            x.Place = uint32_t(tirer(places - 1));
            Modifier(cours, c, x);
            break;
        }
        case 1: {
            TypeCours x = cours->Get(c);
            // Any state other than Pose becomes Pose, so an Impose course loses that state at its
            // first toggle.
            x.Etat = x.Etat == TypeEtatCours::Pose ? TypeEtatCours::APoser : TypeEtatCours::Pose;
            Modifier(cours, c, x);
            break;
        }
        case 2: {
            TypeCours x = cours->Get(c);
            x.DomaineCours = TBaseEssaiVide::UneSemaineSurDeux(1 + uint32_t(tirer(2)), 52);
            Modifier(cours, c, x);
            break;
        }
        case 3:
            // The resource is drawn without looking at those the course already has. The inner
            // call creates the relation and gives its number, which is then published.
            Creer(relations, G.RelationCours(c, G.Ressources[tirer(G.Ressources.size())], TBaseEssaiVide::Semaines(1, 30)));
            break;
        case 4: {
            const std::vector<uint32_t> rel = relations->NumerosArticlesDeCoursNumero(c);
            if (rel.empty())
                break;
            const uint32_t n = rel[tirer(rel.size())];
            TypeRelationCours a = relations->Get(n);
            // The draw may give the same resource again; otherwise the relation must leave one
            // entry and appear in another.
            a.NumeroRessource = G.Ressources[tirer(G.Ressources.size())];
            Modifier(relations, n, a);
            break;
        }
        case 5: {
            const std::vector<uint32_t> rel = relations->NumerosArticlesDeCoursNumero(c);
            if (!rel.empty())
                DetruireRelation(rel[tirer(rel.size())]);
            break;
        }
        default: {
            // The qualified name reaches the inherited function, since plain G.Cours is the list
            // of course numbers.
            const uint32_t nouveau = G.TBaseEssaiVide::Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose,
                                             uint32_t(tirer(places - 2)), 2, DomainePlein);
            // The course comes first, as its relation needs the number.
            Creer(cours, nouveau);
            Creer(relations, G.RelationCours(nouveau, G.Ressources[tirer(G.Ressources.size())], DomainePlein));
            break;
        }
        }
    }

    // Both seeds are fixed, so a failing round can be replayed with the same base and the same
    // changes.
    test::TBaseEssaiGeneree G{{.Graine = 17, .NombreRelationsVisees = 300}};
    std::mt19937 Alea{2024};
};

TEST_F(IndexOccupationEssai, SuitLesChangementsEtLesRetoursArriere)
{
    Comparer("start");
    TIndexOccupation& index = TIndexOccupation::De(*G.Base);
    EXPECT_EQ(&TIndexOccupation::De(*G.Base), &index);
    // Asked again without change: nothing rebuilt.
    const int32_t construites = index.NombreConstructions();
    Comparer("again");
    // Comparer asks for every generated resource, so a single entry dropped in between would raise
    // the count.
    EXPECT_EQ(index.NombreConstructions(), construites);

    for (int32_t tour = 0; tour < 6; ++tour) {
        const std::string etape = "round " + std::to_string(tour);
        for (int32_t k = 0; k < 15; ++k)
            Changer();
        Comparer(etape + " changes");
        // Changes rolled back, then changes committed.
        IPtr<ITransactionBase> t = G.Base->CreerTransaction(false);
        for (int32_t k = 0; k < 10; ++k)
            Changer();
        // The index must already follow changes that are not yet committed.
        Comparer(etape + " in a transaction");
        // Rounds 0, 2 and 4 roll back, 1, 3 and 5 commit. No notice is published by hand after the
        // rollback, so entries built inside the transaction must be dropped without one.
        if (tour % 2 == 0)
            t->Rollback();
        else
            t->Commit();
        Comparer(etape + (tour % 2 == 0 ? " rolled back" : " committed"));
    }
}

TEST_F(IndexOccupationEssai, RienSansPublicationDesChangements)
{
    TIndexOccupation& index = TIndexOccupation::De(*G.Base);
    // The resource is known to get an answer first, so the null below comes from the switch alone.
    ASSERT_NE(index.Ressource(G.Ressources[0]), nullptr);
    // In-memory tables without stored tables behind them publish nothing.
    index.SetChangementsPubliesSansStockage(false);
    EXPECT_EQ(index.Ressource(G.Ressources[0]), nullptr);
    index.SetChangementsPubliesSansStockage(true);
    EXPECT_NE(index.Ressource(G.Ressources[0]), nullptr);
}

TEST_F(IndexOccupationEssai, LesCousinagesSontLesMemesAvecOuSansIndex)
{
    for (int32_t k = 0; k < 20; ++k)
        Changer();
    TParametresTemps* temps = G.Base->ParametresTemps();
    for (size_t i = 0; i < G.Cours.size(); i += 9) {
        // Indexed by the flag: 0 holds the cousinages found without the index, 1 those found with
        // it.
        std::vector<std::string> vus[2];
        for (const bool avecIndex : {false, true}) {
            auto master =
                FairePossede<TContexteMasterOV>(*G.Base, int32_t(temps->PlacesParSemaine() / temps->FPlacesParJour),
                                                int32_t(temps->FPlacesParJour), TBaseEssaiVide::Semaines(1, 30));
            TContexteEvalCours ctx(std::move(master), G.Cours[i], 1);
            ctx.SetAvecIndexOccupation(avecIndex);
            // Dependencies must be asked for before CreerCousinages, which builds from these
            // requests.
            for (TRessourceEvaluee* r : ctx.FRessourcesEvaluees)
                for (TypeDependanceCousinage d : {TypeDependanceCousinage::cHorsDomaine, TypeDependanceCousinage::cNonPlace})
                    r->AjouterDependanceCousinage(d);
            ctx.CreerCousinages();
            for (TRessourceEvaluee* r : ctx.FRessourcesEvaluees)
                for (int32_t d = 0; d < NombreDependancesCousinage; ++d)
                    for (const TCousinage* c : r->Cousinages(TypeDependanceCousinage(d))) {
                        const auto* ov = static_cast<const TCousinageOV*>(c);
                        // Flattened to text so that all the fields are compared at once; the order
                        // of the cousinages counts too.
                        vus[avecIndex].push_back(std::to_string(d) + " " + std::to_string(c->NumeroCousin) + " "
                                                 + std::to_string(ov->FNumeroRelation) + " "
                                                 + std::to_string(c->DomaineCousinage.Masquee()) + " "
                                                 + std::to_string(c->CoordCousin.Jour) + ","
                                                 + std::to_string(c->CoordCousin.Horaire));
                    }
        }
        EXPECT_EQ(vus[1], vus[0]) << "course " << G.Cours[i];
    }
}

} // namespace
} // namespace orv

/*
 * Exercises the check made before a course's weeks change and the forecast of what that change
 * would cause. The fixture builds courses with a professor relation in a small test base and
 * attaches a transaction base to it. The check finds its course through the current article of the
 * course table, so a helper moves there first. The forecast gets a context record holding a
 * recording course service, the base and a function that opens the transaction. The tests compare
 * the courses before and after, since neither operation may leave a trace in the base.
 */
#include "rules/traitement/ModifExistenceCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "business/parcours/BaseCourante.h"
#include "data/basexi/BaseXi.h"
#include "data/stockagexi/TransactionBase.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace orv {
namespace {

using B = test::TBaseEssaiVide;

// Applies the weeks added to the course table as the service would, notes whether it ran in a
// simulation, and may raise after its change.
class TServiceCoursExistenceEssai : public test::TServiceCoursEssai
{
public:
    // Only the weeks to add are applied: weeks to remove, potential weeks and a new session count
    // in AParam are ignored here. The result is empty and ADest repeats the courses received.
    IPtr<IResultat> ModifierDomainesTableau(const TTableauNumeros& ACours, const TypeParamModifExistenceCours& AParam,
                                            TTableauNumeros& ADest, TypeOptionOperationTableau) override
    {
        ++Appels;
        // The base comes from the process's current base, not from a parameter, so the double
        // writes to whatever base is current when the forecast calls it.
        TBaseXiOV& base = BaseOVCourante();
        // Noted before the first write, so the value is kept even when the call ends in an
        // exception.
        EnSimulation = base.EnSimulation();
        for (uint32_t n : ACours) {
            TypeCours c = base.XiCours()->Get(n);
            // A union of masked bits, so a week the course already has is not counted twice: weeks
            // 1 to 10 with 20 to 22 added give 13 weeks.
            c.DomaineCours = TypeDomaine(c.DomaineCours.Masquee() | AParam.DCAAjouter.Masquee());
            // The count is taken again from the new weeks so that both fields agree when the
            // course is written.
            c.NombreSemaines = c.DomaineCours.NombreSemaines();
            base.XiCours()->ModifierCS(n, c);
        }
        // Raised after the loop, so the table already holds the changed courses when the exception
        // leaves. A rollback then has something real to undo.
        if (Lever)
            throw std::runtime_error("refus");
        // Reached only on success; after a raise ADest keeps what the caller put in it.
        ADest = ACours;
        return {};
    }
    int Appels = 0;
    bool Lever = false;
    bool EnSimulation = false;
};

// Holds the base, its transactions and one professor for each test. Prof is created through F in
// its initializer, so F must stay declared before it.
class ModifExistenceCoursEssai : public ::testing::Test
{
public:
    void SetUp() override
    {
        // Transactions are needed by the forecast tests, which simulate a change and roll it back;
        // the member pointer keeps the object for the duration of the test.
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
    }
    // Detaches the transaction base while both objects still exist, before the fixture's members
    // are destroyed.
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions;
    uint32_t Prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));

    // A placed simple course whose professor is linked over exactly the course's own weeks, so the
    // relation leaves no week uncovered.
    uint32_t CoursPose(const TypeDomaine& ASemaines)
    {
        const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 2, 2, ASemaines);
        F.RelationCours(c, Prof, ASemaines);
        return c;
    }
    // AChangement works on a copy, which reaches the table only through the final ModifierCS.
    void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChangement)
    {
        TypeCours c = F.Base->XiCours()->Get(ACours);
        AChangement(c);
        F.Base->XiCours()->ModifierCS(ACours, c);
    }
    // AParam is passed by reference because the check may trim its weeks when AGarder is true;
    // with false the caller must find it unchanged.
    int32_t Tester(uint32_t ACours, TypeParamModifExistenceCours& AParam, bool AGarder = false)
    {
        // The check receives no course number, so it would examine another course, or none,
        // without this move.
        F.Base->XiCours()->_Courant()->Acceder(ACours);
        return TesterModifExistenceCours(*F.Base, AParam, AGarder);
    }
};

// Each row builds its own course, fills the parameters and names the expected code. The rows share
// one base, so courses of earlier rows are still present when a later one runs.
TEST_F(ModifExistenceCoursEssai, CodesDeLaVerification)
{
    struct Cas
    {
        const char* Nom;
        // Creates the course in the fixture's base and returns the number of the one to check.
        std::function<uint32_t(ModifExistenceCoursEssai&)> Cours;
        std::function<void(TypeParamModifExistenceCours&)> Param;
        int32_t Attendu;
    };
    const auto simple = [](ModifExistenceCoursEssai& E) { return E.CoursPose(B::Semaines(1, 10)); };
    const std::vector<Cas> cas = {
        {"toutes les semaines enlevées", simple,
         [](TypeParamModifExistenceCours& P) { P.DCAEnlever = B::Semaines(1, 10); }, cModifExistenceSansSemaine},
        {"enlevées et remplacées", simple,
         [](TypeParamModifExistenceCours& P) {
             // All ten weeks go, as in the row above, but two others arrive in the same change.
             // The course ends with weeks 20 and 21 instead of none, so the change is allowed.
             P.DCAEnlever = B::Semaines(1, 10);
             P.DCAAjouter = B::Semaines(20, 21);
         },
         cModifExistenceAutorisee},
        {"semaines enlevées en partie", simple,
         [](TypeParamModifExistenceCours& P) { P.DCAEnlever = B::Semaines(1, 2); }, cModifExistenceAutorisee},
        {"même nombre de séances", simple, [](TypeParamModifExistenceCours& P) { P.NouvNbSeances = 10; },
         cModifExistenceSansEffet},
        {"potentiel ajouté hors des semaines modifiables", simple,
         [](TypeParamModifExistenceCours& P) { P.DPAAjouter = B::Semaines(30, 31); }, cModifExistenceRefusee},
        {"moins de séances que le minimum", simple, [](TypeParamModifExistenceCours& P) { P.NouvNbSeances = 4; },
         cModifExistenceRefusee},
        {"imposé verrouillé, avant tout autre test",
         [](ModifExistenceCoursEssai& E) {
             const uint32_t c = E.CoursPose(B::Semaines(1, 10));
             // The imposed state alone blocks nothing; the refusal needs the same state listed
             // among the locked ones in the parameters below.
             E.Modifier(c, [](TypeCours& k) { k.Etat = TypeEtatCours::Impose; });
             return c;
         },
         [](TypeParamModifExistenceCours& P) {
             P.EtatsOuLeVerrouillageEstActifEnMono = TypeEnsembleEtatCours{TypeEtatCours::Impose};
             P.DCAEnlever = B::Semaines(1, 10); // would give 3 otherwise
         },
         cModifExistenceRefusee},
        {"fils mobile à court de semaines potentielles",
         [](ModifExistenceCoursEssai& E) {
             // The father spans weeks 1 to 6 and its two children share them, 1 to 3 and 4 to 6.
             // Asking four sessions of the first child exceeds the three weeks it was built on.
             const uint32_t pere = E.F.Cours(TypeParenteCours::CoursPere, TypeEtatCours::APoser, 0, 2, B::Semaines(1, 6));
             const uint32_t fils1 = E.F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 0, 2, B::Semaines(1, 3));
             const uint32_t fils2 = E.F.Cours(TypeParenteCours::CoursFils, TypeEtatCours::APoser, 0, 2, B::Semaines(4, 6));
             E.F.Parente(pere, fils1);
             E.F.Parente(pere, fils2);
             for (uint32_t c : {pere, fils1, fils2})
                 E.Modifier(c, [](TypeCours& k) {
                     // Mobile courses with their own weeks emptied, so that the potential weeks
                     // are what limits the session count.
                     k.CoursMobile = true;
                     k.DomaineCours = TypeDomaine();
                 });
             // With the weeks emptied the counts can't be derived from them, so they are set by
             // hand: six sessions for the father, three for the checked child.
             E.Modifier(pere, [](TypeCours& k) { k.NombreSemaines = 6; });
             E.Modifier(fils1, [](TypeCours& k) { k.NombreSemaines = 3; });
             return fils1;
         },
         [](TypeParamModifExistenceCours& P) { P.NouvNbSeances = 4; }, cModifExistencePotentielCourt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t cours = c.Cours(*this);
        const TypeCours avant = F.Base->XiCours()->Get(cours);
        TypeParamModifExistenceCours p;
        // Comes before the row's function, which then sets only the fields its case is about.
        p.Initialiser();
        c.Param(p);
        // A copy taken before the call, because the check gets p itself and could alter it.
        const TypeParamModifExistenceCours donne = p;
        EXPECT_EQ(Tester(cours, p), c.Attendu);
        // The course and the parameters come back as they were.
        const TypeCours apres = F.Base->XiCours()->Get(cours);
        EXPECT_EQ(apres.DomaineCours, avant.DomaineCours);
        EXPECT_EQ(apres.DomainePotentiel, avant.DomainePotentiel);
        EXPECT_EQ(apres.NombreSemaines, avant.NombreSemaines);
        EXPECT_EQ(p.DCAEnlever, donne.DCAEnlever);
        EXPECT_EQ(p.DPAAjouter, donne.DPAAjouter);
    }
}

// With AGarder true the check reduces the parameters to what would really change. The course has
// weeks 1 to 10, so adding 8 to 12 comes down to 11 and 12, and removing 20 to 22 comes down to
// nothing.
TEST_F(ModifExistenceCoursEssai, LesSemainesDejaPresentesNeSontPasAjouteesQuandOnGardeLeParametre)
{
    const uint32_t c = CoursPose(B::Semaines(1, 10));
    TypeParamModifExistenceCours p;
    p.Initialiser();
    p.DCAAjouter = B::Semaines(8, 12);
    p.DCAEnlever = B::Semaines(20, 22); // none of them in the course
    EXPECT_EQ(Tester(c, p, true), cModifExistenceAutorisee);
    EXPECT_EQ(p.DCAAjouter, B::Semaines(11, 12));
    EXPECT_TRUE(p.DCAEnlever.EstVide());
}

// For an unplaced course the answer follows from the number of added weeks alone: two weeks give
// the plural code, one week the singular. Neither the service nor a transaction may be used.
TEST_F(ModifExistenceCoursEssai, CoursNonPlaceSansSolveurNiService)
{
    const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, B::Semaines(1, 10));
    IPtr<TServiceCoursExistenceEssai> service = CreerPartage<TServiceCoursExistenceEssai>();
    int ouvertures = 0;
    // The opening function counts its calls and would still return a real transaction, so an
    // unexpected opening shows in the counter and not as a crash.
    TContexteConsequencesExistence ctx{*service, *F.Base, DomainePlein, nullptr, [&] {
                                           ++ouvertures;
                                           return F.Base->CreerTransaction(true);
                                       }};
    TypeParamModifExistenceCours p;
    p.Initialiser();
    p.DCAAjouter = B::Semaines(20, 21);
    EXPECT_EQ(ConsequencesModifExistenceCours(ctx, c, p), cConsPlusieursNonPlacees);
    p.DCAAjouter = B::Semaines(20, 20);
    EXPECT_EQ(ConsequencesModifExistenceCours(ctx, c, p), cConsUneNonPlacee);
    EXPECT_EQ(service->Appels, 0);
    EXPECT_EQ(ouvertures, 0);
}

// Covers the normal return and the exception. In both, the base must leave the simulation and hold
// the same courses as before.
TEST_F(ModifExistenceCoursEssai, LaSimulationEstAnnuleeSurChaqueChemin)
{
    const uint32_t c = CoursPose(B::Semaines(1, 10));
    IPtr<TServiceCoursExistenceEssai> service = CreerPartage<TServiceCoursExistenceEssai>();
    // No opening function is given here, yet the service must still find the base in simulation.
    TContexteConsequencesExistence ctx{*service, *F.Base, DomainePlein, nullptr, {}};
    TypeParamModifExistenceCours p;
    p.Initialiser();
    p.DCAAjouter = B::Semaines(20, 22);
    p.PlaceFutur = F.Base->ParametresTemps()->NONPLACE();
    // Courses are copied by value with their numbers, so later writes in the table can't alter the
    // picture taken.
    const auto instantane = [&] {
        std::vector<std::pair<uint32_t, TypeCours>> cours;
        for (uint32_t n : F.Base->XiCours()->NumerosArticles())
            cours.emplace_back(n, F.Base->XiCours()->Get(n));
        return cours;
    };
    const auto memes = [](const std::vector<std::pair<uint32_t, TypeCours>>& A,
                          const std::vector<std::pair<uint32_t, TypeCours>>& B) {
        // Compared first, because the loop below uses the same index in both lists.
        if (A.size() != B.size())
            return false;
        for (size_t i = 0; i < A.size(); ++i) {
            const TypeCours& a = A[i].second;
            const TypeCours& b = B[i].second;
            if (A[i].first != B[i].first || a.DomaineCours != b.DomaineCours || a.DomainePotentiel != b.DomainePotentiel
                || a.Place != b.Place || a.Etat != b.Etat || a.NombreSemaines != b.NombreSemaines)
                return false;
        }
        return true;
    };
    const auto avant = instantane();
    const auto relationsAvant = F.Base->XiRelationCours()->NumerosArticles();

    const uint8_t q = ConsequencesModifExistenceCours(ctx, c, p);
    EXPECT_EQ(service->Appels, 1);
    EXPECT_TRUE(service->EnSimulation);
    EXPECT_FALSE(F.Base->EnSimulation());
    // Checks that at least one placement bit is set, without fixing which one.
    EXPECT_NE(q & (cConsUnePlacee | cConsPlusieursPlacees | cConsUneNonPlacee | cConsPlusieursNonPlacees), 0);
    EXPECT_TRUE(memes(instantane(), avant));
    EXPECT_EQ(F.Base->XiRelationCours()->NumerosArticles(), relationsAvant);

    // A service that raises after its change: rolled back all the same.
    service->Lever = true;
    // The exception must reach the caller unchanged, after the rollback the next two checks look
    // for.
    EXPECT_THROW(ConsequencesModifExistenceCours(ctx, c, p), std::runtime_error);
    EXPECT_FALSE(F.Base->EnSimulation());
    EXPECT_TRUE(memes(instantane(), avant));
}

} // namespace
} // namespace orv

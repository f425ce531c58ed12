/*
 * Checks the ViaService wrappers by running them against a fake course service attached to a test
 * base, then comparing what the service received and what the wrapper answered. Tables pair the
 * exact call text expected in the fake's Journal with a lambda that runs one wrapper, and the
 * tests walk those tables. A test steers the fake through shared fields before a call: Levee makes
 * it raise, Refuses names courses it turns down, while Destination, Sorties, NumeroCree, Creation
 * and Resultat set what it gives back. These fields keep their values from one call to the next,
 * so the loops reset them between steps. Further tests cover empty lists, the compaction lock,
 * cursors left in place, a second base, and a base with no course service.
 */
#include "business/relations/Compactage.h"
#include "business/services/EnveloppesCours.h"
#include "business/services/Messages.h"
#include "business/services/Module.h"
#include "business/services/ResultatsServices.h"
#include "business/testing/ServicesEssai.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/acces/Messages.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/AssociationCardinalDomaine.h"

#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace orv {
namespace {

// Hands a wrapper's answer to the status a table case asks for (none: not kept); whether it is a
// success.
bool Rendre(TStatut* AStatut, const TStatut& AReponse)
{
    // A null status is allowed: the case then looks only at the returned success, or at the count
    // or value the wrapper gave.
    if (AStatut)
        *AStatut = AReponse;
    return AReponse.EstSucces();
}

using test::TypeLevee;
using Numeros = TTableauNumeros;

// Weeks 1 and 2, the value that appears as s{1,2} in the expected calls. It sits at namespace
// scope so that the table lambdas, which capture nothing, can use it.
const TypeDomaine KSemaines12 = test::TBaseEssaiVide::Semaines(1, 2);

// The open base with the fake services registered in its list.
class EnveloppesCours : public ::testing::Test
{
protected:
    // Runs once, before the first fixture of the suite is built, so the module is initialised by
    // the time a wrapper is called.
    static void SetUpTestSuite() { InitialiserModule_business_services(); }
    EnveloppesCours()
    {
        // The fakes go into the list first and the list is attached to the base next. GoogleTest
        // builds a new fixture for each test, so journals and steering fields left by one test do
        // not reach another; within one test they do.
        FServices.EnregistrerTout();
        FServices.Attacher(FBase.Base);
    }
    // Without the course service in the base's list.
    void RetirerServiceCours() { FServices.Liste.DefinirProxy(IServiceCours::IID, nullptr); }

    // Declared before the services attached to it, so it is built first and destroyed last.
    test::TBaseEssaiVide FBase;
    test::TServicesEssai FServices;
    // Bound while the members are initialised, before the constructor body runs EnregistrerTout.
    // It must stay declared after FServices, since it refers to an object reached through that
    // member. It still reaches the fake after RetirerServiceCours, which changes only the list.
    test::TServiceCoursEssai& FCours = *FServices.Cours;
};

// ---- one course

struct TCasUnCours
{
    // Compared as a whole with the journal entry, so a changed argument, order or trailing o1 or
    // o2 makes the case fail. The one-course wrappers go through the array calls, hence the list
    // [5].
    const char* Appel; // the call the wrapper makes for course 5
    // The course that carries the change, else the one given (what a caller goes on with).
    std::function<uint32_t(TBaseXiOV&, uint32_t)> Enveloppe;
};

// ValeurOu(c) turns a failed answer into the course given, which is the fallback under test. In
// the expected texts, the state Impose passed inside a set reads e2, while an empty set reads e0;
// passed alone to ModifierPlaceSurDomaine, the same state reads e1.
const TCasUnCours KCasUnCours[] = {
    {"ModifierPonderationTableau([5],3,s{1,2},o1)", [](TBaseXiOV& b, uint32_t c) { return ModifierPonderationCoursViaService(b, c, 3, KSemaines12).ValeurOu(c); }},
    {"ModifierPonderationT2Tableau([5],3,s{1,2},o1)", [](TBaseXiOV& b, uint32_t c) { return ModifierPonderationT2CoursViaService(b, c, 3, KSemaines12).ValeurOu(c); }},
    {"ModifierTypologieTableau([5],4,s{1,2},o1)", [](TBaseXiOV& b, uint32_t c) { return ModifierTypologieCoursViaService(b, c, 4, KSemaines12).ValeurOu(c); }},
    {"ModifierSiteTableau([5],2,s{1,2},o1)", [](TBaseXiOV& b, uint32_t c) { return ModifierSiteCoursViaService(b, c, 2, KSemaines12).ValeurOu(c); }},
    {"ModifierMemoTableau([5],\"note\",s{1,2},o1)", [](TBaseXiOV& b, uint32_t c) { return ModifierMemoCoursViaService(b, c, QStringLiteral("note"), KSemaines12).ValeurOu(c); }},
    {"DepositionnerTableau([5],e2,s{1,2},o2)", [](TBaseXiOV& b, uint32_t c) { return DepositionnerCoursViaService(b, c, TypeEnsembleEtatCours{TypeEtatCours::Impose}, KSemaines12).ValeurOu(c); }},
    {"RendreNonPlacableTableau([5],o2)", [](TBaseXiOV& b, uint32_t c) { return RendreNonPlacableCoursViaService(b, c).ValeurOu(c); }},
    {"CompacterTableau([5],o2)", [](TBaseXiOV& b, uint32_t c) { return CompacterCoursViaService(b, c).ValeurOu(c); }},
};

TEST_F(EnveloppesCours, UnCoursRendLeCoursQueDonneLeServiceSinonLeCoursDonne)
{
    // Four answers are tried on each wrapper: a replacement course, an empty list, a refused
    // course, then a raise. Only the first may change the number the caller goes on with.
    for (const TCasUnCours& cas : KCasUnCours) {
        SCOPED_TRACE(cas.Appel);
        FCours.Journal.clear();
        // The previous row ended with a raising service; without this reset the next row would get
        // 5 where it expects 77.
        FCours.Levee = TypeLevee::Aucune;
        // Two courses are given back for the one sent, so the check also fixes which one is taken:
        // the first, 77, and not 78.
        FCours.Destination = Numeros{77, 78};
        EXPECT_EQ(cas.Enveloppe(*FBase.Base, 5), 77u);
        EXPECT_EQ(FCours.Journal, QStringList{QString::fromUtf8(cas.Appel)});

        // An empty list is an answer in its own right: the call succeeds but names no course, so
        // the wrapper has to fall back to 5 and not read a first element.
        FCours.Destination = Numeros{};
        EXPECT_EQ(cas.Enveloppe(*FBase.Base, 5), 5u) << "no course given back";
        // With no forced destination the fake works out the list from Refuses. Here the only
        // course sent is refused, so nothing is left to give back.
        FCours.Destination.reset();
        FCours.Refuses = {5};
        EXPECT_EQ(cas.Enveloppe(*FBase.Base, 5), 5u) << "the course refused";
        // Cleared so that the raise alone explains the last fallback.
        FCours.Refuses.clear();
        FCours.Levee = TypeLevee::Exception;
        EXPECT_EQ(cas.Enveloppe(*FBase.Base, 5), 5u) << "a raising service";
    }
}

// ---- array

struct TCasTableau
{
    // Written for the list [1,2,3]; the empty list tried first must leave no entry beside it.
    const char* Appel; // the call the wrapper makes for courses 1, 2 and 3
    // The count alone: the reasons answered are the business of the refusal tests below.
    std::function<int32_t(TBaseXiOV&, const Numeros&, Numeros&)> Enveloppe;
};

// The status is dropped on purpose with a void cast; n starts at 0 and is what the row returns.
// The list and the destination come from the test, so one row serves the empty, partly refused and
// raising cases alike.
const TCasTableau KCasTableau[] = {
    {"ModifierPonderationTableau([1,2,3],3,s{1,2},o2)", [](TBaseXiOV& b, const Numeros& t, Numeros& d) { int32_t n = 0; (void)ModifierPonderationTableauViaService(b, t, 3, KSemaines12, d, n); return n; }},
    {"ModifierPonderationT2Tableau([1,2,3],3,s{1,2},o2)", [](TBaseXiOV& b, const Numeros& t, Numeros& d) { int32_t n = 0; (void)ModifierPonderationT2TableauViaService(b, t, 3, KSemaines12, d, n); return n; }},
    {"ModifierTypologieTableau([1,2,3],4,s{1,2},o2)", [](TBaseXiOV& b, const Numeros& t, Numeros& d) { int32_t n = 0; (void)ModifierTypologieTableauViaService(b, t, 4, KSemaines12, d, n); return n; }},
    {"ModifierSiteTableau([1,2,3],2,s{1,2},o2)", [](TBaseXiOV& b, const Numeros& t, Numeros& d) { int32_t n = 0; (void)ModifierSiteTableauViaService(b, t, 2, KSemaines12, d, n); return n; }},
    {"ModifierMemoTableau([1,2,3],\"note\",s{1,2},o2)", [](TBaseXiOV& b, const Numeros& t, Numeros& d) { int32_t n = 0; (void)ModifierMemoTableauViaService(b, t, QStringLiteral("note"), KSemaines12, d, n); return n; }},
    {"ModifierDureeTableau([1,2,3],2,vrai,faux,s{1,2},o2)", [](TBaseXiOV& b, const Numeros& t, Numeros& d) { int32_t n = 0; (void)ModifierDureeTableauViaService(b, t, 2, true, false, KSemaines12, d, n); return n; }},
    {"DepositionnerTableau([1,2,3],e0,s{1,2},o2)", [](TBaseXiOV& b, const Numeros& t, Numeros& d) { int32_t n = 0; (void)DepositionnerTableauViaService(b, t, {}, KSemaines12, d, n); return n; }},
    {"RendreNonPlacableTableau([1,2,3],o2)", [](TBaseXiOV& b, const Numeros& t, Numeros& d) { int32_t n = 0; (void)RendreNonPlacableTableauViaService(b, t, d, n); return n; }},
    {"RendrePlacableTableau([1,2,3],o2)", [](TBaseXiOV& b, const Numeros& t, Numeros& d) { int32_t n = 0; (void)RendrePlacableTableauViaService(b, t, d, n); return n; }},
};

TEST_F(EnveloppesCours, TableauCompteLesSuccesEtRendLesCoursDonnesApresUnEchec)
{
    // Each row goes through an empty list, a partial refusal and a raise, with the same
    // destination carried along, so each step also shows what happens to the contents left by the
    // step before.
    for (const TCasTableau& cas : KCasTableau) {
        SCOPED_TRACE(cas.Appel);
        FCours.Journal.clear();
        FCours.Levee = TypeLevee::Aucune;
        // 9 is none of the courses sent, so it can survive only if the wrapper leaves the
        // destination alone.
        Numeros destination{9};
        EXPECT_EQ(cas.Enveloppe(*FBase.Base, {}, destination), 0);
        EXPECT_EQ(destination, Numeros{9}) << "an empty list keeps the destination";
        EXPECT_TRUE(FCours.Journal.isEmpty());

        // Of the courses 1, 2 and 3 only 2 is refused: the count is 3 - 1 = 2 and the destination
        // becomes {1,3}, replacing the 9 instead of adding to it.
        FCours.Refuses = {2};
        EXPECT_EQ(cas.Enveloppe(*FBase.Base, {1, 2, 3}, destination), 2);
        EXPECT_EQ(destination, (Numeros{1, 3}));
        // Exactly one entry: the three courses travel in a single call, not one call each.
        EXPECT_EQ(FCours.Journal, QStringList{QString::fromUtf8(cas.Appel)});
        FCours.Refuses.clear();

        // After a raise the count and the destination no longer agree, by design: 0 courses went
        // through, yet all three come back so that the caller keeps a list to work on.
        FCours.Levee = TypeLevee::Refus;
        EXPECT_EQ(cas.Enveloppe(*FBase.Base, {1, 2, 3}, destination), 0);
        EXPECT_EQ(destination, (Numeros{1, 2, 3})) << "the courses given, to go on with";
    }
}

TEST_F(EnveloppesCours, TableauSurLaListeDonneeElleMeme)
{
    // The caller may pass its list as the destination.
    Numeros cours{1, 2, 3};
    // Source and destination are the same object here, so the wrapper must be done with the list
    // before it writes the answer. Clearing the destination first would send no course at all.
    // With 1 refused, {1,2,3} becomes {2,3} and the count is 2.
    FCours.Refuses = {1};
    int32_t n = 0;
    EXPECT_FALSE(RendrePlacableTableauViaService(*FBase.Base, cours, cours, n)) << "course 1 refused";
    EXPECT_EQ(n, 2);
    EXPECT_EQ(cours, (Numeros{2, 3}));
}

// ---- call

struct TCasAppel
{
    // Holds every argument of the call, numbers and flags included, since these rows have no list
    // or count to check.
    const char* Appel;
    std::function<TStatut(TBaseXiOV&)> Enveloppe;
};

// These wrappers answer a bare status. The numbers within a row mostly differ from one another, so
// two swapped arguments would show in the journal text.
const TCasAppel KCasAppel[] = {
    {"AjouterRessource(5,8,s{1,2},vrai)", [](TBaseXiOV& b) { return AjouterRessourceViaService(b, 5, 8, KSemaines12, true); }},
    {"AffecterCursus(5,6)", [](TBaseXiOV& b) { return AffecterCursusViaService(b, 5, 6); }},
    {"AppliquerModeleCours(5,2,s{1,2},vrai,faux)", [](TBaseXiOV& b) { return AppliquerModeleCoursViaService(b, 5, 2, KSemaines12, true, false); }},
    {"ModifierProtection(5,e1,4)", [](TBaseXiOV& b) { return ModifierProtectionViaService(b, 5, TypeProtectionAcces::AccesProtege, 4); }},
    {"CreerProtection(5,e1,12)", [](TBaseXiOV& b) {
         // The service is to receive the kind and the number held in Administre, e1 and 12. The
         // rank is set to 3 so that sending it in place of the number would show in the journal.
         TypePointeurAffichageUtilisateurOuGroupe u;
         u.Administre = TypeAdministre{TypeGenreAdministre::User, 12};
         u.RangUtilisateur = 3;
         return CreerProtectionViaService(b, 5, u);
     }},
    {"SupprimerProtection(9)", [](TBaseXiOV& b) { return SupprimerProtectionViaService(b, 9); }},
    {"MAJRelationsCoursPourPere(5)", [](TBaseXiOV& b) { return MAJRelationsCoursPourPereViaService(b, 5); }},
    {"AjouterDisponibilite(5,1,3,s{1,2},e1)", [](TBaseXiOV& b) { return AjouterDisponibiliteViaService(b, 5, 1, 3, KSemaines12, TypeGenreDisponibilite::GRDisponibilite); }},
    {"EnleverDisponibilite(5,1,3,s{1,2},e0)", [](TBaseXiOV& b) { return EnleverDisponibiliteViaService(b, 5, 1, 3, KSemaines12, TypeGenreDisponibilite::GRVoeu); }},
    {"SupprimerDisponibilitesDuGenre(5,e0)", [](TBaseXiOV& b) { return SupprimerDisponibilitesDuGenreViaService(b, 5, TypeGenreDisponibilite::GRVoeu); }},
    {"ModifierRelationCours(7,s{1,2})", [](TBaseXiOV& b) { return ModifierRelationCoursViaService(b, 7, KSemaines12); }},
    {"SupprimerRelationCours(7,vrai)", [](TBaseXiOV& b) { return SupprimerRelationCoursViaService(b, 7, true); }},
    {"SupprimerRelationCoursPourRessource(5,8)", [](TBaseXiOV& b) { return SupprimerRelationCoursPourRessourceViaService(b, 5, 8); }},
    {"ModifierAppelOblig(5,vrai)", [](TBaseXiOV& b) { return ModifierAppelObligViaService(b, 5, true); }},
    {"Permuter(5,6,s{1,2},e0)", [](TBaseXiOV& b) {
         // Both outputs start at 0 and must come back as 40, the number the test puts in
         // NumeroCree. A success that leaves either one unset is turned into a failure; a real
         // failure is passed on with its own reason, the outputs unread.
         uint32_t p1 = 0, p2 = 0;
         TStatut s = PermuterViaService(b, 5, 6, KSemaines12, {}, p1, p2);
         return s && (p1 != 40 || p2 != 40) ? TStatut::Echec(QStringLiteral("cours permutés non rendus")) : s;
     }},
};

// A call answers success, or the service's reason for what it raised.
TEST_F(EnveloppesCours, AppelDitLaRaisonDuService)
{
    // Must match the 40 that the Permuter row looks for in both of its outputs.
    FCours.NumeroCree = 40;
    // The two refusals take their expected text from the result objects themselves, so the test
    // follows those messages if they are reworded. The last text is the one the fake gives when it
    // raises, and the wrapper must carry it through unchanged.
    const struct
    {
        TypeLevee Levee;
        QString Raison;
    } levees[] = {
        {TypeLevee::Refus, CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage()},
        {TypeLevee::RefusDroits, CreerPartage<TResultatBaseDroitsInsuffisants>()->GetStrMessage()},
        {TypeLevee::Exception, QStringLiteral("Service d'essai en échec")},
    };
    for (const TCasAppel& cas : KCasAppel) {
        SCOPED_TRACE(cas.Appel);
        // The accepted call is checked before the raising ones because a raising call is written
        // to the journal too, and would add entries to the one expected.
        FCours.Journal.clear();
        FCours.Levee = TypeLevee::Aucune;
        const TStatut fait = cas.Enveloppe(*FBase.Base);
        EXPECT_TRUE(fait.EstSucces()) << fait.Message().toStdString();
        EXPECT_EQ(FCours.Journal, QStringList{QString::fromUtf8(cas.Appel)});
        for (const auto& l : levees) {
            FCours.Levee = l.Levee;
            const TStatut refus = cas.Enveloppe(*FBase.Base);
            EXPECT_FALSE(refus.EstSucces());
            // Guards the next comparison: two empty texts would be equal and prove nothing.
            EXPECT_FALSE(l.Raison.isEmpty());
            EXPECT_EQ(refus.Message(), l.Raison);
        }
    }
}

// ---- result

struct TCasResultatCours
{
    // The one-course rows often name an array call as well, such as
    // ModifierEffectifTableau([1],30,o2): the wrapper sends a list of one.
    const char* Appel; // the call for courses 1, 2 and 3 (or course 1 alone)
    // Also picks the list the test sends: {1,2,3} when true, {1} when false.
    bool SurTableau;   // an empty list calls nothing
    // The wrapper; the count it reports, -1 for none.
    std::function<TStatut(TBaseXiOV&, const Numeros&, int32_t&)> Enveloppe;
};

// Wrappers that report no count write -1, which tells the test to skip the count checks; in this
// table the rows that do report one all work on a list. One-course rows take the first element,
// and 0 stands in for an empty list so that nothing is indexed out of range.
const TCasResultatCours KCasResultat[] = {
    {"ModifierMatiereTableauPere([1],6,o1)", false, [](TBaseXiOV& b, const Numeros& t, int32_t& n) { n = -1; return ModifierMatiereCoursPereViaService(b, t.empty() ? 0 : t[0], 6); }},
    {"ModifierMatiereTableauPere([1,2,3],6,o2)", true, [](TBaseXiOV& b, const Numeros& t, int32_t& n) { n = -1; return ModifierMatiereTableauPereViaService(b, t, 6); }},
    {"RemplacerRessourcesPourTableau([1,2,3],4,[5,6],s{1,2},faux,o2)", true, [](TBaseXiOV& b, const Numeros& t, int32_t& n) { n = -1; Numeros d; return RemplacerRessourcesDesCours(b, t, d, 4, {5, 6}, KSemaines12, false); }},
    {"ModifierEffectifTableau([1],30,o2)", false, [](TBaseXiOV& b, const Numeros& t, int32_t& n) { n = -1; return ModifierEffectifCoursViaService(b, t.empty() ? 0 : t[0], 30); }},
    {"ModifierRegroupementTableau([1],2,o2)", false, [](TBaseXiOV& b, const Numeros& t, int32_t& n) { n = -1; return ModifierRegroupementCoursViaService(b, t.empty() ? 0 : t[0], 2); }},
    {"SupprimerTableau([1],s{1,2},faux,e0,o2)", false, [](TBaseXiOV& b, const Numeros& t, int32_t& n) { n = -1; return SupprimerCoursViaService(b, t.empty() ? 0 : t[0], KSemaines12, {}); }},
    {"VerrouillerTableau([1,2,3],o2)", true, [](TBaseXiOV& b, const Numeros& t, int32_t& n) { return VerrouillerTableauViaService(b, t, n); }},
    {"DeverrouillerTableau([1,2,3],o2)", true, [](TBaseXiOV& b, const Numeros& t, int32_t& n) { return DeverrouillerTableauViaService(b, t, n); }},
    {"ModifierEffectifTableau([1,2,3],30,o2)", true, [](TBaseXiOV& b, const Numeros& t, int32_t& n) { return ModifierEffectifTableauViaService(b, t, 30, n); }},
    {"ModifierStatusExportLumerelTableau([1,2,3],e1,o2)", true, [](TBaseXiOV& b, const Numeros& t, int32_t& n) { return ModifierStatusExportLumerelTableauViaService(b, t, TypeStatusExportationLumerel(1), n); }},
    {"ModifierRegroupementTableau([1,2,3],2,o2)", true, [](TBaseXiOV& b, const Numeros& t, int32_t& n) { return ModifierRegroupementTableauViaService(b, t, 2, n); }},
};

// Success when the service took every course; otherwise the service's reason: what it raised,
// else the reasons of the courses its account refused (not the account's general text), with
// the count of those that went through.
TEST_F(EnveloppesCours, ResultatDitPourquoiLeServiceRefuse)
{
    // Used both as the reason attached to a refused course and as the text expected when the fake
    // raises RefusDroits.
    const IPtr<IResultat> droits = CreerPartage<TResultatBaseDroitsInsuffisants>();
    for (const TCasResultatCours& cas : KCasResultat) {
        SCOPED_TRACE(cas.Appel);
        // Must agree with the list written in the row's expected call.
        const Numeros cours = cas.SurTableau ? Numeros{1, 2, 3} : Numeros{1};
        FCours.Journal.clear();
        FCours.Levee = TypeLevee::Aucune;
        // 99 is neither the marker -1 nor a count that can be expected here, so a wrapper that
        // forgets to write its count fails the check for 3.
        int32_t compte = 99;
        TStatut statut = cas.Enveloppe(*FBase.Base, cours, compte);
        EXPECT_TRUE(statut.EstSucces()) << statut.Message().toStdString();
        EXPECT_EQ(FCours.Journal, QStringList{QString::fromUtf8(cas.Appel)});
        if (compte != -1) {
            EXPECT_EQ(compte, 3);
        }

        // Course 1 is in both lists, so each row meets a refusal: two of three go through on an
        // array, none of one otherwise. No reason is attached to the course, so the general
        // partial-change text is expected.
        FCours.Refuses = {1};
        statut = cas.Enveloppe(*FBase.Base, cours, compte);
        EXPECT_FALSE(statut.EstSucces()) << "an article refused: an error result";
        EXPECT_EQ(statut.Message(), services::MsgModificationTableauPartielle()) << "no reason of its own";
        if (compte != -1) {
            EXPECT_EQ(compte, cas.SurTableau ? 2 : 0);
        }
        // Replaces the fake's own account with one that carries a reason for course 1. That reason
        // must now win over the general text used just before, while the count of 2 is kept.
        FCours.Resultat = test::CompteTableauAvecRefus(cas.SurTableau ? Numeros{2, 3} : Numeros{}, {{1, droits}});
        statut = cas.Enveloppe(*FBase.Base, cours, compte);
        EXPECT_EQ(statut.Message(), droits->GetStrMessage()) << "the refused course's reason";
        if (compte != -1) {
            EXPECT_EQ(compte, 2) << "those that went through, for the caller to tell";
        }
        // Both are put back before the raise, so that the account just used cannot explain the
        // next answers.
        FCours.Resultat = nullptr;
        FCours.Refuses.clear();

        // The same text as the refusal inside the account, reached this time by raising: the
        // caller reads one reason whichever way the service says no.
        FCours.Levee = TypeLevee::RefusDroits;
        EXPECT_EQ(cas.Enveloppe(*FBase.Base, cours, compte).Message(), droits->GetStrMessage());
        FCours.Levee = TypeLevee::Exception;
        EXPECT_EQ(cas.Enveloppe(*FBase.Base, cours, compte).Message(), QStringLiteral("Service d'essai en échec"));
        if (compte != -1) {
            // Nothing went through, so the 2 left from the earlier call has to be overwritten.
            EXPECT_EQ(compte, 0);
        }

        // The fake is still set to raise at this point, so success on an empty list can only mean
        // that it was not called. One-course rows are left out, since they would turn the empty
        // list into course 0.
        if (cas.SurTableau) {
            FCours.Journal.clear();
            EXPECT_TRUE(cas.Enveloppe(*FBase.Base, {}, compte).EstSucces());
            EXPECT_TRUE(FCours.Journal.isEmpty());
        }
    }
}

TEST_F(EnveloppesCours, SuppressionDeTroisCoursDontUnRefuse)
{
    // One course out of three is refused. This wrapper counts failures where the other counted
    // wrappers count successes, so the expected number is 1 and not 2, and the status is a failure
    // although two courses were accepted.
    FCours.Refuses = {12};
    int32_t echecs = 0;
    EXPECT_FALSE(SupprimerTableauViaService(*FBase.Base, {11, 12, 13}, KSemaines12, {}, echecs));
    EXPECT_EQ(echecs, 1);
    // All three courses go in one call. The flag faux is added by the wrapper, as the caller
    // passes none; e0 is the empty set given as {}.
    EXPECT_EQ(FCours.Journal, QStringList{QStringLiteral("SupprimerTableau([11,12,13],s{1,2},faux,e0,o2)")});
}

TEST_F(EnveloppesCours, FractionnerRendLesDeuxCoursAuDemandeur)
{
    // The order matters: the first number goes to dans and the second to hors. They differ so that
    // a swap would be seen.
    FCours.Sorties = {31, 32};
    uint32_t dans = 0, hors = 0;
    EXPECT_TRUE(FractionnerViaService(*FBase.Base, 5, KSemaines12, 2, dans, hors));
    EXPECT_EQ(dans, 31u);
    EXPECT_EQ(hors, 32u);
    // The refusal is handed back as a result here, not raised, so the wrapper has to read the
    // reason out of the returned object.
    FCours.Resultat = CreerPartage<TResultatBaseModificationElementImpossible>();
    EXPECT_EQ(FractionnerViaService(*FBase.Base, 5, KSemaines12, 2, dans, hors).Message(), FCours.Resultat->GetStrMessage());
    FCours.Resultat = nullptr;
}

// ---- counts of successes and value

TEST_F(EnveloppesCours, NombresDeSuccesEtValeurs)
{
    const IPtr<IResultat> droits = CreerPartage<TResultatBaseDroitsInsuffisants>();
    // Three wrappers put behind one signature: the count is returned and the status goes out
    // through the pointer. With a null pointer only the count is looked at.
    const std::function<int32_t(const Numeros&, TStatut*)> comptes[] = {
        [this](const Numeros& t, TStatut* s) { int32_t n = 0; Rendre(s, ModifierProprietesPlacementTableauViaService(*FBase.Base, t, true, TypeMobiliteCours::Mobile, n)); return n; },
        [this](const Numeros& t, TStatut* s) { int32_t n = 0; Rendre(s, ModifierMobiliteTableauViaService(*FBase.Base, t, true, n)); return n; },
        [this](const Numeros& t, TStatut* s) { int32_t n = 0; Rendre(s, ModifierAppelObligTableauViaService(*FBase.Base, t, false, n)); return n; },
    };
    for (const auto& compte : comptes) {
        // The loop body ends on a raising service, so the next wrapper needs this put back before
        // its first call.
        FCours.Levee = TypeLevee::Aucune;
        FCours.Refuses = {2};
        EXPECT_EQ(compte({1, 2, 3}, nullptr), 2);
        // The count of those that went through, and why the others did not.
        FCours.Resultat = test::CompteTableauAvecRefus({1, 3}, {{2, droits}});
        TStatut statut;
        EXPECT_EQ(compte({1, 2, 3}, &statut), 2);
        EXPECT_EQ(statut.Message(), droits->GetStrMessage());
        FCours.Resultat = nullptr;
        FCours.Refuses.clear();
        // The status begins as a failure so that success has to be written; a wrapper that left it
        // alone would keep the text "avant".
        statut = TStatut::Echec(QStringLiteral("avant"));
        EXPECT_EQ(compte({1, 2, 3}, &statut), 3);
        EXPECT_TRUE(statut.EstSucces());
        // Emptied after the calls above, so that a call made for the empty list would stand out.
        FCours.Journal.clear();
        statut = TStatut::Echec(QStringLiteral("avant"));
        EXPECT_EQ(compte({}, &statut), 0);
        EXPECT_TRUE(statut.EstSucces()) << "an empty list succeeds";
        EXPECT_TRUE(FCours.Journal.isEmpty()) << "and calls nothing";
        // A raise brings the count to 0 and gives its own text, unlike the partial refusal above,
        // which keeps the count of 2.
        FCours.Levee = TypeLevee::Exception;
        EXPECT_EQ(compte({1, 2, 3}, &statut), 0);
        EXPECT_EQ(statut.Message(), QStringLiteral("Service d'essai en échec"));
    }
    // From here on the wrappers give back a number, not a count. The journal is emptied because
    // the checks below read entries by position and rely on the total.
    FCours.Levee = TypeLevee::Aucune;
    FCours.Journal.clear();
    FCours.NumeroCree = 44;
    EXPECT_EQ(ModifierMatiereViaService(*FBase.Base, 5, 6, KSemaines12).Valeur(), 44u);
    // The first number is the value returned and the second the part left outside the placement.
    // The plain wrapper has no output for 46; the variant with hors hands it over.
    FCours.Sorties = {45, 46};
    EXPECT_EQ(ModifierPlaceSurDomaineViaService(*FBase.Base, 5, 12, TypeEtatCours::Impose, KSemaines12, false, true, false, {},
                                                KSemaines12, true)
                  .Valeur(),
              45u);
    uint32_t hors = 0;
    EXPECT_EQ(ModifierPlaceSurDomaineAvecHorsPlacementViaService(*FBase.Base, 5, hors, 12, TypeEtatCours::Pose, KSemaines12, false,
                                                                 false, true, {}, KSemaines12, false)
                  .Valeur(),
              45u);
    EXPECT_EQ(hors, 46u);
    // Entry 0 is the ModifierMatiere call and entry 1 the first ModifierPlaceSurDomaine call, in
    // the order made above. The second text pins down the run of flags, where a swap would
    // otherwise be easy to miss.
    EXPECT_EQ(FCours.Journal[0], QStringLiteral("ModifierMatiere(5,6,s{1,2})"));
    EXPECT_EQ(FCours.Journal[1],
              QStringLiteral("ModifierPlaceSurDomaine(5,12,e1,s{1,2},faux,vrai,faux,e0,s{1,2},vrai)"));
    TypeParamModifDomaineRessource p;
    p.Initialiser();
    // Starts from 99 so that a wrapper which does not write its output is caught: the expected
    // values are 0 and 45.
    const auto domaineRessource = [this, &p](const Numeros& ACours) {
        uint32_t m = 99;
        (void)ModifierDomaineRessourceTableauViaService(*FBase.Base, 8, ACours, p, m); // the number alone here
        return m;
    };
    EXPECT_EQ(domaineRessource({}), 0u) << "an empty list";
    // Still the three calls made above, one ModifierMatiere and two ModifierPlaceSurDomaine: the
    // empty list added none.
    EXPECT_EQ(FCours.Journal.size(), 3);
    EXPECT_EQ(domaineRessource({1, 2}), 45u);
    // A failed answer holds no number, so the first wrapper falls back to the 0 given to ValeurOu,
    // and the second writes 0 over its 99.
    FCours.Levee = TypeLevee::Exception;
    EXPECT_EQ(ModifierMatiereViaService(*FBase.Base, 5, 6, KSemaines12).ValeurOu(0), 0u);
    EXPECT_EQ(domaineRessource({1, 2}), 0u);
}

TEST_F(EnveloppesCours, ReponsesMultiplesDeDisponibilite)
{
    // Fully treated, partly treated and protected, in that order. They add up to 4 + 2 + 1 = 7,
    // the number of courses sent, and differ from one another so that two swapped fields would
    // show.
    FCours.Sorties = {4, 2, 1};
    TypeReponseMultipleModificationDispo r;
    EXPECT_TRUE(AjouterUneDisponibiliteTableauViaService(*FBase.Base, {1, 2, 3, 4, 5, 6, 7}, TypeGenreDisponibilite::GRVoeu,
                                                         KSemaines12, 0, 4, 1, 3, r));
    EXPECT_EQ(r.NbArticlesTotalementTraites, 4u);
    EXPECT_EQ(r.NbArticlesTraitesPartiellement, 2u);
    EXPECT_EQ(r.NbArticlesProteges, 1u);
    EXPECT_EQ(FCours.Journal.last(), QStringLiteral("AjouterUneDisponibiliteTableau([1,2,3,4,5,6,7],e0,s{1,2},0,4,1,3,o2)"));
    FCours.Levee = TypeLevee::Exception;
    TypeReponseMultipleModificationDispo e;
    // An old value is left in the answer on purpose: after a raise the three counts must all be
    // back to 0, which the sum below checks at once.
    e.NbArticlesProteges = 9;
    EXPECT_FALSE(EnleverUneDisponibiliteTableauViaService(*FBase.Base, {1}, TypeGenreDisponibilite::GRVoeu, KSemaines12, 0, 4, 1, 3,
                                                          e));
    EXPECT_EQ(e.NbArticlesTotalementTraites + e.NbArticlesTraitesPartiellement + e.NbArticlesProteges, 0u);

    // Some courses refused: the counts the service gave, and why the others were refused.
    const IPtr<IResultat> droits = CreerPartage<TResultatBaseDroitsInsuffisants>();
    FCours.Levee = TypeLevee::Aucune;
    // The account and the outputs tell the same story: course 1 treated, course 2 refused for its
    // rights, so the counts are 1, 0 and 1. They must reach the caller even though the status is a
    // failure, whereas a raise wipes them.
    FCours.Resultat = test::CompteTableauAvecRefus({1}, {{2, droits}});
    FCours.Sorties = {1, 0, 1};
    TypeReponseMultipleModificationDispo p;
    const TStatut statut = EnleverUneDisponibiliteTableauViaService(*FBase.Base, {1, 2}, TypeGenreDisponibilite::GRVoeu, KSemaines12,
                                                                    0, 4, 1, 3, p);
    EXPECT_EQ(p.NbArticlesTotalementTraites, 1u);
    EXPECT_EQ(p.NbArticlesProteges, 1u);
    EXPECT_EQ(statut.Message(), droits->GetStrMessage());
    FCours.Resultat = nullptr;
}

// ---- pre-checks

TEST_F(EnveloppesCours, ChangementDeSemainesVideNEnvoieRien)
{
    // Initialiser puts the parameters in a state that asks for no change. The wrapper sees this
    // and answers success without calling the service, even though courses were given.
    TypeParamModifExistenceCours p;
    p.Initialiser();
    // The 9 must go: with nothing to change the destination is emptied, whereas the array wrappers
    // tested above keep it when their list is empty.
    Numeros destination{9};
    EXPECT_TRUE(ModifierDomainesTableauViaService(*FBase.Base, {1, 2}, p, destination)) << "nothing to change";
    EXPECT_TRUE(destination.empty());
    EXPECT_TRUE(FCours.Journal.isEmpty());

    // One field set is enough to make it a real change. The empty list must then be what stops the
    // first call below, and the list {1,2} is sent.
    p.NouvNbSeances = 1;
    EXPECT_TRUE(ModifierDomainesTableauViaService(*FBase.Base, {}, p, destination)) << "no course";
    EXPECT_TRUE(FCours.Journal.isEmpty());
    EXPECT_TRUE(ModifierDomainesTableauViaService(*FBase.Base, {1, 2}, p, destination));
    // Only the name of the operation is compared, as this test is about whether a call is made,
    // not about its arguments.
    EXPECT_EQ(FCours.Operations(), QStringList{QStringLiteral("ModifierDomainesTableau")});
    EXPECT_EQ(destination, (Numeros{1, 2}));

    // The count goes back to 0 so that the weeks to remove are the only change left. The journal
    // growing to 2 entries shows that this field alone is enough for a call, and that the raising
    // call was recorded.
    p.NouvNbSeances = 0;
    p.DCAEnlever = KSemaines12;
    FCours.Levee = TypeLevee::Exception;
    const TStatut echec = ModifierDomainesTableauViaService(*FBase.Base, {1, 2}, p, destination);
    EXPECT_EQ(echec.Message(), QStringLiteral("Service d'essai en échec"));
    EXPECT_EQ(FCours.Journal.size(), 2);
    // Another difference from the array wrappers, which give back the courses received when the
    // service raises.
    EXPECT_TRUE(destination.empty()) << "empty after a failure";
}

TEST_F(EnveloppesCours, CompactageRetenuSousLeVerrou)
{
    // The lock is taken without naming a base, so it is not tied to this fixture. It has to be
    // released in the same test, or later compaction calls could be held back; the checks before
    // the release are EXPECTs, which let the test run on to it.
    VerrouillerCompactage();
    // Held back is not refused: under the lock the wrapper succeeds and gives back the course
    // received, so callers go on as if it had been compacted.
    EXPECT_EQ(CompacterCoursViaService(*FBase.Base, 5).Valeur(), 5u);
    Numeros destination;
    EXPECT_TRUE(CompacterTableauViaService(*FBase.Base, {5, 6}, destination));
    EXPECT_EQ(destination, (Numeros{5, 6}));
    EXPECT_TRUE(CompacterTousLesCoursPeres(*FBase.Base));
    // One check for all three calls made under the lock: the single course, the list and the whole
    // base.
    EXPECT_TRUE(FCours.Journal.isEmpty());

    DeverrouillerCompactage();
    // A number that was not sent, so that the destination can only come from the service and not
    // from the list {5,6}.
    FCours.Destination = Numeros{8};
    EXPECT_TRUE(CompacterTableauViaService(*FBase.Base, {5, 6}, destination));
    EXPECT_EQ(destination, Numeros{8});
    // On a raise the destination goes back to the courses given, replacing the 8 left by the
    // previous call.
    FCours.Levee = TypeLevee::Exception;
    const TStatut echec = CompacterTableauViaService(*FBase.Base, {5, 6}, destination);
    EXPECT_EQ(echec.Message(), QStringLiteral("Service d'essai en échec"));
    EXPECT_EQ(destination, (Numeros{5, 6}));
}

TEST_F(EnveloppesCours, CompacterTousLesCoursPeresEnvoieLesPeresDeLaBase)
{
    // One course of each kind is made: a parent, its child and a simple course. Only the parent's
    // number may appear in the call. The numbers come from the base, so the expected text is built
    // from them.
    const uint32_t pere = FBase.Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, 0, 2, KSemaines12);
    const uint32_t fils = FBase.Cours(TypeParenteCours::CoursFils, TypeEtatCours::Pose, 0, 2, KSemaines12);
    (void)FBase.Parente(pere, fils);
    (void)FBase.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 3, 2, KSemaines12);
    EXPECT_TRUE(CompacterTousLesCoursPeres(*FBase.Base));
    EXPECT_EQ(FCours.Journal, QStringList{QStringLiteral("CompacterTableau([%1],o2)").arg(pere)});
}

// ---- creation

// Each creation answers the course the service made and leaves the course cursor where it was; a
// refusal answers the service's reason.
TEST_F(EnveloppesCours, CreationRendLeNouveauCoursEtLaisseLeCurseur)
{
    const TypeDomaine semaines = KSemaines12;
    // The course on which the cursor is placed before each creation, and where it must still be
    // afterwards.
    const uint32_t existant = FBase.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, semaines);
    // Resource 9 is given week 3 only, outside the course's weeks 1 and 2. The expected calls show
    // [9] with s{3}, so the wrapper must pass a resource's own weeks on unchanged. The row that
    // gives bare numbers gets s{1,2} for each resource instead.
    TAssociationCardinalDomaine ressources;
    (void)ressources.AjouterDomaine(9, test::TBaseEssaiVide::Semaines(3, 3));
    const struct
    {
        // Told apart by what the caller supplies: bare resource numbers, or resources with their
        // weeks, for a course not placed or placed. In the expected calls the unplaced course has
        // s{} where the placed one has s{1,2}.
        const char* Nom;
        std::function<TStatutOu<uint32_t>()> Creer;
        QString Appel; // what the service received
    } cas[] = {
        // A resource listed twice is sent once, in key order; the course's weeks fixed by the wrapper.
        {"avec ressources", [&] { return CreerCoursAvecRessourcesViaService(*FBase.Base, 3, 2, {8, 7, 8}, semaines, false); },
         QStringLiteral("Creer(3,2,[7,8],[s{1,2},s{1,2}],faux,s{1,2},s{1,2},i2,faux,faux,e0)")},
        {"non place", [&] { return CreerCoursNonPlaceViaService(*FBase.Base, 3, 1, ressources, true, semaines, 1, true); },
         QStringLiteral("Creer(3,1,[9],[s{3}],vrai,s{},s{1,2},i1,vrai,vrai,e0)")},
        {"place", [&] { return CreerCoursViaService(*FBase.Base, 3, 2, ressources, semaines, false); },
         QStringLiteral("Creer(3,2,[9],[s{3}],faux,s{1,2},s{1,2},i2,faux,faux,e0)")},
    };
    const struct
    {
        TypeLevee Levee;
        QString Raison;
    } levees[] = {
        {TypeLevee::Refus, CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage()},
        {TypeLevee::RefusDroits, CreerPartage<TResultatBaseDroitsInsuffisants>()->GetStrMessage()},
        {TypeLevee::Exception, QStringLiteral("Service d'essai en échec")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The cursor checks below mean nothing if the course cannot be reached, so the test stops
        // here in that case. Done again for each row, so that each starts from the same position.
        ASSERT_TRUE(FBase.Base->XiCours()->_Courant()->Acceder(existant));
        uint32_t fait = 0;
        // Makes a real course in the base and notes its number in fait, then puts the cursor back
        // on the older course. A wrapper that read its answer from the cursor would give existant,
        // not the new number. The lambda refers to fait, which lives for one turn of the loop, and
        // is replaced further down before that turn ends.
        FCours.Creation = [&] {
            fait = FBase.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, semaines);
            // The service may move the cursor while it makes the course: the answer does not.
            (void)FBase.Base->XiCours()->_Courant()->Acceder(existant);
            return fait;
        };
        FCours.Journal.clear();
        const TStatutOu<uint32_t> cree = c.Creer();
        // Stops the test on failure because the lines below read the value, which a failed answer
        // does not have.
        ASSERT_TRUE(cree) << cree.Message().toStdString();
        EXPECT_NE(cree.Valeur(), existant);
        EXPECT_EQ(cree.Valeur(), fait);
        EXPECT_EQ(FBase.Base->XiCours()->_Courant()->Numero(), existant) << "the cursor stays where it was";
        EXPECT_EQ(FCours.Journal, QStringList{c.Appel});
        // The three ways of failing must each carry their own reason and leave the cursor alone as
        // well.
        for (const auto& l : levees) {
            FCours.Levee = l.Levee;
            const TStatutOu<uint32_t> refus = c.Creer();
            EXPECT_FALSE(refus);
            EXPECT_EQ(refus.Message(), l.Raison);
            EXPECT_EQ(FBase.Base->XiCours()->_Courant()->Numero(), existant);
        }
        // Raising is switched off first, so that the missing number alone causes the failure.
        FCours.Levee = TypeLevee::Aucune;
        // A service that answers no number without raising: a failure, never course 0.
        FCours.Creation = [] { return 0u; };
        EXPECT_EQ(c.Creer().Message(), services::MsgEchecServiceSansRaison());
    }
}

TEST_F(EnveloppesCours, CreationDUneRelationDeCours)
{
    const uint32_t cours = FBase.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, KSemaines12);
    const uint32_t ressource = FBase.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    uint32_t faite = 0;
    // Creates the relation when the service is called and keeps its number, so that the wrapper's
    // answer can be compared with what was really made.
    FCours.Creation = [&] { return faite = FBase.RelationCours(cours, ressource, KSemaines12); };
    // Read before the call, as the fake's creation and the wrapper's search for the new relation
    // could both move this cursor.
    const uint32_t courante = FBase.Base->XiRelationCours()->_Courant()->Numero();
    const TStatutOu<uint32_t> relation = CreerRelationCoursViaService(*FBase.Base, cours, ressource, KSemaines12);
    ASSERT_TRUE(relation) << relation.Message().toStdString();
    EXPECT_EQ(relation.Valeur(), faite);
    // The final vrai comes from the wrapper, since the caller passes no such flag.
    EXPECT_EQ(FCours.Journal, QStringList{QStringLiteral("CreerRelationCours(%1,%2,s{1,2},vrai)").arg(cours).arg(ressource)});
    EXPECT_EQ(FBase.Base->XiRelationCours()->_Courant()->Numero(), courante) << "no cursor moves";
    FCours.Levee = TypeLevee::Exception;
    EXPECT_FALSE(CreerRelationCoursViaService(*FBase.Base, cours, ressource, KSemaines12));
}

// ---- refusals told

// A wrapper that takes a status answers the service's reason with its failure value, and success
// when the call went through.
TEST_F(EnveloppesCours, LesEnveloppesAvecStatutDisentPourquoiLeServiceRefuse)
{
    const uint32_t cours = FBase.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, KSemaines12);
    const uint32_t ressource = FBase.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    // Creating a relation needs one that the table really holds: the wrapper looks the number up
    // and answers a failure when it is not there, as the 999 case at the end of this test shows.
    // The other rows can do with the plain number 44.
    const auto nouvelleRelation = [&] { return FBase.RelationCours(cours, ressource, KSemaines12); };
    const auto unNumero = [] { return 44u; };
    TypeParamModifDomaineRessource domaineRessource;
    domaineRessource.Initialiser();
    const struct
    {
        const char* Nom;
        // Left null for the rows that work on lists, which give back courses and not a new number.
        std::function<uint32_t()> Creation; // what the service makes when it accepts
        // Each row joins two conditions: the status is a success and the value is a plausible one.
        // A wrapper that answers success with an empty count or a zero number therefore fails too.
        std::function<bool(TStatut*)> Reussit; // the call with the status given: its value is not a failure
    } enveloppes[] = {
        {"CreerRelationCours", nouvelleRelation,
         [&](TStatut* s) { return Rendre(s, CreerRelationCoursViaService(*FBase.Base, cours, ressource, KSemaines12).Statut()); }},
        {"RendreNonPlacableTableau", nullptr,
         [this](TStatut* s) {
             Numeros d;
             int32_t n = 0;
             // Rendre comes first so that the status is handed out even when the call fails. Both
             // courses must have gone through for the count to be 2.
             return Rendre(s, RendreNonPlacableTableauViaService(*FBase.Base, {1, 2}, d, n)) && n == 2;
         }},
        {"RendrePlacableTableau", nullptr,
         [this](TStatut* s) {
             Numeros d;
             int32_t n = 0;
             return Rendre(s, RendrePlacableTableauViaService(*FBase.Base, {1, 2}, d, n)) && n == 2;
         }},
        {"ModifierMatiere", unNumero,
         [this](TStatut* s) {
             const TStatutOu<uint32_t> r = ModifierMatiereViaService(*FBase.Base, 5, 6, KSemaines12);
             // The order of the two conditions matters: the value is read only once the status is
             // known to be a success.
             return Rendre(s, r.Statut()) && r.Valeur() != 0;
         }},
        {"ModifierPlaceSurDomaine", unNumero,
         [this](TStatut* s) {
             const TStatutOu<uint32_t> r = ModifierPlaceSurDomaineViaService(
                 *FBase.Base, 5, 12, TypeEtatCours::Pose, KSemaines12, false, false, false, {}, KSemaines12, false);
             return Rendre(s, r.Statut()) && r.Valeur() != 0;
         }},
        {"ModifierPlaceSurDomaineAvecHorsPlacement", unNumero,
         [this](TStatut* s) {
             uint32_t h = 0;
             const TStatutOu<uint32_t> r = ModifierPlaceSurDomaineAvecHorsPlacementViaService(
                 *FBase.Base, 5, h, 12, TypeEtatCours::Pose, KSemaines12, false, false, false, {}, KSemaines12, false);
             return Rendre(s, r.Statut()) && r.Valeur() != 0;
         }},
        {"ModifierDomaineRessourceTableau", unNumero,
         [&](TStatut* s) {
             // Here the number comes back through m and not in the answer, so it can be tested
             // whatever the status.
             uint32_t m = 0;
             return Rendre(s, ModifierDomaineRessourceTableauViaService(*FBase.Base, 8, {1, 2}, domaineRessource, m)) && m != 0;
         }},
    };
    const struct
    {
        TypeLevee Levee;
        QString Raison;
    } levees[] = {
        {TypeLevee::Refus, CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage()},
        {TypeLevee::RefusDroits, CreerPartage<TResultatBaseDroitsInsuffisants>()->GetStrMessage()},
        {TypeLevee::Exception, QStringLiteral("Service d'essai en échec")},
    };
    for (const auto& e : enveloppes) {
        SCOPED_TRACE(e.Nom);
        FCours.Creation = e.Creation;
        // The fake's creation stays in place during the raises, so a failure cannot come from a
        // missing number.
        for (const auto& l : levees) {
            FCours.Levee = l.Levee;
            // Set to success beforehand so that the failure has to come from the wrapper. Further
            // down it is the reverse: the status starts as a failure and must become a success.
            TStatut statut = TStatut::Succes();
            EXPECT_FALSE(e.Reussit(&statut));
            EXPECT_FALSE(statut.EstSucces());
            EXPECT_FALSE(l.Raison.isEmpty());
            EXPECT_EQ(statut.Message(), l.Raison);
            EXPECT_FALSE(e.Reussit(nullptr)) << "no status: the same failure value";
        }
        FCours.Levee = TypeLevee::Aucune;
        TStatut statut = TStatut::Echec(QStringLiteral("avant"));
        EXPECT_TRUE(e.Reussit(&statut));
        EXPECT_TRUE(statut.EstSucces()) << statut.Message().toStdString();
    }
    // A course the service lists as refused in its account: the count says it, the status why.
    FCours.Refuses = {2};
    Numeros destination;
    int32_t n = 0;
    TStatut statut = RendrePlacableTableauViaService(*FBase.Base, {2}, destination, n);
    // The only course sent is refused, so the count is 0, and the status is a failure even though
    // the service did not raise. The text is only checked for being there; its exact wording is
    // compared in other tests.
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(statut.EstSucces());
    EXPECT_FALSE(statut.Message().isEmpty());
    // The resource's weeks changed on some courses: the value the service gave, and why the others
    // were refused; an empty list calls nothing and succeeds.
    FCours.Creation = unNumero;
    // Course 1 goes through and course 2 is refused for its rights. The number 44 is still handed
    // over beside the failure, unlike after a raise, where it comes back as 0.
    FCours.Resultat = test::CompteTableauAvecRefus({1}, {{2, CreerPartage<TResultatBaseDroitsInsuffisants>()}});
    uint32_t modifies = 0;
    statut = ModifierDomaineRessourceTableauViaService(*FBase.Base, 8, {1, 2}, domaineRessource, modifies);
    EXPECT_EQ(modifies, 44u);
    EXPECT_EQ(statut.Message(), CreerPartage<TResultatBaseDroitsInsuffisants>()->GetStrMessage());
    FCours.Resultat = nullptr;
    FCours.Journal.clear();
    statut = TStatut::Echec(QStringLiteral("avant"));
    statut = ModifierDomaineRessourceTableauViaService(*FBase.Base, 8, {}, domaineRessource, modifies);
    // The 44 from the previous call must not stay: an empty list writes 0.
    EXPECT_EQ(modifies, 0u);
    EXPECT_TRUE(statut.EstSucces());
    EXPECT_TRUE(FCours.Journal.isEmpty());
    // A relation number that the relation table does not hold: no number taken, and said so.
    FCours.Creation = [] { return 999u; };
    statut = CreerRelationCoursViaService(*FBase.Base, cours, ressource, KSemaines12).Statut();
    EXPECT_FALSE(statut);
    EXPECT_EQ(statut.Message(), acces::MsgCreeIntrouvable()) << "a relation the table does not hold is no success";
    // A service that answers no number without raising: a failure, not "made but not found".
    FCours.Creation = [] { return 0u; };
    statut = CreerRelationCoursViaService(*FBase.Base, cours, ressource, KSemaines12).Statut();
    EXPECT_FALSE(statut);
    EXPECT_EQ(statut.Message(), services::MsgEchecServiceSansRaison());
}

// A partial state change or duplication: the count and the destination of what went through,
// and a failure carrying the refused courses' reasons, each once, in the order met; a full
// success says nothing.
TEST_F(EnveloppesCours, UneOperationPartielleDitLesRaisonsDesCoursRefuses)
{
    const IPtr<IResultat> droits = CreerPartage<TResultatBaseDroitsInsuffisants>();
    const IPtr<IResultat> impossible = CreerPartage<TResultatBaseModificationElementImpossible>();
    // Courses 2 and 4 share one reason and 3 has another. Met in the order 2, 3, 4, they give two
    // lines, since the repeat for course 4 is dropped. The separator is part of the text compared.
    const QString raisons = droits->GetStrMessage() + QStringLiteral("\r\n") + impossible->GetStrMessage();
    const struct
    {
        const char* Nom;
        // The duplication wrapper reports no count, so its row answers -1 and the count check is
        // skipped.
        std::function<int32_t(Numeros&, TStatut&)> Appel; // the count, -1 for none
    } operations[] = {
        {"non plaçable", [this](Numeros& d, TStatut& s) { int32_t n = 0; s = RendreNonPlacableTableauViaService(*FBase.Base, {1, 2, 3, 4}, d, n); return n; }},
        {"plaçable", [this](Numeros& d, TStatut& s) { int32_t n = 0; s = RendrePlacableTableauViaService(*FBase.Base, {1, 2, 3, 4}, d, n); return n; }},
        {"duplication", [this](Numeros& d, TStatut& s) { s = DupliquerTableauViaService(*FBase.Base, {1, 2, 3, 4}, KSemaines12, d); return -1; }},
    };
    for (const auto& o : operations) {
        SCOPED_TRACE(o.Nom);
        // Refuses and the account describe the same outcome, course 1 accepted and 2, 3 and 4
        // refused. Keep the two in step when changing either, as the checks cover the destination
        // as well as the reasons.
        FCours.Refuses = {2, 3, 4};
        FCours.Resultat = test::CompteTableauAvecRefus({1}, {{2, droits}, {3, impossible}, {4, droits}});
        Numeros destination;
        TStatut statut;
        const int32_t n = o.Appel(destination, statut);
        if (n != -1) {
            EXPECT_EQ(n, 1);
        }
        EXPECT_EQ(destination, Numeros{1}) << "what went through, for the caller to go on with";
        EXPECT_FALSE(statut.EstSucces());
        EXPECT_EQ(statut.Message(), raisons);

        // Refused without a reason of their own: the account's text.
        FCours.Resultat = test::CompteTableauAvecRefus({1}, {{2, nullptr}, {3, nullptr}, {4, nullptr}});
        (void)o.Appel(destination, statut);
        // Three refusals with a null reason must give the general text, not empty lines joined
        // together.
        EXPECT_EQ(statut.Message(), services::MsgModificationTableauPartielle());

        // The full success is tried last and on the same destination, which must now hold all four
        // courses and not the single one left from before.
        FCours.Refuses.clear();
        FCours.Resultat = test::CompteTableauAvecRefus({1, 2, 3, 4}, {});
        statut = TStatut::Echec(QStringLiteral("avant"));
        (void)o.Appel(destination, statut);
        EXPECT_TRUE(statut.EstSucces()) << statut.Message().toStdString();
        EXPECT_EQ(destination, (Numeros{1, 2, 3, 4}));
    }
    FCours.Resultat = nullptr;
}

// The one-course, array, compaction, weeks and availability wrappers answer, through their
// status, the service's reason: what it raised, else the refusal its account keeps for a course;
// success when the change went through, and for an empty list, which calls nothing.
TEST_F(EnveloppesCours, UnRefusDuServiceDitSaRaisonPourChaqueFamille)
{
    using TAppel = std::function<TStatut(const Numeros&)>;
    // Gives a one-course wrapper the same shape as a list wrapper: the first course is sent and
    // only the status kept. The wrapper is captured by copy because the returned function is
    // called long after this parameter is gone.
    const auto unCours = [](std::function<TStatutOu<uint32_t>(uint32_t)> AEnveloppe) -> TAppel {
        return [AEnveloppe](const Numeros& t) { return AEnveloppe(t.empty() ? 0 : t.front()).Statut(); };
    };
    // Gives the wrapper a destination and a count of its own and then drops them, as only the
    // reason matters in this test.
    const auto tableau = [](std::function<TStatut(const Numeros&, Numeros&, int32_t&)> AEnveloppe) -> TAppel {
        return [AEnveloppe](const Numeros& t) {
            Numeros d;
            int32_t n = 0;
            return AEnveloppe(t, d, n);
        };
    };
    TypeParamModifExistenceCours semaines;
    semaines.Initialiser();
    // Without a change to make, the weeks wrapper would succeed without calling the service, and
    // the refusals expected below would not be seen.
    semaines.NouvNbSeances = 1;
    const struct
    {
        const char* Nom;
        TAppel Appel;
        // When false, the empty-list step is skipped: the one-course adapter would send course 0
        // instead of sending nothing.
        bool UneListe; // an empty list calls nothing
    } enveloppes[] = {
        {"pondération", unCours([this](uint32_t c) { return ModifierPonderationCoursViaService(*FBase.Base, c, 3, KSemaines12); }), false},
        {"typologie", unCours([this](uint32_t c) { return ModifierTypologieCoursViaService(*FBase.Base, c, 4, KSemaines12); }), false},
        {"site", unCours([this](uint32_t c) { return ModifierSiteCoursViaService(*FBase.Base, c, 2, KSemaines12); }), false},
        {"dépositionnement", unCours([this](uint32_t c) { return DepositionnerCoursViaService(*FBase.Base, c, {}, KSemaines12); }), false},
        {"compactage", unCours([this](uint32_t c) { return CompacterCoursViaService(*FBase.Base, c); }), false},
        {"pondérations", tableau([this](const Numeros& t, Numeros& d, int32_t& n) { return ModifierPonderationTableauViaService(*FBase.Base, t, 3, KSemaines12, d, n); }), true},
        {"mémos", tableau([this](const Numeros& t, Numeros& d, int32_t& n) { return ModifierMemoTableauViaService(*FBase.Base, t, QStringLiteral("note"), KSemaines12, d, n); }), true},
        {"durées", tableau([this](const Numeros& t, Numeros& d, int32_t& n) { return ModifierDureeTableauViaService(*FBase.Base, t, 2, true, false, KSemaines12, d, n); }), true},
        {"dépositionnements", tableau([this](const Numeros& t, Numeros& d, int32_t& n) { return DepositionnerTableauViaService(*FBase.Base, t, {}, KSemaines12, d, n); }), true},
        {"compactages", [&](const Numeros& t) { Numeros d; return CompacterTableauViaService(*FBase.Base, t, d); }, true},
        {"semaines", [&](const Numeros& t) { Numeros d; return ModifierDomainesTableauViaService(*FBase.Base, t, semaines, d); }, true},
        {"disponibilités", [this](const Numeros& t) {
             TypeReponseMultipleModificationDispo r;
             return AjouterUneDisponibiliteTableauViaService(*FBase.Base, t, TypeGenreDisponibilite::GRVoeu, KSemaines12, 0, 4, 1, 3, r);
         }, true},
    };
    const IPtr<IResultat> droits = CreerPartage<TResultatBaseDroitsInsuffisants>();
    const struct
    {
        TypeLevee Levee;
        QString Raison;
    } levees[] = {
        {TypeLevee::Refus, CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage()},
        {TypeLevee::RefusDroits, droits->GetStrMessage()},
        {TypeLevee::Exception, QStringLiteral("Service d'essai en échec")},
    };
    for (const auto& e : enveloppes) {
        SCOPED_TRACE(e.Nom);
        for (const auto& l : levees) {
            // Raised first, refused in the account next: the two ways the service can say no must
            // both end in a reason on the status.
            FCours.Levee = l.Levee;
            const TStatut s = e.Appel({2});
            EXPECT_FALSE(s.EstSucces());
            EXPECT_EQ(s.Message(), l.Raison);
        }
        FCours.Levee = TypeLevee::Aucune;
        // Refused in the service's account rather than raised: the course's own reason.
        FCours.Refuses = {2};
        // No course accepted and course 2 refused with its reason, in line with Refuses just
        // above.
        FCours.Resultat = test::CompteTableauAvecRefus({}, {{2, droits}});
        EXPECT_EQ(e.Appel({2}).Message(), droits->GetStrMessage());
        FCours.Refuses.clear();
        FCours.Resultat = nullptr;
        // The same call with all obstacles removed, which shows that the failures above came from
        // the steering fields and not from the arguments.
        const TStatut accepte = e.Appel({2});
        EXPECT_TRUE(accepte.EstSucces()) << accepte.Message().toStdString();
        if (e.UneListe) {
            FCours.Journal.clear();
            // Set to raise before the empty list is sent, so a wrapper that called the service
            // anyway would both fail and leave a journal entry.
            FCours.Levee = TypeLevee::Exception;
            EXPECT_TRUE(e.Appel({}).EstSucces());
            EXPECT_TRUE(FCours.Journal.isEmpty()) << FCours.Journal.join(QLatin1Char('|')).toStdString();
            FCours.Levee = TypeLevee::Aucune;
        }
    }
}

// ---- a second base

// Asked over a second base while the fixture's is the open one, each kind of wrapper calls the
// course service of the base it is given, never the open base's, and a refusal answers that
// service's reason; the open base's relation cursor stays where it was.
TEST_F(EnveloppesCours, SurUneSecondeBaseChaqueFamilleAppelleLeServiceDeCetteBase)
{
    // Built from the fixture's base, which stays the open one. The second base gets its own set of
    // fakes, registered and then attached in the same order as in the fixture.
    test::TBaseEssaiSeconde seconde(FBase);
    test::TServicesEssai services;
    services.EnregistrerTout();
    services.Attacher(seconde.Base);
    test::TServiceCoursEssai& autre = *services.Cours;
    // Any number but 0 would do for the creation row: a creation that gives back 0 is answered as
    // a failure.
    autre.NumeroCree = 41;
    // Made in the second base, like the resource below, because the relation row needs both to
    // exist where the wrapper looks for the new relation.
    const uint32_t cours = seconde.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, KSemaines12);
    const uint32_t ressource = seconde.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    const uint32_t relationOuverte = FBase.Base->XiRelationCours()->_Courant()->Numero();
    const struct
    {
        const char* Nom;
        // Takes the base as a parameter, so that the base passed is the one thing that decides
        // which service gets the call.
        std::function<TStatut(TBaseXiOV&)> Appel;
        QString Journal; // what the second base's service received
    } cas[] = {
        {"un cours", [](TBaseXiOV& b) { return ModifierSiteCoursViaService(b, 5, 2, KSemaines12).Statut(); },
         QStringLiteral("ModifierSiteTableau([5],2,s{1,2},o1)")},
        {"tableau",
         [](TBaseXiOV& b) {
             Numeros d;
             int32_t n = 0;
             return ModifierMemoTableauViaService(b, {1, 2}, QStringLiteral("note"), KSemaines12, d, n);
         },
         QStringLiteral("ModifierMemoTableau([1,2],\"note\",s{1,2},o2)")},
        {"appel", [](TBaseXiOV& b) { return AffecterCursusViaService(b, 5, 6); }, QStringLiteral("AffecterCursus(5,6)")},
        {"résultat",
         [](TBaseXiOV& b) {
             int32_t n = 0;
             return VerrouillerTableauViaService(b, {1, 2}, n);
         },
         QStringLiteral("VerrouillerTableau([1,2],o2)")},
        {"valeur", [](TBaseXiOV& b) { return ModifierMatiereViaService(b, 5, 6, KSemaines12).Statut(); },
         QStringLiteral("ModifierMatiere(5,6,s{1,2})")},
        {"création", [](TBaseXiOV& b) { return CreerCoursAvecRessourcesViaService(b, 3, 2, {8}, KSemaines12, false).Statut(); },
         QStringLiteral("Creer(3,2,[8],[s{1,2}],faux,s{1,2},s{1,2},i2,faux,faux,e0)")},
        {"relation",
         [&](TBaseXiOV& b) {
             // The relation must be made in the second base, where the wrapper then looks it up.
             // The creation is set for this row's call only and removed at once, so that it does
             // not answer for other calls to the same fake.
             autre.Creation = [&] { return seconde.RelationCours(cours, ressource, KSemaines12); };
             TStatut s = CreerRelationCoursViaService(b, cours, ressource, KSemaines12).Statut();
             autre.Creation = nullptr;
             return s;
         },
         QStringLiteral("CreerRelationCours(%1,%2,s{1,2},vrai)").arg(cours).arg(ressource)},
    };
    const QString droits = CreerPartage<TResultatBaseDroitsInsuffisants>()->GetStrMessage();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        FCours.Journal.clear();
        autre.Journal.clear();
        // The open base's service would refuse, with another reason.
        FCours.Levee = TypeLevee::Exception;
        const TStatut fait = c.Appel(*seconde.Base);
        EXPECT_TRUE(fait.EstSucces()) << fait.Message().toStdString();
        EXPECT_EQ(autre.Journal, QStringList{c.Journal});
        // A reason other than the one the open base's service would give, so the text shows which
        // of the two services answered.
        autre.Levee = TypeLevee::RefusDroits;
        EXPECT_EQ(c.Appel(*seconde.Base).Message(), droits) << "the second base's service's reason";
        autre.Levee = TypeLevee::Aucune;
        // Checked after both calls of the row, the accepted and the refused one, so it covers the
        // two of them.
        EXPECT_TRUE(FCours.Journal.isEmpty()) << "the open base's service is not called";
    }
    FCours.Levee = TypeLevee::Aucune;
    // Read after all the rows, so the relation made in the second base is included: the open
    // base's cursor must not have followed it.
    EXPECT_EQ(FBase.Base->XiRelationCours()->_Courant()->Numero(), relationOuverte);
}

// ---- no service

TEST_F(EnveloppesCours, SansServiceChaqueEnveloppeRendSaValeurDEchec)
{
    // Only the entry in the base's list is set to null. The fake itself lives on in the fixture,
    // which lets the last line check that it was not reached by another way.
    RetirerServiceCours();
    for (const TCasUnCours& cas : KCasUnCours)
        EXPECT_EQ(cas.Enveloppe(*FBase.Base, 5), 5u) << cas.Appel;
    // A missing service looks like a raising one to the caller: a count of 0 and the courses given
    // as the destination.
    for (const TCasTableau& cas : KCasTableau) {
        Numeros destination;
        EXPECT_EQ(cas.Enveloppe(*FBase.Base, {1, 2}, destination), 0) << cas.Appel;
        EXPECT_EQ(destination, (Numeros{1, 2})) << cas.Appel;
    }
    for (const TCasAppel& cas : KCasAppel) {
        const TStatut s = cas.Enveloppe(*FBase.Base);
        EXPECT_FALSE(s.EstSucces()) << cas.Appel;
        // The wording is left open; what matters is that the caller has something to show.
        EXPECT_FALSE(s.Message().isEmpty()) << cas.Appel << ": no service says so";
    }
    // One-course rows take the first of the three courses. The count is not checked here, only
    // that the status is a failure.
    for (const TCasResultatCours& cas : KCasResultat) {
        int32_t compte = 0;
        EXPECT_FALSE(cas.Enveloppe(*FBase.Base, {1, 2, 3}, compte)) << cas.Appel;
    }
    EXPECT_EQ(ModifierMatiereViaService(*FBase.Base, 5, 6, KSemaines12).ValeurOu(0), 0u);
    EXPECT_FALSE(CreerCoursAvecRessourcesViaService(*FBase.Base, 3, 2, {8}, KSemaines12, false));
    // Duplication does not give back the courses received: the 4 is removed and the destination
    // left empty, unlike the array wrappers above.
    Numeros destination{4};
    const TStatut duplication = DupliquerTableauViaService(*FBase.Base, {1}, KSemaines12, destination);
    EXPECT_FALSE(duplication.EstSucces());
    EXPECT_FALSE(duplication.Message().isEmpty()) << "no service says so";
    EXPECT_TRUE(destination.empty());
    // Asked of the whole set of fakes and not of FCours alone, after all the calls of this test.
    EXPECT_EQ(FServices.NombreAppels(), 0);
}

} // namespace
} // namespace orv

/*
 * Checks the course workers through their public functions, with a test context that records what
 * they do. Each call can leave traces in three places, which the tests compare with expected
 * values: the service journal, the dialogue texts and the list of sorts asked for. Workers that
 * behave alike share one table of cases and are run in a loop. The fixture lives through the whole
 * loop, so a test clears the journal, the texts and the planned refusals between rows wherever a
 * leftover would change the next result.
 */
#include "operations/cours/TravailleursCours.h"

#include "business/services/ResultatsServices.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "operations/cours/BilanOperationsCours.h"
#include "operations/testing/DroitModificationEssai.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using C = TypeColonneCours;

// Members are built in the order they are declared, and FOps takes *FBase.Base in its initialiser,
// so FBase has to stay above it. The constructor body runs after all four exist, which is why the
// services are attached to the base there.
class TravailleursCoursEssai : public ::testing::Test
{
protected:
    TravailleursCoursEssai()
    {
        FServices.EnregistrerTout();
        FServices.Attacher(FBase.Base);
        // Each key is loaded as its own text, so the tests expect key names such as
        // "I:SupAffCoursCoursModifies" instead of a translated sentence. A test that meets another
        // key has to load it itself.
        EXPECT_TRUE(test::ChargerClesCommeTextes(FTraductions, {"SupAffCoursAucunCoursEtreModifie", "SupAffCoursCoursModifies",
                                   "SupAffCoursAucunCoursPouvoirEtreDepositionne"}));
    }

    // The five courses behind the "/ 5" of the expected counts. The partial cases refuse the last
    // three, which leaves MathsA and FrancaisB and gives "2 / 5"; a change to this list must be
    // followed in those texts.
    TListeCours Cinq() const
    {
        return {FBase.MathsA, FBase.FrancaisB, FBase.TPLabo, FBase.LatinCours, FBase.AllemandCours};
    }

    test::TTraductionsEssai FTraductions;
    test::TBaseEssaiRelations FBase;
    test::TServicesEssai FServices;
    test::TOperationsCoursEssai FOps{*FBase.Base};
};

// One row per worker of the common frame: how to call it, the service operation it calls,
// whether it leaves protected courses out, and its course-list column.
struct TypeCasTravailleur
{
    const char* Nom;
    std::function<bool(TContexteOperationsCours&, const TListeCours&)> Appeler;
    // Compared with the whole list of operations in the journal, so a worker that called a second
    // operation, or the same one twice, would fail.
    const char* Operation;
    // Selects the rows for the protected-course test, and for the test where a raised exception
    // gives "none changed" followed by its message.
    bool SansProteges;
    // ColCoursBidon marks a worker without a column of its own: the sort test then expects no sort
    // for it in any case.
    C Colonne;
};

// The table is a function-local static, built on the first call and kept until the program ends,
// so the returned reference stays valid for every test. A new row is picked up at once by every
// test that loops over it, so its operation, protection flag and column must all be right.
const std::vector<TypeCasTravailleur>& CasTravailleurs()
{
    static const std::vector<TypeCasTravailleur> cas{
        {"ponderation", [](auto& c, const auto& l) { return ModifierPonderationCours(c, l, 3); },
         "ModifierPonderationTableau", true, C::ColCoursPond},
        {"ponderationT2", [](auto& c, const auto& l) { return ModifierPonderationT2Cours(c, l, 3); },
         "ModifierPonderationT2Tableau", true, C::ColCoursPondT2},
        {"typologie", [](auto& c, const auto& l) { return ModifierTypologieCours(c, l, 2, DomainePlein); },
         "ModifierTypologieTableau", true, C::ColCoursTypologie},
        {"site", [](auto& c, const auto& l) { return ModifierSiteCours(c, l, 2, DomainePlein); },
         "ModifierSiteTableau", true, C::ColCoursSite},
        {"memo", [](auto& c, const auto& l) { return ModifierMemoCours(c, l, QStringLiteral("m"), DomainePlein); },
         "ModifierMemoTableau", true, C::ColCoursMemo},
        {"effectif", [](auto& c, const auto& l) { return ModifierEffectifCours(c, l, 12); },
         "ModifierEffectifTableau", false, C::ColCoursEff},
        {"regroupement", [](auto& c, const auto& l) { return ModifierRegroupementCours(c, l, 4); },
         "ModifierRegroupementTableau", false, C::ColCoursRegroupement},
        {"pauses", [](auto& c, const auto& l) { return ModifierRespecterPausesCours(c, l, true); },
         "ModifierRespecterPausesTableau", false, C::ColCoursBidon},
    };
    return cas;
}

TEST_F(TravailleursCoursEssai, UnTableauVideNeChangeRienNeDemandeRienNAppelleRien)
{
    for (const TypeCasTravailleur& c : CasTravailleurs()) {
        SCOPED_TRACE(c.Nom);
        EXPECT_FALSE(c.Appeler(FOps.Contexte, {}));
    }
    EXPECT_FALSE(ModifierAppelObligatoireCours(FOps.Contexte, {}, true, true));
    EXPECT_FALSE(ModifierProprietesPlacementCours(FOps.Contexte, {}, true, TypeMobiliteCours::Mobile));
    // The duration worker writes its answer back into the list, so it takes a non-const reference
    // and needs a named variable where the other calls accept {}.
    TListeCours vide;
    EXPECT_FALSE(ModifierDureeCours(FOps.Contexte, false, vide, 2, false, DomainePlein));
    // Checked once after all the calls: nothing is cleared in between, so a single call, text or
    // sort from any of the workers would show here.
    EXPECT_EQ(FServices.NombreAppels(), 0);
    EXPECT_TRUE(FOps.Dialogues.Textes.isEmpty());
    EXPECT_TRUE(FOps.Tri.Tris.empty());
}

TEST_F(TravailleursCoursEssai, CoursProtegesLaissesDeCoteEtAucunModifie)
{
    for (const TypeCasTravailleur& c : CasTravailleurs()) {
        if (!c.SansProteges)
            continue;
        SCOPED_TRACE(c.Nom);
        // Kept in a variable because both iterators on the next line must come from the same list;
        // two calls of Cinq() would give iterators into two different temporaries.
        const TListeCours cinq = Cinq();
        FOps.Parametres.Proteges = {cinq.begin(), cinq.end()};
        FOps.Dialogues.Textes.clear();
        FServices.Cours->Journal.clear();
        // The course cursor is noted before the call and compared after it, to check that the
        // worker puts it back even when it sends nothing.
        const uint32_t courant = FBase.Base->XiCours()->_Courant()->Numero();
        EXPECT_FALSE(c.Appeler(FOps.Contexte, Cinq()));
        // An empty array is never sent: the user is told nothing changed.
        EXPECT_TRUE(FServices.Cours->Journal.isEmpty());
        EXPECT_EQ(FOps.Dialogues.Textes, QStringList{QStringLiteral("I:SupAffCoursAucunCoursEtreModifie")});
        EXPECT_EQ(FBase.Base->XiCours()->_Courant()->Numero(), courant);
    }
}

TEST_F(TravailleursCoursEssai, LeBilanDitCombienOntChangeSurCombien)
{
    for (const TypeCasTravailleur& c : CasTravailleurs()) {
        SCOPED_TRACE(c.Nom);
        // The partial case runs first, then the full one with the refusals cleared. With three of
        // five refused the text starts with "(2 / 5)."; with all five changed no box is shown at
        // all. The worker returns true both times.
        for (const bool partiel : {true, false}) {
            FServices.Cours->Journal.clear();
            FServices.Cours->Refuses.clear();
            FOps.Dialogues.Textes.clear();
            if (partiel)
                FServices.Cours->Refuses = {FBase.TPLabo, FBase.LatinCours, FBase.AllemandCours};
            EXPECT_TRUE(c.Appeler(FOps.Contexte, Cinq()));
            ASSERT_EQ(FServices.Cours->Operations(), QStringList{QString::fromUtf8(c.Operation)});
            // The count; the service's reason, where the worker reads it, follows on its own line.
            if (partiel) {
                // The size is asserted before the first text is read, since indexing an empty list
                // is undefined behaviour. A failed assertion ends the whole test, not just this
                // row.
                ASSERT_EQ(FOps.Dialogues.Textes.size(), 1);
                EXPECT_TRUE(FOps.Dialogues.Textes[0].startsWith(QStringLiteral("I:SupAffCoursCoursModifies (2 / 5).")))
                    << FOps.Dialogues.Textes[0].toStdString();
            } else
                EXPECT_TRUE(FOps.Dialogues.Textes.isEmpty());
        }
    }
}

// The service refused some courses: the count, then the refused courses' distinct reasons, in
// one box; it refused them all or raised: "none changed", then why.
TEST_F(TravailleursCoursEssai, UnRefusDuServiceEstDitAvecSesRaisonsUneFois)
{
    const IPtr<IResultat> droits = CreerPartage<TResultatBaseDroitsInsuffisants>();
    const IPtr<IResultat> impossible = CreerPartage<TResultatBaseModificationElementImpossible>();
    // The expected reasons in the order in which the refused courses are listed, one per line. The
    // all-refused case below gives the first reason for two courses, yet it must appear only once.
    const QString raisons = droits->GetStrMessage() + QStringLiteral("\r\n") + impossible->GetStrMessage();
    const struct
    {
        const char* Nom;
        std::function<bool(TContexteOperationsCours&, const TListeCours&)> Appeler;
    } cas[] = {
        {"effectif", [](auto& c, const auto& l) { return ModifierEffectifCours(c, l, 12); }},
        {"regroupement", [](auto& c, const auto& l) { return ModifierRegroupementCours(c, l, 4); }},
        {"pauses", [](auto& c, const auto& l) { return ModifierRespecterPausesCours(c, l, true); }},
        {"appel obligatoire", [](auto& c, const auto& l) { return ModifierAppelObligatoireCours(c, l, true, false); }},
        {"propriétés de placement",
         [](auto& c, const auto& l) { return ModifierProprietesPlacementCours(c, l, true, TypeMobiliteCours::Mobile); }},
    };
    const TListeCours trois{FBase.MathsA, FBase.FrancaisB, FBase.LatinCours};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        FOps.Dialogues.Textes.clear();
        // One course succeeds and two are refused for different reasons, so the summary reads "(1
        // / 3)." and both reasons follow it.
        FServices.Cours->Resultat = test::CompteTableauAvecRefus(
            {FBase.MathsA}, {{FBase.FrancaisB, droits}, {FBase.LatinCours, impossible}});
        EXPECT_TRUE(c.Appeler(FOps.Contexte, trois));
        EXPECT_EQ(FOps.Dialogues.Textes, QStringList{QStringLiteral("I:SupAffCoursCoursModifies (1 / 3).\r\n") + raisons});

        FOps.Dialogues.Textes.clear();
        FServices.Cours->Resultat = test::CompteTableauAvecRefus(
            {}, {{FBase.MathsA, droits}, {FBase.FrancaisB, droits}, {FBase.LatinCours, impossible}});
        EXPECT_FALSE(c.Appeler(FOps.Contexte, trois));
        EXPECT_EQ(FOps.Dialogues.Textes, QStringList{QStringLiteral("I:SupAffCoursAucunCoursEtreModifie\r\n") + raisons});

        FOps.Dialogues.Textes.clear();
        // The prepared result is removed and the service raises instead. The worker must turn this
        // into the same "none changed" text with the reason, and return false, without letting the
        // exception out.
        FServices.Cours->Resultat = nullptr;
        FServices.Cours->Levee = test::TypeLevee::RefusDroits;
        EXPECT_FALSE(c.Appeler(FOps.Contexte, trois));
        EXPECT_EQ(FOps.Dialogues.Textes,
                  QStringList{QStringLiteral("I:SupAffCoursAucunCoursEtreModifie\r\n") + droits->GetStrMessage()});
        // Put back so that the next row starts with a service that answers normally.
        FServices.Cours->Levee = test::TypeLevee::Aucune;
    }
}

// A property change the service refuses is told once: "none changed", then its reason; a
// partial one: the count, then the refused courses' reasons, each once.
TEST_F(TravailleursCoursEssai, UnRefusDuServiceEstDitAvecSaRaison)
{
    const IPtr<IResultat> droits = CreerPartage<TResultatBaseDroitsInsuffisants>();
    for (const TypeCasTravailleur& c : CasTravailleurs()) {
        if (!c.SansProteges) // the workers whose call answers the service's reasons
            continue;
        SCOPED_TRACE(c.Nom);
        FOps.Dialogues.Textes.clear();
        FServices.Cours->Levee = test::TypeLevee::Exception;
        EXPECT_FALSE(c.Appeler(FOps.Contexte, Cinq()));
        EXPECT_EQ(FOps.Dialogues.Textes,
                  QStringList{QStringLiteral("I:SupAffCoursAucunCoursEtreModifie\r\nService d'essai en échec")});

        FOps.Dialogues.Textes.clear();
        FServices.Cours->Levee = test::TypeLevee::Aucune;
        // The refused list and the prepared result describe the same split, two changed and three
        // refused. All three share one reason, so it follows "(2 / 5)." a single time.
        FServices.Cours->Refuses = {FBase.TPLabo, FBase.LatinCours, FBase.AllemandCours};
        FServices.Cours->Resultat = test::CompteTableauAvecRefus(
            {FBase.MathsA, FBase.FrancaisB}, {{FBase.TPLabo, droits}, {FBase.LatinCours, droits}, {FBase.AllemandCours, droits}});
        EXPECT_TRUE(c.Appeler(FOps.Contexte, Cinq()));
        EXPECT_EQ(FOps.Dialogues.Textes,
                  QStringList{QStringLiteral("I:SupAffCoursCoursModifies (2 / 5).\r\n") + droits->GetStrMessage()});
        // Both are reset because the next row begins with the exception case and must not inherit
        // this split.
        FServices.Cours->Refuses.clear();
        FServices.Cours->Resultat = nullptr;
    }
}

// A duration change the service refuses for some courses tells the count, then why, also when
// unavailable slots are allowed; refused for all, "none changed", then why.
TEST_F(TravailleursCoursEssai, UneDureeEnPartieRefuseeDitLeCompteEtLaRaison)
{
    // A named local, so it lives until the end of the test and covers all four runs below.
    test::TDroitEnregistre droit;
    const IPtr<IResultat> droits = CreerPartage<TResultatBaseDroitsInsuffisants>();
    const QString raison = droits->GetStrMessage();
    const struct
    {
        const char* Nom;
        // The courses that change. Mobile is refused in both rows; NonPlace is refused as well
        // when this is empty.
        TTableauNumeros Succes;
        QString Texte;
    } refus[] = {
        {"un cours sur deux", {FBase.NonPlace}, QStringLiteral("I:SupAffCoursCoursModifies (1 / 2).\r\n") + raison},
        {"aucun", {}, QStringLiteral("I:SupAffCoursAucunCoursEtreModifie\r\n") + raison},
    };
    for (const bool surIndisponibilites : {false, true})
        for (const auto& c : refus) {
            SCOPED_TRACE(std::string(c.Nom) + (surIndisponibilites ? " (indisponibilités permises)" : ""));
            FOps.Dialogues.Textes.clear();
            FServices.Cours->Journal.clear();
            // Starts with one refusal, and the next step adds NonPlace when nothing succeeds. With
            // NonPlace as the only success the count is "(1 / 2)."; with both refused the text
            // becomes "none changed".
            std::vector<std::pair<uint32_t, IPtr<IResultat>>> refuses{{FBase.Mobile, droits}};
            if (c.Succes.empty())
                refuses.push_back({FBase.NonPlace, droits});
            FServices.Cours->Resultat = test::CompteTableauAvecRefus(c.Succes, refuses);
            // Rebuilt for each run, because the call replaces its contents with the courses the
            // service answered.
            TListeCours cours{FBase.NonPlace, FBase.Mobile};
            // True is expected even in the row where every course is refused, unlike the property
            // workers above, which return false there. A caller can't read this result as
            // "something changed".
            EXPECT_TRUE(ModifierDureeCours(FOps.Contexte, surIndisponibilites, cours, 3, false, DomainePlein));
            EXPECT_EQ(FServices.Cours->Operations(), QStringList{QStringLiteral("ModifierDureeTableau")});
            EXPECT_EQ(FOps.Dialogues.Textes, QStringList{c.Texte});
        }
    FServices.Cours->Resultat = nullptr;
}

// With unavailable slots allowed, courses the weeks leave out are not refusals: when the service
// refused nothing, nothing is told, whether some or none of the courses were sent.
TEST_F(TravailleursCoursEssai, UneDureeSurIndisponibilitesSansRefusNeDitRien)
{
    const struct
    {
        const char* Nom;
        TypeDomaine Semaines;
    } cas[] = {
        {"one sent, the other out of the weeks", FBase.SemainesDe({2})},
        {"none sent", TypeDomaine()},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        FOps.Dialogues.Textes.clear();
        // Built anew for each case, since the worker changes it. The return value is dropped on
        // purpose: only the silence matters here.
        TListeCours cours{FBase.NonPlace, FBase.Mobile};
        (void)ModifierDureeCours(FOps.Contexte, true, cours, 3, false, c.Semaines);
        EXPECT_TRUE(FOps.Dialogues.Textes.isEmpty()) << FOps.Dialogues.Textes.join(QLatin1Char('|')).toStdString();
    }
}

// Each worker is run with its column as first criterion, then as second, then as neither. For the
// weighting worker this gives flag 2, then flag 4, then no sort.
TEST_F(TravailleursCoursEssai, LaListeEstRetrieeSeulementSurLaColonneDuTravailleur)
{
    for (const TypeCasTravailleur& c : CasTravailleurs()) {
        SCOPED_TRACE(c.Nom);
        struct
        {
            C Premiere, Seconde;
            int Attendu; // -1: no sort
        } colonnes[] = {{c.Colonne, C::ColCoursProf, 2}, {C::ColCoursProf, c.Colonne, 4},
                        {C::ColCoursProf, C::ColCoursMatiere, -1}};
        for (const auto& k : colonnes) {
            // The recorded sorts pile up from call to call, so they are emptied before each one;
            // otherwise the size check below would count earlier sorts.
            FOps.Tri.Tris.clear();
            FOps.Tri.Premiere = k.Premiere;
            FOps.Tri.Seconde = k.Seconde;
            // No refusal is planned, so every worker changes something and reaches the sort step.
            // A false here would make the sort checks meaningless, hence the assertion.
            ASSERT_TRUE(c.Appeler(FOps.Contexte, Cinq()));
            if (k.Attendu < 0 || c.Colonne == C::ColCoursBidon) {
                EXPECT_TRUE(FOps.Tri.Tris.empty());
            } else {
                ASSERT_EQ(FOps.Tri.Tris.size(), 1u);
                EXPECT_EQ(FOps.Tri.Tris[0].first, k.Attendu);
                EXPECT_TRUE(FOps.Tri.Tris[0].second) << "the sheet is kept by the sort";
            }
        }
    }
}

// Computes the flag alone, without a base or a service. The rows cover the four sort rules: for
// the weighting worker a match on both columns gives 2, not 6; the placement worker adds 2 and 4
// when both columns are its own; the duration worker gives 6 for unrelated columns; the
// compulsory-roll-call worker gives 0 even when its own column is used.
TEST(IndicateurTriTravailleur, DrapeauxSelonLesColonnesDeLUtilisateur)
{
    const auto& pond = TravailleurCours(TypeGenreTravailleur::Ponderation);
    const auto& prop = TravailleurCours(TypeGenreTravailleur::ProprietesPlacement);
    const auto& depos = TravailleurCours(TypeGenreTravailleur::Depositionner);
    const auto& duree = TravailleurCours(TypeGenreTravailleur::Duree);
    const auto& appel = TravailleurCours(TypeGenreTravailleur::AppelOblig);
    struct
    {
        const TypeTravailleurCours* Travailleur;
        C Premiere, Seconde;
        uint8_t Attendu;
    } cas[] = {
        {&pond, C::ColCoursPond, C::ColCoursPond, 2},   // the first criterion wins
        {&pond, C::ColCoursProf, C::ColCoursPond, 4},
        {&pond, C::ColCoursProf, C::ColCoursSalle, 0},
        {&prop, C::ColCoursMobile, C::ColCoursFractionnement, 6}, // both, independently
        {&prop, C::ColCoursEtat, C::ColCoursMobile, 4},
        {&depos, C::ColCoursEtat, C::ColCoursProf, 2},
        {&duree, C::ColCoursProf, C::ColCoursSalle, 6}, // always both
        {&appel, C::ColCoursAppelOblig, C::ColCoursAppelOblig, 0},
    };
    for (const auto& k : cas)
        EXPECT_EQ(IndicateurTriTravailleur(*k.Travailleur, k.Premiere, k.Seconde), k.Attendu) << k.Travailleur->Nom;
}

TEST_F(TravailleursCoursEssai, AppelObligatoireRefuseAvecLesRaisons)
{
    // Every course refused: the refusal text alone, nothing sent.
    FOps.Parametres.Modification = false;
    EXPECT_FALSE(ModifierAppelObligatoireCours(FOps.Contexte, {FBase.MathsA, FBase.FrancaisB}, true, true));
    EXPECT_TRUE(FServices.Cours->Journal.isEmpty());
    // Confirmation was asked for, yet there is exactly one text and it starts with "I:", not "Q:":
    // when every course is refused there is nothing left to confirm.
    ASSERT_EQ(FOps.Dialogues.Textes.size(), 1);
    EXPECT_EQ(FOps.Dialogues.Textes[0],
              QStringLiteral("I:Aucun cours ne sera pas modifié pour les raisons suivantes :\r\n"
                             "- vos droits utilisateurs doivent vous permettre la modification\r\n"));

    // One protected course of two: the question carries the refusal, then every course is sent.
    FOps.Parametres.Modification = true;
    FOps.Parametres.Proteges = {FBase.MathsA};
    FOps.Dialogues.Textes.clear();
    EXPECT_TRUE(ModifierAppelObligatoireCours(FOps.Contexte, {FBase.MathsA, FBase.FrancaisB}, true, true));
    // At least one text, not exactly one: only the first, the question, is checked here.
    ASSERT_GE(FOps.Dialogues.Textes.size(), 1);
    EXPECT_TRUE(FOps.Dialogues.Textes[0].startsWith(
        QStringLiteral("Q:Un cours ne sera pas modifié pour les raisons suivantes :\r\n- vous devez avoir accès")));
    EXPECT_EQ(FServices.Cours->Operations(), QStringList{QStringLiteral("ModifierAppelObligTableau")});
}

// The heading depends on how many are refused out of how many: none gives an empty text, one of
// one "Ce cours", one of three "Un cours", and two or more start with the number.
TEST(TexteRefusModificationCours, EnTeteSelonLeNombreRefuse)
{
    EXPECT_TRUE(TexteRefusModificationCours(KRefusDroit, 0, 4).isEmpty());
    EXPECT_TRUE(TexteRefusModificationCours(KRefusDroit, 1, 1).startsWith(QStringLiteral("Ce cours ne sera pas")));
    EXPECT_TRUE(TexteRefusModificationCours(KRefusDroit, 1, 3).startsWith(QStringLiteral("Un cours ne sera pas")));
    EXPECT_TRUE(TexteRefusModificationCours(KRefusDroit, 2, 3).startsWith(QStringLiteral("2 cours ne seront pas")));
    // The reasons are flags joined with |, and each adds one line. The heading ends with a line
    // break, so the first dash is preceded by one as well, and three flags give three matches.
    const QString tout = TexteRefusModificationCours(KRefusProtege | KRefusDroit | KRefusPeriodeCloturee, 3, 3);
    EXPECT_EQ(tout.count(QStringLiteral("\r\n- ")), 3);
}

TEST_F(TravailleursCoursEssai, ProprietesDePlacementSansChangementDemandentDeVerifierLaRegle)
{
    // The fixture doesn't load the second key, so it is added here for the combined text below.
    EXPECT_TRUE(test::ChargerClesCommeTextes(FTraductions, {"SupAffCoursAucunCoursEtreModifie", "SupAffCoursVerifierRegleRendreCoursDetermine"}));
    // The only course given is marked as unchanged by the new properties, so none remains to be
    // sent and the text adds the advice to check the rule.
    FOps.Parametres.Inchanges = {FBase.MathsA};
    EXPECT_FALSE(ModifierProprietesPlacementCours(FOps.Contexte, {FBase.MathsA}, false, TypeMobiliteCours::Determine));
    EXPECT_EQ(FOps.Dialogues.Textes,
              QStringList{QStringLiteral("I:SupAffCoursAucunCoursEtreModifie\r\nSupAffCoursVerifierRegleRendreCoursDetermine")});
    // A child goes as its parent.
    FOps.Parametres.Inchanges.clear();
    EXPECT_TRUE(ModifierProprietesPlacementCours(FOps.Contexte, {FBase.EPSFils1}, true, TypeMobiliteCours::Mobile));
    // The journal has not been cleared since the start of the test, so a size of one also proves
    // that the first call sent nothing.
    ASSERT_EQ(FServices.Cours->Journal.size(), 1);
    // The closing bracket right after the number matters: it shows that the parent is the only
    // course sent and that the child is not sent along with it.
    EXPECT_TRUE(FServices.Cours->Journal[0].startsWith(
        QStringLiteral("ModifierProprietesPlacementTableau([%1]").arg(FBase.EPSPere)));
}

} // namespace
} // namespace orv

// The detail of the occurrences of courses over the small test base, on real widgets: which
// courses and weeks give rows, their dates and order, the edits of one occurrence through a
// recording course service, the closing message, the saved layout.

#include "screens/cours/detail/FicheDetailPlaceCours.h"

#include "business/feries/JoursFeries.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/GlisserTitresEssai.h"
#include "core/proprietes/Proprietes.h"
#include "domain/cours/Cours.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/colonnes/ColonnesListe.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cours/detail/AffichageDetailPlaceCours.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <utility>
#include <vector>

namespace orv {
namespace {

using Paires = std::vector<std::pair<uint32_t, uint32_t>>;

// The context C is wired to lambdas that capture this and to the members declared above it, so
// those members outlive it. The tests drive the table builder or the whole form through C and read
// back what the lambdas stored in Appels, Editable and Choix.
struct DetailPlaceCoursEssai : ::testing::Test
{
    DetailPlaceCoursEssai()
    {
        Traductions.Charger({{QStringLiteral("SupConstNon_placé3"), QStringLiteral("non placé")}});
        C.Base = B.Base;
        C.Parametres = &Parametres;
        C.Reglages = &Reglages;
        C.EstJourFerie = [this](const TDateTime& ADate) { return EstJourFerie(*B.Base, ADate); };
        // Stands in for the duration chooser: it answers 1 and counts its calls, so a test can
        // tell whether the form asked for a duration at all.
        C.ChoisirDuree = [this](uint32_t, uint32_t& ADuree) {
            ++Choix;
            ADuree = 1;
            return true;
        };
        C.ModifierDuree = [this](uint32_t ACours, uint32_t ASemaine, uint32_t ADuree) {
            Appels << QStringLiteral("Duree %1 %2 %3").arg(ACours).arg(ASemaine).arg(ADuree);
            // The service splits the week off into a new course: the course loses that week.
            TypeCours c = B.Base->XiCours()->Get(ACours);
            // Bit n of the domain is week n. Taking week 2 off weeks 1 to 3 clears the value 4 and
            // turns 14 into 10. The 64-bit one is needed because a shift past week 31 would
            // overflow an int.
            c.DomaineCours = TypeDomaine(c.DomaineCours.FValeur & ~(uint64_t(1) << ASemaine));
            c.DomainePotentiel = c.DomaineCours;
            (void)B.Base->XiCours()->ModifierArticle(ACours, c);
            return true;
        };
        // Notes whether the form offered the memo as editable, then hands back the text the test
        // put in MemoSaisi, as if the user had typed and confirmed it.
        C.SaisirMemo = [this](bool AEditable, QString& AMemo) {
            Editable = AEditable;
            AMemo = MemoSaisi;
            return true;
        };
        C.ModifierMemo = [this](uint32_t ACours, uint32_t ASemaine, const QString& AMemo) {
            // The brackets around the memo make leading or trailing blanks show up in a failed
            // comparison.
            Appels << QStringLiteral("Memo %1 %2 [%3]").arg(ACours).arg(ASemaine).arg(AMemo);
            return true;
        };
    }
    // The (course, week) of every row in order.
    Paires Lignes(TAffichageDetailPlaceCours& ATable)
    {
        // Row ranks start at 1, so the loop runs up to and including NombreLignes.
        Paires r;
        for (uint32_t l = 1; l <= ATable.NombreLignes(); ++l)
            r.emplace_back(ATable.GetIndexTri(l).NumeroCours, ATable.GetIndexTri(l).NumeroSemaine);
        return r;
    }
    // ACours and ADomaines go in pairs, one domain of weeks for each course. The table is local,
    // so only the copied pairs leave the function. A failed build is reported by EXPECT_TRUE but
    // does not stop the test.
    Paires Construire(std::vector<uint32_t> ACours, std::vector<TypeDomaine> ADomaines, bool AFerie = true,
                      bool ANonPlaces = true)
    {
        TAffichageDetailPlaceCours table(C);
        EXPECT_TRUE(TConstructionDetailPlaceCours::Construire(table, C, ACours, ADomaines, AFerie, ANonPlaces));
        return Lignes(table);
    }

    test::TBaseEssaiRelations B;
    test::TTraductionsEssai Traductions;
    test::TParametresUtilisateurEssai Parametres;
    TProprietes Reglages;
    TContexteDetailPlaceCours C;
    QStringList Appels;
    QString MemoSaisi;
    bool Editable = false;
    int Choix = 0;
};

TEST_F(DetailPlaceCoursEssai, UnPereMontreLesSeancesDeSesFils)
{
    const Paires lignes = Construire({B.EPSPere}, {test::TBaseEssaiVide::SemainesDe({26, 27})});
    // The rows carry the numbers of the child courses, not that of the parent that was asked for.
    EXPECT_EQ(lignes, (Paires{{B.EPSFils1, 26}, {B.EPSFils2, 27}}));
}

TEST_F(DetailPlaceCoursEssai, SemainesFerieesSelonLeDrapeau)
{
    // Semaines takes a first and a last week, so this is the four weeks 7, 8, 9 and 10, while
    // SemainesDe takes a list of single weeks.
    const TypeDomaine semaines = test::TBaseEssaiVide::Semaines(7, 10);
    EXPECT_EQ(Construire({B.MathsA}, {semaines}, false), (Paires{{B.MathsA, 7}, {B.MathsA, 10}}))
        << "weeks 8 and 9 fall in the holiday";
    EXPECT_EQ(Construire({B.MathsA}, {semaines}, true).size(), 4u);
}

TEST_F(DetailPlaceCoursEssai, NonPlaceAuDernierJourOuvreAvecSonEtat)
{
    TAffichageDetailPlaceCours table(C);
    ASSERT_TRUE(TConstructionDetailPlaceCours::Construire(table, C, {B.NonPlace}, {test::TBaseEssaiVide::SemainesDe({3})},
                                                          true, true));
    ASSERT_EQ(table.NombreLignes(), 1u);
    const TParametresTemps& temps = *B.Base->ParametresTemps();
    const TypeAffichageDetailPlaceCours r = table.GetIndexTri(1);
    // An unplaced course has no day of its own, so the expected date is worked out here: the last
    // working day of week 3, counted from the first date of the base.
    EXPECT_EQ(r.Date.Valeur(), TJourOV::DateDuJourOVEtDeLaSemaineNumero(temps.JoursOuvres().RecupererLeDernierJourOuvre(),
                                                                        3, temps.PremiereDate())
                                   .Valeur());
    EXPECT_EQ(r.EtatCours, TypeEtatCours::APoser);
    EXPECT_TRUE(r.Jour.isEmpty());

    // The same occurrence through the form: its hint on row 1 must open with the translation
    // loaded by the fixture.
    TFicheDetailPlaceCours fiche(C);
    fiche.Definir({B.NonPlace}, {test::TBaseEssaiVide::SemainesDe({3})}, true, true);
    fiche.Construire(-1);
    EXPECT_TRUE(fiche.Hint(QStringLiteral("JourHeureDate"), 1).startsWith(QStringLiteral("non placé ")));

    // With the last flag false the build still succeeds, but the only course asked for is
    // unplaced, so no row is left.
    EXPECT_TRUE(Construire({B.NonPlace}, {test::TBaseEssaiVide::SemainesDe({3})}, true, false).empty())
        << "unplaced courses left out";
}

TEST_F(DetailPlaceCoursEssai, OrdreParSemaineDateEtPlace)
{
    const TypeDomaine semaines = test::TBaseEssaiVide::SemainesDe({1, 2});
    // Français B is passed first, yet Maths A leads in both weeks: rows sort by week before
    // anything else, and the order of the arguments has no effect.
    EXPECT_EQ(Construire({B.FrancaisB, B.MathsA}, {semaines, semaines}),
              (Paires{{B.MathsA, 1}, {B.FrancaisB, 1}, {B.MathsA, 2}, {B.FrancaisB, 2}}));
}

// On the occupation display, an occurrence lying wholly on places the user's occupation counts
// as available has no row; one of its places counted busy keeps the row.
TEST_F(DetailPlaceCoursEssai, SurLOccupationLesSeancesSurPlacesDisponiblesSansLigne)
{
    const TypeDomaine semaines = test::TBaseEssaiVide::SemainesDe({1, 2});
    // With places 0 and 1 available, both Maths A rows go and two of four remain. With only place
    // 0 available, place 1 is still busy and all four stay. With the four places available the
    // table is empty, which still counts as a successful build.
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Disponibles; // places 0 and 1 are Maths A's, 20 and 21 Français B's
        Paires Lignes;
    } cas[] = {
        {"Maths A tout entier disponible", {0, 1}, {{B.FrancaisB, 1}, {B.FrancaisB, 2}}},
        {"une place de Maths A occupée", {0}, {{B.MathsA, 1}, {B.FrancaisB, 1}, {B.MathsA, 2}, {B.FrancaisB, 2}}},
        {"tout disponible", {0, 1, 20, 21}, {}},
    };
    for (const Cas& k : cas) {
        // The lambda holds k by reference and is replaced at each turn, so Construire has to run
        // inside the loop, while its case is current.
        C.PlaceDisponibleOccupation = [&k](uint32_t APlace) {
            return std::find(k.Disponibles.begin(), k.Disponibles.end(), APlace) != k.Disponibles.end();
        };
        EXPECT_EQ(Construire({B.FrancaisB, B.MathsA}, {semaines, semaines}), k.Lignes) << k.Nom;
    }
}

TEST_F(DetailPlaceCoursEssai, UnCoursDisparuNeConstruitRien)
{
    TAffichageDetailPlaceCours table(C);
    // One missing course fails the whole build, even beside Maths A, which exists.
    EXPECT_FALSE(TConstructionDetailPlaceCours::Construire(table, C, {B.MathsA, 9999}, {DomainePlein, DomainePlein},
                                                           true, true));
    TFicheDetailPlaceCours fiche(C);
    fiche.Definir({9999}, {DomainePlein}, true, true);
    fiche.Construire(-1);
    // The form turns the failed build into its closing message.
    EXPECT_TRUE(fiche.MessageFermerAffiche());
}

TEST_F(DetailPlaceCoursEssai, RaccourcirUneSeanceFermeLeDetail)
{
    TFicheDetailPlaceCours fiche(C);
    fiche.Definir({B.MathsA}, {test::TBaseEssaiVide::SemainesDe({1, 2, 3})}, true, true);
    fiche.Construire(-1);
    // Checked before the edit, so that the message seen afterwards can only come from the edit.
    ASSERT_FALSE(fiche.MessageFermerAffiche());
    ASSERT_EQ(fiche.Table().NombreLignes(), 3u);
    // Rows follow the weeks, so row 2 is week 2. The chooser gives 1, the service records the call
    // and takes week 2 off the course, and the form then finds that an occurrence it was showing
    // has gone.
    fiche.Editer(QStringLiteral("Duree"), 2);
    EXPECT_EQ(Appels, QStringList{QStringLiteral("Duree %1 2 1").arg(B.MathsA)});
    EXPECT_TRUE(fiche.MessageFermerAffiche()) << "the course lost week 2";
    EXPECT_TRUE(fiche.ListeDetail->isHidden());
}

TEST_F(DetailPlaceCoursEssai, DureeApprocheeNonModifiable)
{
    TFicheDetailPlaceCours fiche(C);
    fiche.Definir({B.Mobile}, {test::TBaseEssaiVide::SemainesDe({1})}, true, true);
    fiche.Construire(-1);
    ASSERT_EQ(fiche.Table().NombreLignes(), 1u);
    // Makes sure the row really has a rounded duration; otherwise the checks below would prove
    // nothing about the refusal.
    ASSERT_TRUE(fiche.Table().GetIndexTri(1).DureeArrondie);
    fiche.Editer(QStringLiteral("Duree"), 1);
    // The refusal comes before the chooser, not merely before the service is called.
    EXPECT_EQ(Choix, 0) << "no duration chosen for an approximate one";
    EXPECT_TRUE(Appels.isEmpty());
}

TEST_F(DetailPlaceCoursEssai, MemoDUneSeance)
{
    TFicheDetailPlaceCours fiche(C);
    fiche.Definir({B.MathsA}, {test::TBaseEssaiVide::SemainesDe({4, 5})}, true, true);
    fiche.Construire(-1);
    // Blanks at both ends, a tab and a line end included, must be gone by the time the service
    // receives the memo.
    MemoSaisi = QStringLiteral("  Apporter les cahiers\t\n");
    // Row 2 is week 5, the second of the two weeks asked for.
    fiche.Editer(QStringLiteral("Memo"), 2);
    EXPECT_TRUE(Editable);
    EXPECT_EQ(Appels, QStringList{QStringLiteral("Memo %1 5 [Apporter les cahiers]").arg(B.MathsA)});
    // A memo takes no week off the course, so the detail stays open, unlike after a change of
    // duration.
    EXPECT_FALSE(fiche.MessageFermerAffiche());
}

TEST_F(DetailPlaceCoursEssai, DispositionEnregistreeEtRelue)
{
    {
        // This form lives in its own block, so the second one can learn of the hidden column only
        // through Reglages.
        TFicheDetailPlaceCours fiche(C);
        fiche.Definir({B.MathsA}, {DomainePlein}, true, true);
        fiche.Construire(-1);
        fiche.Colonnes().GetColonneDIndex(fiche.Colonnes().GetIndexDeColonne(QStringLiteral("Salle")))->Visible = false;
        fiche.EnregistrerReglages();
    }
    // The default is true, so a false answer proves that the setting was written. The width below
    // uses a default of 0 in the same way.
    EXPECT_FALSE(Reglages.Get(QStringLiteral("Salle.Visible"), true));
    EXPECT_GT(Reglages.Get(QStringLiteral("LargeurFenetre"), int32_t(0)), 0);
    TFicheDetailPlaceCours fiche(C);
    fiche.Definir({B.MathsA}, {DomainePlein}, true, true);
    fiche.Construire(-1);
    EXPECT_FALSE(fiche.ListeDetail->Liste()->ColonneAfficheeParNom(QStringLiteral("Salle")));
    // A column that was left alone stays visible, so the reload did not simply hide everything.
    EXPECT_TRUE(fiche.ListeDetail->Liste()->ColonneAfficheeParNom(QStringLiteral("Memo")));
}

// The user drags a title's right edge, then a title onto the first column: the new width and the
// new order reach the saved settings.
TEST_F(DetailPlaceCoursEssai, UnGlisserSurLesTitresTailleEtDeplaceLaColonne)
{
    TFicheDetailPlaceCours fiche(C);
    fiche.Definir({B.MathsA}, {DomainePlein}, true, true);
    fiche.Construire(-1);
    fiche.resize(900, 400);
    fiche.show();
    // Lets Qt handle the pending show and resize events before the drag works on the titles.
    QCoreApplication::processEvents();
    // Inside this lambda C is the dragged column and hides the fixture's context of the same name.
    // Its Largeur and Rang serve as the values from before the drag.
    test::TaillerPuisDeplacer(*fiche.ListeDetail->Liste(), 2, 30, {}, [&](const test::TColonneGlissee& C) {
        fiche.EnregistrerReglages();
        // The right edge moved by 30, so a column 100 wide must be saved as 130. The defaults 0
        // and 99 are picked so that a setting that was never written fails both checks.
        EXPECT_EQ(Reglages.Get(C.Nom + QStringLiteral(".Largeur"), uint32_t(0)), uint32_t(C.Largeur + 30));
        EXPECT_LT(Reglages.Get(C.Nom + QStringLiteral(".Rang"), uint32_t(99)), uint32_t(C.Rang));
    });
}

} // namespace
} // namespace orv

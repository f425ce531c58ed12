// The printable timetable and planning on the fixture base, through the recording target: one
// document per main resource named by its key, titles naming each resource, the reminder of a
// grouping's components, and the planning's options of its genre.
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/ImprimablePlanning.h"

#include "printing/aides/CleUnique.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/OptionsImprimablePlanning.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/JoursGrilles.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "printing/grillesimprimees/RecapitulatifCFA.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "values/conteneurs/TableauIndices.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace orv {
namespace {

using T = test::TRemplissageBaseEssai;
using TypeGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;

// Tests built on this fixture create their printable with Emploi, adjust its options, call
// E.Cible.Lancer and then read the recorded pages and documents.
class ImprimableEmploiEssai : public ::testing::Test
{
protected:
    // A failed assertion here makes GoogleTest skip the test body, so page counts and texts are
    // not checked without the printing fonts.
    void SetUp() override { ASSERT_TRUE(test::ChargerPolicesImpressionEssai()); }

    // The report keeps the printable and the caller gets a reference to it, valid as long as E.
    // Options changed after this call and before Lancer replace the defaults set here: six days a
    // week, weeks 1 to 2.
    TImprimableEmploi& Emploi(TypeGenreRessourceGrilleImp AGenre, std::initializer_list<uint32_t> ARessources)
    {
        auto sources = FairePossede<TRessourcesGrilles>(Contexte, AGenre);
        TTableauIndices table(16);
        // The tests name resources by identifier while the sources take ranks in the base, so each
        // identifier goes through F.Rang first.
        for (const uint32_t r : ARessources)
            table.AjouterUnIndiceNonTrie(F.Rang(r));
        sources->SetInfosSources(table);
        auto& emploi = E.Rapport.CreerImprimable<TImprimableEmploi>(std::move(sources), Contexte);
        // Days count from 0, so 0 to 5 prints six days of the week.
        emploi.OptionsEmploi().RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5};
        emploi.OptionsEmploi().SetDomaineActif(T::Semaines(1, 2));
        return emploi;
    }

    // The order of these members matters: Contexte is built on the base inside F, and E, declared
    // last, is destroyed first, before the context and the base its printables were created with.
    test::TBaseGrillesEssai F;
    TContexteGrillesImp Contexte{*F.Base};
    test::TRapportEssai E;
};

TEST_F(ImprimableEmploiEssai, UnDocumentParRessourceNommeParSaCle)
{
    TImprimableEmploi& emploi = Emploi(TypeGenreRessourceGrilleImp::ProfesseurImp, {F.Durand, F.Martin});
    // One grid a week with two active weeks gives two pages for each teacher, which is what the
    // split into documents needs to show that a page of the same teacher does not start a new one.
    emploi.OptionsEmploi().GrilleAImprimer = TypeGrille::impUneGrilleParSemaine;
    ASSERT_TRUE(E.Cible.Lancer());
    // Two weeks of two teachers, a grid a page.
    ASSERT_EQ(E.Cible.Pages.size(), 4u);
    const QString durand = TCleUnique::StrRessource(*F.Base, F.Durand, QStringLiteral(" "));
    const QString martin = TCleUnique::StrRessource(*F.Base, F.Martin, QStringLiteral(" "));
    // Empty or equal keys would let the name checks below pass without telling the two documents
    // apart.
    EXPECT_FALSE(durand.isEmpty());
    EXPECT_NE(durand, martin);
    ASSERT_EQ(E.Cible.Documents.size(), 2u);
    // The key is compared trimmed: the document's name is expected without the outer spaces the
    // key may carry.
    EXPECT_EQ(E.Cible.Documents[0].Nom, durand.trimmed());
    EXPECT_EQ(E.Cible.Documents[0].Pages, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(E.Cible.Documents[1].Nom, martin.trimmed());
    // Page numbers run on through the whole print: Martin's document starts at page 3, not at 1.
    EXPECT_EQ(E.Cible.Documents[1].Pages, (std::vector<int32_t>{3, 4}));
    // Every page holds its grid.
    for (const TPageEnregistree& page : E.Cible.Pages)
        EXPECT_FALSE(test::TextesPage(page).isEmpty());
}

TEST_F(ImprimableEmploiEssai, EnteteEtReglettesSurChaquePage)
{
    // The grid type is left at its default, for which the two weeks of one teacher are expected on
    // a single page. Two active weeks are also what the rulers need, since AvecReglette refuses a
    // single one.
    TImprimableEmploi& emploi = Emploi(TypeGenreRessourceGrilleImp::ProfesseurImp, {F.Durand});
    emploi.SetEntete(QStringLiteral("Lycée Victor Hugo - emplois"));
    emploi.OptionsEmploi().OptionsTitre.AvecReglette = true;
    emploi.OptionsEmploi().OptionsTitre.AvecSemaineSurReglette = true;
    // Without dates, ImprimerTitreEtReglettes leaves out the month and date rulers and draws the
    // week ruler alone.
    emploi.OptionsEmploi().OptionsTitre.AvecDateSurReglette = false;
    ASSERT_TRUE(E.Cible.Lancer());
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const QStringList textes = test::TextesPage(E.Cible.Pages[0]);
    EXPECT_EQ(textes.count(QStringLiteral("Lycée Victor Hugo - emplois")), 1);
    // The cells of weeks 1 and 2 each bear their number. The sum is a lower bound, as other texts
    // of the page may also read 1 or 2.
    EXPECT_EQ(textes.count(QStringLiteral("1")) + textes.count(QStringLiteral("2")) >= 2, true);
    // A number is written in the cells of active weeks, and the cells stop at week 52 although the
    // line is cut in 53 shares.
    EXPECT_FALSE(textes.contains(QStringLiteral("53")));
}

TEST_F(ImprimableEmploiEssai, PlanningAvecLesOptionsDeSonGenre)
{
    const auto genre = TypeGenreListeAvecImpressionPlanning::glipEnseignant;
    auto& planning = E.Rapport.CreerImprimable<TImprimablePlanning>(FairePossede<TJoursGrilles>(Contexte, genre), Contexte);
    // The addresses are compared: both accessors must reach the one options object, so that a
    // setting made through either is seen through the other.
    EXPECT_EQ(&planning.OptionsPlanning(), &planning.OptionsGrilleOV());
    EXPECT_EQ(planning.JoursGrilles().GenreImp(), genre);
    // A planning asks no reminder under its grids.
    int32_t hauteur = -1, colonnes = -1;
    // Both values start at -1, so a height of 0 proves that the call wrote it.
    TBlocImpression bloc;
    planning.TailleInfosSousBloc(bloc, hauteur, colonnes);
    EXPECT_EQ(hauteur, 0);
}

} // namespace
} // namespace orv

namespace orv {
namespace {

// The apprenticeship recap under a teacher's single grid, on the fixture base in
// apprenticeship-centre mode, the figures handed in through the grids' context.
class RecapitulatifCFAEssai : public ImprimableEmploiEssai
{
protected:
    // The base fixture's fonts come first. The rest sets two of the three conditions of
    // AvecRecapitulatif, the mode and the figures; EmploiRecap sets the third, the request in the
    // options.
    void SetUp() override
    {
        ImprimableEmploiEssai::SetUp();
        // The tests look for headings by their printed text, so the dictionary entries get known
        // values here.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupPrUtlSEMAINE"), QStringLiteral("SEMAINE")},
                                         {QStringLiteral("SupConstApport1"), QStringLiteral("Apport")},
                                         {QStringLiteral("SupConstT12"), QStringLiteral("T1")},
                                         {QStringLiteral("SupConstT2_conv.5"), QStringLiteral("T2 conv.")},
                                         {QStringLiteral("SupConstT2_prog.5"), QStringLiteral("T2 prog.")},
                                         {QStringLiteral("SupConstT2_réal.6"), QStringLiteral("T2 réal.")},
                                         {QStringLiteral("SupConstT32"), QStringLiteral("T3")},
                                         {QStringLiteral("SupConstA12"), QStringLiteral("A1")},
                                         {QStringLiteral("SupConstA22"), QStringLiteral("A2")},
                                         {QStringLiteral("SupConstSemaine"), QStringLiteral("Semaine")},
                                         {QStringLiteral("SupConstPeriode7"), QStringLiteral("Période")},
                                         {QStringLiteral("SupConstCUMUL"), QStringLiteral("CUMUL")}}));
        F.Base->ParametresConfiguration()->FActivationCFA = true;
        // Durand: 30 minutes of T1 and an hour of A2 a week, a contribution of 1 h 30 on week 2.
        TFiguresRecapitulatifCFA figures;
        // The weekly tables are indexed by week number from 1 and hold minutes, so every week of
        // the year has the same 30 and 60.
        for (uint8_t s = 1; s <= 52; ++s) {
            figures.Figures.HebdoT1.SetValeur(s, 30);
            figures.Figures.HebdoA2.SetValeur(s, 60);
        }
        // Apports counts weeks from 0 and holds hundredths of an hour: index 1 is week 2, and 150
        // is 1.50 h, printed 1h30.
        figures.Apports[1] = 150;
        // The figures are captured by copy because the local variable ends with SetUp, while the
        // callback runs later, during the print. It answers any teacher alike and notes who was
        // asked for.
        Contexte.FiguresCFA = [this, figures](uint32_t AProfesseur) -> std::optional<TFiguresRecapitulatifCFA> {
            Demandes << AProfesseur;
            return figures;
        };
    }
    // The cumulation from week 1 is not touched here; a test that wants it sets
    // AvecCumulDebutAnneePourProf itself.
    TImprimableEmploi& EmploiRecap(TypeGrille AGrille)
    {
        TImprimableEmploi& emploi = Emploi(TypeGenreRessourceGrilleImp::ProfesseurImp, {F.Durand});
        emploi.OptionsEmploi().GrilleAImprimer = AGrille;
        emploi.OptionsEmploi().AvecRecapitulatifCCCAPourProf = true;
        return emploi;
    }
    // The teachers whose figures were requested, in order. An empty list after a print shows that
    // the recap was not even attempted.
    QList<uint32_t> Demandes;
    test::TTraductionsEssai Traductions;
};

TEST_F(RecapitulatifCFAEssai, TableauSousLaGrilleDuProfesseur)
{
    TImprimableEmploi& emploi = EmploiRecap(TypeGrille::impUneGrillePourPeriode);
    emploi.OptionsEmploi().AvecCumulDebutAnneePourProf = true;
    ASSERT_TRUE(E.Cible.Lancer());
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    // Comparing the whole list checks the count as well as the teacher: one grid must ask for the
    // figures exactly once.
    EXPECT_EQ(Demandes, (QList<uint32_t>{F.Durand}));
    const QStringList textes = test::TextesPage(E.Cible.Pages[0]);
    // Two printed weeks: the week line numbers them, the headings, the period and the cumulation.
    for (const char* t : {"SEMAINE", "Apport", "T1", "T2 conv.", "T2 prog.", "T2 réal.", "T3", "A1", "A2", "Période", "CUMUL"})
        EXPECT_TRUE(textes.contains(QString::fromUtf8(t))) << t << " in " << textes.join(u'|').toStdString();
    // Weeks 1 and 2: T1 1h00, A2 2h00, the contribution 1h30; from week 1 to 2 the same.
    EXPECT_EQ(textes.count(QStringLiteral("1h00")), 2) << textes.join(u'|').toStdString();
    // Each total stands twice, in the period and in the cumulation, which here cover the same
    // weeks. A2 is 2 x 60 = 120 minutes, hence 2h00 in both.
    EXPECT_EQ(textes.count(QStringLiteral("2h00")), 2);
    EXPECT_EQ(textes.count(QStringLiteral("1h30")), 2);
}

TEST_F(RecapitulatifCFAEssai, UneSemaineSansLigneDesSemaines)
{
    TImprimableEmploi& emploi = EmploiRecap(TypeGrille::impUneGrilleParSemaine);
    // This replaces the weeks 1 to 2 set by Emploi. Week 2 is chosen because it is the one with a
    // contribution.
    emploi.OptionsEmploi().SetDomaineActif(T::Semaines(2, 2));
    ASSERT_TRUE(E.Cible.Lancer());
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const QStringList textes = test::TextesPage(E.Cible.Pages[0]);
    // With a single week the recap names the week in its heading, in place of the line that
    // numbers the weeks.
    EXPECT_TRUE(textes.contains(QStringLiteral("Semaine 2")));
    EXPECT_FALSE(textes.contains(QStringLiteral("SEMAINE")));
    EXPECT_FALSE(textes.contains(QStringLiteral("CUMUL")));
    // Week 2 alone: T1 0h30, A2 1h00, the contribution 1h30.
    EXPECT_EQ(textes.count(QStringLiteral("0h30")), 1) << textes.join(u'|').toStdString();
    // Without the cumulation each figure is printed once, and A2 is the 60 minutes of week 2
    // alone.
    EXPECT_EQ(textes.count(QStringLiteral("1h00")), 1);
    EXPECT_EQ(textes.count(QStringLiteral("1h30")), 1);
}

TEST_F(RecapitulatifCFAEssai, PasDeRecapitulatif)
{
    // A case is a name for the failure message and one change that takes away a condition of the
    // recap.
    struct Cas
    {
        const char* Nom;
        std::function<void(TImprimableEmploi&)> Regler;
    };
    const Cas cas[] = {
        // Two grids a page: nothing is asked under a grid.
        {"deux grilles", [](TImprimableEmploi& AEmploi) { AEmploi.OptionsEmploi().NbGrillesMaxParPage = 2; }},
        {"case non cochée", [](TImprimableEmploi& AEmploi) { AEmploi.OptionsEmploi().AvecRecapitulatifCCCAPourProf = false; }},
        {"une ligne par semaine",
         [](TImprimableEmploi& AEmploi) { AEmploi.OptionsEmploi().GrilleAImprimer = TypeGrille::impUneLigneParSemaine; }},
    };
    // The settings before Regler are those under which the first recap test does print the table,
    // so its absence can be put down to the case's single change.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Each case has its own report and recording target, so the pages of one case are not read
        // in the next; the fixture's E stays unused for the last check.
        test::TRapportEssai e;
        auto sources = FairePossede<TRessourcesGrilles>(Contexte, TypeGenreRessourceGrilleImp::ProfesseurImp);
        TTableauIndices table(16);
        table.AjouterUnIndiceNonTrie(F.Rang(F.Durand));
        sources->SetInfosSources(table);
        auto& emploi = e.Rapport.CreerImprimable<TImprimableEmploi>(std::move(sources), Contexte);
        emploi.OptionsEmploi().RenduGrille.JoursUtiles = {0, 1, 2, 3, 4, 5};
        emploi.OptionsEmploi().SetDomaineActif(T::Semaines(1, 2));
        emploi.OptionsEmploi().GrilleAImprimer = TypeGrille::impUneGrillePourPeriode;
        emploi.OptionsEmploi().AvecRecapitulatifCCCAPourProf = true;
        // The change comes after the common settings, since two of the cases overwrite a value set
        // just above.
        c.Regler(emploi);
        // Demandes is shared by the cases and filled by the fixture's callback, so it is emptied
        // before each print.
        Demandes.clear();
        ASSERT_TRUE(e.Cible.Lancer());
        // The figures must not even be requested when no recap is due, whatever the pages show.
        EXPECT_TRUE(Demandes.isEmpty());
        for (const TPageEnregistree& page : e.Cible.Pages)
            EXPECT_FALSE(test::TextesPage(page).contains(QStringLiteral("T2 conv.")));
    }
    // Without figures handed in, no recap either.
    Contexte.FiguresCFA = {};
    // The mode is still on and EmploiRecap asks for the recap, so the missing callback is the one
    // thing that can turn the answer to false. No print is needed for that.
    TImprimableEmploi& emploi = EmploiRecap(TypeGrille::impUneGrillePourPeriode);
    EXPECT_FALSE(emploi.AvecRecapitulatif());
}

// The totals are computed from the figures and the weeks alone, so this test needs neither base
// nor fonts. The eight texts follow the order of the table's columns, with the contribution first.
TEST(TextesRecapitulatifCFA, TotauxSurLesSemaines)
{
    TFiguresRecapitulatifCFA f;
    f.Figures.HebdoT2Th.SetValeur(3, 90);
    f.Figures.HebdoT2.SetValeur(3, 45);
    // Week 4 holds the one figure outside week 3, so a sum that stopped at the first week of the
    // domain would miss it.
    f.Figures.HebdoDisponible.SetValeur(4, 75);
    f.Figures.HebdoT3.SetValeur(3, -20);
    f.Apports[2] = 125; // week 3: 1.25 h
    TypeDomaine semaines;
    semaines.AjouterIntervalle(3, 4);
    const std::array<QString, 8> t = TextesRecapitulatifCFA(f, semaines);
    // 125 hundredths of an hour are 75 minutes, hence 1h15.
    EXPECT_EQ(t[0], QStringLiteral("1h15"));
    // No T1 figure was set, and a total of zero gives an empty text, not 0h00.
    EXPECT_EQ(t[1], QString());
    EXPECT_EQ(t[2], QStringLiteral("1h30"));
    EXPECT_EQ(t[3], QStringLiteral("0h45"));
    // The same text as the contribution, reached from the 75 minutes of week 4.
    EXPECT_EQ(t[4], QStringLiteral("1h15"));
    // A negative total is left empty.
    EXPECT_EQ(t[5], QString());
    // Week 10 has no contribution, so the figures of weeks 3 and 4 must not leak into its total.
    TypeDomaine autre;
    autre.Ajouter(10);
    EXPECT_EQ(TextesRecapitulatifCFA(f, autre)[0], QString());
}

} // namespace
} // namespace orv

// The printer target on the recording printer: the alert before large jobs, page ranges, pages
// turned across the sheet, one job per document, the printer's settings applied and put back,
// and failures.

#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/cibles/CibleRapportMailImprimante.h"
#include "printing/testing/CiblesEssai.h"

#include "printing/dessin/ExceptionsImpression.h"
#include "printing/options/OptionsCible.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// Message boxes that answer one button and count the questions.
class TDialoguesReponseImprimante : public IDialoguesApplication
{
public:
    // Installs itself as the application's dialogs on construction and clears them on destruction,
    // so the instance must stay alive for the whole of Lancer. Two at once would not nest: the
    // first one destroyed leaves no dialogs at all.
    explicit TDialoguesReponseImprimante(int32_t AReponse) : Reponse(AReponse) { DefinirDialoguesApplication(this); }
    ~TDialoguesReponseImprimante() override { DefinirDialoguesApplication(nullptr); }

    int32_t Reponse;
    QStringList Questions;

    // Title and text are joined by " | " so that one string comparison checks both. The dialog
    // type and the buttons offered are ignored, and the fixed answer is returned.
    int32_t OzmMessage(const QString& AMessage, const QString& ATitre, TOzMMsgDlgType, TOzMMsgDlgButtons) override
    {
        Questions << ATitre + QStringLiteral(" | ") + AMessage;
        return Reponse;
    }
    // The timed variant goes through OzmMessage, so its questions are counted in the same list;
    // the delay is ignored and the answer comes at once.
    int32_t OzmMessageAvecDelai(const QString& AMessage, const QString& ATitre, int32_t, TOzMMsgDlgType,
                                TOzMMsgDlgButtons ABoutons) override
    {
        return OzmMessage(AMessage, ATitre, TOzMMsgDlgType::MDTInformation, ABoutons);
    }
    Possede<IFichePatience> CreerFichePatience(const QString&, const QString&, bool, bool, bool) override
    {
        return nullptr;
    }
};

// Numbers are padded to three digits, so 1 gives "R001" and 101 gives "R101": the names stay
// distinct and of one length up to 999. A count of zero gives an empty list.
QStringList NomsEnSerie(int32_t ANombre)
{
    QStringList r;
    for (int32_t i = 1; i <= ANombre; ++i)
        r << QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0'));
    return r;
}

class CibleImprimanteEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no layout is measured with
        // missing fonts.
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        // A4 at 150 pixels per inch, 0.5 cm unprintable all round.
        Imprimante.AvecImprimante(150, QSize(1240, 1754), TRect{30, 30, 1210, 1724});
        // Attaches the target to its report. Tests that build a report and target of their own
        // repeat this step.
        E.Rapport.SetCibleRapport(&Cible, TypeCibleRapport::impCibleImprimante);
        E.Rapport.Options().NomDuJob = QStringLiteral("Emplois");
    }

    // The order of these members matters: Cible is built from references to the report and the
    // printer, so both must exist before it and be destroyed after it.
    test::TImprimanteEssai Imprimante;
    test::TRapportDocumentsEssai E;
    TCibleRapportImprimante Cible{E.Rapport, Imprimante};
};

TEST_F(CibleImprimanteEssai, AlerteAuDelaDeLaLimite)
{
    struct Cas
    {
        int32_t Pages;
        int32_t Reponse;
        bool Question;
        bool Imprime;
    };
    // The limit itself is still allowed: with a limit of 100, 100 pages print without a question
    // and 101 pages ask. The first case answers mrNo to show that the answer has no effect when
    // nothing is asked.
    const Cas cas[] = {
        {100, mrNo, false, true},
        {101, mrYes, true, true},
        {101, mrNo, true, false},
    };
    for (const Cas& c : cas) {
        // Each case has its own report, so pages do not add up between cases. The printer is the
        // fixture's, which is why its list of jobs is emptied before the launch.
        test::TRapportDocumentsEssai e;
        e.AjouterDocuments(NomsEnSerie(c.Pages));
        TCibleRapportImprimante cible(e.Rapport, Imprimante);
        e.Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
        cible.OptionsImprimante().DeclencherAlerteCible = true;
        cible.OptionsImprimante().LimiteAlerteCible = 100;
        // Lives until the end of the iteration, so the dialogs are in place during Lancer and gone
        // before the next case installs its own.
        TDialoguesReponseImprimante dialogues(c.Reponse);
        Imprimante.Travaux.clear();
        if (c.Imprime) {
            EXPECT_TRUE(cible.Lancer()) << c.Pages;
            ASSERT_EQ(Imprimante.Travaux.size(), 1u);
            // Each test document has one page, so the sheets equal the number of names: 101 names
            // give 101 sheets.
            EXPECT_EQ(Imprimante.Travaux[0].Feuilles.size(), size_t(c.Pages));
        } else {
            // Refused: the silent interruption, no job, the pages released.
            EXPECT_THROW(cible.Lancer(), EExceptionImpressionInterruption);
            EXPECT_TRUE(Imprimante.Travaux.empty());
            EXPECT_EQ(e.Rapport.NumeroDernierePage(), 0);
        }
        // Fatal on a mismatch, because the first question is read just below.
        ASSERT_EQ(dialogues.Questions.size(), c.Question ? 1 : 0) << c.Pages;
        if (c.Question) {
            EXPECT_EQ(dialogues.Questions[0],
                      QStringLiteral("Attention ! | Vous avez lancé une impression de 101 pages. "
                                     "Confirmez-vous cette impression ?"));
        }
    }
}

TEST_F(CibleImprimanteEssai, UnePlageDePagesDonneSesFeuilles)
{
    E.AjouterDocuments({"A", "B", "C", "D", "E"});
    // The pages are generated before the range is set, so the range applies to pages 1 to 5 that
    // already exist. Range 2 to 3 then gives 3 - 2 + 1 = 2 sheets.
    E.Rapport.GenererPages();
    E.Rapport.SetRangePage(2, 3);
    EXPECT_TRUE(Cible.Lancer());
    ASSERT_EQ(Imprimante.Travaux.size(), 1u);
    const test::TImprimanteEssai::TTravail& travail = Imprimante.Travaux[0];
    EXPECT_EQ(travail.Titre, QStringLiteral("Emplois"));
    EXPECT_TRUE(travail.Termine);
    ASSERT_EQ(travail.Feuilles.size(), 2u);
    for (const auto& feuille : travail.Feuilles)
        EXPECT_GT(feuille.NombreOperations, 0);
    // Every job opened has also been closed, whatever the range.
    EXPECT_EQ(Imprimante.TravauxOuverts, 0);
}

TEST_F(CibleImprimanteEssai, UnePageEnTraversEstTourneeLaSuivanteNon)
{
    E.Rapport.Options().Orientation = TPrinterOrientation::poPortrait;
    // Two printables and a single source give two pages in the order the printables were created:
    // landscape first, then portrait. This order lets the test see a turned sheet followed by one
    // that is not.
    E.Rapport.CreerImprimable<test::TImprimableListeOrientee>(TPrinterOrientation::poLandscape);
    E.Rapport.CreerImprimable<test::TImprimableListeOrientee>(TPrinterOrientation::poPortrait);
    E.Rapport.AjouterSourceImprimable(FairePossede<test::TSourceListe>("6e A", QStringList{"Lundi"}));
    EXPECT_TRUE(Cible.Lancer());
    ASSERT_EQ(Imprimante.Travaux.size(), 1u);
    const test::TImprimanteEssai::TTravail& travail = Imprimante.Travaux[0];
    // The printer ends the generation in portrait, as the last page.
    EXPECT_EQ(travail.Reglages.Orientation, TPrinterOrientation::poPortrait);
    // Fatal because both sheets are indexed below.
    ASSERT_EQ(travail.Feuilles.size(), 2u);
    EXPECT_TRUE(travail.Feuilles[0].Tournee);
    EXPECT_FALSE(travail.Feuilles[1].Tournee);
    // Both pages' texts land on the sheet: without the shift by the sheet's height the turned
    // page would be drawn above it.
    for (const auto& f : travail.Feuilles) {
        EXPECT_GT(f.NombreOperations, 0);
        EXPECT_GE(f.EtendueTextes.left(), 0);
        EXPECT_GE(f.EtendueTextes.top(), 0);
        // The bounds are the printable area of the fixture's printer: 1210 - 30 = 1180 wide and
        // 1724 - 30 = 1694 high. Both sheets share them, since the turned page still goes onto an
        // upright sheet.
        EXPECT_LE(f.EtendueTextes.right(), 1180);
        EXPECT_LE(f.EtendueTextes.bottom(), 1694);
    }
    // The page number, at the page's top right, reaches the sheet's top left when turned and
    // stays at its top right when not.
    EXPECT_LT(travail.Feuilles[0].EtendueTextes.left(), 300);
    EXPECT_LT(travail.Feuilles[0].EtendueTextes.top(), 300);
    // Measured on a sheet 1180 wide, 900 is well into the right part and 300 well into the left,
    // so the thresholds tell the corners apart without depending on exact font metrics.
    EXPECT_GT(travail.Feuilles[1].EtendueTextes.right(), 900);
    EXPECT_LT(travail.Feuilles[1].EtendueTextes.top(), 300);
}

TEST_F(CibleImprimanteEssai, UnTravailParDocument)
{
    struct Cas
    {
        const char* Job;
        QStringList Titres;
    };
    // With a job name, each title is that name, an underscore and the document's name; spaces
    // become underscores, so "6e A" gives "Emplois_6e_A". A name made of spaces counts as no name
    // and leaves the document's name alone.
    const Cas cas[] = {
        {"Emplois", {"Emplois_6e_A", "Emplois_5e_B"}},
        {"  ", {"6e_A", "5e_B"}},
    };
    for (const Cas& c : cas) {
        test::TRapportDocumentsEssai e;
        e.AjouterDocuments({"6e A", "5e B"});
        e.Rapport.Options().NomDuJob = QString::fromUtf8(c.Job);
        TCibleRapportImprimante cible(e.Rapport, Imprimante);
        e.Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
        cible.OptionsImprimante().UnDocumentParRessource = true;
        Imprimante.Travaux.clear();
        EXPECT_TRUE(cible.Lancer());
        // Titles are collected in printing order, so the comparison checks the order of the jobs
        // as well as their names.
        QStringList titres;
        for (const auto& travail : Imprimante.Travaux) {
            titres << travail.Titre;
            EXPECT_EQ(travail.Feuilles.size(), 1u);
        }
        EXPECT_EQ(titres, c.Titres) << c.Job;
    }
}

TEST_F(CibleImprimanteEssai, LesReglagesDuTravailPuisCeuxDAvant)
{
    E.AjouterDocuments({"6e A"});
    // The printer starts with values that differ from the options set below (1 copy against 3,
    // paper 11 against 9), so that a setting not applied, or not put back, shows up.
    Imprimante.ReglagesCourants.NbCopies = 1;
    Imprimante.ReglagesCourants.FormatPapier = 11;
    const TReglagesImprimante avant = Imprimante.ReglagesCourants;
    TOptionsCibleImprimante& options = Cible.OptionsImprimante();
    options.NbCopies = 3;
    options.CopiesTriees = true;
    options.FormatPapier = 9;
    options.Qualite = 300;
    E.Rapport.Options().Orientation = TPrinterOrientation::poLandscape;
    E.Rapport.Options().NomDuJob.clear();
    // The cast is unchecked: it holds only as long as the test report's first printable is a
    // TImprimableListeOrientee. The printable carries its own orientation, so it is set along with
    // the report's.
    static_cast<test::TImprimableListeOrientee*>(E.Rapport.GetImprimable(0))->Orientation =
        TPrinterOrientation::poLandscape;
    EXPECT_TRUE(Cible.Lancer());
    ASSERT_EQ(Imprimante.Travaux.size(), 1u);
    const TReglagesImprimante& travail = Imprimante.Travaux[0].Reglages;
    EXPECT_EQ(travail.NbCopies, 3);
    EXPECT_TRUE(travail.CopiesTriees);
    EXPECT_EQ(travail.FormatPapier, 9);
    EXPECT_EQ(travail.Resolution, 300);
    EXPECT_EQ(travail.Orientation, TPrinterOrientation::poLandscape);
    // The printable area with its sides exchanged for landscape: 1724 - 30 = 1694 wide and 1210 -
    // 30 = 1180 high.
    EXPECT_EQ(Imprimante.Travaux[0].TaillePage, QSize(1694, 1180));
    // Released pages put the printer back.
    EXPECT_EQ(Imprimante.ReglagesCourants, avant);
}

TEST_F(CibleImprimanteEssai, LesReglagesDUneImprimanteNeVontPasAUneAutre)
{
    Cible.OptionsImprimante().NbCopies = 4;
    // Writes the options to the printer and keeps the settings it had before, which
    // RestaurerModeImprimante later puts back.
    Cible.ConfigurerCible();
    EXPECT_EQ(Imprimante.ReglagesCourants.NbCopies, 4);
    Imprimante.ChangerImprimante(QStringLiteral("Autre imprimante"));
    // Taken after the change of printer, so it holds the second printer's own settings. The
    // restoration must leave them as they are instead of writing the first printer's over them.
    const TReglagesImprimante autre = Imprimante.ReglagesCourants;
    Cible.RestaurerModeImprimante();
    EXPECT_EQ(Imprimante.ReglagesCourants, autre);
    // The saved copy is forgotten: a later release writes nothing either.
    Imprimante.ChangerImprimante(QStringLiteral("Imprimante d'essai"));
    // Two copies set by hand must survive the second restoration: settings still held for this
    // printer would overwrite them here.
    Imprimante.ReglagesCourants.NbCopies = 2;
    Cible.RestaurerModeImprimante();
    EXPECT_EQ(Imprimante.ReglagesCourants.NbCopies, 2);
}

TEST_F(CibleImprimanteEssai, LeFormatDuPapierEstUnFormatOffert)
{
    struct Cas
    {
        QList<TFormatPapierImprimante> Offerts;
        int16_t Options;
        int16_t Attendu;
    };
    const TFormatPapierImprimante a3{8, "A3"}, a4{9, "A4"}, a5{11, "A5"};
    const Cas cas[] = {
        // The user's paper stays, first of the list or not.
        {{a3, a4, a5}, 8, 8},
        {{a3, a4, a5}, 11, 11},
        // Not offered: A4 when offered, else the first.
        {{a3, a4, a5}, 70, 9},
        {{a5, a3}, 70, 11},
        // Nothing offered: nothing changes.
        {{}, 70, 70},
    };
    for (const Cas& c : cas) {
        // The same target serves all cases; each one sets both the list and the paper, so nothing
        // carries over from the case before.
        Cible.OptionsImprimante().FormatPapierDisponible = c.Offerts;
        Cible.OptionsImprimante().FormatPapier = c.Options;
        // Corrects FormatPapier in place from the list of papers offered. Paper 70 is in none of
        // the lists: with A5 and A3 offered it becomes 11, the first entry.
        Cible.ControlerConfigurationCible();
        EXPECT_EQ(Cible.OptionsImprimante().FormatPapier, c.Attendu) << c.Options;
    }
}

TEST_F(CibleImprimanteEssai, LaConfigurationDeLImprimanteLueDansLesOptions)
{
    // Given as A5, A4, A3 and expected back with A3 first and A5 last, so the reading must reorder
    // the list rather than copy it.
    Imprimante.Imprimante->FormatsPapier = {{11, "A5"}, {9, "A4"}, {8, "A3"}};
    Imprimante.ReglagesCourants.NbCopies = 2;
    Imprimante.ReglagesCourants.CopiesTriees = true;
    Imprimante.ReglagesCourants.FormatPapier = 8;
    // The options start on A4 while the printer is on A3, so finding 8 afterwards proves that the
    // value was read from the printer.
    Cible.OptionsImprimante().FormatPapier = 9;
    EXPECT_TRUE(Cible.LireConfigurationCible());
    const TOptionsCibleImprimante& options = Cible.OptionsImprimante();
    EXPECT_EQ(options.NbCopies, 2);
    EXPECT_TRUE(options.CopiesTriees);
    EXPECT_EQ(options.FormatPapier, 8);
    ASSERT_EQ(options.FormatPapierDisponible.size(), 3);
    EXPECT_EQ(options.FormatPapierDisponible[0].Nom, QStringLiteral("A3"));
    EXPECT_EQ(options.FormatPapierDisponible[2].Nom, QStringLiteral("A5"));
    // The sheet in tenths of a millimetre.
    EXPECT_EQ(E.Rapport.TaillePapier(), QSize(2100, 2970));
    // Nothing changed since the first reading, so the second one answers false: the result tells
    // whether the configuration differs, not whether it could be read.
    EXPECT_FALSE(Cible.LireConfigurationCible());
}

TEST_F(CibleImprimanteEssai, UnEchecAbandonneLeTravailEtLibereLesPages)
{
    E.AjouterDocuments({"A", "B", "C"});
    // Copied before the options ask for 5 copies, so the comparison after the failure shows that
    // the job's settings were undone.
    const TReglagesImprimante avant = Imprimante.ReglagesCourants;
    Cible.OptionsImprimante().NbCopies = 5;
    // The printer fails after one sheet of three, with the job already open: the case where both
    // an open job and generated pages must be cleaned up.
    Imprimante.EchecApresFeuilles = 1;
    EXPECT_THROW(Cible.Lancer(), EExceptionImpressionAnnoncee);
    ASSERT_EQ(Imprimante.Travaux.size(), 1u);
    EXPECT_TRUE(Imprimante.Travaux[0].Abandonne);
    EXPECT_FALSE(Imprimante.Travaux[0].Termine);
    EXPECT_EQ(Imprimante.TravauxOuverts, 0);
    EXPECT_EQ(E.Rapport.NumeroDernierePage(), 0);
    EXPECT_EQ(Imprimante.ReglagesCourants, avant);
    // The report can print again.
    Imprimante.EchecApresFeuilles = -1;
    EXPECT_TRUE(Cible.Lancer());
    // The abandoned job stays first in the list, hence back(). The full three sheets show that the
    // pages released by the failure were generated again.
    EXPECT_EQ(Imprimante.Travaux.back().Feuilles.size(), 3u);
}

TEST_F(CibleImprimanteEssai, SansImprimanteRienNEstGenere)
{
    // A recording printer on which AvecImprimante was not called stands for a machine without a
    // printer.
    test::TImprimanteEssai aucune;
    test::TRapportDocumentsEssai e;
    e.AjouterDocuments({"A"});
    TCibleRapportImprimante cible(e.Rapport, aucune);
    e.Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
    EXPECT_THROW(cible.Lancer(), EExceptionImpressionAnnoncee);
    EXPECT_EQ(e.Rapport.NumeroDernierePage(), 0);
}

TEST_F(CibleImprimanteEssai, LaCibleMailPartageLesOptionsDImprimante)
{
    TCibleRapportMailImprimante mail(E.Rapport, Imprimante);
    // The e-mail target has no printer options until some are handed in, and asking for them
    // earlier throws instead of returning a default.
    EXPECT_THROW(mail.OptionsImprimante(), EInvalidOperation);
    mail.SetOptionsImprimante(Cible.OptionsImprimante());
    // Changed through the other target after the hand-over: seeing 7 through mail proves that the
    // options are shared and not copied.
    Cible.OptionsImprimante().NbCopies = 7;
    EXPECT_EQ(mail.OptionsImprimante().NbCopies, 7);
    // Options() answers the e-mail options, which stay distinct from the shared printer options.
    EXPECT_EQ(&mail.Options(), static_cast<TOptionsCible*>(&mail.OptionsEmail()));
    // It prints as the printer target.
    E.AjouterDocuments({"A"});
    // Replaces the fixture's target on the report, so that the launch goes through mail.
    E.Rapport.SetCibleRapport(&mail, TypeCibleRapport::impCibleMail);
    EXPECT_TRUE(mail.Lancer());
    ASSERT_EQ(Imprimante.Travaux.size(), 1u);
    EXPECT_EQ(Imprimante.Travaux[0].Reglages.NbCopies, 7);
}

} // namespace
} // namespace orv

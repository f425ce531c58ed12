// The generation of a report's pages, read from what the recording target kept: which element
// lands on which page for each way of feeding printables and sources, then the failures.

#include "printing/moteur/Rapport.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/blocs/ReservationRectsNumeroPage.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/ImprimableListe.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/ProgressionEssai.h"
#include "printing/testing/RapportEssai.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <variant>

namespace orv {

namespace {

// A list printable whose elements script the report's cases: "?x" is skipped (impIgnorerBloc),
// "!x" cannot be printed (EExceptionImpressionErreur), "#x" abandons its source, "*x" fails.
class TImprimableScripte : public test::TImprimableListe
{
public:
    using TImprimableListe::TImprimableListe;

    // Returned by HauteurMinimaleBloc for every block alike. At 0 it asks for no height; the cases
    // set 100000, far above the 7016 pixels of a page, so that no block can meet it.
    int32_t HauteurMinimale = 0;
    // While empty, the orientation stays the one the base class gives; a value replaces it for
    // this printable alone.
    std::optional<TPrinterOrientation> Orientation;
    // Counts the calls of TerminerImpression, so a test can check that a failed generation still
    // ends the printable exactly once.
    int32_t Terminaisons = 0;
    // Elements that reached ImprimerBloc, in order, including those that then raised. A skipped
    // element is absent from it, which tells "skipped" apart from "tried and refused".
    QStringList Recus;

    // Gives an empty string once the index has passed the last line, so the prefix tests below
    // simply fail there instead of reading out of the list.
    QString Courant() const
    {
        const QStringList& l = LignesCourantes();
        return Indice() < l.size() ? l[Indice()] : QString();
    }
    // The element is noted before any exception leaves, so Recus also shows the failing one. The
    // three prefixes raise three different types because the report reacts differently to each: a
    // blank block, the end of the source, or the end of the whole generation.
    bool ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage) override
    {
        const QString e = Courant();
        Recus << e;
        if (e.startsWith(QLatin1Char('!')))
            throw EExceptionImpressionErreur(e);
        if (e.startsWith(QLatin1Char('#')))
            throw EAbortImpressionSource(e);
        if (e.startsWith(QLatin1Char('*')))
            throw Exception(e);
        return TImprimableListe::ImprimerBloc(ABloc, AEstNouvellePage);
    }
    // The base class fills both output parameters first and the flag is added with an OR
    // afterwards. Set before the call, it could be overwritten; assigned with "=", it would lose
    // the placement already chosen.
    void DonnerDecoupagePage(bool APageVierge, bool ARenvois, TypePositionnementBloc& APositionnement,
                             QSize& ATailleBloc) override
    {
        TImprimableListe::DonnerDecoupagePage(APageVierge, ARenvois, APositionnement, ATailleBloc);
        if (Courant().startsWith(QLatin1Char('?')))
            APositionnement |= impIgnorerBloc;
    }
    int32_t HauteurMinimaleBloc(TBlocImpression&) override { return HauteurMinimale; }
    // value_or evaluates its argument in both cases, so the base method is called even when
    // Orientation holds a value.
    TPrinterOrientation GetOrientationCourante() override
    {
        return Orientation.value_or(TImprimableListe::GetOrientationCourante());
    }
    // Counted before the base call, so that the call is recorded even if the base class raises.
    void TerminerImpression() override
    {
        ++Terminaisons;
        TImprimableListe::TerminerImpression();
    }
};

// Builds a source that owns its lines and hands it over to the caller. With ASaut true the source
// begins a new page; with false it may continue on the page of the previous source.
Possede<TSourceImprimable> Source(const QString& ANom, const QStringList& ALignes, bool ASaut = true)
{
    return FairePossede<test::TSourceListe>(ANom, ALignes, ASaut);
}

// googletest builds a new fixture for each test, so E and its report start afresh and nothing
// carries over from one test to the next.
class RapportEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pixel positions expected below depend on the fonts. A fatal failure in SetUp keeps
        // the test body from running, so missing fonts show up as this one error and not as many
        // wrong measures.
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        // Only the elements are written on the pages: no header, no footer.
        E.Rapport.Options().AvecPage = false;
        E.Rapport.Options().AvecEtab = false;
    }

    // One list of texts per recorded page, in page order. It reads the target's recordings and not
    // the report, whose own pages are gone once the target has run.
    std::vector<QStringList> TextesDesPages() const
    {
        std::vector<QStringList> r;
        for (const TPageEnregistree& p : E.Cible.Pages)
            r.push_back(test::TextesPage(p));
        return r;
    }

    test::TRapportEssai E;
};

using TPages = std::vector<QStringList>;

// One row of the table: Preparer fills an empty report, and Attendues gives the texts of each page
// in order. An empty page would appear as an empty list, so a blank page left behind makes the
// comparison fail.
struct CasGeneration
{
    const char* Nom;
    std::function<void(TRapport&)> Preparer;
    TPages Attendues;
};

TEST_F(RapportEssai, GenerationParImprimableEtParSource)
{
    const QStringList abc{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")};
    // As many lines as one page holds.
    QStringList pleine;
    // Integer division gives the lines that fit whole: 7016 - 472 - 71 = 6473, and 6473 / 91 = 71,
    // with 12 pixels left over. A 72nd line has to go to another page.
    for (int n = 1; n <= (7016 - 2 * 236 - 71) / 91; ++n)
        pleine << QStringLiteral("ligne %1").arg(n);
    const std::vector<CasGeneration> cas = {
        {"sans source, chaque imprimable une fois, le second sur une nouvelle page",
         [](TRapport& r) {
             r.CreerImprimable<TImprimableScripte>(QStringList{QStringLiteral("a1"), QStringLiteral("a2")});
             r.CreerImprimable<TImprimableScripte>(QStringList{QStringLiteral("b1")});
         },
         {{QStringLiteral("a1"), QStringLiteral("a2")}, {QStringLiteral("b1")}}},
        {"deux sources sans saut forcé sur une page",
         [](TRapport& r) {
             // Created without lines of its own, this printable prints the lines of each source in
             // turn.
             r.CreerImprimable<TImprimableScripte>();
             r.AjouterSourceImprimable(Source(QStringLiteral("S1"), {QStringLiteral("x1"), QStringLiteral("x2")}));
             // The false is what lets y1 join x1 and x2 on the first page; the next case leaves
             // the default and gets two pages.
             r.AjouterSourceImprimable(Source(QStringLiteral("S2"), {QStringLiteral("y1")}, false));
         },
         {{QStringLiteral("x1"), QStringLiteral("x2"), QStringLiteral("y1")}}},
        {"deux sources avec saut forcé",
         [](TRapport& r) {
             r.CreerImprimable<TImprimableScripte>();
             r.AjouterSourceImprimable(Source(QStringLiteral("S1"), {QStringLiteral("x1")}));
             r.AjouterSourceImprimable(Source(QStringLiteral("S2"), {QStringLiteral("y1")}));
         },
         {{QStringLiteral("x1")}, {QStringLiteral("y1")}}},
        {"une source sans élément ne laisse pas de page blanche",
         [](TRapport& r) {
             r.CreerImprimable<TImprimableScripte>();
             r.AjouterSourceImprimable(Source(QStringLiteral("S1"), {QStringLiteral("x1")}));
             r.AjouterSourceImprimable(Source(QStringLiteral("S2"), {}));
             r.AjouterSourceImprimable(Source(QStringLiteral("S3"), {QStringLiteral("z1")}));
         },
         {{QStringLiteral("x1")}, {QStringLiteral("z1")}}},
        {"une source dont les éléments n'impriment rien ne laisse pas de page blanche",
         [](TRapport& r) {
             r.CreerImprimable<TImprimableScripte>();
             r.AjouterSourceImprimable(Source(QStringLiteral("S1"), {QStringLiteral("x1")}));
             // Unlike the empty list of the case before, this source does have elements, but their
             // text is empty. The page opened for them is therefore found blank only after they
             // have been handled, and has to be taken back.
             r.AjouterSourceImprimable(Source(QStringLiteral("S2"), {QString(), QString()}));
             r.AjouterSourceImprimable(Source(QStringLiteral("S3"), {QStringLiteral("z1")}));
         },
         {{QStringLiteral("x1")}, {QStringLiteral("z1")}}},
        {"la première source n'imprimant rien ne laisse pas de première page blanche",
         [](TRapport& r) {
             r.CreerImprimable<TImprimableScripte>();
             // Here the blank page is the first of the job, so there is no earlier page to fall
             // back on.
             r.AjouterSourceImprimable(Source(QStringLiteral("S1"), {QString()}));
             r.AjouterSourceImprimable(Source(QStringLiteral("S2"), {QStringLiteral("x1")}));
         },
         {{QStringLiteral("x1")}}},
        {"après la page blanche retirée d'un imprimable, le suivant commence une page et ne recouvre pas la précédente",
         [](TRapport& r) {
             // The two plain sources carry no lines; they make the report go through both
             // printables twice, each with its own list. The first printable leaves a blank page
             // on each pass, and on the second pass b1 must not be drawn over the page finished by
             // the first.
             r.CreerImprimable<TImprimableScripte>(QStringList{QString()});
             r.CreerImprimable<TImprimableScripte>(QStringList{QStringLiteral("b1"), QStringLiteral("b2")});
             r.AjouterSourceImprimable(FairePossede<TSourceImprimable>());
             r.AjouterSourceImprimable(FairePossede<TSourceImprimable>());
         },
         {{QStringLiteral("b1"), QStringLiteral("b2")}, {QStringLiteral("b1"), QStringLiteral("b2")}}},
        {"après la page blanche d'un saut de page retirée, l'imprimable suivant commence une page",
         [](TRapport& r) {
             // The forced break puts the empty second element on a page of its own, which is then
             // removed. The job is back on the page of a1, yet b1 still has to open a page because
             // it belongs to another printable.
             auto& a = r.CreerImprimable<TImprimableScripte>(QStringList{QStringLiteral("a1"), QString()});
             a.Positionnement = impActionSautPageForcer | impActionForcerAGauche;
             r.CreerImprimable<TImprimableScripte>(QStringList{QStringLiteral("b1")});
             r.AjouterSourceImprimable(FairePossede<TSourceImprimable>());
         },
         {{QStringLiteral("a1")}, {QStringLiteral("b1")}}},
        {"après la page blanche retirée d'une page pleine, la source suivante sans saut commence une page",
         [pleine](TRapport& r) {
             r.CreerImprimable<TImprimableScripte>();
             // The 71 lines fill the first page and the empty element overflows to a second, which
             // is removed as blank. S2 asks for no break, but the page it would continue is full,
             // so y1 needs a new one.
             r.AjouterSourceImprimable(Source(QStringLiteral("S1"), pleine + QStringList{QString()}));
             r.AjouterSourceImprimable(Source(QStringLiteral("S2"), {QStringLiteral("y1")}, false));
         },
         {pleine, {QStringLiteral("y1")}}},
        {"un élément ignoré",
         [](TRapport& r) {
             r.CreerImprimable<TImprimableScripte>(
                 QStringList{QStringLiteral("a1"), QStringLiteral("?a2"), QStringLiteral("a3")});
         },
         {{QStringLiteral("a1"), QStringLiteral("a3")}}},
        {"hauteur minimale vérifiée pour l'action seule",
         [abc](TRapport& r) {
             auto& i = r.CreerImprimable<TImprimableScripte>(abc);
             i.Positionnement = impActionSautPageSiBlocCoupe;
             // No page can offer this height, so each block after the first moves to a new page.
             // On a page that is still blank the block is printed all the same; otherwise the
             // breaks would never end.
             i.HauteurMinimale = 100000;
         },
         {{QStringLiteral("a1")}, {QStringLiteral("a2")}, {QStringLiteral("a3")}}},
        {"hauteur minimale ignorée parmi d'autres actions",
         [abc](TRapport& r) {
             auto& i = r.CreerImprimable<TImprimableScripte>(abc);
             // The only difference from the case before is the second flag. Combined with it, the
             // minimum height is not applied and the three blocks share one page.
             i.Positionnement = impActionSautPageSiBlocCoupe | impActionForcerAGauche;
             i.HauteurMinimale = 100000;
         },
         {abc}},
        {"saut de page forcé avant chaque bloc",
         [abc](TRapport& r) {
             auto& i = r.CreerImprimable<TImprimableScripte>(abc);
             // The break comes before each block, the first included, yet a1 gets no blank page in
             // front of it: three elements give three pages, not four.
             i.Positionnement = impActionSautPageForcer | impActionForcerAGauche;
         },
         {{QStringLiteral("a1")}, {QStringLiteral("a2")}, {QStringLiteral("a3")}}},
        {"un élément impossible laisse son bloc vierge",
         [](TRapport& r) {
             r.CreerImprimable<TImprimableScripte>(
                 QStringList{QStringLiteral("a1"), QStringLiteral("!a2"), QStringLiteral("a3")});
         },
         {{QStringLiteral("a1"), QStringLiteral("a3")}}},
        {"une source abandonnée, la suivante imprimée",
         [](TRapport& r) {
             // The "#b" element ends S1 on the spot, so "c" is never printed, while "a" stays on
             // its page. The generation then goes on with S2.
             r.CreerImprimable<TImprimableScripte>();
             r.AjouterSourceImprimable(
                 Source(QStringLiteral("S1"), {QStringLiteral("a"), QStringLiteral("#b"), QStringLiteral("c")}));
             r.AjouterSourceImprimable(Source(QStringLiteral("S2"), {QStringLiteral("d")}));
         },
         {{QStringLiteral("a")}, {QStringLiteral("d")}}},
        {"une source abandonnée avant d'imprimer ne laisse pas de page blanche",
         [](TRapport& r) {
             r.CreerImprimable<TImprimableScripte>();
             r.AjouterSourceImprimable(Source(QStringLiteral("S1"), {QStringLiteral("x1")}));
             r.AjouterSourceImprimable(Source(QStringLiteral("S2"), {QStringLiteral("#y1")}));
             r.AjouterSourceImprimable(Source(QStringLiteral("S3"), {QStringLiteral("z1")}));
             // S2 is abandoned between two good sources and S4 at the very end, so the blank page
             // is checked both when another source follows and when none does.
             r.AjouterSourceImprimable(Source(QStringLiteral("S4"), {QStringLiteral("#t1")}));
         },
         {{QStringLiteral("x1")}, {QStringLiteral("z1")}}},
    };
    for (const CasGeneration& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Each case gets its own report and target, since printables, sources and recorded pages
        // would otherwise add up from row to row. SetUp only prepared the fixture's E, hence the
        // two options set again here.
        test::TRapportEssai e;
        e.Rapport.Options().AvecPage = false;
        e.Rapport.Options().AvecEtab = false;
        c.Preparer(e.Rapport);
        // A fatal failure leaves the whole test, so the remaining cases do not run; a mismatch in
        // the EXPECT lines below lets the loop go on, with the case named by the trace.
        ASSERT_TRUE(e.Cible.Lancer());
        TPages obtenues;
        for (const TPageEnregistree& p : e.Cible.Pages)
            obtenues.push_back(test::TextesPage(p));
        EXPECT_EQ(obtenues, c.Attendues);
        // After a run the report holds no pages and no converter stays published. A converter left
        // behind would be seen by whatever is generated next.
        EXPECT_EQ(e.Rapport.NumeroDernierePage(), 0);
        EXPECT_EQ(ConvertisseurCourant(), nullptr);
    }
}

// A source abandoned after it printed keeps what it printed: the job is not taken for one
// without data, and its page, opened after a blank page was removed, is registered in a document
// as any other (targets that deliver documents deliver it).
TEST_F(RapportEssai, UneSourceAbandonneeGardeCeQuElleAImprime)
{
    // The empty element opens a page that is removed before the second printable starts, so b1 is
    // printed on a page opened after a removal.
    E.Rapport.CreerImprimable<TImprimableScripte>(QStringList{QString()});
    E.Rapport.CreerImprimable<TImprimableScripte>(QStringList{QStringLiteral("b1"), QStringLiteral("#b2")});
    E.Rapport.AjouterSourceImprimable(FairePossede<TSourceImprimable>());
    ASSERT_TRUE(E.Cible.Lancer());
    EXPECT_EQ(TextesDesPages(), (TPages{{QStringLiteral("b1")}}));
    ASSERT_EQ(E.Cible.Documents.size(), 1u);
    // The page is number 1: the removed blank page leaves no gap in the numbering.
    EXPECT_EQ(E.Cible.Documents[0].Pages, std::vector<int32_t>({1}));
}

// Blocks after a skipped element or a blank one follow the previous element without a gap; a
// skipped element reaches neither the printable's drawing nor the page's blocks (each block
// reserved starts by removing the canvas's clipping: the page records it).
TEST_F(RapportEssai, UnElementIgnoreNeReserveAucunBloc)
{
    auto& i = E.Rapport.CreerImprimable<TImprimableScripte>(
        QStringList{QStringLiteral("a1"), QStringLiteral("?a2"), QStringLiteral("!a3"), QStringLiteral("a4")});
    ASSERT_TRUE(E.Cible.Lancer());
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    // "!a3" is in the list because it raised from inside ImprimerBloc; "?a2" was set aside
    // earlier, at the page layout step.
    EXPECT_EQ(i.Recus, (QStringList{QStringLiteral("a1"), QStringLiteral("!a3"), QStringLiteral("a4")}));
    int32_t blocs = 0;
    // Only the operations that switch the clipping off are counted, one for each reserved block;
    // those that set a clipping are passed over.
    for (const TOperationPage& op : E.Cible.Pages[0].Operations())
        if (const auto* c = std::get_if<TOpClip>(&op); c && !c->Actif)
            ++blocs;
    EXPECT_EQ(blocs, 4); // the heading's block, a1, !a3 and a4
    const auto a1 = test::OperationsTexte(E.Cible.Pages[0], QStringLiteral("a1"));
    const auto a4 = test::OperationsTexte(E.Cible.Pages[0], QStringLiteral("a4"));
    ASSERT_EQ(a1.size(), 1u);
    ASSERT_EQ(a4.size(), 1u);
    // The distance is 91 pixels, a single line, although "!a3" had a block reserved between the
    // two: a block left blank takes no height.
    EXPECT_EQ(a4[0].Origine.y() - a1[0].Origine.y(), 67 + 12 + 12); // one line: 8 points and two margins
}

// A block that does not fit on the page is given at the origin of the next one, where the
// first block of the first page stood; the page so far keeps every block before it.
TEST_F(RapportEssai, UnBlocRefuseVaAOrigineDeLaPageSuivante)
{
    QStringList lignes;
    // With 71 lines to a page, 100 lines need exactly two pages, of 71 and 29 lines.
    for (int n = 1; n <= 100; ++n)
        lignes << QStringLiteral("ligne %1").arg(n);
    E.Rapport.CreerImprimable<TImprimableScripte>(lignes);
    ASSERT_TRUE(E.Cible.Lancer());
    ASSERT_EQ(E.Cible.Pages.size(), 2u);
    const QStringList page1 = test::TextesPage(E.Cible.Pages[0]);
    const QStringList page2 = test::TextesPage(E.Cible.Pages[1]);
    EXPECT_EQ(page1.size(), (7016 - 2 * 236 - 71) / 91); // margins, footer and lines of 91 pixels
    EXPECT_EQ(page1.size() + page2.size(), 100);
    EXPECT_EQ(page1.front(), QStringLiteral("ligne 1"));
    // Page 2 starts with "ligne 72". Together with the total of 100, this shows that the refused
    // line is neither lost nor printed twice.
    EXPECT_EQ(page2.front(), QStringLiteral("ligne %1").arg(page1.size() + 1));
    const auto premiere = test::OperationsTexte(E.Cible.Pages[0], QStringLiteral("ligne 1"));
    const auto suivante = test::OperationsTexte(E.Cible.Pages[1], page2.front());
    ASSERT_EQ(premiere.size(), 1u);
    ASSERT_EQ(suivante.size(), 1u);
    // The whole point is compared, x and y, so the new page must start again at the left as well
    // as at the top.
    EXPECT_EQ(suivante[0].Origine, premiere[0].Origine);
    // Every line of the first page lies within its usable area.
    const auto derniere = test::OperationsTexte(E.Cible.Pages[0], page1.back());
    ASSERT_EQ(derniere.size(), 1u);
    // The bottom of the cell is checked and not just its origin: it may not pass 7016 - 236 =
    // 6780.
    EXPECT_LE(derniere[0].Origine.y() + derniere[0].HauteurCellule, 7016 - 236);
}

TEST_F(RapportEssai, UnSecondBlocPendantQuUnEstReserveEstRefuse)
{
    // Asks the report for another block while still holding the one it was given, which is the
    // only way to reach the lock from a printable.
    class TImprimableGourmand : public test::TImprimableListe
    {
    public:
        using TImprimableListe::TImprimableListe;
        bool ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage) override
        {
            Rapport().GetBloc(nullptr, QSize(10, 10), false);
            return TImprimableListe::ImprimerBloc(ABloc, AEstNouvellePage);
        }
    };
    E.Rapport.CreerImprimable<TImprimableGourmand>(QStringList{QStringLiteral("a1")});
    try {
        // GenererPages is called directly, without the target, so that the test can check the type
        // and the message of the exception itself.
        E.Rapport.GenererPages();
        FAIL() << "a second block was lent";
    } catch (const EExceptionImpression& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Bloc verrouillé demandé pour impression"));
    }
    EXPECT_EQ(E.Rapport.NumeroDernierePage(), 0);
}

// ---- failures

TEST_F(RapportEssai, RienAImprimerLibereLesPages)
{
    // Both elements are empty, so the printable does run but puts nothing on paper; the report
    // must then raise instead of giving an empty job.
    auto& i = E.Rapport.CreerImprimable<TImprimableScripte>(QStringList{QString(), QString()});
    try {
        E.Rapport.GenererPages();
        FAIL() << "nothing was printed";
    } catch (const EExceptionImpressionAucuneDonnee& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Aucune donnée à imprimer !"));
    }
    EXPECT_EQ(E.Rapport.NumeroDernierePage(), 0);
    EXPECT_EQ(ConvertisseurCourant(), nullptr);
    EXPECT_FALSE(E.Rapport.GenerationEnCours());
    EXPECT_EQ(E.Rapport.ImprimableCourant(), nullptr);
    // The failure is found after the printable has been used, and its ending must have run once,
    // neither skipped nor repeated by the cleanup.
    EXPECT_EQ(i.Terminaisons, 1);
}

TEST_F(RapportEssai, UneExceptionRestaureOrientationEtIndicateurEtLibereLeConvertisseur)
{
    E.Rapport.Options().Orientation = TPrinterOrientation::poLandscape;
    auto& i = E.Rapport.CreerImprimable<TImprimableScripte>(QStringList{QStringLiteral("a1"), QStringLiteral("*a2")});
    // The printable's portrait differs from the report's landscape on purpose: with equal values,
    // an orientation not restored after the exception would go unseen.
    i.Orientation = TPrinterOrientation::poPortrait;
    // "*a2" raises a plain Exception, which the report handles neither as a blank block nor as an
    // abandoned source, so it leaves GenererPages after a1 has already been printed.
    EXPECT_THROW(E.Rapport.GenererPages(), Exception);
    EXPECT_EQ(E.Rapport.Options().Orientation, TPrinterOrientation::poLandscape);
    EXPECT_FALSE(E.Rapport.GenerationEnCours());
    EXPECT_EQ(ConvertisseurCourant(), nullptr);
    EXPECT_EQ(E.Rapport.NumeroDernierePage(), 0);
    EXPECT_EQ(i.Terminaisons, 1);
    // The report generates again once the failure is gone.
    i.Lignes = QStringList{QStringLiteral("a1")};
    // The same report and printable are used again, without the line that failed. This would not
    // work if the running flag, a page or the converter had survived the first attempt.
    ASSERT_TRUE(E.Cible.Lancer());
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    EXPECT_EQ(E.Cible.Pages[0].Taille(), QSize(4960, 7016)); // the printable's portrait
    EXPECT_EQ(E.Rapport.Options().Orientation, TPrinterOrientation::poLandscape);
}

TEST_F(RapportEssai, InterruptionParLaFenetreDeProgression)
{
    IPtr<test::TProgressionEssai> progression = CreerPartage<test::TProgressionEssai>();
    // The window asks to stop at its second step, in the middle of the three elements, so that a
    // page is already under way when the interruption arrives.
    progression->InterruptionApres = 2;
    E.Rapport.SetProgression(IPtr<IProgression>(progression.get()));
    E.Rapport.CreerImprimable<TImprimableScripte>(
        QStringList{QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("a3")});
    try {
        E.Rapport.GenererPages();
        FAIL() << "the interruption was not heard";
    } catch (const EExceptionImpressionInterruption& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Interruption impression utilisateur"));
    }
    EXPECT_EQ(progression->Pas, 2);
    // The maximum is the number of elements, 3, so the 2 steps counted above show that the
    // generation stopped before its end.
    EXPECT_EQ(progression->Maximum, 3u);
    EXPECT_EQ(E.Rapport.NumeroDernierePage(), 0);
    EXPECT_FALSE(E.Rapport.GenerationEnCours());
}

// The progress lets the user interface process its events; a print command that arrives that
// way is refused and the running generation ends as if nothing had happened.
TEST_F(RapportEssai, UneSecondeGenerationPendantLaPremiereEstRefusee)
{
    IPtr<test::TProgressionEssai> progression = CreerPartage<test::TProgressionEssai>();
    E.Rapport.SetProgression(IPtr<IProgression>(progression.get()));
    E.Rapport.CreerImprimable<TImprimableScripte>(QStringList{QStringLiteral("a1"), QStringLiteral("a2")});
    QString refus;
    // Starts at -1, a value no page count takes, so a call that never ran cannot be mistaken for
    // one that saw no page.
    int32_t pagesPendantLeRefus = -1;
    // Queued, the call does not run here but when events are processed, which happens during the
    // run started below. A direct call would generate before the first generation exists and test
    // nothing. The lambda refers to local variables, so it has to run before the test returns.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            try {
                E.Rapport.GenererPages();
            } catch (const EExceptionImpressionAnnoncee& e) {
                refus = e.Message();
                pagesPendantLeRefus = E.Rapport.NumeroDernierePage();
            }
        },
        Qt::QueuedConnection);
    ASSERT_TRUE(E.Cible.Lancer());
    EXPECT_FALSE(refus.isEmpty());
    // The first generation's page is still there at the moment of the refusal: the refused call
    // must not release what it does not own.
    EXPECT_EQ(pagesPendantLeRefus, 1);
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    EXPECT_EQ(test::TextesPage(E.Cible.Pages[0]), (QStringList{QStringLiteral("a1"), QStringLiteral("a2")}));
}

// ---- pages, documents, pictures

TEST_F(RapportEssai, LesPagesRejoignentLeDocumentDeLeurSource)
{
    E.Rapport.CreerImprimable<TImprimableScripte>();
    E.Rapport.AjouterSourceImprimable(Source(QStringLiteral("Dupont"), {QStringLiteral("x1")}));
    // Durand asks for no page break, so y1 is printed on the page opened for Dupont and no
    // document is created under the name Durand.
    E.Rapport.AjouterSourceImprimable(Source(QStringLiteral("Durand"), {QStringLiteral("y1")}, false));
    E.Rapport.AjouterSourceImprimable(Source(QStringLiteral("Martin"), {QStringLiteral("z1")}));
    ASSERT_TRUE(E.Cible.Lancer());
    ASSERT_EQ(E.Cible.Pages.size(), 2u);
    // The page Durand shares with Dupont stays in Dupont's document.
    ASSERT_EQ(E.Cible.Documents.size(), 2u);
    EXPECT_EQ(E.Cible.Documents[0].Nom, QStringLiteral("Dupont"));
    EXPECT_EQ(E.Cible.Documents[0].Pages, std::vector<int32_t>{1});
    EXPECT_EQ(E.Cible.Documents[1].Nom, QStringLiteral("Martin"));
    // Page numbers run through the whole job and do not start again in each document: Martin's
    // only page is number 2.
    EXPECT_EQ(E.Cible.Documents[1].Pages, std::vector<int32_t>{2});
}

TEST_F(RapportEssai, OrientationDeLImprimable)
{
    auto& i = E.Rapport.CreerImprimable<TImprimableScripte>(QStringList{QStringLiteral("a1")});
    // Only the first printable sets an orientation; the second keeps the report's, so a landscape
    // that leaked from one to the other would show on page 2.
    i.Orientation = TPrinterOrientation::poLandscape;
    E.Rapport.CreerImprimable<TImprimableScripte>(QStringList{QStringLiteral("b1")});
    ASSERT_TRUE(E.Cible.Lancer());
    ASSERT_EQ(E.Cible.Pages.size(), 2u);
    EXPECT_EQ(E.Cible.Pages[0].Taille(), QSize(7016, 4960));
    EXPECT_EQ(E.Cible.Pages[1].Taille(), QSize(4960, 7016));
    // The report's own option is back to portrait after a printable was printed in landscape.
    EXPECT_EQ(E.Rapport.Options().Orientation, TPrinterOrientation::poPortrait);
}

TEST_F(RapportEssai, ImagePngDUnePage)
{
    E.Rapport.CreerImprimable<TImprimableScripte>(QStringList{QStringLiteral("a1")});
    E.Rapport.GenererPages();
    // No target drives this test, so it validates the pages itself before asking for a picture,
    // and releases them itself at the end.
    E.Rapport.ValiderGenerationPage();
    QBuffer flux;
    ASSERT_TRUE(flux.open(QIODevice::WriteOnly));
    E.Rapport.AffecterPageDansStreamImage(1, flux, false);
    const QImage image = QImage::fromData(flux.data(), "PNG");
    const QSize ecran = TConvertisseurUnitesImp::PixelsPerInchScreen();
    // The page is scaled from 600 pixels per inch to the screen's resolution on each axis. At 96
    // per inch, 4960 gives 793.6, rounded to 794, and 7016 gives 1122.56, rounded to 1123.
    EXPECT_EQ(image.size(), QSize(qRound(4960.0 * ecran.width() / 600), qRound(7016.0 * ecran.height() / 600)));
    QBuffer rien;
    ASSERT_TRUE(rien.open(QIODevice::WriteOnly));
    // The report has one page only. Asking for page 2 raises nothing and leaves the stream empty.
    E.Rapport.AffecterPageDansStreamImage(2, rien, true);
    EXPECT_TRUE(rien.data().isEmpty());
    E.Rapport.LibererPages();
}

TEST_F(RapportEssai, MiseEnPageSeuleMesureLaPremierePage)
{
    auto& i = E.Rapport.CreerImprimable<TImprimableScripte>(QStringList{QStringLiteral("a1")});
    i.EnTetePage = QStringLiteral("Liste des salles");
    const auto convertisseur = E.Cible.CreerConvertisseur();
    // Generer needs a published converter. Declared after the converter it refers to, the
    // publication is destroyed first.
    TPublicationConvertisseur p(*convertisseur);
    E.Rapport.Generer(true);
    EXPECT_EQ(E.Rapport.NumeroDernierePage(), 1);
    EXPECT_EQ(E.Rapport.ImprimableCourant(), nullptr);
    // The heading moved the origin down by its line.
    EXPECT_EQ(E.Rapport.OriginePage().y(), 236 + 67 + 12 + 12);
    // Only the heading is on the page: "a1" was not drawn, since this run measures and prints no
    // element.
    EXPECT_EQ(test::TextesPage(*E.Rapport.GetPage(1)), QStringList{QStringLiteral("Liste des salles")});
    E.Rapport.LibererCanevasPages(false);
}

// ---- persistence

TEST_F(RapportEssai, LectureEtEcritureDesOptions)
{
    E.Rapport.CreerImprimable<TImprimableScripte>();
    E.Rapport.CreerImprimable<TImprimableScripte>();
    E.Rapport.Options().NomDuJob = QStringLiteral("Emplois du temps");
    E.Rapport.Options().AvecBase = true;
    // GetImprimable counts from 0 while the keys count from 1: this option of printable 1 is
    // stored under "Imprimable2".
    E.Rapport.GetImprimable(1)->Options()->GestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
    TProprietes arbre;
    ASSERT_TRUE(E.Rapport.EcrireOptions(arbre));
    EXPECT_TRUE(arbre.ProprieteExiste(QStringLiteral("OptionsRapport")));
    EXPECT_TRUE(arbre.ProprieteExiste(QStringLiteral("Imprimable1.OptionsImprimable")));
    EXPECT_TRUE(arbre.ProprieteExiste(QStringLiteral("Imprimable2.OptionsImprimable")));
    // Written again over itself, the tree takes the new values.
    E.Rapport.Options().AvecBase = false;
    // The sub-trees already exist this time and are reused, so this write must replace the values
    // inside them instead of adding the keys again.
    ASSERT_TRUE(E.Rapport.EcrireOptions(arbre));

    test::TRapportEssai relu;
    relu.Rapport.CreerImprimable<TImprimableScripte>();
    relu.Rapport.CreerImprimable<TImprimableScripte>();
    // Reading goes into another report with the same number of printables, so the values found
    // below can only come from the tree.
    ASSERT_TRUE(relu.Rapport.LireOptions(arbre));
    EXPECT_FALSE(relu.Rapport.Options().AvecBase);
    EXPECT_EQ(relu.Rapport.GetImprimable(1)->Options()->GestionRenvois, TypeGestionRenvoisImp::impRenvoisApresPage);

    // A tree without the second printable's sub-tree fails for two printables.
    ASSERT_TRUE(arbre.Supprimer(QStringLiteral("Imprimable2"), false));
    // The other sub-trees are still present; one missing printable is enough to make the reading
    // raise.
    EXPECT_THROW(relu.Rapport.LireOptions(arbre), EExceptionProprieteInexistante);
    TProprietes vide;
    EXPECT_THROW(relu.Rapport.LireOptions(vide), EExceptionProprieteInexistante);
}

TEST_F(RapportEssai, EcrireLesOptionsNeLevePas)
{
    E.Rapport.CreerImprimable<TImprimableScripte>();
    TProprietes arbre;
    // The key exists but holds an integer where a sub-tree is needed. Writing reports this by
    // returning false, whereas reading raises.
    arbre.Ajouter(QStringLiteral("OptionsRapport"), TypeValeurProp::DepuisInteger(3));
    EXPECT_FALSE(E.Rapport.EcrireOptions(arbre));
    TProprietes imprimable;
    // The same clash one level further: the report's own key is free here, and it is the
    // printable's key that holds a string.
    imprimable.Ajouter(QStringLiteral("Imprimable1"), TypeValeurProp::DepuisChaine(QStringLiteral("x")));
    EXPECT_FALSE(E.Rapport.EcrireOptions(imprimable));
}

// ---- ownership of printables and sources

TEST_F(RapportEssai, ImprimablesEtSourcesDuRapport)
{
    auto& a = E.Rapport.CreerImprimable<TImprimableScripte>();
    auto& b = E.Rapport.CreerImprimable<TImprimableScripte>();
    EXPECT_EQ(E.Rapport.NombreImprimables(), 2);
    EXPECT_EQ(E.Rapport.GetImprimable(0), &a);
    // An index out of range, above or below, gives null and raises nothing.
    EXPECT_EQ(E.Rapport.GetImprimable(2), nullptr);
    EXPECT_EQ(E.Rapport.GetImprimable(-1), nullptr);
    // Removal hands the ownership back, so the reference "a" stays valid as long as "rendu" holds
    // the object. The printable after it moves down to index 0.
    Possede<TImprimable> rendu = E.Rapport.EnleverImprimable(a);
    EXPECT_EQ(rendu.get(), &a);
    EXPECT_EQ(E.Rapport.GetImprimable(0), &b);
    EXPECT_THROW(E.Rapport.EnleverImprimable(a), EInvalidOperation);
    TRapport autre;
    // A printable created for one report cannot be added to another, even once it has been removed
    // from the first. "a" is not used after this line, as its owner has been moved from.
    EXPECT_THROW(autre.AjouterImprimable(std::move(rendu)), EInvalidOperation);
    // The value returned is the index of the added source, counted from 0.
    EXPECT_EQ(E.Rapport.AjouterSourceImprimable(Source(QStringLiteral("S"), {})), 0);
    EXPECT_EQ(E.Rapport.AjouterSourceImprimable(Source(QStringLiteral("T"), {})), 1);
    E.Rapport.ViderSourcesImprimable();
    EXPECT_EQ(E.Rapport.NombreSourcesImprimable(), 0);
}

} // namespace

} // namespace orv

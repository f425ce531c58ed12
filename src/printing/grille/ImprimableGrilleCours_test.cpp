/*
 * These tests lay out courses in a printed grid and compare the resulting pixel rectangles,
 * recorded text operations, footnote lists, HTML and PDF text with expected values. The fixture
 * keeps one recorded page, a canvas drawing on it and one block, and the tests reset or empty
 * these between steps. Tests that need course rectangles call Preparer first, because the cells
 * they compare with exist once the background has set up the block's columns and rows. Questions
 * to the user are caught by a hook, which stores the text and returns a preset answer, so no
 * dialog stops a run.
 */
#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/grille/CoursDansGrille.h"
#include "printing/grille/ImprimableGrille.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grille/PublicationRenvois.h"
#include "printing/grille/RenvoisCoursGrille.h"
#include "printing/grille/RenvoisCoursImp.h"
#include "printing/grille/SourcesGrilles.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CanevasImpEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/GrilleEssai.h"
#include "printing/testing/ImprimableGrilleEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"

#include "controls/socle/MessageOzm.h"
#include "platform/rtl/Possede.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv {

namespace {

// Wraps one text as a list with a single entry placed at the start of a line, the form in which
// footnotes and course contents are passed below.
TypeInfosCours ContenuCoursGrille(const QString& ATexte)
{
    return {{ATexte, 0, TypePositionInfoCours::impPosDebutLigne}};
}

class ImprimableGrilleCoursEssai : public ::testing::Test
{
protected:
    // The fonts come first, and a failed load ends the test at once, since the expected positions
    // depend on measured text.
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        // The lambda captures the fixture itself, so TearDown has to clear the hook before this
        // object goes away.
        HookOzmMessage() = [this](bool, const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons,
                                  QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            Questions << AMessage;
            return Reponse;
        };
    }
    void TearDown() override { HookOzmMessage() = nullptr; }

    // Starts the job before handing back the grid, so that a test can call drawing methods
    // directly without running the whole report.
    test::TImprimableGrilleEssai& Grille(std::vector<test::TGrilleEssai> ATable)
    {
        auto& g = test::CreerImprimableGrilleEssai(E.Rapport, std::move(ATable));
        g.DebuterImpression();
        return g;
    }
    // The grid's courses laid out and its background drawn into the block.
    void Preparer(test::TImprimableGrilleEssai& AGrille)
    {
        // The order matters: courses are created from the current grid, initialised, then placed,
        // and the background is drawn last from the coordinates that this layout produced.
        FCours = AGrille.Sources().CreerCoursDansGrilleCourante(AGrille.OptionsGrille());
        FCours->InitialiserCours(AGrille.OptionsGrille(), false);
        FCours->PositionnerCoursDansGrille(AGrille.OptionsGrille());
        // A block 4000 pixels wide and 3000 high, away from the origin so that a missing offset
        // shows up in the comparisons.
        FBloc.Reset(FCanevas, TRect{300, 400, 4300, 3400});
        AGrille.DessinerFondGrille(FBloc, FCours->CoordsUtiles());
    }
    // Needs Preparer to have run, as it reads both FCours and the cells of FBloc. The walk is
    // restarted here, so calling it twice gives the full list twice.
    std::vector<TRect> RectsCours(test::TImprimableGrilleEssai& AGrille)
    {
        std::vector<TRect> r;
        FCours->InitialiserParcours();
        while (FCours->CoursSuivant())
            r.push_back(AGrille.RectCoursCourant(FBloc, *FCours));
        return r;
    }

    test::TRapportEssai E;
    Possede<TConvertisseurUnitesImp> FConvertisseur = E.Cible.CreerConvertisseur();
    // Built from the converter declared just above and destroyed before it; the order of these
    // members must stay.
    TPublicationConvertisseur FPublication{*FConvertisseur};
    Possede<TPageEnregistree> FPage = test::PageEssai();
    // Refers to the page owned by FPage, which is therefore declared first.
    TCanevasImp FCanevas{*FPage};
    TBlocImpression FBloc;
    Possede<TCoursDansGrille> FCours;
    QStringList Questions;
    // The answer given to each question; a test changes it before the call that asks.
    int32_t Reponse = mrNo;
};

} // namespace

// Courses sharing a place take the halves of the cell; a course alone keeps it whole.
TEST_F(ImprimableGrilleCoursEssai, PartsDeTranche)
{
    // Courses 1 and 2 differ just in their number and so compete for the same cell in column 1,
    // while course 3 is expected alone in column 2. Each covers the two rows ref + 2 and ref + 3.
    auto& g = Grille({test::TGrilleEssai{
        QStringLiteral("Durand"), {test::CoursImpEssai(1, 0, 2, 2), test::CoursImpEssai(2, 0, 2, 2), test::CoursImpEssai(3, 1, 2, 2)}, {}, {}}});
    Preparer(g);
    const std::vector<TRect> r = RectsCours(g);
    ASSERT_EQ(r.size(), 3u);
    const int32_t ref = FBloc.NumLigneRef();
    const TRect cellule0 = FBloc.GetCellulesParRange(ref + 2, 1, ref + 3, 1);
    const TRect cellule1 = FBloc.GetCellulesParRange(ref + 2, 2, ref + 3, 2);
    // Integer division: for a cell 401 pixels wide each half is 200, and the second one ends at
    // Left + 400, not at the cell's right edge. That is why 2 * moitie is expected below.
    const int32_t moitie = cellule0.Largeur() / 2;
    EXPECT_EQ(r[0], (TRect{cellule0.Left, cellule0.Top, cellule0.Left + moitie, cellule0.Bottom}));
    EXPECT_EQ(r[1], (TRect{cellule0.Left + moitie, cellule0.Top, cellule0.Left + 2 * moitie, cellule0.Bottom}));
    EXPECT_EQ(r[2], cellule1);
}

// Hours as columns with the day's date cells: courses start below the date cell.
TEST_F(ImprimableGrilleCoursEssai, SousLaCelluleDate)
{
    auto& g = Grille({test::TGrilleEssai{QStringLiteral("Durand"), {test::CoursImpEssai(1, 1, 3, 2)}, {}, {}}});
    // Set before Preparer, because the layout and the background read these options.
    g.OptionsGrille().RenduGrille.HorairesEnLignes = false;
    g.OptionsGrille().DatesJourParJour = true;
    g.OptionsEssai().SurUneSemaine = true;
    Preparer(g);
    // Drawing the date cells also computes their height when it isn't known yet, which the next
    // check relies on.
    g.DessinerCellulesDates(FBloc, FCours->CoordsUtiles());
    ASSERT_GT(g.HauteurCelluleDate(), 0);
    const std::vector<TRect> r = RectsCours(g);
    ASSERT_EQ(r.size(), 1u);
    // With hours as columns, hour h stands in column h + 1, so a course starting at place 3 and
    // lasting 2 covers columns 4 and 5. The row is the second slot's.
    const TRect cellule = FBloc.GetCellulesParRange(FBloc.NumLigneRef() + 1, 4, FBloc.NumLigneRef() + 1, 5);
    EXPECT_EQ(r[0], (TRect{cellule.Left, cellule.Top + g.HauteurCelluleDate(), cellule.Right, cellule.Bottom}));
}

// With times written in the courses, an end time that does not stay inside goes in the hour
// after the course, even past the grid's last row.
TEST_F(ImprimableGrilleCoursEssai, HoraireDeFinDeporte)
{
    // Place 8 with a length of 2 makes the course end on row ref + 9, which the last check
    // confirms.
    auto& g = Grille({test::TGrilleEssai{QStringLiteral("Durand"), {test::CoursImpEssai(1, 0, 8, 2)}, {}, {}}});
    g.OptionsGrille().HorairesAffiches = TypeAffichageHorairesImp::impHorairesDansCours;
    Preparer(g);
    // The course ends the day: make its end time written, outside.
    TXiCoursImp& table = FCours->TableCoursImp();
    // Each entry is copied, changed and written back under its number, since the drawing reads the
    // flags from the table.
    for (TypeIter<TypeCoursImp> it = table.IndexParTranchePlaceEtNumeroCours->FromStart(); it.Avancer();) {
        TypeCoursImp c = it.FArticle->Contenu;
        c.HabillerHoraireFin = true;
        c.DeporterHoraireFin = true;
        table.ModifierArticle(it.FSearch.FNumero, c);
    }
    FCours->InitialiserParcours();
    ASSERT_TRUE(FCours->CoursSuivant());
    const TRect rect = g.RectCoursCourant(FBloc, *FCours);
    // Empties the page of what the background wrote, so a time label in the margin can't be
    // counted as the course's end time.
    FPage->Vider();
    g.DessinerCours(*FCours, FCanevas, rect);
    const std::vector<TOpTexte> fin = test::OperationsTexte(*FPage, QStringLiteral("13h00"));
    ASSERT_EQ(fin.size(), 1u);
    EXPECT_GE(fin[0].Origine.y(), rect.Bottom);
    EXPECT_EQ(rect.Bottom, FBloc.GetCellule(FBloc.NumLigneRef() + 9, 1).Bottom);
}

// Equal contents of a grid share one footnote; the text of the course is its number.
TEST_F(ImprimableGrilleCoursEssai, NumerosDeRenvoi)
{
    test::TGrilleEssai grille{QStringLiteral("Durand"), {test::CoursImpEssai(1, 0, 2, 1), test::CoursImpEssai(2, 1, 2, 1), test::CoursImpEssai(3, 2, 2, 1)},
                              {}, {}};
    // Fifty wide letters, meant to overflow the one-hour cell so that a footnote number replaces
    // them. The third text has one letter more, so it must not be merged with the first two.
    const TypeInfosCours long50 = ContenuCoursGrille(QString(50, QLatin1Char('W')));
    grille.Contenus[1] = long50;
    grille.Contenus[2] = long50;
    grille.Contenus[3] = ContenuCoursGrille(QString(51, QLatin1Char('W')));
    auto& g = Grille({grille});
    Preparer(g);
    FCours->InitialiserParcours();
    while (FCours->CoursSuivant())
        g.DessinerCours(*FCours, FCanevas, g.RectCoursCourant(FBloc, *FCours));
    // Courses 1 and 2 print the same number, course 3 the next one, and the list holds two
    // footnotes for three courses.
    EXPECT_EQ(test::OperationsTexte(*FPage, QStringLiteral("(1)")).size(), 2u);
    EXPECT_EQ(test::OperationsTexte(*FPage, QStringLiteral("(2)")).size(), 1u);
    ASSERT_NE(g.RenvoisGrilles().GetRenvoisGrille(1), nullptr);
    EXPECT_EQ(g.RenvoisGrilles().GetRenvoisGrille(1)->NombreRenvois(), 2);
}

// Compact footnotes under the grid: a footnote exactly as wide as the room left goes to the
// next line; without a line for it nothing more is printed.
TEST_F(ImprimableGrilleCoursEssai, RenvoisCompacts)
{
    auto& g = Grille({test::TGrilleEssai{QStringLiteral("Durand"), {}, {}, {}}});
    const uint32_t n = g.AjouterRenvoi(ContenuCoursGrille(QStringLiteral("Mathématiques")));
    TRenvoisCoursGrille& liste = *g.RenvoisGrilles().GetRenvoisGrille(1);
    // The block widths of the cases are derived from this measure, so the exact-fit case stays
    // exact whatever font is loaded.
    const int32_t largeur = liste.LargeurRenvoiCompact(n, FCanevas, g.OptionsExige().PoliceCommentaire);
    const int32_t reserve = g.TailleReserveSousGrille(2);
    struct TCas
    {
        int32_t Largeur;
        int32_t Lignes;
        bool Tous;
        int32_t Ligne;
    };
    for (const TCas& c : {TCas{largeur + 1, 2, true, 0}, TCas{largeur, 2, true, 1}, TCas{largeur, 1, false, -1}}) {
        SCOPED_TRACE(c.Largeur - largeur);
        FPage->Vider();
        // The block is three reserves high and the footnotes go in the lowest one, so their area
        // starts at 500 + 2 * reserve.
        FBloc.Reset(FCanevas, TRect{500, 500, 500 + c.Largeur, 500 + 3 * reserve});
        FBloc.SetReserve(reserve);
        EXPECT_EQ(g.ImprimerRenvoisSousGrille(FBloc, c.Lignes), c.Tous);
        // Printing consumes the reserve by the size of the allowed lines: two lines use all of it,
        // one line leaves the difference. This holds even when the footnote didn't fit.
        EXPECT_EQ(FBloc.Reserve(), reserve - g.TailleReserveSousGrille(c.Lignes));
        const std::vector<TOpTexte> t = test::OperationsTexte(*FPage, QStringLiteral("Mathématiques"));
        if (c.Ligne < 0) {
            EXPECT_TRUE(t.empty());
            continue;
        }
        ASSERT_EQ(t.size(), 1u);
        const int32_t hauteur = g.OptionsExige().HauteurLigneCommentaireStd();
        const int32_t haut = 500 + 3 * reserve - reserve + std::max(g.OptionsExige().MargeCommentaire.VerticalEnPixels(), 1);
        // The text origin must fall in the band of its line, from haut + Ligne * hauteur inclusive
        // to the start of the next line exclusive.
        EXPECT_GE(t[0].Origine.y(), haut + c.Ligne * hauteur);
        EXPECT_LT(t[0].Origine.y(), haut + (c.Ligne + 1) * hauteur);
    }
    EXPECT_FALSE(g.ImprimerRenvoisSousGrille(FBloc, 0));
}

// Footnotes for web publishing: the grids of a range, each list removed once given.
TEST_F(ImprimableGrilleCoursEssai, RenvoisPublies)
{
    auto& g = Grille({});
    TRenvoisCoursImp& store = g.RenvoisGrilles();
    // The numbers have gaps and lie on both sides of the range, so the range {3, 7} must include
    // both its ends and skip the missing 4 and 6.
    for (const uint32_t numero : {2u, 3u, 5u, 7u, 8u})
        store.CreerRenvoisGrille(numero, QStringLiteral("Grille <%1>").arg(numero))
            .AjouterRenvoi(ContenuCoursGrille(QStringLiteral("Renvoi %1").arg(numero)));
    QString html;
    g.GetRenvoisHTML({3, 7}, true, html);
    // The angle brackets in the titles must come out escaped, as the text goes into markup.
    for (const uint32_t numero : {3u, 5u, 7u})
        EXPECT_TRUE(html.contains(QStringLiteral("Grille &lt;%1&gt;").arg(numero))) << numero;
    EXPECT_FALSE(html.contains(QStringLiteral("Renvoi 2")));
    EXPECT_FALSE(html.contains(QStringLiteral("Renvoi 8")));
    EXPECT_TRUE(html.startsWith(QStringLiteral("\r\n<table style=\"font-family:Arial;font-size:8px\">")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("\r\n</table>")));
    for (const uint32_t numero : {3u, 5u, 7u})
        EXPECT_EQ(store.GetRenvoisGrille(numero), nullptr);
    // A range without footnotes gives nothing.
    g.GetRenvoisHTML({3, 7}, true, html);
    EXPECT_TRUE(html.isEmpty());

    TypePublicationRenvois publication;
    // Lists 3, 5 and 7 are gone, which leaves 2 and 8: entry 0 is grid 2 and entry 1 is grid 8.
    g.GetRenvoisPublies({1, 9}, publication);
    ASSERT_EQ(publication.FCount, 2);
    EXPECT_EQ(publication.GetTexte(0), QStringLiteral("Grille &lt;2&gt;"));
    EXPECT_EQ(publication.GetLignes(1).size(), 1);
    // A second call must neither duplicate the entries already in the publication nor drop them.
    g.GetRenvoisPublies({1, 9}, publication);
    EXPECT_EQ(publication.FCount, 2);
    // A copy onto itself keeps its entries.
    publication.Affecter(publication);
    EXPECT_EQ(publication.FCount, 2);
    EXPECT_EQ(publication.GetTexte(1), QStringLiteral("Grille &lt;8&gt;"));
}

// A footnote block too small for a grid's title and first footnote: the user is asked once per
// job; yes interrupts the job, no prints what fits.
TEST_F(ImprimableGrilleCoursEssai, RenvoisIllisibles)
{
    for (const int32_t reponse : {mrNo, mrYes}) {
        SCOPED_TRACE(reponse);
        Questions.clear();
        Reponse = reponse;
        // A new report for each answer, because the question is asked once per job and a shared
        // one would stay silent on the second turn.
        test::TRapportEssai e;
        auto& g = test::CreerImprimableGrilleEssai(e.Rapport, {});
        g.DebuterImpression();
        for (const uint32_t numero : {1u, 2u})
            g.RenvoisGrilles()
                .CreerRenvoisGrille(numero, QStringLiteral("Grille %1").arg(numero))
                .AjouterRenvoi(ContenuCoursGrille(QStringLiteral("Renvoi %1").arg(numero)));
        FPage->Vider();
        // Room for one line: the title alone.
        FBloc.Reset(FCanevas, TRect{500, 500, 4000, 500 + g.OptionsExige().HauteurLigneStd() + 5});
        if (reponse == mrYes) {
            EXPECT_THROW(g.ImprimerRenvois(FBloc, true), EExceptionImpressionInterruption);
            EXPECT_EQ(Questions.size(), 1);
            continue;
        }
        g.ImprimerRenvois(FBloc, true);
        ASSERT_EQ(Questions.size(), 1);
        EXPECT_TRUE(Questions[0].startsWith(QStringLiteral("Certains renvois seront illisibles !")));
        EXPECT_TRUE(Questions[0].endsWith(QStringLiteral("Voulez-vous interrompre l'opération ?")));
        // Not asked again in the job.
        g.ImprimerRenvois(FBloc, true);
        EXPECT_EQ(Questions.size(), 1);
        EXPECT_FALSE(test::OperationsTexte(*FPage, QStringLiteral("Grille 1")).empty());
    }
}

// Three teachers printed to the recording target, then to PDF: one page each, the names and the
// footnote texts in order.
TEST_F(ImprimableGrilleCoursEssai, TroisEnseignantsEnPdf)
{
    // The job isn't started by hand here, unlike in Grille; Lancer runs it.
    auto& g = test::CreerImprimableGrilleEssai(E.Rapport, test::TableTroisEnseignants());
    g.OptionsGrille().GestionRenvois = TypeGestionRenvoisImp::impRenvoisSousBloc;
    ASSERT_TRUE(E.Cible.Lancer());
    ASSERT_EQ(E.Cible.Pages.size(), 3u);
    EXPECT_EQ(g.Sources().PagesGrilles, (std::map<int32_t, int32_t>{{1, 1}, {2, 2}, {3, 3}}));
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("enseignants.pdf"));
    ASSERT_TRUE(test::EcrirePdf(E.Cible.Pages, chemin));
    EXPECT_EQ(test::NombrePagesPdf(chemin), 3);
    const QString texte = test::TexteDuPdf(chemin);
    // Each search starts where the previous text was found, which checks the order. As "Durand" is
    // also part of "RenvoiDurand", the name has to appear by itself before its footnote. A missing
    // text leaves the position unchanged, so the others are still checked.
    int32_t position = 0;
    for (const char* attendu : {"Durand", "RenvoiDurand", "Martin", "RenvoiMartin", "Petit", "RenvoiPetit"}) {
        const auto trouve = int32_t(texte.indexOf(QString::fromUtf8(attendu), position));
        EXPECT_GE(trouve, 0) << attendu;
        if (trouve >= 0)
            position = trouve;
    }
}

} // namespace orv

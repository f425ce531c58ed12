/*
 * Checks how a printable made of grids cuts pages, counts the grids of a page and places
 * footnotes, headers and information blocks. Tests follow one of two paths. Some start the
 * printable with DebuterImpression and then call its cutting, counting or drawing methods by hand,
 * moving the source on with Avancer. Others launch the whole generation through the test target
 * and read the texts of the recorded pages. The order of calls matters, because the page count and
 * the current grid carry over from one call to the next.
 */
#include "printing/grille/ImprimableGrille.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grille/RenvoisCoursGrille.h"
#include "printing/grille/RenvoisCoursImp.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/blocs/Messages.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CanevasImpEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/ImprimableGrilleEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/ProprietesEssai.h"
#include "printing/testing/RapportEssai.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace orv {

namespace {

// N grids with one course each, or none for the numbers listed as empty.
std::vector<test::TGrilleEssai> GrillesEssai(int32_t ANombre, const std::vector<int32_t>& AVides = {})
{
    std::vector<test::TGrilleEssai> r;
    for (int32_t i = 1; i <= ANombre; ++i) {
        test::TGrilleEssai g;
        g.Titre = QStringLiteral("Grille %1").arg(i);
        // AVides holds grid numbers counted from 1, not vector indices. GrillesEssai(5, {2, 3})
        // gives five titled grids of which 1, 4 and 5 have a course; 2 and 3 stay in the table
        // with an empty Cours.
        if (std::find(AVides.begin(), AVides.end(), i) == AVides.end()) {
            TypeCoursImp c;
            c.NumeroCours = uint32_t(i);
            c.Place = 2;
            c.Duree = 2;
            g.Cours.push_back(c);
        }
        r.push_back(g);
    }
    return r;
}

class ImprimableGrilleEssai : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::ChargerPolicesImpressionEssai()); }

    test::TImprimableGrilleEssai& Grille(std::vector<test::TGrilleEssai> ATable)
    {
        auto& g = test::CreerImprimableGrilleEssai(E.Rapport, std::move(ATable));
        // Without gutters a block is an exact fraction of the page, so tests can expect 4000 / 2 =
        // 2000 with nothing taken off.
        g.OptionsGrille().GouttieresBlocs.SetHorizontal(0);
        g.OptionsGrille().GouttieresBlocs.SetVertical(0);
        return g;
    }
    // The block the report would lend for the next grid, outside a generation.
    QSize Decouper(test::TImprimableGrilleEssai& AGrille, bool ANouvellePage, TypePositionnementBloc& APositionnement)
    {
        QSize taille;
        APositionnement = 0;
        AGrille.DonnerDecoupagePage(ANouvellePage, false, APositionnement, taille);
        return taille;
    }

    test::TRapportEssai E;
};

} // namespace

TEST_F(ImprimableGrilleEssai, ColonnesDeLaGrille)
{
    TColonnesImprimableGrille c;
    c.LargeurColonneGauche = 100;
    c.LargeurColonneDroite = 50;
    c.SetLargeurVisible(850);
    // 850 less the left 100 and the right 50 leaves 700 for the grid columns.
    EXPECT_EQ(c.LargeurColonneGrille(), 700);
    // Cut for 7, 5 of them counted: columns of 1/7.
    c.SetNbColonnesGrille(7, 5);
    EXPECT_EQ(c.GetNbColonnes(), 5);
    EXPECT_EQ(c.LargeurColonneGrille(), 100);
    // Position 0 is the left column and 1 to 5 are the grid columns, so 5 starts at 100 + 4 × 100
    // = 500. The right column follows the five counted columns, at 600, and not the seven of the
    // cut. A negative number gives 0, 6 and 7 give the same start, and 8 gives the right column's
    // end, 600 + 50.
    const std::vector<std::pair<int32_t, int32_t>> positions{{-1, 0}, {0, 0},   {1, 100}, {5, 500},
                                                             {6, 600}, {7, 600}, {8, 650}};
    for (const auto& [n, x] : positions)
        EXPECT_EQ(c.GetPositionColonne(n), x) << n;
    EXPECT_EQ(c.GetLargeurColonne(0), 100);
    EXPECT_EQ(c.GetLargeurColonne(5), 100);
    EXPECT_EQ(c.GetLargeurColonne(6), 50);
    EXPECT_EQ(c.GetLargeurColonne(7), 50);
}

TEST_F(ImprimableGrilleEssai, DecoupageDesPages)
{
    const auto convertisseur = E.Cible.CreerConvertisseur();
    // No generation runs here, so the test publishes a converter itself before it cuts anything.
    // Being declared second, the publication is destroyed before the converter it was given.
    TPublicationConvertisseur publication(*convertisseur);
    E.Rapport.SetTaillePage(QSize(4000, 6000));
    auto& g = Grille(GrillesEssai(7));
    g.OptionsGrille().NbGrillesMaxParPage = 4;
    g.DebuterImpression();
    TypePositionnementBloc p = 0;
    // Four grids in portrait: half the width, half the height.
    EXPECT_EQ(Decouper(g, true, p), QSize(2000, 3000));
    EXPECT_EQ(p, impActionForcerUtilisationTotalBloc);

    // Optimised: the last page, with three grids left, is cut for three (1 column × 3 rows).
    g.OptionsGrille().OptimiserNbGrillesParPage = true;
    EXPECT_EQ(Decouper(g, true, p), QSize(2000, 3000));
    for (int i = 0; i < 4; ++i)
        g.Avancer();
    // Four steps leave grids 5, 6 and 7: full width, and 6000 / 3 = 2000 in height.
    EXPECT_EQ(Decouper(g, true, p), QSize(4000, 2000));
    EXPECT_EQ(g.NbGrillesSurPageCourante(), 3);
    // Counting looks ahead in the source, which must come back to grid 5 or grids would be missed.
    EXPECT_EQ(g.Sources().NumeroCourant(), 5);
    // The count is kept for the other blocks of the page.
    EXPECT_EQ(Decouper(g, false, p), QSize(4000, 2000));
    // Nothing left: the block is skipped.
    for (int i = 0; i < 3; ++i)
        g.Avancer();
    Decouper(g, true, p);
    EXPECT_EQ(p, impIgnorerBloc);
}

TEST_F(ImprimableGrilleEssai, GrillesVidesNonComptees)
{
    const auto convertisseur = E.Cible.CreerConvertisseur();
    TPublicationConvertisseur publication(*convertisseur);
    E.Rapport.SetTaillePage(QSize(4000, 6000));
    auto& g = Grille(GrillesEssai(5, {2, 3}));
    g.OptionsGrille().NbGrillesMaxParPage = 4;
    g.OptionsGrille().OptimiserNbGrillesParPage = true;
    g.OptionsGrille().IgnorerGrillesVides = true;
    g.DebuterImpression();
    // Grids 2 and 3 are passed over, leaving 1, 4 and 5. With empty grids counted, the limit of
    // four stops the count before grid 5.
    EXPECT_EQ(g.CompterGrillesPage(), 3);
    EXPECT_EQ(g.Sources().NumeroCourant(), 1);
    g.OptionsGrille().IgnorerGrillesVides = false;
    EXPECT_EQ(g.CompterGrillesPage(), 4);
}

TEST_F(ImprimableGrilleEssai, SautDePageAnticipe)
{
    const auto convertisseur = E.Cible.CreerConvertisseur();
    TPublicationConvertisseur publication(*convertisseur);
    E.Rapport.SetTaillePage(QSize(4000, 6000));
    std::vector<test::TGrilleEssai> table = GrillesEssai(4);
    table[1].SautPageAnticipe = true;
    auto& g = Grille(table);
    g.OptionsGrille().NbGrillesMaxParPage = 4;
    g.OptionsGrille().AutoriserSautPageAnticipe = true;
    g.DebuterImpression();
    g.Avancer();
    struct TCas
    {
        bool NouvellePage;
        bool Repetition;
        bool Saut;
    };
    // Grid 2 asks for a break in each case, but it is granted only on a page already begun and
    // with repetition off.
    for (const TCas& c : {TCas{false, false, true}, TCas{true, false, false}, TCas{false, true, false}}) {
        g.OptionsGrille().AutoriserRepetitionGrilles = c.Repetition;
        TypePositionnementBloc p = 0;
        Decouper(g, c.NouvellePage, p);
        EXPECT_EQ((p & impActionSautPageForcer) != 0, c.Saut) << c.NouvellePage << c.Repetition;
    }
    // With optimisation, the request ends the count of the page.
    g.Sources().AllerAuNumero(1);
    // Grid 2's request closes the page before it, so only grid 1 is counted. The loop's last case
    // left repetition on, so this count and the next are made with it.
    EXPECT_EQ(g.CompterGrillesPage(), 1);
    g.OptionsGrille().AutoriserSautPageAnticipe = false;
    EXPECT_EQ(g.CompterGrillesPage(), 4);
}

TEST_F(ImprimableGrilleEssai, RepetitionPourMassicotage)
{
    auto& g = Grille(GrillesEssai(3));
    g.OptionsGrille().NbGrillesMaxParPage = 4;
    g.DebuterImpression();
    EXPECT_EQ(g.NbGrillesSurPageCourante(), 4);
    E.Rapport.Options().NbRepetitionsPourMassicotage = 2;
    g.DebuterImpression();
    // Repetitions are an option of the report and win over the grid limit: one grid a page, not
    // four.
    EXPECT_EQ(g.NbGrillesSurPageCourante(), 1);
    EXPECT_EQ(g.Sources().NbRemplissages, 2);
}

TEST_F(ImprimableGrilleEssai, EnTeteDePage)
{
    const auto convertisseur = E.Cible.CreerConvertisseur();
    TPublicationConvertisseur publication(*convertisseur);
    auto& g = Grille(GrillesEssai(1));
    auto page = test::PageEssai();
    TCanevasImp canevas(*page);
    TBlocImpression bloc;
    bloc.Reset(canevas, TRect{200, 300, 4200, 6300});
    QPoint origine(200, 300);
    QSize taille(4000, 6000);
    // Origin and size are changed in place. Without header lines they must come back untouched, so
    // the second call starts from the same values.
    g.ImprimerEnTetePage(bloc, origine, taille);
    EXPECT_EQ(origine, QPoint(200, 300));
    EXPECT_EQ(taille, QSize(4000, 6000));
    EXPECT_TRUE(page->Operations().empty());

    g.LignesEnTete = {QStringLiteral("Lycée Victor Hugo"), QStringLiteral("Année 2026")};
    g.ImprimerEnTetePage(bloc, origine, taille);
    // Two lines of text plus the comment margin, which counts for at least one pixel. The origin
    // goes down by this amount and the height loses it, so the bottom stays at 6300.
    const int32_t attendu =
        2 * g.OptionsExige().HauteurLigneStd() + std::max(g.OptionsExige().MargeCommentaire.VerticalEnPixels(), 1);
    EXPECT_EQ(origine, QPoint(200, 300 + attendu));
    EXPECT_EQ(taille, QSize(4000, 6000 - attendu));
    EXPECT_EQ(test::TextesPage(*page), (QStringList{QStringLiteral("Lycée Victor Hugo"), QStringLiteral("Année 2026")}));
}

TEST_F(ImprimableGrilleEssai, LectureDesOptions)
{
    auto& g = Grille(GrillesEssai(1));
    TProprietes arbre;
    g.EcrireOptions(arbre);
    // Under "OptionsImprimable" only.
    EXPECT_FALSE(arbre.ProprieteExiste(QStringLiteral("OptionsGrille")));
    TProprietes lu;
    // Both sections exist from the start, so each can be given its own values: 2 and "imprimable"
    // in one, 3 and "grille" in the other.
    lu.Ajouter(QStringLiteral("OptionsGrille"), TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    lu.Ajouter(QStringLiteral("OptionsImprimable"), TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    g.OptionsGrille().PiedGrilles = QStringLiteral("imprimable");
    g.OptionsGrille().NbGrillesMaxParPage = 2;
    g.EcrireOptions(lu);
    g.OptionsGrille().PiedGrilles = QStringLiteral("grille");
    g.OptionsGrille().NbGrillesMaxParPage = 3;
    g.OptionsGrille().EcrireProps(*lu.GetAvecException(QStringLiteral("OptionsGrille")).EnProprietes());
    g.OptionsGrille().PiedGrilles.clear();
    g.LireOptions(lu);
    // A key present in both ends with the value under "OptionsImprimable".
    EXPECT_EQ(g.OptionsGrille().PiedGrilles, QStringLiteral("imprimable"));
    EXPECT_EQ(g.OptionsGrille().NbGrillesMaxParPage, 2);
    // "OptionsImprimable" is required.
    TProprietes seul;
    seul.Ajouter(QStringLiteral("OptionsGrille"), TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    EXPECT_ANY_THROW(g.LireOptions(seul));
    // Options of another kind are refused.
    g.SetOptions(FairePossede<TOptionsImprimable>());
    // SetOptions accepts the other kind; the type is checked when the grid options are asked for.
    // This comes last because the printable no longer has grid options.
    EXPECT_THROW(g.OptionsGrille(), EInvalidCast);
}

// The footnotes under a grid: how many lines may hold them, how many drawings it takes, and
// where the footnotes end up.
TEST_F(ImprimableGrilleEssai, ReserveDesRenvois)
{
    struct TCas
    {
        const char* Nom;
        int32_t NbGrillesMaxParPage;
        QString Pied;
        int32_t NbRenvois;
        // Title drawings of the first grid: once before the attempts, then one per attempt.
        int32_t Titres;
        bool SousGrille;
    };
    // The title count shows the attempts: 3 is one drawing before plus two attempts, 2 is a single
    // attempt and 4 is three attempts. Eight footnotes do not fit the one line, so the last case
    // ends with them outside the grid.
    const std::vector<TCas> cas{
        {"une grille par page, un renvoi", 1, QString(), 1, 3, true},
        {"trois grilles par page: pas de ligne", 3, QString(), 1, 2, false},
        {"deux grilles et un pied: une ligne", 2, QStringLiteral("Pied"), 1, 3, true},
        {"trop de renvois pour une ligne", 2, QStringLiteral("Pied"), 8, 4, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TRapportEssai e;
        test::TGrilleEssai grille;
        grille.Titre = QStringLiteral("Durand");
        for (int32_t i = 1; i <= c.NbRenvois; ++i) {
            TypeCoursImp cours;
            cours.NumeroCours = uint32_t(i);
            // Five courses share a Place, and the next five start two places further for a
            // duration of 1, so none overlap. Course 8 gets Tranche 7 % 5 = 2 and Place 2 × (7 /
            // 5) = 2.
            cours.Tranche = (i - 1) % 5;
            cours.Place = uint32_t(2 * ((i - 1) / 5));
            cours.Duree = 1;
            grille.Cours.push_back(cours);
            // Fifty wide letters are too long for the cell, which turns the text into a footnote.
            // The underscore ends the number, so a search for "Renvoi1_" cannot match a footnote
            // 10.
            grille.Contenus[uint32_t(i)] = {{QStringLiteral("Renvoi%1_").arg(i) + QString(50, QLatin1Char('W')), 0,
                                             TypePositionInfoCours::impPosDebutLigne}};
        }
        auto& g = test::CreerImprimableGrilleEssai(e.Rapport, {grille});
        g.OptionsGrille().NbGrillesMaxParPage = c.NbGrillesMaxParPage;
        g.OptionsGrille().PiedGrilles = c.Pied;
        e.Cible.Lancer();
        EXPECT_EQ(g.NbTitres, c.Titres);
        ASSERT_FALSE(e.Cible.Pages.empty());
        const QString premiere = test::TextesPage(e.Cible.Pages[0]).join(QLatin1Char('|'));
        EXPECT_TRUE(premiere.contains(QStringLiteral("(1)")));
        // Under the grid, on its page; otherwise in a footnote block after it.
        const bool texteSurPage1 = premiere.contains(QStringLiteral("Renvoi1_"));
        if (c.SousGrille) {
            EXPECT_TRUE(texteSurPage1);
        } else {
            QString tout;
            for (const TPageEnregistree& p : e.Cible.Pages)
                tout += test::TextesPage(p).join(QLatin1Char('|'));
            EXPECT_TRUE(tout.contains(QStringLiteral("Renvoi1_")));
        }
        EXPECT_FALSE(g.ARenvoisEnAttente());
    }
}

// The information block goes under the grid when a page holds one grid and grids are not
// repeated.
TEST_F(ImprimableGrilleEssai, BlocInformations)
{
    struct TCas
    {
        int32_t NbGrillesMaxParPage;
        bool Repetition;
        bool Imprime;
    };
    for (const TCas& c : {TCas{1, false, true}, TCas{2, false, false}, TCas{1, true, false}}) {
        // The trace number reads as grids per page, then repetition: 10, 20 and 11 for the three
        // cases.
        SCOPED_TRACE(c.NbGrillesMaxParPage * 10 + c.Repetition);
        test::TRapportEssai e;
        auto& g = test::CreerImprimableGrilleEssai(e.Rapport, GrillesEssai(1));
        g.OptionsGrille().NbGrillesMaxParPage = c.NbGrillesMaxParPage;
        g.OptionsGrille().AutoriserRepetitionGrilles = c.Repetition;
        g.HauteurInfos = 200;
        g.TexteInfos = QStringLiteral("Informations de Grille 1");
        e.Cible.Lancer();
        ASSERT_EQ(e.Cible.Pages.size(), 1u);
        EXPECT_EQ(test::CompterTexte(e.Cible.Pages[0], g.TexteInfos), c.Imprime ? 1 : 0);
    }
}

// Footnotes that stay under no grid are printed after the page, block by block, each grid's
// under its own block.
TEST_F(ImprimableGrilleEssai, RenvoisParBloc)
{
    std::vector<test::TGrilleEssai> table = GrillesEssai(3);
    // Contents are found by course number, and GrillesEssai gave grid i + 1 the course i + 1.
    for (int32_t i = 0; i < 3; ++i)
        table[size_t(i)].Contenus[uint32_t(i + 1)] = {
            {QStringLiteral("Renvoi%1_").arg(i + 1) + QString(50, QLatin1Char('W')), 0,
             TypePositionInfoCours::impPosDebutLigne}};
    auto& g = Grille(table);
    // Three grids a page leave no line for footnotes under a grid, so all three texts have to wait
    // for the footnote blocks.
    g.OptionsGrille().NbGrillesMaxParPage = 3;
    g.OptionsGrille().EstRenvoisParBloc = true;
    E.Cible.Lancer();
    QString tout;
    for (const TPageEnregistree& p : E.Cible.Pages)
        tout += test::TextesPage(p).join(QLatin1Char('|'));
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_TRUE(tout.contains(QStringLiteral("Grille %1").arg(i))) << i;
        EXPECT_TRUE(tout.contains(QStringLiteral("Renvoi%1_").arg(i))) << i;
    }
    EXPECT_FALSE(g.ARenvoisEnAttente());
}

// A grid whose courses cannot be made: its block is forgotten and the error reaches the caller.
TEST_F(ImprimableGrilleEssai, GrilleDefaillante)
{
    std::vector<test::TGrilleEssai> table = GrillesEssai(3);
    // Grid 2 is the second block of the first page, so a good block is already recorded when the
    // error comes.
    table[1].Defaillante = true;
    auto& g = Grille(table);
    g.OptionsGrille().NbGrillesMaxParPage = 2;
    g.OptionsGrille().EstRenvoisParBloc = true;
    EXPECT_THROW(E.Cible.Lancer(), std::runtime_error);
    // One entry is left, for grid 1: the entry of the failed grid is taken back. Otherwise
    // footnotes could be filed under a block that was not printed.
    ASSERT_EQ(g.HistoriqueBlocsRenvois().TabInfosRenvois.size(), 1u);
    EXPECT_EQ(g.HistoriqueBlocsRenvois().TabInfosRenvois[0].NumeroSourceGrille, 1);
    EXPECT_EQ(g.IndiceBlocSurPageCourante(), 0);
    // The report can generate again.
    EXPECT_FALSE(E.Rapport.GenerationEnCours());
}

// A grid that does not fit its block raises the block's message for the user.
TEST_F(ImprimableGrilleEssai, ZoneTropPetite)
{
    const auto convertisseur = E.Cible.CreerConvertisseur();
    TPublicationConvertisseur publication(*convertisseur);
    auto& g = Grille(GrillesEssai(1));
    g.DebuterImpression();
    auto page = test::PageEssai();
    TCanevasImp canevas(*page);
    TBlocImpression bloc;
    // The title and the slot labels alone are taller than the block.
    bloc.Reset(canevas, TRect{100, 100, 4000, 250});
    try {
        g.ImprimerBloc(bloc, true);
        FAIL() << "no error";
    } catch (const EExceptionImpressionAnnoncee& e) {
        EXPECT_EQ(e.Message(), LoadResString(ImpressionBloc_RS_ZoneTropPetite));
        // Checks the wording too: the comparison above would also hold if both sides were the same
        // wrong text.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("zone d'impression")));
    }
}

} // namespace orv

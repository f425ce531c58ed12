// The older-style printable list: bands of a title line and rows, the columns declared with no
// room left, merged cells, and the cell drawing (black-and-white colours, shortened texts,
// frames).

#include "printing/listesimprimables/ImprimableOldListe.h"

#include "platform/rtl/Possede.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/listesimprimables/Messages.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/ImprimablesTableauEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <variant>

namespace orv {

namespace {

// Read with the names, the values put red in the low byte and blue in the third. The three equal
// bytes of KArgent make it a grey, which black-and-white printing keeps.
constexpr TColor KRouge = 0x000000FF;
constexpr TColor KBleu = 0x00FF0000;
constexpr TColor KArgent = 0x00C0C0C0;

// A printer target that prints in black and white, or not.
class TCibleImprimanteEssai : public TCibleRapport
{
public:
    // Keeps a reference to the printers through its options, so they are declared before the
    // target in the test.
    TCibleImprimanteEssai(TRapport& ARapport, const IImprimantes& AImprimantes, bool ANoirEtBlanc)
        : TCibleRapport(ARapport, FairePossede<TOptionsCibleImprimante>(AImprimantes))
    {
        // The cast holds because the constructor has just handed the base options of this very
        // type.
        static_cast<TOptionsCibleImprimante&>(Options()).NoirEtBlanc = ANoirEtBlanc;
    }
    // Nothing is printed here: the colour test calls the drawing methods itself and needs the
    // target for its options alone.
    bool Lancer() override { return true; }
};

// The table's printable that also reads merged cells while its columns are declared.
class TImprimableFusion : public test::TImprimableOldTableau
{
public:
    using TImprimableOldTableau::TImprimableOldTableau;
    TRect Colonne2, Lignes1A3, Contenu;

protected:
    // Runs while a band is being printed, which gives the merging methods a block to measure. The
    // base goes first because FusionColonnes needs the edges of columns already declared.
    void DefinirColonnes() override
    {
        TImprimableOldTableau::DefinirColonnes();
        FusionColonnes(Colonne2, 2, 2);
        FusionLignes(Lignes1A3, 1, 3);
        Contenu = GetRectangleContenu();
    }
};

// Gives each test a recorded page, a canvas drawing on it and a report. What was drawn is checked
// by reading the page's recorded operations back.
class ImprimableOldListe : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        // An A4 sheet at 600 dots an inch: 210 / 25.4 * 600 is about 4960 and 297 / 25.4 * 600
        // about 7016.
        FPage = FairePossede<TPageEnregistree>(QSize(4960, 7016), 600);
        FCanevas = FairePossede<TCanevasImp>(*FPage);
    }

    // The printable is created by the report, and the reference returned is used while E lives.
    // Rows are named from L0, so 100 rows end at L99.
    template <class T = test::TImprimableOldTableau>
    T& Tableau(int32_t ALignes)
    {
        auto& imp = E.Rapport.CreerImprimable<T>();
        imp.Titres = {QStringLiteral("Nom"), QStringLiteral("Classe")};
        for (int32_t l = 0; l < ALignes; ++l)
            imp.Lignes.push_back({QStringLiteral("L%1").arg(l), QStringLiteral("6A")});
        return imp;
    }

    // Prints bands of ALignesParBande lines until the list is exhausted; the rows of each band.
    std::vector<int32_t> Bandes(test::TImprimableOldTableau& AImp, int32_t ALignesParBande)
    {
        std::vector<int32_t> bandes;
        AImp.DebuterImpression();
        const int32_t hauteur = AImp.OptionsOldListe().HauteurLigneListe();
        // The guard stops after 20 bands, so a walk that no longer advances fails the comparison
        // instead of looping for ever.
        for (int32_t garde = 0; garde < 20 && !AImp.EstEpuise(); ++garde) {
            // Emptied before each band, so the counts below concern that band alone. After the
            // loop the page still holds the last band, which the callers may examine.
            FPage->Vider();
            // The height is an exact number of lines: 41 lines leave one for the titles and 40 for
            // the rows.
            Bloc.Reset(*FCanevas, TRect{0, 0, 4000, ALignesParBande * hauteur});
            AImp.ImprimerBloc(Bloc, true);
            EXPECT_EQ(test::CompterTexte(*FPage, QStringLiteral("Nom")), 1);
            // Matches the first column's row cells and neither the titles nor the "6A" of the
            // second column, so one match is one row.
            const QRegularExpression ligne(QStringLiteral("^L\\d+$"));
            bandes.push_back(int32_t(test::TextesPage(*FPage).filter(ligne).size()));
            AImp.Avancer();
        }
        return bandes;
    }

    test::TRapportEssai E;
    TConvertisseurUnitesImp FConvertisseur{QSize(600, 600)};
    // Built on FConvertisseur, so it must stay declared after it: members are destroyed in reverse
    // order. The same holds for FCanevas, which draws on FPage.
    TPublicationConvertisseur FPublication{FConvertisseur};
    Possede<TPageEnregistree> FPage;
    Possede<TCanevasImp> FCanevas;
    TBlocImpression Bloc;
};

TEST_F(ImprimableOldListe, BandesDUneLigneDeTitreEtDesLignes)
{
    auto& imp = Tableau(100);
    // With 40 rows a band, 100 rows give two full bands and one of 20.
    EXPECT_EQ(Bandes(imp, 41), (std::vector<int32_t>{40, 40, 20}));
    EXPECT_EQ(imp.OptionsOldListe().NombreLignesParPage, 40);
    // Each row printed once, in order.
    EXPECT_EQ(test::CompterTexte(*FPage, QStringLiteral("L80")), 1);
    // The page holds the third band, rows 80 to 99, so L80 and L99 are its first and last rows.
    EXPECT_EQ(test::CompterTexte(*FPage, QStringLiteral("L99")), 1);
    // Both columns' procedures drawn every line of the three bands.
    EXPECT_EQ(imp.Appels, (std::vector<int32_t>{103, 103}));
}

TEST_F(ImprimableOldListe, SansLigneRefuseAuDepart)
{
    auto& imp = Tableau(0);
    // The refusal comes at the start, before any block is offered.
    EXPECT_THROW(imp.DebuterImpression(), EExceptionImpressionAucuneDonnee);
}

TEST_F(ImprimableOldListe, EspaceInsuffisant)
{
    auto& imp = Tableau(3);
    imp.DebuterImpression();
    // One title line and a single pixel more: no whole data line fits, so the exception comes from
    // ImprimerBloc and not from the start.
    Bloc.Reset(*FCanevas, TRect{0, 0, 4000, imp.OptionsOldListe().HauteurLigneListe() + 1});
    try {
        imp.ImprimerBloc(Bloc, true);
        ADD_FAILURE() << "la bande a été imprimée";
    } catch (const EExceptionImpressionAnnoncee& e) {
        EXPECT_EQ(e.Message(), LoadResString(ImpressionListe_RS_EspaceInsuffisant));
    }
}

TEST_F(ImprimableOldListe, ColonneSansLargeurRestanteToujoursDessinee)
{
    auto& imp = Tableau(2);
    // 100000 tenths of a millimetre are 10 metres, so the first column is clamped to the 4000
    // pixels of the block and the second keeps none.
    imp.Largeurs = {100000, 300};
    EXPECT_EQ(Bandes(imp, 10), (std::vector<int32_t>{2}));
    EXPECT_EQ(imp.LargeursPixels, (std::vector<int32_t>{4000, 0}));
    // One title line and two rows make 3 calls, for the column of zero width too: its procedure
    // must not be skipped.
    EXPECT_EQ(imp.Appels, (std::vector<int32_t>{3, 3}));
    // The columns are removed once the band is printed.
    EXPECT_EQ(imp.RecupereNombreColonnes(), 0u);
}

TEST_F(ImprimableOldListe, CellulesFusionnees)
{
    auto& imp = Tableau<TImprimableFusion>(2);
    Bandes(imp, 10);
    const int32_t hauteur = imp.OptionsOldListe().HauteurLigneListe();
    // Columns are numbered from 1 in FusionColonnes, so column 2 has index 1 in LargeursPixels and
    // starts where the first ends.
    EXPECT_EQ(imp.Colonne2.Left, imp.LargeursPixels[0]);
    EXPECT_EQ(imp.Colonne2.Right, imp.LargeursPixels[0] + imp.LargeursPixels[1]);
    EXPECT_EQ(imp.Lignes1A3.Top, hauteur);
    EXPECT_EQ(imp.Lignes1A3.Bottom, 4 * hauteur);
    EXPECT_EQ(imp.Contenu.Top, hauteur);
    // The content reaches the bottom of the ten-line block although there are just two rows.
    EXPECT_EQ(imp.Contenu.Bottom, 10 * hauteur);
}

TEST_F(ImprimableOldListe, CouleursEnNoirEtBlanc)
{
    struct TCas
    {
        bool NoirEtBlanc;
        TColor Fond, FondAttendu;
        bool Peint;
        TColor Police, PoliceAttendue;
    };
    // Red and blue stand for the colours replaced in black and white, silver for the greys kept.
    // The last case shows that a colour printer changes nothing.
    const std::vector<TCas> cas = {
        {true, KRouge, clWhite, false, KBleu, clBlack},
        {true, KArgent, KArgent, true, KArgent, KArgent},
        {false, KRouge, KRouge, true, KBleu, KBleu},
    };
    for (const auto& c : cas) {
        TRapport rapport;
        test::TImprimantesEssai imprimantes;
        TCibleImprimanteEssai cible(rapport, imprimantes, c.NoirEtBlanc);
        rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
        auto& imp = rapport.CreerImprimable<test::TImprimableOldTableau>();
        FPage->Vider();
        imp.AffecterFond(*FCanevas, TRect{0, 0, 100, 100}, c.Fond, true);
        // The brush takes the resulting colour even when nothing is painted: in the first case it
        // is white and the page stays empty.
        EXPECT_EQ(FCanevas->Pinceau.Couleur, c.FondAttendu);
        EXPECT_EQ(FPage->Operations().empty(), !c.Peint);
        imp.AffecterFont(*FCanevas, c.Police, fsBold);
        EXPECT_EQ(FCanevas->Police.Couleur, c.PoliceAttendue);
        EXPECT_EQ(FCanevas->Police.Style, fsBold);
    }
}

TEST_F(ImprimableOldListe, ChainesReduites)
{
    const int32_t i = FCanevas->TextWidth(QStringLiteral("i"));
    QString texte = QStringLiteral("Dupont");
    // The room is the width less twice that of "i", here zero: the text is emptied and still
    // reported as shortened.
    EXPECT_TRUE(TImprimableOldListe::ReduireChaine(texte, *FCanevas, TRect{0, 0, 2 * i, 10}, QStringLiteral(".")));
    EXPECT_TRUE(texte.isEmpty());

    texte = QStringLiteral("Dupont-Martin de la Fontaine");
    // Room for exactly "Dupont" once the margins are taken off. The mark has to fit in it as well.
    const TRect r{0, 0, 2 * i + FCanevas->TextWidth(QStringLiteral("Dupont")), 10};
    EXPECT_TRUE(TImprimableOldListe::ReduireChaine(texte, *FCanevas, r, QStringLiteral(".")));
    EXPECT_TRUE(texte.endsWith(QLatin1Char('.')));
    EXPECT_LE(FCanevas->TextWidth(texte), r.Right - 2 * i);

    texte = QStringLiteral("Court");
    EXPECT_FALSE(TImprimableOldListe::ReduireChaine(texte, *FCanevas, TRect{0, 0, 4000, 10}, QStringLiteral(".")));
    EXPECT_EQ(texte, QStringLiteral("Court"));
}

TEST_F(ImprimableOldListe, CadresParCotes)
{
    const TRect r{10, 20, 110, 220};
    // No side is asked for, so no line is drawn, yet the pen takes the colour.
    TImprimableOldListe::AffecterCadre(*FCanevas, r, 0, KBleu);
    EXPECT_EQ(FCanevas->Stylo.Couleur, KBleu);
    EXPECT_TRUE(FPage->Operations().empty());

    struct TCas
    {
        uint8_t Trait;
        QPoint De, A;
    };
    // The sides follow one another clockwise, each starting where the one before ends.
    const std::vector<TCas> cas = {
        {8, {10, 20}, {110, 20}},
        {4, {110, 20}, {110, 220}},
        {2, {110, 220}, {10, 220}},
        {1, {10, 220}, {10, 20}},
    };
    for (const auto& c : cas) {
        FPage->Vider();
        TImprimableOldListe::AffecterCadre(*FCanevas, r, c.Trait, clBlack);
        // Stops the test here if the page is empty, since the next line reads the first operation.
        ASSERT_EQ(FPage->Operations().size(), 1u) << int(c.Trait);
        const auto& ligne = std::get<TOpLigne>(FPage->Operations()[0]);
        EXPECT_EQ(ligne.De, c.De) << int(c.Trait);
        EXPECT_EQ(ligne.A, c.A) << int(c.Trait);
    }
    FPage->Vider();
    // 15 is 8 + 4 + 2 + 1, all four sides.
    TImprimableOldListe::AffecterCadre(*FCanevas, r, 15, clBlack);
    EXPECT_EQ(FPage->Operations().size(), 4u);
}

TEST_F(ImprimableOldListe, RapportEntierSurLaCibleEnregistreuse)
{
    auto& imp = Tableau(300);
    // The report drives the whole walk here, with its own blocks, unlike Bandes, which supplies
    // them by hand.
    E.Cible.Lancer();
    ASSERT_GE(E.Cible.Pages.size(), 2u);
    int32_t lignes = 0;
    for (const TPageEnregistree& page : E.Cible.Pages) {
        EXPECT_EQ(test::CompterTexte(page, QStringLiteral("Nom")), 1);
        // "6A" appears once a row, so the sum over the pages shows that no row is lost or repeated
        // at a page change.
        lignes += test::CompterTexte(page, QStringLiteral("6A"));
    }
    EXPECT_EQ(lignes, 300);
    EXPECT_EQ(test::CompterTexte(E.Cible.Pages.back(), QStringLiteral("L299")), 1);
    (void)imp;
}

} // namespace

} // namespace orv

// The printable list at the recording level: the page heading and fonts, the multi-line writer,
// what a block prints or refuses, and whole reports through the recording target, down to one
// PDF a list read back with pdftotext.

#include "printing/listesimprimables/ImprimableDeListes.h"

#include "platform/rtl/Possede.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/listesimprimables/Messages.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/ImprimablesTableauEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

namespace orv {

namespace {

// A printable whose one list has the given rows and no footer, and prints nothing of its own.
class TImprimableVide : public TImprimableListe
{
public:
    // ALignes is the number of rows the list is built with on each DebuterImpression. Nothing is
    // added to the sources here, so the printable has no list until printing starts.
    TImprimableVide(TRapport& ARapport, int32_t ALignes) : TImprimableListe(ARapport), Lignes(ALignes) {}
    int32_t Lignes;
    // Refills the sources at every start, in the order the base class needs: its DebuterImpression
    // begins the walk at the first list, so the list has to be there before the call. Emptying
    // first keeps a second start from finding the list of the first one as well.
    void DebuterImpression() override
    {
        Sources().Vider();
        Sources().AjouterListe(FairePossede<TListe>(Lignes), false);
        TImprimableListe::DebuterImpression();
    }
};

// Rows "Ligne 0", "Ligne 1"... of which the ones in Erreurs cannot be printed.
class TImprimableErreurs : public TImprimableVide
{
public:
    using TImprimableVide::TImprimableVide;
    // Row numbers counted from 0, compared with the list's own walk index: {1} makes the second
    // row fail, the one that would read "Ligne 1".
    std::vector<int32_t> Erreurs;

protected:
    // Prints rows until the list ends or the block is full, and answers whether at least one was
    // printed. On a row in Erreurs it throws before writing or advancing, so the list still stands
    // on that row and the answer for the rows already printed is lost. Stepping over the row is
    // left to whoever catches the exception.
    bool ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage) override
    {
        (void)AEstNouvellePage;
        TListe& liste = *GetListeCourante();
        bool imprime = false;
        // The two conditions end the loop for different reasons: an exhausted list is finished,
        // while a row that does not fit stays current and is there for the next block.
        while (!liste.EstEpuise() && LigneTient(ABloc)) {
            if (std::find(Erreurs.begin(), Erreurs.end(), liste.IndiceParcoursVertical) != Erreurs.end())
                throw EExceptionImpressionErreur(QStringLiteral("illisible"));
            EcrireTexteAvecMarges(*ABloc.Canvas(), ABloc.GetLignes(ABloc.NumLigneRef(), 1),
                                  QStringLiteral("Ligne %1").arg(liste.IndiceParcoursVertical), taLeftJustify,
                                  taCenter, true, QStringLiteral("."));
            // The block and the list move on together. Without the first step the rows would be
            // written over one another; without the second the same row would be repeated until
            // the block was full.
            ABloc.AvancerLigneRef(1, true);
            liste.Avancer();
            imprime = true;
        }
        return imprime;
    }
};

// A page at 600 pixels an inch with its converter published, for the calls made outside a
// generation.
class ImprimableDeListes : public ::testing::Test
{
protected:
    // The fonts come first because the tests measure text. A failed ASSERT here makes GoogleTest
    // skip the test body, so no test runs with a null page or canvas. 4960 by 7016 pixels at 600
    // an inch is an A4 sheet: 4960 / 600 x 2.54 is 21 cm.
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        FPage = FairePossede<TPageEnregistree>(QSize(4960, 7016), 600);
        FCanevas = FairePossede<TCanevasImp>(*FPage);
    }

    // Counts writing operations, not words or characters: a line of several words written in one
    // call counts once. Lines, rectangles and pictures are left out.
    int32_t NombreTextes() const
    {
        int32_t n = 0;
        for (const auto& op : FPage->Operations())
            n += std::holds_alternative<TOpTexte>(op) ? 1 : 0;
        return n;
    }

    void AffecterPoliceParDefautEssai(TImprimableListe& AImp) { AImp.AffecterPoliceParDefaut(Bloc); }

    test::TRapportEssai E;
    // The declaration order of these members matters, since C++ builds them from top to bottom and
    // destroys them in reverse. The converter must exist before the publication that refers to it
    // and outlive it, and the canvas, which draws on the page, must go before the page does.
    TConvertisseurUnitesImp FConvertisseur{QSize(600, 600)};
    TPublicationConvertisseur FPublication{FConvertisseur};
    Possede<TPageEnregistree> FPage;
    Possede<TCanevasImp> FCanevas;
    TBlocImpression Bloc;
};

// The body font is changed first and PropagerPolice called afterwards, because the other fonts and
// the text margins follow only at that call. With 10 points in the list font, the title gets 10 +
// 3 = 13 while the comment and footer fonts get 10.
TEST_F(ImprimableDeListes, OptionsParDefautEtPolicesPropagees)
{
    auto& imp = E.Rapport.CreerImprimable<TImprimableListe>();
    TOptionsImprimableListe& o = imp.OptionsListe();
    EXPECT_TRUE(o.Titre.isEmpty());
    EXPECT_TRUE(o.AvecTitre);
    EXPECT_EQ(o.RenduTitre.MargeTitre.Vertical(), 0.5L);
    o.Police.TailleSouhaitee = 10;
    o.Police.Nom = QStringLiteral("Courier");
    imp.PropagerPolice();
    EXPECT_EQ(o.RenduTitre.Police.TailleSouhaitee, 13);
    EXPECT_EQ(o.RenduTitre.Police.Nom, QStringLiteral("Courier"));
    EXPECT_EQ(o.PoliceCommentaire.TailleSouhaitee, 10);
    EXPECT_EQ(E.Rapport.Options().PolicePied.TailleSouhaitee, 10);
    EXPECT_EQ(E.Rapport.Options().PoliceEntete.Nom, QStringLiteral("Courier"));
    // 10 points at 600 pixels an inch are 83 pixels, 0.3514 cm: a fifth of it each side.
    EXPECT_NEAR(double(o.MargesTexte.Haut()), 0.0703, 0.001);
    EXPECT_NEAR(double(o.MargesTexte.Gauche()), 0.0703, 0.001);
}

// One origin and one size go through both calls, which change them in place. The first call must
// leave them untouched, or the sums checked after the second would start from the wrong values.
TEST_F(ImprimableDeListes, EnTeteDePage)
{
    auto& imp = E.Rapport.CreerImprimable<TImprimableListe>();
    TOptionsImprimableListe& o = imp.OptionsListe();
    Bloc.Reset(*FCanevas, TRect{100, 100, 4000, 6000});
    QPoint origine(100, 100);
    QSize taille(3900, 5900);
    const TPoliceCanevas police = FCanevas->Police;

    // Neither title nor header lines: nothing printed, the origin stays.
    o.AvecTitre = false;
    imp.ImprimerEnTetePage(Bloc, origine, taille);
    EXPECT_EQ(origine, QPoint(100, 100));
    EXPECT_EQ(taille, QSize(3900, 5900));
    EXPECT_EQ(NombreTextes(), 0);

    // Two header lines and a title: the lines, the comment gap, the title line and its margin.
    o.AvecTitre = true;
    o.Titre = QStringLiteral("Liste des élèves");
    imp.Entetes = {QStringLiteral("Collège Jean Moulin"), QStringLiteral("2026-2027")};
    imp.ImprimerEnTetePage(Bloc, origine, taille);
    // The height is added up in whole pixels, part by part, as each part is rounded on its own.
    // The gap under the header lines counts for at least 1 pixel, even if its margin rounds to 0.
    // What the heading takes is added to the origin and removed from the height, so the bottom of
    // the printable area does not move.
    const int32_t attendu = 2 * o.HauteurLigneStd() + std::max(1, o.MargeCommentaire.VerticalEnPixels()) +
                            o.RenduTitre.Police.TailleSouhaiteeEnPixels() + o.MargesTexte.HautEnPixels() +
                            o.MargesTexte.BasEnPixels() + o.RenduTitre.MargeTitre.VerticalEnPixels();
    EXPECT_EQ(origine.y(), 100 + attendu);
    EXPECT_EQ(taille.height(), 5900 - attendu);
    // Checks the order as well as the content: header lines first, title last. The list is exact
    // because the first call wrote nothing on this page.
    EXPECT_EQ(test::TextesPage(*FPage), (QStringList{"Collège Jean Moulin", "2026-2027", "Liste des élèves"}));
    // The canvas font is put back.
    EXPECT_EQ(FCanevas->Police, police);
}

// A block 300 pixels high with cells of 100 holds three lines, and twenty words need more than
// that in a width of 600. The writer must then answer false, write only those three lines, and
// still report the full number of lines needed, the same number the counting method gives.
TEST_F(ImprimableDeListes, TexteMultiLigneArreteALaDerniereLigneEntiere)
{
    auto& imp = E.Rapport.CreerImprimable<TImprimableListe>();
    Bloc.Reset(*FCanevas, TRect{0, 0, 600, 300});
    Bloc.SetHauteurCellule(100);
    QString texte;
    for (int32_t i = 0; i < 20; ++i)
        texte += QStringLiteral("mot ");
    int32_t lignes = 0;
    EXPECT_FALSE(imp.EcrireTexteMultiLigne(Bloc, texte.trimmed(), taLeftJustify, taCenter, 0, 600, lignes));
    EXPECT_GT(lignes, 3);
    EXPECT_EQ(NombreTextes(), 3);
    EXPECT_EQ(imp.NombreLignesTexteMultiligne(Bloc, texte.trimmed(), 0, 600), lignes);

    // A short text fits and is written once.
    FPage->Vider();
    // The block is not reset before this second write. It can only fit if the call that ran out of
    // room did not leave the block's current line at the bottom.
    EXPECT_TRUE(imp.EcrireTexteMultiLigne(Bloc, QStringLiteral("mot"), taLeftJustify, taCenter, 0, 600, lignes));
    EXPECT_EQ(lignes, 1);
    EXPECT_EQ(NombreTextes(), 1);

    // Spaces alone count as no text, so the answer is false even though the rectangle has plenty
    // of room.
    EXPECT_FALSE(imp.EcrireTexteAjusteMultiLigne(*FCanevas, TRect{0, 0, 600, 300}, QStringLiteral("   "), 10));
}

// An empty text still counts as one line, though nothing is written for it. The window's corners
// are its centimetres converted and rounded to the nearest pixel: 9 cm is 9 / 2.54 x 600 =
// 2125.98, so 2126, and 3.5 cm is 826.77, so 827. That method receives no canvas or block, so it
// relies on the converter published by the fixture.
TEST_F(ImprimableDeListes, TexteAjusteSurPlusieursLignesEtEnveloppe)
{
    auto& imp = E.Rapport.CreerImprimable<TImprimableListe>();
    const TRect r{0, 0, 800, 400};
    EXPECT_EQ(imp.EcrireTexteAjusteSurPlusieursLignes(*FCanevas, r, QString(), true, true, false), 1);
    QString texte;
    for (int32_t i = 0; i < 30; ++i)
        texte += QStringLiteral("mot ");
    // Measured only: nothing written, the font put back, the lines within what the rectangle holds.
    const TPoliceCanevas police = FCanevas->Police;
    const int32_t lignes = imp.EcrireTexteAjusteSurPlusieursLignes(*FCanevas, r, texte.trimmed(), false, false, true);
    EXPECT_GE(lignes, 1);
    // The limit is the rectangle's height divided by the character height at the starting size,
    // rounded to the nearest whole number by adding half the divisor first. With characters 83
    // pixels high, (400 + 41) / 83 gives 5, where plain integer division would give 4.
    EXPECT_LE(lignes, (400 + police.HauteurCaractere() / 2) / police.HauteurCaractere());
    // Covers both calls above: the one with an empty text, which was allowed to write, and the one
    // that only measured.
    EXPECT_EQ(NombreTextes(), 0);
    EXPECT_EQ(FCanevas->Police, police);

    // 9 cm at 600 pixels an inch.
    EXPECT_EQ(TImprimableListe::RectangleAdresseFormatEnveloppe(), (TRect{2126, 827, 4488, 1890}));
}

// The rectangle is 200 pixels high, so the picture's square runs from x = 100 to x = 300. The 8 by
// 8 picture is stretched to 0.875 of that, 175 pixels, and has to stay inside the square, while
// the text may not begin before 300.
TEST_F(ImprimableDeListes, TexteAvecIconeAvant)
{
    auto& imp = E.Rapport.CreerImprimable<TImprimableListe>();
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    imp.EcrireTexteAvecIconeAvant(*FCanevas, TRect{100, 0, 2000, 200}, QStringLiteral("Dupont"), &image,
                                  taLeftJustify, taCenter, true, QStringLiteral("."));
    const auto positions = test::PositionsTexte(*FPage, QStringLiteral("Dupont"));
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_GE(positions[0].x(), 300);
    bool imageDessinee = false;
    for (const auto& op : FPage->Operations()) {
        if (const auto* img = std::get_if<TOpImage>(&op)) {
            imageDessinee = true;
            EXPECT_GE(img->Rect.Left, 100);
            EXPECT_LE(img->Rect.Right, 300);
        }
    }
    EXPECT_TRUE(imageDessinee);
}

TEST_F(ImprimableDeListes, AdresseDansLaFenetreDeLEnveloppe)
{
    auto& imp = E.Rapport.CreerImprimable<TImprimableListe>();
    // The block covers the whole sheet because the address is laid out in the part of the window
    // that lies within the block; a smaller block could cut the window.
    Bloc.Reset(*FCanevas, TRect{0, 0, 4960, 7016});
    AffecterPoliceParDefautEssai(imp);
    const TypeInfosCours adresse = {{QStringLiteral("M. Dupont"), 0, TypePositionInfoCours::impPosDebutLigne},
                                    {QStringLiteral("3 rue des Lilas"), 0, TypePositionInfoCours::impPosDebutLigne}};
    imp.ImprimerAdresseFormatEnveloppe(Bloc, adresse, true);
    // 1 cm inside the window from 9 cm and 3.5 cm.
    for (const QString& ligne : {QStringLiteral("M. Dupont"), QStringLiteral("3 rue des Lilas")}) {
        const auto positions = test::PositionsTexte(*FPage, ligne);
        ASSERT_EQ(positions.size(), 1u) << ligne.toStdString();
        EXPECT_GE(positions[0].x(), 2126 + 236);
        EXPECT_GE(positions[0].y(), 827 + 236);
        EXPECT_LE(positions[0].y(), 1890 - 236);
    }
    // The frame may be recorded as separate lines or as one rectangle. Either is accepted, so the
    // test does not depend on how it is drawn.
    int32_t traits = 0;
    for (const auto& op : FPage->Operations())
        traits += std::holds_alternative<TOpLigne>(op) || std::holds_alternative<TOpRectangle>(op) ? 1 : 0;
    EXPECT_GT(traits, 0);
}

// A list of 0 rows is still the current list here, unlike the empty table in
// SansListeEpuiseDEntree, which leaves no list in the sources. The block must therefore be refused
// because there is nothing to print in it, not because there is no list.
TEST_F(ImprimableDeListes, ListeSansLigneNiPiedNImprimeRien)
{
    auto& imp = E.Rapport.CreerImprimable<TImprimableVide>(0);
    imp.DebuterImpression();
    ASSERT_NE(imp.GetListeCourante(), nullptr);
    Bloc.Reset(*FCanevas, TRect{0, 0, 4000, 6000});
    EXPECT_FALSE(imp.ImprimerBloc(Bloc, true));
    // Counts operations of every kind, so a stray line or background would fail the test as surely
    // as a column title.
    EXPECT_EQ(FPage->Operations().size(), 0u);
    // Starts at 0 so that the value checked below can only have been set by the call.
    TypePositionnementBloc positionnement = 0;
    QSize taille;
    imp.DonnerDecoupagePage(true, false, positionnement, taille);
    EXPECT_EQ(positionnement, impIgnorerBloc);
}

// Row 0 is printed, then row 1 throws in the middle of the block. The run must neither stop nor
// retry that row for ever: it has to move past it and carry on with rows 2 and 3, without printing
// row 0 a second time.
TEST_F(ImprimableDeListes, ElementIllisibleSaute)
{
    auto& imp = E.Rapport.CreerImprimable<TImprimableErreurs>(4);
    imp.Erreurs = {1};
    E.Cible.Lancer();
    QStringList lignes;
    // Texts from all the pages are joined in page order and reduced to those starting with
    // "Ligne", so the result does not depend on where the pages break or on other texts printed
    // around the rows.
    for (const TPageEnregistree& page : E.Cible.Pages)
        lignes += test::TextesPage(page).filter(QRegularExpression(QStringLiteral("^Ligne")));
    // Row 1 is skipped; the rows printed in the block before it are kept.
    EXPECT_EQ(lignes, (QStringList{"Ligne 0", "Ligne 2", "Ligne 3"}));
}

// A table with a title but no row counts as no data at all: the run throws instead of giving a
// page with only column titles. The printable belongs to the report, so it can still be questioned
// after the exception.
TEST_F(ImprimableDeListes, SansListeEpuiseDEntree)
{
    auto& imp = E.Rapport.CreerImprimable<test::TImprimableTableau>();
    imp.Tableaux.push_back({QStringLiteral("Vide"), {QStringLiteral("Nom")}, {}});
    EXPECT_THROW(E.Cible.Lancer(), EExceptionImpressionAucuneDonnee);
    EXPECT_TRUE(imp.EstEpuise());
    EXPECT_EQ(imp.Sources().NombreListes(), 0);
}

TEST_F(ImprimableDeListes, UneLigneQuiNeTientPasSurUnePageVide)
{
    auto& imp = E.Rapport.CreerImprimable<test::TImprimableTableau>();
    // 1200 points are 16.7 inches, about 42 cm, more than the height of an A4 sheet. The minimum
    // size is set to the same value so that lowering the font cannot make the row fit.
    imp.OptionsListe().Police.TailleSouhaitee = 1200;
    imp.OptionsListe().Police.TailleMin = 1200;
    imp.Tableaux.push_back({QStringLiteral("Dupont"), {QStringLiteral("Nom")}, {{QStringLiteral("Alice")}}});
    try {
        E.Cible.Lancer();
        // Without this line a run that printed the list would pass unnoticed. An exception of
        // another type is not caught below, and GoogleTest reports it as a failure.
        ADD_FAILURE() << "la liste a été imprimée";
    } catch (const EExceptionImpressionImpossibleEspace& e) {
        EXPECT_EQ(e.Message(), LoadResString(ImpressionListe_RS_ReduisezPoliceMarges));
    }
}

// A table of NbLignes rows and NbColonnes columns "L<row>C<col>", titled "T<col>".
test::TTableauEssai Tableau(const QString& ANom, int32_t ANbLignes, int32_t ANbColonnes, int32_t AFixes)
{
    test::TTableauEssai t;
    t.Nom = ANom;
    for (int32_t c = 0; c < ANbColonnes; ++c)
        t.Titres << QStringLiteral("T%1").arg(c);
    for (int32_t l = 0; l < ANbLignes; ++l) {
        QStringList ligne;
        // The row comes first and the column second, both from 0: the last cell of a table of 5
        // rows and 3 columns reads "L4C2". The tests read these numbers back to know which cell
        // was printed.
        for (int32_t c = 0; c < ANbColonnes; ++c)
            ligne << QStringLiteral("L%1C%2").arg(l).arg(c);
        t.Lignes.push_back(ligne);
    }
    t.ColonnesFixesGauche = AFixes;
    t.LargeurColonne = 300;
    return t;
}

// The table is too wide for one page, so its columns are printed in slices, with the 2 fixed
// columns repeated in each. Every page must carry the title and the fixed headings exactly once,
// and no cell may be lost or printed twice within a slice.
TEST_F(ImprimableDeListes, ColonnesFixesSurChaquePageEtAutresUneFois)
{
    auto& imp = E.Rapport.CreerImprimable<test::TImprimableTableau>();
    imp.OptionsListe().Titre = QStringLiteral("Élèves");
    imp.Tableaux.push_back(Tableau(QStringLiteral("Dupont"), 200, 14, 2));
    E.Cible.Lancer();
    ASSERT_GE(E.Cible.Pages.size(), 2u);
    // One counter a cell, stored row after row: "L3C2" goes to index 3 x 14 + 2 = 44.
    std::vector<int32_t> vues(14 * 200, 0);
    for (const TPageEnregistree& page : E.Cible.Pages) {
        EXPECT_EQ(test::CompterTexte(page, QStringLiteral("Élèves")), 1);
        EXPECT_EQ(test::CompterTexte(page, QStringLiteral("T0")), 1);
        EXPECT_EQ(test::CompterTexte(page, QStringLiteral("T1")), 1);
        const QRegularExpression cellule(QStringLiteral("^L(\\d+)C(\\d+)$"));
        for (const QString& texte : test::TextesPage(page)) {
            const auto m = cellule.match(texte);
            if (m.hasMatch())
                ++vues[size_t(m.captured(1).toInt() * 14 + m.captured(2).toInt())];
        }
    }
    // Every cell is printed: the fixed ones once for each slice of their band, the others once.
    const int32_t tranches = [&] {
        int32_t n = 0;
        for (const TPageEnregistree& page : E.Cible.Pages)
            n += test::CompterTexte(page, QStringLiteral("L0C0"));
        return n;
    }();
    // At least two slices are required, otherwise the expected count would be 1 for the fixed
    // columns and for the others, and the loop below could not tell them apart.
    ASSERT_GE(tranches, 2);
    for (int32_t l = 0; l < 200; ++l) {
        for (int32_t c = 0; c < 14; ++c)
            EXPECT_EQ(vues[size_t(l * 14 + c)], c < 2 ? tranches : 1) << "ligne " << l << " colonne " << c;
    }
    // One list, one document.
    ASSERT_EQ(E.Cible.Documents.size(), 1u);
    EXPECT_EQ(E.Cible.Documents[0].Nom, QStringLiteral("Dupont"));
    EXPECT_EQ(E.Cible.Documents[0].Pages.size(), E.Cible.Pages.size());
}

// Two short lists are printed twice, with only the positioning changed: with 0 the second list
// follows on the same page, and with the flag that uses up the whole block it goes to a second
// page. In both cases each list prints its column titles once, hence two "T0".
TEST_F(ImprimableDeListes, ListesALaSuiteSurUneMemePage)
{
    struct TCas
    {
        TypePositionnementBloc Positionnement;
        size_t Pages;
    };
    for (const TCas& c : {TCas{0, 1}, TCas{impActionForcerUtilisationTotalBloc, 2}}) {
        // Each case needs its own report. With the fixture's, the second pass would add a
        // printable next to that of the first and to the pages already recorded.
        test::TRapportEssai e;
        auto& imp = e.Rapport.CreerImprimable<test::TImprimableTableau>();
        for (const QString& nom : {QStringLiteral("Dupont"), QStringLiteral("Martin")}) {
            test::TTableauEssai t = Tableau(nom, 3, 2, 1);
            t.Positionnement = c.Positionnement;
            imp.Tableaux.push_back(t);
        }
        e.Cible.Lancer();
        ASSERT_EQ(e.Cible.Pages.size(), c.Pages) << int(c.Positionnement);
        int32_t titres = 0;
        for (const TPageEnregistree& page : e.Cible.Pages)
            titres += test::CompterTexte(page, QStringLiteral("T0"));
        EXPECT_EQ(titres, 2);
        // The second list starts below the first on the shared page.
        if (c.Pages == 1) {
            const auto positions = test::PositionsTexte(e.Cible.Pages[0], QStringLiteral("T0"));
            ASSERT_EQ(positions.size(), 2u);
            // Vertical positions grow down the page. Both tables contain "L2C0", so the first
            // occurrence is taken as the last row of the first list, and the second heading must
            // lie under it.
            EXPECT_GT(positions[1].y(), test::PositionsTexte(e.Cible.Pages[0], QStringLiteral("L2C0"))[0].y());
        }
    }
}

// Follows the printed pages through to real PDF files: each document names its pages, these are
// written to a file of their own, and the text is read back. The first list needs several pages
// and the second is small, which shows whether pages are shared out to the right document.
TEST_F(ImprimableDeListes, UnPdfParListeLuParPdftotext)
{
    auto& imp = E.Rapport.CreerImprimable<test::TImprimableTableau>();
    imp.Tableaux.push_back(Tableau(QStringLiteral("Dupont"), 200, 14, 2));
    imp.Tableaux.push_back(Tableau(QStringLiteral("Martin"), 5, 3, 1));
    E.Cible.Lancer();
    ASSERT_EQ(E.Cible.Documents.size(), 2u);
    EXPECT_EQ(E.Cible.Documents[0].Nom, QStringLiteral("Dupont"));
    EXPECT_EQ(E.Cible.Documents[1].Nom, QStringLiteral("Martin"));
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    for (const auto& document : E.Cible.Documents) {
        std::vector<TPageEnregistree> pages;
        // Page numbers in a document start at 1 while the recorded pages are indexed from 0, hence
        // the subtraction.
        for (int32_t numero : document.Pages)
            pages.push_back(E.Cible.Pages[size_t(numero - 1)]);
        // The document's name serves as the file name, so the two lists need different names or
        // the second file would overwrite the first.
        const QString chemin = QDir(dossier.path()).filePath(document.Nom + QStringLiteral(".pdf"));
        ASSERT_TRUE(test::EcrirePdf(pages, chemin));
        EXPECT_EQ(test::NombrePagesPdf(chemin), int32_t(pages.size()));
        const QString texte = test::TexteDuPdf(chemin);
        if (document.Nom == QStringLiteral("Dupont")) {
            // The fixed titles on every page; each walked cell exactly once, each fixed cell once
            // a slice.
            EXPECT_EQ(int32_t(texte.count(QRegularExpression(QStringLiteral("\\bT1\\b")))), int32_t(pages.size()));
            // The same count as in ColonnesFixesSurChaquePageEtAutresUneFois, but on the text of
            // the PDF, where the cells come in one long string. The word boundaries delimit each
            // cell there, just as they keep "T1" from matching "T10" to "T13" above.
            std::vector<int32_t> vues(14 * 200, 0);
            auto it = QRegularExpression(QStringLiteral("\\bL(\\d+)C(\\d+)\\b")).globalMatch(texte);
            while (it.hasNext()) {
                const auto m = it.next();
                ++vues[size_t(m.captured(1).toInt() * 14 + m.captured(2).toInt())];
            }
            // Cell L0C0 is in a fixed column and so appears once in each slice, which makes its
            // counter the number of slices.
            const int32_t tranches = vues[0];
            EXPECT_GE(tranches, 2);
            for (int32_t l = 0; l < 200; ++l) {
                for (int32_t c = 0; c < 14; ++c)
                    EXPECT_EQ(vues[size_t(l * 14 + c)], c < 2 ? tranches : 1) << "ligne " << l << " colonne " << c;
            }
        } else {
            // "L4C2" is the last cell of the small table, so it was printed to the end. "L199C13"
            // exists only in the large one, and finding it here would mean that pages of the other
            // list had slipped in.
            EXPECT_TRUE(texte.contains(QStringLiteral("L4C2")));
            EXPECT_FALSE(texte.contains(QStringLiteral("L199C13")));
        }
    }
}

TEST_F(ImprimableDeListes, TraceDesZones)
{
    auto& imp = E.Rapport.CreerImprimable<test::TImprimableTableau>();
    imp.OptionsListe().Titre = QStringLiteral("Élèves");
    imp.Tableaux.push_back(Tableau(QStringLiteral("Dupont"), 3, 2, 1));
    // Has to be set before the run, since the zone labels are written among the page's texts while
    // it prints. The test gives a title but no header line, so the title zone is expected to be
    // labelled and the header zone is not.
    E.Rapport.Options().DebugTrace = true;
    E.Cible.Lancer();
    ASSERT_EQ(E.Cible.Pages.size(), 1u);
    const QStringList textes = test::TextesPage(E.Cible.Pages[0]);
    EXPECT_TRUE(textes.contains(QStringLiteral("Fin de liste")));
    EXPECT_TRUE(textes.contains(QStringLiteral("Debug titre page")));
    EXPECT_FALSE(textes.contains(QStringLiteral("Debug Entete")));
}

} // namespace

} // namespace orv

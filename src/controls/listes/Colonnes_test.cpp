// The named columns: the three views of the definitions, shown and hidden, allowed, moved in the
// order and by dragging a title, resized by the user, grouped titles and hints.

#include "controls/listes/Fantome.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <vector>

namespace orv {

namespace {

// Gives each test a shown list of three columns, "Nom", "Prenom" and "Classe", numbered 1 to 3.
// Numbers stay with a column when it moves or is hidden, while ColWidths takes a position on
// screen counted from 0. With one pixel of line after each column, they start at x = 0, 51 and
// 112, which is where the mouse positions in the tests come from.
struct ListeColonnes : ::testing::Test
{
    ListeColonnes()
    {
        Liste.SetBorderStyle(TBorderStyle::bsNone);
        Liste.SetFixedCols(0);
        // The width is worked out before the column is added, so the count is 0, 1, then 2 and the
        // widths are 50, 60 and 70.
        for (const char* nom : {"Nom", "Prenom", "Classe"})
            Liste.AjouterColonne(Liste.CreerColonne(QLatin1String(nom), 50 + 10 * Liste.TotalColCount()));
        Liste.resize(400, 200);
        Liste.show();
    }
    // Column numbers from left to right, hidden ones left out. Positions count from 1, and a
    // number that is not positive marks the end.
    std::vector<int32_t> Affichees() const
    {
        std::vector<int32_t> v;
        for (int32_t p = 1; Liste.NumeroColonneAffichee(p) > 0; ++p)
            v.push_back(Liste.NumeroColonneAffichee(p));
        return v;
    }
    // Read in the same way, but hidden columns keep their place here, so comparing both lists
    // shows what hiding alone changes.
    std::vector<int32_t> Ordre() const
    {
        std::vector<int32_t> v;
        for (int32_t p = 1; Liste.NumeroColonneOrdre(p) > 0; ++p)
            v.push_back(Liste.NumeroColonneOrdre(p));
        return v;
    }
    TOzMStringList Liste;
};

TEST_F(ListeColonnes, TroisColonnesAjoutees)
{
    EXPECT_EQ(Affichees(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Ordre(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Liste.ColCount(), 3);
    // Position 2 is the third column, hence 70.
    EXPECT_EQ(Liste.ColWidths(2), 70);
    EXPECT_EQ(Liste.NumeroColonneParNom(QStringLiteral("Classe")), 3);
    EXPECT_EQ(Liste.NumeroColonneParNom(QStringLiteral("Absente")), -1);
}

TEST_F(ListeColonnes, UneColonneCacheeRevientASaPlace)
{
    Liste.AfficherColonne(2, false);
    EXPECT_EQ(Affichees(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Liste.ColCount(), 2);
    // Position 0 means not displayed, since displayed positions start at 1.
    EXPECT_EQ(Liste.PositionAfficheeColonne(2), 0);
    Liste.AfficherColonne(2, true);
    EXPECT_EQ(Affichees(), (std::vector<int32_t>{1, 2, 3}));
    // The column comes back with its width as well as its place.
    EXPECT_EQ(Liste.ColWidths(1), 60);
}

TEST_F(ListeColonnes, UneColonneInterditeSeCacheEtNeRevientPas)
{
    Liste.AutoriserColonne(1, false);
    EXPECT_EQ(Affichees(), (std::vector<int32_t>{2, 3}));
    // Asking to show a column has no effect while it is not allowed.
    Liste.AfficherColonne(1, true);
    EXPECT_EQ(Affichees(), (std::vector<int32_t>{2, 3}));
    EXPECT_FALSE(Liste.ColonneAutorisee(1));
}

TEST_F(ListeColonnes, UnDeplacementQuandUneAutreEstCachee)
{
    Liste.AfficherColonne(1, false);
    // The target place counts in the full order, hidden columns included: 3 goes before the hidden
    // 1, so the screen shows 3, 2 and later 3, 1, 2.
    Liste.DeplacerColonne(3, 1);
    EXPECT_EQ(Ordre(), (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(Affichees(), (std::vector<int32_t>{3, 2}));
    Liste.AfficherColonne(1, true);
    EXPECT_EQ(Affichees(), (std::vector<int32_t>{3, 1, 2}));
}

TEST_F(ListeColonnes, TirerLePremierTitre)
{
    Liste.SetOptions(Liste.Options() | goColMoving);
    int deplacements = 0;
    // The callback receives positions counted from 0, not column numbers: the first title dropped
    // on the third gives 0 and 2.
    Liste.OnColumnMoved = [&](TOzMDrawAbstractList*, int32_t de, int32_t a) {
        EXPECT_EQ(de, 0);
        EXPECT_EQ(a, 2);
        ++deplacements;
    };
    // sendEvent delivers at once, so the state can be checked on the next line. The last argument
    // gives the buttons still held, hence none on release.
    auto envoyer = [&](QEvent::Type t, QPoint p, Qt::MouseButtons b) {
        QMouseEvent e(t, p, Liste.viewport()->mapToGlobal(p), Qt::LeftButton, b, Qt::NoModifier);
        QApplication::sendEvent(Liste.viewport(), &e);
    };
    envoyer(QEvent::MouseButtonPress, {20, 10}, Qt::LeftButton);
    EXPECT_EQ(Liste.EtatSouris(), TListState::gsColMoving);
    // x = 150 falls in the third column, which covers 112 to 181.
    envoyer(QEvent::MouseMove, {150, 10}, Qt::LeftButton);
    envoyer(QEvent::MouseButtonRelease, {150, 10}, Qt::NoButton);
    EXPECT_EQ(deplacements, 1);
    EXPECT_EQ(Affichees(), (std::vector<int32_t>{2, 3, 1}));
    EXPECT_EQ(Ordre(), (std::vector<int32_t>{2, 3, 1}));
    // The widths followed their columns.
    EXPECT_EQ(Liste.ColWidths(0), 60);
    EXPECT_EQ(Liste.ColWidths(2), 50);
}

TEST_F(ListeColonnes, UnRedimensionnementParLUtilisateurPrevientAvecLeNumero)
{
    std::vector<int32_t> changees;
    // Records column numbers, so the drag below must report 2 although the column is at position
    // 1.
    Liste.SurTailleColonneChangee = [&](TOzMCustomAbstractList*, int32_t n) { changees.push_back(n); };
    Liste.ModifierLargeurMMColonne(2, 12);
    Liste.ModifierLargeurColonne(2, 90);
    EXPECT_TRUE(changees.empty()) << "a rebuild does not notify";
    EXPECT_EQ(Liste.ColWidths(1), 90);
    EXPECT_EQ(Liste.LargeurMMColonne(2), 12);
    // The user drags the edge of the second column (50 + line, then 90) 20 pixels right.
    Liste.SetOptions(Liste.Options() | goColSizing);
    // The first column takes 50 plus its line, so the second now ends at 51 + 90 = 141.
    const int32_t bord = 51 + 90;
    auto envoyer = [&](QEvent::Type t, QPoint p, Qt::MouseButtons b) {
        QMouseEvent e(t, p, Liste.viewport()->mapToGlobal(p), Qt::LeftButton, b, Qt::NoModifier);
        QApplication::sendEvent(Liste.viewport(), &e);
    };
    envoyer(QEvent::MouseButtonPress, {bord, 5}, Qt::LeftButton);
    ASSERT_EQ(Liste.EtatSouris(), TListState::gsColSizing);
    envoyer(QEvent::MouseMove, {bord + 20, 5}, Qt::LeftButton);
    envoyer(QEvent::MouseButtonRelease, {bord + 20, 5}, Qt::NoButton);
    // One notification for the whole drag, not one per mouse event.
    EXPECT_EQ(changees, std::vector<int32_t>{2});
    EXPECT_EQ(Liste.LargeurColonne(2), 110);
    // The width in millimetres set above is cleared once the user has chosen one in pixels: 90 +
    // 20 = 110.
    EXPECT_EQ(Liste.LargeurMMColonne(2), 0);
}

TEST_F(ListeColonnes, UnHintBlancNEstPasUnHint)
{
    // Hints are trimmed before being kept, so one made of spaces counts as absent.
    Liste.DefinirHintColonne(1, QStringLiteral("   "));
    EXPECT_FALSE(Liste.LaColonneAUnHint(1));
    Liste.DefinirHintColonne(1, QStringLiteral(" Nom de famille "));
    EXPECT_TRUE(Liste.LaColonneAUnHint(1));
    EXPECT_EQ(Liste.Colonne(1)->HintCelluleTitre(), QStringLiteral("Nom de famille"));
}

TEST_F(ListeColonnes, UnClicDroitSurUnTitreMontreSonHintLeTempsDuClic)
{
    Liste.ShowOzMHint = true;
    Liste.DefinirHintColonne(2, QStringLiteral("Prénom usuel"));
    auto envoyer = [&](QEvent::Type t, QPoint p, Qt::MouseButtons b) {
        QMouseEvent e(t, p, Liste.viewport()->mapToGlobal(p), Qt::RightButton, b, Qt::NoModifier);
        QApplication::sendEvent(Liste.viewport(), &e);
    };
    // Column 1 has no hint: nothing shows.
    envoyer(QEvent::MouseButtonPress, {20, 10}, Qt::RightButton);
    EXPECT_EQ(Liste.Fantome(), nullptr);
    envoyer(QEvent::MouseButtonRelease, {20, 10}, Qt::NoButton);
    // x = 80 is in the second column, the only one with a hint so far.
    envoyer(QEvent::MouseButtonPress, {80, 10}, Qt::RightButton);
    // An assertion that stops the test, because the next lines dereference the ghost.
    ASSERT_NE(Liste.Fantome(), nullptr);
    EXPECT_TRUE(Liste.Fantome()->PourOzMHint);
    EXPECT_EQ(Liste.Fantome()->Texte(), QStringLiteral("Prénom usuel"));
    // Held over another title with a hint, the ghost takes its text.
    Liste.DefinirHintColonne(3, QStringLiteral("Classe de rattachement"));
    envoyer(QEvent::MouseMove, {150, 10}, Qt::RightButton);
    ASSERT_NE(Liste.Fantome(), nullptr);
    EXPECT_EQ(Liste.Fantome()->Texte(), QStringLiteral("Classe de rattachement"));
    envoyer(QEvent::MouseButtonRelease, {150, 10}, Qt::NoButton);
    // The ghost lives only while the button is held.
    EXPECT_EQ(Liste.Fantome(), nullptr);
}

TEST_F(ListeColonnes, TirerUneLigneParLaColonneFixeLaDeplace)
{
    Liste.SetFixedCols(1);
    Liste.SetOptions(Liste.Options() | goRowMoving);
    Liste.InitialiserNombreLignes(6, 0);
    // A height unlike the others shows whether it travels with its row.
    Liste.SetRowHeights(2, 30);
    std::vector<std::pair<int32_t, int32_t>> deplacements;
    Liste.OnRowMoved = [&](TOzMDrawAbstractList*, int32_t de, int32_t a) { deplacements.push_back({de, a}); };
    auto envoyer = [&](QEvent::Type t, QPoint p, Qt::MouseButtons b) {
        QMouseEvent e(t, p, Liste.viewport()->mapToGlobal(p), Qt::LeftButton, b, Qt::NoModifier);
        QApplication::sendEvent(Liste.viewport(), &e);
    };
    // Row 2 (30 high) is pressed in the fixed column and dropped on row 4.
    envoyer(QEvent::MouseButtonPress, {10, 25 + 25 + 10}, Qt::LeftButton);
    EXPECT_EQ(Liste.EtatSouris(), TListState::gsRowMoving);
    envoyer(QEvent::MouseMove, {10, 25 + 25 + 31 + 25 + 10}, Qt::LeftButton);
    envoyer(QEvent::MouseButtonRelease, {10, 25 + 25 + 31 + 25 + 10}, Qt::NoButton);
    ASSERT_EQ(deplacements.size(), 1u);
    EXPECT_EQ(deplacements[0], std::make_pair(2, 4));
    // The height of 30 followed the row to 4, and row 2 is back to the ordinary 24.
    EXPECT_EQ(Liste.RowHeights(4), 30);
    EXPECT_EQ(Liste.RowHeights(2), 24);
}

TEST_F(ListeColonnes, UnTitreNonGroupeCouvreToutesLesLignesDeTitre)
{
    Liste.SetRowCount(6);
    Liste.SetFixedRows(2);
    // Both columns join group 7, while "Nom" stays without a group, which the calls below report
    // as 0.
    Liste.AjouterColonneDansGroupeColonnes(QStringLiteral("Prenom"), 7, 0);
    Liste.AjouterColonneDansGroupeColonnes(QStringLiteral("Classe"), 7, 0);
    QRect r(0, 25, 50, 24);
    EXPECT_EQ(Liste.CalcRectPeintureTitre(QStringLiteral("Nom"), 1, r, 1), 0u);
    // The rectangle passed in was that of the second title row; its top has been raised to take in
    // the first.
    EXPECT_EQ(r.top(), 0);
    QRect g(51, 0, 60, 24);
    EXPECT_EQ(Liste.CalcRectPeintureTitre(QStringLiteral("Prenom"), 2, g, 0), 7u);
    // QRect's right edge is left + width - 1, so "Prenom" alone ends at 51 + 59 = 110. Adding the
    // line and the 70 of "Classe" gives 181, so the title spans both columns.
    EXPECT_EQ(g.right(), 51 + 59 + 71);
}

TEST_F(ListeColonnes, SupprimerUneColonneRenumeroteLOrdreDeCreation)
{
    Liste.DefinirOrdreCreation(3, 1);
    Liste.DefinirOrdreCreation(1, 3);
    // The first place in the creation order holds column 3, which the removal of column 2 will
    // renumber.
    ASSERT_EQ(Liste.OrdreCreation(1), 3);
    EXPECT_TRUE(Liste.SupprimerColonne(2));
    EXPECT_EQ(Liste.TotalColCount(), 2);
    // "Classe" is now number 2, and the creation order still names it first.
    EXPECT_EQ(Liste.NumeroColonneParNom(QStringLiteral("Classe")), 2);
    EXPECT_EQ(Liste.OrdreCreation(1), 2);
    EXPECT_EQ(Liste.OrdreCreation(2), 1);
    // Past the last remaining column the answer is -1.
    EXPECT_EQ(Liste.OrdreCreation(3), -1);
    EXPECT_EQ(Affichees(), (std::vector<int32_t>{1, 2}));
    // Only two columns are left, so number 3 no longer exists and the removal is refused.
    EXPECT_FALSE(Liste.SupprimerColonne(3));
}

TEST_F(ListeColonnes, UnNomVideOuRepeteEstSignale)
{
    std::vector<QString> erreurs;
    Liste.SignalerErreurDefinition = [&](const QString& m) { erreurs.push_back(m); };
    Liste.AjouterColonne(Liste.CreerColonne(QString(), 10));
    Liste.AjouterColonne(Liste.CreerColonne(QStringLiteral("Nom"), 10));
    // One message for the empty name and one for the repeated name, in the order the columns were
    // added.
    ASSERT_EQ(erreurs.size(), 2u);
    EXPECT_EQ(erreurs[1], QStringLiteral("ATTENTION : la colonne nommée 'Nom' existe déjà "));
    // Reporting does not prevent adding: three columns plus these two.
    EXPECT_EQ(Liste.TotalColCount(), 5);
}

} // namespace

} // namespace orv

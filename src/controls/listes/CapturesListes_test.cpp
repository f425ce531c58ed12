// A picture of the multi-column list as the skinned list shows it: two title rows (the second
// the creation row), a fixed column at the left and one pinned at the right, two rows selected.
// Written to captures/ in the test's build folder so that a person can look at it; the colours
// are checked at chosen points.

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPixmap>

namespace orv {

namespace {

constexpr int32_t KCreation = 0x00FFFF80;
constexpr int32_t KSelection = 0x00C08040;
constexpr int32_t KFixe = 0x00E0E0E0;

TEST(CapturesListes, ListeAvecTitresColonnesFixesSelectionEtLigneDeCreation)
{
    TOzMStringList liste;
    liste.EstSXSkinListe = true;
    liste.SetBorderStyle(TBorderStyle::bsNone);
    liste.SetScrollBars(TScrollStyle::ssNone);
    liste.FixedColor = KFixe;
    liste.SetCouleurSelection(KSelection);
    liste.SetCouleurTrait(0x00D0D0D0);
    liste.SetCouleurFontCreation(0x00404040);
    const char* noms[] = {"N°", "Nom", "Prénom", "Classe", "Total"};
    const char* valeurs[][5] = {{"1", "Martin", "Claire", "2A", "18 h"},  {"2", "Bernard", "Louis", "2B", "20 h"},
                                {"3", "Petit", "Emma", "1A", "16 h"},     {"4", "Durand", "Hugo", "2A", "18 h"},
                                {"5", "Leroy", "Jade", "1B", "12 h"},     {"6", "Moreau", "Léo", "1A", "14 h"}};
    int32_t ligneCourante = 0;
    liste.SurAccederAuPremier = [&](TOzMCustomAbstractList* l, const TListCoord& c) { ligneCourante = c.Y - l->FixedRows(); };
    liste.SurAvancer = [&](TOzMCustomAbstractList*, const TListCoord&) { ++ligneCourante; };
    for (int i = 0; i < 5; ++i) {
        auto c = liste.CreerColonne(QString::fromUtf8(noms[i]), i == 0 ? 30 : 80);
        c->ProcedureDrawCellTitre = [i, &noms](TOzMStringList* l, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
            if (ARow == 0)
                l->Canevas()->DessinerTexte(ARect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, QString::fromUtf8(noms[i]));
        };
        c->ProcedureDrawCell = [i, &valeurs, &ligneCourante](TOzMStringList* l, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
            l->Canevas()->DessinerTexte(ARect.adjusted(3, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                                        QString::fromUtf8(valeurs[ligneCourante][i]));
        };
        liste.AjouterColonne(std::move(c));
    }
    liste.SetRowCount(3);
    liste.SetFixedRows(1);
    liste.SetOzMOptions(AvecCreation | AvecMultiSelec);
    liste.SetRowCount(2);
    liste.SetFixedRows(2);
    liste.InitialiserNombreLignes(6, 0);
    liste.SetFixedCols(1);
    liste.SetRightFixedCols(1);
    liste.LibelleCreationCourt = QStringLiteral("Créer");
    liste.LibelleCreationLong = QStringLiteral("Créer un élève");
    liste.AjouterSelection(2);
    liste.AjouterSelection(3);
    liste.resize(380, 2 * 25 + 6 * 25);
    liste.show();

    const QImage image = liste.viewport()->grab().toImage();
    const QString dossier = QDir::current().absoluteFilePath(QStringLiteral("captures"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    EXPECT_TRUE(image.save(dossier + QStringLiteral("/liste_multicolonnes.png")));

    auto couleur = [&](int x, int y) { return int32_t(image.pixelColor(x, y).rgb() & 0xFFFFFF); };
    auto bgr = [](int32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); };
    // The creation row (second title row), right of its left indicator and past its label.
    EXPECT_EQ(couleur(300, 25 + 20), bgr(KCreation));
    // A selected row (data row 2) in a body column, and the fixed column of the same row.
    EXPECT_EQ(couleur(200, 2 * 25 + 25 + 2), bgr(KSelection));
    EXPECT_EQ(couleur(5, 2 * 25 + 25 + 2), bgr(KFixe));
    // An unselected row in the body is white; the column pinned at the right is fixed.
    EXPECT_EQ(couleur(200, 2 * 25 + 3 * 25 + 2), 0xFFFFFF);
    EXPECT_EQ(couleur(image.width() - 5, 2 * 25 + 3 * 25 + 2), bgr(KFixe));
}

} // namespace

} // namespace orv

// Reference pictures of the simple grid (the committed PNGs under references/): a day-by-time
// grid with both scroll bars, scrolled by a few cells, with and without skin data.
// ORV_REFERENCES=ecrire writes them again for review.

#include "controls/grillesimple/SXCustomGrille.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"

#include <QPainter>

namespace orv {
namespace {

const QString DossierReferences = ::orv::test::DossierReferencesEssai();

TEST(ReferencesGrilleSimple, GrilleAvecSesDeuxBarres)
{
    TSXbsSkinData skin;
    ASSERT_TRUE(test::ChargerSkinEssai(skin));
    for (TSXbsSkinData* s : {static_cast<TSXbsSkinData*>(nullptr), &skin}) {
        TSXCustomGrille grille;
        grille.SetColCount(12);
        grille.SetRowCount(20);
        grille.SetVisibleCol(6);
        grille.SetVisibleRow(8);
        grille.SetTitreColonnes({"Lu", "Ma", "Me", "Je", "Ve", "Sa", "Di", "Lu", "Ma", "Me", "Je", "Ve"});
        // Every third cell of a day is taken.
        grille.OnDrawCell = [](TCustomGrille&, QPainter& APeintre, int AColonne, int ALigne, const QRect& ARect) {
            if ((AColonne + ALigne) % 3 == 0)
                APeintre.fillRect(ARect.adjusted(2, 2, -2, -2), QColor(90, 150, 90));
        };
        grille.resize(360, 260);
        if (s)
            grille.SetSXSkinData(s);
        grille.SetForceLinesColor(s != nullptr);
        grille.show();
        grille.MoveTopLeft(2, 3);
        EXPECT_TRUE(test::ComparerAvecReference(grille.grab().toImage(), DossierReferences,
                                                s ? QStringLiteral("grille_skin") : QStringLiteral("grille_sans_skin")));
    }
}

} // namespace
} // namespace orv

// Reference pictures of the choosing controls (the committed PNGs under references/): the
// tree of choices with a greyed branch, linked boxes and ordered items, in the skin's colours
// with its expand pictures; the colour dialog on pure red. ORV_REFERENCES=ecrire writes them again for review.

#include "controls/composants/FenetreCouleur.h"
#include "controls/composants/OrdresNodeTreeControl.h"
#include "controls/composants/SXSkinTreeControl.h"
#include "controls/saisie/SXbsSkinSpinEdit.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"

#include <QApplication>

#include <memory>

namespace orv {
namespace {

const QString DossierReferences = ::orv::test::DossierReferencesEssai();

class ReferencesComposants : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test framework skip the test body, so no picture is
        // compared without the skin.
        ASSERT_TRUE(test::ChargerSkinEssai(FSkin));
    }

    TSXbsSkinData FSkin;
};

TEST_F(ReferencesComposants, DialogueCouleurSurRougePur)
{
    TFenetreCouleur fenetre(&FSkin, 0, {0x00FFFF, 0xFF0000}, 2);
    // The red goes in through the dialog's own field, so the picture also depends on the field
    // reaching the rest of the dialog.
    fenetre.ChampR()->SetValue(255);
    fenetre.ensurePolished();
    // The dialog is never shown, so pending layout and polish events are run before the grab.
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(fenetre.grab().toImage(), DossierReferences,
                                            QStringLiteral("couleur_rouge")));
}

TEST_F(ReferencesComposants, ArbreBrancheGriseeCasesLieesEtOrdre)
{
    TOrdresNodeTreeControl ordres(3);
    // Gives 3, 2, 1, the reverse of the order of adding, so the picture shows that the tree sorts
    // its nodes.
    for (int i = 0; i < 3; ++i)
        ordres.SetElement(i, 3 - i);
    TSXSkinTreeControl arbre;
    arbre.SetSXSkinData(&FSkin);
    arbre.SetAvecGlisserDeplacer(true);
    // Must come before the nodes are added, as each one reads this setting when it is made.
    arbre.SetAvecChoixReduction(true);
    using T = TypeControlNoeud;
    TNoeudArbre* contenu = arbre.AjouterLibelle(nullptr, QStringLiteral("Contenu"));
    // Only the second item is unticked, which greys the child added under it below, even though
    // that child is ticked.
    for (int i = 1; i <= 3; ++i)
        arbre.AjouterElement(contenu, T::cCaseCocher, i != 2, QStringLiteral("Rubrique %1").arg(i), i, &ordres, i);
    TNoeudArbre* eteinte = arbre.GetNoeudParIdent(2);
    arbre.AjouterElement(eteinte, T::cCaseCocher, true, QStringLiteral("Détail grisé"), 21);
    TNoeudArbre* tri = arbre.AjouterLibelle(nullptr, QStringLiteral("Tri"));
    arbre.AjouterElement(tri, T::cCaseCocherLier, true, QStringLiteral("Par nom"), 31);
    arbre.AjouterElement(tri, T::cCaseCocherLier, false, QStringLiteral("Par classe"), 32);
    TNoeudArbre* format = arbre.AjouterLibelle(nullptr, QStringLiteral("Format"));
    arbre.AjouterElement(format, T::cRadioBouton, true, QStringLiteral("A4"), 41);
    arbre.AjouterElement(format, T::cRadioBouton, false, QStringLiteral("A3"), 42);
    // Adding a node makes the first root current; clearing the selection keeps a highlight out of
    // the picture.
    arbre.SetSelected(nullptr);
    arbre.resize(240, 260);
    arbre.show();
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(arbre.grab().toImage(), DossierReferences, QStringLiteral("arbre_choix")));
}

} // namespace
} // namespace orv

/*
 * Runs the product's controls against the real extension dictionary and application object. One
 * test follows a tool tip from Qt's event to the balloon window, the other a lettered picture from
 * its declaration to the cache. The second expects an empty dictionary at its start, which the
 * fixture's tear-down helps to keep true for whatever test comes next.
 */
#include "runtime/controles/ControlesProduit.h"

#include "controls/bulles/HintManager.h"
#include "controls/bulles/SXHintArrondi.h"
#include "controls/bulles/SXHintBulle.h"
#include "controls/formes/MonsieurFiche.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/socle/CacheImages.h"
#include "controls/listes/OzMStringList.h"
#include "core/objet/DictionnaireExtensions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>

namespace orv {

namespace {

// Without Q_OBJECT its meta-object is still QWidget's: only its typeid tells it from a plain
// widget.
class TGrilleEssai : public QWidget
{
};

// The controls installed as the application does; the registry and the colour-blind
// declarations are put back afterwards.
class ControlesProduitTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Runs after a failed ASSERT too. The second test has by then withdrawn the extensions
        // itself, so withdrawing them twice has to work.
        FControles.LibererGestionnaireBulles();
        FControles.RetirerExtensions();
        ReinitialiserVariantesDaltonien();
    }
    TControlesProduit FControles;
};

TEST_F(ControlesProduitTest, BullesDeLApplication)
{
    EXPECT_EQ(FControles.CreerBoitePatience(), nullptr);
    FControles.CreerGestionnaireBulles();
    // Declared between creation and set-up, the class reaches the manager both directly and
    // through the list.
    FControles.AjouterClasseBulleArrondieBlanche(std::type_index(typeid(TGrilleEssai)));
    FControles.InitialiserBullesAide();
    THintManager* bulles = FControles.GestionnaireBulles();
    ASSERT_NE(bulles, nullptr);

    // Declared first, so destroyed last: the children on the stack detach themselves before their
    // parent could delete them.
    QWidget fenetre;
    TOzMStringList liste(&fenetre);
    TGrilleEssai grille;
    grille.setParent(&fenetre);
    QWidget simple(&fenetre);
    EXPECT_EQ(bulles->ChoisirClasse(simple), ClasseHint<TSXHintBulle>());
    // No call above declares this class; it comes from the list filled by the constructor.
    EXPECT_EQ(bulles->ChoisirClasse(liste), ClasseHint<TSXHintArrondiBlanc>());
    EXPECT_EQ(bulles->ChoisirClasse(grille), ClasseHint<TSXHintArrondiBlanc>());

    // The application's tool-tip events now reach the manager.
    simple.setToolTip(QStringLiteral("Aide"));
    QHelpEvent aide(QEvent::ToolTip, QPoint(1, 1), QPoint(50, 50));
    // sendEvent delivers at once, without the tool-tip delay, so the window can be checked on the
    // next line.
    QApplication::sendEvent(&simple, &aide);
    EXPECT_NE(dynamic_cast<TSXHintBulle*>(bulles->FenetreCourante()), nullptr);

    FControles.LibererGestionnaireBulles();
    EXPECT_EQ(FControles.GestionnaireBulles(), nullptr);
    QApplication::sendEvent(&simple, &aide); // no manager left to reach
}

TEST_F(ControlesProduitTest, CacheDImagesEtImagesLettres)
{
    EXPECT_FALSE(DonnerExtension<IGestionCacheImages>());
    EXPECT_FALSE(DonnerMonsieurFiche());
    FControles.EnregistrerExtensions();
    IPtr<IGestionCacheImages> cache = DonnerExtension<IGestionCacheImages>();
    ASSERT_TRUE(cache);
    // The form assistant answers the program's help messages.
    ASSERT_TRUE(DonnerMonsieurFiche());
    EXPECT_FALSE(DonnerMonsieurFiche()->TitreAide(QStringLiteral("BoitesDeMessage")).isEmpty());

    FControles.DeclarerImagePNG(QStringLiteral("VerrouRouge"));
    EXPECT_TRUE(EstVarianteDaltonienDeclaree(QStringLiteral("TSXPngImage-#VerrouRouge")));

    // Asked for as "CoursFixe", drawn on "BtnVide": the result must have the size of the
    // background but other pixels, because of the letter.
    const TypeImageLettre lettre{QStringLiteral("CoursFixe"), QStringLiteral("BtnVide"), 9, QColor(Qt::white),
                                 QStringLiteral("Cle")};
    FControles.AjouterImageLettre(lettre, QStringLiteral("F"));
    const QImage& faite = cache->DonnerImage(TypeClasseGraphique::Png, QStringLiteral("CoursFixe"));
    EXPECT_EQ(faite.size(), ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("BtnVide")).size());
    EXPECT_NE(faite, ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("BtnVide")));

    FControles.RetirerExtensions();
    // The local pointer still holds the cache; only the dictionary has stopped giving it.
    EXPECT_FALSE(DonnerExtension<IGestionCacheImages>());
    EXPECT_FALSE(DonnerMonsieurFiche());
}

} // namespace

} // namespace orv

// The letter-header page over a world of spies: the size bars with and without the logo's
// proportions, one changed control sending one value, the logo chosen from files too big,
// unreadable or fine, and the preview drawn as letters draw it.

#include "screens/parametres/etablissement/FrameParametreEtablissementEntete.h"

#include "controls/listes/SaisieDynamique.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "platform/rtl/Possede.h"
#include "presentation/entete/DessinEnteteEtablissement.h"
#include "screens/parametres/etablissement/MondeEtablissementEssai.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

namespace orv {
namespace {

// Shared setup for the page's tests: a spy world, a temporary folder for picture files and a page
// built on first use. A test first shapes the world, then calls Page(), then compares the world's
// journal with the exact calls it expects. Each test gets a new instance of all three.
class FrameEntete : public ::testing::Test
{
protected:
    FrameEntete()
    {
        // This state lives outside the fixture, so what an earlier test left in it would still be
        // there. It is cleared before a page exists.
        DefinirControleDynamiqueSaisie(nullptr);
        DefinirSaisieDynamiqueEnCours(nullptr);
        IndicateursSaisieDynamique() = 0;
    }

    // Builds the page on the first call and returns the same one afterwards. The page loads the
    // world while it is being built, so the block, the rights or the logo must be set before that
    // first call.
    TFrameParametreEtablissementEntete& Page()
    {
        if (!FPage) {
            FPage.reset(TImplFrameAffichage::Construire<TFrameParametreEtablissementEntete>(nullptr, Monde));
            // Forgets what was recorded during construction, so that the journal holds just what
            // the test itself causes.
            Monde.Journal.Appels.clear();
        }
        return *FPage;
    }
    // Writes a plain red PNG and returns its path. The pixel dimensions are what matter: a uniform
    // picture makes a tiny file even when its bitmap is large.
    QString EcrireImage(const char* ANom, const QSize& ATaille)
    {
        QImage image(ATaille, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString chemin = FDossier.filePath(QString::fromLatin1(ANom));
        EXPECT_TRUE(image.save(chemin, "PNG"));
        return chemin;
    }

    QTemporaryDir FDossier;
    // The page keeps a reference to this world, so the world must stay declared before FPage:
    // members are destroyed in reverse order, and the page then goes first.
    test::TMondeEtablissementEssai Monde;
    Possede<TFrameParametreEtablissementEntete> FPage;
};

TEST_F(FrameEntete, LesBarresSuiventLesProportionsDuLogo)
{
    // A logo twice as wide as high, its proportions kept.
    QScrollBar* h = Page().ScrollHoriz();
    QScrollBar* v = Page().ScrollVert();
    // At 2 to 1, the full height of 84 gives a width of 168, which fits in 252. The minimum of 28
    // applies to the width, and the height follows at 28 / 2 = 14.
    EXPECT_EQ(std::pair(h->minimum(), h->maximum()), std::pair(28, 168));
    EXPECT_EQ(std::pair(v->minimum(), v->maximum()), std::pair(14, 84));
    v->setValue(50);
    EXPECT_EQ(h->value(), 100);
    EXPECT_EQ(Page().TailleHorizontale(), 100u);
    EXPECT_EQ(Page().TailleVerticale(), 50u);
    // Nothing is stored while the bar moves; the release sends both sizes.
    EXPECT_TRUE(Monde.Journal.Appels.isEmpty());
    Page().EnregistrerTailles();
    // The order counts in this comparison: width first, then height.
    EXPECT_EQ(Monde.Journal.Appels, QStringList({"ModifierTailleHorizontale 100", "ModifierTailleVerticale 50"}));

    // Proportions off: both bars from 28, each size free.
    Page().show();
    test::CliquerCase(*Page().Proportion());
    EXPECT_FALSE(Monde.BlocEntete.FProportions);
    EXPECT_EQ(std::pair(h->minimum(), h->maximum()), std::pair(28, 252));
    EXPECT_EQ(std::pair(v->minimum(), v->maximum()), std::pair(28, 84));
    v->setValue(80);
    // With the proportions still kept, a height of 80 would have moved the width to 160.
    EXPECT_EQ(h->value(), 100);
}

TEST_F(FrameEntete, UnLogoTresLargeBorneLaBarreVerticale)
{
    // 4 to 1: 84 high would be 336 wide, more than the box.
    Monde.BlocEntete.FBitmapLogo = QImage(400, 100, QImage::Format_RGB32);
    // Here the width is the limit: 252 / 4 gives a height of 63 at most, and 28 / 4 gives 7 at
    // least.
    EXPECT_EQ(Page().ScrollHoriz()->maximum(), 252);
    EXPECT_EQ(Page().ScrollVert()->maximum(), 63);
    EXPECT_EQ(Page().ScrollVert()->minimum(), 7);
}

TEST_F(FrameEntete, UnSeulControleChangeUneSeuleValeurEnvoyee)
{
    // One user action and the single journal entry it must produce.
    struct Cas
    {
        std::function<void(TFrameParametreEtablissementEntete&)> Changer;
        const char* Envoye;
    };
    // List choices are given by index: sizes start at 6, so index 6 is size 12.
    const std::vector<Cas> cas{
        {[](auto& P) { test::ChoisirDansLaListe(*P.Taille(3), 6); }, "ModifierHeight 3 12"},
        {[](auto& P) { test::ChoisirDansLaListe(*P.Style(5), 3); }, "ModifierStyle 5 3"},
        {[](auto& P) { test::ChoisirDansLaListe(*P.Police(2), 1); }, "ModifierPolice 2 Courier New"},
        {[](auto& P) { test::CliquerCase(*P.CBAffichageCadre()); }, "ModifierAffichageCadre 0"},
        {[](auto& P) { test::CliquerCase(*P.AffichageTexteDessous()); }, "ModifierAffichageADroite 0"},
        {[](auto& P) { test::CliquerBouton(*P.BoutonAlignement(2)); }, "ModifierAlignementTexte 2"},
    };
    // A new world and page for each case, so a value stored by one cannot show up as a difference
    // in the next. Comparing the whole list also catches any extra call.
    for (const Cas& c : cas) {
        test::TMondeEtablissementEssai monde;
        Possede<TFrameParametreEtablissementEntete> page(
            TImplFrameAffichage::Construire<TFrameParametreEtablissementEntete>(nullptr, monde));
        page->show();
        monde.Journal.Appels.clear();
        c.Changer(*page);
        EXPECT_EQ(monde.Journal.Appels, QStringList({QString::fromUtf8(c.Envoye)}));
    }
    // Lines 3 to 5 show the second font.
    test::TMondeEtablissementEssai monde;
    Possede<TFrameParametreEtablissementEntete> page(
        TImplFrameAffichage::Construire<TFrameParametreEtablissementEntete>(nullptr, monde));
    page->show();
    test::ChoisirDansLaListe(*page->Police(2), 2);
    // Stops here if the choice did not take, since the label below would then prove nothing.
    ASSERT_EQ(page->Police(2)->currentIndex(), 2);
    EXPECT_EQ(page->PanelPolice(4)->text(), QStringLiteral(" Times New Roman"));
}

TEST_F(FrameEntete, UnePoliceAbsenteDeLImprimanteNEstPasEnvoyeeParMegarde)
{
    // The block's arrays count from 0 and the page's accessors from 1, so this is the font shown
    // by Police(1).
    Monde.BlocEntete.FPolice[0] = QStringLiteral("Police du siège");
    EXPECT_EQ(Page().Police(1)->currentIndex(), -1);
    Page().show();
    test::ChoisirDansLaListe(*Page().Taille(3), 6);
    EXPECT_EQ(Monde.Journal.Appels, QStringList({"ModifierHeight 3 12"}));
    EXPECT_EQ(Monde.BlocEntete.FPolice[0], QStringLiteral("Police du siège"));
}

TEST_F(FrameEntete, UnGrosLogoDemandeConfirmation)
{
    const QImage avant = Monde.BlocEntete.FBitmapLogo;
    // 700 × 600 as a 24-bit bitmap: 1,260,054 bytes.
    Monde.FichierImage = EcrireImage("grand.png", QSize(700, 600));
    // Refusal comes first: the question is asked, but neither the write nor the logo may follow.
    Monde.ReponseConfirmation = false;
    Page().ModifierLogo();
    ASSERT_EQ(Monde.Questions.size(), 1);
    EXPECT_TRUE(Monde.Questions[0].contains(QStringLiteral("supérieure à 1 Mo")));
    EXPECT_EQ(Monde.Journal.Appels.filter(QStringLiteral("ModifierBitmapLogo")).size(), 0);
    EXPECT_EQ(Monde.BlocEntete.FBitmapLogo, avant);

    Monde.ReponseConfirmation = true;
    Page().ModifierLogo();
    EXPECT_EQ(Monde.Questions.size(), 2);
    EXPECT_EQ(Monde.BlocEntete.FBitmapLogo.size(), QSize(700, 600));
    // A 7 to 6 logo fills the height, its width in proportion.
    EXPECT_EQ(Page().ScrollHoriz()->maximum(), 98);
    // A new logo also resets the stored sizes to the largest that fit: 84 × 7 / 6 = 98 wide, 84
    // high.
    EXPECT_EQ(Monde.BlocEntete.FTailleHorizontale, 98u);
    EXPECT_EQ(Monde.BlocEntete.FTailleVerticale, 84u);

    // A small one goes without a question.
    Monde.FichierImage = EcrireImage("petit.png", QSize(60, 30));
    Page().ModifierLogo();
    // Still the two earlier questions: 60 × 30 at 3 bytes a pixel is about 5,400 bytes, far below
    // the limit of 1,000,000.
    EXPECT_EQ(Monde.Questions.size(), 2);
    EXPECT_EQ(Monde.BlocEntete.FBitmapLogo.size(), QSize(60, 30));
}

TEST_F(FrameEntete, UneImageIlisibleLaisseLaPageCommeElleEtait)
{
    const QImage avant = Monde.BlocEntete.FBitmapLogo;
    const QString chemin = FDossier.filePath(QStringLiteral("faux.png"));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The name ends in .png but the content is text, so the failure comes from decoding and not
    // from a missing file.
    f.write("ceci n'est pas une image");
    // Closing flushes the text to disk before the page reads it.
    f.close();
    Monde.FichierImage = chemin;
    const int maximum = Page().ScrollHoriz()->maximum();
    Page().ModifierLogo();
    ASSERT_EQ(Monde.Messages.size(), 1);
    EXPECT_TRUE(Monde.Messages[0].contains(QStringLiteral("faux.png")));
    EXPECT_TRUE(Monde.Journal.Appels.isEmpty());
    EXPECT_EQ(Monde.BlocEntete.FBitmapLogo, avant);
    EXPECT_EQ(Page().ScrollHoriz()->maximum(), maximum);

    // Cancelled dialog: nothing at all.
    Monde.FichierImage.clear();
    // An empty path stands for a cancelled dialog; the message count stays at 1.
    Page().ModifierLogo();
    EXPECT_EQ(Monde.Messages.size(), 1);
    EXPECT_TRUE(Monde.Journal.Appels.isEmpty());
}

TEST_F(FrameEntete, SansDroitRienNEstModifiable)
{
    // Set before the first Page() call, so the page is built with read-only rights.
    Monde.AccesSession = TypeAcces::Consultation;
    EXPECT_FALSE(Page().ButtonModifier()->isEnabled());
    EXPECT_FALSE(Page().ScrollHoriz()->isEnabled());
    EXPECT_FALSE(Page().Taille(1)->isEnabled());
    EXPECT_FALSE(Page().AffLogoType()->isEnabled());
}

TEST_F(FrameEntete, LApercuDessineLEnteteCommeLesCourriers)
{
    Monde.BlocEntete.FTexte[1] = QStringLiteral("12 rue des Lilas");
    Monde.BlocEntete.FTexte[2] = QStringLiteral("75001 Paris");
    // QImage equality also compares format and size, hence the conversion to the format of the
    // direct drawing. The canvas must therefore be exactly the size of the header box.
    QImage apercu = Page().CadreCanvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage direct(LargeurBoiteEntete, HauteurBoiteEntete, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is read.
        QPainter p(&direct);
        DessinerEnteteEtablissement(Monde.BlocEntete, p, direct.rect());
    }
    EXPECT_EQ(apercu, direct);
    // The logo fills its sizes at the left, the frame goes round.
    EXPECT_EQ(direct.pixelColor(80, 40), QColor(Qt::darkBlue));
    // Column 251 is the last of the 252, where the right side of the frame runs.
    EXPECT_EQ(direct.pixelColor(251, 40), QColor(Qt::black));
    EXPECT_EQ(direct.pixelColor(240, 78), QColor(Qt::white));
    // The equality above would still hold if the shared drawing code changed for both images; the
    // stored reference catches that.
    EXPECT_TRUE(test::ComparerAvecReference(apercu, test::DossierReferencesEssai(), QStringLiteral("entete_etablissement")));
}

} // namespace
} // namespace orv

namespace orv {
namespace {

TEST_F(FrameEntete, LaPageCommeLaVoitLAdministrateur)
{
    Monde.BlocEntete.FTexte[1] = QStringLiteral("12 rue des Lilas");
    Monde.BlocEntete.FTexte[2] = QStringLiteral("75001 Paris");
    Monde.BlocEntete.FHeight[0] = 12;
    Monde.BlocEntete.FStyle[0] = 2;
    // A fixed size keeps the capture comparable with the reference image.
    Page().resize(780, 520);
    EXPECT_TRUE(test::ComparerAvecReference(Page().grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("page_entete_etablissement")));
}

} // namespace
} // namespace orv

namespace orv {
namespace {

TEST_F(FrameEntete, OuvrirLaPageNEcritRien)
{
    // Loaded, whatever the rights: the stored values are shown, nothing is sent.
    for (const bool modification : {true, false}) {
        // Built directly and not through Page(), which would clear the very calls this test looks
        // for.
        test::TMondeEtablissementEssai monde;
        monde.AccesSession = modification ? TypeAcces::Modification : TypeAcces::Consultation;
        // 150 × 75 has the 2 to 1 shape of the default logo and lies within 168 × 84, so the
        // limits leave it unchanged. Setting the bars while loading must not be taken for a user's
        // move and sent back.
        monde.BlocEntete.FTailleHorizontale = 150;
        monde.BlocEntete.FTailleVerticale = 75;
        Possede<TFrameParametreEtablissementEntete> page(
            TImplFrameAffichage::Construire<TFrameParametreEtablissementEntete>(nullptr, monde));
        EXPECT_TRUE(monde.Journal.Appels.isEmpty()) << monde.Journal.Appels.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(page->ScrollHoriz()->value(), 150);
        EXPECT_EQ(page->ScrollVert()->value(), 75);
    }
}

} // namespace
} // namespace orv

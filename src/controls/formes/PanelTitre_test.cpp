/*
 * Checks the title band: where its buttons, image and label stand, how its height follows the
 * caption, which clicks reach the handlers and which skin colours it takes. Buttons are placed
 * from the right edge leftwards, image and label from the left, and the label gets the room
 * between. The band is placed again as soon as a button or the image changes, so the tests read
 * geometries right after a call, without showing it.
 */
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "core/objet/ObjetInterfacable.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>

namespace orv {
namespace {

// The first button stands at 300 - 8 - 18 = 274 and the next a step of 26 further left, at 248.
// With the image at 8, the label begins at 8 + 18 + 8 = 34 and runs up to the last button: 248 -
// 34 = 214. PositionAvantPremierBouton keeps the gap: 248 - 8 = 240.
TEST(PanelTitre, BoutonsEtLibelleDeDroiteAGauche)
{
    TSXCustomPanelTitre panneau;
    panneau.resize(300, 22);
    panneau.SetBouton(EnumBoutonTitre::Fermer, true);
    panneau.SetBouton(EnumBoutonTitre::Aide, true);
    EXPECT_EQ(panneau.ControleBouton(EnumBoutonTitre::Fermer)->geometry(), QRect(274, 2, 18, 18));
    EXPECT_EQ(panneau.ControleBouton(EnumBoutonTitre::Aide)->x(), 248);
    EXPECT_EQ(panneau.LabelTitre()->x(), 8);
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    panneau.SetImage(image);
    EXPECT_EQ(panneau.ControleImage()->geometry(), QRect(8, 2, 18, 18));
    EXPECT_EQ(panneau.LabelTitre()->x(), 34);
    EXPECT_EQ(panneau.LabelTitre()->width(), 214);
    EXPECT_EQ(panneau.PositionAvantPremierBouton(), 240);
    panneau.SetBouton(EnumBoutonTitre::Aide, false);
    // A button switched off has no control: the answer is null, and callers must allow for it.
    EXPECT_EQ(panneau.ControleBouton(EnumBoutonTitre::Aide), nullptr);
    EXPECT_EQ(panneau.LabelTitre()->width(), 274 - 26 - 8);
}

// The callback gets the old height, then the new one, when the height really changes: 40 to 22
// here. The long caption wraps at a width of 120 and makes the band higher; given a second time it
// changes nothing, so no call comes.
TEST(PanelTitre, LaHauteurSuitLeTexte)
{
    TSXCustomPanelTitre panneau;
    panneau.resize(120, 40);
    QList<std::pair<int, int>> changements;
    panneau.SetSurHauteurChange([&](int AAncienne, int ANouvelle) { changements.append({AAncienne, ANouvelle}); });
    panneau.SetCaption(QStringLiteral("Titre"));
    EXPECT_EQ(panneau.height(), 22);
    ASSERT_EQ(changements.size(), 1);
    EXPECT_EQ(changements.at(0), std::make_pair(40, 22));
    changements.clear();
    panneau.SetCaption(QStringLiteral("Un titre bien trop long pour une seule ligne de ce bandeau"));
    EXPECT_GT(panneau.height(), 22);
    EXPECT_EQ(changements.size(), 1);
    changements.clear();
    panneau.SetCaption(QStringLiteral("Un titre bien trop long pour une seule ligne de ce bandeau"));
    EXPECT_TRUE(changements.isEmpty());
}

TEST(PanelTitre, BoutonsAjoutesParNom)
{
    TSXCustomPanelTitre panneau;
    panneau.resize(300, 22);
    panneau.SetBouton(EnumBoutonTitre::Fermer, true);
    TSXFlatBoutonImage* a = panneau.AjouterUnBouton(-1, QStringLiteral("A"));
    // Place 0 is the one next to the program's own buttons: B takes 274 - 26 = 248 and A, added
    // before it, stands at 222. The free position is then 222 - 8 = 214.
    TSXFlatBoutonImage* b = panneau.AjouterUnBouton(0, QStringLiteral("B"));
    EXPECT_EQ(b->x(), 248); // the rightmost of the extra buttons
    EXPECT_EQ(a->x(), 222);
    EXPECT_EQ(panneau.PositionAvantPremierBouton(), 214);
    EXPECT_EQ(panneau.ChercherBoutonPerso(QStringLiteral("A")), a);
    panneau.SupprimerUnBouton(QStringLiteral("a")); // names are exact
    EXPECT_TRUE(panneau.BoutonPersoExiste(QStringLiteral("A")));
    panneau.SupprimerUnBouton(QStringLiteral("B"));
    EXPECT_FALSE(panneau.BoutonPersoExiste(QStringLiteral("B")));
    EXPECT_EQ(a->x(), 248);
}

// A form assistant that shows nothing: it notes the identifier asked for and makes the title from
// it, so that a test can tell that the call came. The message methods pass on to the help ones.
class TMonsieurFicheEssai : public TObjetInterfacable, public IMonsieurFiche
{
public:
    ORV_INTERFACES(TObjetInterfacable, IMonsieurFiche)
    int32_t AfficherMessageFormate(const QString& AIdentifiant) override { return AfficherAide(AIdentifiant); }
    QString TitreMessageFormate(const QString& AIdentifiant) override { return TitreAide(AIdentifiant); }
    // The comma operator stores the identifier first, then answers 1, since 0 stands for no
    // message shown.
    int32_t AfficherAide(const QString& AIdentifiant) override { return Montree = AIdentifiant, 1; }
    QString TitreAide(const QString& AIdentifiant) override { return QStringLiteral("Aide de ") + AIdentifiant; }
    QString Montree;
};

TEST(PanelTitre, ClicsDesBoutons)
{
    TSXCustomPanelTitre panneau;
    panneau.resize(300, 22);
    QStringList clics;
    for (EnumBoutonTitre b : {EnumBoutonTitre::Fermer, EnumBoutonTitre::Aide, EnumBoutonTitre::BasculeCours}) {
        panneau.SetBouton(b, true);
        panneau.SetSurClic(b, [&clics, b] { clics.append(QString::number(static_cast<int>(b))); });
    }
    QTest::mouseClick(panneau.ControleBouton(EnumBoutonTitre::Fermer), Qt::LeftButton);
    QTest::mouseClick(panneau.ControleBouton(EnumBoutonTitre::Aide), Qt::LeftButton);
    QTest::mouseClick(panneau.ControleBouton(EnumBoutonTitre::BasculeCours), Qt::LeftButton);
    // The entries are the enum's numbers: Fermer 0, Aide 4, BasculeCours 9. Aide still reaches its
    // handler here, as neither identifier nor service is set yet.
    EXPECT_EQ(clics, QStringList({"0", "4", "9"}));
    // The property is the reverse of the toggle: down means that the course selection is hidden.
    EXPECT_FALSE(panneau.AfficherCoursSelection());
    EXPECT_TRUE(panneau.ControleBouton(EnumBoutonTitre::BasculeCours)->Down());

    // With a help identifier and a form service, the help is shown instead of the event.
    TMonsieurFicheEssai service;
    panneau.SetMonsieurFiche(&service);
    panneau.SetIdentifiantAide(QStringLiteral("Ecran1"));
    EXPECT_EQ(panneau.ControleBouton(EnumBoutonTitre::Aide)->toolTip(), QStringLiteral("Aide de Ecran1"));
    QTest::mouseClick(panneau.ControleBouton(EnumBoutonTitre::Aide), Qt::LeftButton);
    EXPECT_EQ(service.Montree, QStringLiteral("Ecran1"));
    EXPECT_EQ(clics.size(), 3);
}

TEST(PanelTitre, MaximiserEtRestaurerOccupentLaMemePlace)
{
    TSXCustomPanelTitre panneau;
    panneau.resize(200, 22);
    panneau.SetBouton(EnumBoutonTitre::Maximiser, true);
    TSXFlatBoutonImage* maximiser = panneau.ControleBouton(EnumBoutonTitre::Maximiser);
    EXPECT_EQ(maximiser->x(), 174);
    // Both buttons of the pair share one place, so swapping one for the other moves nothing else
    // in the band.
    EXPECT_EQ(panneau.ControleBoutonRestaurer()->pos(), maximiser->pos());
    // The key Maximiser answers whichever button of the pair is in use, so a pointer taken
    // earlier, like maximiser, may be to the other one.
    panneau.SetVisibiliteMaximiser(false);
    EXPECT_EQ(panneau.ControleBouton(EnumBoutonTitre::Maximiser), panneau.ControleBoutonRestaurer());
}

TEST(PanelTitre, BoutonsPlatsDeSixCellules)
{
    TSXCustomPanelTitre panneau;
    panneau.resize(300, 22);
    panneau.SetBouton(EnumBoutonTitre::Fermer, true);
    TSXFlatBoutonImage* fermer = panneau.ControleBouton(EnumBoutonTitre::Fermer);
    // The program's picture is a strip of six cells of the button's size.
    EXPECT_EQ(fermer->Strip().size(), QSize(6 * 18, 18));
    EXPECT_EQ(fermer->size(), QSize(18, 18));
    EXPECT_TRUE(fermer->Transparent());
    // Cell 0 is the normal picture and cell 1 the disabled one; the band's own state and the
    // button's switch both lead to cell 1.
    EXPECT_EQ(fermer->CelluleCourante(), 0);
    panneau.SetEnabled(false);
    EXPECT_EQ(fermer->CelluleCourante(), 1);
    EXPECT_FALSE(panneau.BoutonEnabled(EnumBoutonTitre::Fermer));
    // The band is enabled again first, so that the next cell 1 comes from the button's own switch.
    panneau.SetEnabled(true);
    panneau.SetBoutonEnabled(EnumBoutonTitre::Fermer, false);
    EXPECT_EQ(fermer->CelluleCourante(), 1);
    EXPECT_FALSE(panneau.BoutonEnabled(EnumBoutonTitre::Aide)) << "a button that is off";

    // Both buttons of the maximise pair take the switch; each shows its own picture.
    panneau.SetBouton(EnumBoutonTitre::Maximiser, true);
    TSXFlatBoutonImage* maximiser = panneau.ControleBouton(EnumBoutonTitre::Maximiser);
    EXPECT_EQ(maximiser->Strip().size(), QSize(6 * 18, 18));
    EXPECT_EQ(panneau.ControleBoutonRestaurer()->Strip().size(), QSize(6 * 18, 18));
    EXPECT_NE(maximiser->Strip(), panneau.ControleBoutonRestaurer()->Strip());
    panneau.SetBoutonEnabled(EnumBoutonTitre::Maximiser, false);
    EXPECT_FALSE(maximiser->isEnabled());
    EXPECT_FALSE(panneau.ControleBoutonRestaurer()->isEnabled());
}

TEST(PanelTitre, GroupesDesBascules)
{
    TSXCustomPanelTitre panneau;
    panneau.resize(400, 22);
    for (EnumBoutonTitre b : {EnumBoutonTitre::Fermer, EnumBoutonTitre::Punaise, EnumBoutonTitre::BasculeCours,
                              EnumBoutonTitre::Photo, EnumBoutonTitre::Contact})
        panneau.SetBouton(b, true);
    EXPECT_FALSE(panneau.BoutonDown(EnumBoutonTitre::BasculeCours)) << "the course selection is shown";

    // A plain button never stays down.
    QTest::mouseClick(panneau.ControleBouton(EnumBoutonTitre::Fermer), Qt::LeftButton);
    EXPECT_FALSE(panneau.BoutonDown(EnumBoutonTitre::Fermer));
    panneau.SetBoutonDown(EnumBoutonTitre::Fermer, true);
    EXPECT_FALSE(panneau.BoutonDown(EnumBoutonTitre::Fermer));

    // A toggle goes down and up again: its group allows all up.
    QTest::mouseClick(panneau.ControleBouton(EnumBoutonTitre::Photo), Qt::LeftButton);
    EXPECT_TRUE(panneau.BoutonDown(EnumBoutonTitre::Photo));
    QTest::mouseClick(panneau.ControleBouton(EnumBoutonTitre::Contact), Qt::LeftButton);
    EXPECT_TRUE(panneau.BoutonDown(EnumBoutonTitre::Photo)) << "another group";
    EXPECT_TRUE(panneau.BoutonDown(EnumBoutonTitre::Contact));
    QTest::mouseClick(panneau.ControleBouton(EnumBoutonTitre::Photo), Qt::LeftButton);
    EXPECT_FALSE(panneau.BoutonDown(EnumBoutonTitre::Photo));

    // The pin and the course toggle share a group: one down puts the other up.
    QTest::mouseClick(panneau.ControleBouton(EnumBoutonTitre::BasculeCours), Qt::LeftButton);
    EXPECT_TRUE(panneau.BoutonDown(EnumBoutonTitre::BasculeCours));
    EXPECT_FALSE(panneau.AfficherCoursSelection());
    panneau.SetBoutonDown(EnumBoutonTitre::Punaise, true);
    EXPECT_TRUE(panneau.BoutonDown(EnumBoutonTitre::Punaise));
    EXPECT_FALSE(panneau.BoutonDown(EnumBoutonTitre::BasculeCours));
    // Passing through true makes the false that follows a real change, whatever the pin's press
    // left in the property. The toggle goes down again and, by their shared group, lifts the pin.
    panneau.SetAfficherCoursSelection(true);
    panneau.SetAfficherCoursSelection(false);
    EXPECT_TRUE(panneau.BoutonDown(EnumBoutonTitre::BasculeCours));
    EXPECT_FALSE(panneau.BoutonDown(EnumBoutonTitre::Punaise));
}

TEST(PanelTitre, ImageDeLaBasculeDesCours)
{
    TSXCustomPanelTitre panneau;
    panneau.resize(300, 22);
    QImage bande(6 * 18, 18, QImage::Format_RGB32);
    bande.fill(Qt::darkCyan);
    panneau.AffecterGraphicBasculeCours(bande); // off: nothing to take it
    panneau.SetBouton(EnumBoutonTitre::BasculeCours, true);
    // The image given while the toggle was off is not kept for later: the new button starts with
    // an empty strip, so the image must be given after SetBouton.
    EXPECT_TRUE(panneau.ControleBouton(EnumBoutonTitre::BasculeCours)->Strip().isNull());
    panneau.AffecterGraphicBasculeCours(bande);
    TSXFlatBoutonImage* bascule = panneau.ControleBouton(EnumBoutonTitre::BasculeCours);
    EXPECT_EQ(bascule->Strip().size(), bande.size());
    // The button is one cell wide, 108 / 6 = 18, not the whole strip, hence 300 - 8 - 18 = 274.
    EXPECT_EQ(bascule->geometry(), QRect(274, 2, 18, 18));
}

// A dialog's title has one flat colour: CouleurFoncee when active, as it is at first, and
// CouleurMoyen1 with its text in CouleurLight when not. The last SetActive proves that the change
// can be undone.
TEST(PanelTitre, TitreDeDialogueActifEtInactif)
{
    TSXbsSkinData skin;
    TJeuxCouleurs azur;
    ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), azur));
    skin.SetSkinJeuxCouleurs(azur);
    TSXSkinPanelTitreDlg titre;
    titre.SetCaption(QStringLiteral("Dialogue"));
    titre.SetSXSkinData(&skin);
    EXPECT_EQ(titre.palette().color(QPalette::Window), QColorDeCouleur(azur.CouleurFoncee));
    EXPECT_FALSE(titre.Degrade());
    titre.SetActive(false);
    EXPECT_EQ(titre.palette().color(QPalette::Window), QColorDeCouleur(azur.CouleurMoyen1));
    EXPECT_EQ(titre.LabelTitre()->palette().color(QPalette::WindowText), QColorDeCouleur(azur.CouleurLight));
    titre.SetActive(true);
    EXPECT_EQ(titre.palette().color(QPalette::Window), QColorDeCouleur(azur.CouleurFoncee));
}

// The kind of title chooses the two ends of the gradient: CouleurFoncee to CouleurMoyen1 at first,
// and CouleurMoyen1 at both ends for TT_Secondaire, which leaves a flat colour.
TEST(PanelTitre, EnTetePrincipalEtSecondaire)
{
    TSXbsSkinData skin;
    TJeuxCouleurs azur;
    ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Azur"), azur));
    skin.SetSkinJeuxCouleurs(azur);
    TSXSkinPanelTitre titre;
    titre.SetSXSkinData(&skin);
    EXPECT_EQ(titre.CouleurDebutDegrade(), azur.CouleurFoncee);
    EXPECT_EQ(titre.CouleurFinDegrade(), azur.CouleurMoyen1);
    titre.SetTypeTitre(EnumTypeTitre::TT_Secondaire);
    EXPECT_EQ(titre.CouleurDebutDegrade(), azur.CouleurMoyen1);
    EXPECT_EQ(titre.CouleurFinDegrade(), azur.CouleurMoyen1);
    EXPECT_EQ(titre.palette().color(QPalette::Window), QColorDeCouleur(azur.CouleurMoyen1));
}

} // namespace
} // namespace orv

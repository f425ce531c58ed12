/*
 * Checks the check boxes and radio buttons through their public face: state rules and
 * notifications, mouse and keyboard, sizes, loading, skin colours and drawn pixels. The event
 * tests bring a control to a known state, attach a TCompteur to its OnClick, act, then compare
 * both the state and the number of notifications. Tests that depend on focus or real mouse events
 * first show a window and wait for it. Drawing tests render a control into an image and compare
 * single pixels, at places worked out from the font height. Each test builds its own controls, and
 * the order of declaration settles what is destroyed first.
 */
#include "controls/cases/SXCheckBox.h"
#include "controls/cases/SXCustomRadioButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/skin/Skinnable.h"
#include "controls/socle/Couleurs.h"

#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>

#include <memory>
#include <vector>

namespace orv {

namespace {

using test::CreerEnfant;

// Counts the OnClick of the controls it watches.
struct TCompteur
{
    // Takes over the control's OnClick, so a handler set earlier is lost. The lambda keeps this
    // counter's address: the control must not notify once the counter is gone.
    void Suivre(TSXCustomCBRB& AControle)
    {
        AControle.OnClick = [this](TSXCustomCBRB& AEmetteur) { Emetteurs.push_back(&AEmetteur); };
    }
    int Nombre() const { return int(Emetteurs.size()); }
    // Keeps who notified and not just how often, so that a test can tell which button of a group
    // spoke.
    std::vector<TSXCustomCBRB*> Emetteurs;
};

// grab renders the control even when its window was never shown; the fixed 32-bit format gives
// pixel() the same meaning on every platform.
QImage Capture(QWidget& AControle)
{
    return AControle.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The image holds Qt's pixel values and the controls hold integer colours, so the two are compared
// as QColor, after conversion.
bool MemeCouleur(QRgb APixel, int32_t ACouleur)
{
    return QColor(APixel) == QColorDeCouleur(ACouleur);
}

// The window of the program with its own skin link, the parent of the skinned controls.
class TFenetreEssai : public QWidget, public TSkinnableParLien
{
public:
    TFenetreEssai() : FLien(this) { resize(300, 200); }
    TLienSkin& SXSkinInformations() override { return FLien; }
    const TLienSkin& SXSkinInformations() const override { return FLien; }

private:
    // Both accessors hand out this one link, through which the skinned children find the window's
    // skin.
    TSXCustomSkinnable FLien;
};

} // namespace

TEST(CasesACocher, ValeursInitiales)
{
    TSXCheckBox c;
    EXPECT_EQ(c.size(), QSize(93, 17));
    EXPECT_EQ(c.State(), TCheckBoxState::cbUnchecked);
    EXPECT_FALSE(c.Checked());
    EXPECT_TRUE(c.TabStop());
    EXPECT_TRUE(c.AutoSize());
    EXPECT_TRUE(c.ParentColor());
    EXPECT_EQ(c.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(c.CouleurCoche(), 0x737373);
    EXPECT_EQ(c.CouleurCadre(), 0xB3B3B3);
    EXPECT_EQ(c.CouleurFondcadre(), 0xFFFFFF);
    EXPECT_EQ(c.CouleurInactive(), 0xB3B3B3);
    EXPECT_EQ(c.CouleurClick(), 0xB3B3B3);
    EXPECT_EQ(c.HauteurDessinCadre(), 11);
    EXPECT_EQ(c.LargeurDessinCoche(), 7);
    // Giving the control a colour of its own ends its following of the parent's colour.
    c.SetColor(0x123456);
    EXPECT_FALSE(c.ParentColor());
    EXPECT_EQ(c.Color(), 0x123456);
}

// Which changes notify: State always, Checked only when it changes something, the two
// initialisations never.
TEST(CasesACocher, ReglesDesEvenements)
{
    enum class Op { State, Checked, InitEtat, InitChecked };
    // Etat is read only by the State and InitEtat operations, Valeur only by Checked and
    // InitChecked; in the other rows they are fillers. Arrivee is compared in every row.
    struct Cas
    {
        const char* Nom;
        TCheckBoxState Depart;
        Op Operation;
        TCheckBoxState Etat;
        bool Valeur;
        int Evenements;
        TCheckBoxState Arrivee;
    };
    using S = TCheckBoxState;
    // Grey counts as not checked, yet it is a state of its own: setting Checked to false on a grey
    // box leaves Checked() false before and after, but moves the state to unchecked and so
    // notifies once. The same call on an unchecked box changes nothing and stays silent.
    const Cas cas[] = {
        {"State to its own value", S::cbUnchecked, Op::State, S::cbUnchecked, false, 1, S::cbUnchecked},
        {"State to checked", S::cbUnchecked, Op::State, S::cbChecked, false, 1, S::cbChecked},
        {"State to grey", S::cbChecked, Op::State, S::cbGrayed, false, 1, S::cbGrayed},
        {"Checked to its own value", S::cbChecked, Op::Checked, S::cbChecked, true, 0, S::cbChecked},
        {"Checked false when unchecked", S::cbUnchecked, Op::Checked, S::cbUnchecked, false, 0, S::cbUnchecked},
        {"Checked false when grey", S::cbGrayed, Op::Checked, S::cbUnchecked, false, 1, S::cbUnchecked},
        {"Checked true when grey", S::cbGrayed, Op::Checked, S::cbUnchecked, true, 1, S::cbChecked},
        {"Checked true", S::cbUnchecked, Op::Checked, S::cbUnchecked, true, 1, S::cbChecked},
        {"InitialiserEtat", S::cbUnchecked, Op::InitEtat, S::cbGrayed, false, 0, S::cbGrayed},
        {"InitialiserEtat same", S::cbChecked, Op::InitEtat, S::cbChecked, false, 0, S::cbChecked},
        {"InitialiserChecked", S::cbUnchecked, Op::InitChecked, S::cbUnchecked, true, 0, S::cbChecked},
        {"InitialiserChecked grey", S::cbGrayed, Op::InitChecked, S::cbUnchecked, false, 0, S::cbUnchecked},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TSXCheckBox boite;
        // The starting state is set before the counter is attached, so that only the operation
        // under test can be counted.
        boite.InitialiserEtat(c.Depart);
        TCompteur compteur;
        compteur.Suivre(boite);
        switch (c.Operation) {
        case Op::State: boite.SetState(c.Etat); break;
        case Op::Checked: boite.SetChecked(c.Valeur); break;
        case Op::InitEtat: boite.InitialiserEtat(c.Etat); break;
        case Op::InitChecked: boite.InitialiserChecked(c.Valeur); break;
        }
        EXPECT_EQ(compteur.Nombre(), c.Evenements);
        EXPECT_EQ(boite.State(), c.Arrivee);
        // Only cbChecked reads as checked; a box that ends grey must answer false.
        EXPECT_EQ(boite.Checked(), c.Arrivee == S::cbChecked);
        for (TSXCustomCBRB* emetteur : compteur.Emetteurs)
            EXPECT_EQ(emetteur, &boite);
    }
}

TEST(CasesACocher, CycleDesClics)
{
    using S = TCheckBoxState;
    for (bool gris : {false, true}) {
        SCOPED_TRACE(gris ? "AllowGrayed" : "without grey");
        TSXCheckBox boite;
        boite.SetAllowGrayed(gris);
        TCompteur compteur;
        compteur.Suivre(boite);
        // Starting unchecked, three clicks with grey allowed give grey, checked, unchecked;
        // without grey two clicks give checked, unchecked. Either way the box is back where it
        // began.
        const std::vector<S> attendu = gris ? std::vector<S>{S::cbGrayed, S::cbChecked, S::cbUnchecked}
                                            : std::vector<S>{S::cbChecked, S::cbUnchecked};
        for (S etat : attendu) {
            boite.Click();
            EXPECT_EQ(boite.State(), etat);
        }
        // One notification for each click, grey included.
        EXPECT_EQ(compteur.Nombre(), int(attendu.size()));
    }
}

TEST(CasesACocher, DesactiveeIgnoreLesClicsMaisPasLeCode)
{
    QWidget fenetre;
    fenetre.resize(200, 100);
    auto* boite = CreerEnfant<TSXCheckBox>(&fenetre);
    boite->SetCaption(QStringLiteral("Option"));
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    TCompteur compteur;
    compteur.Suivre(*boite);
    // Both ways in are tried on the disabled box: the Click method and a real mouse event. Neither
    // may change the state or notify.
    boite->setEnabled(false);
    boite->Click();
    QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(boite->State(), TCheckBoxState::cbUnchecked);
    EXPECT_EQ(compteur.Nombre(), 0);
    // Disabling stops the user only: code still checks the box, and that change notifies as usual.
    boite->SetChecked(true);
    EXPECT_TRUE(boite->Checked());
    EXPECT_EQ(compteur.Nombre(), 1);
    boite->setEnabled(true);
    // The box was checked by code, so the first click after enabling unchecks it and brings the
    // count to 2.
    QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_FALSE(boite->Checked());
    EXPECT_EQ(compteur.Nombre(), 2);
    // The pressed state must not outlast the release of the button.
    EXPECT_FALSE(boite->CliqueGauche());
}

TEST(CasesACocher, ClavierEtRaccourci)
{
    QWidget fenetre;
    fenetre.resize(200, 100);
    auto* boite = CreerEnfant<TSXCheckBox>(&fenetre);
    boite->SetCaption(QStringLiteral("&Valider"));
    auto* radio = CreerEnfant<TSXSkinRadioButton>(&fenetre);
    radio->move(0, 30);
    fenetre.show();
    // Keyboard focus needs an active window, not merely a visible one; without it hasFocus would
    // be false and the keys would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    boite->setFocus();
    ASSERT_TRUE(boite->hasFocus());
    // On release, not on press.
    QTest::keyPress(boite, Qt::Key_Space);
    EXPECT_FALSE(boite->Checked());
    QTest::keyRelease(boite, Qt::Key_Space);
    EXPECT_TRUE(boite->Checked());
    // Return toggles as Space does: the box checked by the Space release is unchecked again.
    QTest::keyClick(boite, Qt::Key_Return);
    EXPECT_FALSE(boite->Checked());
    // The radio button takes no validation key.
    radio->setFocus();
    QTest::keyClick(radio, Qt::Key_Space);
    QTest::keyClick(radio, Qt::Key_Return);
    EXPECT_FALSE(radio->Checked());
    // Alt and the underlined letter focus and click.
    QTest::keyClick(&fenetre, Qt::Key_V, Qt::AltModifier);
    // The key goes to the window while the radio button holds the focus, so the box can react only
    // through the V of its caption. It was left unchecked by Return, hence checked now.
    EXPECT_TRUE(boite->Checked());
    EXPECT_TRUE(boite->hasFocus());
}

TEST(CasesACocher, DoubleClicEnDeuxClics)
{
    QWidget fenetre;
    auto* boite = CreerEnfant<TSXCheckBox>(&fenetre);
    auto* radio = CreerEnfant<TSXSkinRadioButton>(&fenetre);
    radio->move(0, 30);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    TCompteur compteur;
    compteur.Suivre(*boite);
    // Through the window, as the platform gives it: press, release, press, double click, release.
    QTest::mouseDClick(fenetre.windowHandle(), Qt::LeftButton, {}, boite->mapTo(&fenetre, QPoint(5, 8)));
    // Two quick clicks are two clicks: checked, then unchecked.
    EXPECT_FALSE(boite->Checked());
    // The count matters as much as the state: an unchecked box alone could also mean that both
    // clicks were lost.
    EXPECT_EQ(compteur.Nombre(), 2);
    int doubles = 0;
    // The radio button, unlike the box, is watched for a double click as such: it must be reported
    // once, and the button ends checked.
    radio->OnDblClick = [&doubles](TSXCustomCBRB&) { ++doubles; };
    QTest::mouseDClick(fenetre.windowHandle(), Qt::LeftButton, {}, radio->mapTo(&fenetre, QPoint(5, 8)));
    EXPECT_TRUE(radio->Checked());
    EXPECT_EQ(doubles, 1);
}

TEST(CasesACocher, TaillesDuDessin)
{
    struct Cas
    {
        const char* Nom;
        // A pointer to the setter lets one loop run every row; a setter added here must belong to
        // TSXCustomCheckBox and take one int.
        void (TSXCustomCheckBox::*Setter)(int);
        int Valeur;
        int HauteurCadre, LargeurCadre, HauteurCoche, LargeurCoche;
    };
    // Untouched, the box is 11 by 11 and its tick 7 by 7. The box stays at least 2 larger than the
    // tick in each direction, and the dimension just set wins: a box height of 1 is raised to 4
    // and pulls the tick down to 2, while a tick height of 20 pushes the box up to 22. The
    // smallest tick is 2 high and 3 wide.
    const Cas cas[] = {
        {"box height bounded", &TSXCustomCheckBox::SetHauteurDessinCadre, 1, 4, 11, 2, 7},
        {"box width bounded", &TSXCustomCheckBox::SetLargeurDessinCadre, 0, 11, 5, 7, 3},
        {"box height above tick", &TSXCustomCheckBox::SetHauteurDessinCadre, 9, 9, 11, 7, 7},
        {"tick height bounded", &TSXCustomCheckBox::SetHauteurDessinCoche, 0, 11, 11, 2, 7},
        {"tick width bounded", &TSXCustomCheckBox::SetLargeurDessinCoche, 1, 11, 11, 7, 3},
        {"tall tick grows the box", &TSXCustomCheckBox::SetHauteurDessinCoche, 20, 22, 11, 20, 7},
        {"wide tick grows the box", &TSXCustomCheckBox::SetLargeurDessinCoche, 12, 11, 14, 7, 12},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TSXCheckBox boite;
        const QSize taille = boite.size();
        (boite.*c.Setter)(c.Valeur);
        EXPECT_EQ(boite.HauteurDessinCadre(), c.HauteurCadre);
        EXPECT_EQ(boite.LargeurDessinCadre(), c.LargeurCadre);
        EXPECT_EQ(boite.HauteurDessinCoche(), c.HauteurCoche);
        EXPECT_EQ(boite.LargeurDessinCoche(), c.LargeurCoche);
        // These setters change the drawing inside the control, never the control's own size.
        EXPECT_EQ(boite.size(), taille);
    }
    TSXSkinRadioButton radio;
    // The order of these calls matters. The dot asked at 20 stops at the circle's 11, and the
    // circle asked at 3 then stays at 11 because it may not be smaller than its dot. Once the dot
    // is down to 0, with -4 taken as 0, the circle can reach 0 as well.
    radio.SetDiametreCoche(20);
    EXPECT_EQ(radio.DiametreCoche(), 11);
    radio.SetDiametreCadre(3);
    EXPECT_EQ(radio.DiametreCadre(), 11);
    radio.SetDiametreCoche(-4);
    EXPECT_EQ(radio.DiametreCoche(), 0);
    radio.SetDiametreCadre(-1);
    EXPECT_EQ(radio.DiametreCadre(), 0);
}

TEST(CasesACocher, TailleAutomatique)
{
    TSXCheckBox boite;
    TSXSkinRadioButton radio;
    // Measured from the control's own font, so the expected sizes hold whatever font the machine
    // puts in place of Arial.
    const int hauteurTexte = QFontMetrics(boite.font()).height();
    // Empty captions: the box alone.
    boite.SetAutoSize(true);
    radio.SetAutoSize(true);
    // With no caption the box drops the 12 pixels set beside a text, giving 11 + 2 = 13, while the
    // radio button keeps them, giving 11 + 12 = 23.
    EXPECT_EQ(boite.width(), boite.LargeurDessinCadre() + 2);
    EXPECT_EQ(radio.width(), radio.DiametreCadre() + 12);
    // The taller of the drawing and the text decides: a text height of 15 gives max(11, 17) + 4 =
    // 21.
    EXPECT_EQ(boite.height(), qMax(11, hauteurTexte + 2) + 4);

    const QString legende = QStringLiteral("Afficher les cours");
    const int largeur = QFontMetrics(boite.font()).horizontalAdvance(legende);
    boite.SetCaption(legende);
    radio.SetCaption(legende);
    // For a caption 100 pixels wide the box measures 100 + 11 + 12 + 2 = 125 and the radio button
    // 123.
    EXPECT_EQ(boite.width(), largeur + 11 + 12 + 2);
    EXPECT_EQ(radio.width(), largeur + 11 + 12);
    // The accelerator mark takes no room.
    boite.SetCaption(QStringLiteral("&") + legende);
    EXPECT_EQ(boite.width(), largeur + 11 + 12 + 2);

    // Wrapped: the width stays, the height follows the lines.
    boite.SetAutoSize(false);
    // The width of 80 is given while AutoSize is off, and wrapping is set before AutoSize returns;
    // otherwise the width would go back to that of the whole caption on one line.
    boite.resize(80, 17);
    boite.SetWordWrap(true);
    boite.SetAutoSize(true);
    EXPECT_EQ(boite.width(), 80);
    // More than two text heights can only come from a caption broken over several lines.
    EXPECT_GT(boite.height(), 2 * hauteurTexte);
}

TEST(CasesACocher, ChargementRedimensionneUneFoisALaFin)
{
    TSXCheckBox boite;
    int redimensionnements = 0;
    // Counts the resize events on their way to the box; returning false lets the box receive them
    // as well.
    struct TFiltre : QObject
    {
        int* Compte;
        explicit TFiltre(int* ACompte) : Compte(ACompte) {}
        bool eventFilter(QObject*, QEvent* AEvent) override
        {
            if (AEvent->type() == QEvent::Resize)
                ++*Compte;
            return false;
        }
    } filtre(&redimensionnements);
    // Qt holds back the resize events of a hidden widget, so the box must count as shown for the
    // filter to see them; this attribute spares a real window on the screen.
    boite.setAttribute(Qt::WA_DontShowOnScreen);
    boite.show();
    const QSize taille = boite.size();
    boite.installEventFilter(&filtre);
    // From here to Loaded, the caption and the font may change without any resize. Loaded then
    // makes up for both at once, hence exactly one event.
    boite.DebutChargement();
    boite.SetCaption(QStringLiteral("Une légende assez longue"));
    QFont police = boite.font();
    police.setPointSize(12);
    boite.setFont(police);
    EXPECT_EQ(boite.size(), taille);
    EXPECT_EQ(redimensionnements, 0);
    boite.Loaded();
    EXPECT_EQ(redimensionnements, 1);
    EXPECT_GT(boite.width(), taille.width());
    EXPECT_GT(boite.height(), taille.height());
    boite.removeEventFilter(&filtre);
}

// A radio button freed with its panel while it holds the focus of a window still shown: the
// focus moves during the button's own destruction, and that notice must not reach the
// half-destroyed button (the sanitizers stop the test on such a call).
TEST(BoutonsRadio, DetruitAvecLeFocusSansRecevoirSonDepart)
{
    QWidget autre;
    autre.show();
    auto fenetre = std::make_unique<QWidget>();
    // The panel has two owners, this pointer and its parent window. It must go first, which
    // removes it from the window's children; were the window destroyed before it, the panel would
    // be deleted twice. Declared after the window, it also goes first when the test stops early.
    auto panneau = std::make_unique<QWidget>(fenetre.get());
    auto* radio = CreerEnfant<TSXSkinRadioButton>(panneau.get());
    fenetre->show();
    QApplication::setActiveWindow(fenetre.get());
    fenetre->activateWindow();
    radio->setFocus();
    QApplication::processEvents();
    // Without the focus on the button, its destruction would move no focus and the test would pass
    // without trying anything.
    ASSERT_EQ(QApplication::focusWidget(), radio);
    // The button goes with its panel, the window still shown.
    panneau.reset();
    fenetre.reset();
    QApplication::processEvents();
    // There is no value to compare: reaching this line is the result.
    SUCCEED();
}

TEST(BoutonsRadio, UnSeulCocheParGroupe)
{
    QWidget fenetre;
    QWidget autreParent(&fenetre);
    auto* a = CreerEnfant<TSXSkinRadioButton>(&fenetre);
    auto* b = CreerEnfant<TSXSkinRadioButton>(&fenetre);
    auto* c = CreerEnfant<TSXSkinRadioButton>(&fenetre);
    auto* autreGroupe = CreerEnfant<TSXSkinRadioButton>(&fenetre);
    // A group is made of the buttons with the same parent and the same GroupeIndex. This one
    // differs from a by its parent, autreGroupe by its index, so both must keep their mark when a
    // is clicked.
    auto* ailleurs = CreerEnfant<TSXSkinRadioButton>(&autreParent);
    autreGroupe->SetGroupeIndex(1);
    for (TSXSkinRadioButton* r : {b, c, autreGroupe, ailleurs})
        r->InitialiserChecked(true);
    TCompteur compteur;
    for (TSXSkinRadioButton* r : {a, b, c, autreGroupe, ailleurs})
        compteur.Suivre(*r);

    a->Click();
    EXPECT_TRUE(a->Checked());
    // TabStop goes with the mark: the button that gains it becomes a tab stop, those that lose it
    // cease to be.
    EXPECT_TRUE(a->TabStop());
    EXPECT_FALSE(b->Checked());
    EXPECT_FALSE(c->Checked());
    EXPECT_FALSE(b->TabStop());
    EXPECT_FALSE(c->TabStop());
    EXPECT_TRUE(autreGroupe->Checked());
    EXPECT_TRUE(ailleurs->Checked());
    // b and c lost their mark without a word; only the clicked button notifies. ASSERT and not
    // EXPECT, since the next line reads the first entry.
    ASSERT_EQ(compteur.Nombre(), 1);
    EXPECT_EQ(compteur.Emetteurs[0], a);

    // A click on the checked button does nothing.
    a->Click();
    EXPECT_TRUE(a->Checked());
    EXPECT_EQ(compteur.Nombre(), 1);
    // Unchecking by code fires nothing.
    a->SetChecked(false);
    // This differs from the check box, where unchecking by code does notify.
    EXPECT_EQ(compteur.Nombre(), 1);
    // A grey radio button is checked by a click.
    b->InitialiserEtat(TCheckBoxState::cbGrayed);
    b->Click();
    EXPECT_EQ(b->State(), TCheckBoxState::cbChecked);
    EXPECT_EQ(compteur.Nombre(), 2);
}

TEST(BoutonsRadio, FocusEntreBoutonsSimplesSelectionne)
{
    QWidget fenetre;
    auto* a = CreerEnfant<TSXCustomRadioButton>(&fenetre);
    auto* b = CreerEnfant<TSXCustomRadioButton>(&fenetre);
    auto* c = CreerEnfant<TSXSkinRadioButton>(&fenetre);
    auto* d = CreerEnfant<TSXSkinRadioButton>(&fenetre);
    b->move(0, 20);
    c->move(0, 40);
    // c and d share group 2, apart from a and b, so that the last check is about the kind of
    // button and not about two separate groups.
    d->SetGroupeIndex(2);
    c->SetGroupeIndex(2);
    d->move(0, 60);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    a->setFocus();
    EXPECT_FALSE(a->Checked());
    b->setFocus();
    // Focus passing from a to b checks b, whereas a was not checked when it took the focus itself.
    EXPECT_TRUE(b->Checked());
    c->setFocus();
    d->setFocus();
    // The same move between two skinned buttons selects nothing.
    EXPECT_FALSE(d->Checked());
}

TEST(CasesSkinnees, CouleursEtPoliceDuSkin)
{
    // Declared before the window so as to outlive it: the window and its controls keep the skin's
    // address.
    TSXbsSkinData skin;
    TJeuxCouleurs jeu;
    // An unknown name would leave nothing meaningful to compare the controls' colours with, so the
    // test stops here.
    ASSERT_TRUE(ChercherJeuxCouleurs(QStringLiteral("Violette"), jeu));
    skin.SetSkinJeuxCouleurs(jeu);
    // Bold serves as the marker that tells the skin's font from the control's own.
    skin.GetFont(EnumModeleFont::MF_CHECKBOX).Police.setBold(true);
    TFenetreEssai fenetre;
    auto* boite = CreerEnfant<TSXSkinCheckBox>(&fenetre);
    auto* radio = CreerEnfant<TSXSkinRadioButton>(&fenetre);
    auto* sansPolice = CreerEnfant<TSXSkinCheckBox>(&fenetre);
    sansPolice->SetUseSkinFont(false);
    boite->SetColor(0x010203);
    radio->SetCouleurClick(0x0A0B0C);
    // The skin is given last, when the controls exist and have colours of their own. It must reach
    // them all and replace the box's 0x010203, but leave the radio button's pressed colour alone.
    fenetre.SetSXSkinData(&skin);

    EXPECT_EQ(boite->GetSXSkinData(), &skin);
    EXPECT_EQ(boite->Color(), jeu.CouleurLight);
    EXPECT_EQ(boite->CouleurCoche(), jeu.CouleurFoncee);
    EXPECT_EQ(boite->CouleurClick(), jeu.CouleurMoyen1);
    EXPECT_TRUE(boite->font().bold());
    EXPECT_FALSE(sansPolice->font().bold());
    // The radio button keeps its pressed colour; a parent's colour stays followed.
    EXPECT_EQ(radio->CouleurClick(), 0x0A0B0C);
    EXPECT_EQ(radio->CouleurCoche(), jeu.CouleurFoncee);
    EXPECT_TRUE(radio->ParentColor());
}

TEST(CasesSkinnees, LienInitialiseAuPremierDessin)
{
    TSXbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuxCouleursReference());
    TFenetreEssai fenetre;
    // Here the skin comes before the control, so no change of skin will announce it: the control
    // has to look for its link by itself.
    fenetre.SetSXSkinData(&skin);
    auto* boite = CreerEnfant<TSXSkinCheckBox>(&fenetre);
    EXPECT_FALSE(boite->IsInitialized());
    // grab forces a first paint, the moment at which the box finds its skin.
    boite->grab();
    EXPECT_EQ(boite->GetSXSkinData(), &skin);
    auto* radio = CreerEnfant<TSXSkinRadioButton>();
    EXPECT_FALSE(radio->IsInitialized());
    // Being given a parent is enough, without any paint. From here on the window owns the button.
    radio->setParent(&fenetre);
    EXPECT_EQ(radio->GetSXSkinData(), &skin);
    EXPECT_EQ(radio->CouleurCoche(), JeuxCouleursReference().CouleurFoncee);
}

// The drawing in the colours of the control: the box, its tick, grey hatching and the dot.
TEST(CasesACocher, Dessin)
{
    QWidget fenetre;
    fenetre.resize(200, 100);
    auto* boite = CreerEnfant<TSXCheckBox>(&fenetre);
    auto* radio = CreerEnfant<TSXCustomRadioButton>(&fenetre);
    radio->move(0, 40);
    // A background unlike the colours of the box or its tick, so that a pixel tells which part was
    // drawn there.
    boite->SetColor(0x00FF00);
    radio->SetColor(0x00FF00);
    // The first row of the 11 pixel box, centred in the automatic height, which is the text height
    // plus 6. With a text height of 15 this gives (21 - 11) / 2 = 5.
    const int y0 = (QFontMetrics(boite->font()).height() + 6 - 11) / 2;

    boite->InitialiserChecked(true);
    QImage image = Capture(*boite);
    EXPECT_TRUE(MemeCouleur(image.pixel(boite->width() - 1, 0), 0x00FF00));
    // The box starts at column 1: its border is at 1, its inside begins at 2, and its centre is at
    // 1 + 5 = 6.
    EXPECT_TRUE(MemeCouleur(image.pixel(1, y0), boite->CouleurCadre()));
    EXPECT_TRUE(MemeCouleur(image.pixel(2, y0 + 1), boite->CouleurFondcadre()));
    EXPECT_TRUE(MemeCouleur(image.pixel(6, y0 + 5), boite->CouleurCoche()));

    boite->InitialiserEtat(TCheckBoxState::cbGrayed);
    image = Capture(*boite);
    // Counts the tick's colour over the 7 by 7 square where the tick is drawn, 49 pixels in all.
    // Hatching must colour some of them but not the whole square; the exact pattern is left free.
    int coches = 0;
    for (int y = y0 + 2; y < y0 + 9; ++y)
        for (int x = 3; x < 10; ++x)
            coches += MemeCouleur(image.pixel(x, y), boite->CouleurCoche()) ? 1 : 0;
    EXPECT_GT(coches, 0);
    EXPECT_LT(coches, 49);

    boite->setEnabled(false);
    image = Capture(*boite);
    // The inside of a disabled box takes the control's own colour in place of CouleurFondcadre.
    EXPECT_TRUE(MemeCouleur(image.pixel(2, y0 + 1), 0x00FF00));

    radio->InitialiserChecked(true);
    image = Capture(*radio);
    EXPECT_TRUE(MemeCouleur(image.pixel(6, y0 + 5), radio->CouleurCoche()));
    // The corner of the square around the circle lies outside it and keeps the background.
    EXPECT_TRUE(MemeCouleur(image.pixel(0, y0), 0x00FF00));
    radio->InitialiserEtat(TCheckBoxState::cbGrayed);
    image = Capture(*radio);
    // A grey radio button shows no dot: its centre has the colour of the inside.
    EXPECT_TRUE(MemeCouleur(image.pixel(6, y0 + 5), radio->CouleurFondcadre()));
}

// Right to left the box sits at the right end; a transparent control shows its parent.
TEST(CasesACocher, DessinMiroirEtTransparent)
{
    QWidget fenetre;
    fenetre.resize(200, 100);
    QPalette palette = fenetre.palette();
    // The parent's colour differs from the box's own, so the last checks can tell which of the two
    // shows through.
    palette.setColor(fenetre.backgroundRole(), QColorDeCouleur(0x0000FF));
    fenetre.setPalette(palette);
    auto* boite = CreerEnfant<TSXCheckBox>(&fenetre);
    // Without this the width of 100 could be replaced by that of the empty caption.
    boite->SetAutoSize(false);
    boite->resize(100, 17);
    boite->SetColor(0x00FF00);
    boite->InitialiserChecked(true);
    const int y0 = (QFontMetrics(boite->font()).height() + 6 - 11) / 2;
    const int w = boite->width();

    boite->setLayoutDirection(Qt::RightToLeft);
    QImage image = Capture(*boite);
    // Columns 1 to 11 are mirrored to w - 12 to w - 2: at a width of 100 the box covers 88 to 98
    // and its centre is at 93.
    EXPECT_TRUE(MemeCouleur(image.pixel(w - 12, y0), boite->CouleurCadre()));
    EXPECT_TRUE(MemeCouleur(image.pixel(w - 12 + 5, y0 + 5), boite->CouleurCoche()));
    // The place of the tick from left to right must now be plain background, which shows that the
    // box moved and was not drawn twice.
    EXPECT_TRUE(MemeCouleur(image.pixel(6, y0 + 5), 0x00FF00));

    boite->SetTransparent(true);
    image = Capture(*boite);
    EXPECT_TRUE(MemeCouleur(image.pixel(0, 0), 0x0000FF));
    // Transparency removes only the background; the tick is still drawn.
    EXPECT_TRUE(MemeCouleur(image.pixel(w - 12 + 5, y0 + 5), boite->CouleurCoche()));
}

} // namespace orv

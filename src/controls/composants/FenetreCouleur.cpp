/*
 * Builds the colour dialog and keeps its grids, palette, preview and two sets of fields on one
 * colour, FCouleur. The constructor places the controls from the edges of those already placed,
 * connects the handlers, then loads the initial colour. A change in one set of fields updates the
 * preview, writes the other set under its stop flag and passes the colour to the palette. A grid
 * choice writes both sets, while a palette change enters through the R, G, B fields with FFromPSP
 * set. FCouleur follows every change, so after a cancel it still holds the last colour shown.
 */
#include "controls/composants/FenetreCouleur.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/composants/GrilleCouleurs.h"
#include "controls/composants/Messages.h"
#include "controls/composants/PaletteCouleur.h"
#include "controls/saisie/SXbsSkinSpinEdit.h"
#include "controls/skin/SXbsSkinData.h"
#include "platform/rtl/Possede.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

using namespace composants;

constexpr int KLargeurClient = 378;
constexpr int KLargeurChamp = 40;
constexpr int KHauteurChamp = 21;
constexpr int KEcartChamps = 8;

// Shifts of 0, 8 and 16 give red, green and blue: 0x0080FF yields 255, 128 and 0.
int32_t Composante(int32_t ACouleur, int ADecalage)
{
    return (ACouleur >> ADecalage) & 0xFF;
}

QFont PoliceArial8()
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    return police;
}

// The parent widget owns the label, hence the release. The size is fixed here, after the font,
// because the constructor computes positions from it before the window is shown.
QLabel* Etiquette(QWidget* AParent, const QString& ATexte)
{
    auto* etiquette = FairePossede<QLabel>(ATexte, AParent).release();
    etiquette->setFont(PoliceArial8());
    etiquette->adjustSize();
    return etiquette;
}

// The bounds matter beyond typing: a maximum of 255 keeps each R, G, B value within its byte when
// ChampRGBChange joins them by shifts.
TSXbsSkinSpinEdit* Champ(QWidget* AParent, int AMaximum)
{
    auto* champ = FairePossede<TSXbsSkinSpinEdit>(AParent).release();
    champ->SetMinValue(0);
    champ->SetMaxValue(AMaximum);
    champ->resize(KLargeurChamp, KHauteurChamp);
    // Three digits in 40 pixels: the arrows would hide them; the keyboard and the wheel remain.
    champ->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return champ;
}

// A field with its label: the label at ALeft, the field 2 pixels right of it, the label centred
// vertically on the field.
void Placer(QLabel* AEtiquette, TSXbsSkinSpinEdit* AChamp, int AGauche, int AHaut)
{
    AChamp->move(AGauche + AEtiquette->width() + 2, AHaut);
    // A label 13 pixels high goes (21 - 13) / 2 = 4 pixels below the top of its field.
    AEtiquette->move(AGauche, AHaut + (KHauteurChamp - AEtiquette->height()) / 2);
}

// The charter's width, widened to the caption as the button paints it, within the window; the
// button keeps it (placed here, not by the charter).
int LargeurBouton(TSXbsSkinButton* ABouton)
{
    ABouton->SetCharteGraphique(false);
    const int texte = QFontMetrics(ABouton->font()).horizontalAdvance(ABouton->Caption()) + 30;
    // A caption 200 pixels wide asks for 230; no button exceeds 378 - 10 = 368, which leaves 5
    // pixels on each side.
    return std::min(KLargeurClient - 10, std::max(ABouton->LargeurDuBouton(), texte));
}

int Valeur(const TSXbsSkinSpinEdit* AChamp)
{
    return static_cast<int>(AChamp->Value());
}

} // namespace

TFenetreCouleur::TFenetreCouleur(TSXbsSkinData* ASkinData, int32_t ACouleur, const QList<int32_t>& APersonnalisees,
                                 int ANombrePersonnalisees)
    : TSXSkinFormArrondie(nullptr, MsgTitreChoixCouleur(), ASkinData)
{
    SetAide(false);
    SetConfiguration(false);
    QWidget* client = Client();

    QLabel* etiquetteBase = Etiquette(client, MsgCouleursDeBase());
    etiquetteBase->move(5, 5);
    FGrilleBase = FairePossede<TGrilleCouleurs>(client, 8, 6).release();
    // QRect::bottom() is the last row inside the rectangle, so + 1 gives the first row below and +
    // 5 the gap. The label's height is added to the top and taken off the height, so the grid ends
    // at 200 whatever the font gives.
    FGrilleBase->setGeometry(5, etiquetteBase->geometry().bottom() + 1 + 5, 165, 195 - etiquetteBase->height() - 5);
    QList<int32_t> base;
    // The 8 by 6 grid has one cell for each of the 48 colours.
    for (int i = 0; i < 48; ++i)
        base.append(CouleurDepuisQColor(QColorDialog::standardColor(i)));
    FGrilleBase->SetCouleurs(base, int(base.size()));

    QLabel* etiquettePerso = Etiquette(client, MsgCouleursPersonnalisees());
    etiquettePerso->move(5, FGrilleBase->geometry().bottom() + 1 + 5);
    FGrillePerso = FairePossede<TGrilleCouleurs>(client, 2, 6).release();
    FGrillePerso->setGeometry(5, etiquettePerso->geometry().bottom() + 1 + 5, 165, 68 - etiquettePerso->height());
    FGrillePerso->SetCouleurs(APersonnalisees, ANombrePersonnalisees);

    // 0 stands for no light colour, whether there is no skin data or the skin gives 0, and the
    // palette then gets a light grey background.
    const int32_t clair = ASkinData ? ASkinData->SkinJeuxCouleurs().CouleurLight : 0;
    const QColor fond = clair != 0 ? QColorDepuisCouleur(clair) : QColor(240, 240, 240);
    FPalette = FairePossede<TPaletteCouleur>(client, fond).release();
    FPalette->move(FGrilleBase->geometry().right() + 1 + 5, 5);
    // Black is only a starting value: ChampRGBChange at the end of the constructor gives the model
    // the real colour. Later changes through PaletteSuit call DessinerCarre, not Dessiner.
    FPalette->Modele().SetRGB(0);
    FPalette->Dessiner();

    FApercu = FairePossede<QWidget>(client).release();
    // A plain QWidget paints its Window colour only with this set, and that is the colour
    // SetApercu changes.
    FApercu->setAutoFillBackground(true);
    const int cote = FGrillePerso->height();
    FApercu->setGeometry(FGrillePerso->geometry().right() + 1 + 5, FGrillePerso->y(), cote, cote);

    FR = Champ(client, 255);
    FG = Champ(client, 255);
    FB = Champ(client, 255);
    // Hue is an angle, so 359 is the last value before it returns to 0.
    FH = Champ(client, 359);
    FS = Champ(client, 100);
    FL = Champ(client, 100);
    // The base grid ends at 200, so both columns of fields start at 210 and step by 21 + 8: 210,
    // 239 and 268.
    const int haut = FGrilleBase->geometry().bottom() + 1 + 10;
    const int gaucheRGB = FApercu->geometry().right() + 1 + 25;
    QLabel* etiquetteR = Etiquette(client, QStringLiteral("R :"));
    int ligne = 0;
    for (auto [etiquette, champ] : {std::pair{etiquetteR, FR}, std::pair{Etiquette(client, QStringLiteral("G :")), FG},
                                    std::pair{Etiquette(client, QStringLiteral("B :")), FB}})
        Placer(etiquette, champ, gaucheRGB, haut + (ligne++) * (KHauteurChamp + KEcartChamps));
    const int gaucheHSL = FR->geometry().right() + 1 + 5;
    ligne = 0;
    for (auto [etiquette, champ] :
         {std::pair{Etiquette(client, QStringLiteral("H :")), FH}, std::pair{Etiquette(client, QStringLiteral("S :")), FS},
          std::pair{Etiquette(client, QStringLiteral("L :")), FL}})
        Placer(etiquette, champ, gaucheHSL, haut + (ligne++) * (KHauteurChamp + KEcartChamps));

    FAjouter = FairePossede<TSXbsSkinButton>(client).release();
    FAjouter->SetCaption(MsgAjouterCouleurPersonnalisee());
    // The caption must be set before the measurement, which reads it.
    const int largeurAjouter = LargeurBouton(FAjouter);
    FAjouter->setGeometry(KLargeurClient - 5 - largeurAjouter, FL->geometry().bottom() + 1 + 3, largeurAjouter, 25);
    FValider = FairePossede<TSXbsSkinButton>(client).release();
    FValider->SetCaption(MsgValider());
    FValider->SetDefault(true);
    FAnnuler = FairePossede<TSXbsSkinButton>(client).release();
    FAnnuler->SetCaption(MsgAnnuler());
    FAnnuler->SetCancel(true);
    const int hautBoutons = FAjouter->geometry().bottom() + 1 + 3;
    const int droite = KLargeurClient - 5;
    FAnnuler->setGeometry(droite - LargeurBouton(FAnnuler), hautBoutons, LargeurBouton(FAnnuler), 25);
    FValider->setGeometry(FAnnuler->x() - 5 - LargeurBouton(FValider), hautBoutons, LargeurBouton(FValider), 25);
    const QSize voulue(KLargeurClient, FValider->geometry().bottom() + 1 + 5);
    // voulue is the size of the client area, so the window grows by the difference and keeps its
    // frame. With a client of 300 x 200 in a window of 310 x 240 and a wanted 378 x 350, the
    // window becomes 388 x 390.
    resize(size() + (voulue - client->size()));

    // Connected only once every control exists, since one change writes to the other fields, the
    // preview and the palette.
    for (TSXbsSkinSpinEdit* champ : {FR, FG, FB})
        champ->OnChange = [this] { ChampRGBChange(); };
    for (TSXbsSkinSpinEdit* champ : {FH, FS, FL})
        champ->OnChange = [this] { ChampHSLChange(); };
    FGrilleBase->OnChoix = [this](int32_t AChoisie) { ChoixGrille(AChoisie); };
    FGrillePerso->OnChoix = [this](int32_t AChoisie) { ChoixGrille(AChoisie); };
    FPalette->OnChangement = [this] { MettreAJourRGBDepuisPSP(); };
    // FCouleur is read at the click, so the colour added is the one then in the preview.
    FAjouter->OnClick = [this] { FGrillePerso->Ajouter(FCouleur); };
    // Both buttons merely hide the window; FValide alone tells them apart. The object stays alive,
    // so the colour and the custom grid can still be read.
    FValider->OnClick = [this] {
        FValide = true;
        hide();
    };
    FAnnuler->OnClick = [this] { hide(); };

    SetApercu(ACouleur);
    FGrilleBase->Selectionner(ACouleur);
    EcrireRGB(ACouleur);
    // EcrireRGB ran under its stop flag, so no handler followed. This direct call fills the H, S,
    // L fields and the palette.
    ChampRGBChange();

    // Done after the resize, because the centring uses the final size.
    if (QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

bool TFenetreCouleur::Executer()
{
    // Cleared before each showing, so an earlier acceptance cannot count for this one.
    FValide = false;
    Afficher();
    return FValide;
}

// Escape and Enter act as the two buttons do and are not passed to the base class; other keys are.
void TFenetreCouleur::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter) {
        FValide = true;
        hide();
        return;
    }
    TSXSkinFormArrondie::keyPressEvent(AEvent);
}

void TFenetreCouleur::SetApercu(int32_t ACouleur)
{
    // Only the three colour bytes are kept: 0x010000FF becomes 0x0000FF.
    FCouleur = ACouleur & 0xFFFFFF;
    QPalette palette = FApercu->palette();
    palette.setColor(QPalette::Window, QColorDepuisCouleur(FCouleur));
    FApercu->setPalette(palette);
}

void TFenetreCouleur::EcrireRGB(int32_t ACouleur)
{
    // The former value is put back rather than false, so a call made while the flag is already set
    // does not lift the outer stop.
    const bool ancien = FRGBStopCheck;
    FRGBStopCheck = true;
    FR->SetValue(Composante(ACouleur, 0));
    FG->SetValue(Composante(ACouleur, 8));
    FB->SetValue(Composante(ACouleur, 16));
    FRGBStopCheck = ancien;
}

void TFenetreCouleur::EcrireHSL(int32_t ACouleur)
{
    const TChampsHSV champs =
        ChampsHSVDepuisRGB(Composante(ACouleur, 0), Composante(ACouleur, 8), Composante(ACouleur, 16));
    const bool ancien = FHSLStopCheck;
    FHSLStopCheck = true;
    // A grey has no hue, so H keeps its last value and raising S again returns to the same tint.
    if (champs.AvecTeinte)
        FH->SetValue(champs.H);
    FS->SetValue(champs.S);
    FL->SetValue(champs.L);
    FHSLStopCheck = ancien;
}

void TFenetreCouleur::PaletteSuit(int32_t ACouleur)
{
    // While the palette is the source, writing the colour back would replace the hue it keeps for
    // greys.
    if (FFromPSP)
        return;
    FPalette->Modele().SetRGB(ACouleur);
    FPalette->DessinerCarre();
}

void TFenetreCouleur::ChampRGBChange()
{
    if (FRGBStopCheck)
        return;
    ++FActualisationsRGB;
    // R 1, G 2 and B 3 give 0x030201.
    const int32_t couleur = Valeur(FB) << 16 | Valeur(FG) << 8 | Valeur(FR);
    SetApercu(couleur);
    EcrireHSL(couleur);
    PaletteSuit(couleur);
}

void TFenetreCouleur::ChampHSLChange()
{
    if (FHSLStopCheck)
        return;
    ++FActualisationsHSL;
    const int32_t couleur = RGBDepuisChampsHSV(Valeur(FH), Valeur(FS), Valeur(FL));
    SetApercu(couleur);
    // Written under the stop flag, so H, S, L are not recomputed from the rounded R, G, B. With S
    // at 0, the typed hue stays.
    EcrireRGB(couleur);
    PaletteSuit(couleur);
}

// Both sets are written under their stop flags, so neither handler runs and neither update counter
// moves.
void TFenetreCouleur::ChoixGrille(int32_t ACouleur)
{
    EcrireRGB(ACouleur);
    SetApercu(ACouleur);
    EcrireHSL(ACouleur);
    PaletteSuit(ACouleur);
}

void TFenetreCouleur::MettreAJourRGBDepuisPSP()
{
    // The fields follow the palette, which keeps its own hue (a grey has none to give back).
    FFromPSP = true;
    const int32_t couleur = FPalette->Modele().RGB();
    // No stop flag here: each field that changes runs ChampRGBChange, which updates the preview
    // and H, S, L. Going from 0 to 0x030201, the preview passes through 0x000001 and 0x000201.
    FR->SetValue(Composante(couleur, 0));
    FG->SetValue(Composante(couleur, 8));
    FB->SetValue(Composante(couleur, 16));
    FFromPSP = false;
}

} // namespace orv

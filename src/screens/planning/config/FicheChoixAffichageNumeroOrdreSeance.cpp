/*
 * Lets the user switch the session order number on or off and choose one of three ways to count
 * it. The stored setting is the only state that counts: a click writes it, MettreAJourChecked then
 * sets the controls from it, and the current display is redrawn last. The controls stand on a
 * panel that a host may move elsewhere, so the destructor deletes that panel separately. A flag
 * keeps the click handlers quiet while the controls are being loaded.
 */
#include "screens/planning/config/FicheChoixAffichageNumeroOrdreSeance.h"

#include "business/textes/SeancesCours.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/planning/config/ParametresAffichagePlanning.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <memory>

namespace orv {

namespace {

constexpr int KTaillePicto = 12;
// The picture sits this far right of the end of the check box's caption.
constexpr int KEcartPicto = 25;
// The box's mark and the gap before its caption, before the caption's own width.
constexpr int KDebutLegende = 20;
// The order number's corner mark on the blocks: 3399FF (red FF, green 99, blue 33).
const QColor KCouleurPicto(0xFF, 0x99, 0x33);

QPixmap DessinerPicto()
{
    QPixmap image(KTaillePicto, KTaillePicto);
    // A new pixmap has undefined content, so the half outside the triangle must be cleared first.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setPen(KCouleurPicto);
    p.setBrush(KCouleurPicto);
    // The right angle is at the bottom right: (11,11), (11,0) and (0,11) for a 12-pixel picture.
    const QPoint sommets[] = {{KTaillePicto - 1, KTaillePicto - 1}, {KTaillePicto - 1, 0}, {0, KTaillePicto - 1}};
    p.drawPolygon(sommets, 3);
    return image;
}

} // namespace

TFicheChoixAffichageNumeroOrdreSeance::TFicheChoixAffichageNumeroOrdreSeance(QWidget* AOwner,
                                                                             IParametresAffichagePlanning& AParametres)
    : TSXSkinFrame(AOwner), FParametres(AParametres)
{
    FPanelParent = new QWidget(this);
    FPanelParent->setObjectName(QStringLiteral("PanelParent"));
    FCheckBoxNumeroOrdreSession = FairePossede<TSXSkinCheckBox>(FPanelParent).release();
    FCheckBoxNumeroOrdreSession->setObjectName(QStringLiteral("CheckBoxNumeroOrdreSession"));
    FCheckBoxNumeroOrdreSession->SetCaption(TxtOuDefaut(u"EcrParametrePreferenceDonneesApportNumOrdreSession",
                                                        QStringLiteral("Afficher le numéro d'ordre des sessions")));
    FCheckBoxNumeroOrdreSession->setToolTip(TxtOuDefaut(u"EcrParametrePreferenceDonneesApportHintNumOrdreSession", QString()));
    FCheckBoxNumeroOrdreSession->move(5, 2);
    FCheckBoxNumeroOrdreSession->OnClick = [this](TSXCustomCBRB&) { CheckBoxClick(); };
    const struct
    {
        const char* Nom;
        const char16_t* Cle;
        // The default captions are plain char text and are decoded as UTF-8 below.
        const char* Defaut;
    } radios[] = {{"RBNumeroOrdre1", u"EcrChoixAffichageNumeroOrdreSeanceService", "en fonction du service"},
                  {"RBNumeroOrdre2", u"EcrChoixAffichageNumeroOrdreSeanceDuoPromoMatiere", "en fonction de public - matière"},
                  {"RBNumeroOrdre3", u"EcrChoixAffichageNumeroOrdreSeanceDuoPromoProf", "en fonction de public - enseignant"}};
    for (int i = 0; i < 3; ++i) {
        auto* r = FairePossede<TSXSkinRadioButton>(FPanelParent).release();
        r->setObjectName(QLatin1String(radios[i].Nom));
        r->SetCaption(TxtOuDefaut(radios[i].Cle, QString::fromUtf8(radios[i].Defaut)));
        // The buttons stand at heights 20, 39 and 58, indented under the box.
        r->move(25, 20 + 19 * i);
        // The index is captured by value, as the loop variable is gone when the click comes; the
        // handler receives the rank from 1 to 3.
        r->OnClick = [this, i](TSXCustomCBRB&) { RadioClick(i + 1); };
        FRBNumeroOrdre[i] = r;
    }
    // The caption's width measured in the check box's font, on a label never shown.
    FLabelBidon = new QLabel(FCheckBoxNumeroOrdreSession->Caption(), FPanelParent);
    FLabelBidon->setObjectName(QStringLiteral("LabelBidon"));
    FLabelBidon->setFont(FCheckBoxNumeroOrdreSession->font());
    FLabelBidon->adjustSize();
    FLabelBidon->hide();
    FImageNumeroOrdreSession = new QLabel(FPanelParent);
    FImageNumeroOrdreSession->setObjectName(QStringLiteral("ImageNumeroOrdreSession"));
    FImageNumeroOrdreSession->setPixmap(DessinerPicto());
    // For a caption 200 pixels wide, the picture starts at 5 + 20 + 200 + 25 = 250. A longer
    // translation pushes it to the right.
    FImageNumeroOrdreSession->setGeometry(FCheckBoxNumeroOrdreSession->x() + KDebutLegende + FLabelBidon->width()
                                              + KEcartPicto,
                                          FCheckBoxNumeroOrdreSession->y() + 2, KTaillePicto, KTaillePicto);
    FPanelParent->setGeometry(0, 0, 330, 20 + 19 * 3 + 1);
    resize(FPanelParent->size());
    // Comes last because it writes to the box and all three buttons, which must exist by then.
    MettreAJourChecked();
}

// The panel may have been moved under another parent, which our own child clean-up would not
// reach. The QPointer is null if that parent deleted it first.
TFicheChoixAffichageNumeroOrdreSeance::~TFicheChoixAffichageNumeroOrdreSeance()
{
    const Possede<QWidget> panel(FPanelParent.data());
}

void TFicheChoixAffichageNumeroOrdreSeance::MettreAJourChecked()
{
    // Both click handlers return at once while this is set, so loading the controls can neither
    // store a value nor start a redraw.
    FEnChargement = true;
    const auto valeur = FParametres.AfficherNumeroOrdreSessionCours();
    const bool avec = valeur != TypeNumeroOrdreSeance::TNOS_Sans;
    FCheckBoxNumeroOrdreSession->InitialiserChecked(avec);
    for (int i = 0; i < 3; ++i) {
        // Value 2 ticks the second button and clears the others. Without a number the buttons are
        // disabled too.
        FRBNumeroOrdre[i]->InitialiserChecked(int(valeur) == i + 1);
        FRBNumeroOrdre[i]->setEnabled(avec);
    }
    FEnChargement = false;
}

void TFicheChoixAffichageNumeroOrdreSeance::CheckBoxClick()
{
    if (FEnChargement)
        return;
    // Clearing the box overwrites the chosen count. Ticking it picks the count by service only if
    // none is stored; a count already there is kept.
    if (!FCheckBoxNumeroOrdreSession->Checked())
        FParametres.SetAfficherNumeroOrdreSessionCours(TypeNumeroOrdreSeance::TNOS_Sans);
    else if (FParametres.AfficherNumeroOrdreSessionCours() == TypeNumeroOrdreSeance::TNOS_Sans)
        FParametres.SetAfficherNumeroOrdreSessionCours(TypeNumeroOrdreSeance::TNOS_FonctionDuService);
    // Must follow the store, since it reads the setting back to enable or disable the buttons.
    MettreAJourChecked();
    FParametres.ActualiserAffichageCourant();
}

void TFicheChoixAffichageNumeroOrdreSeance::RadioClick(int ARang)
{
    if (FEnChargement)
        return;
    // With the box cleared nothing is stored, and the reload below puts the buttons back as the
    // setting has them. The cast relies on ranks 1 to 3 being the values of the three counts.
    if (FCheckBoxNumeroOrdreSession->Checked())
        FParametres.SetAfficherNumeroOrdreSessionCours(TypeNumeroOrdreSeance(ARang));
    MettreAJourChecked();
    FParametres.ActualiserAffichageCourant();
}

} // namespace orv

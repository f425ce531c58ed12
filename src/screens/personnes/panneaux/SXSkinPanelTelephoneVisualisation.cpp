#include "screens/personnes/panneaux/SXSkinPanelTelephoneVisualisation.h"

#include "screens/personnes/panneaux/Messages.h"
#include "screens/personnes/panneaux/TexteRogne.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/CurseursPartages.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/mobilier/SXLabel.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/saisie/EditMask.h"
#include "platform/rtl/Possede.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr int EcartTexteTelephone = 3;
constexpr int LargeurBoutonSMS = 18;
// Inset of the texts: the 18 of the button and a gap of 6. The blank panel has the same width, so
// the texts start at 24 with either one.
constexpr int RetraitBoutonSMS = 24;

} // namespace

void GarderAspectActif(QWidget& ALabel)
{
    QPalette p = ALabel.palette();
    // Only the three text roles are copied from the active to the disabled group. The copy is made
    // once, so colours given to the palette later are not followed.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, p.color(QPalette::Active, role));
    ALabel.setPalette(p);
}

TSXSkinPanelTelephoneVisualisation::TSXSkinPanelTelephoneVisualisation(QWidget* AParent)
    : TSXSkinPanelTelephone(AParent), TBullesVisualisation(panneaux::MsgClicDroitSMS()),
      FInfoHint(panneaux::MsgEnvoyerSMS())
{
    QFont normale = font();
    normale.setBold(false);
    QFont grasse = font();
    grasse.setBold(true);
    FLabelTelephone = FairePossede<TSXLabel>(this).release();
    FLabelTelephone->setFont(normale);
    FLabelTelephone->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    FLabelIndicatif = FairePossede<TSXLabel>(this).release();
    FLabelIndicatif->setFont(grasse);
    FLabelIndicatif->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FLabelNumero = FairePossede<TSXLabel>(this).release();
    FLabelNumero->setFont(grasse);
    FLabelNumero->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QWidget* w : {static_cast<QWidget*>(FLabelTelephone), static_cast<QWidget*>(FLabelIndicatif),
                       static_cast<QWidget*>(FLabelNumero), static_cast<QWidget*>(ImageTitre())}) {
        // The colours and the filter go to the labels themselves, since they receive the double
        // clicks made on them. The button is left out: it keeps its disabled look and its own
        // clicks.
        GarderAspectActif(*w);
        w->installEventFilter(this);
    }
    FInfoBtn = FairePossede<TSXFlatBoutonImage>(this).release();
    FInfoBtn->resize(LargeurBoutonSMS, LargeurBoutonSMS);
    FInfoBtn->OnClick = [this] {
        if (FInfoBtn->isEnabled())
            DemanderSMS();
    };
    FPopupMenuSMS = FairePossede<TSXPopupMenu>(this).release();
    FItemEnvoieSMS = FPopupMenuSMS->addAction(panneaux::MsgEnvoyerSMS());
    QObject::connect(FItemEnvoieSMS, &QAction::triggered, this, [this] { DemanderSMS(); });
    FPanelVide = FairePossede<TSXSkinPanel>(this).release();
    PreparerPanneauPersonne(*FPanelVide);
    // The blank panel is 1 high and does not count in the row's height; it only holds the button's
    // column.
    FPanelVide->resize(RetraitBoutonSMS, 1);
    FPanelVide->installEventFilter(this);
    // The hooks called from here on use every control built above, so these calls must stay at the
    // end. ActualiserActivation closes the sequence because it refreshes the SMS state and then
    // lays the row out with the final visibility.
    SetAvecIndicatif(true);
    ActualiserImageTitre();
    ActualiserActivation();
}

QString TSXSkinPanelTelephoneVisualisation::TexteNumero() const
{
    const QString numero = RognerTextePersonne(FNumero);
    // The text is trimmed again after formatting, as the mask can leave blanks at the ends of a
    // short number.
    return MaskEditNumero().isEmpty() ? numero : RognerTextePersonne(FormatMaskText(MaskEditNumero(), numero));
}

QString TSXSkinPanelTelephoneVisualisation::TexteIndicatif() const
{
    const QString indicatif = RognerTextePersonne(FIndicatif);
    // An empty prefix gives an empty text and not a pair of brackets, and Disposer hides the label
    // on that basis. Without a mask, 33 becomes (33).
    if (indicatif.isEmpty())
        return QString();
    const QString texte =
        MaskEditIndicatif().isEmpty() ? indicatif : RognerTextePersonne(FormatMaskText(MaskEditIndicatif(), indicatif));
    return QLatin1Char('(') + texte + QLatin1Char(')');
}

void TSXSkinPanelTelephoneVisualisation::SetInfoGraphique(const QImage& AImage)
{
    FInfoGraphic = AImage;
    ActualiserInfoSMS();
}

void TSXSkinPanelTelephoneVisualisation::SetInfoHint(const QString& AValeur)
{
    FInfoHint = AValeur;
    ActualiserInfoSMS();
}

void TSXSkinPanelTelephoneVisualisation::SetCurseurEdition(int AValeur)
{
    FCurseurEdition = AValeur;
    ActualiserActivation();
}

bool TSXSkinPanelTelephoneVisualisation::PeutEnvoyerSMS() const
{
    // The stored values are tested, not what is shown: a prefix hidden through AvecIndicatif still
    // allows the request, and a value made only of blanks does not.
    return AvecInfoSMS() && !RognerTextePersonne(FNumero).isEmpty() && !RognerTextePersonne(FIndicatif).isEmpty();
}

void TSXSkinPanelTelephoneVisualisation::AfficherNumero()
{
    // Filling or emptying a value can show or hide the button, so the SMS state is settled before
    // the layout reads it.
    ActualiserInfoSMS();
    Disposer();
}

void TSXSkinPanelTelephoneVisualisation::AfficherIndicatif()
{
    ActualiserInfoSMS();
    Disposer();
}

void TSXSkinPanelTelephoneVisualisation::ActualiserInfoSMS()
{
    // The button and the menu item exclude each other through GestionMenuContextuel. In button
    // mode the blank panel replaces a button that cannot be offered, so the texts stay at 24; in
    // menu mode neither is visible and they start at 0.
    const bool bouton = PeutEnvoyerSMS() && !GestionMenuContextuel();
    FInfoBtn->setVisible(bouton);
    FInfoBtn->setEnabled(bouton && isEnabled());
    FInfoBtn->SetGraphic(FInfoGraphic);
    FInfoBtn->setCursor(cursor());
    const bool item = PeutEnvoyerSMS() && GestionMenuContextuel();
    FItemEnvoieSMS->setVisible(item);
    FItemEnvoieSMS->setEnabled(item && isEnabled());
    FPanelVide->setVisible(!GestionMenuContextuel() && !bouton);
    // Comes last because the tool tips depend on the enabled and visible states set just above.
    ActualiserBulles();
}

void TSXSkinPanelTelephoneVisualisation::ActualiserBulles()
{
    FInfoBtn->setToolTip(FInfoBtn->isEnabled() ? FInfoHint : QString());
    const QString menu =
        FItemEnvoieSMS->isVisible() && FItemEnvoieSMS->isEnabled() ? FHintMenuContextuel : QString();
    QString bulle;
    // An enabled row with an edit hint joins it to the menu hint. Otherwise the menu hint is used
    // alone, and when that is blank the labels repeat the row's own tool tip.
    if (isEnabled() && !FHintEdition.isEmpty())
        bulle = JoindreBulles(menu, FHintEdition);
    else if (!RognerTextePersonne(menu).isEmpty())
        bulle = menu;
    else
        bulle = toolTip();
    for (QWidget* w : {static_cast<QWidget*>(FLabelNumero), static_cast<QWidget*>(FLabelIndicatif),
                       static_cast<QWidget*>(ImageTitre()), static_cast<QWidget*>(FPanelVide)})
        w->setToolTip(bulle);
}

void TSXSkinPanelTelephoneVisualisation::ActualiserImageTitre()
{
    TSXSkinPanelTelephone::ActualiserImageTitre();
    FLabelTelephone->setVisible(!AvecImageTitre());
}

void TSXSkinPanelTelephoneVisualisation::ActualiserActivation()
{
    for (QWidget* w : {static_cast<QWidget*>(FLabelTelephone), static_cast<QWidget*>(FLabelIndicatif),
                       static_cast<QWidget*>(FLabelNumero), static_cast<QWidget*>(ImageTitre())}) {
        if (isEnabled())
            w->setCursor(CurseurPartage(FCurseurEdition));
        else
            w->unsetCursor();
    }
    ActualiserInfoSMS();
    Disposer();
}

// Lays everything out on one line. With the button visible and a title 40 wide, the title spans 24
// to 63 and the next control starts at 67, which is 63 + 1 + 3.
void TSXSkinPanelTelephoneVisualisation::Disposer()
{
    int x = 0;
    int bas = 0;
    if (FInfoBtn->isVisibleTo(this)) {
        FInfoBtn->move(0, 0);
        x = RetraitBoutonSMS;
        bas = FInfoBtn->height();
    }
    if (FPanelVide->isVisibleTo(this)) {
        FPanelVide->setGeometry(x, 0, RetraitBoutonSMS, 1);
        x += RetraitBoutonSMS;
    }
    if (FLabelTelephone->isVisibleTo(this)) {
        FLabelTelephone->setText(Titre());
        FLabelTelephone->adjustSize();
        FLabelTelephone->move(x, 0);
        x = FLabelTelephone->geometry().right() + 1 + EcartTexteTelephone;
        bas = std::max(bas, FLabelTelephone->geometry().bottom() + 1);
    }
    // Height on which the prefix is centred: that of the title label, or of the picture when it is
    // shown. For a picture 18 high and a prefix 14 high, the prefix goes down by 2.
    int hauteurReference = FLabelTelephone->isVisibleTo(this) ? FLabelTelephone->height() : 0;
    if (ImageTitre()->isVisibleTo(this)) {
        ImageTitre()->move(x, 0);
        x = ImageTitre()->geometry().right() + 1 + EcartTexteTelephone;
        bas = std::max(bas, ImageTitre()->geometry().bottom() + 1);
        hauteurReference = ImageTitre()->height();
    }
    FLabelIndicatif->setText(AvecIndicatif() ? TexteIndicatif() : QString());
    FLabelIndicatif->adjustSize();
    const int hautIndicatif = std::max(0, (hauteurReference - FLabelIndicatif->height()) / 2);
    // The prefix label is placed even when it is about to be hidden, because the number is centred
    // on its position and height below.
    FLabelIndicatif->move(x, hautIndicatif);
    FLabelIndicatif->setVisible(!FLabelIndicatif->text().isEmpty());
    if (FLabelIndicatif->isVisibleTo(this)) {
        x = FLabelIndicatif->geometry().right() + 1 + EcartTexteTelephone;
        bas = std::max(bas, FLabelIndicatif->geometry().bottom() + 1);
    }
    FLabelNumero->setText(TexteNumero());
    FLabelNumero->adjustSize();
    const int hautNumero = hautIndicatif + (FLabelIndicatif->height() - FLabelNumero->height()) / 2;
    FLabelNumero->move(x, std::max(0, hautNumero));
    bas = std::max(bas, FLabelNumero->geometry().bottom() + 1);
    const int droite = FLabelNumero->geometry().right() + 1;
    if (AutoSize()) {
        AjusterTaille(droite, bas);
        // The minimum width keeps a surrounding layout from squeezing the row and cutting the
        // number.
        setMinimumWidth(droite);
    }
}

void TSXSkinPanelTelephoneVisualisation::DemanderSMS()
{
    // The condition is tested again because this method is public and can be called without
    // passing through the button or the menu.
    if (!PeutEnvoyerSMS())
        return;
    if (const auto surBtnClic = SurBtnClic)
        surBtnClic(*this);
}

void TSXSkinPanelTelephoneVisualisation::changeEvent(QEvent* AEvenement)
{
    TSXSkinPanelTelephone::changeEvent(AEvenement);
    // Qt also sends this event when a parent is enabled or disabled, so the cursors, SMS controls
    // and tool tips follow the whole panel's state.
    if (AEvenement->type() == QEvent::EnabledChange)
        ActualiserActivation();
}

void TSXSkinPanelTelephoneVisualisation::contextMenuEvent(QContextMenuEvent* AEvenement)
{
    // The menu opens only while its SMS item is visible, so a right click on a row that cannot
    // send does nothing.
    if (FItemEnvoieSMS->isVisible())
        FPopupMenuSMS->Popup(AEvenement->globalPos());
}

bool TSXSkinPanelTelephoneVisualisation::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    // The blank panel has this filter too but is excluded, so a double click in the button's
    // column does not start an edit. On the other labels the event stops here, even when no
    // callback is set.
    if (AEvenement->type() == QEvent::MouseButtonDblClick && AObjet != FPanelVide && isEnabled()) {
        if (const auto surEditition = SurEditition)
            surEditition(*this);
        return true;
    }
    return TSXSkinPanelTelephone::eventFilter(AObjet, AEvenement);
}

} // namespace orv

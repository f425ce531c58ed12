#include "screens/personnes/panneaux/SXSkinPanelEMail.h"

#include "screens/personnes/panneaux/Messages.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephone.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephoneVisualisation.h"
#include "screens/personnes/panneaux/TexteRogne.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/CurseursPartages.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/mobilier/SXLabel.h"
#include "controls/socle/MessageOzm.h"
#include "platform/rtl/Possede.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr int TailleBoutonEMail = 18;
constexpr int RetraitBoutonEMail = 24;

} // namespace

TSXSkinPanelEMail::TSXSkinPanelEMail(QWidget* AParent)
    : TSXCustomSkinPanel(AParent), TBullesVisualisation(panneaux::MsgClicDroitEMail()),
      FHintBtnEMail(panneaux::MsgEnvoyerEMail()), FMail(QStringLiteral("prenom.nom@exemple.fr"))
{
    PreparerPanneauPersonne(*this);
    OuvreurLien = [](const QUrl& ALien) { return QDesktopServices::openUrl(ALien); };
    FLabelMail = FairePossede<TSXLabel>(this).release();
    FLabelMail->setFont(QFont(QStringLiteral("Arial"), 8));
    QPalette p = FLabelMail->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    FLabelMail->setPalette(p);
    GarderAspectActif(*FLabelMail);
    FLabelMail->installEventFilter(this);
    FBtnEMail = FairePossede<TSXFlatBoutonImage>(this).release();
    FBtnEMail->resize(TailleBoutonEMail, TailleBoutonEMail);
    FBtnEMail->OnClick = [this] {
        if (FBtnEMail->isEnabled())
            EnvoyerEMail();
    };
    FPopupMenuEnvoieEMail = FairePossede<TSXPopupMenu>(this).release();
    FItemEnvoieEMail = FPopupMenuEnvoieEMail->addAction(FHintBtnEMail);
    QObject::connect(FItemEnvoieEMail, &QAction::triggered, this, [this] { EnvoyerEMail(); });
    ActualiserActivation();
}

TSXSkinPanelEMail::~TSXSkinPanelEMail()
{
    FBtnEMail->OnClick = nullptr;
}

void TSXSkinPanelEMail::SetMail(const QString& AValeur)
{
    FMail = RognerTextePersonne(AValeur);
    ActualiserBouton();
    Disposer();
}

void TSXSkinPanelEMail::SetAvecBtnEMail(bool AValeur)
{
    FAvecBtnEMail = AValeur;
    if (AValeur)
        FAvecMenuContextuel = false;
    ActualiserBouton();
    Disposer();
}

void TSXSkinPanelEMail::SetAvecMenuContextuel(bool AValeur)
{
    FAvecMenuContextuel = AValeur;
    if (AValeur)
        FAvecBtnEMail = false;
    ActualiserBouton();
    Disposer();
}

void TSXSkinPanelEMail::SetAccepteEMail(bool AValeur)
{
    FAccepteEMail = AValeur;
    ActualiserBouton();
    Disposer();
}

void TSXSkinPanelEMail::SetGraphiqueEMail(const QImage& AImage)
{
    FGraphicEMail = AImage;
    ActualiserBouton();
}

void TSXSkinPanelEMail::SetHintBtnEMail(const QString& AValeur)
{
    FHintBtnEMail = RognerTextePersonne(AValeur);
    ActualiserBouton();
}

void TSXSkinPanelEMail::SetCurseurEdition(int AValeur)
{
    FCurseurEdition = AValeur;
    ActualiserActivation();
}

int TSXSkinPanelEMail::FontSize() const
{
    return font().pointSize();
}

void TSXSkinPanelEMail::SetFontSize(int AValeur)
{
    QFont f = font();
    f.setPointSize(AValeur);
    setFont(f);
    // The address keeps its own font.
    FLabelMail->setFont(QFont(QStringLiteral("Arial"), 8));
}

void TSXSkinPanelEMail::ActualiserActivation()
{
    if (isEnabled())
        FLabelMail->setCursor(CurseurPartage(FCurseurEdition));
    else
        FLabelMail->unsetCursor();
    ActualiserBouton();
}

void TSXSkinPanelEMail::ActualiserBouton()
{
    const bool bouton = FAvecBtnEMail && FAccepteEMail && !FMail.isEmpty();
    FBtnEMail->setVisible(bouton);
    FBtnEMail->setEnabled(bouton && isEnabled());
    FBtnEMail->SetGraphic(FGraphicEMail);
    const bool item = FAvecMenuContextuel && FAccepteEMail && !FMail.isEmpty();
    FItemEnvoieEMail->setVisible(item);
    FItemEnvoieEMail->setEnabled(item && isEnabled());
    FItemEnvoieEMail->setText(FHintBtnEMail);
    ActualiserBulles();
}

void TSXSkinPanelEMail::ActualiserBulles()
{
    FBtnEMail->setToolTip(FBtnEMail->isEnabled() ? FHintBtnEMail : QString());
    const QString menu =
        FItemEnvoieEMail->isVisible() && FItemEnvoieEMail->isEnabled() ? FHintMenuContextuel : QString();
    const bool edition = isEnabled() && !RognerTextePersonne(FHintEdition).isEmpty();
    if (edition && !RognerTextePersonne(menu).isEmpty())
        FLabelMail->setToolTip(menu + QStringLiteral("\r\n") + FHintEdition);
    else if (edition)
        FLabelMail->setToolTip(FHintEdition);
    else if (RognerTextePersonne(menu).isEmpty())
        FLabelMail->setToolTip(toolTip());
    else
        FLabelMail->setToolTip(menu);
}

void TSXSkinPanelEMail::Disposer()
{
    FLabelMail->setText(FMail);
    FLabelMail->adjustSize();
    int x = 0;
    int bas = FLabelMail->height();
    int haut = 0;
    if (FBtnEMail->isVisibleTo(this)) {
        FBtnEMail->move(0, 0);
        x = RetraitBoutonEMail;
        // The address stands on the button's bottom when the button is taller.
        haut = std::max(0, FBtnEMail->height() - FLabelMail->height());
        bas = std::max(bas, FBtnEMail->height());
    }
    FLabelMail->move(x, haut);
    resize(std::max(FLabelMail->geometry().right() + 1, 1), std::max(bas, 1));
}

QString TSXSkinPanelEMail::LienMailTo() const
{
    return QStringLiteral("mailto:") + FMail + QStringLiteral("?subject= &body=");
}

void TSXSkinPanelEMail::EnvoyerEMail()
{
    if (FMail.isEmpty() || !(FAvecBtnEMail || FAvecMenuContextuel) || !FAccepteEMail)
        return;
    if (const auto surEnvoieEMail = SurEnvoieEMail) {
        surEnvoieEMail(*this);
        return;
    }
    // The address is the person's data, typed by a user: it is the link's path and nothing
    // else, so that a "?" or "&" in it cannot add fields (an attachment) to the message.
    QUrl lien;
    lien.setScheme(QStringLiteral("mailto"));
    lien.setPath(FMail, QUrl::DecodedMode);
    lien.setQuery(QStringLiteral("subject= &body="), QUrl::DecodedMode);
    const bool ouvert = lien.isValid() && OuvreurLien && OuvreurLien(lien);
    if (!ouvert)
        OzmMessage(true, panneaux::MsgAucunLogicielMessagerie().arg(FMail), panneaux::MsgTitreEnvoiEMail(),
                   TOzMMsgDlgType::MDTAlerte, MDBOK);
}

void TSXSkinPanelEMail::changeEvent(QEvent* AEvenement)
{
    TSXCustomSkinPanel::changeEvent(AEvenement);
    if (AEvenement->type() == QEvent::EnabledChange)
        ActualiserActivation();
}

void TSXSkinPanelEMail::contextMenuEvent(QContextMenuEvent* AEvenement)
{
    if (FItemEnvoieEMail->isVisible())
        FPopupMenuEnvoieEMail->Popup(AEvenement->globalPos());
}

bool TSXSkinPanelEMail::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AObjet == FLabelMail && AEvenement->type() == QEvent::MouseButtonDblClick) {
        if (isEnabled())
            if (const auto surEditition = SurEditition)
                surEditition(*this);
        return true;
    }
    return TSXCustomSkinPanel::eventFilter(AObjet, AEvenement);
}

} // namespace orv

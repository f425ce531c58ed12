/*
 * Provides a small fixed-size window that displays the outer size of the main window and has a
 * button that brings it to 1024 by 768. AfficherFicheDebugAffichage creates the window and
 * registers it as the current one. SignalerRetaillageFichePrincipale then passes size changes to
 * the registered window, and does nothing when there is none.
 */
#include "display/controles/FicheDebugAffichage.h"

#include "controls/formes/SXPanelArrondi.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QLabel>
#include <QPalette>

#include <memory>

namespace orv {

namespace {

const char* const TexteEtatServeurDebug = "Serveur inoccupé";
const char* const TexteResolutionDebug = "1024 * 768";
const char* const TexteDeconnexionAutoDebug = "Déconnexion auto";
const char* const HintDelaiDeconnexionDebug = "Délai d'inactivité avant déconnexion";

// The smallest screen the screens are laid out for.
constexpr int LargeurEcranMinimal = 1024;
constexpr int HauteurEcranMinimal = 768;
constexpr int32_t CouleurBordureBoutonsDebug = 0x00B3B3B3;

// A guarded pointer clears itself when the window is destroyed, so callers get null rather than a
// dangling address. Being local to the function, it is created at first use.
QPointer<TFicheDebugAffichage>& FicheDebugCourante()
{
    static QPointer<TFicheDebugAffichage> fiche;
    return fiche;
}

QLabel* LabelDebug(QWidget& AParent, int AGauche, int AHaut, const QString& ATexte, const QColor& ACouleur)
{
    // The parent owns the label from construction, so the local ownership is released straight
    // away.
    auto* label = FairePossede<QLabel>(ATexte, &AParent).release();
    QFont police(QStringLiteral("System"));
    police.setPixelSize(13);
    label->setFont(police);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ACouleur);
    label->setPalette(palette);
    // No layout manages these labels, so each must be fitted to its text and font by hand, after
    // both are set.
    label->adjustSize();
    label->move(AGauche, AHaut);
    return label;
}

TSXPanelArrondi* PanelDebug(QWidget& AParent, const QRect& AZone, TCoinsArrondis ACoins)
{
    auto* panel = FairePossede<TSXPanelArrondi>(&AParent).release();
    panel->setGeometry(AZone);
    panel->Arrondi().SetRayonCourbure(8);
    panel->Arrondi().SetCoinsArrondis(ACoins);
    panel->Arrondi().SetBordure(true);
    panel->Arrondi().SetLargeurBordure(1);
    panel->Arrondi().CouleurBordure().SetCouleurActive(CouleurBordureBoutonsDebug);
    return panel;
}

} // namespace

TFicheDebugAffichage::TFicheDebugAffichage(QWidget* AFichePrincipale)
    : QWidget(AFichePrincipale, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowCloseButtonHint),
      FFichePrincipale(AFichePrincipale)
{
    setWindowTitle(QStringLiteral("FicheDebugAffichage"));
    setFixedSize(252, 107);
    setFont(QFont(QStringLiteral("Tahoma")));
    // Without a main window there is nothing to follow, and nobody to free it but its closing.
    if (AFichePrincipale == nullptr)
        setAttribute(Qt::WA_DeleteOnClose);

    FLabelEtatServeur = LabelDebug(*this, 38, 8, QString::fromUtf8(TexteEtatServeurDebug), QColor(0, 0x80, 0));
    FLabelResolution = LabelDebug(*this, 38, 38, QString::fromUtf8(TexteResolutionDebug), QColor(0xFF, 0, 0));
    FLabelDeconnexionAuto =
        LabelDebug(*this, 38, 70, QString::fromUtf8(TexteDeconnexionAutoDebug), QColor(0x80, 0x80, 0x80));

    FBtn1024 = PanelDebug(*this, QRect(168, 37, 57, 20), TousLesCoins);
    FBtn1024->SetCaption(QString::fromUtf8(TexteResolutionDebug));
    QFont policeBouton(QStringLiteral("Arial"));
    policeBouton.setPixelSize(11);
    policeBouton.setBold(true);
    FBtn1024->setFont(policeBouton);
    QPalette palette = FBtn1024->palette();
    palette.setColor(QPalette::Window, QColor(0xFF, 0, 0));
    palette.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0xFF));
    FBtn1024->setPalette(palette);
    FBtn1024->setCursor(Qt::PointingHandCursor);
    // The button is a child of this window, so the captured pointer is not used beyond the
    // window's life.
    FBtn1024->OnClick = [this] { Btn1024Click(); };

    FPanelDelaiAvantDeconnexion = PanelDebug(*this, QRect(168, 71, 55, 20), CoinsArrondisParDefaut);
    FPanelDelaiAvantDeconnexion->setToolTip(QString::fromUtf8(HintDelaiDeconnexionDebug));

    // Creation: the server state stays hidden; the main window's size, when there is one.
    FLabelEtatServeur->hide();
    if (AFichePrincipale != nullptr)
        AfficherTaille(*AFichePrincipale);
}

TFicheDebugAffichage::~TFicheDebugAffichage()
{
    // Only the registered window withdraws itself; an older one closing leaves a newer
    // registration in place. Doing it here keeps size notices away during the rest of the
    // destruction.
    if (FicheDebugCourante() == this)
        FicheDebugCourante() = nullptr;
}

QSize TFicheDebugAffichage::TailleFenetre(const QWidget& AFenetre)
{
    // The frame geometry includes the title bar and borders, which QWidget::size() leaves out;
    // Btn1024Click relies on that difference.
    return AFenetre.frameGeometry().size();
}

void TFicheDebugAffichage::AfficherTaille(const QWidget& AFenetre)
{
    const QSize taille = TailleFenetre(AFenetre);
    FLabelResolution->setText(QStringLiteral("%1 * %2").arg(taille.width()).arg(taille.height()));
    // The label keeps its old width when its text changes, so a longer size would be cut off
    // without this.
    FLabelResolution->adjustSize();
}

void TFicheDebugAffichage::Btn1024Click()
{
    if (!FFichePrincipale)
        return;
    // The frame keeps its thickness: the inside takes what the outer size leaves.
    const QSize cadre = TailleFenetre(*FFichePrincipale) - FFichePrincipale->size();
    FFichePrincipale->resize(QSize(LargeurEcranMinimal, HauteurEcranMinimal) - cadre);
}

// Every call creates a new window and registers it in place of the previous one, which is not
// closed here. The window belongs to the main window when one is given; otherwise it deletes
// itself on closing.
TFicheDebugAffichage* AfficherFicheDebugAffichage(QWidget* AFichePrincipale)
{
    auto* fiche = FairePossede<TFicheDebugAffichage>(AFichePrincipale).release();
    FicheDebugCourante() = fiche;
    fiche->show();
    return fiche;
}

TFicheDebugAffichage* FicheDebugAffichage()
{
    return FicheDebugCourante().data();
}

void SignalerRetaillageFichePrincipale(const QWidget& AFichePrincipale)
{
    if (TFicheDebugAffichage* fiche = FicheDebugAffichage())
        fiche->AfficherTaille(AFichePrincipale);
}

} // namespace orv

/*
 * Runs a small pop-up list as a blocking question: the caller passes a clicked rectangle and a row
 * count and gets a modal result back. Afficher fills the list, places and sizes the window, then
 * spins a local event loop until FModalResult leaves mrNone. Buttons, keys, loss of activation and
 * the caption's close box all end in SetModalResult, which also quits that loop. FEtats, kept in
 * the outer class but written mostly by the window's handlers, carries the Ctrl and first-display
 * states between calls. The window must be moved before it is sized, because the height depends on
 * the room left below its top.
 */
#include "data/selection/SrvFicheSelection.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/ResourceString.h"
#include "data/selection/ListeSelection.h"
#include "data/selection/Messages.h"
#include "data/selection/Module.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// The window never gets smaller than this (frame and caption included).
constexpr int32_t KHauteurMinimaleFenetre = 200;
// The number of columns and the default row height of the list.
constexpr int32_t KNombreColonnes = 2;
// The height computations add 1 to this for each row, so 3 rows take 3 * 18 = 54 pixels.
constexpr int32_t KHauteurLigne = 17;

// Whether the program is ending: the application object was told to end, or Qt is closing down.
bool ApplicationSeTermine()
{
    if (QCoreApplication::closingDown())
        return true;
    // With no application object registered, only Qt's own closing counts as an end.
    TApplicationSarvex* app = ApplicationSarvexEnregistree();
    return app && app->EstTermine();
}

} // namespace

// The window itself: the list, the panel and its two buttons, and the event handlers.
class TSrvFicheSelection::TFenetre : public QWidget
{
public:
    explicit TFenetre(TSrvFicheSelection* AFiche)
        : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                               | Qt::WindowCloseButtonHint),
          FFiche(AFiche)
    {
        setWindowTitle(selection::MsgTitreFiche());
        QFont police(QStringLiteral("Arial"));
        police.setBold(true);
        setFont(police);

        // The window owns the list through FListePossedee; FListe is a plain alias for the calls
        // below and is valid as long as the window.
        FListePossedee = CreerListeSelection(this);
        FListe = FListePossedee.get();
        FListe->SetNombreColonnes(KNombreColonnes);
        FListe->SetHauteurLigneParDefaut(KHauteurLigne);
        FListe->SetAvecModification(true);
        FListe->SetSurRequeteModification([this] { return SurRequeteModification(); });
        FListe->SetSurModification([this] { BoutonValiderClick(); });
        // The callback is read from the outer object at each call, not captured here, so every
        // Afficher can install another parser. Without one the answer is -1, no row.
        FListe->SetSurParseur([this](const QString& s) { return FFiche->FaireSurParseur ? FFiche->FaireSurParseur(s) : -1; });
        FListe->SetOnClick([this] { SrvListeSelectionClick(); });
        // Enter in the list does not confirm: it moves the focus to "Valider", and a second Enter
        // then reaches the button.
        FListe->SetOnKeyPress([this](QChar& c) {
            if (c == u'\r' || c == u'\n')
                FBoutonValider->setFocus();
        });

        FPanel = new QWidget(this);
        FBoutonAnnuler = new QPushButton(LoadResString(SrvFicheSelection_RS_Annuler), FPanel);
        FBoutonValider = new QPushButton(LoadResString(SrvFicheSelection_RS_Valider), FPanel);
        QObject::connect(FBoutonAnnuler, &QPushButton::clicked, this, [this] { BoutonAnnulerClick(); });
        QObject::connect(FBoutonValider, &QPushButton::clicked, this, [this] { BoutonValiderClick(); });
        FHauteurPanel = FBoutonValider->sizeHint().height() + 4;
        // KHauteurMinimaleFenetre is an outer height while Qt wants the inner one. With a caption
        // of 20 and a frame of 2 the minimum is 200 - 20 - 4 = 176.
        setMinimumHeight(std::max(1, KHauteurMinimaleFenetre - HauteurCaption() - 2 * HauteurCadre()));
    }

    int32_t HauteurCaption() const { return style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this); }
    int32_t HauteurCadre() const { return style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this); }
    int32_t LargeurBarreDefilement() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this); }

    // The available area of the screen that holds APoint (the primary screen when none does).
    static QRect ZoneEcran(const QPoint& APoint)
    {
        QScreen* e = QGuiApplication::screenAt(APoint);
        if (!e)
            e = QGuiApplication::primaryScreen();
        return e ? e->availableGeometry() : QRect(0, 0, 1024, 768);
    }

    // The outer height of the window (frame and caption included).
    int32_t HauteurFenetre() const { return height() + HauteurCaption() + 2 * HauteurCadre(); }
    int32_t LargeurFenetre() const { return width() + 2 * HauteurCadre(); }

    // Sizes the window to an outer height and lays the controls out for it; the width follows
    // from the columns (and the scroll bar when the rows do not fit).
    void DonnerHauteur(int32_t AHauteur)
    {
        const int32_t h = std::max(AHauteur, KHauteurMinimaleFenetre);
        // resize() on a visible window calls resizeEvent at once; the flag stops that event from
        // laying the controls out a second time. On a hidden window the event comes at the next
        // show, with the flag down, and HauteurFenetre() then gives the same h back.
        FRedimensionnementInterne = true;
        const int32_t largeurListe = PlacerControles(h);
        resize(largeurListe + 4, h - HauteurCaption() - 2 * HauteurCadre());
        FRedimensionnementInterne = false;
    }

    // The lay-out for an outer height: the list at the top left, the button panel below it with
    // "Annuler" on its left half and "Valider" on the rest. Answers the list's width.
    int32_t PlacerControles(int32_t AHauteur)
    {
        const int32_t c = HauteurCaption();
        // The 10 here and the 8 in the panel's position leave two pixels between list and panel.
        // For an outer height of 200, a panel of 28 and a caption of 20, the list is 142 high and
        // the panel starts at 144.
        const int32_t hauteurListe = std::max(0, AHauteur - FHauteurPanel - c - 10);
        int32_t largeurListe = 0;
        for (int32_t col = 0; col < FListe->NombreColonnes(); ++col)
            largeurListe += FListe->LargeurColonne(col);
        // Computed on 64 bits so that a large row count cannot overflow the product.
        const int64_t hauteurLignes = int64_t(FListe->HauteurLigneParDefaut() + 1) * FListe->NombreLignes();
        if (hauteurLignes > hauteurListe)
            largeurListe += LargeurBarreDefilement();
        FListe->Controle()->setGeometry(0, 0, largeurListe, hauteurListe);
        FPanel->setGeometry(0, AHauteur - FHauteurPanel - c - 8, largeurListe, FHauteurPanel);
        // The right button takes the remainder, so an odd width leaves no gap: 101 gives 50 and
        // 51.
        const int32_t moitie = largeurListe / 2;
        FBoutonAnnuler->setGeometry(0, 0, moitie, FHauteurPanel);
        FBoutonValider->setGeometry(moitie, 0, largeurListe - moitie, FHauteurPanel);
        return largeurListe;
    }

    // Shows the window in front and gives it the focus.
    void Activer()
    {
        show();
        // Some platforms (offscreen) have no stacking order to change.
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            raise();
        activateWindow();
        // A platform that keeps a hidden window as its focus window does not activate it again
        // when it comes back: the window is made the active one itself.
        if (QGuiApplication::focusWindow() == windowHandle() && QApplication::activeWindow() != this)
            QApplication::setActiveWindow(this);
    }

    void SetModalResult(int32_t AValeur)
    {
        // The value is stored before the loop is told to quit, since Afficher reads it as soon as
        // exec() returns. Outside Afficher FBoucle is null and the value is only stored.
        FModalResult = AValeur;
        if (AValeur != mrNone && FBoucle)
            FBoucle->quit();
    }

    // Handlers.
    void SrvListeSelectionClick()
    {
        FBoutonValider->setEnabled(!FListe->LignesSelectionnees().isEmpty() && FFiche->FEtats.PremierAffichage);
    }
    bool SurRequeteModification()
    {
        // A disabled "Valider" also blocks confirmation that comes from the list.
        if (!FBoutonValider->isEnabled())
            return false;
        SetModalResult(mrOk);
        return true;
    }
    void BoutonAnnulerClick()
    {
        // The result is set before hide(): if hiding leads to FormDeactivate, that handler finds a
        // choice already made. Clearing CtrlEnfonce keeps a later Actualiser from bringing back a
        // window the user has cancelled.
        SetModalResult(mrCancel);
        FFiche->FEtats.CtrlEnfonce = false;
        hide();
    }
    void BoutonValiderClick()
    {
        // The order of the tests matters: in modal use the callback is not called at all, and an
        // empty callback accepts.
        if (FFiche->EstModale || !FFiche->FaireSurValidation || FFiche->FaireSurValidation()) {
            SetModalResult(mrOk);
            hide();
        } else if (FModalResult == mrOk) {
            // A refused choice keeps the window open.
            FModalResult = mrNone;
        }
        FFiche->FEtats.CtrlEnfonce = false;
    }
    void FormDeactivate()
    {
        // Ctrl held while clicking elsewhere is remembered for Actualiser, which then shows the
        // window again with its new rows.
        FFiche->FEtats.CtrlEnfonce = (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) != 0;
        // A result already set, such as mrOk from "Valider", must not be turned into a
        // cancellation.
        if (FModalResult == mrNone)
            SetModalResult(mrCancel);
        hide();
    }

    // Not owned: the outer object owns this window and cannot be copied, so the pointer stays
    // valid for the window's whole life.
    TSrvFicheSelection* FFiche;
    // Freed before the window's own children (members go first): it leaves the window then.
    Possede<IListeSelection> FListePossedee;
    IListeSelection* FListe = nullptr;
    QWidget* FPanel = nullptr;
    QPushButton* FBoutonAnnuler = nullptr;
    QPushButton* FBoutonValider = nullptr;
    int32_t FHauteurPanel = 0;
    int32_t FModalResult = mrNone;
    // Points to the local loop of the running Afficher, null the rest of the time.
    QEventLoop* FBoucle = nullptr;
    bool FRedimensionnementInterne = false;

protected:
    void showEvent(QShowEvent* AEvent) override
    {
        QWidget::showEvent(AEvent);
        FListe->Controle()->update();
        FListe->Controle()->setFocus();
        // Runs at each show, including the one made by Actualiser, so a selection made before the
        // window appears is replaced by the first row.
        if (FListe->NombreLignes() > 0)
            FListe->SelectionnerLigne(0);
        FFiche->FEtats.PremierAffichage = true;
        // An empty list that was allowed to show also starts with "Valider" enabled; the next
        // click in the list decides again from the selection.
        FBoutonValider->setEnabled(true);
    }
    void hideEvent(QHideEvent* AEvent) override
    {
        QWidget::hideEvent(AEvent);
        // The selection callback lasts for one display: a caller that needs it sets it again after
        // the window was hidden.
        FListe->SetSurSelection(nullptr);
    }
    void resizeEvent(QResizeEvent* AEvent) override
    {
        QWidget::resizeEvent(AEvent);
        // Reached on a resize that does not come from DonnerHauteur: only the controls follow, the
        // window's size is left alone.
        if (!FRedimensionnementInterne)
            PlacerControles(std::max(HauteurFenetre(), KHauteurMinimaleFenetre));
    }
    void changeEvent(QEvent* AEvent) override
    {
        QWidget::changeEvent(AEvent);
        // isVisible() leaves out activation changes of a window already hidden, which are no
        // choice by the user.
        if (AEvent->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
            FormDeactivate();
    }
    void closeEvent(QCloseEvent* AEvent) override
    {
        // Closed from its caption: a cancellation.
        if (FModalResult == mrNone)
            SetModalResult(mrCancel);
        AEvent->accept();
    }
    void keyPressEvent(QKeyEvent* AEvent) override
    {
        switch (AEvent->key()) {
        case Qt::Key_Escape:
            BoutonAnnulerClick();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter clicks the focused button, so it cancels when the focus is on "Annuler". With
            // the focus elsewhere the key goes on to QWidget.
            if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isEnabled()) {
                b->click();
                return;
            }
            break;
        default:
            break;
        }
        QWidget::keyPressEvent(AEvent);
    }
};

// FFenetre is the last member: the states and callbacks exist before the window is built and
// outlive it on destruction, so its handlers can use them throughout.
TSrvFicheSelection::TSrvFicheSelection() : FFenetre(FairePossede<TFenetre>(this))
{
}

TSrvFicheSelection::~TSrvFicheSelection() = default;

IListeSelection* TSrvFicheSelection::SrvListeSelection() const
{
    return FFenetre->FListe;
}

QWidget* TSrvFicheSelection::Fenetre() const
{
    return FFenetre.get();
}

QWidget* TSrvFicheSelection::PanelBoutons() const
{
    return FFenetre->FPanel;
}

QPushButton* TSrvFicheSelection::BoutonAnnuler() const
{
    return FFenetre->FBoutonAnnuler;
}

QPushButton* TSrvFicheSelection::BoutonValider() const
{
    return FFenetre->FBoutonValider;
}

QSize TSrvFicheSelection::TailleFenetre() const
{
    return QSize(FFenetre->LargeurFenetre(), FFenetre->HauteurFenetre());
}

int32_t TSrvFicheSelection::ModalResult() const
{
    return FFenetre->FModalResult;
}

void TSrvFicheSelection::SetModalResult(int32_t AValeur)
{
    // A value other than mrNone ends a running Afficher. Set beforehand it has no effect on the
    // next one, which starts again from mrNone.
    FFenetre->SetModalResult(AValeur);
}

bool TSrvFicheSelection::CtrlEnfonceSurDesactivation() const
{
    return FEtats.CtrlEnfonce;
}

bool TSrvFicheSelection::PremierAffichageFait() const
{
    return FEtats.PremierAffichage;
}

bool TSrvFicheSelection::DrapeauAffichage() const
{
    return FEtats.Drapeau;
}

void TSrvFicheSelection::CalculTailleFenetre()
{
    TFenetre& f = *FFenetre;
    // The screen and the free height come from where the window is now, so callers move it first.
    const QRect zone = TFenetre::ZoneEcran(f.frameGeometry().center());
    const int32_t c = f.HauteurCaption();
    const int32_t cadre = f.HauteurCadre();
    const int32_t ecran = zone.height();
    const int32_t haut = f.y() - zone.top();
    const double deuxTiers = ecran * 2.0 / 3.0;
    int32_t h = c + (f.FListe->HauteurLigneParDefaut() + 1) * f.FListe->NombreLignes() + f.FHauteurPanel
                + 2 * cadre + 8;
    // With an area 900 high, caption 20, frame 2 and panel 28, 500 rows ask for 9060. With its top
    // at 100 the window gets 600, two thirds; at 400 that would pass the bottom, so it gets 900 -
    // 400 - 10 = 490. At 800 the answer is 90, which DonnerHauteur raises to the minimum of 200.
    if (h >= deuxTiers || haut + h >= ecran) {
        const int32_t deuxTiersArrondi = int32_t(std::nearbyint(deuxTiers));
        if (haut + deuxTiersArrondi < ecran)
            h = deuxTiersArrondi;
        else
            h = ecran - haut - 10 > 150 ? ecran - haut - 10 : 90;
    }
    f.DonnerHauteur(h);
}

int32_t TSrvFicheSelection::Afficher(const QRect& ARect, int32_t ANombre, bool ADrapeau, bool AAutoriserVide,
                                     TFaireSurParseur AParseur, TFaireSurValidation AValidation)
{
    TFenetre& f = *FFenetre;
    // Checked before anything is changed, so the previous rows, flag and callbacks stay as they
    // were.
    if (ANombre == 0 && !AAutoriserVide) {
        DonnerDialoguesApplication().OzmMessage(selection::MsgPasDElement(), QString(),
                                                TOzMMsgDlgType::MDTInformation, MDBOK);
        f.hide();
        return mrNone;
    }
    FEtats.Drapeau = ADrapeau;
    f.FListe->ViderSelection();
    f.FListe->InitialiserNombreLignes(ANombre, 1);

    const QRect zone = TFenetre::ZoneEcran(ARect.center());
    const int32_t largeurEcran = zone.width();
    const int32_t hauteurEcran = zone.height();
    // Positions relative to the available area, as the window's outer rectangle.
    int32_t gauche = f.x() - zone.left();
    int32_t haut = f.y() - zone.top();
    const int32_t rGauche = ARect.left() - zone.left();
    const int32_t rDroite = rGauche + ARect.width();
    const int32_t rHaut = ARect.top() - zone.top();
    // Reads the window's size when called, so its use after CalculTailleFenetre centres with the
    // new size.
    auto centrer = [&] {
        gauche = (largeurEcran - f.LargeurFenetre()) / 2;
        haut = (hauteurEcran - f.HauteurFenetre()) / 2;
    };
    if (rHaut > 0) {
        haut = rHaut - 12;
        if (haut + f.HauteurFenetre() > hauteurEcran)
            centrer();
    }
    // This first move gives CalculTailleFenetre the top it measures from; the left edge waits for
    // the final width.
    f.move(zone.left() + gauche, zone.top() + haut);
    CalculTailleFenetre();
    // The right side is tried first, then the left, then the centre. In an area 800 wide with a
    // window of 160, a rectangle from 100 to 150 puts it at 150; one from 740 to 790 puts it at
    // 580; one from 80 to 790 leaves no room on either side and centres it at 320, vertically as
    // well. A rectangle at the area's left edge keeps the current position.
    if (rGauche != 0) {
        if (rDroite + f.LargeurFenetre() < largeurEcran)
            gauche = rDroite;
        else if (rGauche - f.LargeurFenetre() < 1)
            centrer();
        else
            gauche = rGauche - f.LargeurFenetre();
    }
    f.move(zone.left() + gauche, zone.top() + haut);

    FEtats.CtrlEnfonce = false;
    FaireSurParseur = std::move(AParseur);
    FaireSurValidation = std::move(AValidation);
    // Reset before Activer, because showing the window can already bring a result, which must be
    // kept.
    f.FModalResult = mrNone;
    f.Activer();

    // The window's own loop. It ends when a modal result is set; Qt ending every loop (the
    // application quitting) or the application object being told to end cancels the choice.
    QEventLoop boucle;
    f.FBoucle = &boucle;
    // aboutToBlock comes each time the dispatcher is about to wait, so an end requested inside a
    // handler is noticed before the loop sleeps. With boucle as context the connection cannot
    // outlive the loop.
    const QMetaObject::Connection garde =
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &boucle, [&f] {
            if (ApplicationSeTermine() && f.FModalResult == mrNone)
                f.SetModalResult(mrCancel);
        });
    // Tested before exec(): a quit() sent to a loop not yet running is lost, so a result set
    // during Activer must skip the wait.
    while (f.FModalResult == mrNone) {
        if (ApplicationSeTermine()) {
            f.FModalResult = mrCancel;
            break;
        }
        boucle.exec();
        // exec() returned with no choice made: the loops were ended from outside, which counts as
        // a cancellation and ends the while.
        if (f.FModalResult == mrNone)
            f.FModalResult = mrCancel;
    }
    QObject::disconnect(garde);
    f.FBoucle = nullptr;
    // A result set through SetModalResult does not hide the window, so it is done here for every
    // way out.
    f.hide();
    return f.FModalResult;
}

void TSrvFicheSelection::Actualiser(int32_t ANombre, int32_t AModeAffichage)
{
    TFenetre& f = *FFenetre;
    // Taken before hide(), which would make it false. A window shown again here gets no loop of
    // its own: the call returns at once, and the choice goes to the Afficher still running, or to
    // the handlers alone.
    const bool visible = f.isVisible();
    f.hide();
    f.FListe->ViderSelection();
    f.FListe->InitialiserNombreLignes(ANombre, AModeAffichage);
    CalculTailleFenetre();
    if (visible || FEtats.CtrlEnfonce)
        f.Activer();
}

} // namespace orv

/*
 * Shows a value between two bounds as a bar with a movable limit mark and number labels, built
 * from child panels and labels. The setters keep FDepart below FArrive and FProgress within them,
 * then call Changer, which lays everything out again through Disposer. Disposer derives every
 * position from the label sizes, the values and the visibility flags, so label texts must be set
 * before it runs.
 */
#include "controls/anciens/Jauge.h"
#include "platform/rtl/Possede.h"

#include <QLabel>

#include <cmath>
#include <memory>

namespace orv {

namespace {
TOzMCustomPanel* CreerPanneau(QWidget* AParent, TBevelCut AInterieur, TBevelCut AExterieur, int ABordure)
{
    // The Qt parent owns the panel from here and deletes it, hence the release.
    auto* panel = FairePossede<TOzMCustomPanel>(AParent).release();
    panel->SetBevelInner(AInterieur);
    panel->SetBevelOuter(AExterieur);
    panel->SetBevelWidth(1);
    panel->SetBorderWidth(ABordure);
    return panel;
}

QLabel* CreerLibelle(QWidget* AParent)
{
    auto* label = FairePossede<QLabel>(AParent).release();
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    return label;
}

void ColorerLibelle(QLabel& ALabel, const QColor& ACouleur)
{
    QPalette palette = ALabel.palette();
    palette.setColor(QPalette::WindowText, ACouleur);
    ALabel.setPalette(palette);
}
} // namespace

// Fields are initialised in the order the class declares them, so FPanelFond must be declared
// before the two panels that take it as parent. The limit mark and labels are its siblings, and Qt
// stacks later siblings on top.
TJauge::TJauge(QWidget* AParent)
    : TOzMCustomPanel(AParent), FCouleurGauche(palette().color(QPalette::Highlight)),
      FCouleurDroite(palette().color(QPalette::Base)), FCouleurFond(Color()),
      FPanelFond(CreerPanneau(this, TBevelCut::bvLowered, TBevelCut::bvRaised, 1)),
      FPanelGauche(CreerPanneau(FPanelFond, TBevelCut::bvNone, TBevelCut::bvRaised, 0)),
      FPanelDroit(CreerPanneau(FPanelFond, TBevelCut::bvNone, TBevelCut::bvRaised, 0)),
      FBevelLimite(CreerPanneau(this, TBevelCut::bvNone, TBevelCut::bvRaised, 0)), FLabelDepart(CreerLibelle(this)),
      FLabelArrive(CreerLibelle(this)), FLabelProgress(CreerLibelle(this)), FLabelReste(CreerLibelle(this))
{
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);
    FBevelLimite->resize(3, FBevelLimite->height());
    FPanelFond->setGeometry(0, 19 / 3, 445, 19);
    FPanelGauche->SetColor(FCouleurGauche);
    FPanelDroit->SetColor(FCouleurDroite);
    FPanelFond->SetColor(FCouleurFond);
    ColorerLibelle(*FLabelProgress, FCouleurGauche);
    ColorerLibelle(*FLabelReste, FCouleurDroite);
    AfficherLibelle(*FLabelDepart, true, FDepart);
    AfficherLibelle(*FLabelArrive, true, FArrive);
    AfficherLibelle(*FLabelProgress, true, FProgress);
    AfficherLibelle(*FLabelReste, true, FArrive - FProgress);
    FBevelLimite->hide();
    FLabelProgress->hide();
    FLabelReste->hide();
    FPanelDroit->hide();
    // Comes last because it reads the label widths set above; it also replaces the first geometry
    // given to FPanelFond.
    Disposer();
}

// A label switched off is emptied to width 0 instead of being hidden, so Disposer gives its room
// to the bar; its height still serves for centring.
void TJauge::AfficherLibelle(QLabel& ALabel, bool AVisible, uint32_t AValeur)
{
    if (AVisible) {
        ALabel.setText(QString::number(AValeur));
        ALabel.adjustSize();
    } else {
        ALabel.setText(QString());
        ALabel.resize(0, ALabel.height());
    }
}

void TJauge::Changer()
{
    Disposer();
    update();
}

// A value outside the bounds is ignored, not brought back to the nearest one.
void TJauge::SetProgress(uint32_t AValeur)
{
    if (AValeur == FProgress || AValeur < FDepart || AValeur > FArrive)
        return;
    FProgress = AValeur;
    AfficherLibelle(*FLabelProgress, true, FProgress);
    Changer();
}

// A start at or above the end is refused, which keeps the divisor in Disposer above 0. The
// progress is pushed along when needed: at 20, a new start of 30 moves it to 30.
void TJauge::SetDepart(uint32_t AValeur)
{
    if (AValeur == FDepart || AValeur >= FArrive)
        return;
    if (FProgress < AValeur) {
        FProgress = AValeur;
        AfficherLibelle(*FLabelProgress, true, FProgress);
    }
    FDepart = AValeur;
    AfficherLibelle(*FLabelDepart, FDepartVisible, FDepart);
    Changer();
}

void TJauge::SetArrive(uint32_t AValeur)
{
    if (AValeur == FArrive || AValeur <= FDepart)
        return;
    // The progress comes down with the end: at 80, a new end of 60 moves it to 60.
    if (FProgress > AValeur) {
        FProgress = AValeur;
        AfficherLibelle(*FLabelProgress, true, FProgress);
    }
    FArrive = AValeur;
    AfficherLibelle(*FLabelArrive, FArriveVisible, FArrive);
    Changer();
}

void TJauge::SetDepartVisible(bool AVisible)
{
    if (AVisible == FDepartVisible)
        return;
    FDepartVisible = AVisible;
    AfficherLibelle(*FLabelDepart, AVisible, FDepart);
    Changer();
}

void TJauge::SetArriveVisible(bool AVisible)
{
    if (AVisible == FArriveVisible)
        return;
    FArriveVisible = AVisible;
    AfficherLibelle(*FLabelArrive, AVisible, FArrive);
    Changer();
}

void TJauge::SetProgressVisible(bool AVisible)
{
    if (AVisible == FProgressVisible)
        return;
    FProgressVisible = AVisible;
    FBevelLimite->setVisible(AVisible);
    FLabelProgress->setVisible(AVisible);
    // The remainder is placed from the limit mark, so it goes with the progress. Showing the
    // progress again does not bring it back.
    if (!AVisible)
        SetResteVisible(false);
    Changer();
}

void TJauge::SetResteVisible(bool AVisible)
{
    // Showing is refused while the progress is hidden; hiding still passes, as SetProgressVisible
    // needs.
    if (AVisible == FResteVisible || (AVisible && !FProgressVisible))
        return;
    FResteVisible = AVisible;
    FLabelReste->setVisible(AVisible);
    FPanelDroit->setVisible(AVisible);
    Changer();
}

void TJauge::SetCouleurGauche(const QColor& ACouleur)
{
    FCouleurGauche = ACouleur;
    FPanelGauche->SetColor(ACouleur);
    ColorerLibelle(*FLabelProgress, ACouleur);
    update();
}

void TJauge::SetCouleurDroite(const QColor& ACouleur)
{
    FCouleurDroite = ACouleur;
    FPanelDroit->SetColor(ACouleur);
    ColorerLibelle(*FLabelReste, ACouleur);
    update();
}

void TJauge::SetCouleurFond(const QColor& ACouleur)
{
    FCouleurFond = ACouleur;
    FPanelFond->SetColor(ACouleur);
    update();
}

void TJauge::resizeEvent(QResizeEvent* AEvenement)
{
    TOzMCustomPanel::resizeEvent(AEvenement);
    Disposer();
}

void TJauge::Disposer()
{
    const int b = FPanelFond->BevelWidth() + FPanelFond->BorderWidth();
    QRect fond;
    // The left edge is set before the width, which QRect counts from it. In a gauge 200 wide with
    // end labels of 10 and 20, the bar starts at 12 and is 166 wide.
    fond.setLeft(FLabelDepart->x() + FLabelDepart->width() + 2);
    fond.setWidth(width() - fond.left() - FLabelArrive->width() - 2);
    if (FProgressVisible) {
        // Leaves room under the bar for the progress label: height 40 and a label of 13 give 6, so
        // the bar covers 6 to 24.
        const int quart = (height() - FLabelProgress->height() - 3) / 4;
        fond.setTop(quart);
        fond.setHeight(quart * 3);
    } else {
        fond.setTop(0);
        fond.setHeight(height());
    }
    FPanelFond->setGeometry(fond);
    const int milieuFond = fond.top() + fond.height() / 2;
    FLabelArrive->move(fond.left() + fond.width(), milieuFond - FLabelDepart->height() / 2);

    // The unsigned differences cannot wrap, since FDepart <= FProgress <= FArrive. With width 166,
    // b 2 and 50 on a scale of 0 to 200, 158 * 0.25 is 39.5, rounded to 40, and the left panel
    // gets 41.
    const double part = double(fond.width() - 2 * b - 4) * double(FProgress - FDepart) / double(FArrive - FDepart);
    const int v = int(std::lround(part));
    const int hauteurInterieure = fond.height() - 2 * b - 2;
    FPanelGauche->setGeometry(b + 1, b + 1, v != 0 ? v + 1 : 0, hauteurInterieure);
    const QRect gauche = FPanelGauche->geometry();
    if (FResteVisible) {
        // Starts where the left panel ends: 3 + 41 = 44 in the example, leaving 166 - 44 - 4 =
        // 118.
        const int left = gauche.left() + gauche.width();
        FPanelDroit->setGeometry(left, b + 1, fond.width() - left - 2 * b, hauteurInterieure);
        FPanelDroit->show();
    } else {
        FPanelDroit->setGeometry(-500, b + 1, 0, hauteurInterieure);
        FPanelDroit->hide();
    }
    // The left panel's position is relative to FPanelFond while the mark belongs to the gauge, so
    // fond.left() is added: 3 + 12 + 41 - 2 = 54, across the end of the filled part.
    if (FProgressVisible)
        FBevelLimite->setGeometry(gauche.left() + fond.left() + gauche.width() - 2, 1, 3, height() - 1);
    else
        FBevelLimite->move(-10, -10);
    // Placed after the mark, whose position it uses.
    if (FProgressVisible)
        FLabelProgress->move(FBevelLimite->x() - FLabelProgress->width() - 1,
                             FBevelLimite->height() - FLabelProgress->height() - 1);
    else
        FLabelProgress->move(-500, FLabelProgress->y());
    if (FResteVisible) {
        // The remainder's text is refreshed here rather than in the setters, because a change of
        // progress or end alters it and both pass through this method.
        FLabelReste->setText(QString::number(FArrive - FProgress));
        FLabelReste->adjustSize();
        FLabelReste->move(FBevelLimite->x() + FBevelLimite->width() + 1, FLabelProgress->y());
    } else {
        FLabelReste->move(-500, FLabelReste->y());
    }
    FLabelDepart->move(0, milieuFond - FLabelDepart->height() / 2);
}

} // namespace orv

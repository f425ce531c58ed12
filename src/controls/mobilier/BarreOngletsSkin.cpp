#include "controls/mobilier/BarreOngletsSkin.h"

#include "controls/socle/Couleurs.h"

#include <QMouseEvent>
#include <QPainter>

namespace orv {

TBarreOngletsSkin::TBarreOngletsSkin(QWidget* AParent) : QTabBar(AParent)
{
    setMouseTracking(true);
    setDrawBase(false);
    // Selecting another tab forgets the one under the pointer.
    connect(this, &QTabBar::currentChanged, this, [this](int) { ChangerSurvole(-1); });
}

void TBarreOngletsSkin::SetSXMode(bool AValeur)
{
    if (AValeur == FSXMode)
        return;
    FSXMode = AValeur;
    update();
}

void TBarreOngletsSkin::SetSXRayonCourbure(int ARayon)
{
    if (ARayon == FRayonCourbure)
        return;
    FRayonCourbure = ARayon;
    update();
}

void TBarreOngletsSkin::SetCouleurs(const TCouleursOnglets& ACouleurs)
{
    FCouleurs = ACouleurs;
    update();
}

void TBarreOngletsSkin::SetHauteurOnglets(int AHauteur)
{
    FHauteurOnglets = AHauteur;
    updateGeometry();
    update();
}

QSize TBarreOngletsSkin::tabSizeHint(int AIndice) const
{
    QSize taille = QTabBar::tabSizeHint(AIndice);
    if (FHauteurOnglets > 0)
        taille.setHeight(FHauteurOnglets);
    return taille;
}

TEtatOnglet TBarreOngletsSkin::EtatOnglet(int AIndice) const
{
    TEtatOnglet etat;
    etat.Survol = AIndice == FSurvole;
    etat.Selectionne = AIndice == currentIndex();
    etat.Focus = hasFocus() || (parentWidget() && parentWidget()->hasFocus());
    etat.Actif = isEnabled() && isTabEnabled(AIndice);
    return etat;
}

void TBarreOngletsSkin::ChangerSurvole(int AIndice)
{
    if (AIndice == FSurvole)
        return;
    FSurvole = AIndice;
    update();
}

void TBarreOngletsSkin::mouseMoveEvent(QMouseEvent* AEvenement)
{
    QTabBar::mouseMoveEvent(AEvenement);
    ChangerSurvole(tabAt(AEvenement->position().toPoint()));
}

void TBarreOngletsSkin::leaveEvent(QEvent* AEvenement)
{
    QTabBar::leaveEvent(AEvenement);
    ChangerSurvole(-1);
}

void TBarreOngletsSkin::paintEvent(QPaintEvent* AEvenement)
{
    if (!FSXMode) {
        QTabBar::paintEvent(AEvenement);
        return;
    }
    QPainter p(this);
    const int32_t fond = FCouleurs.AvecSkin ? FCouleurs.Fond : CouleurVersRGB(CouleurSysteme | 15);
    p.fillRect(rect(), QColorDeCouleur(fond));
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            PeindreOnglet(p, tabRect(i), FRayonCourbure, FCouleurs, EtatOnglet(i), tabText(i), font());
    // The selected tab last, over its neighbours.
    if (currentIndex() >= 0)
        PeindreOnglet(p, tabRect(currentIndex()), FRayonCourbure, FCouleurs, EtatOnglet(currentIndex()),
                      tabText(currentIndex()), font());
}

} // namespace orv

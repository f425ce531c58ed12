/*
 * Draws a grid of colour cells and turns clicks into choices. FCouleurs holds one entry per cell,
 * and FNombre says how many from the start are in use; only those can be selected or clicked.
 * Painting and hit testing share Cellule, so a click lands on the cell that is drawn there.
 */
#include "controls/composants/GrilleCouleurs.h"

#include "controls/composants/CouleurPalette.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace orv {

namespace {

constexpr int KMarge = 4;

} // namespace

TGrilleCouleurs::TGrilleCouleurs(QWidget* AParent, int ALignes, int AColonnes)
    : QWidget(AParent), FLignes(ALignes), FColonnes(AColonnes), FCouleurs(ALignes * AColonnes, 0xFFFFFF)
{
}

void TGrilleCouleurs::SetCouleurs(const QList<int32_t>& ACouleurs, int ANombre)
{
    const int taille = FLignes * FColonnes;
    FCouleurs = ACouleurs.mid(0, taille);
    while (FCouleurs.size() < taille)
        FCouleurs.append(0xFFFFFF);
    FNombre = std::clamp(ANombre, 0, taille);
    // The old index could now point at a different colour.
    FSelection = -1;
    update();
}

void TGrilleCouleurs::Ajouter(int32_t ACouleur)
{
    if (FNombre == FCouleurs.size()) {
        // Removing before appending keeps one entry per cell: in a full grid of 12, the others
        // move down one place and the new colour takes index 11.
        FCouleurs.removeFirst();
        FCouleurs.append(ACouleur);
    } else
        FCouleurs[FNombre++] = ACouleur;
    update();
}

void TGrilleCouleurs::Selectionner(int32_t ACouleur)
{
    FSelection = -1;
    for (int i = 0; i < FNombre; ++i)
        if (FCouleurs[i] == ACouleur) {
            FSelection = i;
            break;
        }
    update();
}

QRect TGrilleCouleurs::Cellule(int AIndex) const
{
    // With 6 columns in 165 pixels the step is (165 - 4) / 6 = 26, so cell 7 of that grid is in
    // row 1, column 1, at x = 30 and 22 wide.
    const int largeur = (width() - KMarge) / FColonnes;
    const int hauteur = (height() - KMarge) / FLignes;
    const int ligne = AIndex / FColonnes;
    const int colonne = AIndex % FColonnes;
    return QRect(KMarge + colonne * largeur, KMarge + ligne * hauteur, largeur - KMarge, hauteur - KMarge);
}

void TGrilleCouleurs::paintEvent(QPaintEvent*)
{
    QPainter peintre(this);
    peintre.setPen(palette().color(QPalette::Mid));
    peintre.drawRect(rect().adjusted(0, 0, -1, -1));
    for (int i = 0; i < FCouleurs.size(); ++i) {
        const QRect cellule = Cellule(i);
        peintre.setPen(Qt::gray);
        peintre.setBrush(QColorDepuisCouleur(FCouleurs[i]));
        peintre.drawRect(cellule.adjusted(0, 0, -1, -1));
        if (i == FSelection) {
            peintre.setPen(QPen(Qt::black, 1, Qt::DotLine));
            peintre.setBrush(Qt::NoBrush);
            // The dotted frame lies 2 pixels outside the cell, within the 4 pixel gap.
            peintre.drawRect(cellule.adjusted(-2, -2, 1, 1));
        }
    }
}

void TGrilleCouleurs::mousePressEvent(QMouseEvent* AEvent)
{
    // Gaps and unused cells match nothing, so such a click leaves the selection alone.
    for (int i = 0; i < FNombre; ++i)
        if (Cellule(i).contains(AEvent->position().toPoint())) {
            FSelection = i;
            update();
            if (OnChoix)
                OnChoix(FCouleurs[i]);
            return;
        }
}

} // namespace orv

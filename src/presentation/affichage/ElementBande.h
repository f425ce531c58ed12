#pragma once
// One item of a band of names drawn in a cell (the names and colours of resources, the sites
// of a course): its separator (from the second item on), its text in its rectangle with its
// flags, its mark in the item's colour. The layouts compute the items from the font metrics;
// DessinerElementBande paints one.

#include "data/sql/Couleur.h"

#include <QRect>
#include <QString>

class QPainter;

namespace orv {

struct TypeElementBande
{
    bool AvecSeparateur = false;
    QRect Separateur;
    QString Texte;
    QRect RectTexte;
    int Drapeaux = 0;
    bool AvecMarque = false;
    QRect Marque;
    TColor Couleur = 0;
};

// A rectangle by its edges, right and bottom excluded, empty when they cross.
QRect RectBords(int AGauche, int AHaut, int ADroite, int ABas);

// The separator ", ", the mark, then the text; the painter's brush and pen are left as the mark
// and the text set them.
void DessinerElementBande(QPainter& APeintre, const TypeElementBande& AElement);

} // namespace orv

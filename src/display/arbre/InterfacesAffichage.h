#pragma once
// What the composition of a window asks of the parts of a display: the list columns, the
// display frame and the period form. Rectangles keep an exclusive right and bottom edge, so
// that a width is Droite − Gauche.

#include <QPoint>

#include <cstdint>

class QWidget;

namespace orv {

struct TRectangle
{
    int Gauche = 0;
    int Haut = 0;
    int Droite = 0;
    int Bas = 0;
    int Largeur() const { return Droite - Gauche; }
    int Hauteur() const { return Bas - Haut; }
    bool operator==(const TRectangle&) const = default;
};

// AIndices: the width class in the low byte and the height class in the high byte.
class IAffichageListe
{
public:
    virtual ~IAffichageListe() = default;
    virtual QWidget* DonnerConteneurPeriode() = 0;
    virtual uint8_t GetGenreListe() = 0;
    virtual void AfficherDansParent(QWidget* AParent) = 0;
    virtual void Retirer() = 0;
    // May narrow ARect's right edge to the width the list uses.
    virtual void Retailler(uint16_t AIndices, TRectangle& ARect) = 0;
    virtual void Actualiser() = 0;
};

class IAffichage
{
public:
    virtual ~IAffichage() = default;
    virtual QWidget* DonnerConteneurPeriode() = 0;
    virtual void AfficherDansParent(QWidget* AParent) = 0;
    virtual void Retirer() = 0;
    // ATaille comes in as the room offered and leaves as the room needed.
    virtual void CalculerTailleNecessaire(uint16_t AIndices, QPoint& ATaille) = 0;
    virtual void Redimensionner(uint16_t AIndices, QPoint ATaille, TRectangle ARect) = 0;
    virtual void Actualiser() = 0;
};

class IAffichagePeriode
{
public:
    virtual ~IAffichagePeriode() = default;
    virtual void AfficherDansParent(QWidget* APanel) = 0;
    virtual void Retirer() = 0;
    virtual void Actualiser() = 0;
};

} // namespace orv

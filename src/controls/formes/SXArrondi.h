#pragma once
// The rounded outline of panels, title panels and forms: the widget is masked to a rounded
// rectangle whose corners can each be rounded or square, and an optional border is framed
// inside that outline in a colour that depends on whether the widget is enabled. A widget may
// follow the radius and the rounded corners of its nearest rounded ancestor.

#include "controls/formes/SXCouleurActive.h"

#include <QFlags>
#include <QRegion>

class QPainter;
class QRect;
class QWidget;

namespace orv {

enum class TCoinsArrondisKind
{
    akHautGauche = 1,
    akBasGauche = 2,
    akHautDroit = 4,
    akBasDroit = 8,
};
Q_DECLARE_FLAGS(TCoinsArrondis, TCoinsArrondisKind)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCoinsArrondis)

inline constexpr TCoinsArrondis CoinsArrondisParDefaut =
    TCoinsArrondis(int(TCoinsArrondisKind::akBasGauche) | int(TCoinsArrondisKind::akHautDroit) |
                   int(TCoinsArrondisKind::akBasDroit));
inline constexpr TCoinsArrondis TousLesCoins = TCoinsArrondis(0xF);

class TSXCustomArrondi;

// A widget with a rounded outline; its settings are reached through its outline object.
class IArrondissable
{
public:
    virtual TSXCustomArrondi& Arrondi() = 0;
    virtual const TSXCustomArrondi& Arrondi() const = 0;

protected:
    ~IArrondissable() = default;
};

class TSXCustomArrondi
{
public:
    // AParent: the widget whose outline this is.
    explicit TSXCustomArrondi(QWidget* AParent);
    TSXCustomArrondi(const TSXCustomArrondi&) = delete;
    TSXCustomArrondi& operator=(const TSXCustomArrondi&) = delete;

    int RayonCourbure() const { return FRayonCourbure; }
    // Set explicitly: the widget stops following its ancestor; the radius goes on to the
    // rounded descendants that follow.
    void SetRayonCourbure(int ARayon);
    bool ParentRayonCourbure() const { return FParentRayonCourbure; }
    // True takes the radius of the nearest rounded ancestor, when there is one.
    void SetParentRayonCourbure(bool AValeur);
    TCoinsArrondis CoinsArrondis() const { return FCoinsArrondis; }
    void SetCoinsArrondis(TCoinsArrondis ACoins);
    bool ParentCoinsArrondis() const { return FParentCoinsArrondis; }
    void SetParentCoinsArrondis(bool AValeur);
    bool Bordure() const { return FBordure; }
    void SetBordure(bool AValeur);
    int LargeurBordure() const { return FLargeurBordure; }
    void SetLargeurBordure(int ALargeur);
    TSXCouleurActive& CouleurBordure() { return FCouleurBordure; }
    const TSXCouleurActive& CouleurBordure() const { return FCouleurBordure; }
    // The outline must be computed again before its next use.
    bool MAJRegion() const { return FMAJRegion; }
    void SetMAJRegion(bool AValeur) { FMAJRegion = AValeur; }
    // The outline last installed (in the widget's coordinates).
    const QRegion& Region() const { return FRegion; }

    // The outline of a rectangle (right and bottom exclusive). A side shorter than twice the
    // radius makes the radius the shorter side. Corners not in ACoins stay square.
    static QRegion CalculerRegion(const QRect& ARect, TCoinsArrondis ACoins, int ARayon);
    // With APourContour, installs the outline as the widget's mask when it is marked for
    // update; then frames the border (when any) with the painter, which may be null.
    void AppliquerArrondis(bool APourContour, QPainter* APainter);
    // Takes the radius and corners of the nearest rounded ancestor for what follows it
    // (when the widget is given a parent).
    void SuivreParent();

    // The nearest rounded ancestor of a widget, or nothing.
    static IArrondissable* ChercherParentArrondi(const QWidget* AControle);

private:
    void Modifie();
    void PrendreRayon(int ARayon);
    void PrendreCoins(TCoinsArrondis ACoins);
    static void PropagerRayonCourbure(QWidget* AControle, int ARayon);
    static void PropagerCoinsArrondis(QWidget* AControle, TCoinsArrondis ACoins);

    QWidget* FParent;
    int FRayonCourbure = 8;
    TCoinsArrondis FCoinsArrondis = CoinsArrondisParDefaut;
    bool FBordure = false;
    int FLargeurBordure = 2;
    TSXCouleurActive FCouleurBordure;
    bool FParentRayonCourbure = true;
    bool FParentCoinsArrondis = true;
    bool FMAJRegion = true;
    bool FWindowRgn = false;
    QRegion FRegion;
};

} // namespace orv

#pragma once
// The program's own tab look: a flat tab in the colours of the colour set with its top-right
// corner rounded, a dotted focus frame on the selected tab, and the text colour by state. The
// page control and the tab strip both paint their tabs through it.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QRegion>
#include <QString>

#include <cstdint>

class QPainter;

namespace orv {

struct TEnregistrementSkin;
struct TJeuxCouleurs;

struct TCouleursOnglets
{
    bool AvecSkin = false;
    int32_t Fond = 0;
    int32_t NonSel = 0;
    int32_t Selection = 0;
    int32_t FontDisabledSel = 0;
    int32_t FontDisabledNonSel = 0;
    // The skin's text colours: plain, under the pointer, selected and focused, selected.
    int32_t Font = 0;
    int32_t FontSurvol = 0;
    int32_t FontFocus = 0;
    int32_t FontActive = 0;
    // The page control dims the text of a disabled page; the tab strip does not.
    bool AvecTexteInactif = true;
    // The focus frame's dots: black on pages, white on the strip.
    bool PointillesBlancs = false;
};

struct TEtatOnglet
{
    bool Survol = false;
    bool Selectionne = false;
    bool Focus = false;
    bool Actif = true;
};

// The colours of a colour set (none: without skin) and of the skin's tab record (none: black text).
TCouleursOnglets CouleursOnglets(const TJeuxCouleurs* AJeu, const TEnregistrementSkin* AEnregistrement);

// The colour the tab is filled with (without skin: the selected tab $B59385 with the focus,
// $D2BDB6 without it and under the pointer, the button face otherwise).
int32_t CouleurFondOnglet(const TCouleursOnglets& ACouleurs, const TEtatOnglet& AEtat);
int32_t CouleurTexteOnglet(const TCouleursOnglets& ACouleurs, const TEtatOnglet& AEtat, bool& AGras);
// The tab's outline in a W x H picture with radius R: square but for the top-right corner.
QRegion FormeOnglet(int W, int H, int R);
// Paints the tab into ARect.
void PeindreOnglet(QPainter& APeintre, const QRect& ARect, int ARayon, const TCouleursOnglets& ACouleurs,
                   const TEtatOnglet& AEtat, const QString& ATexte, const QFont& APolice);

} // namespace orv

#pragma once
// The course sheet's geometry as plain functions: its width from the widths of its parts, its
// smallest height from its lists, its non-rectangular outline, where a point of it sizes or
// drags it, and where it is put back when it left its monitor. The window calls them with its
// measures; the tests and the bench call them alone.
//
//   TLargeursFiche l = CalculerLargeurFiche(mesures, parametres);
//   QPainterPath p = ContourFicheCours({l.LargeurFiche, 400, 0, false, 300}, parametres);
//
// Threads: any.

#include "screens/cours/fiche/ParametresFicheCours.h"

#include <QRect>

#include <cstdint>
#include <vector>

class QPainterPath;

namespace orv {

// What the width depends on, measured by the window.
struct TMesuresLargeurFiche
{
    int32_t LargeurLibelleMax = 0;   // the widest line label (at least the record's minimum)
    int32_t LargeurDiagnostic = 0;   // the marker column
    int32_t LargeurInfos = 0;        // the widest information line of the header
    int32_t LargeurMinBoutons = 0;   // the title and the title buttons
    int32_t LargeurColonneFond = 0;  // the background column beside the scroll bar
    int32_t LargeurLigne = 1;        // the lists' grid line
    int32_t LargeurBordure = 1;      // the lists' border
    bool Etendue = false;            // the week column is shown
};

struct TLargeursFiche
{
    int32_t LargeurFiche = 0;     // the client width imposed on the window
    int32_t LargeurColonneLibelle = 0;
};

TLargeursFiche CalculerLargeurFiche(const TMesuresLargeurFiche& AMesures, const TParametresFicheCours& AParametres);

// The marker column for the largest number of markers shown on one line.
int32_t CalculerLargeurMaxDiagnostic(int32_t ANombreMarques, const TParametresFicheCours& AParametres);

// The smallest client height: the lists' heights (each for one row under two rows, two
// otherwise, the shared border counted once) and the fixed parts.
int32_t CalculerHauteurMinFiche(const std::vector<int32_t>& AHauteursListes, int32_t ALargeurBordure,
                                int32_t AHauteurTitre, int32_t AHauteurPoignee, int32_t AHauteurBoutonFermer);

struct TGeometrieContourFiche
{
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    int32_t LargeurColonneSemaines = 0;
    bool Etendue = false;
    // Where the lists end below the title band (the strip of the week column stops there).
    int32_t FinListes = 0;
    int32_t HauteurTitre = 0;
};

// The window's outline: a title band, a body with concave joints under the band and rounded
// bottom corners, and when expanded the strip of the week column.
QPainterPath ContourFicheCours(const TGeometrieContourFiche& AGeometrie, const TParametresFicheCours& AParametres);

enum class TypeZoneFicheCours : uint8_t
{
    Deplacement, // drags the window
    BordBas,     // sizes its height
};

// What a press at APoint (window coordinates) does; AGrip: the resize grip's rectangle.
TypeZoneFicheCours ZoneFicheCoursAuPoint(const QPoint& APoint, int32_t AHauteur, const QRect& AGrip,
                                         const TParametresFicheCours& AParametres);

// Where the sheet goes: out of AZone to its left when not expanded and it meets the zone, then
// back on AEcran (the available geometry of the main window's monitor) when less than the margin
// of it shows, on each axis.
QRect VerifierPositionFiche(const QRect& AFiche, const QRect& AZone, const QRect& AEcran, bool AEtendue,
                            const TParametresFicheCours& AParametres);

} // namespace orv

#pragma once
// TInfoColonneOVCommun: the drawing routines every list column of the program shares, so that
// all lists look alike: texts with margins of 3 pixels at the sides and 2 at the top on the
// skinned list's grey when the cell cannot be edited, texts drawn one after another in a cell,
// names in their colours, green and grey ticks. It sits between the skinned column and
// TInfoColonneOVClientGraphique and only adds routines.
//
// Text formats are the canvas's alignment flags (DT_LEFT, DT_CENTER, DT_RIGHT, DT_WORDBREAK ...).
// Pictures come from the shared picture cache: "CocheVerte", "CocheGrise". A picture of width w
// in a rectangle (l, t, r, b) goes at x = l + (r - l - w) / 2 rounded toward zero, so a
// picture wider than its cell starts left of it and the list clips it; at the top (y = t), or
// centred the same way vertically when the routine says so.

#include "controls/listeskinnee/SXInfoColonneSkinnee.h"
#include "timetable/visu/NomEtCouleur.h"

#include <QString>

#include <cstdint>
#include <vector>

class QImage;

namespace orv {

class TCanevas;

// The margins of the cell texts.
inline constexpr int MargeHorizontaleCellule = 3;
inline constexpr int MargeHautCellule = 2;

class TInfoColonneOVCommun : public TSXInfoColonneSkinnee
{
public:
    using TSXInfoColonneSkinnee::TSXInfoColonneSkinnee;

    // Fills the cell with the brush; when ticked, the green (grey) tick centred at the top.
    void DessinerCocheVerte(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ACoche) const;
    void DessinerCocheGrise(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ACoche) const;
    // An unselected cell that cannot be edited takes the list's non-editable colour; the cell
    // is filled and the text drawn inside the margins.
    void DessinerTexteCellule(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ANonEditable, uint32_t AFormat,
                              const QString& ATexte) const;
    // The same, in the given font colour when AAvecCouleur.
    void DessinerTexteCelluleEnCouleur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ANonEditable,
                                       uint32_t AFormat, const QString& ATexte, bool AAvecCouleur,
                                       int32_t ACouleur) const;
    // Draws as above, then moves the cell's left edge past the text and 3 pixels, or to the
    // right edge when that is not less than it: the next text of the cell draws after it.
    void DessinerTexteEtAvancer(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ANonEditable,
                                uint32_t AFormat, const QString& ATexte, bool AAvecCouleur, int32_t ACouleur) const;
    // The names separated by ", " (in black when AAvecCouleur), each in its colour; an empty
    // list draws an empty right-aligned text.
    void DessinerNomsEnCouleur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ANonEditable,
                               const std::vector<TypeNomEtCouleur>& ANoms, bool AAvecCouleur) const;

    // The picture's position in the rectangle (see above).
    static QPoint PositionImage(const QRect& ARect, const QSize& ATaille, bool ACentreeVerticalement);

protected:
    void DessinerImage(TCanevas& ACanevas, const QRect& ARect, const QImage& AImage, bool ACentreeVerticalement) const;
};

} // namespace orv

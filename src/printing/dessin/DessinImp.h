#pragma once
// The toolbox every printed page is drawn with: frames and fills, lines, hatching, ellipses,
// text placed in a rectangle (one line, several lines, vertical, slanted), the search for the
// largest font that fits, the cutting of a text into lines, slanted bands, pictures and a small
// palette. It works on a print canvas (TCanevasImp) in that canvas's pixels and keeps no state.
// An operation that changes the canvas's pen, brush or font for its own drawing puts them back
// before it returns, also when the drawing fails; the few that leave something on the canvas
// say so.
//
//   TDessinImp::EcrireTexteAjuste(canevas, cellule, "Mathématiques", 20, taCenter, taCenter, true, ".");
//   if (!TDessinImp::EcrireTexteMultiligne(canevas, zone, commentaire, taLeftJustify, taLeftJustify, 2, " ", "..."))
//       ... the text did not cut cleanly

#include "printing/plateforme/CouleursImpression.h"
#include "printing/plateforme/OutilsCanevas.h"
#include "printing/plateforme/Rect.h"
#include "values/conteneurs/ListeString.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QImage;

namespace orv {

class TCanevasImp;
struct TPoliceCanevas;

// Horizontal alignment: left, right, centre. The same values serve vertically: top, bottom,
// centre.
enum TAlignment : uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// The sides of a cell to draw, as bits: top, bottom, left, right, or the whole frame.
enum TypeTraitCellule : uint8_t
{
    impTraitHaut = 1u << 0,
    impTraitBas = 1u << 1,
    impTraitGauche = 1u << 2,
    impTraitDroite = 1u << 3,
    impTraitCadre = 1u << 4,
};
using TypeTraitsCellule = uint8_t;

// A size in typographic points (1/72 inch).
using TypePica = int32_t;

namespace TDessinImp {

// When the font's resolution differs, sets the new resolution and the same point size again (the
// height follows the resolution) and answers true.
bool AdapterResolutionFont(int32_t APixelsPerInch, TPoliceCanevas& AFont);

// The chosen sides with the current pen: the whole outline for impTraitCadre (and nothing else),
// otherwise top, right, bottom and left, in that order.
void EncadrerRect(TCanevasImp& ACanvas, const TRect& ARect, TypeTraitsCellule ATraits);
// Filled with a solid colour; the brush is put back.
void PeindreRect(TCanevasImp& ACanvas, const TRect& ARect, TColor AColor);
// The same, the right and bottom edges moved out by AEpaisseurBord pixels.
void PeindreRect(TCanevasImp& ACanvas, const TRect& ARect, TColor AColor, int32_t AEpaisseurBord);
void TracerTrait(TCanevasImp& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
// The line with the pen's colour and style set for it; the pen is put back.
void TracerTraitDeCouleur(TCanevasImp& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, TColor ACouleurTrait,
                          TPenStyle AStyleTrait);
// The ellipse in the box (Xc − a, Yc − b, Xc + a, Yc + b), a clear brush for clNone; brush and pen
// are put back.
void DessinerEllipseSurCanvas(TCanevasImp& ACanvas, int32_t Xc, int32_t Yc, int32_t a, int32_t b, TPenStyle AStylePen,
                              TColor AColorPen, TColor AColorBrush);
void DessinerCercleSurCanvas(TCanevasImp& ACanvas, int32_t Xc, int32_t Yc, int32_t r, TPenStyle AStylePen,
                             TColor AColorPen, TColor AColorBrush);
// Lines at 45° going down to the left, in bands of AEpaisseurPen one-pixel lines (at least one)
// every AEspacement pixels, the first band at Left + APosXDepart. Takes 1 <= AEspacement,
// 0 <= APosXDepart < AEspacement and 0 <= AEpaisseurPen < AEspacement.
void TracerHachureRect(TCanevasImp& ACanvas, const TRect& ARect, int32_t AEspacement, TColor ACouleur,
                       int32_t AEpaisseurPen, int32_t APosXDepart);
// Black on a background of luminance above 100, white otherwise.
TColor CouleurTexteSurFond(TColor ACouleurFond);
// The model turned by AAngle tenths of a degree.
TPoliceCanevas CreerPoliceInclinee(const TPoliceCanevas& AModele, int32_t AAngle);

// One line placed in the rectangle on a transparent background; cut to the width with the marker
// ATexteCoupure when ACouperSiDepasse.
void EcrireTexte(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, TAlignment AAlignHoriz,
                 TAlignment AAlignVert, bool ACouperSiDepasse, const QString& ATexteCoupure);
// The same with the font reduced to fit, never below ATailleMin pixels (ATailleMin <= 0 leaves the
// font as it is); the font is put back.
void EcrireTexteAjuste(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, int32_t ATailleMin,
                       TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                       const QString& ATexteCoupure);
void EcrireTexteVerticalAjuste(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, int32_t ATailleMin,
                               TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                               const QString& ATexteCoupure);
// A left and a right text on one line; when they do not fit together the font is reduced (not
// below |ATailleMin|) and stays reduced on the canvas.
void EcrireTextesDroiteEtGaucheAjustes(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexteDroite,
                                       const QString& ATexteGauche, int32_t ATailleMin, TAlignment AAlignVert);
// The text on as many lines as fit, cut at the characters of ASeparateur; when there are more
// lines than room, the last line shows the next one after ASeparateur, cut with the marker. False
// when nothing fits or the text did not cut cleanly (it is then written on one line).
bool EcrireTexteMultiligne(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, TAlignment AAlignHoriz,
                           TAlignment AAlignVert, int32_t AMargeVertical, const QString& ASeparateur,
                           const QString& ATexteCoupure);
// Turned a quarter turn, reading upwards; the brush is left clear.
void EcrireTexteVertical(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, TAlignment AAlignHoriz,
                         TAlignment AAlignVert, bool ACouperTexte, const QString& ATexteCoupure);
// Rising at AAngle degrees from the rectangle's bottom; the brush is left clear.
void EcrireTexteAvecAngle(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, double AAngle,
                          TAlignment AAlignHoriz);
// Slanted by AAngle degrees, cut at the rectangle.
void EcrireTexteIncline(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, double AAngle);

// The largest character height at which the text fits the rectangle on one line (0 for an empty
// rectangle); the font is put back.
int32_t CalculerTaillePolice(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte);
// The same for a vertical text when AEstTexteVertical (width and height exchange their roles).
int32_t CalculerTaillePolice(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, bool AEstTexteVertical);
// The font height (negative) at which the slanted text fits the rectangle's height.
int32_t CalculerTaillePoliceAvecAngle(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, double AAngle);
// The character height at which the widest line fits the width.
int32_t CalculerTaillePoliceMultiLigne(TCanevasImp& ACanvas, int32_t ALargeur, const QStringList& AStrs);

// Cuts a paragraph into lines of at most ALargeurMax pixels after any character of ASeparateur,
// appended to the list. False without a list, or when the text did not cut cleanly.
bool DecomposerTexte(TCanevasImp& ACanvas, const QString& AChaineADecouper, int32_t ALargeurMax,
                     const QString& ASeparateur, QStringList* ATableauChaine);
// The same for a text of paragraphs separated by CR LF.
bool DecomposerTexteAvecRetourChariot(TCanevasImp& ACanvas, const QString& AChaineADecouper, int32_t ALargeurMax,
                                      const QString& ASeparateur, QStringList* ATableauChaine);
// The same into a string list, emptied first.
bool DecomposerTexteAvecRetourChariot(TCanevasImp& ACanvas, const QString& AChaineADecouper, int32_t ALargeurMax,
                                      const QString& ASeparateur,
                                      ListeString& ATableauChaine);

// A filled band slanted by AAngle degrees, ACoeffHauteur heights above the rectangle's bottom
// edge; the brush keeps the colour.
void EncadrerParallelogramme(TCanevasImp& ACanvas, const TRect& ARect, double AAngle, double ACoeffHauteur,
                             TColor AColor);
// The face and the height in points, converted by the published converter.
void FixerPolice(TPoliceCanevas& APolice, const QString& ANomPolice, TypePica AHauteur);
// The centred square of side ARapportCarreRect × the smaller side.
TRect ReductionCarre(const TRect& ARect, double ARapportCarreRect);
// The centred rectangle reduced by the rate.
TRect ReduireRect(const TRect& ARect, double ATauxReduction);
// The whole picture stretched into the rectangle.
void DessinerImage(TCanevasImp& ACanvas, const TRect& ARect, const QImage& ABmp);
// Any picture stretched into the rectangle, transparent parts on AColorFondImage (the brush's
// colour for clNone), in grey when ANiveauDeGris. Nothing without a picture.
void DessinerImageSurCanvas(TCanevasImp& ACanvas, const TRect& ARect, const QImage* AImage, bool ANiveauDeGris,
                            TColor AColorFondImage);
// The rectangle the picture occupies when fitted without distortion and centred.
TRect GetRectangleLimiteImage(TCanevasImp& ACanvas, const TRect& ARect, const QImage* AImage);
// A colour of a palette of twelve; white for a negative index.
TColor GetCouleurPalette(int32_t AIndicePalette);

} // namespace TDessinImp

} // namespace orv

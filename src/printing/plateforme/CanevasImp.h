#pragma once
// The canvas every printed page is drawn on: a pen, a brush and a font that the drawing
// routines set, and the operations they draw with, recorded onto a page (TPageEnregistree) in
// the pixels of its reference device. Texts are measured with the font's measures at the page's
// resolution, so that what a routine measured is what every device shows. The operations are
// virtual: a test canvas may follow them or fail in the middle of one.
//
//   TPageEnregistree page(QSize(4960, 7016), 600);
//   TCanevasImp c(page);
//   c.Police.SetTaille(12);
//   c.Pinceau.Style = TBrushStyle::bsClear;
//   c.TextOut(100, 100, "Lundi");          // one TOpTexte on the page

#include "printing/plateforme/OutilsCanevas.h"
#include "printing/plateforme/PoliceCanevas.h"
#include "printing/plateforme/Rect.h"

#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>

class QImage;
class QPolygon;
class QTransform;

namespace orv {

class TPageEnregistree;

class TCanevasImp
{
public:
    // The font starts as 8-point "Arial" at the page's resolution; the pen is black, one pixel;
    // the brush solid white.
    explicit TCanevasImp(TPageEnregistree& APage);
    virtual ~TCanevasImp() = default;
    TCanevasImp(const TCanevasImp&) = delete;
    TCanevasImp& operator=(const TCanevasImp&) = delete;

    TStylo Stylo;
    TPinceau Pinceau;
    TPoliceCanevas Police;

    TPageEnregistree& Page() { return FPage; }
    int32_t PixelsParPouce() const { return FPixelsParPouce; }

    // ---- drawing
    void MoveTo(int32_t AX, int32_t AY) { FPosition = QPoint(AX, AY); }
    QPoint PenPos() const { return FPosition; }
    // A line with the pen from the current position, which moves to the end.
    virtual void LineTo(int32_t AX, int32_t AY);
    // Outlined with the pen, filled with the brush.
    virtual void Rectangle(const TRect& ARect);
    // Filled with the brush's colour, whatever its style.
    virtual void FillRect(const TRect& ARect);
    virtual void Polygon(const QPolygon& APoints);
    virtual void Ellipse(const TRect& ARect);
    // The text with its cell's top-left corner at (AX, AY), in the font and its colour, turned
    // by the font's orientation; on the brush's colour unless the brush is clear.
    virtual void TextOut(int32_t AX, int32_t AY, const QString& ATexte);
    // The same, cut at the rectangle.
    virtual void TextRect(const TRect& AClip, int32_t AX, int32_t AY, const QString& ATexte);
    // One line placed in the rectangle by the alignment flags of the text routines (DT_CENTER,
    // DT_RIGHT, DT_VCENTER, DT_BOTTOM; left and top otherwise), cut at the rectangle.
    virtual void DessinerTexteFormate(const TRect& ARect, const QString& ATexte, uint32_t AFormat);
    virtual void StretchDraw(const TRect& ARect, const QImage& AImage);
    // A whole recorded page drawn with its top-left corner at AOrigine, at its own size.
    virtual void DessinerPage(const TPageEnregistree& APage, QPoint AOrigine);
    virtual void DefinirClip(const TRect& ARect);
    virtual void SupprimerClip();
    // The clip in force, so that a routine that clips for its own drawing can put it back.
    bool AvecClip() const { return FAvecClip; }
    const TRect& Clip() const { return FClip; }
    // From now on, coordinates go through the transformation (the identity puts them back).
    virtual void DefinirTransformation(const QTransform& ATransformation);

    // ---- measures, in pixels of the page
    // Width and height of the text's cell in the current font (the height of an empty text is
    // the font's cell height).
    virtual QSize TextExtent(const QString& ATexte) const;
    int32_t TextWidth(const QString& ATexte) const { return TextExtent(ATexte).width(); }
    int32_t TextHeight(const QString& ATexte) const { return TextExtent(ATexte).height(); }

private:
    void EnregistrerTexte(int32_t AX, int32_t AY, const QString& ATexte, bool AAvecClip, const TRect& AClip);

    TPageEnregistree& FPage;
    int32_t FPixelsParPouce;
    QPoint FPosition;
    bool FAvecClip = false;
    TRect FClip;
};

} // namespace orv

/*
 * Computes the page size of a picture or PDF target, in screen pixels or in tenths of a
 * millimetre. An A format starts from its millimetres and a custom size from its stored pixels, so
 * each is converted in one direction only.
 */
#include "printing/options/RenduImage.h"

#include "printing/plateforme/ArrondiImpression.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"

#include <algorithm>

namespace orv {

namespace {

// The A formats, portrait, in millimetres.
QSize MillimetresDuFormat(TypeFormatDocument AFormat)
{
    switch (AFormat) {
    case TypeFormatDocument::impA5: return QSize(148, 210);
    case TypeFormatDocument::impA4: return QSize(210, 297);
    case TypeFormatDocument::impA3: return QSize(297, 420);
    case TypeFormatDocument::impPersonnalise: break;
    }
    // An invalid size, for the custom format; the callers deal with that format before they come
    // here.
    return QSize();
}

} // namespace

void TRenduImage::SetTailleDocumentPersonnaliseX(int32_t AValeur)
{
    FTailleDocumentPersonnaliseX = AValeur <= 0 ? LargeurPersonnaliseeParDefaut : std::min(AValeur, TailleMaxDocPerso);
}

void TRenduImage::SetTailleDocumentPersonnaliseY(int32_t AValeur)
{
    // With the default bounds, -5 gives 768, 200 gives 300 and 20000 gives 10000.
    // TailleMaxDocPerso limits the width alone.
    FTailleDocumentPersonnaliseY =
        AValeur <= 0 ? HauteurPersonnaliseeParDefaut : std::min(std::max(AValeur, TailleMinDocPerso), HauteurMaxDocPerso);
}

QSize TRenduImage::TailleDocumentPixel() const
{
    if (FormatDocument == TypeFormatDocument::impPersonnalise)
        return QSize(FTailleDocumentPersonnaliseX, FTailleDocumentPersonnaliseY);
    // Screen pixels: any converter knows the screen.
    const TConvertisseurUnitesImp c;
    const QSize mm = MillimetresDuFormat(FormatDocument);
    return QSize(c.MillimetresEnPixelsEcranX(mm.width()), c.MillimetresEnPixelsEcranY(mm.height()));
}

QSize TRenduImage::TailleDocumentMM() const
{
    if (FormatDocument == TypeFormatDocument::impPersonnalise)
        return TailleDocumentPersonnaliseMM();
    const QSize mm = MillimetresDuFormat(FormatDocument);
    return QSize(mm.width() * 10, mm.height() * 10);
}

QSize TRenduImage::TailleDocumentPersonnaliseMM() const
{
    const TConvertisseurUnitesImp c;
    // Multiplying by 10 before rounding keeps the tenths: at 96 pixels per inch, 1024 pixels are
    // 270.93 mm, stored as 2709.
    return QSize(ArrondirImp(c.PixelsEcranXEnMillimetres(FTailleDocumentPersonnaliseX) * 10),
                 ArrondirImp(c.PixelsEcranYEnMillimetres(FTailleDocumentPersonnaliseY) * 10));
}

void TRenduImage::Assign(const TRenduImage& ASource)
{
    // The sizes are copied without the setters, so this object's own bounds are not applied to
    // them.
    FormatDocument = ASource.FormatDocument;
    FTailleDocumentPersonnaliseX = ASource.FTailleDocumentPersonnaliseX;
    FTailleDocumentPersonnaliseY = ASource.FTailleDocumentPersonnaliseY;
    UniteDocumentPersonnalise = ASource.UniteDocumentPersonnalise;
}

} // namespace orv

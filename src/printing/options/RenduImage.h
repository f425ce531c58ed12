#pragma once
// The page size of the targets that make pictures or PDF documents: an A format, or a custom
// size in screen pixels with bounds.
//
//   TRenduImage r;                              // A4
//   r.TailleDocumentMM();                       // 2100 x 2970 tenths of a millimetre
//   r.SetTailleDocumentPersonnaliseX(5000);     // kept at 3000

#include <QSize>

#include <cstdint>

namespace orv {

enum class TypeFormatDocument : uint8_t { impA5, impA4, impA3, impPersonnalise };
// The unit the print dialog shows the custom size in.
enum class TypeUniteImageImp : uint8_t { imgMillimetre, imgPixel };

class TRenduImage
{
public:
    static constexpr int32_t LargeurPersonnaliseeParDefaut = 1024;
    static constexpr int32_t HauteurPersonnaliseeParDefaut = 768;
    // The largest stored custom height: a larger one would make pictures of unbounded size.
    static constexpr int32_t HauteurMaxDocPerso = 10000;

    TypeFormatDocument FormatDocument = TypeFormatDocument::impA4;
    TypeUniteImageImp UniteDocumentPersonnalise = TypeUniteImageImp::imgPixel;
    int32_t TailleMaxDocPerso = 3000;
    int32_t TailleMinDocPerso = 300;

    int32_t TailleDocumentPersonnaliseX() const { return FTailleDocumentPersonnaliseX; }
    int32_t TailleDocumentPersonnaliseY() const { return FTailleDocumentPersonnaliseY; }
    // The width kept at most TailleMaxDocPerso; a width of 0 or less is the default width.
    void SetTailleDocumentPersonnaliseX(int32_t AValeur);
    // The height kept at least TailleMinDocPerso and at most HauteurMaxDocPerso; a height of 0
    // or less is the default height.
    void SetTailleDocumentPersonnaliseY(int32_t AValeur);

    // In screen pixels: an A format's millimetres converted, or the custom size.
    QSize TailleDocumentPixel() const;
    // In tenths of a millimetre: an A format's (A4 2100 x 2970), or the custom size converted.
    QSize TailleDocumentMM() const;
    QSize TailleDocumentPersonnaliseMM() const;

    // The format, the custom size (without the bounds) and its unit.
    void Assign(const TRenduImage& ASource);

private:
    int32_t FTailleDocumentPersonnaliseX = LargeurPersonnaliseeParDefaut;
    int32_t FTailleDocumentPersonnaliseY = HauteurPersonnaliseeParDefaut;
};

} // namespace orv

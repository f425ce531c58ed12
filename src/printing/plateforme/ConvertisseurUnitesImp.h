#pragma once
// Lengths between the units print settings are kept in (centimetres, inches, tenths of a
// millimetre, typographic points) and the pixels of one output device, and between that
// device's pixels and the screen's (previews, document sizes of the targets that write
// pictures). "Rounded" is to the nearest integer with halves to even.
//
// While pages are generated the report publishes the converter of its device
// (TPublicationConvertisseur); option objects and drawing code read it through
// ConvertisseurCourant.
//
//   TConvertisseurUnitesImp c(QSize(600, 600));
//   c.CentimetresEnPixelsX(1);        // 236
//   c.PixelsEnMillimetresX(600);      // 254: tenths of a millimetre, not millimetres

#include <QSize>

#include <cstdint>

class QPaintDevice;

namespace orv {

class IImprimantes;

// The unit of a margin set.
enum class TypeUniteImp : uint8_t { impCentimetre, impPixel, impInch };
// The direction of a document-size conversion.
enum class TypeUniteConversion : uint8_t { MillimetreEnPixel, PixelEnMillimetre };
enum class TypeAxeImp : uint8_t { impAbscisse, impOrdonnee };
using TypeMillimetres = long double;

class TConvertisseurUnitesImp
{
public:
    // A device of this resolution (pixels per inch, cx horizontal, cy vertical). A resolution of
    // 0 or less on either axis is no device: both axes take the screen's.
    explicit TConvertisseurUnitesImp(QSize APixelsPerInchPrinter);
    // No device: the screen's resolution.
    TConvertisseurUnitesImp();
    // The device a painter draws on.
    static TConvertisseurUnitesImp SurAppareil(const QPaintDevice& AAppareil);
    // The default printer; the screen when no printer is installed.
    static TConvertisseurUnitesImp SurImprimante(const IImprimantes& AImprimantes);

    QSize PixelsPerInchPrinter() const { return FPixelsPerInchPrinter; }
    QSize PixelsPerInchScreenConverti() const { return FPixelsPerInchScreen; }

    int32_t InchesEnPixelsX(long double AInches) const;
    int32_t InchesEnPixelsY(long double AInches) const;
    int32_t CentimetresEnPixelsX(long double ACms) const;
    int32_t CentimetresEnPixelsY(long double ACms) const;
    // Typographic points (1/72 inch) to vertical pixels.
    int32_t PicasEnPixelsY(long double APicas) const;
    long double PixelsYEnPicas(int32_t APix) const;
    // Device pixels to tenths of a millimetre (254 per inch): callers divide by 100 for
    // centimetres.
    long double PixelsEnMillimetresX(int32_t APix) const;
    long double PixelsEnMillimetresY(int32_t APix) const;
    // Millimetres to screen pixels.
    int32_t MillimetresEnPixelsEcranX(long double AMms) const;
    int32_t MillimetresEnPixelsEcranY(long double AMms) const;
    // Screen pixels to millimetres.
    long double PixelsEcranXEnMillimetres(int32_t APix) const;
    long double PixelsEcranYEnMillimetres(int32_t APix) const;
    // Device pixels to screen pixels, rounded.
    int32_t PixelsEnPixelsEcranX(int32_t APix) const;
    int32_t PixelsEnPixelsEcranY(int32_t APix) const;
    // Screen pixels to device pixels, rounded down.
    int32_t PixelsEcranEnPixelsX(int32_t APix) const;
    int32_t PixelsEcranEnPixelsY(int32_t APix) const;

    // The screen's resolution now (96 on a machine without screen).
    static QSize PixelsPerInchScreen();
    // The resolution of a simulated device.
    static constexpr int32_t PixelsPerInchSimule = 600;

private:
    QSize FPixelsPerInchPrinter;
    QSize FPixelsPerInchScreen;
};

// The converter of the pages being generated, null outside a generation.
const TConvertisseurUnitesImp* ConvertisseurCourant();
// The converter of the pages being generated; raises EInvalidOperation when none is published
// (asking for pixels outside a generation is a programming error).
const TConvertisseurUnitesImp& DonnerConvertisseurCourant();

// Publishes a converter for its own lifetime, then puts the former one back.
class TPublicationConvertisseur
{
public:
    explicit TPublicationConvertisseur(const TConvertisseurUnitesImp& AConvertisseur);
    ~TPublicationConvertisseur();
    TPublicationConvertisseur(const TPublicationConvertisseur&) = delete;
    TPublicationConvertisseur& operator=(const TPublicationConvertisseur&) = delete;

private:
    const TConvertisseurUnitesImp* FPrecedent;
};

} // namespace orv

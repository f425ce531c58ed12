/*
 * Converts lengths through two resolutions fixed at construction, the device's and the screen's,
 * using the width for X and the height for Y. Conversions to pixels give whole numbers, while
 * those to physical units stay unrounded. Apart from the conversions, the code keeps one current
 * converter, which a TPublicationConvertisseur sets for its lifetime and which drawing code reads
 * without being handed it.
 */
#include "printing/plateforme/ConvertisseurUnitesImp.h"

#include "printing/plateforme/ArrondiImpression.h"
#include "printing/plateforme/Imprimantes.h"
#include "printing/plateforme/Messages.h"

#include "platform/rtl/Exception.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>

#include <cmath>

namespace orv {

namespace {

// Inches in a centimetre.
constexpr long double PoucesParCentimetre = 1.0L / 2.54L;
constexpr long double PoucesParPoint = 1.0L / 72.0L;
constexpr int32_t ResolutionEcranSansEcran = 96;

// Not owned: the address of an object that must outlive its publication.
const TConvertisseurUnitesImp* GConvertisseurCourant = nullptr;

QSize ResolutionOuEcran(QSize AResolution)
{
    // One bad axis discards both, so that a device resolution is never mixed with the screen's.
    if (AResolution.width() <= 0 || AResolution.height() <= 0)
        return TConvertisseurUnitesImp::PixelsPerInchScreen();
    return AResolution;
}

} // namespace

TConvertisseurUnitesImp::TConvertisseurUnitesImp(QSize APixelsPerInchPrinter)
    : FPixelsPerInchPrinter(ResolutionOuEcran(APixelsPerInchPrinter)), FPixelsPerInchScreen(PixelsPerInchScreen())
{
}

// A default QSize is -1 by -1, which ResolutionOuEcran replaces by the screen's resolution;
// SurImprimante relies on the same when there is no default printer.
TConvertisseurUnitesImp::TConvertisseurUnitesImp() : TConvertisseurUnitesImp(QSize()) {}

TConvertisseurUnitesImp TConvertisseurUnitesImp::SurAppareil(const QPaintDevice& AAppareil)
{
    return TConvertisseurUnitesImp(QSize(AAppareil.logicalDpiX(), AAppareil.logicalDpiY()));
}

TConvertisseurUnitesImp TConvertisseurUnitesImp::SurImprimante(const IImprimantes& AImprimantes)
{
    const std::optional<TInfosImprimante> imprimante = AImprimantes.ImprimanteParDefaut();
    return TConvertisseurUnitesImp(imprimante ? imprimante->PixelsParPouce : QSize());
}

QSize TConvertisseurUnitesImp::PixelsPerInchScreen()
{
    // Screens exist only under a QGuiApplication. With a plain QCoreApplication, or no application
    // at all, the cast gives null and 96 is used; the primary screen may also be null.
    const QScreen* ecran = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                               ? QGuiApplication::primaryScreen()
                               : nullptr;
    if (!ecran)
        return QSize(ResolutionEcranSansEcran, ResolutionEcranSansEcran);
    const QSize r(qRound(ecran->logicalDotsPerInchX()), qRound(ecran->logicalDotsPerInchY()));
    return r.width() > 0 && r.height() > 0 ? r : QSize(ResolutionEcranSansEcran, ResolutionEcranSansEcran);
}

int32_t TConvertisseurUnitesImp::InchesEnPixelsX(long double AInches) const
{
    return ArrondirImp(AInches * FPixelsPerInchPrinter.width());
}

int32_t TConvertisseurUnitesImp::InchesEnPixelsY(long double AInches) const
{
    return ArrondirImp(AInches * FPixelsPerInchPrinter.height());
}

int32_t TConvertisseurUnitesImp::CentimetresEnPixelsX(long double ACms) const
{
    // At 600 per inch, 1 cm is 600 / 2.54 = 236.22, so 236 pixels.
    return ArrondirImp(ACms * FPixelsPerInchPrinter.width() * PoucesParCentimetre);
}

int32_t TConvertisseurUnitesImp::CentimetresEnPixelsY(long double ACms) const
{
    return ArrondirImp(ACms * FPixelsPerInchPrinter.height() * PoucesParCentimetre);
}

int32_t TConvertisseurUnitesImp::PicasEnPixelsY(long double APicas) const
{
    // At 600 per inch, 12 points are 12 / 72 × 600 = 100 pixels; PixelsYEnPicas turns 100 back
    // into 12.
    return ArrondirImp(APicas * PoucesParPoint * FPixelsPerInchPrinter.height());
}

long double TConvertisseurUnitesImp::PixelsYEnPicas(int32_t APix) const
{
    return APix / (FPixelsPerInchPrinter.height() * PoucesParPoint);
}

long double TConvertisseurUnitesImp::PixelsEnMillimetresX(int32_t APix) const
{
    // The result is in tenths of a millimetre despite the name: 600 pixels at 600 per inch give
    // 254, one inch.
    return APix * 2.54L * 100 / FPixelsPerInchPrinter.width();
}

long double TConvertisseurUnitesImp::PixelsEnMillimetresY(int32_t APix) const
{
    return APix * 2.54L * 100 / FPixelsPerInchPrinter.height();
}

int32_t TConvertisseurUnitesImp::MillimetresEnPixelsEcranX(long double AMms) const
{
    // The factor 0.1 brings millimetres to centimetres: 25.4 mm on a screen of 96 per inch give 96
    // pixels.
    return ArrondirImp(AMms * 0.1L * FPixelsPerInchScreen.width() * PoucesParCentimetre);
}

int32_t TConvertisseurUnitesImp::MillimetresEnPixelsEcranY(long double AMms) const
{
    return ArrondirImp(AMms * 0.1L * FPixelsPerInchScreen.height() * PoucesParCentimetre);
}

long double TConvertisseurUnitesImp::PixelsEcranXEnMillimetres(int32_t APix) const
{
    return APix * 10 / PoucesParCentimetre / FPixelsPerInchScreen.width();
}

long double TConvertisseurUnitesImp::PixelsEcranYEnMillimetres(int32_t APix) const
{
    return APix * 10 / PoucesParCentimetre / FPixelsPerInchScreen.height();
}

int32_t TConvertisseurUnitesImp::PixelsEnPixelsEcranX(int32_t APix) const
{
    // The cast keeps the division from truncating before the rounding: 5 pixels from 600 to 96 per
    // inch are 0.8, so 1, where integers would give 0.
    return ArrondirImp(static_cast<long double>(APix) * FPixelsPerInchScreen.width() / FPixelsPerInchPrinter.width());
}

int32_t TConvertisseurUnitesImp::PixelsEnPixelsEcranY(int32_t APix) const
{
    return ArrondirImp(static_cast<long double>(APix) * FPixelsPerInchScreen.height() /
                       FPixelsPerInchPrinter.height());
}

int32_t TConvertisseurUnitesImp::PixelsEcranEnPixelsX(int32_t APix) const
{
    // Rounded down, unlike the other way: from 96 to 600 per inch, 3 screen pixels are 18.75 and
    // give 18, not 19. Negative values also go down: -1 is -6.25 and gives -7.
    return static_cast<int32_t>(
        std::floor(static_cast<long double>(APix) * FPixelsPerInchPrinter.width() / FPixelsPerInchScreen.width()));
}

int32_t TConvertisseurUnitesImp::PixelsEcranEnPixelsY(int32_t APix) const
{
    return static_cast<int32_t>(std::floor(static_cast<long double>(APix) * FPixelsPerInchPrinter.height() /
                                           FPixelsPerInchScreen.height()));
}

const TConvertisseurUnitesImp* ConvertisseurCourant()
{
    return GConvertisseurCourant;
}

const TConvertisseurUnitesImp& DonnerConvertisseurCourant()
{
    // Code that can do without a converter calls ConvertisseurCourant and tests for null instead.
    if (!GConvertisseurCourant)
        throw EInvalidOperation(QString::fromUtf8(KMsgAucunConvertisseurCourant));
    return *GConvertisseurCourant;
}

// Keeping the former converter lets publications nest: an inner one hides the outer one until it
// ends. They must therefore end in the reverse order of their creation, as local objects do.
TPublicationConvertisseur::TPublicationConvertisseur(const TConvertisseurUnitesImp& AConvertisseur)
    : FPrecedent(GConvertisseurCourant)
{
    GConvertisseurCourant = &AConvertisseur;
}

TPublicationConvertisseur::~TPublicationConvertisseur()
{
    // Runs also when an exception leaves the scope, so an interrupted generation does not leave
    // its converter published.
    GConvertisseurCourant = FPrecedent;
}

} // namespace orv

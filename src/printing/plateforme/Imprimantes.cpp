/*
 * Describes the default printer from a QPrinter built for each question, so nothing is remembered
 * between calls and settings applied to another QPrinter object do not show.
 */
#include "printing/plateforme/Imprimantes.h"

#include "printing/plateforme/FormatsPapier.h"

#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace orv {

namespace {

class TImprimantesSysteme : public IImprimantes
{
public:
    std::optional<TInfosImprimante> ImprimanteParDefaut() const override
    {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return std::nullopt;
        // Serves only to measure, in high resolution because the sheet and page rectangles are
        // counted in pixels of that resolution.
        QPrinter imprimante(info, QPrinter::HighResolution);
        if (!imprimante.isValid())
            return std::nullopt;
        TInfosImprimante r;
        r.Nom = info.printerName();
        r.PixelsParPouce = QSize(imprimante.logicalDpiX(), imprimante.logicalDpiY());
        const QRectF papier = imprimante.paperRect(QPrinter::DevicePixel);
        const QRectF page = imprimante.pageRect(QPrinter::DevicePixel);
        r.TaillePapier = papier.size().toSize();
        // The rectangle is placed on the sheet, not at 0: its left and top are the unprintable
        // margins that DecalagePhysique() returns.
        r.RectPage = TRect::DepuisQRect(page.toRect());
        for (const QPageSize& format : info.supportedPageSizes()) {
            const int16_t numero = NumeroPapierDePageSize(format.id());
            // 0 means the format has no Windows number, so it cannot be offered.
            if (numero != 0)
                r.FormatsPapier.append({numero, format.name()});
        }
        return r;
    }
    QStringList NomsImprimantes() const override { return QPrinterInfo::availablePrinterNames(); }
};

} // namespace

const IImprimantes& ImprimantesSysteme()
{
    // Holds no state, so a single constant instance serves all callers.
    static const TImprimantesSysteme imprimantes;
    return imprimantes;
}

} // namespace orv

/*
 * Keeps one QPrinter alive between calls, so that settings written into it still hold when a job
 * starts. Each operation that needs the printer gets it from Imprimante(), which follows the
 * user's choice or the default printer and builds a new QPrinter only when the name changes. A job
 * borrows that same QPrinter and paints on it from its start until it is ended or abandoned, so
 * the job must be over before the printer changes.
 */
#include "printing/plateforme/ImprimanteCourante.h"

#include "platform/rtl/Possede.h"
#include "printing/plateforme/FormatsPapier.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace orv {

namespace {

class TTravailImprimante : public ITravailImpression
{
public:
    explicit TTravailImprimante(QPrinter& AImprimante) : FImprimante(AImprimante) {}
    // A job let go without Terminer() is dropped, not printed. After Terminer(), or when
    // Commencer() failed, the painter is inactive and nothing is left to abort.
    ~TTravailImprimante() override
    {
        if (FPeintre.isActive())
            Abandonner();
    }

    bool Commencer() { return FPeintre.begin(&FImprimante); }
    QPainter& Peintre() override { return FPeintre; }
    QSize TaillePage() const override { return FImprimante.pageRect(QPrinter::DevicePixel).size().toSize(); }
    int32_t Resolution() const override { return FImprimante.resolution(); }
    bool NouvellePage() override { return FImprimante.newPage(); }
    bool Terminer() override { return FPeintre.end(); }
    void Abandonner() override
    {
        // Aborted while the painter is still active, because ending the painter is what completes
        // a job.
        FImprimante.abort();
        if (FPeintre.isActive())
            FPeintre.end();
    }

private:
    QPrinter& FImprimante;
    QPainter FPeintre;
};

class TImprimanteCouranteSysteme : public IImprimanteCourante
{
public:
    std::optional<TInfosImprimante> ImprimanteParDefaut() const override
    {
        // Measures come from the kept QPrinter, so paper, orientation and resolution set by
        // AppliquerReglages() show in them.
        QPrinter* imprimante = Imprimante();
        if (!imprimante)
            return std::nullopt;
        TInfosImprimante r;
        r.Nom = imprimante->printerName();
        r.PixelsParPouce = QSize(imprimante->logicalDpiX(), imprimante->logicalDpiY());
        r.TaillePapier = imprimante->paperRect(QPrinter::DevicePixel).size().toSize();
        r.RectPage = TRect::DepuisQRect(imprimante->pageRect(QPrinter::DevicePixel).toRect());
        for (const QPageSize& format : QPrinterInfo(*imprimante).supportedPageSizes()) {
            const int16_t numero = NumeroPapierDePageSize(format.id());
            // Formats without a Windows number are left out, since saved settings could not name
            // them.
            if (numero != 0)
                r.FormatsPapier.append({numero, format.name()});
        }
        return r;
    }
    QStringList NomsImprimantes() const override { return QPrinterInfo::availablePrinterNames(); }

    std::optional<TReglagesImprimante> Reglages() const override
    {
        QPrinter* imprimante = Imprimante();
        if (!imprimante)
            return std::nullopt;
        TReglagesImprimante r;
        r.NomImprimante = imprimante->printerName();
        r.FormatPapier = NumeroPapierDePageSize(imprimante->pageLayout().pageSize().id());
        r.NbCopies = imprimante->copyCount();
        r.CopiesTriees = imprimante->collateCopies();
        r.Resolution = imprimante->resolution();
        r.Orientation = imprimante->pageLayout().orientation() == QPageLayout::Landscape
                            ? TPrinterOrientation::poLandscape
                            : TPrinterOrientation::poPortrait;
        return r;
    }

    void AppliquerReglages(const TReglagesImprimante& AReglages) override
    {
        QPrinter* imprimante = Imprimante();
        // Settings saved before another printer was chosen must not end up on the new one.
        if (!imprimante || imprimante->printerName() != AReglages.NomImprimante)
            return;
        if (AReglages.FormatPapier != 0) {
            const QPageSize::PageSizeId id = PageSizeDeNumeroPapier(AReglages.FormatPapier);
            // A number Qt does not know leaves the current paper as it is.
            if (id != QPageSize::Custom)
                imprimante->setPageSize(QPageSize(id));
        }
        // At least one copy: 0 or a negative count becomes 1.
        imprimante->setCopyCount(std::max(1, AReglages.NbCopies));
        imprimante->setCollateCopies(AReglages.CopiesTriees);
        if (AReglages.Resolution > 0)
            imprimante->setResolution(AReglages.Resolution);
        imprimante->setPageOrientation(AReglages.Orientation == TPrinterOrientation::poLandscape
                                           ? QPageLayout::Landscape
                                           : QPageLayout::Portrait);
    }

    Possede<ITravailImpression> CommencerTravail(const QString& ATitre) override
    {
        QPrinter* imprimante = Imprimante();
        if (!imprimante)
            return nullptr;
        // Set before the painter begins, since that is when the job is opened under its name.
        imprimante->setDocName(ATitre);
        auto travail = FairePossede<TTravailImprimante>(*imprimante);
        // Begins the first sheet too: the caller draws at once and calls NouvellePage() only from
        // the second sheet on.
        if (!travail->Commencer())
            return nullptr;
        return travail;
    }

    bool ChoisirImprimante(const QString& ANom) override
    {
        // An empty name is refused because an empty FNomChoisi stands for the default printer.
        if (ANom.isEmpty() || QPrinterInfo::printerInfo(ANom).isNull())
            return false;
        // Only the name changes here; the QPrinter is replaced at the next call to Imprimante().
        FNomChoisi = ANom;
        return true;
    }

private:
    // The printer the user chose while it exists, else the default printer; made again when it
    // changed; null without one.
    QPrinter* Imprimante() const
    {
        // Looked up at each call: if the chosen printer disappears the default one serves, and as
        // the name is kept, the chosen one serves again when it returns.
        QPrinterInfo info = FNomChoisi.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(FNomChoisi);
        if (info.isNull())
            info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            FImprimante.reset();
            return nullptr;
        }
        // Rebuilding resets copies, paper, orientation and resolution to the printer's own, so the
        // QPrinter is kept as long as the name is the same.
        if (!FImprimante || FImprimante->printerName() != info.printerName())
            FImprimante = FairePossede<QPrinter>(info, QPrinter::HighResolution);
        return FImprimante->isValid() ? FImprimante.get() : nullptr;
    }

    // Mutable because const questions such as Reglages() may have to build or replace it.
    mutable Possede<QPrinter> FImprimante;
    QString FNomChoisi;
};

} // namespace

IImprimanteCourante& ImprimanteCouranteSysteme()
{
    // One instance for the whole process: all callers share the chosen printer and its settings.
    static TImprimanteCouranteSysteme imprimante;
    return imprimante;
}

} // namespace orv

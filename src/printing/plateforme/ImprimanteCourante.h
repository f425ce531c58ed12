#pragma once
// The printer jobs go to: the default printer with the settings a job changes (paper, copies,
// collation, resolution, orientation), read and written as one value so that a target saves
// them before its job and puts them back after it, and the jobs themselves, one painter each.
// Without a printer there are no settings and no job. The program prints through
// ImprimanteCouranteSysteme() (a QPrinter in high resolution); tests hand in a fake that
// records its jobs.
//
//   IImprimanteCourante& imprimante = ImprimanteCouranteSysteme();
//   const std::optional<TReglagesImprimante> avant = imprimante.Reglages();
//   Possede<ITravailImpression> travail = imprimante.CommencerTravail("Emplois_6e_A");
//   page.Rejouer(travail->Peintre(), double(travail->Resolution()) / page.PixelsParPouce());
//   travail->Terminer();

#include "platform/rtl/Possede.h"
#include "printing/plateforme/Imprimantes.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QPainter;

namespace orv {

// The settings of a printer a job changes. Equal values are the same settings of the same
// printer.
struct TReglagesImprimante
{
    // The printer they belong to.
    QString NomImprimante;
    // The Windows paper number (9 for A4), 0 for a size without one.
    int16_t FormatPapier = 0;
    int32_t NbCopies = 1;
    bool CopiesTriees = false;
    // Pixels per inch; 0 leaves the printer's own.
    int32_t Resolution = 0;
    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;

    bool operator==(const TReglagesImprimante&) const = default;
};

// One printer job: pages are drawn with its painter in device pixels, one sheet after the
// other.
class ITravailImpression
{
public:
    virtual ~ITravailImpression() = default;
    virtual QPainter& Peintre() = 0;
    // The printable page in device pixels in the job's orientation, and the resolution.
    virtual QSize TaillePage() const = 0;
    virtual int32_t Resolution() const = 0;
    // The next sheet; false when the printer refused it.
    virtual bool NouvellePage() = 0;
    // Ends the job and sends it; false when the printer refused it.
    virtual bool Terminer() = 0;
    // Drops the job: nothing is printed.
    virtual void Abandonner() = 0;
};

class IImprimanteCourante : public IImprimantes
{
public:
    // The default printer's current settings; nothing without a printer.
    virtual std::optional<TReglagesImprimante> Reglages() const = 0;
    // Writes the settings into the default printer when they are that printer's (same name);
    // settings of another printer change nothing. A paper or resolution of 0 keeps the
    // printer's.
    virtual void AppliquerReglages(const TReglagesImprimante& AReglages) = 0;
    // A job of that title on the default printer with its current settings; null when there is
    // no printer or it refused the job.
    virtual Possede<ITravailImpression> CommencerTravail(const QString& ATitre) = 0;
    // Makes the named printer the one jobs go to from now on (the user chose it in the system
    // print dialog); false, nothing changed, for a printer this machine does not have. A printer
    // that cannot be changed refuses every name.
    virtual bool ChoisirImprimante(const QString& ANom)
    {
        (void)ANom;
        return false;
    }
};

// The machine's default printer; its settings live as long as the process, as a printer
// driver's do.
IImprimanteCourante& ImprimanteCouranteSysteme();

} // namespace orv

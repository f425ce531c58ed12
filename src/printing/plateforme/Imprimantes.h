#pragma once
// The installed printers as the print engine sees them: the default printer's resolution, its
// sheet and printable area in device pixels, and the paper formats it offers with their Windows
// paper numbers (the numbers the saved print settings keep). No printer at all is a normal
// state: the default printer is then absent, and whoever needs a resolution takes the screen's.
// The program reads the machine's printers (ImprimantesSysteme); tests hand in a fake.

#include "printing/plateforme/Rect.h"

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace orv {

enum class TPrinterOrientation : uint8_t { poPortrait, poLandscape };

struct TFormatPapierImprimante
{
    // The Windows paper number (9 for A4).
    int16_t Numero = 0;
    QString Nom;
    bool operator==(const TFormatPapierImprimante&) const = default;
};

struct TInfosImprimante
{
    QString Nom;
    // Horizontal and vertical resolution, pixels per inch.
    QSize PixelsParPouce;
    // The whole sheet in device pixels.
    QSize TaillePapier;
    // The printable area on the sheet, in device pixels; its top-left corner is the printer's
    // physical offset.
    TRect RectPage;
    QList<TFormatPapierImprimante> FormatsPapier;

    QPoint DecalagePhysique() const { return QPoint(RectPage.Left, RectPage.Top); }
};

class IImprimantes
{
public:
    virtual ~IImprimantes() = default;
    // The default printer, or nothing when no printer is installed.
    virtual std::optional<TInfosImprimante> ImprimanteParDefaut() const = 0;
    // The names of the installed printers, none when there is none.
    virtual QStringList NomsImprimantes() const = 0;
};

// The machine's printers, read from the platform's print system at each question.
const IImprimantes& ImprimantesSysteme();

} // namespace orv

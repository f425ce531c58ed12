#pragma once
// The rules a label sheet obeys, over the label options and the paper (in tenths of a
// millimetre, in the report's orientation): what length the margins and gutters leave across and
// down, whether the labels of a line or a column fit (a total within 1 % above that length still
// fits), the label size fitted to the labels of a line or column, how many labels of a size fit,
// the margin two opposite margins may reach (two thirds of the paper's smaller side together) and
// the label size the sheet accepts. Margins are kept in centimetres, gutters in centimetres too:
// their tenths of a millimetre are truncated before any computation.
//
//   TGeometrieEtiquettes g(options, QSize(2100, 2970));    // A4 portrait
//   if (!g.EnAdequation(TSensEtiquettes::Horizontal)) g.AjusterTaille(TSensEtiquettes::Horizontal);

#include <QSize>
#include <QString>

#include <cstdint>

namespace orv {

class TOptionsImprimableEtiquette;

enum class TSensEtiquettes : uint8_t { Horizontal, Vertical };

// The smallest label side, in tenths of a millimetre (10 mm).
inline constexpr int32_t TailleMinimaleEtiquette10eMM = 100;

class TGeometrieEtiquettes
{
public:
    // The options are not owned and outlive this object.
    TGeometrieEtiquettes(TOptionsImprimableEtiquette& AOptions, QSize APapier10eMM);

    void SetPapier(QSize APapier10eMM) { FPapier = APapier10eMM; }
    QSize Papier() const { return FPapier; }

    // The paper less both margins of that direction, in tenths of a millimetre.
    int32_t LongueurSansMarges(TSensEtiquettes ASens) const;
    // Less also the gutters between the labels of a line (or column).
    int32_t LongueurDisponible(TSensEtiquettes ASens) const;
    // The labels of a line (or column) and their gutters fit in the paper less the margins.
    bool EnAdequation(TSensEtiquettes ASens) const;
    // They fit only thanks to the tolerance: their total passes the paper less the margins.
    bool EnAdequationDansMargeErreur(TSensEtiquettes ASens) const;
    // How many labels of size ASize with gutter AGouttiere fit in ALongueur (at least 1).
    static int32_t NombreQuiTient(int32_t ALongueur, int32_t ATaille, int32_t AGouttiere);

    int32_t Nombre(TSensEtiquettes ASens) const;
    void SetNombre(TSensEtiquettes ASens, int32_t ANombre);
    int32_t Taille(TSensEtiquettes ASens) const;
    void SetTaille(TSensEtiquettes ASens, int32_t A10eMM);
    // The gutter between two labels of a line (vertical) or of a column (horizontal), in tenths.
    int32_t Gouttiere10eMM(TSensEtiquettes ASens) const;

    // The label side fitted to the available length divided by the labels of that direction;
    // false when that is under 10 mm: the side is then 10 mm and the count recomputed.
    bool AjusterTaille(TSensEtiquettes ASens);
    // The count of that direction as many labels as fit in the paper less the margins.
    void RecalculerNombre(TSensEtiquettes ASens);
    // The value a margin (slot 0 left, 1 top, 2 right, 3 bottom) may take, in millimetres: with
    // its opposite, at most two thirds of the paper's smaller side.
    long double MargeAdmise(int ASlot, long double AMillimetres) const;
    // Whether a label side of A10eMM is between 10 mm and the available length; AMax receives
    // that length.
    bool TailleAdmise(TSensEtiquettes ASens, int32_t A10eMM, int32_t& AMax) const;
    // "soit une seule étiquette" or "soit un total de N étiquettes".
    QString TexteTotal() const;

private:
    TOptionsImprimableEtiquette& FOptions;
    QSize FPapier;
};

} // namespace orv

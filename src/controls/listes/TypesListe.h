#pragma once
// The value types of the multi-column list: cell coordinates and ranges, the geometry of one
// layout, the drag states, the option sets and the exception the list raises.

#include "controls/socle/ScrollStyle.h"

#include <QString>

#include <cstdint>
#include <stdexcept>

namespace orv {

// A cell: column X, row Y; (-1, -1) is no cell.
struct TListCoord
{
    int32_t X = -1;
    int32_t Y = -1;
    friend bool operator==(const TListCoord&, const TListCoord&) = default;
};

// A range of cells, bounds included.
struct TListRect
{
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
    TListCoord TopLeft() const { return {Left, Top}; }
    TListCoord BottomRight() const { return {Right, Bottom}; }
    friend bool operator==(const TListRect&, const TListRect&) = default;
};

// The geometry of one layout, in pixels or cell indexes.
struct TListOzMDrawInfo
{
    int32_t EffectiveHorzLineWidth = 0; // the vertical line after each column
    int32_t EffectiveVertLineWidth = 0; // the horizontal line after each row
    int32_t FixedBoundaryX = 0;
    int32_t FixedBoundaryY = 0;
    int32_t ListBoundaryX = 0;
    int32_t ListBoundaryY = 0;
    int32_t CoinFixeDroitX = 0; // left edge of the columns pinned at the right
    int32_t CoinFixeDroitY = 0;
    int32_t ListHeight = 0;
    int32_t ListWidth = 0;
    int32_t LastFullVisibleCol = 0;
    int32_t LastFullVisibleRow = 0;
    int32_t FullVisBoundaryX = 0;
    int32_t FullVisBoundaryY = 0;
};

// What a mouse drag is doing.
enum class TListState : uint8_t { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };

// Grid options, as bits of a set.
using TListOptions = uint32_t;
inline constexpr TListOptions goFixedVertLine = 0x1;
inline constexpr TListOptions goFixedHorzLine = 0x2;
inline constexpr TListOptions goVertLine = 0x4;
inline constexpr TListOptions goHorzLine = 0x8;
inline constexpr TListOptions goRangeSelect = 0x10;
inline constexpr TListOptions goRowSizing = 0x20;
inline constexpr TListOptions goColSizing = 0x40;
inline constexpr TListOptions goRowMoving = 0x80;
inline constexpr TListOptions goColMoving = 0x100;
inline constexpr TListOptions goEditing = 0x200;
inline constexpr TListOptions goTabs = 0x400;
inline constexpr TListOptions goThumbTracking = 0x800;
inline constexpr TListOptions OptionsListeParDefaut = 0x81F;

// The list's own options, as bits of a set; the same set records the action under way.
using TOzMOptions = uint32_t;
inline constexpr TOzMOptions AvecMultiSelec = 0x1;
inline constexpr TOzMOptions AvecCreation = 0x2;
inline constexpr TOzMOptions AvecSuppression = 0x4;
inline constexpr TOzMOptions AvecModification = 0x8;
inline constexpr TOzMOptions SansSelection = 0x10;
inline constexpr TOzMOptions AvecToggle = 0x20;
inline constexpr TOzMOptions AvecDeplacement = 0x40;
using TListOzMModeState = TOzMOptions;

// The picture drawn in the creation row.
enum class TCreateBitmap : uint8_t { cbNone, cbIndicators, cbPlus, cbCustom };

// The state of a drawn cell, as bits of a set.
using TListOzMDrawState = uint8_t;
inline constexpr TListOzMDrawState EtatCelluleSelectionnee = 0x1;
inline constexpr TListOzMDrawState EtatCelluleFixe = 0x2;

// The light borders of a title cell its column leaves out, for a title that spans the cell above
// (no top border) or the cell to its left (no left border).
inline constexpr uint32_t BordTitreHaut = 0x1;
inline constexpr uint32_t BordTitreGauche = 0x2;

enum class TBorderStyle : uint8_t { bsNone, bsSingle };

// The key that ended an in-place input.
enum class TypeToucheDeValidation : uint8_t {
    tvAucune,
    tvRetour,
    tvTabulationAvant,
    tvTabulationArriere,
    tvFlecheHaut,
    tvFlecheBas,
    tvDebut,
    tvFin,
    tvPageHaut,
    tvPageBas,
    tvFlecheGauche,
    tvFlecheDroite
};

// Every error of the list: a message only.
class EInvalidListOperation : public std::runtime_error
{
public:
    explicit EInvalidListOperation(const QString& AMessage) : std::runtime_error(AMessage.toStdString()), FMessage(AMessage) {}
    const QString& Message() const { return FMessage; }

private:
    QString FMessage;
};

} // namespace orv

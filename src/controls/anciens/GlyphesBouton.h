#pragma once
// The pictures of the speed button: a horizontal strip of up to four cells, one per state,
// turned into masked state images kept in image lists that every button whose cells have the
// same size shares; and the layout of glyph and caption inside a button.

#include "platform/rtl/Possede.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QFontMetrics;
class QPainter;
class QPalette;

namespace orv {

enum class TOzMButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom, blGlyphCenter };
enum class TOzMButtonAlign : uint8_t { baLeft, baRight, baTop, baBottom, baCenter };
// In this order: the order of the strip's cells, the images and the face colours.
enum class TOzMButtonState : uint8_t { bsUp, bsDisabled, bsDown, bsExclusive };

// Images of one size in slots; a released slot is kept for the next image.
class TGlyphList
{
public:
    TGlyphList(int ALargeur, int AHauteur) : FTaille(ALargeur, AHauteur) {}
    QSize Taille() const { return FTaille; }
    // The image with the pixels of AMasque made transparent; answers its slot.
    int AddMasked(const QImage& AImage, const QColor& AMasque);
    void Delete(int AIndex);
    const QPixmap& Image(int AIndex) const { return FImages[size_t(AIndex)]; }
    int Count() const { return FCount; }

private:
    int AllocateSlot();
    QSize FTaille;
    std::vector<QPixmap> FImages;
    std::vector<bool> FUsed;
    int FCount = 0;
};

// The image lists of the process, one per image size, alive while a glyph holder uses them.
class TGlyphCache
{
public:
    // The list of that size, made when there is none.
    TGlyphList& GetList(int ALargeur, int AHauteur);
    // Frees the list when it holds no image any more.
    void ReturnList(TGlyphList* AList);
    bool Empty() const { return FListes.empty(); }
    int NombreListes() const { return int(FListes.size()); }

    // The cache the glyph holders share; made by the first, freed with the last.
    static std::shared_ptr<TGlyphCache> Partage();
    // The shared cache when one lives, else nil (for the tests and benches that count lists).
    static std::shared_ptr<TGlyphCache> Courant();

private:
    std::vector<Possede<TGlyphList>> FListes;
};

// The system colours the disabled images are drawn in.
struct TCouleursSysteme
{
    QColor Face;
    QColor Lumiere;
    QColor Ombre;
    static TCouleursSysteme De(const QPalette& APalette);
};

// The strip of a button and its state images.
class TButtonGlyph
{
public:
    TButtonGlyph();
    ~TButtonGlyph();
    TButtonGlyph(const TButtonGlyph&) = delete;
    TButtonGlyph& operator=(const TButtonGlyph&) = delete;

    const QImage& Original() const { return FOriginal; }
    // Takes a copy of the strip; a strip of 1 to 4 square cells gives the cell count.
    void SetGlyph(const QImage& AStrip);
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int ANombre);
    QColor TransparentColor() const { return FTransparentColor; }
    void SetTransparentColor(const QColor& ACouleur);
    QSize TailleCellule() const;

    // Builds (once) the image of the state; −1 without a strip.
    int CreateStateImage(TOzMButtonState AEtat, const TCouleursSysteme& ACouleurs);
    // The built image of the state, null when none.
    QPixmap ImageEtat(TOzMButtonState AEtat, const TCouleursSysteme& ACouleurs);
    void ReleaseImages();

    std::function<void()> OnChange;

private:
    void StripChanged();
    TOzMButtonState EtatImage(TOzMButtonState AEtat) const;

    std::shared_ptr<TGlyphCache> FCache;
    QImage FOriginal;
    TGlyphList* FGlyphList = nullptr;
    std::array<int, 4> FIndexs{-1, -1, -1, -1};
    QColor FTransparentColor{0x80, 0x80, 0x00};
    int FNumGlyphs = 1;
};

// What places glyph and caption in a button.
struct TParametresDisposition
{
    QRect Client;
    QPoint Decalage;
    QString Legende;
    QSize Cellule;
    TOzMButtonLayout Layout = TOzMButtonLayout::blGlyphLeft;
    bool WordWrap = false;
    TOzMButtonAlign GlyphAlign = TOzMButtonAlign::baCenter;
    TOzMButtonAlign CaptionAlign = TOzMButtonAlign::baCenter;
    // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter.
    int CaptionAlignment = 0x0001;
    int GlyphHorizMargin = -1;
    int GlyphVertMargin = -1;
    int CaptionHorizMargin = -1;
    int CaptionVertMargin = -1;
    int Spacing = 4;
    bool DroiteAGauche = false;
};

struct TDispositionBouton
{
    QPoint Glyphe;
    QRect Legende;
};

// The glyph's top-left corner and the caption's rectangle.
TDispositionBouton CalculerDisposition(const TParametresDisposition& AParametres, const QFontMetrics& AMetriques);

} // namespace orv

/*
 * Cuts a strip picture into one masked pixmap per button state, and computes where glyph and
 * caption go in a button. A TButtonGlyph builds an image on first request, borrows the TGlyphList
 * of its cell size from the shared TGlyphCache and remembers the slot in FIndexs. A new strip,
 * cell count or transparent colour goes through ReleaseImages, which gives the slots back before
 * the list can be freed. CalculerDisposition stands apart: it keeps no state and works from its
 * parameters and the font metrics.
 */
#include "controls/anciens/GlyphesBouton.h"
#include "platform/rtl/Possede.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace orv {

namespace {

// The image with the pixels of the colour made transparent.
QImage Masquer(const QImage& AImage, const QColor& AMasque)
{
    QImage image = AImage.convertToFormat(QImage::Format_ARGB32);
    // Alpha is left out of the comparison, so only red, green and blue decide; a matching pixel
    // becomes 0, which is fully transparent.
    const QRgb masque = AMasque.rgb() & 0x00FFFFFFu;
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0x00FFFFFFu) == masque)
                ligne[x] = 0;
    }
    return image;
}

// Only a weak pointer is kept, so this static does not prolong the cache's life: once the last
// holder goes, lock() answers null.
std::weak_ptr<TGlyphCache>& CacheCourant()
{
    static std::weak_ptr<TGlyphCache> cache;
    return cache;
}

} // namespace

// Takes the first free slot before growing: with slots used, free, used it answers 1. FImages and
// FUsed grow together, so one index serves both.
int TGlyphList::AllocateSlot()
{
    const auto libre = std::find(FUsed.begin(), FUsed.end(), false);
    if (libre != FUsed.end()) {
        *libre = true;
        return int(libre - FUsed.begin());
    }
    FImages.emplace_back();
    FUsed.push_back(true);
    return int(FUsed.size()) - 1;
}

int TGlyphList::AddMasked(const QImage& AImage, const QColor& AMasque)
{
    const int slot = AllocateSlot();
    FImages[size_t(slot)] = QPixmap::fromImage(Masquer(AImage, AMasque));
    ++FCount;
    return slot;
}

// An index out of range or already free is ignored, which keeps FCount equal to the number of used
// slots. The pixmap stays in place until the slot is filled again.
void TGlyphList::Delete(int AIndex)
{
    if (AIndex >= 0 && size_t(AIndex) < FUsed.size() && FUsed[size_t(AIndex)]) {
        --FCount;
        FUsed[size_t(AIndex)] = false;
    }
}

TGlyphList& TGlyphCache::GetList(int ALargeur, int AHauteur)
{
    for (auto it = FListes.rbegin(); it != FListes.rend(); ++it)
        if ((*it)->Taille() == QSize(ALargeur, AHauteur))
            return **it;
    // Callers keep the address of the list, so each list is held through a pointer: growing the
    // vector moves the pointers, not the lists.
    FListes.push_back(FairePossede<TGlyphList>(ALargeur, AHauteur));
    return *FListes.back();
}

// The list is destroyed here when its count is 0, so the caller must drop its pointer afterwards,
// as ReleaseImages does. Null is accepted.
void TGlyphCache::ReturnList(TGlyphList* AList)
{
    if (AList && AList->Count() == 0)
        std::erase_if(FListes, [AList](const auto& l) { return l.get() == AList; });
}

std::shared_ptr<TGlyphCache> TGlyphCache::Partage()
{
    // The local shared pointer keeps a new cache alive until the caller holds it; the weak one
    // alone would let it die at once.
    std::shared_ptr<TGlyphCache> cache = CacheCourant().lock();
    if (!cache) {
        cache = std::make_shared<TGlyphCache>();
        CacheCourant() = cache;
    }
    return cache;
}

std::shared_ptr<TGlyphCache> TGlyphCache::Courant()
{
    return CacheCourant().lock();
}

TCouleursSysteme TCouleursSysteme::De(const QPalette& APalette)
{
    return {APalette.color(QPalette::Button), APalette.color(QPalette::Light), APalette.color(QPalette::Dark)};
}

TButtonGlyph::TButtonGlyph() : FCache(TGlyphCache::Partage()) {}

// The slots go back while FCache is still held; the members are destroyed only after this body.
TButtonGlyph::~TButtonGlyph()
{
    ReleaseImages();
}

QSize TButtonGlyph::TailleCellule() const
{
    if (FOriginal.isNull())
        return {0, 0};
    // FNumGlyphs stays between 1 and 4, so the division is defined. It rounds down: a strip 50
    // wide with 4 cells gives cells of 12, and the last 2 columns are not used.
    return {FOriginal.width() / FNumGlyphs, FOriginal.height()};
}

void TButtonGlyph::SetGlyph(const QImage& AStrip)
{
    ReleaseImages();
    FOriginal = AStrip;
    // The count is inferred only when the width is a multiple of the height: 64x16 gives 4, while
    // 80x16 would give 5 and falls back to 1. Other strips keep the current count.
    if (!FOriginal.isNull() && FOriginal.height() > 0 && FOriginal.width() % FOriginal.height() == 0) {
        const int n = FOriginal.width() / FOriginal.height();
        SetNumGlyphs(n > 4 ? 1 : n);
    }
    StripChanged();
}

void TButtonGlyph::SetNumGlyphs(int ANombre)
{
    // Zero and negative counts are ignored, larger ones are cut to 4. The cell width depends on
    // the count, so images already built no longer fit.
    if (ANombre != FNumGlyphs && ANombre > 0) {
        ReleaseImages();
        FNumGlyphs = std::min(ANombre, 4);
        StripChanged();
    }
}

void TButtonGlyph::SetTransparentColor(const QColor& ACouleur)
{
    if (ACouleur != FTransparentColor) {
        FTransparentColor = ACouleur;
        // Every built image goes: they were masked with the former colour.
        SetGlyph(QImage(FOriginal));
    }
}

void TButtonGlyph::StripChanged()
{
    // Released before the notification, so a handler that asks for an image gets one built from
    // the new strip.
    ReleaseImages();
    if (OnChange)
        OnChange();
}

// Can be called repeatedly: indexes at -1 are skipped and a null list is accepted. The slots must
// be deleted first, since ReturnList frees the list only at count 0; slots held by other buttons
// keep it alive.
void TButtonGlyph::ReleaseImages()
{
    for (int& index : FIndexs)
        if (index != -1) {
            if (FGlyphList)
                FGlyphList->Delete(index);
            index = -1;
        }
    if (FCache)
        FCache->ReturnList(FGlyphList);
    // The list may just have been destroyed, and the next strip may need another cell size.
    FGlyphList = nullptr;
}

TOzMButtonState TButtonGlyph::EtatImage(TOzMButtonState AEtat) const
{
    // Without a down cell the down state shows the up image.
    if (AEtat == TOzMButtonState::bsDown && FNumGlyphs < 3)
        return TOzMButtonState::bsUp;
    return AEtat;
}

// The slot is a reference into FIndexs, so assigning it records the image for later calls. The
// colours count only at the first build of the disabled image: other colours have no effect until
// ReleaseImages has run.
int TButtonGlyph::CreateStateImage(TOzMButtonState AEtat, const TCouleursSysteme& ACouleurs)
{
    const TOzMButtonState etat = EtatImage(AEtat);
    int& slot = FIndexs[size_t(etat)];
    if (slot != -1)
        return slot;
    if (FOriginal.width() == 0 && FOriginal.height() == 0)
        return -1;
    const QSize cellule = TailleCellule();
    if (!FGlyphList)
        FGlyphList = &FCache->GetList(cellule.width(), cellule.height());
    // A state without its own cell shows cell 0: with 3 cells, bsDown (2) takes cell 2 but
    // bsExclusive (3) takes cell 0.
    const int numero = int(etat) < FNumGlyphs ? int(etat) : 0;
    // RGB32 drops the strip's alpha, so transparency comes from the mask colour alone.
    const QImage source = FOriginal.convertToFormat(QImage::Format_RGB32);
    QImage travail = source.copy(numero * cellule.width(), 0, cellule.width(), cellule.height());

    if (etat != TOzMButtonState::bsDisabled) {
        slot = FGlyphList->AddMasked(travail, FTransparentColor);
        return slot;
    }
    if (FNumGlyphs >= 2) {
        // The disabled cell in the system's colours: white lights, grey shadows, the
        // transparent colour the button face.
        const QRgb transparent = FTransparentColor.rgb() & 0x00FFFFFFu;
        for (int y = 0; y < travail.height(); ++y)
            for (int x = 0; x < travail.width(); ++x) {
                // One colour is replaced at most once per pixel, and white and grey are tested
                // first: a transparent colour equal to one of them is treated as light or shadow.
                const QRgb c = travail.pixel(x, y) & 0x00FFFFFFu;
                if (c == 0x00FFFFFFu)
                    travail.setPixel(x, y, ACouleurs.Lumiere.rgb());
                else if (c == 0x00808080u)
                    travail.setPixel(x, y, ACouleurs.Ombre.rgb());
                else if (c == transparent)
                    travail.setPixel(x, y, ACouleurs.Face.rgb());
            }
    } else {
        // One cell: the black pixels etched, light one pixel down and right, shadow in place.
        const QImage cellule0 = travail;
        // The fill detaches travail from cellule0, which still holds the original pixels for the
        // passes below.
        travail.fill(ACouleurs.Face);
        // Light is drawn first so that shadow wins where they overlap. A black pixel at (3,5) puts
        // light at (4,6) and shadow at (3,5); if (4,6) is black too, the second pass covers its
        // light.
        for (int passe = 0; passe < 2; ++passe)
            for (int y = 0; y < cellule0.height(); ++y)
                for (int x = 0; x < cellule0.width(); ++x) {
                    if ((cellule0.pixel(x, y) & 0x00FFFFFFu) != 0)
                        continue;
                    const int cx = passe == 0 ? x + 1 : x, cy = passe == 0 ? y + 1 : y;
                    // The shifted light of the last column or row would fall outside the cell.
                    if (cx < travail.width() && cy < travail.height())
                        travail.setPixel(cx, cy, (passe == 0 ? ACouleurs.Lumiere : ACouleurs.Ombre).rgb());
                }
    }
    // Masked by its bottom-left pixel, the button face here.
    slot = FGlyphList->AddMasked(travail, QColor(travail.pixel(0, travail.height() - 1)));
    return slot;
}

QPixmap TButtonGlyph::ImageEtat(TOzMButtonState AEtat, const TCouleursSysteme& ACouleurs)
{
    const int slot = CreateStateImage(AEtat, ACouleurs);
    return slot < 0 || !FGlyphList ? QPixmap() : FGlyphList->Image(slot);
}

// Works in coordinates relative to the client rectangle and adds its origin and the offset at the
// end. The caption is measured first, then two cases follow: with equal alignments glyph and
// caption form one block that is shifted as a whole, otherwise each is placed on its own.
TDispositionBouton CalculerDisposition(const TParametresDisposition& P, const QFontMetrics& AMetriques)
{
    const int W = P.Client.width(), H = P.Client.height();
    const int gw = P.Cellule.width(), gh = P.Cellule.height();
    const int GHM = P.GlyphHorizMargin, GVM = P.GlyphVertMargin, CHM = P.CaptionHorizMargin, CVM = P.CaptionVertMargin;
    TOzMButtonLayout layout = P.Layout;
    // Only the layout is mirrored from right to left; the two alignments are used as given.
    if (P.DroiteAGauche) {
        if (layout == TOzMButtonLayout::blGlyphLeft)
            layout = TOzMButtonLayout::blGlyphRight;
        else if (layout == TOzMButtonLayout::blGlyphRight)
            layout = TOzMButtonLayout::blGlyphLeft;
    }
    const bool memeAlignement = P.GlyphAlign == P.CaptionAlign;
    const bool horizontal = layout == TOzMButtonLayout::blGlyphLeft || layout == TOzMButtonLayout::blGlyphRight;
    const bool vertical = layout == TOzMButtonLayout::blGlyphTop || layout == TOzMButtonLayout::blGlyphBottom;

    // Caption size, measured in the room the caption has.
    const int s = P.Spacing == -1 ? CHM : P.Spacing;
    // A spacing of -1 means automatic: the caption margins stand in for it while measuring.
    const int s2 = P.Spacing == -1 ? CVM : P.Spacing;
    int gaucheA = 0, droiteA = 0, hautA = 0, basA = 0; // right and bottom exclusive
    QRect R;
    const int drapeaux = (P.WordWrap ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine)) | P.CaptionAlignment;
    // The rectangle given has no height, so the result shows the height the text needs. Only its
    // size is kept, at origin 0,0.
    const auto mesurer = [&](int ALargeur) {
        const QRect b = AMetriques.boundingRect(QRect(0, 0, std::max(0, ALargeur), 0), drapeaux, P.Legende);
        return QRect(0, 0, b.width(), b.height());
    };
    if (!P.Legende.isEmpty()) {
        gaucheA = CHM;
        hautA = CVM;
        droiteA = W - CHM;
        basA = H - CVM;
        int aw = droiteA - gaucheA, ah = basA - hautA;
        R = mesurer(aw);
        if (gw > 0 && memeAlignement) {
            // The glyph and the gap come off the caption's room along the layout: with W 100, both
            // margins 4, s 4 and gw 16, aw is 72.
            if (horizontal)
                aw = W - CHM - GHM - s - gw;
            else if (vertical)
                ah = H - CVM - GVM - s2 - gh;
        } else if (gw > 0) {
            // The glyph takes its side of the button away from the caption: with GHM 4, gw 16 and
            // s 4, the caption starts at 24.
            switch (P.GlyphAlign) {
            case TOzMButtonAlign::baLeft: gaucheA = GHM + gw + s; break;
            case TOzMButtonAlign::baRight: droiteA = W - GHM - s - gw; break;
            case TOzMButtonAlign::baTop: hautA = GVM + gh + s2; break;
            case TOzMButtonAlign::baBottom: basA = H - GVM - s2 - gh; break;
            case TOzMButtonAlign::baCenter: break;
            }
            aw = droiteA - gaucheA;
            ah = basA - hautA;
            // Measured again only when the first result does not fit, since a narrower room can
            // wrap into more lines.
            if (R.width() > aw || R.height() > ah)
                R = mesurer(aw);
        }
        // Cut to the room, and to 0 when margins and glyph leave none.
        R.setWidth(std::max(0, std::min(R.width(), aw)));
        R.setHeight(std::max(0, std::min(R.height(), ah)));
    }
    const int tw = R.width(), th = R.height();

    int gx = 0, gy = 0, tx = 0, ty = 0;
    if (memeAlignement) {
        // The block is centred across the layout; adding 1 sends the odd pixel before the element:
        // H 21 and gh 16 give 3.
        if (horizontal || layout == TOzMButtonLayout::blGlyphCenter) {
            gy = (H - gh + 1) / 2;
            ty = (H - th + 1) / 2;
        }
        if (vertical || layout == TOzMButtonLayout::blGlyphCenter) {
            gx = (W - gw + 1) / 2;
            tx = (W - tw + 1) / 2;
        }
        // No gap when glyph or caption is absent, so a lone element is centred by itself.
        int espace = (tw == 0 || gw == 0) ? 0 : P.Spacing;
        QPoint total;
        int m = 0;
        if (espace == -1) {
            total = QPoint(gw + tw, gh + th);
            // A third of the free room goes before the block: W 100, gw 16 and tw 54 leave 30, so
            // m is 10.
            m = horizontal ? (W - total.x()) / 3 : (H - total.y()) / 3;
            espace = CHM;
        } else {
            total = QPoint(gw + espace + tw, gh + espace + th);
            // With W 100, gw 16, a gap of 4 and tw 40, the block is 60 wide and m is 20: the glyph
            // starts at 20, the caption at 40.
            m = horizontal ? (W - total.x() + 1) / 2 : (H - total.y() + 1) / 2;
        }
        // Along the layout, total already holds the sum; across it, the larger element replaces
        // that sum, since the shifts below need the real extent of the block.
        switch (layout) {
        case TOzMButtonLayout::blGlyphLeft:
            gx = m;
            tx = gx + gw + espace;
            total.setY(std::max(gh, th));
            break;
        case TOzMButtonLayout::blGlyphRight:
            gx = W - m - gw;
            tx = gx - espace - tw;
            total.setY(std::max(gh, th));
            break;
        case TOzMButtonLayout::blGlyphTop:
            gy = m;
            ty = gy + gh + espace;
            total.setX(std::max(gw, tw));
            break;
        case TOzMButtonLayout::blGlyphBottom:
            gy = H - m - gh;
            ty = gy - espace - th;
            total.setX(std::max(gw, tw));
            break;
        case TOzMButtonLayout::blGlyphCenter:
            total = QPoint(std::max(gw, tw), std::max(gh, th));
            break;
        }
        // One shift moves the block to the common alignment; the element nearest the edge
        // brings its margin.
        int dx = 0, dy = 0;
        const auto margeDebut = [](int AG, int AT, int AMargeG, int AMargeT) {
            return AG < AT ? AMargeG : AT < AG ? AMargeT : std::max(AMargeG, AMargeT);
        };
        const auto margeFin = [](int AFinG, int AFinT, int AMargeG, int AMargeT) {
            return AFinT > AFinG ? AMargeT : AFinG > AFinT ? AMargeG : std::max(AMargeG, AMargeT);
        };
        // Keeps the block within its margins across the alignment.
        const auto travers = [](int AG, int AGTaille, int AT, int ATTaille, int ALimite, int AMargeG, int AMargeT,
                                int ATotal) {
            int d = 0;
            if (AG < AT) {
                if (AG + AGTaille > ALimite - AMargeG)
                    d = ALimite - AMargeG - ATotal - AG;
                // Tested second so that it replaces the value above: when the block is too large
                // for both margins, the one at the start is kept.
                if (AG < AMargeG)
                    d = AMargeG - AG;
            } else {
                if (AT + ATTaille > ALimite - AMargeT)
                    d = ALimite - AMargeT - ATotal - AT;
                if (AT < AMargeT)
                    d = AMargeT - AT;
            }
            return d;
        };
        switch (P.GlyphAlign) {
        case TOzMButtonAlign::baLeft:
            // Continuing with glyph at 20, caption at 40 and GHM 4: dx is -16, so they land at 4
            // and 24 with their gap unchanged.
            dx = margeDebut(gx, tx, GHM, CHM) - std::min(gx, tx);
            dy = travers(gy, gh, ty, th, H, GVM, CVM, total.y());
            break;
        case TOzMButtonAlign::baRight:
            // The same block with CHM 4 gives dx = 100 - 4 - 60 - 20 = 16 and ends at 96, the
            // caption being nearest the right edge.
            dx = W - margeFin(gx + gw, tx + tw, GHM, CHM) - total.x() - std::min(gx, tx);
            break;
        case TOzMButtonAlign::baTop:
            dx = travers(gx, gw, tx, tw, W, GHM, CHM, total.x());
            dy = margeDebut(gy, ty, GVM, CVM) - std::min(gy, ty);
            break;
        case TOzMButtonAlign::baBottom:
            dy = H - margeFin(gy + gh, ty + th, GVM, CVM) - total.y() - std::min(gy, ty);
            break;
        case TOzMButtonAlign::baCenter:
            break;
        }
        gx += dx;
        tx += dx;
        gy += dy;
        ty += dy;
    } else {
        // Both elements start centred on both axes; each alignment below then replaces one
        // coordinate, and the other stays centred.
        gx = (W - gw + 1) / 2;
        tx = (W - tw + 1) / 2;
        gy = (H - gh + 1) / 2;
        ty = (H - th + 1) / 2;
        switch (P.CaptionAlign) {
        case TOzMButtonAlign::baLeft: tx = CHM; break;
        case TOzMButtonAlign::baRight: tx = W - CHM - tw; break;
        case TOzMButtonAlign::baTop: ty = CVM; break;
        case TOzMButtonAlign::baBottom: ty = H - CVM - th; break;
        case TOzMButtonAlign::baCenter: break;
        }
        switch (P.GlyphAlign) {
        case TOzMButtonAlign::baLeft: gx = GHM; break;
        case TOzMButtonAlign::baRight: gx = W - GHM - gw; break;
        case TOzMButtonAlign::baTop: gy = GVM; break;
        case TOzMButtonAlign::baBottom: gy = H - GVM - gh; break;
        case TOzMButtonAlign::baCenter: break;
        }
    }

    TDispositionBouton resultat;
    resultat.Glyphe = P.Client.topLeft() + QPoint(gx, gy) + P.Decalage;
    resultat.Legende = R.translated(P.Client.left() + tx + P.Decalage.x(), P.Client.top() + ty + P.Decalage.y());
    if (!memeAlignement) {
        // The caption keeps the room measured from the control's own origin: pressed, it moves
        // only vertically.
        resultat.Legende.setLeft(gaucheA);
        // droiteA is exclusive while QRect's right edge is inclusive: 96 gives 95. An empty
        // caption has both bounds at 0 and ends with width 0.
        resultat.Legende.setRight(droiteA - 1);
    }
    return resultat;
}

} // namespace orv

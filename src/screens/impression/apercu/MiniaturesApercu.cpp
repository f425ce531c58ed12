/*
 * Shows a report's pages as a column of thumbnails drawn on demand. When a row is painted, the
 * delegate asks the list for the page's picture, which is drawn once onto its paper and then
 * served from FCache until SetPages or a new picture size empties it. FPageCourante decides which
 * number is highlighted. FRemplissage is raised while code moves the selection, so that only the
 * other row changes reach OnPageChoisie. SetPages comes before Remplir, which lays out the rows
 * and requests the repaint.
 */
#include "screens/impression/apercu/MiniaturesApercu.h"

#include "platform/rtl/Possede.h"
#include "printing/plateforme/PageEnregistree.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// Around the page's part of a row: 5 pixels left, right and bottom; the number 2 pixels from
// the top-left corner.
constexpr int KRetrait = 5;
constexpr int KDecalageNumero = 2;
constexpr double KMillimetresParPouce = 25.4;

// The text height with 2 pixels above and below: a font 14 pixels high gives 18, which is also
// where the picture starts in the row.
int HauteurNumero(const QFont& APolice)
{
    return QFontMetrics(APolice).height() + 2 * KDecalageNumero;
}

} // namespace

QSizeF TaillePageMm(const TPageEnregistree& APage)
{
    // A resolution under 1 is raised to 1 to keep the division defined. For example, 2480 pixels
    // at 300 per inch give 2480 * 25.4 / 300, about 210 mm.
    const double ppp = std::max(1, APage.PixelsParPouce());
    return QSizeF(APage.Taille().width() * KMillimetresParPouce / ppp, APage.Taille().height() * KMillimetresParPouce / ppp);
}

void DessinerPageSurPapier(QPainter& APeintre, const TPageEnregistree& APage, const QRectF& ACellule,
                           QMarginsF AMargesMm)
{
    const QSizeF page = TaillePageMm(APage);
    // Without a size on either side there is no scale to compute, so nothing is painted, not even
    // the paper.
    if (page.isEmpty() || ACellule.isEmpty())
        return;
    const QSizeF papier(page.width() + AMargesMm.left() + AMargesMm.right(),
                        page.height() + AMargesMm.top() + AMargesMm.bottom());
    // The smaller ratio lets both dimensions fit. A 200 x 287 mm page with 5 mm margins lies on
    // 210 x 297 paper; in a 105 x 200 cell the ratios are 0.5 and 0.67, so the paper takes 105 x
    // 148.5 and is centred with 25.75 left above and below.
    const double echelle = std::min(ACellule.width() / papier.width(), ACellule.height() / papier.height());
    const QSizeF taille = papier * echelle;
    const QRectF rectPapier(ACellule.left() + (ACellule.width() - taille.width()) / 2,
                            ACellule.top() + (ACellule.height() - taille.height()) / 2, taille.width(), taille.height());
    APeintre.fillRect(rectPapier, Qt::white);
    const QRectF rectPage = rectPapier.marginsRemoved(AMargesMm * echelle);
    APeintre.save();
    APeintre.setRenderHint(QPainter::Antialiasing);
    APeintre.setRenderHint(QPainter::TextAntialiasing);
    APeintre.setRenderHint(QPainter::SmoothPixmapTransform);
    // The origin moves to the page's corner before the clip is set, because the clip is given in
    // the moved coordinates. It keeps the page's drawing out of the paper's margins.
    APeintre.translate(rectPage.topLeft());
    APeintre.setClipRect(QRectF(QPointF(0, 0), rectPage.size()));
    // The scale goes from the page's own pixels to the painter's units, and the width is enough to
    // find it since the proportions are kept.
    APage.Rejouer(APeintre, rectPage.width() / APage.Taille().width());
    APeintre.restore();
}

// Each row: its number, then the page's picture from the list's cache.
class TMiniaturesApercu::TDelegue : public QStyledItemDelegate
{
public:
    explicit TDelegue(TMiniaturesApercu& AListe) : QStyledItemDelegate(&AListe), FListe(AListe) {}

    // The base class's painting is not called, so the usual selection and focus marks do not
    // appear: the highlight depends on the list's current page, not on the row's selected state.
    void paint(QPainter* APeintre, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        const int32_t page = AIndex.row() + 1;
        const QRect cellule = AOption.rect;
        APeintre->save();
        APeintre->fillRect(cellule, FListe.CouleurFond());
        const QString numero = QString::number(page);
        const QFontMetrics mesures(AOption.font);
        const QRect rectNumero(cellule.left() + KDecalageNumero, cellule.top() + KDecalageNumero,
                               mesures.horizontalAdvance(numero) + 2 * KDecalageNumero, mesures.height());
        const bool courante = page == FListe.PageCourante();
        APeintre->fillRect(rectNumero, courante ? AOption.palette.color(QPalette::Active, QPalette::Highlight)
                                                : FListe.CouleurFond());
        APeintre->setPen(courante ? AOption.palette.color(QPalette::Active, QPalette::HighlightedText)
                                  : AOption.palette.color(QPalette::Text));
        APeintre->drawText(rectNumero, Qt::AlignCenter, numero);
        const QImage& image = FListe.Miniature(page);
        if (!image.isNull())
            APeintre->drawImage(QPoint(cellule.left() + KRetrait, cellule.top() + HauteurNumero(AOption.font)), image);
        APeintre->restore();
    }

    // Rows are squares as wide as the viewport, whatever the index, which is what
    // setUniformItemSizes relies on.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        const int cote = FListe.viewport()->width();
        return QSize(cote, cote);
    }

private:
    TMiniaturesApercu& FListe;
};

TMiniaturesApercu::TMiniaturesApercu(QWidget* AParent) : QListWidget(AParent), FCouleurFond(Qt::white)
{
    setItemDelegate(FairePossede<TDelegue>(*this).release()); // owned by the list (its Qt parent)
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A bar that is always there keeps the viewport's width independent of the number of rows; a
    // bar that came and went would change the row size and empty the cache.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows count from 0 and pages from 1. A negative row means that no row is current. The page is
    // stored before the callback runs, so PageCourante() already gives the new one there.
    connect(this, &QListWidget::currentRowChanged, this, [this](int ALigne) {
        if (FRemplissage || ALigne < 0)
            return;
        FPageCourante = ALigne + 1;
        viewport()->update();
        if (OnPageChoisie)
            OnPageChoisie(FPageCourante);
    });
}

TMiniaturesApercu::~TMiniaturesApercu() = default;

void TMiniaturesApercu::SetPages(TSourcePages ASource, QMarginsF AMargesMm)
{
    FSource = std::move(ASource);
    FMargesMm = AMargesMm;
    // The cache is keyed by page number alone, so pictures of a former report would otherwise be
    // shown for the new one.
    FCache.clear();
    FNombreDessins = 0;
}

void TMiniaturesApercu::SetCouleurFond(const QColor& ACouleur)
{
    FCouleurFond = ACouleur;
    viewport()->update();
}

void TMiniaturesApercu::Remplir(int32_t ANombrePages, int32_t APageCourante)
{
    // Clearing, adding and selecting rows can all change the current row; the flag keeps those
    // changes from being reported as a choice.
    FRemplissage = true;
    clearSelection();
    // Rows hold no data of their own, so they are reused when the number of pages is the same. A
    // page outside the rows is still stored, but selects nothing.
    if (count() != ANombrePages) {
        clear();
        for (int32_t i = 0; i < ANombrePages; ++i)
            addItem(QString());
    }
    FPageCourante = APageCourante;
    if (APageCourante >= 1 && APageCourante <= count()) {
        setCurrentRow(APageCourante - 1);
        scrollToItem(item(APageCourante - 1));
    }
    FRemplissage = false;
    viewport()->update();
}

void TMiniaturesApercu::SetPageCourante(int32_t APage)
{
    if (APage < 1 || APage > count())
        return;
    FRemplissage = true;
    FPageCourante = APage;
    setCurrentRow(APage - 1);
    scrollToItem(item(APage - 1));
    FRemplissage = false;
    viewport()->update();
}

QSize TMiniaturesApercu::TailleDessin() const
{
    const int cote = viewport()->width();
    // With a viewport 120 wide and a number part of 18, the picture is 110 x 97. Very narrow
    // columns give 0 instead of a negative size, and Miniature then draws nothing.
    return QSize(std::max(0, cote - 2 * KRetrait), std::max(0, cote - HauteurNumero(font()) - KRetrait));
}

// The reference returned for a drawn page points into the cache: adding other pages leaves it
// valid, but SetPages or a change of picture size ends it.
const QImage& TMiniaturesApercu::Miniature(int32_t APage)
{
    static const QImage aucune;
    const QSize taille = TailleDessin();
    if (taille != FTailleCache) {
        FCache.clear();
        FTailleCache = taille;
    }
    if (const auto it = FCache.find(APage); it != FCache.end())
        return it->second;
    const TPageEnregistree* page = FSource ? FSource(APage) : nullptr;
    // A missing page is not cached, so the source is asked again at the next painting.
    if (!page || taille.isEmpty())
        return aucune;
    QImage image(taille, QImage::Format_RGB32);
    image.fill(FCouleurFond);
    // A page without width or height leaves its cell empty.
    if (!page->Taille().isEmpty()) {
        QPainter peintre(&image);
        DessinerPageSurPapier(peintre, *page, QRectF(QPointF(0, 0), QSizeF(taille)), FMargesMm);
    }
    ++FNombreDessins;
    return FCache.emplace(APage, std::move(image)).first->second;
}

void TMiniaturesApercu::AjusterHauteurLignes()
{
    // The delegate's size follows the viewport's width: the rows are laid out again.
    doItemsLayout();
}

void TMiniaturesApercu::resizeEvent(QResizeEvent* AEvent)
{
    QListWidget::resizeEvent(AEvent);
    AjusterHauteurLignes();
}

void TMiniaturesApercu::wheelEvent(QWheelEvent* AEvent)
{
    // The base class is not called, so the wheel does not scroll the list itself; it only asks for
    // the previous or next page. A purely horizontal movement gives 0 and is ignored.
    const int delta = AEvent->angleDelta().y();
    if (delta != 0 && OnMolette)
        OnMolette(delta > 0 ? -1 : 1);
    AEvent->accept();
}

void TMiniaturesApercu::mousePressEvent(QMouseEvent* AEvent)
{
    // The row current before the press is the fallback for a press below the last row; otherwise
    // the row under the pointer replaces it.
    FLigneSelectionnee = currentRow();
    QListWidget::mousePressEvent(AEvent);
    if (const QListWidgetItem* it = itemAt(AEvent->position().toPoint()))
        FLigneSelectionnee = row(it);
}

void TMiniaturesApercu::mouseReleaseEvent(QMouseEvent* AEvent)
{
    QListWidget::mouseReleaseEvent(AEvent);
    // Dragging with the button down may have moved the current row. Pressed on row 3 and released
    // with row 5 current, the list returns to row 3, and this change is reported through
    // OnPageChoisie before OnRelachement is called.
    if (FLigneSelectionnee >= 0 && FLigneSelectionnee < count() && currentRow() != FLigneSelectionnee)
        setCurrentRow(FLigneSelectionnee);
    if (OnRelachement)
        OnRelachement();
}

} // namespace orv

#pragma once
// The thumbnail column of the print preview: one row a page, as high as the column is wide,
// each showing its page number (on the highlight colour for the current page) and, below it,
// the page shrunk into the cell with its paper and non-printable margins. A page is drawn only
// when its row is first painted, and kept: scrolling back and forth through a long report draws
// each page once; a change of row size draws them again.
//
//   TMiniaturesApercu miniatures(parent);
//   miniatures.SetPages([&](int32_t n) { return rapport.GetPage(n); }, marges);
//   miniatures.Remplir(rapport.NumeroDernierePage(), 1);
//   miniatures.OnPageChoisie = [&](int32_t n) { ... };
//
// Threads: the user-interface thread only.

#include <QColor>
#include <QImage>
#include <QListWidget>
#include <QMarginsF>
#include <QSize>

#include <cstdint>
#include <functional>
#include <unordered_map>

class QWheelEvent;

namespace orv {

class TPageEnregistree;

class TMiniaturesApercu : public QListWidget
{
public:
    // Page N (from 1) of the report shown, null when there is none.
    using TSourcePages = std::function<const TPageEnregistree*(int32_t ANumero)>;

    explicit TMiniaturesApercu(QWidget* AParent = nullptr);
    ~TMiniaturesApercu() override;

    // The pages and the target's non-printable margins (millimetres: left, top, right, bottom);
    // the pictures drawn so far are forgotten.
    void SetPages(TSourcePages ASource, QMarginsF AMargesMm);
    // One row a page, the current one selected and scrolled into view. The selection events
    // are not passed on meanwhile.
    void Remplir(int32_t ANombrePages, int32_t APageCourante);
    // Selects the current page's row without refilling.
    void SetPageCourante(int32_t APage);
    int32_t PageCourante() const { return FPageCourante; }
    void SetCouleurFond(const QColor& ACouleur);
    const QColor& CouleurFond() const { return FCouleurFond; }

    // The page's picture at the size of a row (drawn now unless kept).
    const QImage& Miniature(int32_t APage);
    // How many page pictures were drawn since the pages were set.
    int32_t NombreDessins() const { return FNombreDessins; }
    bool EnCache(int32_t APage) const { return FCache.count(APage) != 0; }

    // A row chosen by the user, the page number given.
    std::function<void(int32_t)> OnPageChoisie;
    // The wheel over the list: -1 up (previous page), +1 down.
    std::function<void(int32_t)> OnMolette;
    // The mouse button released over the list.
    std::function<void()> OnRelachement;

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void wheelEvent(QWheelEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;

private:
    class TDelegue;
    // The size of the page's part of a row.
    QSize TailleDessin() const;
    void AjusterHauteurLignes();

    TSourcePages FSource;
    QMarginsF FMargesMm;
    QColor FCouleurFond;
    int32_t FPageCourante = 0;
    bool FRemplissage = false;
    // The row first in the selection when the mouse was pressed.
    int FLigneSelectionnee = -1;
    std::unordered_map<int32_t, QImage> FCache;
    QSize FTailleCache;
    int32_t FNombreDessins = 0;
};

// Draws a page into a rectangle as it lies on its paper: the paper, the page's proportions kept
// and centred, filled white, and the page inside it less its non-printable margins.
void DessinerPageSurPapier(QPainter& APeintre, const TPageEnregistree& APage, const QRectF& ACellule,
                           QMarginsF AMargesMm);
// The page's size in millimetres.
QSizeF TaillePageMm(const TPageEnregistree& APage);

} // namespace orv

#pragma once
// TEditeurCourrier: the rich-text editor of the letter frame. It lays its document out on the
// letter's paper (page size, margins, pages one under the other with their breaks), draws what
// the frame paints over each page once the text is drawn, and hands the frame its keys and its
// right clicks before handling them.
//
// Threads: the user-interface thread.

#include <QMarginsF>
#include <QSizeF>
#include <QTextEdit>

#include <functional>

namespace orv {

class TEditeurCourrier : public QTextEdit
{
public:
    explicit TEditeurCourrier(QWidget* AParent = nullptr);

    // The document laid out on the paper and margins (96-dpi units): in pages when APaginer, else
    // on the paper's width only (a footer).
    void SetPage(QSizeF APapier, QMarginsF AMarges, bool APaginer);
    QSizeF Papier() const { return FPapier; }
    QMarginsF Marges() const { return FMarges; }
    bool Pagine() const { return FPaginer; }
    int NombrePages() const;
    // The document's top-left corner in the viewport (the scrolling taken off).
    QPoint Decalage() const;

    // Over page APage once the text is drawn, the painter's origin at the page's top-left corner.
    std::function<void(QPainter& APeintre, int APage)> OnPeindrePage;
    // A key before the editor handles it; true when the frame swallowed it.
    std::function<bool(QKeyEvent& AEvenement)> OnTouche;
    // The right button pressed, at that screen position (the editor's own menu is not shown).
    std::function<void(const QPoint& AGlobal)> OnClicDroit;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;

private:
    QSizeF FPapier{793.7, 1122.5};
    QMarginsF FMarges{94.5, 94.5, 94.5, 94.5};
    bool FPaginer = true;
};

} // namespace orv

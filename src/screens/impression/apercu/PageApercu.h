#pragma once
// The picture of the print preview's page: the background, the paper in the window colour, the
// page played into its rectangle at the zoom, and with the report's debug option a silver frame
// round the picture and a black one round the page. It asks for the page each time it paints,
// so that pages the report released are never played.
//
// Threads: the user-interface thread only.

#include <QColor>
#include <QRect>
#include <QWidget>

#include <functional>

namespace orv {

class TPageEnregistree;

class TPageApercu : public QWidget
{
public:
    explicit TPageApercu(QWidget* AParent = nullptr);

    // The page to play, null when there is none.
    std::function<const TPageEnregistree*()> Page;

    // The page and paper rectangles in the picture; the picture takes its size from them.
    void Placer(const QRect& ARectPage, const QRect& ARectPapier);
    void SetCadres(bool AValeur);
    void SetCouleurs(const QColor& AFond, const QColor& APapier);
    const QRect& RectPage() const { return FRectPage; }
    const QRect& RectPapier() const { return FRectPapier; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    QRect FRectPage;
    QRect FRectPapier;
    bool FCadres = false;
    QColor FFond;
    QColor FPapier;
};

} // namespace orv

#pragma once
// For the tests and the screen tour: what a widget and its children draw, told by a paint device
// that records the texts and pictures drawn instead of drawing them. The widget paints as it does
// on screen (its paint events run through QWidget::render), so a check reads the very texts a
// user sees: a list header's titles, a label's caption.
//
//   const test::TDessinEnregistre dessin = test::EnregistrerDessin(*liste);
//   dessin.Textes.contains(QStringLiteral("Libellé"));
//
// Threads: the user-interface thread only.

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPixmap>
#include <QRegion>
#include <QSize>
#include <QStringList>
#include <QTextItem>
#include <QWidget>

#include <vector>

namespace orv::test {

struct TDessinEnregistre
{
    // Every text drawn, in drawing order.
    QStringList Textes;
    // The size of the part of each picture drawn (the whole picture's when drawn whole).
    std::vector<QSize> Images;
};

class TMoteurDessinEnregistre : public QPaintEngine
{
public:
    explicit TMoteurDessinEnregistre(TDessinEnregistre& ADessin) : QPaintEngine(AllFeatures), FDessin(ADessin) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }
    void drawTextItem(const QPointF&, const QTextItem& AItem) override { FDessin.Textes << AItem.text(); }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF& ASource) override
    {
        FDessin.Images.push_back(ASource.toAlignedRect().size());
    }
    void drawImage(const QRectF&, const QImage&, const QRectF& ASource, Qt::ImageConversionFlags) override
    {
        FDessin.Images.push_back(ASource.toAlignedRect().size());
    }
    void drawTiledPixmap(const QRectF&, const QPixmap& APixmap, const QPointF&) override
    {
        FDessin.Images.push_back(APixmap.size());
    }
    // Shapes are not recorded.
    void drawRects(const QRect*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}

private:
    TDessinEnregistre& FDessin;
};

// A surface of the widget's size and resolution that records what is painted on it.
class TSurfaceDessinEnregistre : public QPaintDevice
{
public:
    TSurfaceDessinEnregistre(const QWidget& AModele, TDessinEnregistre& ADessin) : FModele(AModele), FMoteur(ADessin) {}
    ~TSurfaceDessinEnregistre() override = default;
    QPaintEngine* paintEngine() const override { return &FMoteur; }

protected:
    int metric(PaintDeviceMetric AMetrique) const override
    {
        switch (AMetrique) {
        case PdmWidth: return FModele.width();
        case PdmHeight: return FModele.height();
        case PdmWidthMM: return FModele.widthMM();
        case PdmHeightMM: return FModele.heightMM();
        case PdmNumColors: return FModele.colorCount();
        case PdmDepth: return 32;
        case PdmDpiX: return FModele.logicalDpiX();
        case PdmDpiY: return FModele.logicalDpiY();
        case PdmPhysicalDpiX: return FModele.physicalDpiX();
        case PdmPhysicalDpiY: return FModele.physicalDpiY();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    const QWidget& FModele;
    mutable TMoteurDessinEnregistre FMoteur;
};

// What AWidget and its visible children draw over their whole area.
inline TDessinEnregistre EnregistrerDessin(QWidget& AWidget)
{
    TDessinEnregistre dessin;
    if (AWidget.width() <= 0 || AWidget.height() <= 0)
        return dessin;
    TSurfaceDessinEnregistre surface(AWidget, dessin);
    AWidget.render(&surface, QPoint(), QRegion(AWidget.rect()), QWidget::DrawChildren);
    return dessin;
}

} // namespace orv::test

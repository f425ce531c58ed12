#pragma once
// The small flat button of a title band: an 18 x 18 picture, transparent, that may stay down
// (the toggles of the band). It stands in the band until the program's flat picture button
// takes its place.

#include <QAbstractButton>
#include <QImage>

namespace orv {

class TSXBoutonTitre : public QAbstractButton
{
public:
    explicit TSXBoutonTitre(QWidget* AParent = nullptr);

    const QImage& Image() const { return FImage; }
    void SetImage(const QImage& AImage);
    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void enterEvent(QEnterEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;

private:
    QImage FImage;
    bool FSurvole = false;
};

} // namespace orv

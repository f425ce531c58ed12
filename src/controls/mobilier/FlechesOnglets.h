#pragma once
// The pair of arrows a tab strip in the program's look shows when its tabs do not fit: two
// square cells side by side in the strip's colours, the left one going back a tab, the right
// one going on. They stand over the strip's own scroll buttons and drive them, so the strip keeps
// its scrolling and only the look is ours. Position is the first tab shown, from 0 to Maximum
// (the number of tabs out of view).

#include <QWidget>

#include <functional>

namespace orv {

struct TCouleursOnglets;

class TFlechesOnglets : public QWidget
{
public:
    explicit TFlechesOnglets(QWidget* AParent);

    int Position() const { return FPosition; }
    int Maximum() const { return FMaximum; }
    void Definir(int APosition, int AMaximum);
    void SetCouleurs(const TCouleursOnglets* ACouleurs) { FCouleurs = ACouleurs; update(); }
    bool PeutReculer() const { return FPosition > 0; }
    bool PeutAvancer() const { return FPosition < FMaximum; }
    // -1 for the left arrow, +1 for the right one.
    std::function<void(int ASens)> SurCliquer;

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
    void mousePressEvent(QMouseEvent* AEvenement) override;

private:
    const TCouleursOnglets* FCouleurs = nullptr;
    int FPosition = 0;
    int FMaximum = 0;
};

} // namespace orv

#pragma once
// A page of the skinned page control: its border keeps its controls clear of the page area's
// rounded outline, and its background is the skin's client picture tiled over it when the skin
// has one, else the page control's colour (the button face without skin).

#include <QString>
#include <QWidget>

namespace orv {

class TSXbsSkinPageControl;

class TSXbsSkinTabSheet : public QWidget
{
public:
    explicit TSXbsSkinTabSheet(QWidget* AParent = nullptr);

    int BorderWidth() const { return FBorderWidth; }
    // On a page control, never less than its outline's width plus 0.3 of its radius (rounded).
    void SetBorderWidth(int AValeur);
    // The page control holding the page, none before the page is added.
    TSXbsSkinPageControl* PageControl() const;
    // The name of the skin picture tiled over the pages.
    static QString NomImageClientSkin();

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
    void changeEvent(QEvent* AEvenement) override;

private:
    int FBorderWidth = 0;
};

} // namespace orv

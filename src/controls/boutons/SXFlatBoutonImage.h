#pragma once
// The program's small picture button (title bands, side panels of the lists, screens): no face
// of its own, one cell of a strip of six pictures side by side, chosen by its state, with an
// optional caption over it, on a transparent background. Cells:
//   0 up, 1 disabled, 2 pressed, 3 down, 4 up with the mouse over, 5 down with the mouse over.
// Like a speed button it may belong to a group (GroupIndex not 0) of the buttons of the same
// parent, in which at most one is down. In picture mode it ignores the mouse and clicks.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QMouseEvent;

namespace orv {

class TSXFlatBoutonImage : public QWidget
{
public:
    explicit TSXFlatBoutonImage(QWidget* AParent = nullptr);
    ~TSXFlatBoutonImage() override;

    // The strip: the button takes its height and a sixth of its width (truncated). A single
    // picture (EstBandeDeSixCellules false) is made the strip of six copies of itself, so that it
    // shows whole in every state. A PNG picture (with alpha) is laid on the transparent colour
    // when Transparent is set. A null picture removes the strip: the button then paints nothing.
    void SetGraphic(const QImage& AImage);
    // The strip from the program's PNG (or bitmap) resource of that name.
    void AffecterGlyphDepuisRessourcePng(const QString& ANom);
    void AffecterGlyphDepuisRessourceBmp(const QString& ANom);
    const QImage& Strip() const { return FBitmap; }
    // The size recomputed from the strip, the state picture rebuilt.
    void Refresh();

    bool Down() const { return FDown; }
    // Only a button of a group goes down; any button goes up (whatever AllowAllUp says).
    void SetDown(bool AValeur);
    bool SourisDessus() const { return FSourisDessus; }
    // Lights the button as when the mouse is over it.
    void SetSourisDessus(bool AValeur);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int AValeur) { FGroupIndex = AValeur; }
    bool AllowAllUp() const { return FAllowAllUp; }
    // Every button of the group takes the same value.
    void SetAllowAllUp(bool AValeur);
    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& ACaption);
    const QFont& Font() const { return FFont; }
    // Shows at the next rebuild of the state picture.
    void SetFont(const QFont& AFont) { FFont = AFont; }
    // 0x00BBGGRR; magenta at first.
    int32_t TransparentColor() const { return FTransparentColor; }
    void SetTransparentColor(int32_t ACouleur);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool AValeur);
    bool ModeImage() const { return FModeImage; }
    void SetModeImage(bool AValeur) { FModeImage = AValeur; }
    // Hints for the down and up states; both empty leave the hint alone.
    QString HintDown;
    QString HintUp;
    // Where the caption goes; without width or height, the whole button.
    QRect CaptionRect;

    // The cell shown now (for the strip's state), and the width of a cell of the strip.
    int CelluleCourante() const;
    int LargeurCellule() const;
    // The state picture as drawn: the cell with its caption (nothing without a strip).
    const std::optional<QImage>& ImageEtat() const { return FBitmapEtat; }

    std::function<void()> OnClick;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;
    std::function<void(QMouseEvent&)> OnMouseDown;

    // A click as the mouse gives it: nothing in picture mode; else the group's rule, then OnClick.
    void Click();

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void mousePressEvent(QMouseEvent* AEvent) override;
    void mouseReleaseEvent(QMouseEvent* AEvent) override;
    void enterEvent(QEnterEvent* AEvent) override;
    void leaveEvent(QEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void MettreAJourImageEtat();
    // Tells the buttons of the same parent that this one of the group changed.
    void NotifierGroupe();
    void BoutonPresse(int AGroupe, const TSXFlatBoutonImage& AEmetteur);

    QImage FBitmap;
    std::optional<QImage> FBitmapEtat;
    bool FDragging = false;
    bool FDown = false;
    bool FClick = false;
    bool FSourisDessus = false;
    int FGroupIndex = 0;
    bool FAllowAllUp = false;
    int32_t FTransparentColor = 0x00FF00FF;
    QString FCaption;
    QFont FFont;
    bool FTransparent = true;
    bool FModeImage = false;
};

// Whether a picture is a strip of six cells: at least three times as wide as high (cells at
// least half as wide as high, such as the main window's 15 × 25 ones); a narrower picture is a
// single one.
bool EstBandeDeSixCellules(const QImage& AImage);
// A single picture as a strip of six, the cell serving every state; a strip is kept.
QImage BandeDeSixCellules(const QImage& AImage);

} // namespace orv

#pragma once
// The label whose text stays inside four margins: the text is drawn in the client rectangle
// less the margins, while its measure (the size the label asks for) ignores them.

#include <QLabel>

namespace orv {

class TSXMarges
{
public:
    // AOwner: the control repainted when a margin changes.
    explicit TSXMarges(QWidget* AOwner) : FOwner(AOwner) {}

    int Top() const { return FTop; }
    int Left() const { return FLeft; }
    int Bottom() const { return FBottom; }
    int Right() const { return FRight; }
    void SetTop(int AValeur) { Changer(FTop, AValeur); }
    void SetLeft(int AValeur) { Changer(FLeft, AValeur); }
    void SetBottom(int AValeur) { Changer(FBottom, AValeur); }
    void SetRight(int AValeur) { Changer(FRight, AValeur); }

private:
    void Changer(int& AChamp, int AValeur);

    QWidget* FOwner;
    int FTop = 0;
    int FLeft = 0;
    int FBottom = 0;
    int FRight = 0;
};

class TSXCustomLabel : public QLabel
{
public:
    explicit TSXCustomLabel(QWidget* AParent = nullptr);

    TSXMarges& Marges() { return FMarges; }
    const TSXMarges& Marges() const { return FMarges; }

    // Where the text of ARect goes: unchanged when only measuring, else within the margins.
    QRect RectangleTexte(const QRect& ARect, bool AMesure) const;

protected:
    void paintEvent(QPaintEvent* AEvenement) override;

private:
    TSXMarges FMarges;
};

class TSXLabel : public TSXCustomLabel
{
public:
    using TSXCustomLabel::TSXCustomLabel;
};

} // namespace orv

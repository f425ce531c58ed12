#pragma once
// TGrilleJoursFeries: the month grid of the holidays page: a row of day titles, then 6 weeks of
// 7 days from the Monday on or before the 1st of the month. Inside the school year a holiday is
// red, a day that is not worked dark grey, a worked day light grey; outside the year the cell is
// dark grey with a grey text. Each cell holds its day number above and its month below.
//
// Holidays are painted with the left button: the press inverts the pressed day, and the
// rectangle between it and the day under the mouse takes that new flag; on release the grid
// hands the rectangle's periods (one per week row, clamped to the year) to its owner, who adds
// or removes them. A press outside the year paints nothing.
//
// The flags of the 42 days are filled once per month shown or refresh, so a step of the mouse
// costs the same whatever the number of holidays.

#include "screens/parametres/temps/CalendrierFeries.h"

#include <QWidget>

#include <array>
#include <functional>

namespace orv {

class TGrilleJoursFeries : public QWidget
{
public:
    using TypeDrapeaux = std::array<bool, TCalendrierFeries::Cellules>;

    explicit TGrilleJoursFeries(QWidget* AParent = nullptr);

    // The titles of the 7 columns, Monday first.
    void SetTitresColonnes(const QStringList& ATitres);
    void SetNomsMois(const QStringList& ANomsMois) { FNomsMois = ANomsMois; }
    // Whether a day is worked (its day of the week).
    void SetJourOuvre(std::function<bool(int64_t)> AJourOuvre) { FJourOuvre = std::move(AJourOuvre); }
    // Shows the tab's month of that year with the holiday flags of its 42 days.
    void Montrer(const TCalendrierFeries& ACalendrier, int AOnglet, const TypeDrapeaux& AFeries);

    const TCalendrierFeries& Calendrier() const { return FCalendrier; }
    int Onglet() const { return FOnglet; }
    bool Feriee(int AColonne, int ALigne) const { return FDrapeaux[size_t(ALigne * 7 + AColonne)]; }
    bool EnPeinture() const { return FEnPeinture; }
    // The rectangle of a cell, and the cell under a point (false off the days).
    QRect RectCellule(int AColonne, int ALigne) const;
    bool CelluleSousPoint(const QPoint& APoint, QPoint& ACellule) const;

    // A press starts on a day (the owner deselects its list).
    std::function<void()> SurDebutPeinture;
    // The release: the periods to add (AAjouter) or to take out of the holidays.
    std::function<void(bool AAjouter, const std::vector<TPeriodeJours>& APeriodes)> SurFinPeinture;

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
    void mousePressEvent(QMouseEvent* AEvenement) override;
    void mouseMoveEvent(QMouseEvent* AEvenement) override;
    void mouseReleaseEvent(QMouseEvent* AEvenement) override;

private:
    int HauteurTitres() const;
    void Etendre(const QPoint& ACellule);
    void DessinerCellule(QPainter& APeintre, int AColonne, int ALigne) const;

    TCalendrierFeries FCalendrier;
    int FOnglet = 0;
    QStringList FTitres;
    QStringList FNomsMois;
    std::function<bool(int64_t)> FJourOuvre;
    TypeDrapeaux FDrapeaux{};
    TypeDrapeaux FCopie{};
    bool FEnPeinture = false;
    bool FValeurDepart = false;
    QPoint FDepart;
    QPoint FCourante;
};

} // namespace orv

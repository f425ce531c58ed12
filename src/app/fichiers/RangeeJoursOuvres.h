#pragma once
// The one-row list of the seven days of the week in the time-grid dialog: working days white,
// the others grey, each cell with the day's short name. A click toggles a day, except Monday,
// which a grid always works. No cell ever shows selected.

#include "domain/temps/JourOV.h"

#include <QWidget>

#include <functional>

namespace orv {

class TRangeeJoursOuvres : public QWidget
{
public:
    static constexpr int LargeurColonne = 47;

    explicit TRangeeJoursOuvres(QWidget* AParent = nullptr);

    TypeEnsembleJoursOV Jours() const { return FJours; }
    void SetJours(TypeEnsembleJoursOV AJours);
    // The column under a point (0 Monday ... 6 Sunday), -1 outside.
    int ColonneEn(const QPoint& APoint) const;
    // What a click on column AColonne does.
    void CliquerColonne(int AColonne);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
    void mousePressEvent(QMouseEvent* AEvenement) override;

private:
    TypeEnsembleJoursOV FJours = JoursLundiASamedi;
};

} // namespace orv

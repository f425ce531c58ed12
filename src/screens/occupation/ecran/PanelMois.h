#pragma once
// TPanelMois: the band over the week columns of the occupancy displays that names the months.
// Each displayed week takes its column's width and one pixel of line, spread evenly over its
// seven days; a line three quarters of the band high marks the start of the first month and each
// change of month, and between two lines the month's long name is written centred when it fits
// with 8 pixels to spare, the short name otherwise; a month that takes no pixel is skipped.
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

namespace orv {

class TPanelMois : public QWidget
{
public:
    explicit TPanelMois(QWidget* AParent = nullptr);

    // The weeks shown (week 1 starting on APremiereDate) and the width of a week column.
    void Definir(const TDateTime& APremiereDate, const TypeDomaine& ADomaine, int32_t ALargeurColonne);

    // One month of the band: its first and last pixel and its month (1..12).
    struct TMoisBande
    {
        int32_t Debut = 0;
        int32_t Fin = 0;
        int32_t Mois = 0;
    };
    std::vector<TMoisBande> Mois() const;
    // The name written for a month of that width: long, short, or nothing.
    QString NomMois(const TMoisBande& AMois) const;
    int32_t LargeurBande() const;

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    TDateTime FPremiereDate;
    TypeDomaine FDomaine;
    int32_t FLargeurColonne = 44;
};

} // namespace orv

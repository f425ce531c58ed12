#pragma once
// The month calendar as the drop-down window of a date edit: a frameless pop-up window (a click
// outside closes it) with a rounded outline whose top-left corner stays square, bordered in the
// colour set's dark colour.

#include "controls/calendrier/SXbsSkinMonthCalendar.h"
#include "controls/formes/SXArrondi.h"

namespace orv {

class TSXbsSkinPopupMonthCalendar : public TSXbsSkinMonthCalendar, public IArrondissable
{
public:
    explicit TSXbsSkinPopupMonthCalendar(QWidget* AParent = nullptr,
                                         const TFormatSettings& AReglages = FormatSettingsFrancais());

    TSXCustomArrondi& Arrondi() override { return FArrondi; }
    const TSXCustomArrondi& Arrondi() const override { return FArrondi; }

protected:
    bool AvecCadre() const override { return false; }
    void AppliquerSkin() override;
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    // Escape closes the window.
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    TSXCustomArrondi FArrondi;
};

} // namespace orv

#pragma once
// TFrameImpDomaine: the period a print or export dialog works on, chosen in a one-row week-set
// panel ("Période", its total shown, the calendar list and buttons on the right) over the year of
// the open base. The panel shows the user's calendars (choosing one makes it his current
// calendar, its periods on the period buttons), a week's hint gives its dates, and the calendar
// button opens the calendar settings, after which the list is refreshed on the same calendar.
// Every change of the weeks runs the owner's handler.
//
//   frame->Init(DomainePlein, false, [this] { FDomaineActif = FFrameDomaine->Domaine(); });
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "platform/rtl/DateTime.h"
#include "values/temps/Domaine.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace orv {

class TSXSkinObjetDomaine;

// What the period frame asks of the open base and the connected user.
class IPeriodeImpression
{
public:
    virtual ~IPeriodeImpression() = default;
    // The first day of the year and its number of weeks.
    virtual TDateTime PremierJour() const = 0;
    virtual int32_t NombreSemaines() const = 0;
    // The labels of the calendars the user sees, and the rank among them of his current one.
    virtual QStringList LibellesCalendriers() const = 0;
    virtual int32_t RangCalendrierCourant() const = 0;
    // Makes the calendar of that rank the user's current one and puts its periods on the panel's
    // period buttons.
    virtual void ChoisirCalendrier(TSXSkinObjetDomaine& APanneau, int32_t ARang) = 0;
    // The hint of a week: its number and dates.
    virtual QString TexteSemaine(int32_t ASemaine) const = 0;
    // Opens the calendar settings (modal); false when an edit under way could not be ended first.
    virtual bool ParametrerCalendriers() = 0;
};

class TFrameImpDomaine : public TSXSkinFrame
{
public:
    using TProcPostModif = std::function<void()>;

    // APeriode outlives the frame.
    TFrameImpDomaine(IPeriodeImpression& APeriode, QWidget* AParent = nullptr);
    ~TFrameImpDomaine() override;

    void Init(const TypeDomaine& ADomaineInitial, bool AAvecNoSemainesCalendaires, TProcPostModif AProcPostModif);
    // The week numbering and the weeks again (no handler runs).
    void ActualiserAffichageAvecOptions(const TypeDomaine& ADomaineInitial, bool AAvecNoSemainesCalendaires);

    // The weeks of the period.
    TypeDomaine Domaine() const;
    void SetDomaine(const TypeDomaine& ADomaine);

    TSXSkinObjetDomaine& DomaineImp() const { return *FDomaineImp; }

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void RemplirCalendriers();
    void ParametrerCalendriers();

    IPeriodeImpression& FPeriode;
    TSXSkinObjetDomaine* FDomaineImp;
    TProcPostModif FProcPostModif;
};

} // namespace orv

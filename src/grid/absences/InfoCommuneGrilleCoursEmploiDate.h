#pragma once
// TInfoCommuneGrilleCoursEmploiDate: the shared object of dated grids, whose slices are calendar
// dates written as year × 10000 + month × 100 + day; a place of the week over some weeks becomes
// the dates of its day in those weeks. Screens follow the commits of absences through
// SurCommitIndispo.

#include "grid/cours/InfoCommuneGrilleCours.h"

#include "core/objet/Delegue.h"
#include "core/objet/MulticastEvent.h"
#include "platform/rtl/DateTime.h"

#include <cstdint>
#include <vector>

namespace orv {

ORV_TYPE_EVENEMENT(TCallbackCommitIndispo)

class TInfoCommuneGrilleCoursEmploiDate : public TInfoCommuneGrilleCours
{
public:
    TInfoCommuneGrilleCoursEmploiDate(TBaseXiOV* AXiB, const TypeAbonnes& AAbonnes, IPreferencesGrilleCours* APreferences,
                                      TFabriqueDiagnosticGrille AClasseDiagnostic = {});

    static TDateTime TrancheEnDate(int32_t ATranche);
    static int32_t DateEnTranche(TDateTime ADate);
    TypeJourOV TrancheEnJour(int32_t ATranche) const;
    // The week of the date counted from the base's first date (none outside weeks 1 to 55).
    TypeDomaine TrancheEnDomaine(int32_t ATranche) const;
    uint32_t SemaineDeTranche(int32_t ATranche) const;
    // The dates of that day in each of the weeks, in week order.
    std::vector<int32_t> JourEnTranches(TypeJourOV AJour, const TypeDomaine& ADomaine) const;

    bool SetPlaceEtDomaineDansPosition(uint32_t APlace, const TypeDomaine& ADomaine, TypePosition& APosition) const override;
    TypeJourOV GetJourOV(TypePlage APlage, int32_t ATranche) const override;
    // The long text "dddd dd mmmm yyyy", the short one the day's short name and the day of month.
    TypeInfoTranche GetInfoTranche(int32_t ATranche) const override;

    void NotifierCommitIndispo() { FOnCommitIndispo.Invoquer(); }
    TMulticastEvent<TCallbackCommitIndispo>& SurCommitIndispo() { return FOnCommitIndispo; }

private:
    TMulticastEvent<TCallbackCommitIndispo> FOnCommitIndispo;
};

} // namespace orv

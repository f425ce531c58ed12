#pragma once
// TMondeImpressionEtatsParticuliersProgramme: the special-states print dialog's world in the
// program, over the timetable print dialogs' world of the open base (the report's services, the
// period frame, the user's display period, labels and week numbering, the base) and the courses
// the program says the user chose (the course list's selection while it is the current list, the
// course sheet's courses otherwise). Between bases it is not available and no dialog is made.
//
// Threads: the user-interface thread only.

#include "app/mondes/impression/MondeImpressionSurEmploiProgramme.h"
#include "screens/impression/rapports/MondeImpressionEtatsParticuliers.h"

#include <functional>

namespace orv {

class TMondeImpressionEmploiProgramme;

class TMondeImpressionEtatsParticuliersProgramme final : public TMondeImpressionSurEmploiProgramme<IMondeImpressionEtatsParticuliers>
{
public:
    // AEmploi answers the timetable print world of the open base (null between bases).
    TMondeImpressionEtatsParticuliersProgramme(std::function<TMondeImpressionEmploiProgramme*()> AEmploi,
                                               std::function<std::vector<uint32_t>()> ACoursChoisis);

    bool Disponible() const { return FEmploi && FEmploi(); }

    const TBaseXiOV& BaseDesCours() override;
    std::vector<uint32_t> CoursChoisis() override;
    TypeDomaine DomaineAffichage() override;
    TypeLibellesAffichage Libelles() override;
    bool SemainesCalendaires() override;
    IPeriodeImpression& Periode() override;

private:
    std::function<std::vector<uint32_t>()> FCoursChoisis;
};

} // namespace orv

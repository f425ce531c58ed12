#pragma once
// IMondeImpressionEtatsParticuliers: what the special-states print dialog asks of the program
// beside the services of every print dialog without a column list (IMondeImpressionRapport): the
// open base it reads the courses from, the courses the user chose (the course list's selection
// while the course list is the current display, the course sheet's courses otherwise), the
// user's display period, display labels and calendar-week numbering, and the period frame's
// questions. The program answers over the open base (app/mondes/impression); tests hand in a
// small base of their own.
//
// Threads: the user-interface thread only.

#include "screens/impression/ficheliste/MondeImpressionRapport.h"
#include "timetable/visu/LibellesAffichage.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class IPeriodeImpression;
class TBaseXiOV;

class IMondeImpressionEtatsParticuliers : public IMondeImpressionRapport
{
public:
    // The open base; it outlives every dialog made over this world.
    virtual const TBaseXiOV& BaseDesCours() = 0;
    // The courses chosen on screen, in any order.
    virtual std::vector<uint32_t> CoursChoisis() = 0;
    virtual TypeDomaine DomaineAffichage() = 0;
    virtual TypeLibellesAffichage Libelles() = 0;
    virtual bool SemainesCalendaires() = 0;
    virtual IPeriodeImpression& Periode() = 0;
};

} // namespace orv

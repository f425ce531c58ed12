#pragma once
// IFicheAffEleves: what the students display of the promotions tab tells the list prints and
// the mail merge when it is the current display: the students selected in it, whether it shows
// the students of the whole year, and the date it shows them at otherwise (its date field then
// enabled). The students display answers it; a print over another display finds none.
//
//   if (const IFicheAffEleves* f = affichageCourant.FicheAffEleves(); f && !f->GetTousLesEtudiants())
//       date = f->GetDateChoisie();
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"

#include <cstdint>
#include <vector>

namespace orv {

class IFicheAffEleves
{
public:
    IFicheAffEleves() = default;
    virtual ~IFicheAffEleves() = default;
    IFicheAffEleves(const IFicheAffEleves&) = delete;
    IFicheAffEleves& operator=(const IFicheAffEleves&) = delete;

    virtual std::vector<uint32_t> GetEtudiantsSelectionnes() const = 0;
    // The students of the whole year rather than those present at the chosen date.
    virtual bool GetTousLesEtudiants() const = 0;
    virtual TDateTime GetDateChoisie() const = 0;
};

} // namespace orv

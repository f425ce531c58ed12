#pragma once
// IFicheAffichageLstSelectionEtudiants: what the timetable grid display, the mail merge and the
// timetable printing ask of the student selection list shown under the promotion or group
// list: whether it is active (unfolded in the timetable display of a base managed by students)
// and which students it selected. The selection list answers it (TFicheListeElevesSelection).
//
//   if (auto* l = dynamic_cast<IFicheAffichageLstSelectionEtudiants*>(composition.ListeSecondaire()))
//       if (l->EstActive()) eleves = l->GetSelection();
//
// Threads: the user-interface thread only.

#include "core/objet/Interface.h"
#include "values/conteneurs/Ensemble.h"

#include <cstdint>

namespace orv {

struct IFicheAffichageLstSelectionEtudiants : virtual IInterface
{
    ORV_INTERFACE("{6B1E0F47-93C2-4D85-A7E1-2C58D9B3F014}")
    // The rows built again from the selection of the list above (the argument is not used).
    virtual void ActualiserListe(bool AGererSelection) = 0;
    virtual bool EstActive() = 0;
    // The selected students.
    virtual TEMPLATE_ENSEMBLE<uint32_t> GetSelection() = 0;
};

} // namespace orv

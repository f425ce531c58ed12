#include "app/mondes/parametreslistes/MondeListePonderationsProgramme.h"

#include "presentation/ponderations/Ponderations.h"
#include "runtime/application/Dialogues.h"
#include "screens/planning/traitements/SuppressionsConfirmees.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/EtatSession.h"

namespace orv {

TXiPonderation& TMondeListePonderationsProgramme::TablePonderations()
{
    return *FBase.XiPonderation();
}

bool TMondeListePonderationsProgramme::Consultation()
{
    return ModeAcces() == ModeAccesConsultation;
}

bool TMondeListePonderationsProgramme::SupprimerPonderations(const std::vector<uint32_t>& APonderations)
{
    return SupprimerPonderationsAvecConfirmation(DonnerDialoguesApplication(), APonderations);
}

} // namespace orv

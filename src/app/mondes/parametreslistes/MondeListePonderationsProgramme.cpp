/*
 * Gives the weightings page direct access to the base's weighting table, and routes deletions
 * through the shared confirmation. The entry dialog is made once with the world and lent by
 * reference, so it serves each entry and dies with the world.
 */
#include "app/mondes/parametreslistes/MondeListePonderationsProgramme.h"

#include "platform/rtl/Possede.h"
#include "presentation/ponderations/Ponderations.h"
#include "runtime/application/Dialogues.h"
#include "screens/parametres/ponderations/FichePonderation.h"
#include "screens/planning/traitements/SuppressionsConfirmees.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/EtatSession.h"

namespace orv {

TMondeListePonderationsProgramme::TMondeListePonderationsProgramme(TBaseXiOV& ABase)
    : THoteEcranProgramme(ABase), FBase(ABase), FSaisie(FairePossede<TDialogueSaisiePonderation>())
{
}

// Defined here, where TDialogueSaisiePonderation is complete; the header only forward-declares it.
TMondeListePonderationsProgramme::~TMondeListePonderationsProgramme() = default;

TXiPonderation& TMondeListePonderationsProgramme::TablePonderations()
{
    // The table pointer is dereferenced untested: the base must have its weighting table when the
    // page asks.
    return *FBase.XiPonderation();
}

bool TMondeListePonderationsProgramme::Consultation()
{
    return ModeAcces() == ModeAccesConsultation;
}

bool TMondeListePonderationsProgramme::SupprimerPonderations(const std::vector<uint32_t>& APonderations)
{
    return SupprimerPonderationsAvecConfirmation(FBase, DonnerDialoguesApplication(), APonderations);
}

IDialogueSaisiePonderation& TMondeListePonderationsProgramme::SaisiePonderation()
{
    // The caller borrows the dialog and must not keep it beyond this world.
    return *FSaisie;
}

} // namespace orv

/*
 * Turns calls to the absence service into a status, so that callers such as the grid test a result
 * and need no exception handling of their own.
 */
#include "grid/absences/ServiceAbsenceEleve.h"

#include "grid/absences/Messages.h"

#include <exception>

namespace orv {

namespace {
// Both routines pass through here, so a null service and a raised refusal are answered alike. The
// call is made at once, which lets the lambdas capture by reference.
template <class F>
TStatut Appeler(IServiceAbsenceEleve* AService, F AAppel)
{
    if (AService == nullptr)
        return TStatut::Echec(absences::MsgServiceAbsenceAbsent());
    try {
        AAppel(*AService);
        return TStatut::Succes();
    } catch (const std::exception& e) {
        // The exception's text is read as UTF-8, which keeps accents. Exceptions not derived from
        // std::exception pass through to the caller.
        return TStatut::Echec(QString::fromUtf8(e.what()));
    }
}
} // namespace

TStatut AjouterPeriodeAbsence(IServiceAbsenceEleve* AService, uint32_t ANumeroEleve, uint32_t ASemaineDebut,
                              uint32_t APlaceDebut, uint32_t ASemaineFin, uint32_t APlaceFin, bool AReglee)
{
    return Appeler(AService, [&](IServiceAbsenceEleve& s) {
        s.AjouterPeriode(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, AReglee);
    });
}

TStatut SupprimerPeriodeAbsence(IServiceAbsenceEleve* AService, uint32_t ANumeroEleve, uint32_t ASemaineDebut,
                                uint32_t APlaceDebut, uint32_t ASemaineFin, uint32_t APlaceFin)
{
    return Appeler(AService, [&](IServiceAbsenceEleve& s) {
        s.SupprimerPeriode(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin);
    });
}

} // namespace orv

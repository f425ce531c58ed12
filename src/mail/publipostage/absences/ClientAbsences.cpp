/*
 * Turns each change to pupil absences into one call on the absence service and returns its outcome
 * as a status. The single changes go through one shared helper, while the change over a list uses
 * the array wrapper. Nothing is checked or kept here: arguments reach the service as received, so
 * callers must test the status to learn of a refusal.
 */
#include "mail/publipostage/absences/ClientAbsences.h"

#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesAbsences.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace {

// The call's outcome: success, or the reason of what the look-up of the service or the call raised.
template <class F>
TStatut Appeler(TBaseXiOV& ABase, F&& AAppel) noexcept
{
    // The service type is fixed here, so callers supply just the call to make. Being noexcept,
    // this function ends the program if an exception escapes the wrapper.
    return enveloppes::Modifier<IServiceAbsenceEleve>(ABase, std::forward<F>(AAppel));
}

} // namespace

TStatut AjouterPeriodeAbsence(TBaseXiOV& ABase, uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                              uint32_t ASemaineFin, uint32_t APlaceFin, bool AReglee)
{
    // The bounds go start week, start place, end week, end place. All are plain uint32_t, so
    // swapping two of them still compiles.
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) {
        S.AjouterPeriode(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, AReglee);
    });
}

TStatut SupprimerPeriodeAbsence(TBaseXiOV& ABase, uint32_t ANumeroEleve, uint32_t ASemaineDebut, uint32_t APlaceDebut,
                                uint32_t ASemaineFin, uint32_t APlaceFin)
{
    // Takes the same bounds as the addition, without the settled flag.
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) {
        S.SupprimerPeriode(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin);
    });
}

TStatut ModifierReglementAbsence(TBaseXiOV& ABase, uint32_t AAbsence, bool AReglee)
{
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) { S.ModifierReglement(AAbsence, AReglee); });
}

TStatut ModifierReglementAbsences(TBaseXiOV& ABase, const std::vector<uint32_t>& AAbsences, bool AReglee)
{
    // The wrapper supplies the option for each call, and the lambda must pass it on and return the
    // service's result. The list is captured by reference, so it has to stay unchanged until the
    // wrapper returns.
    return enveloppes::Tableau<IServiceAbsenceEleve>(ABase, AAbsences,
        [&](IServiceAbsenceEleve& S, TypeOptionOperationTableau AOption) {
            return S.ModifierReglementTableau(AAbsences, AReglee, AOption);
        });
}

TStatut ModifierLettreTypeEleveAbsence(TBaseXiOV& ABase, uint32_t AAbsence, uint32_t ALettreType)
{
    // The pupil's letter template and the responsible person's are set by separate calls; changing
    // one sends nothing about the other.
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) { S.ModifierLettreTypeEleve(AAbsence, ALettreType); });
}

TStatut ModifierLettreTypeResponsableAbsence(TBaseXiOV& ABase, uint32_t AAbsence, uint32_t ALettreType)
{
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) { S.ModifierLettreTypeResponsable(AAbsence, ALettreType); });
}

TStatut ModifierSMSTypeEleveAbsence(TBaseXiOV& ABase, uint32_t AAbsence, uint32_t ASMSType)
{
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) { S.ModifierSMSTypeEleve(AAbsence, ASMSType); });
}

TStatut ModifierSMSTypeResponsableAbsence(TBaseXiOV& ABase, uint32_t AAbsence, uint32_t ASMSType)
{
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) { S.ModifierSMSTypeResponsable(AAbsence, ASMSType); });
}

TStatut ModifierCompteurLettresEnvoyeesAbsence(TBaseXiOV& ABase, uint32_t AAbsence, int32_t ANombre)
{
    // The number is signed and goes through as it is, negative values included.
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) { S.ModifierCompteurLettresEnvoyees(AAbsence, ANombre); });
}

TStatut ModifierCompteurSMSEnvoyesAbsence(TBaseXiOV& ABase, uint32_t AAbsence, int32_t ANombre)
{
    return Appeler(ABase, [&](IServiceAbsenceEleve& S) { S.ModifierCompteurSMSEnvoyes(AAbsence, ANombre); });
}

} // namespace orv

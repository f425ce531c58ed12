/*
 * Turns a change of a lunch-break parameter into one call on the service and a TStatut, so an
 * exception raised by the service comes back to the caller as a refusal with a text. The writers
 * differ only in the operation their lambda calls; AppelerServiceDemiPension checks the service,
 * runs the lambda and translates what it raises. Nothing is kept between two calls, and values are
 * passed on as received, without any range check here.
 */
#include "screens/planning/parametres/EcrituresDemiPension.h"

#include "platform/rtl/Exception.h"
#include "services/referentiel/InterfacesParametres.h"

#include <exception>
#include <utility>

namespace orv {

namespace {

QString ServiceDemiPensionAbsent()
{
    return QStringLiteral("Le service de la pause déjeuner n'est pas disponible.");
}

// A refusal that gave no text of its own.
QString ModificationRefusee()
{
    return QStringLiteral("La modification a été refusée.");
}

// A reason without text is replaced by the general sentence, so the page has something to tell; a
// reason with text is kept as it is.
TStatut Refus(const QString& ARaison)
{
    return TStatut::Echec(ARaison.isEmpty() ? ModificationRefusee() : ARaison);
}

// Runs the call; a missing service or a raising call answers its reason.
template <class F>
TStatut AppelerServiceDemiPension(IServiceDemiPension* AService, F&& AAppel)
{
    // Tested before anything else because the lambda takes the service by reference, which must
    // not be formed from a null pointer.
    if (!AService)
        return TStatut::Echec(ServiceDemiPensionAbsent());
    try {
        // Success means only that the operation returned without raising: the lambdas hand back no
        // result to examine.
        std::forward<F>(AAppel)(*AService);
        return TStatut::Succes();
    } catch (const Exception& E) {
        // Placed before the std::exception handler so that the message is taken directly as a
        // QString, without a conversion from 8-bit text.
        return Refus(E.Message());
    } catch (const std::exception& E) {
        return Refus(QString::fromLocal8Bit(E.what()));
    } catch (...) {
        // A raised value of another type, such as an int, has no text to read, so the general
        // sentence is used.
        return Refus(QString());
    }
}

} // namespace

TStatut ModifierDemiPensionDebut(IServiceDemiPension* S, uint32_t APlace)
{
    return AppelerServiceDemiPension(S, [&](IServiceDemiPension& s) { s.ModifierDebut(APlace); });
}

TStatut ModifierDemiPensionFin(IServiceDemiPension* S, uint32_t APlace)
{
    return AppelerServiceDemiPension(S, [&](IServiceDemiPension& s) { s.ModifierFin(APlace); });
}

TStatut ModifierDemiPensionDureeService(IServiceDemiPension* S, uint32_t ADuree)
{
    return AppelerServiceDemiPension(S, [&](IServiceDemiPension& s) { s.ModifierDureeService(ADuree); });
}

TStatut ModifierDemiPensionGenresRessources(IServiceDemiPension* S, const TypeGenresRessourceEx& AGenres)
{
    return AppelerServiceDemiPension(S, [&](IServiceDemiPension& s) { s.ModifierGenresRessources(AGenres); });
}

TStatut ModifierDemiPensionRegroupementAutourDP(IServiceDemiPension* S, bool ARegroupement)
{
    return AppelerServiceDemiPension(S, [&](IServiceDemiPension& s) { s.ModifierRegroupementAutourDP(ARegroupement); });
}

TStatut ModifierDemiPensionEspacementMinimumClasse(IServiceDemiPension* S, uint32_t AEspacement)
{
    return AppelerServiceDemiPension(S,
                                     [&](IServiceDemiPension& s) { s.ModifierEspacementMinimumClasse(AEspacement); });
}

TStatut ModifierDemiPensionEspacementMinimumProfesseur(IServiceDemiPension* S, uint32_t AEspacement)
{
    return AppelerServiceDemiPension(
        S, [&](IServiceDemiPension& s) { s.ModifierEspacementMinimumProfesseur(AEspacement); });
}

TStatut ModifierDemiPensionPlaceDemiJournee(IServiceDemiPension* S, uint32_t APlace)
{
    return AppelerServiceDemiPension(S, [&](IServiceDemiPension& s) { s.ModifierPlaceDemiJournee(APlace); });
}

TStatut ModifierDemiPensionPauseActive(IServiceDemiPension* S, int32_t APause, bool AActive)
{
    return AppelerServiceDemiPension(S, [&](IServiceDemiPension& s) { s.ModifierPauseActive(APause, AActive); });
}

TStatut ModifierDemiPensionPausePlace(IServiceDemiPension* S, int32_t APause, uint32_t APlace)
{
    return AppelerServiceDemiPension(S, [&](IServiceDemiPension& s) { s.ModifierPausePlace(APause, APlace); });
}

} // namespace orv

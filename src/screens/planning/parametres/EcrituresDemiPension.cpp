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

// Runs the call; a missing service or a raising call is false, with its reason.
template <class F>
bool AppelerServiceDemiPension(IServiceDemiPension* AService, QString* ARaison, F&& AAppel)
{
    QString raison;
    bool reussi = false;
    if (!AService)
        raison = ServiceDemiPensionAbsent();
    else {
        try {
            std::forward<F>(AAppel)(*AService);
            reussi = true;
        } catch (const Exception& E) {
            raison = E.Message();
        } catch (const std::exception& E) {
            raison = QString::fromLocal8Bit(E.what());
        } catch (...) {
            raison = QStringLiteral("La modification a été refusée.");
        }
    }
    if (ARaison)
        *ARaison = raison;
    return reussi;
}

} // namespace

bool ModifierDemiPensionDebut(IServiceDemiPension* S, uint32_t APlace, QString* R)
{
    return AppelerServiceDemiPension(S, R, [&](IServiceDemiPension& s) { s.ModifierDebut(APlace); });
}

bool ModifierDemiPensionFin(IServiceDemiPension* S, uint32_t APlace, QString* R)
{
    return AppelerServiceDemiPension(S, R, [&](IServiceDemiPension& s) { s.ModifierFin(APlace); });
}

bool ModifierDemiPensionDureeService(IServiceDemiPension* S, uint32_t ADuree, QString* R)
{
    return AppelerServiceDemiPension(S, R, [&](IServiceDemiPension& s) { s.ModifierDureeService(ADuree); });
}

bool ModifierDemiPensionGenresRessources(IServiceDemiPension* S, const TypeGenresRessourceEx& AGenres, QString* R)
{
    return AppelerServiceDemiPension(S, R, [&](IServiceDemiPension& s) { s.ModifierGenresRessources(AGenres); });
}

bool ModifierDemiPensionRegroupementAutourDP(IServiceDemiPension* S, bool ARegroupement, QString* R)
{
    return AppelerServiceDemiPension(S, R,
                                     [&](IServiceDemiPension& s) { s.ModifierRegroupementAutourDP(ARegroupement); });
}

bool ModifierDemiPensionEspacementMinimumClasse(IServiceDemiPension* S, uint32_t AEspacement, QString* R)
{
    return AppelerServiceDemiPension(S, R,
                                     [&](IServiceDemiPension& s) { s.ModifierEspacementMinimumClasse(AEspacement); });
}

bool ModifierDemiPensionEspacementMinimumProfesseur(IServiceDemiPension* S, uint32_t AEspacement, QString* R)
{
    return AppelerServiceDemiPension(
        S, R, [&](IServiceDemiPension& s) { s.ModifierEspacementMinimumProfesseur(AEspacement); });
}

bool ModifierDemiPensionPlaceDemiJournee(IServiceDemiPension* S, uint32_t APlace, QString* R)
{
    return AppelerServiceDemiPension(S, R, [&](IServiceDemiPension& s) { s.ModifierPlaceDemiJournee(APlace); });
}

bool ModifierDemiPensionPauseActive(IServiceDemiPension* S, int32_t APause, bool AActive, QString* R)
{
    return AppelerServiceDemiPension(S, R, [&](IServiceDemiPension& s) { s.ModifierPauseActive(APause, AActive); });
}

bool ModifierDemiPensionPausePlace(IServiceDemiPension* S, int32_t APause, uint32_t APlace, QString* R)
{
    return AppelerServiceDemiPension(S, R, [&](IServiceDemiPension& s) { s.ModifierPausePlace(APause, APlace); });
}

} // namespace orv

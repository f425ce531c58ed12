/*
 * Registers makers for the two print dialogs and keeps the registrations in FInscriptions. A maker
 * holds the family, not its world, and looks the world up each time it runs, so it follows a
 * change of base.
 */
#include "app/mondes/coursmanques/ImpressionCoursManques.h"

#include "app/mondes/coursmanques/EcransCoursManques.h"
#include "app/mondes/coursmanques/MondeImpAbsenceReleveProgramme.h"
#include "app/mondes/coursmanques/MondeImpCoursManquesProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/absences/FicheImpAbsenceReleve.h"
#include "screens/impression/absences/FicheImpCoursManques.h"

#include <QString>

#include <utility>

namespace orv {

TImpressionCoursManques::TImpressionCoursManques(TRegistreFichesImpression& ARegistre,
                                                 TMondeDeBase<TMondeCoursManquesDeBase>& AFamille,
                                                 std::function<TMondeImpressionEmploiProgramme*()> AEmploi)
    : FInscriptions(ARegistre)
{
    TMondeDeBase<TMondeCoursManquesDeBase>* famille = &AFamille;
    FInscriptions.Inscrire(NomClasseFicheImpAbsenceReleve,
                           FabriqueFicheTrouvee<TFicheImpAbsenceReleve>([famille, emploi = AEmploi] {
                               // The base is tested before the world is asked for.
                               // ImpressionReleve may itself answer null, when the absence list's
                               // world is not there yet.
                               TMondeCoursManquesDeBase* monde = famille->Base() ? famille->Monde() : nullptr;
                               return monde ? monde->ImpressionReleve(emploi) : nullptr;
                           }));
    // AEmploi can be moved here because the first maker took a copy; moving it in the first
    // registration would leave this one without its function.
    FInscriptions.Inscrire(NomClasseFicheImpCoursManques,
                           FabriqueFicheTrouvee<TFicheImpCoursManques>([famille, emploi = std::move(AEmploi)] {
                               TMondeCoursManquesDeBase* monde = famille->Base() ? famille->Monde() : nullptr;
                               // ImpressionCoursManques returns a reference, so its address is
                               // taken; null comes only from a missing base or world.
                               return monde ? &monde->ImpressionCoursManques(emploi) : nullptr;
                           }));
}

} // namespace orv

/*
 * Turns a failed lock into an exception that carries the cause's text or none. The base's state is
 * tested before the mode, so the order of these tests decides the outcome.
 */
#include "app/base/GestionnaireResultatVerrouillageFichierRiredivod.h"

#include "core/serialisation/NetException.h"
#include "data/base/NetBase.h"

namespace orv {

void TGestionnaireResultatVerrouillageFichierRiredivod::GestionEchecVerrouillage(
    TNetBase* ANetBase, TypeModeOuvertureFichier AMode, TypeModeOuvertureFichier AModeSuivant,
    const std::vector<TNetFichier*>& AFichiersEnEchec)
{
    const bool copie = ANetBase && ANetBase->EtatActif(TypeEtatBase::ebCopiePourEnregistrerSous);
    const bool creation = ANetBase && ANetBase->EtatActif(TypeEtatBase::ebEnCreation);
    // Without this step, a creation failing in the last exclusive read-only mode would get the
    // exception without text.
    if (creation || copie)
        SignalerEchecVerrouillage(ANetBase, AFichiersEnEchec, copie);
    if (AMode == TypeModeOuvertureFichier::GOF_LectureSeuleExclusive
        && AModeSuivant == TypeModeOuvertureFichier::GOF_Aucun)
        throw EExceptionVerrouillageFichier(QString());
    SignalerEchecVerrouillage(ANetBase, AFichiersEnEchec, false);
}

} // namespace orv

/*
 * Wraps two calls of the room-request service so that their outcome comes back as a status, and
 * holds the texts the commands put before a reason. Both calls run inside StatutDeAppel, which
 * turns an exception into a failure, as the noexcept signatures require. MsgEchecSansRaison fills
 * in when no reason came back.
 */
#include "editing/commandes/EnveloppesDemandesFiche.h"

#include "core/serialisation/Resultat.h"
#include "core/serialisation/StatutResultat.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesOV.h"
#include "domain/enums/Enumerations.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"

#include <QString>

#include <utility>

namespace orv {

QString MsgSalleNonAjouteeALaDemande()
{
    return QStringLiteral("La salle n'a pas été ajoutée au cours de la demande.");
}

QString MsgSalleNonAjouteeAuCours()
{
    return QStringLiteral("La salle n'a pas été ajoutée au cours.");
}

// Only 1 takes the singular; 0 would read as a plural with the number 0.
QString MsgDemandesNonCreees(int32_t ANombre)
{
    return ANombre == 1 ? QStringLiteral("Une demande de réservation n'a pas été créée.")
                        : QStringLiteral("%1 demandes de réservation n'ont pas été créées.").arg(ANombre);
}

TStatut AjouterSalleDansCoursAssocieViaService(TBaseXiOV& ABase, uint32_t ADemande, uint32_t ASalle, const TypeDomaine& ASemaines,
                                               bool APartielle) noexcept
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        const IPtr<IResultat> r = enveloppes::ServiceDe<IServiceDemandeReservation>(ABase)->AjouterSalleDansCoursAssocie(
            ADemande, ASalle, ASemaines, APartielle);
        // The call can fail without raising, so the result it returned is read as well.
        return StatutDeResultat(r.get(), MsgEchecSansRaison());
    });
}

TStatutOu<uint32_t> CreerDemandeAvecCoursViaService(TBaseXiOV& ABase, uint32_t ACopieUtilisateur, uint32_t ACours,
                                                    const TypeDomaine& ASemaines, uint32_t ASalle,
                                                    const std::vector<uint32_t>& ASousFamilles) noexcept
{
    uint32_t cree = 0;
    TStatut s = StatutDeAppel(MsgEchecSansRaison(), [&] {
        enveloppes::ServiceDe<IServiceDemandeReservation>(ABase)->CreerAvecCoursExistant(
            TypeDemandeurDemandeReservation::ddrUtilisateur, ACopieUtilisateur, ACours, ASemaines, 0, 0,
            TypeGenreCalendrier::P1, 0, TypeEtatLorsDemande::eld_Libre, {ASalle}, ASousFamilles, QString(), cree);
        return TStatut::Succes();
    });
    // Success here means only that the call raised nothing; the number comes separately, through
    // cree.
    if (!s)
        return s;
    // Since cree starts at 0, a call that ended quietly without giving a number becomes a failure,
    // not a request numbered 0.
    if (cree == 0)
        return TStatut::Echec(MsgEchecSansRaison());
    return cree;
}

} // namespace orv

/*
 * Holds the texts of the booking-request tables as inline constants, one object shared by all the
 * files that include them; the first accompanies the abandoning of a waiting request, the last the
 * refusal to write an older layout.
 */
#pragma once
// Texts of the stored booking-request tables.

#include <QString>

namespace orv::stockagereservations {

inline const QString MsgDemandeEnAttenteSansCours =
    QStringLiteral("Impossible de créer des demandes en attente avec un cours égale à 0");
inline const QString MsgRelationDemandeEnAttenteSansCours =
    QStringLiteral("Impossible de créer des relation demandes en attente avec un cours égale à 0");
inline const QString MsgRelationHistoriqueCree =
    QStringLiteral("On a créé un relationdemandereservationhistoriquecoursressource");
inline const QString MsgAncienneDispositionDemande =
    QStringLiteral("Une demande de réservation ne s'écrit que dans la disposition courante");

} // namespace orv::stockagereservations

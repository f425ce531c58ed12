#pragma once
// Texts of the booking-request service.

#include <QString>

namespace orv::servicesreservations {

// The subject of the courses made for requests when the caller names none.
inline QString NomMatiereReservationParDefaut()
{
    return QStringLiteral("Réservation de salles");
}

// A step the request goes on without: the step's name, then what stopped it.
inline QString MsgEtapeAbandonnee(const QString& AEtape, const QString& ACause)
{
    return QStringLiteral("%1 : %2").arg(AEtape, ACause);
}

inline QString EtapeDestinataire() { return QStringLiteral("Ajout d'un destinataire"); }
inline QString EtapeProtection() { return QStringLiteral("Protection du cours de la demande"); }
inline QString EtapePlacement() { return QStringLiteral("Placement du cours de la demande"); }
inline QString EtapeSuppressionCours() { return QStringLiteral("Suppression du cours de la demande annulée"); }

inline QString CategorieJournal() { return QStringLiteral("Réservations"); }

} // namespace orv::servicesreservations

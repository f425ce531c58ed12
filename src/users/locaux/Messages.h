#pragma once
// Texts of the users base's initial articles.

#include <QString>

namespace orv::utilisateurslocaux {

inline QString NomUtilisateurSuperviseur() { return QStringLiteral("Superviseur"); }
inline QString NomUtilisateurInvite() { return QStringLiteral("Invité"); }
inline QString NomGroupeAdministration() { return QStringLiteral("Administration"); }
inline QString NomGroupeModification() { return QStringLiteral("Modification"); }
inline QString NomGroupeConsultation() { return QStringLiteral("Consultation"); }
inline QString NomMonoProfil() { return QStringLiteral("MonoProfil"); }

} // namespace orv::utilisateurslocaux

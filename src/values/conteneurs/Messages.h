#pragma once
// Messages of the value containers, in one place.

#include <QString>

namespace orv::MessagesConteneurs {

// The run-time library's range-check message, raised by indexed reads outside a container.
inline QString VerificationEtendue() { return QStringLiteral("Erreur de vérification d'étendue"); }

} // namespace orv::MessagesConteneurs

namespace orv::MessagesConteneurs {

// Copying or merging pairs into an association that frees its values would leave each object
// with two owners, freed twice.
inline QString CopieAssociationProprietaire()
{
    return QStringLiteral("Impossible de copier des objets dans une association qui libère ses valeurs : "
                          "ils seraient libérés deux fois.");
}

} // namespace orv::MessagesConteneurs

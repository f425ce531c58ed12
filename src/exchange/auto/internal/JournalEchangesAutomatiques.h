#pragma once
// The journal entries of the scheduled text exports and imports: source "Export" or "Import",
// priority "Informations" for a run that succeeded, "Anomalie" for a failure or a refusal.

#include <QString>

#include <exception>

namespace orv {

struct TContexteEchangesAutomatiques;

namespace echangesauto {

enum class Sens : bool { Export, Import };

// "Export automatique : <titre>" (or the import's), with the success or failure text, then
// the complement when there is one.
void JournaliserExecution(const TContexteEchangesAutomatiques& AContexte, Sens ASens, const QString& ATitre,
                          bool ASucces, const QString& AComplement = QString());
// The refusal of a slot with its reason, which may be empty (the slot is not due at that event).
void JournaliserRefus(const TContexteEchangesAutomatiques& AContexte, Sens ASens, const QString& ARaison);
// What an exception says of itself; "Erreur inconnue" when nothing.
QString MessageException(const std::exception_ptr& AException);

} // namespace echangesauto
} // namespace orv

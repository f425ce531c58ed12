#pragma once
// Whether another instance of the program already runs for this user, over the instance slots of
// the application layer: the slot is "Global\" followed by the name (the file-name part of the
// application's title when the name is empty, cut to 126 characters); the running instance,
// asked through the slot's local socket, restores and raises its window. A slot that cannot be
// made counts as no other instance (the start goes on) and is written to the journal.
//
//   if (ApplicationDejaLancee(QString(), QString())) ...   // another instance has come forward

#include <QString>

namespace orv {

bool ApplicationDejaLancee(const QString& ANom, const QString& ANomClasse);

// The slot name ApplicationDejaLancee uses for ANom (exposed for its tests and the journal).
QString NomSlotInstance(const QString& ANom);

} // namespace orv

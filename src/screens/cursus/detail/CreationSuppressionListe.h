#pragma once
// The creation row and the deletion of a curriculum detail list (the cursus and module details,
// the subject contributions) as the session allows: in consultation one fixed row, no deletion,
// no ghost text and no invitation; else a creation row that invites with its text, the delete
// key's answer and the ghost text over a row.
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

class TSXSkinListe;

void PreparerCreationSuppressionListe(TSXSkinListe& AListe, bool AConsultation, std::function<void()> ASuppression,
                                      std::function<QString(int32_t ARow)> AFantome, const QString& AInvitation);

} // namespace orv

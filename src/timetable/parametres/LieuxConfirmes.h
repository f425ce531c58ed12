#pragma once
// The places the user confirmed on this machine for the scheduled exchanges of a base (the SQL
// script, the text exports and imports) and for its web publication: a folder and a file name, kept in the user's own
// settings under the base's file, never in the base. A base's task settings come with the base,
// from a colleague or an archive as well as from this user: an unattended task writes, reads or
// renames only where the user validated those settings in their dialog on this machine.
//
//   contexte.LieuConfirme = LieuConfirmePourBase(nomBase);
//   (void)ConfirmerLieuPourBase(nomBase, dossier, "_OV_SQL.sql");   // when the dialog validates
//
// The entries are the folder's canonical path (a link followed) and the name: the same folder
// named otherwise is the same place; a copy of the base in another file has none confirmed.

#include "platform/rtl/Statut.h"
#include "timetable/parametres/LieuTache.h"

#include <QString>

namespace orv {

// Whether a place was confirmed for the base of that file; nothing for a base without file.
TLieuConfirme LieuConfirmePourBase(const QString& ANomBase);

// Records the place for the base of that file (an empty name: the folder alone).
TStatut ConfirmerLieuPourBase(const QString& ANomBase, const QString& ADossier, const QString& AFichier);

} // namespace orv

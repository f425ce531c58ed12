#pragma once
// The tour's step over the settings of the scheduled text exports and imports, which no display
// shows: "Export automatique des cours" is clicked as a user does, the export dialog is checked
// shown on the courses with its automatic panel (activation, triggers, folder and its chooser,
// file name, "Exporter maintenant") and "Valider" in sight, and "Fermer" closes it; then "Import
// automatique des enseignants" alike, its panel and "Valider" in sight, closed with "Annuler".
// Nothing is stored nor run.
//
//   const TBilanEchangesPlanifies bilan = VisiterEchangesPlanifies(photos ? dossier : QString());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

struct TBilanEchangesPlanifies
{
    bool ExportMontre = false;
    bool ImportMontre = false;
    QString GenreExport;
    QString GenreImport;
    QStringList Photos;
    QStringList Echecs;
};

// ADossierPhoto empty: no picture taken.
TBilanEchangesPlanifies VisiterEchangesPlanifies(const QString& ADossierPhoto);

} // namespace orv

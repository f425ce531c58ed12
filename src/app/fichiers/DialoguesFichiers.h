#pragma once
// The platform's file dialogs as the base-file manager asks for them (TEnvironnementFichiers),
// with the manager's filters ("Bases (*.orv)|*.orv") turned into the dialogs' own.

#include <QString>

namespace orv {

bool ChoisirFichierPourSauvegardeQt(const QString& ATitre, const QString& AFiltre, const QString& ADossier,
                                    const QString& ANomPropose, QString& AChoisi);
bool ChoisirFichierQt(const QString& AFiltre, const QString& ANomPropose, QString& AChoisi);
// "Bases (*.orv)|*.orv" -> "Bases (*.orv)".
QString FiltreDialogue(const QString& AFiltre);
// The filter of the base dialogs, as the base object's save-as asks it.
QString FiltreBasesDialogue();

} // namespace orv

#pragma once
// The texts of the SQL script export and of its settings dialog: resource strings, so that the
// current language replaces them (identifiers 61900 to 61919).

#include "runtime/traduction/ResourceString.h"

namespace orv {

// The title of the journal entry of each automatic run.
ORV_RESOURCESTRING(ScriptSQL_RS_TitreJournal, 61900, "Export automatique SQL")
// %1: the folder of the settings, which is not there.
ORV_RESOURCESTRING(ScriptSQL_RS_RepertoireAbsent, 61901, "Le répertoire \"%1\" n'existe pas.")
// %1: the file name of the settings, which names no plain file of the folder.
ORV_RESOURCESTRING(ScriptSQL_RS_NomFichierInvalide, 61902, "Le nom de fichier \"%1\" n'est pas valide.")
// The dialog refuses an active export towards a folder that is not there (%1).
ORV_RESOURCESTRING(ScriptSQL_RS_RepertoireInexistant, 61903, "Le répertoire %1 n'existe pas !")
ORV_RESOURCESTRING(ScriptSQL_RS_ConfigurationIncomplete, 61904, "Configuration incomplète")
// The first dialect of the dialog's list, beside MySQL and Oracle.
ORV_RESOURCESTRING(ScriptSQL_RS_Generique, 61905, "SQL générique")
// The filter of the file dialog that chooses the script.
ORV_RESOURCESTRING(ScriptSQL_RS_FiltreFichiers, 61906, "fichiers sql (*.sql)|*.sql")
// A failure that said nothing of itself.
ORV_RESOURCESTRING(ScriptSQL_RS_ErreurInconnue, 61907, "Erreur inconnue")
ORV_RESOURCESTRING(ScriptSQL_RS_AucuneBase, 61908, "Aucune base n'est ouverte.")

void DeclarerResourceStringsScriptSQL();

} // namespace orv

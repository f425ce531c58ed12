#pragma once
// The attached documents of a base live in the folder named like the base file without its
// extension (/bases/lycee.orv has /bases/lycee). When a base is saved under another name, the
// documents of the former name are copied into the folder of the new one, sub-folders included.
//
// Nothing is deleted: files of the new folder that the former one does not hold stay (a folder
// named like the new base may hold anything of the user's), files of the same name are replaced.
// Links are not followed.

#include "platform/rtl/Statut.h"

#include <QString>

namespace orv {

// The attached-documents folder of a base file.
QString DossierDocumentsJoints(const QString& ANomBase);

// Copies the documents of AAncienNom's folder into ANouveauNom's; nothing when both are the same
// folder or the former has none. Answers the first file that could not be copied.
TStatut CopierDocumentsJoints(const QString& AAncienNom, const QString& ANouveauNom);

} // namespace orv

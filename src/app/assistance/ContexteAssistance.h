#pragma once
// The collaborators of the support mail, handed in by the menu command (and by the tests): the
// program's mail sending, the open base, the file dialog of the base to attach, the waiting
// boxes, where the private temporary folder is made, and the users file. Each left empty takes
// the program's own where there is one.

#include "core/objet/IPtr.h"
#include "runtime/application/Progression.h"

#include <QString>

#include <functional>

namespace orv {

class IAccesBasesArchives;
class IDialoguesArchives;
class IMessagerieAssistance;
class TNetBase;
class TCourrierAssistanceClientServeurOV;

struct TContexteAssistance
{
    // The mail sending; without it nothing can be sent and the command says so.
    IMessagerieAssistance* Messagerie = nullptr;
    IAccesBasesArchives* Bases = nullptr;
    // Without Bases: the base file the base-file manager has open, read at each call (empty:
    // no base).
    std::function<TNetBase*()> FichierBase;
    IDialoguesArchives* Dialogues = nullptr;
    std::function<IPtr<IProgression>(const QString& ATitre, TSXPatienceOptions AOptions)> CreerPatience;
    // The folder in which the private folder of the zip is made; the user's runtime folder when
    // empty (never the temporary folder shared by every user).
    QString DossierTemporaire;
    // The users file, offered to the user as an attachment; none when empty.
    QString NomFichierUtilisateurs;
    // The open base's establishment name; none when empty.
    std::function<QString()> NomEtablissement;
    // Shows the dialog modally over the mail; true when the user sends. The program's dialog
    // when empty.
    std::function<bool(TCourrierAssistanceClientServeurOV& ACourrier)> ExecuterFiche;
};

} // namespace orv

#pragma once
// What a failed lock of a base's files says: the base of the single-workstation managers. A
// failure ends with EExceptionVerrouillageFichier carrying the cause's text:
//
//   - some failed files are read-only (the read-only texts win): "la base %s est en lecture
//     seule." when all the base's files are, else "%d/%d fichiers de la base %s sont en lecture
//     seule.";
//   - none is: the same two forms of "en cours d'utilisation";
//   - the first failed file does not exist (it could not be created): "Vous ne possédez pas les
//     droits permettant d'écrire le fichier %s".
//
// With the message shown, the text is put in the message box before the exception leaves.
// The message box is handed in (the program's dialogs by default).

#include "core/objet/ObjetInterfacable.h"
#include "data/base/CycleNetBase.h"

#include <QString>
#include <QStringList>

namespace orv {

class IDialoguesApplication;

// The text of a lock failure (empty when there is nothing to say): the failed files' names, in
// the base's order, the base's first file and its number of files.
QString TexteEchecVerrouillage(const QStringList& AFichiersEnEchec, const QString& APremierFichierBase,
                               int32_t ANombreFichiersBase);
// The failed files that name an existing file (links followed) without write permission.
int32_t NombreFichiersEnLectureSeule(const QStringList& AFichiersEnEchec);

class TGestionnaireResultatVerrouillageFichier : public TObjetInterfacable,
                                                 public virtual IGestionResultatVerrouillageFichier
{
public:
    // ADialogues: the message box (none: the program's).
    explicit TGestionnaireResultatVerrouillageFichier(IDialoguesApplication* ADialogues = nullptr);
    ORV_INTERFACES(TObjetInterfacable, IGestionResultatVerrouillageFichier)

    void GestionReussiteVerrouillage(TNetBase*, TypeModeOuvertureFichier) override {}

protected:
    // Raises EExceptionVerrouillageFichier with the failure's text (shown first when asked).
    [[noreturn]] void SignalerEchecVerrouillage(TNetBase* ANetBase, const std::vector<TNetFichier*>& AFichiersEnEchec,
                                                bool AAfficherMessage);

private:
    IDialoguesApplication* FDialogues;
};

} // namespace orv

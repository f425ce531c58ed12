#pragma once
// TModuleZip: the commands "Archiver et compacter une base" and "Récupérer une base compactée".
// Archiving asks for a base (the open one is saved first when the user wants), for the zip name
// and the annex folders to add (attached documents, letter templates, sent letters), and packs
// them behind a waiting box; restoring asks for an archive and a new base name, and unpacks it
// in the new name's folder, the old base name replaced by the new one in the names that are the
// base's own.
//
//   QString restauree;
//   if (TModuleZip::LancerZip(false, restauree) && !restauree.isEmpty())
//       TGestionnaireFichier::OuvrirBaseDansInterface(restauree);
//
// Every failure is shown to the user before LancerZip answers false. A restore is whole or not at
// all (RestaurationArchive.h): an archive whose names leave the target folder, or whose sizes
// pass the limits or the disk's free space, is refused before anything is written, and a failure
// or a cancel while writing leaves the target folder as it was.
//
// Threads: the user-interface thread only.

#include "app/archives/LimitesRestauration.h"
#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutOu.h"
#include "runtime/application/Progression.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace orv {

class IAccesBasesArchives;
class IDialoguesArchives;
class TNetBase;
class TSystemeFichiers;

// The collaborators of the commands; each one left empty takes the program's own.
struct TContexteModuleZip
{
    IDialoguesArchives* Dialogues = nullptr;
    IAccesBasesArchives* Bases = nullptr;
    // Without Bases: the base file the base-file manager has open, read at each call (empty:
    // no base).
    std::function<TNetBase*()> FichierBase;
    // The waiting box of a packing or an unpacking, with its title and options.
    std::function<IPtr<IProgression>(const QString& ATitre, TSXPatienceOptions AOptions)> CreerPatience;
    // What a restore may write.
    TLimitesRestauration Limites;
    // The file calls of a restore (the real file system when empty) and the free space of a
    // folder's disk (the system's answer when empty).
    TSystemeFichiers* Fichiers = nullptr;
    std::function<int64_t(const QString& ADossier)> EspaceLibre;
};

class TModuleZip
{
public:
    explicit TModuleZip(const TContexteModuleZip& AContexte);
    ~TModuleZip();
    TModuleZip(const TModuleZip&) = delete;
    TModuleZip& operator=(const TModuleZip&) = delete;

    // True when an archive was written (ACompression) or restored; ANomBaseCompactee receives
    // the restored base's file name, empty otherwise. AFichierBase: the base file the base-file
    // manager has open (see TContexteModuleZip::FichierBase).
    static bool LancerZip(bool ACompression, QString& ANomBaseCompactee, std::function<TNetBase*()> AFichierBase);
    static bool LancerZip(bool ACompression, QString& ANomBaseCompactee, const TContexteModuleZip& AContexte);

    // The extension of the first entry of the archive that is a base (".orv" or ".smp", letter
    // case ignored), as the archive writes it; empty when none. An archive that cannot be read
    // is a failure saying why.
    static TStatutOu<QString> ChercherExtensionBaseArchivee(const QString& AArchive);
    // ".orv" of "lycee.orv" as "(orv)".
    static QString ExtensionEntreParentheses(const QString& ANom);

private:
    struct TParametresArchivage
    {
        bool BaseCourante = false;
        QString NomBase;
        bool AvecCourriersEnvoyes = false;
        bool AvecLettresTypes = false;
        bool AvecDocumentsJoints = false;
        QString NomZip;
    };

    bool DemanderParametresArchivage(TParametresArchivage& AParametres);
    bool ArchiverBase(const TParametresArchivage& AParametres);
    bool DemanderParametresRestauration(QString& AArchive, QString& ANomBase);
    bool RestaurerArchive(const QString& AArchive, const QString& ANomBase);
    IPtr<IProgression> CreerPatience(const QString& ATitre, TSXPatienceOptions AOptions);

    IDialoguesArchives* FDialogues;
    IAccesBasesArchives* FBases;
    std::function<IPtr<IProgression>(const QString&, TSXPatienceOptions)> FCreerPatience;
    TLimitesRestauration FLimites;
    TSystemeFichiers* FFichiers;
    std::function<int64_t(const QString&)> FEspaceLibre;
    Possede<IDialoguesArchives> FDialoguesPropres;
    Possede<IAccesBasesArchives> FBasesPropres;
    // The waiting box of the running operation.
    IPtr<IProgression> FPatience;
};

} // namespace orv

#pragma once
// The destination of a web publication: the root HTML file of the base and the folder it lies in
// (the HTML folder), with one folder per published genre. Around it: making sure the folder
// exists, the version written in an existing publication, setting aside a publication that
// carries none, and copying a publication to another root file.
//
//   TRepertoirePublication rep(parametres.FNomFichierCompletHTML->FNomComplet);
//   if (!VerifierRepertoireDestination(rep, false, dialogues)) return;   // told to the user
//   rep.RepertoireGenre(TypeGenreRessource::Salle)                      // ".../salles"
//
// The root file is a setting of the base, and a base comes from colleagues and archives as well
// as from this machine's user: the world that names it says whether the user confirmed it on
// this machine; an unconfirmed destination is neither written to, renamed nor cleaned.

#include <QString>

#include <cstdint>

namespace orv {

enum class TypeGenreRessource : uint8_t;

class TRepertoirePublication
{
public:
    // AConfirme: the user confirmed this root file on this machine (or it is the base's default).
    explicit TRepertoirePublication(QString AFichierRacine, bool AConfirme = true);

    // The root file, its full name.
    const QString& FichierRacine() const { return FFichierRacine; }
    // The HTML folder: the root file's folder, without a final separator.
    QString RepertoireHTML() const;
    // The folder of a genre below it; empty for groups.
    QString RepertoireGenre(TypeGenreRessource AGenre) const;
    // A file of the HTML folder.
    QString Fichier(const QString& ANom) const;
    // The root file's extension, without its dot ("htm").
    QString ExtensionRacine() const;
    // Whether the publication may write, rename and remove files there.
    bool Confirme() const { return FConfirme; }

private:
    QString FFichierRacine;
    bool FConfirme = true;
};

// The root file a base's configuration names. The default one lies in "Dossier_HTML" under the
// program's folder; when that folder cannot be written to (an installed program) it goes under
// the program's data folder instead. Any other name stays as configured.
QString FichierRacineEffectif(const QString& AFichierConfigure);

// What the destination's routines tell the user and ask of the screens.
class IDialoguesPublication
{
public:
    virtual ~IDialoguesPublication() = default;
    virtual void Alerter(const QString& ATitre, const QString& ATexte) = 0;
    // Shows the destination folder dialog on the base's root file.
    virtual void ModifierRepertoireDestination() = 0;
};

// Whether the root file exists; AVersion receives the version its "versionov" meta element
// carries (empty when it has none or the file cannot be read).
bool LireVersionPagesHTML(const TRepertoirePublication& ARepertoire, QString& AVersion);
// A publication that carries no version (in a confirmed destination): renamed aside to the HTML folder + "_ancien" when
// asked to (and that folder does not exist yet), told to the user in every case.
void TraiterPagesHTMLObsoletes(const TRepertoirePublication& ARepertoire, bool ARenommer,
                               IDialoguesPublication& ADialogues);
// Whether the folder holds "_bandeau.js".
bool PublicationPresente(const QString& ARepertoire);
// Copies the pages (".htm…"), pictures and parameter files of one genre folder.
void CopierFichiersGenre(const QString& ASource, const QString& ADestination);
// Copies a whole publication: the root file, the genre folders and pages, the style sheets and
// scripts.
void CopierPublication(const TRepertoirePublication& AAncien, const TRepertoirePublication& ANouveau);
// True when the destination is confirmed and its HTML folder exists or could be created;
// otherwise journals and tells the user why and, for a generation, opens the destination folder
// dialog.
bool VerifierRepertoireDestination(const TRepertoirePublication& ARepertoire, bool ASupervision,
                                   IDialoguesPublication& ADialogues);

} // namespace orv

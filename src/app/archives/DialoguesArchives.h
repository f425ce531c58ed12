#pragma once
// The file dialogs of the archive commands and of the support mail: a file to read, a file to
// write, and a file to write with up to three check boxes under a group title. The program's
// own dialogs answer it once they are wired in; TDialoguesArchivesQt answers it with the plain
// platform dialogs, and the tests with a fake that answers as told.
//
// Filters are written "Texte (*.orv)|*.orv|Autre (*.smp)|*.smp".
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

#include <array>

namespace orv {

struct TDemandeFichier
{
    QString Titre;
    QString Filtre;
    QString DossierInitial;
    QString NomPropose;         // a bare name or a full one
    QString ExtensionParDefaut; // without its dot; added to a name typed without one
    bool ConfirmerEcrasement = false; // the dialog asks before an existing file is chosen
};

// The check boxes of a save dialog: an empty caption hides its box; states in and out.
struct TCasesDialogue
{
    QString TitreGroupe;
    std::array<QString, 3> Libelles;
    std::array<bool, 3> Etats{};
};

class IDialoguesArchives
{
public:
    virtual ~IDialoguesArchives() = default;
    // An existing file; false when cancelled.
    virtual bool ChoisirFichier(const TDemandeFichier& ADemande, QString& AChoisi) = 0;
    // A file to write (the overwrite question is the caller's); false when cancelled.
    virtual bool ChoisirFichierPourSauvegarde(const TDemandeFichier& ADemande, QString& AChoisi) = 0;
    virtual bool ChoisirFichierPourSauvegardeAvec3Parametres(const TDemandeFichier& ADemande, TCasesDialogue& ACases,
                                                             QString& AChoisi) = 0;
};

class TDialoguesArchivesQt : public IDialoguesArchives
{
public:
    bool ChoisirFichier(const TDemandeFichier& ADemande, QString& AChoisi) override;
    bool ChoisirFichierPourSauvegarde(const TDemandeFichier& ADemande, QString& AChoisi) override;
    bool ChoisirFichierPourSauvegardeAvec3Parametres(const TDemandeFichier& ADemande, TCasesDialogue& ACases,
                                                     QString& AChoisi) override;
};

// "Texte (*.orv)|*.orv|Autre (*.smp)|*.smp" as the platform dialog's name filters.
QStringList FiltresDialogueArchives(const QString& AFiltre);

} // namespace orv

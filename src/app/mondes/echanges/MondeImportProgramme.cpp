/*
 * Answers the import dialog, mostly by passing its questions to an export world built over the
 * same base, so that both dialogs see the same display, folder and placement. What differs is
 * handled here: the choice of the source file, the preparation of each kind of import with the
 * user's data, and the session keys under which formats are remembered.
 */
#include "app/mondes/echanges/MondeImportProgramme.h"

#include "controls/composants/DialogueFichiers.h"
#include "core/fichiers/RegistreApplication.h"
#include "exchange/genres/calendriers/ImportCalendrier.h"
#include "exchange/genres/cours/ImportCours.h"
#include "exchange/genres/groupes/ImportGroupe.h"
#include "exchange/genres/matieres/ImportMatiere.h"
#include "exchange/genres/parents/ImportParent.h"
#include "exchange/genres/salles/ImportSalle.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QDir>
#include <QFileInfo>

namespace orv {

namespace {

// The session value of the format last saved or loaded in the import dialog.
constexpr const char16_t* KValeurFormatImport = u"Format Import";

} // namespace

TContexteTypesOV TMondeImportProgramme::Contexte() const
{
    return FExport.Contexte();
}

QString TMondeImportProgramme::IdOnglet() const
{
    return FExport.IdOnglet();
}

QString TMondeImportProgramme::IdAffichage() const
{
    return FExport.IdAffichage();
}

// Returns a full path where it can and leaves AChemin untouched on a cancel. For "cours.txt" in a
// base folder "C:/bases", the box is given that folder and the bare name; a choice of "a.txt" then
// gives "C:/bases/a.txt".
bool TMondeImportProgramme::ChoisirFichierSource(QString& AChemin, const QString& AFiltre, const QString& AExtension,
                                                 const QString& ATitre)
{
    const QFileInfo courant(AChemin);
    QString choisi = courant.fileName();
    // QFileInfo gives "." as the path of a bare file name, which here stands for no folder chosen
    // yet, hence the base's folder.
    const QString dossier = courant.path() == u"." ? DossierBase() : courant.path();
    if (!TSXDialogueFichiers::ChoisirFichier(choisi, AFiltre, AExtension, dossier, ATitre,
                                             TxtOuDefaut(u"EcrImportImporter", QStringLiteral("Importer")),
                                             ofOverwritePrompt | ofHideReadOnly | ofFileMustExist | ofEnableSizing,
                                             nullptr))
        return false;
    // An absolute choice is kept as it is, and so is a relative one when there is no folder to
    // join it to.
    AChemin = QFileInfo(choisi).isAbsolute() || dossier.isEmpty() ? choisi : QDir(dossier).filePath(choisi);
    return true;
}

// Recognises the import by its dynamic type; a kind with no test below passes through unchanged.
// The imports receive addresses of this world's members, so they must not use them once the world
// is destroyed.
void TMondeImportProgramme::PreparerImport(TImport& AImport)
{
    if (auto* cours = dynamic_cast<TImportCours*>(&AImport)) {
        cours->SetSemainesUtilisateur(FExport.SemainesAffichees());
        cours->SetUtilisateurs(&FUtilisateurs);
    }
    // What the reference data's kinds create joins the user's extraction, with his defaults; a
    // room's owner is a user of the base.
    const TParametresRechercheImport defauts = ParametresRechercheImportProgramme(FParametres);
    if (auto* salles = dynamic_cast<TImportSalle*>(&AImport)) {
        salles->SetRecherche(&FExtraction, defauts);
        salles->SetUtilisateurs(&FUtilisateurs);
    }
    if (auto* matieres = dynamic_cast<TImportMatiere*>(&AImport))
        matieres->SetRecherche(&FExtraction, defauts);
    if (auto* groupes = dynamic_cast<TImportGroupe*>(&AImport))
        groupes->SetRecherche(&FExtraction, defauts);
    // The weeks of a period written as the user reads them.
    if (auto* calendriers = dynamic_cast<TImportCalendrier*>(&AImport)) {
        // The same setting as the export world's, so that week numbers in a file are read the way
        // the user sees them.
        calendriers->SetSemainesCalendaires(FExport.AvecSemainesCalendaires());
        calendriers->SetRecherche(&FExtraction);
    }
    // A parent the import creates joins the user's extracted parents, so that his list shows it.
    if (auto* parents = dynamic_cast<TImportParent*>(&AImport))
        parents->SetMarquageParentCree([base = &Base()](uint32_t ANumero) {
            // The settings are looked up again for each parent created, from the base alone, so
            // the callback holds no pointer to this world or to settings that may have gone.
            // Without settings the parent is simply not marked.
            if (TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(base))
                (void)parametres->ParentsExtraits.Ajouter(ANumero);
        });
}

void TMondeImportProgramme::AvecProgression(const std::function<void(IProgression*)>& ATravail)
{
    FExport.AvecProgression(ATravail);
}

bool TMondeImportProgramme::ChoisirFichierFormat(QString& AChemin, const QString& AFiltre, bool AEnregistrer)
{
    return FExport.ChoisirFichierFormat(AChemin, AFiltre, AEnregistrer);
}

QString TMondeImportProgramme::FormatMemorise() const
{
    // Read here and not through FExport, which remembers its own format under another key; sharing
    // it would let an export format come up in the import dialog.
    return LireValeurSession(QString::fromUtf16(KValeurFormatImport));
}

void TMondeImportProgramme::MemoriserFormat(const QString& AChemin)
{
    EcrireValeurSession(QString::fromUtf16(KValeurFormatImport), AChemin);
}

QString TMondeImportProgramme::DossierBase() const
{
    return FExport.DossierBase();
}

bool TMondeImportProgramme::ConfirmerMessages() const
{
    return FExport.ConfirmerMessages();
}

bool TMondeImportProgramme::RestaurerPlacement(QWidget& AFenetre)
{
    return FExport.RestaurerPlacement(AFenetre);
}

void TMondeImportProgramme::SauverPlacement(const QWidget& AFenetre)
{
    FExport.SauverPlacement(AFenetre);
}

// Static and keyed by the caller, so that dialogs built on this world can each keep a format of
// their own: a path stored under "Format Import SQL" leaves "Format Import" as it was.
QString TMondeImportProgramme::FormatMemoriseSous(const QString& ACle)
{
    return LireValeurSession(ACle);
}

void TMondeImportProgramme::MemoriserFormatSous(const QString& ACle, const QString& AChemin)
{
    EcrireValeurSession(ACle, AChemin);
}

} // namespace orv

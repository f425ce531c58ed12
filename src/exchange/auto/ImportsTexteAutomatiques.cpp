/*
 * Decides which scheduled text imports run at an event, reads their files into the base and marks
 * each file by renaming it. DeclencherImportAutomatique filters a slot, renames its file as in
 * progress, has ImporterSansJournal read it under that name, then renames it again according to
 * the result and writes the journal entry. ExecuterImportAutomatique runs the same import on the
 * file where it stands, with no filter and no renaming. Both rely on Importer, which joins the
 * saved format, the text source and the import of the active kind. In these settings Repertoire
 * holds the path of the file to read, not a folder.
 */
#include "exchange/auto/ImportsTexteAutomatiques.h"

#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/Stream.h"
#include "exchange/auto/ContexteEchangesAutomatiques.h"
#include "exchange/auto/Messages.h"
#include "exchange/auto/internal/JournalEchangesAutomatiques.h"
#include "exchange/formats/ImportExportSauvegardeFormat.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/Import.h"
#include "exchange/moteur/SourceImport.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/ov/vues/ViewImportSimulationOV.h"
#include "exchange/rapport/ImportAvecRapport.h"
#include "exchange/texte/SourceImportTxt.h"
#include "runtime/application/Progression.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <exception>

namespace orv {

using namespace echangesauto;

namespace {

QString TitreRun(const TViewImportBaseOV& AVue, TypeImportAsciiAutomatique ASlot)
{
    const QString titre = AVue.PositionCourante() >= 0 ? AVue.GetLibelleTableParPosition(AVue.PositionCourante())
                                                       : QString();
    return titre.isEmpty() ? NomGenreImportAscii(int32_t(ASlot)) : titre;
}

// Runs the import of the active kind over the file; true once the run reached its end.
// ARemarques receives what the text source said of the file (lines with values beyond the
// columns, a Windows-1252 reading).
bool Importer(TViewImportBaseOV& AVueBase, const TParametresImportAutoASCII& AParametres, const QString& AFichier,
              TypeImportAsciiAutomatique ASlot, const TContexteEchangesAutomatiques& AContexte,
              QStringList& ARemarques)
{
    TViewImportSimulationOV vueSimul(TypeSourceImport::tsiTexteAvecSeparateur);
    // Holds the column-to-field links read from the format. It is not the one given to the import:
    // its links are copied further down into the correspondence made by the source.
    TCorrespondanceImport sauvee(true);
    const QString format = CheminFormatImportAutomatique(AParametres);
    if (QFileInfo::exists(format)) {
        TImportExportSauvegardeFormat lecteur;
        lecteur.LireLesParametresDImport(format, &AVueBase, true, &sauvee, &vueSimul);
    }
    auto* import = dynamic_cast<TImport*>(AVueBase.GetTable());
    if (!import)
        return false;
    IPtr<IProgression> patience;
    if (AContexte.CreerPatience) {
        QString libelle = LoadResString(SupImportExportAutomatique_RS_TitreImportAuto);
        patience = AContexte.CreerPatience(libelle.replace(QStringLiteral("%s"), TitreRun(AVueBase, ASlot)));
    }
    // Cleans up on each way out, early return or exception. Being declared after vueSimul and
    // patience, it is destroyed before them, so both are still alive here. The view is detached
    // from the import, which belongs to the base view and outlives it.
    struct TMasquer
    {
        IProgression* Patience;
        TViewImportSimulationOV& Vue;
        ~TMasquer()
        {
            Vue.SetImport(nullptr);
            if (Patience)
                Patience->Masquer();
        }
    } masquer{patience.get(), vueSimul};
    if (patience)
        patience->Afficher();

    // AFichier is the file actually opened, which in a scheduled run bears the in-progress name,
    // while AParametres.Repertoire keeps the original path.
    TFileStream flux(AFichier, uint16_t(fmOpenRead));
    // The log files are named after the file the user put there, beside it.
    vueSimul.SetFichier(&flux, AParametres.Repertoire);
    vueSimul.SetViewTable(AVueBase.ViewTable());
    import->PreparerImport(vueSimul.OptionsFormat());
    if (AContexte.PreparerImport)
        AContexte.PreparerImport(*import);
    // The stream, the table and the prepared options are in place before the source is built from
    // the view.
    Possede<TSourceImport> source = vueSimul.InitSourceImport(false);
    if (!source)
        return false;
    Possede<TCorrespondanceImport> correspondance;
    source->InitialiserCorrespondance(correspondance);
    if (!correspondance)
        return false;
    // Links are matched by column name, not by rank: if the format tied "Nom" to a field, the
    // file's "Nom" column gets that field wherever it stands. A column the format does not know is
    // left as the source initialised it.
    for (int32_t i = 0; i < correspondance->NbChampsSources(); ++i) {
        const QString colonne = correspondance->GetChampSource(i);
        if (TChampImportExport* champ = sauvee.GetAssocie(colonne))
            correspondance->Associer(colonne, champ);
    }
    source->SetProgression(patience);
    // Single lines refused are counted and logged by the view; the report is not shown.
    vueSimul.SetImport(dynamic_cast<TImportAvecRapport*>(import));
    (void)import->LancerImport(*source, *correspondance, vueSimul.HandlerLog());
    // Read after the run, so a run that throws brings back no remarks.
    if (const auto* texte = dynamic_cast<const TSourceImportTxt*>(source.get()))
        ARemarques = texte->Remarques();
    vueSimul.CloreFichiersLog();
    return true;
}

struct TResultatImport
{
    // False until a run proves otherwise, so a path that never starts the import only has a cause
    // and a title to fill in.
    bool Succes = false;
    QString Cause;
    QString Titre;
    QStringList Remarques;

    // The journal entry's complement: the cause, what else the caller adds, then the remarks.
    QString Complement(const QString& AAutre = QString()) const
    {
        // Empty parts are left out so that no separator stands alone. Cause "A", no addition and
        // remarks "B" and "C" give "A ; B ; C".
        QStringList morceaux;
        if (!Cause.isEmpty())
            morceaux << Cause;
        if (!AAutre.isEmpty())
            morceaux << AAutre;
        return (morceaux + Remarques).join(QStringLiteral(" ; "));
    }
};

// The run over that file, caught: what it did, and the kind's title for its entry.
TResultatImport ImporterSansJournal(TypeImportAsciiAutomatique ASlot, const TParametresImportAutoASCII& AParametres,
                                    const QString& AFichier, const TContexteEchangesAutomatiques& AContexte)
{
    Possede<TViewImportBaseOV> vueBase = Creer<TViewImportBaseOV>(AContexte.Types, true);
    TResultatImport r;
    try {
        // Importer runs only if the kind could be made active; otherwise the result is a failure
        // without a cause.
        r.Succes = vueBase->SetTableActivePourImportAutomatique(ASlot) &&
                   Importer(*vueBase, AParametres, AFichier, ASlot, AContexte, r.Remarques);
    } catch (...) {
        r.Succes = false;
        r.Cause = MessageException(std::current_exception());
    }
    // Set after the catch, so that a failed run has its title as well.
    r.Titre = TitreRun(*vueBase, ASlot);
    return r;
}

} // namespace

QString CheminFormatImportAutomatique(const TParametresImportAutoASCII& AParametres)
{
    if (!AParametres.NomFormat.isEmpty())
        return AParametres.NomFormat;
    // Repertoire is a file path here, so dir() gives the folder around it: "D:/in/eleves.txt"
    // leads to the default format in "D:/in". The path is handled as text, so this still works
    // once the file has been renamed.
    return QFileInfo(AParametres.Repertoire).dir().filePath(QString::fromLatin1(KNomFormatImportAuto));
}

QString NomFichierImportMarque(const QString& AChemin, const QString& AMarque, const QDateTime& AInstant)
{
    const QFileInfo info(AChemin);
    // Only the final extension goes: a folder or a name holding ".txt" elsewhere is kept whole.
    const QString extension = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    // Cuts the extension with its dot: for "D:/in/a.v2.txt" the suffix is "txt", 4 characters go,
    // and "D:/in/a.v2" remains. The mark and the time are put before the extension, which is then
    // added back. The four values go through a single arg() call, so a "%1" inside the path is not
    // replaced in turn.
    const QString sansExtension = AChemin.left(AChemin.size() - extension.size());
    return QStringLiteral("%1_%2_%3%4")
        .arg(sansExtension, AMarque, AInstant.toString(QStringLiteral("dd_MM_yyyy_hh_mm")), extension);
}

bool ExecuterImportAutomatique(TypeImportAsciiAutomatique ASlot, const TParametresImportAutoASCII& AParametres,
                               const TContexteEchangesAutomatiques& AContexte)
{
    const TResultatImport r = ImporterSansJournal(ASlot, AParametres, AParametres.Repertoire, AContexte);
    JournaliserExecution(AContexte, Sens::Import, r.Titre, r.Succes, r.Complement());
    // The display is refreshed after a failure as well as after a success.
    if (AContexte.RafraichirAffichage)
        AContexte.RafraichirAffichage();
    return r.Succes;
}

bool DeclencherImportAutomatique(TypeImportAsciiAutomatique ASlot, TypeFrequenceImportExport AFrequence, bool AForce,
                                 const TContexteEchangesAutomatiques& AContexte)
{
    using F = TypeFrequenceImportExport;
    const TParametresImportAutoASCII parametres =
        AContexte.Taches ? AContexte.Taches->GetImportAutoASCII(int32_t(ASlot)) : TParametresImportAutoASCII{};
    if (!parametres.Actif && !AForce) {
        JournaliserRefus(AContexte, Sens::Import, QString::fromUtf16(RefusImportInactif));
        return false;
    }
    if (!AForce && parametres.Frequence != AFrequence) {
        JournaliserRefus(AContexte, Sens::Import, QString());
        return false;
    }
    // Only closing and saving are accepted. As the trigger already equals AFrequence at this
    // point, this stops a caller that passes some other trigger, such as a fixed hour.
    if (!AForce && parametres.Frequence != F::FE_Fermeture && parametres.Frequence != F::FE_Enregistrement) {
        JournaliserRefus(AContexte, Sens::Import, QString::fromUtf16(RefusImportFrequence));
        return false;
    }
    // Holds for a forced run too. The path has to lead to an existing file; a folder is refused.
    if (parametres.Repertoire.isEmpty() || !QFileInfo(parametres.Repertoire).isFile()) {
        JournaliserRefus(AContexte, Sens::Import, QString::fromUtf16(RefusImportRepertoire));
        return false;
    }
    // The file is read and renamed where it is: only in a place confirmed on this machine.
    const QFileInfo lu(parametres.Repertoire);
    if (!LieuTacheConfirme(AContexte.LieuConfirme, lu.absolutePath(), lu.fileName())) {
        JournaliserRefus(AContexte, Sens::Import, MsgLieuTacheNonConfirme(lu.absolutePath(), lu.fileName()));
        return false;
    }
    // Taken once, so the in-progress name and the final name carry the same time even if the run
    // lasts past the minute.
    const QDateTime instant = AContexte.Instant();
    const auto marque = [&](const TResourceString& AMarque) {
        return NomFichierImportMarque(parametres.Repertoire, LoadResString(AMarque), instant);
    };
    // Marked before it is read: whatever happens to the run, the next event does not import
    // the same lines again.
    const QString enCours = marque(SupImportExportAutomatique_RS_EnCoursLe);
    TResultatImport r;
    // Follows the name the file really has at each step, because the journal entry quotes it.
    QString nomFinal = parametres.Repertoire;
    // QFile::rename does not overwrite: it fails if the target name is already there. On failure
    // nothing is imported and the file keeps its name, so a later event can try it again.
    if (QFile::rename(parametres.Repertoire, enCours)) {
        // Exceptions of the import are caught inside, so a failed run still comes back here to
        // have its file marked as failed.
        r = ImporterSansJournal(ASlot, parametres, enCours, AContexte);
        nomFinal = marque(r.Succes ? SupImportExportAutomatique_RS_TraiteLe : SupImportExportAutomatique_RS_EchecLe);
        // If the second renaming fails, the file keeps its in-progress mark and the entry gives
        // that name. The result of the import itself does not change.
        if (!QFile::rename(enCours, nomFinal))
            nomFinal = enCours;
    } else {
        // No base view was created on this path, so the title is the slot's own name.
        r.Titre = NomGenreImportAscii(int32_t(ASlot));
        r.Cause = LoadResString(SupImportExportAutomatique_RS_RenommageImpossible).arg(parametres.Repertoire);
    }
    const QString fichier = LoadResString(SupImportExportAutomatique_RS_FichierRenomme).arg(nomFinal);
    JournaliserExecution(AContexte, Sens::Import, r.Titre, r.Succes, r.Complement(fichier));
    if (AContexte.RafraichirAffichage)
        AContexte.RafraichirAffichage();
    if (!r.Succes)
        JournaliserRefus(AContexte, Sens::Import, QString());
    return r.Succes;
}

void DeclencherImportsAutomatiques(TypeFrequenceImportExport AFrequence, const TContexteEchangesAutomatiques& AContexte)
{
    for (int32_t slot = 0; slot < NombreImportsAscii; ++slot) {
        // The try is inside the loop, so an exception ends one slot and not the whole pass. It
        // covers what ImporterSansJournal does not catch, such as an error in the checks or in the
        // refresh callback.
        try {
            (void)DeclencherImportAutomatique(TypeImportAsciiAutomatique(slot), AFrequence, false, AContexte);
        } catch (...) {
            JournaliserRefus(AContexte, Sens::Import, MessageException(std::current_exception()));
        }
    }
}

} // namespace orv

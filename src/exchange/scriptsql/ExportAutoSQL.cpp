/*
 * Decides whether a moment of the base's life calls for the SQL export, runs it, and turns the
 * outcome, exceptions from the run included, into a status that is then journalled.
 * ExecuterExportAutoSQL filters the moment, Exporter checks the place and drives TExportSQL, and
 * Journaliser tells the result. The checks come in a fixed order (folder, name, confirmation,
 * existing file, base), so a refused run shows no waiting box. No state is kept between runs.
 */
#include "exchange/scriptsql/ExportAutoSQL.h"

#include "data/base/NetBase.h"
#include "exchange/scriptsql/ExportSQL.h"
#include "exchange/scriptsql/Messages.h"
#include "platform/rtl/Exception.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/application/Progression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace orv {

namespace {

void Journaliser(const TContexteExportAutoSQL& AContexte, const TStatut& AResultat)
{
    if (!AContexte.Journaux)
        return;
    QString detail = AResultat ? TxtOuDefaut(u"SupConstSuccesOperation", QStringLiteral("Opération réussie"))
                               : TxtOuDefaut(u"SupConstEchecOperation", QStringLiteral("Échec de l'opération"));
    // Only a failure carries a reason: the status message follows the general text after " : ".
    if (!AResultat)
        detail += QStringLiteral(" : ") + AResultat.Message();
    AContexte.Journaux->TracerEvenement(QStringLiteral("Export"),
                                        AResultat ? QStringLiteral("Informations") : QStringLiteral("Anomalie"),
                                        LoadResString(ScriptSQL_RS_TitreJournal), detail, 1);
}

// An existing file at the script's place is replaced only when it is itself a script of the
// program: its byte-order mark, then the header's first comment.
bool EstUnScriptSQL(const QString& AChemin)
{
    QFile f(AChemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(16) == QByteArrayLiteral("\xEF\xBB\xBF/* Version : ");
}

TStatut Exporter(const TParametresExportAutoSQL& AParametres, const TContexteExportAutoSQL& AContexte)
{
    if (AParametres.Repertoire.isEmpty() || !QFileInfo(AParametres.Repertoire).isDir())
        return TStatut::Echec(LoadResString(ScriptSQL_RS_RepertoireAbsent).arg(AParametres.Repertoire));
    if (!NomFichierTacheValide(AParametres.NomFichier))
        return TStatut::Echec(LoadResString(ScriptSQL_RS_NomFichierInvalide).arg(AParametres.NomFichier));
    if (!LieuTacheConfirme(AContexte.LieuConfirme, AParametres.Repertoire, AParametres.NomFichier))
        return TStatut::Echec(MsgLieuTacheNonConfirme(AParametres.Repertoire, AParametres.NomFichier));
    const QString script = CheminScriptSQL(AParametres);
    const QFileInfo existant(script);
    // A folder at this path is refused without being opened; an absent path passes, as a first
    // export has nothing to replace.
    if (existant.exists() && (!existant.isFile() || !EstUnScriptSQL(script)))
        return TStatut::Echec(QStringLiteral("Le fichier « %1 » existe et n'est pas un script SQL de la base : il "
                                             "n'est pas remplacé.")
                                  .arg(QDir::toNativeSeparators(script)));
    if (!AContexte.NetBase)
        return TStatut::Echec(LoadResString(ScriptSQL_RS_AucuneBase));
    IPtr<IProgression> patience;
    if (AContexte.CreerPatience)
        patience = AContexte.CreerPatience(TxtOuDefaut(u"SupExportAutoSQLExportAuFormatSQL",
                                                       QStringLiteral("Export au format SQL en cours...")));
    if (patience)
        patience->Afficher();
    TStatut resultat;
    // The box must come down on both ways out: an exception would otherwise leave it up during the
    // save or closing.
    try {
        TExportSQL exportSQL(*AContexte.NetBase, script, AParametres.Format, AContexte.Version);
        resultat = exportSQL.Executer();
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        if (patience)
            patience->Masquer();
        throw;
    }
    if (patience)
        patience->Masquer();
    return resultat;
}

} // namespace

QString CheminScriptSQL(const TParametresExportAutoSQL& AParametres)
{
    // filePath adds a separator only where the folder lacks one, and returns an absolute name
    // unchanged; Exporter therefore has the name accepted by NomFichierTacheValide before building
    // the path.
    return QDir(AParametres.Repertoire).filePath(AParametres.NomFichier);
}

TStatut ExecuterExportAutoSQL(const TParametresExportAutoSQL& AParametres, TypeFrequenceImportExport AMoment,
                              const TContexteExportAutoSQL& AContexte)
{
    using F = TypeFrequenceImportExport;
    // A timed frequency ends here even when AMoment equals it: the run is not due, so it counts as
    // a success and leaves no journal entry.
    if (!AParametres.Actif || AMoment != AParametres.Frequence ||
        (AParametres.Frequence != F::FE_Fermeture && AParametres.Frequence != F::FE_Enregistrement))
        return TStatut::Succes();
    TStatut resultat;
    // The base is being saved or closed: whatever fails is told in the journal, never raised.
    try {
        resultat = Exporter(AParametres, AContexte);
    } catch (const Exception& e) {
        resultat = TStatut::Echec(e.Message().isEmpty() ? LoadResString(ScriptSQL_RS_ErreurInconnue) : e.Message());
    } catch (const std::exception& e) {
        resultat = TStatut::Echec(QString::fromUtf8(e.what()));
    } catch (...) {
        resultat = TStatut::Echec(LoadResString(ScriptSQL_RS_ErreurInconnue));
    }
    Journaliser(AContexte, resultat);
    return resultat;
}

} // namespace orv

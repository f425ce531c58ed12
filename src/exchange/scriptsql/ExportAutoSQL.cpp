#include "exchange/scriptsql/ExportAutoSQL.h"

#include "data/base/NetBase.h"
#include "exchange/scriptsql/ExportSQL.h"
#include "exchange/scriptsql/Messages.h"
#include "platform/rtl/Exception.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/application/Progression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QDir>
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
    if (!AResultat)
        detail += QStringLiteral(" : ") + AResultat.Message();
    AContexte.Journaux->TracerEvenement(QStringLiteral("Export"),
                                        AResultat ? QStringLiteral("Informations") : QStringLiteral("Anomalie"),
                                        LoadResString(ScriptSQL_RS_TitreJournal), detail, 1);
}

// The settings' file name is a plain name in their folder, as the dialog makes it.
bool NomFichierValide(const QString& ANom)
{
    return !ANom.isEmpty() && !ANom.contains(QLatin1Char('/')) && !ANom.contains(QLatin1Char('\\')) &&
           ANom != QLatin1String(".") && ANom != QLatin1String("..");
}

TStatut Exporter(const TParametresExportAutoSQL& AParametres, const TContexteExportAutoSQL& AContexte)
{
    if (AParametres.Repertoire.isEmpty() || !QFileInfo(AParametres.Repertoire).isDir())
        return TStatut::Echec(LoadResString(ScriptSQL_RS_RepertoireAbsent).arg(AParametres.Repertoire));
    if (!NomFichierValide(AParametres.NomFichier))
        return TStatut::Echec(LoadResString(ScriptSQL_RS_NomFichierInvalide).arg(AParametres.NomFichier));
    if (!AContexte.NetBase)
        return TStatut::Echec(LoadResString(ScriptSQL_RS_AucuneBase));
    IPtr<IProgression> patience;
    if (AContexte.CreerPatience)
        patience = AContexte.CreerPatience(TxtOuDefaut(u"SupExportAutoSQLExportAuFormatSQL",
                                                       QStringLiteral("Export au format SQL en cours...")));
    if (patience)
        patience->Afficher();
    TStatut resultat;
    try {
        TExportSQL exportSQL(*AContexte.NetBase, CheminScriptSQL(AParametres), AParametres.Format, AContexte.Version);
        resultat = exportSQL.Executer();
    } catch (...) {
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
    return QDir(AParametres.Repertoire).filePath(AParametres.NomFichier);
}

TStatut ExecuterExportAutoSQL(const TParametresExportAutoSQL& AParametres, TypeFrequenceImportExport AMoment,
                              const TContexteExportAutoSQL& AContexte)
{
    using F = TypeFrequenceImportExport;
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

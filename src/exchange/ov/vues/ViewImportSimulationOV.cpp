/*
 * Adds to the import preview a pair of report files that are opened with the source, filled by the
 * run's error handler and committed when closed. InitSourceImport decides whether they are opened
 * and keeps a borrowed pointer to the text source, from which the handler takes the current line.
 * The source must therefore outlive the run, and CloreFichiersLog must follow it for the files to
 * be written and errors to be known.
 */
#include "exchange/ov/vues/ViewImportSimulationOV.h"

#include "core/proprietes/Proprietes.h"
#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/ov/base/CodesErreurImportOV.h"
#include "exchange/ov/base/OptionsFormatImportOV.h"
#include "exchange/ov/vues/Messages.h"
#include "exchange/rapport/ImportAvecRapport.h"
#include "exchange/texte/FichierSortieExport.h"
#include "exchange/texte/SourceImportTxt.h"
#include "exchange/texte/TextStreamWriter.h"
#include "platform/rtl/Format.h"

#include <QFileInfo>

namespace orv {

namespace {

QString CleFichierLog() { return QStringLiteral("FICHIERLOG"); }

// The import file's name with its extension replaced.
QString NomAvecExtension(const QString& AFichier, const char* AExtension)
{
    // "/d/eleves.txt" gives "/d/eleves.log", "a.b.txt" gives "a.b.log" since the last extension
    // alone is replaced, and "eleves" gives "eleves.log". QFileInfo answers "." as the folder of a
    // bare name, which is left out.
    const QFileInfo info(AFichier);
    const QString base = info.completeSuffix().isEmpty() ? info.fileName() : info.completeBaseName();
    const QString dossier = info.path();
    return (dossier.isEmpty() || dossier == QStringLiteral(".") ? QString() : dossier + QLatin1Char('/')) + base +
           QLatin1String(AExtension);
}

// The codes whose message the log writes on a line of its own.
bool CodeAvecMessageOV(TypeCodeValidationImportExport ACode)
{
    for (const TypeCodeValidationImportExport code :
         {CodeImportCalendrierIntrouvable, CodeImportPeriodeImpossible, CodeImportMatiereIntrouvable,
          CodeImportMatiereMiseAJour, CodeImportMatiereCoefficient, CodeImportBaseStatutaireMiseAJour,
          CodeImportBaseStatutaireEnseignant, CodeImportIdentifiantDejaUtilise})
        if (ACode == code)
            return true;
    return false;
}

} // namespace

TViewImportSimulationOV::TViewImportSimulationOV(TypeSourceImport ATypeSource) : TViewImportSimulation(ATypeSource)
{
    // OptionsFormatOV casts without a check, which holds as long as the options set here are of
    // this class.
    SetOptionsFormat(FairePossede<TOptionsFormatImportOV>());
}

TViewImportSimulationOV::~TViewImportSimulationOV()
{
    // An exception leaving a destructor would end the program, so it stops here and the files are
    // dropped.
    try {
        CloreFichiersLog();
    } catch (...) {
        // A destructor cannot tell; the caller who wants to know closes them first.
        FermerSansEcrire();
    }
}

TOptionsFormatImportOV& TViewImportSimulationOV::OptionsFormatOV() const
{
    return static_cast<TOptionsFormatImportOV&>(OptionsFormat());
}

void TViewImportSimulationOV::FermerSansEcrire()
{
    // The writers go before the files because they write to streams that belong to the files.
    FStreamLog.reset();
    FStreamErr.reset();
    FFichierLog.reset();
    FFichierErr.reset();
    FSourceLog = nullptr;
}

Possede<TSourceImport> TViewImportSimulationOV::InitSourceImport(bool ASimulation)
{
    Possede<TSourceImport> source = TViewImportSimulation::InitSourceImport(ASimulation);
    // Reached for a preview too: making a new source ends the log of the previous import, and an
    // error writing it comes out of this call.
    CloreFichiersLog();
    auto* texte = dynamic_cast<TSourceImportTxt*>(source.get());
    // A log needs separated text, a real import, the setting on, a file name to derive the two
    // names from, and a source that can give back its raw lines.
    if (FTypeSource != TypeSourceImport::tsiTexteAvecSeparateur || ASimulation || !FAvecFichierDeLog ||
        NomFichier().isEmpty() || texte == nullptr)
        return source;
    FFichierLog = FairePossede<TFichierSortieExport>(NomAvecExtension(NomFichier(), ".log"));
    FFichierErr = FairePossede<TFichierSortieExport>(NomAvecExtension(NomFichier(), ".err"));
    FStreamLog = FairePossede<TTextStreamWriter>(FFichierLog->Flux(), TEncodage::UTF8());
    FStreamErr = FairePossede<TTextStreamWriter>(FFichierErr->Flux(), TEncodage::UTF8());
    FSourceLog = texte;
    // The header lines stay at the top of the lines to import again.
    texte->CopierLignesIgnorees(*FStreamErr);
    return source;
}

void TViewImportSimulationOV::CloreFichiersLog()
{
    if (!FFichierLog) {
        FermerSansEcrire();
        return;
    }
    // The files are moved to locals and the members cleared before anything can fail. If Valider
    // raises, the view is already closed and a second call does nothing. The log is committed
    // first, so its failure leaves the error file uncommitted.
    Possede<TFichierSortieExport> log = std::move(FFichierLog);
    Possede<TFichierSortieExport> err = std::move(FFichierErr);
    FermerSansEcrire();
    log->Valider();
    err->Valider();
}

void TViewImportSimulationOV::LireOptions(const TProprietes& AProprietes)
{
    FAvecFichierDeLog = AProprietes.Get(CleFichierLog(), false);
    TViewImportSimulation::LireOptions(AProprietes);
    OptionsFormatOV().LireOptions(AProprietes);
}

void TViewImportSimulationOV::EcrireOptions(TProprietes& AProprietes) const
{
    TViewImportSimulation::EcrireOptions(AProprietes);
    AProprietes.Affecter(CleFichierLog(), TypeValeurProp::DepuisBoolean(FAvecFichierDeLog));
    OptionsFormatOV().EcrireOptions(AProprietes);
}

TypeHandlerImportExport TViewImportSimulationOV::HandlerLog()
{
    // The handler holds a bare pointer to this view, which must outlive the run it is given to.
    return [this](TypeCodeValidationImportExport ACode, TObject* ASender, const EExceptionImportExport* AExcept,
                  int32_t ANumero) { HandlerErreurImportPourLog(ACode, ASender, AExcept, ANumero); };
}

void TViewImportSimulationOV::EcrireLog(const QString& ATexte)
{
    if (FStreamLog)
        FStreamLog->EcrireLigne(ATexte);
}

void TViewImportSimulationOV::EcrireLigneRefusee(int32_t ANumeroTuple)
{
    // The text is that of the line the source stands on, so the handler has to be called before
    // the source moves on. Without a source the line is empty.
    const QString ligne = FSourceLog != nullptr ? FSourceLog->StrLigne() : QString();
    EcrireLog(Format(LoadResString(SupImportExportBaseOV_RS_LogLigne), {ANumeroTuple, ligne}));
    if (FStreamErr)
        FStreamErr->EcrireLigne(ligne);
}

void TViewImportSimulationOV::HandlerErreurImportPourLog(TypeCodeValidationImportExport ACode, TObject*,
                                                         const EExceptionImportExport* AExcept, int32_t ANumeroTuple)
{
    // Counting comes before any test of the log files, so the totals are right even when no log is
    // open.
    if (ACode == CodeIELectureTuple || ACode == CodeIETupleIncomplet) {
        if (FImport != nullptr)
            FImport->SetNbLigneIgnoree(FImport->NbLigneIgnoree() + 1);
    } else if (ACode == CodeIETupleRefuse) {
        if (FImport != nullptr)
            FImport->SetNbLignesErreurs(FImport->NbLignesErreurs() + 1);
    }

    if (ACode == CodeIELectureTuple) {
        // A value refused: the reason, then the line. A line that could not be read at all says
        // the engine's reason the same way: the run goes on with the next line.
        if (dynamic_cast<const EExceptionImportExportChaineObligatoireVide*>(AExcept) != nullptr) {
            // Valeur holds the name of the field, which is turned into its title for the reader:
            // in the tests, CODE is logged as "Matière".
            const auto* e = static_cast<const EExceptionImportStatut*>(AExcept);
            EcrireLog(Format(LoadResString(SupImportExportBaseOV_RS_LogChampObligatoireVide),
                             {LibelleChampParNom(e->Valeur())}));
        } else if (dynamic_cast<const EExceptionImportExportChaineVide*>(AExcept) != nullptr) {
            EcrireLog(LoadResString(SupImportExportBaseOV_RS_LogChampVideValeurDefaut));
        } else if (AExcept != nullptr) {
            EcrireLog(AExcept->Message());
        }
        EcrireLigneRefusee(ANumeroTuple);
        return;
    }
    // The branch above does without this test because the write helpers check their own streams.
    if (!FStreamLog || !FStreamErr)
        return;
    if (ACode == CodeIETupleIncomplet) {
        EcrireLog(LoadResString(SupImportExportBaseOV_RS_LogChampObligatoireCorrespondance));
        EcrireLigneRefusee(ANumeroTuple);
    } else if (ACode == CodeIETupleRefuse) {
        // Just the line is written here. The reason of a refusal arrives in a call of its own with
        // one of the kind's codes and is written by the next branch.
        EcrireLigneRefusee(ANumeroTuple);
    } else if (CodeAvecMessageOV(ACode)) {
        // The kind gives the message formatted with the line's names as the refusal's reason.
        if (AExcept != nullptr && !AExcept->Message().isEmpty())
            EcrireLog(AExcept->Message());
        else if (const TResourceString* message = MessageCodeImportOV(ACode))
            EcrireLog(Format(LoadResString(*message), {QString(), QString()}));
    }
}

} // namespace orv

#pragma once
// TViewImportSimulationOV: the import preview of the timetable, with the timetable's import
// options (OptionsFormatImportOV.h), and the log of an import of a text file: beside the file, a
// ".log" of what was refused and why, and an ".err" holding the skipped header lines and every
// line to correct and import again. Both are made when the source of a real import (not a
// preview) of a text file is made, replacing older ones once they are closed; the scheduled
// import gives HandlerErreurImportPourLog to the run.
//
//   TViewImportSimulationOV vue(TypeSourceImport::tsiTexteAvecSeparateur);
//   vue.SetFichier(&flux, QStringLiteral("/…/eleves.txt"));
//   Possede<TSourceImport> source = vue.InitSourceImport(false);     // eleves.log, eleves.err
//   vue.SetImport(import);
//   import->LancerImport(*source, *correspondance, vue.HandlerLog());
//   vue.CloreFichiersLog();                                            // both written whole
//
// Settings: "FICHIERLOG" (Boolean, false when absent) beside those of the preview and the import
// options.

#include "exchange/simulation/ViewImportSimulation.h"

namespace orv {

class TFichierSortieExport;
class TImportAvecRapport;
class TOptionsFormatImportOV;
class TSourceImportTxt;
class TTextStreamWriter;

class TViewImportSimulationOV : public TViewImportSimulation
{
public:
    explicit TViewImportSimulationOV(TypeSourceImport ATypeSource);
    // Closes the log files (an error writing them is lost here: close them first to know it).
    ~TViewImportSimulationOV() override;

    // The inherited source; then the log files of a real import of a text file when asked.
    Possede<TSourceImport> InitSourceImport(bool ASimulation) override;
    // Writes both files whole, replacing older ones; raises EWriteError when one cannot be
    // written. Nothing when none is open.
    void CloreFichiersLog();

    void LireOptions(const TProprietes& AProprietes) override;
    void EcrireOptions(TProprietes& AProprietes) const override;

    // The import whose ignored and refused lines the log counts (lent; none: nothing counted).
    void SetImport(TImportAvecRapport* AImport) { FImport = AImport; }
    // The handler of a logged import: counts the ignored and refused lines, then writes each into
    // the log with its reason and into the error file.
    void HandlerErreurImportPourLog(TypeCodeValidationImportExport ACode, TObject* ASender,
                                    const EExceptionImportExport* AExcept, int32_t ANumeroTuple);
    TypeHandlerImportExport HandlerLog();

    bool AvecFichiersLog() const { return FAvecFichierDeLog; }
    void SetAvecFichiersLog(bool AValeur) { FAvecFichierDeLog = AValeur; }
    bool FichiersLogOuverts() const { return FStreamLog != nullptr; }
    TOptionsFormatImportOV& OptionsFormatOV() const;

private:
    void EcrireLog(const QString& ATexte);
    // "<n> : <line>" in the log, the line in the error file.
    void EcrireLigneRefusee(int32_t ANumeroTuple);
    void FermerSansEcrire();

    bool FAvecFichierDeLog = true;
    TImportAvecRapport* FImport = nullptr;
    TSourceImportTxt* FSourceLog = nullptr;
    Possede<TFichierSortieExport> FFichierLog;
    Possede<TFichierSortieExport> FFichierErr;
    Possede<TTextStreamWriter> FStreamLog;
    Possede<TTextStreamWriter> FStreamErr;
};

} // namespace orv

#pragma once
// TImport: the import of one kind of data. LancerImport runs it: every tuple the source offers
// is read into the fields, checked for mandatory values and handed to the kind's ValiderTuple,
// which collects what the line names; ValiderEtTransfererImport then applies it. A bad tuple
// never stops the run: it is reported through the handler and skipped.
//
//   Possede<TImportSalles> import = Creer<TImportSalles>();
//   int32_t acceptes = import->LancerImport(source, correspondance, handler);

#include "exchange/moteur/ImportExport.h"

namespace orv {

class TChampImport;
class TOptionsFormatImportExport;
class TSourceImport;

class TImport : public TImportExport
{
public:
    ORV_META_CLASSE_DECLAREE(TImport, TImportExport)
    TImport();
    ~TImport() override;

    // The run only simulates: the kinds leave the base unchanged.
    bool EnSimulation() const { return FEnSimulation; }
    void SetEnSimulation(bool AValeur) { FEnSimulation = AValeur; }
    // The lines the kind chose to ignore.
    int32_t NbLigneIgnoree() const { return FNbLigneIgnoree; }
    // The handlers that count the lines they ignore (the import log) set it.
    void SetNbLigneIgnoree(int32_t AValeur) { FNbLigneIgnoree = AValeur; }

    // The dialogs call it before a run with the source's options; nothing in the base.
    virtual void PreparerImport(const TOptionsFormatImportExport& AOptions);

    // The run; answers the number of tuples accepted. Tuples are numbered from 1, skipped ones
    // included. Reported: 21 (the import, the source's engine error) for a tuple that could not
    // be read, 31 (the source) for one that lacks mandatory values, 32 (the source) for one the
    // kind refused. FinaliserImport always runs last, and FinaliserSource before it once the
    // source was initialised; an exception other than the engine's ends the run and reaches
    // the caller after them. The kind's changes of its base are one change of it: opened before
    // the source (CommencerModifications), kept once the last tuple is applied
    // (ValiderModifications), undone when an exception ends the run (AnnulerModifications), so a
    // failure of the whole leaves the base as it was while a refused tuple leaves the others.
    int32_t LancerImport(TSourceImport& ASource, TCorrespondanceImport& ACorrespondance,
                         const TypeHandlerImportExport& AHandlerErreur);

    // The mandatory rules on every top-level field in order with the tuple's values. Without
    // handler: false at the first failure; with one, every field is evaluated and reported.
    bool ValiderChampsObligatoires(const TypeHandlerImportExport& AHandlerErreur, int32_t ANumeroTuple);

    // The field of that path as an import field; none when no field has it. Raises EInvalidCast
    // for a field of another class.
    TChampImport* GetChampParPath(const QString& APath) const;

    // The steps of a run, which the kinds override.
    virtual void FinaliserImport();
    // After the last tuple: applies what the tuples collected.
    virtual void ValiderEtTransfererImport(TCorrespondanceImport& ACorrespondance,
                                           const TypeHandlerImportExport& AHandlerErreur) = 0;
    // Before the first tuple.
    virtual void InitialiserImport(TCorrespondanceImport& ACorrespondance) = 0;
    // One tuple whose fields hold their values: true accepts it; the base accepts every one.
    virtual bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                              const TypeHandlerImportExport& AHandlerErreur);

protected:
    // The run's changes of the base the kind imports into; nothing in the engine, which knows no
    // base. AnnulerModifications does nothing once ValiderModifications was called.
    virtual void CommencerModifications() {}
    virtual void ValiderModifications() {}
    virtual void AnnulerModifications() noexcept {}

    int32_t FNbLigneIgnoree = 0;

private:
    bool FEnSimulation = false;
};

} // namespace orv

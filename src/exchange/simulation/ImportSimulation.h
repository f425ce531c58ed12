#pragma once
// TImportSimulation: the import the engine runs for a preview. Its fields are plain texts, one
// per source column of the correspondence previewed, so that every line is read whatever it
// holds; for each line it hands those texts to the real import's fields and the line to the
// real import's validation, and turns every error into the diagnostics of the preview view. The
// real import is flagged as simulating (its kinds then write nothing) and nothing of the run is
// transferred to the base.
//
// SimulerImport runs a whole preview as the import dialogs do after every change of the mapping.

#include "exchange/moteur/Import.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

class TChampImportString;
class TOptionsFormatImportExport;
class TSourceImport;
class TViewImportSimulation;

class TImportSimulation : public TImport
{
public:
    // AImportASimuler and its correspondence are lent: they must outlive the simulation.
    TImportSimulation(TImport& AImportASimuler, TCorrespondanceImport& ACorrespondance);
    ~TImportSimulation() override;

    // Runs the engine over ASource with the simulation's own correspondence and the view's
    // handler AHandler; answers the lines read (a preview refuses none).
    int32_t LancerImportSimulation(TSourceImport& ASource, TViewImportSimulation& AViewSimulation,
                                   const TypeHandlerImportExport& AHandler);

    // The correspondence of the source's columns to the text fields.
    TCorrespondanceImport& CorrespondanceSimulation() { return *FCorrespondanceSimu; }

    // The real import's preparation, with its own correspondence.
    void InitialiserImport(TCorrespondanceImport& ACorrespondance) override;
    // One line: its cells, the real fields given their texts, the enclosing groups checked, the
    // real validation; always accepted.
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    // Nothing is transferred: with mandatory fields unmapped, every line is refused whole.
    void ValiderEtTransfererImport(TCorrespondanceImport& ACorrespondance,
                                   const TypeHandlerImportExport& AHandlerErreur) override;

protected:
    // One text field per column of the real correspondence, bound to it in the own one.
    void DeclarerChamps() override;

private:
    TImport& FImportASimuler;
    TCorrespondanceImport& FCorrespondance;
    Possede<TCorrespondanceImport> FCorrespondanceSimu;
    std::vector<TChampImportString*> FTextes;
    TViewImportSimulation* FViewSimulation = nullptr;
    TOptionsFormatImportExport* FOptions = nullptr;
};

// A whole preview of AImport over ASource (made by the view's InitSourceImport): the diagnostics
// of the run before dropped, the correspondence checked with the view's handler, the lines read
// and diagnosed. AImport is flagged as simulating for the run and no longer afterwards, even when
// the run raises. Answers the lines read.
int32_t SimulerImport(TViewImportSimulation& AViewSimulation, TImport& AImport, TCorrespondanceImport& ACorrespondance,
                      TSourceImport& ASource);

} // namespace orv

#pragma once
// TExport: the export of one kind of data. LancerExport runs it: the kind fills its fields with
// each tuple in ProchainTupleExport and the target writes it. A tuple the target cannot write
// is reported and skipped; the run goes on.
//
//   Possede<TExportSalles> exp = Creer<TExportSalles>();
//   exp->SetNombreTuple(-1);                       // every tuple: a new export writes none
//   int32_t ecrits = exp->LancerExport(cible, correspondance, handler, progression);

#include "core/objet/IPtr.h"
#include "exchange/moteur/ImportExport.h"
#include "values/conteneurs/ListeString.h"

namespace orv {

class TChampExport;
class TCibleExport;
class TCorrespondanceExport;
struct IProgression;

class TExport : public TImportExport
{
public:
    ORV_META_CLASSE_DECLAREE(TExport, TImportExport)
    TExport();
    ~TExport() override;

    // The most tuples to export, -1 for all; 0 (the initial value) exports none.
    int32_t NombreTuple() const { return FNombreTuple; }
    void SetNombreTuple(int32_t AValeur) { FNombreTuple = AValeur; }

    // The run; answers the number of tuples written. Reported: 22 (the export, the target's
    // engine error, the tuple's number) for a tuple the target could not write. FinaliserCible
    // runs once the target was initialised, FinaliserExport always, last; an exception other
    // than the engine's ends the run and reaches the caller after them. AProgression (may be
    // none, referenced during the run) is given the kind's data position before each tuple.
    int32_t LancerExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance,
                         const TypeHandlerImportExport& AHandlerErreur, IProgression* AProgression);

    // The fields, as export fields; none when no field has that path or name. Raises
    // EInvalidCast for a field of another class.
    TChampExport* GetChampParPath(const QString& APath) const;
    TChampExport* GetChampParNomRef(const QString& ANomRef) const;
    TChampExport* GetChamp(int32_t APosition) const;

    // The steps of a run, which the kinds override.
    virtual void InitialiserExport(TCibleExport& ACible) = 0;
    virtual void FinaliserExport();
    // Fills the fields with the next tuple; false when there is none.
    virtual bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) = 0;
    // The names of the fields the export views leave out when they choose every field; none in
    // the base.
    virtual ListeString ChampsANePasSelectionnerAutomatiquement() const;

protected:
    // The position of the current data, shown as the run's progress.
    int32_t FCptData = 0;
    IPtr<IProgression> FProgression;

private:
    int32_t FNombreTuple = 0;
};

} // namespace orv

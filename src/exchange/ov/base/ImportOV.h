#pragma once
// TImportOV: the base of every import kind of the timetable. Beside the import with report
// (ImportAvecRapport.h) it knows the base it changes, loads the report's sentences of every
// entity the kinds count (38 rows: "Matiere", "Salle", "Professeur", "ProfHomonyme", "Ville",
// "RespIgnore"...), and gives the kinds their two gestures: counting what a look-up created, and
// refusing a line with the kind's own code and reason.
//
// The base is handed in by the view that made the kind, before any run, never taken from the
// open base of the process (see ExportOV.h for why).
//
//   bool TImportSalles::ValiderTuple(int32_t ALigne, TCorrespondanceImport&, const TypeHandlerImportExport& AHandler)
//   {
//       const TypeReponseRecherche site = TrouverOuCreerSite(FRecherche, FSite->Valeur());
//       if (site.Numero == 0)
//           return RefuserLigne(CodeDuKind, site.Statut.Message(), ALigne, AHandler);
//       CompterCreation(site.CleRapport, site.Cree);       // "- 1 site a été ajouté", other data
//       ...
//   }
//
// The report counts the line's own entity as principal, what the line created on the way
// (civilities, towns, families, partitions...) as other data. A key missing from the table writes
// no sentence, so a kind counts only under the keys of the table (Messages.h).

#include "exchange/ov/base/TransactionImport.h"
#include "exchange/rapport/ImportAvecRapport.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

class TImportOV : public TImportAvecRapport
{
public:
    ORV_META_CLASSE_DECLAREE(TImportOV, TImportAvecRapport)
    TImportOV();
    ~TImportOV() override;

    // The base the kind changes (not owned; it outlives the kind's runs); none until handed in.
    TBaseXiOV* XiBase() const { return FXiBase; }
    // Hands the base in; the kind's fields that depend on it are declared then, in place of those
    // of the base handed in before (nothing when it is the same base).
    void SetXiBase(TBaseXiOV* ABase);
    // The base handed in; raises EInvalidOperation when none was.
    TBaseXiOV& Base() const;

    // The report emptied, the lines ignored and in error reset, the error code -1, then the
    // sentences of the 38 rows loaded. A kind that overrides it calls it first.
    void InitialiserImport(TCorrespondanceImport& ACorrespondance) override;

    // One creation under ACleRapport when ACree (a look-up's answer), as data created on the way
    // unless AEstPrincipale; nothing otherwise.
    void CompterCreation(const QString& ACleRapport, bool ACree, bool AEstPrincipale = false);

    // Refuses line ANumeroLigne: the kind's code becomes the error code, the handler (when one is
    // given) is called with it, the import and, when AMessage is not empty, an engine exception
    // carrying it (the reason the log gives). Answers false, what ValiderTuple answers; the engine
    // then reports the line as refused (32).
    bool RefuserLigne(TypeCodeValidationImportExport ACode, const QString& AMessage, int32_t ANumeroLigne,
                      const TypeHandlerImportExport& AHandler);

protected:
    // Nothing of its own; a kind calls it first, then declares its fields.
    void DeclarerChamps() override;
    // The run's changes of the base handed in, in one transaction (TransactionImport.h); none
    // while simulating.
    void CommencerModifications() override;
    void ValiderModifications() override;
    void AnnulerModifications() noexcept override;
    // The fields that follow the base handed in (XiBase(), none: no base), declared each time
    // another base is handed in; the kind forgets those of the former base first. None by
    // default.
    virtual void DeclarerChampsDeBase() {}

private:
    TBaseXiOV* FXiBase = nullptr;
    bool FChampsDeBaseDeclares = false;
    TTransactionImport FTransaction;
};

} // namespace orv

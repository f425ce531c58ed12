#pragma once
// TImportBaseStatutaire: updates the statutory data of existing teachers, found by name and
// first name, never created. A line that changes something gives the teacher its civility,
// overtime mode and statute when it names them, and its annual quota, working months, T1,
// weekly and cyclic T1 maxima from the line or else from the statute (the months from the
// base's default); T2 is the statute's theoretical T2 for that T1, T3 the line's or the quota
// less T1 and T2. A line that changes nothing is accepted and stores nothing.
//
//   Possede<TImportBaseStatutaire> imp = Creer<TImportBaseStatutaire>();
//   imp->SetXiBase(&base);
//   imp->LancerImport(source, correspondance, handler);   // "- 3 enseignants modifiés"...
//
// Refused lines: no teacher of that name and first name (code 201), a record the resource
// service refused to store (code 200, with its reason). The resource service is the open base's
// (the wrappers of business/services), so the base handed in is the open one.

#include "exchange/ov/base/ImportOV.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"

#include <cstdint>

namespace orv {

class TChampImportDuree;
class TChampImportInteger;
class TChampImportString;

class TImportBaseStatutaire : public TImportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TImportBaseStatutaire, TImportOV)
    TImportBaseStatutaire();
    ~TImportBaseStatutaire() override;

    // Where the look-ups mark what they create (lent; none: nowhere).
    void SetRecherche(IExtractionImport* AExtraction, const TParametresRechercheImport& AParametres)
    {
        FExtraction = AExtraction;
        FParametresRecherche = AParametres;
    }

    void InitialiserImport(TCorrespondanceImport& ACorrespondance) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    void ValiderEtTransfererImport(TCorrespondanceImport& ACorrespondance,
                                   const TypeHandlerImportExport& AHandlerErreur) override;

protected:
    void DeclarerChamps() override;

private:
    TContexteRechercheImport Contexte() { return {Base(), FExtraction, FParametresRecherche}; }

    IExtractionImport* FExtraction = nullptr;
    TParametresRechercheImport FParametresRecherche;

    TChampImportString* FNom = nullptr;
    TChampImportString* FCivil = nullptr;
    TChampImportString* FPrenom = nullptr;
    TChampImportString* FMode = nullptr;
    TChampImportString* FStatut = nullptr;
    TChampImportInteger* FNbMois = nullptr;
    TChampImportDuree* FApport = nullptr;
    TChampImportDuree* FT1 = nullptr;
    TChampImportDuree* FT3 = nullptr;
    TChampImportDuree* FMaxHebdo = nullptr;
    TChampImportDuree* FMaxCycle = nullptr;
    TChampImportDuree* FAMensuel = nullptr;
};

// The teacher of that name and first name (the first in the table's order of genre, name, first
// name and code); 0 when none.
uint32_t TrouverProfesseurParNomPrenom(TBaseXiOV& ABase, const QString& ANom, const QString& APrenom);

} // namespace orv

#pragma once
// TImportMatierePerso: sets the subject a promotion or part sees in place of a subject. A line
// names the promotion or part (by UID-identifier or in the notation of brackets, created when
// missing), the subject (by UID-identifier or label and code, created when missing) and the
// personalised label ("LIBELLE", a subject of that label found or created); a line without label
// changes no personalisation.
//
//   Possede<TImportMatierePerso> imp = Creer<TImportMatierePerso>();
//   imp->SetXiBase(&base);
//   imp->SetRecherche(&extraction, parametres);
//   imp->LancerImport(source, correspondance, handler);

#include "exchange/ov/base/ImportOV.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"

#include <cstdint>

namespace orv {

class TChampImportDiplomeOV;
class TChampImportString;

// A subject, or a personalised subject, that cannot be found nor created.
inline constexpr TypeCodeValidationImportExport CodeImportMatierePersoMatiere = 150;
// A promotion or part that cannot be found nor created.
inline constexpr TypeCodeValidationImportExport CodeImportMatierePersoPromotion = 190;

class TImportMatierePerso : public TImportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TImportMatierePerso, TImportOV)
    TImportMatierePerso();
    ~TImportMatierePerso() override;

    void SetRecherche(IExtractionImport* AExtraction, const TParametresRechercheImport& AParametres)
    {
        FExtraction = AExtraction;
        FParametresRecherche = AParametres;
    }

    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    void ValiderEtTransfererImport(TCorrespondanceImport& ACorrespondance,
                                   const TypeHandlerImportExport& AHandlerErreur) override;

protected:
    void DeclarerChamps() override;

private:
    TContexteRechercheImport Contexte() { return {Base(), FExtraction, FParametresRecherche}; }
    bool EstDonne(const TChampImport* AChamp) const;
    // The promotion or part of the line, found or created; 0 when none.
    uint32_t Diplome();

    IExtractionImport* FExtraction = nullptr;
    TParametresRechercheImport FParametresRecherche;
    TCorrespondanceImport* FCorrespondance = nullptr;

    TChampImportString* FIdMat = nullptr;
    TChampImportString* FNomMat = nullptr;
    TChampImportString* FCodeMat = nullptr;
    TChampImportString* FIdClasse = nullptr;
    TChampImportDiplomeOV* FNomClasse = nullptr;
    TChampImportDiplomeOV* FCodeClasse = nullptr;
    TChampImportString* FMatPerso = nullptr;
};

} // namespace orv

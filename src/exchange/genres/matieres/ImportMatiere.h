#pragma once
// TImportMatiere: creates or updates the subjects of the base from the lines of a source. A line
// names its subject by UID-identifier ("ID_EXT") or by label and code; a subject missing is
// created. The line's code, labels, daily and weekly maxima and coefficient (in hundredths, to
// the nearest) are stored when they differ, its families created and attached. A failing line
// reports its own code through the handler: 150 no subject found nor created, 500 the new UID
// held by another subject, 151 the fields refused, 152 the coefficient refused; a UID stored
// before a later step fails stays stored.
//
//   Possede<TImportMatiere> imp = Creer<TImportMatiere>();
//   imp->SetXiBase(&base);
//   imp->SetRecherche(&extraction, parametres);
//   imp->LancerImport(source, correspondance, handler);
//
// "COEFF" is read whatever the base's apprenticeship centre option says.

#include "exchange/ov/base/ImportOV.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "platform/rtl/StatutOu.h"

#include <cstdint>
#include <optional>

namespace orv {

class TChampImportDouble;
class TChampImportDureeOV;
class TChampImportFamillesOV;
class TChampImportString;

class TImportMatiere : public TImportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TImportMatiere, TImportOV)
    TImportMatiere();
    ~TImportMatiere() override;

    // Where the look-ups mark what they create, and the user's defaults (lent; none: nowhere).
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
    bool EstDonne(const TChampImport* AChamp) const;
    QString Valeur(const TChampImportString* AChamp) const;
    // What bringing the subject to its line answers: whether it was modified, or the reason a
    // step refused it with that step's report code.
    struct [[nodiscard]] TMiseAJour
    {
        TStatutOu<bool> Modifie = false;
        TypeCodeValidationImportExport Code = 0; // the refusing step's; 0 on success
    };
    TMiseAJour MettreAJour(uint32_t AMatiere);

    IExtractionImport* FExtraction = nullptr;
    TParametresRechercheImport FParametresRecherche;
    std::optional<TContexteRechercheImport> FContexteFamilles;
    TCorrespondanceImport* FCorrespondance = nullptr;

    TChampImportString* FIdent = nullptr;
    TChampImportString* FLibelle = nullptr;
    TChampImportString* FNewIdent = nullptr;
    TChampImportString* FCode = nullptr;
    TChampImportString* FLibLong = nullptr;
    TChampImportFamillesOV* FFamille = nullptr;
    TChampImportDureeOV* FMHJ = nullptr;
    TChampImportDureeOV* FMHH = nullptr;
    TChampImportDouble* FCoeff = nullptr;
};

} // namespace orv

#pragma once
// TImportGroupe: creates or updates the groups of promotions, TDs and options from the lines of a
// source, and links to a group the component a line names. A line names its group by
// UID-identifier ("ID_EXT") or by name and code, and its component ("NOM_COMPOS", with
// "CODE_COMPOS") in the notation of brackets ("6A", "<6A>Latin", "<6A><Groupes>G1"); what is
// missing is created. A line whose UID names a group of another name and code is refused; a line
// that changes nothing, its component already in the group, counts nothing.
//
//   Possede<TImportGroupe> imp = Creer<TImportGroupe>();
//   imp->SetXiBase(&base);
//   imp->SetRecherche(&extraction, parametres);
//   imp->LancerImport(source, correspondance, handler);

#include "exchange/ov/base/ImportOV.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "platform/rtl/StatutOu.h"

#include <cstdint>

namespace orv {

class TChampImportDiplomeOV;
class TChampImportInteger;
class TChampImportString;

// A line whose group or component could not be found, created or stored (the reason with it).
inline constexpr TypeCodeValidationImportExport CodeImportGroupeRefuse = 172;

class TImportGroupe : public TImportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TImportGroupe, TImportOV)
    TImportGroupe();
    ~TImportGroupe() override;

    // Where the look-ups mark what they create, and the user's defaults (lent; none: nowhere).
    void SetRecherche(IExtractionImport* AExtraction, const TParametresRechercheImport& AParametres)
    {
        FExtraction = AExtraction;
        FParametresRecherche = AParametres;
    }

    void InitialiserImport(TCorrespondanceImport& ACorrespondance) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    // Nothing: every line is stored as it is read.
    void ValiderEtTransfererImport(TCorrespondanceImport& ACorrespondance,
                                   const TypeHandlerImportExport& AHandlerErreur) override;

protected:
    void DeclarerChamps() override;

private:
    TContexteRechercheImport Contexte() { return {Base(), FExtraction, FParametresRecherche}; }
    bool EstDonne(const TChampImport* AChamp) const;
    QString Valeur(const TChampImportString* AChamp) const;
    struct TGroupeTrouve
    {
        uint32_t Numero = 0;
        bool Cree = false;
    };
    // The group the line names, found or created; or the reason there is none.
    TStatutOu<TGroupeTrouve> TrouverGroupe();
    // The group's UID-identifier and record brought to the line: whether they changed, or the
    // reason they were refused.
    TStatutOu<bool> MettreAJour(uint32_t AGroupe);

    IExtractionImport* FExtraction = nullptr;
    TParametresRechercheImport FParametresRecherche;
    TCorrespondanceImport* FCorrespondance = nullptr;

    TChampImportString* FId = nullptr;
    TChampImportString* FNom = nullptr;
    TChampImportString* FNewId = nullptr;
    TChampImportString* FCode = nullptr;
    TChampImportInteger* FEffectif = nullptr;
    TChampImportDiplomeOV* FComposCode = nullptr;
    TChampImportDiplomeOV* FComposNom = nullptr;
};

} // namespace orv

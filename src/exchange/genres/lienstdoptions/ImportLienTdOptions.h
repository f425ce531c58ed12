#pragma once
// TImportLienTdOptions: links two parts (TDs or options) of one promotion a line, so that they
// are followed together. A part is named by its UID-identifier, or by its name and code within
// the promotion the line names (in the partition the line gives: a TD; without one: an option);
// a promotion, partition or part missing is created and stays created when the line is then
// refused. Two parts of different promotions are taken but not linked.
//
// The import's creation mode decides what becomes of the links there were:
//   mciAjout                 kept, the file's links added
//   mciRemplacementPartiel   those of each promotion the file names (and of its parts) removed
//                            once, when the promotion is first met in the run
//   mciRemplacementTotal     those of every promotion, TD and option removed when the run starts
// A preview (a simulation) removes nothing and changes nothing.
//
//   Possede<TImportLienTdOptions> imp = Creer<TImportLienTdOptions>();
//   imp->SetXiBase(&base);
//   imp->SetRecherche(&extraction, parametres);
//   imp->PreparerImport(options);        // the creation mode
//   imp->LancerImport(source, correspondance, handler);

#include "exchange/ov/base/ImportOV.h"
#include "exchange/ov/base/TypesOptionsOV.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "platform/rtl/StatutOu.h"

#include <cstdint>
#include <set>

namespace orv {

class TChampImportString;
class TStatut;

// A line refused: a part contradicts the line, no promotion, a part that cannot be found nor
// created, or the link the resources' service refused (the reason with it).
inline constexpr TypeCodeValidationImportExport CodeImportLienTdOptionRefuse = 176;

class TImportLienTdOptions : public TImportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TImportLienTdOptions, TImportOV)
    TImportLienTdOptions();
    ~TImportLienTdOptions() override;

    // Where the look-ups mark what they create, and the user's defaults (lent; none: nowhere).
    void SetRecherche(IExtractionImport* AExtraction, const TParametresRechercheImport& AParametres)
    {
        FExtraction = AExtraction;
        FParametresRecherche = AParametres;
    }
    TypeModeCreationImport ModeCreation() const { return FModeCreationLiensImports; }

    void PreparerImport(const TOptionsFormatImportExport& AOptions) override;
    void InitialiserImport(TCorrespondanceImport& ACorrespondance) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    void ValiderEtTransfererImport(TCorrespondanceImport& ACorrespondance,
                                   const TypeHandlerImportExport& AHandlerErreur) override;

protected:
    void DeclarerChamps() override;

private:
    struct TChampsPartie
    {
        TChampImportString* Partition = nullptr;
        TChampImportString* Id = nullptr;
        TChampImportString* Nom = nullptr;
        TChampImportString* Code = nullptr;
    };

    TContexteRechercheImport Contexte() { return {Base(), FExtraction, FParametresRecherche}; }
    QString Donne(const TChampImportString* AChamp) const;
    // The first meeting of a promotion in the run: with a partial replacement, its links and its
    // parts' removed.
    void Rencontrer(uint32_t APromotion);
    // Every link of that resource removed (the compulsory ones too).
    void SupprimerLiens(uint32_t ARessource);
    // The part named by its identifier; 0 when none. False when found but contradicted.
    bool PartieParIdentifiant(const TChampsPartie& AChamps, uint32_t& APartie) const;
    // The part found or created in that promotion, its identifier given; or the reason it is not.
    TStatutOu<uint32_t> PartieDansPromotion(const TChampsPartie& AChamps, uint32_t APromotion);

    IExtractionImport* FExtraction = nullptr;
    TParametresRechercheImport FParametresRecherche;
    TCorrespondanceImport* FCorrespondance = nullptr;
    TypeModeCreationImport FModeCreationLiensImports = TypeModeCreationImport::mciAjout;
    std::set<uint32_t> FTableClassesTraitees;

    TChampImportString* FPromoId = nullptr;
    TChampImportString* FPromoNom = nullptr;
    TChampImportString* FPromoCode = nullptr;
    TChampsPartie FPartie1;
    TChampsPartie FPartie2;
};

} // namespace orv

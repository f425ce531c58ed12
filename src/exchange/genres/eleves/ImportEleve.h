#pragma once
// TImportEleve: creates or updates the students of the base from the lines of a source, puts
// them into their promotions, TD and options with entry and exit dates, and creates or updates
// their first two parents with the student–parent ties. A line names its student by CAS
// identifier, else by UID-identifier, else by name, first name and birth date, so that importing
// the same file again updates rather than duplicates.
//
//   Possede<TImportEleve> imp = Creer<TImportEleve>();
//   imp->SetXiBase(&base);
//   imp->SetRecherche(&extraction, {25, 30});
//   imp->PreparerImport(options);            // "remove the students from their promotions first"
//   imp->LancerImport(source, correspondance, handler);
//
// A line changes its student field after field through the student service, each value only
// when it is given and differs from the stored one; the first change the service refuses stops
// the line, reported refused with the service's reason. A national number another student
// already carries refuses the line before anything of it is written, counted "Mauvais NNI".
// The student service is the open base's (the wrappers of data/acces), so the base handed in is
// the open one.
//
// `exchange/genres/eleves` and `exchange/genres/parents` are the students' and parents' kinds.
// `TImportEleve` matches a line by CAS identifier, UID-identifier, or name, first name and birth
// date, and writes each given value that differs through the student service's wrappers
// (`TEnveloppesEleve`), stopping at the first refusal, which refuses the line with code 180 and the
// service's reason; a national number carried by another student is checked before anything of the
// line is written (code 181, "Mauvais NNI"), so a refused line never leaves its student half
// changed. Memberships go through the student service, parents through the parents' wrappers, the
// ties through the client-side operations of `OperationsRelationEleveResponsable.h`. The import
// fields of one parent and what a line does to a parent's record (`TChampsImportResponsable`) are
// the parents' library's, shared by both imports.
//
// `screens/` is the floor of the timetable's screens, between the display tree (whose frames they
// fill) and the program (whose start-up installs them): they use the display tree and every floor
// below.

#include "exchange/genres/parents/ChampsImportResponsable.h"
#include "exchange/ov/base/ImportOV.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "platform/rtl/DateTime.h"

#include <array>
#include <cstdint>
#include <optional>

namespace orv {

class TChampImportBoolean;
class TChampImportDate;
class TChampImportFamillesOV;
class TChampImportListe;
class TChampImportListeDate;
class TChampImportPromotionsOV;
class TChampImportSexe;
class TChampImportString;
class TChampImportTelephone;
struct TypeEleve;

// A line that names no student, contradicts the student it names, or whose student the service
// refused to create or change (the reason goes with it).
inline constexpr TypeCodeValidationImportExport CodeImportEleveRefuse = 180;
// A line whose national number another student carries.
inline constexpr TypeCodeValidationImportExport CodeImportEleveNumeroNational = 181;

class TImportEleve : public TImportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TImportEleve, TImportOV)
    TImportEleve();
    ~TImportEleve() override;

    // Where the look-ups mark what they create, and the user's defaults (lent; none: nowhere).
    void SetRecherche(IExtractionImport* AExtraction, const TParametresRechercheImport& AParametres)
    {
        FExtraction = AExtraction;
        FParametresRecherche = AParametres;
    }
    // Whether an existing student leaves his promotions, TD and options before the line's are
    // given (the import option; PreparerImport reads it).
    bool DetruireAffectationEtudiant() const { return FDetruireAffectationEtudiant; }
    void SetDetruireAffectationEtudiant(bool AValeur) { FDetruireAffectationEtudiant = AValeur; }

    void PreparerImport(const TOptionsFormatImportExport& AOptions) override;
    void InitialiserImport(TCorrespondanceImport& ACorrespondance) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    // Counts the families and sub-families the run created.
    void ValiderEtTransfererImport(TCorrespondanceImport& ACorrespondance,
                                   const TypeHandlerImportExport& AHandlerErreur) override;

protected:
    void DeclarerChamps() override;

private:
    // The student a line names: found (Numero), or to be created (Numero 0), a homonym or not.
    struct TEleveDesigne
    {
        uint32_t Numero = 0;
        bool Homonyme = false;
    };

    TContexteRechercheImport Contexte() { return {Base(), FExtraction, FParametresRecherche}; }
    bool EstDonne(const TChampImport* AChamp) const;
    // None when the line must be refused.
    std::optional<TEleveDesigne> TrouverEleve();
    TEleveDesigne TrouverParNom();
    bool Contredit(const TypeEleve& AEleve) const;
    // The line's changes to the student, in their order; a failure with the service's reason.
    TStatut ModifierEleve(uint32_t AEleve, bool& AModifie);
    void AffecterPromotions(uint32_t AEleve, bool& AModifie);
    // The promotion, TD or option of value AIndex of the line; 0 when none.
    uint32_t RessourceDeLaLigne(int32_t AIndex);
    uint32_t RessourceParNoms(int32_t AIndex);
    TDateTime DateDansAnnee(const TChampImportListeDate* AChamp, int32_t AIndex) const;
    void ImporterResponsable(uint32_t AEleve, const TChampsImportResponsable& AChamps);
    void Compter(const struct TypeReponseRecherche& AReponse);

    IExtractionImport* FExtraction = nullptr;
    TParametresRechercheImport FParametresRecherche;
    std::optional<TContexteRechercheImport> FContexteFamilles;
    TCorrespondanceImport* FCorrespondance = nullptr;
    bool FDetruireAffectationEtudiant = false;
    TDateTime FPremiereDate;
    TDateTime FDerniereDate;

    TChampImportString* FCAS = nullptr;
    TChampImportString* FUID = nullptr;
    TChampImportString* FNom = nullptr;
    TChampImportString* FNouveauCAS = nullptr;
    TChampImportString* FNouvelUID = nullptr;
    TChampImportString* FIdConnexion = nullptr;
    TChampImportString* FMotDePasse = nullptr;
    TChampImportString* FCivilite = nullptr;
    TChampImportString* FNomJF = nullptr;
    TChampImportString* FPrenom = nullptr;
    TChampImportDate* FDateNaissance = nullptr;
    TChampImportString* FLieuNaissance = nullptr;
    TChampImportString* FNationalite = nullptr;
    TChampImportSexe* FSexe = nullptr;
    TChampImportString* FEmail = nullptr;
    std::array<TChampImportString*, 4> FAdresses{};
    TChampImportString* FCodePostal = nullptr;
    TChampImportString* FVille = nullptr;
    TChampImportString* FProvince = nullptr;
    TChampImportString* FPays = nullptr;
    TChampImportTelephone* FFixe = nullptr;
    TChampImportTelephone* FPortable = nullptr;
    TChampImportString* FNumeroNational = nullptr;
    TChampImportPromotionsOV* FCodePromo = nullptr;
    TChampImportListeDate* FDateEntree = nullptr;
    TChampImportListeDate* FDateSortie = nullptr;
    TChampImportListe* FIdPromo = nullptr;
    TChampImportPromotionsOV* FPromotion = nullptr;
    TChampImportBoolean* FRedoublant = nullptr;
    TChampImportString* FCursus = nullptr;
    TChampImportString* FModeAdmission = nullptr;
    TChampImportFamillesOV* FFamille = nullptr;
    TChampsImportResponsable FResp1;
    TChampsImportResponsable FResp2;
};

} // namespace orv

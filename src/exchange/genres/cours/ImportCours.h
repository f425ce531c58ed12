#pragma once
// TImportCours: one new course for every line of the source. The line names its subject and at
// least one resource (teachers, groups and promotions, rooms); what it names is found in the base
// or created by the look-ups (exchange/ov/recherche), counted in the report, and the course is
// created through the course service over the line's weeks: a calendar period ("<calendar>
// period", as the course export writes it), a week set, or else the user's weeks. Its
// typology, weightings, owner, memo, head-count, site, cursus and call then follow, each when
// given. The import has no key: importing a file twice creates its courses twice.
//
//   Possede<TImportCours> imp = Creer<TImportCours>();
//   imp->SetXiBase(&base);
//   imp->SetRecherche(&extraction, {25, 30});
//   imp->SetSemainesUtilisateur(semainesAffichees);
//   imp->LancerImport(source, correspondance, handler);
//   imp->RecupererRapportFinal();         // "- 3 cours ont été créés"...
//
// The course service is the open base's (the wrappers of business/services), so the base handed
// in is the open one.

#include "exchange/ov/base/ImportOV.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace orv {

class TChampImportBoolean;
class TChampImportDomaineOV;
class TChampImportDureeOV;
class TChampImportFamillesOV;
class TChampImportInteger;
class TChampImportListe;
class TChampImportPonderationOV;
class TChampImportPromotionsOV;
class TChampImportProprietaireOV;
class TChampImportSalles;
class TChampImportString;
struct IUtilisateursImportOV;

// A line whose course the course service refused (the reason goes with it).
inline constexpr TypeCodeValidationImportExport CodeImportCoursRefuse = 160;

class TImportCours : public TImportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TImportCours, TImportOV)
    TImportCours();
    ~TImportCours() override;

    // Where the look-ups mark what they create, and the user's defaults (lent; none: nowhere).
    void SetRecherche(IExtractionImport* AExtraction, const TParametresRechercheImport& AParametres)
    {
        FExtraction = AExtraction;
        FParametresRecherche = AParametres;
    }
    // The user's unlocked display weeks: the weeks of a line that names none.
    void SetSemainesUtilisateur(const TypeDomaine& ASemaines) { FSemainesUtilisateur = ASemaines; }
    // The users the owner field names (lent).
    void SetUtilisateurs(IUtilisateursImportOV* AUtilisateurs);

    // The title of the report: the import has no key.
    static QString TitreRapport();

    void InitialiserImport(TCorrespondanceImport& ACorrespondance) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    void ValiderEtTransfererImport(TCorrespondanceImport& ACorrespondance,
                                   const TypeHandlerImportExport& AHandlerErreur) override;

protected:
    void DeclarerChamps() override;

private:
    TContexteRechercheImport Contexte() { return {Base(), FExtraction, FParametresRecherche}; }
    bool EstDonne(TCorrespondanceImport& ACorrespondance, const TChampImport* AChamp) const;
    TypeDomaine SemainesDeLaLigne(TCorrespondanceImport& ACorrespondance) const;
    void AjouterEnseignants(TCorrespondanceImport& ACorrespondance, std::vector<uint32_t>& ARessources);
    void AjouterDiplomes(TCorrespondanceImport& ACorrespondance, std::vector<uint32_t>& ARessources);
    void AjouterSalles(TCorrespondanceImport& ACorrespondance, std::vector<uint32_t>& ARessources);
    void Compter(const struct TypeReponseRecherche& AReponse);
    void AppliquerProprietes(uint32_t ACours, const TypeDomaine& ASemaines, TCorrespondanceImport& ACorrespondance);

    IExtractionImport* FExtraction = nullptr;
    // The look-ups' context the families field keeps for the run.
    std::optional<TContexteRechercheImport> FContexteFamilles;
    TParametresRechercheImport FParametresRecherche;
    TypeDomaine FSemainesUtilisateur;

    TChampImportString* FMatiereNom = nullptr;
    TChampImportString* FMatiereID = nullptr;
    TChampImportString* FMatiereCode = nullptr;
    TChampImportListe* FProfNom = nullptr;
    TChampImportListe* FProfCAS = nullptr;
    TChampImportListe* FProfId = nullptr;
    TChampImportListe* FProfCode = nullptr;
    TChampImportListe* FProfPrenom = nullptr;
    TChampImportPromotionsOV* FDiplomeNom = nullptr;
    TChampImportListe* FDiplomeID = nullptr;
    TChampImportPromotionsOV* FDiplomeCode = nullptr;
    TChampImportSalles* FSalleNom = nullptr;
    TChampImportListe* FSalleId = nullptr;
    TChampImportSalles* FSalleCode = nullptr;
    TChampImportFamillesOV* FFamille = nullptr;
    TChampImportDureeOV* FDuree = nullptr;
    TChampImportDomaineOV* FSemaines = nullptr;
    TChampImportString* FPeriode = nullptr;
    TChampImportString* FType = nullptr;
    TChampImportProprietaireOV* FProprietaire = nullptr;
    TChampImportString* FSite = nullptr;
    TChampImportString* FMemo = nullptr;
    TChampImportPonderationOV* FPonderation = nullptr;
    TChampImportPonderationOV* FPonderationT2 = nullptr;
    TChampImportInteger* FNbSeances = nullptr;
    TChampImportInteger* FEffectifSaisi = nullptr;
    TChampImportBoolean* FAvecAppel = nullptr;
    TChampImportListe* FCursus = nullptr;
};

} // namespace orv

#pragma once
// TImportProfesseur: finds or creates the teacher of each line of a source and updates him. A
// line names its teacher by CAS identifier, then UID-identifier, then name, first name and code
// (the teachers' look-up); keys that contradict each other refuse the line. Then, in order:
//   - "NEW_CAS" / "NEW_UID" (or "CAS" / "UID" for a teacher without one) stored at once;
//   - the other fields compared with the stored ones (the first name only for a teacher without
//     one) and, when one differs, every field given written and the teacher stored;
//   - the subjects of the parallel lists "MAT_ID", "MAT_NOM", "MAT_CODE" (lists of unequal
//     lengths assign nothing) found or created and added to the teacher.
// An empty field never clears a stored value. A refused change refuses the line with the
// service's reason; an identifier already stored stays stored.
//
//   Possede<TImportProfesseur> imp = Creer<TImportProfesseur>();
//   imp->SetXiBase(&base);
//   imp->SetRecherche(&extraction, parametres);
//   imp->LancerImport(source, correspondance, handler);

#include "exchange/ov/base/ImportOV.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "platform/rtl/Statut.h"

#include <array>
#include <cstdint>
#include <optional>

namespace orv {

class TChampImportDate;
class TChampImportDuree;
class TChampImportDureeOV;
class TChampImportFamillesOV;
class TChampImportListe;
class TChampImportString;
struct TypeRessource;

// A line whose teacher could be neither found nor created, or whose change was refused (the
// reason with it).
inline constexpr TypeCodeValidationImportExport CodeImportEnseignantRefuse = 175;

class TImportProfesseur : public TImportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TImportProfesseur, TImportOV)
    TImportProfesseur();
    ~TImportProfesseur() override;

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
    // The identifiers, then the other fields; AModifie tells whether anything changed.
    TStatut MettreAJour(uint32_t AProfesseur, bool& AModifie);
    bool ChampsDifferent(const TypeRessource& R) const;
    void EcrireChamps(TypeRessource& R);
    // Whether a subject was added.
    bool AffecterMatieres(uint32_t AProfesseur);

    IExtractionImport* FExtraction = nullptr;
    TParametresRechercheImport FParametresRecherche;
    TCorrespondanceImport* FCorrespondance = nullptr;
    std::optional<TContexteRechercheImport> FContexteFamilles;

    TChampImportString* FCAS = nullptr;
    TChampImportString* FUID = nullptr;
    TChampImportString* FNom = nullptr;
    TChampImportString* FNouveauCAS = nullptr;
    TChampImportString* FNouvelUID = nullptr;
    TChampImportString* FCode = nullptr;
    TChampImportString* FCivilite = nullptr;
    TChampImportString* FNomJF = nullptr;
    TChampImportString* FPrenom = nullptr;
    TChampImportString* FEmail = nullptr;
    TChampImportDate* FDateNaissance = nullptr;
    std::array<TChampImportString*, 4> FAdresses{};
    TChampImportString* FCodePostal = nullptr;
    TChampImportString* FVille = nullptr;
    TChampImportString* FProvince = nullptr;
    TChampImportString* FPays = nullptr;
    TChampImportString* FFixe = nullptr;
    TChampImportString* FPortable = nullptr;
    TChampImportFamillesOV* FFamille = nullptr;
    TChampImportDuree* FApport = nullptr;
    TChampImportDureeOV* FMHJ = nullptr;
    TChampImportDureeOV* FMHH = nullptr;
    TChampImportListe* FMatiereID = nullptr;
    TChampImportListe* FMatiereNom = nullptr;
    TChampImportListe* FMatiereCode = nullptr;
    TChampImportString* FIdConnexion = nullptr;
    TChampImportString* FMotDePasse = nullptr;
};

} // namespace orv

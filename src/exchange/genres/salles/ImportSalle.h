#pragma once
// TImportSalle: creates or updates the rooms of the base from the lines of a source. A line names
// its room by UID-identifier or by name and code ("NOM" and "CODE" may carry the room's group in
// front, "<Labs>L101"); a room missing is created, a group missing too (a room of 2 rooms), and
// the room linked to its group. A room of a group keeps its own site; a long label alone is
// stored without counting a modification; an owner no user bears leaves the owner as it is.
//
//   Possede<TImportSalle> imp = Creer<TImportSalle>();
//   imp->SetXiBase(&base);
//   imp->SetRecherche(&extraction, parametres);
//   imp->SetUtilisateurs(&utilisateurs);
//   imp->LancerImport(source, correspondance, handler);
//
// The services are those of the base handed in (its list of service proxies). "SITE" is read
// only when that base has its sites on.

#include "exchange/ov/base/ImportOV.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "platform/rtl/StatutOu.h"

#include <cstdint>
#include <optional>

namespace orv {

class TChampImportBoolean;
class TChampImportFamillesOV;
class TChampImportInteger;
class TChampImportProprietaireOV;
class TChampImportSalle;
class TChampImportString;
class TStatut;
struct IUtilisateursImportOV;
struct TypeRessource;

// A line whose room the rooms' service refused to find, create or store (the reason with it).
inline constexpr TypeCodeValidationImportExport CodeImportSalleRefusee = 171;

class TImportSalle : public TImportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TImportSalle, TImportOV)
    TImportSalle();
    ~TImportSalle() override;

    // Where the look-ups mark what they create, and the user's defaults (lent; none: nowhere).
    void SetRecherche(IExtractionImport* AExtraction, const TParametresRechercheImport& AParametres)
    {
        FExtraction = AExtraction;
        FParametresRecherche = AParametres;
    }
    // The users "PROPRIO" names (lent; none: no owner is found).
    void SetUtilisateurs(IUtilisateursImportOV* AUtilisateurs);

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
    // The room's record brought to the line: whether it was modified, or the reason it was refused.
    TStatutOu<bool> Mettre(uint32_t ASalle, bool ACree);

    IExtractionImport* FExtraction = nullptr;
    TParametresRechercheImport FParametresRecherche;
    std::optional<TContexteRechercheImport> FContexteFamilles;
    TCorrespondanceImport* FCorrespondance = nullptr;
    bool FSitesActifs = false;

    TChampImportString* FIdent = nullptr;
    TChampImportSalle* FNom = nullptr;
    TChampImportString* FNewId = nullptr;
    TChampImportSalle* FCode = nullptr;
    TChampImportString* FLibLong = nullptr;
    TChampImportFamillesOV* FFamille = nullptr;
    TChampImportInteger* FCapacite = nullptr;
    TChampImportInteger* FNombre = nullptr;
    TChampImportProprietaireOV* FProprio = nullptr;
    TChampImportString* FMailResp = nullptr;
    TChampImportBoolean* FAvecResa = nullptr;
    TChampImportString* FSite = nullptr;
};

} // namespace orv

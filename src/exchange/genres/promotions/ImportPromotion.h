#pragma once
// TImportPromotion: creates or updates the promotions, TDs and options of the base from the
// lines of a source. A line names its article by UID-identifier or by "NOM" in the notation of
// brackets: a plain text a promotion, "<P>X" the option X of promotion P, "<P><Groupes>X" the TD
// X of partition Groupes (all created when missing, the report counting the highest level
// created). It brings the code, long label, entered head-count, daily and weekly maxima,
// calendar, families and, with modules and cursus on, the promotion's cursus.
//
//   Possede<TImportPromotion> imp = Creer<TImportPromotion>();
//   imp->SetXiBase(&base);
//   imp->SetRecherche(&extraction, parametres);
//   imp->LancerImport(source, correspondance, handler);
//
// A "CALENDRIER" that names no calendar keeps the stored one, and the cursus are followed over
// that stored calendar (the base's default one for an article without any): the cursus service
// takes a cursus only over the promotion's own calendar. An empty field never clears a stored
// value.

#include "exchange/ov/base/ImportOV.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"
#include "platform/rtl/StatutOu.h"

#include <cstdint>
#include <optional>

namespace orv {

class TChampImportDiplomeOV;
class TChampImportDureeOV;
class TChampImportFamillesOV;
class TChampImportInteger;
class TChampImportListe;
class TChampImportString;
class TStatut;

// A line refused: no key, keys the article contradicts, an article that cannot be found nor
// created, or a change the resources' service refused (the reason with it).
inline constexpr TypeCodeValidationImportExport CodeImportPromotionRefusee = 177;

class TImportPromotion : public TImportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TImportPromotion, TImportOV)
    TImportPromotion();
    ~TImportPromotion() override;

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
    // The article brought to the line: whether it was modified, or the reason it was refused.
    TStatutOu<bool> Mettre(uint32_t AArticle);
    // The promotion's cursus of the line, over that calendar; failures are passed over.
    void AffecterCursus(uint32_t APromotion, uint32_t ACalendrier);

    IExtractionImport* FExtraction = nullptr;
    TParametresRechercheImport FParametresRecherche;
    std::optional<TContexteRechercheImport> FContexteFamilles;
    TCorrespondanceImport* FCorrespondance = nullptr;
    bool FAvecCursus = false;

    TChampImportString* FIdent = nullptr;
    TChampImportDiplomeOV* FNom = nullptr;
    TChampImportString* FNewId = nullptr;
    TChampImportDiplomeOV* FCode = nullptr;
    TChampImportString* FLibLong = nullptr;
    TChampImportFamillesOV* FFamille = nullptr;
    TChampImportInteger* FEffectif = nullptr;
    TChampImportDureeOV* FMHJ = nullptr;
    TChampImportDureeOV* FMHH = nullptr;
    TChampImportString* FCalend = nullptr;
    TChampImportListe* FCursusCod = nullptr;
    TChampImportListe* FCursusNom = nullptr;
    TChampImportListe* FCursusPer = nullptr;
};

} // namespace orv

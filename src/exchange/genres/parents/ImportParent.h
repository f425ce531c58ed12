#pragma once
// TImportParent: creates or updates the parents of the base from the lines of a source, alone,
// without their ties to students (the students' import makes those). A line names its parent by
// name and first name: the only parent that bears both is updated; none or several, a new one is
// created. The civility, profession, situation, town, province and country the line names are
// found or created; a line whose values equal the stored ones stores nothing.
//
//   Possede<TImportParent> imp = Creer<TImportParent>();
//   imp->SetXiBase(&base);
//   imp->SetRecherche(&extraction, parametres);
//   imp->SetMarquageParentCree([&](uint32_t n) { parametres.ParentsExtraits.Ajouter(n); });
//   imp->LancerImport(source, correspondance, handler);
//
// The parents' service is the open base's (the wrappers of data/acces), so the base handed in is
// the open one.

#include "exchange/genres/parents/ChampsImportResponsable.h"
#include "exchange/ov/base/ImportOV.h"
#include "exchange/ov/recherche/ContexteRechercheImport.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

// A line whose parent the parents' service refused to create or to store (the reason with it).
inline constexpr TypeCodeValidationImportExport CodeImportParentRefuse = 170;

class TImportParent : public TImportOV
{
public:
    ORV_META_CLASSE_DECLAREE(TImportParent, TImportOV)
    TImportParent();
    ~TImportParent() override;

    // Where the look-ups mark what they create, and the user's defaults (lent; none: nowhere).
    void SetRecherche(IExtractionImport* AExtraction, const TParametresRechercheImport& AParametres)
    {
        FExtraction = AExtraction;
        FParametresRecherche = AParametres;
    }
    // Called with each parent created, for the user's extraction of parents (none: nothing).
    void SetMarquageParentCree(std::function<void(uint32_t)> AMarquage) { FMarquageParentCree = std::move(AMarquage); }

    void InitialiserImport(TCorrespondanceImport& ACorrespondance) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    void ValiderEtTransfererImport(TCorrespondanceImport& ACorrespondance,
                                   const TypeHandlerImportExport& AHandlerErreur) override;

    const TChampsImportResponsable& Champs() const { return FChamps; }

protected:
    void DeclarerChamps() override;

private:
    TContexteRechercheImport Contexte() { return {Base(), FExtraction, FParametresRecherche}; }

    IExtractionImport* FExtraction = nullptr;
    TParametresRechercheImport FParametresRecherche;
    std::function<void(uint32_t)> FMarquageParentCree;
    TChampsImportResponsable FChamps;
};

// The parents bearing that name and first name (case ignored), in the order of the parents'
// table by name, first name, address and civility.
std::vector<uint32_t> ParentsDeNomEtPrenom(TBaseXiOV& ABase, const QString& ANom, const QString& APrenom);

} // namespace orv

#pragma once
// The column managers of the four service reports on the shared column catalogue: the report's
// print list in the dialog's column selector, the columns the preparation allowed offered, the
// key columns and the taught duration (and the holiday column when holidays are counted) kept
// printed; the taught duration titled after the holiday setting before the selector shows it
// (the room report keeps the catalogue's titles).
//
//   auto g = CreerPartage<TGestionnaireColonnesServiceEnseignant>(catalogue, tris, panneau.OzmSelection, feries);
//   g->Initialiser();
//   panneau.SetGestionnaireColonnes(g);
//   g->DefinirContenuColonnes({});
//
// Threads: the user-interface thread only.

#include "printing/panneauliste/GestionnaireColonnes.h"
#include "screens/impression/rapports/ColonnesImpressionService.h"

namespace orv {

class TGestionnaireColonnesService : public TGestionnaireColonnes
{
public:
    TypeRapportService Rapport() const { return FRapport; }

protected:
    // AJoursFeriesComptes: the user counts holidays (FComptabiliserJoursFeries).
    TGestionnaireColonnesService(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                 TypeRapportService ARapport, bool AJoursFeriesComptes);

    bool ColonneObligatoire(const TypeInfosColonne& AInfosColonne) override;
    void InitialiserColonne(uint32_t ANumero) override;

private:
    TypeRapportService FRapport;
    bool FJoursFeriesComptes;
};

class TGestionnaireColonnesServiceEnseignant final : public TGestionnaireColonnesService
{
public:
    TGestionnaireColonnesServiceEnseignant(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                           TSXSkinTransfert* AOzmSelection, bool AJoursFeriesComptes)
        : TGestionnaireColonnesService(ACatalogue, ATris, AOzmSelection, TypeRapportService::Enseignant, AJoursFeriesComptes)
    {
    }
};

class TGestionnaireColonnesServiceDiplome final : public TGestionnaireColonnesService
{
public:
    TGestionnaireColonnesServiceDiplome(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                        bool AJoursFeriesComptes)
        : TGestionnaireColonnesService(ACatalogue, ATris, AOzmSelection, TypeRapportService::Diplome, AJoursFeriesComptes)
    {
    }
};

class TGestionnaireColonnesServiceMatiere final : public TGestionnaireColonnesService
{
public:
    TGestionnaireColonnesServiceMatiere(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                        bool AJoursFeriesComptes)
        : TGestionnaireColonnesService(ACatalogue, ATris, AOzmSelection, TypeRapportService::Matiere, AJoursFeriesComptes)
    {
    }
};

class TGestionnaireColonnesServiceSalle final : public TGestionnaireColonnesService
{
public:
    TGestionnaireColonnesServiceSalle(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris, TSXSkinTransfert* AOzmSelection,
                                      bool AJoursFeriesComptes)
        : TGestionnaireColonnesService(ACatalogue, ATris, AOzmSelection, TypeRapportService::Salle, AJoursFeriesComptes)
    {
    }
};

} // namespace orv

#pragma once
// The user's extraction that the program's imports put what they create into, so that his lists
// show it: a subject, a cursus or a module joins the connected user's extracted ones. A resource
// needs nothing: its own row of the lists is created extracted and visible.
//
//   TExtractionImportProgramme extraction(parametres);
//   salles.SetRecherche(&extraction, ParametresRechercheImportProgramme(parametres));

#include "exchange/ov/recherche/ContexteRechercheImport.h"

namespace orv {

class TParametresUtilisateur;

class TExtractionImportProgramme : public IExtractionImport
{
public:
    // The user's settings are lent and outlive the object.
    explicit TExtractionImportProgramme(TParametresUtilisateur& AParametres) : FParametres(AParametres) {}

    void MarquerRessourceExtraite(uint32_t ANumeroRessource) override;
    void MarquerMatiereExtraite(uint32_t ANumeroMatiere) override;
    void MarquerCursusExtrait(uint32_t ANumeroCursus) override;
    void MarquerModuleExtrait(uint32_t ANumeroModule) override;

private:
    TParametresUtilisateur& FParametres;
};

// The user's head-counts of a new promotion and of a new room.
TParametresRechercheImport ParametresRechercheImportProgramme(const TParametresUtilisateur& AParametres);

} // namespace orv

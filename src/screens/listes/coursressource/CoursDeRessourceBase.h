#pragma once
// The courses-of-resource table over the base handed in for its screen, printouts and export:
// the state it owns, the construction and the texts of the presentation and deployment last
// built.
//
//   TCoursDeRessourceBase c(contexte, noms);
//   c.Construire({prof}, TypeGenreAffichageCoursDeRessource::OrdreChronologique, 4, ...);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "screens/listes/coursressource/CoursDeRessource.h"
#include "screens/listes/coursressource/ICoursDeRessource.h"
#include "screens/listes/coursressource/TextesCoursDeRessource.h"

#include <memory>

namespace orv {

class TCoursDeRessourceBase : public ICoursDeRessource
{
public:
    TCoursDeRessourceBase(TContexteCoursDeRessource AContexte, TNomsCoursDeRessource ANoms);
    ~TCoursDeRessourceBase() override;
    TCoursDeRessourceBase(const TCoursDeRessourceBase&) = delete;
    TCoursDeRessourceBase& operator=(const TCoursDeRessourceBase&) = delete;

    bool Construire(const std::vector<uint32_t>& ANumeros, TypeGenreAffichageCoursDeRessource APresentation,
                    uint32_t AProfondeur, TypeDeploiementCoursDeRessource ADeploiement, const TypeDomaine& ASemaines,
                    TDateTime ADateDebut, TDateTime ADateFin) override;
    void Liberer() override;
    std::vector<uint32_t> LignesAffichees(bool AExtraitesSeulement) override;
    bool LireLigne(uint32_t ANumero, TypeAffichageCoursDeRessource& ALigne) override;
    void DefinirExtrait(uint32_t ANumero, bool AExtrait) override;
    QString Texte(uint32_t ANumero, TypeColonneCoursDeRessource AColonne) override;
    TColor CouleurType(uint32_t ANumero) override;
    uint32_t NumeroMatiere(uint32_t ANumero) override;

    // Raised while a construction fills the table (the waiting box lets a refresh through).
    bool ConstructionEnCours() const { return FDonnees.EnCours; }
    const TDonneesCoursDeRessource& Donnees() const { return FDonnees; }

private:
    TDonneesCoursDeRessource FDonnees;
    TContexteCoursDeRessource FContexte;
    TNomsCoursDeRessource FNoms;
    Possede<TTextesCoursDeRessource> FTextes;
};

} // namespace orv

#pragma once
// The courses-of-resource table over the open base for its screen, printouts and export: the
// process-wide state made active while the object lives, the construction and the texts of the
// presentation and deployment last built.
//
//   TCoursDeRessourceBase c(contexte, noms);       // the state is active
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
    // Frees the table and leaves no active state.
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

private:
    TContexteCoursDeRessource FContexte;
    TNomsCoursDeRessource FNoms;
    Possede<TTextesCoursDeRessource> FTextes;
};

} // namespace orv

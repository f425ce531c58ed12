#pragma once
// TCoursDeRessourceProgramme: the courses-of-resource table the program hands its screen. The
// list kind is read at each construction (the screen serves four tabs), so each construction
// makes the table over the open base for the kind current then; every other question goes to
// the table last built, and without one reads as "no line". Its texts name resources, students
// and subjects by the user's labels.
// Threads: the user-interface thread only.
//
// The courses of a resource and the course starts:
// `app/mondes/coursressource` (`CreerEcransCoursRessource`, a family on `TEcransMonde`) registers
// both frame classes over the open base; its `TCoursDeRessourceProgramme` makes the table over the
// list kind current at each construction (the screen serves four tabs), naming resources, students
// and subjects by the user's labels, and feeds the menu state's `AffichageCoursDeRessourceActif`.

#include "platform/rtl/Possede.h"
#include "screens/listes/coursressource/ICoursDeRessource.h"
#include "screens/listes/coursressource/TextesCoursDeRessource.h"

#include <functional>
#include <memory>

namespace orv {

class TBaseXiOV;
class TCoursDeRessourceBase;
class TParametresUtilisateur;
enum class TypeGenreListe : uint8_t;

class TCoursDeRessourceProgramme : public ICoursDeRessource
{
public:
    TCoursDeRessourceProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                               std::function<TypeGenreListe()> AGenre);
    ~TCoursDeRessourceProgramme() override;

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

    // The resource of a line's relation rank, 0 for none.
    uint32_t RessourceDeRang(uint32_t ARangRelation) const;

private:
    TNomsCoursDeRessource Noms();

    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    std::function<TypeGenreListe()> FGenre;
    Possede<TCoursDeRessourceBase> FTable;
};

} // namespace orv

#include "app/mondes/coursressource/CoursDeRessourceProgramme.h"

#include "screens/listes/coursressource/CoursDeRessource.h"
#include "screens/listes/coursressource/CoursDeRessourceBase.h"
#include "screens/listes/coursressource/LecteurCoursDeRessource.h"
#include "screens/listes/coursressource/TextesCoursDeRessource.h"

namespace orv {

TCoursDeRessourceProgramme::TCoursDeRessourceProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                       std::function<TypeGenreListe()> AGenre)
    : FBase(ABase), FParametres(AParametres), FGenre(std::move(AGenre))
{
}

TCoursDeRessourceProgramme::~TCoursDeRessourceProgramme() = default;

bool TCoursDeRessourceProgramme::Construire(const std::vector<uint32_t>& ANumeros,
                                            TypeGenreAffichageCoursDeRessource APresentation, uint32_t AProfondeur,
                                            TypeDeploiementCoursDeRessource ADeploiement, const TypeDomaine& ASemaines,
                                            TDateTime ADateDebut, TDateTime ADateFin)
{
    // A construction running (the waiting box lets a refresh through) keeps its table.
    if (ConstructionCoursDeRessourceEnCours())
        return false;
    FTable.reset();
    FTable = std::make_unique<TCoursDeRessourceBase>(TContexteCoursDeRessource{FBase, FParametres, FGenre(), {}, {}, {}},
                                                     TNomsCoursDeRessource{});
    return FTable->Construire(ANumeros, APresentation, AProfondeur, ADeploiement, ASemaines, ADateDebut, ADateFin);
}

void TCoursDeRessourceProgramme::Liberer()
{
    FTable.reset();
}

std::vector<uint32_t> TCoursDeRessourceProgramme::LignesAffichees(bool AExtraitesSeulement)
{
    return FTable ? FTable->LignesAffichees(AExtraitesSeulement) : std::vector<uint32_t>{};
}

bool TCoursDeRessourceProgramme::LireLigne(uint32_t ANumero, TypeAffichageCoursDeRessource& ALigne)
{
    return FTable && FTable->LireLigne(ANumero, ALigne);
}

void TCoursDeRessourceProgramme::DefinirExtrait(uint32_t ANumero, bool AExtrait)
{
    if (FTable)
        FTable->DefinirExtrait(ANumero, AExtrait);
}

QString TCoursDeRessourceProgramme::Texte(uint32_t ANumero, TypeColonneCoursDeRessource AColonne)
{
    return FTable ? FTable->Texte(ANumero, AColonne) : QString();
}

TColor TCoursDeRessourceProgramme::CouleurType(uint32_t ANumero)
{
    return FTable ? FTable->CouleurType(ANumero) : 0;
}

uint32_t TCoursDeRessourceProgramme::RessourceDeRang(uint32_t ARangRelation) const
{
    const TContexteCoursDeRessource contexte{FBase, FParametres, FGenre(), {}, {}, {}};
    return TLecteurCoursDeRessource(contexte).RessourceDeRangRelation(ARangRelation);
}

} // namespace orv

#include "app/mondes/indispo/MondeAffichageIndispoProgramme.h"
#include "grid/preferences/PreferencesGrilleCoursUtilisateur.h"

#include "app/mondes/hote/SelectionListeProgramme.h"
#include "app/mondes/grille/MondeCadresGrilleProgramme.h"
#include "app/mondes/indispo/MondeGrilleIndispoProgramme.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

namespace orv {

TMondeAffichageIndispoProgramme::TMondeAffichageIndispoProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                                 TContexteOperationsCoursProgramme& AOperations,
                                                                 std::function<TypeAbonnes()> AAbonnes)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres), FAbonnes(std::move(AAbonnes)),
      FCadres(FairePossede<TMondeCadresGrilleProgramme>(AOperations)),
      FGrilleIndispo(FairePossede<TMondeGrilleIndispoProgramme>(ABase)),
      FPreferences(CreerPartage<TPreferencesGrilleCoursUtilisateur>(AParametres))
{
}

TMondeAffichageIndispoProgramme::~TMondeAffichageIndispoProgramme() = default;

IMondeCadresGrille& TMondeAffichageIndispoProgramme::Cadres()
{
    return *FCadres;
}

IMondeGrilleIndispo& TMondeAffichageIndispoProgramme::GrilleIndispo()
{
    return *FGrilleIndispo;
}

TypeAbonnes TMondeAffichageIndispoProgramme::AbonnesMarqueurs()
{
    return FAbonnes ? FAbonnes() : TypeAbonnes{};
}

TypeGenreElementGrille TMondeAffichageIndispoProgramme::GenreElementGrille()
{
    return GenreElementGrilleDuGenreListe(GenreListeCourante());
}

std::vector<uint32_t> TMondeAffichageIndispoProgramme::SelectionListe()
{
    const size_t i = size_t(GenreListeCourante());
    if (i >= SelectionsDesListes().size())
        return {};
    return NumerosSelectionnesOuCourant(SelectionsDesListes()[i]);
}

std::vector<uint32_t> TMondeAffichageIndispoProgramme::CoursSelectionnes()
{
    const TypeInfosListe& entree = SelectionsDesListes()[size_t(TypeGenreListe::GL_Cours)];
    std::vector<uint32_t> cours;
    for (uint32_t n : entree.Selection)
        cours.push_back(n);
    if (cours.empty() && entree.NoElementSelectionne != 0)
        cours.push_back(entree.NoElementSelectionne);
    return cours;
}

void TMondeAffichageIndispoProgramme::CommencerAttente(const QString& ATexte)
{
    FPatience = DonnerDialoguesApplication().CreerFichePatience(ATexte, QString(), false, false, false);
    if (FPatience)
        FPatience->Afficher();
}

void TMondeAffichageIndispoProgramme::FinirAttente()
{
    if (FPatience)
        FPatience->Masquer();
    FPatience.reset();
}

IPreferencesGrilleCours* TMondeAffichageIndispoProgramme::PreferencesGrille()
{
    return FPreferences.get();
}

} // namespace orv

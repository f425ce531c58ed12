#include "app/mondes/hebdo/MondePlanningHebdoProgramme.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "app/mondes/grille/MondeCadresGrilleProgramme.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/menus/gestion/LiaisonGrilleMenus.h"
#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "domain/ressources/Ressource.h"
#include "operations/fiche/FicheCours.h"
#include "runtime/application/Dialogues.h"
#include "screens/planning/hebdo/FicheAffichageGrillePlanningHebdomadaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

namespace {

// The menus' grid commands on a weekly planning's set of grids.
class TEnsembleGrilleMenusHebdo final : public IEnsembleGrilleMenus
{
public:
    explicit TEnsembleGrilleMenusHebdo(TFrameEnsembleGrille& AEnsemble) : FEnsemble(AEnsemble) {}
    void CoursPermutableClick() override { FEnsemble.CoursPermutableClick(); }
    void PlacerAmenageClick() override { FEnsemble.PlacerAmenageClick(); }
    void ImprimerFeuillePresenceClick() override { FEnsemble.ImprimerFeuillePresenceClick(); }
    void SelectionnerLesCoursDeLaPremiereGrilleClick() override { FEnsemble.SelectionnerLesCoursDeLaPremiereGrilleClick(); }
    void PermuterDeuxCoursClick() override { FEnsemble.PermuterDeuxCoursClick(); }
    void PermuterDeuxSeancesClick() override { FEnsemble.PermuterDeuxSeancesClick(); }
    bool PlacerAmenageEnabled() override { return FEnsemble.PlacerAmenageEnabled(); }
    bool CoursEnSelectionPartiel() override { return FEnsemble.CoursEnSelectionPartiel(); }
    bool PermuterDeuxSeancesEnabled() override { return FEnsemble.PermuterDeuxSeancesEnabled(); }
    bool SelectionnerLesCoursDeLaPremiereGrilleEnabled() override
    {
        return FEnsemble.SelectionnerLesCoursDeLaPremiereGrilleEnabled();
    }

private:
    TFrameEnsembleGrille& FEnsemble;
};

} // namespace

TMondePlanningHebdoProgramme::TMondePlanningHebdoProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                           TContexteOperationsCoursProgramme& AOperations,
                                                           TSourcesPlanningHebdo ASources)
    : FBase(ABase), FParametres(AParametres), FOperations(AOperations), FSources(std::move(ASources)),
      FCadres(std::make_unique<TMondeCadresGrilleProgramme>(AOperations))
{
}

TMondePlanningHebdoProgramme::~TMondePlanningHebdoProgramme()
{
    // A binding left behind would point at a set that went.
    if (FMenus && FSources.LierMenus)
        FSources.LierMenus(nullptr);
}

TypeAbonnes TMondePlanningHebdoProgramme::AbonnesMarqueurs()
{
    return FSources.Abonnes ? FSources.Abonnes() : TypeAbonnes{};
}

void TMondePlanningHebdoProgramme::LierMenus(TFrameEnsembleGrille* AEnsemble)
{
    std::unique_ptr<IEnsembleGrilleMenus> ancien = std::move(FMenus);
    if (AEnsemble != nullptr)
        FMenus = std::make_unique<TEnsembleGrilleMenusHebdo>(*AEnsemble);
    if (FSources.LierMenus)
        FSources.LierMenus(FMenus.get());
}

IMondeCadresGrille& TMondePlanningHebdoProgramme::Cadres()
{
    return *FCadres;
}

TypeGenreElementGrille TMondePlanningHebdoProgramme::GenreElementGrille()
{
    return GenreElementGrilleDuGenreListe(GenreListeCourante());
}

TypeRessourceEx TMondePlanningHebdoProgramme::RessourceSelectionnee()
{
    const TypeGenreListe genre = GenreListeCourante();
    const size_t i = size_t(genre);
    if (i >= SelectionsDesListes().size())
        return CreerRessourceEx(TypeGenreRessourceEx::InvalideEx, 0);
    const uint32_t numero = SelectionsDesListes()[i].NoElementSelectionne;
    TypeRessource r;
    if (numero == 0 || !FBase.XiRessource()->TryGet(numero, r))
        return CreerRessourceEx(TypeGenreRessourceEx::InvalideEx, 0);
    return FBase.XiRessource()->GetRessourceEx(numero);
}

std::vector<uint32_t> TMondePlanningHebdoProgramme::CoursFiche()
{
    const TypeFicheCours* fiche = FOperations.FicheCours();
    return fiche != nullptr ? std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()) : std::vector<uint32_t>{};
}

std::vector<uint32_t> TMondePlanningHebdoProgramme::GarderCoursPresents(const std::vector<TypeRessourceEx>& ARessources,
                                                                        const TypeDomaine& ADomaine)
{
    TypeFicheCours* fiche = FOperations.FicheCours();
    if (fiche == nullptr)
        return {};
    fiche->BasculeListeCoursPresentDesRessourcesSurLaPeriode(-1, ARessources, ADomaine);
    return {fiche->Cours.begin(), fiche->Cours.end()};
}

void TMondePlanningHebdoProgramme::AfficherFicheCours()
{
    FOperations.Ecrans().AfficherFicheCours(false);
}

void TMondePlanningHebdoProgramme::RestaurerFicheCours()
{
    if (TypeFicheCours* fiche = FOperations.FicheCours())
        fiche->BasculeListeCoursContenuCours();
    FOperations.Ecrans().MasquerFicheCours();
}

void TMondePlanningHebdoProgramme::CommencerAttente(const QString& ATexte)
{
    FPatience = DonnerDialoguesApplication().CreerFichePatience(ATexte, QString(), false, false, false);
    if (FPatience)
        FPatience->Afficher();
}

void TMondePlanningHebdoProgramme::FinirAttente()
{
    if (FPatience)
        FPatience->Masquer();
    FPatience.reset();
}

TEcransPlanningHebdo::TEcransPlanningHebdo(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations,
                                           TSourcesPlanningHebdo ASources)
    : FRegistre(ARegistre), FOperations(AOperations), FSources(std::move(ASources))
{
    TFicheAffichageGrillePlanningHebdomadaire::Enregistrer(FRegistre, [this]() -> IMondePlanningHebdo* { return Monde(); });
}

TEcransPlanningHebdo::~TEcransPlanningHebdo()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageGrillePlanningHebdomadaire::NomClasse));
}

TMondePlanningHebdoProgramme* TEcransPlanningHebdo::Monde()
{
    if (!FMonde && FBaseOuverte) {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (base != nullptr && parametres != nullptr)
            FMonde = std::make_unique<TMondePlanningHebdoProgramme>(*base, *parametres, FOperations, FSources);
    }
    return FMonde.get();
}

void TEcransPlanningHebdo::Ouvrir()
{
    FBaseOuverte = true;
}

void TEcransPlanningHebdo::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv

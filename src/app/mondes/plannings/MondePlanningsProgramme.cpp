#include "app/mondes/plannings/MondePlanningsProgramme.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "app/mondes/grille/MondeCadresGrilleProgramme.h"
#include "data/basexi/ListeNetBases.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/menus/gestion/LiaisonGrilleMenus.h"
#include "domain/ressources/Ressource.h"
#include "operations/fiche/FicheCours.h"
#include "runtime/application/Dialogues.h"
#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/plannings/ChoixRessourcesPlanningGeneral.h"
#include "screens/planning/plannings/FicheAffichageGrillePlanningGeneral.h"
#include "screens/planning/plannings/FicheAffichageGrillePlanningRessource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"

namespace orv {

namespace {

// The menus' grid commands on a planning's set of grids.
class TEnsembleGrilleMenusPlannings final : public IEnsembleGrilleMenus
{
public:
    explicit TEnsembleGrilleMenusPlannings(TFrameEnsembleGrille& AEnsemble) : FEnsemble(AEnsemble) {}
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

TMondePlanningsProgramme::TMondePlanningsProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                   TContexteOperationsCoursProgramme& AOperations, TSourcesPlannings ASources)
    : FBase(ABase), FParametres(AParametres), FOperations(AOperations), FSources(std::move(ASources)),
      FCadres(std::make_unique<TMondeCadresGrilleProgramme>(AOperations))
{
}

TMondePlanningsProgramme::~TMondePlanningsProgramme()
{
    // A binding left behind would point at a set that went.
    if (FMenus && FSources.LierMenus)
        FSources.LierMenus(nullptr);
}

IMondeCadresGrille& TMondePlanningsProgramme::Cadres()
{
    return *FCadres;
}

TypeAbonnes TMondePlanningsProgramme::AbonnesMarqueurs()
{
    return FSources.Abonnes ? FSources.Abonnes() : TypeAbonnes{};
}

TypeGenreElementGrille TMondePlanningsProgramme::GenreElementGrille()
{
    return GenreElementGrilleDuGenreListe(GenreListeCourante());
}

std::vector<TypeRessourceEx> TMondePlanningsProgramme::RessourcesSelectionnees()
{
    const size_t i = size_t(GenreListeCourante());
    if (i >= SelectionsDesListes().size())
        return {};
    TypeInfosListe& infos = SelectionsDesListes()[i];
    std::vector<uint32_t> lignes = infos.FInfosListe ? infos.FInfosListe->GetSelectionTriee() : std::vector<uint32_t>{};
    if (lignes.empty())
        lignes = infos.Selection.CopierVersTableau();
    // The rows of the resource lists are resource relations; a row names the relation's second
    // resource.
    std::vector<TypeRessourceEx> r;
    for (uint32_t ligne : lignes) {
        TypeRelationRessources relation;
        TypeRessource ressource;
        if (FBase.XiRelationRessources()->TryGet(ligne, relation)
            && FBase.XiRessource()->TryGet(relation.NumeroRessource2, ressource))
            r.push_back(FBase.XiRessource()->GetRessourceEx(relation.NumeroRessource2));
    }
    // No row selected: the list's current element, a resource, as the other plannings read it.
    TypeRessource courante;
    if (r.empty() && infos.NoElementSelectionne != 0 && FBase.XiRessource()->TryGet(infos.NoElementSelectionne, courante))
        r.push_back(FBase.XiRessource()->GetRessourceEx(infos.NoElementSelectionne));
    return r;
}

std::vector<uint32_t> TMondePlanningsProgramme::CoursFiche()
{
    const TypeFicheCours* fiche = FOperations.FicheCours();
    return fiche != nullptr ? std::vector<uint32_t>(fiche->Cours.begin(), fiche->Cours.end()) : std::vector<uint32_t>{};
}

std::vector<uint32_t> TMondePlanningsProgramme::RessourcesFiche()
{
    const TypeFicheCours* fiche = FOperations.FicheCours();
    if (fiche == nullptr)
        return {};
    const std::set<uint32_t> ressources = fiche->GetRessources();
    return {ressources.begin(), ressources.end()};
}

std::vector<uint32_t> TMondePlanningsProgramme::GarderCoursPresents(const std::vector<TypeRessourceEx>& ARessources,
                                                                    const TypeDomaine& ADomaine)
{
    TypeFicheCours* fiche = FOperations.FicheCours();
    if (fiche == nullptr)
        return {};
    fiche->BasculeListeCoursPresentDesRessourcesSurLaPeriode(-1, ARessources, ADomaine);
    return {fiche->Cours.begin(), fiche->Cours.end()};
}

std::vector<uint32_t> TMondePlanningsProgramme::RetablirCoursFiche()
{
    TypeFicheCours* fiche = FOperations.FicheCours();
    if (fiche == nullptr)
        return {};
    fiche->BasculeListeCoursContenuCours();
    return {fiche->Cours.begin(), fiche->Cours.end()};
}

void TMondePlanningsProgramme::AfficherFicheCours()
{
    FOperations.Ecrans().AfficherFicheCours(false);
}

void TMondePlanningsProgramme::MasquerFicheCours()
{
    FOperations.Ecrans().MasquerFicheCours();
}

bool TMondePlanningsProgramme::ChoisirRessources(TypeGenreRessource AGenre, const std::set<uint32_t>& ARelationsAffichees,
                                                 TMemoireSelecPlanningGeneral& AMemoire, std::vector<uint32_t>& AChoisies)
{
    TContexteSelecPlanningGeneral contexte{FBase, [](uint32_t ARessource) {
                                               // The user's data filter of the open base.
                                               const auto* net = dynamic_cast<const TSupNetBaseUtilisateur*>(
                                                   DonnerListeNetBases().GetNetBase(0, nullptr));
                                               const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
                                               return !visibilites
                                                      || visibilites->RessourceEstVisibleSelonFiltrageAvecClasse(ARessource);
                                           }};
    return ChoisirRessourcesPlanningGeneral(contexte, AGenre, ARelationsAffichees, AMemoire, AChoisies);
}

void TMondePlanningsProgramme::LierMenus(TFrameEnsembleGrille* AEnsemble)
{
    std::unique_ptr<IEnsembleGrilleMenus> ancien = std::move(FMenus);
    if (AEnsemble != nullptr)
        FMenus = std::make_unique<TEnsembleGrilleMenusPlannings>(*AEnsemble);
    if (FSources.LierMenus)
        FSources.LierMenus(FMenus.get());
}

void TMondePlanningsProgramme::CommencerAttente(const QString& ATexte)
{
    FPatience = DonnerDialoguesApplication().CreerFichePatience(ATexte, QString(), false, false, false);
    if (FPatience)
        FPatience->Afficher();
}

void TMondePlanningsProgramme::FinirAttente()
{
    if (FPatience)
        FPatience->Masquer();
    FPatience.reset();
}

TEcransPlannings::TEcransPlannings(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations,
                                   TSourcesPlannings ASources)
    : FRegistre(ARegistre), FOperations(AOperations), FSources(std::move(ASources))
{
    TFicheAffichageGrillePlanningRessource::Enregistrer(FRegistre, [this]() -> IMondePlannings* { return Monde(); });
    TFicheAffichageGrillePlanningGeneral::Enregistrer(FRegistre, [this]() -> IMondePlannings* { return Monde(); });
}

TEcransPlannings::~TEcransPlannings()
{
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageGrillePlanningRessource::NomClasse));
    FRegistre.Retirer(QString::fromLatin1(TFicheAffichageGrillePlanningGeneral::NomClasse));
}

TMondePlanningsProgramme* TEcransPlannings::Monde()
{
    if (!FMonde && FBaseOuverte) {
        TBaseXiOV* base = DonnerBaseXiOVCourante();
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (base != nullptr && parametres != nullptr)
            FMonde = std::make_unique<TMondePlanningsProgramme>(*base, *parametres, FOperations, FSources);
    }
    return FMonde.get();
}

void TEcransPlannings::Ouvrir()
{
    FBaseOuverte = true;
}

void TEcransPlannings::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

} // namespace orv

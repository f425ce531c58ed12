#include "screens/planning/plannings/FicheAffichageGrillePlanningRessource.h"

#include "screens/planning/plannings/AttentePlanning.h"
#include "screens/planning/plannings/FrameGrillePlanningRessource.h"
#include "screens/planning/plannings/MondePlannings.h"
#include "screens/planning/plannings/NomsRessourcesPlanning.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "grid/planning/InfoCommuneGrilleCoursPlanning.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QResizeEvent>

#include <algorithm>

namespace orv {

std::vector<TypeRessourceEx> RessourcesSansDoublon(const std::vector<TypeRessourceEx>& ARessources)
{
    std::vector<TypeRessourceEx> r;
    r.reserve(ARessources.size());
    for (const TypeRessourceEx& x : ARessources)
        if (!x.EstInvalide() && std::find(r.begin(), r.end(), x) == r.end())
            r.push_back(x);
    return r;
}

Possede<TInfoCommuneGrilleCours> CreerInfoCommunePlanning(IMondePlannings& AMonde)
{
    return FairePossede<TInfoCommuneGrilleCoursPlanning>(&AMonde.Base(), AMonde.AbonnesMarqueurs(), AMonde.PreferencesGrille(),
                                                         CreerPartage<TNomsRessourcesPlanning>(AMonde.Base()).get());
}

void AppliquerVueStockee(TFrameGrillePlanningRessource& AFrame, int32_t AVue)
{
    if (AVue < 0)
        AFrame.SetBoutonCheckEtOnglet(TypeFrameRadioBouton::frb_ParSemaine, 0);
    else
        AFrame.SetBoutonCheckEtOnglet(TypeFrameRadioBouton::frb_ParJour, AVue);
}

int32_t VueAStocker(const TFrameGrillePlanningRessource& AFrame)
{
    if (AFrame.GetBoutonCheck() == TypeFrameRadioBouton::frb_ParSemaine)
        return -1;
    return std::max(AFrame.GetNumeroOnglet(), 0);
}

TFicheAffichageGrillePlanningRessource::TFicheAffichageGrillePlanningRessource(QWidget* AProprietaire,
                                                                               IMondePlannings& AMonde,
                                                                               const TReglagesAffichagePlannings& AReglages)
    : TImplFrameAffichageClientGraphique(AProprietaire), FMonde(AMonde), FReglages(AReglages)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelGrille = FairePossede<QWidget>(this).release(); // owned by the form
    FPanelGrille->setObjectName(QStringLiteral("PanelGrille"));
    FPanelGrille->setGeometry(rect());
    FEnsembleFrameGrille = FairePossede<TFrameEnsembleGrille>(FPanelGrille, CreerInfoCommunePlanning(FMonde), &FMonde.Base(),
                                                              &FMonde.Parametres(), FMonde.Cadres())
                               .release(); // owned by the panel
    FEnsembleFrameGrille->setGeometry(FPanelGrille->rect());
    // Owned by the set, which it joins when made.
    FFrameGrille = FairePossede<TFrameGrillePlanningRessource>(FEnsembleFrameGrille, FMonde.GenreElementGrille()).release();
    AppliquerVueStockee(*FFrameGrille, FMonde.Parametres().AfficherPlanningEnJourEnSemaine());
    FMonde.LierMenus(FEnsembleFrameGrille);
}

TFicheAffichageGrillePlanningRessource::~TFicheAffichageGrillePlanningRessource()
{
    FMonde.Parametres().SetAfficherPlanningEnJourEnSemaine(VueAStocker(*FFrameGrille));
    (void)FMonde.RetablirCoursFiche();
    FMonde.LierMenus(nullptr);
    FMonde.MasquerFicheCours();
}

void TFicheAffichageGrillePlanningRessource::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageGrillePlanningRessource>(ARegistre, NomClasse, AMonde);
}

TypeFrameRadioBouton TFicheAffichageGrillePlanningRessource::GetBoutonCheck() const
{
    return FFrameGrille->GetBoutonCheck();
}

int32_t TFicheAffichageGrillePlanningRessource::GetTagGrille() const
{
    return FFrameGrille->GetTag(FFrameGrille->GetNumeroOnglet());
}

void TFicheAffichageGrillePlanningRessource::ActualiserCadre(bool)
{
    {
        TAttentePlanning attente(FMonde, *FEnsembleFrameGrille);
        const TypeDomaine domaine = FMonde.Parametres().DomaineAffichage();
        FEnsembleFrameGrille->ActualiserRessourcesEtDomaine(RessourcesSansDoublon(FMonde.RessourcesSelectionnees()),
                                                            FMonde.CoursFiche(), domaine);
        const std::vector<uint32_t> cours =
            FMonde.GarderCoursPresents(FEnsembleFrameGrille->GetRessourcesAssociees(domaine), domaine);
        FEnsembleFrameGrille->SetCoursSelectionne(cours);
    }
    FMonde.AfficherFicheCours();
}

void TFicheAffichageGrillePlanningRessource::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille,
                                                                 bool& AAffichageFixe)
{
    const size_t i = size_t(std::clamp<int32_t>(AInfo.IndiceLargeur, 1, int32_t(FReglages.LargeursNecessaires.size())) - 1);
    ATaille.setX(FReglages.LargeursNecessaires[i]);
    AAffichageFixe = false;
}

void TFicheAffichageGrillePlanningRessource::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
}

void TFicheAffichageGrillePlanningRessource::resizeEvent(QResizeEvent* AEvenement)
{
    TImplFrameAffichageClientGraphique::resizeEvent(AEvenement);
    FPanelGrille->setGeometry(rect());
    FEnsembleFrameGrille->setGeometry(FPanelGrille->rect());
}

} // namespace orv

#include "screens/planning/plannings/FicheAffichageGrillePlanningGeneral.h"

#include "screens/planning/plannings/AttentePlanning.h"
#include "screens/planning/plannings/FrameGrillePlanningGeneral.h"
#include "screens/planning/plannings/MondePlannings.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QResizeEvent>

namespace orv {

TFicheAffichageGrillePlanningGeneral::TFicheAffichageGrillePlanningGeneral(QWidget* AProprietaire, IMondePlannings& AMonde)
    : TImplFrameAffichageClientGraphique(AProprietaire), FMonde(AMonde)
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
    FFrameGrille =
        FairePossede<TFrameGrillePlanningGeneral>(FEnsembleFrameGrille, FMonde.GenreElementGrille(), FMonde).release();
    AppliquerVueStockee(*FFrameGrille, FMonde.Parametres().AfficherPlanningEnJourEnSemaine());
    {
        TSilenceGrilles silence(*FEnsembleFrameGrille);
        FFrameGrille->SetTableauRelations(FMonde.Parametres().ListeRessourcesPlanningGeneral);
    }
    FMonde.LierMenus(FEnsembleFrameGrille);
    FMonde.AppliquerTrisListes();
}

TFicheAffichageGrillePlanningGeneral::~TFicheAffichageGrillePlanningGeneral()
{
    FMonde.Parametres().ListeRessourcesPlanningGeneral = FFrameGrille->TableauRelations();
    FMonde.Parametres().SetAfficherPlanningEnJourEnSemaine(VueAStocker(*FFrameGrille));
    FMonde.LierMenus(nullptr);
    FMonde.MasquerFicheCours();
}

void TFicheAffichageGrillePlanningGeneral::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageGrillePlanningGeneral>(ARegistre, NomClasse, AMonde);
}

TypeFrameRadioBouton TFicheAffichageGrillePlanningGeneral::GetBoutonCheck() const
{
    return FFrameGrille->GetBoutonCheck();
}

int32_t TFicheAffichageGrillePlanningGeneral::GetTagGrille() const
{
    return FFrameGrille->GetTag(FFrameGrille->GetNumeroOnglet());
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheAffichageGrillePlanningGeneral::GetTableauRelation() const
{
    return FFrameGrille->TableauRelations();
}

void TFicheAffichageGrillePlanningGeneral::ActualiserCadre(bool)
{
    {
        TSilenceGrilles silence(*FEnsembleFrameGrille);
        FEnsembleFrameGrille->Actualiser();
        FFrameGrille->ForceSetRessourceEtDomaine();
        FEnsembleFrameGrille->SetCoursSelectionne(FMonde.RetablirCoursFiche());
    }
    FMonde.AfficherFicheCours();
}

void TFicheAffichageGrillePlanningGeneral::GetTailleNecessaire(const TypeInfoRetaillage&, QPoint&, bool& AAffichageFixe)
{
    AAffichageFixe = true;
}

void TFicheAffichageGrillePlanningGeneral::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
}

void TFicheAffichageGrillePlanningGeneral::resizeEvent(QResizeEvent* AEvenement)
{
    TImplFrameAffichageClientGraphique::resizeEvent(AEvenement);
    FPanelGrille->setGeometry(rect());
    FEnsembleFrameGrille->setGeometry(FPanelGrille->rect());
}

} // namespace orv

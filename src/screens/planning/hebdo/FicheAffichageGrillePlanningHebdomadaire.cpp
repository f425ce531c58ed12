#include "screens/planning/hebdo/FicheAffichageGrillePlanningHebdomadaire.h"

#include "screens/planning/hebdo/FrameGrillePlanningHebdomadaire.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/planning/hebdo/InfoCommuneGrilleCoursHebdo.h"
#include "screens/planning/hebdo/MondePlanningHebdo.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"

#include "controls/grillevue/MultiGrille.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QResizeEvent>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// The waiting box and the multi-grid's silence of a refresh, undone whatever happens.
class TAttenteActualisationHebdo
{
public:
    TAttenteActualisationHebdo(IMondePlanningHebdo& AMonde, TSXMultiGrille* AMulti) : FMonde(AMonde), FMulti(AMulti)
    {
        FMonde.CommencerAttente(Txt_(u"EcrAffPlanningMessageAttente"));
        if (FMulti != nullptr)
            FMulti->InhiberNotifications(true);
    }
    ~TAttenteActualisationHebdo()
    {
        if (FMulti != nullptr)
            FMulti->InhiberNotifications(false);
        FMonde.FinirAttente();
    }
    TAttenteActualisationHebdo(const TAttenteActualisationHebdo&) = delete;
    TAttenteActualisationHebdo& operator=(const TAttenteActualisationHebdo&) = delete;

private:
    IMondePlanningHebdo& FMonde;
    TSXMultiGrille* FMulti;
};

} // namespace

TFicheAffichageGrillePlanningHebdomadaire::TFicheAffichageGrillePlanningHebdomadaire(QWidget* AProprietaire,
                                                                                     IMondePlanningHebdo& AMonde,
                                                                                     const TReglagesPlanningHebdo& AReglages)
    : TImplFrameAffichageClientGraphique(AProprietaire), FMonde(AMonde), FReglages(AReglages)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelGrille = FairePossede<QWidget>(this).release(); // owned by the form
    FPanelGrille->setObjectName(QStringLiteral("PanelGrille"));
    // The panel paints the client area in its parent's colour (the palette a child inherits),
    // so that no part of the display shows through around the grids.
    FPanelGrille->setAutoFillBackground(true);
    FPanelGrille->setBackgroundRole(QPalette::Window);
    FPanelGrille->setGeometry(rect());
    auto commune = FairePossede<TInfoCommuneGrilleCoursHebdo>(&FMonde.Base(), FMonde.AbonnesMarqueurs(), FMonde.PreferencesGrille(),
                                                              &FMonde.Parametres());
    FEnsembleFrameGrille = FairePossede<TFrameEnsembleGrille>(FPanelGrille, std::move(commune), &FMonde.Base(),
                                                              &FMonde.Parametres(), FMonde.Cadres())
                               .release(); // owned by the panel
    FEnsembleFrameGrille->setGeometry(FPanelGrille->rect());
    // Owned by the set, which it joins when made.
    (void)FairePossede<TFrameGrillePlanningHebdomadaire>(FEnsembleFrameGrille, FMonde.GenreElementGrille()).release();
    FMonde.LierMenus(FEnsembleFrameGrille);
    FMonde.ViderParametresTraitement();
}

TFicheAffichageGrillePlanningHebdomadaire::~TFicheAffichageGrillePlanningHebdomadaire()
{
    FMonde.RestaurerFicheCours();
    FMonde.ViderParametresTraitement();
    FMonde.LierMenus(nullptr);
}

void TFicheAffichageGrillePlanningHebdomadaire::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageGrillePlanningHebdomadaire>(ARegistre, NomClasse, AMonde);
}

TFrameGrillePlanningHebdomadaire* TFicheAffichageGrillePlanningHebdomadaire::Frame() const
{
    return dynamic_cast<TFrameGrillePlanningHebdomadaire*>(FEnsembleFrameGrille->PremiereFrame());
}

void TFicheAffichageGrillePlanningHebdomadaire::ActualiserCadre(bool)
{
    {
        TAttenteActualisationHebdo attente(FMonde, FEnsembleFrameGrille->MultiGrille());
        const TypeDomaine domaine = FMonde.Parametres().DomaineAffichage();
        FEnsembleFrameGrille->ActualiserRessourcesEtDomaine({FMonde.RessourceSelectionnee()}, FMonde.CoursFiche(), domaine);
        const std::vector<uint32_t> cours =
            FMonde.GarderCoursPresents(FEnsembleFrameGrille->GetRessourcesAssociees(domaine), domaine);
        FEnsembleFrameGrille->SetCoursSelectionne(cours);
    }
    FMonde.AfficherFicheCours();
}

void TFicheAffichageGrillePlanningHebdomadaire::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille,
                                                                    bool& AAffichageFixe)
{
    const size_t i = size_t(std::clamp<int32_t>(AInfo.IndiceLargeur, 1, int32_t(FReglages.LargeursNecessaires.size())) - 1);
    ATaille.setX(FReglages.LargeursNecessaires[i]);
    AAffichageFixe = false;
}

void TFicheAffichageGrillePlanningHebdomadaire::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
}

void TFicheAffichageGrillePlanningHebdomadaire::resizeEvent(QResizeEvent* AEvenement)
{
    TImplFrameAffichageClientGraphique::resizeEvent(AEvenement);
    FPanelGrille->setGeometry(rect());
    FEnsembleFrameGrille->setGeometry(FPanelGrille->rect());
}

} // namespace orv

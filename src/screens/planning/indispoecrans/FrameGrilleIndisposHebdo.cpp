#include "screens/planning/indispoecrans/FrameGrilleIndisposHebdo.h"

#include "screens/planning/indispoecrans/InfoCommuneGrilleCoursIndispoHebdo.h"
#include "screens/planning/indispoecrans/InfoGrilleCoursEmploiIndispoHebdo.h"
#include "screens/planning/indispoecrans/PanelBoutonIndispo.h"
#include "screens/planning/indispoecrans/SXGrilleCoursIndispoHebdo.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/config/FicheConfigurationPlanning.h"

#include "controls/grillemodele/OptionsGrille.h"
#include "controls/grillevue/FournisseurPopupGrille.h"
#include "grid/cours/RangeurBlocsOccup.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

TFrameGrilleIndisposHebdo::TFrameGrilleIndisposHebdo(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille)
    : TFrameGrilleCustomPlanningHebdomadaire(AOwner, AGenreElementGrille),
      FImplementIndipos(FairePossede<TFrameGrilleImplementIndispos>())
{
    FPanelFond = FairePossede<QWidget>(this).release(); // owned by the frame
    FPanelFond->setObjectName(QStringLiteral("PanelFond"));
    ActiverBoutonAide(QStringLiteral("MFicheIndisponibilite"));
    CreerGrille();
    TParametresUtilisateur* parametres = FrameParente()->ParametresUtilisateur();
    FPanelBouton = FairePossede<TPanelBoutonIndispo>(FPanelFond,
                                                     parametres ? &parametres->ParametreAffectationDispo : nullptr,
                                                     true, AffichageSaisieIndispo(this), GrilleIndispo())
                       .release(); // owned by the background panel
    if (parametres)
        FPanelBouton->SetChoixSaisieVoeuxIndispo(parametres->ChoixSaisieVoeuxIndispo());
    FTitreFrame = Txt_(u"SupConstContraintes");
    FEtendreBoutonSelectionCours = true;
    Disposer();
}

TFrameGrilleIndisposHebdo::~TFrameGrilleIndisposHebdo() = default;

TSXGrilleCoursIndispo* TFrameGrilleIndisposHebdo::GrilleIndispo() const
{
    return dynamic_cast<TSXGrilleCoursIndispo*>(Grille());
}

Possede<TInfoGrille> TFrameGrilleIndisposHebdo::CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune)
{
    auto* commune = dynamic_cast<TInfoCommuneGrilleCoursIndispoHebdo*>(AInfoCommune);
    if (commune == nullptr)
        throw Exception(QStringLiteral("La grille hebdomadaire des indisponibilités demande des informations de grille "
                                       "hebdomadaires d'indisponibilités."));
    return FairePossede<TInfoGrilleCoursEmploiIndispoHebdo>(commune);
}

TSXGrilleCours* TFrameGrilleIndisposHebdo::CreerVueGrille(Possede<TInfoGrille> AModele, TSXMultiGrille* AMultiGrille,
                                                          bool ATranchesVerticales, Possede<TOptionsGrille> AOptions)
{
    // Owned by the background panel.
    return FairePossede<TSXGrilleCoursIndispoHebdo>(FPanelFond, ATranchesVerticales, FairePossede<TRangeurBlocsOccup>(),
                                                    std::move(AOptions), AMultiGrille, std::move(AModele))
        .release();
}

Possede<TOptionsGrille> TFrameGrilleIndisposHebdo::CreerOptionsGrille()
{
    Possede<TOptionsGrille> options = TFrameGrilleCustomPlanningHebdomadaire::CreerOptionsGrille();
    FImplementIndipos->AdapterOptions(*options);
    return options;
}

void TFrameGrilleIndisposHebdo::CreerGrille()
{
    TFrameGrilleCustomPlanningHebdomadaire::CreerGrille();
    // Unavailability grids have no pop-up menu, whatever the program's preparation gave.
    if (FGrille)
        FGrille->SetFournisseurPopup(nullptr);
}

void TFrameGrilleIndisposHebdo::CreerActionneur(TInfoGrille& AModele)
{
    FImplementIndipos->CreerActionneur(AModele, GenreElementGrille());
}

QString TFrameGrilleIndisposHebdo::GetMessageAucuneRessource() const
{
    QString message;
    FImplementIndipos->GetMessageSiRessourceVide(GenreElementGrille(), message);
    return message;
}

void TFrameGrilleIndisposHebdo::AffecterRessourcesEtDomaine(const std::vector<TypeRessourceEx>& ARessources,
                                                            const TypeDomaine& ADomaine)
{
    TFrameGrilleCustomPlanningHebdomadaire::AffecterRessourcesEtDomaine(ARessources, ADomaine);
    if (TSXGrilleCoursIndispo* vue = GrilleIndispo())
        vue->AffichageIndispo = FImplementIndipos->GetTypeAffichageIndispo(*XiB(), ARessources);
}

void TFrameGrilleIndisposHebdo::ActualiserVisibilite(bool AAvecTitre)
{
    TFrameGrilleCustomPlanningHebdomadaire::ActualiserVisibilite(AAvecTitre);
    FPanelFond->setVisible(FGrille != nullptr && !FGrille->isHidden());
    Disposer();
}

void TFrameGrilleIndisposHebdo::ActualiserAffichage()
{
    TFrameGrilleCustomPlanningHebdomadaire::ActualiserAffichage();
    if (FPanelBouton)
        FPanelBouton->Repeindre();
}

TypeParametrageFicheConfigurationGrille TFrameGrilleIndisposHebdo::GetParametrageConfiguration() const
{
    TypeParametrageFicheConfigurationGrille r = TFrameGrilleCustomPlanningHebdomadaire::GetParametrageConfiguration();
    r.FAvecOngletCours = false;
    return r;
}

void TFrameGrilleIndisposHebdo::DeterminerBoutonsRessourceLiee(const std::vector<TypeRessourceEx>& ARessources,
                                                               uint8_t& AVisibles, uint8_t& AActifs) const
{
    TFrameGrilleCustomPlanningHebdomadaire::DeterminerBoutonsRessourceLiee(ARessources, AVisibles, AActifs);
    FImplementIndipos->GetGroupeBoutonSelectionCours(AActifs, AVisibles);
}

void TFrameGrilleIndisposHebdo::Disposer()
{
    TFrameGrilleCustomPlanningHebdomadaire::Disposer();
    if (FPanelFond)
        DisposerFondIndispo(*FPanelFond, ZoneGrilles(), FPanelBouton, FGrille);
}

} // namespace orv

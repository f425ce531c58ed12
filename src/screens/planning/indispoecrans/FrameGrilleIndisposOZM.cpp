#include "screens/planning/indispoecrans/FrameGrilleIndisposOZM.h"

#include "screens/planning/indispoecrans/PanelBoutonIndispo.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/config/FicheConfigurationPlanning.h"

#include "controls/grillemodele/OptionsGrille.h"
#include "controls/grillevue/FournisseurPopupGrille.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

TFrameGrilleIndisposOZM::TFrameGrilleIndisposOZM(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille)
    : TFrameGrilleCustomOZM(AOwner, AGenreElementGrille),
      FImplementIndipos(FairePossede<TFrameGrilleImplementIndispos>())
{
    FPanelFond = FairePossede<QWidget>(this).release(); // owned by the frame
    FPanelFond->setObjectName(QStringLiteral("PanelFond"));
}

TFrameGrilleIndisposOZM::~TFrameGrilleIndisposOZM() = default;

TSXGrilleCoursIndispo* TFrameGrilleIndisposOZM::GrilleIndispo() const
{
    return dynamic_cast<TSXGrilleCoursIndispo*>(Grille());
}

Possede<TOptionsGrille> TFrameGrilleIndisposOZM::CreerOptionsGrille()
{
    Possede<TOptionsGrille> options = TFrameGrilleCustomOZM::CreerOptionsGrille();
    FImplementIndipos->AdapterOptions(*options);
    return options;
}

void TFrameGrilleIndisposOZM::CreerGrille()
{
    TFrameGrilleCustomOZM::CreerGrille();
    // Unavailability grids have no pop-up menu, whatever the program's preparation gave.
    if (FGrille)
        FGrille->SetFournisseurPopup(nullptr);
    Disposer();
}

void TFrameGrilleIndisposOZM::AjouterPanelBouton(bool AChangementGrilleVisible)
{
    TParametresUtilisateur* parametres = FrameParente()->ParametresUtilisateur();
    FPanelBouton = FairePossede<TPanelBoutonIndispo>(FPanelFond,
                                                     parametres ? &parametres->ParametreAffectationDispo : nullptr,
                                                     AChangementGrilleVisible, AffichageSaisieIndispo(this),
                                                     GrilleIndispo())
                       .release(); // owned by the background panel
    Disposer();
}

void TFrameGrilleIndisposOZM::CreerActionneur(TInfoGrille& AModele)
{
    FImplementIndipos->CreerActionneur(AModele, GenreElementGrille());
}

QString TFrameGrilleIndisposOZM::GetMessageAucuneRessource() const
{
    QString message;
    FImplementIndipos->GetMessageSiRessourceVide(GenreElementGrille(), message);
    return message;
}

void TFrameGrilleIndisposOZM::ActualiserVisibilite(bool AAvecTitre)
{
    TFrameGrilleCustomOZM::ActualiserVisibilite(AAvecTitre);
    FPanelFond->setVisible(FGrille != nullptr && !FGrille->isHidden());
    Disposer();
}

void TFrameGrilleIndisposOZM::ActualiserAffichage()
{
    TFrameGrilleCustomOZM::ActualiserAffichage();
    if (FPanelBouton)
        FPanelBouton->Repeindre();
}

TypeParametrageFicheConfigurationGrille TFrameGrilleIndisposOZM::GetParametrageConfiguration() const
{
    TypeParametrageFicheConfigurationGrille r = TFrameGrilleCustomOZM::GetParametrageConfiguration();
    r.FAvecOngletCours = false;
    return r;
}

void TFrameGrilleIndisposOZM::Disposer()
{
    TFrameGrilleCustomOZM::Disposer();
    if (FPanelFond)
        DisposerFondIndispo(*FPanelFond, ZoneGrilles(), FPanelBouton, FGrille);
}

} // namespace orv

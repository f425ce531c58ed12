/*
 * Layers the unavailability behaviour over a grid frame given as the template parameter. Most
 * overrides call the base frame first and then adjust its result, while the painting controller
 * and the empty-selection message come from a shared helper object. The background panel is made
 * in the constructor, before any grid, because the grid view and the brush panel are both created
 * as its children. The member bodies live here, so a base frame can be used when it is
 * instantiated at the end of the file.
 */
#include "screens/planning/indispoecrans/FrameGrilleIndisposSur.h"

#include "screens/planning/indispoecrans/PanelBoutonIndispo.h"
#include "screens/planning/indispoecrans/SXGrilleCoursIndispo.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/config/FicheConfigurationPlanning.h"
#include "screens/planning/emploidutemps/FrameGrilleCustomOZM.h"
#include "screens/planning/hebdo/FrameGrilleCustomPlanningHebdomadaire.h"

#include "controls/grillemodele/OptionsGrille.h"
#include "controls/grillevue/FournisseurPopupGrille.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

template <class TCadre>
TFrameGrilleIndisposSur<TCadre>::TFrameGrilleIndisposSur(TFrameEnsembleGrille* AOwner,
                                                         TypeGenreElementGrille AGenreElementGrille)
    : TCadre(AOwner, AGenreElementGrille), FImplementIndipos(FairePossede<TFrameGrilleImplementIndispos>())
{
    // The Qt parent deletes the panel, hence release(): keeping the owning pointer as well would
    // delete it twice.
    FPanelFond = FairePossede<QWidget>(this).release(); // owned by the frame
    FPanelFond->setObjectName(QStringLiteral("PanelFond"));
}

template <class TCadre>
TFrameGrilleIndisposSur<TCadre>::~TFrameGrilleIndisposSur() = default;

template <class TCadre>
TSXGrilleCoursIndispo* TFrameGrilleIndisposSur<TCadre>::GrilleIndispo() const
{
    // Null before the grid is made, and also when the grid is not an unavailability view; callers
    // test for it.
    return dynamic_cast<TSXGrilleCoursIndispo*>(this->Grille());
}

template <class TCadre>
Possede<TOptionsGrille> TFrameGrilleIndisposSur<TCadre>::CreerOptionsGrille()
{
    Possede<TOptionsGrille> options = TCadre::CreerOptionsGrille();
    FImplementIndipos->AdapterOptions(*options);
    return options;
}

template <class TCadre>
void TFrameGrilleIndisposSur<TCadre>::CreerGrille()
{
    TCadre::CreerGrille();
    // Unavailability grids have no pop-up menu, whatever the program's preparation gave.
    if (this->FGrille)
        this->FGrille->SetFournisseurPopup(nullptr);
}

template <class TCadre>
TParametresUtilisateur* TFrameGrilleIndisposSur<TCadre>::CreerPanelBouton(bool AChangementGrilleVisible)
{
    TParametresUtilisateur* parametres = this->FrameParente()->ParametresUtilisateur();
    FPanelBouton = FairePossede<TPanelBoutonIndispo>(FPanelFond,
                                                     parametres ? &parametres->ParametreAffectationDispo : nullptr,
                                                     AChangementGrilleVisible, AffichageSaisieIndispo(this),
                                                     GrilleIndispo())
                       .release(); // owned by the background panel
    return parametres;
}

template <class TCadre>
void TFrameGrilleIndisposSur<TCadre>::CreerActionneur(TInfoGrille& AModele)
{
    FImplementIndipos->CreerActionneur(AModele, this->GenreElementGrille());
}

template <class TCadre>
QString TFrameGrilleIndisposSur<TCadre>::GetMessageAucuneRessource() const
{
    QString message;
    FImplementIndipos->GetMessageSiRessourceVide(this->GenreElementGrille(), message);
    return message;
}

template <class TCadre>
void TFrameGrilleIndisposSur<TCadre>::ActualiserVisibilite(bool AAvecTitre)
{
    TCadre::ActualiserVisibilite(AAvecTitre);
    // isHidden() tells whether the grid itself was hidden. isVisible() would also be false
    // whenever its parent, this very panel, is hidden, and the panel could then never come back.
    FPanelFond->setVisible(this->FGrille != nullptr && !this->FGrille->isHidden());
    Disposer();
}

template <class TCadre>
void TFrameGrilleIndisposSur<TCadre>::ActualiserAffichage()
{
    TCadre::ActualiserAffichage();
    // The panel is made after the grid, so a refresh can come while it is still null.
    if (FPanelBouton)
        FPanelBouton->Repeindre();
}

template <class TCadre>
TypeParametrageFicheConfigurationGrille TFrameGrilleIndisposSur<TCadre>::GetParametrageConfiguration() const
{
    TypeParametrageFicheConfigurationGrille r = TCadre::GetParametrageConfiguration();
    r.FAvecOngletCours = false;
    return r;
}

template <class TCadre>
void TFrameGrilleIndisposSur<TCadre>::Disposer()
{
    TCadre::Disposer();
    // FPanelBouton can be null here: TFrameGrilleIndisposOZM::CreerGrille lays out before its
    // panel is made.
    if (FPanelFond)
        DisposerFondIndispo(*FPanelFond, this->ZoneGrilles(), FPanelBouton, this->FGrille);
}

// The two frames the unavailability frames stand on.
template class TFrameGrilleIndisposSur<TFrameGrilleCustomOZM>;
// Another base frame needs its own line here, otherwise its members are left undefined at link
// time.
template class TFrameGrilleIndisposSur<TFrameGrilleCustomPlanningHebdomadaire>;

} // namespace orv

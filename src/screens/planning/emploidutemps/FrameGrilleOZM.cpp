/*
 * Makes the timetable grid of a frame from overridable parts: the model, the view and the pop-up
 * menus. Because CreerGrille is virtual and runs during construction, it has to be called from the
 * constructor of the class whose parts are wanted; the TSansGrille constructor exists so that
 * derived frames can do this themselves. The title is set in that shared constructor, so it is in
 * place before any grid is made.
 */
#include "screens/planning/emploidutemps/FrameGrilleOZM.h"

#include "screens/planning/emploidutemps/FournisseurPopupGrilleOZMCours.h"
#include "screens/planning/emploidutemps/SXGrilleCoursOZM.h"

#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"

#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

namespace orv {

QString MessageGrilleOZMSansRessource(TypeGenreElementGrille AGenre)
{
    switch (AGenre) {
    case TypeGenreElementGrille::geg_Professeur: return Txt_(u"EcrAffGrilleZoomAucuneSelectionProf");
    case TypeGenreElementGrille::geg_Classe: return Txt_(u"EcrAffGrilleZoomAucuneSelectionClasse");
    case TypeGenreElementGrille::geg_Salle: return Txt_(u"EcrAffGrilleZoomAucuneSelectionSalle");
    case TypeGenreElementGrille::geg_Cours: return Txt_(u"EcrAffGrilleZoomAucuneSelectionCours");
    case TypeGenreElementGrille::geg_Eleve: return Txt_(u"EcrAffGrilleZoomAucuneSelectionEleve");
    case TypeGenreElementGrille::geg_Groupe: return Txt_(u"EcrAffGrilleZoomAucuneSelectionGroupe");
    case TypeGenreElementGrille::geg_DemandeReservation:
        return Txt_(u"EcrAffGrilleZoomAucuneSelectionDemandeReservation");
    }
    return {};
}

// Delegates first, then makes the grid. In this body the object is still a TFrameGrilleOZM, so a
// class derived through this constructor would get the model and menus of this class, not its own
// overrides.
TFrameGrilleOZM::TFrameGrilleOZM(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille)
    : TFrameGrilleOZM(AOwner, AGenreElementGrille, TSansGrille{})
{
    CreerGrille();
}

TFrameGrilleOZM::TFrameGrilleOZM(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille, TSansGrille)
    : TFrameGrilleCustomOZM(AOwner, AGenreElementGrille)
{
    FTitreFrame = Txt_(u"EcrAffGrilleZoomEmploiDuTempsDe");
}

TFrameGrilleOZM::~TFrameGrilleOZM() = default;

Possede<TInfoGrille> TFrameGrilleOZM::CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune)
{
    return FairePossede<TInfoGrilleCoursEmploiJourNormal>(AInfoCommune);
}

// The base creation comes first because FGrille is set by it; if it leaves no view, no menu is
// made. The provider set here replaces the one the view already had.
void TFrameGrilleOZM::CreerGrille()
{
    TFrameGrilleCustomOZM::CreerGrille();
    // After the program's preparation of the view, which gives the course grid menus.
    if (FGrille)
        FGrille->SetFournisseurPopup(CreerFournisseurMenu());
}

// The model and the options are moved into the view, so the caller's handles are empty afterwards.
// Each view gets its own clique arranger. The raw pointer returned must not be deleted by the
// caller.
TSXGrilleCours* TFrameGrilleOZM::CreerVueGrille(Possede<TInfoGrille> AModele, TSXMultiGrille* AMultiGrille,
                                                bool ATranchesVerticales, Possede<TOptionsGrille> AOptions)
{
    // Owned by the frame.
    return FairePossede<TSXGrilleCoursOZM>(this, ATranchesVerticales, FairePossede<TRangeurBlocsParCliques>(),
                                           std::move(AOptions), AMultiGrille, std::move(AModele))
        .release();
}

// A new provider is made at each call and bound to this frame; overriding this method is enough to
// change the menus, as CreerGrille asks for them here.
IPtr<IFournisseurPopupGrille> TFrameGrilleOZM::CreerFournisseurMenu()
{
    return CreerPartage<TFournisseurPopupGrilleOZMCours>(this);
}

QString TFrameGrilleOZM::GetMessageAucuneRessource() const
{
    return MessageGrilleOZMSansRessource(GenreElementGrille());
}

TFrameGrilleOZMRessource::TFrameGrilleOZMRessource(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille)
    : TFrameGrilleOZM(AOwner, AGenreElementGrille, TSansGrille{})
{
    // Added before the grid, so the button already exists when CreerGrille runs.
    AjouterBoutonCoursNonPlaces();
    CreerGrille();
}

} // namespace orv

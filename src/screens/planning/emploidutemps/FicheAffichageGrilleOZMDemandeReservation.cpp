/*
 * The grids show the resource of the booking request selected in the current list. The constructor
 * passes the base display a factory for its frame class and settles where requests are read from.
 * Each refresh turns the selected request into a resource and gives it to the set of grids with
 * the course sheet's courses and the display weeks. Beside any other list the grids keep their
 * resource and only the course selection is renewed.
 */
#include "screens/planning/emploidutemps/FicheAffichageGrilleOZMDemandeReservation.h"

#include "screens/planning/emploidutemps/DemandesGrilleOZM.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/planning/emploidutemps/FrameEnsembleGrilleSelecteur.h"
#include "screens/planning/emploidutemps/FrameGrilleOZMDemandeReservation.h"
#include "screens/planning/emploidutemps/MondeEmploiDuTemps.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

TFicheAffichageGrilleOZMDemandeReservation::TFicheAffichageGrilleOZMDemandeReservation(QWidget* AProprietaire,
                                                                                       IMondeEmploiDuTemps& AMonde,
                                                                                       const ILectureDemandesGrille* ADemandes)
    : TFicheAffichageGrilleOZM(AProprietaire, AMonde,
                               [](TFrameEnsembleGrilleSelecteur* AEnsemble, TypeGenreElementGrille AGenre) {
                                   return static_cast<TFrameGrille*>(
                                       FairePossede<TFrameGrilleOZMDemandeReservation>(AEnsemble, AGenre).release());
                               }),
      FDemandes(ADemandes)
{
    // FDemandesBase holds a reader only when the caller gave none; a reader passed in is not owned
    // and must outlive the display.
    if (FDemandes == nullptr) {
        FDemandesBase = FairePossede<TLectureDemandesBase>(FMonde.Base());
        FDemandes = FDemandesBase.get();
    }
}

TFicheAffichageGrilleOZMDemandeReservation::~TFicheAffichageGrilleOZMDemandeReservation() = default;

void TFicheAffichageGrilleOZMDemandeReservation::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageGrilleOZMDemandeReservation>(ARegistre, NomClasse, AMonde);
}

QString TFicheAffichageGrilleOZMDemandeReservation::MessageAucuneSelectionDemande() const
{
    const TypeGenreListe genre = GenreListeCourante();
    if (!EstListeDemandes(genre))
        return {};
    const TypeInfosListe& entree = SelectionsDesListes()[size_t(genre)];
    // The orv:: prefix is needed: the member of the same name hides the free function.
    return orv::MessageAucuneSelectionDemande(*FDemandes, genre, entree.Selection.Count(), entree.NoElementSelectionne);
}

void TFicheAffichageGrilleOZMDemandeReservation::ActualiserCadre(bool)
{
    TFrameEnsembleGrilleSelecteur& ensemble = *EnsembleFrameGrille();
    {
        // Held to the end of the block, so the sheet below is shown with the former notification
        // state restored.
        const TInhibitionNotificationsGrilles inhibition(ensemble);
        const TypeGenreListe genre = GenreListeCourante();
        if (EstListeDemandes(genre)) {
            // The number 0 means no current request; it gives the empty resource, which
            // ListeDeRessource turns into an empty list.
            const uint32_t courante = SelectionsDesListes()[size_t(genre)].NoElementSelectionne;
            const TypeRessourceEx ressource = courante != 0 ? RessourceDeDemande(*FDemandes, courante)
                                                            : RessourceVide();
            // Set before the resources, so the message is in place when an empty list reaches the
            // grids.
            ensemble.SetMessageAucuneSelection(MessageAucuneSelectionDemande());
            ensemble.ActualiserRessourcesEtDomaine(ListeDeRessource(ressource), CoursDeLaFiche(),
                                                   FMonde.Parametres().DomaineAffichage());
        }
        SelectionnerCoursDeLaFiche();
    }
    FMonde.AfficherFicheCours();
}

} // namespace orv

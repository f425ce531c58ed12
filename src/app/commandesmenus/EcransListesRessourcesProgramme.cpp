/*
 * Gives the deletion commands of a resource list their message boxes, the refresh of the current
 * list's rows and the removal of one group–component link. The only thing held is the function
 * that finds the components world, asked again at each removal, so the world of the moment is
 * used.
 */
#include "app/commandesmenus/EcransListesRessourcesProgramme.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "runtime/application/Dialogues.h"
#include "screens/parties/appartenances/FicheAffichageComposantes.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

#include <QString>

namespace orv {

void TEcransListesRessourcesProgramme::RetirerComposanteParEcran(uint32_t AGroupe, uint32_t AComposante)
{
    if (IMondeComposantes* monde = FComposantes ? FComposantes() : nullptr)
        (void)SoustraireComposanteAvecControle(*monde, AComposante, AGroupe);
}

// The current list's rows of its selection, deleted resources leaving it.
void TEcransListesRessourcesProgramme::RafraichirAffichageCourant()
{
    if (IAffichageListeOV* liste = InfosListes()[size_t(GenreListeCourant())].FInfosListe.get())
        liste->MettreAJourLignes();
}

void TEcransListesRessourcesProgramme::Informer(const QString& ATexte)
{
    (void)DonnerDialoguesApplication().OzmMessage(ATexte, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

bool TEcransListesRessourcesProgramme::Confirmer(const QString& AQuestion)
{
    // Only mrYes counts as agreement; whatever else the box returns is a no.
    return DonnerDialoguesApplication().OzmMessage(AQuestion, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo)
           == mrYes;
}

} // namespace orv

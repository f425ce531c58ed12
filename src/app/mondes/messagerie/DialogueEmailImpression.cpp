/*
 * Runs the mail options dialog and answers whether it was validated; its others' button opens a
 * second dialog over an address book loaded from the request's properties.
 */
#include "app/mondes/messagerie/DialogueEmailImpression.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "mail/reglages/TableEmailDestinataires.h"
#include "screens/messagerie/impression/FicheEmailAdresse.h"
#include "screens/messagerie/impression/FicheEmailEmploi.h"

namespace orv {

bool TDialogueEmailImpression::Choisir(TOptionsEmailOV& AOptions, const TDemandeEmailImp& ADemande, QWidget* AParent)
{
    TFicheEmailEmploi fiche(ADemande.ImpressionPermise, AParent);
    fiche.SetDescriptionsRessources(ADemande.Descriptions);
    // Without a book the callback stays unset. It may capture fiche by reference because fiche
    // itself holds it.
    if (TProprietes* proprietes = ADemande.Carnet)
        fiche.SaisirAutresAdresses = [proprietes, &fiche](TOptionsEmailOV& AOptionsEmail) {
            TTableEmailDestinataires carnet;
            // Read again at each press, so addresses validated in an earlier opening are found.
            carnet.LireProps(*proprietes);
            TFicheEmailAdresse adresses(carnet, &fiche);
            adresses.SetOptionsEmail(AOptionsEmail);
            // The book keeps what the user typed only when he validates.
            if (adresses.Executer() == mrOk)
                carnet.EcrireProps(*proprietes);
        };
    fiche.Init(AOptions, ADemande.AvecOptionTexteImpression, ADemande.AvecSelectionProfesseurs);
    return fiche.Executer() == mrOk;
}

} // namespace orv

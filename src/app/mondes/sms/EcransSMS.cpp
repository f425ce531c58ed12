/*
 * Builds the SMS families and the messaging dialogs that other displays borrow from them. Each
 * family makes its world for the open base, and the dialogs keep a reference to the family rather
 * than to a world or base. They look these up at each call, so they follow a change of base and
 * answer null or false between two bases.
 */
#include "app/mondes/sms/EcransSMS.h"

#include "app/mondes/ecrans/EcransMonde.h"
#include "app/mondes/sms/ChoixModelesProgramme.h"
#include "app/mondes/sms/MondeSMSEnvoyesProgramme.h"
#include "app/mondes/sms/MondeSMSProgramme.h"
#include "screens/messagerie/sms/FicheOVSMSEnvoye.h"

#include <utility>

namespace orv {

Possede<TMondeDeBase<TMondeSMSEnvoyesProgramme>> CreerEcransSMS(TRegistreClassesCadres& ARegistre)
{
    return FairePossede<TEcransMonde<TMondeSMSEnvoyesProgramme, TFicheOVSMSEnvoye>>(ARegistre);
}

Possede<TMondeDeBase<TMondeSMSProgramme>> CreerMondeSMS(std::function<IMondeModelesMessages*()> AModeles)
{
    return FairePossede<TMondePartage<TMondeSMSProgramme>>(
        QStringLiteral("envoi de SMS"),
        [Modeles = std::move(AModeles)](TBaseXiOV& ABase, TParametresUtilisateur* AParametres) -> Possede<TMondeSMSProgramme> {
            // The template world is asked for only when there are user parameters. If either is
            // lacking, an empty world is returned, because the constructor takes both by
            // reference.
            IMondeModelesMessages* modeles = AParametres && Modeles ? Modeles() : nullptr;
            return modeles ? FairePossede<TMondeSMSProgramme>(ABase, *AParametres, *modeles) : Possede<TMondeSMSProgramme>();
        });
}

TDialoguesMessagesProgramme DialoguesMessagesSMS(TMondeDeBase<TMondeSMSProgramme>& ASMS)
{
    TDialoguesMessagesProgramme d;
    d.ChoisirModelesMessage = [&ASMS](TypeMediaMessage AMedia, const TModelesPreselectionnes& AModeles,
                                      std::vector<int32_t>& ASelection) {
        TBaseXiOV* base = ASMS.Base();
        // Needs only the open base, so templates can be chosen even when the SMS world could not
        // be made.
        return base && ChoisirModelesMessageProgramme(*base, AMedia, AModeles, ASelection);
    };
    d.DialoguePublipostage = [&ASMS](TypeMediaMessage AMedia) -> IDialoguePublipostage* {
        // Null tells the caller that this medium has no dialog here.
        if (AMedia != TypeMediaMessage::MM_SMS)
            return nullptr;
        TMondeSMSProgramme* monde = ASMS.Monde();
        return monde ? &monde->DialogueSMS() : nullptr;
    };
    d.EnvoiSMSDisponible = [&ASMS] {
        TMondeSMSProgramme* monde = ASMS.Monde();
        return monde && monde->EnvoiSMSDisponible(true, true);
    };
    return d;
}

} // namespace orv

// The rows of the print dialogs, the e-mail window, the letter and SMS templates, the mail
// merges, the label step and the mail sending.

#include "app/famillesprogramme/FamillesProgramme.h"
#include "app/famillesprogramme/LignesFamillesProgramme.h"
#include "app/mondes/courriers/EcransArchivesCourriers.h"
#include "app/mondes/courriers/EcransCourriers.h"
#include "app/mondes/courriers/MondeModelesMessagesProgramme.h"
#include "app/mondes/impression/EcransImpression.h"
#include "app/mondes/messagerie/EcransMessagerie.h"
#include "app/mondes/messagerie/EmailDeBase.h"
#include "app/mondes/messagerie/OuvreurFenetreEmail.h"
#include "app/mondes/personnalisation/EcransPersonnalisation.h"
#include "app/mondes/personnalisation/EtapeLibelles.h"
#include "app/mondes/publipostage/EcransPublipostage.h"
#include "app/mondes/sms/EcransSMS.h"
#include "app/mondes/sms/MondeSMSProgramme.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "users/parametres/ChoixLangue.h"

#include <QLocale>

namespace orv {

namespace familles {

// The print dialogs over the print catalogue, first: their world of the open base (the catalogue
// handed the base's formats) is there before the other families' worlds, and goes after them.
// Their e-mail targets send through the mail sending made last.
void Impression(TFamillesProgramme& AFamilles)
{
    AFamilles.Nommees.Impression = &AFamilles.Ajouter(CreerEcransImpression(
        AFamilles.Impressions(),
        {.Catalogue = AFamilles.Catalogue(),
         .EnvoiCourriels = [&AFamilles]() -> IEnvoiCourrielsImp* {
             return AFamilles.Nommees.Messagerie ? &AFamilles.Nommees.Messagerie->EnvoiImpression() : nullptr;
         },
         .DialogueEmail = [&AFamilles]() -> IDialogueEmailImp* {
             return AFamilles.Nommees.Messagerie ? &AFamilles.Nommees.Messagerie->DialogueImpression() : nullptr;
         }}));
}

// The e-mail window's world of the open base: the lists' e-mail command and the course sheet
// read it. The users' addresses are in the users base the program opened.
void Email(TFamillesProgramme& AFamilles)
{
    const TContexteFamillesProgramme& c = AFamilles.Contexte();
    AFamilles.Nommees.Email = &AFamilles.Ajouter(CreerMondeEmail(c.Catalogue, c.FenetrePrincipale, c.UtilisateurConnecte));
}

// The letter-template display, which the main menu's commands on the delivered templates reach.
void Courriers(TFamillesProgramme& AFamilles)
{
    AFamilles.Nommees.Courriers = &AFamilles.Ajouter(CreerEcransCourriers(AFamilles.Registre()));
}

void ArchivesCourriers(TFamillesProgramme& AFamilles)
{
    (void)AFamilles.Ajouter(CreerEcransArchivesCourriers(AFamilles.Registre()));
}

// The SMS displays, then the SMS dialog's world, which reads the template displays' world: added
// after it, closed before.
void SMS(TFamillesProgramme& AFamilles)
{
    (void)AFamilles.Ajouter(CreerEcransSMS(AFamilles.Registre()));
    AFamilles.Nommees.SMS = &AFamilles.Ajouter(CreerMondeSMS([&AFamilles]() -> IMondeModelesMessages* {
        return AFamilles.Nommees.Courriers ? AFamilles.Nommees.Courriers->Monde() : nullptr;
    }));
}

// The letters' mail merge, with the SMS runs' dialog of the SMS world.
void Publipostage(TFamillesProgramme& AFamilles)
{
    auto& monde = AFamilles.Ajouter(CreerMondePublipostage(AFamilles.Catalogue()));
    AFamilles.Nommees.Publipostage = &AFamilles.Garder(FairePossede<TEcransPublipostage>(
        monde, [sms = DialoguesMessagesSMS(*AFamilles.Nommees.SMS).DialoguePublipostage]() -> IDialoguePublipostage* {
            return sms ? sms(TypeMediaMessage::MM_SMS) : nullptr;
        }));
}

// The label step, and the print templates and label customisation pages over its labels.
void Personnalisation(TFamillesProgramme& AFamilles)
{
    TContexteEtapeLibelles contexte;
    contexte.Base = AFamilles.SourceBase();
    contexte.ChargerModule = [] {
        // The module of the language the interface is in, loaded afresh.
        switch (TChoixLangue::TypeChoixLangueEnCours()) {
        case TypeChoixLangue::CL_LangueItalien:
            return TChangementDeLangue::ChargerModuleDeRessources(QLocale(QLocale::Italian, QLocale::Italy));
        case TypeChoixLangue::CL_LangueAnglais:
            return TChangementDeLangue::ChargerModuleDeRessources(QLocale(QLocale::English, QLocale::UnitedKingdom));
        case TypeChoixLangue::CL_LangueFrancais:
            break;
        }
        return TChangementDeLangue::ChargerModuleDeRessources(QLocale(QLocale::French, QLocale::France));
    };
    contexte.RafraichirInterface = AFamilles.Contexte().RafraichirInterface;
    // Kept beyond the families: the label page's world was made over its labels.
    TEtapeLibelles& libelles = AFamilles.GarderAuDela(FairePossede<TEtapeLibelles>(std::move(contexte)));
    AFamilles.Nommees.Libelles = &libelles;
    (void)AFamilles.Ajouter(CreerEcransPersonnalisation(AFamilles.Registre(), libelles.Libelles()));
    // The French texts mark the four words an establishment may rename with a tag: removed here,
    // once the language is loaded and before the main window takes its texts.
    libelles.PreparerTextesDeLangue();
    // A stored change of the words is applied at once while a base is open.
    if (const auto& definir = AFamilles.Contexte().DefinirAppliquerTraduction) {
        definir([&AFamilles] {
            if (AFamilles.Nommees.Libelles)
                (void)AFamilles.Nommees.Libelles->AppliquerLibelles();
        });
        AFamilles.AvantLiberation([definir] { definir(nullptr); });
    }
}

// The mail sending and its settings dialog, over the main window; the lists' and the course
// sheet's e-mail open the e-mail window over it. Kept beyond the families, whose print targets
// read it.
void Messagerie(TFamillesProgramme& AFamilles)
{
    const auto fenetre = AFamilles.Contexte().FenetrePrincipale;
    TEcransMessagerie& messagerie = AFamilles.GarderAuDela(FairePossede<TEcransMessagerie>(fenetre));
    messagerie.DefinirOuvreurFenetreEmail(OuvreurFenetreEmailProgramme(fenetre));
    AFamilles.Nommees.Messagerie = &messagerie;
}

} // namespace familles

} // namespace orv

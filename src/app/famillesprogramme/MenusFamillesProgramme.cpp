// What the menu commands, the course sheet's commands and the main window reach of the screen
// families: each bound to the named family it acts on, doing nothing while that family's world
// is not there (between bases).

#include "app/commandesmenus/ProgrammeCommandesMenus.h"
#include "app/famillesprogramme/FamillesProgramme.h"
#include "app/mondes/courriers/MondeModelesMessagesProgramme.h"
#include "app/mondes/coursressource/EcransCoursRessource.h"
#include "app/mondes/demandes/EcransDemandes.h"
#include "app/mondes/listesalles/EcransGenerationSalles.h"
#include "app/mondes/listesalles/MondeGenerationSallesProgramme.h"
#include "app/mondes/messagerie/EcransMessagerie.h"
#include "app/mondes/messagerie/EmailDeBase.h"
#include "app/mondes/messagerie/EnvoiMailFicheCoursProgramme.h"
#include "app/mondes/parties/MondeComposantesProgramme.h"
#include "app/mondes/personnalisation/EtapeLibelles.h"
#include "app/mondes/publipostage/EcransPublipostage.h"
#include "app/mondes/sms/MondeSMSProgramme.h"
#include "business/rubriques/Rubrique.h"
#include "display/menus/gestion/CommandesPublipostage.h"
#include "operations/fiche/FicheCours.h"
#include "screens/cours/fiche/CommandesFicheCours.h"
#include "screens/cours/fiche/EcrFicheCours.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "screens/messagerie/modeles/FicheAffichageCourrier.h"
#include "users/parametres/InfosListes.h"

namespace orv {

void TFamillesProgramme::RelierCommandes(TContexteProgrammeCommandesMenus& ACommandes)
{
    ACommandes.TransfererDemandes = [this](const std::vector<uint32_t>& ADemandes) {
        if (auto* demandes = Nommees.Demandes)
            TransfererDemandesProgramme(*demandes, ADemandes);
    };
    ACommandes.ExtraireDemandesReservation = [this] {
        if (auto* demandes = Nommees.Demandes)
            ExtraireDemandesProgramme(*demandes);
    };
    ACommandes.ExtraireListeDemandes = [this](int32_t AMode) {
        if (auto* demandes = Nommees.Demandes)
            ExtraireListeDemandesProgramme(*demandes, AMode);
    };
    ACommandes.ExtraireSuiviDemandes = [this](int32_t AMode) {
        if (auto* demandes = Nommees.Demandes)
            ExtraireSuiviDemandesProgramme(*demandes, AMode);
    };
    // A course extraction started while the room-group screen edits a group works on the user's
    // own extraction.
    ACommandes.RestaurerExtractionGeneration = [this] {
        if (TMondeGenerationSallesProgramme* monde = Nommees.GenerationSalles ? Nommees.GenerationSalles->Monde() : nullptr)
            monde->RestaurerExtractionGeneration();
    };
    // A link between a group and a component, deleted from the groups list, goes through the
    // components world's checked removal.
    ACommandes.MondeComposantes = [this]() -> IMondeComposantes* {
        return Nommees.Composantes ? Nommees.Composantes->Monde() : nullptr;
    };
}

void TFamillesProgramme::RelierPublipostage(TPublipostageMenus& APublipostage)
{
    // The mailing-and-booking commands of the requests go to the request list's operations.
    APublipostage.ValiderDemandes = [this](const std::vector<uint32_t>& ADemandes) {
        if (auto* demandes = Nommees.Demandes)
            ValiderDemandesProgramme(*demandes, ADemandes);
    };
    APublipostage.RefuserDemandes = [this](const std::vector<uint32_t>& ADemandes) {
        if (auto* demandes = Nommees.Demandes)
            RefuserDemandesProgramme(*demandes, ADemandes);
    };
    APublipostage.AnnulerDemandes = [this](const std::vector<uint32_t>& ADemandes) {
        if (auto* demandes = Nommees.Demandes)
            AnnulerDemandesProgramme(*demandes, ADemandes);
    };
    // The lists' e-mail: the recipients the current display calls for, gathered over the open
    // base's e-mail world, and the window opened on them.
    const auto email = [this] { return Nommees.Email ? Nommees.Email->Monde() : nullptr; };
    APublipostage.Nombre = [email](TypeGenreListe AGenre) { return email() ? email()->Nombre(AGenre) : 0; };
    APublipostage.ElevesGeres = [email] { return email() && email()->ElevesGeres(); };
    APublipostage.AvecComposantes = [email] { return email() && email()->AvecComposantes(GenreListeCourante()); };
    APublipostage.DestinatairesAvecAdresse = [email](const TDemandeEmail& ADemande) {
        return email() ? email()->DestinatairesAvecAdresse(ADemande) : 0;
    };
    APublipostage.AfficherFenetreEmail = [this, email](const TDemandeEmail& ADemande) {
        if (TEmailDeBase* e = email())
            e->AfficherFenetreEmail(ADemande, Nommees.Messagerie ? Nommees.Messagerie->OuvreurFenetreEmail() : TOuvreurFenetreEmail());
    };
    APublipostage.EditerParametresMessagerie = [this] {
        if (TEcransMessagerie* messagerie = Nommees.Messagerie)
            (void)messagerie->EditerParametres();
    };
    // The developer commands on the delivered letter templates, while the letter display is shown.
    const auto affichageCourrier = [this]() -> TFicheAffichageCourrier* {
        TMondeModelesMessagesProgramme* monde = Nommees.Courriers ? Nommees.Courriers->Monde() : nullptr;
        return monde ? monde->AffichageCourrier() : nullptr;
    };
    APublipostage.AffichageLettresTypesActif = [affichageCourrier] { return affichageCourrier() != nullptr; };
    APublipostage.RendreLettresTypesDefautEditables = [affichageCourrier] {
        if (TFicheAffichageCourrier* affichage = affichageCourrier())
            affichage->SetEstLettreDefautEditable(true);
    };
    APublipostage.CreerLettresTypesDefautManquantes = [affichageCourrier] {
        if (TFicheAffichageCourrier* affichage = affichageCourrier())
            (void)affichage->RestaurerLettresTypesParDefaut();
    };
}

void TFamillesProgramme::RelierFicheCours(TContexteCommandesFicheCours& AFiche)
{
    // The requests of the sheet's requested-room lines: cancelled (those the user may change)
    // by the request list's operation, and their criteria shown in their dialog.
    const auto demandesDesRubriques = [this](const std::vector<uint32_t>& ARubriques) {
        std::vector<uint32_t> demandes;
        if (TypeFicheCours* modele = FContexte.FicheCours ? FContexte.FicheCours() : nullptr)
            for (uint32_t n : ARubriques)
                if (const TRubrique* r = modele->TRubriqueNumero(n);
                    r && r->GenreRubrique() == TypeGenreRubrique::RubSalleDemande && r->NumeroRessource() != 0)
                    demandes.push_back(r->NumeroRessource());
        return demandes;
    };
    AFiche.AnnulerDemandes = [this, demandesDesRubriques](const std::vector<uint32_t>& ARubriques) {
        if (const std::vector<uint32_t> demandes = demandesDesRubriques(ARubriques); Nommees.Demandes && !demandes.empty())
            AnnulerDemandesProgramme(*Nommees.Demandes, demandes);
    };
    AFiche.VoirCriteres = [this, demandesDesRubriques](uint32_t ARubrique) {
        if (const std::vector<uint32_t> demandes = demandesDesRubriques({ARubrique}); Nommees.Demandes && !demandes.empty()) {
            TGestionFicheCours* fenetre = FContexte.FenetreFicheCours ? FContexte.FenetreFicheCours() : nullptr;
            VoirCriteresDemande(*Nommees.Demandes, demandes.front(), fenetre ? fenetre->Fenetre() : nullptr);
        }
    };
    // The sheet's e-mail goes to the people of its rubrics, through the open base's e-mail world.
    FEnvoiMailFicheCours = FairePossede<TEnvoiMailFicheCoursProgramme>(
        FContexte.FicheCours, [this] { return Nommees.Email ? Nommees.Email->Monde() : nullptr; },
        [this] { return Nommees.Messagerie ? Nommees.Messagerie->OuvreurFenetreEmail() : TOuvreurFenetreEmail(); });
    AFiche.Mail = FEnvoiMailFicheCours.get();
    // The sheet's SMS button: a mail merge of its courses through the SMS dialog.
    AFiche.SMS = Nommees.Publipostage;
}

void TFamillesProgramme::DelierFicheCours(TContexteCommandesFicheCours& AFiche)
{
    AFiche.Mail = nullptr;
    AFiche.SMS = nullptr;
    FEnvoiMailFicheCours.reset();
}

bool TFamillesProgramme::AffichageCoursRessourceActif() const
{
    return Nommees.CoursRessource && AffichageCoursDeRessourceActif(*Nommees.CoursRessource);
}

bool TFamillesProgramme::EnvoiSMSDisponible() const
{
    TMondeSMSProgramme* sms = Nommees.SMS ? Nommees.SMS->Monde() : nullptr;
    return sms && sms->EnvoiSMSDisponible(true, true);
}

bool TFamillesProgramme::AppliquerLibelles() const
{
    return Nommees.Libelles && Nommees.Libelles->AppliquerLibelles();
}

IFabriqueActionsPublipostage* TFamillesProgramme::FabriquePublipostage() const
{
    return Nommees.Publipostage;
}

IMessagerieAssistance* TFamillesProgramme::MessagerieAssistance() const
{
    return Nommees.Messagerie;
}

void TFamillesProgramme::EnregistrerCourrierModifie() const
{
    TMondeModelesMessagesProgramme* monde = Nommees.Courriers ? Nommees.Courriers->Monde() : nullptr;
    if (TFicheAffichageCourrier* affichage = monde ? monde->AffichageCourrier() : nullptr)
        (void)affichage->EnregistrerSiModifiee();
}

} // namespace orv

/*
 * Opens the tick-and-expand diploma dialog for a set of teachers and carries its changes to the
 * teacher service. The function fills a context with callbacks that read links from the base, add
 * or remove a diploma for the whole set, and name teachers for alerts. After each change the links
 * are compared with what was asked, so that a refusal names the teachers concerned. The context,
 * the source and the names are locals that the dialog relies on, so they are declared before it
 * and destroyed after it.
 */
#include "app/mondes/listeprofesseurs/DiplomesPreferentielsProfesseurs.h"

#include "business/services/EnveloppesRessources.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/diplomes/ContexteSelectionDiplomes.h"
#include "screens/listes/diplomes/FicheSelectionAvecCocheEtDeploie.h"
#include "screens/listes/diplomes/SourcePartiesDiplomeBase.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <memory>
#include <optional>

namespace orv {

namespace {

// The teachers whose link to the diploma is not what the call asked, with the service's reason.
TContexteSelectionDiplomes::TRefusDiplome ProfesseursNonModifies(TBaseXiOV& ABase,
                                                                 const std::vector<uint32_t>& AProfesseurs,
                                                                 uint32_t ADiplome, bool AAjouter, const TStatut& AStatut)
{
    // An empty refusal means that the service accepted the change; the links are then not read.
    TContexteSelectionDiplomes::TRefusDiplome refus;
    if (AStatut)
        return refus;
    refus.Raison = AStatut.Message();
    // A link exists when its article number is not 0. If adding fails for teachers 4 and 7 and
    // only 4 has the link, 4 compares true with true and is skipped, while 7 compares false with
    // true and is listed. When removing, AAjouter is false, so those who still have the link are
    // listed.
    for (const uint32_t p : AProfesseurs)
        if ((ABase.XiRelationProfesseurDiplome()->NumeroArticleDeProfesseurDiplome(p, ADiplome) != 0) != AAjouter)
            refus.Professeurs.push_back(p);
    return refus;
}

} // namespace

void AffecterDiplomesPreferentielsProfesseurs(TBaseXiOV& ABase, const TDemandeDiplomesProfesseurs& ADemande)
{
    if (ADemande.Professeurs.empty())
        return;
    TBaseXiOV* base = &ABase;
    // The callbacks work on this copy, so the set stays the same while the dialog is open, even if
    // the caller's request changes.
    const std::vector<uint32_t> professeurs = ADemande.Professeurs;
    TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase);
    // The rows name the classes and parts by the user's list labels.
    const Possede<IParametresUtilisateurClient> client =
        parametres != nullptr ? ClientParametresUtilisateur(*parametres) : nullptr;
    // Names need the settings client, so without user settings this stays empty and the source
    // receives null. The client is declared first because the names are built over it.
    std::optional<TNomsRessources> noms;
    if (client)
        noms.emplace(ABase, *client);
    // Without user settings the full domain is used instead of the user's display domain.
    TSourcePartiesDiplomeBase source(ABase, parametres != nullptr ? parametres->DomaineAffichage() : DomainePlein,
                                     noms ? &*noms : nullptr);
    TContexteSelectionDiplomes c;
    c.Source = &source;
    c.ModeConsultation = ADemande.ModeConsultation;
    c.TriChoisi = ADemande.TriChoisi;
    c.ProfesseursSelectionnes = [&professeurs] { return professeurs; };
    c.DiplomesDeProfesseur = [base](uint32_t AProfesseur) {
        return base->XiRelationProfesseurDiplome()->NumerosDiplomesDeProfesseurNumero(AProfesseur);
    };
    c.AjouterDiplome = [base](const std::vector<uint32_t>& AProfesseurs, uint32_t ADiplome) {
        const TTableauNumeros tableau(AProfesseurs.begin(), AProfesseurs.end());
        // The service call is an argument, so it has finished before ProfesseursNonModifies reads
        // the links; the comparison therefore sees the state after the change.
        return ProfesseursNonModifies(*base, AProfesseurs, ADiplome, true,
                                      AjouterDiplomePreferentielTableauViaService(*base, tableau, ADiplome));
    };
    c.SupprimerDiplome = [base](const std::vector<uint32_t>& AProfesseurs, uint32_t ADiplome) {
        const TTableauNumeros tableau(AProfesseurs.begin(), AProfesseurs.end());
        return ProfesseursNonModifies(*base, AProfesseurs, ADiplome, false,
                                      SupprimerDiplomePreferentielTableauViaService(*base, tableau, ADiplome));
    };
    c.NomProfesseur = [base](uint32_t AProfesseur) {
        TypeRessource r;
        // A number with no resource gives an empty name.
        return base->XiRessource()->TryGet(AProfesseur, r) ? r.Nom : QString();
    };
    c.Alerter = [](const QString& AMessage) {
        (void)DonnerDialoguesApplication().OzmMessage(AMessage, Txt_(u"SupRessourceModificationImpossible"),
                                                      TOzMMsgDlgType::MDTAlerte, MDBOK);
    };
    c.MettreAJourListe = ADemande.MettreAJourListe;
    TFicheSelectionAvecCocheEtDeploieProfesseur fiche(c);
    fiche.ColonneEtudiantVisible = false;
    // The count comes from the same copy that the callbacks use.
    fiche.NombreElementSelectionne = uint32_t(professeurs.size());
    (void)fiche.Afficher(true);
}

} // namespace orv

/*
 * Each command takes the kind of the current list and its selected rows from TMondeMenus, checks
 * the connected user's rights, and hands the change to an entry of TIdentifiantsMenus. Student and
 * subject rows are passed on as selected, whereas rows of the resource lists are relations that
 * must first be turned into resources. The services answer with a status whose refusal is shown to
 * the user, and the list rows are then refreshed. Changing connection follows another path: it
 * closes the base, asks for a login and opens the same file again.
 */
#include "display/menus/gestion/CommandesIdentifiants.h"

#include "controls/socle/MessageOzm.h"
#include "platform/rtl/FormatTraduit.h"
#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/ResourceString.h"

#include <utility>

namespace orv {

ORV_RESOURCESTRING(EcrMenus_RS_ModifImpossibleIdentifiantConnexion, 65201, "Cet identifiant est déjà utilisé")

namespace {

// The identifier commands always ask, whatever the user's setting of confirmations.
bool ConfirmerIdentifiants(const char16_t* ACle)
{
    // Only an explicit Yes counts; any other result of the box leaves the identifiers untouched.
    return OzmMessage(true, Txt_(ACle), QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBCancel) == mrYes;
}

} // namespace

// Relations without a resource (0) are dropped, so the result can be shorter than ARelations and
// its positions do not match. With relations {5, 6, 7} where 6 has no resource, two numbers come
// back, in the order of the selection.
std::vector<uint32_t> TCommandesIdentifiants::Ressources(const std::vector<uint32_t>& ARelations) const
{
    std::vector<uint32_t> ressources;
    if (!FI.RessourceDeRelation)
        return ressources;
    for (const uint32_t relation : ARelations)
        if (const uint32_t r = FI.RessourceDeRelation(relation); r != 0)
            ressources.push_back(r);
    return ressources;
}

// AvecPatience has to finish the work before it returns: EffacerIdentifiants passes a function
// that refers to its local variables, and it reads the refusal status right after this call.
void TCommandesIdentifiants::Patience(const std::function<void()>& ATravail) const
{
    if (FI.AvecPatience)
        FI.AvecPatience(ATravail);
    else
        ATravail();
}

void TCommandesIdentifiants::SaisirIdentifiantConnexion() const
{
    const TypeGenreListe genre = FMonde.Genre();
    const std::vector<uint32_t> selection = FMonde.SelectionDe(genre);
    uint32_t numero = 0;
    QString identifiant;
    // Only the first selected row is edited, even when several are selected. A teacher's row is a
    // relation and goes through RessourceDeRelation, while a student's row is already the
    // student's number. With no selection, or a list of another kind, numero stays 0 and the later
    // branches write nothing.
    if (!selection.empty()) {
        if (genre == TypeGenreListe::GL_Professeur) {
            numero = FI.RessourceDeRelation ? FI.RessourceDeRelation(selection.front()) : 0;
            if (numero != 0 && FI.IdentifiantConnexionRessource)
                identifiant = FI.IdentifiantConnexionRessource(numero);
        } else if (genre == TypeGenreListe::GL_Eleve) {
            numero = selection.front();
            if (FI.IdentifiantConnexionEleve)
                identifiant = FI.IdentifiantConnexionEleve(numero);
        }
    }
    if (!FI.SaisirTexte) {
        SignalerCommandeIndisponible();
        return;
    }
    const std::optional<QString> saisi = FI.SaisirTexte(Txt_(u"SupConstAffecter"), Txt_(u"SupColonIdentConnexion"), identifiant);
    if (!saisi)
        return;
    const TypeDroitsFonctionnels droits = FMonde.DroitsConnecte();
    TStatutRefus accepte;
    if (numero != 0 && genre == TypeGenreListe::GL_Professeur && droits.ModificationDeProf && FI.ModifierIdentifiantConnexionRessource)
        accepte = FI.ModifierIdentifiantConnexionRessource(numero, *saisi);
    else if (numero != 0 && genre == TypeGenreListe::GL_Eleve && droits.ModificationDeEleve &&
             FI.ModifierIdentifiantConnexionEleve)
        accepte = FI.ModifierIdentifiantConnexionEleve(numero, *saisi);
    if (!accepte) {
        // "Already used" alone when the service refused the login as held by someone else (its own
        // text would say it again); any other refusal by its reason.
        const QString texte = accepte.EstDoublon() ? LoadResString(EcrMenus_RS_ModifImpossibleIdentifiantConnexion)
                                                   : MessageOuSansRaison(accepte);
        OzmMessage(true, texte, Txt_(u"EcrArchivageEtSauvegardeModificationImpossible"), TOzMMsgDlgType::MDTInformation,
                   MDBOK);
    }
    // Reached after a refusal as well as after a change; only a cancelled or unavailable input
    // returns earlier.
    FMonde.RafraichirLignes(genre);
}

// Filters resource by resource, because one selection can mix kinds that depend on different
// rights. A user with ModificationDeTD but not ModificationDeDiplome who selects a class and a TD
// gets only the TD back. A resource whose kind is not known is left out, and so is every resource
// when GenreRessource is empty.
std::vector<uint32_t> TCommandesIdentifiants::RessourcesAEffacer(const std::vector<uint32_t>& ARelations,
                                                                 const TypeDroitsFonctionnels& ADroits) const
{
    std::vector<uint32_t> gardees;
    for (const uint32_t r : Ressources(ARelations)) {
        const std::optional<TypeGenreRessource> g = FI.GenreRessource ? FI.GenreRessource(r) : std::nullopt;
        if (!g)
            continue;
        bool garder = true;
        if (*g == TypeGenreRessource::Classe)
            garder = ADroits.ModificationDeDiplome;
        else if (*g == TypeGenreRessource::TD || *g == TypeGenreRessource::Option)
            garder = ADroits.ModificationDeTD;
        if (garder)
            gardees.push_back(r);
    }
    return gardees;
}

void TCommandesIdentifiants::EffacerIdentifiants(TypeIdentifiantEfface AQuoi) const
{
    // Indexed by the value of AQuoi, so the order must follow TypeIdentifiantEfface: Connexion,
    // CAS, Identifiant. A new value in that enum needs its key here.
    static constexpr const char16_t* KCles[] = {u"EcrMenusVoulezVousEffaceIdentifiantsConnexion",
                                                u"EcrMenusVoulezVousEffaceIdentifiantscas",
                                                u"EcrMenusVoulezVousEffaceIdentifiants"};
    const TypeGenreListe genre = FMonde.Genre();
    if (!ConfirmerIdentifiants(KCles[size_t(AQuoi)]))
        return;
    const TypeDroitsFonctionnels d = FMonde.DroitsConnecte();
    const std::vector<uint32_t> selection = FMonde.SelectionDe(genre);
    // The switch only chooses the work; it runs afterwards in one place, behind the waiting box. A
    // missing right, a missing entry or a list of another kind leaves travail empty, and nothing
    // is erased.
    std::function<void()> travail;
    TStatut refus; // the service's, told once the waiting box is gone
    switch (genre) {
    case TypeGenreListe::GL_Matiere:
        // Subjects have only the external identifier, so the other two values of AQuoi choose no
        // work here. This entry returns no status, hence refus is not assigned.
        if (AQuoi == TypeIdentifiantEfface::Identifiant && d.ModificationDeMatiere && FI.EffacerIdentifiantsMatieres)
            travail = [&] { FI.EffacerIdentifiantsMatieres(selection); };
        break;
    case TypeGenreListe::GL_Eleve:
        if (d.ModificationDeEleve && FI.EffacerIdentifiantsEleves)
            travail = [&] { refus = FI.EffacerIdentifiantsEleves(AQuoi, selection); };
        break;
    case TypeGenreListe::GL_Professeur:
    case TypeGenreListe::GL_Classe:
    case TypeGenreListe::GL_Groupe:
    case TypeGenreListe::GL_Salle: {
        if (AQuoi != TypeIdentifiantEfface::Identifiant) {
            // The connection and CAS identifiers belong to the teachers only.
            if (genre == TypeGenreListe::GL_Professeur && d.ModificationDeProf && FI.EffacerIdentifiantsRessources)
                travail = [&, r = Ressources(selection)] { refus = FI.EffacerIdentifiantsRessources(AQuoi, r); };
            break;
        }
        // A first check on the whole list. Groups always pass, and the class list passes with
        // either of two rights, because RessourcesAEffacer then applies the exact right to each
        // resource. Teachers and rooms are decided here, since that filter has no test for their
        // kinds.
        bool permis = false;
        switch (genre) {
        case TypeGenreListe::GL_Professeur: permis = d.ModificationDeProf; break;
        case TypeGenreListe::GL_Groupe: permis = true; break;
        case TypeGenreListe::GL_Salle: permis = d.ModificationDeSalle; break;
        default: permis = d.ModificationDeDiplome || d.ModificationDeTD; break;
        }
        // The list r is computed now and stored in the function, before the waiting box opens; the
        // other variables are captured by reference and must stay alive until Patience returns.
        if (permis && FI.EffacerIdentifiantsRessources)
            travail = [&, r = RessourcesAEffacer(selection, d)] { refus = FI.EffacerIdentifiantsRessources(AQuoi, r); };
        break;
    }
    default:
        break;
    }
    if (travail)
        Patience(travail);
    if (!refus)
        OzmMessage(true, refus.Message(), Txt_(u"EcrArchivageEtSauvegardeModificationImpossible"),
                   TOzMMsgDlgType::MDTInformation, MDBOK);
    FMonde.RafraichirLignes(genre);
}

void TCommandesIdentifiants::ReporterUIDVersCAS() const
{
    const TypeGenreListe genre = FMonde.Genre();
    if (!ConfirmerIdentifiants(u"EcrMenusVoulezVousAffecteridentcasdepuisidentexterne"))
        return;
    const std::vector<uint32_t> selection = FMonde.SelectionDe(genre);
    if (genre == TypeGenreListe::GL_Professeur && FI.ReporterUIDVersCASRessource) {
        // Each teacher is tried; the first refusal's reason is told at the end.
        TStatut refus;
        // A refusal does not stop the loop, so later teachers are still updated. Resources that no
        // longer exist are skipped; without RessourceExiste each one is tried.
        for (const uint32_t r : Ressources(selection))
            if (!FI.RessourceExiste || FI.RessourceExiste(r))
                GarderPremierRefus(refus, FI.ReporterUIDVersCASRessource(r));
        if (!refus)
            OzmMessage(true, refus.Message(), Txt_(u"EcrArchivageEtSauvegardeModificationImpossible"),
                       TOzMMsgDlgType::MDTInformation, MDBOK);
    } else if (genre == TypeGenreListe::GL_Eleve && FI.ReporterUIDVersCASEleve) {
        // Each student is tried; the first refusal's reason is told at the end.
        TStatut refus;
        for (const uint32_t e : selection)
            if (!FI.EleveExiste || FI.EleveExiste(e))
                GarderPremierRefus(refus, FI.ReporterUIDVersCASEleve(e));
        if (!refus)
            OzmMessage(true, refus.Message(), Txt_(u"EcrArchivageEtSauvegardeModificationImpossible"),
                       TOzMMsgDlgType::MDTInformation, MDBOK);
    }
    FMonde.RafraichirLignes(genre);
}

void TCommandesIdentifiants::ChangerDeConnexion() const
{
    // Both entries are required before anything is touched, since closing the base without a login
    // dialog to follow would strand the user.
    if (!FI.QuitterBaseCourante || !FI.DialogueConnexion) {
        SignalerCommandeIndisponible();
        return;
    }
    if (FI.MasquerFicheCours)
        FI.MasquerFicheCours();
    // The user, the loaded state and the file name are noted before the base is closed, because
    // the steps below need them to restore the session.
    const uint32_t utilisateur = FI.UtilisateurConnecte ? FI.UtilisateurConnecte() : 0;
    const bool chargee = FI.BaseChargee && FI.BaseChargee();
    const QString fichier = FI.FichierBase ? FI.FichierBase() : QString();
    if (!FI.QuitterBaseCourante())
        return;
    const QString version = FI.VersionApplication ? FI.VersionApplication() : QString();
    FI.DialogueConnexion(FormatTraduit(Txt_(u"EcrMenusConnexionA"), {version}));
    // A cancelled login leaves the former user connected, not nobody.
    if (FI.UtilisateurConnecte && FI.UtilisateurConnecte() == 0 && utilisateur != 0 && FI.ReconnecterUtilisateur)
        FI.ReconnecterUtilisateur(utilisateur);
    // Depends only on what was open before, so the base is opened again after a cancelled login
    // too.
    if (chargee && !fichier.isEmpty() && FI.OuvrirBase)
        FI.OuvrirBase(fichier);
}

} // namespace orv

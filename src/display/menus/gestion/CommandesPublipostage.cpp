/*
 * Turns the current list and its level 2 display into an e-mail request, and passes mail merges,
 * booking request decisions and default letter commands on to functions supplied by the menu
 * context. An e-mail goes through three steps: genre and display give a numbered kind, the kind
 * fills a request, and the recipients who have an address are counted before the window opens. The
 * class holds only references to its two contexts, so both must outlive it. Entries of the mailing
 * context may be empty, so a direct call to one comes after a test.
 */
#include "display/menus/gestion/CommandesPublipostage.h"

#include "controls/socle/MessageOzm.h"
#include "runtime/traduction/Dictionnaire.h"

#include <algorithm>
#include <initializer_list>

namespace orv {

namespace {

// Compares whole strings, case included: "Liste" does not match "LISTE", and an empty list of
// displays matches nothing.
bool Parmi(const QString& AAffichage, std::initializer_list<const char16_t*> AAffichages)
{
    return std::any_of(AAffichages.begin(), AAffichages.end(), [&](const char16_t* a) { return AAffichage == a; });
}

} // namespace

// The same display can give different kinds, so the genre is decided first: "LISTEELEVES" gives 4
// for a class but 3 for a group. AEtatDemande matters only for booking requests, where "LISTE"
// gives 8 without it and 9 with it. These numbers are tested again in Disponible and
// EnvoyerEmailListeCourante, so a new kind must be added there too.
std::optional<int32_t> GenreEmailPublipostage(TypeGenreListe AGenre, const QString& AAffichage, bool AEtatDemande)
{
    const QString& a = AAffichage;
    switch (AGenre) {
    case TypeGenreListe::GL_Professeur:
        if (Parmi(a, {u"LISTE", u"GRILLEOZMNG", u"PRESENCE", u"PLANNINGHEBDONG", u"PLANNINGRESSNG", u"COURSRESSOURCE",
                      u"CFASUIVIHEBDO", u"CFABASESTATUTAIRE", u"CFAECARTST3", u"CFARECAPANNUEL", u"IDENTITE",
                      u"PROGRAMME", u"DEBUTCOURS", u"OCCUPATION", u"GRILLEINDISPONG"}))
            return 1;
        break;
    case TypeGenreListe::GL_Eleve:
        if (Parmi(a, {u"LISTE", u"GRILLEOZMNG", u"COMPOSANTE", u"COURSRESSOURCE", u"PRESENCE", u"GRILLEABSENCES",
                      u"RELEVEABSENCES", u"IDENTITE"}))
            return 2;
        break;
    case TypeGenreListe::GL_Classe:
        if (a == u"LISTEELEVES")
            return 4;
        if (a == u"INTERVENANT")
            return 5;
        break;
    case TypeGenreListe::GL_Groupe:
        if (a == u"LISTEELEVES")
            return 3;
        break;
    case TypeGenreListe::GL_Salle:
        if (Parmi(a, {u"LISTE", u"GROUPESALLE", u"RESERVATIONSALLE", u"OCCUPATION", u"GRILLEOZMNG", u"PLANNINGHEBDONG",
                      u"PLANNINGRESSNG", u"GRILLEINDISPONG"}))
            return 6;
        if (a == u"INTERVENANT")
            return 7;
        break;
    case TypeGenreListe::GL_DemandeReservation:
        if (Parmi(a, {u"LISTE", u"GRILLEOZMNG", u"HISTORIQUE", u"RESERVATIONSALLE"}))
            return AEtatDemande ? 9 : 8;
        break;
    case TypeGenreListe::GL_Parents:
        if (a == u"PARENTS")
            return 12;
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Answers from the user's rights and the item counts alone; it does not look for e-mail addresses.
// Kinds that no case lists, such as 10 and 11, are refused.
bool TCommandesPublipostage::Disponible(int32_t AGenreEmail) const
{
    if (!FMonde.DroitsConnecte().ActivationEnvoiMails)
        return false;
    // An empty Nombre counts as zero items, which makes every kind that depends on a count
    // unavailable.
    const auto nombre = [this](TypeGenreListe g) { return FP.Nombre ? FP.Nombre(g) : 0; };
    const bool eleves = FP.ElevesGeres && FP.ElevesGeres();
    switch (AGenreEmail) {
    case 1: return nombre(TypeGenreListe::GL_Professeur) > 0;
    case 2: return eleves && nombre(TypeGenreListe::GL_Eleve) > 0;
    // Groups and classes need students as well, since these kinds write to the students in them: 3
    // groups and 0 students still answer false.
    case 3: return eleves && nombre(TypeGenreListe::GL_Groupe) > 0 && nombre(TypeGenreListe::GL_Eleve) > 0;
    case 4: return eleves && nombre(TypeGenreListe::GL_Classe) > 0 && nombre(TypeGenreListe::GL_Eleve) > 0;
    case 5: return nombre(TypeGenreListe::GL_Classe) > 0;
    case 6:
    case 7: return nombre(TypeGenreListe::GL_Salle) > 0;
    case 8:
    case 9: return FP.DemandesAImprimer && FP.DemandesAImprimer();
    case 12: return eleves && nombre(TypeGenreListe::GL_Parents) > 0;
    default: return false;
    }
}

// Both modes share the choice of kind, so a display without one answers false whether testing or
// sending. The test ends before a request is built and opens no window.
bool TCommandesPublipostage::EnvoyerEmailListeCourante(bool ATestSeul, bool AEtatDemande) const
{
    const TypeGenreListe genre = FMonde.Genre();
    const std::optional<int32_t> g = GenreEmailPublipostage(genre, FMonde.Id(2), AEtatDemande);
    if (!g)
        return false;
    if (ATestSeul)
        return Disponible(*g);
    TDemandeEmail demande;
    demande.Genre = *g;
    demande.GenreListe = genre;
    // Kinds 5 and 7 write to the people who teach the selected classes or rooms.
    demande.Intervenants = *g == 5 || *g == 7;
    // Kinds 1, 2 and 12 leave the flag false without asking for the user's setting; an empty
    // setting function also gives false.
    demande.AvecComposantes = *g != 1 && *g != 2 && *g != 12 && FP.AvecComposantes && FP.AvecComposantes();
    return EnvoyerEmailPublipostage(demande);
}

bool TCommandesPublipostage::EnvoyerEmailPublipostage(const TDemandeEmail& ADemande) const
{
    // True means the command was handled, not that a mail left: this path and the one without
    // addresses also return true after telling the user.
    if (!FP.DestinatairesAvecAdresse || !FP.AfficherFenetreEmail) {
        SignalerCommandeIndisponible();
        return true;
    }
    // The count comes first so that the window opens only when at least one recipient can be
    // reached; zero gives the information message instead.
    if (FP.DestinatairesAvecAdresse(ADemande) > 0)
        FP.AfficherFenetreEmail(ADemande);
    else
        OzmMessage(true, Txt_(u"SupMailAucunDestinataireAvecAdresse"), QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
    return true;
}

void TCommandesPublipostage::MailBtn() const
{
    if (FMonde.SaisieTerminee())
        return;
    EnvoyerEmailListeCourante(false, false);
}

void TCommandesPublipostage::Publipostage(TypePublipostage AGenre) const
{
    if (FMonde.SaisieTerminee())
        return;
    // Both functions are required before either is called, so a merge is never found possible
    // without a way to run it. A merge that the current display cannot prepare ends silently.
    if (!FP.PublipostageDisponible || !FP.LancerPublipostage) {
        SignalerCommandeIndisponible();
        return;
    }
    if (FP.PublipostageDisponible(AGenre))
        FP.LancerPublipostage(AGenre);
}

void TCommandesPublipostage::ValiderDemandes() const
{
    ExecuterOuSignaler(FP.ValiderDemandes, FMonde.SelectionDe(TypeGenreListe::GL_DemandeReservation));
}

void TCommandesPublipostage::RefuserDemandes() const
{
    ExecuterOuSignaler(FP.RefuserDemandes, FMonde.SelectionDe(TypeGenreListe::GL_DemandeReservation));
}

// The history display has a list genre of its own, so its selection must be read under that genre.
// Validation and refusal do not come through here: they read the booking request selection
// directly.
std::vector<uint32_t> TCommandesPublipostage::DemandesSelectionnees() const
{
    return FMonde.SelectionDe(FMonde.Id(2) == u"HISTORIQUE" ? TypeGenreListe::GL_SuiviDeDemandes
                                                            : TypeGenreListe::GL_DemandeReservation);
}

void TCommandesPublipostage::AnnulerDemandes() const
{
    ExecuterOuSignaler(FP.AnnulerDemandes, DemandesSelectionnees());
}

void TCommandesPublipostage::LettresTypesDefaut(bool AEditables) const
{
    // Both conditions must hold: the right level 2 display and an active template view. An empty
    // AffichageLettresTypesActif counts as not active, and the test before the call avoids
    // invoking an empty function.
    if (FMonde.Id(2) != u"LETTRETYPE" || !FP.AffichageLettresTypesActif || !FP.AffichageLettresTypesActif()) {
        OzmMessage(true, QStringLiteral("Vous devez naviguer vers l'affichage d'édition des lettres types"),
                   QStringLiteral("Lancement de la commande impossible"), TOzMMsgDlgType::MDTInformation, MDBOK);
        return;
    }
    if (AEditables)
        ExecuterOuSignaler(FP.RendreLettresTypesDefautEditables);
    else
        ExecuterOuSignaler(FP.CreerLettresTypesDefautManquantes);
    // Comes last so that the display is redrawn after the templates have been handled.
    if (FMonde.RafraichirAffichageCourant)
        FMonde.RafraichirAffichageCourant();
}

} // namespace orv

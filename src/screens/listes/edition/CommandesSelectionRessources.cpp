/*
 * Runs the commands that change a property of the resources selected in a list. Dialogs, rights,
 * service calls and screen refresh all go through IMondeCommandesSelection, so no state is kept
 * here between commands. The usual path is to ask for a value, warn about rights or filter the
 * selection, send the change, then sort and refresh the list and name the refusals in one box. A
 * dialog that returns no value ends its command before anything is sent. TRefusCommandeSelection
 * gathers the refused numbers and the reason along the way, and SignalerRefus shows them at the
 * end.
 */
#include "screens/listes/edition/CommandesSelectionRessources.h"

#include "platform/rtl/Format.h"
#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"

#include <algorithm>

namespace orv {

namespace {

using C = TypeChampCommandeSelection;

QString TitreAffecter()
{
    return Txt_(u"SupConstAffecter");
}

bool Lire(IMondeCommandesSelection& AMonde, uint32_t ARessource, TypeRessource& ALu)
{
    return AMonde.LireRessource(ARessource, ALu);
}

// A TD or option part without the right on TD, a class without the right on diplomas: the user
// is told, and the command goes on (the service checks the rights itself).
void AvertirDroits(IMondeCommandesSelection& AMonde)
{
    // The test looks at the current kind and not at each selected resource, so a command shows
    // this warning once at most.
    const TypeGenreRessource genre = AMonde.GenreRessourceCourante();
    const bool partie = genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option;
    if ((partie && !AMonde.Droit(TypeDroitCommandeSelection::ModificationDeTD))
        || (genre == TypeGenreRessource::Classe && !AMonde.Droit(TypeDroitCommandeSelection::ModificationDeDiplome)))
        AMonde.Informer(Txt_(u"SupRessourceSuppressionImpossibleDroitUtilisateur"),
                        Txt_(u"SupRessourceModificationImpossible"));
}

// The resources refused (by the command's own rules or by the service) named in one box, the
// service's reason (when it gave one) on its own line after them.
void SignalerRefus(IMondeCommandesSelection& AMonde, TRefusCommandeSelection ARefus)
{
    std::vector<uint32_t>& refusees = ARefus.Ressources;
    if (refusees.empty())
        return;
    // A resource can be refused twice, so the numbers are sorted to bring equal ones together
    // before unique drops them: 9, 4, 9 becomes 4, 9. The refusal was passed by value, so the
    // caller's list keeps its order.
    std::sort(refusees.begin(), refusees.end());
    refusees.erase(std::unique(refusees.begin(), refusees.end()), refusees.end());
    QStringList noms;
    for (uint32_t r : refusees)
        noms << AMonde.NomRessource(r);
    QString texte = Txt_(u"EcrRessoSalleNonModifiable") + QStringLiteral("\n") + noms.join(QStringLiteral(", "));
    // A status that tests false is a failure and has a message to show; a refusal by the command's
    // own rules alone leaves it untouched and adds no line.
    if (!ARefus.Raison)
        texte += QStringLiteral("\n") + ARefus.Raison.Message();
    AMonde.Informer(texte, QString());
}

// The service's refusals added to those of the command's own rules.
void Ajouter(TRefusCommandeSelection& ARefus, const TRefusCommandeSelection& AService)
{
    ARefus.Ressources.insert(ARefus.Ressources.end(), AService.Ressources.begin(), AService.Ressources.end());
    // The command's own rules only add numbers, so a reason found here comes from the service.
    GarderPremierRefus(ARefus.Raison, AService.Raison);
}

// The selected resources of genre AGenre.
std::vector<uint32_t> SelectionnesDeGenre(IMondeCommandesSelection& AMonde, TypeGenreRessource AGenre)
{
    std::vector<uint32_t> ressources;
    TypeRessource r;
    // Numbers that can't be read are dropped silently and are not reported as refused.
    for (uint32_t n : AMonde.RessourcesSelectionnees())
        if (Lire(AMonde, n, r) && r.Genre == AGenre)
            ressources.push_back(n);
    return ressources;
}

std::vector<uint32_t> ProfesseursSelectionnes(IMondeCommandesSelection& AMonde)
{
    return SelectionnesDeGenre(AMonde, TypeGenreRessource::Professeur);
}

TRefusCommandeSelection EnvoyerAvecAttente(IMondeCommandesSelection& AMonde, C AChamp,
                                           const std::vector<uint32_t>& ARessources, uint32_t AValeur)
{
    TRefusCommandeSelection refusees;
    // The result is filled in by the callback through a reference to a local, so the callback has
    // to finish before ExecuterAvecAttente returns.
    AMonde.ExecuterAvecAttente(Txt_(u"SupConstTraitement_en_cours_...7"),
                               [&] { refusees = AMonde.Modifier(AChamp, ARessources, AValeur); });
    return refusees;
}

} // namespace

// Counts the choices offered, with one more for the zero line. By day there is a line for each
// place: 20 places give 21 lines. By week there is a line for each whole hour: 60 places at 2 per
// hour give 31 lines, and so do 61, as the division drops the remainder. The lower bound of 1
// avoids a division by zero.
int32_t NombreLignesMaxHeures(bool AJournalier, uint32_t APlacesParJour, uint32_t APlacesParSemaine,
                              uint32_t APlacesParHeure)
{
    if (AJournalier)
        return int32_t(APlacesParJour) + 1;
    return int32_t(APlacesParSemaine / std::max<uint32_t>(APlacesParHeure, 1)) + 1;
}

uint32_t PlacesMaxHeuresDeLigne(bool AJournalier, int32_t ALigne, uint32_t APlacesParHeure)
{
    const uint32_t rang = uint32_t(std::max(ALigne - 1, 0));
    return AJournalier ? rang : rang * APlacesParHeure;
}

void AffecterEffectifSelection(IMondeCommandesSelection& AMonde, const std::vector<uint32_t>& ASelection,
                               const TLimitesCommandesSelection& ALimites)
{
    std::vector<uint32_t> ressources;
    // A group list can hold other kinds of resource, and only its groups take a head-count; in
    // other lists every readable resource is kept.
    const bool groupes = AMonde.GenreListe() == TypeGenreListe::GL_Groupe;
    TypeRessource r;
    for (uint32_t n : ASelection)
        if (Lire(AMonde, n, r) && (!groupes || r.Genre == TypeGenreRessource::Groupe))
            ressources.push_back(n);
    if (ressources.empty())
        return;
    (void)Lire(AMonde, ressources.front(), r);
    // The same field serves as the capacity of a room and the head-count of other resources, so
    // only the label changes. The first resource was read again just before because the loop left
    // r on the last one, and its value starts the dialog.
    const bool salles = AMonde.GenreListe() == TypeGenreListe::GL_Salle;
    const std::optional<int32_t> valeur =
        AMonde.SaisirNombre(TitreAffecter(), Txt_(salles ? u"EcrRessoCapacite" : u"EcrEffectifCoursNouvelEffectif"),
                            int32_t(r.EffectifSaisi), 0, ALimites.EffectifMaximum);
    if (!valeur)
        return;
    AvertirDroits(AMonde);
    std::vector<uint32_t> envoyees;
    TRefusCommandeSelection refus;
    std::vector<uint32_t>& refusees = refus.Ressources;
    // Protected resources go straight to the refusals and the service gets only the others. If all
    // are protected nothing is sent, but the list is still refreshed and the refusals shown.
    for (uint32_t n : ressources)
        (AMonde.Protegee(n) ? refusees : envoyees).push_back(n);
    if (!envoyees.empty()) {
        Ajouter(refus, EnvoyerAvecAttente(AMonde, C::Effectif, envoyees, uint32_t(*valeur)));
    }
    AMonde.Retrier(C::Effectif);
    AMonde.ActualiserLignes();
    SignalerRefus(AMonde, refus);
}

void AffecterNombreSallesSelection(IMondeCommandesSelection& AMonde, const TLimitesCommandesSelection& ALimites)
{
    const std::vector<uint32_t> salles = AMonde.RessourcesSelectionnees();
    TypeRessource premiere;
    // Without a selected room there is no value to start from: the command ends.
    if (salles.empty() || !Lire(AMonde, salles.front(), premiere))
        return;
    const std::optional<int32_t> valeur = AMonde.SaisirNombre(TitreAffecter(), Txt_(u"EcrRessoNombreDeSalles"),
                                                              int32_t(premiere.NombreSalles), 0,
                                                              ALimites.NombreSallesMaximum);
    if (!valeur)
        return;
    // The dialog accepts 0 as its lowest value, so a count below one room is turned down here with
    // its own message.
    if (*valeur < 1) {
        AMonde.Informer(Txt_(u"EcrRessoValeurSaisieSupZero"), QString());
        AMonde.ActualiserLignes();
        return;
    }
    std::vector<uint32_t> envoyees;
    TRefusCommandeSelection refus;
    std::vector<uint32_t>& refusees = refus.Ressources;
    for (uint32_t s : salles) {
        // A protected room is refused without asking for a verdict. For the others the verdict
        // must be strictly below the limit; one equal to it refuses the room.
        const bool garde = !AMonde.Protegee(s)
                           && AMonde.VerifierNombreSalles(s, uint32_t(*valeur)) < ALimites.VerdictNombreSallesAccepte;
        (garde ? envoyees : refusees).push_back(s);
    }
    if (!envoyees.empty()) {
        Ajouter(refus, EnvoyerAvecAttente(AMonde, C::NombreSalles, envoyees, uint32_t(*valeur)));
    }
    AMonde.Retrier(C::NombreSalles);
    AMonde.ActualiserLignes();
    SignalerRefus(AMonde, refus);
}

void AffecterSiteSallesSelection(IMondeCommandesSelection& AMonde)
{
    if (AMonde.GenreListe() != TypeGenreListe::GL_Salle)
        return;
    const std::optional<uint32_t> site = AMonde.ChoisirSite();
    if (!site)
        return;
    std::vector<uint32_t> envoyees;
    TRefusCommandeSelection refus;
    std::vector<uint32_t>& refusees = refus.Ressources;
    TypeRessource r;
    // Unreadable rooms and single rooms of a group are passed over without being named as refused;
    // only protected rooms join the refusals here.
    for (uint32_t s : AMonde.RessourcesSelectionnees()) {
        if (!Lire(AMonde, s, r))
            continue;
        // A single room of a room group takes its group's site.
        if (r.NombreSalles == 1 && AMonde.GroupeDeSalle(s) != 0)
            continue;
        (AMonde.Protegee(s) ? refusees : envoyees).push_back(s);
    }
    if (!envoyees.empty()) {
        Ajouter(refus, EnvoyerAvecAttente(AMonde, C::Site, envoyees, *site));
        // Sorting and refreshing depend on a change having been sent, unlike in the head-count and
        // room-count commands.
        AMonde.Retrier(C::Site);
        AMonde.ActualiserLignes();
    }
    SignalerRefus(AMonde, refus);
}

void AffecterMaxHeuresSelection(IMondeCommandesSelection& AMonde, bool AJournalier)
{
    // Nothing selected, nothing to ask.
    const std::vector<uint32_t> ressources = AMonde.RessourcesSelectionnees();
    if (ressources.empty())
        return;
    // The same bounded value is used to count the lines, write their texts and convert the choice.
    // With 0 places per hour every weekly line would otherwise be worth 0.
    const uint32_t parHeure = std::max<uint32_t>(AMonde.PlacesParHeure(), 1);
    const int32_t lignes = NombreLignesMaxHeures(AJournalier, AMonde.PlacesParJour(), AMonde.PlacesParSemaine(), parHeure);
    QStringList textes;
    for (int32_t l = 1; l <= lignes; ++l)
        textes << AMonde.TexteDuree(PlacesMaxHeuresDeLigne(AJournalier, l, parHeure));
    const std::optional<int32_t> choix = AMonde.Choisir(Txt_(AJournalier ? u"SupConstMhj3" : u"SupConstMhh3"), textes);
    if (!choix)
        return;
    AvertirDroits(AMonde);
    // A choice can come back with no line picked, as a negative index; the rights warning has been
    // shown by then, but nothing is sent.
    if (*choix < 0)
        return;
    const C champ = AJournalier ? C::MaxHeuresJour : C::MaxHeuresHebdo;
    const TRefusCommandeSelection refusees =
        EnvoyerAvecAttente(AMonde, champ, ressources, PlacesMaxHeuresDeLigne(AJournalier, *choix + 1, parHeure));
    AMonde.Retrier(champ);
    AMonde.ActualiserLignes();
    SignalerRefus(AMonde, refusees);
}

void AffecterPresenceMaximumSelection(IMondeCommandesSelection& AMonde, TypeChampCommandeSelection AChamp,
                                      const TLimitesCommandesSelection& ALimites)
{
    // Here a missing right stops the command, whereas AvertirDroits only warns and lets it go on.
    if (!AMonde.Droit(TypeDroitCommandeSelection::ModificationDeProf)) {
        AMonde.Informer(Txt_(u"EslPrincipalVosDroitsInsuff"), Txt_(u"SupEditeModificationImpossible"));
        return;
    }
    const std::vector<uint32_t> professeurs = ProfesseursSelectionnes(AMonde);
    if (professeurs.empty())
        return;
    TypeRessource r;
    (void)Lire(AMonde, professeurs.front(), r);
    // The yearly limit is the default, so a field other than the two weekly ones is handled with
    // the yearly label, bound and starting value.
    int32_t maximum = ALimites.JoursParAnMaximum;
    int32_t initiale = r.JoursParAnMaximum;
    const char16_t* libelle = u"SupColonJoursParAnMaximumLong";
    if (AChamp == C::JoursParSemaineMaximum) {
        maximum = int32_t(AMonde.JoursOuvres());
        initiale = r.JoursParSemaineMaximum;
        libelle = u"SupColonJoursParSemaineMaximumLong";
    } else if (AChamp == C::DemiJoursParSemaineMaximum) {
        // Each working day counts as two half-days, so 5 working days allow up to 10.
        maximum = 2 * int32_t(AMonde.JoursOuvres());
        initiale = r.DemiJoursParSemaineMaximum;
        libelle = u"SupColonDemiJoursParSemaineMaximumLong";
    }
    const std::optional<int32_t> valeur = AMonde.SaisirNombre(TitreAffecter(), Txt_(libelle), initiale, 0, maximum);
    if (!valeur)
        return;
    const TRefusCommandeSelection refusees = AMonde.Modifier(AChamp, professeurs, uint32_t(*valeur));
    AMonde.Retrier(AChamp);
    AMonde.ActualiserLignes();
    SignalerRefus(AMonde, refusees);
}

void AffecterMotDePasseSelection(IMondeCommandesSelection& AMonde, const TLimitesCommandesSelection& ALimites)
{
    const std::optional<QString> texte =
        AMonde.SaisirMotDePasse(TitreAffecter(), Txt_(u"SupAffCoursMotDePasse"), ALimites.LongueurMotDePasseSaisie);
    if (!texte)
        return;
    const int32_t parametre = AMonde.LongueurMotDePasse();
    // A configured length of 0 or less counts as not set and gives way to the default. With a
    // minimum of 8, a text of 7 characters is turned down and one of 8 passes.
    const int32_t minimum = parametre > 0 ? parametre : ALimites.LongueurMotDePasseParDefaut;
    if (texte->size() < minimum) {
        AMonde.Informer(Format(Txt_(u"EcrProfMotDePasseMini"), {minimum}), QString());
        return;
    }
    // The selection is read after the dialog, so a password that is too short is reported even
    // when nothing is selected.
    const std::vector<uint32_t> ressources = AMonde.RessourcesSelectionnees();
    if (ressources.empty())
        return;
    const TRefusCommandeSelection refusees = AMonde.ModifierMotDePasse(ressources, *texte);
    AMonde.Retrier(C::MotDePasse);
    AMonde.ActualiserLignes();
    SignalerRefus(AMonde, refusees);
}

void GenererMotsDePasseSelection(IMondeCommandesSelection& AMonde, const TLimitesCommandesSelection& ALimites)
{
    const int32_t parametre = AMonde.LongueurMotDePasse();
    const std::optional<int32_t> longueur =
        AMonde.ChoisirLongueurMotDePasse(parametre > 0 ? parametre : ALimites.LongueurMotDePasseParDefaut);
    if (!longueur)
        return;
    // The chosen length is stored before the selection is looked at, so it is kept even when no
    // resource is selected.
    AMonde.DefinirLongueurMotDePasse(*longueur);
    const std::vector<uint32_t> ressources = AMonde.RessourcesSelectionnees();
    if (!ressources.empty()) {
        // Starting from 0 makes an exception count as a failure for all the resources, since the
        // assignment never takes place.
        uint32_t traitees = 0;
        try {
            traitees = AMonde.GenererMotsDePasse(ressources, *longueur);
        } catch (const std::exception&) {
            // The generation's failure is told below, by its count.
        }
        // The message gives the failures, then the total: 5 resources with 3 done shows 2 and 5.
        if (traitees != ressources.size())
            AMonde.Informer(Format(Txt_(u"EcrRessoEchecGenerationAutoMotDePasse"),
                                   {int32_t(ressources.size() - traitees), int32_t(ressources.size())}),
                            QString());
    }
    AMonde.Retrier(C::MotDePasse);
    AMonde.ActualiserLignes();
}

// Only the teachers of the selection take a civility (the service knows no other resource's).
void AffecterCiviliteSelection(IMondeCommandesSelection& AMonde)
{
    const std::optional<uint32_t> civilite = AMonde.ChoisirCivilite();
    // A civility of 0 is treated like a cancelled choice.
    if (!civilite || *civilite == 0)
        return;
    const std::vector<uint32_t> professeurs = ProfesseursSelectionnes(AMonde);
    if (professeurs.empty())
        return;
    const TRefusCommandeSelection refusees = EnvoyerAvecAttente(AMonde, C::Civilite, professeurs, *civilite);
    AMonde.Retrier(C::Civilite);
    AMonde.ActualiserLignes();
    SignalerRefus(AMonde, refusees);
}

void AffecterCalendrierSelection(IMondeCommandesSelection& AMonde)
{
    const std::vector<std::pair<uint32_t, QString>> calendriers = AMonde.Calendriers();
    // The texts keep the order of the calendars, so the chosen index also finds the calendar's
    // number in the pairs.
    QStringList textes;
    for (const auto& c : calendriers)
        textes << c.second;
    const std::optional<int32_t> choix = AMonde.Choisir(Txt_(u"SupConstCalendriers1"), textes);
    if (!choix)
        return;
    AvertirDroits(AMonde);
    // The index is checked at both ends before it is used on the vector; this also covers an empty
    // calendar list.
    if (*choix < 0 || size_t(*choix) >= calendriers.size())
        return;
    const std::vector<uint32_t> ressources = AMonde.RessourcesSelectionnees();
    if (ressources.empty())
        return;
    const TRefusCommandeSelection refusees =
        EnvoyerAvecAttente(AMonde, C::Calendrier, ressources, calendriers[size_t(*choix)].first);
    AMonde.Retrier(C::Calendrier);
    AMonde.ActualiserLignes();
    // A sheet of one course shows that course's resources with their calendars.
    if (AMonde.NombreCoursFicheCours() == 1)
        AMonde.ActualiserRubriquesFicheCours();
    SignalerRefus(AMonde, refusees);
}

void AffecterFamilleSelection(IMondeCommandesSelection& AMonde)
{
    if (AMonde.GenreListe() == TypeGenreListe::GL_Salle) {
        const std::vector<uint32_t> salles = AMonde.RessourcesSelectionnees();
        // The empty test is needed because all_of is true on an empty range. A selection with at
        // least one unprotected room goes on to the family dialog.
        const bool toutesProtegees = !salles.empty()
                                     && std::all_of(salles.begin(), salles.end(),
                                                    [&](uint32_t s) { return AMonde.Protegee(s); });
        if (toutesProtegees) {
            AMonde.Informer(Txt_(salles.size() == 1 ? u"EcrRessoUneFamilleNonModifiable"
                                                    : u"EcrRessoDesFamillesNonModifiables"),
                            QString());
            return;
        }
    }
    (void)AMonde.ChoisirFamilles();
    AMonde.ActualiserLignes();
}

void PrendreEnCompteElevesSelection(IMondeCommandesSelection& AMonde, bool AAvecEleves)
{
    const std::vector<uint32_t> classes = SelectionnesDeGenre(AMonde, TypeGenreRessource::Classe);
    TRefusCommandeSelection refusees;
    // Without a selected class the service is not called; the rows are still refreshed and the
    // empty refusal shows no box.
    if (!classes.empty())
        AMonde.ExecuterAvecAttente(Txt_(u"SupConstTraitement_en_cours_...7"),
                                   [&] { refusees = AMonde.ModifierLiensSelonEleves(classes, AAvecEleves); });
    AMonde.ActualiserLignes();
    SignalerRefus(AMonde, refusees);
}

namespace {

// The rows and the whole current display refreshed when it has a list.
void RafraichirApresMatieres(IMondeCommandesSelection& AMonde)
{
    // Without a list in the display both refreshes are skipped, though the change to the subjects
    // has already been made.
    if (!AMonde.AffichageAvecListe())
        return;
    AMonde.ActualiserLignes();
    AMonde.RafraichirAffichage();
}

} // namespace

void ModifierMatieresProfesseursSelectionnes(IMondeCommandesSelection& AMonde)
{
    const std::vector<uint32_t> professeurs = ProfesseursSelectionnes(AMonde);
    if (professeurs.empty())
        return;
    AMonde.ModifierMatieres(professeurs);
    RafraichirApresMatieres(AMonde);
}

void AffecterMatieresEnseigneesSelection(IMondeCommandesSelection& AMonde)
{
    const std::vector<uint32_t> professeurs = ProfesseursSelectionnes(AMonde);
    if (professeurs.empty())
        return;
    // What it raised is told below as a refusal of every teacher, with a text of its own when
    // the exception carries none.
    const TStatut fait =
        StatutDeAppel(MsgEchecSansRaison(), [&] { return AMonde.AffecterMatieresEnseignees(professeurs); });
    RafraichirApresMatieres(AMonde);
    if (!fait)
        SignalerRefus(AMonde, {professeurs, fait});
}

} // namespace orv

/*
 * Holds the state of the protection window and turns it into changes of access rights. Initialiser
 * reads users, groups and the articles' current rights into a table of lines; the user's actions
 * then record only pending operations, from which the line marks are derived. Valider finally
 * sends the differences to the modification interface, or, in borrowed mode, hands the table back
 * to the caller without sending anything. The articles and mode fields must be set before
 * Initialiser, and ranks and line numbers start at 1, with 0 for none.
 */
#include "operations/protection/EtatProtection.h"

#include "platform/rtl/Possede.h"
#include "platform/rtl/RefusCumules.h"

#include <algorithm>

namespace orv {

using GO = TypeGenreOperation;
using VM = TypeValeurMultiple;

namespace {

// Looks for an authorisation given directly to this copy, with no regard to group membership.
// ANumeroProtection is written only on a match, so the caller must initialise it.
bool AutoriseSur(const std::vector<TypeAutorisationArticle>& AAutorisations, TypeGenreAdministre AGenre, uint32_t ACopie,
                 uint32_t* ANumeroProtection = nullptr)
{
    if (ACopie == 0)
        return false;
    for (const TypeAutorisationArticle& a : AAutorisations)
        if (a.Administre.Genre == AGenre && a.Administre.NumeroAdministre == ACopie) {
            if (ANumeroProtection)
                *ANumeroProtection = a.NumeroProtection;
            return true;
        }
    return false;
}

// Keeps the list sorted and free of duplicates; the binary_search in Marque relies on that order.
void AjouterUnique(std::vector<uint32_t>& ANumeros, uint32_t ANumero)
{
    const auto it = std::lower_bound(ANumeros.begin(), ANumeros.end(), ANumero);
    if (it == ANumeros.end() || *it != ANumero)
        ANumeros.insert(it, ANumero);
}

} // namespace

// Chooses the articles the window will handle. An administrator gets them all. Another user who
// owns 5 but not 8 in {5, 8} gets {5} with InformationCertains; if he owns neither he gets both
// with SeulementUser, and if he owns both he gets both with neither flag.
TypeChoixArticlesProtection ChoisirArticlesProtection(ISourceProtection& ASource, const std::vector<uint32_t>& AArticles,
                                                      bool APourCours)
{
    TypeChoixArticlesProtection choix;
    std::vector<uint32_t> tous, siens;
    const uint32_t connecte = ASource.UtilisateurConnecte();
    for (uint32_t a : AArticles) {
        if (APourCours && ASource.EstCoursFils(a))
            continue;
        AjouterUnique(tous, a);
    }
    const bool administrateur = ASource.ConnecteAdministrateur();
    // An empty selection must not count as owning everything, which the loop alone would conclude.
    bool possedeCertains = false, possedeTous = !AArticles.empty();
    if (!administrateur) {
        for (uint32_t a : AArticles) {
            const bool sien = connecte != 0 && ASource.ArticleExiste(a)
                              && ASource.OriginalDeCopie(ASource.Proprietaire(a)) == connecte;
            possedeCertains = possedeCertains || sien;
            possedeTous = possedeTous && sien;
            // A child course still counts in the two ownership flags above, although it does not
            // enter the list.
            if (sien && !(APourCours && ASource.EstCoursFils(a)))
                AjouterUnique(siens, a);
        }
    }
    if (!administrateur && possedeCertains && !possedeTous) {
        choix.Articles = siens;
        choix.InformationCertains = true;
    } else {
        choix.Articles = tous;
        choix.SeulementUser = !administrateur && !possedeCertains;
    }
    return choix;
}

TEtatProtection::TEtatProtection(ISourceProtection& ASource) : FSource(ASource) {}

bool TEtatProtection::ProprietaireModifiable() const { return FSource.ConnecteAdministrateur(); }

// The pointer leads into FUtilisateurs and is valid only until Initialiser fills that list again.
const TypeUtilisateurProtection* TEtatProtection::UtilisateurDeRang(uint32_t ARang) const
{
    return ARang >= 1 && ARang <= FUtilisateurs.size() ? &FUtilisateurs[ARang - 1] : nullptr;
}

QString TEtatProtection::NomUtilisateurInit() const
{
    for (const TypeUtilisateurProtection& u : FUtilisateurs)
        if (NoUtilisateurInit != 0 && u.Numero == NoUtilisateurInit)
            return u.Nom;
    return {};
}

// Rebuilds the whole state from the source, dropping pending operations. The order counts: the
// user list comes before the ranks, and the box state and the owner come before the lines, because
// checking the owner's group uses both.
void TEtatProtection::Initialiser()
{
    FUtilisateurs = FSource.Utilisateurs();
    FGroupes = FSource.Groupes();
    Table = TXiPointeurAffichageUtilisateurOuGroupe();
    OperationProtege = GO::GORien;

    // The protected flags of the articles taken together.
    ValInitProtege = VM::VMIndeterminee;
    // The first existing article sets the value and a different one makes it VMHeterogene, which
    // no later article can undo, hence the break. If no article exists it stays VMIndeterminee.
    for (uint32_t a : ArticlesTraites) {
        if (!FSource.ArticleExiste(a))
            continue;
        const VM v = FSource.Protection(a) == TypeProtectionAcces::AccesProtege ? VM::VMInterditATous : VM::VMAccesATous;
        if (ValInitProtege == VM::VMIndeterminee)
            ValInitProtege = v;
        else if (ValInitProtege != v) {
            ValInitProtege = VM::VMHeterogene;
            break;
        }
    }

    // The owners behind the articles.
    ListeProprietairesInit.clear();
    std::vector<uint32_t> proprietaires;
    for (uint32_t a : ArticlesTraites) {
        if (!FSource.ArticleExiste(a))
            continue;
        // An article names its owner by a copy number, which must be brought back to the original
        // before it can be compared with the users' numbers.
        const uint32_t utilisateur = FSource.OriginalDeCopie(FSource.Proprietaire(a));
        for (uint32_t r = 1; r <= FUtilisateurs.size(); ++r)
            if (utilisateur != 0 && FUtilisateurs[r - 1].Numero == utilisateur) {
                AjouterUnique(ListeProprietairesInit, r);
                AjouterUnique(proprietaires, utilisateur);
            }
    }
    // Owners 12, 12 and 12 give 12; owners 12 and 15, or no known owner, give NoProprietaireForce.
    NoUtilisateurInit = proprietaires.size() == 1 ? proprietaires.front() : NoProprietaireForce;

    // The box is checked first, which for articles of no known protection (none shown, as from
    // the creation form) asks for the protection; the other values come back to no change.
    if (ValInitProtege == VM::VMIndeterminee)
        OperationProtege = GO::GOAjouter;
    // The default covers both articles that are all protected and the indeterminate case handled
    // just above.
    switch (ValInitProtege) {
    case VM::VMAccesATous: EtatCase = TypeEtatCaseProtection::Decochee; break;
    case VM::VMHeterogene: EtatCase = TypeEtatCaseProtection::Grisee; break;
    default: EtatCase = TypeEtatCaseProtection::Cochee; break;
    }

    // The owner box.
    ProprietairesPossibles.clear();
    TexteProprietaire.clear();
    RangProprietaire = 0;
    for (uint32_t r = 1; r <= FUtilisateurs.size(); ++r) {
        const TypeUtilisateurProtection& u = FUtilisateurs[r - 1];
        // The rank is set before guests and non-modifying users are filtered out, so an owner who
        // is not offered in the box still has his line recognised.
        if (u.Numero == NoUtilisateurInit && NoUtilisateurInit != 0)
            RangProprietaire = r;
        if (u.Invite || !u.Modifiant)
            continue;
        ProprietairesPossibles.push_back(u.Nom);
        if (u.Numero == NoUtilisateurInit && NoUtilisateurInit != 0)
            TexteProprietaire = u.Nom;
    }

    // One line per user who may be authorised, then per group.
    for (uint32_t r = 1; r <= FUtilisateurs.size(); ++r) {
        const TypeUtilisateurProtection& u = FUtilisateurs[r - 1];
        if (!u.Administrateur && u.Modifiant && u.GroupeModifiant)
            AjouterLigneUtilisateur({u.Copie, r, u.Groupe}, Table);
    }
    for (const TypeGroupeProtection& g : FGroupes)
        if (g.Modifiant)
            AjouterLigneGroupe({g.Numero, g.Copie}, Table);

    // Borrowed mode works on a copy of the lines handed in, so the lender's table does not change
    // while the user edits. Existing rights are read into the flags only outside this mode.
    if (EstModeEmprunte()) {
        if (LignesEmpruntees && !LignesEmpruntees->EstVide())
            Table = *LignesEmpruntees->DupliquerTable();
        else if (DepuisCreation)
            CocherToutLesUtilisateursDuGroupe();
    } else
        CalculerDrapeaux();
    // Set last, because checking the owner's group goes through ValiderModification, which writes
    // it too. It can be true only for a single resource; courses and multiple resources go through
    // the full pass of Valider.
    FNonModifie = SurRessource && ArticlesTraites.size() == 1;
}

// Sets one of six flags per article and line, by crossing protected or free with owner, authorised
// or forbidden. Flags add up over the articles: a user authorised on a protected article and owner
// of a free one ends with ProtegeAutorise and NonProtegeProprietaire. EtatAcces reads these
// combinations, so the lines must start with clear flags.
void TEtatProtection::CalculerDrapeaux()
{
    for (uint32_t a : ArticlesTraites) {
        if (!FSource.ArticleExiste(a))
            continue;
        const bool protege = FSource.Protection(a) == TypeProtectionAcces::AccesProtege;
        const uint32_t proprietaire = FSource.OriginalDeCopie(FSource.Proprietaire(a));
        const std::vector<TypeAutorisationArticle> autorisations = FSource.Autorisations(a);
        for (uint32_t n = 1; n <= Table.Nombre(); ++n) {
            TypeLigneProtection& l = Table.Ligne(n);
            enum { Proprietaire, Autorise, Interdit } situation = Interdit;
            if (EstLigneGroupe(l))
                situation = AutoriseSur(autorisations, TypeGenreAdministre::Grp, l.Administre.NumeroAdministre) ? Autorise
                                                                                                                 : Interdit;
            else {
                const TypeUtilisateurProtection* u = UtilisateurDeRang(l.RangUtilisateur);
                // The cases go from strongest to weakest: ownership, then a direct authorisation,
                // then one held through the group.
                if (u && proprietaire != 0 && u->Numero == proprietaire)
                    situation = Proprietaire;
                else if (AutoriseSur(autorisations, TypeGenreAdministre::User, l.Administre.NumeroAdministre))
                    situation = Autorise;
                else {
                    // The group is found by its number, but authorisations are recorded on copies,
                    // so the test that follows uses the group's copy.
                    const auto g = std::find_if(FGroupes.begin(), FGroupes.end(), [&](const TypeGroupeProtection& x) {
                        return u && u->Groupe != 0 && x.Numero == u->Groupe;
                    });
                    situation = g != FGroupes.end() && AutoriseSur(autorisations, TypeGenreAdministre::Grp, g->Copie)
                                    ? Autorise
                                    : Interdit;
                }
            }
            switch (situation) {
            case Proprietaire: (protege ? l.ProtegeProprietaire : l.NonProtegeProprietaire) = true; break;
            case Autorise: (protege ? l.ProtegeAutorise : l.NonProtegeAutorise) = true; break;
            case Interdit: (protege ? l.ProtegeInterdit : l.NonProtegeInterdit) = true; break;
            }
        }
    }
}

bool TEtatProtection::EstLigneProprietaire(uint32_t ALigne) const
{
    const TypeLigneProtection& l = Table.Ligne(ALigne);
    return !EstLigneGroupe(l) && RangProprietaire != 0 && l.RangUtilisateur == RangProprietaire;
}

// Sums up a line's access under the box's pending state: 1 for access throughout, 2 for none, 3
// for partial access or when the articles are free. With protected articles, a line authorised on
// all of them gives 1, forbidden on all gives 2, and authorised on one but forbidden on another
// gives 3.
int32_t TEtatProtection::EtatAcces(uint32_t ALigne) const
{
    enum { Libres, Proteges, Mixte } changement = Libres;
    switch (OperationProtege) {
    case GO::GOAjouter: changement = Proteges; break;
    case GO::GOAjouterPart: changement = Mixte; break;
    case GO::GOSupprimer: changement = Libres; break;
    case GO::GORien:
        // With no pending change, the state read by Initialiser decides.
        changement = ValInitProtege == VM::VMInterditATous ? Proteges
                     : ValInitProtege == VM::VMHeterogene  ? Mixte
                                                           : Libres;
        break;
    }
    const TypeLigneProtection& l = Table.Ligne(ALigne);
    const bool choisi = RangProprietaire != 0;
    const bool proprietaire = l.ProtegeProprietaire || l.NonProtegeProprietaire;
    const bool autorise = l.ProtegeAutorise || l.NonProtegeAutorise;
    switch (changement) {
    case Libres: return 3;
    case Proteges:
        // Once an owner is chosen, access held through current ownership no longer counts: a line
        // that is only owner gives 2 instead of 1. Marque deals with the chosen owner's own line
        // separately.
        if (l.ProtegeInterdit || l.NonProtegeInterdit || (proprietaire && choisi))
            return (proprietaire && !choisi) || autorise ? 3 : 2;
        return 1;
    case Mixte:
        // Here some articles stay free, so only the flags of protected ones can restrict the line.
        // A line with nothing but NonProtegeInterdit gives 1.
        if (l.ProtegeInterdit || (l.ProtegeProprietaire && choisi))
            return l.ProtegeProprietaire || l.ProtegeAutorise ? 3 : 2;
        return 1;
    }
    return 3;
}

// A pending operation on the line takes precedence over the access read from the articles;
// EtatAcces is consulted only when there is none. The chosen owner's line is green even when its
// operation is a removal.
TypeMarqueLigne TEtatProtection::Marque(uint32_t ALigne) const
{
    const TypeLigneProtection& l = Table.Ligne(ALigne);
    const bool ligneProprietaire = EstLigneProprietaire(ALigne);
    if (EstModeEmprunte())
        return OperationLigne(l) == GO::GOAjouter || ligneProprietaire ? TypeMarqueLigne::Verte : TypeMarqueLigne::Aucune;
    switch (OperationLigne(l)) {
    case GO::GORien: {
        const int32_t etat = EtatAcces(ALigne);
        if (etat == 1 || ligneProprietaire)
            return TypeMarqueLigne::Verte;
        return etat == 3 ? TypeMarqueLigne::Grise : TypeMarqueLigne::Aucune;
    }
    case GO::GOAjouter: return TypeMarqueLigne::Verte;
    case GO::GOAjouterPart:
        // A partial addition covers every protected article only while the initial mix is left as
        // it is; after a change of the box it shows grey.
        return OperationProtege == GO::GORien && ValInitProtege == VM::VMHeterogene ? TypeMarqueLigne::Verte
                                                                                     : TypeMarqueLigne::Grise;
    case GO::GOSupprimer:
        if (ligneProprietaire)
            return TypeMarqueLigne::Verte;
        // With no single owner chosen, each initial owner keeps the articles he owns, so removing
        // his authorisation leaves him partial access.
        if (RangProprietaire == 0 && !EstLigneGroupe(l)
            && std::binary_search(ListeProprietairesInit.begin(), ListeProprietairesInit.end(), l.RangUtilisateur))
            return TypeMarqueLigne::Grise;
        return TypeMarqueLigne::Aucune;
    }
    return TypeMarqueLigne::Aucune;
}

QString TEtatProtection::NomLigne(uint32_t ALigne) const
{
    const TypeLigneProtection& l = Table.Ligne(ALigne);
    if (EstLigneGroupe(l)) {
        for (const TypeGroupeProtection& g : FGroupes)
            if (g.Numero == l.NumeroGroupePourIndex)
                return g.Nom;
    } else if (const TypeUtilisateurProtection* u = UtilisateurDeRang(l.RangUtilisateur))
        return u->Nom;
    // Reached when the line's group or user is not in the lists read by Initialiser, as can happen
    // with borrowed lines.
    return l.Administre.NumeroAdministre != 0 ? FSource.NomAdministre(l.Administre) : QString();
}

// Walks the display order and remembers the last group line passed, since a user's line belongs to
// the group line above it. A group line returns itself; 0 means that no group precedes the line or
// that it is not in the order.
uint32_t TEtatProtection::LigneGroupeDe(uint32_t ALigne) const
{
    uint32_t groupe = 0;
    for (uint32_t n : Table.OrdreListe()) {
        if (EstLigneGroupe(Table.Ligne(n)))
            groupe = n;
        if (n == ALigne)
            return groupe;
    }
    return 0;
}

// Switches a line between adding and removing, then carries the change to the related lines. It
// returns false and changes nothing for a line out of range or while the box is unchecked.
bool TEtatProtection::BasculerLigne(uint32_t ALigne)
{
    if (ALigne == 0 || ALigne > Table.Nombre() || EtatCase == TypeEtatCaseProtection::Decochee)
        return false;
    // When false, some articles may be free and stay so, and an addition is then recorded as
    // GOAjouterPart, which ValiderArticle applies to protected articles only.
    const bool changementOuTousProteges = OperationProtege != GO::GORien || ValInitProtege == VM::VMInterditATous;
    TypeLigneProtection& l = Table.Ligne(ALigne);
    GO nouvelle = GO::GORien;
    switch (OperationLigne(l)) {
    case GO::GORien:
        // An untouched line has no operation to reverse, so its current access decides: no access
        // leads to an addition, any other state to a removal. Borrowed mode has no rights to
        // remove, so there the first switch adds.
        if (EtatAcces(ALigne) == 2)
            nouvelle = changementOuTousProteges ? GO::GOAjouter : GO::GOAjouterPart;
        else
            nouvelle = EstModeEmprunte() ? GO::GOAjouter : GO::GOSupprimer;
        break;
    case GO::GOSupprimer: nouvelle = changementOuTousProteges ? GO::GOAjouter : GO::GOAjouterPart; break;
    case GO::GOAjouter:
    case GO::GOAjouterPart: nouvelle = GO::GOSupprimer; break;
    }
    DefinirOperationLigne(l, nouvelle);
    if (!EstLigneGroupe(l)) {
        // The group's authorisation would still let this user in, so it is removed with his. The
        // other users' lines keep their own operations.
        if (nouvelle == GO::GOSupprimer)
            if (const uint32_t g = LigneGroupeDe(ALigne))
                DefinirOperationLigne(Table.Ligne(g), GO::GOSupprimer);
    } else {
        // The users of the group follow it, up to the next group line.
        bool suivants = false;
        for (uint32_t n : Table.OrdreListe()) {
            if (n == ALigne) {
                suivants = true;
                continue;
            }
            if (!suivants)
                continue;
            if (EstLigneGroupe(Table.Ligne(n)))
                break;
            DefinirOperationLigne(Table.Ligne(n), nouvelle);
        }
    }
    ValiderModification();
    return true;
}

// Records the new box state as a difference from the initial one, so that returning to the
// starting state leaves no operation. The result is false when the articles all end up free, and
// true when the lines still matter. In the latter case earlier line choices are replaced by the
// owner's group alone.
bool TEtatProtection::ProtectionChange(TypeEtatCaseProtection AEtat)
{
    // Must come before the lines are reset, because BasculerLigne refuses to act while the box is
    // unchecked.
    EtatCase = AEtat;
    switch (AEtat) {
    case TypeEtatCaseProtection::Decochee:
        OperationProtege = ValInitProtege == VM::VMAccesATous ? GO::GORien : GO::GOSupprimer;
        break;
    case TypeEtatCaseProtection::Cochee:
        OperationProtege = ValInitProtege == VM::VMInterditATous ? GO::GORien : GO::GOAjouter;
        break;
    case TypeEtatCaseProtection::Grisee: OperationProtege = GO::GORien; break;
    }
    const bool panneau = !(OperationProtege == GO::GOSupprimer
                           || (OperationProtege == GO::GORien && ValInitProtege == VM::VMAccesATous));
    if (panneau)
        CocherToutLesUtilisateursDuGroupe();
    ValiderModification();
    return panneau;
}

// Records a removal rather than no operation, so that authorisations already held are withdrawn by
// Valider.
void TEtatProtection::DecocherTousLesUtilisateursEtGroupes()
{
    for (uint32_t n = 1; n <= Table.Nombre(); ++n)
        DefinirOperationLigne(Table.Ligne(n), GO::GOSupprimer);
}

// Leaves only the owner's group checked, along with its users. Every line is first set to removal,
// which makes the BasculerLigne call below always turn the group to an addition. Without an owner
// name or a group line above the owner, everything stays unchecked.
void TEtatProtection::CocherToutLesUtilisateursDuGroupe()
{
    DecocherTousLesUtilisateursEtGroupes();
    if (TexteProprietaire.isEmpty())
        return;
    for (uint32_t n : Table.OrdreListe())
        if (!EstLigneGroupe(Table.Ligne(n)) && NomLigne(n) == TexteProprietaire) {
            if (const uint32_t g = LigneGroupeDe(n))
                BasculerLigne(g);
            return;
        }
}

void TEtatProtection::ComboBoxProprietaireChange(const QString& ATexte)
{
    TexteProprietaire = ATexte;
    RangProprietaire = 0;
    if (!ATexte.isEmpty()) {
        uint32_t trouves = 0, rang = 0;
        for (uint32_t r = 1; r <= FUtilisateurs.size(); ++r)
            if (FUtilisateurs[r - 1].Nom == ATexte) {
                ++trouves;
                rang = r;
            }
        // Two users with the same name give no rank, as the text cannot tell them apart. The text
        // is kept all the same, and ValiderArticle finds the owner from it, not from the rank.
        RangProprietaire = trouves == 1 ? rang : 0;
    }
    ValiderModification();
}

// Compares the pending state with the initial one: box, owner name, then lines until one has an
// operation. Every action that changes one of these must end here, since Valider stops at once
// when FNonModifie is true.
void TEtatProtection::ValiderModification()
{
    bool modifie = OperationProtege != GO::GORien || TexteProprietaire != NomUtilisateurInit();
    for (uint32_t n = 1; !modifie && n <= Table.Nombre(); ++n)
        modifie = OperationLigne(Table.Ligne(n)) != GO::GORien;
    FNonModifie = !modifie && SurRessource && ArticlesTraites.size() == 1;
}

// Counts a refusal and lets the caller carry on, so one refused change does not prevent the
// following ones. Successes leave the count alone.
void TBilanRefus::Noter(const TStatut& AStatut)
{
    if (AStatut)
        return;
    ++Nombre;
    GarderPremierRefus(PremierRefus, AStatut);
}

TStatut TBilanRefus::Statut() const
{
    if (Nombre == 0)
        return TStatut::Succes();
    if (Nombre == 1)
        return TStatut::Echec(QStringLiteral("Une modification des droits d'accès a été refusée : %1").arg(PremierRefus.Message()));
    return TStatut::Echec(QStringLiteral("%1 modifications des droits d'accès ont été refusées. Première raison : %2")
                              .arg(Nombre)
                              .arg(PremierRefus.Message()));
}

// Applies the pending operations article by article and reports all refusals in one status.
// Changes accepted before or after a refusal are not undone here.
TStatut TEtatProtection::Valider(IModificationsProtection& AModifications,
                                 Possede<TXiPointeurAffichageUtilisateurOuGroupe>* ALignesEmprunteur)
{
    if (FNonModifie)
        return TStatut::Succes();
    // Nothing is sent in this mode: the owner's name and a copy of the lines go back to the
    // borrower, which can pass the lines in again later.
    if (EstModeEmprunte()) {
        NomProprietaire = TexteProprietaire;
        if (ALignesEmprunteur)
            *ALignesEmprunteur = Table.DupliquerTable();
        return TStatut::Succes();
    }
    TBilanRefus refus;
    // For rooms: groups then users to authorise, and to un-authorise, over all the rooms.
    std::vector<uint32_t> aAjouter[2], aEnlever[2];
    std::vector<uint32_t> salles;
    const bool administrateur = FSource.ConnecteAdministrateur();
    const uint32_t connecte = FSource.UtilisateurConnecte();
    for (uint32_t a : ArticlesTraites) {
        if (!FSource.ArticleExiste(a))
            continue;
        // A user who does not administer the profile changes only his own articles.
        if (!administrateur && (connecte == 0 || FSource.OriginalDeCopie(FSource.Proprietaire(a)) != connecte))
            continue;
        salles.push_back(a);
        ValiderArticle(AModifications, a, aAjouter, aEnlever, refus);
    }
    // Authorisations of rooms are sent once for all the rooms kept, so each list is the union of
    // what the rooms need: a group missing on one room out of three is sent with all three.
    if (SurRessource && !salles.empty()) {
        if (!aAjouter[0].empty() || !aAjouter[1].empty())
            refus.Noter(AModifications.AjouterProtectionsSalles(salles, aAjouter[0], aAjouter[1]));
        if (!aEnlever[0].empty() || !aEnlever[1].empty())
            refus.Noter(AModifications.EnleverProtectionsSalles(salles, aEnlever[0], aEnlever[1]));
    }
    return refus.Statut();
}

// Sends the article's own protection and owner first, then works out the authorisations line by
// line. For rooms, the latter are only gathered in the two pairs of lists, which Valider sends at
// the end; for courses they are sent at once.
void TEtatProtection::ValiderArticle(IModificationsProtection& AModifications, uint32_t AArticle,
                                     std::vector<uint32_t> (&AAAjouter)[2], std::vector<uint32_t> (&AAEnlever)[2],
                                     TBilanRefus& ARefus)
{
    const TypeProtectionAcces actuelle = FSource.Protection(AArticle);
    const bool protege = actuelle == TypeProtectionAcces::AccesProtege;
    TypeProtectionAcces nouvelle = actuelle;
    // Any other operation keeps the article's current protection, which is what leaves a mixed
    // selection mixed.
    if (OperationProtege == GO::GOAjouter)
        nouvelle = TypeProtectionAcces::AccesProtege;
    else if (OperationProtege == GO::GOSupprimer)
        nouvelle = TypeProtectionAcces::AccesLibre;
    const uint32_t proprietaireActuel = FSource.Proprietaire(AArticle);
    uint32_t proprietaire = proprietaireActuel;
    // A name the base holds no copy of keeps the current owner rather than clear it.
    if (!TexteProprietaire.isEmpty())
        if (const uint32_t copie = FSource.CopieDeNom(TexteProprietaire))
            proprietaire = copie;
    // Nothing is sent when neither value changes. Both owners are copy numbers here, so they
    // compare directly.
    if (nouvelle != actuelle || proprietaire != proprietaireActuel) {
        if (SurRessource)
            ARefus.Noter(AModifications.ModifierAccesLimiteSalle(AArticle, nouvelle, proprietaire));
        else
            ARefus.Noter(AModifications.ModifierProtectionCours(AArticle, nouvelle, proprietaire));
    }

    const std::vector<TypeAutorisationArticle> autorisations = FSource.Autorisations(AArticle);
    // Carries the operation of the last group line to the users below it, which is why the lines
    // must be walked in display order and not by number.
    GO groupe = GO::GORien;
    for (uint32_t n : Table.OrdreListe()) {
        const TypeLigneProtection& l = Table.Ligne(n);
        const uint32_t copie = l.Administre.NumeroAdministre;
        // Without a copy in the base there is no one to attach an authorisation to.
        if (copie == 0)
            continue;
        const GO operation = OperationLigne(l);
        uint32_t numeroProtection = 0;
        const bool autorise = AutoriseSur(autorisations, l.Administre.Genre, copie, &numeroProtection);
        bool ajouter = false, enlever = false;
        if (EstLigneGroupe(l)) {
            // On a protected article a partial addition becomes a full one; on a free article it
            // stays partial and adds nothing.
            groupe = operation == GO::GOAjouterPart && protege ? GO::GOAjouter : operation;
            enlever = autorise && operation == GO::GOSupprimer;
            ajouter = !autorise && groupe == GO::GOAjouter;
        } else {
            const bool estProprietaire = copie == proprietaire;
            // A personal authorisation is redundant for the owner and for a user whose group is
            // being added, so it is removed. If a group is added and one of its users is already
            // authorised by name, the group gets the authorisation and the user loses his own.
            enlever = autorise && (operation == GO::GOSupprimer || estProprietaire || groupe == GO::GOAjouter);
            ajouter = !autorise && (operation == GO::GOAjouter || (operation == GO::GOAjouterPart && protege))
                      && !estProprietaire && groupe != GO::GOAjouter;
        }
        const int indice = EstLigneGroupe(l) ? 0 : 1;
        if (SurRessource) {
            if (ajouter)
                AjouterUnique(AAAjouter[indice], copie);
            if (enlever)
                AjouterUnique(AAEnlever[indice], copie);
        } else {
            if (ajouter)
                ARefus.Noter(AModifications.CreerProtectionCours(AArticle, l.Administre));
            // A course authorisation is deleted by its own number, which AutoriseSur filled in;
            // enlever implies autorise, so the number is set by then.
            if (enlever)
                ARefus.Noter(AModifications.SupprimerProtectionCours(numeroProtection));
        }
    }
}

} // namespace orv

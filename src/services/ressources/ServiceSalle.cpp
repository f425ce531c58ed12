// The room service's own operations; the shared ones are the resource service's.

#include "services/ressources/ServiceSalle.h"

#include "business/parcours/Parcours.h"
#include "business/ressources/ResultatsSalles.h"
#include "business/ressources/Salle.h"
#include "business/services/ResultatsServices.h"
#include "business/services/ServiceCours.h"
#include "data/xi/Xi.h"
#include "data/base/ResultatsBase.h"
#include "domain/cours/Cours.h"
#include "domain/cours/NotifieurDebutFinOperationCours.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/ressources/GenerationSallesGroupe.h"
#include "services/ressources/RefusService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"
#include "users/base/OuvertureOperation.h"
#include "values/temps/Domaine.h"

namespace orv {

void TServiceSalle::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceSalle::IID);
    TServiceRessource::DefinirProxies();
}

// Both checks refuse by throwing, so a caller puts this first and goes on only when the change is
// allowed. The right comes first: a user without it gets that refusal even for a protected room.
void TServiceSalle::VerifierDroitEtProtection(uint32_t ANumeroRessource)
{
    VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeSalle);
    if (RessourceProtegee(ANumeroRessource))
        Refuser<TResultatBaseArticleProtege>();
}

// Returns a copy: a field changed on it reaches the base only through ModifierCS. The other
// operations use it both to read the article and to refuse a resource of another genre.
TypeRessource TServiceSalle::LireSalle(uint32_t ANumeroRessource)
{
    TypeRessource r = FBaseXiOV->XiRessource()->Get(ANumeroRessource);
    if (r.Genre != TypeGenreRessource::Salle)
        Refuser<TResultatBaseContexteIncorrect>();
    return r;
}

// The room is an ordinary resource created with the genre Salle; CreerRessource does the work and
// fills ANumeroCree.
void TServiceSalle::Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, uint32_t& ANumeroCree)
{
    CreerRessource(uint8_t(TypeGenreRessource::Salle), ACode, ANom, QString(), 0, true, AEffectif, false, 0,
                   ANumeroCree);
}

// The order of the checks decides which refusal is seen: right, protection, modifiable article,
// zero, genre, then the state of the room. Asking 0 for a teacher therefore gives "modification
// impossible", asking 2 gives "incorrect context".
void TServiceSalle::ModifierNombreSalles(uint32_t ANumeroRessource, uint32_t ANombreSalles)
{
    // No transaction of its own: every check comes before the single write.
    VerifierDroitEtProtection(ANumeroRessource);
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    VerifierModifiable(ressources, ANumeroRessource);
    TypeRessource r = ressources->Get(ANumeroRessource);
    if (ANombreSalles == 0)
        Refuser<TResultatBaseModificationImpossible>();
    if (r.Genre != TypeGenreRessource::Salle)
        Refuser<TResultatBaseContexteIncorrect>();
    // A null result means the number is accepted; otherwise the result throws itself. A group of 4
    // held three times at once by one course cannot go down to 2, and a group that still has
    // member rooms cannot go down to 1.
    if (const IPtr<TResultatBase> refus =
            ResultatVerificationNombreSalles(VerifierNombreSalles(*FBaseXiOV, ANumeroRessource, ANombreSalles)))
        refus->DeclencherException();
    r.NombreSalles = ANombreSalles;
    ressources->ModifierCS(ANumeroRessource, r);
}

// Each number goes through ModifierNombreSalles with its own checks, and AOption tells Tableau
// whether to go on after a refusal.
IPtr<IResultat> TServiceSalle::ModifierNBSalleDuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANbSalle,
                                                        TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierNombreSalles(n, ANbSalle); });
}

// Changes one room, then calls itself for the members when the room is a group. The nested calls
// run inside the transaction of the first, so a member refused for its own protection also undoes
// the site of the group.
void TServiceSalle::ModifierSite(uint32_t ANumeroRessource, uint32_t ANumeroSite)
{
    ExecuterDansTransaction(*this, true, [&] {
        VerifierDroitEtProtection(ANumeroRessource);
        // Refuses site 0 as well as a number with no site behind it, so this method cannot take
        // the site away from a room.
        TXi::VerifierReference(FBaseXiOV->XiSite(), ANumeroSite, false);
        TypeRessource r = LireSalle(ANumeroRessource);
        // Leaves the lambda before any write. For a group it also means that the members are not
        // visited, even if their sites differ from the group's.
        if (r.NumeroSite == ANumeroSite)
            return;
        r.NumeroSite = ANumeroSite;
        FBaseXiOV->XiRessource()->ModifierCS(ANumeroRessource, r);

        // The courses without a site of their own take the site of their rooms.
        std::vector<uint32_t> sansSite;
        // Listed over the whole domain once the room is written, so the refresh comes after the
        // new site is stored. A course with a site of its own is left out, since it does not
        // follow its rooms.
        TXiCours* cours = FBaseXiOV->XiCours();
        for (uint32_t c : ListerCoursDeRessourceSurDomaine(*FBaseXiOV, ANumeroRessource, false, false, false, 0, false,
                                                           DomainePlein))
            if (cours->Get(c).NumeroSite == 0)
                sansSite.push_back(c);
        // The callback is not called with an empty list: a call means at least one course to
        // refresh.
        if (!sansSite.empty() && FRafraichir)
            FRafraichir(sansSite);

        if (TRequetesSalles::EstUnGroupeDeSalles(r)) {
            // The members are copied into a local set before the loop. Each one goes through the
            // right, protection and site checks again and refreshes its own courses; a member
            // already on the site returns early.
            const EnsembleCardinal membres = FBaseXiOV->RequetesSalles()->ListeSallesDuGroupeDeSalles(ANumeroRessource);
            for (int32_t i = 0; i < membres.Count(); ++i)
                ModifierSite(membres[i], ANumeroSite);
        }
    });
}

IPtr<IResultat> TServiceSalle::ModifierSiteDuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroSite,
                                                     TypeOptionOperationTableau AOption)
{
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) { ModifierSite(n, ANumeroSite); });
}

// Moves the rooms into ANumeroGroupe, or takes them out of their group when it is 0. A room is
// unlinked from its old group before it is linked to the new one, so it is never left in both.
void TServiceSalle::ModifierGroupeDeSalleDuTableau(const TTableauNumeros& ATableauSalles, uint32_t ANumeroGroupe,
                                                   TypeOptionOperationTableau /*AOption*/)
{
    // One transaction for the whole array: the first failing room cancels the call.
    ExecuterDansTransaction(*this, true, [&] {
        TRequetesSalles* requetes = FBaseXiOV->RequetesSalles();
        if (ANumeroGroupe != 0) {
            const TypeRessource groupe = LireSalle(ANumeroGroupe);
            // With a group of 3 that has 2 members, one more room fits (2 + 1 = 3) and two are
            // refused (2 + 2 = 4). The count is taken before any relation is removed. A
            // NombreSalles below 2 is a single room, which cannot take members.
            const uint32_t membres = uint32_t(requetes->ListeSallesDuGroupeDeSalles(ANumeroGroupe).Count());
            // Rooms already in the group count as new ones: the room left must cover the whole array.
            if (groupe.NombreSalles < 2 || groupe.NombreSalles < membres + ATableauSalles.size())
                Refuser<TResultatBaseNombreSallesTropFaible>();
        }
        for (uint32_t salle : ATableauSalles) {
            // 0 means that the room is in no group, and there is then nothing to remove.
            if (const uint32_t ancien = requetes->NumeroGroupeDeSalles(salle))
                SupprimerRelationsEntreLesRessources(ancien, salle);
            if (ANumeroGroupe != 0) {
                // Receives the number of the new relation, which is not needed here.
                uint32_t cree = 0;
                CreerRelationRessources(ANumeroGroupe, salle, cree, false);
            }
        }
    });
}

// Removes the member relations only. NombreSalles is not touched, so the resource stays a group,
// now empty, and can then be made single with ModifierNombreSalles.
void TServiceSalle::DissocierLesSallesDuGroupe(uint32_t ANumeroRessource)
{
    ExecuterDansTransaction(*this, true, [&] {
        const TypeRessource r = LireSalle(ANumeroRessource);
        if (r.NombreSalles == 1)
            Refuser<TResultatBaseModificationImpossible>();
        // The set is a local copy, so deleting relations in the loop does not disturb the walk
        // over it.
        const EnsembleCardinal membres = FBaseXiOV->RequetesSalles()->ListeSallesDuGroupeDeSalles(ANumeroRessource);
        for (int32_t i = 0; i < membres.Count(); ++i)
            SupprimerRelationsEntreLesRessources(ANumeroRessource, membres[i]);
    });
}

// Keeps one label per room: an existing label is rewritten and its number given back in
// ANumeroCree, so two calls in a row return the same number.
void TServiceSalle::AjouterLibelleSalle(uint32_t ANumeroRessource, const QString& ALibelle, bool APourCreation,
                                        uint32_t& ANumeroCree)
{
    // Called for its refusal only, the article is not used. Being first, it refuses a resource
    // that is not a room whatever the rights of the user.
    LireSalle(ANumeroRessource);
    VerifierDroit(Droits(), APourCreation ? &TypeDroitsFonctionnels::CreationDeSalle
                                          : &TypeDroitsFonctionnels::ModificationDeSalle);
    if (RessourceProtegee(ANumeroRessource))
        Refuser<TResultatBaseArticleProtege>();
    TXiLibelleSalle* libelles = FBaseXiOV->XiLibelleSalle();
    if (const uint32_t n = libelles->NumeroArticleDeSalleNumero(ANumeroRessource)) {
        TypeLibelleSalle libelle = libelles->Get(n);
        libelle.NomComplet = ALibelle;
        libelles->ModifierCS(n, libelle);
        ANumeroCree = n;
        return;
    }
    TypeLibelleSalle libelle;
    // Gives the new article its initial values, so it must come before the room number and the
    // text are set.
    libelles->InitialiserArticle(libelle);
    libelle.NumeroSalle = ANumeroRessource;
    libelle.NomComplet = ALibelle;
    ANumeroCree = libelles->CreerCS(libelle);
}

void TServiceSalle::EffacerLibelleSalle(uint32_t ANumeroRessource)
{
    const TypeRessource r = FBaseXiOV->XiRessource()->Get(ANumeroRessource);
    if (r.Genre == TypeGenreRessource::Salle)
        VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeSalle);
    TXiLibelleSalle* libelles = FBaseXiOV->XiLibelleSalle();
    // A room without a label gives 0 and the call ends with nothing deleted.
    if (const uint32_t n = libelles->NumeroArticleDeSalleNumero(ANumeroRessource))
        libelles->DetruireCS(n);
}

void TServiceSalle::GenererSallesDuGroupe(uint32_t ANumeroGroupeDeSalles, const TTableauNumeros& ASallesChoisies,
                                          const TypeDomaine& ADomaine)
{
    // The courses changed are stamped with the operation until the generation returns.
    const IPtr<INotifieurDebutFinOperationCours> operation = TOuvertureOperation::SetOperationUtilisateurConnecte(
        TypeOperationUtilisateur::TO_CoursGenererSalles, FBaseXiOV->XiCours(), FBaseXiOV->XiCopieUtilisateur());
    // The generation reaches the service's own operations through these two callbacks. They
    // capture this, which holds because the generation is a local object that ends with the call.
    TOutilsGenerationSalles outils;
    outils.SupprimerRelationCours = [this](uint32_t ARelation) { SupprimerRelationCours(ARelation); };
    outils.MettreAJourCompactabilite = [this](uint32_t ACours) { MettreAJourCompactabilite(ACours); };
    // Built before the transaction: too many rooms are refused before anything changes.
    TGenerationSallesGroupe generation(FBaseXiOV, DonnerServiceCours(FListeProxies), std::move(outils),
                                       ANumeroGroupeDeSalles, ASallesChoisies, ADomaine);
    // One transaction over the whole generation: a refusal part way leaves every course as it was.
    ExecuterDansTransaction(*this, true, [&] { generation.Executer(); });
}

// Every check comes before the single write, so a refusal leaves the article as it was and no
// transaction is opened here.
void TServiceSalle::ModifierEmailResponsable(uint32_t ANumeroRessource, const QString& AEmail)
{
    VerifierDroitEtProtection(ANumeroRessource);
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    VerifierModifiable(ressources, ANumeroRessource);
    TypeRessource r = LireSalle(ANumeroRessource);
    r.EmailResponsable = AEmail;
    ressources->ModifierCS(ANumeroRessource, r);
}

IPtr<IResultat> TServiceSalle::ModifierAccessibleALaReservationTableau(const TTableauNumeros& ATableauRessources,
                                                                       bool AAccessible,
                                                                       TypeOptionOperationTableau AOption)
{
    // Each room has its own transaction, so a refused room does not undo the ones already changed
    // when the option is to continue.
    return Tableau(ATableauRessources, AOption, [&](uint32_t n) {
        ExecuterDansTransaction(*this, true, [&] {
            VerifierDroitEtProtection(n);
            TypeRessource r = LireSalle(n);
            // Changer sets the field and tells whether its value was different; a room already in
            // the wanted state is not written again.
            if (Changer(r.AccessibleALAReservation, AAccessible))
                FBaseXiOV->XiRessource()->ModifierCS(n, r);
        });
    });
}

} // namespace orv

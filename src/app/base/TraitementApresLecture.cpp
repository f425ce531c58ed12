/*
 * Repairs and converts a base that has just been read, then recomputes its derived data.
 * TraiterBaseApresLecture drives the steps in a fixed order; the version read, the conversion flag
 * and the services and hooks given by the caller decide which of them run. The passes over a table
 * walk a list of numbers taken beforehand, which lets them delete or modify articles on the way,
 * and they read an article again before relying on its contents. Failures of the services are
 * mostly absorbed so that the base still opens. Course repairs run while the stamping of changes
 * is suspended.
 */
#include "app/base/TraitementApresLecture.h"

#include "app/base/CrochetsApresLecture.h"
#include "app/base/Messages.h"
#include "app/base/ServicesApresLecture.h"
#include "business/cumuls/MiseAJourOccupation.h"
#include "business/familles/Familles.h"
#include "business/partitions/PartitionRegles.h"
#include "data/reseau/SessionDeTravail.h"
#include "data/services/Codage.h"
#include "data/acces/ServiceRessource.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Famille.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/JournauxEvenements.h"
#include "core/objet/DictionnaireExtensions.h"
#include "storage/cours/NetCours.h"
#include "storage/referentiel/ApportMatiere.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/grille/MarquageModifications.h"
#include "timetable/tables/RelationFamille.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <memory>

namespace orv {

namespace {

// Every article number of a table, taken before any is deleted or changed.
template <class TTable>
std::vector<uint32_t> Numeros(const TTable* ATable)
{
    std::vector<uint32_t> r;
    // A missing table gives an empty list, so a loop over it does nothing. Ranks run from 1 up to
    // and including the count, and a rank that gives number 0 is left out.
    if (!ATable)
        return r;
    r.reserve(ATable->NombreArticles());
    for (uint32_t rang = 1; rang <= ATable->NombreArticles(); ++rang)
        if (const uint32_t n = ATable->NumeroDuRang(rang))
            r.push_back(n);
    return r;
}

// The waiting box of the processing: shown from the start, hidden at the end whatever happens.
class TPatience
{
public:
    TPatience(IDialoguesApplication& ADialogues, bool AEnConversion)
    {
        QString titre = appbase::MsgLectureDe();
        if (AEnConversion)
            titre += QLatin1Char(' ') + appbase::MsgPeutEtreLong();
        FFiche = ADialogues.CreerFichePatience(titre, QString(), false, false, false);
        // The dialogues may give no box; showing and hiding are then both skipped.
        if (FFiche)
            FFiche->Afficher();
    }
    ~TPatience()
    {
        if (FFiche)
            FFiche->Masquer();
    }
    TPatience(const TPatience&) = delete;
    TPatience& operator=(const TPatience&) = delete;

private:
    Possede<IFichePatience> FFiche;
};

// The availabilities and wishes of the parts are cleared through the resource service; a part
// whose clearing fails is left as it is.
void ViderDisponibilitesParties(TBaseXiOV& ABase)
{
    // The proxy list is asked whether it knows the service before the service is fetched. Without
    // a list or without the service, the whole clearing is skipped and the availabilities stay.
    const IPtr<IServiceRessource> service =
        ABase.ListeProxies() && ABase.ListeProxies()->ProxyRecense(IServiceRessource::IID)
            ? DonnerServiceRessource(ABase.ListeProxies())
            : IPtr<IServiceRessource>();
    if (!service)
        return;
    for (uint32_t n : Numeros(ABase.XiRessource())) {
        TypeRessource r;
        if (!ABase.XiRessource()->TryGet(n, r))
            continue;
        // TD and Option are the two genres treated as parts; other resources keep their
        // availabilities.
        if (r.Genre != TypeGenreRessource::TD && r.Genre != TypeGenreRessource::Option)
            continue;
        try {
            service->SupprimerDisponibilites(n);
        } catch (const Exception&) {
        }
    }
}

} // namespace

// An orphan is a record whose resource or course number is 0. A non-zero number is not checked
// against the table it points to, so such a record is kept.
void SupprimerDisponibilitesOrphelines(TBaseXiOV& ABase)
{
    for (uint32_t n : Numeros(ABase.XiDisponibiliteRessource())) {
        TypeDisponibiliteRessource d;
        if (ABase.XiDisponibiliteRessource()->TryGet(n, d) && d.NumeroRessource == 0)
            ABase.XiDisponibiliteRessource()->DetruireArticle(n);
    }
    for (uint32_t n : Numeros(ABase.XiDisponibiliteCours())) {
        TypeDisponibiliteCours d;
        if (ABase.XiDisponibiliteCours()->TryGet(n, d) && d.NumeroCours == 0)
            ABase.XiDisponibiliteCours()->DetruireArticle(n);
    }
}

namespace {

bool PlacesSeChevauchent(uint32_t APlace1, uint32_t ADuree1, uint32_t APlace2, uint32_t ADuree2)
{
    // Each course covers its start place up to, but not including, start plus duration. A course
    // at 10 lasting 4 covers 10 to 13: another one starting at 13 overlaps it, one starting at 14
    // does not.
    return APlace1 < APlace2 + ADuree2 && APlace2 < APlace1 + ADuree1;
}

bool EstPlace(const TypeCours& ACours)
{
    // Only these two states occupy a place; a course in another state never blocks one, whatever
    // its Place field still holds.
    return ACours.Etat == TypeEtatCours::Pose || ACours.Etat == TypeEtatCours::Impose;
}

} // namespace

// Goes through the resources of the course and, for each, through the other courses that use it. A
// clash needs three things at once: the other course is placed, its places overlap the tested
// ones, and it shares at least one week. One clash is enough to refuse the place, except for a
// room group, where clashes are counted against the number of rooms. The course's own relations
// are skipped, and so is a relation whose resource cannot be read.
bool CoursLibreALaPlace(TBaseXiOV& ABase, uint32_t ACours, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines)
{
    TXiRelationCours* relations = ABase.XiRelationCours();
    for (const TypeGenreRessource genre : {TypeGenreRessource::Professeur, TypeGenreRessource::Classe,
                                           TypeGenreRessource::TD, TypeGenreRessource::Option, TypeGenreRessource::Salle}) {
        for (const uint32_t nr : relations->NumerosArticlesDeCoursEtGenre(ACours, genre)) {
            TypeRelationCours r;
            TypeRessource ressource;
            if (!relations->TryGet(nr, r) || !ABase.XiRessource()->TryGet(r.NumeroRessource, ressource))
                continue;
            const bool groupeDeSalles = genre == TypeGenreRessource::Salle && ressource.NombreSalles > 1;
            // A room group is booked for the course's weeks; other resources for their relation's.
            const TypeDomaine semaines =
                groupeDeSalles || r.DomaineRelation.EstVide() ? ASemaines : (r.DomaineRelation & ASemaines);
            uint32_t prises = 0;
            for (const uint32_t nr2 : relations->ListeRelationsDeRessource(r.NumeroRessource)) {
                TypeRelationCours r2;
                TypeCours autre;
                if (!relations->TryGet(nr2, r2) || r2.NumeroCours == ACours || !ABase.XiCours()->TryGet(r2.NumeroCours, autre)
                    || !EstPlace(autre) || !PlacesSeChevauchent(APlace, ADuree, autre.Place, autre.Duree)
                    || (autre.DomaineCours & semaines).EstVide())
                    continue;
                if (!groupeDeSalles)
                    return false;
                ++prises;
            }
            // A group of 3 rooms with 2 clashes still has one room left; the third clash refuses
            // the place.
            if (groupeDeSalles && prises >= ressource.NombreSalles)
                return false;
        }
    }
    return true;
}

// Does two jobs in one pass. During a grid conversion, each placed course is moved to the position
// found for it, or marked as failed when that position is missing or taken. Any other course is
// changed only if its duration is 0: it then gets a whole day, the failed state and the mobile
// flag. ARecherche, when given, replaces the usual search for the position.
void ReplacerCoursApresLecture(TBaseXiOV& ABase, bool AEnConversionGrille, const TRechercheReplacement& ARecherche)
{
    const TParametresTemps* temps = ABase.ParametresTemps();
    // Without time parameters both values fall back to 0.
    const uint32_t placesParJour = temps ? temps->FPlacesParJour : 0;
    const uint32_t nonPlace = temps ? temps->NONPLACE() : 0;
    for (uint32_t n : Numeros(ABase.XiCours())) {
        TypeCours c;
        if (!ABase.XiCours()->TryGet(n, c))
            continue;
        TypeInfosPositionCours infos;
        if (AEnConversionGrille && EstPlace(c)) {
            const bool trouve = ARecherche ? ARecherche(c.Ident, infos) : GetInfosDeReplacement(c.Ident, infos);
            // No position known: the course stays as it was read.
            if (!trouve)
                continue;
            // Unplaced while its own place is tested, so that it does not find itself in the way.
            const TypeEtatCours etat = c.Etat;
            c.Etat = TypeEtatCours::APoser;
            // The unplaced state is written to the table because the former one has to be restored
            // or replaced from the copy kept in etat.
            ABase.XiCours()->ModifierArticle(n, c);
            if (c.Duree != 0) {
                // A parent course keeps its state but takes no place of its own, so no clash is
                // looked for.
                if (c.ParenteCours == TypeParenteCours::CoursPere) {
                    c.Etat = etat;
                    c.Place = nonPlace;
                } else if (infos.Place == nonPlace || !CoursLibreALaPlace(ABase, n, infos.Place, c.Duree, infos.Domaine)) {
                    c.Etat = TypeEtatCours::EnEchec;
                } else {
                    c.Etat = etat;
                    c.Place = infos.Place;
                }
                c.DomaineCours = infos.Domaine;
            } else {
                // A duration of 0 cannot be placed: the course takes a full day and waits as
                // failed. With 48 places per day, its duration becomes 48.
                c.Duree = placesParJour;
                c.Etat = TypeEtatCours::EnEchec;
            }
            // Written before the next course is handled, so a place taken here blocks the courses
            // that come later in the table.
            ABase.XiCours()->ModifierArticle(n, c);
            continue;
        }
        if (c.Duree != 0)
            continue;
        c.Duree = placesParJour;
        c.Etat = TypeEtatCours::EnEchec;
        c.CoursMobile = true;
        ABase.XiCours()->ModifierArticle(n, c);
    }
}

// Two links are duplicates when they join the same two resources in opposite order; the first one
// met is kept. If link 3 joins 10 to 20 and link 8 joins 20 to 10, handling 3 deletes 8. When the
// loop reaches 8, TryGet fails, so 3 is not deleted in turn.
void SupprimerLiensPartieEnDouble(TBaseXiOV& ABase)
{
    TXiLiensPartie* liens = ABase.XiLiensPartie();
    for (uint32_t n : Numeros(liens)) {
        TypeLiensPartie l;
        if (!liens->TryGet(n, l))
            continue;
        const uint32_t inverse = liens->NumeroArticleDeRessource1EtRessource2(l.NumeroRessource2, l.NumeroRessource1);
        // A link from a resource to itself is its own inverse; the second test keeps it.
        if (inverse != 0 && inverse != n)
            liens->DetruireArticle(inverse);
    }
}

void ConvertirQuotitesEnAnnuel(TBaseXiOV& ABase)
{
    for (uint32_t n : Numeros(ABase.XiRessource())) {
        TypeRessource r;
        if (!ABase.XiRessource()->TryGet(n, r) || r.Genre != TypeGenreRessource::Professeur)
            continue;
        // Running this twice would multiply twice: 18 becomes 936, then 48672. The caller's test
        // on AncienApportEnAnnuel decides whether it runs. QuotiteT1 is overwritten with the new
        // value, whatever it held.
        r.QuotiteService *= 52;
        r.QuotiteT1 = r.QuotiteService;
        ABase.XiRessource()->ModifierArticle(n, r);
    }
}

void SupprimerRelationsFamilleOrphelines(TBaseXiOV& ABase, IServicesApresLecture* AServices)
{
    std::vector<uint32_t> orphelines;
    // The orphans are gathered first because the service takes them in a single call.
    for (uint32_t n : Numeros(ABase.XiRelationFamille())) {
        TypeRelationFamille r;
        if (ABase.XiRelationFamille()->TryGet(n, r) && r.NumeroElement == 0)
            orphelines.push_back(n);
    }
    if (orphelines.empty())
        return;
    if (AServices) {
        // A failing service leaves the relations; the reading goes on.
        try {
            AServices->SupprimerRelationsFamille(orphelines);
        } catch (const std::exception&) {
        }
        // Once a service is given, the direct deletion below is not used, even if the service
        // failed.
        return;
    }
    for (uint32_t n : orphelines)
        ABase.XiRelationFamille()->DetruireArticle(n);
}

void DonnerMotsDePasseEleves(TBaseXiOV& ABase, IServicesApresLecture& AServices)
{
    const int32_t longueur = AServices.LongueurMotDePasse();
    // A length of 0 falls back to 8. An exception leaves the loop, so the students already handled
    // keep their new password and the following ones their old one.
    for (uint32_t n : Numeros(ABase.XiEleve()))
        AServices.ModifierMotDePasseEleve(n, TCustomCodage::GetRandomString(longueur != 0 ? longueur : 8, true, true, true));
}

bool ActiverCFASelonFamille(TBaseXiOV& ABase)
{
    TParametresConfiguration* configuration = ABase.ParametresConfiguration();
    // The option is turned on only if a family named CFA exists. It is never turned off here, and
    // false means that nothing was changed.
    if (!configuration || !ABase.XiFamille() || ABase.XiFamille()->NumeroArticleDeNom(QStringLiteral("CFA")) == 0)
        return false;
    configuration->FActivationCFA = true;
    return true;
}

void SupprimerApportsCursusVides(TBaseXiOV& ABase, IServicesApresLecture& AServices)
{
    for (uint32_t n : Numeros(ABase.XiApportCursus())) {
        TypeApportCursus a;
        // Only contributions whose quota is exactly 0 are concerned. The removal goes through the
        // service, not directly through the table.
        if (!ABase.XiApportCursus()->TryGet(n, a) || a.QuotiteMatiere != 0)
            continue;
        // A contribution that cannot be removed stays; the others go on.
        try {
            AServices.EnleverApportCursusVide(ABase, n);
        } catch (const std::exception&) {
        }
    }
}

// The user's current calendar wins if it still exists in the base; otherwise the first one by rank
// is taken, and 0 means that there is none.
uint32_t CalendrierASelectionner(TBaseXiOV& ABase)
{
    if (const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(&ABase))
        if (const int32_t n = parametres->NumeroCalendrierCourant(); n > 0 && ABase.XiCalendrier()->Existe(uint32_t(n)))
            return uint32_t(n);
    return ABase.XiCalendrier() && ABase.XiCalendrier()->NombreArticles() > 0 ? ABase.XiCalendrier()->NumeroDuRang(1) : 0;
}

void RecalculerCouleursPartitions(TBaseXiOV& ABase, ISessionDeTravail* ASession)
{
    // Remembered before the colours are set: the session is reset at the end only if it was
    // unmodified here, otherwise changes made earlier would no longer be marked as to be saved.
    const bool modifieeAvant = ASession && ASession->GetSessionModifiee();
    for (uint32_t n : Numeros(ABase.XiRessource())) {
        TypeRessource r;
        if (!ABase.XiRessource()->TryGet(n, r) || r.Genre != TypeGenreRessource::Classe)
            continue;
        try {
            // Colours only tell the partitions apart: a refused one keeps the former colour and
            // is set again at the next change of the class's partitions. They are set in memory:
            // derived again at each reading, they must not write into the file just read (an
            // older base is saved under a new name, a cancelled conversion leaves it as it was).
            (void)TPartition::CouleursPartitionsDeClasse(ABase, n, TPartition::TypeEcritureCouleur::EnMemoire);
        } catch (const std::exception&) {
        }
    }
    // Colours are derived data: they alone do not make a base to be saved.
    if (ASession && !modifieeAvant && ASession->GetSessionModifiee())
        ASession->ReInitialiserSession();
}

namespace {

// The stamping of course changes suspended for the repairs, lifted again whatever happens.
class TSuspensionMarquage
{
public:
    TSuspensionMarquage() { AutoriserMarquageModifications(false); }
    ~TSuspensionMarquage() { Lever(); }
    TSuspensionMarquage(const TSuspensionMarquage&) = delete;
    TSuspensionMarquage& operator=(const TSuspensionMarquage&) = delete;
    void Lever()
    {
        // The flag makes a second call harmless. The normal path lifts the suspension explicitly
        // and the destructor calls again; if a repair throws, the destructor alone lifts it. The
        // stamping is set to allowed, not back to a remembered state.
        if (FActive)
            AutoriserMarquageModifications(true);
        FActive = false;
    }

private:
    bool FActive = true;
};

template <class TAppel>
void Appeler(const TAppel& AAppel)
{
    // A hook left unset is skipped.
    if (AAppel)
        AAppel();
}

} // namespace

// Runs the repairs first, then the hooks and conversions that work on the repaired base, and the
// derived figures last. The result reports only what the verification found: its article numbers,
// and Modifiee when there is at least one. The other repairs are not entered in it.
TResultatTraitementApresLecture TraiterBaseApresLecture(TBaseXiOV& ABase, const TypeVersion& AVersionLue,
                                                        bool AEnConversionGrille, IDialoguesApplication* ADialogues,
                                                        IServicesApresLecture* AServices,
                                                        const TCrochetsApresLecture* ACrochets)
{
    // An empty set of hooks replaces a null pointer, so the steps below only test each hook.
    const TCrochetsApresLecture aucun;
    const TCrochetsApresLecture& crochets = ACrochets ? *ACrochets : aucun;
    const auto avant = [&AVersionLue](uint32_t AVersion, uint32_t ASousVersion, uint32_t ARelease) {
        // Compares version, sub-version and release only: avant(9, 0, 2) holds for 9.0.1 but not
        // for 9.0.2, whatever its fourth number.
        return AVersionLue.EstInferieureANumeros(AVersion, ASousVersion, ARelease, 0, 3);
    };

    const TPatience patience(ADialogues ? *ADialogues : DonnerDialoguesApplication(), AEnConversionGrille);
    TResultatTraitementApresLecture r;
    SupprimerRelationsFamilleOrphelines(ABase, AServices);
    if (VersionAvantRecopieFamillesParties(AVersionLue)) {
        // The reading goes on with the parts the service refused left as they were; the journal
        // keeps why.
        const TStatut recopie = RecopierFamillesDesClassesSurLeursParties(ABase);
        // The journal is looked up only after a refusal, and it may be absent.
        const IPtr<IJournauxEvenements> journaux = recopie ? nullptr : DonnerExtension<IJournauxEvenements>();
        if (journaux)
            journaux->TracerEvenement(QStringLiteral("Base"), QStringLiteral("Anomalie"), recopie.Message(), QString(), 1);
    }
    // Only the parts: the rooms keep their availabilities.
    ViderDisponibilitesParties(ABase);
    // Has to come before the quota conversion below, which tests the activation flag that this
    // step may set.
    if (avant(5, 0, 99))
        (void)ActiverCFASelonFamille(ABase);
    if (AEnConversionGrille)
        SupprimerDisponibilitesOrphelines(ABase);
    const TParametresConfiguration* configuration = ABase.ParametresConfiguration();
    const TParametresStatutProfesseur* statut = ABase.ParametresStatutProfesseur();
    if (configuration && statut && configuration->FActivationCFA && !statut->AncienApportEnAnnuel())
        ConvertirQuotitesEnAnnuel(ABase);

    // The repairs are not the user's changes: the courses are not stamped.
    TSuspensionMarquage suspension;
    // Called outside a grid conversion too, for the courses of zero duration.
    ReplacerCoursApresLecture(ABase, AEnConversionGrille);
    if (avant(8, 0, 0))
        SupprimerLiensPartieEnDouble(ABase);
    if (AServices && avant(9, 0, 2)) {
        // A verification that fails leaves the base as it is.
        try {
            std::vector<uint32_t> numeros;
            if (AServices->VerifierBase(numeros)) {
                AServices->EcrireInfosVerificationsBase();
                // A verification that succeeds without finding anything still writes its
                // information, but does not mark the base as modified.
                r.Modifiee = r.Modifiee || !numeros.empty();
                r.Numeros.insert(r.Numeros.end(), numeros.begin(), numeros.end());
            }
        } catch (const std::exception&) {
        }
    }
    // Lifted before the hooks, so that course changes made from here on are stamped again.
    suspension.Lever();

    Appeler(crochets.FinLectureFichiers);
    if (crochets.SelectionnerCalendrier)
        crochets.SelectionnerCalendrier(CalendrierASelectionner(ABase));
    // Only a narrow range of versions is concerned, here compared on four numbers: 6.0.5 is inside
    // it, 6.0.2 and 6.0.6 are outside.
    if (AVersionLue.EstInferieureANumeros(6, 0, 6, 0, 4) && AVersionLue.EstSuperieureANumeros(6, 0, 3, 1))
        Appeler(crochets.CorrigerCoursScindes);
    // The two branches exclude each other: a base older than 7.0.99 has its contributions
    // converted, and only a later one has its empty contributions removed.
    if (avant(7, 0, 99)) {
        // What cannot be converted was reported by the tables while they were read; the base opens.
        (void)ConvertirApportsAnciens(&ABase);
    } else if (AServices) {
        SupprimerApportsCursusVides(ABase, *AServices);
    }
    if (AServices && avant(8, 0, 99)) {
        // A failure ends the giving of passwords but not the processing of the base.
        try {
            DonnerMotsDePasseEleves(ABase, *AServices);
        } catch (const std::exception&) {
        }
    }
    Appeler(crochets.RetrierListesRessources);
    Appeler(crochets.ReconcilierQuotitesStatuts);
    // Without a session the colours are still computed; only the reset of the modified state is
    // skipped.
    RecalculerCouleursPartitions(ABase, crochets.Session);
    Appeler(crochets.RafraichirSemaines);
    if (ABase.ParametresTemps() && ABase.ParametresTemps()->ClotureAutomatique())
        Appeler(crochets.ArmerClotureAutomatique);
    // The occupancy is counted with the base's own cumulated families: the open base's figures
    // stay as they were when another base is read.
    MettreAJourTauxOccupationRessources(ABase);
    return r;
}

} // namespace orv

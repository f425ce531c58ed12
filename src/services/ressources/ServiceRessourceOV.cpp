// Creation and duplication of resources, the automatic creation of TD and options, and the
// helpers the other files of the service share.

#include "services/ressources/ServiceRessourceOV.h"

#include "business/partitions/PartitionRegles.h"
#include "business/services/ServicesRessources.h"
#include "data/base/ResultatsBase.h"
#include "data/services/Codage.h"
#include "data/services/ServicesBase.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/NomCopie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Locale.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/base/ValeursSaisies.h"
#include "services/ressources/GenresRessource.h"
#include "services/ressources/RefusService.h"
#include "services/ressources/ServicesPartitions.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

// Copies of a class are named "<name> - Copie de", then "<name> - Copie de (2)"…
constexpr int32_t TailleMaxiNomCopie = 30;
// Bounds the retry loop of Dupliquer, through NomCopieEssaisEpuises.
constexpr int32_t EssaisMaxiNomCopie = 100;
// Connection passwords drawn when the publication settings give no length.
constexpr int32_t LongueurMotDePasseParDefaut = 8;

} // namespace

// Registers the service only when the interface has no proxy yet, so an existing registration is
// not doubled.
void TServiceRessource::DefinirProxies()
{
    if (!FListeProxies->ProxyRecense(IServiceRessource::IID))
        EnregistrerServiceLocal(IServiceRessource::IID);
}

// Answers 0 for a resource without a partition; DetenteurCle relies on this to match such
// resources with APartition at 0.
uint32_t TServiceRessource::PartitionDeRessource(uint32_t ARessource)
{
    return FBaseXiOV->XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ARessource);
}

// Returns the number of the resource that already holds this key, or 0 when the key is free.
// AHormis leaves one resource out of the search, so that a resource can be tested without finding
// itself.
uint32_t TServiceRessource::DetenteurCle(TypeGenreRessource AGenre, const QString& ANom, const QString& APrenom,
                                         const QString& ACode, uint32_t APartition, uint32_t AHormis)
{
    // A part's key is held within its partition: its own few parts are read, not every part of
    // that name in the base (each promotion's "G1"), the texts compared as the index compares them.
    if (APartition != 0) {
        TypeRessource r;
        for (const uint32_t n : FBaseXiOV->XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(APartition))
            if (n != AHormis && FBaseXiOV->XiRessource()->TryGet(n, r) && r.Genre == AGenre && CompareTextFr(r.Nom, ANom) == 0 &&
                CompareTextFr(r.Prenom, APrenom) == 0 && CompareTextFr(r.Code, ACode) == 0)
                return n;
        return 0;
    }
    TypeRessource masque;
    masque.Genre = AGenre;
    masque.Nom = ANom;
    masque.Prenom = APrenom;
    masque.Code = ACode;
    // Only resources outside a partition are compared here. A part with the same texts but
    // attached to a partition is found by the index and passed over, since its key counts only
    // within that partition.
    for (uint32_t n : FBaseXiOV->XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 4))
        if (n != AHormis && PartitionDeRessource(n) == APartition)
            return n;
    return 0;
}

uint32_t TServiceRessource::MereDeRessource(uint32_t ARessource)
{
    return FBaseXiOV->RequetesRessources()->NumeroMere(ARessource);
}

bool TServiceRessource::IlYADesElevesEnCommun(uint32_t ARessource1, uint32_t ARessource2)
{
    return FBaseXiOV->RequetesEleves()->IlYADesEtudiantsEnCommun(ARessource1, ARessource2, 0);
}

// Both ends must exist, and the resource must be a part of a class, before the link is written.
// Existence is tested first because the genre can only be read from a record that was found.
void TServiceRessource::CreerRelationRessourcePartition(uint32_t ARessource, uint32_t APartition)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    TypeRessource r;
    if (!ressources->TryGet(ARessource, r) || !FBaseXiOV->XiPartition()->Existe(APartition)) {
        // The number reported is the missing one: the resource's if it does not exist, otherwise
        // the partition's.
        IPtr<IResultat> e(CreerPartage<TResultatBaseArticleInexistant>(
            nullptr, ressources, ressources->Existe(ARessource) ? APartition : ARessource));
        e->DeclencherException();
    }
    if (!EstPartieDeClasse(r.Genre))
        Refuser<TResultatBaseContexteIncorrect>();
    TypeRelationRessourcePartition relation;
    relation.NumeroRessource = ARessource;
    relation.NumeroPartition = APartition;
    FBaseXiOV->XiRelationRessourcePartition()->CreerCS(relation);
}

// Runs one action on a list of resources as a modification. AOption is handed on to the common
// table operation, so callers supply only the work for one number.
IPtr<IResultat> TServiceRessource::Tableau(const TTableauNumeros& ANumeros, TypeOptionOperationTableau AOption,
                                           const std::function<void(uint32_t)>& AElement)
{
    return ExecuterOperationTableau(*this, FBaseXiOV->XiRessource(), ANumeros, TypeGenreOperationTableau::Modification,
                                    AOption, AElement);
}

// The ordinary creation: a key already held is refused. CreerRessourceSelonDoublon does the work
// for both policies.
void TServiceRessource::CreerRessource(uint8_t AGenreRessource, const QString& ACode, const QString& ANom,
                                       const QString& APrenom, uint32_t ANumeroPartition, bool ACreerRelationsTDs,
                                       uint32_t AEffectif, bool AEstArticleVide, int32_t AApportAnnuel,
                                       uint32_t& ANumeroCree)
{
    CreerRessourceSelonDoublon(TypeDoublonRessource::Refuse, AGenreRessource, ACode, ANom, APrenom, ANumeroPartition,
                               ACreerRelationsTDs, AEffectif, AEstArticleVide, AApportAnnuel, ANumeroCree);
}

// Checks the rights and the key, fills the record, creates it, then creates what depends on it:
// quotas, labels, intervals, first partition and links. Those need the new number, hence the
// order, and the transaction keeps a failure among them from leaving a half-built resource.
void TServiceRessource::CreerRessourceSelonDoublon(TypeDoublonRessource ADoublon, uint8_t AGenreRessource,
                                                   const QString& ACode, const QString& ANom, const QString& APrenom,
                                                   uint32_t ANumeroPartition, bool ACreerRelationsTDs,
                                                   uint32_t AEffectif, bool AEstArticleVide, int32_t AApportAnnuel,
                                                   uint32_t& ANumeroCree)
{
    const auto genre = TypeGenreRessource(AGenreRessource);
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    // Trimmed, a pasted tab or line break blanked; a teacher, room, class or group the user
    // creates has a name (a part may wait for its partition's).
    const QString nom = NomSaisi(ANom);
    const QString prenom = NomSaisi(APrenom);
    ExecuterDansTransaction(*this, true, [&] {
        VerifierDroit(Droits(), DroitRessource(genre, TypeActionArticle::Creation));
        const bool partie = EstPartieDeClasse(genre);
        if (!partie && !AEstArticleVide && nom.isEmpty())
            Refuser<TResultatBaseNomObligatoire>();
        // A named or coded part needs a partition, because its key is held there. Without one,
        // only a part with neither name nor code passes.
        if (partie && ANumeroPartition == 0 && (!ACode.isEmpty() || !nom.isEmpty()))
            Refuser<TResultatBaseCreationImpossible>();
        // The trimmed names are compared, so "G1 " collides with an existing "G1" in the same
        // partition.
        if (ADoublon == TypeDoublonRessource::Refuse && DetenteurCle(genre, nom, prenom, ACode, ANumeroPartition) != 0)
            Refuser<TResultatBaseCleDejaTenue>();

        // Stays 0 when the resource is not a part or its partition is unknown; the calendar and
        // the links below depend on it.
        uint32_t classe = 0;
        TypePartition partition;
        if (partie && ANumeroPartition != 0 && FBaseXiOV->XiPartition()->TryGet(ANumeroPartition, partition))
            classe = partition.NumeroClasse;
        TypeRessource r;
        ressources->InitialiserRessource(r, genre);
        // The default calendar gives way to the mother class's for a part, so that both follow the
        // same one. It is stored only for classes and parts.
        uint32_t calendrier = FBaseXiOV->XiCalendrier()->NumeroDuCalendrierParDefaut();
        TypeRessource mere;
        if (classe != 0 && ressources->TryGet(classe, mere))
            calendrier = mere.NumeroCalendrier;
        // For the other genres AEffectif is ignored.
        if (genre == TypeGenreRessource::Classe || genre == TypeGenreRessource::Salle)
            r.EffectifSaisi = AEffectif;
        // In CFA mode AApportAnnuel is ignored and the service keeps its initial value;
        // ModifierStatut takes it from the statute instead.
        if (genre == TypeGenreRessource::Professeur && !FBaseXiOV->ParametresConfiguration()->FActivationCFA)
            r.QuotiteService = AApportAnnuel;
        r.Code = ACode;
        r.Nom = nom;
        r.Prenom = prenom;
        if (genre == TypeGenreRessource::Classe || partie)
            r.NumeroCalendrier = calendrier;
        // A teacher needs an account from the start: the login is made unique from the name, and
        // the password is drawn at random with the length from the publication settings, or 8 when
        // they give 0.
        if (genre == TypeGenreRessource::Professeur) {
            r.IdentifiantConnexion = ressources->StrIdentifiantConnexionUniqueDeProfesseur(nom);
            const uint32_t longueur = FBaseXiOV->XiPublicationSurInternet()->GetLongueurMotDePasseProfesseur();
            r.MotDePasse = TCustomCodage::GetRandomString(
                longueur == 0 ? LongueurMotDePasseParDefaut : int32_t(longueur), true, true, true);
        }
        ANumeroCree = ressources->CreerCS(r);
        // The number is kept apart from the variable below, which receives the numbers of the
        // dependent records.
        const uint32_t n = ANumeroCree;
        // A non-empty name guarantees a partition here, since the refusal above has excluded the
        // other case. An unnamed part does not get this link.
        if (partie && !nom.isEmpty())
            CreerRelationRessourcePartition(n, ANumeroPartition);
        // An empty article is the bare record: no quotas, label, intervals or links.
        if (AEstArticleVide)
            return;

        uint32_t cree = 0;
        // The dependent record varies with the genre. Quotas and room labels go through
        // neighbouring services and are skipped when these are not registered; a teacher's missing
        // quotas are created later, on their first change.
        if (genre == TypeGenreRessource::Professeur) {
            if (IPtr<IServiceProfesseur> profs = ServiceRecense<IServiceProfesseur>(FListeProxies))
                profs->AjouterQuotites(n, cree);
        } else if (genre == TypeGenreRessource::Classe || partie) {
            AjouterLibelleClasse(n, QString(), true, cree);
        } else if (genre == TypeGenreRessource::Salle) {
            if (IPtr<IServiceSalle> salles = ServiceRecense<IServiceSalle>(FListeProxies))
                salles->AjouterLibelleSalle(n, QString(), true, cree);
        }
        // A new resource starts with the intervals of its genre's empty article. Dupliquer erases
        // them again to put the source's in their place.
        CopierIntervallesRessource(ressources->NumeroArticleVide(genre), n);
        // A class starts with one partition, created without a name.
        if (genre == TypeGenreRessource::Classe)
            DonnerServicePartition(FListeProxies)->Creer(QString(), n, cree);
        CreerRelationAvecSoiMeme(n, false);
        // A part is linked to its class first, then, for a TD and on request, to the TDs of the
        // class's other partitions.
        if (partie && ANumeroPartition != 0 && classe != 0) {
            CreerRelationRessources(classe, n, cree, false);
            if (genre == TypeGenreRessource::TD && ACreerRelationsTDs) {
                // Those of the part's own partition are left out, as are options. If the new TD is
                // in partition 5 and partition 6 holds TDs 21 and 22 and option 23, the list is 21
                // and 22.
                TTableauNumeros autres;
                for (uint32_t p : FBaseXiOV->XiPartition()->NumerosArticlesDeClasseNumero(classe))
                    if (p != ANumeroPartition)
                        for (uint32_t td : FBaseXiOV->XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(p))
                            if (ressources->GenreRessourceNumero(td) == TypeGenreRessource::TD)
                                autres.push_back(td);
                uint32_t nbLiens = 0;
                if (!autres.empty())
                    AjouterLiensAvecTableau(autres, n, nbLiens, false, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
            }
            (void)TPartition::CouleursPartitionsDeClasse(*FBaseXiOV, classe);
        }
    });
}

// Copies a class or a part through the ordinary creation, then replaces what creation set by
// default with the source's data. ANumeroPartition is the partition that receives the copy of a
// part.
void TServiceRessource::Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree)
{
    // Stays 0 if the duplication fails; the number is given only as the last step.
    ANumeroCree = 0;
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    ExecuterDansTransaction(*this, true, [&] {
        const TypeRessource source = ressources->Get(ANumeroRessource);
        // The right required depends on the source, and genres other than a class or a part are
        // refused.
        if (source.Genre == TypeGenreRessource::Classe)
            VerifierDroit(Droits(), &TypeDroitsFonctionnels::CreationDeDiplome);
        else if (EstPartieDeClasse(source.Genre))
            VerifierDroit(Droits(), &TypeDroitsFonctionnels::CreationDeTD);
        else
            Refuser<TResultatBaseContexteIncorrect>();

        TNomCopie copie;
        QString nom = source.Nom;
        // A class takes a copy name at once, as its own is held by the source. A part first tries
        // its own name, which may be free in the target partition: "G1" can be copied as "G1"
        // elsewhere and needs a copy name only when that is refused.
        if (source.Genre == TypeGenreRessource::Classe) {
            copie.InitialiserNomCopie(source.Nom, QString(), QString(), TailleMaxiNomCopie, EssaisMaxiNomCopie, false);
            copie.NomCopieSuivant(nom);
        } else {
            copie.InitialiserNomCopie(source.Nom, QString(), QString(), TailleMaxiNomCopie, EssaisMaxiNomCopie, false);
        }
        // Each refused name moves on to the next copy name; when none is left the last refusal
        // ends the duplication, and everything it did is undone with the transaction.
        uint32_t cree = 0;
        for (;;) {
            try {
                // The headcount is passed as 0, so a copied class does not take over the source's
                // entered headcount. The TD links are requested.
                CreerRessource(uint8_t(source.Genre), source.Code, nom, source.Prenom, ANumeroPartition, true, 0, false,
                               0, cree);
                break;
            } catch (const Exception&) {
                // Any exception leads here, not only a key already held. An unnamed source has no
                // name to vary, so its first refusal is final.
                if (source.Nom.isEmpty() || copie.NomCopieEssaisEpuises())
                    throw;
            }
            copie.NomCopieSuivant(nom);
        }

        // Creation has already put the empty article's intervals in place; they go before the
        // source's are copied, so that the two sets do not mix.
        EffacerIntervallesRessource(cree);
        CopierIntervallesRessource(ANumeroRessource, cree);
        // Read back after creation, because the whole record is rewritten: starting from the
        // source would overwrite the copy's name with the original.
        TypeRessource r = ressources->Get(cree);
        r.MaxHeuresJour = source.MaxHeuresJour;
        r.MaxHeuresHebdo = source.MaxHeuresHebdo;
        r.NumeroCalendrier = source.NumeroCalendrier;
        r.HorsEnseignement = source.HorsEnseignement;
        r.LiensSelonEleves = source.LiensSelonEleves;
        ressources->ModifierCS(cree, r);
        // Errors here are handled with the continuing option, unlike the TD links at creation,
        // which use the cancelling one.
        if (IPtr<IServiceRessourceCursus> cursus = ServiceRecense<IServiceRessourceCursus>(FListeProxies))
            cursus->AffecterLesCursusDeLaRessource(ANumeroRessource, cree, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        // The source's partitions are duplicated onto the new class, and the colours are worked
        // out afterwards, once they all exist. For a part, the colours of its mother class are
        // redone instead.
        if (source.Genre == TypeGenreRessource::Classe) {
            const IPtr<IServicePartition> partitions = DonnerServicePartition(FListeProxies);
            for (uint32_t p : FBaseXiOV->XiPartition()->NumerosArticlesDeClasseNumero(ANumeroRessource)) {
                uint32_t nouvelle = 0;
                partitions->DupliquerPourLaClasse(p, cree, nouvelle);
            }
            (void)TPartition::CouleursPartitionsDeClasse(*FBaseXiOV, cree);
        } else if (const uint32_t classe = FBaseXiOV->XiRelationRessourcePartition()->NumeroClasseMere(cree)) {
            (void)TPartition::CouleursPartitionsDeClasse(*FBaseXiOV, classe);
        }
        ANumeroCree = cree;
    });
}

namespace {

// The name or code of the counter-th resource from its pattern: the counter, two digits under
// 10, in place of the "##" marker, else in front. AMaxi limits the text in front of the
// counter when there is no marker.
bool ConstruireAvecCompteur(const QString& ABase, uint32_t ACompteur, bool ALimiter, QString& AResultat)
{
    // 7 becomes "07", while 12 and 100 stay as they are.
    const QString compteur = ACompteur < 10 ? QStringLiteral("0") + QString::number(ACompteur) : QString::number(ACompteur);
    const qsizetype marqueur = ABase.indexOf(QStringLiteral("##"));
    // Only the first marker is replaced: "Gr ## A" with 7 gives "Gr 07 A".
    if (marqueur >= 0) {
        // Up to 99 the counter takes exactly the room of the marker and the length does not
        // change. From 100 on it is longer: a pattern of 28 characters gives 28 + 3 = 31, over 30,
        // and the answer is false, which ends the search for a name.
        if (ALimiter && ACompteur >= 100 && ABase.size() + compteur.size() > TailleMaxiNomCopie)
            return false;
        AResultat = ABase.left(marqueur) + compteur + ABase.mid(marqueur + 2);
        return true;
    }
    // Without a marker, a text that is not limited is returned unchanged and carries no counter:
    // the code "TD" stays "TD" for the whole series.
    if (!ALimiter) {
        AResultat = ABase;
        return true;
    }
    // The text is cut, never the counter, so that names in a series stay distinct: 29 characters
    // with 12 give "12" followed by the first 28.
    if (ACompteur >= 10 && ABase.size() + compteur.size() > TailleMaxiNomCopie)
        AResultat = compteur + ABase.left(TailleMaxiNomCopie - compteur.size());
    else
        AResultat = compteur + ABase;
    return true;
}

} // namespace

// ATD chooses the genre and also asks for the links to the other TDs of the class; an option gets
// neither these links nor the exclusion from the counts.
void TServiceRessource::CreerUnTD(uint32_t APartition, const QString& ANom, const QString& ACode, bool ATD,
                                  bool AHorsDecomptes, uint32_t& ANumeroCree)
{
    CreerRessource(uint8_t(ATD ? TypeGenreRessource::TD : TypeGenreRessource::Option), ACode, ANom, QString(),
                   APartition, ATD, 0, false, 0, ANumeroCree);
    if (ATD && AHorsDecomptes) {
        TypeRessource r = FBaseXiOV->XiRessource()->Get(ANumeroCree);
        // The TD service makes the change when it is registered. Otherwise the flag is written
        // directly, and only if it is not already set.
        if (IPtr<IServiceTD> tds = ServiceRecense<IServiceTD>(FListeProxies))
            tds->ModifierHorsEnseignement(ANumeroCree, true);
        else if (!r.HorsEnseignement) {
            r.HorsEnseignement = true;
            FBaseXiOV->XiRessource()->ModifierCS(ANumeroCree, r);
        }
    }
}

// Creates ANombreACreer resources in each known partition of the list. Failures are handed to a
// collector with AOption, and the numbers created are returned alongside its result.
IPtr<IResultat> TServiceRessource::CreationAutomatiqueTDOptions(
    bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition, bool AHorsDecomptesHoraires,
    const QString& AModeLeCode, const QString& AModeLeNom, uint32_t ANombreACreer,
    const TTableauNumeros& ATableauPartitions, bool ACreerTD, int32_t ATailleMaxDiplEtPart,
    TypeOptionOperationTableau AOption, TTableauNumeros& ATableauResultat)
{
    // A set, so the numbers are returned in ascending order rather than in order of creation.
    std::set<uint32_t> crees;
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    const IPtr<IEditionResultatOperationTableau> collecteur =
        CreerCollecteurTableau(TypeGenreOperationTableau::Modification, ressources);
    for (uint32_t p : ATableauPartitions) {
        TypePartition partition;
        // An unknown partition is passed over without an entry in the result.
        if (!FBaseXiOV->XiPartition()->TryGet(p, partition))
            continue;
        TypeRessource classe;
        ressources->TryGet(partition.NumeroClasse, classe);
        QString baseNom;
        // With a limit of 4, the class "Terminale", the partition "Langue" and the pattern "G##"
        // give "Term Lang G##", hence "Term Lang G01" for the first. The partition's name is used
        // for TDs only.
        if (AAvecNomPromo)
            baseNom += classe.Nom.left(ATailleMaxDiplEtPart) + QLatin1Char(' ');
        if (AAvecNomPartition && ACreerTD)
            baseNom += partition.Nom.left(ATailleMaxDiplEtPart) + QLatin1Char(' ');
        baseNom += AModeLeNom;
        QString baseCode = AModeLeCode;
        if (AAvecCodePromo) {
            QString codeClasse = classe.Code;
            // The class code is shortened, not the pattern, which may hold the marker. The floor
            // at 0 matters because left() returns the whole text for a negative length.
            if (codeClasse.size() + 1 + AModeLeCode.size() >= 16)
                codeClasse = codeClasse.left(std::max<qsizetype>(0, 16 - AModeLeCode.size()));
            baseCode = codeClasse + QLatin1Char(' ') + AModeLeCode;
        }
        // Numbering starts again at 1 for each partition, since names need to be unique only
        // within one.
        uint32_t compteur = 0;
        for (uint32_t i = 0; i < ANombreACreer; ++i) {
            ++compteur;
            QString nom, code;
            try {
                bool construit = ConstruireAvecCompteur(baseNom, compteur, true, nom);
                // Names already taken are jumped over and do not count towards the number asked
                // for: with "G02" present, asking for two gives "G01" and "G03".
                while (construit && FBaseXiOV->RequetesClasses()->IlExisteUneRessourceDeNomEtPartition(nom, p))
                    construit = ConstruireAvecCompteur(baseNom, ++compteur, true, nom);
                if (!construit || nom.isEmpty())
                    Refuser<TResultatBaseCreationImpossible>();
                // Uses the counter reached for the name, so that name and code carry the same
                // number.
                ConstruireAvecCompteur(baseCode, compteur, false, code);
            } catch (Exception& e) {
                collecteur->TraiterException(e, p, AOption);
                // Once no name can be built, going on with this partition is pointless, but the
                // next one is still tried. A refused creation, below, does not stop the series:
                // the next counter follows.
                break;
            }
            try {
                uint32_t n = 0;
                CreerUnTD(p, nom, code, ACreerTD, AHorsDecomptesHoraires, n);
                crees.insert(n);
                // Successes are recorded under the new resource's number, failures under the
                // partition's, as no resource exists then.
                collecteur->AjouterSucces(n);
            } catch (Exception& e) {
                collecteur->TraiterException(e, p, AOption);
            }
        }
    }
    ATableauResultat.assign(crees.begin(), crees.end());
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

// Gives the verdict of the first test that applies: 4 for the same resource twice or an unknown
// one, 1 when either is neither a class nor a part, 2 when at least one is a class and both have
// the same mother, 0 otherwise.
uint8_t TServiceRessource::VerdictLienPartieParDefaut(uint32_t ARessource1, uint32_t ARessource2)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    TypeRessource r1, r2;
    if (ARessource1 == ARessource2 || !ressources->TryGet(ARessource1, r1) || !ressources->TryGet(ARessource2, r2))
        return 4;
    const auto classeOuPartie = [](TypeGenreRessource g) { return g == TypeGenreRessource::Classe || EstPartieDeClasse(g); };
    if (!classeOuPartie(r1.Genre) || !classeOuPartie(r2.Genre))
        return 1;
    // Two parts of the same class do not match here, since one of the two must be the class
    // itself; they get 0.
    if ((r1.Genre == TypeGenreRessource::Classe || r2.Genre == TypeGenreRessource::Classe) &&
        MereDeRessource(ARessource1) == MereDeRessource(ARessource2))
        return 2;
    return 0;
}

} // namespace orv

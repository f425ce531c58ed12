/*
 * Sets up two linked bases for exercising the stored reference tables. TBaseReferentielEssai owns
 * both, hands the in-memory base to the stored one, and publishes a single service object under
 * seven interface identifiers through a proxy list attached to the in-memory base. Bytes enter
 * through LireArticles or RelireTable and leave through EcrireTable, which all look the stored
 * table up by name. The service object and the fixture's own helpers write into the same in-memory
 * tables, so each sees what the other created. Construction goes from the in-memory base to the
 * stored base and then the services; destruction first cuts the link to the proxies, then releases
 * the stored base before the one it points to.
 */
#pragma once
// Test helpers of the stored reference tables: an in-memory base holding the reference tables
// with the tables they refer to (user copies, subjects, resources, courses, students, cursus...),
// its stored base registering the reference tables in one format version (the other tables only
// number their idents), and stand-ins of the reference-data services that create through the
// tables, or raise for a name listed in Refus.
//
//   TBaseReferentielEssai b(V(9, 0, 0));
//   IPtr<IErreur> e = b.BaseXi->GererArticlesInitiaux(nullptr, false);   // a new base
//   IPtr<IErreur> l = b.LireArticles("SITE", octets, 2);

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/acces/ServicesOV.h"
#include "data/testing/BaseNetEssai.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseFichierEssai.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/sql/TranslateurCle.h"
#include "domain/cours/Administre.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/JourFerie.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/testing/ReferentielEssai.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "storage/testing/ArticlesNetEssai.h"
#include "storage/testing/OctetsStockesEssai.h"
#include "storage/testing/VersionsEssai.h"
#include "storage/referentiel/ApportMatiere.h"
#include "storage/referentiel/NetCalendrier.h"
#include "storage/referentiel/NetEtablissement.h"
#include "storage/referentiel/NetFamille.h"
#include "storage/referentiel/NetLibellesRessources.h"
#include "storage/referentiel/NetPartition.h"
#include "storage/referentiel/NetRelationProfesseurDiplome.h"
#include "storage/referentiel/NetSite.h"
#include "storage/referentiel/NetStatutProfesseur.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/SousFamille.h"
#include "timetable/tables/TrajetSite.h"

#include <QSet>

#include <cstring>
#include <memory>

namespace orv::test {

// --- stored bytes written by hand ---------------------------------------------------------------

inline const QByteArray Canary = QByteArrayLiteral("ArTi");

// --- the in-memory base -------------------------------------------------------------------------

class TBaseXiReferentielEssai : public TBaseXi
{
public:
    // Only stores the user. Tables are made in the overrides below because a virtual call made
    // from the TBaseXi constructor would not reach this class.
    TBaseXiReferentielEssai(uint32_t ARang, IGestionUtilisateurConnecte* AConnecte)
        : TBaseXi(ARang), FConnecte(AConnecte)
    {
    }

    // These members are plain pointers for direct use by tests and by the service object. They
    // stay null until InstancierParametresBase and InstancierTables fill them, and they must not
    // be deleted by a test or used once the base is released.
    TParametresTemps* Temps = nullptr;
    TParametresConfiguration* Configuration = nullptr;
    TParametresStatutProfesseur* StatutsEns = nullptr;
    TXiCopieUtilisateur* Copies = nullptr;
    TXiCopieGroupeUtilisateur* CopiesGroupes = nullptr;
    TXiCalendrier* Calendriers = nullptr;
    TXiJourFerie* JoursFeries = nullptr;
    TXiStatutProfesseur* Statuts = nullptr;
    TXiSite* Sites = nullptr;
    TXiTrajetSite* Trajets = nullptr;
    TXiMatiere* Matieres = nullptr;
    TXiTypologieCours* Types = nullptr;
    TXiEleve* Eleves = nullptr;
    TXiRessource* Ressources = nullptr;
    TXiCours* Cours = nullptr;
    TXiCursus* Cursus = nullptr;
    TXiModule* Modules = nullptr;
    TXiRelationCursusModule* CursusModules = nullptr;
    TXiRessourceCursus* RessourcesCursus = nullptr;
    TXiLibelleMatiereCursus* LibellesMatieres = nullptr;
    TXiMatiereCursus* MatieresCursus = nullptr;
    TXiApportCursus* Apports = nullptr;
    TXiPersonnalisationCursus* Personnalisations = nullptr;
    TXiFamille* Familles = nullptr;
    TXiSousFamille* SousFamilles = nullptr;
    TXiRelationFamille* Appartenances = nullptr;
    TXiPartition* Partitions = nullptr;
    TXiLiensPartie* Liens = nullptr;
    TXiLibelleClasse* LibellesClasses = nullptr;
    TXiLibelleSalle* LibellesSalles = nullptr;
    TXiRelationProfesseurDiplome* Diplomes = nullptr;
    TXiGenreEtablissement* Genres = nullptr;
    TXiEtablissement* Etablissements = nullptr;

protected:
    // Has to run before InstancierTables, which passes these three pointers by value to table
    // constructors; a table built earlier would keep a null.
    void InstancierParametresBase() override
    {
        // The downcast is valid because the object returned is the one just created with that
        // exact type; the creating type and the cast type must change together.
        Temps = static_cast<TParametresTemps*>(AjouterParametresBase(Creer<TParametresTemps>()));
        Configuration = static_cast<TParametresConfiguration*>(AjouterParametresBase(Creer<TParametresConfiguration>()));
        StatutsEns =
            static_cast<TParametresStatutProfesseur*>(AjouterParametresBase(Creer<TParametresStatutProfesseur>()));
    }
    // The order follows the dependencies: a table receives pointers to the tables it refers to, so
    // those come first. Apports needs MatieresCursus and Types, and MatieresCursus in turn needs
    // Cursus, LibellesMatieres, Matieres and Modules. Moving a line above one it depends on still
    // compiles when the dependency is a member, but passes its initial null.
    void InstancierTables() override
    {
        Copies = AjouterTable(FairePossede<TXiCopieUtilisateur>(FConnecte));
        CopiesGroupes = AjouterTable(FairePossede<TXiCopieGroupeUtilisateur>());
        // Tables held in local variables serve only as arguments to later tables. Give one a
        // member, as for Copies, if a test has to reach it.
        auto* pays = AjouterTable(FairePossede<TXiPays>());
        auto* lieux = AjouterTable(FairePossede<TXiLieu>(pays));
        auto* civilites = AjouterTable(FairePossede<TXiCivilite>());
        auto* provinces = AjouterTable(FairePossede<TXiProvince>());
        auto* modalites = AjouterTable(FairePossede<TXiModaliteAdmission>());
        Calendriers = AjouterTable(FairePossede<TXiCalendrier>(Copies));
        JoursFeries = AjouterTable(FairePossede<TXiJourFerie>());
        Eleves = AjouterTable(FairePossede<TXiEleve>(FConnecte, Configuration, civilites, Copies, lieux, modalites,
                                                     pays, provinces));
        Familles = AjouterTable(FairePossede<TXiFamille>(Configuration, Copies));
        SousFamilles = AjouterTable(FairePossede<TXiSousFamille>(Configuration, Familles));
        Types = AjouterTable(FairePossede<TXiTypologieCours>(Temps));
        Matieres = AjouterTable(FairePossede<TXiMatiere>(FConnecte, Copies));
        Cursus = AjouterTable(FairePossede<TXiCursus>(Copies));
        Modules = AjouterTable(FairePossede<TXiModule>(Copies));
        Statuts = AjouterTable(FairePossede<TXiStatutProfesseur>());
        Sites = AjouterTable(FairePossede<TXiSite>());
        Trajets = AjouterTable(FairePossede<TXiTrajetSite>(Sites));
        auto* ponderations = AjouterTable(FairePossede<TXiPonderation>());
        auto* regroupements = AjouterTable(FairePossede<TXiRegroupementCours>());
        auto* memos = AjouterTable(FairePossede<TXiMemoCours>());
        // Needs the calendars, sites and statuses as well as the local tables above, and is itself
        // required by partitions, links, class and room labels, courses, family memberships,
        // cursus resources and diplomas, which fixes its place in the middle of the list.
        Ressources = AjouterTable(FairePossede<TXiRessource>(FConnecte, Configuration, StatutsEns, Calendriers,
                                                             civilites, Copies, lieux, pays, provinces, Sites,
                                                             Statuts));
        Partitions = AjouterTable(FairePossede<TXiPartition>(Ressources));
        Liens = AjouterTable(FairePossede<TXiLiensPartie>(Ressources));
        LibellesClasses = AjouterTable(FairePossede<TXiLibelleClasse>(Ressources));
        Cours = AjouterTable(FairePossede<TXiCours>(Temps, Copies, Matieres, memos, ponderations, regroupements,
                                                       Ressources, Sites, Types));
        // Refers to eight tables, of which Cours is the last to be created, so it cannot move
        // above that line.
        Appartenances = AjouterTable(FairePossede<TXiRelationFamille>(Cours, Cursus, Eleves, Familles, Matieres,
                                                                         Modules, Ressources, SousFamilles));
        LibellesMatieres = AjouterTable(FairePossede<TXiLibelleMatiereCursus>());
        MatieresCursus = AjouterTable(FairePossede<TXiMatiereCursus>(Cursus, LibellesMatieres, Matieres, Modules));
        Apports = AjouterTable(FairePossede<TXiApportCursus>(MatieresCursus, Types));
        RessourcesCursus = AjouterTable(FairePossede<TXiRessourceCursus>(Calendriers, Cursus, Ressources));
        Personnalisations = AjouterTable(FairePossede<TXiPersonnalisationCursus>(Apports, RessourcesCursus));
        LibellesSalles = AjouterTable(FairePossede<TXiLibelleSalle>(Ressources));
        Genres = AjouterTable(FairePossede<TXiGenreEtablissement>());
        Etablissements = AjouterTable(FairePossede<TXiEtablissement>(Genres));
        CursusModules = AjouterTable(FairePossede<TXiRelationCursusModule>(Cursus, Modules));
        Diplomes = AjouterTable(FairePossede<TXiRelationProfesseurDiplome>(Ressources));
    }
    // Associates a pair, the enumeration's type information and one of its values, with the table
    // holding articles of that kind. It reads the members filled by InstancierTables, so running
    // it earlier would declare null tables.
    void InstancierInfoParGenre() override
    {
        InfoParGenre()->Declarer(TypeInfoGenreModifiant(), uint32_t(TypeGenreModifiant::dmUtilisateur), Copies);
        InfoParGenre()->Declarer(TypeInfoGenreModifiant(), uint32_t(TypeGenreModifiant::dmRessource), Ressources);
        InfoParGenre()->Declarer(TypeInfoGenreAdministre(), uint32_t(TypeGenreAdministre::Grp), CopiesGroupes);
        // Copies is declared twice, under a value of each enumeration. The type information keeps
        // the two apart even if their numeric values are equal.
        InfoParGenre()->Declarer(TypeInfoGenreAdministre(), uint32_t(TypeGenreAdministre::User), Copies);
    }

private:
    // Not owned. The fixture's Connecte must outlive this base, which its position as first member
    // ensures.
    IGestionUtilisateurConnecte* FConnecte;
};

// A table of the base without a stored class: it only numbers its idents.
inline TypeEnregistrementNetXi EnregistrementSansDispositionRef(const char* ANom, TClasse AClasse)
{
    // Only the name and the class differ from one such table to another. The name is decoded as
    // Latin-1, which suits the plain letters used below.
    return {QString::fromLatin1(ANom), QString(), true, AClasse, {0, 0, 0, 0}, {}, nullptr, nullptr};
}

// The tables of the stored base, in the registration order of the timetable base.
inline std::vector<TypeEnregistrementNetXi> EnregistrementsReferentielEssai()
{
    // CreerNetDonnees walks this list from first to last, so the position of an entry is its
    // registration order. A table added to InstancierTables is not registered by that alone; it
    // also needs an entry here.
    return {EnregistrementSansDispositionRef("COPIEUTILISATEUR", MetaClasseDe<TXiCopieUtilisateur>()),
            EnregistrementCalendrier(),
            EnregistrementJourFerie(),
            EnregistrementSansDispositionRef("ELEVE", MetaClasseDe<TXiEleve>()),
            EnregistrementFamille(),
            EnregistrementSousFamille(),
            EnregistrementSansDispositionRef("TYPOLOGIECOURS", MetaClasseDe<TXiTypologieCours>()),
            EnregistrementSansDispositionRef("MATIERE", MetaClasseDe<TXiMatiere>()),
            EnregistrementSansDispositionRef("CURSUS", MetaClasseDe<TXiCursus>()),
            EnregistrementSansDispositionRef("MODULE", MetaClasseDe<TXiModule>()),
            EnregistrementStatutProfesseur(),
            EnregistrementSite(),
            EnregistrementTrajetSite(),
            EnregistrementSansDispositionRef("RESSOURCE", MetaClasseDe<TXiRessource>()),
            EnregistrementPartition(),
            EnregistrementLiensPartie(),
            EnregistrementLibelleClasse(),
            EnregistrementSansDispositionRef("COURS", MetaClasseDe<TXiCours>()),
            EnregistrementRelationFamille(),
            EnregistrementLibelleSalle(),
            EnregistrementGenreEtablissement(),
            EnregistrementEtablissement(),
            EnregistrementRelationProfesseurDiplome(),
            EnregistrementSansDispositionRef("LIBELLEMATIERECURSUS", MetaClasseDe<TXiLibelleMatiereCursus>()),
            EnregistrementSansDispositionRef("MATIERECURSUS", MetaClasseDe<TXiMatiereCursus>()),
            EnregistrementSansDispositionRef("APPORTCURSUS", MetaClasseDe<TXiApportCursus>()),
            EnregistrementSansDispositionRef("RESSOURCECURSUS", MetaClasseDe<TXiRessourceCursus>()),
            EnregistrementSansDispositionRef("PERSONNALISATIONCURSUS", MetaClasseDe<TXiPersonnalisationCursus>()),
            EnregistrementSansDispositionRef("RELATIONCURSUSMODULE", MetaClasseDe<TXiRelationCursusModule>()),
            EnregistrementApportMatiere(),
            EnregistrementRelationApportPeriode()};
}

// Differs from its parent in two points only: the version it writes and the tables it registers.
// The inherited constructors let the fixture build it with the parent's arguments.
class TNetBaseReferentielEssai : public TNetBaseMonoFichier
{
public:
    using TNetBaseMonoFichier::TNetBaseMonoFichier;

    // The version is obtained without any argument, so the AVersion given to the fixture plays no
    // part in this choice. Keep that in mind when a test writes a table and reads it back.
    TypeVersion GetVersionEcriture() override { return test::VersionEcritureEssai(); }
    void CreerNetDonnees() override
    {
        // The parent's own data is created first, so the reference tables are added after it.
        TNetBaseMonoFichier::CreerNetDonnees();
        // The returned vector is a temporary that the range-based loop keeps alive until its end,
        // so the reference e remains valid throughout the body.
        for (const TypeEnregistrementNetXi& e : EnregistrementsReferentielEssai())
            InstancierNetXi(*this, e);
    }
};

// --- the services -------------------------------------------------------------------------------

class TServicesReferentielEssai : public TObjetInterfacable,
                                  public virtual IServiceStatutProfesseur,
                                  public virtual IServiceFamille,
                                  public virtual IServiceSousFamille,
                                  public virtual IServiceGenreEtablissement,
                                  public virtual IServiceEtablissement,
                                  public virtual IServiceCalendrier,
                                  public virtual IServiceSite
{
public:
    // ABase is borrowed, and its table pointers are read at call time. The service must not be
    // called once the fixture has released BaseXi.
    explicit TServicesReferentielEssai(TBaseXiReferentielEssai* ABase) : FBase(ABase) {}
    // Repeats the seven service interfaces from the base list. A service added to this class also
    // needs a Declarer call in the fixture's constructor, otherwise it is not published in the
    // proxy list.
    ORV_INTERFACES(TObjetInterfacable, IServiceStatutProfesseur, IServiceFamille, IServiceSousFamille,
                   IServiceGenreEtablissement, IServiceEtablissement, IServiceCalendrier, IServiceSite)

    // Statuses.
    void Creer(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3, uint32_t& ANumero) override
    {
        // The check comes before any access to the table, so a refused name creates nothing and
        // leaves ANumero untouched. The other creations here follow the same order.
        Verifier(ANom);
        TypeStatutProfesseur s;
        // Prepares the blank article before the arguments are copied in. Fields that the caller
        // does not supply, such as Defaut, keep their blank values, while calling this later could
        // overwrite the supplied ones.
        FBase->Statuts->InitialiserArticle(s);
        s.Nom = ANom;
        s.Quotite = AQuotite;
        s.T1 = AT1;
        s.T3 = AT3;
        ANumero = FBase->Statuts->CreerCS(s);
    }
    // Works on a local copy: reads the article, changes one field and writes the whole article
    // back. The flag of other statuses is not touched here.
    void ModifierDefaut(uint32_t ANumero, bool ADefaut) override
    {
        // The key is the name of the operation, not of the status, so listing a status name in
        // Refus blocks its creation but not this change.
        Verifier(QStringLiteral("ModifierDefaut"));
        TypeStatutProfesseur s = FBase->Statuts->Get(ANumero);
        s.Defaut = ADefaut;
        FBase->Statuts->ModifierCS(ANumero, s);
    }
    // The other status operations are not asked of the stored base's initial articles
    // (ModifierNom and Supprimer are shared with the family and site services below).
    void ModifierQuotite(uint32_t, int32_t) override { NonAttendu(); }
    // These operations raise without passing through Verifier, so they do not count in Appels and
    // Refus has no influence on them.
    void ModifierT1(uint32_t, int32_t) override { NonAttendu(); }
    void ModifierT2Forfait(uint32_t, int32_t) override { NonAttendu(); }
    void ModifierT3(uint32_t, int32_t) override { NonAttendu(); }
    void ModifierMaxT1ParSemaine(uint32_t, int32_t) override { NonAttendu(); }
    void ModifierMaxT1ParCycle(uint32_t, int32_t) override { NonAttendu(); }
    void ModifierDomaineApplication(uint32_t, const TypeDomaine&) override { NonAttendu(); }
    IPtr<IResultat> ModifierDomaineApplicationTableau(const std::vector<uint32_t>&, const TypeDomaine&,
                                                      const TypeDomaine&, TypeOptionOperationTableau) override
    {
        // No return statement is needed although a result is declared, because NonAttendu is
        // marked as never returning.
        NonAttendu();
    }
    void ModifierQuotiteHebdo(uint32_t, int32_t) override { NonAttendu(); }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override
    {
        NonAttendu();
    }
    // Families.
    void Creer(const TypeGenresFamilles& AGenres, const QString& ANom, uint32_t& ANumero) override
    {
        // Refusal depends on the family name alone; the kinds in AGenres are not examined.
        Verifier(ANom);
        TypeFamille f;
        FBase->Familles->InitialiserArticle(f);
        f.Genres = AGenres;
        f.Nom = ANom;
        ANumero = FBase->Familles->CreerCS(f);
    }
    void ModifierNom(uint32_t ANumero, const QString& ANom) override
    {
        // The key is fixed, so a new name listed in Refus does not block a renaming; list
        // ModifierNom itself to make the call raise.
        Verifier(QStringLiteral("ModifierNom"));
        TypeFamille f = FBase->Familles->Get(ANumero);
        f.Nom = ANom;
        FBase->Familles->ModifierCS(ANumero, f);
    }
    // Adds one kind to those the family already has. It does not call Verifier, so it is neither
    // counted in Appels nor refusable through Refus.
    void AjouterGenre(uint32_t ANumero, TypeGenreFamilles AGenre) override
    {
        TypeFamille f = FBase->Familles->Get(ANumero);
        f.Genres.Inclure(AGenre);
        FBase->Familles->ModifierCS(ANumero, f);
    }
    void Creer(const QString& ANom, uint32_t ANumeroFamille, uint32_t& ANumero) override
    {
        Verifier(ANom);
        TypeSousFamille s;
        FBase->SousFamilles->InitialiserArticle(s);
        s.Nom = ANom;
        // The parent number is stored as received, without checking here that the family exists.
        s.NumeroFamille = ANumeroFamille;
        ANumero = FBase->SousFamilles->CreerCS(s);
    }
    // Establishment kinds and establishments.
    void Creer(const QString& ALibelle, uint32_t& ANumero) override
    {
        Verifier(ALibelle);
        TypeGenreEtablissement g;
        FBase->Genres->InitialiserArticle(g);
        g.Libelle = ALibelle;
        ANumero = FBase->Genres->CreerCS(g);
    }
    void Creer(const TypeEtablissement& AEtablissement, uint32_t& ANumero) override
    {
        Verifier(AEtablissement.Nom);
        // AEtablissement is constant, so CreerCS receives a local copy. No blank article is
        // prepared, unlike in the other creations: the caller supplies every field.
        TypeEtablissement e = AEtablissement;
        ANumero = FBase->Etablissements->CreerCS(e);
    }
    // Calendars.
    void Creer(const QString& ALibelle, uint32_t AProprietaire, bool AParDefaut, uint32_t& ANumero) override
    {
        // This overload differs from the one for sites only by the unsigned second argument.
        // Called directly on the class with a plain literal such as 0, which is a signed int, the
        // site overload is chosen; a call through the calendar interface has no such ambiguity.
        Verifier(ALibelle);
        TypeCalendrier c;
        FBase->Calendriers->InitialiserArticle(c);
        c.Libelle = ALibelle;
        c.Proprietaire = AProprietaire;
        c.EstParDefaut = AParDefaut;
        ANumero = FBase->Calendriers->CreerCS(c);
    }
    // Sites.
    void Creer(const QString& ANom, int32_t ACouleur, bool AEstParDefaut, uint32_t& ANumero) override
    {
        Verifier(ANom);
        TypeSite s;
        FBase->Sites->InitialiserArticle(s);
        s.Nom = ANom;
        s.Couleur = ACouleur;
        s.EstParDefaut = AEstParDefaut;
        ANumero = FBase->Sites->CreerCS(s);
    }
    void CreerTrajet(uint32_t ASiteA, uint32_t ASiteB, int32_t ADuree, uint32_t& ANumero) override
    {
        // A journey has no name, so one fixed key stands for them all: listing Trajet in Refus
        // makes each journey creation raise, whatever its sites.
        Verifier(QStringLiteral("Trajet"));
        TypeTrajetSite t;
        FBase->Trajets->InitialiserArticle(t);
        // The two sites are kept in the order received; they are not sorted or compared here.
        t.NumeroSiteA = ASiteA;
        t.NumeroSiteB = ASiteB;
        t.DureeTrajet = ADuree;
        ANumero = FBase->Trajets->CreerCS(t);
    }
    // The stored tables never change sites or their parameters (a name change goes through
    // the ModifierNom above, which both services declare alike).
    void ModifierCouleur(uint32_t, int32_t) override { Verifier(QStringLiteral("ModifierSite")); }
    // The nine operations of this group share one key and change no table. A call shows only as an
    // increment of Appels, or as an exception when ModifierSite is listed in Refus.
    void ModifierSiteParDefaut(uint32_t) override { Verifier(QStringLiteral("ModifierSite")); }
    // Deletes nothing, even when reached through the status or family interface, which share this
    // signature.
    void Supprimer(uint32_t) override { Verifier(QStringLiteral("ModifierSite")); }
    void ModifierDureeTrajet(uint32_t, int32_t) override { Verifier(QStringLiteral("ModifierSite")); }
    void ModifierActivation(uint8_t) override { Verifier(QStringLiteral("ModifierSite")); }
    void ModifierActivationPause(int32_t, bool) override { Verifier(QStringLiteral("ModifierSite")); }
    void ModifierPositionPause(int32_t, uint32_t) override { Verifier(QStringLiteral("ModifierSite")); }
    void ModifierMaxChangementsProf(uint32_t) override { Verifier(QStringLiteral("ModifierSite")); }
    void ModifierMaxChangementsEleves(uint32_t) override { Verifier(QStringLiteral("ModifierSite")); }

    // Holds article names as well as the operation keys ModifierDefaut, ModifierNom, Trajet and
    // ModifierSite. Matching is exact and case-sensitive, and it ignores the kind of article: a
    // listed name is refused for a family as well as for a site.
    QSet<QString> Refus;
    // Counts refused calls too. Creating A, then B with B listed in Refus, leaves 2 here but only
    // one new article.
    int Appels = 0;

private:
    [[noreturn]] static void NonAttendu() { throw Exception(QStringLiteral("non attendu du service d'essai")); }
    // Counts first and tests afterwards, so that a test can tell a refused call from one that was
    // never made. The message ends with the key that caused the refusal.
    void Verifier(const QString& ANom)
    {
        ++Appels;
        if (Refus.contains(ANom))
            throw Exception(QStringLiteral("refusé : ") + ANom);
    }

    TBaseXiReferentielEssai* FBase;
};

// --- both sides ---------------------------------------------------------------------------------

class TBaseReferentielEssai
{
public:
    // Members are initialised in their declaration order, not in the order written here. BaseXi
    // needs Connecte, while Net and Services need BaseXi, so the declarations at the end of the
    // class must keep that order.
    explicit TBaseReferentielEssai(const TypeVersion& AVersion)
        : Connecte(CreerPartage<test::TUtilisateurConnecteFactice>()),
          BaseXi(TBaseXi::CreerBase<TBaseXiReferentielEssai>(0u, Connecte.get())),
          Net(Creer<TNetBaseReferentielEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr,
                                              &test::TNetFichierParametresEssai::Fabrique)),
          Services(CreerPartage<TServicesReferentielEssai>(BaseXi.get())),
          Positions(CreerPartage<TGestionnaireCleEtrangereALaPosition>())
    {
        // No parameters are loaded from a file at this stage, so each set is given its initial
        // values before a test reads any article.
        for (int32_t i = 0; i < BaseXi->NombreParametresBase(); ++i)
            BaseXi->ParametresBase(i)->Initialiser();
        Net->AffecterListeNetFormatterClass(
            IPtr<IListeNetFormatterClass>(CreerPartage<test::TListeFormattersEssai>()));
        Net->SetProduitLu(TypeProduitSarvex::PSX_OV);
        // Sets the version under which the articles are read, so the bytes given to LireArticles
        // must be laid out for AVersion.
        Net->SetVersion(AVersion, true);
        // The proxy receives a bare IInterface pointer, so the cast selects the base that matches
        // the identifier. A mismatched pair would still compile.
        Declarer(IServiceStatutProfesseur::IID, static_cast<IServiceStatutProfesseur*>(Services.get()));
        Declarer(IServiceFamille::IID, static_cast<IServiceFamille*>(Services.get()));
        Declarer(IServiceSousFamille::IID, static_cast<IServiceSousFamille*>(Services.get()));
        Declarer(IServiceGenreEtablissement::IID, static_cast<IServiceGenreEtablissement*>(Services.get()));
        Declarer(IServiceEtablissement::IID, static_cast<IServiceEtablissement*>(Services.get()));
        Declarer(IServiceCalendrier::IID, static_cast<IServiceCalendrier*>(Services.get()));
        Declarer(IServiceSite::IID, static_cast<IServiceSite*>(Services.get()));
        // The base receives the address of a member of this object, which is why the destructor
        // detaches it and copying is forbidden.
        TSetupBaseXi::SetListeProxies(BaseXi.get(), &Liste);
        // Before this version the stored tables are given the position manager, and they all share
        // the same one. A base at 5.0.0 enters the loop; one at 9.0.0 skips it, and positions
        // noted through Position then have no effect on its tables.
        if (AVersion.EstInferieureANumeros(6, 0, 99, 0, 3))
            for (int32_t i = 0; i < Net->GetNbNetTables(); ++i)
                Net->GetNetTable(i)->SetGestionCleEtrangereALaPosition(Positions);
    }
    ~TBaseReferentielEssai()
    {
        // Detaching comes first. Liste is the last member and would otherwise be destroyed first,
        // leaving the base with a pointer to a dead list.
        TSetupBaseXi::SetListeProxies(BaseXi.get(), nullptr);
        Liste.Vider();
        // The stored base was built with a raw pointer to BaseXi, so it goes first. Both go while
        // Services, Positions and Connecte still exist, since those are destroyed only after this
        // body.
        Net.reset();
        BaseXi.reset();
    }
    TBaseReferentielEssai(const TBaseReferentielEssai&) = delete;
    TBaseReferentielEssai& operator=(const TBaseReferentielEssai&) = delete;

    // The cast yields null when the data found under ANom is not a TNetXi. The reading and writing
    // methods pass the result straight on, so they expect the name of a registered table.
    TNetXi* NetXi(const QString& ANom) const { return dynamic_cast<TNetXi*>(Net->ChercherNetDonnee(ANom)); }

    // Reads AOctets as ANombre articles of the stored table (no table header), its ident
    // counter set first to ACompteurIdent, then ends the table's reading.
    IPtr<IErreur> LireArticles(const QString& ANom, const QByteArray& AOctets, int32_t ANombre,
                               uint32_t ACompteurIdent = 1000)
    {
        return test::LireArticlesNet(NetXi(ANom), AOctets, ANombre, ACompteurIdent);
    }
    QByteArray EcrireTable(const QString& ANom) { return test::EcrireTableNet(NetXi(ANom)); }
    // Reads a table written by EcrireTable (its 8-byte header, then its articles).
    IPtr<IErreur> RelireTable(const QString& ANom, const QByteArray& AOctets)
    {
        // Reads four bytes at offset i in the machine's own byte order. Copying them avoids an
        // unaligned access, as the buffer carries no alignment guarantee for integers. AOctets
        // must hold at least the 8 header bytes.
        const auto u32 = [&](int i) {
            uint32_t v = 0;
            std::memcpy(&v, AOctets.constData() + i, 4);
            return v;
        };
        // The header holds the ident counter first and the article count second, the reverse of
        // the argument order. On a little-endian machine, E8 03 00 00 02 00 00 00 gives a counter
        // of 1000 and 2 articles, read from the bytes after offset 8.
        return LireArticles(ANom, AOctets.mid(8), int32_t(u32(4)), u32(0));
    }

    // Articles made for a test, through the tables.
    uint32_t Ressource(TypeGenreRessource AGenre, const QString& ANom)
    {
        TypeRessource r;
        // Uses the initialisation that takes the kind, instead of the InitialiserArticle used for
        // the other tables, so the blank article is prepared for AGenre before it is named.
        BaseXi->Ressources->InitialiserRessource(r, AGenre);
        r.Nom = ANom;
        return BaseXi->Ressources->CreerCS(r);
    }
    // Writes to the table directly, as do Ressource and Famille, so Refus does not apply and
    // Appels does not move. The number returned is the in-memory one; use Ident to get the stored
    // ident.
    uint32_t Site(const QString& ANom, bool AParDefaut = false)
    {
        TypeSite s;
        BaseXi->Sites->InitialiserArticle(s);
        s.Nom = ANom;
        s.EstParDefaut = AParDefaut;
        return BaseXi->Sites->CreerCS(s);
    }
    uint32_t Famille(const QString& ANom, TypeGenresFamilles AGenres)
    {
        TypeFamille f;
        BaseXi->Familles->InitialiserArticle(f);
        f.Nom = ANom;
        // Replaces the whole set of kinds, whereas AjouterGenre adds to it.
        f.Genres = AGenres;
        return BaseXi->Familles->CreerCS(f);
    }
    // ATable must be the table that issued ANumero, since the number alone does not say which
    // table it belongs to.
    uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) const { return ATable->NumeroEnIdent(ANumero); }
    // The article ANumero of ATable stands at APosition of its old file.
    void Position(TXiClientServeur_* ATable, uint32_t ANumero, uint32_t APosition)
    {
        // Call this before reading articles that refer to the position. It matters only for a
        // version below the threshold tested in the constructor.
        Positions->NotifierCreationArticle(ATable, ANumero, APosition);
    }

    // The declaration order is part of the design: it drives construction, and in reverse the
    // destruction of whatever the destructor has not already released.
    IPtr<test::TUtilisateurConnecteFactice> Connecte;
    Possede<TBaseXiReferentielEssai> BaseXi;
    Possede<TNetBaseReferentielEssai> Net;
    IPtr<TServicesReferentielEssai> Services;
    IPtr<TGestionnaireCleEtrangereALaPosition> Positions;
    TListeProxiesServicesInvocables Liste;

private:
    // AIID is given both to the proxy and to the list, and must identify the interface AService
    // was cast to. AService comes from Services, which has to live as long as the proxies can be
    // called.
    void Declarer(const TGUID& AIID, IInterface* AService)
    {
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(AIID);
        p->SetServiceImpl(AService);
        Liste.DefinirProxy(AIID, p.get());
    }
};

} // namespace orv::test

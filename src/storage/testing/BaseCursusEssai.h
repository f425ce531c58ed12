/*
 * Gives tests a curriculum base that can be filled in memory, read from hand-made bytes and
 * written back. The in-memory base builds its parameter blocks, then its tables in dependency
 * order, then the links from reference kinds to tables. The stored base sits on top and registers
 * part of those tables, some with a stored class and some by name only. TBaseCursusEssai ties the
 * two together, adds a subjects service behind a proxy, and shares one manager of positional
 * foreign keys among five stored tables. Reading and writing go through the shared helpers of the
 * test namespace, while the small creation methods bypass the stored side and write straight to
 * the in-memory tables.
 */
#pragma once
// Test helpers of the stored curriculum tables: an in-memory base holding the subject,
// curriculum and programme tables with the tables they refer to (resources, courses, calendars,
// course types, user copies...), its stored base registering the curriculum tables in one
// format version (the other tables only number their idents), and a subjects service that
// creates through the table or fails when told.
//
//   TBaseCursusEssai b(TypeVersion::FaireVersion(7, 0, 5, 0));
//   IPtr<IErreur> e = b.LireArticles("CURSUS", octets, 2);

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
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
#include "domain/cursus/Programme.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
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
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/testing/ReferentielEssai.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "storage/testing/ArticlesNetEssai.h"
#include "storage/cursus/NetCursus.h"
#include "storage/cursus/NetMatiere.h"
#include "storage/cursus/NetMatiereCursus.h"
#include "storage/cursus/NetProgramme.h"
#include "storage/cursus/ServiceMatiere.h"
#include "timetable/tables/RelationMatieres.h"
#include "timetable/tables/RelationProgrammeRessource.h"

#include <memory>

namespace orv::test {

class TBaseXiCursusEssai : public TBaseXi
{
public:
    // AConnecte is kept as a plain pointer and passed to several tables, so it must outlive the
    // base; the fixture does this by declaring Connecte before BaseXi.
    TBaseXiCursusEssai(uint32_t ARang, IGestionUtilisateurConnecte* AConnecte) : TBaseXi(ARang), FConnecte(AConnecte) {}

    // These shortcuts stay null until the hooks below have run. The base owns the blocks and
    // tables behind them.
    TParametresTemps* Temps = nullptr;
    TParametresConfiguration* Configuration = nullptr;
    TParametresStatutProfesseur* StatutsEns = nullptr;
    TXiCopieUtilisateur* Copies = nullptr;
    TXiCopieGroupeUtilisateur* CopiesGroupes = nullptr;
    TXiCalendrier* Calendriers = nullptr;
    TXiMatiere* Matieres = nullptr;
    TXiTypologieCours* Types = nullptr;
    TXiRessource* Ressources = nullptr;
    TXiCours* Cours = nullptr;
    TXiRelationMatieres* PairesMatieres = nullptr;
    TXiCursus* Cursus = nullptr;
    TXiModule* Modules = nullptr;
    TXiRelationCursusModule* CursusModules = nullptr;
    TXiRelationCoursCursus* CoursCursus = nullptr;
    TXiRessourceCursus* RessourcesCursus = nullptr;
    TXiLibelleMatiereCursus* Libelles = nullptr;
    TXiMatiereCursus* MatieresCursus = nullptr;
    TXiApportCursus* Apports = nullptr;
    TXiPersonnalisationCursus* Personnalisations = nullptr;
    TXiProgramme* Programmes = nullptr;
    TXiProgrammeContenu* Contenus = nullptr;
    TXiRelationProgrammeRessource* ProgrammesRessources = nullptr;

protected:
    void InstancierParametresBase() override
    {
        // The three blocks must exist before InstancierTables, which passes them to the course
        // types, resources and courses tables by pointer.
        Temps = static_cast<TParametresTemps*>(AjouterParametresBase(Creer<TParametresTemps>()));
        Configuration = static_cast<TParametresConfiguration*>(AjouterParametresBase(Creer<TParametresConfiguration>()));
        StatutsEns =
            static_cast<TParametresStatutProfesseur*>(AjouterParametresBase(Creer<TParametresStatutProfesseur>()));
    }
    void InstancierTables() override
    {
        // The order matters throughout: each constructor takes plain pointers to tables made above
        // it. Moving a table up past one it refers to would pass a null member, or fail to compile
        // where the reference is a local variable.
        Copies = AjouterTable(FairePossede<TXiCopieUtilisateur>(FConnecte));
        CopiesGroupes = AjouterTable(FairePossede<TXiCopieGroupeUtilisateur>());
        // Tables kept in local variables are needed only as constructor arguments; tests get no
        // shortcut to them, but the base owns them like the others.
        auto* pays = AjouterTable(FairePossede<TXiPays>());
        auto* lieux = AjouterTable(FairePossede<TXiLieu>(pays));
        auto* civilites = AjouterTable(FairePossede<TXiCivilite>());
        auto* provinces = AjouterTable(FairePossede<TXiProvince>());
        auto* sites = AjouterTable(FairePossede<TXiSite>());
        Calendriers = AjouterTable(FairePossede<TXiCalendrier>(Copies));
        auto* statuts = AjouterTable(FairePossede<TXiStatutProfesseur>());
        Matieres = AjouterTable(FairePossede<TXiMatiere>(FConnecte, Copies));
        Types = AjouterTable(FairePossede<TXiTypologieCours>(Temps));
        auto* ponderations = AjouterTable(FairePossede<TXiPonderation>());
        auto* regroupements = AjouterTable(FairePossede<TXiRegroupementCours>());
        auto* memos = AjouterTable(FairePossede<TXiMemoCours>());
        // The widest set of references here: connected user, two parameter blocks and eight
        // tables, which is why the resources come after all the small reference tables.
        Ressources = AjouterTable(FairePossede<TXiRessource>(FConnecte, Configuration, StatutsEns, Calendriers,
                                                             civilites, Copies, lieux, pays, provinces, sites,
                                                             statuts));
        Cours = AjouterTable(FairePossede<TXiCours>(Temps, Copies, Matieres, memos, ponderations, regroupements,
                                                       Ressources, sites, Types));
        PairesMatieres = AjouterTable(FairePossede<TXiRelationMatieres>(Matieres));
        Cursus = AjouterTable(FairePossede<TXiCursus>(Copies));
        Modules = AjouterTable(FairePossede<TXiModule>(Copies));
        CursusModules = AjouterTable(FairePossede<TXiRelationCursusModule>(Cursus, Modules));
        CoursCursus = AjouterTable(FairePossede<TXiRelationCoursCursus>(Cours, Cursus));
        RessourcesCursus = AjouterTable(FairePossede<TXiRessourceCursus>(Calendriers, Cursus, Ressources));
        Libelles = AjouterTable(FairePossede<TXiLibelleMatiereCursus>());
        // Joins four tables made above, and is in turn needed by the contributions on the next
        // line.
        MatieresCursus = AjouterTable(FairePossede<TXiMatiereCursus>(Cursus, Libelles, Matieres, Modules));
        Apports = AjouterTable(FairePossede<TXiApportCursus>(MatieresCursus, Types));
        // Sits at the end of a chain: it needs the contributions, which need the curriculum
        // subjects, which need the curricula.
        Personnalisations = AjouterTable(FairePossede<TXiPersonnalisationCursus>(Apports, RessourcesCursus));
        Programmes = AjouterTable(FairePossede<TXiProgramme>(Ressources));
        Contenus = AjouterTable(FairePossede<TXiProgrammeContenu>(Programmes));
        ProgrammesRessources =
            AjouterTable(FairePossede<TXiRelationProgrammeRessource>(Matieres, Programmes, Ressources));
    }
    void InstancierInfoParGenre() override
    {
        // A modifier or an administrator is stored as a kind plus a reference, and these lines say
        // which table each kind points to. The user copies serve two kinds, one in each family.
        // The table pointers must already be set, so this has to run after InstancierTables.
        InfoParGenre()->Declarer(TypeInfoGenreModifiant(), uint32_t(TypeGenreModifiant::dmUtilisateur), Copies);
        InfoParGenre()->Declarer(TypeInfoGenreModifiant(), uint32_t(TypeGenreModifiant::dmRessource), Ressources);
        InfoParGenre()->Declarer(TypeInfoGenreAdministre(), uint32_t(TypeGenreAdministre::Grp), CopiesGroupes);
        InfoParGenre()->Declarer(TypeInfoGenreAdministre(), uint32_t(TypeGenreAdministre::User), Copies);
    }

private:
    IGestionUtilisateurConnecte* FConnecte;
};

// A table of the base without a stored class: it only numbers its idents.
inline TypeEnregistrementNetXi EnregistrementSansDisposition(const char* ANom, TClasse AClasse)
{
    return {QString::fromLatin1(ANom), QString(), true, AClasse, {0, 0, 0, 0}, {}, nullptr, nullptr};
}

class TNetBaseCursusEssai : public TNetBaseMonoFichier
{
public:
    using TNetBaseMonoFichier::TNetBaseMonoFichier;

    TypeVersion GetVersionEcriture() override { return test::VersionEcritureEssai(); }
    void CreerNetDonnees() override
    {
        // The parent's own data is created before the tables of this base.
        TNetBaseMonoFichier::CreerNetDonnees();
        // Follows the order in which InstancierTables builds the same tables, so a table comes
        // after those it refers to. Tables left out of this list, such as countries, sites and
        // weightings, exist only in memory.
        for (const TypeEnregistrementNetXi& e :
             {EnregistrementSansDisposition("COPIEUTILISATEUR", MetaClasseDe<TXiCopieUtilisateur>()),
              EnregistrementSansDisposition("CALENDRIER", MetaClasseDe<TXiCalendrier>()), EnregistrementMatiere(),
              EnregistrementSansDisposition("TYPOLOGIE", MetaClasseDe<TXiTypologieCours>()),
              EnregistrementSansDisposition("RESSOURCE", MetaClasseDe<TXiRessource>()),
              EnregistrementSansDisposition("COURS", MetaClasseDe<TXiCours>()), EnregistrementRelationMatieres(),
              EnregistrementCursus(), EnregistrementModule(), EnregistrementRelationCursusModule(),
              EnregistrementRelationCoursCursus(), EnregistrementRessourceCursus(),
              EnregistrementLibelleMatiereCursus(), EnregistrementMatiereCursus(), EnregistrementApportCursus(),
              EnregistrementPersonnalisationCursus(), EnregistrementProgramme(), EnregistrementProgrammeContenu(),
              EnregistrementRelationProgrammeRessource()})
            InstancierNetXi(*this, e);
    }
};

// Creates subjects in the table, or raises when told to.
class TServiceMatiereEssai : public TObjetInterfacable, public virtual IServiceMatiere
{
public:
    // ATable is a plain pointer to a table of the in-memory base, so no creation may be asked for
    // once that base is gone.
    explicit TServiceMatiereEssai(TXiMatiere* ATable) : FTable(ATable) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceMatiere)

    uint32_t Creer(const QString& ALibelle, const QString& ACodeMatiere) override
    {
        // Raises before the count and before any table access: a refused call leaves both
        // Creations and the table unchanged.
        if (Refuser)
            throw Exception(QStringLiteral("matière refusée"));
        // Counted before CreerCS, so a creation that fails inside the table is counted too. Two
        // accepted calls and one refused call give 2.
        ++Creations;
        TypeMatiere m;
        // Defaults are set first, then the two given values overwrite them; the other way round
        // the defaults could erase the label and code.
        FTable->InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.CodeMatiere = ACodeMatiere;
        return FTable->CreerCS(m);
    }

    // May be switched at any moment, since Creer looks at it on each call.
    bool Refuser = false;
    int Creations = 0;

private:
    TXiMatiere* FTable;
};

class TBaseCursusEssai
{
public:
    // The initialiser list relies on the members' declaration order: the connected user feeds the
    // base, the base feeds the stored base, and the service needs BaseXi->Matieres, which is set
    // only once the tables have been made.
    explicit TBaseCursusEssai(const TypeVersion& AVersion)
        : Connecte(CreerPartage<test::TUtilisateurConnecteFactice>()),
          BaseXi(TBaseXi::CreerBase<TBaseXiCursusEssai>(0u, Connecte.get())),
          Net(Creer<TNetBaseCursusEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr,
                                         &test::TNetFichierParametresEssai::Fabrique)),
          Service(CreerPartage<TServiceMatiereEssai>(BaseXi->Matieres)),
          Positions(CreerPartage<TGestionnaireCleEtrangereALaPosition>())
    {
        // Two parameter blocks are given their initial values before the version is set and before
        // any article is created.
        BaseXi->Temps->Initialiser();
        BaseXi->Configuration->Initialiser();
        Net->AffecterListeNetFormatterClass(
            IPtr<IListeNetFormatterClass>(CreerPartage<test::TListeFormattersEssai>()));
        Net->SetProduitLu(TypeProduitSarvex::PSX_OV);
        Net->SetVersion(AVersion, true);
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(IServiceMatiere::IID);
        // The proxy works on the service object held by Service, so calls made through the base
        // show up in its Creations counter.
        p->SetServiceImpl(static_cast<IServiceMatiere*>(Service.get()));
        Liste.DefinirProxy(IServiceMatiere::IID, p.get());
        // The base receives the address of the fixture's own list, not a list of its own.
        TSetupBaseXi::SetListeProxies(BaseXi.get(), &Liste);
        // One manager is shared by these five tables, so positions noted for one are seen by the
        // others. NetXi answers null for a name it cannot find, and the test on t then skips that
        // name.
        for (const char* nom : {"MATIERE", "RELATIONMATIERE", "CURSUS", "MODULE", "RELATIONCURSUSMODULE"})
            if (TNetXi* t = NetXi(QString::fromLatin1(nom)))
                t->SetGestionCleEtrangereALaPosition(Positions);
    }
    ~TBaseCursusEssai()
    {
        // Stored base first, since it points to the in-memory one. This body runs before the
        // members are destroyed, so the list, the service and the connected user are still alive
        // while both bases go.
        Net.reset();
        BaseXi.reset();
    }

    TNetXi* NetXi(const QString& ANom) const { return dynamic_cast<TNetXi*>(Net->ChercherNetDonnee(ANom)); }

    // Reads AOctets as ANombre articles of the stored table (no table header), its ident
    // counter set first to ACompteurIdent (0 for layouts without idents).
    IPtr<IErreur> LireArticles(const QString& ANom, const QByteArray& AOctets, int32_t ANombre,
                               uint32_t ACompteurIdent = 1000)
    {
        // NetXi's answer is used without a test, so ANom must be one of the registered names. The
        // default counter of 1000 suits articles whose idents are small hand-made numbers.
        return test::LireArticlesNet(NetXi(ANom), AOctets, ANombre, ACompteurIdent);
    }
    // The stored table written whole (its header, then its articles).
    QByteArray EcrireTable(const QString& ANom)
    {
        return test::EcrireTableNet(NetXi(ANom));
    }

    // Creates a resource of the Classe kind. The answer is the article's number in the in-memory
    // table, not its ident.
    uint32_t Ressource(const QString& ANom)
    {
        TypeRessource r;
        BaseXi->Ressources->InitialiserRessource(r, TypeGenreRessource::Classe);
        r.Nom = ANom;
        return BaseXi->Ressources->CreerCS(r);
    }
    // Goes to the table directly and not through the service, so Creations does not move and
    // Refuser has no effect.
    uint32_t Matiere(const QString& ALibelle)
    {
        TypeMatiere m;
        BaseXi->Matieres->InitialiserArticle(m);
        m.Libelle = ALibelle;
        return BaseXi->Matieres->CreerCS(m);
    }
    // Only the label is given; the other fields keep what InitialiserArticle sets.
    uint32_t Cursus(const QString& ALibelle)
    {
        TypeCursus c;
        BaseXi->Cursus->InitialiserArticle(c);
        c.Libelle = ALibelle;
        return BaseXi->Cursus->CreerCS(c);
    }

    // Must stay the first member: the base keeps a plain pointer to it, so it is built before the
    // base and destroyed after it.
    IPtr<test::TUtilisateurConnecteFactice> Connecte;
    Possede<TBaseXiCursusEssai> BaseXi;
    Possede<TNetBaseCursusEssai> Net;
    IPtr<TServiceMatiereEssai> Service;
    // Shared with the five stored tables named in the constructor, and public so that a test can
    // reach the same manager.
    IPtr<TGestionnaireCleEtrangereALaPosition> Positions;
    TListeProxiesServicesInvocables Liste;
};

} // namespace orv::test

/*
 * Builds a complete course base that can be filled, written as a file image and read back into a
 * second base. In-memory tables are made in dependency order, and the stored base registers
 * nineteen of them, four through a small template that stores an ident, a value and a name.
 * TBaseNetCoursEssai joins both sides, declares the creation services, initialises the parameters
 * and, for a new base, makes the initial articles. Image and LireImage carry a whole base from one
 * instance to another, while LireArticles feeds hand-made bytes to a single table. The fixture
 * lends its proxy list to the base, so it takes the list back before anything is freed.
 */
#pragma once
// Test helper of the stored course tables: an in-memory base holding the courses and every table
// they refer to, and a single-file stored base registering the stored course tables of this
// library, the real stored user and group copies, weightings and course types, and small
// stand-ins for the tables of the libraries above this one (students, subjects, sites, resources:
// an ident, a number and a name each, present from 8.0.0.0), in the registration order of the
// timetable base. The initial-articles managers of the weightings and course types create
// through fakes of their services.
//
//   TBaseNetCoursEssai b(VersionOrvanel(9, 0, 0));          // new, initial articles made
//   uint32_t c = b.Cours();                      // a course with its defaults
//   QByteArray image = b.Image();                // the base file's image
//   TBaseNetCoursEssai relue(VersionOrvanel(9, 0, 0), false);
//   relue.LireImage(image);
//
// The fixture that uses it resets the process-wide values of the grid conversion and of the
// stamping counter.

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/acces/ServicesOV.h"
#include "data/testing/BaseXiEssai.h"
#include "data/testing/BaseFichierEssai.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/cours/RelationCours.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/GestionnairesArticlesInitiaux.h"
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
#include "domain/ressources/GestionnaireArticlesInitiauxRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "storage/base/StructuresNet.h"
#include "storage/utilisateurs/NetCopiesUtilisateurs.h"
#include "storage/cours/NetAbsenceEleve.h"
#include "storage/cours/NetCours.h"
#include "storage/cours/NetDisponibiliteCours.h"
#include "storage/cours/NetMemoCours.h"
#include "storage/cours/NetModeleCours.h"
#include "storage/cours/NetProtectionCours.h"
#include "storage/cours/NetRegroupementCours.h"
#include "storage/cours/NetPonderation.h"
#include "storage/cours/NetRelationCours.h"
#include "storage/cours/NetTypologieCours.h"
#include "timetable/tables/RelationParenteCours.h"
#include "values/types/DescripteurType.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv::test {

// A version stamped with this program's name, as the stored course tables write it.
inline TypeVersion VersionOrvanel(uint32_t AV, uint32_t ASV, uint32_t AR, uint32_t ASR = 0)
{
    TypeVersion v = TypeVersion::FaireVersion(AV, ASV, AR, ASR);
    v.SetNomApplication(QStringLiteral("Orvanel"));
    return v;
}

class TBaseXiCoursNetEssai : public TBaseXi
{
public:
    // AConnecte is kept as a plain pointer for the user copies, students, subjects and resources
    // tables, so it must outlive the base.
    explicit TBaseXiCoursNetEssai(IGestionUtilisateurConnecte* AConnecte) : TBaseXi(0), FConnecte(AConnecte) {}

    // All shortcuts are null until the hooks below have run; ownership stays with the base.
    TParametresTemps* Temps = nullptr;
    TParametresConfiguration* Configuration = nullptr;
    TParametresStatutProfesseur* StatutsEns = nullptr;
    TXiCopieGroupeUtilisateur* CopiesGroupes = nullptr;
    TXiCopieUtilisateur* Copies = nullptr;
    TXiPonderation* Ponderations = nullptr;
    TXiEleve* Eleves = nullptr;
    TXiTypologieCours* Types = nullptr;
    TXiMatiere* Matieres = nullptr;
    TXiSite* Sites = nullptr;
    TXiRessource* Ressources = nullptr;
    TXiRegroupementCours* Regroupements = nullptr;
    TXiMemoCours* Memos = nullptr;
    TXiCours* Cours = nullptr;
    TXiRelationCours* Relations = nullptr;
    TXiRelationParenteCours* Parentes = nullptr;
    TXiDisponibiliteCours* Disponibilites = nullptr;
    TXiModeleCours* Modeles = nullptr;
    TXiProtectionModeleCours* ProtectionsModeles = nullptr;
    TXiProtectionCours* Protections = nullptr;
    TXiAbsenceEleve* Absences = nullptr;
    TXiAppel* Appels = nullptr;

protected:
    void InstancierParametresBase() override
    {
        // Runs before InstancierTables, whose students, course types, resources and courses tables
        // take these blocks by pointer.
        Temps = static_cast<TParametresTemps*>(AjouterParametresBase(Creer<TParametresTemps>()));
        Configuration = static_cast<TParametresConfiguration*>(AjouterParametresBase(Creer<TParametresConfiguration>()));
        StatutsEns =
            static_cast<TParametresStatutProfesseur*>(AjouterParametresBase(Creer<TParametresStatutProfesseur>()));
    }
    void InstancierTables() override
    {
        // Each table takes plain pointers to tables made above it, so a new table has to be placed
        // after everything it refers to.
        CopiesGroupes = AjouterTable(FairePossede<TXiCopieGroupeUtilisateur>());
        Copies = AjouterTable(FairePossede<TXiCopieUtilisateur>(FConnecte));
        Ponderations = AjouterTable(FairePossede<TXiPonderation>());
        // Countries, places, titles, provinces, admission modes, calendars and teacher statuses
        // are needed only as constructor arguments. They have no shortcut and no stored table
        // here.
        auto* pays = AjouterTable(FairePossede<TXiPays>());
        auto* lieux = AjouterTable(FairePossede<TXiLieu>(pays));
        auto* civilites = AjouterTable(FairePossede<TXiCivilite>());
        auto* provinces = AjouterTable(FairePossede<TXiProvince>());
        auto* modalites = AjouterTable(FairePossede<TXiModaliteAdmission>());
        auto* calendriers = AjouterTable(FairePossede<TXiCalendrier>(Copies));
        Eleves = AjouterTable(FairePossede<TXiEleve>(FConnecte, Configuration, civilites, Copies, lieux, modalites,
                                                     pays, provinces));
        Types = AjouterTable(FairePossede<TXiTypologieCours>(Temps));
        Matieres = AjouterTable(FairePossede<TXiMatiere>(FConnecte, Copies));
        auto* statuts = AjouterTable(FairePossede<TXiStatutProfesseur>());
        Sites = AjouterTable(FairePossede<TXiSite>());
        Ressources = AjouterTable(FairePossede<TXiRessource>(FConnecte, Configuration, StatutsEns, calendriers,
                                                             civilites, Copies, lieux, pays, provinces, Sites,
                                                             statuts));
        Regroupements = AjouterTable(FairePossede<TXiRegroupementCours>());
        Memos = AjouterTable(FairePossede<TXiMemoCours>());
        // Needs nine arguments, the last of its own references being made just above; the
        // relations, availabilities, protections and calls that follow all need the courses in
        // turn.
        Cours = AjouterTable(FairePossede<TXiCours>(Temps, Copies, Matieres, Memos, Ponderations, Regroupements,
                                                       Ressources, Sites, Types));
        Relations = AjouterTable(FairePossede<TXiRelationCours>(Cours, Ressources));
        Parentes = AjouterTable(FairePossede<TXiRelationParenteCours>(Cours));
        Disponibilites = AjouterTable(FairePossede<TXiDisponibiliteCours>(Cours));
        Modeles = AjouterTable(FairePossede<TXiModeleCours>(Copies, Ponderations, Sites, Types));
        ProtectionsModeles = AjouterTable(FairePossede<TXiProtectionModeleCours>(CopiesGroupes, Copies, Modeles));
        Protections = AjouterTable(FairePossede<TXiProtectionCours>(CopiesGroupes, Copies, Cours));
        // Only the students table is given; the two other references stay null in this base.
        Absences = AjouterTable(FairePossede<TXiAbsenceEleve>(Eleves, nullptr, nullptr));
        Appels = AjouterTable(FairePossede<TXiAppel>(Cours));
        // Walks the tables by index, which also covers those held in local variables. It has to
        // come after the last AjouterTable, since a table added later would not be reached.
        for (int32_t i = 0; i < NombreTables(); ++i)
            NumeroterIdents(*Table(i));
        // These two managers receive their table directly, unlike those of the weightings and
        // course types, which go through the services declared by the fixture.
        AjouterGestionnaireArticlesInitiaux(&TXiMatiere::MetaClasse(),
                                            CreerPartage<TGestionnaireArticlesInitiauxMatiere>(Matieres));
        AjouterGestionnaireArticlesInitiaux(&TXiRessource::MetaClasse(),
                                            CreerPartage<TGestionnaireArticlesInitiauxRessource>(Ressources));
    }
    void InstancierInfoParGenre() override
    {
        // Links each kind of modifier or administrator to the table that holds it. The user copies
        // serve one kind in each family. The pointers come from InstancierTables, which must have
        // run.
        InfoParGenre()->Declarer(TypeInfoGenreModifiant(), uint32_t(TypeGenreModifiant::dmUtilisateur), Copies);
        InfoParGenre()->Declarer(TypeInfoGenreModifiant(), uint32_t(TypeGenreModifiant::dmRessource), Ressources);
        InfoParGenre()->Declarer(TypeInfoGenreAdministre(), uint32_t(TypeGenreAdministre::Grp), CopiesGroupes);
        InfoParGenre()->Declarer(TypeInfoGenreAdministre(), uint32_t(TypeGenreAdministre::User), Copies);
    }

private:
    IGestionUtilisateurConnecte* FConnecte;
};

// The stand-ins' stored article: an ident, a number and a name.
struct TypeNetReferenceEssai
{
    uint32_t Ident = 0;
    // Used only for resources, where it holds the kind; the adapters of students, subjects and
    // sites neither write nor read it.
    uint32_t Valeur = 0;
    QString Nom;

    static const TTypeInfo* TypeInfo()
    {
        // Static, so the description is built on the first call and the address given out stays
        // valid. The size 12 is also given in EnregistrerDispositionsCoursEssai: a change of
        // fields has to keep the two in step.
        static const TTypeInfo ti =
            ORV_RECORD(TypeNetReferenceEssai, 12, ORV_CHAMP(TypeNetReferenceEssai, Ident, TypeInfoCardinal()),
                       ORV_CHAMP(TypeNetReferenceEssai, Valeur, TypeInfoCardinal()),
                       ORV_CHAMP(TypeNetReferenceEssai, Nom, TypeInfoString()));
        return &ti;
    }
};

// A stand-in stored table: A gives Lire (stored article into an initialised in-memory article,
// with the table) and Ecrire; its structure holds the ident alone.
template <class TypeX, class A>
class TNetReferenceEssai : public TNetXiOVType<TypeX, TypeNetReferenceEssai>
{
public:
    using TNetXiOVType<TypeX, TypeNetReferenceEssai>::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetReferenceEssai& N, TypeX& X, TypeNetCommande) override
    {
        // The ident is common to the four tables and is set here; the adapter does the rest. It
        // receives the table because the resources need it to initialise the article by kind.
        X.Ident = N.Ident;
        A::Lire(N, X, this->TableXi());
        return {};
    }
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeX& X, TypeNetReferenceEssai& N, uint32_t,
                                                  TypeNetCommande) override
    {
        // Mirror of the reading: the ident here, the remaining fields in the adapter.
        N.Ident = X.Ident;
        A::Ecrire(X, N);
        return {};
    }
    bool GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos) override
    {
        // The structure's name comes from the stored table's name: ELEVE gives ORV_ELEVE. The
        // this-> is required because the parent class depends on the template arguments.
        const QString nom = QStringLiteral("ORV_") + this->NomDonnee();
        AInfos->SetNomTable(nom);
        // Value and name are left out of the described structure although they are stored.
        AjouterChampIdent(AInfos, nom);
        return true;
    }
};

struct TAdaptateurEleve
{
    // The table argument is unused here, but the signature must match what the template calls for
    // all adapters.
    static void Lire(const TypeNetReferenceEssai& N, TypeEleve& X, TXiClientServeur_*) { X.Nom = N.Nom; }
    static void Ecrire(const TypeEleve& X, TypeNetReferenceEssai& N) { N.Nom = X.Nom; }
};
struct TAdaptateurMatiere
{
    // Subjects keep their name in Libelle, so the adapter maps the stored name to that field.
    static void Lire(const TypeNetReferenceEssai& N, TypeMatiere& X, TXiClientServeur_*) { X.Libelle = N.Nom; }
    static void Ecrire(const TypeMatiere& X, TypeNetReferenceEssai& N) { N.Nom = X.Libelle; }
};
struct TAdaptateurSite
{
    static void Lire(const TypeNetReferenceEssai& N, TypeSite& X, TXiClientServeur_*) { X.Nom = N.Nom; }
    // A site's name is not a plain QString, so it is converted on writing; on reading, the
    // assignment alone is enough.
    static void Ecrire(const TypeSite& X, TypeNetReferenceEssai& N) { N.Nom = X.Nom.EnChaine(); }
};
struct TAdaptateurRessource
{
    static void Lire(const TypeNetReferenceEssai& N, TypeRessource& X, TXiClientServeur_* ATable)
    {
        // The kind is known only from the stored article, so the initialisation by kind happens
        // here and not before the call.
        static_cast<TXiRessource*>(ATable)->InitialiserRessource(X, TypeGenreRessource(N.Valeur));
        // The template has already set the ident, but it is set again after the initialisation so
        // that it holds whatever InitialiserRessource leaves in the article.
        X.Ident = N.Ident;
        X.Nom = N.Nom;
    }
    static void Ecrire(const TypeRessource& X, TypeNetReferenceEssai& N)
    {
        // The kind travels as a number and is cast back in Lire, which lets a resource read again
        // start from the defaults of the same kind.
        N.Valeur = uint32_t(X.Genre);
        N.Nom = X.Nom;
    }
};

// A named class per table, so that each has a metaclass of its own; the behaviour comes wholly
// from the template and the adapter.
class TNetEleveEssai : public TNetReferenceEssai<TypeEleve, TAdaptateurEleve>
{
public:
    ORV_META_CLASSE(TNetEleveEssai, TNetXiOVType)
    using TNetReferenceEssai::TNetReferenceEssai;
};
class TNetMatiereCoursEssai : public TNetReferenceEssai<TypeMatiere, TAdaptateurMatiere>
{
public:
    ORV_META_CLASSE(TNetMatiereCoursEssai, TNetXiOVType)
    using TNetReferenceEssai::TNetReferenceEssai;
};
class TNetSiteEssai : public TNetReferenceEssai<TypeSite, TAdaptateurSite>
{
public:
    ORV_META_CLASSE(TNetSiteEssai, TNetXiOVType)
    using TNetReferenceEssai::TNetReferenceEssai;
};
class TNetRessourceEssai : public TNetReferenceEssai<TypeRessource, TAdaptateurRessource>
{
public:
    ORV_META_CLASSE(TNetRessourceEssai, TNetXiOVType)
    using TNetReferenceEssai::TNetReferenceEssai;
};

// TNet is the stored class the factory builds and TXi the in-memory class it is matched with. The
// two have to handle the same article type, and nothing in this signature checks that.
template <class TNet, class TXi>
TypeEnregistrementNetXi EnregistrementEssai(const char* ANom)
{
    return {QString::fromLatin1(ANom), QString(), true, MetaClasseDe<TXi>(), {8, 0, 0, 0}, {}, &FabriqueNetXi<TNet>,
            nullptr};
}

// The tables in the registration order of the timetable base.
inline std::vector<TypeEnregistrementNetXi> EnregistrementsEssai()
{
    // Same order as the shortcuts are filled in InstancierTables: a table comes after the ones it
    // refers to, for example COURS after RESSOURCE, and the call records last.
    return {EnregistrementCopieGroupeUtilisateur(),
            EnregistrementCopieUtilisateur(),
            EnregistrementPonderation(),
            EnregistrementEssai<TNetEleveEssai, TXiEleve>("ELEVE"),
            EnregistrementTypologieCours(),
            EnregistrementEssai<TNetMatiereCoursEssai, TXiMatiere>("MATIERE"),
            EnregistrementEssai<TNetSiteEssai, TXiSite>("SITE"),
            EnregistrementEssai<TNetRessourceEssai, TXiRessource>("RESSOURCE"),
            EnregistrementRegroupementCours(),
            EnregistrementMemoCours(),
            EnregistrementCours(),
            EnregistrementRelationCours(),
            EnregistrementRelationParenteCours(),
            EnregistrementDisponibiliteCours(),
            EnregistrementModeleCours(),
            EnregistrementProtectionModeleCours(),
            EnregistrementProtectionCours(),
            EnregistrementAbsenceEleve(),
            EnregistrementAppel()};
}

inline void EnregistrerDispositionsCoursEssai()
{
    EnregistrerDispositionNet<TypeNetReferenceEssai>(TypeEreDisposition::edChampParChamp, 12);
}

class TNetBaseCoursNetEssai : public TNetBaseMonoFichier
{
public:
    using TNetBaseMonoFichier::TNetBaseMonoFichier;

    TypeVersion GetVersionEcriture() override { return VersionOrvanel(9, 0, 0); }
    void CreerNetDonnees() override
    {
        // The parent's data comes first, then the nineteen tables in the order of the list.
        TNetBaseMonoFichier::CreerNetDonnees();
        for (const TypeEnregistrementNetXi& e : EnregistrementsEssai())
            InstancierNetXi(*this, e);
    }
};

// The services the initial-articles managers of the course types and the weightings call,
// creating through the tables.
class TServicesCoursNetEssai : public TObjetInterfacable,
                               public virtual IServiceTypologieCours,
                               public virtual IServicePonderation
{
public:
    explicit TServicesCoursNetEssai(TBaseXiCoursNetEssai* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceTypologieCours, IServicePonderation)

    void Creer(const QString& ANom, uint32_t& ANumero) override
    {
        // Unlike the services of the smaller course fixture, this one refuses no name. Defaults
        // are set before the name so that they cannot erase it.
        TypeTypologieCours t;
        FBase->Types->InitialiserArticle(t);
        t.Nom = ANom;
        ANumero = FBase->Types->CreerCS(t);
    }
    void Creer(uint32_t AValeur, uint32_t& ANumero) override
    {
        // Chosen over the other overload by the type of the first argument: a number makes a
        // weighting, a QString makes a course type.
        TypePonderation p;
        FBase->Ponderations->InitialiserArticle(p);
        p.Valeur = AValeur;
        ANumero = FBase->Ponderations->CreerCS(p);
    }

private:
    TBaseXiCoursNetEssai* FBase;
};

// Both sides of the test base, its stored tables registered in AVersion. ANouvelle: the
// parameter blocks initialised and the initial articles of a new base made.
class TBaseNetCoursEssai
{
public:
    // Members are initialised in declaration order: the connected user, then the base that points
    // to it, then the stored base and the services, which both point to the in-memory base.
    explicit TBaseNetCoursEssai(const TypeVersion& AVersion, bool ANouvelle = true)
        : Connecte(CreerPartage<TUtilisateurConnecteFactice>()),
          BaseXi(TBaseXi::CreerBase<TBaseXiCoursNetEssai>(Connecte.get())),
          Net(Creer<TNetBaseCoursNetEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr,
                                        &test::TNetFichierParametresEssai::Fabrique)),
          Services(CreerPartage<TServicesCoursNetEssai>(BaseXi.get()))
    {
        EnregistrerDispositionsCoursEssai();
        Net->AffecterListeNetFormatterClass(
            IPtr<IListeNetFormatterClass>(CreerPartage<test::TListeFormattersEssai>()));
        Net->SetProduitLu(TypeProduitSarvex::PSX_OV);
        // Wraps one interface of the services object in a local proxy. The static_cast at each
        // call picks the interface that goes with the IID.
        auto declarer = [this](const TGUID& AIID, IInterface* AService) {
            IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
            p->SetService(AIID);
            p->SetServiceImpl(AService);
            Liste.DefinirProxy(AIID, p.get());
        };
        declarer(IServiceTypologieCours::IID, static_cast<IServiceTypologieCours*>(Services.get()));
        declarer(IServicePonderation::IID, static_cast<IServicePonderation*>(Services.get()));
        // The list has to be in place before GererArticlesInitiaux below, because the managers of
        // weightings and course types find their services through it.
        TSetupBaseXi::SetListeProxies(BaseXi.get(), &Liste);
        Net->SetVersion(AVersion, true);
        // Runs whatever ANouvelle says; only the initial articles depend on that flag. It comes
        // before them because the course types table works with the time parameters.
        for (int32_t i = 0; i < BaseXi->NombreParametresBase(); ++i)
            BaseXi->ParametresBase(i)->Initialiser();
        // Pass false for a base that is to receive an image, so that it has no initial articles of
        // its own when LireImage starts.
        if (ANouvelle) {
            const IPtr<IErreur> e = BaseXi->GererArticlesInitiaux(nullptr, false);
            // ADD_FAILURE marks the running test as failed without stopping it, so the fixture is
            // still fully built after an error.
            if (e)
                ADD_FAILURE() << e->GetStrMessage().toStdString();
        }
    }
    ~TBaseNetCoursEssai()
    {
        // The base points to Liste, and Liste would be the first of the two to go if members were
        // left to their reverse order. The link is cut, then the list emptied, then the stored
        // base freed before the in-memory base it uses.
        TSetupBaseXi::SetListeProxies(BaseXi.get(), nullptr);
        Liste.Vider();
        Net.reset();
        BaseXi.reset();
    }
    // The in-memory base holds the address of this object's Liste, and the services hold a pointer
    // to the base, so neither would fit a copy.
    TBaseNetCoursEssai(const TBaseNetCoursEssai&) = delete;
    TBaseNetCoursEssai& operator=(const TBaseNetCoursEssai&) = delete;

    // Null for an unknown name or for data that is not a TNetXi. LireArticles uses the answer
    // without a test, so it needs a registered name.
    TNetXi* NetXi(const QString& ANom) const { return dynamic_cast<TNetXi*>(Net->ChercherNetDonnee(ANom)); }

    // Reads AOctets as ANombre articles of the stored table (no table header), its ident counter
    // set first to ACompteurIdent, then ends the table's reading.
    IPtr<IErreur> LireArticles(const QString& ANom, const QByteArray& AOctets, int32_t ANombre,
                               uint32_t ACompteurIdent = 1000)
    {
        TMemoryStream flux(AOctets);
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        TNetXi* t = NetXi(ANom);
        // The counter is raised if needed but not lowered, since a new base has already numbered
        // its initial articles and a lower counter could give the same ident twice. With 1000
        // asked for, a counter of 20 becomes 1000 and one of 1200 stays at 1200.
        t->TableXi()->DefinirCompteurIdent(std::max(ACompteurIdent, t->TableXi()->CompteurIdent()));
        t->SetNbArticles(ANombre);
        IPtr<IErreur> e = t->LireContenuDonnee(&f);
        // Runs even when the reading reported errors, so both steps are tried on each call.
        IPtr<IErreur> apres = t->FaireApresLectureDonnee();
        if (apres && e)
            e->Add(apres.get());
        else if (apres)
            e = apres;
        return e;
    }
    // The image of the whole base file.
    QByteArray Image()
    {
        // Gives each image the same base identifier, so that two images do not differ by it.
        Net->SetIdentifiantBase(test::IdentifiantEssai);
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        // The report of the writing goes to Erreurs because the method's answer is already taken
        // by the bytes; a test that cares should look there after the call.
        Erreurs = Net->GetNetFichier(0)->Ecrire(&f, nullptr, false);
        // Drops the 4-byte length written in front of the image, which LireImage puts back. A
        // stream of 5004 bytes gives an image of 5000.
        return flux.Donnees().mid(4);
    }
    // Reads the image of a base file into this base; answers the reading's warnings.
    IPtr<IErreur> LireImage(const QByteArray& AImage)
    {
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        // Restores the length that Image removed, since the file's reading expects it in front: an
        // image of 5000 bytes makes a stream of 5004.
        f.WriteInteger(int32_t(AImage.size()));
        f.WriteBuffer(AImage.constData(), int32_t(AImage.size()));
        // The same stream was just written, so it stands at its end; without the return to 0 the
        // reading would find nothing.
        flux.SetPosition(0);
        IPtr<IErreur> e;
        // The loading state surrounds the reading only. It has to be left on both ways out, normal
        // return and exception.
        Net->ActiverEtatBase(TypeEtatBase::ebEnChargement);
        try {
            e = Net->GetNetFichier(0)->Lire(&f, nullptr, nullptr);
        } catch (...) {
            // Leaves the loading state before the exception goes on to the caller, so that a test
            // which expects the failure can still use the base afterwards.
            Net->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
            throw;
        }
        Net->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
        return e;
    }

    // New articles with their defaults, changed by the caller, created through the stored tables.
    template <class F>
    uint32_t UnCours(F AChangement)
    {
        TypeCours c;
        BaseXi->Cours->InitialiserArticle(c);
        // The change comes after the defaults and before the creation. AChangement should take its
        // argument by reference, as a function that takes a copy would leave the course with its
        // defaults.
        AChangement(c);
        return BaseXi->Cours->CreerCS(c);
    }
    uint32_t Ressource(TypeGenreRessource AGenre, const QString& ANom)
    {
        TypeRessource r;
        // The kind is given to the initialisation because a resource's defaults depend on it; the
        // name is set afterwards.
        BaseXi->Ressources->InitialiserRessource(r, AGenre);
        r.Nom = ANom;
        return BaseXi->Ressources->CreerCS(r);
    }
    // Takes and answers numbers of the in-memory tables, not idents. Both the course and the
    // resource should have been created first.
    uint32_t Relation(uint32_t ACours, uint32_t ARessource, TypePersistance APersistance = TypePersistance::epBase)
    {
        TypeRelationCours r;
        BaseXi->Relations->InitialiserArticle(r);
        r.NumeroCours = ACours;
        r.NumeroRessource = ARessource;
        // The kind is looked up from the resource, so that the relation cannot disagree with the
        // article it points to.
        r.Genre = BaseXi->Ressources->GenreRessourceNumero(ARessource);
        r.DomaineRelation = DomainePlein;
        r.Persistance = APersistance;
        return BaseXi->Relations->CreerCS(r);
    }
    // Turns the number answered by the creation methods into the ident, which is what the stored
    // articles carry.
    uint32_t Ident(TXiClientServeur_* ATable, uint32_t ANumero) const { return ATable->NumeroEnIdent(ANumero); }

    // Declared before BaseXi, which keeps a plain pointer to it; it is thus built earlier and
    // destroyed later.
    IPtr<TUtilisateurConnecteFactice> Connecte;
    Possede<TBaseXiCoursNetEssai> BaseXi;
    Possede<TNetBaseCoursNetEssai> Net;
    IPtr<TServicesCoursNetEssai> Services;
    TListeProxiesServicesInvocables Liste;
    // Null until Image is called, then the report of the latest writing; each call replaces the
    // previous one.
    IPtr<IErreur> Erreurs;
};

} // namespace orv::test

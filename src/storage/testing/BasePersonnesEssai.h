/*
 * Joins a table side and a stored side of one base so that raw bytes can be pushed through a
 * single stored table and the resulting rows inspected. The base creates its tables in dependency
 * order and keeps typed pointers to them, and the stored side registers one entry per table. The
 * fixture builds both, sets product and version, then gives the base a proxy list through which
 * the civility service is found. Reads and writes pick the stored table by name and hand it to
 * shared helpers.
 */
#pragma once
// Test helpers of the stored person tables: an in-memory base holding the person tables and
// those they refer to, its stored base registering them in one format version, a civility
// service that creates through the table (or fails when told).
//
//   TBasePersonnesEssai b(TypeVersion::FaireVersion(7, 0, 4, 0));
//   IPtr<IErreur> e = b.LireArticles("ELEVE", octets, 2);

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/testing/BaseNetEssai.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseFichierEssai.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/sql/TranslateurCle.h"
#include "domain/eleves/Eleve.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Profession.h"
#include "domain/referentiel/Province.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "storage/testing/ArticlesNetEssai.h"
#include "storage/personnes/NetCivilite.h"
#include "storage/personnes/NetEleve.h"
#include "storage/personnes/NetLibellesPersonnes.h"
#include "storage/personnes/NetLieu.h"
#include "storage/personnes/NetModaliteAdmission.h"
#include "storage/personnes/NetPays.h"
#include "storage/personnes/NetResponsable.h"
#include "domain/referentiel/ServiceCivilite.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"
#include "timetable/tables/Situation.h"

#include <memory>

namespace orv::test {

class TBaseXiPersonnesEssai : public TBaseXi
{
public:
    // AConnecte is borrowed, and two of the tables receive it as well, so its owner must outlive
    // the base.
    TBaseXiPersonnesEssai(uint32_t ARang, IGestionUtilisateurConnecte* AConnecte) : TBaseXi(ARang), FConnecte(AConnecte)
    {
    }

    // These pointers are null until the two overrides below have run. They give typed access only,
    // since the objects are handed over to the base as they are added.
    TParametresConfiguration* Configuration = nullptr;
    TXiCopieUtilisateur* Copies = nullptr;
    TXiCivilite* Civilites = nullptr;
    TXiPays* Pays = nullptr;
    TXiProvince* Provinces = nullptr;
    TXiLieu* Lieux = nullptr;
    TXiModaliteAdmission* Modalites = nullptr;
    TXiSituation* Situations = nullptr;
    TXiProfession* Professions = nullptr;
    TXiLienParente* LiensParente = nullptr;
    TXiEleve* Eleves = nullptr;
    TXiResponsable* Responsables = nullptr;
    TXiRelationEleveResponsable* Relations = nullptr;

protected:
    void InstancierParametresBase() override
    {
        // The cast is sound because the block passed in was created as this very type. The pointer
        // must be set before the tables are made, or the pupil table would receive null.
        Configuration =
            static_cast<TParametresConfiguration*>(AjouterParametresBase(Creer<TParametresConfiguration>()));
    }
    void InstancierTables() override
    {
        // The order is a dependency order: each constructor takes the pointers stored by earlier
        // lines. Moving the places above the countries, for example, would pass a null country
        // table without any compile error.
        Copies = AjouterTable(FairePossede<TXiCopieUtilisateur>(FConnecte));
        Civilites = AjouterTable(FairePossede<TXiCivilite>());
        Pays = AjouterTable(FairePossede<TXiPays>());
        Provinces = AjouterTable(FairePossede<TXiProvince>());
        Lieux = AjouterTable(FairePossede<TXiLieu>(Pays));
        Modalites = AjouterTable(FairePossede<TXiModaliteAdmission>());
        Situations = AjouterTable(FairePossede<TXiSituation>());
        Professions = AjouterTable(FairePossede<TXiProfession>());
        LiensParente = AjouterTable(FairePossede<TXiLienParente>());
        Eleves = AjouterTable(FairePossede<TXiEleve>(FConnecte, Configuration, Civilites, Copies, Lieux, Modalites,
                                                     Pays, Provinces));
        Responsables = AjouterTable(
            FairePossede<TXiResponsable>(Civilites, Lieux, Pays, Professions, Provinces, Situations));
        // The relation comes last because it links pupils, parentage links and guardians, which
        // must all exist by now.
        Relations = AjouterTable(FairePossede<TXiRelationEleveResponsable>(Eleves, LiensParente, Responsables));
    }

private:
    IGestionUtilisateurConnecte* FConnecte;
};

// The user copies have no stored class here: they only number their idents.
inline TypeEnregistrementNetXi EnregistrementCopiesEssai()
{
    return {QStringLiteral("COPIEUTILISATEUR"), QStringLiteral(".CPU"), true, MetaClasseDe<TXiCopieUtilisateur>(),
            {0, 0, 0, 0}, {}, nullptr, nullptr};
}

class TNetBasePersonnesEssai : public TNetBaseMonoFichier
{
public:
    using TNetBaseMonoFichier::TNetBaseMonoFichier;

    // Writing takes its version from the shared test helper, not from the version given to the
    // fixture, so bytes read in an old layout are not necessarily written back in it.
    TypeVersion GetVersionEcriture() override { return test::VersionEcritureEssai(); }
    void CreerNetDonnees() override
    {
        TNetBaseMonoFichier::CreerNetDonnees();
        // The twelve entries follow the order in which the base adds its twelve tables. A table
        // added there needs its entry here to be reachable by a stored name.
        for (const TypeEnregistrementNetXi& e :
             {EnregistrementCopiesEssai(), EnregistrementCivilite(), EnregistrementPays(), EnregistrementProvince(),
              EnregistrementLieu(), EnregistrementModaliteAdmission(), EnregistrementSituation(),
              EnregistrementProfession(), EnregistrementLienParente(), EnregistrementEleve(),
              EnregistrementResponsable(), EnregistrementRelationEleveResponsable()})
            InstancierNetXi(*this, e);
    }
};

// Creates civilities in the table, or raises when told to.
class TServiceCiviliteEssai : public TObjetInterfacable, public virtual IServiceCivilite
{
public:
    explicit TServiceCiviliteEssai(TXiCivilite* ATable) : FTable(ATable) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceCivilite)

    void Creer(const QString& ANom, uint32_t& ANumeroCree) override
    {
        // The refusal comes before the table is touched: no row is added and ANumeroCree keeps the
        // caller's value.
        if (Refuser)
            throw Exception(QStringLiteral("création refusée"));
        TypeCivilite c;
        // The row gets its initial values first, so that the fields other than the name are set
        // before the creation.
        FTable->InitialiserArticle(c);
        c.Nom.DepuisChaine(ANom);
        ANumeroCree = FTable->CreerCS(c);
    }

    // Read on each call, so a test can let some creations through and then refuse the next ones.
    bool Refuser = false;

private:
    // Borrowed from the base, so Creer must not be called once the base is released.
    TXiCivilite* FTable;
};

class TBasePersonnesEssai
{
public:
    // The initialisers depend on each other: the base takes the connected user, the stored base
    // takes the base, and the service takes the civility table, which the base must have created
    // by then.
    explicit TBasePersonnesEssai(const TypeVersion& AVersion)
        : Connecte(CreerPartage<test::TUtilisateurConnecteFactice>()),
          BaseXi(TBaseXi::CreerBase<TBaseXiPersonnesEssai>(0u, Connecte.get())),
          Net(Creer<TNetBasePersonnesEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr,
                                            &test::TNetFichierParametresEssai::Fabrique)),
          Service(CreerPartage<TServiceCiviliteEssai>(BaseXi->Civilites)),
          Positions(CreerPartage<TGestionnaireCleEtrangereALaPosition>())
    {
        BaseXi->Configuration->Initialiser();
        Net->AffecterListeNetFormatterClass(
            IPtr<IListeNetFormatterClass>(CreerPartage<test::TListeFormattersEssai>()));
        Net->SetProduitLu(TypeProduitSarvex::PSX_OV);
        // The version is always passed as one that was read, so the fixture stands for a base
        // loaded from an existing file.
        Net->SetVersion(AVersion, true);
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(IServiceCivilite::IID);
        // The cast selects the interface part of the object, the one that matches the identifier
        // registered with the proxy.
        p->SetServiceImpl(static_cast<IServiceCivilite*>(Service.get()));
        Liste.DefinirProxy(IServiceCivilite::IID, p.get());
        TSetupBaseXi::SetListeProxies(BaseXi.get(), &Liste);
        // One position manager is shared by these four stored tables. A name that yields no TNetXi
        // is passed over, so a misspelt one would leave its table without the manager and raise
        // nothing.
        for (const char* nom : {"PAYS", "LIEU", "MODALITEADMISSION", "ELEVE"})
            if (TNetXi* t = NetXi(QString::fromLatin1(nom)))
                t->SetGestionCleEtrangereALaPosition(Positions);
    }
    ~TBasePersonnesEssai()
    {
        // The stored side goes first because it was built on a pointer to the base. Releasing both
        // here also ends the base while Liste is still alive; left to the reverse order of the
        // members, Liste would be destroyed first.
        Net.reset();
        BaseXi.reset();
    }

    // Gives null when the entry found is not a TNetXi. The reading and writing methods pass the
    // result straight on, so their name must be that of a registered table.
    TNetXi* NetXi(const QString& ANom) const { return dynamic_cast<TNetXi*>(Net->ChercherNetDonnee(ANom)); }

    // Reads AOctets as ANombre articles of the stored table (no table header), its ident
    // counter set first to ACompteurIdent (the header's counter; 0 for layouts without idents).
    IPtr<IErreur> LireArticles(const QString& ANom, const QByteArray& AOctets, int32_t ANombre,
                               uint32_t ACompteurIdent = 1000)
    {
        return test::LireArticlesNet(NetXi(ANom), AOctets, ANombre, ACompteurIdent);
    }
    // The stored table written whole (its header, then its articles).
    QByteArray EcrireTable(const QString& ANom)
    {
        return test::EcrireTableNet(NetXi(ANom));
    }
    // The table's initial articles handled as after its reading.
    IPtr<IErreur> GererArticlesInitiaux(TClasse ATable, bool ARechercheSeule)
    {
        // Works on the table side alone, which is why it takes a table class where its neighbours
        // take a stored name.
        return BaseXi->GererArticlesInitiaux(ATable, ARechercheSeule);
    }

    // The declaration order is the construction order, so Connecte, BaseXi, Net and Service must
    // stay in this sequence whatever the initialiser list says.
    IPtr<test::TUtilisateurConnecteFactice> Connecte;
    Possede<TBaseXiPersonnesEssai> BaseXi;
    Possede<TNetBasePersonnesEssai> Net;
    IPtr<TServiceCiviliteEssai> Service;
    IPtr<TGestionnaireCleEtrangereALaPosition> Positions;
    TListeProxiesServicesInvocables Liste;
};

} // namespace orv::test

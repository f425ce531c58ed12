/*
 * Sets up a base with course types and weightings on which tests can run the creation of initial
 * articles as well as table reading and writing. The in-memory base owns the tables, the stored
 * base is built on it, and the services object creates articles directly in those tables. The
 * fixture reaches the services through a proxy list that it lends to the in-memory base, one proxy
 * per interface. Construction therefore goes base, stored base, services, proxies, and the
 * destructor detaches the list before it frees the bases.
 */
#pragma once
// Test helpers of the stored course tables: an in-memory base holding the course types and the
// weightings, its database object registering their stored tables in a given version, and
// stand-ins of the two services the initial-articles managers call (creating through the
// table; a value or name listed in Refus raises instead).
//
//   TBaseCoursOVEssai b(TypeVersion::FaireVersion(9, 0, 0, 0));
//   IPtr<IErreur> e = b.BaseXi->GererArticlesInitiaux(nullptr, false);   // a new base

#include "data/acces/ServicesOV.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseFichierEssai.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/cours/NetPonderation.h"
#include "storage/cours/NetTypologieCours.h"

#include <QSet>

#include <memory>

namespace orv::test {

class TBaseXiCoursEssai : public TBaseXi
{
public:
    using TBaseXi::TBaseXi;

    // Set by InstancierParametresBase, which has to run before InstancierTables: the course types
    // table receives this pointer when it is built.
    TParametresTemps* Temps = nullptr;
    TXiTypologieCours* Types = nullptr;
    TXiPonderation* Ponderations = nullptr;

protected:
    void InstancierParametresBase() override
    {
        // AjouterParametresBase answers a general type, so the cast gives back the class just
        // created.
        Temps = static_cast<TParametresTemps*>(AjouterParametresBase(Creer<TParametresTemps>()));
    }
    void InstancierTables() override
    {
        Ponderations = AjouterTable(FairePossede<TXiPonderation>());
        Types = AjouterTable(FairePossede<TXiTypologieCours>(Temps));
    }
};

class TServicesCoursEssai : public TObjetInterfacable, public virtual IServiceTypologieCours, public virtual IServicePonderation
{
public:
    explicit TServicesCoursEssai(TBaseXiCoursEssai* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceTypologieCours, IServicePonderation)

    void Creer(const QString& ANom, uint32_t& ANumero) override
    {
        // The check comes before any table access, so a refused or empty name creates nothing and
        // leaves ANumero as it was.
        if (ANom.isEmpty() || Refus.contains(ANom))
            throw EExceptionNet(QStringLiteral("Création refusée : ") + ANom);
        TypeTypologieCours t;
        FBase->Types->InitialiserArticle(t);
        t.Nom = ANom;
        // The caller receives the number of the new article, as CreerCS answers it.
        ANumero = FBase->Types->CreerCS(t);
    }
    void Creer(uint32_t AValeur, uint32_t& ANumero) override
    {
        // Values are compared as decimal text: with "150" in Refus, both a weighting of 150 and a
        // course type named "150" are refused.
        if (Refus.contains(QString::number(AValeur)))
            throw EExceptionNet(QStringLiteral("Création refusée : %1").arg(AValeur));
        TypePonderation p;
        FBase->Ponderations->InitialiserArticle(p);
        p.Valeur = AValeur;
        ANumero = FBase->Ponderations->CreerCS(p);
    }

    // Empty at first, so apart from an empty name nothing is refused until a test adds entries.
    QSet<QString> Refus;

private:
    TBaseXiCoursEssai* FBase;
};

class TNetBaseCoursEssai : public TNetBaseMonoFichier
{
public:
    using TNetBaseMonoFichier::TNetBaseMonoFichier;

    // The version for writing is fixed here and does not follow the AVersion given to the fixture.
    TypeVersion GetVersionEcriture() override { return test::VersionEcritureEssai(); }
    void CreerNetDonnees() override
    {
        TNetBaseMonoFichier::CreerNetDonnees();
        InstancierNetXi(*this, EnregistrementPonderation());
        InstancierNetXi(*this, EnregistrementTypologieCours());
    }
};

class TBaseCoursOVEssai
{
public:
    explicit TBaseCoursOVEssai(const TypeVersion& AVersion)
        : BaseXi(TBaseXi::CreerBase<TBaseXiCoursEssai>(0u)),
          Net(Creer<TNetBaseCoursEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr,
                                        &test::TNetFichierParametresEssai::Fabrique)),
          Services(CreerPartage<TServicesCoursEssai>(BaseXi.get()))
    {
        Net->AffecterListeNetFormatterClass(
            IPtr<IListeNetFormatterClass>(CreerPartage<test::TListeFormattersEssai>()));
        Net->SetProduitLu(TypeProduitSarvex::PSX_OV);
        Net->SetVersion(AVersion, true);
        // The cast chooses which of the two interfaces the object is presented as; it has to match
        // the IID beside it.
        DeclarerService(IServiceTypologieCours::IID, static_cast<IServiceTypologieCours*>(Services.get()));
        DeclarerService(IServicePonderation::IID, static_cast<IServicePonderation*>(Services.get()));
        TSetupBaseXi::SetListeProxies(BaseXi.get(), &Liste);
    }
    ~TBaseCoursOVEssai()
    {
        // The base holds the address of Liste. Without this body, members would be destroyed in
        // reverse order, Liste before BaseXi, and the base would be left with a pointer to a dead
        // list.
        TSetupBaseXi::SetListeProxies(BaseXi.get(), nullptr);
        Liste.Vider();
        // The stored base goes before the in-memory base it was built on.
        Net.reset();
        BaseXi.reset();
    }

    // Answers null when the name is not found or the data is not a TNetXi; the methods below use
    // the result directly, so ANom must name a registered table.
    TNetXi* NetXi(const QString& ANom) const { return dynamic_cast<TNetXi*>(Net->ChercherNetDonnee(ANom)); }

    // Reads AOctets as ANombre articles of the stored table (no header), its counter set first.
    IPtr<IErreur> LireArticles(const QString& ANom, const QByteArray& AOctets, int32_t ANombre, uint32_t ACompteur)
    {
        TMemoryStream flux(AOctets);
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        TNetXi* t = NetXi(ANom);
        // Counter and article count are not in the bytes given here, so both are set before the
        // content is read.
        t->TableXi()->DefinirCompteurIdent(ACompteur);
        t->SetNbArticles(ANombre);
        IPtr<IErreur> e = t->LireContenuDonnee(&f);
        return e;
    }
    QByteArray EcrireTable(const QString& ANom)
    {
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        NetXi(ANom)->SerialiserTout(&f, nullptr);
        return flux.Donnees();
    }
    // Reads a table written by EcrireTable (its 8-byte header, then its articles).
    IPtr<IErreur> RelireTable(const QString& ANom, const QByteArray& AOctets)
    {
        auto u32 = [&](int i) {
            return uint32_t(uint8_t(AOctets[i])) | uint32_t(uint8_t(AOctets[i + 1])) << 8
                   | uint32_t(uint8_t(AOctets[i + 2])) << 16 | uint32_t(uint8_t(AOctets[i + 3])) << 24;
        };
        // The header gives the counter first and the count second, while LireArticles takes them
        // the other way round. E8 03 00 00 02 00 00 00 becomes ANombre 2 and ACompteur 1000.
        return LireArticles(ANom, AOctets.mid(8), int32_t(u32(4)), u32(0));
    }

    Possede<TBaseXiCoursEssai> BaseXi;
    Possede<TNetBaseCoursEssai> Net;
    // Keeps the service object alive for the proxies, which are handed a plain pointer to it.
    IPtr<TServicesCoursEssai> Services;
    TListeProxiesServicesInvocables Liste;

private:
    void DeclarerService(const TGUID& AIID, IInterface* AService)
    {
        // One new proxy per call, so the two interfaces are looked up separately although a single
        // object serves both.
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(AIID);
        p->SetServiceImpl(AService);
        Liste.DefinirProxy(AIID, p.get());
    }
};

} // namespace orv::test

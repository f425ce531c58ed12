#pragma once
// Test helpers of the stored resource tables: a whole in-memory timetable base, its stored base
// registering the resource tables (and only numbering the idents of the others) in one format
// version, and a resource service that creates through the table (or refuses when told).
//
//   TBaseRessourcesEssai b(TypeVersion::FaireVersion(9, 0, 0, 0));
//   IPtr<IErreur> e = b.LireArticles("RESSOURCE", octets, 2);

#include "data/acces/ServicesPersonnes.h"
#include "data/testing/ServiceRessourceEssai.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseFichierEssai.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/sql/TranslateurCle.h"
#include "domain/testing/ReferentielEssai.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "storage/testing/ArticlesNetEssai.h"
#include "storage/ressources/NetDisponibiliteRessource.h"
#include "storage/ressources/NetProtectionRessource.h"
#include "storage/ressources/NetQuotitesProfesseur.h"
#include "storage/ressources/NetRelationsRessource.h"
#include "storage/ressources/NetRessource.h"
#include "timetable/base/BaseXiOV.h"

#include <QSet>

#include <memory>

namespace orv::test {

class TNetBaseRessourcesEssai : public TNetBaseMonoFichier
{
public:
    using TNetBaseMonoFichier::TNetBaseMonoFichier;

    TypeVersion GetVersionEcriture() override { return test::VersionEcritureEssai(); }
    void CreerNetDonnees() override
    {
        TNetBaseMonoFichier::CreerNetDonnees();
        for (const TypeEnregistrementNetXi& e :
             {EnregistrementRessource(), EnregistrementRelationRessources(), EnregistrementRelationRessourceEleve(),
              EnregistrementRelationRessourceMatiere(), EnregistrementRelationRessourcePartition(),
              EnregistrementProtectionRessource(), EnregistrementDisponibiliteRessource(),
              EnregistrementQuotitesProfesseur()})
            InstancierNetXi(*this, e);
    }
};

// Creates the resources in the table (its blank article: an empty name), or raises for the
// kinds listed in Refus; records the partitions it is asked to add; refuses any other operation.
class TServiceRessourcesStockeesEssai : public TServiceRessourceEssaiSur<TObjetInterfacable>
{
public:
    explicit TServiceRessourcesStockeesEssai(TXiRessource* ATable) : FTable(ATable) {}

    void AjouterMatiere(uint32_t, uint32_t, uint8_t, uint32_t&, uint32_t) override {}
    IPtr<IResultat> AjouterMatiereAuTableau(const TTableauNumeros&, uint32_t, uint8_t, uint32_t,
                                            TypeOptionOperationTableau) override
    {
        return {};
    }
    IPtr<IResultat> ModifierMatierePersoDuTableau(const TTableauNumeros&, uint32_t, uint32_t, bool,
                                                  TypeOptionOperationTableau) override
    {
        return {};
    }
    IPtr<IResultat> EnleverMatieresAuTableau(const TTableauNumeros&, const TTableauNumeros&,
                                             TypeOptionOperationTableau) override
    {
        return {};
    }
    void CreerRessource(uint8_t AGenre, const QString& ACode, const QString& ANom, const QString&, uint32_t, bool,
                        uint32_t, bool, int32_t, uint32_t& ANumeroCree) override
    {
        if (Refus.contains(AGenre))
            throw EExceptionNet(QStringLiteral("création refusée"));
        TypeRessource r;
        FTable->InitialiserRessource(r, TypeGenreRessource(AGenre));
        r.Code = ACode;
        r.Nom = ANom;
        ANumeroCree = FTable->CreerCS(r);
        ++Creations;
    }
    IPtr<IResultat> AjouterPartitionsAuTableau(const TTableauNumeros& ARessources, const TTableauNumeros& APartitions,
                                               TypeOptionOperationTableau) override
    {
        if (RefuserPartitions)
            throw EExceptionNet(QStringLiteral("partitions refusées"));
        Ressources = ARessources;
        Partitions = APartitions;
        return {};
    }

    QSet<uint8_t> Refus;
    bool RefuserPartitions = false;
    uint32_t Creations = 0;
    TTableauNumeros Ressources;
    TTableauNumeros Partitions;

private:
    TXiRessource* FTable;
};

class TBaseRessourcesEssai
{
public:
    explicit TBaseRessourcesEssai(const TypeVersion& AVersion)
        : Connecte(CreerPartage<test::TUtilisateurConnecteFactice>()),
          BaseXi(TBaseXi::CreerBase<TBaseXiOV>(0u, Connecte.get())),
          Net(Creer<TNetBaseRessourcesEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr,
                                             &test::TNetFichierParametresEssai::Fabrique)),
          Service(CreerPartage<TServiceRessourcesStockeesEssai>(BaseXi->XiRessource())),
          Positions(CreerPartage<TGestionnaireCleEtrangereALaPosition>())
    {
        Net->AffecterListeNetFormatterClass(
            IPtr<IListeNetFormatterClass>(CreerPartage<test::TListeFormattersEssai>()));
        Net->SetProduitLu(TypeProduitSarvex::PSX_OV);
        Net->SetVersion(AVersion, true);
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(IServiceRessource::IID);
        p->SetServiceImpl(static_cast<IServiceRessource*>(Service.get()));
        Liste.DefinirProxy(IServiceRessource::IID, p.get());
        TSetupBaseXi::SetListeProxies(BaseXi.get(), &Liste);
        for (const char* nom : {"RESSOURCE", "RELATIONRESSOURCES", "RelationRessourceEleve",
                                "RELATIONRESSOURCEMATIERE", "PROTECTIONRESSOURCE", "DISPONIBILITERESSOURCE",
                                "QUOTITEPROF"})
            if (TNetXi* t = NetXi(QString::fromLatin1(nom)))
                t->SetGestionCleEtrangereALaPosition(Positions);
        // Tables without a stored class here still number their idents.
        for (int32_t i = 0; i < BaseXi->NombreTables(); ++i)
            if (!BaseXi->Table(i)->GetPersistance())
                test::NumeroterIdents(*BaseXi->Table(i));
    }
    ~TBaseRessourcesEssai()
    {
        TSetupBaseXi::SetListeProxies(BaseXi.get(), nullptr);
        Liste.Vider();
        Net.reset();
        BaseXi.reset();
    }

    TNetXi* NetXi(const QString& ANom) const { return dynamic_cast<TNetXi*>(Net->ChercherNetDonnee(ANom)); }

    // Reads AOctets as ANombre articles of the stored table (no header), its ident counter set
    // first to ACompteurIdent.
    IPtr<IErreur> LireArticles(const QString& ANom, const QByteArray& AOctets, int32_t ANombre,
                               uint32_t ACompteurIdent = 1000)
    {
        return test::LireArticlesNet(NetXi(ANom), AOctets, ANombre, ACompteurIdent);
    }
    // The stored table written whole (its 8-byte header, then its articles).
    QByteArray EcrireTable(const QString& ANom) { return test::EcrireTableNet(NetXi(ANom)); }
    // Records that the article ANumero of AXi was read at position APosition of a base before 7.0.
    void NoterPosition(const TObject* AXi, uint32_t ANumero, uint32_t APosition)
    {
        Positions->NotifierCreationArticle(AXi, ANumero, APosition);
    }

    IPtr<test::TUtilisateurConnecteFactice> Connecte;
    Possede<TBaseXiOV> BaseXi;
    Possede<TNetBaseRessourcesEssai> Net;
    IPtr<TServiceRessourcesStockeesEssai> Service;
    IPtr<TGestionnaireCleEtrangereALaPosition> Positions;
    TListeProxiesServicesInvocables Liste;
};

} // namespace orv::test

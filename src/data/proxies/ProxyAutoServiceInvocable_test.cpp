// The automatic proxy over a small test interface: its descriptions (n + 3 entries, modes, stack
// sizes, the result register), a call marshalled from one copy of a base to another whose numbers
// differ, the descriptions on the wire and in traces, the proxies a kind of client receives, and
// a failing call that leaves nothing behind.

#include "data/proxies/ConcentrateurServiceInvocable.h"
#include "data/proxies/Module.h"
#include "data/proxies/ProxyAutoServiceInvocable.h"
#include "data/proxies/SerialisateurNumeroArticle.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/FSComplet.h"
#include "core/serialisation/FormateurTexte.h"
#include "core/serialisation/Stream.h"
#include "data/reseau/ServiceGestionProxies.h"
#include "data/testing/BaseXiEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using test::TBaseEssai;
using test::TypeSalleTableEssai;

// An 8-byte record, passed const&.
struct TypePaire
{
    uint32_t A = 0;
    uint32_t B = 0;
};

struct IServiceEssai : virtual IInterface
{
    ORV_INTERFACE("{6A1C0B52-3E0F-4A4B-9D0A-7C5E1B2F3A40}")
    virtual void Renommer(uint32_t ANumeroSalle, const QString& ANom) = 0;
    virtual void Chercher(const QString& ANom, uint32_t& ANumeroTrouve) = 0;
    virtual IPtr<IResultat> DeplacerTableau(const std::vector<uint32_t>& ATableauSalles, const TypePaire& APaire,
                                            std::vector<uint32_t>& ATableauDest) = 0;
    virtual uint32_t Compter(uint8_t AGenre, uint32_t ANumero, uint32_t& ACompteur) = 0;
    virtual void Copier(TypeSalleTableEssai& ASalle) = 0;
    virtual void Echouer(const QString& ATexte, IPtr<IResultat> ACharge) = 0;
};

const TOperationsService& OperationsServiceEssai();

class TConcentrateurServiceEssai : public TConcentrateurServiceInvocable, public virtual IServiceEssai
{
public:
    using TConcentrateurServiceInvocable::TConcentrateurServiceInvocable;
    ORV_INTERFACES(TConcentrateurServiceInvocable, IServiceEssai)
    void Renommer(uint32_t n, const QString& nom) override { Relayer(&IServiceEssai::Renommer, n, nom); }
    void Chercher(const QString& nom, uint32_t& c) override { Relayer(&IServiceEssai::Chercher, nom, c); }
    IPtr<IResultat> DeplacerTableau(const std::vector<uint32_t>& t, const TypePaire& p, std::vector<uint32_t>& d) override
    {
        return Relayer(&IServiceEssai::DeplacerTableau, t, p, d);
    }
    uint32_t Compter(uint8_t g, uint32_t n, uint32_t& c) override { return Relayer(&IServiceEssai::Compter, g, n, c); }
    void Copier(TypeSalleTableEssai& s) override { Relayer(&IServiceEssai::Copier, s); }
    void Echouer(const QString& t, IPtr<IResultat> r) override { Relayer(&IServiceEssai::Echouer, t, r); }
};

const TOperationsService& OperationsServiceEssai()
{
    static const TOperationsService o = [] {
        TOperationsService l(IServiceEssai::IID, QStringLiteral("IServiceEssai"));
        l.Ajouter("Renommer", &IServiceEssai::Renommer, {"ANumeroSalle", "ANom"});
        l.Ajouter("Chercher", &IServiceEssai::Chercher, {"ANom", Sortant("ANumeroTrouve")});
        l.Ajouter("DeplacerTableau", &IServiceEssai::DeplacerTableau,
                  {"ATableauSalles", "APaire", Sortant("ATableauDest")});
        l.Ajouter("Compter", &IServiceEssai::Compter, {"AGenre", "ANumero", "ACompteur"});
        l.Ajouter("Copier", &IServiceEssai::Copier, {"ASalle"});
        l.Ajouter("Echouer", &IServiceEssai::Echouer, {"ATexte", "ACharge"});
        l.DefinirConcentrateur<TConcentrateurServiceEssai>();
        return l;
    }();
    return o;
}

// The serving implementation: works on its own copy and records what it was given.
class TServiceEssai : public TObjetInterfacable, public virtual IServiceEssai
{
public:
    explicit TServiceEssai(TBaseEssai* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceEssai)

    void Renommer(uint32_t n, const QString& nom) override
    {
        TypeSalleTableEssai s = FBase->Salles->Get(n);
        s.Nom = nom;
        FBase->Salles->ModifierCS(n, s);
    }
    void Chercher(const QString& nom, uint32_t& c) override { c = ParNom.value(nom); }
    IPtr<IResultat> DeplacerTableau(const std::vector<uint32_t>& t, const TypePaire& p, std::vector<uint32_t>& d) override
    {
        Recus = t;
        PaireRecue = p;
        d.assign(t.rbegin(), t.rend());
        return IPtr<IResultat>(CreerPartage<TErreur>(QStringLiteral("%1 salles").arg(t.size())).get());
    }
    uint32_t Compter(uint8_t, uint32_t n, uint32_t& c) override
    {
        NumeroRecu = n;
        c += 10;
        return 7;
    }
    void Copier(TypeSalleTableEssai& s) override { s.Nom = s.Nom + QStringLiteral(" (copie)"); }
    void Echouer(const QString& t, IPtr<IResultat>) override { throw EInvalidOperation(t); }

    TBaseEssai* FBase;
    QHash<QString, uint32_t> ParNom;
    std::vector<uint32_t> Recus;
    TypePaire PaireRecue;
    uint32_t NumeroRecu = 0;
};

// Carries the request to the serving proxy in the same process, as a network would.
class TInvocateurDirect : public TObjetInterfacable, public virtual IInvocateurService
{
public:
    TInvocateurDirect(TProxyGeneriqueServiceInvocable* AServeur, IContexteSerialisation* AContexte)
        : FServeur(AServeur), FContexte(AContexte)
    {
    }
    ORV_INTERFACES(TObjetInterfacable, IInvocateurService)
    void Invoquer(const TGUID&, int32_t AIndice, const QByteArray& ARequete, int32_t, QByteArray& AReponse) override
    {
        ++Appels;
        FServeur->InvoquerLocalement(AIndice, FContexte.get(), ARequete, AReponse);
    }
    int Appels = 0;

private:
    TProxyGeneriqueServiceInvocable* FServeur;
    IPtr<IContexteSerialisation> FContexte;
};

// The rooms' numbers with genre 0; genre 1 has no table.
void Lier(TProxyGeneriqueServiceInvocable& AProxy, TBaseEssai& ABase)
{
    AssocierSerialisateurNumeroArticle(AProxy, QStringLiteral("Renommer"), QStringLiteral("ANumeroSalle"), ABase.Salles);
    AssocierSerialisateurNumeroArticle(AProxy, QStringLiteral("Chercher"), QStringLiteral("ANumeroTrouve"),
                                       ABase.Salles);
    for (const char* p : {"ATableauSalles.Elements", "ATableauDest.Elements"})
        AssocierSerialisateurNumeroArticle(AProxy, QStringLiteral("DeplacerTableau"), QString::fromLatin1(p),
                                           ABase.Salles);
    AssocierSerialisateurNumeroEtGenreArticle(AProxy, QStringLiteral("Compter"), QStringLiteral("ANumero"),
                                              {ABase.Salles, nullptr}, QStringLiteral("AGenre"));
}

class ProxyAuto : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_data_proxies();
        // The serving copy holds one more room first: the same rooms have other numbers there.
        Serveur->Salles->SetPersistance({});
        TypeSalleTableEssai autre{900, QStringLiteral("Autre")};
        Serveur->Salles->CreerCS(autre);
        for (const char* nom : {"S1", "S2", "S3"}) {
            TypeSalleTableEssai s{0, QString::fromLatin1(nom)};
            const uint32_t n = Client->Salles->CreerCS(s);
            NumerosClient.push_back(n);
            TypeSalleTableEssai copie = Client->Salles->Get(n);
            NumerosServeur.push_back(Serveur->Salles->CreerCS(copie));
        }
        Implementation = CreerPartage<TServiceEssai>(Serveur.get());
        for (uint32_t n : NumerosServeur)
            Implementation->ParNom.insert(Serveur->Salles->Get(n).Nom, n);
        ProxyServeur = CreerPartage<TProxyAutoServiceInvocable>(OperationsServiceEssai());
        ProxyServeur->SetServiceImpl(static_cast<IServiceEssai*>(Implementation.get()));
        Lier(*ProxyServeur, *Serveur);
        ProxyClient = CreerPartage<TProxyAutoServiceInvocable>(OperationsServiceEssai());
        Lier(*ProxyClient, *Client);
        Invocateur = CreerPartage<TInvocateurDirect>(ProxyServeur.get(), nullptr);
        ProxyClient->SetInvocateur(Invocateur.get());
        Distant = Supports<IServiceEssai>(IPtr<IProxyServiceInvocable>(ProxyClient.get()));
    }

    Possede<TBaseEssai> Client = TBaseXi::CreerBase<TBaseEssai>(0);
    Possede<TBaseEssai> Serveur = TBaseXi::CreerBase<TBaseEssai>(1);
    std::vector<uint32_t> NumerosClient, NumerosServeur;
    IPtr<TServiceEssai> Implementation;
    IPtr<TProxyAutoServiceInvocable> ProxyServeur, ProxyClient;
    IPtr<TInvocateurDirect> Invocateur;
    IPtr<IServiceEssai> Distant;
};

TEST_F(ProxyAuto, DecritLesOperationsApresLesTroisDIInterface)
{
    const TProxyAutoServiceInvocable& p = *ProxyClient;
    ASSERT_EQ(p.NombreMethodes(), OperationsServiceEssai().Nombre() + 3);
    EXPECT_EQ(p.NomService(), QStringLiteral("IServiceEssai"));
    EXPECT_EQ(p.InfoMethode(0)->Nom, QStringLiteral("QueryInterface"));
    EXPECT_EQ(p.InfoMethode(0)->TaillePile, 12);
    EXPECT_EQ(p.InfoMethode(2)->Nom, QStringLiteral("_Release"));
    EXPECT_EQ(p.InfoMethodeParNom(QStringLiteral("chercher")), p.InfoMethode(4));
    EXPECT_EQ(p.InfoMethodeParNom(QStringLiteral("Absente")), nullptr);

    // Operation, parameter, modes; then the stack size and the result register.
    const struct
    {
        const char* Operation;
        const char* Parametre;
        uint8_t Modes;
    } cas[] = {
        {"Renommer", "ANumeroSalle", 1},    // constant cardinal
        {"Renommer", "ANom", 1},            // constant text: a pointer
        {"Chercher", "ANumeroTrouve", 6},   // out-only
        {"DeplacerTableau", "Result", 6},   // an interface comes back through a hidden address
        {"DeplacerTableau", "ATableauSalles", 1}, // open array
        {"DeplacerTableau", "APaire", 5},   // constant 8-byte record: by reference
        {"DeplacerTableau", "ATableauDest", 6},
        {"Compter", "Result", 2},           // in the result register
        {"Compter", "AGenre", 1},
        {"Compter", "ACompteur", 7},        // in-out
        {"Copier", "ASalle", 7},
    };
    for (const auto& c : cas) {
        TInfoMethodeServiceInvocable* m = p.InfoMethodeParNom(QString::fromLatin1(c.Operation));
        ASSERT_NE(m, nullptr) << c.Operation;
        TInfoParametreServiceInvocable* info = m->InfoParametres()->GetInfoParametreDeNom(QString::fromLatin1(c.Parametre));
        ASSERT_NE(info, nullptr) << c.Operation << " " << c.Parametre;
        EXPECT_EQ(info->FModes.Octet, c.Modes) << c.Operation << " " << c.Parametre;
    }
    // 4 (interface) + 4 (cardinal) + 4 (text).
    EXPECT_EQ(p.InfoMethodeParNom(QStringLiteral("Renommer"))->TaillePile, 12);
    // 4 + 4 (result address) + 8 (open array) + 4 (record address) + 4 (out array).
    EXPECT_EQ(p.InfoMethodeParNom(QStringLiteral("DeplacerTableau"))->TaillePile, 24);
    EXPECT_FALSE(p.InfoMethodeParNom(QStringLiteral("DeplacerTableau"))->ResultatDansEax);
    EXPECT_TRUE(p.InfoMethodeParNom(QStringLiteral("Compter"))->ResultatDansEax);
    EXPECT_EQ(p.InfoMethodeParNom(QStringLiteral("Compter"))->TaillePile, 16);
}

TEST_F(ProxyAuto, UnAppelMarshaleAtteintLesMemesArticlesDansLAutreCopie)
{
    ASSERT_NE(NumerosClient, NumerosServeur);
    ASSERT_TRUE(Distant);
    Distant->Renommer(NumerosClient[1], QStringLiteral("Amphi"));
    EXPECT_EQ(Serveur->Salles->Get(NumerosServeur[1]).Nom, QStringLiteral("Amphi"));
    EXPECT_EQ(Client->Salles->Get(NumerosClient[1]).Nom, QStringLiteral("S2"));

    // An out number found on the server comes back as the client's number of the same article.
    uint32_t trouve = 0;
    Distant->Chercher(QStringLiteral("S3"), trouve);
    EXPECT_EQ(trouve, NumerosClient[2]);

    // Arrays in and out, a record by reference, an interface result.
    std::vector<uint32_t> dest{99};
    IPtr<IResultat> r = Distant->DeplacerTableau({NumerosClient[0], NumerosClient[2]}, TypePaire{3, 4}, dest);
    EXPECT_EQ(Implementation->Recus, (std::vector<uint32_t>{NumerosServeur[0], NumerosServeur[2]}));
    EXPECT_EQ(Implementation->PaireRecue.B, 4u);
    EXPECT_EQ(dest, (std::vector<uint32_t>{NumerosClient[2], NumerosClient[0]}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetStrMessage(), QStringLiteral("2 salles"));

    // A record that describes itself, in and out.
    TypeSalleTableEssai salle{0, QStringLiteral("Labo")};
    Distant->Copier(salle);
    EXPECT_EQ(salle.Nom, QStringLiteral("Labo (copie)"));
    EXPECT_EQ(Invocateur->Appels, 4);
}

TEST_F(ProxyAuto, UnGenreSansTableVoyageBrutEtLeResultatRevientParLeRegistre)
{
    uint32_t compteur = 5;
    EXPECT_EQ(Distant->Compter(0, NumerosClient[0], compteur), 7u);
    EXPECT_EQ(Implementation->NumeroRecu, NumerosServeur[0]);
    EXPECT_EQ(compteur, 15u);
    EXPECT_EQ(Distant->Compter(1, 4242, compteur), 7u);
    EXPECT_EQ(Implementation->NumeroRecu, 4242u);
    EXPECT_EQ(compteur, 25u);
}

TEST_F(ProxyAuto, UnAppelQuiEchoueNeLaisseRienDerriereLui)
{
    IPtr<TErreur> erreur = CreerPartage<TErreur>(QStringLiteral("charge"));
    IPtr<IResultat> charge(erreur.get());
    const int32_t references = erreur->CompteurReferences();
    const int retenus = TObjetInterfacable::NombreObjetsRetenus();
    for (int i = 0; i < 3; ++i)
        EXPECT_THROW(Distant->Echouer(QStringLiteral("refusé"), charge), EInvalidOperation);
    EXPECT_EQ(erreur->CompteurReferences(), references);
    EXPECT_EQ(TObjetInterfacable::NombreObjetsRetenus(), retenus);
    // An index the interface does not have.
    QByteArray reponse;
    EXPECT_THROW(ProxyServeur->InvoquerLocalement(ProxyServeur->NombreMethodes(), nullptr, QByteArray(), reponse),
                 EInvalidOperation);
    EXPECT_THROW(ProxyClient->Concentrateur()->Invoquer(1, 4, nullptr), EInvalidOperation);
}

TEST_F(ProxyAuto, LaDescriptionVoyageEtRetrouveSesTables)
{
    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    ProxyClient->SerialiserTout(&f, TFSComplet::Classe());
    flux.SetPosition(0);
    IPtr<IContexteSerialisation> contexte(CreerPartage<TContexteSerialisation>());
    contexte->SetObjetConnu(Client->Salles->NomDonnees(), Serveur->Salles);
    f.SetContexte(contexte.get());
    IPtr<TProxyGeneriqueServiceInvocable> lu = CreerPartage<TProxyGeneriqueServiceInvocable>();
    lu->DeserialiserTout(&f, TFSComplet::Classe());

    EXPECT_EQ(lu->GetService(), IServiceEssai::IID);
    ASSERT_EQ(lu->NombreMethodes(), ProxyClient->NombreMethodes());
    TInfoMethodeServiceInvocable* m = lu->InfoMethodeParNom(QStringLiteral("Compter"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->TaillePile, 16);
    EXPECT_TRUE(m->ResultatDansEax);
    auto* genre = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
        m->InfoParametres()->GetInfoParametreDeNom(QStringLiteral("ANumero"))->Serialisateur());
    ASSERT_NE(genre, nullptr);
    EXPECT_EQ(genre->TableDuGenre(0), Serveur->Salles);
    EXPECT_EQ(genre->TableDuGenre(1), nullptr);

    // Read from the wire, the proxy serves once it is given the typed adapters.
    lu->SetServiceImpl(static_cast<IServiceEssai*>(Implementation.get()));
    QByteArray reponse;
    EXPECT_THROW(lu->InvoquerLocalement(3, nullptr, QByteArray(), reponse), EInvalidOperation);
    lu->AttacherOperations(OperationsServiceEssai());
    Invocateur = CreerPartage<TInvocateurDirect>(lu.get(), nullptr);
    ProxyClient->SetInvocateur(Invocateur.get());
    Distant->Renommer(NumerosClient[2], QStringLiteral("Salle bleue"));
    EXPECT_EQ(Serveur->Salles->Get(NumerosServeur[2]).Nom, QStringLiteral("Salle bleue"));
}

TEST_F(ProxyAuto, UneDescriptionHorsDuCadreEstRefusee)
{
    for (int32_t offset : {-32, 31, 256 * 32}) {
        TInfoMethodeServiceInvocable m(QStringLiteral("Renommer"));
        IPtr<ISerialisateurParametre> brut(CreerPartage<TSerialisateurParametreRaw>(4).get());
        m.InfoParametres()->Ajouter(QStringLiteral("ANumero"), QStringLiteral("ANumero"), offset,
                                    TypeModesParametre{TypeModeParametre::mpEntrant}, brut.get());
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
        m.SerialiserTout(&f, TFSComplet::Classe());
        flux.SetPosition(0);
        TInfoMethodeServiceInvocable lue;
        EXPECT_THROW(lue.DeserialiserTout(&f, TFSComplet::Classe()), EReadError) << offset;
    }
}

TEST_F(ProxyAuto, LaTraceNommeLesSeulesOperationsDeclarees)
{
    TMemoryStream flux;
    TFormateurTexte f(TEncodage::UTF8(), true, &flux, false, QString(), QStringLiteral("  "));
    ProxyClient->TracerInfoInvocation(&f, TypeClasseFormatSerialisation{});
    const QString trace = QString::fromUtf8(flux.Donnees());
    int methodes = 0;
    for (const QString& ligne : trace.split(QLatin1Char('\n')))
        methodes += ligne.trimmed() == QStringLiteral("Methode");
    EXPECT_EQ(methodes, OperationsServiceEssai().Nombre()) << qPrintable(trace);
    EXPECT_FALSE(trace.contains(QStringLiteral("_AddRef")));
    EXPECT_TRUE(trace.contains(QStringLiteral("NomTable")));
    EXPECT_TRUE(trace.contains(QStringLiteral("NIL")));
}

TEST_F(ProxyAuto, UnClientRecoitLesProxiesDeSaSorte)
{
    TListeProxiesServicesInvocables liste;
    TServiceGestionProxies::Enregistrer(&liste);
    const struct
    {
        TGUID Service;
        int32_t Visibilite;
        bool Haut; // received by the mask of the highest bit
    } cas[] = {
        {TGUID::Parse("{00000000-0000-0000-0000-000000000004}"), 4, false},
        {TGUID::Parse("{00000000-0000-0000-0000-000000000016}"), 16, false},
        {TGUID::Parse("{00000000-0000-0000-0000-0000000000FF}"), -1, true},
        {TGUID::Parse("{00000000-0000-0000-0000-000000008000}"), int32_t(0x80000000u), true},
    };
    for (const auto& c : cas) {
        IPtr<TProxyAutoServiceInvocable> p = CreerPartage<TProxyAutoServiceInvocable>(OperationsServiceEssai());
        p->SetService(c.Service);
        if (c.Visibilite != -1) // a mask never set keeps every bit
            p->SetVisibilite(c.Visibilite);
        liste.DefinirProxy(c.Service, p.get());
    }
    QList<IPtr<IProxyServiceInvocable>> proxies;
    IPtr<IGestionDonneesAnnexes> annexes;
    liste.DonnerInterface<IServiceGestionProxies>()->RecupererProxies(int32_t(0x80000000u), proxies, annexes);
    QList<TGUID> recus;
    for (const auto& p : proxies)
        recus.append(p->GetService());
    EXPECT_TRUE(recus.contains(IServiceGestionProxies::IID));
    for (const auto& c : cas)
        EXPECT_EQ(recus.contains(c.Service), c.Haut) << c.Visibilite;
    EXPECT_EQ(recus.size(), 3);
}

} // namespace
} // namespace orv

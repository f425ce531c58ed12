#include "data/services/ServicesBase.h"

#include "core/objet/DictionnaireExtensions.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/FSComplet.h"
#include "core/serialisation/Stream.h"
#include "data/base/ResultatsBase.h"
#include "data/testing/BaseXiEssai.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/services/Codage.h"
#include "data/services/JournalTaches.h"
#include "data/xi/ExceptionsXi.h"
#include "platform/rtl/Possede.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cstdlib>
#include <functional>

namespace orv {
namespace {

using test::TBaseEssai;

struct IServiceEssaiA : virtual IInterface
{
    ORV_INTERFACE("{D67F5F0C-11F3-4C35-A77D-F54DF1289205}")
    virtual int32_t Valeur() = 0;
};
struct IServiceEssaiB : virtual IInterface
{
    ORV_INTERFACE("{7AD9EE9C-4C13-4199-86AF-EB21630085EB}")
};

// A service whose registration the test decides; it counts its destructions.
class TServiceEssai : public TServicesBaseTransactionnel, public virtual IServiceEssaiA, public virtual IServiceEssaiB
{
public:
    TServiceEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, std::function<void(TServiceEssai&)> AProxies,
                  int* ADetruits)
        : TServicesBaseTransactionnel(AListe, ABase), FProxies(std::move(AProxies)), FDetruits(ADetruits)
    {
    }
    ~TServiceEssai() override
    {
        if (FDetruits)
            ++*FDetruits;
    }
    ORV_INTERFACES(TServicesBaseTransactionnel, IServiceEssaiA, IServiceEssaiB)

    int32_t Valeur() override { return 42; }
    using TServiceInvocable::EnregistrerProxy;

protected:
    void DefinirProxies() override
    {
        if (FProxies)
            FProxies(*this);
    }

private:
    std::function<void(TServiceEssai&)> FProxies;
    int* FDetruits;
};

class ServicesBase : public ::testing::Test
{
protected:
    ServicesBase() { TSetupBaseXi::SetBaseTrans(FBase.get(), CreerPartage<test::TBaseTransEssai>(FBase.get())); }

    IPtr<TServiceEssai> Service(std::function<void(TServiceEssai&)> AProxies)
    {
        return CreerPartage<TServiceEssai>(&FListe, FBase.get(), std::move(AProxies), &FDetruits);
    }
    static IPtr<IProxyServiceInvocable> Proxy() { return CreerPartage<TProxyServiceLocal>(); }

    Possede<TBaseEssai> FBase = TBaseXi::CreerBase<TBaseEssai>(0);
    TListeProxiesServicesInvocables FListe;
    int FDetruits = 0;
};

TEST_F(ServicesBase, UnServiceSEnregistreALaConstructionEtVitAvecSesProxies)
{
    (void)Service([](TServiceEssai& s) {
        s.EnregistrerProxy(IServiceEssaiA::IID, Proxy(), VisibiliteServicesDonnees);
        s.EnregistrerProxy(IServiceEssaiB::IID, Proxy(), VisibiliteServicesGestion);
    });
    ASSERT_TRUE(FListe.ProxyRecense(IServiceEssaiA::IID));
    EXPECT_EQ(FListe.DonnerInterface<IServiceEssaiA>()->Valeur(), 42);
    IPtr<IProxyServiceInvocable> b = FListe.DonnerProxy(IServiceEssaiB::IID);
    EXPECT_EQ(b->GetService(), IServiceEssaiB::IID);
    EXPECT_EQ(b->GetVisibilite(), VisibiliteServicesGestion);
    EXPECT_EQ(FListe.DonnerProxy(IServiceEssaiA::IID)->GetVisibilite(), VisibiliteServicesDonnees);
    EXPECT_EQ(b->GetServiceImpl().get(), FListe.DonnerService(IServiceEssaiA::IID).get());

    // The service goes with its last proxy.
    FListe.DefinirProxy(IServiceEssaiA::IID, nullptr);
    EXPECT_EQ(FDetruits, 0);
    FListe.Vider();
    EXPECT_EQ(FDetruits, 0) << "the proxy taken above still holds it";
    b.reset();
    EXPECT_EQ(FDetruits, 1);
}

TEST_F(ServicesBase, UnServiceQuiNEnregistreRienNEstTrouvePourAucunGuid)
{
    IPtr<IServiceEssaiA> s = Service(nullptr);
    EXPECT_EQ(FListe.NombreProxies(), 0);
    EXPECT_FALSE(FListe.ProxyRecense(IServiceEssaiA::IID));
    EXPECT_THROW(FListe.DonnerService(IServiceEssaiA::IID), Exception);
}

TEST_F(ServicesBase, UnEchecDeLEnregistrementNeLaissePasDeProxy)
{
    // Another service holds B: it keeps it.
    (void)Service([](TServiceEssai& s) { s.EnregistrerProxy(IServiceEssaiB::IID, Proxy(), VisibiliteServicesDonnees); });
    const IPtr<IInterface> autre = FListe.DonnerService(IServiceEssaiB::IID);
    EXPECT_THROW((void)Service([](TServiceEssai& s) {
                     s.EnregistrerProxy(IServiceEssaiA::IID, Proxy(), VisibiliteServicesDonnees);
                     throw EInvalidOperation(QStringLiteral("proxy impossible"));
                 }),
                 EInvalidOperation);
    EXPECT_FALSE(FListe.ProxyRecense(IServiceEssaiA::IID));
    EXPECT_EQ(FListe.DonnerService(IServiceEssaiB::IID), autre);
    EXPECT_EQ(FDetruits, 1);
}

// A result that tells of a cancellation without being an error.
class TResultatAnnulationSimple : public TResultat
{
public:
    bool GetEstAnnulation() override { return true; }
};

TEST_F(ServicesBase, UneTransactionEstValideeOuAnnuleeSelonLeResultat)
{
    const IPtr<TServiceEssai> s = Service(nullptr);
    const struct
    {
        const char* Nom;
        IPtr<IResultat> Resultat;
        bool Garde;
    } cas[] = {
        {"sans resultat", nullptr, true},
        {"un avertissement", IPtr<IResultat>(CreerPartage<TResultat>()), true},
        {"une annulation", IPtr<IResultat>(CreerPartage<TResultatAnnulationSimple>()), true},
        {"une erreur", IPtr<IResultat>(CreerPartage<TErreur>(QStringLiteral("refus"))), false},
        {"une erreur d'annulation", IPtr<IResultat>(CreerPartage<TErreurAnnulation>(QStringLiteral("abandon"))), false},
        {"un contexte incorrect", IPtr<IResultat>(CreerPartage<TResultatBaseContexteIncorrect>()), false},
    };
    for (const auto& c : cas) {
        FBase->Matieres->Vider();
        const IPtr<ITransactionBase> t = s->CreerTransaction(false);
        test::TypeMatiereTableEssai m{0, QStringLiteral("Maths")};
        FBase->Matieres->CreerCS(m);
        TServicesBaseTransactionnel::CommitOuRollbackSelonResultat(t.get(), c.Resultat.get());
        EXPECT_EQ(FBase->Matieres->NombreArticles(), c.Garde ? 1u : 0u) << c.Nom;
        EXPECT_FALSE(FBase->BaseTrans()->GetTransactionCourante()) << c.Nom;
    }
    // No transaction: nothing happens.
    TServicesBaseTransactionnel::CommitOuRollbackSelonResultat(nullptr, cas[3].Resultat.get());

    const IPtr<ITransactionBase> simulation = s->CreerTransactionSimulation();
    EXPECT_TRUE(simulation->GetPourSimulation());
    simulation->Rollback();
}

TEST_F(ServicesBase, UnArticleDoitExisterAvantUnChangement)
{
    const IPtr<TServiceEssai> s = Service(nullptr);
    test::TypeMatiereTableEssai m{0, QStringLiteral("Maths")};
    const uint32_t n = FBase->Matieres->CreerCS(m);
    EXPECT_NO_THROW(s->VerifierModifiable(FBase->Matieres, n));
    EXPECT_NO_THROW(s->VerifierSupprimable(FBase->Matieres, n));
    EXPECT_THROW(s->VerifierModifiable(FBase->Matieres, n + 1), EExceptionArticleInexistant);
    EXPECT_THROW(s->VerifierSupprimable(FBase->Matieres, 0), EExceptionArticleInexistant);
}

// Subjects whose first article is the table's default article: neither modified nor deleted.
class TXiMatiereAvecDefaut : public test::TXiMatiereTableEssai
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiMatiereAvecDefaut, test::TXiMatiereTableEssai)
    bool EstModifiable(uint32_t ANumero) override { return ANumero != 1; }
    bool EstSupprimable(uint32_t ANumero) override { return ANumero != 1; }
};

TEST_F(ServicesBase, LArticleParDefautNeSeModifieNiNeSeSupprime)
{
    const IPtr<TServiceEssai> s = Service(nullptr);
    TXiMatiereAvecDefaut matieres;
    uint32_t ident = 0;
    for (const char* l : {"", "Maths"}) {
        test::TypeMatiereTableEssai m{++ident, QString::fromUtf8(l)};
        ASSERT_NE(matieres.CreerArticle(m), 0u) << l;
    }
    const std::function<void()> verifications[] = {[&] { s->VerifierSupprimable(&matieres, 1); },
                                                   [&] { s->VerifierModifiable(&matieres, 1); }};
    for (const auto& v : verifications) {
        try {
            v();
            ADD_FAILURE() << "the default article was let through";
        } catch (EResultat& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
            const IPtr<IResultat> r = e.GetResultat();
            auto* parDefaut = dynamic_cast<TResultatBaseArticleParDefaut*>(r.get());
            ASSERT_NE(parDefaut, nullptr);
            EXPECT_EQ(parDefaut->FTableXi, &matieres);
            EXPECT_TRUE(r->GetEstUneErreur());
        }
    }
    EXPECT_NO_THROW(s->VerifierSupprimable(&matieres, 2));
    EXPECT_NO_THROW(s->VerifierModifiable(&matieres, 2));
    EXPECT_THROW(s->VerifierSupprimable(&matieres, 3), EExceptionArticleInexistant);
}

TEST(AutorisationsSpeciales, BitsQuatreEtHuit)
{
    const struct
    {
        int32_t Autorisations;
        bool Consultation;
        bool Exclusif;
    } cas[] = {{0, false, false}, {4, true, false}, {8, false, true}, {12, true, true}, {3, false, false}, {-1, true, true}};
    for (const auto& c : cas) {
        EXPECT_EQ(TServicesBaseTransactionnel::AutoriseeEnConsultTemporaire(c.Autorisations), c.Consultation) << c.Autorisations;
        EXPECT_EQ(TServicesBaseTransactionnel::AutoriseeEnModeExclusif(c.Autorisations), c.Exclusif) << c.Autorisations;
    }
}

TEST(ResultatBaseContexteIncorrect, UneErreurQuiPasseLesFrontieres)
{
    IPtr<IResultat> r = CreerPartage<TResultatBaseContexteIncorrect>();
    EXPECT_EQ(r->GetStrMessage(), QStringLiteral("Contexte d'appel incorrect"));
    EXPECT_TRUE(r->GetEstUneErreur());
    EXPECT_FALSE(r->GetEstAnnulation());
    try {
        r->DeclencherException();
    } catch (const EResultat& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Contexte d'appel incorrect"));
    }

    TMemoryStream flux;
    TBinaryFormatter f(TEncodage::UTF8(), true, &flux, false);
    f.SerialiserInterface(r.get(), TFSComplet::Classe());
    flux.SetPosition(0);
    const IPtr<IResultat> lu = Supports<IResultat>(f.DeserialiserInterface(TFSComplet::Classe()));
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->GetStrMessage(), QStringLiteral("Contexte d'appel incorrect"));
    EXPECT_TRUE(lu->GetEstUneErreur());
}

TEST(CustomCodage, LesChainesAleatoiresSuiventLeurAlphabet)
{
    const struct
    {
        int32_t Longueur;
        bool SansRepetition;
        bool Chiffres;
        bool Minuscules;
        int AlphabetTaille;
    } cas[] = {{8, true, true, true, 51}, {12, false, false, false, 22}, {22, true, false, false, 22},
               {30, true, true, false, 29}, {0, true, true, true, 51},   {-3, false, true, true, 51}};
    for (const auto& c : cas) {
        const QString alphabet = TCustomCodage::Alphabet(c.Chiffres, c.Minuscules);
        EXPECT_EQ(alphabet.size(), c.AlphabetTaille);
        for (int essai = 0; essai < 50; ++essai) {
            const QString s = TCustomCodage::GetRandomString(c.Longueur, c.SansRepetition, c.Chiffres, c.Minuscules);
            ASSERT_EQ(s.size(), std::max(0, c.Longueur));
            QSet<QChar> vus;
            for (QChar ch : s) {
                EXPECT_TRUE(alphabet.contains(ch)) << c.Longueur;
                vus.insert(ch);
            }
            // Without repetition when the alphabet is longer than the string.
            if (c.SansRepetition && c.AlphabetTaille > c.Longueur) {
                EXPECT_EQ(vus.size(), s.size()) << s.toStdString();
            }
        }
    }
    EXPECT_FALSE(TCustomCodage::Alphabet(true, true).contains(QLatin1Char('O')));
    EXPECT_FALSE(TCustomCodage::Alphabet(true, true).contains(QLatin1Char('l')));
    EXPECT_FALSE(TCustomCodage::Alphabet(true, true).contains(QLatin1Char('0')));
}

TEST(CustomCodage, UnMotDePasseNeSeDeduitPasDuGenerateurOrdinaire)
{
    // The same seed of the process's ordinary generator gives different passwords.
    std::srand(1234);
    const QString premier = TCustomCodage::GetRandomString(16, true, true, true);
    std::srand(1234);
    const QString second = TCustomCodage::GetRandomString(16, true, true, true);
    std::srand(1);
    EXPECT_NE(premier, second);
}

class TJournalTachesEssai : public TObjetInterfacable, public virtual IJournalTaches
{
public:
    ORV_INTERFACES(TObjetInterfacable, IJournalTaches)
    QStringList Appels;
    void SupprimerLesJournauxInutiles() override { Appels << QStringLiteral("supprimer"); }
    void SignalerChangement(int32_t c, bool v, uint32_t n) override
    {
        Appels << QStringLiteral("changement %1 %2 %3").arg(c).arg(v).arg(n);
    }
    void SignalerChangementValeur(uint32_t n, int32_t v, uint32_t n2) override
    {
        Appels << QStringLiteral("valeur %1 %2 %3").arg(n).arg(v).arg(n2);
    }
};

// The task journal is a process-wide extension: each test starts and ends without one.
class JournalTaches : public ::testing::Test
{
protected:
    JournalTaches() { TSingletonDictionnaireExtensions::SupprimerExtension(IJournalTaches::IID); }
    ~JournalTaches() override { TSingletonDictionnaireExtensions::SupprimerExtension(IJournalTaches::IID); }
};

TEST_F(JournalTaches, LesSignauxNeVontQuAuJournalEnregistre)
{
    // None registered: nothing happens.
    SignalerChangementJournalTaches(3, true, 5);
    SignalerChangementValeurJournalTaches(5, 2, 6);

    IPtr<TJournalTachesEssai> j = CreerPartage<TJournalTachesEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(IJournalTaches::IID, IPtr<IInterface>(static_cast<IJournalTaches*>(j.get())));
    SignalerChangementJournalTaches(44, false, 7);
    SignalerChangementValeurJournalTaches(7, -1, 9);
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournalTaches::IID);
    SignalerChangementJournalTaches(3, true, 5);
    EXPECT_EQ(j->Appels, (QStringList{"changement 44 0 7", "valeur 7 -1 9"}));
}

} // namespace
} // namespace orv

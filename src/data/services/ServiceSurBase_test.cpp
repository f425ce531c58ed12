// A service over an open base with journalled transactions: it is found in the base's list of
// local services, its array operation ends one transaction per article and gathers the failures,
// and its result decides whether a real transaction is kept or undone.

#include "data/services/ServicesBase.h"

#include "core/serialisation/Erreur.h"
#include "data/testing/BaseNetEssai.h"
#include "data/base/OutilsErreurs.h"
#include "data/base/ResultatsBase.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "data/xi/ExceptionsXi.h"
#include "platform/rtl/Possede.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using namespace test;

// Subjects whose first article is the default one: the table refuses to change or delete it.
class TXiMatiereDefautFichier : public TXiMatiereEssai
{
public:
    ORV_TABLE_XI_EN_LIGNE(TXiMatiereDefautFichier, TXiMatiereEssai)
    bool EstModifiable(uint32_t ANumero) override { return ANumero != 1; }
    bool EstSupprimable(uint32_t ANumero) override { return ANumero != 1; }
};

class TBaseXiDefautFichier : public TBaseXiEssaiNet
{
public:
    using TBaseXiEssaiNet::TBaseXiEssaiNet;

protected:
    void InstancierTables() override
    {
        Matieres = AjouterTable(FairePossede<TXiMatiereDefautFichier>());
        Salles = AjouterTable(FairePossede<TXiSalleEssai>());
        Salles->Matieres = Matieres;
    }
};

// The database object of that base: the stored subjects follow the table's own class.
class TNetBaseDefautFichier : public TNetBaseEssai<TNetBaseTrans, TNetXiTransSansEntete>
{
public:
    using TNetBaseEssai::TNetBaseEssai;

    void CreerNetDonnees() override
    {
        TNetBaseTrans::CreerNetDonnees();
        const QString suffixe = GetNetFichier(0)->GetSuffixe();
        AjouterNetXi(&FabriqueNetXiEssai<TNetMatiereEssai<TNetXiTransSansEntete>>,
                     MetaClasseDe<TXiMatiereDefautFichier>(), QStringLiteral("MATIERE"), suffixe, 1, 0, 0, 0);
        AjouterNetXi(&FabriqueNetXiEssai<TNetSalleEssai<TNetXiTransSansEntete>>, MetaClasseDe<TXiSalleEssai>(),
                     QStringLiteral("SALLE"), suffixe, 1, 0, 0, 0);
    }
};

struct IServiceMatieresFichier : virtual IInterface
{
    ORV_INTERFACE("{5B0E7C41-2D7A-4E0B-9C55-0F3A8E61D2B4}")
    // Deletes the subjects one transaction each; the failures are the children of the answer.
    [[nodiscard]] virtual IPtr<IResultat> SupprimerTableau(const QList<uint32_t>& ANumeros) = 0;
};

// A service written as every service of a base is: check the article, one transaction per
// changed article, commit on success, roll back and gather the failure otherwise.
class TServiceMatieresFichier : public TServicesBaseTransactionnel, public virtual IServiceMatieresFichier
{
public:
    TServiceMatieresFichier(TListeProxiesServicesInvocables* AListe, TBaseXiEssaiNet* ABase)
        : TServicesBaseTransactionnel(AListe, ABase), FMatieres(ABase->Matieres)
    {
    }
    ORV_INTERFACES(TServicesBaseTransactionnel, IServiceMatieresFichier)

    IPtr<IResultat> SupprimerTableau(const QList<uint32_t>& ANumeros) override
    {
        const IPtr<IResultat> resultat = CreerPartage<TResultat>();
        for (uint32_t n : ANumeros) {
            const IPtr<ITransactionBase> t = CreerTransaction(false);
            try {
                VerifierSupprimable(FMatieres, n);
                FMatieres->DetruireCS(n);
                t->Commit();
            } catch (...) {
                t->Rollback();
                resultat->Add(base::ErreurDeException(std::current_exception()).get());
            }
        }
        return resultat;
    }

protected:
    void DefinirProxies() override
    {
        EnregistrerProxy(IServiceMatieresFichier::IID, CreerPartage<TProxyServiceLocal>(), VisibiliteServicesDonnees);
    }

private:
    TXiMatiereEssai* FMatieres;
};

class ServiceSurBase : public ::testing::Test
{
protected:
    ServiceSurBase()
    {
        FNet->SetVersion(VersionEcritureEssai(), false);
        FNet->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
        FNet->SetProxiesServicesLocaux(FairePossede<TListeProxiesServicesInvocables>());
        (void)CreerPartage<TServiceMatieresFichier>(FNet->ProxiesServicesLocaux(), FBaseXi.get());
    }

    uint32_t CreerMatiere(const QString& ALibelle)
    {
        TypeMatiereEssai m{0, ALibelle, 1};
        return FBaseXi->Matieres->CreerCS(m);
    }
    // The subjects' labels, in the order of the table's articles.
    QStringList Libelles() const
    {
        QStringList r;
        for (uint32_t n : FBaseXi->Matieres->IndexParIdent()->NumerosArticles())
            r << FBaseXi->Matieres->Get(n).Libelle;
        return r;
    }

    Possede<TBaseXiDefautFichier> FBaseXi = TBaseXi::CreerBase<TBaseXiDefautFichier>(0u);
    Possede<TNetBaseDefautFichier> FNet = Creer<TNetBaseDefautFichier>(0u, FBaseXi.get(), 0u, nullptr, nullptr,
                                                                       nullptr, nullptr, nullptr);
};

TEST_F(ServiceSurBase, UneOperationSurUnTableauGardeCeQuiAReussiEtRassembleLesEchecs)
{
    for (const char* l : {"Défaut", "Maths", "Chimie", "Histoire"})
        CreerMatiere(QString::fromUtf8(l));
    TypeSalleEssai salle{0, QStringLiteral("Labo"), FBaseXi->Matieres->Get(3).ident};
    FBaseXi->Salles->CreerCS(salle);

    const IPtr<IServiceMatieresFichier> service = FNet->ProxiesServicesLocaux()->DonnerInterface<IServiceMatieresFichier>();
    ASSERT_TRUE(service);
    const IPtr<IResultat> r = service->SupprimerTableau({1, 2, 3, 4, 9});

    // The default article, the subject of the lab and the missing one stay refused; the others go.
    EXPECT_EQ(Libelles(), (QStringList{QStringLiteral("Défaut"), QStringLiteral("Chimie")}));
    EXPECT_FALSE(FBaseXi->BaseTrans()->GetTransactionCourante());
    const IResultats echecs = r->Fils();
    ASSERT_EQ(echecs.size(), 3);
    auto* parDefaut = dynamic_cast<TResultatBaseArticleParDefaut*>(echecs[0].get());
    ASSERT_NE(parDefaut, nullptr) << echecs[0]->GetStrMessage().toStdString();
    EXPECT_EQ(parDefaut->FNetTable, FNet->ChercherNetDonnee(QStringLiteral("MATIERE")))
        << "the error names the stored table";
    EXPECT_EQ(parDefaut->FTableXi, FBaseXi->Matieres);
    EXPECT_EQ(parDefaut->GetStrMessage(), QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
    for (const IPtr<IResultat>& e : echecs)
        EXPECT_TRUE(e->GetEstUneErreur()) << e->GetStrMessage().toStdString();
}

// A result that reports a cancellation without being an error.
class TResultatAnnulationFichier : public TResultat
{
public:
    bool GetEstAnnulation() override { return true; }
};

TEST_F(ServiceSurBase, LeResultatDecideDeLaTransactionDeLaBase)
{
    const struct
    {
        const char* Nom;
        IPtr<IResultat> Resultat;
        bool Garde;
    } cas[] = {
        {"sans resultat", nullptr, true},
        {"une annulation", IPtr<IResultat>(CreerPartage<TResultatAnnulationFichier>()), true},
        {"une erreur", IPtr<IResultat>(CreerPartage<TErreur>(QStringLiteral("refus"))), false},
        {"un contexte incorrect", IPtr<IResultat>(CreerPartage<TResultatBaseContexteIncorrect>()), false},
    };
    const IPtr<TServicesBaseTransactionnel> service = dynamic_cast<TServicesBaseTransactionnel*>(
        FNet->ProxiesServicesLocaux()->DonnerService(IServiceMatieresFichier::IID).get());
    ASSERT_TRUE(service);
    for (const auto& c : cas) {
        const uint32_t avant = FBaseXi->Matieres->NombreArticles();
        const int32_t duree = FBaseXi->ParamA->Duree;
        const IPtr<ITransactionBase> t = service->CreerTransaction(false);
        CreerMatiere(QString::fromUtf8(c.Nom));
        FBaseXi->ParamA->SetDuree(duree + 1);
        TServicesBaseTransactionnel::CommitOuRollbackSelonResultat(t.get(), c.Resultat.get());
        EXPECT_EQ(FBaseXi->Matieres->NombreArticles(), avant + (c.Garde ? 1u : 0u)) << c.Nom;
        EXPECT_EQ(FBaseXi->ParamA->Duree, c.Garde ? duree + 1 : duree) << c.Nom;
        EXPECT_FALSE(FBaseXi->BaseTrans()->GetTransactionCourante()) << c.Nom;
    }
}

} // namespace
} // namespace orv

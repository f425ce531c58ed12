// The empty test base made by its order over the edition's base instantiator: without the cache
// every creation is a new base object on new files under one name; with the cache the first one
// keeps the image and the next ones read the same object back from it, the disk untouched (a
// file-system spy counts the calls); whether the base saves its modifications is carried over.

#include "selftest/basevide/OrdreCreerBaseVide.h"

#include "app/base/Module.h"
#include "app/demarrage/InstanciateurBaseRiredivod.h"
#include "app/information/ImplInformationApplicationOV.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/serialisation/Stream.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "data/reseau/Comportements.h"
#include "data/testing/SystemeFichiersEssai.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "selftest/basevide/Module.h"
#include "selftest/basevide/OrdreGetStreamBase.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/RemiseAZeroEtatProcessus.h"
#include "timetable/testing/GlobalesEssai.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace orv;

namespace {

class BaseVideTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The stored layouts of a timetable base file, and the program's version they are
        // written in.
        InitialiserModule_app_base();
        InitialiserModule_selftest_basevide();
        TOrdreCreerBaseVide::FinaliserCacheStreamBaseVide();
        RemettreAZeroEtatProcessus();
        DonnerListeNetBases().DefinirInstanciateurBase(
            IPtr<IInstanciateurBase>(CreerPartage<TInstanciateurBaseRiredivod>(TEnvironnementBaseClient{}, nullptr)));
        TSingletonDictionnaireExtensions::AjouterExtension(
            {IInformationApplication::IID, IInformationApplicationOV::IID},
            IPtr<IInterface>(TInformationApplicationOV::CreerStandard().get()));
    }
    void TearDown() override
    {
        TOrdreCreerBaseVide::FinaliserCacheStreamBaseVide();
        // The bases freed with what follows them (the caches of the open base).
        RemettreAZeroEtatProcessus();
    }

    test::TGlobalesBaseOVEssai FGlobales;

    static void Creer(bool AGererCache)
    {
        Possede<TOrdreCreerBaseVide> o = orv::Creer<TOrdreCreerBaseVide>(0, AGererCache);
        IPtr<IResultat> r;
        o->Executer(TComportementSynchrone::Classe(), 0, r);
        EXPECT_FALSE(r);
    }
    static TNetBase* Net() { return dynamic_cast<TNetBase*>(DonnerListeNetBases().GetNetBase(0, nullptr)); }
    static TBaseXiOV* Base() { return dynamic_cast<TBaseXiOV*>(DonnerListeNetBases().GetBaseXi(0)); }
    static uint32_t AjouterModalite()
    {
        TypeModaliteAdmission m;
        Base()->XiModaliteAdmission()->InitialiserArticle(m);
        m.Libelle = TypeChaineCourte<60>(QStringLiteral("Sur dossier"));
        return Base()->XiModaliteAdmission()->CreerCS(m);
    }
};

TEST_F(BaseVideTests, SansCacheChaqueCreationEstUneBaseNeuveSousLeMemeNom)
{
    Creer(false);
    TNetBase* premiere = Net();
    ASSERT_NE(premiere, nullptr);
    ASSERT_NE(Base(), nullptr);
    EXPECT_TRUE(premiere->GetEstChargee());
    const QString nom = premiere->GetNomBase();
    EXPECT_EQ(QFileInfo(nom).fileName(), QStringLiteral("BaseVideTests.orv"));
    EXPECT_EQ(nom, NomFichierBaseVide());
    EXPECT_TRUE(QFileInfo::exists(nom));
    const QString identifiant = premiere->GetIdentifiantBase();
    const uint32_t modalites = Base()->XiModaliteAdmission()->NombreArticles();
    (void)AjouterModalite();
    EXPECT_EQ(Base()->XiModaliteAdmission()->NombreArticles(), modalites + 1);
    EXPECT_EQ(CacheBaseVide(), nullptr) << "no image without the cache";

    Creer(false);
    ASSERT_NE(Net(), nullptr);
    EXPECT_EQ(Net()->GetNomBase(), nom);
    EXPECT_NE(Net()->GetIdentifiantBase(), identifiant) << "a new base, not the former one";
    EXPECT_EQ(Base()->XiModaliteAdmission()->NombreArticles(), modalites);
    EXPECT_EQ(CacheBaseVide(), nullptr);
}

TEST_F(BaseVideTests, AvecCacheLaSecondeCreationRelitLImageSansToucherAuDisque)
{
    Creer(true);
    ASSERT_NE(CacheBaseVide(), nullptr) << "the first creation with the cache keeps the image";
    EXPECT_GT(CacheBaseVide()->GetSize(), 0);
    TNetBase* net = Net();
    ASSERT_NE(net, nullptr);
    const QString identifiant = net->GetIdentifiantBase();
    const uint32_t modalites = Base()->XiModaliteAdmission()->NombreArticles();
    (void)AjouterModalite();
    const QByteArray image = CacheBaseVide()->Donnees();

    test::TSystemeFichiersEssai espion;
    net->DefinirSystemeFichiers(&espion);
    Creer(true);
    net->DefinirSystemeFichiers(nullptr);
    EXPECT_EQ(Net(), net) << "the same base object";
    EXPECT_EQ(Net()->GetIdentifiantBase(), identifiant);
    EXPECT_EQ(Base()->XiModaliteAdmission()->NombreArticles(), modalites) << "the article made meanwhile is gone";
    EXPECT_TRUE(Net()->EtatActif(TypeEtatBase::ebBaseChargee));
    // The connected user's part is left to the caller, as a base read from a stream has not
    // loaded it.
    (void)Net()->InitialiserInfosUtilisateur();
    (void)Net()->FaireApresChargementUtilisateur();
    EXPECT_TRUE(Net()->GetEstChargee());
    for (const auto appel : {test::TypeAppelFichier::Ouverture, test::TypeAppelFichier::Ecriture,
                             test::TypeAppelFichier::Troncature, test::TypeAppelFichier::Renommage,
                             test::TypeAppelFichier::Suppression})
        EXPECT_EQ(espion.Appels(appel), 0) << int(appel);
    EXPECT_EQ(CacheBaseVide()->Donnees(), image) << "the image is kept as it was";

    // A creation without the cache leaves the image alone; forgetting it makes the next
    // creation with the cache write a new one.
    Creer(false);
    EXPECT_NE(Net(), net);
    EXPECT_EQ(CacheBaseVide()->Donnees(), image);
    TOrdreCreerBaseVide::FinaliserCacheStreamBaseVide();
    EXPECT_EQ(CacheBaseVide(), nullptr);
    Creer(true);
    ASSERT_NE(CacheBaseVide(), nullptr);
    EXPECT_NE(CacheBaseVide()->Donnees(), image) << "a new base, a new identifier";
}

TEST_F(BaseVideTests, LaBaseRemplaceeTransmetSiElleSauvaitSesModifications)
{
    for (const bool sauver : {false, true}) {
        Creer(false);
        ASSERT_NE(Net(), nullptr);
        Net()->SetSauverModifications(sauver);
        Creer(false);
        ASSERT_NE(Net(), nullptr);
        EXPECT_EQ(Net()->GetSauverModifications(), sauver);
    }
}

TEST_F(BaseVideTests, LeFluxDeLaBaseCommenceParSonNom)
{
    Creer(false);
    for (const uint32_t type : {0u, 1u, 7u}) {
        Possede<TOrdreGetStreamBase> o = orv::Creer<TOrdreGetStreamBase>(nullptr);
        o->SetTypeBase(type);
        IPtr<IResultat> r;
        o->Executer(TComportementSynchrone::Classe(), 0, r);
        ASSERT_NE(o->Stream(), nullptr);
        TMemoryStream& flux = *o->Stream();
        flux.SetPosition(0);
        TBinaryFormatterWithSize f(TEncodage::UTF8(), true, &flux, false);
        QString nom;
        f.ReadString(nom);
        EXPECT_EQ(nom, Net()->GetNomBase()) << type;
        if (type == 7)
            EXPECT_EQ(flux.GetPosition(), flux.GetSize()) << "the name alone";
        else
            EXPECT_GT(flux.GetSize(), flux.GetPosition() + 100) << type;
    }
    EXPECT_FALSE(Net()->EtatActif(TypeEtatBase::ebIdentifiantBaseNul));
}

} // namespace

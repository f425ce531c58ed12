#include "runtime/application/ApplicationOV.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/ChaineDemarrage.h"
#include "runtime/application/JournauxEvenements.h"
#include "runtime/testing/ApplicationEssai.h"
#include "runtime/application/NotifiableLangueImages.h"
#include "controls/socle/CacheImages.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Exception.h"

#include <QImage>

#include <functional>

#include <gtest/gtest.h>

namespace orv {
namespace {

class TInformationEssai : public TObjetInterfacable, public virtual IInformationApplicationOV
{
public:
    TInformationEssai() = default;
    ORV_INTERFACES(TObjetInterfacable, IInformationApplication, IInformationApplicationOV)
    TypeApplicationSarvex GetTypeApplication() override { return TypeApplicationSarvex::TA_Riredivod; }
    TypeVersion GetVersion() override { return TypeVersion{}; }
    QString GetNomProduit() override { return "Orvanel"; }
    QString GetNomApplication() override { return "Orvanel"; }
    QString GetNomOzmMessage() override { return {}; }
    QString NumeroVersionEnChaine(const TypeVersion&, int32_t, const QString&) override { return {}; }
    QString GetIDNomProduit() override { return {}; }
    QString GetIDNomComposant() override { return {}; }
    QString GetNomLogicielMajFtp() override { return {}; }
    QString GetMillesime() override { return {}; }
    QString GetLangueMaj() override { return {}; }
    TypeProduitSarvex GetTypeProduitSarvex() override { return TypeProduitSarvex::PSX_OV; }
    TypeApplicationReseau GetGenreApplicationReseau() override { return TypeApplicationReseau::AR_Riredivod; }
    QString StrVersionOV(const TypeVersion&, int32_t, TypeApplicationReseau, bool, bool) override { return {}; }
    QString StrVersionOV(int32_t, bool, TypeApplicationReseau, bool) override { return {}; }
    QString StrTitreApplicationOV() override { return {}; }
};

class TApplicationOVEssai : public TApplicationOV
{
public:
    IPtr<IInformationApplicationOV> CreerInformationApplicationOV() override
    {
        return IPtr<IInformationApplicationOV>(CreerPartage<TInformationEssai>());
    }
};

// A waiting box that records what it is told.
class TProgressionEssai : public TObjetInterfacable, public virtual IProgression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgression)
    explicit TProgressionEssai(QStringList& AAppels, bool AEchecAffichage = false)
        : FAppels(AAppels), FEchecAffichage(AEchecAffichage)
    {
    }
    bool Interruption() override { return false; }
    void SetChangeTitre(const QString&) override {}
    void SetTexteInfo(const QString&) override {}
    void SetValeur(uint32_t v) override { FAppels << QStringLiteral("pos%1").arg(v); }
    void SetValeurMin(uint32_t) override {}
    void SetValeurMax(uint32_t m) override { FAppels << QStringLiteral("max%1").arg(m); }
    void Progresser(uint32_t) override {}
    void SetOptions(TSXPatienceOptions) override {}
    TSXPatienceOptions GetOptions() override { return 0; }
    void Afficher() override
    {
        if (FEchecAffichage)
            throw EAbort();
        FAppels << "afficher";
    }
    void Masquer() override { FAppels << "masquer"; }

private:
    QStringList& FAppels;
    bool FEchecAffichage;
};

class TControlesEssai : public IControlesProduit
{
public:
    TControlesEssai() { DefinirControlesProduit(this); }
    ~TControlesEssai() override { DefinirControlesProduit(nullptr); }
    QStringList Appels;
    QStringList Images;
    QStringList Lettres;
    IPtr<IProgression> CreerBoitePatience() override
    {
        return IPtr<IProgression>(CreerPartage<TProgressionEssai>(Boite));
    }
    QStringList Boite;
    void CreerGestionnaireBulles() override { Appels << "bulles"; }
    void InitialiserBullesAide() override { Appels << "bullesAide"; }
    void LibererGestionnaireBulles() override { Appels << "libererBulles"; }
    void EnregistrerExtensions() override { Appels << "extensions"; }
    void RetirerExtensions() override { Appels << "retirerExtensions"; }
    void DeclarerImagePNG(const QString& ANom) override { Images << ANom; }
    void AjouterImageLettre(const TypeImageLettre& AImage, const QString&) override { Lettres << AImage.Image; }
    void ReconstruireImages() override { Appels << "reconstruire"; }
};

class ApplicationOV : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FChaine = TChaineDemarrage::Courante();
        TChaineDemarrage::Remplacer({});
    }
    void TearDown() override
    {
        TChaineDemarrage::Remplacer(FChaine);
        TApplicationOV::DefinirSeparateurAdresse({});
        ReinitialiserProceduresAttente();
    }
    TChaineDemarrage::TProcedure FChaine;
    test::TFauxDialogues FDialogues;
};

TEST_F(ApplicationOV, LInformationApplicationEstEnregistreeSousSesDeuxInterfaces)
{
    TControlesEssai controles;
    Possede<TApplicationOVEssai> app(Creer<TApplicationOVEssai>());
    app->Initialize();
    IPtr<IInformationApplication> info = DonnerInformationApplication();
    IPtr<IInformationApplicationOV> infoOV = DonnerInformationApplicationOV();
    ASSERT_TRUE(info);
    ASSERT_TRUE(infoOV);
    EXPECT_EQ(static_cast<IInterface*>(info.get()), static_cast<IInterface*>(infoOV.get()));
    EXPECT_TRUE(DonnerExtension<IJournauxEvenements>());

    app->LancerApplication();
    EXPECT_EQ(controles.Images.size(), 35);
    EXPECT_EQ(controles.Lettres.size(), 22);
    EXPECT_EQ(controles.Appels, (QStringList{"bulles", "extensions", "bullesAide"}));

    app->Finalize();
    EXPECT_FALSE(DonnerInformationApplication());
    EXPECT_FALSE(DonnerInformationApplicationOV());
    EXPECT_FALSE(DonnerExtension<IJournauxEvenements>());
    EXPECT_EQ(controles.Appels.mid(3), (QStringList{"libererBulles", "retirerExtensions"}));

    // The product's waiting procedures show the box around the work, even when it fails, and
    // count the steps down, showing the count left at multiples of ten.
    QList<int32_t> etapes;
    ExecuterAvecAttenteCompteur(21, [&](int32_t restant) {
        EXPECT_NE(ProgressionCourante(), nullptr);
        etapes << restant;
    });
    EXPECT_EQ(etapes.size(), 21);
    EXPECT_EQ(etapes.first(), 21);
    EXPECT_EQ(etapes.last(), 1);
    EXPECT_EQ(controles.Boite, (QStringList{"afficher", "max21", "pos20", "pos10", "masquer"}));
    controles.Boite.clear();
    EXPECT_THROW(ExecuterAvecAttente([] { throw EAbort(); }), EAbort);
    EXPECT_EQ(controles.Boite, (QStringList{"afficher", "masquer"}));
    EXPECT_EQ(ProgressionCourante(), nullptr);
}

// A picture cache that counts how often it was emptied.
class TCacheImagesEssai : public TObjetInterfacable, public IGestionCacheImages
{
public:
    ORV_INTERFACES(TObjetInterfacable, IGestionCacheImages)
    const QImage& DonnerImage(TypeClasseGraphique, const QString&) override { return FImage; }
    QImage DonnerCopieImage(TypeClasseGraphique, const QString&) override { return {}; }
    void AjouterTraitementImage(const QString&, Possede<TTraitementImage>) override {}
    QString CleCache(const QString& ANom, TypeClasseGraphique) const override { return ANom; }
    void PurgerImagesAccessibiliteCouleur() override {}
    void ViderCache() override
    {
        if (SurVidage)
            SurVidage();
    }
    std::function<void()> SurVidage;

private:
    QImage FImage;
};

// A change of language empties the registered cache first, then has the treatments made again
// (the letters are translated texts); without a cache only the treatments are made again.
TEST(NotifiableLangueImages, VideLeCachePuisRefaitLesTraitements)
{
    QStringList ordre;
    const IPtr<TCacheImagesEssai> cache = CreerPartage<TCacheImagesEssai>();
    cache->SurVidage = [&] { ordre << QStringLiteral("vider"); };
    const auto notifiable = CreerPartage<TNotifiableLangueImages>([&] { ordre << QStringLiteral("traitements"); });
    EXPECT_TRUE(notifiable->ChangementDeLanguePossible(0));
    notifiable->EffectuerChangementDeLangue(0);
    EXPECT_EQ(ordre, QStringList{QStringLiteral("traitements")});

    ordre.clear();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionCacheImages::IID, IPtr<IInterface>(cache.get()));
    notifiable->EffectuerChangementDeLangue(0);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
    EXPECT_EQ(ordre, (QStringList{QStringLiteral("vider"), QStringLiteral("traitements")}));
}

TEST(ProceduresAttenteProduit, UneBoiteQuiNePeutSAfficherNeResteNiCouranteNiLancee)
{
    QStringList appels;
    struct TRetablir
    {
        ~TRetablir() { ReinitialiserProceduresAttente(); }
    } retablir;
    InstallerProceduresAttenteProduit([&] { return IPtr<IProgression>(CreerPartage<TProgressionEssai>(appels, true)); });
    bool execute = false;
    EXPECT_THROW(ExecuterAvecAttente([&] { execute = true; }), EAbort);
    EXPECT_FALSE(execute);
    // The freed box is not left behind for the next caller.
    EXPECT_EQ(ProgressionCourante(), nullptr);
}

TEST_F(ApplicationOV, AnalyseAdresseRemplitCeQueLeSeparateurDonne)
{
    Possede<TApplicationOV> app(Creer<TApplicationOV>());
    QString groupe = "g", onglet = "o", affichage = "a";
    app->AnalyseAdresse("x", groupe, onglet, affichage);
    EXPECT_TRUE(groupe.isEmpty() && onglet.isEmpty() && affichage.isEmpty());

    TApplicationOV::DefinirSeparateurAdresse([](const QString& a) { return std::optional<QStringList>(a.split('/')); });
    onglet = "o";
    app->AnalyseAdresse("G1", groupe, onglet, affichage);
    EXPECT_EQ(groupe, "G1");
    EXPECT_TRUE(onglet.isEmpty());
    EXPECT_TRUE(affichage.isEmpty());
    app->AnalyseAdresse("G1/O2/A3", groupe, onglet, affichage);
    EXPECT_EQ(QStringList({groupe, onglet, affichage}), (QStringList{"G1", "O2", "A3"}));
}

TEST(FonctionnaliteOV, ValeursALaCreationEtCodesPays)
{
    const TFonctionnaliteOV f;
    EXPECT_FALSE(f.FGestionDemandeReservation);
    EXPECT_TRUE(f.FObligationSuiviPublicationHTML);
    EXPECT_EQ(f.FVersionPays, TypePaysDistribution::FRANCE);
    const char* codes[] = {"fr", "it", "be", "ch", "ne", "al", "an", "ar", ""};
    for (uint8_t i = 0; i < 9; ++i)
        EXPECT_EQ(CodePays(i), QString::fromLatin1(codes[i]));
    DefinirVersionPaysCourante(0x83); // the high bit is not part of the version
    EXPECT_EQ(VersionPaysCourante(), 3);
    DefinirVersionPaysCourante(0);
}

} // namespace
} // namespace orv

#include "operations/verification/ServiceTests.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "data/proxies/InfoMethodeServiceInvocable.h"
#include "data/proxies/ProxyAutoServiceInvocable.h"
#include "data/proxies/SerialisateurNumeroArticle.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "operations/verification/VerificateurBaseOV.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/grille/MarquageModifications.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

QString TexteComplet(const IPtr<IErreur>& AErreur)
{
    if (!AErreur)
        return {};
    QString t = AErreur->GetStrMessage();
    for (const IPtr<IResultat>& r : AErreur->Fils())
        if (IPtr<IErreur> e = Supports<IErreur>(r.get()))
            t += QStringLiteral("\n") + TexteComplet(e);
        else if (r)
            t += QStringLiteral("\n") + r->GetStrMessage();
    return t;
}

class ServiceTestsBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EtatVerificationCoherence().Reinitialiser();
        ReinitialiserMarquageModifications();
        FServices.EnregistrerTout();
        FServices.Attacher(F.Base);
        FService = CreerPartage<TServiceTests>(&FServices.Liste, nullptr, F.Base);
    }
    void TearDown() override
    {
        FService = nullptr;
        EtatVerificationCoherence().Reinitialiser();
        ReinitialiserMarquageModifications();
    }

    // Course MathsA's subject goes missing (written without the checks).
    void CasserMatiere()
    {
        TypeCours c = F.Base->XiCours()->Get(F.MathsA);
        c.NumeroMatiere = 9999;
        F.Base->XiCours()->ModifierArticle_Untyped(F.MathsA, &c);
    }

    test::TBaseEssaiRelations F;
    test::TServicesEssai FServices;
    IPtr<TServiceTests> FService;
};

TEST(ServiceTestsOptions, ChaqueGenreDonneSesOptions)
{
    const struct
    {
        TypeGenreVerification Genre;
        uint8_t Options;
    } cas[] = {{TypeGenreVerification::AvecReparation, 9},
               {TypeGenreVerification::AvecExtraction, 8},
               {TypeGenreVerification::AvecArret, 10}};
    for (const auto& c : cas)
        EXPECT_EQ(OptionsDeGenre(c.Genre).Bits, c.Options) << int(c.Genre);
}

TEST(ServiceTestsReferences, UneReferencePendanteSelonLeGenre)
{
    const struct
    {
        TypeGenreVerification Genre;
        bool AppelGarde;
        bool LigneNonVerifie;
    } cas[] = {{TypeGenreVerification::AvecArret, true, false},
               {TypeGenreVerification::AvecExtraction, true, true},
               {TypeGenreVerification::AvecReparation, false, false}};
    for (const auto& c : cas) {
        test::TBaseEssaiRelations f;
        test::TServicesEssai s;
        s.EnregistrerTout();
        s.Attacher(f.Base);
        // A call on a course that does not exist.
        TypeAppel a;
        a.NumeroCours = 9999;
        const uint32_t appel = f.Base->XiAppel()->CreerArticle_Untyped(&a);
        const std::unique_ptr<TVerificateurBaseOV> v =
            Creer<TVerificateurBaseOV>(f.Base, TypeOptionsVerification{TypeOptionVerification::OV_AvecMessage});
        const IPtr<IOptionsVerification> o = CreerOptionsVerification(OptionsDeGenre(c.Genre));
        const QString texte = TexteComplet(v->Verifier(o.get()));
        EXPECT_EQ(f.Base->XiAppel()->Existe(appel), c.AppelGarde) << int(c.Genre);
        EXPECT_EQ(texte.count(QStringLiteral("Article numéro %1 : ").arg(appel)), 1) << int(c.Genre);
        EXPECT_EQ(texte.contains(QStringLiteral("TVerificateurAppel - Article n°%1 non vérifié à cause d'erreurs de "
                                                "référencements")
                                     .arg(appel)),
                  c.LigneNonVerifie)
            << texte.toStdString();
        EXPECT_EQ(o->GetStopperVerifications(), c.Genre == TypeGenreVerification::AvecArret);
    }
}

TEST_F(ServiceTestsBase, LeServiceSignaleCeQuIlATrouve)
{
    CasserMatiere();
    std::vector<uint32_t> cours{1, 2};
    bool trouve = false;
    FService->VerifierBase(TypeGenreVerification::AvecExtraction, cours, trouve);
    EXPECT_TRUE(trouve);
    EXPECT_TRUE(F.Base->XiCours()->Existe(F.MathsA));
    EXPECT_FALSE(EtatVerificationCoherence().VerificationBaseEnCours);
    EXPECT_EQ(EtatVerificationCoherence().CoursAExtraire, nullptr);
}

TEST_F(ServiceTestsBase, UnUtilisateurEnConsultationNeVerifieRien)
{
    CasserMatiere();
    FService->Autorisation = [] { return TypeGenreAutorisation::GA_Consult; };
    std::vector<uint32_t> cours{7};
    bool trouve = false;
    EXPECT_ANY_THROW(FService->VerifierBase(TypeGenreVerification::AvecReparation, cours, trouve));
    EXPECT_FALSE(trouve);
    EXPECT_TRUE(cours.empty());
    EXPECT_TRUE(F.Base->XiCours()->Existe(F.MathsA));
}

TEST_F(ServiceTestsBase, LeServiceRepondSousLeGuidDesTestsParSonProxyAutomatique)
{
    const IPtr<IServiceTests> s = DonnerServiceTests(&FServices.Liste);
    ASSERT_TRUE(s);
    EXPECT_EQ(s.get(), static_cast<IServiceTests*>(FService.get()));

    auto* p = dynamic_cast<TProxyAutoServiceInvocable*>(FServices.Liste.DonnerProxy(IServiceTests::IID).get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetVisibilite(), VisibiliteServicesDonnees);
    EXPECT_EQ(p->NombreMethodes(), 2 + 3);
    EXPECT_EQ(p->InfoMethode(3)->Nom, QStringLiteral("VerifierBase"));
    EXPECT_EQ(p->InfoMethode(4)->Nom, QStringLiteral("EcrireInfosVerificationsBase"));
    // The repaired courses travel as numbers of the courses table.
    TInfoParametreServiceInvocable* cours = p->InfoMethodeParNom(QStringLiteral("VerifierBase"))
                                                ->InfoParametres()
                                                ->GetInfoParametreDeNom(QStringLiteral("ATableauCoursRepares.Elements"));
    ASSERT_NE(cours, nullptr);
    auto* serialisateur = dynamic_cast<TSerialisateurNumeroArticle*>(cours->Serialisateur());
    ASSERT_NE(serialisateur, nullptr);
    EXPECT_EQ(serialisateur->Table(), F.Base->XiCours());
}

// ---- the repair report

TEST(RapportReparation, LeTexteAligneSesTiretsEtListeLesCausesDansLOrdre)
{
    TEnteteRapportReparation e{QStringLiteral("lycee"), QStringLiteral("2026"), QStringLiteral("ORVANEL 1.0"),
                               QStringLiteral("16/12/2026"), QStringLiteral("10:00:00")};
    const QString premiere =
        QStringLiteral("Réparation de la base \"lycee\" (v.2026) par ORVANEL 1.0 effectuée le 16/12/2026 à 10:00:00 :");
    const QString tirets(premiere.size(), QLatin1Char('-'));
    EXPECT_EQ(TexteRapportReparation(e, {}), premiere + "\r\n" + tirets + "\r\n\r\n");
    const TypeCausesReparation causes{TypeCauseReparation::ProctectionCoursSurCoursFils,
                                      TypeCauseReparation::ParenteInvalide, TypeCauseReparation::DomaineHorsPlein};
    EXPECT_EQ(TexteRapportReparation(e, causes),
              premiere + "\r\n" + tirets +
                  "\r\n\tParenteInvalide\r\n\tDomaineHorsPlein\r\n\tProctectionCoursSurCoursFils\r\n\r\n");
}

TEST(RapportReparation, UnRapportPlusCourtRemplaceToutLAncien)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("base.LOG"));
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(500, 'x'));
    }
    EcrireRapportReparation(fichier, QStringLiteral("é\r\n"));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray attendu = QByteArray("\x04\x00\x00\x00", 4) + QStringLiteral("é\r\n").toUtf8();
    EXPECT_EQ(f.readAll(), attendu);
}

TEST(RapportReparation, UnFichierAbsentNEstPasCree)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("absent.LOG"));
    EXPECT_THROW(EcrireRapportReparation(fichier, QStringLiteral("x")), EFOpenError);
    EXPECT_FALSE(QFile::exists(fichier));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

} // namespace
} // namespace orv

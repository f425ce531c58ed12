/*
 * Tests the verification service at several levels: the options drawn from each genre, the table
 * verifier on a dangling reference, the service itself, its proxy and the repair report. The
 * service tests damage a small base on purpose, run VerifierBase and look at the answer and at
 * what is left in the base. The remote tests join a client proxy to a server proxy inside one
 * process, so a call is really turned into bytes and back. The report tests compare the text, then
 * the exact bytes of the file.
 */
#include "operations/verification/ServiceTests.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServiceFamilleEssai.h"
#include "business/testing/ServicesEssai.h"
#include "core/serialisation/StatutResultat.h"
#include "data/proxies/InfoMethodeServiceInvocable.h"
#include "data/proxies/Module.h"
#include "data/proxies/ProxyAutoServiceInvocable.h"
#include "data/proxies/SerialisateurNumeroArticle.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/ServiceFamille.h"
#include "operations/verification/OperationsServiceTests.h"
#include "operations/verification/VerificateurBaseOV.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/grille/MarquageModifications.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

// Flattens an error tree into lines, each parent before its children. A child that is itself an
// error is walked in turn, any other result gives only its own message, and a null error gives an
// empty text.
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


// Builds the service over a base with ready-made relations, with no net base behind it. The family
// service is a fake, so a test can choose whether a repair is refused and can read which
// operations were asked for.
class ServiceTestsBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ReinitialiserMarquageModifications();
        FServices.EnregistrerTout();
        // Registered after EnregistrerTout, so that the repair's family requests reach this fake.
        FServices.Enregistrer<IServiceFamille>(FFamilles.get());
        FServices.Attacher(F.Base);
        FService = CreerPartage<TServiceTests>(&FServices.Liste, nullptr, F.Base);
        // Replaces the default lookup of the connected user, so the tests may verify and repair; a
        // test about rights installs its own function.
        FService->Autorisation = [] { return TypeGenreAutorisation::GA_Modif; };
    }
    void TearDown() override
    {
        // Released by hand while the base and the service list it was given are still alive.
        FService = nullptr;
        ReinitialiserMarquageModifications();
    }

    // A subject family holding a course, as a damaged base keeps it: the references hold, and the
    // repair asks the family service to delete the relation.
    void RelationFamilleHorsGenre()
    {
        // The family accepts subjects only, while the relation declares the course genre: that
        // mismatch is the damage. The family, the subfamily and the course all exist, so no
        // reference is missing.
        TypeFamille f;
        f.Genres.Inclure(TypeGenreFamilles::GF_Matieres);
        f.Nom = QStringLiteral("Sciences");
        TypeRelationFamille r;
        r.NumeroFamille = F.Base->XiFamille()->CreerCS(f);
        TypeSousFamille sf;
        sf.NumeroFamille = r.NumeroFamille;
        sf.Nom = QStringLiteral("Physique");
        r.NumeroSousFamille = F.Base->XiSousFamille()->CreerCS(sf);
        r.GenreFamille = TypeGenreFamilles::GF_Cours;
        r.NumeroElement = F.MathsA;
        // Written through the untyped call, as the damage has to be stored as it is.
        Relation = F.Base->XiRelationFamille()->CreerArticle_Untyped(&r);
    }

    // Course MathsA's subject goes missing (written without the checks).
    void CasserMatiere()
    {
        TypeCours c = F.Base->XiCours()->Get(F.MathsA);
        // 9999 stands for a subject number that the base does not hold.
        c.NumeroMatiere = 9999;
        F.Base->XiCours()->ModifierArticle_Untyped(F.MathsA, &c);
    }

    test::TBaseEssaiRelations F;
    test::TServicesEssai FServices;
    IPtr<test::TServiceFamilleEssai> FFamilles = CreerPartage<test::TServiceFamilleEssai>();
    IPtr<TServiceTests> FService;
    uint32_t Relation = 0;
};

// The expected bytes are sums of option bits. Extraction gives 8, the manual call alone; repair
// adds 1 for correction, giving 9; stopping adds 2 for the stop on error, giving 10.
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

// Runs the table verifier directly, since the service answers only whether something was found and
// these checks need the error texts.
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
        // A new base for each genre: the repair deletes the faulty call, which would leave nothing
        // for another case to find.
        test::TBaseEssaiRelations f;
        test::TServicesEssai s;
        s.EnregistrerTout();
        s.Attacher(f.Base);
        // A call on a course that does not exist.
        TypeAppel a;
        a.NumeroCours = 9999;
        const uint32_t appel = f.Base->XiAppel()->CreerArticle_Untyped(&a);
        const Possede<TVerificateurBaseOV> v =
            Creer<TVerificateurBaseOV>(f.Base, TypeOptionsVerification{TypeOptionVerification::OV_AvecMessage});
        const IPtr<IOptionsVerification> o = CreerOptionsVerification(OptionsDeGenre(c.Genre));
        // The wanted texts may sit deep in the error tree, so the whole tree is flattened before
        // searching.
        const QString texte = TexteComplet(v->Verifier(o.get()));
        EXPECT_EQ(f.Base->XiAppel()->Existe(appel), c.AppelGarde) << int(c.Genre);
        // The faulty article must be reported exactly once in each genre, including when it is
        // repaired.
        EXPECT_EQ(texte.count(QStringLiteral("Article numéro %1 : ").arg(appel)), 1) << int(c.Genre);
        // Only the run that goes on without repairing says that the row was left unchecked: the
        // stopping run ends earlier, and the repairing run has deleted the row.
        EXPECT_EQ(texte.contains(QStringLiteral("TVerificateurAppel - Article n°%1 non vérifié à cause d'erreurs de "
                                                "référencements")
                                     .arg(appel)),
                  c.LigneNonVerifie)
            << texte.toStdString();
        // The verifier raises the stop flag on the options object it was given, so it is read from
        // the same object after the run.
        EXPECT_EQ(o->GetStopperVerifications(), c.Genre == TypeGenreVerification::AvecArret);
    }
}

TEST_F(ServiceTestsBase, LeServiceSignaleCeQuIlATrouve)
{
    CasserMatiere();
    TResultatVerificationBase r;
    // Stale values are put in on purpose, to show that the service does not add to what its caller
    // left there.
    r.CoursRepares = {1, 2};
    r.Refus = TStatut::Echec(QStringLiteral("ancien"));
    FService->VerifierBase(TypeGenreVerification::AvecExtraction, {}, r);
    EXPECT_TRUE(r.Trouve);
    EXPECT_TRUE(r.Refus.EstSucces()) << "the answer is emptied first";
    // Extraction reports but does not repair, so the damaged course must still be there.
    EXPECT_TRUE(F.Base->XiCours()->Existe(F.MathsA));
}

TEST_F(ServiceTestsBase, UnUtilisateurEnConsultationNeVerifieRien)
{
    CasserMatiere();
    // Takes the place of the function set in SetUp; the service calls it during the verification,
    // so changing it after construction is enough.
    FService->Autorisation = [] { return TypeGenreAutorisation::GA_Consult; };
    TResultatVerificationBase r;
    // The result is emptied before the rights are checked, so course 7 must disappear even though
    // the call raises.
    r.CoursRepares = {7};
    EXPECT_ANY_THROW(FService->VerifierBase(TypeGenreVerification::AvecReparation, {}, r));
    // The base is damaged, yet nothing is found: the refusal comes before any verifier has run.
    EXPECT_FALSE(r.Trouve);
    EXPECT_TRUE(r.CoursRepares.empty());
    EXPECT_TRUE(F.Base->XiCours()->Existe(F.MathsA));
}

// Each verification runs over what its own caller handed in: a box and a refusal of the first
// do not reach the second.
TEST_F(ServiceTestsBase, DeuxVerificationsDeSuiteNePartagentNiBoiteNiRefus)
{
    RelationFamilleHorsGenre();
    // Takes the reason's text from the result class itself rather than copying it, so the
    // comparison follows the wording.
    const QString raison = CreerPartage<TResultatBaseModificationElementImpossible>()->GetStrMessage();
    QStringList boites;
    TCollaborateursVerificationBase avecBoite;
    // The box has to call the work it receives, as the repair happens inside it; a box that only
    // noted its text would leave the relation unhandled.
    avecBoite.Patience = [&](const QString& ATexte, const std::function<void()>& ATravail) {
        boites << ATexte;
        ATravail();
    };

    // The fake now refuses the deletion, which must come back as the service's refusal: a general
    // sentence, a line break, then the reason.
    FFamilles->Levee = test::TypeLevee::Refus;
    TResultatVerificationBase premiere;
    FService->VerifierBase(TypeGenreVerification::AvecReparation, avecBoite, premiere);
    EXPECT_EQ(premiere.Refus.Message(), Txt_(u"SupCoherenceRelationsFamilleNonSupprimees") + u'\n' + raison);
    // One relation to repair opens one box, not one for each check.
    EXPECT_EQ(boites, QStringList{Txt_(u"SupConstTraitement_en_cours_...7")});

    // The relation is still there: the second run asks the service again, without any box.
    FFamilles->Levee = test::TypeLevee::Aucune;
    // Both records are cleared, so what is read afterwards belongs to the second run alone.
    FFamilles->Journal.clear();
    boites.clear();
    TResultatVerificationBase seconde;
    FService->VerifierBase(TypeGenreVerification::AvecReparation, {}, seconde);
    // The request being made again shows that the refused relation was still in the base.
    EXPECT_EQ(FFamilles->Operations(), QStringList{QStringLiteral("SupprimerTableauRelationsFamille")});
    EXPECT_TRUE(seconde.Refus.EstSucces()) << seconde.Refus.Message().toStdString();
    EXPECT_TRUE(boites.isEmpty()) << "the first run's box is not shown by the second";

    // Refused again under a box of its own: told again, once.
    FFamilles->Levee = test::TypeLevee::Refus;
    // A new result object, and a box handed in again. The relation is met once more, as the fake
    // accepted the second request without removing it.
    TResultatVerificationBase troisieme;
    FService->VerifierBase(TypeGenreVerification::AvecReparation, avecBoite, troisieme);
    EXPECT_EQ(troisieme.Refus.Message(), premiere.Refus.Message());
    EXPECT_EQ(boites, QStringList{Txt_(u"SupConstTraitement_en_cours_...7")});
}

TEST_F(ServiceTestsBase, LeServiceRepondSousLeGuidDesTestsParSonProxyAutomatique)
{
    const IPtr<IServiceTests> s = DonnerServiceTests(&FServices.Liste);
    ASSERT_TRUE(s);
    // The cast selects the same interface part of the object, so the pointers can be compared. On
    // the serving side a caller gets the service itself and not a relay.
    EXPECT_EQ(s.get(), static_cast<IServiceTests*>(FService.get()));

    auto* p = dynamic_cast<TProxyAutoServiceInvocable*>(FServices.Liste.DonnerProxy(IServiceTests::IID).get());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetVisibilite(), VisibiliteServicesDonnees);
    // Two declared operations come after three leading slots. This is why VerifierBase is at index
    // 3 and EcrireInfosVerificationsBase at 4; swapping their declarations would change the
    // indices that calls travel with.
    EXPECT_EQ(p->NombreMethodes(), 2 + 3);
    EXPECT_EQ(p->InfoMethode(3)->Nom, QStringLiteral("VerifierBase"));
    EXPECT_EQ(p->InfoMethode(4)->Nom, QStringLiteral("EcrireInfosVerificationsBase"));
    // The repaired courses travel as numbers of the courses table.
    TInfoParametreServiceInvocable* cours = p->InfoMethodeParNom(QStringLiteral("VerifierBase"))
                                                ->InfoParametres()
                                                ->GetInfoParametreDeNom(QStringLiteral("ATableauCoursRepares.Elements"));
    ASSERT_NE(cours, nullptr);
    // The cast tells a serialiser bound to a table from any other kind; the table itself is
    // checked next.
    auto* serialisateur = dynamic_cast<TSerialisateurNumeroArticle*>(cours->Serialisateur());
    ASSERT_NE(serialisateur, nullptr);
    EXPECT_EQ(serialisateur->Table(), F.Base->XiCours());
    // The refusal comes back as an out-only text; no waiting box is described.
    TInfoMethodeServiceInvocable* verifier = p->InfoMethodeParNom(QStringLiteral("VerifierBase"));
    TInfoParametreServiceInvocable* refus = verifier->InfoParametres()->GetInfoParametreDeNom(QStringLiteral("ARefus"));
    ASSERT_NE(refus, nullptr);
    EXPECT_EQ(refus->FModes.Octet, 6);
    EXPECT_EQ(verifier->InfoParametres()->GetInfoParametreDeNom(QStringLiteral("ACollaborateurs")), nullptr);
}

// A fake test service on the serving side of a proxy: records what reached it.
class TServiceTestsServeur : public TObjetInterfacable, public virtual IServiceTests
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceTests)
    void VerifierBase(TypeGenreVerification AGenre, const TCollaborateursVerificationBase& ACollaborateurs,
                      TResultatVerificationBase& AResultat) override
    {
        GenreRecu = AGenre;
        // Only the presence of a box is noted; it is not called.
        BoiteRecue = bool(ACollaborateurs.Patience);
        AResultat.Trouve = true;
        // Fixed course numbers, to be recognised in the answer on the calling side.
        AResultat.CoursRepares = {4, 9};
        if (!Refus.isEmpty())
            AResultat.Refus = TStatut::Echec(Refus);
    }
    void EcrireInfosVerificationsBase() override {}
    // This value and the one below differ from what the test expects, so they pass only if the
    // call really arrived and overwrote them.
    TypeGenreVerification GenreRecu = TypeGenreVerification::AvecArret;
    bool BoiteRecue = true;
    QString Refus;
};

// Carries the request to the serving proxy in the same process, as a network would.
class TInvocateurDirect : public TObjetInterfacable, public virtual IInvocateurService
{
public:
    explicit TInvocateurDirect(TProxyGeneriqueServiceInvocable* AServeur) : FServeur(AServeur) {}
    ORV_INTERFACES(TObjetInterfacable, IInvocateurService)
    void Invoquer(const TGUID&, int32_t AIndice, const QByteArray& ARequete, int32_t, QByteArray& AReponse) override
    {
        // The slot index and the request bytes are enough to reach the operation; the service
        // identifier is ignored, since this invoker serves a single proxy.
        FServeur->InvoquerLocalement(AIndice, nullptr, ARequete, AReponse);
    }

private:
    // Not owned: the server proxy must live as long as calls can be made. The test holds it in an
    // IPtr declared before the invoker.
    TProxyGeneriqueServiceInvocable* FServeur;
};

// Through the proxy no waiting box crosses: the other side runs without one, and the courses,
// the finding and the refusal's text come back in the answer.
TEST(ServiceTestsADistance, LaBoiteResteChezLAppelantEtLeRefusRevient)
{
    InitialiserModule_data_proxies();
    const struct
    {
        const char* Nom;
        QString Refus; // empty: nothing refused
    } cas[] = {{"nothing refused", {}}, {"a repair refused", QStringLiteral("Relations non supprimées.\nDroits.")}};
    for (const auto& c : cas) {
        const IPtr<TServiceTestsServeur> service = CreerPartage<TServiceTestsServeur>();
        service->Refus = c.Refus;
        // No base is given, so the course numbers cross as they are, without needing existing
        // courses.
        const IPtr<TProxyAutoServiceInvocable> serveur = CreerProxyServiceTests(nullptr);
        // The two proxies come from the same function and differ only in what is plugged in: an
        // implementation on the serving side, an invoker on the client.
        serveur->SetServiceImpl(static_cast<IServiceTests*>(service.get()));
        const IPtr<TProxyAutoServiceInvocable> client = CreerProxyServiceTests(nullptr);
        const IPtr<TInvocateurDirect> invocateur = CreerPartage<TInvocateurDirect>(serveur.get());
        client->SetInvocateur(invocateur.get());
        // Asking the client proxy for the interface gives the calling side of the service, through
        // which the test calls it like a local one.
        const IPtr<IServiceTests> distant = Supports<IServiceTests>(IPtr<IProxyServiceInvocable>(client.get()));
        ASSERT_TRUE(distant) << c.Nom;

        int boites = 0;
        TCollaborateursVerificationBase collaborateurs;
        // The box is a working one, so a count of zero means that it was not used, not that it
        // could not run.
        collaborateurs.Patience = [&](const QString&, const std::function<void()>& ATravail) {
            ++boites;
            ATravail();
        };
        TResultatVerificationBase r;
        // An old refusal is left in the result: in the first case it must give way to success, in
        // the second to the new text.
        r.Refus = TStatut::Echec(QStringLiteral("ancien"));
        distant->VerifierBase(TypeGenreVerification::AvecReparation, collaborateurs, r);
        EXPECT_EQ(service->GenreRecu, TypeGenreVerification::AvecReparation) << c.Nom;
        EXPECT_FALSE(service->BoiteRecue) << c.Nom;
        EXPECT_EQ(boites, 0) << c.Nom;
        EXPECT_TRUE(r.Trouve) << c.Nom;
        EXPECT_EQ(r.CoursRepares, (std::vector<uint32_t>{4, 9})) << c.Nom;
        EXPECT_EQ(r.Refus.EstSucces(), c.Refus.isEmpty()) << c.Nom;
        // The second text contains accents and a line break, which must cross unchanged. In the
        // first case the message of a success is compared with an empty text.
        EXPECT_EQ(r.Refus.Message(), c.Refus) << c.Nom;
    }
}

// ---- the repair report

TEST(RapportReparation, LeTexteAligneSesTiretsEtListeLesCausesDansLOrdre)
{
    TEnteteRapportReparation e{QStringLiteral("lycee"), QStringLiteral("2026"), QStringLiteral("ORVANEL 1.0"),
                               QStringLiteral("16/12/2026"), QStringLiteral("10:00:00")};
    const QString premiere =
        QStringLiteral("Réparation de la base \"lycee\" (v.2026) par ORVANEL 1.0 effectuée le 16/12/2026 à 10:00:00 :");
    // Built from the heading's own length, so the accents count as single characters, as they do
    // in the report.
    const QString tirets(premiere.size(), QLatin1Char('-'));
    // Without any cause the report is the heading, its dashes and one empty line.
    EXPECT_EQ(TexteRapportReparation(e, {}), premiere + "\r\n" + tirets + "\r\n\r\n");
    // The causes are given here in a different order from the one expected in the text, which
    // shows that the report sorts them by enumeration.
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
        // The inner block closes the file, so its 500 bytes are on disk before the report replaces
        // them.
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(500, 'x'));
    }
    EcrireRapportReparation(fichier, QStringLiteral("é\r\n"));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Three characters make four UTF-8 bytes, as "é" takes two: the length is 4, low byte first,
    // and the file shrinks from 500 bytes to 8. The explicit size given to QByteArray keeps the
    // zero bytes, which would otherwise end the string.
    const QByteArray attendu = QByteArray("\x04\x00\x00\x00", 4) + QStringLiteral("é\r\n").toUtf8();
    EXPECT_EQ(f.readAll(), attendu);
}

TEST(RapportReparation, UnFichierAbsentNEstPasCree)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("absent.LOG"));
    EXPECT_THROW(EcrireRapportReparation(fichier, QStringLiteral("x")), EFOpenError);
    EXPECT_FALSE(QFile::exists(fichier));
    // The directory must be wholly empty, hidden files included, so not even a temporary file may
    // be left behind by the failed write.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);
}

} // namespace
} // namespace orv

#include "operations/coherence/VerificationBaseAvecPatience.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "rules/ressources/ServicesAnnexes.h"
#include "runtime/testing/ApplicationEssai.h"
#include "runtime/testing/PatienceEnregistreeEssai.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

// The test service: answers the courses and the finding it is told, or raises.
class TServiceTestsEssai : public test::TComportementServiceEssai, public virtual IServiceTests
{
public:
    ORV_INTERFACES(test::TComportementServiceEssai, IServiceTests)
    void VerifierBase(TypeGenreVerification AGenre, const TCollaborateursVerificationBase& ACollaborateurs,
                      TResultatVerificationBase& AResultat) override
    {
        (void)Repondre(test::Appel("VerifierBase", AGenre));
        AResultat.CoursRepares = Repares;
        AResultat.Trouve = Probleme;
        // A long repair inside the run shows the box its caller handed in, and answers its refusal.
        ExecuterSousPatience(ACollaborateurs.Patience, QStringLiteral("réparation"), [] {});
        if (!Refus.isEmpty())
            AResultat.Refus = TStatut::Echec(Refus);
    }
    void EcrireInfosVerificationsBase() override { (void)Repondre(test::Appel("EcrireInfosVerificationsBase")); }
    std::vector<uint32_t> Repares;
    bool Probleme = false;
    QString Refus;
};

class TEnvironnementEssai : public IEnvironnementVerificationBase
{
public:
    std::vector<uint32_t> ListerCoursFicheSansFilsRedondants() override
    {
        Appels << QStringLiteral("Lister");
        return {12, 14};
    }
    void SelectionnerCoursDansFicheCours(const std::vector<uint32_t>& ACours) override
    {
        Appels << QStringLiteral("Selectionner(%1)").arg(ACours.size());
    }
    bool VerifierCoherenceEleves(bool AReparation) override
    {
        Appels << QStringLiteral("Eleves(%1)").arg(AReparation);
        return Eleves;
    }
    QStringList Appels;
    bool Eleves = false;
};

class VerificationAvecPatience : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FServices.Enregistrer<IServiceTests>(FService.get());
        FServices.Attacher(F.Base);
    }

    test::TBaseEssaiVide F;
    test::TServicesEssai FServices;
    test::TFauxDialogues FDialogues;
    IPtr<TServiceTestsEssai> FService = CreerPartage<TServiceTestsEssai>();
};

TEST_F(VerificationAvecPatience, LeServiceLaFicheEtLesEleves)
{
    const struct
    {
        TypeGenreVerification Genre;
        bool Afficher;
        test::TypeLevee Levee;
        bool Probleme, Eleves, Resultat;
        QStringList Appels;
        QString Echec; // the failure answered, empty for a success
    } cas[] = {
        {TypeGenreVerification::AvecReparation, true, test::TypeLevee::Aucune, true, true, true,
         {QStringLiteral("Lister"), QStringLiteral("Selectionner(2)")}, {}},
        {TypeGenreVerification::AvecReparation, false, test::TypeLevee::Aucune, false, false, false,
         {QStringLiteral("Lister"), QStringLiteral("Selectionner(2)"), QStringLiteral("Eleves(1)")}, {}},
        {TypeGenreVerification::AvecExtraction, true, test::TypeLevee::Aucune, false, true, true,
         {QStringLiteral("Eleves(0)")}, {}},
        // An exception of the service is a failure with its reason, not "no defect": nothing is
        // checked after it, and a repair still gives the sheet its courses back.
        {TypeGenreVerification::AvecExtraction, true, test::TypeLevee::Exception, true, true, false, {},
         QStringLiteral("Service d'essai en échec")},
        {TypeGenreVerification::AvecReparation, false, test::TypeLevee::Exception, true, true, false,
         {QStringLiteral("Lister"), QStringLiteral("Selectionner(2)")}, QStringLiteral("Service d'essai en échec")},
        {TypeGenreVerification::AvecExtraction, false, test::TypeLevee::Refus, true, true, false, {},
         QStringLiteral("?")},
    };
    for (const auto& c : cas) {
        FDialogues.Traces.clear();
        FService->Journal.clear();
        FService->Levee = c.Levee;
        FService->Probleme = c.Probleme;
        FService->Repares = {3, 5};
        TEnvironnementEssai environnement;
        environnement.Eleves = c.Eleves;
        // The caller's box: the whole verification runs inside it.
        QString texte;
        bool ouverte = false;
        const TAvecPatience patience = [&](const QString& ATexte, const std::function<void()>& AVerification) {
            if (!ouverte)
                texte = ATexte; // the verification's own, around the service's
            ouverte = true;
            environnement.Appels << QStringLiteral("<boîte>");
            AVerification();
            environnement.Appels << QStringLiteral("</boîte>");
        };
        std::set<uint32_t> cours{1};
        const TStatutOu<TBilanVerificationBase> statut =
            VerifierBaseAvecPatience(*F.Base, c.Genre, c.Afficher ? patience : TAvecPatience(), &cours, &environnement);
        EXPECT_EQ(statut && statut.Valeur().Probleme, c.Resultat);
        EXPECT_EQ(statut.EstSucces(), c.Echec.isEmpty());
        if (c.Echec == QStringLiteral("?"))
            EXPECT_FALSE(statut.Message().isEmpty()) << "a refusal has a reason";
        else
            EXPECT_EQ(statut.Message(), c.Echec);
        QStringList appels = c.Appels;
        if (c.Afficher) {
            // The service's repair shows the same box, inside the verification's.
            if (c.Levee == test::TypeLevee::Aucune) {
                const int apresListe = c.Genre == TypeGenreVerification::AvecReparation ? 1 : 0;
                appels.insert(apresListe, QStringLiteral("<boîte>"));
                appels.insert(apresListe + 1, QStringLiteral("</boîte>"));
            }
            appels.prepend(QStringLiteral("<boîte>"));
            appels.append(QStringLiteral("</boîte>"));
        }
        EXPECT_EQ(environnement.Appels, appels);
        EXPECT_EQ(texte, c.Afficher ? Txt_(u"SupTestsVerificationEnCours") : QString());
        EXPECT_EQ(FService->Journal, QStringList{QStringLiteral("VerifierBase(e%1)").arg(int(c.Genre))});
        const std::set<uint32_t> attendus =
            c.Levee == test::TypeLevee::Aucune ? std::set<uint32_t>{1, 3, 5} : std::set<uint32_t>{1};
        EXPECT_EQ(cours, attendus);
        EXPECT_TRUE(FDialogues.Traces.isEmpty()) << "no box of the application opened here";
    }
    // Without box, environment nor destination.
    FService->Levee = test::TypeLevee::Aucune;
    FService->Probleme = false;
    const TStatutOu<TBilanVerificationBase> seule =
        VerifierBaseAvecPatience(*F.Base, TypeGenreVerification::AvecReparation, {}, nullptr, nullptr);
    ASSERT_TRUE(seule) << seule.Message().toStdString();
    EXPECT_FALSE(seule.Valeur().Probleme);
}

// A repair refused inside the run and a service that stopped reach the caller apart, with their
// reason; the caller's box is handed to the service's run.
TEST_F(VerificationAvecPatience, LeRefusDUneReparationRevientAvecSaRaison)
{
    const struct
    {
        const char* Nom;
        test::TypeLevee Levee;
        QString Refus;
        QString Attendu;     // the refused repair; empty: success
        QString Interrompu;  // what stopped the service; empty: it ran to the end
    } cas[] = {
        {"nothing refused", test::TypeLevee::Aucune, {}, {}, {}},
        {"a repair refused", test::TypeLevee::Aucune, QStringLiteral("Relations non supprimées."),
         QStringLiteral("Relations non supprimées."), {}},
        {"the service stopped", test::TypeLevee::Exception, {}, {}, QStringLiteral("Service d'essai en échec")},
    };
    QStringList boites;
    const TAvecPatience patience = test::PatienceEnregistree(boites);
    for (const auto& c : cas) {
        boites.clear();
        FService->Levee = c.Levee;
        FService->Refus = c.Refus;
        const TStatutOu<TBilanVerificationBase> statut =
            VerifierBaseAvecPatience(*F.Base, TypeGenreVerification::AvecReparation, patience, nullptr, nullptr);
        // An interrupted run has no findings, so no refused repair either.
        const TStatut refus = statut ? statut.Valeur().Refus : TStatut::Succes();
        EXPECT_EQ(refus.EstSucces(), c.Attendu.isEmpty()) << c.Nom;
        EXPECT_EQ(refus.Message(), c.Attendu) << c.Nom;
        EXPECT_EQ(statut.EstSucces(), c.Interrompu.isEmpty()) << c.Nom;
        EXPECT_EQ(statut.Message(), c.Interrompu) << c.Nom;
        // The repair's box opens inside the verification's, and each closes, also when the
        // service stops.
        const QString verification = Txt_(u"SupTestsVerificationEnCours"), fin = QStringLiteral("fin");
        const QStringList attendues = c.Levee == test::TypeLevee::Aucune
                                          ? QStringList{verification, QStringLiteral("réparation"), fin, fin}
                                          : QStringList{verification, fin};
        EXPECT_EQ(boites, attendues) << c.Nom;
    }
}

TEST_F(VerificationAvecPatience, LEcritureDuRapportNeLaissePasPasserSonEchec)
{
    for (test::TypeLevee levee : {test::TypeLevee::Aucune, test::TypeLevee::Exception}) {
        FService->Journal.clear();
        FService->Levee = levee;
        EXPECT_NO_THROW(DemanderEcritureInfosVerifications(*F.Base));
        EXPECT_EQ(FService->Journal, QStringList{QStringLiteral("EcrireInfosVerificationsBase()")});
    }
}

} // namespace
} // namespace orv

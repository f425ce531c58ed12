/*
 * Checks the scheduled tasks, the save task and the automatic save of a base against a clock fixed
 * at 12:30 on one day. The tests call TraiterEcheance, SurTimer or the service directly and read
 * timer intervals instead of waiting for ticks, so no event loop has to run. Test doubles count
 * executions, replay chosen errors or exceptions and record copies. The tasks service and the
 * application services are global, so the fixture finalises them after each test.
 */
#include "runtime/application/TachesPlanifiees.h"

#include "runtime/testing/ApplicationEssai.h"
#include "runtime/application/SauvegardeAutomatique.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace orv {
namespace {

// Every moment falls on the same day, so tests can compare plain times of day.
TDateTime Le(int AHeure, int AMinute, int ASeconde = 0, int AMs = 0)
{
    return EncodeDate(2026, 9, 1) + EncodeTime(AHeure, AMinute, ASeconde, AMs);
}

// Counts its runs before doing the work, so a run that throws is counted too. Without FTravail it
// succeeds with a null error.
class TTacheEssai : public TCustomTachePlanifiee
{
public:
    using TCustomTachePlanifiee::TCustomTachePlanifiee;
    int Executions = 0;
    std::function<IPtr<IErreur>()> FTravail;
    QStringList ExceptionsVues;

    IPtr<IErreur> Executer() override
    {
        ++Executions;
        return FTravail ? FTravail() : IPtr<IErreur>();
    }

protected:
    void TraiterExceptionExecution(std::exception_ptr AException) override
    {
        try {
            std::rethrow_exception(AException);
        } catch (const Exception& e) {
            // Only Exception and its descendants are recorded; another type would leave the hook
            // and TraiterEcheance as well.
            ExceptionsVues << e.Message();
        }
    }
};

class TachesPlanifiees : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The tasks are locals of the test body and are already destroyed here. The tasks service
        // goes first because its finalisation withdraws it from TServicesApplication.
        TSingletonTachesPlanifiees::FinaliserClasse();
        TServicesApplication::FinaliserClasse();
    }
    test::THorlogeFixe FHorloge{Le(12, 30)};
};

TEST_F(TachesPlanifiees, UneTacheEnRetardRattrapeSesPeriodes)
{
    TTacheEssai tache(nullptr, true);
    tache.SetDateDebut(Le(10, 0));
    tache.SetPeriode(TypeDuree(1.0 / 24));
    tache.SetActive(true);
    tache.TraiterEcheance();
    EXPECT_EQ(tache.Executions, 1);
    // Two and a half periods have passed since 10:00, so one run covers them and the next date is
    // 10:00 + 3 h. The tolerance, 1e-9 day, is under a tenth of a millisecond.
    EXPECT_NEAR(tache.DateExecution(), Le(13, 0), 1e-9);
    // Not due again before 13:00.
    tache.TraiterEcheance();
    EXPECT_EQ(tache.Executions, 1);
    // One second late is well beyond the 0.086 s tolerance; exactly 13:00 would not be enough.
    FHorloge.Regler(Le(13, 0, 1));
    tache.TraiterEcheance();
    EXPECT_EQ(tache.Executions, 2);
    EXPECT_NEAR(tache.DateExecution(), Le(14, 0), 1e-9);
}

TEST_F(TachesPlanifiees, UneTacheUniqueSExecuteUneFoisPuisSeDesactive)
{
    TTacheEssai tache(nullptr, true);
    tache.SetDateDebut(Le(12, 0));
    // Called after the start date because it also activates the task; the second TraiterEcheance
    // then finds it inactive.
    tache.SetUneFois(true);
    EXPECT_TRUE(tache.GetActive());
    tache.TraiterEcheance();
    tache.TraiterEcheance();
    EXPECT_EQ(tache.Executions, 1);
    EXPECT_FALSE(tache.GetActive());
}

TEST_F(TachesPlanifiees, UneTacheJusteEchueNeSExecutePas)
{
    TTacheEssai tache(nullptr, true);
    // 0.05 s is about 5.8e-7 day, below the 1e-6 day a task must be late by.
    tache.SetDateDebut(FHorloge.Moment().Valeur() - 0.05 / 86400.0);
    tache.SetActive(true);
    tache.TraiterEcheance();
    EXPECT_EQ(tache.Executions, 0);
}

TEST_F(TachesPlanifiees, UneExceptionDeLExecutionEstRemiseALaTacheEtSArrete)
{
    TTacheEssai tache(nullptr, true);
    tache.FTravail = []() -> IPtr<IErreur> { throw EWriteError(QStringLiteral("disque plein")); };
    tache.SetDateDebut(Le(12, 0));
    tache.SetPeriode(TypeDuree(1.0 / 24));
    tache.SetActive(true);
    // The exception reaches the hook only, so the caller sees no error.
    EXPECT_FALSE(tache.TraiterEcheance());
    EXPECT_EQ(tache.ExceptionsVues, QStringList{"disque plein"});
    // The failed run still uses up its date: 12:00 moves to 13:00, and the task is not retried at
    // once.
    EXPECT_NEAR(tache.DateExecution(), Le(13, 0), 1e-9);
}

TEST_F(TachesPlanifiees, LaMargeDuTimerCroitAvecLeDelaiSansDepasserUneMinute)
{
    struct TCas
    {
        double Jours;
        int32_t Attendu;
    };
    // Ten minutes get 5 ms per 100, hence 30,000; two hours reach the 60,000 cap; a zero delay is
    // raised to 1 ms.
    const TCas cas[] = {
        {10.0 / 1440, 600000 + 30000},
        {2.0 / 24, 7200000 + 60000},
        {1.0 / 86400, 1000 + 50},
        {0.0, 1},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TCustomTachePlanifiee::IntervalleAvecMarge(c.Jours), c.Attendu) << c.Jours;
    // Far dates stay within what a timer accepts: the timer then comes early and is set again.
    EXPECT_GT(TCustomTachePlanifiee::IntervalleAvecMarge(365.0), 0);
}

TEST_F(TachesPlanifiees, LeTimerEstProgrammePourLaProchaineEcheance)
{
    TTacheEssai tache(nullptr, false);
    tache.SetDateDebut(Le(10, 0));
    tache.SetPeriode(TypeDuree(1.0 / 24));
    // The clock is moved before the activation, which reads it to compute the delay.
    FHorloge.Regler(Le(12, 50));
    tache.SetActive(true);
    ASSERT_TRUE(tache.Timer()->isActive());
    // From 12:50 the next date in the series is 13:00: ten minutes plus the 5% margin.
    EXPECT_EQ(tache.Timer()->interval(), 600000 + 30000);
    TDateTime prochaine;
    // With true the date is computed from the clock. With false it would be 10:00, as nothing has
    // run and the execution date still equals the start.
    EXPECT_TRUE(tache.DateEstimeeProchaineExecution(prochaine, true));
    EXPECT_NEAR(prochaine, Le(13, 0), 1e-9);
    tache.SetActive(false);
    EXPECT_FALSE(tache.Timer()->isActive());
    EXPECT_FALSE(tache.DateEstimeeProchaineExecution(prochaine, true));
    // A refused estimate also clears the date left by the earlier call.
    EXPECT_EQ(prochaine, 0.0);
}

TEST_F(TachesPlanifiees, LeServiceRegroupeLesErreursDesTaches)
{
    // Building loop-driven tasks registers them with the service; the errors below come back in
    // this same order.
    TTacheEssai bonne(nullptr, true), mauvaise1(nullptr, true), mauvaise2(nullptr, true);
    mauvaise1.FTravail = [] { return IPtr<IErreur>(CreerPartage<TErreur>(QStringLiteral("un"))); };
    mauvaise2.FTravail = [] { return IPtr<IErreur>(CreerPartage<TErreur>(QStringLiteral("deux"))); };
    for (TTacheEssai* t : {&bonne, &mauvaise1, &mauvaise2}) {
        t->SetDateDebut(Le(12, 0));
        t->SetUneFois(true);
    }
    IPtr<IErreur> erreur = TSingletonTachesPlanifiees::Invoquer();
    ASSERT_TRUE(erreur);
    EXPECT_EQ(erreur->GetStrMessage(), QStringLiteral("Erreur de TServiceTachesPlanifiees"));
    // The successful task adds no child, and the first failure does not keep the second one from
    // running.
    ASSERT_EQ(erreur->NombreFils(), 2);
    EXPECT_EQ(erreur->Fils()[0]->GetStrMessage(), QStringLiteral("un"));
    EXPECT_EQ(erreur->Fils()[1]->GetStrMessage(), QStringLiteral("deux"));
    EXPECT_EQ(bonne.Executions, 1);

    // Nothing due: no error.
    EXPECT_FALSE(TSingletonTachesPlanifiees::Invoquer());
    TObject pasUneTache;
    EXPECT_FALSE(TSingletonTachesPlanifiees::Ajouter(&pasUneTache));
}

TEST_F(TachesPlanifiees, LeServiceDesTachesTourneDansLesServicesDuRepos)
{
    TTacheEssai tache(nullptr, true);
    tache.SetDateDebut(Le(12, 0));
    tache.SetUneFois(true);
    // Nothing registers the service by hand: creating the task is enough for the idle services to
    // reach it.
    TServicesApplication::Invoquer(TypeGenreServiceApplication::S_Defaut);
    EXPECT_EQ(tache.Executions, 1);
}

// A saveable object that records its calls and fails as told.
class TSauvegardableEssai : public TObjetInterfacable, public virtual ISauvegardable
{
public:
    TSauvegardableEssai() = default;
    ORV_INTERFACES(TObjetInterfacable, ISauvegardable)
    std::function<IPtr<IErreur>()> FTravail;
    int Sauvegardes = 0;
    QStringList Echecs;
    void NotifierEchec(const QString& AMessage) override { Echecs << AMessage; }
    // A returned error and a thrown exception both go through FTravail, which lets a test choose
    // either path of the save pass.
    IPtr<IErreur> Sauvegarder() override
    {
        ++Sauvegardes;
        return FTravail ? FTravail() : IPtr<IErreur>();
    }
};

// Possible plays the condition that blocks a save, and Notifications counts the calls to the error
// hook.
class TTacheSauvegardeEssai : public TTacheSauvegarde
{
public:
    using TTacheSauvegarde::TTacheSauvegarde;
    bool Possible = true;
    int Notifications = 0;

protected:
    bool SauvegardePossible() override { return Possible; }
    void NotifierErreurSauvegarde(IErreur*) override { ++Notifications; }
};

TEST_F(TachesPlanifiees, UneSauvegardeImpossibleEstReessayeeSansCompterDePasse)
{
    // The saved objects outlive the task, which holds references to them until it is destroyed.
    TSauvegardableEssai objet;
    // Timer-driven, because a loop-driven save task has no retry timer.
    TTacheSauvegardeEssai tache(nullptr, false);
    tache.Ajouter(&objet);
    tache.SetDateDebut(Le(12, 0));
    tache.SetPeriode(TypeDuree(1.0));
    tache.SetActive(true);
    tache.Possible = false;
    // An impossible save answers null like a successful one; the counter and the retry timer tell
    // them apart.
    EXPECT_FALSE(tache.Sauvegarder());
    EXPECT_EQ(tache.Compteur(), 0);
    ASSERT_TRUE(tache.TimerNotification()->isActive());
    EXPECT_EQ(tache.TimerNotification()->interval(), 10000);

    // The retry tick, once saving is possible again.
    tache.Possible = true;
    // Acts only because the retry timer is active; the pass stops that timer before saving.
    EXPECT_FALSE(tache.PointDeSauvegardeAutomatique());
    EXPECT_EQ(tache.Compteur(), 1);
    EXPECT_EQ(objet.Sauvegardes, 1);
    EXPECT_FALSE(tache.TimerNotification()->isActive());
}

TEST_F(TachesPlanifiees, UnePasseDeSauvegardeSauveToutEtRendLesErreurs)
{
    TSauvegardableEssai leve, ok, erreur;
    TTacheSauvegardeEssai tache(nullptr, true);
    leve.FTravail = []() -> IPtr<IErreur> { throw EWriteError(QStringLiteral("accès refusé")); };
    erreur.FTravail = [] { return IPtr<IErreur>(CreerPartage<TErreur>(QStringLiteral("verrouillé"))); };
    EXPECT_TRUE(tache.Ajouter(&leve));
    // A duplicate is refused; otherwise this object would be saved twice and add a third child
    // error.
    EXPECT_FALSE(tache.Ajouter(&leve));
    tache.Ajouter(&ok);
    tache.Ajouter(&erreur);
    tache.SetDateDebut(Le(12, 0));
    tache.SetPeriode(TypeDuree(1.0));
    tache.SetActive(true);

    IPtr<IErreur> e = tache.TraiterEcheance();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetStrMessage(), QStringLiteral("Erreur de Sauvegarde"));
    ASSERT_EQ(e->NombreFils(), 2);
    EXPECT_EQ(e->Fils()[0]->GetStrMessage(), QStringLiteral("accès refusé"));
    EXPECT_EQ(e->Fils()[1]->GetStrMessage(), QStringLiteral("verrouillé"));
    // NotifierEchec is called for a thrown exception only; a returned error is just gathered under
    // the parent.
    EXPECT_EQ(leve.Echecs, QStringList{"accès refusé"});
    EXPECT_EQ(ok.Sauvegardes, 1);
    EXPECT_EQ(erreur.Sauvegardes, 1);
    // Deactivated although its period is one day: a pass with failures stops the task, and the
    // hook is called once for the whole pass, not once per object.
    EXPECT_FALSE(tache.GetActive());
    EXPECT_EQ(tache.Notifications, 1);
}

// The open base as the automatic save sees it.
class TBaseEssai : public IBaseSauvegardeAutomatique
{
public:
    QString Nom;
    TypeSauvegardeAutomatique Parametres;
    QStringList Copies;
    QString NomBase() override { return Nom; }
    TypeSauvegardeAutomatique SauvegardeAutomatique() override { return Parametres; }
    void SetSauvegardeAutomatiqueRepertoire(const QString& ARepertoire) override { Parametres.Repertoire = ARepertoire; }
    void SetSauvegardeAutomatiqueDateProchaine(TDateTime ADate) override { Parametres.DateProchaine = ADate; }
    bool EchecCopie = false;
    bool CreerCopieDeLaBase(const QString& ANomCopie, bool, const QString&) override
    {
        // Throws before recording, so a failed copy leaves no trace in Copies.
        if (EchecCopie)
            throw EWriteError(QStringLiteral("Disque plein"));
        Copies << ANomCopie;
        return true;
    }
};

// Adds an open base whose save fell due at 12:00, half an hour before the fixed clock, so a tick
// copies at once unless a test changes the settings.
class SauvegardeAutomatique : public TachesPlanifiees
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        FBase.Nom = FDossier.filePath("cours.orv");
        FBase.Parametres.Active = true;
        FBase.Parametres.Frequence = 2; // 4 hours
        FBase.Parametres.DateProchaine = Le(12, 0);
        // The callback captures the fixture, so TearDown replaces it with an empty one before the
        // fixture is destroyed.
        TSauvegardeAutomatique::DefinirBaseCourante([this] { return &FBase; });
    }
    void TearDown() override
    {
        TSauvegardeAutomatique::DefinirBaseCourante({});
        TachesPlanifiees::TearDown();
    }
    QTemporaryDir FDossier;
    TBaseEssai FBase;
    test::TFauxDialogues FDialogues;
};

TEST_F(SauvegardeAutomatique, SansDossierLaCopieVaACoteDeLaBase)
{
    TSauvegardeAutomatique sauvegarde;
    sauvegarde.SurTimer();
    EXPECT_EQ(FBase.Copies, QStringList{FDossier.filePath("cours_SAUV.orv")});
    EXPECT_EQ(FBase.Parametres.Repertoire, QFileInfo(FBase.Nom).absolutePath());
    // Counted from the clock, 12:30 + 4 h, and not from the missed 12:00.
    EXPECT_NEAR(FBase.Parametres.DateProchaine, Le(16, 30), 1e-9);
    // Armed for the whole time left (4 hours), not for part of it.
    EXPECT_TRUE(sauvegarde.Timer()->isActive());
    // The exact delay, 14,400,000 ms, with no margin added as IntervalleAvecMarge would.
    EXPECT_EQ(sauvegarde.Timer()->interval(), 4 * 3600 * 1000);
}

TEST_F(SauvegardeAutomatique, UnTopEnAvanceNeFaitQueReprogrammer)
{
    // Forty seconds ahead of the clock: no copy is made and the timer is set for just that time.
    FBase.Parametres.DateProchaine = Le(12, 30, 40);
    TSauvegardeAutomatique sauvegarde;
    sauvegarde.SurTimer();
    EXPECT_TRUE(FBase.Copies.isEmpty());
    EXPECT_EQ(sauvegarde.Timer()->interval(), 40000);
    // A date beyond one day: the timer waits one day at a time; a past date: one second.
    EXPECT_EQ(TSauvegardeAutomatique::IntervalleJusqua(Le(12, 0) + 3.0, Le(12, 0)), 86400000);
    EXPECT_EQ(TSauvegardeAutomatique::IntervalleJusqua(Le(11, 0), Le(12, 0)), 1000);
}

TEST_F(SauvegardeAutomatique, UneCopieEnEchecNArretePasLesSauvegardesSuivantes)
{
    FBase.EchecCopie = true;
    TSauvegardeAutomatique sauvegarde;
    // Here the exception leaves SurTimer, unlike the scheduled tasks, whose tick catches it; the
    // new date and the timer must therefore be in place despite the throw.
    EXPECT_THROW(sauvegarde.SurTimer(), EWriteError);
    // The failure is reported, and the next save is still on its way, a frequency later.
    EXPECT_NEAR(FBase.Parametres.DateProchaine, Le(16, 30), 1e-9);
    EXPECT_TRUE(sauvegarde.Timer()->isActive());
    EXPECT_EQ(sauvegarde.Timer()->interval(), 4 * 3600 * 1000);
}

TEST_F(SauvegardeAutomatique, UneSauvegardeArreteeLaisseLeTimerEteint)
{
    FBase.Parametres.Active = false;
    TSauvegardeAutomatique sauvegarde;
    sauvegarde.SurTimer();
    EXPECT_TRUE(FBase.Copies.isEmpty());
    EXPECT_FALSE(sauvegarde.Timer()->isActive());
}

TEST_F(SauvegardeAutomatique, UnDossierImpossibleACreerEstSignale)
{
    QFile bloque(FDossier.filePath("fichier"));
    ASSERT_TRUE(bloque.open(QIODevice::WriteOnly));
    bloque.close();
    // The parent of this path is a plain file, so the folder cannot be created; the warning must
    // name it and no copy is made.
    FBase.Parametres.Repertoire = FDossier.filePath("fichier/sous");
    TSauvegardeAutomatique sauvegarde;
    sauvegarde.SurTimer();
    EXPECT_TRUE(FBase.Copies.isEmpty());
    ASSERT_EQ(FDialogues.Messages.size(), 1);
    EXPECT_EQ(FDialogues.Messages[0].Type, TOzMMsgDlgType::MDTAlerte);
    EXPECT_EQ(FDialogues.Messages[0].Delai, 5000);
    EXPECT_TRUE(FDialogues.Messages[0].Message.contains(FBase.Parametres.Repertoire));
}

TEST_F(SauvegardeAutomatique, UnDossierHorsDeLaBaseEtDesDonneesNEstNiCreeNiUtilise)
{
    // A received base names a folder elsewhere: the copy goes beside the base, nothing is
    // created there, and the base keeps its setting. Links and ".." do not get around it.
    QTemporaryDir ailleurs;
    ASSERT_TRUE(QFile::link(ailleurs.path(), FDossier.filePath("lien")));
    // The same outside folder reached three ways: directly, through the link, and by climbing out
    // with "..". The last relies on both temporary folders sharing a parent.
    const QString cas[] = {ailleurs.filePath("copies"), FDossier.filePath("lien/copies"),
                           FDossier.filePath("../" + QFileInfo(ailleurs.path()).fileName() + "/copies")};
    for (const QString& dossier : cas) {
        FDialogues.Messages.clear();
        FBase.Copies.clear();
        // Made due again on each turn, since the previous pass moved the date on to 16:30.
        FBase.Parametres.DateProchaine = Le(12, 0);
        FBase.Parametres.Repertoire = dossier;
        TSauvegardeAutomatique sauvegarde;
        sauvegarde.SurTimer();
        EXPECT_EQ(FBase.Copies, QStringList{FDossier.filePath("cours_SAUV.orv")}) << dossier.toStdString();
        EXPECT_FALSE(QFileInfo::exists(ailleurs.filePath("copies"))) << dossier.toStdString();
        // The setting stays as received, whereas an empty one is filled with the base's folder in
        // the first test.
        EXPECT_EQ(FBase.Parametres.Repertoire, dossier);
        ASSERT_EQ(FDialogues.Messages.size(), 1) << dossier.toStdString();
        EXPECT_TRUE(FDialogues.Messages[0].Message.contains(dossier));
    }

    // Inside the base's folder, a folder is created and used.
    FBase.Parametres.DateProchaine = Le(12, 0);
    // Two levels that do not exist yet, so both have to be created.
    FBase.Parametres.Repertoire = FDossier.filePath("sauvegardes/jour");
    FBase.Copies.clear();
    TSauvegardeAutomatique sauvegarde;
    sauvegarde.SurTimer();
    EXPECT_EQ(FBase.Copies, QStringList{FDossier.filePath("sauvegardes/jour/cours_SAUV.orv")});
}

TEST(FrequenceSauvegarde, CodesEnHeures)
{
    // Indexed by code: code 2 gives the 4 hours used by the fixture, and codes 6 and 7 give one
    // hour, like code 0.
    const int attendu[] = {1, 2, 4, 6, 12, 24, 1, 1};
    for (uint32_t code = 0; code < 8; ++code)
        EXPECT_EQ(TSauvegardeAutomatique::FrequenceEnHeures(code), attendu[code]) << code;
}

} // namespace
} // namespace orv

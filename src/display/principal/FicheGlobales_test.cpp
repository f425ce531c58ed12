// The global data module over fakes: the family pop-up's items and choices, the dates and the
// ticks of the automatic save and of the weekly lock of elapsed weeks, with a clock the tests
// set and a program that may be busy.

#include "display/principal/FicheGlobales.h"

#include "display/principal/EcheancesTaches.h"
#include "display/principal/MinuterieEcheance.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/testing/MenusEssai.h"
#include "controls/testing/MessagesEssai.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/SauvegardeAutomatique.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace orv {
namespace {

// Nothing here waits in real time: a test sets the fixture's fields, calls the module or a timer's
// Verifier itself, then checks what the fakes recorded. The context's functions read those fields
// at each call, so moving FMaintenant or changing FOccupe in mid-test takes effect at the next
// check. The module writes the next save date and folder into the fake base, where the tests read
// them back. Dates are numbers of days, so an hour and a minute are added as a fraction of 1440
// minutes: 12:00 adds 720 / 1440 = 0.5.
TDateTime Le(int AAnnee, int AMois, int AJour, int AHeure = 0, int AMinute = 0)
{
    return TDateTime(EncodeDate(AAnnee, AMois, AJour).Valeur() + (AHeure * 60 + AMinute) / 1440.0);
}

// Compared to the millisecond, as the timers count.
::testing::AssertionResult MemeInstant(TDateTime AObtenu, TDateTime AAttendu)
{
    // The dates are floating-point days, and two ways of computing the same moment may differ in
    // the last bits, so an exact comparison could fail for no reason.
    if (std::abs(AObtenu.Valeur() - AAttendu.Valeur()) * MSecsPerDay < 1.0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "écart de " << (AObtenu.Valeur() - AAttendu.Valeur()) * 1440.0
                                         << " minutes";
}

// A base held in memory. The setters change the same Parametres that SauvegardeAutomatique
// returns, so the module reads back what it has just written. A copy is only noted by name: no
// file is written and success is always reported.
class TBaseSauvegardeFactice : public IBaseSauvegardeAutomatique
{
public:
    QString Nom;
    TypeSauvegardeAutomatique Parametres;
    QStringList Copies;

    QString NomBase() override { return Nom; }
    TypeSauvegardeAutomatique SauvegardeAutomatique() override { return Parametres; }
    void SetSauvegardeAutomatiqueRepertoire(const QString& ARepertoire) override { Parametres.Repertoire = ARepertoire; }
    void SetSauvegardeAutomatiqueDateProchaine(TDateTime ADate) override { Parametres.DateProchaine = ADate; }
    bool CreerCopieDeLaBase(const QString& ANomCopie, bool, const QString&) override
    {
        Copies << ANomCopie;
        return true;
    }
};

class FicheGlobales : public ::testing::Test
{
protected:
    FicheGlobales()
    {
        // The base's name lies in a temporary folder, so a save with no folder chosen falls back
        // to a place that exists and vanishes with the test.
        FSauvegarde.Nom = QDir(FDossier.path()).filePath(QStringLiteral("lycee.orv"));
        FParametres = FairePossede<TParametresUtilisateur>(*FBase.Base);
        TContexteFicheGlobales c;
        c.Horloge = [this] { return FMaintenant; };
        c.Occupe = [this] { return FOccupe; };
        // No session and no event manager: the module then subscribes to nothing, and these tests
        // leave session tracking aside.
        c.Session = [] { return nullptr; };
        c.EvenementsSession = [] { return nullptr; };
        c.BaseSauvegarde = [this] { return &FSauvegarde; };
        c.SauvegardeEnMinutes = [this] { return FEnMinutes; };
        c.PremiereDateBase = [this](TDateTime& ADate) {
            ADate = FPremiereDate;
            return true;
        };
        c.CloturerLesSemainesEcoulees = [this] {
            // Counted before the throw, so FClotures tells the attempts, failed ones included.
            ++FClotures;
            if (FClotureEchoue)
                throw Exception(QStringLiteral("verrou refusé"));
        };
        c.ParametresUtilisateur = [this] { return FParametres.get(); };
        c.ModeModification = [this] { return FModification; };
        c.FamillesDuGenre = [this](TypeGenreFamilles) { return FFamilles; };
        c.OuvrirParametres = [this](const QString& ABranche, const QString& APage) {
            FParametresOuverts << ABranche + QLatin1Char('/') + APage;
        };
        c.RafraichirAffichageCourant = [](bool) {};
        c.ActualiserListePrimaire = [](bool) { return true; };
        FGlobales = FairePossede<TFicheGlobales>(std::move(c));
    }
    ~FicheGlobales() override
    {
        // A test may end with the menu still open; it is closed while the module and the fields
        // its context reads still exist.
        FGlobales->PopUpListe().close();
    }

    QList<int32_t> Etiquettes() const
    {
        QList<int32_t> tags;
        for (const QAction* a : FGlobales->PopUpListe().actions())
            tags << a->data().toInt();
        return tags;
    }
    // Finds an item by its tag and not its position, since filtered families leave gaps. It gives
    // null when the tag is absent.
    QAction* Item(int32_t ATag) const
    {
        for (QAction* a : FGlobales->PopUpListe().actions())
            if (a->data().toInt() == ATag)
                return a;
        return nullptr;
    }

    test::TBaseEssaiVide FBase;
    Possede<TParametresUtilisateur> FParametres;
    test::TEnregistreurMessages FMessages;
    QTemporaryDir FDossier;
    TBaseSauvegardeFactice FSauvegarde;
    // Monday 31 August 2026, a Tuesday at noon a week into the year.
    TDateTime FPremiereDate = Le(2026, 8, 31);
    TDateTime FMaintenant = Le(2026, 9, 8, 12);
    bool FOccupe = false;
    bool FEnMinutes = false;
    bool FModification = true;
    bool FClotureEchoue = false;
    int FClotures = 0;
    std::vector<TFamillePopUp> FFamilles;
    QStringList FParametresOuverts;
    // Declared last so that it is destroyed first: its context holds functions that read the
    // fields above.
    Possede<TFicheGlobales> FGlobales;
};

// ---- family pop-up

TEST_F(FicheGlobales, PopUpFamilleGardeLesRangsDesFamillesFiltreesEtNeProposeNouveauQuEnModification)
{
    // F2 and F4 can be used but fail the filter; the others keep the structure's defaults, which
    // let them through.
    FFamilles = {{QStringLiteral("F1")}, {QStringLiteral("F2"), true, false}, {QStringLiteral("F3")},
                 {QStringLiteral("F4"), true, false}, {QStringLiteral("F5")}};
    struct Cas
    {
        bool Filtrage;
        bool AvecNouveau;
        bool Modification;
        QList<int32_t> Attendu;
    };
    // With the filter on, ranks 2 and 4 disappear and F3 keeps tag 3 instead of sliding to 2. With
    // it off, all five come back. Tag 0 needs both the request and the right to modify.
    const Cas cas[] = {
        {true, true, true, {0, 1, 3, 5}},
        {true, true, false, {1, 3, 5}},   // consultation: never "new", even when asked
        {true, false, true, {1, 3, 5}},
        {false, false, true, {1, 2, 3, 4, 5}},
    };
    for (const Cas& c : cas) {
        FParametres->SetFiltrageDonneesActif(c.Filtrage);
        FModification = c.Modification;
        FGlobales->ChoisirDansPopUpFamille(TypeGenreFamilles::GF_Professeurs, c.AvecNouveau, 0, QPoint(10, 10));
        EXPECT_EQ(Etiquettes(), c.Attendu) << c.Filtrage << c.AvecNouveau << c.Modification;
        FGlobales->PopUpListe().close();
    }
    // Closing the menu does not empty it, so the items of the last case can still be examined.
    ASSERT_NE(Item(3), nullptr);
    EXPECT_EQ(Item(3)->text(), QStringLiteral("F3"));
}

TEST_F(FicheGlobales, ChoisirUneFamilleLaRendCouranteEtNouveauOuvreLesReglagesSansRienChanger)
{
    FFamilles = {{QStringLiteral("F1")}, {QStringLiteral("F2")}, {QStringLiteral("F3")}};
    // The starting rank differs from the one chosen next, so the test cannot pass on an unchanged
    // value.
    FParametres->SetRangFamilleCourante(TypeGenreFamilles::GF_Salles, 2);
    FGlobales->ChoisirDansPopUpFamille(TypeGenreFamilles::GF_Salles, true, 0, QPoint(10, 10));
    test::CliquerItemDuMenu(FGlobales->PopUpListe(), *Item(3));
    EXPECT_EQ(FParametres->GetRangFamilleCourante(TypeGenreFamilles::GF_Salles), 3u);
    EXPECT_TRUE(FParametresOuverts.isEmpty());

    FGlobales->ChoisirDansPopUpFamille(TypeGenreFamilles::GF_Salles, true, 0, QPoint(10, 10));
    // The "new" item writes rank 0 for a moment and then restores 3, so the rank checked below is
    // the one chosen before.
    test::CliquerItemDuMenu(FGlobales->PopUpListe(), *Item(0));
    EXPECT_EQ(FParametres->GetRangFamilleCourante(TypeGenreFamilles::GF_Salles), 3u);
    EXPECT_EQ(FParametresOuverts, QStringList{QStringLiteral("AUT/FAMILLE")});
}

// ---- weekly lock of the elapsed weeks

TEST(EcheancesTaches, LaClotureTombeAUneHeureLePremierJourDeLaSemaineSuivante)
{
    // Weeks are counted from this day: 7 and 14 September are 7 and 14 days after it, which gives
    // the expected dates below.
    const TDateTime premiere = Le(2026, 8, 31);
    struct Cas
    {
        TDateTime Maintenant;
        TDateTime Attendu;
    };
    const Cas cas[] = {
        {Le(2026, 9, 6, 23, 30), Le(2026, 9, 7, 1)},  // late on the last day: the next day
        {Le(2026, 9, 7, 0, 30), Le(2026, 9, 14, 1)},  // on the first day, before 01:00: seven days on
        {Le(2026, 9, 7, 1, 0), Le(2026, 9, 14, 1)},
        {Le(2026, 8, 1, 9), Le(2026, 8, 31, 1)},      // before the year: its first week
    };
    // The third case, exactly at 01:00, matters for re-arming: a tick that runs on time must get
    // the following week, or it would be due again at once.
    for (const Cas& c : cas)
        EXPECT_TRUE(MemeInstant(DateClotureSuivante(c.Maintenant, premiere), c.Attendu));
}

TEST_F(FicheGlobales, LaClotureAttendParPasPuisSeRearmePourLaSemaineSuivante)
{
    FMaintenant = Le(2026, 9, 6, 23, 30);
    FGlobales->ProgrammerClotureAutomatique();
    TMinuterieEcheance& timer = FGlobales->TimerClotureAuto();
    ASSERT_TRUE(timer.Active());
    EXPECT_TRUE(MemeInstant(timer.Echeance(), Le(2026, 9, 7, 1)));
    // From 23:30 to 01:00 there are 90 minutes, more than the longest step, so the first wait is
    // cut to one hour.
    EXPECT_EQ(timer.IntervalleCourant(), 3600 * 1000); // a step of an hour, not the whole wait

    // An early tick only waits again.
    FMaintenant = Le(2026, 9, 7, 0, 30);
    timer.Verifier();
    EXPECT_EQ(FClotures, 0);
    // At 00:30 only 30 minutes remain, less than a full step, so the timer waits exactly that
    // long.
    EXPECT_EQ(timer.IntervalleCourant(), 30 * 60 * 1000);

    FMaintenant = Le(2026, 9, 7, 1);
    timer.Verifier();
    EXPECT_EQ(FClotures, 1);
    ASSERT_TRUE(timer.Active());
    EXPECT_TRUE(MemeInstant(timer.Echeance(), Le(2026, 9, 14, 1)));
}

TEST_F(FicheGlobales, UneClotureEnEchecEstSignaleeUneFoisEtRetenteeLaSemaineSuivante)
{
    FClotureEchoue = true;
    FMaintenant = Le(2026, 9, 7, 1);
    // The tick is called directly, without arming the timer first, so the active timer found below
    // can only come from the handling of the failure.
    FGlobales->TimerClotureAutoTimer();
    EXPECT_EQ(FClotures, 1);
    ASSERT_EQ(FMessages.Messages.size(), 1);
    EXPECT_TRUE(FMessages.Messages[0].Message.contains(QStringLiteral("verrou refusé")));
    EXPECT_EQ(FMessages.Messages[0].Type, TOzMMsgDlgType::MDTAlerte);
    ASSERT_TRUE(FGlobales->TimerClotureAuto().Active());
    EXPECT_TRUE(MemeInstant(FGlobales->TimerClotureAuto().Echeance(), Le(2026, 9, 14, 1)));

    FClotureEchoue = false;
    FMaintenant = Le(2026, 9, 14, 1);
    FGlobales->TimerClotureAuto().Verifier();
    // Two attempts but still one message: the second lock succeeds and adds none.
    EXPECT_EQ(FClotures, 2);
    EXPECT_EQ(FMessages.Messages.size(), 1);
}

TEST_F(FicheGlobales, UnTopPendantUneLongueOperationAttendQueLeProgrammeSoitLibre)
{
    FMaintenant = Le(2026, 9, 6, 23);
    FGlobales->ProgrammerClotureAutomatique();
    // The date passed five minutes ago, so only the busy program holds the lock back.
    FMaintenant = Le(2026, 9, 7, 1, 5);
    FOccupe = true;
    FGlobales->TimerClotureAuto().Verifier();
    EXPECT_EQ(FClotures, 0);
    EXPECT_TRUE(FGlobales->TimerClotureAuto().Active());
    // The short wait for a busy program replaces the wait for the date, and the date itself is not
    // moved, so the lock runs at the next check once the program is free.
    EXPECT_EQ(FGlobales->TimerClotureAuto().IntervalleCourant(), TLimitesMinuterie{}.AttenteOccupeMs);

    FOccupe = false;
    FGlobales->TimerClotureAuto().Verifier();
    EXPECT_EQ(FClotures, 1);
}

// ---- automatic save

TEST_F(FicheGlobales, LaSauvegardeEcritLaCopieEtProgrammeLaSuivanteSelonLaFrequence)
{
    struct Cas
    {
        uint32_t Frequence;
        bool EnMinutes;
        double AttenduMinutes;
    };
    // Frequency 2 gives 2 minutes or 120 according to the unit, and frequency 0 gives 1 minute: a
    // period of zero would make the save due again at once.
    const Cas cas[] = {{2, true, 2}, {2, false, 120}, {0, true, 1}};
    for (const Cas& c : cas) {
        FSauvegarde.Copies.clear();
        // The date is one minute in the past, so ProgrammerSauvegardeAutomatique saves during the
        // call itself. The empty folder makes the module choose the base's own and store it.
        FSauvegarde.Parametres = {true, QString(), c.Frequence, TDateTime(FMaintenant.Valeur() - 1.0 / 1440.0)};
        FEnMinutes = c.EnMinutes;
        FGlobales->ProgrammerSauvegardeAutomatique();
        // The copy's name drops the base's extension before "_SAUV.orv".
        EXPECT_EQ(FSauvegarde.Copies, QStringList{QDir(FDossier.path()).filePath(QStringLiteral("lycee_SAUV.orv"))});
        EXPECT_EQ(FSauvegarde.Parametres.Repertoire, QFileInfo(FSauvegarde.Nom).absolutePath());
        const TDateTime attendu(FMaintenant.Valeur() + c.AttenduMinutes / 1440.0);
        EXPECT_TRUE(MemeInstant(FSauvegarde.Parametres.DateProchaine, attendu)) << c.Frequence;
        ASSERT_TRUE(FGlobales->TimerSauvegarde().Active());
        // The date written to the base and the one the timer waits for must agree, or the settings
        // would announce another moment than the real one.
        EXPECT_TRUE(MemeInstant(FGlobales->TimerSauvegarde().Echeance(), attendu));
    }
}

TEST_F(FicheGlobales, UnDossierImpossibleACreerEstSignaleSansCopieEtRetenteALaDateSuivante)
{
    // A file stands where the folder's parent should be.
    const QString fichier = QDir(FDossier.path()).filePath(QStringLiteral("occupe"));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A folder cannot be created beneath a plain file, so mkpath fails. The path lies under the
    // base's folder and so is admitted; a refused one would have led to a copy beside the base.
    const QString dossier = fichier + QStringLiteral("/sauvegardes");
    // The date is exactly now, which already counts as due, and frequency 1 in hours puts the next
    // attempt 1/24 of a day later.
    FSauvegarde.Parametres = {true, dossier, 1, FMaintenant};
    FGlobales->ProgrammerSauvegardeAutomatique();
    EXPECT_TRUE(FSauvegarde.Copies.isEmpty());
    ASSERT_EQ(FMessages.Messages.size(), 1);
    EXPECT_TRUE(FMessages.Messages[0].AvecDelai);
    EXPECT_EQ(FMessages.Messages[0].Delai, 5000u);
    EXPECT_TRUE(FMessages.Messages[0].Message.contains(dossier));
    const TDateTime suivante(FMaintenant.Valeur() + 1.0 / 24.0);
    EXPECT_TRUE(MemeInstant(FSauvegarde.Parametres.DateProchaine, suivante));
    ASSERT_TRUE(FGlobales->TimerSauvegarde().Active());

    // Moving the clock to the new date brings a second attempt: it fails the same way, adds a
    // second message and leaves the timer armed once more.
    FMaintenant = suivante;
    FGlobales->TimerSauvegarde().Verifier();
    EXPECT_EQ(FMessages.Messages.size(), 2);
    EXPECT_TRUE(FGlobales->TimerSauvegarde().Active());
}

TEST_F(FicheGlobales, UneSauvegardeArreteeNeProgrammeRien)
{
    // The date is due, so only the switched-off setting can explain that nothing is saved or
    // armed.
    FSauvegarde.Parametres = {false, QString(), 1, FMaintenant};
    FGlobales->ProgrammerSauvegardeAutomatique();
    EXPECT_FALSE(FGlobales->TimerSauvegarde().Active());
    EXPECT_TRUE(FSauvegarde.Copies.isEmpty());
}

} // namespace
} // namespace orv

/*
 * Writes settings into the open base, reads them back from the base's parameter blocks and checks
 * that the same value returns. Most writes go through a service found from the base's proxies; the
 * automatic save is written on its block and the sites go through TSites. Appel turns an exception
 * into a false result for one write, Garde turns it into one failed check for a whole body. SetUp
 * notes the lunch-break values from which some tests derive a value that differs from the current
 * one. Nothing in these methods restores the old settings, so the run needs a base that may be
 * changed.
 */
#include "selftest/parametres/TestAutoParametresBase.h"

#include "business/sites/Sites.h"
#include "data/acces/ServicesOV.h"
#include "data/stockagexi/TransactionBase.h"
#include "domain/parametres/NomFichierComplet.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Random.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/application/CmdLine.h"
#include "selftest/cadre/RandomMot.h"
#include "selftest/cadre/TestSuite.h"
#include "selftest/lanceur/GUITestRunnerSarvex.h"
#include "selftest/rapport/IgnorableTestResult.h"
#include "selftest/rapport/NUnitXMLTestRunner.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "values/temps/Domaine.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QTime>

#include <utility>

namespace orv {

namespace {

// The second argument is milliseconds, not minutes: Heure(12, 2) is 12:00:00.002. The small
// remainder shows whether a time is kept to the millisecond.
TDateTime Heure(int AHeures, int AMillisecondes)
{
    return TDateTime::DepuisQTime(QTime(AHeures, 0, 0, AMillisecondes));
}

// A domain made of one interval: Semaines(1, 30) runs from 1 to 30. The tests use it both as the
// value to write and as the value expected.
TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// The service is looked up at each call from the proxies of the base given, so no test keeps one
// from an earlier base.
template <class I>
IPtr<I> Service(TBaseXiOV& ABase)
{
    return DonnerServiceOV<I>(ABase.ListeProxies());
}

// The stored form of a default SMS prefix: one leading "+" is not kept.
QString IndicatifStocke(const QString& AIndicatif)
{
    // Only the first character is looked at: "33" comes back unchanged and "+222" gives "222".
    return AIndicatif.startsWith(QLatin1Char('+')) ? AIndicatif.mid(1) : AIndicatif;
}

// Gives an image as the bytes of a BMP file. The logo test passes both the image sent and the
// image read back through it, so the two are compared in the same form.
QByteArray EnBMP(const QImage& AImage)
{
    // The buffer writes directly into this array, which is declared first so that it outlives the
    // buffer.
    QByteArray octets;
    QBuffer flux(&octets);
    flux.open(QIODevice::WriteOnly);
    (void)AImage.save(&flux, "BMP");
    return octets;
}

} // namespace

TTestAutoParametresBase::TTestAutoParametresBase() = default;
TTestAutoParametresBase::~TTestAutoParametresBase() = default;

Possede<TTestSuite> TTestAutoParametresBase::Suite()
{
    return TTestSuite::DeClasse<TTestAutoParametresBase>();
}

// Runs the suite in one of two ways: with a results file named on the command line it runs without
// the window and writes XML, otherwise it opens the graphical runner.
void TTestAutoParametresBase::Lancer()
{
    // Kept in a local because both runners work on the suite without taking it over; it must live
    // until they return.
    Possede<TTestSuite> suite = Suite();
    QString fichier;
    // The call does two things: it tells whether the parameter is present and puts its value into
    // fichier.
    if (TCmdLine::ValeurParam(QStringLiteral("OutputPathTestXML"), fichier)) {
        const TExecutionXML execution = RunTestXML(suite.get(), fichier);
        // The outcome of an unattended run is added to the program's exit code; with no
        // application object there is nothing to add it to and the step is skipped.
        if (TApplicationSarvex* application = DonnerApplicationSarvex())
            application->AjouterCodeSortie(execution.AjoutCodeSortie());
        // Without this return the graphical runner would start after the XML run.
        return;
    }
    RunTestGUI(*suite);
}

// Asks for the current base at each call instead of keeping a pointer, and throws rather than give
// a null reference. Inside Appel or Garde that exception becomes a failed check; elsewhere it goes
// on to the runner.
TBaseXiOV& TTestAutoParametresBase::Base() const
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (!base)
        throw Exception(QStringLiteral("Aucune base ouverte"));
    return *base;
}

void TTestAutoParametresBase::SetUp()
{
    // The base class prepares its own state before anything of this class is read.
    TTestCaseSarvex::SetUp();
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    // Both the base and its lunch-break block are needed by the reads below, so both are tested
    // before the block is dereferenced.
    if (!base || !base->DemiPension())
        Fail(QStringLiteral("Aucune base ouverte"));
    const TParametresDemiPension& dp = *base->DemiPension();
    // Copies, not references: the tests change the block, and these members must keep the values
    // it had before.
    FDebutDemiPension = dp.FDebut;
    FFinDemiPension = dp.FFin;
    FDureeDemiPension = dp.FDuree;
    FGenresRessources = dp.FGenresRessources;
    FRegroupement = dp.FRegroupementAutourDP;
}

void TTestAutoParametresBase::TearDown()
{
    TTestCaseSarvex::TearDown();
}

// Runs one write and tells whether it returned normally. Callers join the result to the read-back
// with &&, so the block is read only after a write that went through, and a refusal fails the same
// check as a wrong value.
bool TTestAutoParametresBase::Appel(const std::function<void()>& AAppel)
{
    try {
        AAppel();
        return true;
    } catch (...) {
        // The callers check a refusal they expect: no means the call did not happen.
        return false;
    }
}

// Runs a whole test body and reports any exception from it as one failed check. The first
// exception ends the body, so the values still to come in its loops are not tried.
void TTestAutoParametresBase::Garde(const std::function<void()>& ACorps)
{
    bool echec = false;
    try {
        ACorps();
    } catch (...) {
        // These tests' failures carry no message of their own: the report names the test.
        echec = true;
    }
    // Placed after the try block, so whatever this check raises goes to the runner instead of
    // being caught just above.
    Check(!echec);
}

// ---- lunch break

void TTestAutoParametresBase::TestDemiPensionDebut()
{
    // A start of 0 has no earlier place to go to.
    if (FDebutDemiPension == 0)
        return;
    // The value is unsigned: with a start of 0 the subtraction would wrap to 4294967295, which is
    // why that case returns earlier, without a check. A start of 12 gives 11.
    const uint32_t v = FDebutDemiPension - 1;
    // The left side of && performs the write, so it must stay before the read.
    Check(Appel([&] { Service<IServiceDemiPension>(Base())->ModifierDebut(v); }) && Base().DemiPension()->FDebut == v);
}

void TTestAutoParametresBase::TestDemiPensionFin()
{
    // One more than the value noted by SetUp: the result cannot be mistaken for the old setting
    // when the write has no effect.
    const uint32_t v = FFinDemiPension + 1;
    Check(Appel([&] { Service<IServiceDemiPension>(Base())->ModifierFin(v); }) && Base().DemiPension()->FFin == v);
}

void TTestAutoParametresBase::TestDemiPensionDuree()
{
    // Derived from the noted value, as for the end of the break: a duration of 4 is written as 5
    // and expected as 5 in FDuree.
    const uint32_t v = FDureeDemiPension + 1;
    Check(Appel([&] { Service<IServiceDemiPension>(Base())->ModifierDureeService(v); })
          && Base().DemiPension()->FDuree == v);
}

void TTestAutoParametresBase::TestDemiPensionGenreRessource()
{
    using G = TypeGenreRessourceEx;
    // The four combinations of two kinds, starting with none. The break's activation follows the
    // set: empty expects FActivation false, and teachers, classes or both expect true. The last
    // set holds both, so the break is left active.
    for (const TypeGenresRessourcesEx& genres :
         {TypeGenresRessourcesEx{}, TypeGenresRessourcesEx{G::ProfesseurEx}, TypeGenresRessourcesEx{G::ClasseEx},
          TypeGenresRessourcesEx{G::ProfesseurEx, G::ClasseEx}}) {
        const bool fait = Appel([&] { Service<IServiceDemiPension>(Base())->ModifierGenresRessources(genres); });
        // Taken again after each write, so the check looks at the block as it stands then.
        const TParametresDemiPension& dp = *Base().DemiPension();
        Check(fait && dp.FGenresRessources == genres && dp.FActivation == !genres.EstVide());
    }
}

void TTestAutoParametresBase::TestDemiPensionRegroupement()
{
    // The opposite of the noted value, so the write has to change something whichever way the base
    // was set.
    const bool v = !FRegroupement;
    Check(Appel([&] { Service<IServiceDemiPension>(Base())->ModifierRegroupementAutourDP(v); })
          && Base().DemiPension()->FRegroupementAutourDP == v);
}

void TTestAutoParametresBase::TestDemiPensionEspacementMinimumClasse()
{
    // Two values guarantee a real change: if the base already holds 5, the write of 4 still proves
    // that the setting moves. The base is left on 4.
    for (const uint32_t v : {5u, 4u})
        Check(Appel([&] { Service<IServiceDemiPension>(Base())->ModifierEspacementMinimumClasse(v); })
              && Base().DemiPension()->FEspacementMinimumClasse == v);
}

void TTestAutoParametresBase::TestDemiPensionEspacementMinimumProfesseur()
{
    // Uses the same numbers as the class spacing but reads the teachers' own field, so a write
    // that landed in the class field would not satisfy it unless the field already held the value.
    for (const uint32_t v : {5u, 4u})
        Check(Appel([&] { Service<IServiceDemiPension>(Base())->ModifierEspacementMinimumProfesseur(v); })
              && Base().DemiPension()->FEspacementMinimumProfesseur == v);
}

void TTestAutoParametresBase::TestDemiPensionPlaceDemiJournee()
{
    // Two neighbouring places are written in turn; the base is left on 13.
    for (const uint32_t v : {12u, 13u})
        Check(Appel([&] { Service<IServiceDemiPension>(Base())->ModifierPlaceDemiJournee(v); })
              && Base().DemiPension()->FPlaceDemiJournee == v);
}

// ---- hour labels: the start of the day's first place

void TTestAutoParametresBase::TestLibelleHeureModifierHoraire()
{
    // The label must come back character for character, leading zero included. The two texts
    // differ by one minute, and "08h00" is the one left in the base.
    for (const QString& texte : {QStringLiteral("08h01"), QStringLiteral("08h00")})
        Check(Appel([&] { Service<IServiceLibelleHeure>(Base())->ModifierHoraire(TypePositionPlage::H_Debut, 0, texte); })
              && Base().LibelleHeure()->GetLibelleHeure(TypePositionPlage::H_Debut, 0) == texte);
}

void TTestAutoParametresBase::TestLibelleHeureModifierVisibleEcran()
{
    // Read outside Appel: with no base open the exception goes straight to the runner instead of
    // becoming a failed check.
    const bool v = !Base().LibelleHeure()->GetVisibleEcran(TypePositionPlage::H_Debut, 0);
    Check(Appel([&] { Service<IServiceLibelleHeure>(Base())->ModifierVisibleEcran(TypePositionPlage::H_Debut, 0, v); })
          && Base().LibelleHeure()->GetVisibleEcran(TypePositionPlage::H_Debut, 0) == v);
}

void TTestAutoParametresBase::TestLibelleHeureModifierVisibleImpression()
{
    // Screen and printout have separate flags for the same label, so this one is inverted from its
    // own current value.
    const bool v = !Base().LibelleHeure()->GetVisibleImpression(TypePositionPlage::H_Debut, 0);
    Check(Appel([&] {
        Service<IServiceLibelleHeure>(Base())->ModifierVisibleImpression(TypePositionPlage::H_Debut, 0, v);
    }) && Base().LibelleHeure()->GetVisibleImpression(TypePositionPlage::H_Debut, 0) == v);
}

// ---- scheduled tasks

void TTestAutoParametresBase::TestExportAutoSQL()
{
    using F = TypeFrequenceImportExport;
    using S = TypeFormatSpecifiqueSQL;
    // The second case changes all the fields of the first. The third keeps the folder, frequency,
    // interval and format of the second and changes only the active flag, the time and the file
    // name, so a partial change is covered as well.
    const std::vector<TParametresExportAutoSQL> cas{
        {QStringLiteral("c:\\Test\\Export\\"), true, F::FE_Fermeture, Heure(12, 2), 2, S::FSSQL_MySQL,
         QStringLiteral("ExportAutoSQL")},
        {QStringLiteral("c:\\Test\\Export2\\"), false, F::FE_HeureFixe, Heure(14, 3), 3, S::FSSQL_Oracle,
         QStringLiteral("FichierExportSQL2")},
        {QStringLiteral("c:\\Test\\Export2\\"), true, F::FE_HeureFixe, Heure(15, 3), 3, S::FSSQL_Oracle,
         QStringLiteral("FichierExportSQL")}};
    Garde([&] {
        for (const TParametresExportAutoSQL& e : cas) {
            // All the fields go in one call: the service takes the complete set, and a field that
            // is meant to stay the same must be passed again.
            Service<IServiceParametresTaches>(Base())->ModifierParametresExportAutoSQL(
                e.Repertoire, e.Actif, e.Frequence, e.Heure, e.Intervalle, e.Format, e.NomFichier);
            // Read after the write and compared field by field. Times are compared on their raw
            // value with no tolerance, so a rounding on the way in would fail the test.
            const TParametresExportAutoSQL& b = Base().ParametresTaches()->ExportAutoSQL();
            Check(b.Repertoire == e.Repertoire && b.Actif == e.Actif && b.Frequence == e.Frequence
                  && b.Heure.Valeur() == e.Heure.Valeur() && b.Intervalle == e.Intervalle && b.Format == e.Format
                  && b.NomFichier == e.NomFichier);
        }
    });
}

void TTestAutoParametresBase::TestExportationAutoLumerel()
{
    using F = TypeFrequenceImportExport;
    using G = TypeGestionGroupeExportVersLumerel;
    // These folders have no trailing backslash while those of the SQL export do. Both tests
    // compare the exact text, so the stored path must be neither completed nor trimmed.
    const std::vector<TParametresExportAutoLumerel> cas{
        {QStringLiteral("c:\\Test\\Exportation"), true, F::FE_Fermeture, Heure(12, 2), 2, G::GGEP_Suppression},
        {QStringLiteral("c:\\Test\\Exportation2"), false, F::FE_HeureFixe, Heure(14, 3), 3,
         G::GGEP_ConservationDansListeGroupe},
        {QStringLiteral("c:\\Test\\Exportation2"), true, F::FE_HeureFixe, Heure(15, 3), 3,
         G::GGEP_ConservationDansListeGroupe}};
    Garde([&] {
        for (const TParametresExportAutoLumerel& e : cas) {
            // The group handling takes the place that the format and file name have in the SQL
            // export; the rest of the call has the same order.
            Service<IServiceParametresTaches>(Base())->ModifierParametresExportationLumerel(
                e.Repertoire, e.Actif, e.Frequence, e.Heure, e.Intervalle, e.GestionGroupe);
            const TParametresExportAutoLumerel& b = Base().ParametresTaches()->ExportationAutoLumerel();
            Check(b.Repertoire == e.Repertoire && b.Actif == e.Actif && b.Frequence == e.Frequence
                  && b.Heure.Valeur() == e.Heure.Valeur() && b.Intervalle == e.Intervalle
                  && b.GestionGroupe == e.GestionGroupe);
        }
    });
}

void TTestAutoParametresBase::TestExportationAutoASCII()
{
}

void TTestAutoParametresBase::TestSauvegardeServeur()
{
    // The clock is read once, so the value sent and the value expected are the same instant. A
    // date counts in days: adding 0.5 moves it twelve hours on.
    const TDateTime n = Now();
    const TDateTime demi(n.Valeur() + 0.5);
    // The third case differs from the second by its folder alone and goes back to that of the
    // first.
    const std::vector<TypeParametresSauvegarde> cas{{true, 4, QStringLiteral("c:\\Test\\Exportation"), n},
                                                    {false, 3, QStringLiteral("c:\\Test\\Exportation2"), demi},
                                                    {false, 3, QStringLiteral("c:\\Test\\Exportation"), demi}};
    Garde([&] {
        for (const TypeParametresSauvegarde& e : cas) {
            Service<IServiceParametresTaches>(Base())->ModifierParametresSauvegardeServeur(
                e.SauvegardeActive, e.FrequenceSauvegarde, e.RepertoireSauvegarde, e.DateProchaineSauvegarde);
            const TypeParametresSauvegarde& b = Base().ParametresTaches()->SauvegardeServeur();
            Check(b.SauvegardeActive == e.SauvegardeActive && b.FrequenceSauvegarde == e.FrequenceSauvegarde
                  && b.RepertoireSauvegarde == e.RepertoireSauvegarde
                  && b.DateProchaineSauvegarde.Valeur() == e.DateProchaineSauvegarde.Valeur());
        }
    });
}

void TTestAutoParametresBase::TestArchivageServeur()
{
    // The time of day and the full date are kept apart: the first is the hour of archiving, the
    // second the date of the next archive.
    const TDateTime t = Time();
    const TDateTime n = Now();
    // 0.05 of a day is 72 minutes. The third case gives the two leading booleans different values,
    // so exchanging them on the way to the block would show.
    const std::vector<TypeParametresArchivage> cas{
        {true, true, t, 10, QStringLiteral("c:\\Test\\Exportation"), n},
        {false, false, TDateTime(t.Valeur() + 0.05), 5, QStringLiteral("c:\\Test\\Exportation2"),
         TDateTime(n.Valeur() + 0.5)},
        {false, true, t, 10, QStringLiteral("c:\\Test\\Exportation2"), n}};
    Garde([&] {
        for (const TypeParametresArchivage& e : cas) {
            // AvecFichierExterne goes last in this call although it stands among the leading
            // booleans of the structure; the fields are passed by name to keep the two orders from
            // being confused.
            Service<IServiceParametresTaches>(Base())->ModifierParametresArchivageServeur(
                e.ArchivageActif, e.HeureArchivage, e.NombreArchives, e.RepertoireArchivage, e.DateProchainArchivage,
                e.AvecFichierExterne);
            const TypeParametresArchivage& b = Base().ParametresTaches()->ArchivageServeur();
            Check(b.ArchivageActif == e.ArchivageActif && b.AvecFichierExterne == e.AvecFichierExterne
                  && b.HeureArchivage.Valeur() == e.HeureArchivage.Valeur() && b.NombreArchives == e.NombreArchives
                  && b.RepertoireArchivage == e.RepertoireArchivage
                  && b.DateProchainArchivage.Valeur() == e.DateProchainArchivage.Valeur());
        }
    });
}

void TTestAutoParametresBase::TestSauvegardeAutomatique()
{
    // Written on the block itself: no service changes the automatic save.
    TParametresParametresTaches& taches = *Base().ParametresTaches();
    // Starts with false so that the automatic save is left active. There is no Garde in this test:
    // an exception goes directly to the runner.
    for (const bool v : {false, true}) {
        taches.SetSauvegardeAutomatiqueActive(v);
        Check(taches.SauvegardeAutomatique().Active == v);
    }
    // The block has one setter for each field, so each is written and checked alone, unlike the
    // server save, whose fields change together.
    for (const QString& v : {QStringLiteral("C:\\Test\\Exportation"), QStringLiteral("C:\\Test\\Exportation2")}) {
        taches.SetSauvegardeAutomatiqueRepertoire(v);
        Check(taches.SauvegardeAutomatique().Repertoire == v);
    }
    for (const uint32_t v : {4u, 2u}) {
        taches.SetSauvegardeAutomatiqueFrequence(v);
        Check(taches.SauvegardeAutomatique().Frequence == v);
    }
    // One reading of the clock serves both values; the second is twelve hours later.
    const TDateTime n = Now();
    for (const TDateTime v : {n, TDateTime(n.Valeur() + 0.5)}) {
        taches.SetSauvegardeAutomatiqueDateProchaine(v);
        Check(taches.SauvegardeAutomatique().DateProchaine.Valeur() == v.Valeur());
    }
}

// ---- teacher statuses: 10, then 12

#define ORV_TEST_STATUT(Test, Modifier, Lire)                                                           \
    void TTestAutoParametresBase::Test()                                                                \
    {                                                                                                   \
        Garde([&] {                                                                                     \
            for (const int32_t v : {10, 12}) {                                                          \
                DonnerServiceParametresStatutProfesseur(Base().ListeProxies())->Modifier(v);            \
                Check(Base().ParametresStatutProfesseur()->Lire() == v);                                \
            }                                                                                           \
        });                                                                                             \
    }

// Each of these lines defines one test method. The second name is the service's modifier, the
// third the block's accessor: TestStatutProfesseurCycleT1 writes 10 with ModifierCycleT1, expects
// 10 from CycleT1(), then does the same with 12, which stays in the base. The pair must name the
// same setting, since nothing but the check itself links them.
ORV_TEST_STATUT(TestStatutProfesseurNbMoisParDefaut, ModifierNbMoisParDefaut, NbMoisParDefaut)
ORV_TEST_STATUT(TestStatutProfesseurT3MinParDefaut, ModifierT3MinParDefaut, T3MinParDefaut)
ORV_TEST_STATUT(TestStatutProfesseurCycleT1, ModifierCycleT1, CycleT1)
ORV_TEST_STATUT(TestStatutProfesseurSeuilHSS, ModifierSeuilHSS, SeuilHSS)
ORV_TEST_STATUT(TestStatutProfesseurMaxHSS, ModifierMaxHSS, MaxHSS)
ORV_TEST_STATUT(TestStatutProfesseurSeuilHSA, ModifierSeuilHSA, SeuilHSA)
ORV_TEST_STATUT(TestStatutProfesseurMaxHSA, ModifierMaxHSA, MaxHSA)

#undef ORV_TEST_STATUT

// ---- sites, through the sites of the base as a client (never from the service itself)

void TTestAutoParametresBase::TestSiteGenreActivation()
{
    using A = TypeGenreActivation;
    // One TSites object writes and another reads, so the value checked comes through the base and
    // not from something held by the writer.
    for (const A v : {A::Aucune, A::ToutMoment, A::SurPauses})
        Check(Appel([&] {
            // The setter reports a refusal by returning false. The exception turns it into the
            // failure Appel understands; it needs no text because Appel drops it.
            if (!TSites(Base()).SetGenreActivation(v, false))
                throw Exception(QString());
        }) && TSites(Base()).GetGenreActivation() == v);
}

void TTestAutoParametresBase::TestSitePauseActivation()
{
    // Six writes: three pauses numbered from 1, each set inactive and then active, which is how
    // they are left.
    for (const int32_t pause : {1, 2, 3})
        for (const bool v : {false, true})
            Check(Appel([&] {
                if (!TSites(Base()).SetActivationPause(pause, v, false))
                    throw Exception(QString());
            }) && TSites(Base()).GetActivationPause(pause) == v);
}

void TTestAutoParametresBase::TestSitePausePosition()
{
    // Pauses count from 1 but places from 0. Writing 1 before 0 makes sure that the 0 read at the
    // end was really written and is not just an initial value.
    for (const int32_t pause : {1, 2, 3})
        for (const uint32_t v : {1u, 0u})
            Check(Appel([&] {
                if (!TSites(Base()).SetPlacePause(pause, v, false))
                    throw Exception(QString());
            }) && TSites(Base()).GetPlacePause(pause) == v);
}

void TTestAutoParametresBase::TestSiteMaxChangement()
{
    // The limit is held by kind of resource: teachers and then classes get 1 and 2, and the read
    // names the same kind as the write. Both end on 2.
    for (const TypeGenreRessource genre : {TypeGenreRessource::Professeur, TypeGenreRessource::Classe})
        for (const uint32_t v : {1u, 2u})
            Check(Appel([&] {
                if (!TSites(Base()).SetMaxChangements(genre, v, false))
                    throw Exception(QString());
            }) && TSites(Base()).GetMaxChangements(genre) == v);
}

// ---- configuration

#define ORV_TEST_CONFIGURATION(Test, Modifier, Champ, Premier, Second)                                  \
    void TTestAutoParametresBase::Test()                                                                \
    {                                                                                                   \
        Garde([&] {                                                                                     \
            for (const auto v : {Premier, Second}) {                                                    \
                Service<IServiceParametresConfiguration>(Base())->Modifier(v);                          \
                Check(Base().ParametresConfiguration()->Champ == v);                                    \
            }                                                                                           \
        });                                                                                             \
    }

// Champ is pasted after "->", so it may be a path as well as a field: the HTML root file is read
// through FNomFichierCompletHTML->FNomComplet. The two values stand in one braced list and must
// therefore have the same type, as 3u and 4u do. The second value is the one left in the base:
// most switches end off, while FConserverTrace ends on.
ORV_TEST_CONFIGURATION(TestConfigurationLiensSelonAutresClasses, ModifierLienSelonAutresClasses,
                       FLienSelonAutresClasses, true, false)
ORV_TEST_CONFIGURATION(TestConfigurationActivationModuleEtCursus, ModifierActivationModuleEtCursus,
                       FModulesEtCursusActives, true, false)
ORV_TEST_CONFIGURATION(TestConfigurationSuiviModificationPageHTML, ModifierSuiviModificationPageHTML,
                       FSuiviModificationPageHTML, true, false)
ORV_TEST_CONFIGURATION(TestConfigurationActivationCFA, ModifierActivationCFA, FActivationCFA, true, false)
ORV_TEST_CONFIGURATION(TestConfigurationConserverTrace, ModifierConserverTrace, FConserverTrace, false, true)
ORV_TEST_CONFIGURATION(TestConfigurationJoursConservationJournal, ModifierJoursConservationJournaux,
                       FJoursConservationJournaux, 3u, 4u)
ORV_TEST_CONFIGURATION(TestConfigurationFichierRacineHTML, ModifierFichierRacineHTML, FNomFichierCompletHTML->FNomComplet,
                       QStringLiteral("c:\\test\\"), QStringLiteral("c:\\test2\\"))
ORV_TEST_CONFIGURATION(TestConfigurationGestionEleves, ModifierGestionParEleves, FGestionParEleves, true, false)
ORV_TEST_CONFIGURATION(TestConfigurationGestionElevesEffectif, ModifierGestionEffectif, FGestionEffectifSaisi, true,
                       false)

#undef ORV_TEST_CONFIGURATION

void TTestAutoParametresBase::TestConfigurationIndicatifSMSDefaut()
{
    // The block keeps a prefix without its leading "+": "+222" is held as "222".
    Garde([&] {
        // "33" is expected back as it is, "+222" as "222"; the first shows that a prefix without
        // the sign loses nothing.
        for (const QString& v : {QStringLiteral("33"), QStringLiteral("+222")}) {
            Service<IServiceParametresConfiguration>(Base())->ModifierIndicatifSMSDefaut(v);
            Check(Base().ParametresConfiguration()->FIndicatifSMSDefaut == IndicatifStocke(v));
        }
    });
}

// ---- time grid

void TTestAutoParametresBase::TestTempsPremiereDate()
{
    Garde([&] {
        // Seven days later keeps the same weekday. The target is computed from the old date before
        // the write, so the checks compare with a value that does not move with the block.
        const TDateTime d(Base().ParametresTemps()->FPremiereDate.Valeur() + 7.0);
        Service<IServiceParametresTemps>(Base())->ModifierPremiereDate(d);
        Check(Base().ParametresTemps()->FPremiereDate.Valeur() == d.Valeur());
        Check(Base().ParametresTemps()->FPremiereDate.Valeur() == d.Valeur());
        // A new year has no locked week.
        Check(TypeDomaine::Egal(Base().ParametresTemps()->FDomaineVerrouillage, TypeDomaine{}));
    });
}

void TTestAutoParametresBase::TestTempsDomaineVerrouillage()
{
    Garde([&] {
        // The two domains share their start, so only the end tells them apart: 1 to 30 first, then
        // 1 to 32. Egal compares the contents of the domains.
        for (const uint32_t fin : {30u, 32u}) {
            Service<IServiceParametresTemps>(Base())->ModifierDomaineVerrouillage(Semaines(1, fin));
            Check(TypeDomaine::Egal(Base().ParametresTemps()->FDomaineVerrouillage, Semaines(1, fin)));
        }
    });
}

void TTestAutoParametresBase::TestTempsClotureAutomatique()
{
    Garde([&] {
        // Ends on false, so the automatic closing is left off for whatever runs next.
        for (const bool v : {true, false}) {
            Service<IServiceParametresTemps>(Base())->ModifierClotureAutomatique(v);
            Check(Base().ParametresTemps()->FClotureAutomatique == v);
        }
    });
}

// Checks that changes follow the outcome of their transaction, nested ones included. The locked
// weeks serve as the witness: the interval starts at 1 throughout, so its end alone identifies the
// state, and each number below names the value written or expected. The steps depend on one
// another, since each starts from what the previous one left.
void TTestAutoParametresBase::TestTransactionParametresBase()
{
    // Not protected by Garde: a refused write leaves through dans, which closes the transaction,
    // and then fails the test.
    const auto changer = [this](uint32_t AFin) {
        Service<IServiceParametresTemps>(Base())->ModifierDomaineVerrouillage(Semaines(1, AFin));
    };
    // Usable inside a transaction as well as after it; the tests rely on both to tell a visible
    // change from a kept one.
    const auto verifier = [this](uint32_t AFin) {
        Check(TypeDomaine::Egal(Base().ParametresTemps()->FDomaineVerrouillage, Semaines(1, AFin)));
    };
    // The transaction closed (committed or rolled back) whatever its block does; a failure of the
    // block goes on to the runner.
    const auto dans = [this](bool AValider, const std::function<void()>& ABloc) {
        // Opened before the try: if the creation itself throws, there is no transaction to close.
        const IPtr<ITransactionBase> t = Base().CreerTransaction(false);
        try {
            ABloc();
        } catch (...) {
            // Clean-up only: the same exception goes on to the caller.
            AValider ? t->Commit() : t->Rollback();
            throw;
        }
        // The normal path closes the transaction here and the exception path above, so each one is
        // closed once. Nested calls close the inner transaction before the outer.
        AValider ? t->Commit() : t->Rollback();
    };

    // The starting state, set outside any transaction: the rollbacks below have to come back to
    // 30.
    changer(30);
    verifier(30);
    // The simplest case: 35 is written, the transaction is rolled back and 30 returns.
    dans(false, [&] { changer(35); });
    verifier(30);
    // Changes are visible inside the transaction before its outcome is known. The rollback undoes
    // both writes together: the value goes back to 30, not to the intermediate 35.
    dans(false, [&] {
        changer(35);
        verifier(35);
        changer(36);
        verifier(36);
    });
    verifier(30);
    // The same write of 35, committed this time: it is still there once the transaction is closed
    // and becomes the new starting state.
    dans(true, [&] {
        changer(35);
        verifier(35);
    });
    verifier(35);
    // An inner rollback undoes its own part only: 34 is written, 12 replaces it in the nested
    // transaction, and 34 is back before the outer one commits it.
    dans(true, [&] {
        changer(34);
        dans(false, [&] {
            changer(12);
            verifier(12);
        });
        verifier(34);
    });
    verifier(34);
    // A change committed by a nested transaction goes with the outer one's rollback.
    dans(false, [&] {
        // The outer transaction writes 15 and the committed inner one 12, which the outer one
        // still sees. Its rollback then removes both and returns to 34, the value from before it
        // began.
        changer(15);
        dans(true, [&] {
            changer(12);
            verifier(12);
        });
        verifier(12);
    });
    verifier(34);
}

// ---- header of the printouts

#define ORV_TEST_ENTETE(Test, Modifier, Champ, Premier, Second)                                         \
    void TTestAutoParametresBase::Test()                                                                \
    {                                                                                                   \
        Garde([&] {                                                                                     \
            for (const auto v : {Premier, Second}) {                                                    \
                Service<IServiceParametresEtablissementEntete>(Base())->Modifier(v);                    \
                Check(Base().ParametresEtablissementEntete()->Champ == v);                              \
            }                                                                                           \
        });                                                                                             \
    }

// Each of these lines gives a test that writes two values through the header service and compares
// the named field directly. Sizes carry the u suffix so that they match the unsigned type of the
// field. The second value remains, so the switches are all left off and both sizes on 22.
ORV_TEST_ENTETE(TestEnteteAffichageDuLogo, ModifierAffichageDuLogo, FAfficherLeLogo, true, false)
ORV_TEST_ENTETE(TestEnteteTailleVerticale, ModifierTailleVerticale, FTailleVerticale, 15u, 22u)
ORV_TEST_ENTETE(TestEnteteTailleHorizontale, ModifierTailleHorizontale, FTailleHorizontale, 15u, 22u)
ORV_TEST_ENTETE(TestEnteteAfficherLeTexte, ModifierAfficherLeTexte, FAfficherLeTexte, true, false)
ORV_TEST_ENTETE(TestEnteteProportions, ModifierProportions, FProportions, true, false)
ORV_TEST_ENTETE(TestEnteteAffichageADroite, ModifierAffichageADroite, FAffichageADroite, true, false)
ORV_TEST_ENTETE(TestEnteteAffichageCadre, ModifierAffichageCadre, FAffichageCadre, true, false)

#undef ORV_TEST_ENTETE

namespace {

// Lines 1 to 5 of the header; fonts exist for 1 and 2 only.
constexpr int32_t LignesEntete = 5;
constexpr int32_t PolicesEntete = 2;

} // namespace

// The loops stop at the first exception, which fails the test without a message of its own.
#define ORV_TEST_ENTETE_LIGNES(Test, Nombre, Modifier, Lire, Premier, Second)                           \
    void TTestAutoParametresBase::Test()                                                                \
    {                                                                                                   \
        for (int32_t i = 1; i <= Nombre; ++i)                                                           \
            for (const auto v : {Premier, Second}) {                                                    \
                bool lu = false;                                                                        \
                try {                                                                                   \
                    Service<IServiceParametresEtablissementEntete>(Base())->Modifier(uint32_t(i), v);   \
                    lu = Base().ParametresEtablissementEntete()->Lire(i) == v;                          \
                } catch (...) { /* the test's failure, named by the report */                           \
                    Check(false);                                                                       \
                }                                                                                       \
                Check(lu);                                                                              \
            }                                                                                           \
    }

// These settings exist once for each header line, numbered from 1. Five lines with two values make
// ten writes, each read back at once from the same line; fonts make four. Modifier takes the
// number as unsigned and Lire as signed, hence the cast inside the macro. The casts on the values
// give auto the exact type the setting uses. The flag lu starts false for each value, so a write
// that throws can never pass for a match.
ORV_TEST_ENTETE_LIGNES(TestEnteteTexte, LignesEntete, ModifierTexte, GetTexte, QStringLiteral("Un Texte"),
                       QStringLiteral("Autre chose"))
ORV_TEST_ENTETE_LIGNES(TestEnteteAutorisationTexte, LignesEntete, ModifierAutorisationTexte, GetAutorisationTexte,
                       false, true)
ORV_TEST_ENTETE_LIGNES(TestEntetePolice, PolicesEntete, ModifierPolice, GetPolice, QStringLiteral("Courrier"),
                       QStringLiteral("Times"))
ORV_TEST_ENTETE_LIGNES(TestEnteteHeight, LignesEntete, ModifierHeight, GetHeight, uint16_t(1), uint16_t(3))
ORV_TEST_ENTETE_LIGNES(TestEnteteStyle, LignesEntete, ModifierStyle, GetStyle, uint16_t(1), uint16_t(3))
ORV_TEST_ENTETE_LIGNES(TestEnteteCouleur, LignesEntete, ModifierCouleur, GetCouleur, int32_t(1), int32_t(3))

#undef ORV_TEST_ENTETE_LIGNES

void TTestAutoParametresBase::TestEnteteAlignementTexte()
{
    // The service takes the alignment as a small number while the block holds the enumeration, so
    // comparing with v also covers the conversion between the two.
    Garde([&] {
        for (const TypeAlignementTexte v : {TypeAlignementTexte::at_Centre, TypeAlignementTexte::at_Droit}) {
            Service<IServiceParametresEtablissementEntete>(Base())->ModifierAlignementTexte(uint8_t(v));
            Check(Base().ParametresEtablissementEntete()->FAlignementTexte == v);
        }
    });
}

// Sends a logo drawn at random and compares what the block holds with it, byte for byte once both
// are encoded. The size and the text change from one run to the next, so the result does not hang
// on one particular image.
void TTestAutoParametresBase::TestEnteteBitmapLogo()
{
    // Starts false and is set only once both encodings exist, so an exception on the way cannot be
    // taken for a success.
    bool identique = false;
    try {
        // Random(135) gives 0 to 134, so each side measures 15 to 149 pixels, drawn separately.
        // RGB32 has no transparency that a BMP could lose.
        QImage image(int(15 + Random(135)), int(15 + Random(135)), QImage::Format_RGB32);
        // A new QImage has undefined pixels: without the fill, what surrounds the text would be
        // whatever memory held.
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is encoded; QPainter finishes its
            // work on the image in its destructor.
            QPainter peintre(&image);
            // On a narrow image the text is cut at the edge, which does no harm: it only has to
            // make the content vary.
            peintre.drawText(10, 10, TRandomMot::GetMot(20));
        }
        // The service receives the file's bytes, while the block holds a decoded image, which is
        // why the latter is encoded again before the comparison.
        const QByteArray envoye = EnBMP(image);
        Service<IServiceParametresEtablissementEntete>(Base())->ModifierBitmapLogo(envoye);
        const QByteArray relu = EnBMP(Base().ParametresEtablissementEntete()->FBitmapLogo);
        // The sizes are compared first, so the digests are computed only when they agree. MD5
        // serves here as a short way to compare contents, not as a protection.
        identique = envoye.size() == relu.size()
                    && QCryptographicHash::hash(envoye, QCryptographicHash::Md5)
                           == QCryptographicHash::hash(relu, QCryptographicHash::Md5);
    } catch (...) {
        // The test's failure, named by the report.
        Check(false);
    }
    // Reached with identique false when the logo read back differs; the message tells this case
    // from the bare failure of an exception.
    Check(identique, QStringLiteral("Modification impossible"));
}

} // namespace orv

// Every setter of the timetable's parameter blocks, given the value the block holds, sends no
// command and opens no transaction copy.

#include "domain/testing/ParametresEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"
#include "timetable/parametres/ParametresModificationTraduction.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "timetable/parametres/ParametresSite.h"

#include <gtest/gtest.h>

#include <functional>

using namespace orv;
using namespace orv::test;

// Fills six parameter blocks with their initial values, ties each to a fake persistence, then
// hands setters the value their own getter returns. The fakes record what reaches them, so a
// setter that takes an equal value for a change shows up as a command or as a counted call.
TEST(ValeurTenue, NiCommandeNiCopieDeTransaction)
{
    TParametresTemps grille;
    TParametresLibelleHeure libelles(&grille);
    TParametresDemiPension demiPension(&grille, &libelles);
    TParametresSite site(&grille);
    TParametresEtablissementEntete entete;
    TParametresModificationTraduction traductions;
    TParametresParametresTaches taches;
    // A fixed clock, set before the block is initialised, keeps whatever it reads from the time
    // identical from run to run.
    taches.SetHorloge([] { return TDateTime(45000.5); });
    TParametresBase* blocs[] = {&libelles, &demiPension, &site, &entete, &traductions, &taches};
    QList<TPersistanceParametresFactice*> persistances;
    for (TParametresBase* b : blocs) {
        // Initialising comes before the fake is tied, so nothing done while filling in the first
        // values can be recorded as a command.
        b->Initialiser();
        persistances.append(LierPersistanceFactice(*b));
        // A transaction is declared open so that the copy path is tested too;
        // NombreAppelsCheckInit is the trace it would leave.
        persistances.last()->EnTransaction = true;
    }

    using P = TypePositionPlage;
    // Each getter runs when its entry is called, not when the table is built, so the value passed
    // is the current one. The captures are references to the local blocks. Setting an empty
    // translation for a text that has none counts as an unchanged value too.
    const std::function<void()> appels[] = {
        [&] { libelles.SetLibelleHeure(P::H_Debut, 4, libelles.GetLibelleHeure(P::H_Debut, 4)); },
        [&] { libelles.SetVisibleEcran(P::H_Fin, 1, libelles.GetVisibleEcran(P::H_Fin, 1)); },
        [&] { libelles.SetVisibleImpression(P::H_Fin, 2, libelles.GetVisibleImpression(P::H_Fin, 2)); },
        [&] { demiPension.SetActivation(demiPension.Activation()); },
        [&] { demiPension.SetDebut(demiPension.Debut()); },
        [&] { demiPension.SetFin(demiPension.Fin()); },
        [&] { demiPension.SetDureeService(demiPension.DureeService()); },
        [&] { demiPension.SetGenresRessources(demiPension.GenresRessources()); },
        [&] { demiPension.SetRegroupementAutourDP(demiPension.RegroupementAutourDP()); },
        [&] { demiPension.SetEspacementMinimumClasse(demiPension.EspacementMinimumClasse()); },
        [&] { demiPension.SetEspacementMinimumProfesseur(demiPension.EspacementMinimumProfesseur()); },
        [&] { demiPension.SetPlaceDemiJournee(demiPension.PlaceDemiJournee()); },
        [&] { demiPension.SetPauseActive(4, demiPension.GetPauseActive(4)); },
        [&] { demiPension.SetPausePlace(1, demiPension.GetPausePlace(1)); },
        [&] { site.SetGenreActivation(site.GenreActivation()); },
        [&] { site.SetPause1Activation(site.Pause1Activation()); },
        [&] { site.SetPause3Position(site.Pause3Position()); },
        [&] { site.SetMaxChangementsProf(site.MaxChangementsProf()); },
        [&] { entete.SetInfosLogo(entete.GetInfosLogo()); },
        [&] { entete.SetPolice(2, entete.GetPolice(2)); },
        [&] { traductions.SetAvecRemplacement(traductions.AvecRemplacement()); },
        [&] { traductions.SetTraduction(QStringLiteral("Absente"), QString()); },
        [&] { taches.SetExportationAutoLumerel(taches.ExportationAutoLumerel()); },
        [&] { taches.SetSauvegardeServeur(taches.SauvegardeServeur()); },
        [&] { taches.SetArchivageServeur(taches.ArchivageServeur()); },
        [&] { taches.SetExportAutoSQL(taches.ExportAutoSQL()); },
        [&] { taches.SetExportAutoASCII(11, taches.GetExportAutoASCII(11)); },
        [&] { taches.SetImportAutoASCII(12, taches.GetImportAutoASCII(12)); },
        [&] { taches.SetExportAutoICAL(7, taches.GetExportAutoICAL(7)); },
        [&] { taches.SetSauvegardeAutomatiqueActive(taches.SauvegardeAutomatique().Active); },
        [&] { taches.SetSauvegardeAutomatiqueRepertoire(taches.SauvegardeAutomatique().Repertoire); },
        [&] { taches.SetSauvegardeAutomatiqueFrequence(taches.SauvegardeAutomatique().Frequence); },
        [&] { taches.SetSauvegardeAutomatiqueDateProchaine(taches.SauvegardeAutomatique().DateProchaine); },
    };
    // The number printed on failure is the rank in the table, from 0: 3 is SetActivation. The
    // counters are not reset between calls, so one faulty setter makes the later ranks fail as
    // well; look at the lowest rank.
    for (size_t i = 0; i < std::size(appels); ++i) {
        appels[i]();
        // All the fakes are examined after each call, which also catches a setter that writes to
        // another block than its own.
        for (TPersistanceParametresFactice* p : persistances) {
            EXPECT_EQ(p->NombreAppelsCheckInit, 0) << i;
            EXPECT_TRUE(p->Commandes.isEmpty()) << i;
        }
    }
    // The blocks are untied while they still exist, so none holds a fake when it is destroyed at
    // the end of the test.
    for (TParametresBase* b : blocs)
        b->SetPersistanceParametresBase(nullptr);
}

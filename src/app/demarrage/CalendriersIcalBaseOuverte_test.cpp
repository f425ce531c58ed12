// The automatic iCalendar export on a base the program opened (a copy of the reference base,
// the guest connected), with the teachers' export active at the close: a save writes nothing
// and journals nothing; closing the base writes one calendar per teacher into the settings'
// folder and journals one success.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/FermetureBase.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "business/ressources/RessourceRegles.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/base/NetBaseTrans.h"
#include "runtime/testing/JournauxEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <QDir>

#include <optional>

#include <gtest/gtest.h>

using namespace orv;

// Runs the program on a copy of the base and, inside the callback, swaps its journals for a
// recorder, sets the export to run at closing, saves, then closes. Traces and files are captured
// after each of the two steps, which shows which one triggered the export. The captured values
// live outside the callback and are compared once the program has ended.
TEST(CalendriersIcalBaseOuverte, EnseignantsExportesALaFermeture)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    const QString dossier = programme.Dossier.filePath(QStringLiteral("calendriers"));
    size_t enseignants = 0;
    QStringList apresEnregistrement, apresFermeture, fichiersApresEnregistrement;
    bool enregistree = false, fermee = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        test::TTraductionsEssai traductions;
        // The success text ends the journal line expected at the bottom of the test; the failure
        // text is different, so a failed export cannot match it.
        ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupConstSuccesOperation"), QStringLiteral("Opération réussie")},
                                         {QStringLiteral("SupConstEchecOperation"), QStringLiteral("Échec")}}));
        // The program's journals step aside for the recorder while the base is saved and closed.
        const IPtr<IJournauxEvenements> journauxProgramme = DonnerExtension<IJournauxEvenements>();
        TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
        // Held in an optional so that the recorder can be ended at a chosen point, before the
        // program's journals are registered again.
        std::optional<test::TJournauxInstallesEssai> enregistreur(std::in_place);
        test::TJournauxInstallesEssai& journaux = *enregistreur;
        TParametresExportAutoICAL& p = ABase.ParametresTaches()->FExportAutoICAL[0];
        p.Actif = true;
        p.Frequence = TypeFrequenceImportExport::FE_Fermeture;
        p.Repertoire = dossier;
        // The final count needs one distinct file per teacher; two teachers sharing a file name
        // would leave it short.
        p.NomFichierAvecCleUnique = true;
        std::vector<uint32_t> liste;
        ListerRessourcesDeGenre(ABase, TypeGenreRessource::Professeur, liste);
        // Counted while the base is open, as ABase is not used after the closing.
        enseignants = liste.size();

        enregistree = CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante();
        apresEnregistrement = journaux->Traces.filter(QStringLiteral("ical"), Qt::CaseInsensitive);
        // A folder that does not exist also lists as empty, so this holds whether or not the save
        // created it.
        fichiersApresEnregistrement = QDir(dossier).entryList(QDir::Files);
        fermee = FermerBaseAvecConfirmation(true);
        apresFermeture = journaux->Traces.filter(QStringLiteral("ical"), Qt::CaseInsensitive);
        // Ends the recorder first, then puts back the journals kept above; the reference journaux
        // must not be used past this line.
        enregistreur.reset();
        if (journauxProgramme)
            TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                               IPtr<IInterface>(journauxProgramme.get()));
    });
    EXPECT_EQ(code, 0);
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(enregistree);
    EXPECT_TRUE(apresEnregistrement.isEmpty()) << apresEnregistrement.join(u'\n').toStdString();
    EXPECT_TRUE(fichiersApresEnregistrement.isEmpty());
    EXPECT_TRUE(fermee);
    // With no teacher, the comparison of counts would pass as 0 == 0 and prove nothing.
    ASSERT_GT(enseignants, 0u);
    const QStringList fichiers = QDir(dossier).entryList({QStringLiteral("*.ics")}, QDir::Files);
    EXPECT_EQ(size_t(fichiers.size()), enseignants);
    // Comparing the whole list also rejects a second iCal line.
    EXPECT_EQ(apresFermeture, QStringList({QStringLiteral("Export des emplois du temps au format ical : Opération réussie")}));
}

/*
 * Runs the block of task parameters (automatic exports and imports, server save, archiving,
 * automatic save) against a fake persistence that records the commands it is given. The fixture
 * fixes the clock and the base's file name and then initialises the block, so the expected dates
 * and folders are exact. The tests follow a value from its default, through a setter, into a
 * recorded command, and from there into a second block that replays it. The last test compares the
 * SQL description with the expected table, columns and values.
 */
#include "timetable/parametres/ParametresParametresTaches.h"

#include "platform/rtl/Possede.h"
#include "runtime/options/OptionsWrapperDebug.h"
#include "domain/testing/ParametresEssai.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// A moment on 2 September 2024, built from a date serial where one hour is 1/24 of a day. AHeure
// may go past 24 to reach the next day: 32 gives 08:00 on 3 September.
TDateTime MomentTaches(int AHeure)
{
    return TDateTime(EncodeDate(2024, 9, 2).Valeur() + AHeure / 24.0);
}

class ParametresParametresTaches : public ::testing::Test
{
protected:
    // The order matters: Initialiser derives dates from the clock and the automatic save's folder
    // from NomFichier, so both are set before it runs. The debug options are global state and are
    // reset first, so that a value left by another test cannot change the defaults.
    void SetUp() override
    {
        OptionsDebug() = TypeOptionsDebug();
        FBloc = Creer<TParametresParametresTaches>();
        FBloc->SetHorloge([] { return MomentTaches(10); });
        FPersistance = LierPersistanceFactice(*FBloc);
        FPersistance->NomFichier = QStringLiteral("/Bases/Lycee.orv");
        FBloc->Initialiser();
    }
    // Detaches the fake persistence while the block still exists, then restores the global debug
    // options that a test may have switched on.
    void TearDown() override
    {
        FBloc->SetPersistanceParametresBase(nullptr);
        OptionsDebug() = TypeOptionsDebug();
    }

    Possede<TParametresParametresTaches> FBloc;
    // Plain pointer to the persistence bound to FBloc, kept to read the recorded commands; the
    // fixture does not delete it.
    TPersistanceParametresFactice* FPersistance = nullptr;
};

} // namespace

TEST_F(ParametresParametresTaches, ValeursDUneNouvelleBase)
{
    const auto& lumerel = FBloc->ExportationAutoLumerel();
    EXPECT_FALSE(lumerel.Actif);
    // Times of day are fractions of a day: 0.75 is 18:00.
    EXPECT_EQ(lumerel.Heure.Valeur(), 0.75);
    EXPECT_EQ(lumerel.Intervalle, 12);
    EXPECT_EQ(lumerel.GestionGroupe, TypeGestionGroupeExportVersLumerel::GGEP_ConservationDansListeGroupe);
    EXPECT_EQ(FBloc->ExportAutoSQL().NomFichier, QStringLiteral("_OV_SQL.sql"));
    EXPECT_EQ(FBloc->GetExportAutoASCII(0).NomFichier, QStringLiteral("EXPAUTO_Matieres"));
    EXPECT_EQ(FBloc->GetExportAutoASCII(11).NomFichier, QStringLiteral("EXPAUTO_Parents"));
    EXPECT_EQ(FBloc->GetExportAutoASCII(4).NomFormat, QStringLiteral("ExportAuto.xml"));
    EXPECT_EQ(FBloc->GetImportAutoASCII(12).NomFormat, QStringLiteral("ImportAuto.xml"));
    EXPECT_EQ(FBloc->GetExportAutoICAL(7).Extension, QStringLiteral(".ics"));
    EXPECT_TRUE(FBloc->GetExportAutoICAL(7).NomFichierAvecCleUnique);
    // The 13 automatic imports have indexes 0 to 12, so 13 is the first one refused, with an
    // exception rather than a default record.
    EXPECT_THROW((void)FBloc->GetImportAutoASCII(13), ERangeError);

    const auto& sauvegarde = FBloc->SauvegardeServeur();
    EXPECT_TRUE(sauvegarde.SauvegardeActive);
    EXPECT_EQ(sauvegarde.FrequenceSauvegarde, 4u);
    // The next save is the clock plus the frequency in hours: 10:00 + 4 gives 14:00.
    EXPECT_DOUBLE_EQ(sauvegarde.DateProchaineSauvegarde.Valeur(), MomentTaches(14).Valeur());
    const auto& archivage = FBloc->ArchivageServeur();
    EXPECT_EQ(archivage.NombreArchives, 15u);
    // 08:00 has passed: tomorrow.
    EXPECT_DOUBLE_EQ(archivage.DateProchainArchivage.Valeur(), MomentTaches(32).Valeur());
    const auto& auto_ = FBloc->SauvegardeAutomatique();
    EXPECT_TRUE(auto_.Active);
    EXPECT_EQ(auto_.Repertoire, QStringLiteral("/Bases/"));
    // The automatic save is due one hour after the clock, at 11:00.
    EXPECT_DOUBLE_EQ(auto_.DateProchaine.Valeur(), MomentTaches(11).Valeur());
    // Filling in the defaults is not a change made by a user, so it records no command although
    // the persistence is already bound.
    EXPECT_TRUE(FPersistance->Commandes.isEmpty());
}

TEST_F(ParametresParametresTaches, DossiersEtDatesSelonLaBaseEtLHeure)
{
    // The folder prefixes come from translated texts, so they are loaded before
    // InitialiserSauvegardeArchivage builds the paths. The base's folder, the prefix and the file
    // name without its extension give "/Bases" + "/Sauvegardes_" + "Lycee".
    TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("EcrArchivageEtSauvegardeRepSauvegarde"), QStringLiteral("/Sauvegardes_")},
                                     {QStringLiteral("EcrArchivageEtSauvegardeRepArchive"), QStringLiteral("/Archives_")}}));
    // At 07:00 the 08:00 archiving is still ahead, so it falls on the same day, unlike in the
    // fixture where the clock says 10:00.
    FBloc->SetHorloge([] { return MomentTaches(7); });
    FBloc->InitialiserSauvegardeArchivage(QStringLiteral("/Bases/Lycee.orv"));
    EXPECT_EQ(FBloc->SauvegardeServeur().RepertoireSauvegarde, QStringLiteral("/Bases/Sauvegardes_Lycee"));
    EXPECT_EQ(FBloc->ArchivageServeur().RepertoireArchivage, QStringLiteral("/Bases/Archives_Lycee"));
    EXPECT_DOUBLE_EQ(FBloc->ArchivageServeur().DateProchainArchivage.Valeur(), MomentTaches(8).Valeur());

    // With this option the first automatic save is due after one minute, 1/1440 of a day, instead
    // of one hour. The option is read during the initialisation, so it has to be set before the
    // call.
    OptionsDebug().SauvegardeEnMinutes = true;
    FBloc->InitialiserSauvegardeAutomatique(QStringLiteral("/Bases/Lycee.orv"));
    EXPECT_DOUBLE_EQ(FBloc->SauvegardeAutomatique().DateProchaine.Valeur(), MomentTaches(7).Valeur() + 1.0 / 1440.0);
}

TEST(ParametresParametresTachesFrequence, HeuresDUnCode)
{
    // Codes 0 to 5 stand for 1, 2, 4, 6, 12 and 24 hours; 6 and 7 lie beyond the table and fall
    // back to 1 hour.
    const uint32_t attendu[] = {1, 2, 4, 6, 12, 24, 1, 1};
    for (uint32_t code = 0; code < 8; ++code)
        EXPECT_EQ(TParametresParametresTaches::ConvertirFrequenceEnNbHeures(code), attendu[code]) << code;
}

TEST_F(ParametresParametresTaches, SeulesLesValeursChangeesSontEnvoyees)
{
    // Writing a record back unchanged must cost nothing: no command and no call to the
    // initialisation check.
    FBloc->SetExportationAutoLumerel(FBloc->ExportationAutoLumerel());
    FBloc->SetExportAutoICAL(3, FBloc->GetExportAutoICAL(3));
    EXPECT_TRUE(FPersistance->Commandes.isEmpty());
    EXPECT_EQ(FPersistance->NombreAppelsCheckInit, 0);

    // A copy is edited and handed back whole, and the setter compares it with the stored record.
    // One changed field gives one parameter, whose name ends with the slot number: slot 4 gives
    // "REP4".
    TParametresExportAutoASCII salles = FBloc->GetExportAutoASCII(4);
    salles.Repertoire = QStringLiteral("/Exports");
    FBloc->SetExportAutoASCII(4, salles);
    ASSERT_EQ(FPersistance->Commandes.size(), 1);
    const auto& c = FPersistance->Commandes[0];
    EXPECT_EQ(c.Identifiant, TParametresParametresTaches::cModifExportAutoASCII);
    EXPECT_TRUE(c.Force);
    ASSERT_EQ(c.Parametres.size(), 1);
    EXPECT_EQ(c.Parametres[0]->GetNom(), QStringLiteral("REP4"));

    TypeParametresArchivage archivage = FBloc->ArchivageServeur();
    archivage.NombreArchives = 3;
    archivage.AvecFichierExterne = true;
    FBloc->SetArchivageServeur(archivage);
    ASSERT_EQ(FPersistance->Commandes.size(), 2);
    QStringList noms;
    for (const auto& p : FPersistance->Commandes[1].Parametres)
        noms.append(p->GetNom());
    // Two fields changed in one call travel in a single command, in this fixed order.
    EXPECT_EQ(noms, (QStringList{QStringLiteral("NB"), QStringLiteral("Ext")}));

    // The automatic save is stored without any command.
    FBloc->SetSauvegardeAutomatiqueFrequence(3);
    FBloc->SetSauvegardeAutomatiqueActive(false);
    EXPECT_EQ(FPersistance->Commandes.size(), 2);
    EXPECT_EQ(FBloc->SauvegardeAutomatique().Frequence, 3u);
}

TEST_F(ParametresParametresTaches, RejeuDUnSeulEmplacement)
{
    // The dictionary holds the single key "AC2", so the replay must switch on slot 2 and leave the
    // other slots at their defaults.
    TDictionnaireParametres d;
    d.AjouterParametres({TParametresBase::MakeBoolean(true, QStringLiteral("AC2"))});
    auto autre = Creer<TParametresParametresTaches>();
    autre->SetHorloge([] { return MomentTaches(10); });
    autre->Initialiser();
    EXPECT_TRUE(autre->TraiterCommandeModification(TParametresParametresTaches::cModifExportAutoICAL, d));
    for (int32_t i = 0; i < NombreExportsICAL; ++i)
        EXPECT_EQ(autre->GetExportAutoICAL(i).Actif, i == 2) << i;

    // Changes sent by one block rebuild the same records on another.
    TParametresExportAutoSQL sql = FBloc->ExportAutoSQL();
    sql.Actif = true;
    sql.Format = TypeFormatSpecifiqueSQL::FSSQL_Oracle;
    sql.Heure = 0.5;
    FBloc->SetExportAutoSQL(sql);
    TParametresImportAutoASCII import = FBloc->GetImportAutoASCII(12);
    import.Frequence = TypeFrequenceImportExport::FE_IntervalleRegulier;
    import.Intervalle = 3;
    FBloc->SetImportAutoASCII(12, import);
    // Each recorded command is turned back into a dictionary and replayed in the order it was
    // sent, which is how the second block catches up with the first.
    for (const auto& c : FPersistance->Commandes)
        EXPECT_TRUE(autre->TraiterCommandeModification(c.Identifiant, TPersistanceParametresFactice::Dictionnaire(c)));
    EXPECT_TRUE(autre->ExportAutoSQL().Actif);
    EXPECT_EQ(autre->ExportAutoSQL().Format, TypeFormatSpecifiqueSQL::FSSQL_Oracle);
    EXPECT_EQ(autre->ExportAutoSQL().Heure.Valeur(), 0.5);
    EXPECT_EQ(autre->GetImportAutoASCII(12).Frequence, TypeFrequenceImportExport::FE_IntervalleRegulier);
    EXPECT_EQ(autre->GetImportAutoASCII(12).Intervalle, 3);
    // The neighbouring slot keeps its default interval of 12, which shows that the slot number in
    // the parameter names is respected.
    EXPECT_EQ(autre->GetImportAutoASCII(11).Intervalle, 12);
}

TEST_F(ParametresParametresTaches, DescriptionSQL)
{
    const TDescriptionSQL d = DecrireEnSQL(*FBloc);
    EXPECT_EQ(d.Table, QStringLiteral("ORV_PARAM_BASES_TACHES"));
    // 6 + 4 + 6 + 12 x 8 + 13 x 6 + 8 columns.
    ASSERT_EQ(d.Colonnes.size(), 198);
    // Index 16 is the first column after the opening groups of 6 + 4 + 6.
    EXPECT_TRUE(d.Colonnes[16].startsWith(QStringLiteral("EXPORAUTOMatieres_FORMAT ")));
    // Kind names cut to ten characters.
    EXPECT_EQ(d.Colonnes.filter(QStringLiteral("IMPORAUTOLiensTDOpt_ACTIF ")).size(), 1);
    // The blank after the name makes the filter match the end of the column name, and a size of 1
    // shows that shortened names do not collide.
    EXPECT_EQ(d.Colonnes.filter(QStringLiteral("EXPORAUTOCalendrier_HEURE ")).size(), 1);
    // Enumerated values are written as their names, not as numbers. Values follow the order of the
    // columns.
    EXPECT_EQ(d.Valeurs[2], QStringLiteral("EXPORTAUTOLUMEREL_FREQUENCE='FE_Fermeture'"));
    EXPECT_EQ(d.Valeurs[5], QStringLiteral("EXPORTAUTOLUMEREL_GESTIONGP='GGEP_ConservationDansListeGroupe'"));
    EXPECT_TRUE(d.Colonnes.last().startsWith(QStringLiteral("EXPORTAUTOSQL_EXTENTION ")));
}

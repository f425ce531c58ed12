// The program's automatic-export settings without an open base, and the SQL settings carried by
// the menu commands: nothing to store says why, the exports to Lumerel say they are not available
// here, and the settings go to the commands and back with the fixed time of day kept.

#include "app/mondes/echanges/ExportsAutoProgramme.h"

#include "controls/testing/MessagesEssai.h"
#include "timetable/parametres/ParametresParametresTaches.h"

#include <gtest/gtest.h>

using namespace orv;

// With no base open, storing answers its refusal as text for the caller to show, while editing
// either Lumerel export shows its own message and answers false.
TEST(ExportsAutoProgramme, SansBaseOuverte)
{
    test::TEnregistreurMessages messages;
    TEchangesMenus e;
    CompleterExportsAutoProgramme(e, [] { return static_cast<TBaseXiOV*>(nullptr); });
    // A command left empty could not be called below, so the test stops here instead of going on.
    ASSERT_TRUE(e.LireExportAuto && e.EditerExportAuto && e.EnregistrerExportAuto);
    EXPECT_EQ(e.EnregistrerExportAuto(TypeExportAuto::SQL, TParametresExportAuto()),
              std::optional<QString>(QStringLiteral("Aucune base n'est ouverte.")));
    // The refusal to store came back as a return value; the recorder is still empty because
    // nothing was shown for it.
    EXPECT_TRUE(messages.Messages.isEmpty());
    // The recorder is emptied at the start of each round, so that the count of 1 also holds for
    // the second kind.
    for (const TypeExportAuto lumerel : {TypeExportAuto::Lumerel, TypeExportAuto::LumerelHeberge}) {
        messages.Messages.clear();
        EXPECT_FALSE(e.EditerExportAuto(lumerel, TParametresExportAuto()));
        // The count is asserted because the next line reads the first message by its index.
        ASSERT_EQ(messages.Messages.size(), 1);
        EXPECT_EQ(messages.Messages[0].Message, QStringLiteral("Cette commande n'est pas disponible sur ce système."));
    }
}

TEST(ExportsAutoProgramme, LesReglagesSQLAllerEtRetour)
{
    TParametresExportAutoSQL stockes;
    stockes.Repertoire = QStringLiteral("/partage/");
    stockes.NomFichier = QStringLiteral("lycee.sql");
    stockes.Actif = true;
    stockes.Frequence = TypeFrequenceImportExport::FE_Enregistrement;
    stockes.Heure = 0.75;
    stockes.Intervalle = 6;
    stockes.Format = TypeFormatSpecifiqueSQL::FSSQL_Oracle;
    const TParametresExportAuto v = ExportAutoDepuisSQL(stockes);
    EXPECT_EQ(v.Repertoire, stockes.Repertoire);
    EXPECT_EQ(v.NomFichier, stockes.NomFichier);
    // The commands carry the dialect and the moment as plain integers: FSSQL_Oracle goes out as 2
    // and FE_Enregistrement as 1.
    EXPECT_EQ(v.Format, 2);
    EXPECT_EQ(v.Frequence, 1);
    const TParametresExportAutoSQL r = SQLDepuisExportAuto(v, stockes);
    EXPECT_EQ(r.Repertoire, stockes.Repertoire);
    EXPECT_EQ(r.NomFichier, stockes.NomFichier);
    EXPECT_TRUE(r.Actif);
    EXPECT_EQ(r.Frequence, stockes.Frequence);
    EXPECT_EQ(r.Format, stockes.Format);
    // The carried values have no time of day, so 0.75 can come back only from stockes.
    EXPECT_EQ(double(r.Heure), 0.75);
    EXPECT_EQ(r.Intervalle, 6);
    // Values no dialect or moment has keep the stored ones.
    TParametresExportAuto hors = v;
    // One value lies above the dialects and the other below the moments; the result falls back to
    // Oracle and FE_Enregistrement.
    hors.Format = 7;
    hors.Frequence = -1;
    const TParametresExportAutoSQL h = SQLDepuisExportAuto(hors, stockes);
    EXPECT_EQ(h.Format, stockes.Format);
    EXPECT_EQ(h.Frequence, stockes.Frequence);
}

TEST(ExportsAutoProgramme, LesReglagesLumerelAllerEtRetour)
{
    TParametresExportAutoLumerel stockes;
    stockes.Repertoire = QStringLiteral("/lumerel/");
    stockes.Actif = true;
    stockes.Frequence = TypeFrequenceImportExport::FE_Fermeture;
    stockes.Heure = 0.25;
    stockes.Intervalle = 3;
    stockes.GestionGroupe = TypeGestionGroupeExportVersLumerel::GGEP_Suppression;
    // The hosting number is passed beside the settings, as their structure does not carry it.
    TParametresExportAuto v = ExportAutoDepuisLumerel(stockes, QStringLiteral("h42"));
    EXPECT_EQ(v.NumeroHebergement, QStringLiteral("h42"));
    EXPECT_EQ(v.Options, 0);
    // GGEP_Suppression went out as 0, so 1 has to come back as the other choice; the same goes for
    // the moment, FE_Fermeture becoming FE_Enregistrement.
    v.Options = 1;
    v.Frequence = 1;
    const TParametresExportAutoLumerel p = LumerelDepuisExportAuto(v, stockes);
    EXPECT_EQ(p.GestionGroupe, TypeGestionGroupeExportVersLumerel::GGEP_ConservationDansListeGroupe);
    EXPECT_EQ(p.Frequence, TypeFrequenceImportExport::FE_Enregistrement);
    EXPECT_DOUBLE_EQ(double(p.Heure), 0.25);
    EXPECT_EQ(p.Repertoire, QStringLiteral("/lumerel/"));
    // A value the settings cannot hold leaves the stored one.
    v.Options = 7;
    v.Frequence = 9;
    const TParametresExportAutoLumerel q = LumerelDepuisExportAuto(v, stockes);
    // The fallback is stockes and not the previous result p: GGEP_Suppression and FE_Fermeture
    // return, although p held other values.
    EXPECT_EQ(q.GestionGroupe, stockes.GestionGroupe);
    EXPECT_EQ(q.Frequence, stockes.Frequence);
}

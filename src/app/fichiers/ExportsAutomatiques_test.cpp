// The automatic exports: every registered exporter runs in the kinds' order with the frequency
// asked, and one that fails is journalled without stopping those after it.

#include "app/fichiers/ExportsAutomatiques.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/JournauxEssai.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orv;

namespace {

// Records each call as "kind:frequency" in the test's list, and raises when told to.
class TExportateurEnregistreur : public IExportateurAutomatique
{
public:
    // Chooses which catch branch of the run is exercised: the program's own Exception, a
    // std::exception, or none.
    enum class TEchec { Aucun, Exception, Standard };
    TExportateurEnregistreur(QStringList& AAppels, QString ANom, TEchec AEchec = TEchec::Aucun)
        : FAppels(AAppels), FNom(std::move(ANom)), FEchec(AEchec)
    {
    }
    void ExporterAutomatiquement(int32_t AFrequence) override
    {
        // Recorded before anything is raised, so a failing exporter still shows in the list, as
        // "sql:1".
        FAppels << FNom + QLatin1Char(':') + QString::number(AFrequence);
        if (FEchec == TEchec::Exception)
            throw Exception(QStringLiteral("dossier d'export introuvable"));
        if (FEchec == TEchec::Standard)
            throw std::runtime_error("disque plein");
    }

private:
    // The list belongs to the test and must outlive the exporter; the tests declare it before the
    // TExportsAutomatiques that owns the exporters, so it is destroyed after them.
    QStringList& FAppels;
    QString FNom;
    TEchec FEchec;
};

} // namespace

TEST(ExportsAutomatiques, SansExportateurRienNeSePasse)
{
    test::TJournauxInstallesEssai journaux;
    TExportsAutomatiques exports;
    exports.ExecuterExportsAutomatiques(FrequenceExportEnregistrement);
    exports.ExecuterExportsAutomatiques(FrequenceExportFermeture);
    // An empty slot is skipped quietly; it does not count as a failure to journal.
    EXPECT_TRUE(journaux->Traces.isEmpty());
}

// Registered out of order, they run in the kinds' order; a withdrawn one no longer runs.
TEST(ExportsAutomatiques, DansLOrdreDesTypesAvecLaFrequence)
{
    test::TJournauxInstallesEssai journaux;
    QStringList appels;
    TExportsAutomatiques exports;
    // Registration starts with the last kind and puts SQL third, so a run in registration order
    // would give "ical:0" first and fail the comparison.
    exports.Enregistrer(TypeExportAutomatique::CalendriersIcal, FairePossede<TExportateurEnregistreur>(appels, "ical"));
    exports.Enregistrer(TypeExportAutomatique::ImportsTousTypes, FairePossede<TExportateurEnregistreur>(appels, "imports"));
    exports.Enregistrer(TypeExportAutomatique::SQL, FairePossede<TExportateurEnregistreur>(appels, "sql"));
    exports.Enregistrer(TypeExportAutomatique::ExportsTousTypes, FairePossede<TExportateurEnregistreur>(appels, "exports"));
    exports.Enregistrer(TypeExportAutomatique::Lumerel, FairePossede<TExportateurEnregistreur>(appels, "lumerel"));
    exports.ExecuterExportsAutomatiques(FrequenceExportFermeture);
    EXPECT_EQ(appels, QStringList({"sql:0", "lumerel:0", "exports:0", "imports:0", "ical:0"}));

    appels.clear();
    // A null exporter empties slot 1; the loop passes over it and the other four keep their places
    // and their order.
    exports.Enregistrer(TypeExportAutomatique::Lumerel, nullptr);
    EXPECT_FALSE(exports.EstEnregistre(TypeExportAutomatique::Lumerel));
    exports.ExecuterExportsAutomatiques(FrequenceExportEnregistrement);
    EXPECT_EQ(appels, QStringList({"sql:1", "exports:1", "imports:1", "ical:1"}));
    // Nine exporter calls were made in the two runs, five and then four; none raised, so no trace
    // is expected.
    EXPECT_TRUE(journaux->Traces.isEmpty());
}

// Whatever an exporter raises, it is journalled with its cause and the next ones still run.
TEST(ExportsAutomatiques, UnEchecEstJournaliseEtLesSuivantsTournent)
{
    using TEchec = TExportateurEnregistreur::TEchec;
    // Pairs a way of failing with the text that must reach the journal, one case for Message() and
    // one for what().
    struct TCas
    {
        TEchec Echec;
        const char* Cause;
    };
    const TCas cas[] = {{TEchec::Exception, "dossier d'export introuvable"}, {TEchec::Standard, "disque plein"}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Cause);
        // Journal, list and exporters are made anew for each case; shared ones would carry the
        // first case's call and trace into the second and break the exact counts below.
        test::TJournauxInstallesEssai journaux;
        QStringList appels;
        TExportsAutomatiques exports;
        exports.Enregistrer(TypeExportAutomatique::SQL, FairePossede<TExportateurEnregistreur>(appels, "sql", c.Echec));
        // The failing exporter sits in the first slot and this one in the last, with three empty
        // slots between, so its call proves that the loop went through to the end.
        exports.Enregistrer(TypeExportAutomatique::CalendriersIcal, FairePossede<TExportateurEnregistreur>(appels, "ical"));
        // The failure has to stay inside the run: a save or a close calls this method and would be
        // interrupted by an exception getting out.
        EXPECT_NO_THROW(exports.ExecuterExportsAutomatiques(FrequenceExportEnregistrement));
        EXPECT_EQ(appels, QStringList({"sql:1", "ical:1"}));
        // Fatal on purpose: the checks below read front(), which is not valid on an empty list.
        ASSERT_EQ(journaux->Traces.size(), 1);
        // The name comes from NomType for the failing kind; the exporter's own name, "sql", is in
        // lower case and would not match.
        EXPECT_TRUE(journaux->Traces.front().contains(QStringLiteral("SQL")));
        EXPECT_TRUE(journaux->Traces.front().contains(QString::fromUtf8(c.Cause))) << journaux->Traces.front().toStdString();
    }
}

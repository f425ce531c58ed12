// The report written as the tests run, event by event: the elements a case gets in the order
// they were first set, an empty message kept, the cases and suites left open by their events
// closed where they started, a suite started after the outermost one ended placed inside it,
// and the file read back through the binding.

#include "selftest/rapport/RapportNUnitEnCours.h"

#include "selftest/rapport/NUnitResults.h"

#include <gtest/gtest.h>

#include <QDomDocument>

#include <functional>

namespace orv {
namespace {

// The root tag put before a case's expected text; arg fills the markers in the order not-run,
// failures, total. It ends open, so it suits a root with children: the childless one, closed with
// a slash, is spelled out in the table.
const QString Racine = QStringLiteral(R"(<?xml version="1.0"?><test-results name="T" date="05/03/2024" time="14:07:09" not-run="%1" failures="%2" total="%3">)");

TEST(RapportNUnitEnCours, LesEvenementsDonnentLeFichier)
{
    struct TCas
    {
        const char* Quoi;
        std::function<void(TRapportNUnitEnCours&)> Evenements;
        // Used in the expected text alone: the report counts these through AjouterNonExecute,
        // whereas the failures and the total are handed to Terminer.
        uint32_t NonExecutes;
        uint32_t Echecs;
        uint32_t Total;
        const char* Attendu;
    };
    // std::ref keeps the returned value a reference to the report's own case; returning r.Cas()
    // from a lambda with a deduced type would give a copy, and what the events set on it would not
    // reach the file.
    const auto cas = [](TRapportNUnitEnCours& r, const char* ANom) {
        r.OuvrirCas(QString::fromUtf8(ANom));
        return std::ref(r.Cas());
    };
    const TCas table[] = {
        {"nothing run", [](TRapportNUnitEnCours&) {}, 0, 0, 0,
         R"(<?xml version="1.0"?><test-results name="T" date="05/03/2024" time="14:07:09" not-run="0" failures="0" total="0"/>)"},
        {"an empty suite",
         [](TRapportNUnitEnCours& r) {
             r.OuvrirSuite(QStringLiteral("Vide"), QString());
             r.FermerSuite(QStringLiteral("0"));
         },
         0, 0, 0, R"(<test-suite success="True" name="Vide" time="0"/></test-results>)"},
        {"a failure with its stack, then a second failure",
         [&](TRapportNUnitEnCours& r) {
             r.OuvrirSuite(QStringLiteral("S"), QStringLiteral("une\nremarque"));
             TCasNUnitEnCours& c = cas(r, "a");
             c.Succes = QStringLiteral("False");
             c.MessageEchec = QStringLiteral("un ");
             c.PileEchec = QStringLiteral("pile");
             // The message must already be set to be dereferenced; "un " becomes "un deux ", its
             // last space kept, under the one failure element.
             c.MessageEchec = *c.MessageEchec + QStringLiteral("deux ");
             c.Temps = QStringLiteral("0.015");
             r.FermerCas();
             // Marks the suites open at this moment, here S, so it comes before FermerSuite; the
             // case's own success is set apart.
             r.MarquerSuitesEnEchec();
             r.FermerSuite(QStringLiteral("1"));
         },
         0, 1, 1,
         "<test-suite success=\"False\" name=\"S\" time=\"1\" description=\"une&#10;remarque\"><results>"
         R"(<test-case name="a" executed="True" success="False" time="0.015"><failure><message>un deux </message>)"
         "<stack-trace>pile</stack-trace></failure></test-case></results></test-suite></test-results>"},
        {"a reason, then a failure, then an empty error message",
         [&](TRapportNUnitEnCours& r) {
             r.OuvrirSuite(QStringLiteral("S"), QString());
             TCasNUnitEnCours& c = cas(r, "a");
             c.Execute = QStringLiteral("False");
             c.SetMessageRaison(QStringLiteral("à écrire"));
             r.AjouterNonExecute();
             c.Succes = QStringLiteral("False");
             // A message set to an empty text differs from one never set: the first gives a
             // failure element with an empty message, the second no failure element.
             c.MessageEchec = QString();
             r.FermerCas();
         },
         1, 1, 1,
         R"(<test-suite success="True" name="S"><results><test-case name="a" executed="False" success="False">)"
         "<reason><message>à écrire</message></reason><failure><message></message></failure></test-case>"
         "</results></test-suite></test-results>"},
        {"cases and suites left open, a suite after the outermost one ended",
         [&](TRapportNUnitEnCours& r) {
             r.OuvrirSuite(QStringLiteral("Haut"), QString());
             r.OuvrirSuite(QStringLiteral("Bas"), QString());
             cas(r, "a");
             // Opening b closes a, which had no FermerCas. get() is needed to reach a member
             // through the std::reference_wrapper.
             cas(r, "b").get().MessageEchec = QStringLiteral("<&>");
             r.MarquerSuitesEnEchec();
             r.FermerSuite(QStringLiteral("2"));
             r.FermerSuite(QStringLiteral("3"));
             // Haut has had its FermerSuite, yet Après comes out inside its results, with success
             // True as it was not open when the suites were marked; Terminer closes it and c.
             r.OuvrirSuite(QStringLiteral("Après"), QString());
             cas(r, "c");
         },
         0, 0, 3,
         R"(<test-suite success="False" name="Haut" time="3"><results><test-suite success="False" name="Bas" time="2">)"
         R"(<results><test-case name="a" executed="True"/><test-case name="b" executed="True"><failure>)"
         R"(<message>&lt;&amp;&gt;</message></failure></test-case></results></test-suite>)"
         R"(<test-suite success="True" name="Après"><results><test-case name="c" executed="True"/></results>)"
         "</test-suite></results></test-suite></test-results>"},
    };
    for (const TCas& c : table) {
        TRapportNUnitEnCours rapport(QStringLiteral("T"), QStringLiteral("05/03/2024"), QStringLiteral("14:07:09"));
        c.Evenements(rapport);
        const QByteArray octets = rapport.Terminer(c.Echecs, c.Total);
        QString attendu = QString::fromUtf8(c.Attendu);
        if (!attendu.startsWith(QStringLiteral("<?xml")))
            attendu.prepend(Racine.arg(c.NonExecutes).arg(c.Echecs).arg(c.Total));
        EXPECT_EQ(QString::fromUtf8(octets), attendu) << c.Quoi;
        QDomDocument relu;
        EXPECT_TRUE(relu.setContent(octets)) << c.Quoi;
        // Read through the binding, the total must come back as the number given to Terminer, for
        // instance 3 in the last case.
        EXPECT_EQ(GetTestResults(relu).Total(), c.Total) << c.Quoi;
    }
}

} // namespace
} // namespace orv

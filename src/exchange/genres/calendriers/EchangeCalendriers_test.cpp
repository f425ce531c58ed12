// The calendars' export and import over bases built in the test, with the real calendar service:
// the lines of a calendar's filled periods, the periods a run of lines fills, the sixth line of a
// calendar refused, and a base's calendars exported then imported into another base.

#include "domain/referentiel/Calendrier.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/genres/calendriers/ExportCalendrier.h"
#include "exchange/genres/calendriers/ImportCalendrier.h"
#include "exchange/genres/calendriers/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/base/CodesErreurImportOV.h"
#include "exchange/ov/recherche/RechercheCalendriers.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/rapport/EntitePourRapport.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "exchange/testing/RapportErreursEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/MethodesDomaine.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv {
namespace {

class Calendriers : public ::testing::Test
{
protected:
    // Runs before each test of the fixture, so the module's start-up is called several times in
    // one process and has to bear it.
    void SetUp() override { InitialiserModule_exchange_genres_calendriers(); }
};

TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin)
{
    // Both ends belong to the interval: Semaines(1, 20) is written "[1..20]" in the expected
    // lines.
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// A calendar of that name with those periods (label and weeks), the others empty.
uint32_t Calendrier(test::TBaseImportOVEssai& B, const QString& ANom,
                    const std::vector<std::pair<QString, TypeDomaine>>& APeriodes)
{
    // Finds the calendar if the name exists, so the helper also serves to overwrite one.
    const uint32_t n = TrouverOuCreerCalendrier(B.Contexte(), ANom).Numero;
    TypeCalendrier c = B.Base->XiCalendrier()->Get(n);
    // All five periods are assigned, the ones not given being emptied, so nothing of an earlier
    // content stays. Entries of APeriodes past the fifth are ignored.
    for (size_t i = 0; i < 5; ++i) {
        c.LibPeriodes[i] = i < APeriodes.size() ? APeriodes[i].first : QString();
        c.Calendrier[i] = i < APeriodes.size() ? APeriodes[i].second : TypeDomaine();
    }
    // c is a copy of the article; without this call the base would keep the old periods.
    B.Base->XiCalendrier()->ModifierCS(n, c);
    return n;
}

// The calendar's periods "label weeks", the five of them.
QStringList Periodes(test::TBaseImportOVEssai& B, const QString& ANom)
{
    // Searches without creating, so that reading the result does not alter the base under test.
    const uint32_t n = TrouverCalendrier(*B.Base, ANom);
    // An absent calendar gives an empty list, which differs from an existing calendar without
    // weeks, whose list has five entries "[]".
    if (n == 0)
        return {};
    const TypeCalendrier c = B.Base->XiCalendrier()->Get(n);
    QStringList periodes;
    // Trimming removes the space left by an empty label: label S1 with weeks 1 to 20 gives "S1
    // [1..20]", a blank period just "[]".
    for (size_t i = 0; i < 5; ++i)
        periodes << (c.LibPeriodes[i] + QLatin1Char(' ') +
                     TMethodesDomaine::ToStrDomaine(c.Calendrier[i], false, B.Base->ParametresTemps()->PremiereDate()))
                        .trimmed();
    return periodes;
}

// Runs a whole export of the base and returns its lines as recorded by the target.
std::vector<QStringList> Exporter(test::TBaseImportOVEssai& B)
{
    Possede<TExportCalendrier> exp = Creer<TExportCalendrier>();
    exp->SetXiBase(B.Base);
    exp->SetNombreTuple(-1);
    test::TCibleExportEnregistreuse cible;
    // The order in which the fields are added is the order of the cells, on which the tests rely:
    // 0 the number, 1 the calendar, 2 the label, 3 the weeks.
    TCorrespondanceExport correspondance(QStringLiteral("Calendrier"));
    for (const char* nom : {"NUMERO", "NOM", "PERIODE", "DOMAINE"})
        correspondance.AjouterChampAExporter(exp->GetChampParPath(QString::fromLatin1(nom)));
    exp->LancerExport(cible, correspondance, nullptr, nullptr);
    return cible.Lignes;
}

// What one import run reports, gathered so that a case can be compared value by value.
struct TResultatImport
{
    // The value LancerImport returns; the tests expect it to leave out refused lines.
    int32_t Lues = 0;
    std::vector<TypeCodeValidationImportExport> Codes;
    int32_t Calendriers = 0;
    int32_t PeriodesCreees = 0;
    int32_t PeriodesModifiees = 0;
};

// Runs a whole import with a new importer, so no position or previous name carries over from an
// earlier call.
TResultatImport Importer(test::TBaseImportOVEssai& B, const QStringList& AColonnes, const std::vector<QStringList>& ALignes)
{
    Possede<TImportCalendrier> imp = Creer<TImportCalendrier>();
    imp->SetXiBase(B.Base);
    TCorrespondanceImport correspondance(true);
    // One string serves as the column's title and as the field's reference name, so AColonnes must
    // hold names declared by the importer, such as NOM.
    for (const QString& colonne : AColonnes)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(AColonnes, ALignes);
    test::TRapportErreursEssai rapport;
    TResultatImport r;
    r.Lues = imp->LancerImport(source, correspondance, rapport.Handler());
    // The general code of a refused line is dropped; what stays is the code giving the reason, the
    // one the cases list.
    for (const TypeCodeValidationImportExport c : rapport.Codes())
        if (c != CodeIETupleRefuse)
            r.Codes.push_back(c);
    // The report may have no entry for a kind of entity; that is read as a count of 0.
    const TEntitePourRapport* calendriers = imp->EntiteRapport(cles_rapport::Calendrier);
    r.Calendriers = calendriers ? calendriers->NbCreation() : 0;
    const TEntitePourRapport* periodes = imp->EntiteRapport(cles_rapport::Periode);
    r.PeriodesCreees = periodes ? periodes->NbCreation() : 0;
    r.PeriodesModifiees = periodes ? periodes->NbModification() : 0;
    return r;
}

TEST_F(Calendriers, UneLigneParPeriodeRemplie)
{
    test::TBaseImportOVEssai B;
    // Periods 1 and 3 filled, 2 empty: two periods counted, the first two written.
    Calendrier(B, u"Semestres"_qs, {{u"S1"_qs, Semaines(1, 20)}, {u"Vide"_qs, {}}, {u"S2"_qs, Semaines(21, 40)}});
    // Created between the two others, so that its number falls between theirs and the export has
    // to step over it.
    Calendrier(B, u"Sans semaine"_qs, {});
    Calendrier(B, u"Annuel"_qs, {{u"Année"_qs, Semaines(1, 40)}});
    // Other calendars of the test base are filtered out, so the count of lines depends on these
    // three names alone.
    std::vector<QStringList> lignes;
    for (const QStringList& l : Exporter(B))
        if (l[1] == u"Semestres" || l[1] == u"Sans semaine" || l[1] == u"Annuel")
            lignes.push_back(l);
    ASSERT_EQ(lignes.size(), 3u);
    // The rank depends on what else the base holds, so it is read from the first line: "2.1" gives
    // "2", and Annuel is then expected at "4.1".
    const QString numeroSemestres = lignes[0][0].section(u'.', 0, 0);
    EXPECT_EQ(lignes[0], (QStringList{numeroSemestres + u".1"_qs, u"Semestres"_qs, u"S1"_qs, u"[1..20]"_qs}));
    EXPECT_EQ(lignes[1], (QStringList{numeroSemestres + u".2"_qs, u"Semestres"_qs, u"Vide"_qs, u"[]"_qs}));
    // The calendar without weeks writes nothing, yet keeps its rank in the numbering.
    EXPECT_EQ(lignes[2][0], QString::number(numeroSemestres.toInt() + 2) + u".1"_qs);
    EXPECT_EQ(lignes[2][1], u"Annuel"_qs);
}

// One row of the import table. The rows are filled by position, so the order of the fields must
// match the rows, above all the three counts, which the compiler cannot tell apart.
struct TCasImportCalendrier
{
    const char* Nom;
    // Prepares the base before the import; nullptr leaves it as built.
    std::function<void(test::TBaseImportOVEssai&)> Base;
    std::vector<QStringList> Lignes;
    std::vector<TypeCodeValidationImportExport> Codes;
    int32_t Calendriers;
    int32_t PeriodesCreees;
    int32_t PeriodesModifiees;
    // The five periods expected of the calendar Semestres after the import, in the form given by
    // Periodes.
    QStringList Semestres;
};

TEST_F(Calendriers, LesLignesRemplissentLesPeriodesDansLOrdre)
{
    // The starting point shared by the cases on an existing calendar: periods 1 and 2 filled, 3 to
    // 5 empty.
    const auto semestres = [](test::TBaseImportOVEssai& B) {
        Calendrier(B, u"Semestres"_qs, {{u"S1"_qs, Semaines(1, 20)}, {u"S2"_qs, Semaines(21, 40)}});
    };
    // In the case of two runs, T1 replaces S1 at position 0, Annuel is created with one period,
    // then Semestres comes back and starts again at position 0, where T2 replaces T1: one calendar
    // and one period created, two periods modified, S2 untouched. In the last case P1 to P5 take
    // positions 0 to 4 and P6, at 5, is refused.
    const std::vector<TCasImportCalendrier> cas{
        {"un calendrier absent créé, ses périodes dans l'ordre",
         nullptr,
         {{"Semestres", "S1", "1..20"}, {"Semestres", "S2", "[21..40]"}},
         {},
         1, 2, 0,
         {"S1 [1..20]", "S2 [21..40]", "[]", "[]", "[]"}},
        {"les mêmes lignes sur le calendrier ne changent rien",
         semestres,
         {{"Semestres", "S1", "1..20"}, {"Semestres", "S2", "21..40"}},
         {},
         0, 0, 0,
         {"S1 [1..20]", "S2 [21..40]", "[]", "[]", "[]"}},
        {"de nouvelles semaines sous le même libellé : la période modifiée",
         semestres,
         {{"Semestres", "S1", "1..18"}},
         {},
         0, 0, 1,
         {"S1 [1..18]", "S2 [21..40]", "[]", "[]", "[]"}},
        {"deux suites de lignes d'un calendrier : chacune part de sa première période",
         semestres,
         {{"Semestres", "T1", "1..10"}, {"Annuel", "A", "1..40"}, {"Semestres", "T2", "11..20"}},
         {},
         1, 1, 2,
         {"T2 [11..20]", "S2 [21..40]", "[]", "[]", "[]"}},
        {"une sixième ligne consécutive refusée, le calendrier garde ses cinq périodes",
         nullptr,
         {{"Semestres", "P1", "1"},
          {"Semestres", "P2", "2"},
          {"Semestres", "P3", "3"},
          {"Semestres", "P4", "4"},
          {"Semestres", "P5", "5"},
          {"Semestres", "P6", "6"}},
         {CodeImportPeriodeImpossible},
         1, 5, 0,
         {"P1 [1]", "P2 [2]", "P3 [3]", "P4 [4]", "P5 [5]"}},
    };
    for (const TCasImportCalendrier& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Built inside the loop, so each case starts from its own base and the former one is gone
        // before the next is made.
        test::TBaseImportOVEssai B;
        if (c.Base)
            c.Base(B);
        const TResultatImport r = Importer(B, {u"NOM"_qs, u"PERIODE"_qs, u"DOMAINE"_qs}, c.Lignes);
        EXPECT_EQ(r.Codes, c.Codes);
        // Counts on one reason code per refused line: six lines with one code give 5.
        EXPECT_EQ(r.Lues, int32_t(c.Lignes.size() - c.Codes.size()));
        EXPECT_EQ(r.Calendriers, c.Calendriers);
        EXPECT_EQ(r.PeriodesCreees, c.PeriodesCreees);
        EXPECT_EQ(r.PeriodesModifiees, c.PeriodesModifiees);
        EXPECT_EQ(Periodes(B, u"Semestres"_qs), c.Semestres);
    }
}

TEST_F(Calendriers, ExportesPuisImportesDansUneAutreBase)
{
    // One test base at a time: the first one's lines and periods kept, then the second made.
    std::vector<QStringList> lignes;
    // Declared outside the block because they must outlive the source base.
    QStringList semestres, trimestres;
    {
        test::TBaseImportOVEssai source;
        Calendrier(source, u"Semestres"_qs, {{u"S1"_qs, Semaines(1, 20)}, {u"S2"_qs, Semaines(21, 40)}});
        Calendrier(source, u"Trimestres"_qs,
                   {{u"T1"_qs, Semaines(1, 13)}, {u"T2"_qs, Semaines(14, 26)}, {u"T3"_qs, Semaines(27, 40)}});
        // The number is cut off: the importer has no field for it, and the remaining cells match
        // the columns NOM, PERIODE and DOMAINE passed below.
        for (const QStringList& l : Exporter(source))
            lignes.push_back(l.mid(1));
        semestres = Periodes(source, u"Semestres"_qs);
        trimestres = Periodes(source, u"Trimestres"_qs);
    }
    // Checks one known value first, so that the comparisons at the end cannot succeed on a source
    // whose periods were never filled.
    ASSERT_EQ(trimestres[2], u"T3 [27..40]"_qs);

    test::TBaseImportOVEssai cible;
    // Every exported line goes in, any other calendar of the source included, and none may be
    // refused.
    const TResultatImport r = Importer(cible, {u"NOM"_qs, u"PERIODE"_qs, u"DOMAINE"_qs}, lignes);
    EXPECT_TRUE(r.Codes.empty());
    EXPECT_EQ(r.Lues, int32_t(lignes.size()));
    // Labels, weeks and positions must all agree, since the lists are compared in order.
    EXPECT_EQ(Periodes(cible, u"Semestres"_qs), semestres);
    EXPECT_EQ(Periodes(cible, u"Trimestres"_qs), trimestres);
}

} // namespace
} // namespace orv

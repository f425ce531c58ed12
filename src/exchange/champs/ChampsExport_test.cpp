/*
 * Checks the texts that export fields write into a QVariant, mostly through one table of cases.
 * Each case pairs a factory for a new field with a layout and the texts expected from successive
 * GetAs calls, which shows whether a list field moves on between calls. A second test covers what
 * a reset leaves and how a native format treats the output variable.
 */
#include "exchange/champs/ChampExportBoolean.h"
#include "exchange/champs/ChampExportDate.h"
#include "exchange/champs/ChampExportDouble.h"
#include "exchange/champs/ChampExportDuree.h"
#include "exchange/champs/ChampExportInteger.h"
#include "exchange/champs/ChampExportListe.h"
#include "exchange/champs/ChampExportSexe.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using Disposition = TypeFormatExportListe;

// Builds a duration from a count of minutes, so that a case can state 75 and expect "1h15", or
// "1,25" as decimal hours.
TypeDuree DureeEnMinutes(int64_t AMinutes)
{
    TypeDuree d;
    d.DefinirEnUnites(TypeDuree::MinutesParJour, AMinutes);
    return d;
}

// One row of the table. The number of expected texts also sets how many times GetAs is called, and
// the two flags come last with defaults so that a row without special settings can leave them out.
struct CasExport
{
    const char* Cas;
    std::function<Possede<TChampExport>()> Fabrique;
    Disposition Option;
    // The texts of successive GetAs.
    QStringList Attendus;
    bool DureeEnDecimal = false;
    // Exports with French settings whose decimal separator is changed to a point.
    bool ReglagesPoint = false;
};

// Returns a factory, not a field, so that the field is created only when the loop reaches its
// case. T has to be written at the call, since it cannot be deduced from a lambda or from {}.
template <class T>
std::function<Possede<TChampExport>()> ChampExporte(std::function<void(T&)> AValeur)
{
    return [AValeur]() -> Possede<TChampExport> {
        Possede<T> champ = Creer<T>(QStringLiteral("CHAMP"), QStringLiteral("Champ"), false);
        // Starts from the reset state, so a case without a setter shows what InitialiserValeur
        // leaves.
        champ->InitialiserValeur();
        // Passing {} gives a std::function without target; calling it would throw
        // std::bad_function_call.
        if (AValeur)
            AValeur(*champ);
        return Possede<TChampExport>(std::move(champ));
    };
}

auto ValeursListe(QStringList AValeurs, int32_t AIndex = 0)
{
    // Captures by copy, because the parameters are gone by the time the factory calls this lambda.
    return [AValeurs, AIndex](TChampExportListe& c) {
        for (const QString& v : AValeurs)
            c.Val().Ajouter(v);
        // Set after the values are added; the cases use 0 for the first value, 1 to start from the
        // second and -1 for no current value.
        c.SetCurrentIndex(AIndex);
    };
}

TEST(ChampsExport, ValuesAndLayoutsToTexts)
{
    // The list cases show two behaviours. Value by value or line by line, each call gives the
    // value at the current index and moves on, with an empty text after the last. In one cell, the
    // whole list is joined with the separator and a blank, and a second call gives it again.
    // TChampExportListeSimple joins even for tfelValeurUnique.
    const CasExport cas[] = {
        {"entier", ChampExporte<TChampExportInteger>([](auto& c) { c.SetVal(-42); }), Disposition::tfelValeurUnique, {"-42"}},
        {"chaîne", ChampExporte<TChampExportString>([](auto& c) { c.SetVal(QStringLiteral(" a;b ")); }),
         Disposition::tfelValeurUnique, {" a;b "}},
        {"réel", ChampExporte<TChampExportDouble>([](auto& c) { c.SetVal(1234.5); }), Disposition::tfelValeurUnique, {"1234,50"}},
        {"réel, réglages à point", ChampExporte<TChampExportDouble>([](auto& c) { c.SetVal(1234.5); }),
         Disposition::tfelValeurUnique, {"1234.50"}, false, true},
        {"réel par défaut", ChampExporte<TChampExportDouble>({}), Disposition::tfelValeurUnique, {"0,00"}},
        {"date 0", ChampExporte<TChampExportDate>({}), Disposition::tfelValeurUnique, {""}},
        {"date", ChampExporte<TChampExportDate>([](auto& c) { c.SetVal(EncodeDate(2024, 2, 1) + 0.5); }),
         Disposition::tfelValeurUnique, {"01/02/2024"}},
        {"durée", ChampExporte<TChampExportDuree>([](auto& c) { c.SetVal(DureeEnMinutes(75)); }), Disposition::tfelValeurUnique, {"1h15"}},
        {"durée en décimal", ChampExporte<TChampExportDuree>([](auto& c) { c.SetVal(DureeEnMinutes(75)); }), Disposition::tfelValeurUnique,
         {"1,25"}, true},
        {"durée nulle", ChampExporte<TChampExportDuree>({}), Disposition::tfelValeurUnique, {"0h00"}},
        {"booléen sans valeur", ChampExporte<TChampExportBoolean>({}), Disposition::tfelValeurUnique, {""}},
        {"booléen vrai", ChampExporte<TChampExportBoolean>([](auto& c) { c.SetVal(true); }), Disposition::tfelValeurUnique, {"O"}},
        {"booléen faux", ChampExporte<TChampExportBoolean>([](auto& c) { c.SetVal(false); }), Disposition::tfelValeurUnique, {"N"}},
        {"sexe féminin", ChampExporte<TChampExportSexe>([](auto& c) { c.SetValeur(true); }), Disposition::tfelValeurUnique, {"F"}},
        {"sexe masculin", ChampExporte<TChampExportSexe>([](auto& c) { c.SetValeur(false); }), Disposition::tfelValeurUnique, {"M"}},
        {"liste en une cellule", ChampExporte<TChampExportListe>(ValeursListe({"a", "b"})), Disposition::tfelEnListe, {"a, b", "a, b"}},
        {"liste en une cellule, vides compris", ChampExporte<TChampExportListe>(ValeursListe({"", "b", ""})), Disposition::tfelUneParColonne,
         {", b, "}},
        {"liste valeur par valeur", ChampExporte<TChampExportListe>(ValeursListe({"a", "b"})), Disposition::tfelValeurUnique,
         {"a", "b", ""}},
        {"liste ligne par ligne depuis la seconde", ChampExporte<TChampExportListe>(ValeursListe({"a", "b"}, 1)),
         Disposition::tfelUneParLigne, {"b", ""}},
        {"liste sans index", ChampExporte<TChampExportListe>(ValeursListe({"a"}, -1)), Disposition::tfelValeurUnique, {""}},
        {"liste vide", ChampExporte<TChampExportListe>({}), Disposition::tfelEnListe, {""}},
        {"liste simple", ChampExporte<TChampExportListeSimple>(ValeursListe({"a", "b"})), Disposition::tfelValeurUnique,
         {"a, b", "a, b"}},
    };
    for (const CasExport& c : cas) {
        TOptionsFormatImportExport options;
        options.SetOptionListe(c.Option);
        options.SetSeparateurListe(QLatin1Char(','));
        options.SetDureeEnDecimal(c.DureeEnDecimal);
        if (c.ReglagesPoint) {
            TFormatSettings point = FormatSettingsFrancais();
            point.DecimalSeparator = QLatin1Char('.');
            options.SetReglagesFormat(point);
        }
        Possede<TChampExport> champ = c.Fabrique();
        QStringList textes;
        // The same field is read without a reset in between: the texts "a", "b" and "" come from
        // three calls on one list of two values.
        for (qsizetype i = 0; i < c.Attendus.size(); ++i) {
            QVariant valeur;
            champ->GetAs(options, valeur);
            textes << valeur.toString();
        }
        // The rows share this one assertion, so the label is what tells which of them failed.
        EXPECT_EQ(textes, c.Attendus) << c.Cas;
    }
}

TEST(ChampsExport, ResetsAndOtherFormats)
{
    TOptionsFormatImportExport options;
    TChampExportBoolean booleen(QStringLiteral("ACTIF"), QStringLiteral("Actif"), false);
    booleen.SetVal(true);
    booleen.InitialiserValeur();
    QVariant valeur;
    booleen.GetAs(options, valeur);
    // Empty and not "N": the reset takes the field back to having no value, which differs from
    // false.
    EXPECT_EQ(valeur.toString(), QString());

    TChampExportListe liste(QStringLiteral("L"), QStringLiteral("L"), false);
    liste.Val().Ajouter(QStringLiteral("a"));
    liste.SetCurrentIndex(0);
    liste.InitialiserValeur();
    EXPECT_EQ(liste.NombreDeValeurs(), 0);

    TOptionsFormatImportExport natif;
    natif.SetTypeFormat(TypeFormatImportExport::ieFormatNatif);
    TChampExportInteger entier(QStringLiteral("N"), QStringLiteral("N"), false);
    entier.SetVal(3);
    // Filled beforehand, so that a variable left alone can be told from one set to an empty text.
    QVariant intacte(QStringLiteral("intacte"));
    entier.GetAs(natif, intacte);
    EXPECT_EQ(intacte.toString(), QStringLiteral("intacte"));
    EXPECT_EQ(entier.GetNomColonne(), QStringLiteral("N"));
}

} // namespace
} // namespace orv

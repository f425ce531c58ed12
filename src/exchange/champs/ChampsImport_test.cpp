/*
 * Checks how the import fields turn a text into a typed value, and what they raise or correct when
 * the text does not fit. One table drives most of it: each row builds a field through a factory,
 * may put it under a composite, gives it a text through SetFrom, then compares the error class,
 * the proposed solution and the value read back by Lire. The shorter tests call the fields
 * directly for the error messages, the notion of a given value, the native format, the list
 * accessors and the objects tied to enumerated values.
 */
#include "exchange/champs/ChampImportBoolean.h"
#include "exchange/champs/ChampImportDate.h"
#include "exchange/champs/ChampImportDouble.h"
#include "exchange/champs/ChampImportDuree.h"
#include "exchange/champs/ChampImportEnumere.h"
#include "exchange/champs/ChampImportInteger.h"
#include "exchange/champs/ChampImportListe.h"
#include "exchange/champs/ChampImportListeDate.h"
#include "exchange/champs/ChampImportSalle.h"
#include "exchange/champs/ChampImportSalles.h"
#include "exchange/champs/ChampImportSexe.h"
#include "exchange/champs/ChampImportString.h"
#include "exchange/champs/ChampImportTelephone.h"
#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace orv {
namespace {

using Solution = TypeSolutionErreurImportation;

// Where the field stands: alone, or under an optional or a mandatory composite.
enum class Parent { Aucun, Optionnel, Obligatoire };

// The duration is set from a count of units and the number of such units in a day, so Minutes(75)
// is read back by Lire as "75".
TypeDuree Minutes(int64_t AMinutes)
{
    TypeDuree d;
    d.DefinirEnUnites(TypeDuree::MinutesParJour, AMinutes);
    return d;
}

// The field's value as a text: integers, reals and minutes in decimal, dates in the French
// short format (0 empty), lists joined by "|", rooms as "group|room".
QString Lire(const TChampImport& AChamp)
{
    // A dynamic_cast also matches derived classes, so the branch of a derived field has to stay
    // above the one of its base. The sex field has no branch here: it reads as "vrai" or "faux"
    // through the boolean one.
    if (const auto* c = dynamic_cast<const TChampImportInteger*>(&AChamp))
        return QString::number(c->Val());
    if (const auto* c = dynamic_cast<const TChampImportDouble*>(&AChamp))
        return QString::number(c->Val());
    if (const auto* c = dynamic_cast<const TChampImportDate*>(&AChamp))
        return c->Val() > 0 ? DateToStr(c->Val(), FormatSettingsFrancais()) : QString();
    // Rounding is needed because minutes come back as a real number; a plain truncation could turn
    // 74.999 into 74.
    if (const auto* c = dynamic_cast<const TChampImportDuree*>(&AChamp))
        return QString::number(std::lround(c->Val().EnUnitesReelles(TypeDuree::MinutesParJour)));
    if (const auto* c = dynamic_cast<const TChampImportBoolean*>(&AChamp))
        return c->Val() ? QStringLiteral("vrai") : QStringLiteral("faux");
    if (const auto* c = dynamic_cast<const TChampImportSalle*>(&AChamp))
        return c->Groupe() + QLatin1Char('|') + c->Salle();
    // Inside a pair the separator is "/" here, since "|" already stands between the rooms:
    // "<G1>S1;S2" gives "G1/S1|/S2".
    if (const auto* c = dynamic_cast<const TChampImportSalles*>(&AChamp)) {
        QStringList salles;
        for (int32_t i = 0; i < c->NbValeurs(); ++i)
            salles << c->GetGroupe(i) + QLatin1Char('/') + c->GetSalle(i);
        return salles.join(QLatin1Char('|'));
    }
    if (const auto* c = dynamic_cast<const TChampImportListe*>(&AChamp))
        return c->Valeurs().join(QLatin1Char('|'));
    if (const auto* c = dynamic_cast<const TChampImportString*>(&AChamp))
        return c->Val();
    // No row expects "?", so a field type without a branch above fails its comparison instead of
    // passing unnoticed.
    return QStringLiteral("?");
}

// One row of the table, filled by position: a new member in the middle would shift the existing
// rows. The members with a default come last, so a row for an accepted text can stop after
// Attendu, while one that sets ReglagesPoint must spell out the three before it.
struct CasImport
{
    const char* Cas;
    // A factory rather than a field, so that the field is created when its row runs and no row
    // sees a value left by another.
    std::function<Possede<TChampImport>()> Fabrique;
    const char* Texte;
    // Given to SetFrom. When false a bad text raises; when true it is replaced if a correction
    // exists, and still raises if not, as for an empty mandatory field.
    bool AutoCorrection;
    // The value after SetFrom, also when it raised.
    const char* Attendu;
    // The class of the error raised, none when the value is accepted.
    const char* Exception = nullptr;
    // Stays SEI_OK as well for an exception that carries no solution, such as the EConvertError
    // raised by "h15".
    Solution SolutionAttendue = Solution::SEI_OK;
    Parent Place = Parent::Aucun;
    // The settings write reals with a point.
    bool ReglagesPoint = false;
};

// The types of the constructor arguments must be written out by the caller, as in Champ<T, bool>:
// a parameter pack that is not last is not deduced. AReglage comes after the pack and may be left
// out.
template <class T, class... A>
std::function<Possede<TChampImport>()> Champ(A... AArguments, std::function<void(T&)> AReglage = {})
{
    // Captures by copy, because the function returned is called long after the parameters of Champ
    // are gone.
    return [=]() -> Possede<TChampImport> {
        Possede<T> champ = Creer<T>(QStringLiteral("CHAMP"), AArguments...);
        // Calling an empty std::function would throw, so a field without settings skips this step.
        if (AReglage)
            AReglage(*champ);
        return Possede<TChampImport>(std::move(champ));
    };
}

// With a default of 7, a 7 in a row's expected value shows that the default is held: "12a" gives 7
// whether it raises or is corrected. The default is set before R runs, so R can still change it.
auto Entier(bool AObligatoire, std::function<void(TChampImportInteger&)> R = {})
{
    return Champ<TChampImportInteger, bool>(AObligatoire, [R](TChampImportInteger& c) {
        c.SetValDefaut(7);
        if (R)
            R(c);
    });
}
// A length of -1 sets no limit. Chaine(false, 5) limits the maximum only, and Chaine(false, -1, 3)
// the minimum only. An empty R is passed on as it is, since Champ tests it.
auto Chaine(bool AObligatoire, int32_t AMax = -1, int32_t AMin = -1, std::function<void(TChampImportString&)> R = {})
{
    return Champ<TChampImportString, bool, int32_t, int32_t>(AObligatoire, AMax, AMin, R);
}
// This field and the ones below are built as optional, so an empty text does not meet the
// mandatory rule in their rows.
auto Reel(std::function<void(TChampImportDouble&)> R = {}) { return Champ<TChampImportDouble, bool>(false, R); }
// A corrected date out of bounds falls back to the default, not to the bound: 01/02/2024 with a
// minimum of 01/03/2024 becomes 0, read as an empty text. Spaces around a date are accepted
// without correction, unlike those around a string.
auto DateC(std::function<void(TChampImportDate&)> R = {}) { return Champ<TChampImportDate, bool>(false, R); }
// A number without a separator counts hours, so "75" is 75 x 60 = 4500 minutes while "1h15" and
// "1,25" are both 75. Correction brings a value out of bounds to the bound it crosses: with a
// maximum of 120, "3h00" (180) becomes 120. With a step of 15, "1h20" (80) becomes 75.
auto Duree(std::function<void(TChampImportDuree&)> R = {}) { return Champ<TChampImportDuree, bool>(false, R); }
// A trailing separator opens one more empty value, so "a;" holds two. Inside quotes a separator is
// plain text and a doubled quote stands for one quote. Spaces after a separator are kept in the
// value: "; c" gives " c".
auto Liste(std::function<void(TChampImportListe&)> R = {}) { return Champ<TChampImportListe, bool>(false, R); }
// Correction works value by value: an unreadable date becomes empty and keeps its place,
// "01/02/2024;xx" giving "01/02/2024|", and one past the maximum takes the maximum. Without
// correction the texts stay as read, even though an error is raised.
auto ListeDates(std::function<void(TChampImportListeDate&)> R = {})
{
    return Champ<TChampImportListeDate, bool>(false, R);
}
// The default "A" is what a refused text becomes under correction. Without correction the field
// keeps the refused text: the empty row expects "", not "A". An empty text is accepted when the
// list itself contains one.
auto Enumere(QStringList AValeurs)
{
    return Champ<TChampImportEnumere, bool>(false, [AValeurs](TChampImportEnumere& c) {
        c.SetListeValeurs(AValeurs);
        c.SetValDefaut(QStringLiteral("A"));
    });
}
// Spaces and case do not matter: " oui " and " V " are both true.
auto Booleen() { return Champ<TChampImportBoolean, bool>(false); }
auto Sexe() { return Champ<TChampImportSexe, bool>(false); }
// Spaces between digits are refused without correction and removed with it, "06 01 02" giving
// "060102". A leading "+" is accepted.
auto Telephone() { return Champ<TChampImportTelephone, bool>(false); }
// The group is written between angle brackets before the room, and both are trimmed: "<Sciences >
// Labo 2" gives the group "Sciences". Without brackets the group is empty.
auto Salle() { return Champ<TChampImportSalle, bool>(false); }
// A group applies to its own room and does not carry over to the next: in "<G1>S1;S2" the room S2
// has no group.
auto Salles() { return Champ<TChampImportSalles, bool>(false); }

// The dates in the rows are day first: "01/02/2024" is the first of February, hence before a
// minimum of K1erMars2024 and equal to a maximum of K1erFevrier2024.
const TDateTime K1erFevrier2024 = EncodeDate(2024, 2, 1);
const TDateTime K1erMars2024 = EncodeDate(2024, 3, 1);

// Every row goes through the same steps, and its Cas is printed with a failed check. The checks do
// not stop the loop, so one run reports all the rows that fail.
TEST(ChampsImport, TextsToValuesErrorsAndSolutions)
{
    // What a field holds after an error depends on the error. A number in a bad format leaves the
    // default ("12a" gives 7), whereas one out of bounds is kept ("11" above a maximum of 10 stays
    // 11). A correction replaces that 11 by the default 7. An empty mandatory field is corrected
    // only under an optional parent; alone or under a mandatory one it raises with
    // SEI_PasDeSolution, even with correction on.
    const CasImport cas[] = {
        // Integers: the empty-value rule, formats, bounds.
        {"entier vide, obligatoire sous un parent optionnel", Entier(true), "", false, "7",
         "EExceptionImportExportChaineVide", Solution::SEI_ValeurDefaut, Parent::Optionnel},
        {"entier vide, obligatoire sous un parent optionnel, corrigé", Entier(true), "", true, "7", nullptr,
         Solution::SEI_OK, Parent::Optionnel},
        {"entier vide, toujours obligatoire", Entier(true), "", true, "7",
         "EExceptionImportExportChaineObligatoireVide", Solution::SEI_PasDeSolution},
        {"entier vide, obligatoire sous un parent obligatoire", Entier(true), "", true, "7",
         "EExceptionImportExportChaineObligatoireVide", Solution::SEI_PasDeSolution, Parent::Obligatoire},
        {"entier vide, facultatif", Entier(false), "", false, "7"},
        {"entier", Entier(false), "-12", false, "-12"},
        {"entier invalide", Entier(false), "12a", false, "7", "EExceptionImportExportFormatEntier",
         Solution::SEI_ValeurDefaut},
        {"entier invalide, corrigé", Entier(false), "12a", true, "7"},
        {"entier hors bornes", Entier(false, [](auto& c) { c.SetValMin(1); c.SetValMax(10); }), "11", false, "11",
         "EExceptionImportExportHorsBornes", Solution::SEI_ValeurDefaut},
        {"entier hors bornes, corrigé", Entier(false, [](auto& c) { c.SetValMax(10); }), "11", true, "7"},
        {"entier dans ses bornes", Entier(false, [](auto& c) { c.SetValMin(1); }), "1", false, "1"},

        // Strings.
        {"chaîne avec espaces", Chaine(false), " abc ", false, " abc ", "EExceptionImportExportTrim",
         Solution::SEI_Modification},
        {"chaîne avec espaces, corrigée", Chaine(false), " abc\t", true, "abc"},
        {"chaîne sans rognage", Chaine(false, -1, -1, [](auto& c) { c.SetTrim(false); }), " abc ", false, " abc "},
        {"chaîne trop longue", Chaine(false, 5), "abcdefg", false, "abcdefg", "EExceptionImportExportChaineTropLongue",
         Solution::SEI_Modification},
        {"chaîne trop longue, coupée", Chaine(false, 5), "abcdefg", true, "abcde"},
        {"chaîne trop courte", Chaine(false, -1, 3), "ab", false, "ab", "EExceptionImportExportChaineTropCourte",
         Solution::SEI_AIgnorer},
        {"chaîne vide acceptée malgré la longueur minimale", Chaine(false, -1, 3), "", false, ""},
        {"chaîne vide, toujours obligatoire", Chaine(true), "", true, "", "EExceptionImportExportChaineObligatoireVide",
         Solution::SEI_PasDeSolution},
        {"chaîne vide refusée, défaut donné",
         Chaine(false, -1, -1, [](auto& c) { c.SetAccepterChaineVide(false); c.SetValDefaut(QStringLiteral("x")); }), "",
         true, "x"},
        {"chaîne vide refusée, sans défaut", Chaine(false, -1, -1, [](auto& c) { c.SetAccepterChaineVide(false); }), "",
         true, "", "EExceptionImportExportChaineVide", Solution::SEI_ValeurDefaut},

        // Reals: a point or a comma, whatever the settings' separator.
        {"réel à virgule", Reel(), "1,5", false, "1.5"},
        {"réel à point", Reel(), "1.5", false, "1.5"},
        {"réel à virgule, réglages à point", Reel(), "1,5", false, "1.5", nullptr, Solution::SEI_OK, Parent::Aucun, true},
        {"réel à point, réglages à point", Reel(), "1.5", false, "1.5", nullptr, Solution::SEI_OK, Parent::Aucun, true},
        {"réel invalide", Reel(), "1,5,2", false, "0", "EExceptionImportExportFormatDouble", Solution::SEI_ValeurDefaut},
        {"réel au-delà du maximum", Reel([](auto& c) { c.SetValMax(10); }), "12,5", false, "12.5",
         "EExceptionImportExportHorsBornes", Solution::SEI_ValeurDefaut},
        {"réel au-delà du maximum, corrigé", Reel([](auto& c) { c.SetValMax(10); c.SetValDefaut(2); }), "12,5", true,
         "2"},

        // Dates.
        {"date", DateC(), " 01/02/2024 ", false, "01/02/2024"},
        {"date invalide", DateC(), "32/01/2024", false, "", "EExceptionImportExportFormatDate",
         Solution::SEI_ValeurDefaut},
        {"date avant le minimum", DateC([](auto& c) { c.SetValMin(K1erMars2024); }), "01/02/2024", false, "01/02/2024",
         "EExceptionImportExportHorsBornes", Solution::SEI_ValeurDefaut},
        {"date avant le minimum, corrigée", DateC([](auto& c) { c.SetValMin(K1erMars2024); }), "01/02/2024", true, ""},

        // Durations: hours and minutes, decimal hours, whole hours, a sign, a step.
        {"durée 1h15", Duree(), "1h15", false, "75"},
        {"durée 1,25", Duree(), "1,25", false, "75"},
        {"durée 75", Duree(), "75", false, "4500"},
        {"durée +1:15", Duree(), "+1:15", false, "75"},
        {"durée -0h30", Duree(), "-0h30", false, "-30"},
        {"durée 1.25 avec des réglages à point", Duree(), "1.25", false, "75", nullptr, Solution::SEI_OK,
         Parent::Aucun, true},
        {"durée 1h60", Duree(), "1h60", false, "0", "EExceptionImportExportDureeIncorrecte",
         Solution::SEI_ValeurDefaut},
        {"durée 1h60, corrigée", Duree([](auto& c) { c.SetValDefaut(Minutes(10)); }), "1h60", true, "10"},
        {"durée 1h2m", Duree(), "1h2m", false, "0", "EExceptionImportExportDureeIncorrecte",
         Solution::SEI_ValeurDefaut},
        {"durée sans heures", Duree(), "h15", false, "0", "EConvertError"},
        {"durée 1h20 au pas de 15 minutes", Duree([](auto& c) { c.SetDureePasHoraire(Minutes(15)); }), "1h20", false,
         "80", "EExceptionImportExportDureeMultiplePasHoraire", Solution::SEI_Modification},
        {"durée 1h20 au pas de 15 minutes, corrigée", Duree([](auto& c) { c.SetDureePasHoraire(Minutes(15)); }),
         "1h20", true, "75"},
        {"durée au-delà du maximum", Duree([](auto& c) { c.SetValMax(Minutes(120)); }), "3h00", false, "180",
         "EExceptionImportExportHorsBornes", Solution::SEI_ValeurDefaut},
        {"durée au-delà du maximum, corrigée", Duree([](auto& c) { c.SetValMax(Minutes(120)); }), "3h00", true, "120"},
        {"durée sous le minimum, corrigée", Duree([](auto& c) { c.SetValMin(Minutes(60)); c.SetValMax(Minutes(120)); }),
         "0h30", true, "60"},
        {"durée spéciale", Duree([](auto& c) { c.AjouterValeurSpeciale(QStringLiteral("JOUR"), Minutes(480)); }),
         " JOUR ", false, "480"},
        {"durée vide, facultative", Duree(), "  ", false, "0"},

        // Lists.
        {"liste à double séparateur", Liste(), "a;;b", false, "a||b"},
        {"liste à double séparateur, sans blancs", Liste([](auto& c) { c.SetAvecBlancAutorise(false); }), "a;;b", false,
         "a|b"},
        {"liste vide", Liste(), "", false, ""},
        {"liste finie par un séparateur", Liste(), "a;", false, "a|"},
        {"liste entre guillemets", Liste(), "\"a;\"\"b\"\"\"; c", false, "a;\"b\"| c"},
        {"liste aux valeurs trop longues", Liste([](auto& c) { c.SetTailleMax(3); }), "abcd;ef;ghij", false,
         "abcd|ef|ghij", "EExceptionImportStatut", Solution::SEI_Modification},
        {"liste aux valeurs trop longues, coupées", Liste([](auto& c) { c.SetTailleMax(3); }), "abcd;ef", true,
         "abc|ef"},
        {"liste de dates invalides", ListeDates(), "01/02/2024;xx", false, "01/02/2024|xx", "EExceptionImportStatut",
         Solution::SEI_Modification},
        {"liste de dates invalides, corrigée", ListeDates(), "01/02/2024;xx", true, "01/02/2024|"},
        {"liste de dates hors bornes, corrigée", ListeDates([](auto& c) { c.SetValMax(K1erFevrier2024); }),
         "01/03/2024; 15/01/2024", true, "01/02/2024| 15/01/2024"},

        // Accepted values.
        {"énuméré vide", Enumere({"A", "B"}), "", false, "", "EExceptionImportExportEnumere", Solution::SEI_ValeurDefaut},
        {"énuméré vide, corrigé", Enumere({"A", "B"}), "", true, "A"},
        {"énuméré vide accepté", Enumere({"", "A"}), "", false, ""},
        {"énuméré sans égard à la casse", Enumere({"A", "B"}), "b", false, "b"},
        {"booléen oui", Booleen(), " oui ", false, "vrai"},
        {"booléen 0", Booleen(), "0", false, "faux"},
        {"booléen V", Booleen(), " V ", false, "vrai"},
        {"booléen inconnu", Booleen(), "peut-être", false, "faux", "EExceptionImportExportEnumere",
         Solution::SEI_ValeurDefaut},
        {"sexe Fille", Sexe(), "Fille", false, "vrai"},
        {"sexe garçon", Sexe(), "garçon", false, "faux"},

        // Telephones and rooms.
        {"téléphone à espaces", Telephone(), "06 01 02", false, "", "EExceptionImportExportCaractereIncorrect",
         Solution::SEI_Modification},
        {"téléphone à espaces, corrigé", Telephone(), "06 01 02", true, "060102"},
        {"téléphone international", Telephone(), "+33601", false, "+33601"},
        {"salle d'un groupe", Salle(), "<Sciences > Labo 2", false, "Sciences|Labo 2"},
        {"salle seule", Salle(), "B12", false, "|B12"},
        {"salles", Salles(), "<G1>S1;S2", false, "G1/S1|/S2"},
    };
    for (const CasImport& c : cas) {
        // New options for each row, so that the decimal point set for one row does not reach the
        // next.
        TOptionsFormatImportExport options;
        options.SetSeparateurListe(QLatin1Char(';'));
        if (c.ReglagesPoint) {
            // Starts from the French settings and changes the decimal separator alone, so the date
            // format stays the same.
            TFormatSettings point = FormatSettingsFrancais();
            point.DecimalSeparator = QLatin1Char('.');
            options.SetReglagesFormat(point);
        }
        Possede<TChampImport> champ = c.Fabrique();
        // Taken before champ is moved into the composite, since champ no longer gives access to
        // the field afterwards.
        TChampImport* feuille = champ.get();
        // Declared outside the condition so that the composite, which then owns the field, lives
        // until the end of the iteration; otherwise feuille would dangle in the checks below.
        Possede<TChampImportExport> parent;
        if (c.Place != Parent::Aucun)
            parent = TChampImportExport::CreateComposite(QStringLiteral("PARENT"), ListeChamps(std::move(champ)),
                                                         c.Place == Parent::Obligatoire);
        // Puts the default in place once the factory's settings are made, so SetFrom starts from a
        // known value.
        feuille->InitialiserValeur();
        QString exception;
        // An accepted text leaves the empty name and SEI_OK, which match the defaults of
        // CasImport.
        Solution solution = Solution::SEI_OK;
        try {
            feuille->SetFrom(QString::fromUtf8(c.Texte), options, c.AutoCorrection);
        } catch (const EExceptionImportStatut& e) {
            // NomClasse gives the name of the class actually raised, although the exception is
            // caught through its base. This handler comes first because it alone can read the
            // solution.
            exception = QString::fromUtf8(e.NomClasse());
            solution = e.Solution();
        } catch (const Exception& e) {
            exception = QString::fromUtf8(e.NomClasse());
        }
        // A null expectation is compared as an empty text, meaning that nothing was raised.
        EXPECT_EQ(exception, QString::fromUtf8(c.Exception ? c.Exception : "")) << c.Cas;
        EXPECT_EQ(solution, c.SolutionAttendue) << c.Cas;
        // Read after the handlers, so the value is checked for refused texts too.
        EXPECT_EQ(Lire(*feuille), QString::fromUtf8(c.Attendu)) << c.Cas;
    }
}

// The error's message and value for one text.
template <class T>
std::pair<QString, QString> Refus(T& AChamp, const char* ATexte, const TOptionsFormatImportExport& AOptions = {})
{
    try {
        // Correction is off: with it on, most of these texts would be repaired and there would be
        // no message to read.
        AChamp.SetFrom(QString::fromUtf8(ATexte), AOptions, false);
    } catch (const EExceptionImportStatut& e) {
        return {e.Message(), e.Valeur()};
    }
    // An accepted text gives two empty strings, so a missing error shows up as a failed
    // comparison. An exception of another family is not caught here and fails the test.
    return {};
}

TEST(ChampsImport, MessagesNameWhatCorrectionWouldDo)
{
    TChampImportBoolean booleen(QStringLiteral("ACTIF"), false);
    auto [message, valeur] = Refus(booleen, "peut-être");
    // For an enumerated field the error's value is the list of accepted entries, not the text
    // refused. The message repeats that list after a line break.
    EXPECT_EQ(valeur, QStringLiteral("1, 0, OUI, NON, O, N, VRAI, FAUX, V, F."));
    EXPECT_EQ(message, QStringLiteral("Seules les saisies suivantes sont acceptées : \r\n 1, 0, OUI, NON, O, N, VRAI, "
                                      "FAUX, V, F."));

    TChampImportString chaine(QStringLiteral("NOM"), false);
    std::tie(message, valeur) = Refus(chaine, " Dupont ");
    EXPECT_EQ(message, QStringLiteral("Les espaces présents au début ou à la fin de la valeur seront supprimés."));
    // The quotes make the spaces at both ends visible in the report.
    EXPECT_EQ(valeur, QStringLiteral("\" Dupont \""));

    TChampImportDuree duree(QStringLiteral("DUREE"), false);
    // With a maximum and no minimum, the message names one bound only, written as a duration: 150
    // minutes give 2h30.
    duree.SetValMax(Minutes(150));
    std::tie(message, valeur) = Refus(duree, "3h00");
    EXPECT_EQ(message, QStringLiteral("La valeur est hors bornes.\r\nElle doit être inférieure ou égale à 2h30."));
    EXPECT_EQ(valeur, QStringLiteral("3h00"));
    // The sign is taken off before the rest is read, so both the message and the value show "2x"
    // without it.
    std::tie(message, valeur) = Refus(duree, "-2x");
    EXPECT_EQ(message, QStringLiteral("La valeur 2x ne peut être convertie en durée.\r\nExemples corrects : 1h15 pour 75 "
                                      "minutes ou 1,25 pour 75 minutes."));
    EXPECT_EQ(valeur, QStringLiteral("2x"));

    TChampImportInteger entier(QStringLiteral("AGE"), false);
    entier.SetValMin(1);
    entier.SetValMax(99);
    std::tie(message, valeur) = Refus(entier, "120");
    EXPECT_EQ(message, QStringLiteral("La valeur est hors bornes.\r\nElle doit être supérieure ou égale à 1 et "
                                      "inférieure ou égale à 99."));

    TOptionsFormatImportExport options;
    options.SetSeparateurListe(QLatin1Char(','));
    // The last argument is the longest length allowed for each value of the list.
    TChampImportListe liste(QStringLiteral("CODES"), false, 2);
    // The list reads all its values before raising: "abc" and "efg" exceed 2 characters and "d"
    // does not, so one error carries two messages, one per line, and its value is the whole text.
    std::tie(message, valeur) = Refus(liste, "abc,d,efg", options);
    EXPECT_EQ(message, QStringLiteral("La valeur \"abc\" est trop longue (2 caractères maximum)\r\nLa valeur \"efg\" est "
                                      "trop longue (2 caractères maximum)"));
    EXPECT_EQ(valeur, QStringLiteral("abc,d,efg"));
}

TEST(ChampsImport, AcceptedValuesListBreaksAfterEveryTenth)
{
    QStringList valeurs;
    for (int i = 0; i < 12; ++i)
        valeurs << QString::number(i);
    TChampImportEnumere enumere(QStringLiteral("NIVEAU"), false);
    enumere.SetListeValeurs(valeurs);
    // Twelve values, 0 to 11: the break comes after the value of index 10, so eleven stand on the
    // first line and 11 alone on the second. The separator is kept before the break, and a full
    // stop ends the list.
    EXPECT_EQ(Refus(enumere, "x").second, QStringLiteral("0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, \r\n11."));
}

TEST(ChampsImport, ValuesEqualToTheDefaultAreNotGiven)
{
    TOptionsFormatImportExport options;
    TChampImportInteger entier(QStringLiteral("EFFECTIF"), true);
    // A value counts as given when it differs from the default, whatever the text supplied:
    // reading "3" is the same as reading nothing, even in a mandatory field.
    entier.SetValDefaut(3);
    entier.SetFrom(QStringLiteral("3"), options, false);
    EXPECT_FALSE(entier.ValeurEstRenseignee());
    entier.SetFrom(QStringLiteral("4"), options, false);
    EXPECT_TRUE(entier.ValeurEstRenseignee());
    entier.InitialiserValeur();
    EXPECT_EQ(entier.Val(), 3);

    TChampImportDate date(QStringLiteral("NAISSANCE"), false);
    EXPECT_FALSE(date.ValeurEstRenseignee());
    date.SetFrom(QStringLiteral("01/02/2024"), options, false);
    EXPECT_TRUE(date.ValeurEstRenseignee());

    TChampImportDuree duree(QStringLiteral("DUREE"), false);
    // Unlike the date above, a duration that was never read counts as given, because zero is a
    // real duration. Only an infinite default makes the untouched field count as not given.
    EXPECT_TRUE(duree.ValeurEstRenseignee());
    duree.SetValDefaut(TypeDuree(std::numeric_limits<double>::infinity()));
    duree.InitialiserValeur();
    EXPECT_FALSE(duree.ValeurEstRenseignee());
}

TEST(ChampsImport, OtherFormatsLeaveTheValuesAsTheyAre)
{
    TOptionsFormatImportExport natif;
    natif.SetTypeFormat(TypeFormatImportExport::ieFormatNatif);
    TChampImportInteger entier(QStringLiteral("N"), false);
    entier.SetFrom(QStringLiteral("12"), natif, false);
    // The text "12" is not read in the native format, so the field keeps its initial 0.
    EXPECT_EQ(entier.Val(), 0);
    TChampImportBoolean booleen(QStringLiteral("B"), false);
    booleen.SetFrom(QStringLiteral("OUI"), natif, false);
    EXPECT_FALSE(booleen.Val());
    // The string rule runs on the value held; the list and the duration read an empty text; the
    // date reads the value as a text.
    TChampImportString chaine(QStringLiteral("S"), false);
    // Read first with the default options and correction on, so that the field holds "x" before
    // the native call, which must leave it alone.
    chaine.SetFrom(QStringLiteral(" x "), TOptionsFormatImportExport(), true);
    chaine.SetFrom(QStringLiteral("ignoré"), natif, false);
    EXPECT_EQ(chaine.Val(), QStringLiteral("x"));
    TChampImportListe liste(QStringLiteral("L"), false);
    liste.SetFrom(QStringLiteral("a;b"), natif, false);
    EXPECT_EQ(liste.NbValeurs(), 0);
    TChampImportDate date(QStringLiteral("D"), false);
    date.SetFrom(QStringLiteral("01/02/2024"), natif, false);
    EXPECT_EQ(double(date.Val()), double(K1erFevrier2024));
}

TEST(ChampsImport, ListAccessorsTrimAndStayWithinTheList)
{
    TOptionsFormatImportExport options;
    options.SetSeparateurListe(QLatin1Char(';'));
    TChampImportListeDate dates(QStringLiteral("DATES"), false);
    // Three values, one of them empty and one not a date. Correction is on, so "x" does not raise
    // and its place reads as date 0, like the empty one.
    dates.SetFrom(QStringLiteral(" 01/02/2024 ;;x"), options, true);
    EXPECT_EQ(dates.GetValeur(0), QStringLiteral("01/02/2024"));
    EXPECT_EQ(double(dates.GetDate(0)), double(K1erFevrier2024));
    EXPECT_EQ(double(dates.GetDate(1)), 0.0);
    EXPECT_EQ(double(dates.GetDate(2)), 0.0);
    // An index past the end or below zero gives an empty text and does not raise.
    EXPECT_EQ(dates.GetValeur(3), QString());
    EXPECT_EQ(dates.GetValeur(-1), QString());

    TChampImportSalles salles(QStringLiteral("SALLES"), false);
    salles.SetFrom(QStringLiteral("<A> 1; 2"), options, false);
    EXPECT_EQ(salles.GetSalle(1), QStringLiteral("2"));
    // Two rooms were read, at indexes 0 and 1, so 2 is already out of range.
    EXPECT_EQ(salles.GetGroupe(2), QString());
    salles.InitialiserValeur();
    // Resetting the field empties the list, which puts index 0 out of range as well.
    EXPECT_EQ(salles.GetSalle(0), QString());
}

TEST(ChampsImport, EnumeratedValuesCarryTheirObject)
{
    class TNiveau : public TObject
    {
    };
    std::vector<TValeurEnumereeImport> valeurs;
    valeurs.push_back({QStringLiteral("Débutant"), FairePossede<TNiveau>()});
    valeurs.push_back({QStringLiteral("Expert"), nullptr});
    // The address is noted before the vector is moved into the field, which then owns the objects.
    // The test later compares it with what ValeurObjet returns.
    TObject* debutant = valeurs[0].Objet.get();
    TChampImportEnumere niveau(QStringLiteral("NIVEAU"), true);
    niveau.SetListeValeurs(std::move(valeurs));
    TOptionsFormatImportExport options;
    // The comparison ignores case for accented letters too: "DÉBUTANT" matches "Débutant".
    niveau.SetFrom(QStringLiteral("DÉBUTANT"), options, false);
    EXPECT_EQ(niveau.ValeurObjet(), debutant);
    EXPECT_TRUE(niveau.ValeurEstRenseignee());
    niveau.SetFrom(QStringLiteral("Expert"), options, false);
    // "Expert" was listed with a null object, so a null result here does not mean that the text
    // was refused.
    EXPECT_EQ(niveau.ValeurObjet(), nullptr);
    niveau.InitialiserValeur();
    EXPECT_FALSE(niveau.ValeurEstRenseignee());
}

} // namespace
} // namespace orv

// Text forms of the publication values and the decoding of delimited texts.

#include "domain/publication/HttpChaine.h"

#include <QtGlobal>

#include <gtest/gtest.h>

#include <string>

using namespace orv;

namespace {

std::string Std(const QString& AChaine)
{
    // The result is UTF-8 in a standard string, a type that the "<<" of a failed assertion can
    // print.
    return AChaine.toStdString();
}

// Captures the messages of the "orv.publication" category while it lives; restores the
// handler in place before.
class TCaptureJournalPublication
{
public:
    // Empties the list before the handler goes in, so that a test counts from 0 whatever an
    // earlier capture left behind.
    TCaptureJournalPublication()
    {
        Messages().clear();
        // qInstallMessageHandler answers the handler it replaces, which the destructor needs.
        // Messages of other categories are dropped while the capture lives, since Capturer does
        // not pass them on.
        FPrecedent = qInstallMessageHandler(&Capturer);
    }
    ~TCaptureJournalPublication() { qInstallMessageHandler(FPrecedent); }

    // One list for all captures, because the handler is a plain function without an instance to
    // write to. Two captures alive together would share it, and the second would empty what the
    // first had gathered.
    static QStringList& Messages()
    {
        static QStringList messages;
        return messages;
    }

private:
    // Static because Qt takes an ordinary function pointer; its parameters must stay those of
    // QtMessageHandler.
    static void Capturer(QtMsgType, const QMessageLogContext& AContexte, const QString& AMessage)
    {
        // The category pointer is tested first, as a message context may carry none.
        if (AContexte.category && QString::fromLatin1(AContexte.category) == QLatin1String("orv.publication"))
            Messages().append(AMessage);
    }

    QtMessageHandler FPrecedent = nullptr;
};

// Day and time are values on one scale, so their sum is the moment. The parts of the time left out
// are 0: DateHeure(2012, 3, 5) is midnight.
TDateTime DateHeure(int AAnnee, int AMois, int AJour, int AHeure = 0, int AMinute = 0, int ASeconde = 0)
{
    return TDateTime(EncodeDate(AAnnee, AMois, AJour).Valeur() + EncodeTime(AHeure, AMinute, ASeconde, 0).Valeur());
}

} // namespace

TEST(HttpChaine, BooleensEtNombres)
{
    EXPECT_EQ(THttpChaine::BooleanToString(true), QStringLiteral("true"));
    EXPECT_EQ(THttpChaine::BooleanToString(false), QStringLiteral("false"));
    struct CasBooleen { const char* Texte; bool Attendu; };
    // " true" is false because blanks are not trimmed, and "oui" because "1" and "true" are the
    // accepted words. The empty text stands for a setting that was not found.
    const CasBooleen booleens[] = {{"1", true}, {"true", true}, {"TRUE", true}, {"True", true},
                                   {"0", false}, {"false", false}, {"oui", false}, {"", false}, {" true", false}};
    for (const CasBooleen& c : booleens)
        EXPECT_EQ(THttpChaine::StringToBoolean(QString::fromUtf8(c.Texte)), c.Attendu) << c.Texte;

    // The width is a minimum: 7 on 3 places becomes "007", while 1234 on 2 places keeps its four
    // digits.
    EXPECT_EQ(THttpChaine::CardinalToString(7, 3), QStringLiteral("007"));
    EXPECT_EQ(THttpChaine::CardinalToString(1234, 2), QStringLiteral("1234"));
    EXPECT_EQ(THttpChaine::CardinalToString(0), QStringLiteral("0"));
    EXPECT_EQ(THttpChaine::StringToCardinal(QStringLiteral("42")), 42u);
    // The whole text has to be a number: "4x" gives 0, not the 4 it starts with.
    EXPECT_EQ(THttpChaine::StringToCardinal(QStringLiteral("4x")), 0u);
    EXPECT_EQ(THttpChaine::StringToCardinal(QString()), 0u);

    // The program's French settings, whatever the machine's.
    EXPECT_EQ(THttpChaine::DoubleToString(1.5), QStringLiteral("1,5"));
    // 2.25 has an exact binary form, so that plain equality of doubles holds here.
    EXPECT_EQ(THttpChaine::StringToDouble(QStringLiteral("2,25")), 2.25);
    EXPECT_EQ(THttpChaine::StringToDouble(QStringLiteral("deux")), 0.0);
}

TEST(HttpChaine, Couleurs)
{
    // Must exist before the first conversion, since the test also checks that readable colours log
    // nothing. The earlier handler comes back when the test ends, even after a failed ASSERT.
    const TCaptureJournalPublication journal;
    // Red, green, blue in the text; the colour value keeps red in its low byte.
    struct Cas { const char* Texte; TColor Couleur; };
    // "#123456" has three different pairs, so it shows any swap: 12, 34, 56 taken in reverse give
    // 0x563412. The pure colours alone would leave some mistakes unseen.
    const Cas cas[] = {
        {"#0000FF", 0xFF0000},  // pure blue
        {"#FF0000", 0x0000FF},  // pure red
        {"#00FF00", 0x00FF00},
        {"#123456", 0x563412},
        {"#000000", 0},
        {"#FFFFFF", 0xFFFFFF},
    };
    for (const Cas& c : cas) {
        // Each row is checked both ways, so its text must have the exact written form, with "#"
        // and capital digits. Other readable forms have their own lines after the loop.
        EXPECT_EQ(THttpChaine::StringToTColor(QString::fromUtf8(c.Texte)), c.Couleur) << c.Texte;
        EXPECT_EQ(THttpChaine::TColorToString(c.Couleur), QString::fromUtf8(c.Texte)) << c.Texte;
    }
    EXPECT_EQ(THttpChaine::StringToTColor(QStringLiteral("#00ff00")), 0x00FF00) << "lower case";
    EXPECT_EQ(THttpChaine::StringToTColor(QStringLiteral("0000FF")), 0xFF0000) << "without #";
    // The low byte 0xFF is red, the two bytes above it are 0, and 0xAB in the high byte has no
    // pair in the text.
    EXPECT_EQ(THttpChaine::TColorToString(TColor(0xAB0000FF)), QStringLiteral("#FF0000")) << "the high byte is not written";
    // Has to stand before the unreadable texts below, which do add messages.
    EXPECT_TRUE(journal.Messages().isEmpty());

    // A damaged text never raises: the default colour, and the text in the log.
    const char* illisibles[] = {"#GG0000", "bleu", "#", "#12 456"};
    // Two readings for each text. The first takes the built-in default; the second passes
    // 0x808080, which shows that the caller's value comes back and not simply 0.
    for (const char* texte : illisibles) {
        EXPECT_EQ(THttpChaine::StringToTColor(QString::fromUtf8(texte)), CouleurHttpParDefaut) << texte;
        EXPECT_EQ(THttpChaine::StringToTColor(QString::fromUtf8(texte), 0x808080), 0x808080) << texte;
    }
    // Four texts read twice make 8 messages: an unreadable text is logged at each reading. ASSERT
    // stops the test here, because front() on an empty list is not defined.
    ASSERT_EQ(journal.Messages().size(), 8);
    EXPECT_TRUE(journal.Messages().front().contains(QStringLiteral("#GG0000"))) << Std(journal.Messages().front());
    // A missing value is no damage: the default, nothing logged.
    EXPECT_EQ(THttpChaine::StringToTColor(QString(), 0x808080), 0x808080);
    // The count from before the empty text has to stand unchanged.
    EXPECT_EQ(journal.Messages().size(), 8);
}

TEST(HttpChaine, AlignementsEtStyles)
{
    const TAlignment alignements[] = {TAlignment::taLeftJustify, TAlignment::taRightJustify, TAlignment::taCenter};
    // A round trip would also pass with other names, as long as they differ; the next line
    // therefore fixes one written name.
    for (TAlignment a : alignements)
        EXPECT_EQ(THttpChaine::StringToTAlignment(THttpChaine::TAlignmentToString(a)), a);
    EXPECT_EQ(THttpChaine::TAlignmentToString(TAlignment::taCenter), QStringLiteral("taCenter"));
    EXPECT_EQ(THttpChaine::StringToTAlignment(QStringLiteral("milieu")), TAlignment::taLeftJustify);

    // Underline is given first but bold is written first: the text follows a fixed order, not that
    // of the list, and puts nothing between the names.
    EXPECT_EQ(THttpChaine::TFontStylesToString({TFontStyle::fsUnderline, TFontStyle::fsBold}),
              QStringLiteral("fsBoldfsUnderline"));
    EXPECT_EQ(THttpChaine::TFontStylesToString({}), QString());
    // Order and punctuation do not matter in reading, as each name is searched for on its own.
    EXPECT_EQ(THttpChaine::StringToTFontStyles(QStringLiteral("fsStrikeOut, fsItalic")),
              (TFontStyles{TFontStyle::fsItalic, TFontStyle::fsStrikeOut}));
    // With all four styles the names run together without a separator, and reading must still find
    // each one.
    const TFontStyles tous{TFontStyle::fsBold, TFontStyle::fsItalic, TFontStyle::fsUnderline, TFontStyle::fsStrikeOut};
    EXPECT_EQ(THttpChaine::StringToTFontStyles(THttpChaine::TFontStylesToString(tous)), tous);
    EXPECT_TRUE(THttpChaine::StringToTFontStyles(QStringLiteral("gras")).EstVide());
}

TEST(HttpChaine, SemainesEnsemblesEtChamps)
{
    // Weeks 1 and 52 test both ends of the text, week 3 the place of a character inside it.
    TypeDomaine semaines;
    semaines.Ajouter(1);
    semaines.Ajouter(3);
    semaines.Ajouter(52);
    const QString texte = THttpChaine::TypeDomaineToString(semaines);
    // ASSERT, because back() below needs a text that is not empty.
    ASSERT_EQ(texte.size(), 52);
    // Character i, from 0, stands for week i + 1: weeks 1 and 3 give "1", "0", "1", "0".
    EXPECT_EQ(texte.left(4), QStringLiteral("1010"));
    EXPECT_EQ(texte.back(), QLatin1Char('1'));
    EXPECT_EQ(texte.count(QLatin1Char('1')), 3);
    EXPECT_EQ(THttpChaine::StringToTypeDomaine(texte), semaines);
    EXPECT_EQ(THttpChaine::TypeDomaineToString(DomainePlein), QString(52, QLatin1Char('1')));
    TypeDomaine debut;
    debut.Ajouter(1);
    debut.Ajouter(3);
    EXPECT_EQ(THttpChaine::StringToTypeDomaine(QStringLiteral("101")), debut) << "a short text as far as it goes";
    // The 8 characters after the 52nd have no week and are ignored.
    EXPECT_EQ(THttpChaine::StringToTypeDomaine(QString(60, QLatin1Char('1'))), DomainePlein);

    EXPECT_EQ(THttpChaine::TypeDomaineToStringCourte(semaines), semaines.EnChaine());
    EXPECT_EQ(THttpChaine::StringCourteToTypeDomaine(semaines.EnChaine()), semaines);
    // One bad item voids the whole text: weeks 1 to 3 are not kept although they could be read.
    EXPECT_EQ(THttpChaine::StringCourteToTypeDomaine(QStringLiteral("[1..3,x]")), DomaineVide);

    TypeEnsemble ensemble;
    ensemble.Inclure(1);
    ensemble.Inclure(5);
    ensemble.Inclure(87);
    // Element 87 lies beyond the 6 characters asked for and is left out; elements 1 and 5 give
    // "100010".
    EXPECT_EQ(THttpChaine::TypeEnsembleToString(ensemble, 6), QStringLiteral("100010"));
    EXPECT_EQ(THttpChaine::TypeEnsembleToString(ensemble, 200).size(), 87) << "at most the 87 elements";
    EXPECT_EQ(THttpChaine::StringToTypeEnsemble(THttpChaine::TypeEnsembleToString(ensemble, 87), 87), ensemble);
    TypeEnsemble deuxTrois;
    deuxTrois.Inclure(2);
    deuxTrois.Inclure(3);
    // Characters 2 and 3 give elements 2 and 3. The last "1" would be element 5, but reading stops
    // after 3 characters.
    EXPECT_EQ(THttpChaine::StringToTypeEnsemble(QStringLiteral("01101"), 3), deuxTrois) << "the first 3 characters only";

    EXPECT_EQ(THttpChaine::TypeChampsDeBitsToString({true, false, false, true}), QStringLiteral("1001"));
    EXPECT_EQ(THttpChaine::TypeChampsDeBitsToString({}), QString());
}

TEST(HttpChaine, DatesEtHeures)
{
    const TDateTime minuit = DateHeure(2012, 3, 5);
    const TDateTime matin = DateHeure(2012, 3, 5, 8, 30);
    EXPECT_EQ(THttpChaine::TDateTimeToString(minuit, true), QStringLiteral("05/03/2012"));
    EXPECT_EQ(THttpChaine::TDateTimeToString(matin, true), QStringLiteral("05/03/2012 08:30:00"));
    // The time is lost here without a sign, so this form cannot be read back to the same moment.
    EXPECT_EQ(THttpChaine::TDateTimeToString(matin, false), QStringLiteral("05/03/2012"));
    EXPECT_EQ(THttpChaine::TDateTimeToString(DateHeure(2012, 12, 31, 23, 59, 59), true),
              QStringLiteral("31/12/2012 23:59:59"));

    struct Cas { const char* Texte; bool AvecHeure; TDateTime Attendu; };
    // The rows expecting TDateTime() are failures. One bad part voids the whole text: "05/03/2012
    // 8:xx" does not fall back to its readable day.
    const Cas cas[] = {
        {"05.03.2012 8:30", true, matin},
        {"05/03/2012 08:30:00", true, matin},
        {"5/3/2012", true, minuit},
        {"05.03.2012 8:30", false, minuit},  // the time is not read
        {"05/03/2012 8", true, DateHeure(2012, 3, 5, 8)},
        {"05/03/2012 8:30:15", true, DateHeure(2012, 3, 5, 8, 30, 15)},
        {"31/02/2012", true, TDateTime()},  // no such day
        {"05/03", true, TDateTime()},
        {"05/03/2012 25:00", true, TDateTime()},
        {"05/03/2012 8:xx", true, TDateTime()},
        {"mardi", true, TDateTime()},
        {"", true, TDateTime()},
    };
    // Compared as numbers with a small tolerance, as fractions of a day reached by different sums
    // may differ in the last bits.
    for (const Cas& c : cas)
        EXPECT_DOUBLE_EQ(THttpChaine::StringToTDateTime(QString::fromUtf8(c.Texte), c.AvecHeure).Valeur(),
                         c.Attendu.Valeur())
            << c.Texte;
    EXPECT_EQ(THttpChaine::StringToTDateTime(THttpChaine::TDateTimeToString(matin, true), true), matin);
}

TEST(HttpChaine, NombresEtDatesATranscrire)
{
    EXPECT_EQ(THttpChaine::FormaterNombre(QStringLiteral("1.5 et 2,5")), QStringLiteral("1,5 et 2,5"));
    EXPECT_EQ(THttpChaine::FormaterDate(QStringLiteral("05.03/2012")), QStringLiteral("05/03/2012"));

    struct Cas { const char* Texte; int32_t Debut; double Attendu; };
    // Positions count from 1: in "abc12.5kg" position 4 is the "1". In "1.2.3" position 3 is the
    // "2", so the reading gives 2.3, with the second point as its decimal mark.
    const Cas cas[] = {
        {"abc12.5kg", 4, 12.5},
        {"abc12,5kg", 4, 12.5},
        {"1,2,3", 1, 1.2},  // stops at the second decimal mark
        {"1.2.3", 3, 2.3},
        {"x", 1, 0},
        {"12", 5, 0},  // past the end
        {"7", 0, 7},   // a start before the text starts at its first character
    };
    for (const Cas& c : cas)
        EXPECT_DOUBLE_EQ(THttpChaine::ExtraireNombre(QString::fromUtf8(c.Texte), c.Debut), c.Attendu)
            << c.Texte << " from " << c.Debut;
}

TEST(HttpChaine, DecodageDesChamps)
{
    struct Cas { const char* Texte; const char* Separateur; const char* Champ; const char* Reste; };
    // "12" and "a;" both leave an empty rest, so the rest alone does not tell whether a separator
    // closed the last field.
    const Cas cas[] = {
        {"12;34", ";", "12", "34"},
        {"12", ";", "12", ""},
        {"a:b::c", "::", "a:b", "c"},  // a lone ":" belongs to the field
        {"::c", "::", "", "c"},
        {"a::b::c", "::", "a", "b::c"},
        {"a;", ";", "a", ""},
        {"", ";", "", ""},
        {"a;b", "", "a;b", ""},  // no separator: the whole text
    };
    for (const Cas& c : cas) {
        // A fresh text for each row, since the decoder shortens the one it is given.
        QString texte = QString::fromUtf8(c.Texte);
        EXPECT_EQ(THttpChaine::DecodageInformation(texte, QString::fromUtf8(c.Separateur)), QString::fromUtf8(c.Champ))
            << c.Texte;
        EXPECT_EQ(texte, QString::fromUtf8(c.Reste)) << c.Texte;
    }
}

TEST(HttpChaine, Decodeurs)
{
    const QString pv = QStringLiteral(";");
    // The decoders below eat this text field by field. The order of the calls is part of the test,
    // and a call added or removed shifts all those after it.
    QString texte = QStringLiteral("-3;-3;abc;7;x");
    // A start value that no field contains, to show that a failed reading does not write to it.
    uint32_t cardinal = 99;
    int32_t entier = 0;
    EXPECT_FALSE(THttpChaine::DecoderCardinal(texte, pv, cardinal)) << "a negative number";
    EXPECT_EQ(cardinal, 99u);
    EXPECT_EQ(texte, QStringLiteral("-3;abc;7;x")) << "the field is taken off all the same";
    // The second "-3" is the same field as before, now readable because the target is signed.
    EXPECT_TRUE(THttpChaine::DecoderInteger(texte, pv, entier));
    EXPECT_EQ(entier, -3);
    // Takes "abc" off although it fails; otherwise the next call would not find 7.
    EXPECT_FALSE(THttpChaine::DecoderInteger(texte, pv, entier));
    EXPECT_TRUE(THttpChaine::DecoderCardinal(texte, pv, cardinal));
    EXPECT_EQ(cardinal, 7u);
    QString chaine;
    EXPECT_TRUE(THttpChaine::DecoderString(texte, pv, chaine));
    EXPECT_EQ(chaine, QStringLiteral("x"));
    EXPECT_TRUE(texte.isEmpty());

    struct CasBooleen { const char* Champ; bool Reussi; bool Valeur; };
    const CasBooleen booleens[] = {{"1", true, true},   {"TRUE", true, true},  {"0", true, false},
                                   {"False", true, false}, {"oui", false, true}, {"", false, true}};
    for (const CasBooleen& c : booleens) {
        QString t = QString::fromUtf8(c.Champ) + QStringLiteral(";suite");
        // Starts at true so that "0" and "False" show a real write, while "oui" and the empty
        // field show that nothing was written.
        bool valeur = true;
        EXPECT_EQ(THttpChaine::DecoderBoolean(t, pv, valeur), c.Reussi) << c.Champ;
        EXPECT_EQ(valeur, c.Valeur) << c.Champ << ": an unreadable field leaves the value";
        EXPECT_EQ(t, QStringLiteral("suite"));
    }

    // Begins with the separator, so its first field is empty.
    texte = QStringLiteral(";12;*;5");
    // The variable still holds 7 from above, so the 0 that follows proves that the empty field was
    // written as 0 and not skipped.
    EXPECT_TRUE(THttpChaine::DecoderNumeroConnexion(texte, pv, cardinal));
    EXPECT_EQ(cardinal, 0u) << "an empty field is no connection";
    EXPECT_TRUE(THttpChaine::DecoderNumeroConnexion(texte, pv, cardinal));
    EXPECT_EQ(cardinal, 12u);
    EXPECT_TRUE(THttpChaine::DecoderCardinalAvecDefaut(texte, pv, cardinal, QStringLiteral("*"), 40));
    EXPECT_EQ(cardinal, 40u);
    EXPECT_EQ(texte, QStringLiteral("5")) << "the special field is taken off too";
    // The last field, "5", is not the special text and goes the ordinary way.
    EXPECT_TRUE(THttpChaine::DecoderCardinalAvecDefaut(texte, pv, cardinal, QStringLiteral("*"), 40));
    EXPECT_EQ(cardinal, 5u);
    texte = QStringLiteral("abc");
    EXPECT_FALSE(THttpChaine::DecoderCardinalAvecDefaut(texte, pv, cardinal, QStringLiteral("*"), 40));
    // The assignment gives back the text itself, which is what the decoder's reference parameter
    // needs.
    EXPECT_FALSE(THttpChaine::DecoderNumeroConnexion(texte = QStringLiteral("-1"), pv, cardinal));

    // The separator is "|" because the date itself contains points, a blank and a colon.
    texte = QStringLiteral("05.03.2012 8:30|suite");
    TDateTime date;
    EXPECT_TRUE(THttpChaine::DecoderDate(texte, QStringLiteral("|"), date));
    EXPECT_EQ(date, DateHeure(2012, 3, 5, 8, 30));
    EXPECT_EQ(texte, QStringLiteral("suite"));
}

TEST(HttpChaine, NomsDesGenresEtOnglets)
{
    EXPECT_EQ(NomTypeHttpVariable(TypeHttpVariable::TypeHttpCategorie), QStringLiteral("TypeHttpCategorie"));
    EXPECT_EQ(NomTypeHttpVariable(TypeHttpVariable::TypeHttpColor), QStringLiteral("TypeHttpColor"));
    EXPECT_EQ(NomTypeHttpVariable(TypeHttpVariable::TypeHttpEnsemble), QStringLiteral("TypeHttpEnsemble"));
    EXPECT_TRUE(NomTypeHttpVariable(TypeHttpVariable::TypeHttpIP).isEmpty());
    EXPECT_TRUE(NomTypeHttpVariable(TypeHttpVariable::TypeHttpUrl).isEmpty());
    // 200 is converted from a plain number, to check that a value without a name gives an empty
    // text.
    EXPECT_TRUE(NomTypeHttpVariable(TypeHttpVariable(200)).isEmpty());

    using R = TypeHttpRessourceInternet;
    using O = TypeHttpOngletInternet;
    struct Cas { R Ressource; O Onglet; };
    // The last three resources have no tab of their own in this mapping: they share that of the
    // teachers. Settings looked up by tab are therefore common to them.
    const Cas cas[] = {
        {R::RessourceInternetEnseignants, O::OngletInternetEnseignants},
        {R::RessourceInternetDiplomes, O::OngletInternetDiplomes},
        {R::RessourceInternetEtudiants, O::OngletInternetEtudiants},
        {R::RessourceInternetSalles, O::OngletInternetSalles},
        {R::RessourceInternetTD, O::OngletInternetEnseignants},
        {R::RessourceInternetOption, O::OngletInternetEnseignants},
        {R::RessourceInternetAdministratifs, O::OngletInternetEnseignants},
    };
    // The cast to int makes a failing row readable, as a scoped enumeration has no "<<" of its
    // own.
    for (const Cas& c : cas)
        EXPECT_EQ(OngletDeRessourceInternet(c.Ressource), c.Onglet) << int(c.Ressource);
}

/*
 * Checks three duration formatters, writing and reading, and the error object that a failed
 * reading hands back. Whole minutes are turned into a TypeDuree by one helper, and refusals are
 * compared with one base sentence plus an optional reason, which lets the hour and minute tests
 * run as tables. A reading is judged on two results together: the returned pointer, null on
 * success, and the duration left in the output argument. The last test takes such an error through
 * a parent error, then through a binary stream and back.
 */
#include "values/temps/FormateurDuree.h"
#include "values/testing/TexteQtEssai.h"

#include "core/objet/MetaClasse.h"
#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/FSComplet.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orv {
namespace {

// A TypeDuree counts in days (1.5 is one day and twelve hours), so the minutes are given with
// their unit, the number of them in a day: 510 stands for 8h30.
TypeDuree MinutesDuree(int64_t m)
{
    TypeDuree d;
    d.DefinirEnUnites(TypeDuree::MinutesParJour, m);
    return d;
}

// The %1 is filled by QString::arg, whereas the program's own message has a %s. The sentence is
// written out again here, so a change of wording in Messages.h must be repeated in this constant.
const QString Base = QStringLiteral("Impossible de convertir en durée la chaîne \"%1\".");

class HeuresEtMinutes : public ::testing::Test
{
protected:
    // With an empty minutes unit the text ends on the minutes, "8h30". The tests that need a named
    // unit build their own formatter.
    TFormateurDureeEnHeuresEtMinutes F{QStringLiteral("h"), QString(), QStringLiteral(" ")};
};

TEST_F(HeuresEtMinutes, Writing)
{
    struct Cas
    {
        int64_t MinutesDuree;
        const char* Texte;
    };
    // 740827 is 12 347 x 60 + 7, which shows both the thousands separator and the zero before a
    // single minute digit. The minus sign is followed by a space, and zero keeps its hour: "0h00".
    const Cas cas[] = {
        {510, "8h30"}, {740827, "12 347h07"}, {-90, "- 1h30"}, {0, "0h00"}, {59999940, "999 999h00"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(F.DureeEnChaine(MinutesDuree(c.MinutesDuree)), QString::fromUtf8(c.Texte)) << c.MinutesDuree;
    // Durations without a finite value are written as an empty text, and no exception is expected.
    EXPECT_EQ(F.DureeEnChaine(TypeDuree::NaN()), QString());
    EXPECT_EQ(F.DureeEnChaine(TypeDuree(std::numeric_limits<double>::infinity())), QString());

    // An empty thousands separator turns grouping off, and a named minutes unit is added after the
    // two digits.
    TFormateurDureeEnHeuresEtMinutes avecMinutes(QStringLiteral("h"), QStringLiteral("min"), QString());
    EXPECT_EQ(avecMinutes.DureeEnChaine(MinutesDuree(740827)), QStringLiteral("12347h07min"));
}

TEST_F(HeuresEtMinutes, ReadingAccepted)
{
    struct Cas
    {
        const char* Texte;
        int64_t MinutesDuree;
    };
    // Spaces, parentheses and the case of the unit do not change the value: "8h30" and "(8h30)"
    // both give 8 x 60 + 30 = 510. A bare "45" is minutes, while "1 234h" is 1234 x 60 = 74040.
    const Cas cas[] = {
        {"8h30", 510}, {"8 h 30", 510}, {"(8h30)", 510}, {"-0h45", -45}, {"45", 45}, {"1 234h", 74040},
        {"--8h", 480}, // only a sign text equal to "-" negates
        {"8H", 480},   {"12 347h07", 740827}, {"  - 2h05  ", -125}, {"45 ", 45},
    };
    for (const Cas& c : cas) {
        TypeDuree d;
        const auto erreur = F.TryChaineEnDuree(QString::fromUtf8(c.Texte), d);
        EXPECT_EQ(erreur, nullptr) << c.Texte << ": " << (erreur ? erreur->GetStrMessage().toStdString() : "");
        // The doubles are compared exactly, so the reader must arrive at the very value that
        // DefinirEnUnites gives for the same minutes, not just one close to it.
        EXPECT_EQ(d.FValeur, MinutesDuree(c.MinutesDuree).FValeur) << c.Texte;
    }
}

TEST_F(HeuresEtMinutes, ReadingRefusedWithItsReason)
{
    struct Cas
    {
        const char* Texte;
        const char* Detail;
    };
    // An empty Detail means that the base sentence stands alone. "90" is refused because a bare
    // number must stay below 60, and "1 234" because the grouping accepted before an "h" is not
    // accepted in a number without a unit.
    const Cas cas[] = {
        {"90", "Nombre de minutes incorrect \"90\"."},
        {"8h75", "Nombre de minutes incorrect \"75\"."},
        {"30h8h", ""},
        {"8h30)x", "Caractère inattendu \")\" après \"8h30\"."},
        {"", ""},
        {"-()", ""},
        {"8h30x", ""}, // the x reads as a second minutes item
        {"1 234", "Caractère inattendu \" \" après \"1\"."},
        {"8hh30", "Séparateur horaire inconnu \"hh\" au lieu de \"h\"."},
        {"8m30", ""}, // "m" is no unit: 8 minutes, then a second minutes item
    };
    for (const Cas& c : cas) {
        // Starting from 1.0 makes the NaN check below meaningful: the reading itself has to
        // overwrite the value.
        TypeDuree d(1.0);
        const auto erreur = F.TryChaineEnDuree(QString::fromUtf8(c.Texte), d);
        // ASSERT rather than EXPECT, since the pointer is dereferenced a few lines down.
        ASSERT_NE(erreur, nullptr) << c.Texte;
        QString attendu = Base.arg(QString::fromUtf8(c.Texte));
        // The space belongs to the reason, so a refusal without one must end right after the base
        // sentence.
        if (*c.Detail)
            attendu += QLatin1Char(' ') + QString::fromUtf8(c.Detail);
        EXPECT_EQ(erreur->GetStrMessage(), attendu);
        EXPECT_TRUE(d.EstNaN()) << c.Texte;
    }

    // Once the minutes have a name, a wrong suffix is reported as an unknown unit together with
    // both accepted ones. With the fixture's empty unit, "8h30x" gets no reason at all.
    TFormateurDureeEnHeuresEtMinutes avecMinutes(QStringLiteral("h"), QStringLiteral("mn"), QString());
    TypeDuree d;
    const auto erreur = avecMinutes.TryChaineEnDuree(QStringLiteral("8h30nm"), d);
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->GetStrMessage(), Base.arg(QStringLiteral("8h30nm")) +
                                           QStringLiteral(" Unité inconnue \"nm\", les unités connues sont \"h\" et "
                                                          "\"mn\"."));
    EXPECT_EQ(avecMinutes.TryChaineEnDuree(QStringLiteral("8h30mn"), d), nullptr);
    EXPECT_EQ(d.EnUnites(1440), 510);
}

TEST_F(HeuresEtMinutes, ChaineEnDureeRaisesAndChaineEnDureeDefFallsBack)
{
    EXPECT_EQ(F.ChaineEnDuree(QStringLiteral("1h")).EnUnites(1440), 60);
    try {
        // The same refusal as in the table, but raised: the exception must carry the full text of
        // the error object. Reaching the next statement means that nothing was thrown.
        F.ChaineEnDuree(QStringLiteral("90"));
        ADD_FAILURE() << "90 was read";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Base.arg(QStringLiteral("90")) + QStringLiteral(" Nombre de minutes incorrect \"90\"."));
    }
    // The caller's default comes back on failure, not the NaN that TryChaineEnDuree leaves.
    EXPECT_EQ(F.ChaineEnDureeDef(QStringLiteral("abc"), TypeDuree(2.0)).FValeur, 2.0);
    EXPECT_EQ(F.ChaineEnDureeDef(QStringLiteral("2h"), TypeDuree(2.0)).EnUnites(1440), 120);
}

TEST(NombreDecimalDHeures, BothWays)
{
    const TFormateurDureeEnNombreDecimalDHeures f;
    EXPECT_EQ(f.DureeEnChaine(MinutesDuree(510)), QStringLiteral("8,50"));
    // Twenty minutes are 0.333 hour, cut to two decimals. The sign touches the number here, unlike
    // in "- 1h30".
    EXPECT_EQ(f.DureeEnChaine(MinutesDuree(-20)), QStringLiteral("-0,33"));
    EXPECT_EQ(f.DureeEnChaine(TypeDuree::NaN()), QString());

    TypeDuree d;
    // One decimal is enough when reading, although writing gives two.
    EXPECT_EQ(f.TryChaineEnDuree(QStringLiteral("8,5"), d), nullptr);
    EXPECT_EQ(d.EnUnites(1440), 510);
    const auto erreur = f.TryChaineEnDuree(QStringLiteral("abc"), d);
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->GetStrMessage(), Base.arg(QStringLiteral("abc")));
    EXPECT_TRUE(d.EstNaN());
}

TEST(PourDebogage, Writing)
{
    const TFormateurDureePourDebogage f;
    EXPECT_EQ(f.DureeEnChaine(TypeDuree(1.5)), QStringLiteral("1.5 soit 1 jour 12 heures"));
    EXPECT_EQ(f.DureeEnChaine(TypeDuree(0)), QStringLiteral("0"));
    EXPECT_EQ(f.DureeEnChaine(TypeDuree::NaN()), QStringLiteral("NAN"));
    EXPECT_EQ(f.DureeEnChaine(TypeDuree(std::numeric_limits<double>::infinity())), QStringLiteral("+ infini"));
    EXPECT_EQ(f.DureeEnChaine(TypeDuree(-std::numeric_limits<double>::infinity())), QStringLiteral("- infini"));
    // The spacing around the second sign is part of the expected text, and the parts after it are
    // those of the absolute value: 2.25 days are 2 days and 6 hours.
    EXPECT_EQ(f.DureeEnChaine(TypeDuree(-2.25)), QStringLiteral("-2.25 soit-  2 jours 6 heures"));
    // 1/1024 of a day is 84.375 seconds, hence 1 minute, 24 seconds and 375 milliseconds. The
    // fraction is exact in binary, so both the decimals and the milliseconds come out without
    // rounding noise.
    EXPECT_EQ(f.DureeEnChaine(TypeDuree(1.75 + 1.0 / 1024)), QStringLiteral("1.7509765625 soit 1 jour 18 heures 1 minute 24 secondes 375 milli-secondes"));
}

TEST(PourDebogage, Reading)
{
    const TFormateurDureePourDebogage f;
    TypeDuree d;
    EXPECT_EQ(f.TryChaineEnDuree(QStringLiteral("1.5 soit 1 jour 12 heures"), d), nullptr);
    EXPECT_EQ(d.FValeur, 1.5);
    // This text has a space after its sign, so it has to be recognised whole: the part before the
    // first space would be a lone "-".
    EXPECT_EQ(f.TryChaineEnDuree(QStringLiteral("- infini"), d), nullptr);
    EXPECT_TRUE(d.EstInfini() && d.FValeur < 0);
    // Reading "NAN" succeeds and gives a NaN, so only the returned pointer tells a failure from a
    // NaN that was really written.
    EXPECT_EQ(f.TryChaineEnDuree(QStringLiteral("NAN"), d), nullptr);
    EXPECT_TRUE(d.EstNaN());
    // The previous reading left a NaN; a plain number is put back so that the last check proves
    // something.
    d = TypeDuree(3);
    // This form takes a decimal point whatever the French settings say, so a comma makes the
    // number unreadable.
    const auto erreur = f.TryChaineEnDuree(QStringLiteral("1,5 soit"), d);
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->GetStrMessage(), Base.arg(QStringLiteral("1,5 soit")));
    EXPECT_TRUE(d.EstNaN());
}

// A failed reading is an error result like any other: it joins a parent error, and crosses a
// formatter (a service's reply) with its class and its message.
TEST(ErreurChaineEnDuree, IsAnErrorResultThatTravels)
{
    TFormateurDureeEnHeuresEtMinutes f(QStringLiteral("h"), QString(), QStringLiteral(" "));
    TypeDuree d;
    const TErreurChaineEnDureePtr erreur = f.TryChaineEnDuree(QStringLiteral("8h75"), d);
    ASSERT_NE(erreur, nullptr);
    const QString message = erreur->GetStrMessage();
    EXPECT_EQ(message, Base.arg(QStringLiteral("8h75")) + QStringLiteral(" Nombre de minutes incorrect \"75\"."));
    EXPECT_TRUE(erreur->GetEstUneErreur());
    EXPECT_FALSE(erreur->GetEstAnnulation());

    // The parent starts out null and is filled by AjouterDansErreur. Its complete message then
    // holds the heading first and the reading's own message on the next line.
    IPtr<IErreur> parent;
    IPtr<IErreur> e = Supports<IErreur>(IPtr<IInterface>(static_cast<IErreur*>(erreur.get())));
    ASSERT_NE(e, nullptr);
    e->AjouterDansErreur(parent, QStringLiteral("Import des cours"));
    EXPECT_EQ(MessageErreurComplet(parent.get(), QStringLiteral("\n")), QStringLiteral("Import des cours\n") + message);

    TMemoryStream flux;
    TBinaryFormatter ecrivain(TEncodage::UTF8(), true, &flux, false);
    ecrivain.SerialiserInterface(static_cast<IErreur*>(erreur.get()), TFSComplet::Classe());
    // Writer and reader share one stream, so it must be rewound between them, and both are built
    // with the same encoding and options.
    flux.Seek(0, TSeekOrigin::soBeginning);
    TBinaryFormatter lecteur(TEncodage::UTF8(), true, &flux, false);
    IPtr<IInterface> lu = lecteur.DeserialiserInterface(TFSComplet::Classe());
    IPtr<IResultat> relu = Supports<IResultat>(lu);
    ASSERT_NE(relu, nullptr);
    EXPECT_EQ(relu->GetStrMessage(), message);
    EXPECT_TRUE(relu->GetEstUneErreur());
    // The message alone could come from a plainer error class; the cast shows that the class
    // itself was restored. The raw pointer is only borrowed, relu keeps the object alive.
    auto* objet = dynamic_cast<TErreurChaineEnDuree*>(static_cast<IInterface*>(relu.get()));
    EXPECT_NE(objet, nullptr) << "read back as the same class";
}

} // namespace
} // namespace orv

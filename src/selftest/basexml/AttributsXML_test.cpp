// The value forms and attribute rules of the XML test bases as one table: what each routine
// writes (or leaves out), what it reads (or defaults), and the texts that abort the reading.

#include "selftest/basexml/AttributsXML.h"

#include "platform/rtl/Exception.h"

#include <QDomDocument>

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

// An element with the attributes "a=v" given, and the text of attribute "x" after a write
// ("<absent>" when none).
struct TElement
{
    // A default argument gives an element without attributes, which the write cases and the
    // absent-attribute cases start from.
    explicit TElement(std::initializer_list<std::pair<const char*, const char*>> AAttributs = {})
    {
        Noeud = Document.createElement(QStringLiteral("E"));
        Document.appendChild(Noeud);
        for (const auto& [nom, valeur] : AAttributs)
            Noeud.setAttribute(QString::fromUtf8(nom), QString::fromUtf8(valeur));
    }
    // QDomElement::attribute returns an empty string both for a missing attribute and for an empty
    // one, so presence is tested first. The table relies on the difference: an empty set expects
    // "<absent>", an array of empty sets expects "".
    QString X() const
    {
        return Noeud.hasAttribute(QStringLiteral("x")) ? Noeud.attribute(QStringLiteral("x")) : QStringLiteral("<absent>");
    }
    QDomDocument Document;
    QDomElement Noeud;
};

// At namespace scope it can be used by the lambdas of the table, which capture nothing.
const QString x = QStringLiteral("x");

// Folds the returned flag and the value into one text, so a single comparison checks both. An
// empty value leaves a trailing space, as in "present ".
QString Lu(bool APresent, const QString& AValeur)
{
    return (APresent ? QStringLiteral("present ") : QStringLiteral("absent ")) + AValeur;
}

TEST(AttributsXML, ChaqueFormeEtChaqueRegle)
{
    struct TCas
    {
        // Regle labels a failure. Attendu holds either the text Calcul returns or, for a text that
        // must be refused, the message of the EConvertError it raises.
        const char* Regle;
        std::function<QString()> Calcul;
        const char* Attendu;
    };
    const TCas cas[] = {
        {"set 1..3,5 reads", [] {
             TElement e{{"x", "1..3,5"}};
             EnsembleCardinal v;
             const bool present = LireEcrireAttributEnsemble(false, x, e.Noeud, v);
             return Lu(present, EnsembleVersTexte(v));
         }, "present 1..3,5"},
        {"set 5..3 reads empty", [] {
             TElement e{{"x", "5..3"}};
             // The initial 9 must disappear: a reversed range adds nothing, yet the attribute
             // counts as present and the old content is replaced.
             EnsembleCardinal v{9};
             const bool present = LireEcrireAttributEnsemble(false, x, e.Noeud, v);
             return Lu(present, EnsembleVersTexte(v));
         }, "present "},
        {"set 2..2 reads {2}", [] {
             TElement e{{"x", "2..2"}};
             EnsembleCardinal v;
             const bool present = LireEcrireAttributEnsemble(false, x, e.Noeud, v);
             return Lu(present, EnsembleVersTexte(v));
         }, "present 2"},
        {"empty set is not written", [] {
             TElement e;
             EnsembleCardinal v;
             (void)LireEcrireAttributEnsemble(true, x, e.Noeud, v);
             return e.X();
         }, "<absent>"},
        {"absent set reads empty", [] {
             TElement e;
             // Starting from {3} shows that an absent attribute empties a single set; an array of
             // sets in the same situation keeps its content.
             EnsembleCardinal v{3};
             const bool present = LireEcrireAttributEnsemble(false, x, e.Noeud, v);
             return Lu(present, EnsembleVersTexte(v));
         }, "absent "},
        {"empty array of sets is written empty", [] {
             TElement e;
             // Two sets, both empty: the attribute is still created, with empty text, whereas a
             // single empty set creates none.
             TEnsemblesCardinal v{{}, {}};
             (void)LireEcrireAttributEnsembles(true, x, e.Noeud, v);
             return e.X();
         }, ""},
        {"array of sets written in groups", [] {
             TElement e;
             // Indexes 0 and 1 hold the same set and share one group, "(0..1; 1..2)": indexes
             // before the semicolon, members after it. Index 2 differs and gets its own group,
             // "(2; 5)".
             TEnsemblesCardinal v{{1, 2}, {1, 2}, {5}};
             (void)LireEcrireAttributEnsembles(true, x, e.Noeud, v);
             return e.X();
         }, "(0..1; 1..2), (2; 5)"},
        {"absent array of sets is left as is", [] {
             TElement e;
             // The array has one set at index 0 containing 4, so the untouched value prints as
             // "(0; 4)".
             TEnsemblesCardinal v{{4}};
             const bool present = LireEcrireAttributEnsembles(false, x, e.Noeud, v);
             return Lu(present, EnsemblesVersTexte(v));
         }, "absent (0; 4)"},
        {"week set written", [] {
             TElement e;
             TypeDomaine d;
             d.AjouterIntervalle(1, 5);
             d.Ajouter(8);
             (void)LireEcrireAttributDomaine(true, x, e.Noeud, false, DomaineVide, d);
             return e.X();
         }, "[1..5,8]"},
        {"week set read", [] {
             TElement e{{"x", "[1..5,8]"}};
             TypeDomaine d;
             const bool present = LireEcrireAttributDomaine(false, x, e.Noeud, false, DomaineVide, d);
             return Lu(present, d.EnChaine());
         }, "present [1..5,8]"},
        {"week set stops at a bad item", [] {
             // Reading keeps 2, stops at 60 and never reaches 7. Unlike a malformed integer or
             // boolean, this raises nothing and still answers present.
             TElement e{{"x", "[2,60,7]"}};
             TypeDomaine d;
             const bool present = LireEcrireAttributDomaine(false, x, e.Noeud, false, DomaineVide, d);
             return Lu(present, d.EnChaine());
         }, "present [2]"},
        {"week set equal to its default not written", [] {
             TElement e;
             // The value is not empty here, which shows that the omission depends on equality with
             // the default passed in, not on emptiness.
             TypeDomaine d = DomainePlein;
             (void)LireEcrireAttributDomaine(true, x, e.Noeud, false, DomainePlein, d);
             return e.X();
         }, "<absent>"},
        {"default not written", [] {
             TElement e;
             uint32_t v = 7;
             (void)LireEcrireAttributCardinal(true, x, e.Noeud, false, 7, v);
             return e.X();
         }, "<absent>"},
        {"forced written", [] {
             TElement e;
             // Same value and default as in the previous case; only the force flag changes, and it
             // alone makes the attribute appear.
             uint32_t v = 7;
             (void)LireEcrireAttributCardinal(true, x, e.Noeud, true, 7, v);
             return e.X();
         }, "7"},
        {"other value written", [] {
             TElement e;
             int32_t v = -12;
             (void)LireEcrireAttributEntier(true, x, e.Noeud, false, 0, v);
             return e.X();
         }, "-12"},
        {"boolean written", [] {
             TElement e;
             bool v = true;
             (void)LireEcrireAttributBooleen(true, x, e.Noeud, false, false, v);
             return e.X();
         }, "true"},
        {"absent read as default", [] {
             TElement e;
             // 99 differs from the default 4, so reading 4 back proves that the default was
             // assigned and the old value not merely kept.
             uint32_t v = 99;
             const bool present = LireEcrireAttributCardinal(false, x, e.Noeud, false, 4, v);
             return Lu(present, QString::number(v));
         }, "absent 4"},
        {"absent and forced left as is", [] {
             TElement e;
             // With the force flag set, absence assigns nothing: neither "defaut" nor an empty
             // string replaces the initial text.
             QString v = QStringLiteral("garde");
             const bool present = LireEcrireAttributChaine(false, x, e.Noeud, true, QStringLiteral("defaut"), v);
             return Lu(present, v);
         }, "absent garde"},
        {"null element: nothing read", [] {
             QDomElement nul;
             // On a null element even the default 4 is not assigned, although the force flag is
             // false; an existing element without the attribute would give 4.
             uint32_t v = 99;
             const bool present = LireEcrireAttributCardinal(false, x, nul, false, 4, v);
             return Lu(present, QString::number(v));
         }, "absent 99"},
        {"string read as is", [] {
             // The spaces around the text survive. The expected text has two spaces after
             // "present": one from Lu, one from the value itself.
             TElement e{{"x", " a b "}};
             QString v;
             const bool present = LireEcrireAttributChaine(false, x, e.Noeud, false, QString(), v);
             return Lu(present, v);
         }, "present  a b "},
        {"boolean TRUE", [] {
             // Upper case is accepted. The flag prints as 1 because QString::number receives the
             // bool as an integer.
             TElement e{{"x", "TRUE"}};
             bool v = false;
             const bool present = LireEcrireAttributBooleen(false, x, e.Noeud, false, false, v);
             return Lu(present, QString::number(v));
         }, "present 1"},
        {"boolean 0", [] {
             TElement e{{"x", "0"}};
             // Both the initial value and the default are true, so the 0 obtained can come only
             // from the attribute's text.
             bool v = true;
             const bool present = LireEcrireAttributBooleen(false, x, e.Noeud, false, true, v);
             return Lu(present, QString::number(v));
         }, "present 0"},
        {"cardinal 4294967295", [] {
             // The largest 32-bit unsigned value, 2^32 - 1, must pass without being cut or
             // refused.
             TElement e{{"x", "4294967295"}};
             uint32_t v = 0;
             const bool present = LireEcrireAttributCardinal(false, x, e.Noeud, false, 0, v);
             return Lu(present, QString::number(v));
         }, "present 4294967295"},
        {"malformed integer", [] {
             // The whole text must be a number: the leading 12 is not accepted on its own. The
             // "read" returned below is reached only if nothing was raised, and then fails the
             // comparison.
             TElement e{{"x", "12a"}};
             int32_t v = 0;
             (void)LireEcrireAttributEntier(false, x, e.Noeud, false, 0, v);
             return QStringLiteral("read");
         }, "'12a' n'est pas une valeur entière valide"},
        {"negative cardinal", [] {
             // A sign must be refused rather than wrapped, which would turn -1 into 4294967295.
             TElement e{{"x", "-1"}};
             uint32_t v = 0;
             (void)LireEcrireAttributCardinal(false, x, e.Noeud, false, 0, v);
             return QStringLiteral("read");
         }, "'-1' n'est pas une valeur entière valide"},
        {"cardinal past 32 bits", [] {
             // One more than the largest value; keeping only the low 32 bits would give 0, which
             // could pass for the default.
             TElement e{{"x", "4294967296"}};
             uint32_t v = 0;
             (void)LireEcrireAttributCardinal(false, x, e.Noeud, false, 0, v);
             return QStringLiteral("read");
         }, "'4294967296' n'est pas une valeur entière valide"},
        {"malformed boolean", [] {
             TElement e{{"x", "oui"}};
             bool v = false;
             (void)LireEcrireAttributBooleen(false, x, e.Noeud, false, false, v);
             return QStringLiteral("read");
         }, "'oui' n'est pas une valeur booléenne"},
        {"date written dd/MM/yyyy", [] { return DateVersTexteXML(EncodeDate(2026, 9, 1)); }, "01/09/2026"},
        {"date read", [] { return DateVersTexteXML(TexteXMLVersDate(QStringLiteral("1/9/2026"))); }, "01/09/2026"},
        {"date that is no date", [] { return DateVersTexteXML(TexteXMLVersDate(QStringLiteral("31/02/2026"))); },
         "'31/02/2026' n'est pas une date valide"},
        {"date in another order", [] { return DateVersTexteXML(TexteXMLVersDate(QStringLiteral("2026-09-01"))); },
         "'2026-09-01' n'est pas une date valide"},
    };
    for (const TCas& c : cas) {
        QString obtenu;
        // The try block sits inside the loop so that an expected refusal ends only its own case.
        // Only EConvertError becomes a result; another exception leaves the loop and fails the
        // test.
        try {
            obtenu = c.Calcul();
        } catch (const EConvertError& e) {
            obtenu = e.Message();
        }
        // EXPECT rather than ASSERT lets the remaining cases run after a failure. The expected
        // texts contain accents, hence fromUtf8.
        EXPECT_EQ(obtenu, QString::fromUtf8(c.Attendu)) << c.Regle;
    }
}

// The steps depend on their order: the child is missing for the first two calls, created by the
// third, and found by the last.
TEST(AttributsXML, UnNoeudSeLitOuSAjoute)
{
    TElement parent;
    QDomElement enfant;
    EXPECT_FALSE(LireEcrireNoeud(false, false, QStringLiteral("Sites"), enfant, parent.Noeud));
    // Write mode alone does not add the child; the creation flag must be true as well, and until
    // then the element stays null.
    EXPECT_FALSE(LireEcrireNoeud(true, false, QStringLiteral("Sites"), enfant, parent.Noeud));
    EXPECT_TRUE(enfant.isNull());
    EXPECT_TRUE(LireEcrireNoeud(true, true, QStringLiteral("Sites"), enfant, parent.Noeud));
    EXPECT_EQ(enfant.parentNode(), parent.Noeud);
    // A second, empty handle is used for reading. Equality of two QDomElement objects means they
    // refer to the same node, so a copy with equal content would not pass.
    QDomElement lu;
    EXPECT_TRUE(LireEcrireNoeud(false, false, QStringLiteral("Sites"), lu, parent.Noeud));
    EXPECT_EQ(lu, enfant);
}

} // namespace
} // namespace orv

/*
 * Checks a tree of named, typed values through its public calls: dotted paths, typed reads with
 * defaults, removal, copying, ownership, binding to variables and change notification. Nearly
 * every test builds its own small TProprietes and compares results, exact message texts or
 * exception types, so a changed wording fails here as surely as a changed value. Two helpers serve
 * several tests, one flattening a tree into its leaf paths and the other turning a thrown
 * exception into its message. The merge of stored values into a reference tree runs through a
 * small saver defined here, which reads from another tree instead of a stream.
 */
#include "core/proprietes/Proprietes.h"
#include "platform/testing/CasCollationEssai.h"

#include "core/outils/LimitesLecture.h"
#include "platform/rtl/Possede.h"

#include <QBuffer>

#include <functional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Returns the full dotted paths in the order the enumerator yields them, so a comparison with a
// list checks both content and order.
QStringList Feuilles(const TProprietes& p)
{
    QStringList r;
    for (auto e = p.GetEnumerator(); e.MoveNext();)
        r.append(e.Current().PathProp);
    return r;
}

// Only E and types derived from it are caught; an exception of another type goes through to the
// test framework. If nothing is thrown, the marker text comes back and cannot match an expected
// message.
template <class E, class F> QString MessageDe(F&& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.Message();
    }
    return QStringLiteral("<aucune exception>");
}

} // namespace

// Three segments create three levels, yet NbProprietes counts only the top one, hence 1. The last
// read shows that an absent path gives the caller's default, here 9.
TEST(Proprietes, CheminsPointesCreentLesNiveauxIntermediaires)
{
    TProprietes p;
    p.Ajouter("a.b.c", TypeValeurProp::DepuisInteger(3));
    EXPECT_TRUE(p.ProprieteExiste("a.b"));
    EXPECT_EQ(p.NbProprietes(), 1);
    EXPECT_EQ(p.Get("A.B.C", int32_t(0)), 3);  // names ignore case
    EXPECT_EQ(p.Get("a.b.c.", int32_t(0)), 3); // a trailing "." names the head itself
    EXPECT_EQ(p.Get("a.x", int32_t(9)), 9);
}

// "N" and "n" name the same property. The refused addition leaves the old value 1 in place, while
// Affecter may change the kind as well as the value.
TEST(Proprietes, AjouterRefuseUnDoublonAffecterRemplace)
{
    TProprietes p;
    p.Ajouter("n", TypeValeurProp::DepuisInteger(1));
    EXPECT_EQ(MessageDe<EListError>([&] { p.Ajouter("N", TypeValeurProp::DepuisInteger(2)); }),
              QStringLiteral("La liste de chaînes n'autorise pas les doublons"));
    EXPECT_EQ(p.Get("n", int32_t(0)), 1);
    p.Affecter("N", TypeValeurProp::DepuisInteger(2));
    p.Affecter("n", TypeValeurProp::DepuisChaine("deux"));
    EXPECT_EQ(p.NbProprietes(), 1);
    EXPECT_EQ(p.Get("n", QString()), QStringLiteral("deux"));
}

// The numbers in the mismatch messages are the ordinals of the value kinds: reading the string "s"
// as an integer expects 0 and finds 4.
TEST(Proprietes, MessagesDErreur)
{
    TProprietes p;
    p.Ajouter("s", TypeValeurProp::DepuisChaine("x"));
    p.Ajouter("i", TypeValeurProp::DepuisInteger(1));
    struct Cas
    {
        const char* nom;
        std::function<void()> action;
        QString attendu;
    };
    // The actions capture p by reference, so they run against the tree filled above. The read and
    // write messages for a path through a leaf differ by one accent, and both spellings are
    // pinned. For "a..b" the message quotes ".b", what is left once "a" and its separator are
    // consumed.
    const std::vector<Cas> cas = {
        {"entier lu sur une chaîne", [&] { p.Get("s", int32_t(5)); },
         QStringLiteral("Type mismatch : 0 attendu 4 trouvé")},
        {"booléen lu sur un entier", [&] { p.Get("i", false); },
         QStringLiteral("Type mismatch : 5 attendu 0 trouvé")},
        {"lecture à travers une feuille", [&] { p.Get("i.b", int32_t(0)); },
         QStringLiteral("Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)")},
        {"écriture à travers une feuille", [&] { p.Affecter("i.b", TypeValeurProp::DepuisInteger(1)); },
         QStringLiteral("Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)")},
        {"séparateur en tête", [&] { p.Get(".a", int32_t(0)); },
         QStringLiteral("Séparateur \".\" mal placé dans \".a\"")},
        {"séparateur doublé", [&] { p.Affecter("a..b", TypeValeurProp::DepuisInteger(1)); },
         QStringLiteral("Séparateur \".\" mal placé dans \".b\"")},
        {"absente", [&] { p.GetAvecException("z.y"); }, QStringLiteral("Propriété non trouvée : z.y")},
        {"numéro hors limites", [&] { QString n; TypeValeurProp v; p.GetPropNumero(10, n, v); },
         QStringLiteral("Index propriété hors limites (10)")},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(MessageDe<EExceptionPropriete>(c.action), c.attendu) << c.nom;
    // The presence test answers false for the kinds of path on which Get throws: one that goes
    // through a leaf and one with a leading separator.
    EXPECT_FALSE(p.ProprieteExiste("i.b"));
    EXPECT_FALSE(p.ProprieteExiste(".i"));
}

// A default stands in for an absent property only. The cardinal 7 would fit an int32_t, yet
// reading it as one throws instead of converting it or returning 5.
TEST(Proprietes, LaMauvaiseSorteNeRetombePasSurLeDefaut)
{
    TProprietes p;
    p.Ajouter("v", TypeValeurProp::DepuisCardinal(7));
    EXPECT_THROW(p.Get("v", int32_t(5)), EExceptionProprieteTypeMismatch);
    int32_t var = 4;
    EXPECT_THROW(p.Lier("v", var, TypeSensLiaison::sLire), EExceptionProprieteTypeMismatch);
    // The failed binding must leave the caller's variable as it was.
    EXPECT_EQ(var, 4);
}

// Twelve values are enough to reach positions 10 and 11. If positions were ordered as text, these
// would come before 2 and the comparison would fail.
TEST(Proprietes, TableauxRelusDansLOrdreDesPositions)
{
    TProprietes p;
    QList<int32_t> valeurs;
    for (int i = 0; i < 12; ++i)
        valeurs.append(100 + i);
    p.AjouterIntegers("t", valeurs);
    EXPECT_EQ(p.GetIntegers("t", {}), valeurs);
    p.AffecterStrings("s", {"un", "deux"});
    EXPECT_EQ(p.GetStrings("s", {}), QStringList({"un", "deux"}));
    EXPECT_EQ(p.GetStrings("absent", {"d"}), QStringList({"d"}));
}

// Paths come out sorted by name, not in order of addition: "e" is added first and listed last. The
// empty sub-tree "b.d" yields no entry, because only leaves are enumerated.
TEST(Proprietes, EnumerationEnProfondeurSansSousArbresVides)
{
    TProprietes p;
    p.Ajouter("e", TypeValeurProp::DepuisInteger(3));
    p.Ajouter("a", TypeValeurProp::DepuisInteger(1));
    p.Ajouter("b.c", TypeValeurProp::DepuisInteger(2));
    p.Ajouter("b.d", TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    EXPECT_EQ(Feuilles(p), QStringList({"a", "b.c", "e"}));
}

// With purger true, removing "b.c" also removes the emptied "b" and the count falls to 0; with
// false, "b" stays as an empty branch and the count is 1. A second removal finds nothing and
// returns false in both cases.
TEST(Proprietes, SupprimerRemonteLesBranchesVidees)
{
    for (bool purger : {true, false}) {
        TProprietes p;
        p.Ajouter("b.c", TypeValeurProp::DepuisInteger(1));
        EXPECT_TRUE(p.Supprimer("b.c", purger));
        EXPECT_EQ(p.NbProprietes(), purger ? 0 : 1);
        EXPECT_FALSE(p.Supprimer("b.c", purger));
    }
}

// Removing "z" empties "y", which goes too, but "x" still holds "w" and must survive.
TEST(Proprietes, SupprimerSArreteAuPremierNiveauNonVide)
{
    TProprietes p;
    p.Ajouter("x.y.z", TypeValeurProp::DepuisInteger(1));
    p.Ajouter("x.w", TypeValeurProp::DepuisInteger(2));
    EXPECT_TRUE(p.Supprimer("x.y.z", true));
    EXPECT_FALSE(p.ProprieteExiste("x.y"));
    EXPECT_EQ(p.Get("x.w", int32_t(0)), 2);
}

TEST(Proprietes, NomsPointesDemesures)
{
    // One level per segment: a name of more segments than any tree may have levels is refused
    // before anything is created; a walk along a long name never descends recursively.
    const auto nomPointe = [](int ANiveaux) {
        QString nom = QStringLiteral("a");
        for (int i = 1; i < ANiveaux; ++i)
            nom += QStringLiteral(".a");
        return nom;
    };
    TProprietes p;
    p.Ajouter(nomPointe(ProfondeurMaxArbres), TypeValeurProp::DepuisInteger(1));
    EXPECT_EQ(p.Get(nomPointe(ProfondeurMaxArbres), int32_t(0)), 1);
    // The prefix "b." adds one segment to the longest accepted name, just enough to be refused.
    // The check on "b" that follows proves that no partial branch was left.
    EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>(
                  [&] { p.Affecter("b." + nomPointe(ProfondeurMaxArbres), TypeValeurProp::DepuisInteger(1)); }),
              QStringLiteral("Path invalide : plus de %1 niveaux").arg(ProfondeurMaxArbres));
    EXPECT_FALSE(p.ProprieteExiste("b"));

    const QString immense = nomPointe(15000);
    EXPECT_THROW(p.Get(immense, int32_t(7)), EExceptionProprietePathInvalide); // through the leaf at the end
    // Prefixing "b" without a separator makes the first segment "ba", which does not exist. The
    // walk ends there and the default 7 is returned, whereas the unprefixed name runs into the
    // existing leaf and throws. DetacherSousPropriete shows the same split below: an exception or
    // a null result.
    EXPECT_EQ(p.Get("b" + immense, int32_t(7)), 7);
    EXPECT_FALSE(p.ProprieteExiste(immense));
    EXPECT_FALSE(p.Supprimer(immense, true));
    EXPECT_THROW(p.DetacherSousPropriete(immense), EExceptionProprietePathInvalide);
    EXPECT_EQ(p.DetacherSousPropriete("b" + immense), nullptr);
    EXPECT_FALSE(p.ProprieteExiste("a..b")) << "a presence test never fails, at any level";
}

// The source is first modified, then destroyed, before the copy is read. A copy sharing the blob
// or a sub-tree with its source would fail one of the two reads.
TEST(Proprietes, CopieIndependanteDeLaSource)
{
    auto source = FairePossede<TProprietes>();
    const char octets[] = {1, 2, 3};
    source->AjouterBlob("sous.blob", octets, 3);
    source->Ajouter("x", TypeValeurProp::DepuisExtended(1.5L));
    auto copie = source->CreerCopie();
    source->AffecterBlob("sous.blob", "zz", 2);
    source.reset();
    EXPECT_EQ(copie->GetBlob("sous.blob"), QByteArray("\x01\x02\x03", 3));
    // 1.5 has an exact binary form, so strict equality is valid.
    EXPECT_EQ(copie->Get("x", 0.0L), 1.5L);
}

TEST(Proprietes, ValeursEgalesNeConsommePasSesOperandes)
{
    // A value built from a sub-tree owns it until a tree stores it; comparing must leave it
    // usable.
    auto arbre = FairePossede<TProprietes>();
    arbre->Ajouter("k", TypeValeurProp::DepuisInteger(1));
    // The address is taken before the move, so that the test can later recognise the very same
    // tree.
    TProprietes* brut = arbre.get();
    const TypeValeurProp a = TypeValeurProp::DepuisProprietes(std::move(arbre));
    // Both values now refer to one sub-tree, so comparing them must neither release it nor take it
    // from either side.
    const TypeValeurProp b = a;
    EXPECT_TRUE(ValeursEgales(a, b));
    EXPECT_FALSE(ValeursEgales(a, TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>())));
    EXPECT_EQ(brut->Get("k", int32_t(0)), 1);

    TProprietes p;
    p.Ajouter("sous", a);
    EXPECT_EQ(p.Get("sous", static_cast<TProprietes*>(nullptr)), brut); // taken over, not copied
    EXPECT_EQ(p.Get("sous.k", int32_t(0)), 1);

    struct Cas
    {
        TypeValeurProp x, y;
        bool egales;
    };
    // Extended values are equal within a tolerance: a gap of 1e-18 passes and one of 0.001 does
    // not. String values respect case, unlike property names, and values of different kinds differ
    // even when both hold 1.
    const std::vector<Cas> cas = {
        {TypeValeurProp::DepuisExtended(1.0L), TypeValeurProp::DepuisExtended(1.0L + 1e-18L), true},
        {TypeValeurProp::DepuisExtended(1.0L), TypeValeurProp::DepuisExtended(1.001L), false},
        {TypeValeurProp::DepuisChaine("a"), TypeValeurProp::DepuisChaine("A"), false},
        {TypeValeurProp::DepuisInteger(1), TypeValeurProp::DepuisCardinal(1), false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ValeursEgales(c.x, c.y), c.egales);
}

// sEcrire copies the variable into the tree and sLire copies the tree into the variable.
TEST(Proprietes, LiaisonDansLesDeuxSens)
{
    TProprietes p;
    int32_t i = 3;
    QString s = QStringLiteral("été");
    uint8_t enumere = 2;
    // The bytes set bits 0, 7 and 8, so both ends of the first byte and the step into the second
    // are covered.
    uint8_t ensemble[2] = {0x81, 0x01};
    p.Lier("i", i, TypeSensLiaison::sEcrire);
    p.Lier("g.s", s, TypeSensLiaison::sEcrire);
    p.LierEnum("e", enumere, TypeSensLiaison::sEcrire);
    p.LierSet("set", ensemble, 2, TypeSensLiaison::sEcrire);
    // The variables are cleared between the two directions; otherwise the checks would pass even
    // if reading did nothing.
    i = 0;
    s.clear();
    enumere = 0;
    ensemble[0] = ensemble[1] = 0;
    int32_t absente = 42;
    p.Lier("i", i, TypeSensLiaison::sLire);
    p.Lier("g.s", s, TypeSensLiaison::sLire);
    p.LierEnum("e", enumere, TypeSensLiaison::sLire);
    p.LierSet("set", ensemble, 2, TypeSensLiaison::sLire);
    // Reading an absent property leaves the variable alone, so 42 serves as its default.
    p.Lier("absente", absente, TypeSensLiaison::sLire);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(s, QStringLiteral("été"));
    EXPECT_EQ(enumere, 2);
    EXPECT_EQ(ensemble[0], 0x81);
    EXPECT_EQ(ensemble[1], 0x01);
    EXPECT_EQ(absente, 42);

    QBuffer flux;
    flux.setData("blob");
    flux.open(QIODevice::ReadWrite);
    // Writing a blob takes the stream from its current position to its end: from position 1,
    // "blob" gives "lob".
    flux.seek(1);
    p.LierBlob("b", flux, TypeSensLiaison::sEcrire);
    EXPECT_EQ(p.GetBlob("b"), QByteArray("lob"));
}

// The caller becomes the owner of the detached branch, whose paths are now relative to it: "a.b.c"
// is read as "c". Detaching it again gives null.
TEST(Proprietes, DetacherSousProprieteLaRendAuDemandeur)
{
    TProprietes p;
    p.Ajouter("a.b.c", TypeValeurProp::DepuisInteger(1));
    Possede<TProprietes> b = p.DetacherSousPropriete("a.b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Get("c", int32_t(0)), 1);
    EXPECT_FALSE(p.ProprieteExiste("a.b"));
    EXPECT_EQ(p.DetacherSousPropriete("a.b"), nullptr);
}

namespace {

// A saver over an in-memory tree, to drive MettreAJour without a medium.
class TSauvegardeurMemoire : public TSauvegardeur
{
public:
    // Keeps a reference only, so the stored tree must outlive the saver.
    explicit TSauvegardeurMemoire(const TProprietes& AStocke) : FStocke(AStocke) {}
    int Lire(TProprietes& AProps) override
    {
        AProps.Vider();
        // The enumerator gives full dotted paths, from which Ajouter rebuilds the intermediate
        // levels. Empty sub-trees are not carried over.
        for (auto e = FStocke.GetEnumerator(); e.MoveNext();)
            AProps.Ajouter(e.Current().PathProp, e.Current().ValeurProp);
        return 0;
    }
    void Ecrire(const TProprietes*) override {}
    void Rewind() override {}

private:
    const TProprietes& FStocke;
};

} // namespace

// The reference decides which paths exist. Stored "x" replaces 1 with 5, "y" is not stored and
// keeps 2, and "z" is unknown to the reference and goes to inconnues. That tree is emptied first,
// hence the disappearance of "ancien".
TEST(Proprietes, MettreAJourGardeLesCheminsDeLaReference)
{
    TProprietes stocke;
    stocke.Ajouter("x", TypeValeurProp::DepuisInteger(5));
    stocke.Ajouter("z", TypeValeurProp::DepuisInteger(7));
    TProprietes ref;
    ref.Ajouter("x", TypeValeurProp::DepuisInteger(1));
    ref.Ajouter("y", TypeValeurProp::DepuisInteger(2));
    TProprietes inconnues;
    inconnues.Ajouter("ancien", TypeValeurProp::DepuisInteger(0));

    TSauvegardeurMemoire(stocke).MettreAJour(ref, &inconnues);

    EXPECT_EQ(Feuilles(ref), QStringList({"x", "y"}));
    EXPECT_EQ(ref.Get("x", int32_t(0)), 5);
    EXPECT_EQ(ref.Get("y", int32_t(0)), 2);
    EXPECT_EQ(Feuilles(inconnues), QStringList({"z"}));
    EXPECT_EQ(inconnues.Get("z", int32_t(0)), 7);
}

TEST(Proprietes, TableDeCollationCommune)
{
    // Property names compare case ignored, by the program's collation.
    for (const test::TCasCollation& c : test::KCasCollation) {
        SCOPED_TRACE(std::string(c.A) + " / " + c.B);
        const int r = TProprietes::ComparerNoms(QString::fromUtf8(c.A), QString::fromUtf8(c.B));
        // Reduces the result to -1, 0 or 1, since only the sign of a comparison counts; a result
        // of -7 becomes -1.
        EXPECT_EQ((r > 0) - (r < 0), c.SansCasse);
    }
}

// One call gives at most one notification, however many levels it touches: adding "X.Y.Z" creates
// three and removing "B.C" drops two, yet each counts 1. Reads and removals that find nothing
// count 0.
TEST(Proprietes, NotificationApresChaqueChangement)
{
    struct Cas
    {
        const char* Nom;
        std::function<void(TProprietes&)> Operation;
        int Attendues;
    };
    const Cas cas[] = {
        {"ajout en profondeur", [](TProprietes& p) { p.Ajouter("X.Y.Z", TypeValeurProp::DepuisInteger(1)); }, 1},
        {"remplacement", [](TProprietes& p) { p.Affecter("A", TypeValeurProp::DepuisInteger(2)); }, 1},
        {"suppression", [](TProprietes& p) { p.Supprimer("B.C", true); }, 1},
        {"suppression absente", [](TProprietes& p) { p.Supprimer("Absente", true); }, 0},
        {"detachement", [](TProprietes& p) { (void)p.DetacherSousPropriete("B"); }, 1},
        {"vidage", [](TProprietes& p) { p.Vider(); }, 1},
        {"lecture", [](TProprietes& p) { (void)p.Get("A", int32_t(0)); }, 0},
        {"liaison en lecture", [](TProprietes& p) {
             int32_t v = 0;
             p.Lier("A", v, TypeSensLiaison::sLire);
         }, 0},
    };
    for (const Cas& c : cas) {
        TProprietes p;
        p.Affecter("A", TypeValeurProp::DepuisInteger(1));
        p.Affecter("B.C", TypeValeurProp::DepuisBoolean(true));
        int notifications = 0;
        // Installed after the tree is filled, so that the two preparatory assignments are not
        // counted.
        p.DefinirNotificationChangement([&notifications] { ++notifications; });
        c.Operation(p);
        EXPECT_EQ(notifications, c.Attendues) << c.Nom;
    }
}

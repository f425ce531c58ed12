/*
 * Checks how a TOptionsWrapper subclass moves option values between program variables, its
 * internal tree of properties and an XML file. GEssai and GArbre are the bound variables, shared
 * by the tests and reset before each one; TOptionsWrapperEssai ties them to option paths. A
 * typical test changes GEssai, calls Initialiser to fill the tree, acts on the tree or on the
 * file, then looks at the texts shown or at the variables after Valider or FromFile. The fixture
 * gives each test its own temporary directory and marks the run as unattended, so reading a file
 * asks no question unless a test arranges it.
 */
#include "runtime/options/OptionsWrapper.h"

#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/DateTime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <cstring>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The underlying type is fixed to one byte, so a cast from a number without a name, such as 9, is
// still a valid value of the enum.
enum class TypeEnumPourTest : uint8_t { Un, Deux, Trois, Quatre, Cinq, Six, Sept };

// The names stand in the order of the enumerators, since an ordinal picks its name by position: 3
// shows as "Quatre". The static local keeps the returned pointer valid until the program ends.
const TTypeInfo* TypeInfoEnumPourTest()
{
    static const TTypeInfo ti = TTypeInfo::Enumeration(
        QStringLiteral("TypeEnumPourTest"),
        {QStringLiteral("Un"), QStringLiteral("Deux"), QStringLiteral("Trois"), QStringLiteral("Quatre"),
         QStringLiteral("Cinq"), QStringLiteral("Six"), QStringLiteral("Sept")});
    return &ti;
}

// The set description refers to the enum description, which is how a member of the set gets a name
// instead of a number.
const TTypeInfo* TypeInfoSetOfPourTest()
{
    static const TTypeInfo ti = TTypeInfo::Ensemble(QStringLiteral("TypeSetOfPourTest"), TypeInfoEnumPourTest());
    return &ti;
}

// The member initialisers serve twice: as the starting values of GEssai and, through a second
// instance in BindOptions, as the default values of the options. Changing one here also changes
// the texts and defaults the tests expect.
struct TypeEssai
{
    bool NotreBool = false;
    int32_t NotreInt = 3;
    QString MaChaine = QStringLiteral("Yep");
    TypeEnumPourTest MonEnum = TypeEnumPourTest::Deux;
    // One bit for each week number, in 7 bytes: room for members 0 to 55, enough for week 52.
    std::array<uint8_t, 7> MesSemaines{};
    uint32_t UnCardinal = 1500;
    int64_t UnInt64 = 99999999999;
    // 2.5 has an exact binary form, so a test can compare it for strict equality after a round
    // trip through text.
    long double UnExtended = 2.5L;
    uint8_t TonSetOfType = (1u << 0) | (1u << 3); // [Un, Quatre]
    std::array<uint8_t, 4> TonSetOfNonType{0x0E, 0x03, 0, 0}; // 1, 2, 3, 8, 9
    TDateTime UneDate = EncodeDate(2001, 11, 5);

    TypeEssai()
    {
        // Week n is bit n % 8 of byte n / 8: week 52 is bit 4 of byte 6. Bit 0 of byte 0 stays
        // clear as there is no week 0, which makes the text "[1..52]".
        for (int semaine = 1; semaine <= 52; ++semaine)
            MesSemaines[size_t(semaine / 8)] |= uint8_t(1u << (semaine % 8));
    }
};

// Global because BindOptions binds to them directly; a test must therefore set them before
// Initialiser if it wants the tree to hold its values.
TypeEssai GEssai;
TProprietes GArbre;

// Binds every kind of option the tests need and opens the protected tree, so that a test can alter
// stored values without going through the editing methods.
class TOptionsWrapperEssai : public TOptionsWrapper
{
public:
    // The name gives the file its name: the options are saved in Test.xml, which EcrireFichier
    // must match.
    TOptionsWrapperEssai() { FNomOptions = QStringLiteral("Test"); }
    TProprietes& Arbre() { return FValeurOptions; }

protected:
    // One list of bindings serves every direction: the method only hands AMode on, so an option
    // added here once is initialised, validated, read and written alike.
    void BindOptions(TypeModeLiaison AMode) override
    {
        // Built once and never modified, so the defaults remain those of a fresh TypeEssai
        // whatever a test has done to GEssai.
        static const TypeEssai defauts;
        static const TProprietes arbreDefaut;
        TypeEssai& e = GEssai;
        AddSubTree(QStringLiteral("MesOptions"));
        AddSubTree(QStringLiteral("TesOptions"));
        Bind(QStringLiteral("NotreBool"), e.NotreBool, defauts.NotreBool, QStringLiteral("ce que fait ce booleen"), AMode);
        Bind(QStringLiteral("NotreInt"), e.NotreInt, defauts.NotreInt, QStringLiteral("une valeur entière"), AMode);
        Bind(QStringLiteral("MesOptions.MaChaine"), e.MaChaine, defauts.MaChaine, QStringLiteral("chaine pour test"), AMode);
        BindEnum(QStringLiteral("MesOptions.MonEnum"), e.MonEnum, defauts.MonEnum, QStringLiteral("enum pour test"),
                 TypeInfoEnumPourTest(), AMode);
        // The set is passed as a bare pointer, so its size in bytes is given by hand and must
        // follow the array: 7 here, 1 and 4 for the two sets of TesOptions.
        BindSet(QStringLiteral("MesOptions.MesSemaines"), e.MesSemaines.data(), defauts.MesSemaines.data(),
                QStringLiteral("des semaines"), 7, AMode);
        Bind(QStringLiteral("MesOptions.UnCardinal"), e.UnCardinal, defauts.UnCardinal, QStringLiteral("un cardinal"), AMode);
        Bind(QStringLiteral("MesOptions.UnInt64"), e.UnInt64, defauts.UnInt64, QStringLiteral("un Int64"), AMode);
        Bind(QStringLiteral("MesOptions.UnExtended"), e.UnExtended, defauts.UnExtended, QStringLiteral("un Extended"), AMode);
        // With a type description the members are shown by name, "[Un, Quatre]"; the untyped sets,
        // bound without one, are shown as ranges of numbers.
        BindSet(QStringLiteral("TesOptions.TonSetOfType"), &e.TonSetOfType, &defauts.TonSetOfType,
                QStringLiteral("set of typé"), 1, TypeInfoSetOfPourTest(), AMode);
        BindSet(QStringLiteral("TesOptions.TonSetOfNonType"), e.TonSetOfNonType.data(), defauts.TonSetOfNonType.data(),
                QStringLiteral("set of non typé"), 4, AMode);
        Bind(QStringLiteral("TesOptions.UneDate"), e.UneDate, defauts.UneDate, QStringLiteral("une date"), AMode);
        // A whole tree whose default is empty: its leaves have no default of their own.
        Bind(QStringLiteral("Arbre"), GArbre, arbreDefaut, QStringLiteral("un arbre"), AMode);
    }
};

// Stands in for the user: it records what it was asked and answers with a value prepared by the
// test, which makes visible both whether the wrapper asked and what it did with the reply.
class TSaisieFactice : public TObjetInterfacable, public virtual IOptionSaisiesDiverses
{
public:
    ORV_INTERFACES(TObjetInterfacable, IOptionSaisiesDiverses)
    TSaisieFactice() = default;

    bool SaisirUneValeurPropriete(TypeValeurProp& AValeur, const QString& ATitre, const QStringList& AListeEnum,
                                  QObject*) override
    {
        // Counted before the confirmation is looked at, so a cancelled request counts as a call
        // too.
        ++NbAppels;
        Titre = ATitre;
        ListeEnum = AListeEnum;
        // On a refusal AValeur is left untouched, as when a user cancels the entry.
        if (!Confirme)
            return false;
        AValeur = Nouvelle;
        return true;
    }

    int NbAppels = 0;
    QString Titre;
    QStringList ListeEnum;
    bool Confirme = true;
    TypeValeurProp Nouvelle;
};

// Finds an option by its path, so the tests need not depend on the order in which the wrapper
// numbers its options.
int NumeroDe(const TOptionsWrapper& AWrapper, const QString& AChemin)
{
    for (int i = 0; i < AWrapper.NbOptions(); ++i)
        if (AWrapper.CheminOption(i) == AChemin)
            return i;
    // The failure is recorded without stopping the test; the -1 returned is a number that
    // OptionNumero refuses with an exception.
    ADD_FAILURE() << "option absente : " << AChemin.toStdString();
    return -1;
}

// E is named by the caller and F deduced from the lambda. An exception of another type is not
// caught here and fails the test, while the final text makes a missing exception show up in the
// comparison.
template <class E, class F>
QString MessageDe(F&& AAppel)
{
    try {
        AAppel();
    } catch (const E& e) {
        return e.Message();
    }
    return QStringLiteral("<aucune exception>");
}

class OptionsWrapperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // An assertion that fails in SetUp keeps the test body from running, so no test works
        // without its directory.
        ASSERT_TRUE(FDossier.isValid());
        DefinirRepertoireOptions(FDossier.path());
        // Set before any file is read: an attended run could put the question about option files
        // to the user.
        DefinirExecutionSansSurveillance(true);
        // The globals outlive each test, so both are put back here; GArbre always restarts with
        // the single leaf x = 1, the twelfth option the tests count.
        GEssai = TypeEssai();
        GArbre.Vider();
        GArbre.Ajouter(QStringLiteral("x"), TypeValeurProp::DepuisInteger(1));
    }
    // These settings are global to the process. The question handler in particular may hold
    // references to locals of a finished test, so it is removed before another test can call it.
    void TearDown() override
    {
        DefinirRepertoireOptions(QString());
        DefinirExecutionSansSurveillance(std::nullopt);
        DefinirQuestionFichierOptions(nullptr);
    }

    // Writes raw bytes, so a test can supply damaged XML. An earlier file is replaced, and the
    // file is closed on return, which puts its content on disk before FromFile opens it.
    void EcrireFichier(const QByteArray& AContenu)
    {
        QFile f(FDossier.filePath(QStringLiteral("Test.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AContenu);
    }

    QTemporaryDir FDossier;
};

TEST_F(OptionsWrapperTest, TexteEtTypeDeChaqueGenreDOption)
{
    GEssai.UnExtended = 2.5L;
    TOptionsWrapperEssai w;
    w.Initialiser();
    // Eleven variables and the one leaf of GArbre; the branches MesOptions, TesOptions and Arbre
    // are not options themselves.
    EXPECT_EQ(w.NbOptions(), 12);

    struct Cas
    {
        const char* Chemin;
        const char* Type;
        const char* Texte;
    };
    // Expected texts for the starting values, one row for each option. Numbers and dates use the
    // French form: a decimal comma, and the day before the month, so 05/11/2001 is the 5th of
    // November.
    const Cas cas[] = {
        {"NotreBool", "Boolean", "FALSE"},
        {"NotreInt", "Integer", "3"},
        {"MesOptions.MaChaine", "STRING", "Yep"},
        {"MesOptions.MonEnum", "TypeEnumPourTest", "Deux"},
        {"MesOptions.MesSemaines", "Set", "[1..52]"},
        {"MesOptions.UnCardinal", "Cardinal", "1500"},
        {"MesOptions.UnInt64", "Int64", "99999999999"},
        {"MesOptions.UnExtended", "Extended", "2,5"},
        {"TesOptions.TonSetOfType", "TypeSetOfPourTest", "[Un, Quatre]"},
        {"TesOptions.TonSetOfNonType", "Set", "[1..3,8..9]"},
        {"TesOptions.UneDate", "TDateTime", "05/11/2001"},
        {"Arbre.x", "Integer", "1"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Chemin);
        const int n = NumeroDe(w, QString::fromUtf8(c.Chemin));
        EXPECT_EQ(w.TypeOption(n), QString::fromUtf8(c.Type));
        EXPECT_EQ(w.TexteValeurOption(n), QString::fromUtf8(c.Texte));
    }
    EXPECT_EQ(w.DescriptionOption(NumeroDe(w, QStringLiteral("MesOptions.MonEnum"))), QStringLiteral("enum pour test"));
    // The description given when binding Arbre belongs to the whole tree; a leaf inside it has
    // none, and the text is empty rather than an error.
    EXPECT_EQ(w.DescriptionOption(NumeroDe(w, QStringLiteral("Arbre.x"))), QString());
}

TEST_F(OptionsWrapperTest, ValeursHorsDesNomsMontreesEnNombre)
{
    // Ordinals stop at 6 for the seven names, so 9 has none: the text falls back to the number,
    // and the same goes for member 7 of the set.
    GEssai.MonEnum = static_cast<TypeEnumPourTest>(9);
    GEssai.TonSetOfType = uint8_t((1u << 0) | (1u << 7)); // Un, and a member past the seven names
    TOptionsWrapperEssai w;
    w.Initialiser();
    EXPECT_EQ(w.TexteValeurOption(NumeroDe(w, QStringLiteral("MesOptions.MonEnum"))), QStringLiteral("9"));
    EXPECT_EQ(w.TexteValeurOption(NumeroDe(w, QStringLiteral("TesOptions.TonSetOfType"))), QStringLiteral("[Un, 7]"));
}

TEST_F(OptionsWrapperTest, ValiderRendLesValeursAuxVariablesEtRefuseUnAutreGenre)
{
    TOptionsWrapperEssai w;
    w.Initialiser();
    w.Arbre().Affecter(QStringLiteral("NotreInt"), TypeValeurProp::DepuisInteger(42));
    // An enum is held in the tree as its ordinal: 4 becomes Cinq, counting from Un = 0.
    w.Arbre().Affecter(QStringLiteral("MesOptions.MonEnum"), TypeValeurProp::DepuisInteger(4));
    w.Arbre().Supprimer(QStringLiteral("MesOptions.MaChaine"), false);
    // Changed after Initialiser, so the variable and the tree differ: the value can only survive
    // if Valider skips the path removed from the tree.
    GEssai.MaChaine = QStringLiteral("gardée");
    w.Valider();
    EXPECT_EQ(GEssai.NotreInt, 42);
    EXPECT_EQ(GEssai.MonEnum, TypeEnumPourTest::Cinq);
    EXPECT_EQ(GEssai.MaChaine, QStringLiteral("gardée")) << "an absent path leaves its variable alone";

    // The tree itself accepts a string in place of an integer; the kind is checked when Valider
    // brings the value back to its variable.
    w.Arbre().Affecter(QStringLiteral("NotreInt"), TypeValeurProp::DepuisChaine(QStringLiteral("x")));
    EXPECT_EQ(MessageDe<EExceptionProprieteTypeMismatch>([&] { w.Valider(); }),
              QStringLiteral("Type mismatch : 0 attendu 4 trouvé"));
}

TEST_F(OptionsWrapperTest, UnArbreLieEstCopieDansLesDeuxSens)
{
    TOptionsWrapperEssai w;
    w.Initialiser();
    // Alters the variable after Initialiser has taken its copy, so the tree must still answer 1.
    GArbre.Affecter(QStringLiteral("x"), TypeValeurProp::DepuisInteger(5));
    EXPECT_EQ(w.ValeurOptions().Get(QStringLiteral("Arbre.x"), int32_t(0)), 1) << "the tree holds a copy";
    w.Arbre().Affecter(QStringLiteral("Arbre.y"), TypeValeurProp::DepuisInteger(7));
    w.Valider();
    // Valider replaces the content of GArbre with that of the tree: the 5 set above is lost, x
    // returns to 1, and the added leaf y arrives.
    EXPECT_EQ(GArbre.Get(QStringLiteral("x"), int32_t(0)), 1);
    EXPECT_EQ(GArbre.Get(QStringLiteral("y"), int32_t(0)), 7);
    // The default tree bound to Arbre is empty, so there is nothing to compare x with: the
    // question raises an exception instead of returning false.
    EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { w.EstValeurParDefaut(NumeroDe(w, QStringLiteral("Arbre.x"))); }),
              QStringLiteral("Propriété non trouvée : Arbre.x"));
}

TEST_F(OptionsWrapperTest, ValeurParDefautParNumero)
{
    // Set before Initialiser, so the tree starts with 7 while the default stays 1500.
    GEssai.UnCardinal = 7;
    TOptionsWrapperEssai w;
    w.Initialiser();
    const int n = NumeroDe(w, QStringLiteral("MesOptions.UnCardinal"));
    EXPECT_FALSE(w.EstValeurParDefaut(n));
    EXPECT_TRUE(w.EstValeurParDefaut(NumeroDe(w, QStringLiteral("MesOptions.UnInt64"))));
    EXPECT_TRUE(w.AffecterValeurParDefautAOptionNumero(n));
    EXPECT_TRUE(w.EstValeurParDefaut(n));
    EXPECT_EQ(w.TexteValeurOption(n), QStringLiteral("1500"));
    // Valid numbers run from 0 to NbOptions() - 1; the first number past the end and -1 are both
    // refused.
    EXPECT_THROW(w.OptionNumero(w.NbOptions()), EExceptionProprieteInexistante);
    EXPECT_THROW(w.OptionNumero(-1), EExceptionProprieteInexistante);
}

TEST_F(OptionsWrapperTest, EditerOptionNumero)
{
    TOptionsWrapperEssai w;
    w.Initialiser();
    // The test keeps its own reference, so it can go on reading the counters and changing the
    // reply after handing the service to the wrapper.
    IPtr<TSaisieFactice> saisie(CreerPartage<TSaisieFactice>());
    const int booleen = NumeroDe(w, QStringLiteral("NotreBool"));
    const int enumere = NumeroDe(w, QStringLiteral("MesOptions.MonEnum"));

    // Without the service, a Boolean still flips; anything else cannot be edited.
    EXPECT_TRUE(w.EditerOptionNumero(booleen, nullptr));
    EXPECT_EQ(w.TexteValeurOption(booleen), QStringLiteral("TRUE"));
    EXPECT_FALSE(w.EditerOptionNumero(enumere, nullptr));

    w.SetOptionSaisiesDiverses(IPtr<IOptionSaisiesDiverses>(saisie.get()));
    EXPECT_TRUE(w.EditerOptionNumero(booleen, nullptr));
    EXPECT_EQ(w.TexteValeurOption(booleen), QStringLiteral("FALSE"));
    EXPECT_EQ(saisie->NbAppels, 0) << "a Boolean is flipped without asking";

    // The reply for an enum is its ordinal, 3 for Quatre, not its name; the names travel
    // separately in ListeEnum, seven of them.
    saisie->Nouvelle = TypeValeurProp::DepuisInteger(3);
    EXPECT_TRUE(w.EditerOptionNumero(enumere, nullptr));
    EXPECT_EQ(saisie->Titre, QStringLiteral("Modification de MesOptions.MonEnum (TypeEnumPourTest)"));
    EXPECT_EQ(saisie->ListeEnum.size(), 7);
    EXPECT_EQ(w.TexteValeurOption(enumere), QStringLiteral("Quatre"));

    saisie->Confirme = false;
    // A different value, 0 for Un, is ready in the service, so an unchanged text proves that the
    // refusal was heeded.
    saisie->Nouvelle = TypeValeurProp::DepuisInteger(0);
    EXPECT_FALSE(w.EditerOptionNumero(enumere, nullptr)) << "a cancelled edit is not a change";
    EXPECT_EQ(w.TexteValeurOption(enumere), QStringLiteral("Quatre"));

    // A value of another kind would break the next Valider: refused, the option unchanged.
    saisie->Confirme = true;
    saisie->Nouvelle = TypeValeurProp::DepuisChaine(QStringLiteral("Cinq"));
    EXPECT_THROW(w.EditerOptionNumero(enumere, nullptr), EExceptionProprieteTypeMismatch);
    EXPECT_EQ(w.TexteValeurOption(enumere), QStringLiteral("Quatre"));
}

TEST_F(OptionsWrapperTest, FichierEcritPuisRelu)
{
    GEssai.NotreBool = true;
    // An XML parser turns a raw carriage return and line feed into a single line feed, so this
    // text only comes back whole if the writer protects the carriage return.
    GEssai.MaChaine = QStringLiteral("deux\r\nlignes");
    GEssai.MonEnum = TypeEnumPourTest::Sept;
    // The largest 32-bit unsigned value: it would not survive a passage through a signed 32-bit
    // integer.
    GEssai.UnCardinal = 4294967295u;
    // Only the last bit of the last byte, member 31, so a set cut short or read in another byte
    // order would show.
    GEssai.TonSetOfNonType = {0, 0, 0, 0x80};
    TOptionsWrapperEssai w;
    w.Initialiser();
    ASSERT_TRUE(w.ToFile());
    EXPECT_EQ(QFileInfo(w.FichierSauvegarde()).fileName(), QStringLiteral("Test.xml"));

    const TypeEssai ecrit = GEssai;
    // The variables go back to their starting values before reading, so whatever differs from them
    // afterwards came from the file.
    GEssai = TypeEssai();
    TOptionsWrapperEssai relu;
    QStringList anomalies;
    // Initialiser and Valider are not called on this second wrapper: FromFile alone brings the
    // values as far as the variables.
    EXPECT_TRUE(relu.FromFile(&anomalies));
    EXPECT_TRUE(anomalies.isEmpty()) << anomalies.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(GEssai.NotreBool, true);
    EXPECT_EQ(GEssai.MaChaine, ecrit.MaChaine);
    EXPECT_EQ(GEssai.MonEnum, TypeEnumPourTest::Sept);
    EXPECT_EQ(GEssai.UnCardinal, 4294967295u);
    EXPECT_EQ(GEssai.TonSetOfNonType, ecrit.TonSetOfNonType);
    EXPECT_EQ(GEssai.UneDate.Valeur(), ecrit.UneDate.Valeur());
    EXPECT_EQ(GEssai.UnExtended, ecrit.UnExtended);
}

TEST_F(OptionsWrapperTest, SansFichierRienNeChange)
{
    // 11 is not the default, which is 3: a missing file must neither reset the variable nor count
    // as a successful read.
    GEssai.NotreInt = 11;
    TOptionsWrapperEssai w;
    EXPECT_FALSE(w.FromFile());
    EXPECT_EQ(GEssai.NotreInt, 11);
    EXPECT_TRUE(w.DeleteFile()) << "nothing to delete is not a failure";
}

TEST_F(OptionsWrapperTest, FichierEnPartieIncorrectGardeEtSesBonnesEntreesLues)
{
    // Two good entries among four bad ones: a number that cannot be read, an unknown element, an
    // Integer where a Cardinal is bound, and a name that no option has. A Boolean is stored as -1
    // for true.
    EcrireFichier(R"(<?xml version="1.0"?>
<Options>
 <Boolean nom="NotreBool" val="-1"/>
 <Integer nom="NotreInt" val="abc"/>
 <Truc nom="X" val="1"/>
 <Proprietes nom="MesOptions">
  <Integer nom="UnCardinal" val="5"/>
  <String nom="MaChaine">Nouveau</String>
  <Boolean nom="Inconnue" val="0"/>
 </Proprietes>
</Options>
)");
    TOptionsWrapperEssai w;
    QStringList anomalies;
    EXPECT_TRUE(w.FromFile(&anomalies));
    EXPECT_TRUE(GEssai.NotreBool);
    EXPECT_EQ(GEssai.MaChaine, QStringLiteral("Nouveau"));
    EXPECT_EQ(GEssai.NotreInt, 3);
    // The 5 is readable, but its element says Integer and not Cardinal: the kind must match
    // exactly, so the variable keeps 1500.
    EXPECT_EQ(GEssai.UnCardinal, 1500u);
    EXPECT_EQ(anomalies.size(), 4) << anomalies.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(anomalies.join(QLatin1Char('\n')).contains(QStringLiteral("MesOptions.UnCardinal")));
    EXPECT_TRUE(QFileInfo::exists(w.FichierSauvegarde())) << "a bad option file is kept";
    // The wrapper still lists every option, with the values now in force.
    EXPECT_EQ(w.NbOptions(), 12);
}

TEST_F(OptionsWrapperTest, FichierMalFormeGardeEtSansEffet)
{
    // The Options element is never closed. The Boolean before the break is readable, yet it is not
    // applied: a malformed document is refused as a whole, unlike a single bad entry.
    EcrireFichier("<Options><Boolean nom=\"NotreBool\" val=\"-1\"/>");
    TOptionsWrapperEssai w;
    QStringList anomalies;
    EXPECT_FALSE(w.FromFile(&anomalies));
    EXPECT_FALSE(GEssai.NotreBool);
    ASSERT_EQ(anomalies.size(), 1);
    EXPECT_TRUE(anomalies.first().startsWith(QStringLiteral("Fichier d'options")));
    EXPECT_TRUE(QFileInfo::exists(w.FichierSauvegarde()));

    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperEssai>(); // start-up goes on
    EXPECT_FALSE(GEssai.NotreBool);
}

TEST_F(OptionsWrapperTest, EntreesIllisiblesRefuseesUneAUne)
{
    // A byte that is not UTF-8, an entry without its name: each costs only its own entry.
    EcrireFichier("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<Options>\n"
                  " <Boolean nom=\"NotreBool\" val=\"-1\"/>\n"
                  " <Proprietes nom=\"MesOptions\">\n"
                  "  <String nom=\"MaChaine\">caf\xE9</String>\n"
                  "  <Cardinal nom=\"UnCardinal\" val=\"7\"/>\n"
                  "  <Int64 val=\"5\"/>\n"
                  " </Proprietes>\n"
                  " <Integer nom=\"NotreInt\" val=\"8\"/>\n"
                  "</Options>\n");
    TOptionsWrapperEssai w;
    QStringList anomalies;
    EXPECT_TRUE(w.FromFile(&anomalies));
    EXPECT_TRUE(GEssai.NotreBool);
    EXPECT_EQ(GEssai.UnCardinal, 7u);
    EXPECT_EQ(GEssai.NotreInt, 8);
    EXPECT_EQ(GEssai.MaChaine, QStringLiteral("Yep")) << "the damaged entry is not taken";
    const QString texte = anomalies.join(QLatin1Char('\n'));
    // The bad byte counts twice, once for its position in the file and once for the option it
    // spoils; the third anomaly is the Int64 without a name.
    EXPECT_EQ(anomalies.size(), 3) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("octets UTF-8 invalides, lignes 5"))) << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Option \"MesOptions.MaChaine\" ignorée : texte illisible")))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("sans attribut \"nom\""))) << texte.toStdString();
}

TEST_F(OptionsWrapperTest, FichierTropProfondIllisibleEtGarde)
{
    // A small file of 20,000 nested levels: refused as unreadable, start-up goes on with the
    // values set before, and the file stays for the user.
    QByteArray profond = "<Options><Integer nom=\"NotreInt\" val=\"8\"/>";
    for (int i = 0; i < 20000; ++i)
        profond += "<Proprietes nom=\"a\">";
    EcrireFichier(profond);
    TOptionsWrapperEssai w;
    QStringList anomalies;
    EXPECT_FALSE(w.FromFile(&anomalies));
    ASSERT_EQ(anomalies.size(), 1);
    EXPECT_TRUE(anomalies.first().contains(QStringLiteral("trop profond"))) << anomalies.first().toStdString();
    EXPECT_EQ(GEssai.NotreInt, 3);
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperEssai>();
    EXPECT_EQ(GEssai.NotreInt, 3);
    EXPECT_TRUE(QFileInfo::exists(w.FichierSauvegarde()));

    // Within the depth a document may have, names with dots still count against the limit.
    QByteArray pointe = "<Options>";
    // 200 nested elements whose name has two parts make paths of 400 levels, over the limit of
    // 256, although the XML nesting alone stays under it.
    for (int i = 0; i < 200; ++i)
        pointe += "<Proprietes nom=\"a.b\">";
    pointe += "<Integer nom=\"x\" val=\"1\"/>";
    for (int i = 0; i < 200; ++i)
        pointe += "</Proprietes>";
    EcrireFichier(pointe + "<Integer nom=\"NotreInt\" val=\"8\"/></Options>");
    EXPECT_TRUE(w.FromFile(&anomalies));
    EXPECT_EQ(GEssai.NotreInt, 8);
    // The list still held the anomaly of the first reading; a size of 1 shows that FromFile
    // replaces its content rather than adding to it.
    ASSERT_EQ(anomalies.size(), 1) << anomalies.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(anomalies.first().contains(QStringLiteral("plus de 256 niveaux"))) << anomalies.first().toStdString();
}

TEST_F(OptionsWrapperTest, QuestionPoseeSeulementQuandQuelquUnPeutRepondre)
{
    EcrireFichier(R"(<Options><Integer nom="NotreInt" val="8"/></Options>)");
    int questions = 0;
    QString texte;
    bool reponse = false;
    // Captures the locals by reference, so the test can change the answer between two readings
    // without installing the handler again.
    DefinirQuestionFichierOptions([&](const QString& ATexte) {
        ++questions;
        texte = ATexte;
        return reponse;
    });

    DefinirExecutionSansSurveillance(false);
    TOptionsWrapperEssai w;
    EXPECT_FALSE(w.FromFile());
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(texte, QStringLiteral("Voulez-vous lire le fichier xml (TOptionsWrapperEssai) d'options alors que le "
                                    "logiciel a été compilé en mode release\r\net que le fichier xml ne contient pas "
                                    "forcément les options de production ?"));
    EXPECT_EQ(GEssai.NotreInt, 3) << "No: the file is not read";
    reponse = true;
    EXPECT_TRUE(w.FromFile());
    EXPECT_EQ(GEssai.NotreInt, 8);

    GEssai.NotreInt = 3;
    DefinirExecutionSansSurveillance(true);
    EXPECT_TRUE(w.FromFile());
    EXPECT_EQ(questions, 2) << "an unattended run is never asked";
    EXPECT_EQ(GEssai.NotreInt, 8);

    // The tests run on the offscreen platform: detected as unattended, so no box ever waits.
    DefinirExecutionSansSurveillance(std::nullopt);
    EXPECT_TRUE(ExecutionSansSurveillance());
    EXPECT_TRUE(w.FromFile());
    EXPECT_EQ(questions, 2);
}

TEST_F(OptionsWrapperTest, EchecDEcritureSignale)
{
    TOptionsWrapperEssai w;
    w.Initialiser();
    // The directory is named but never created, so the file cannot be opened for writing. The
    // failure comes back as a status whose message names the file, not as an exception.
    DefinirRepertoireOptions(FDossier.filePath(QStringLiteral("absent")));
    const TStatut statut = w.ToFile();
    EXPECT_FALSE(statut);
    EXPECT_TRUE(statut.Message().contains(QStringLiteral("Test.xml"))) << statut.Message().toStdString();
}

TEST_F(OptionsWrapperTest, DeleteFileOteLeFichierOuLeLienSeulement)
{
    TOptionsWrapperEssai w;
    w.Initialiser();
    ASSERT_TRUE(w.ToFile());
    EXPECT_TRUE(w.DeleteFile());
    EXPECT_FALSE(QFileInfo::exists(w.FichierSauvegarde()));

    const QString cible = FDossier.filePath(QStringLiteral("cible"));
    ASSERT_TRUE(QDir().mkdir(cible));
    // The option file is now a link to a directory: only the link may go, and the directory behind
    // it must remain.
    ASSERT_TRUE(QFile::link(cible, w.FichierSauvegarde()));
    EXPECT_TRUE(w.DeleteFile());
    EXPECT_FALSE(QFileInfo(w.FichierSauvegarde()).isSymLink());
    EXPECT_TRUE(QFileInfo(cible).isDir());
}

} // namespace

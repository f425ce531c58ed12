/*
 * Exercises the generic wrapper on a small record made for the purpose, with one field for each
 * kind of value it binds, a nested record, and fields that must be left out. The descriptors are
 * built by hand from offsetof, like those of a real option set, and the declarations are attached
 * by AvecDeclarationsOptions. One test compares the declared options with those actually bound;
 * the other sends changed values through the file and back into the global record.
 */
#include "platform/rtl/Possede.h"
#include "runtime/options/OptionsWrapperRTTI.h"

#include <QTemporaryDir>

#include <cstddef>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The one-byte base type is required: the wrapper binds enumerations other than Boolean only when
// their size is one byte.
enum class TypeCouleur : uint8_t { Rouge, Vert, Bleu };

struct TypeReseau
{
    uint32_t Taille = 64;
    int32_t Profondeur = -1;
};

struct TypeOptionsEssai
{
    bool debug = false;
    TypeReseau reseau;
    QString Adresse = QStringLiteral("http://essai");
    TypeCouleur Couleur = TypeCouleur::Vert;
    // Bit n stands for the value with ordinal n, so Bleu, ordinal 2, gives 1 << 2 = 4.
    uint8_t Couleurs = 1u << 2; // [Bleu]
    int64_t Grand = 5;          // declared, but not a kind the wrapper binds
    bool NonDeclare = true;     // not an option
};

const TTypeInfo* TypeInfoCouleur()
{
    static const TTypeInfo ti = TTypeInfo::Enumeration(
        QStringLiteral("TypeCouleur"), {QStringLiteral("Rouge"), QStringLiteral("Vert"), QStringLiteral("Bleu")});
    return &ti;
}

const TTypeInfo* TypeInfoCouleurs()
{
    // Three possible elements need three bits, so the set occupies one byte, like the field it
    // describes.
    static const TTypeInfo ti = TTypeInfo::Ensemble(QStringLiteral("TypeCouleurs"), TypeInfoCouleur());
    return &ti;
}

// Leaves the record's own size unset. The wrapper does not need it, as it computes addresses from
// the field offsets alone.
TTypeInfo Record(const char* ANom, std::vector<TChampTypeInfo> AChamps)
{
    TTypeInfo t;
    t.Kind = TTypeKind::tkRecord;
    t.Nom = QString::fromUtf8(ANom);
    t.Champs = std::move(AChamps);
    return t;
}

// Accepts a null type, with -1 as the size, so that a field without type information can be
// described.
TChampTypeInfo Champ(const char* ANom, const TTypeInfo* AType, std::size_t AOffset)
{
    return {QString::fromUtf8(ANom), AType, int32_t(AOffset), AType ? AType->Taille : -1};
}

const TTypeInfo* TypeInfoReseau()
{
    static const TTypeInfo ti = AvecDeclarationsOptions(
        Record("TypeReseau", {Champ("Taille", TypeInfoCardinal(), offsetof(TypeReseau, Taille)),
                              Champ("Profondeur", TypeInfoInteger(), offsetof(TypeReseau, Profondeur))}),
        {{QStringLiteral("Taille"), DeclOption(QStringLiteral("taille des paquets"))},
         {QStringLiteral("Profondeur"), DeclOption(QStringLiteral("profondeur de pile"))}});
    return &ti;
}

const TTypeInfo* TypeInfoOptionsEssai()
{
    // "reseau" has no declaration here, yet its two fields become options through the descriptor
    // of TypeReseau. "SansType" is the opposite case: declared, but skipped because it has no
    // type.
    static const TTypeInfo ti = AvecDeclarationsOptions(
        Record("TypeOptionsEssai",
               {Champ("debug", TypeInfoBoolean(), offsetof(TypeOptionsEssai, debug)),
                Champ("reseau", TypeInfoReseau(), offsetof(TypeOptionsEssai, reseau)),
                Champ("Adresse", TypeInfoString(), offsetof(TypeOptionsEssai, Adresse)),
                Champ("Couleur", TypeInfoCouleur(), offsetof(TypeOptionsEssai, Couleur)),
                Champ("Couleurs", TypeInfoCouleurs(), offsetof(TypeOptionsEssai, Couleurs)),
                Champ("Grand", TypeInfoInt64(), offsetof(TypeOptionsEssai, Grand)),
                Champ("NonDeclare", TypeInfoBoolean(), offsetof(TypeOptionsEssai, NonDeclare)),
                Champ("SansType", nullptr, 0)}),
        {{QStringLiteral("debug"), DeclOption(QStringLiteral("mode de debug"))},
         {QStringLiteral("Adresse"), DeclOption(QStringLiteral("adresse de test"))},
         {QStringLiteral("Couleur"), DeclOption(QStringLiteral("une couleur"))},
         {QStringLiteral("Couleurs"), DeclOption(QStringLiteral("des couleurs"))},
         {QStringLiteral("Grand"), DeclOption(QStringLiteral("un Int64"))},
         {QStringLiteral("SansType"), DeclOption(QStringLiteral("jamais lue"))}},
        DeclNomOptions(QStringLiteral("Options Essai")));
    return &ti;
}

TypeOptionsEssai GOptions;

// The record is process-wide like the program's own option records, and so are the options
// folder and the unattended mode: each test starts from the start values and puts them back.
class OptionsWrapperRTTITest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        GOptions = TypeOptionsEssai();
        DefinirRepertoireOptions(FDossier.path());
        DefinirExecutionSansSurveillance(true);
    }
    void TearDown() override
    {
        GOptions = TypeOptionsEssai();
        DefinirRepertoireOptions(QString());
        DefinirExecutionSansSurveillance(std::nullopt);
    }
    QTemporaryDir FDossier;
};

TEST_F(OptionsWrapperRTTITest, DeclarationsLuesDuDescripteur)
{
    TOptionsWrapperRTTI<TypeOptionsEssai> w(GOptions, TypeOptionsEssai(), TypeInfoOptionsEssai());
    EXPECT_EQ(w.NomOptions(), QStringLiteral("Options Essai"));

    QStringList noms;
    for (const auto& o : w.Opts())
        noms.append(o.Name);
    // Opts() is filled by the constructor and keeps the order of the fields. It includes Grand,
    // because being declared is enough here; the kind matters only when binding.
    EXPECT_EQ(noms, (QStringList{"debug", "reseau.Taille", "reseau.Profondeur", "Adresse", "Couleur", "Couleurs", "Grand"}));
    const TypeDescriptionOptionRTTI& profondeur = w.Opts()[2];
    EXPECT_EQ(profondeur.Descr, QStringLiteral("profondeur de pile"));
    // The offset counts from the top record: that of the section plus that of the field within it.
    EXPECT_EQ(profondeur.Offset, int32_t(offsetof(TypeOptionsEssai, reseau) + offsetof(TypeReseau, Profondeur)));
    EXPECT_EQ(profondeur.Taille, 4);
    EXPECT_EQ(w.Opts()[5].Taille, 1);

    // Binding happens from here on, so the list that follows can be shorter than Opts().
    w.Initialiser();
    QStringList chemins;
    for (int i = 0; i < w.NbOptions(); ++i)
        chemins.append(w.CheminOption(i));
    // Grand is declared but of a kind that is not bound; NonDeclare is no option.
    EXPECT_EQ(chemins, (QStringList{"Adresse", "Couleur", "Couleurs", "debug", "reseau.Profondeur", "reseau.Taille"}));
    // Option numbers follow the sorted list, not Opts(): 1 is Couleur, 2 is Couleurs and 5 is
    // reseau.Taille.
    EXPECT_EQ(w.TypeOption(1), QStringLiteral("TypeCouleur"));
    EXPECT_EQ(w.TexteValeurOption(1), QStringLiteral("Vert"));
    EXPECT_EQ(w.TexteValeurOption(2), QStringLiteral("[Bleu]"));
    EXPECT_EQ(w.DescriptionOption(5), QStringLiteral("taille des paquets"));
}

TEST_F(OptionsWrapperRTTITest, LesChampsDuRecordGlobalSontLusEtEcrits)
{
    // Each value differs from its default, so a field that was not saved or not read back would
    // show up in the checks at the end.
    GOptions.debug = true;
    GOptions.reseau.Taille = 128;
    GOptions.reseau.Profondeur = 9;
    GOptions.Adresse = QStringLiteral("http://autre");
    GOptions.Couleur = TypeCouleur::Bleu;
    // Bits 0 and 1, that is Rouge and Vert, without the default Bleu.
    GOptions.Couleurs = 0x3;
    {
        // The inner scope destroys this wrapper before the load, so no value can be carried over
        // except through the file.
        TOptionsWrapperRTTI<TypeOptionsEssai> w(GOptions, TypeOptionsEssai(), TypeInfoOptionsEssai());
        w.Initialiser();
        // Option 5 is reseau.Taille, now 128 against a default of 64.
        EXPECT_FALSE(w.EstValeurParDefaut(5)) << "defaults come from the copy given, not the global record";
        ASSERT_TRUE(w.ToFile());
    }
    // Keeps a copy of what was saved, because the global record is reset just below.
    const TypeOptionsEssai ecrit = GOptions;
    GOptions = TypeOptionsEssai();
    // Neither the default 5 nor a saved value: since Grand is not bound, loading the file must
    // leave 77 in place.
    GOptions.Grand = 77;
    // The loader receives a function that builds the wrapper, since this one needs constructor
    // arguments. The values then reach GOptions without a call to Valider here.
    TOptionsWrapper::ChargerDepuisFichier(
        []() -> Possede<TOptionsWrapper> {
            return FairePossede<TOptionsWrapperRTTI<TypeOptionsEssai>>(GOptions, TypeOptionsEssai(),
                                                                       TypeInfoOptionsEssai());
        });
    EXPECT_TRUE(GOptions.debug);
    EXPECT_EQ(GOptions.reseau.Taille, ecrit.reseau.Taille);
    EXPECT_EQ(GOptions.reseau.Profondeur, 9);
    EXPECT_EQ(GOptions.Adresse, ecrit.Adresse);
    EXPECT_EQ(GOptions.Couleur, TypeCouleur::Bleu);
    EXPECT_EQ(GOptions.Couleurs, 0x3);
    EXPECT_EQ(GOptions.Grand, 77);
}

} // namespace

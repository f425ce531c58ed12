/*
 * Checks the record format of TSauvegardeurTLV byte by byte, and what its reader and writer
 * refuse. The helpers build expected or damaged streams by hand, so most format checks compare the
 * writer or the reader with bytes made independently of the class, while the round trips compare
 * trees with ArbresEgaux. Ecrire and Lire wrap the static entry points in an in-memory QBuffer,
 * and MessageLecture turns a refusal into its text so that tables of cases can be compared in one
 * loop. The depth cases at the end of the damaged streams tie the reader's limit to the writer's.
 */
#include "core/proprietes/SauvegardeurTLV.h"

#include "core/testing/ArbresEssai.h"
#include "platform/rtl/Possede.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>

using namespace orv;

namespace {

// Answers the bytes of one block. A null p gives an empty array, because the writer leaves the
// buffer untouched in that case.
QByteArray Ecrire(const TProprietes* p)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    TSauvegardeurTLV::EcrireTLV(p, &b);
    return b.data();
}

// Reads the block at the start of octets into p and answers the count of entries of unknown kind.
// Exceptions pass through, with p holding what was read before the failure.
int Lire(const QByteArray& octets, TProprietes& p)
{
    QBuffer b;
    b.setData(octets);
    b.open(QIODevice::ReadOnly);
    return TSauvegardeurTLV::LireTLV(p, &b);
}

QByteArray I32(int32_t v)
{
    // The bytes are laid out explicitly in little-endian order, so the expected streams do not
    // depend on the byte order of the machine running the tests.
    QByteArray r(4, 0);
    qToLittleEndian(v, r.data());
    return r;
}

// Builds one record with its size field: name length, name, kind, size, value. It does not suit
// kind 6, whose nested block follows the kind byte directly; those records are assembled by hand
// in the tests. The size is taken from valeur, so a lying size has to be written by hand too.
QByteArray Entree(const QByteArray& nom, uint8_t genre, const QByteArray& valeur)
{
    return I32(int32_t(nom.size())) + nom + char(genre) + I32(int32_t(valeur.size())) + valeur;
}

// Gives the message of the exception raised by a reading, or a fixed marker when none is raised,
// so that accepted and refused streams go through the same comparison.
QString MessageLecture(const QByteArray& octets)
{
    TProprietes p;
    try {
        Lire(octets, p);
    } catch (const Exception& e) {
        return e.Message();
    }
    return QStringLiteral("<aucune exception>");
}

} // namespace

TEST(SauvegardeurTLV, UnEntierTientEn24Octets)
{
    TProprietes p;
    p.Ajouter("a", TypeValeurProp::DepuisInteger(1));
    const QByteArray octets = Ecrire(&p);
    // The 24 bytes are 6 for the tag, 4 for the count, 4 for the name length, 1 for the name, 1
    // for the kind, 4 for the size and 4 for the value.
    const QByteArray attendu = QByteArray("TLVtlv") + I32(1) + I32(1) + "a" + char(0) + I32(4) + I32(1);
    ASSERT_EQ(attendu.size(), 24);
    EXPECT_EQ(octets, attendu);
    TProprietes relu;
    EXPECT_EQ(Lire(octets, relu), 0);
    EXPECT_TRUE(test::ArbresEgaux(p, relu));
}

TEST(SauvegardeurTLV, FormesParticulieres)
{
    // An empty tree and a missing one differ on the stream: the first is a block with a count of
    // 0, the second is no block at all.
    TProprietes vide;
    EXPECT_EQ(Ecrire(&vide), QByteArray("TLVtlv") + I32(0));
    EXPECT_EQ(Ecrire(nullptr), QByteArray());

    TProprietes p;
    p.Ajouter("s", TypeValeurProp::DepuisChaine(QString()));
    p.Ajouter("t", TypeValeurProp::DepuisProprietes(FairePossede<TProprietes>()));
    // An empty text has size 0 and no bytes; a sub-tree has no size before its block.
    EXPECT_EQ(Ecrire(&p), QByteArray("TLVtlv") + I32(2) + Entree("s", 4, {}) + I32(1) + "t" + char(6)
                              + "TLVtlv" + I32(0));
}

TEST(SauvegardeurTLV, ToutesLesSortesFontLAllerRetour)
{
    // The values are picked to expose a wrong width or sign: 4294967295 would come back as -1
    // through a signed 32-bit value, and -(2^40) does not fit in 32 bits.
    TProprietes p;
    p.Ajouter("i", TypeValeurProp::DepuisInteger(-7));
    p.Ajouter("c", TypeValeurProp::DepuisCardinal(4294967295u));
    p.Ajouter("l", TypeValeurProp::DepuisInt64(-(int64_t(1) << 40)));
    p.Ajouter("x", TypeValeurProp::DepuisExtended(-3.141592653589793238L));
    p.Ajouter("s", TypeValeurProp::DepuisChaine(QStringLiteral("Élève\r\nñ")));
    p.Ajouter("b", TypeValeurProp::DepuisBoolean(true));
    // Members 0 and 7 are the two ends of the first byte, 8 starts the second and 255 is the last
    // bit of the 32nd, so a shift by one bit or a lost byte shows.
    const TypeByteSet ensemble = TypeByteSet::De({0, 7, 8, 255});
    p.AjouterSet("e", ensemble.Octets.data(), 32);
    // The length is passed apart because the first byte is zero: taken as a C string, this blob
    // would be empty.
    p.AjouterBlob("o", "\x00\xFF\x10", 3);
    p.Ajouter("d", TypeValeurProp::DepuisTDateTime(45000.75));
    p.Ajouter("sous.profond.n", TypeValeurProp::DepuisInteger(3));
    TProprietes relu;
    EXPECT_EQ(Lire(Ecrire(&p), relu), 0);
    EXPECT_TRUE(test::ArbresEgaux(p, relu));
    // Compared as long double on both sides: going through a double on the way would lose the last
    // digits.
    EXPECT_EQ(relu.GetAvecException("x").VExtended, -3.141592653589793238L);
}

TEST(SauvegardeurTLV, ImageEtendueSurDixOctets)
{
    // An Extended entry carries the program's 10-byte image of its value (platform/rtl/Extended.h).
    struct Cas
    {
        long double valeur;
        QByteArray image;
    };
    const std::vector<Cas> cas = {
        {1.0L, QByteArray::fromHex("0000000000000080ff3f")},
        {-2.0L, QByteArray::fromHex("000000000000008000c0")},
        {0.0L, QByteArray(10, 0)},
    };
    // The three values are exactly representable, so they can be compared with == after the
    // reading. The record is searched inside the whole stream, which spares the test from
    // rebuilding the tag and the count.
    for (const Cas& c : cas) {
        TProprietes p;
        p.Ajouter("x", TypeValeurProp::DepuisExtended(c.valeur));
        const QByteArray octets = Ecrire(&p);
        EXPECT_TRUE(octets.contains(Entree("x", uint8_t(TypeTypeProp::tvExtended), c.image)))
            << static_cast<double>(c.valeur);
        TProprietes relu;
        EXPECT_EQ(Lire(octets, relu), 0);
        EXPECT_EQ(relu.GetAvecException("x").VExtended, c.valeur);
    }
}

TEST(SauvegardeurTLV, EntreesInattenduesSautees)
{
    // An integer of size 8 from another writer is dropped silently; kind 12 is counted.
    const QByteArray octets = QByteArray("TLVtlv") + I32(3) + Entree("a", 0, QByteArray(8, 1))
                              + Entree("k", 12, "xyz") + Entree("z", 0, I32(9));
    // Reading "z" correctly shows that exactly 8 and then 3 bytes were skipped: one byte more or
    // less and the next name length would be read from the wrong place.
    TProprietes p;
    EXPECT_EQ(Lire(octets, p), 1);
    EXPECT_FALSE(p.ProprieteExiste("a"));
    EXPECT_EQ(p.Get("z", int32_t(0)), 9);
}

TEST(SauvegardeurTLV, DeuxBlocsLusParDeuxLectures)
{
    TProprietes a, b;
    a.Ajouter("n", TypeValeurProp::DepuisInteger(1));
    b.Ajouter("n", TypeValeurProp::DepuisInteger(2));
    // Both blocks share one stream with nothing between them, so a reading has to stop right after
    // its own block. Without the Rewind, the first reading would start at the end of what was just
    // written.
    QBuffer flux;
    flux.open(QIODevice::ReadWrite);
    TSauvegardeurTLV s(&flux);
    s.Ecrire(&a);
    s.Ecrire(&b);
    s.Rewind();
    TProprietes r1, r2;
    s.Lire(r1);
    s.Lire(r2);
    EXPECT_EQ(r1.Get("n", int32_t(0)), 1);
    EXPECT_EQ(r2.Get("n", int32_t(0)), 2);
    EXPECT_TRUE(flux.atEnd());
}

TEST(SauvegardeurTLV, FichiersCorrompus)
{
    const QByteArray entete("TLVtlv");
    struct Cas
    {
        const char* nom;
        QByteArray octets;
        QString message;
    };
    // Damaged blocks keep at least 10 bytes per entry (4 for the name length, 1 for the name, 1
    // for the kind, 4 for the size) where a later check is the target; otherwise the check of the
    // count would answer first. That is why "nom vide" is followed by 6 zero bytes. "compte
    // démesuré" shows the same rule: 2147483647 entries times 10 gives the 21474836470 bytes of
    // the message, against the 14 of its single record.
    const std::vector<Cas> cas = {
        {"en-tête", QByteArray("TLVxyz") + I32(0),
         QStringLiteral("Header \"TLVtlv\" non respecté, trouvé $544C5678797A")},
        {"compte négatif", entete + I32(-1), QStringLiteral("Corruption : header indique -1 propriétés")},
        {"nom vide", entete + I32(1) + I32(0) + QByteArray(6, 0),
         QStringLiteral("Corruption : nom de propriété vide")},
        {"taille négative", entete + I32(1) + I32(1) + "a" + char(0) + I32(-4),
         QStringLiteral("Corruption : taille de propriété vide")},
        // Counts and lengths are checked against what the stream holds before any allocation.
        {"compte démesuré", entete + I32(0x7FFFFFFF) + Entree("a", 0, I32(1)),
         QStringLiteral("Corruption : 21474836470 octets annoncés, 14 restants dans le flux")},
        {"nom démesuré", entete + I32(1) + I32(0x7FFFFFF0) + QByteArray(6, 'n'),
         QStringLiteral("Corruption : 2147483632 octets annoncés, 6 restants dans le flux")},
        {"blob démesuré", entete + I32(1) + I32(1) + "a" + char(8) + I32(0x7FFFFFFF) + "xy",
         QStringLiteral("Corruption : 2147483647 octets annoncés, 2 restants dans le flux")},
        {"flux coupé", entete + I32(1) + I32(1) + "a" + char(0) + I32(4) + "xy",
         QStringLiteral("Erreur de lecture du flux")},
        {"flux vide", QByteArray(), QStringLiteral("Erreur de lecture du flux")},
    };
    // Whole messages are compared, so a stream refused by another check than the intended one
    // fails here.
    for (const Cas& c : cas)
        EXPECT_EQ(MessageLecture(c.octets), c.message) << c.nom;
}

TEST(SauvegardeurTLV, FichierCorrompuSurDisque)
{
    // A users file whose string claims 2 GB: refused from the file's size, nothing allocated.
    QTemporaryDir dir;
    // A real file rather than a buffer: the bytes left must also be known from a QFile. The
    // position is put back to 0 before the reading because the writing left it at the end.
    QFile f(dir.filePath("01_0000002A.util"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.write(QByteArray("TLVtlv") + I32(2) + Entree("a", 0, I32(1)) + I32(1) + "s" + char(4) + I32(0x7FFFFFFF) + "abc");
    f.seek(0);
    TProprietes p;
    try {
        TSauvegardeurTLV::LireTLV(p, &f);
        FAIL();
    } catch (const EExceptionSauvegardeurTLV& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Corruption : 2147483647 octets annoncés, 3 restants dans le flux"));
    }
    // The entry placed before the damaged one stays in the tree after the exception.
    EXPECT_EQ(p.Get("a", int32_t(0)), 1);
}

namespace {

// A block whose only entry is a sub-tree named ANom, AImbrication times nested, around an
// empty block.
QByteArray BlocsImbriques(int AImbrication, const QByteArray& ANom)
{
    // The innermost block is empty, so the deepest entry lies at AImbrication times the number of
    // segments in ANom. No closing bytes are needed, since a sub-tree ends with its last entry.
    QByteArray octets;
    for (int i = 0; i < AImbrication; ++i)
        octets += QByteArray("TLVtlv") + I32(1) + I32(int32_t(ANom.size())) + ANom + char(6);
    return octets + QByteArray("TLVtlv") + I32(0);
}

QByteArray NomPointe(int ANiveaux)
{
    // Gives ANiveaux segments: 1 gives "a", 3 gives "a.a.a".
    QByteArray nom = "a";
    for (int i = 1; i < ANiveaux; ++i)
        nom += ".a";
    return nom;
}

} // namespace

TEST(SauvegardeurTLV, ArbreTropProfondRefuseAvantDEpuiserLaPile)
{
    // Nesting and the segments of dotted names count together: neither gets around the limit.
    const int max = TSauvegardeurTLV::ProfondeurMaximale;
    const QString refus = QStringLiteral("Corruption : imbrication de plus de %1 niveaux").arg(max);
    // The combined cases multiply the two sources of depth: max / 2 blocks with three segments
    // each pass the limit, though neither the nesting nor a single name does so alone, while two
    // segments each stay within it.
    const struct { const char* Cas; QByteArray Octets; bool Refuse; } cas[] = {
        {"imbrication a la limite", BlocsImbriques(max, "a"), false},
        {"imbrication au-dela", BlocsImbriques(max + 2, "a"), true},
        {"nom pointe a la limite", QByteArray("TLVtlv") + I32(1) + Entree(NomPointe(max), 0, I32(1)), false},
        // 30 KB of "a.a.a…": 15,000 levels in one name.
        {"nom pointe de 15000 segments", QByteArray("TLVtlv") + I32(1) + Entree(NomPointe(15000), 0, I32(1)), true},
        {"imbrication et noms pointes", BlocsImbriques(max / 2, NomPointe(3)), true},
        {"imbrication et noms pointes a la limite", BlocsImbriques(max / 2, NomPointe(2)), false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(MessageLecture(c.Octets), c.Refuse ? refus : QStringLiteral("<aucune exception>")) << c.Cas;
}

// The writer follows the readers' rule: a tree at the limit is written and read back, one level
// deeper is refused at the writing, with nothing written.
TEST(SauvegardeurTLV, UnArbreALaLimiteEcritEstRelu)
{
    const int max = TSauvegardeurTLV::ProfondeurMaximale;
    // The path has max - 3 segments: "a" plus max - 4 times ".n". The three levels of "x.y.z" in
    // the sub-tree bring the total to max, which the ASSERT_EQ below confirms before anything is
    // written.
    QString chemin = QStringLiteral("a");
    for (int i = 1; i < max - 3; ++i)
        chemin += QStringLiteral(".n");
    TProprietes feuille;
    feuille.Ajouter(QStringLiteral("x.y.z"), TypeValeurProp::DepuisChaine(QStringLiteral("au fond")));
    TProprietes p;
    p.Ajouter(chemin, TypeValeurProp::DepuisProprietes(feuille.CreerCopie()));
    ASSERT_EQ(ProfondeurArbre(p), max);
    QBuffer flux;
    flux.open(QIODevice::ReadWrite);
    TSauvegardeurTLV::EcrireTLV(&p, &flux);
    TProprietes relu;
    EXPECT_EQ(Lire(flux.data(), relu), 0);
    EXPECT_TRUE(test::ArbresEgaux(p, relu));

    // One more level around the same tree gives max + 1. The buffer has to stay empty, which means
    // that the depth is checked before the tag of the first block goes out.
    TProprietes plus;
    plus.Ajouter(QStringLiteral("haut"), TypeValeurProp::DepuisProprietes(p.CreerCopie()));
    QBuffer refuse;
    refuse.open(QIODevice::ReadWrite);
    EXPECT_THROW(TSauvegardeurTLV::EcrireTLV(&plus, &refuse), EExceptionSauvegardeur);
    EXPECT_TRUE(refuse.data().isEmpty());
}

TEST(SauvegardeurTLV, LectureInterrompueGardeCeQuiEstLu)
{
    // "a" and "A" count as the same name, so the second record raises the list's own exception,
    // not one of the TLV reader. The record "b" behind it is never reached.
    const QByteArray octets = QByteArray("TLVtlv") + I32(3) + Entree("a", 0, I32(1))
                              + Entree("A", 0, I32(2)) + Entree("b", 0, I32(3));
    TProprietes p;
    EXPECT_THROW(Lire(octets, p), EListError); // a name met twice in one block
    EXPECT_EQ(p.Get("a", int32_t(0)), 1);
    EXPECT_FALSE(p.ProprieteExiste("b"));
}

TEST(SauvegardeurTLV, NomVideRefuseALEcriture)
{
    // The tree itself takes an empty name, but the reader treats a name length of 0 as corruption;
    // the writer therefore refuses it instead of producing a block that could not be read back.
    TProprietes p;
    p.Ajouter("", TypeValeurProp::DepuisInteger(1));
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    try {
        TSauvegardeurTLV::EcrireTLV(&p, &b);
        FAIL();
    } catch (const EExceptionSauvegardeurTLV& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("EcrireTLV : écriture d'une propriété de nom vide"));
    }
}

TEST(SauvegardeurTLV, MettreAJourDepuisUnFlux)
{
    // The stream holds x=5 and z=7, the reference x=1 and y=2. After the update x takes the value
    // 5, y keeps 2 because the stream says nothing of it, and z, unknown to the reference, goes to
    // the separate tree instead of being added.
    TProprietes stocke;
    stocke.Ajouter("x", TypeValeurProp::DepuisInteger(5));
    stocke.Ajouter("z", TypeValeurProp::DepuisInteger(7));
    QBuffer b;
    b.setData(Ecrire(&stocke));
    b.open(QIODevice::ReadOnly);
    TProprietes ref;
    ref.Ajouter("x", TypeValeurProp::DepuisInteger(1));
    ref.Ajouter("y", TypeValeurProp::DepuisInteger(2));
    TProprietes inconnues;
    TSauvegardeurTLV::MettreAJourTLV(ref, &b, &inconnues);
    EXPECT_EQ(ref.Get("x", int32_t(0)), 5);
    EXPECT_EQ(ref.Get("y", int32_t(0)), 2);
    EXPECT_EQ(inconnues.NbProprietes(), 1);
    EXPECT_EQ(inconnues.Get("z", int32_t(0)), 7);
}

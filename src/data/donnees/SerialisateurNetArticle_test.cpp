/*
 * Checks the stored form of articles byte by byte, then the refusal of bad descriptions and bad
 * data. Each description is built by a helper next to the structure it describes, given to
 * ConstruireSerialisateurNetArticle, and the resulting serialiser is driven by TBancSerialisateur,
 * which moves values between memory, a container and a stream. Expected bytes are written out by
 * hand where the layout is fixed, and taken from memory with Image where a value is stored as its
 * raw image. Helpers that make descriptions keep them in static storage, because descriptions and
 * serialisers refer to one another by pointer.
 */
#include "data/donnees/SerialisateurNetArticle.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"
#include "values/numerique/ChaineCourte.h"
#include "values/temps/Domaine.h"
#include "values/temps/DomaineCompagnons.h"
#include "values/types/DescripteurType.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>

using namespace orv;

namespace {

// Writes and reads values through a serialiser and a container of its own.
class TBancSerialisateur
{
public:
    // The serialiser is wrapped in a parameter description because the container manager creates
    // containers from one.
    explicit TBancSerialisateur(ISerialisateurParametre* ASerialisateur)
        : FSerialisateur(ASerialisateur),
          FInfo(Creer<TInfoParametreServiceInvocable>(QStringLiteral("Article"), QStringLiteral("Article"), 0,
                                                      TypeModesParametre{TypeModeParametre::mpEntrant}, ASerialisateur))
    {
        // Obtained in the body because it needs both the manager and FInfo. The same container
        // then serves every call of the bench, so a read starts with whatever the previous call
        // left in it.
        FConteneur = FGestionnaire.GetOrCreate(FInfo.get());
    }

    QByteArray Ecrire(const void* AValeur)
    {
        TMemoryStream flux;
        Possede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false));
        // The value goes through the container, as the serialiser writes only from there; AValeur
        // itself is not changed.
        FSerialisateur->CopierMemoire(AValeur, FConteneur->FAdresseValeur, false);
        FSerialisateur->ConteneurVersFormateur(FConteneur, f.get(), false);
        return flux.Donnees();
    }
    void Lire(const QByteArray& AOctets, void* AValeur)
    {
        TMemoryStream flux(AOctets);
        Possede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false));
        // When the read throws, the copy below is not reached and AValeur keeps its former
        // content.
        FSerialisateur->FormateurVersConteneur(FConteneur, f.get(), false);
        FSerialisateur->CopierMemoire(FConteneur->FAdresseValeur, AValeur, false);
    }

private:
    // Holds the serialiser for as long as the bench uses it.
    IPtr<ISerialisateurParametre> FSerialisateur;
    TGestionnaireConteneurs FGestionnaire;
    Possede<TInfoParametreServiceInvocable> FInfo;
    // Comes from FGestionnaire; the bench does not delete it.
    TConteneurParametre* FConteneur = nullptr;
};

// Takes int so that values above 127, such as 0xFF, can be listed without a narrowing error; each
// is cut to one byte.
QByteArray Octets(std::initializer_list<int> AOctets)
{
    QByteArray r;
    for (int o : AOctets)
        r.append(char(o));
    return r;
}

// Takes the bytes as they lie in memory, padding included and in the byte order of the machine, so
// it suits only values without pointers to data held elsewhere.
template <class T>
QByteArray Image(const T& AValeur)
{
    return QByteArray(reinterpret_cast<const char*>(&AValeur), int(sizeof(T)));
}

const TTypeInfo* TypeInfoBornes(int64_t AMin, int64_t AMax)
{
    // Each description has its own allocation, so its address stays valid when the vector grows.
    // Holding the descriptions by value would move them and break the sets that point to them.
    // Every call adds a new one, even for bounds already seen.
    static std::vector<Possede<TTypeInfo>> types;
    types.push_back(FairePossede<TTypeInfo>(
        TTypeInfo::Entier(QStringLiteral("%1..%2").arg(AMin).arg(AMax), TOrdType::otUByte, AMin, AMax)));
    return types.back().get();
}

// AElement must outlive the result, as its bounds are read when the serialiser is built.
const TTypeInfo* TypeInfoEnsembleDe(const TTypeInfo* AElement)
{
    static std::vector<Possede<TTypeInfo>> types;
    types.push_back(FairePossede<TTypeInfo>(TTypeInfo::Ensemble(QStringLiteral("Ensemble ") + AElement->Nom, AElement)));
    return types.back().get();
}

const TTypeInfo* TypeInfoEnumeration(const QString& ANom, const QStringList& AValeurs)
{
    static std::vector<Possede<TTypeInfo>> types;
    types.push_back(FairePossede<TTypeInfo>(TTypeInfo::Enumeration(ANom, AValeurs)));
    return types.back().get();
}

// An article stored field by field, with every kind of field a stored layout uses.
struct TypeNetArticleTest
{
    // The order of the fields puts small ones before larger ones, so padding appears in memory
    // that must not appear in the stream, except after Brut.
    uint32_t Ident;
    QString Nom;
    bool Actif;
    double Date;
    uint8_t Compactabilite;  // set of 3 values
    uint16_t Couleurs;       // set of 0..15
    TypeDomaine Semaines;
    TypeChaineCourte<5> Code;
    char Brut[3];            // no description: raw up to the next field
    int32_t Valeurs[2];
};

const TTypeInfo* TypeInfoNetArticleTest()
{
    // These descriptions are static because the record below refers to them by address.
    static const TTypeInfo* compactabilite = TypeInfoEnsembleDe(
        TypeInfoEnumeration(QStringLiteral("TypeGenreCompactabilite"),
                            {QStringLiteral("NonIdentique"), QStringLiteral("NonCompactable"), QStringLiteral("NonEvaluable")}));
    static const TTypeInfo* couleurs = TypeInfoEnsembleDe(TypeInfoBornes(0, 15));
    // The index type 0..1 gives the 2 elements, and the last argument is their distance in memory.
    static const TTypeInfo valeurs = DecrireTableauIndexe(QStringLiteral("TValeurs"), TypeInfoBornes(0, 1),
                                                          TypeInfoInteger(), int32_t(sizeof(int32_t)));
    // The size given here does not bound the fields: for a record that lists fields, the builder
    // uses the ATaille it receives, which the test sets with sizeof.
    static const TTypeInfo ti = ORV_RECORD(TypeNetArticleTest, 48,
                                           ORV_CHAMP(TypeNetArticleTest, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(TypeNetArticleTest, Nom, TypeInfoString()),
                                           ORV_CHAMP(TypeNetArticleTest, Actif, TypeInfoBoolean()),
                                           ORV_CHAMP(TypeNetArticleTest, Date, TypeInfoDouble()),
                                           ORV_CHAMP(TypeNetArticleTest, Compactabilite, compactabilite),
                                           ORV_CHAMP(TypeNetArticleTest, Couleurs, couleurs),
                                           ORV_CHAMP(TypeNetArticleTest, Semaines, TypeInfoDomaine()),
                                           ORV_CHAMP(TypeNetArticleTest, Code, TypeInfoChaineCourte<5>()),
                                           ORV_CHAMP(TypeNetArticleTest, Brut, nullptr),
                                           ORV_CHAMP(TypeNetArticleTest, Valeurs, &valeurs));
    return &ti;
}

struct EntiersNetVariante
{
    uint32_t A;
    uint32_t B;
};

struct TypeNetAvecVariante
{
    uint32_t Ident;
    union {
        EntiersNetVariante Entiers;
        double Reel;
    };
};

const TTypeInfo* TypeInfoNetAvecVariante()
{
    // A and Reel start at the same offset, that of the union. When Reel is met, B and A are
    // removed because neither lies before it, and only Ident remains in front of the variant part.
    static const TTypeInfo ti = DecrireRecord(
        QStringLiteral("TypeNetAvecVariante"), 16,
        {DecrireChamp(QStringLiteral("Ident"), offsetof(TypeNetAvecVariante, Ident), TypeInfoCardinal()),
         DecrireChamp(QStringLiteral("A"), offsetof(TypeNetAvecVariante, Entiers.A), TypeInfoCardinal()),
         DecrireChamp(QStringLiteral("B"), offsetof(TypeNetAvecVariante, Entiers.B), TypeInfoCardinal()),
         DecrireChamp(QStringLiteral("Reel"), offsetof(TypeNetAvecVariante, Reel), TypeInfoDouble())});
    return &ti;
}

struct TypeNetAvecTableau
{
    uint32_t Ident;
    std::vector<uint32_t> Numeros;
};
// An empty type that selects its own instance of the template. The description is a static of that
// instance, so another array of uint32_t with the same tag would get this one, name included.
struct TagNumeros
{
};

const TTypeInfo* TypeInfoNetAvecTableau()
{
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetAvecTableau, 8, ORV_CHAMP(TypeNetAvecTableau, Ident, TypeInfoCardinal()),
        ORV_CHAMP(TypeNetAvecTableau, Numeros,
                  (TypeInfoTableauDynamiqueNet<uint32_t, TagNumeros>(QStringLiteral("TNumeros"), TypeInfoCardinal()))));
    return &ti;
}

// Null when the serialiser is not a record, which lets a test check both outcomes.
TSerialisateurParametreRecord* CommeRecord(ISerialisateurParametre* AS)
{
    return dynamic_cast<TSerialisateurParametreRecord*>(AS);
}

// ARecord must not be null; the tests assert it first. The names come in the order the fields were
// added, which is the order of the stream.
QStringList NomsChamps(TSerialisateurParametreRecord* ARecord)
{
    QStringList r;
    for (int32_t i = 0; i < ARecord->InfoChamps()->GetNombreParametres(); ++i)
        r << ARecord->InfoChamps()->Parametre(i)->FNomComplet;
    return r;
}

} // namespace

// The stored width of every set of the stored layouts, and of the bounds that matter.
TEST(SerialisateurNetArticle, LargeurDesEnsembles)
{
    // Pairs such as 7..8 and 8..15 matter most: 2 elements astride two bytes take 2 bytes, while 8
    // elements within one byte take 1. For 1..52 the result is 52 / 8 + 1 = 7.
    const struct
    {
        const char* Ensemble;
        int64_t Min;
        int64_t Max;
        int32_t Octets;
    } cas[] = {
        {"TypeEnsembleCompactabilite (NonIdentique..NonEvaluable)", 0, 2, 1},
        {"TypeGenresFamilles (GF_Matieres..GF_Cours)", 0, 7, 1},
        {"TypeProduitsMessage (PSX_NONASSIGNE..PSX_OUTIL)", 0, 7, 1},
        {"0..15", 0, 15, 2},
        {"10..20", 10, 20, 2},
        {"7..8", 7, 8, 2},
        {"8..15", 8, 15, 1},
        {"1..52", 1, 52, 7},
        {"0..255", 0, 255, 32},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Ensemble);
        const TTypeInfo* ensemble = TypeInfoEnsembleDe(TypeInfoBornes(c.Min, c.Max));
        EXPECT_EQ(TailleEnsembleNet(c.Min, c.Max), c.Octets);
        // The size passed is 0 on purpose of the case: a set takes its width from the bounds of
        // its elements, not from the memory it is given.
        IPtr<ISerialisateurParametre> s = ConstruireSerialisateurNetArticle(ensemble, 0, TypeInfosArticle{});
        ASSERT_TRUE(s);
        EXPECT_EQ(s->TailleMemoire(), c.Octets);
        TBancSerialisateur banc(s.get());
        // The bytes after the eighth are zero, and 32 of them are enough for the widest case,
        // 0..255.
        const uint8_t valeur[32] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF0};
        EXPECT_EQ(banc.Ecrire(valeur), QByteArray(reinterpret_cast<const char*>(valeur), c.Octets));
    }
}

TEST(SerialisateurNetArticle, ArticleChampParChamp)
{
    // Braces set every member to zero first, so the unused characters and elements start from a
    // known value.
    TypeNetArticleTest a{};
    a.Ident = 0x01020304;
    a.Nom = QStringLiteral("abc");
    a.Actif = true;
    a.Date = 45000.5;
    // Elements 0 and 2 of the three, that is 1 + 4.
    a.Compactabilite = 0x05;
    // Elements 0 and 15, one in each byte, so that swapped bytes would show.
    a.Couleurs = 0x8001;
    a.Semaines.AjouterIntervalle(1, 3);
    a.Code = TypeChaineCourte<5>(QStringLiteral("Zé"));
    std::memcpy(a.Brut, "xyz", 3);
    a.Valeurs[0] = -1;
    a.Valeurs[1] = 7;

    IPtr<ISerialisateurParametre> s =
        ConstruireSerialisateurNetArticle(TypeInfoNetArticleTest(), int32_t(sizeof(a)), TypeInfosArticle{});
    TSerialisateurParametreRecord* record = CommeRecord(s.get());
    ASSERT_TRUE(record);
    EXPECT_EQ(NomsChamps(record),
              (QStringList{"TypeNetArticleTest.Ident", "TypeNetArticleTest.Nom", "TypeNetArticleTest.Actif",
                           "TypeNetArticleTest.Date", "TypeNetArticleTest.Compactabilite",
                           "TypeNetArticleTest.Couleurs", "TypeNetArticleTest.Semaines", "TypeNetArticleTest.Code",
                           "TypeNetArticleTest.Brut", "TypeNetArticleTest.Valeurs"}));

    // Ident with its low byte first, then the text as a 4-byte length and its characters, then the
    // boolean. The date follows at once, without the padding that precedes it in memory.
    QByteArray attendu = Octets({0x04, 0x03, 0x02, 0x01, 0x03, 0, 0, 0, 'a', 'b', 'c', 0x01});
    attendu += Image(a.Date);
    attendu += Octets({0x05, 0x01, 0x80});
    attendu += Image(a.Semaines);
    // The length 2, then all five characters of 2 bytes each: the three unused ones are written
    // too, making 12 bytes.
    attendu += Octets({0x02, 0x00, 'Z', 0, 0xE9, 0, 0, 0, 0, 0, 0, 0});
    // Longer than 3 when the compiler aligns Valeurs, since a field without a description runs up
    // to the next one.
    const int brut = int(offsetof(TypeNetArticleTest, Valeurs) - offsetof(TypeNetArticleTest, Brut));
    attendu += QByteArray(a.Brut, brut);
    attendu += Octets({0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0, 0, 0});

    TBancSerialisateur banc(s.get());
    const QByteArray octets = banc.Ecrire(&a);
    EXPECT_EQ(octets.toHex(' '), attendu.toHex(' '));

    TypeNetArticleTest relu{};
    banc.Lire(octets, &relu);
    EXPECT_EQ(relu.Ident, a.Ident);
    EXPECT_EQ(relu.Nom, a.Nom);
    EXPECT_EQ(relu.Actif, a.Actif);
    EXPECT_EQ(relu.Date, a.Date);
    EXPECT_EQ(relu.Compactabilite, a.Compactabilite);
    EXPECT_EQ(relu.Couleurs, a.Couleurs);
    EXPECT_EQ(relu.Semaines, a.Semaines);
    EXPECT_EQ(relu.Code.EnChaine(), QStringLiteral("Zé"));
    // Only the three declared bytes are compared, not the padding read along with them.
    EXPECT_EQ(QByteArray(relu.Brut, 3), QByteArray("xyz"));
    EXPECT_EQ(relu.Valeurs[0], -1);
    EXPECT_EQ(relu.Valeurs[1], 7);
}

TEST(SerialisateurNetArticle, SansChampsContigusUnSeulBlocBrut)
{
    TypeInfosArticle infos;
    infos.ChampsContigus = false;
    IPtr<ISerialisateurParametre> s = ConstruireSerialisateurNetArticle(TypeInfoNetAvecVariante(), 16, infos);
    // The description given does list fields, so this shows that ChampsContigus alone decides for
    // the raw block.
    EXPECT_FALSE(CommeRecord(s.get()));
    EXPECT_EQ(s->TailleMemoire(), 16);
    TypeNetAvecVariante v{};
    v.Ident = 9;
    v.Reel = 2.5;
    TBancSerialisateur banc(s.get());
    EXPECT_EQ(banc.Ecrire(&v), Image(v));
}

TEST(SerialisateurNetArticle, PartieVariableJusquALaFinDuRecord)
{
    IPtr<ISerialisateurParametre> s = ConstruireSerialisateurNetArticle(
        TypeInfoNetAvecVariante(), int32_t(sizeof(TypeNetAvecVariante)), TypeInfosArticle{});
    TSerialisateurParametreRecord* record = CommeRecord(s.get());
    ASSERT_TRUE(record);
    // A, B and Reel no longer appear: one raw field stands for the three.
    EXPECT_EQ(NomsChamps(record), (QStringList{"TypeNetAvecVariante.Ident",
                                               "TypeNetAvecVariante.PartieVariableTypeNetAvecVariante"}));
    TInfoParametreServiceInvocable* variante = record->InfoChamps()->Parametre(1);
    EXPECT_EQ(variante->FOffset, int32_t(offsetof(TypeNetAvecVariante, Reel)));
    EXPECT_EQ(variante->TailleMemoireEx(), int32_t(sizeof(TypeNetAvecVariante) - offsetof(TypeNetAvecVariante, Reel)));

    TypeNetAvecVariante v{};
    v.Ident = 1;
    v.Entiers.A = 2;
    v.Entiers.B = 3;
    TBancSerialisateur banc(s.get());
    // Ident is written in its 4 bytes and the union in its 8, whichever member was set. Any gap
    // between them in memory is left out of the 12 bytes.
    EXPECT_EQ(banc.Ecrire(&v), Octets({1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));
}

// The length equal to the capacity is accepted, and the next one is refused. For 0x0100 the low
// byte is 0, so the case passes only if the high byte is counted as well.
TEST(SerialisateurNetArticle, LongueurDeChaineCourteBorneeParSaCapacite)
{
    const struct
    {
        const char* Libelle;
        const TTypeInfo* Type;
        QByteArray Image;
        bool Accepte;
    } cas[] = {
        {"16 bits, longueur 5", TypeInfoChaineCourte<5>(), Octets({5, 0}) + QByteArray(10, 'a'), true},
        {"16 bits, longueur 6", TypeInfoChaineCourte<5>(), Octets({6, 0}) + QByteArray(10, 'a'), false},
        {"16 bits, longueur 0x0100", TypeInfoChaineCourte<5>(), Octets({0, 1}) + QByteArray(10, 'a'), false},
        {"ANSI, longueur 3", TypeInfoChaineCourteAnsi<3>(), Octets({3, 'a', 'b', 'c'}), true},
        {"ANSI, longueur 200", TypeInfoChaineCourteAnsi<160>(), Octets({200}) + QByteArray(160, 'a'), false},
        {"image tronquée", TypeInfoChaineCourteAnsi<3>(), Octets({1, 'a'}), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        // A size of 0 has no effect here, because a short string takes its size from its
        // description.
        IPtr<ISerialisateurParametre> s = ConstruireSerialisateurNetArticle(c.Type, 0, TypeInfosArticle{});
        ASSERT_TRUE(dynamic_cast<TSerialisateurNetChaineCourte*>(s.get()));
        TBancSerialisateur banc(s.get());
        QByteArray valeur(c.Type->Taille, '\0');
        if (c.Accepte) {
            banc.Lire(c.Image, valeur.data());
            // The whole image is compared, so the characters are restored as well as the length.
            EXPECT_EQ(valeur, c.Image);
            EXPECT_EQ(banc.Ecrire(valeur.constData()), c.Image);
        } else {
            EXPECT_THROW(banc.Lire(c.Image, valeur.data()), EReadError);
        }
    }
}

TEST(SerialisateurNetArticle, TableauDynamique)
{
    IPtr<ISerialisateurParametre> s = ConstruireSerialisateurNetArticle(
        TypeInfoNetAvecTableau(), int32_t(sizeof(TypeNetAvecTableau)), TypeInfosArticle{});
    TBancSerialisateur banc(s.get());
    TypeNetAvecTableau t{5, {1, 2, 3}};
    const QByteArray octets = banc.Ecrire(&t);
    EXPECT_EQ(octets, Octets({5, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));
    // Starts with another value, to show that reading replaces the array instead of adding to it.
    TypeNetAvecTableau relu{0, {9}};
    banc.Lire(octets, &relu);
    EXPECT_EQ(relu.Ident, 5u);
    EXPECT_EQ(relu.Numeros, (std::vector<uint32_t>{1, 2, 3}));

    // A count that the bytes left cannot hold is refused before anything is allocated.
    const QByteArray comptes[] = {Octets({5, 0, 0, 0, 0x40, 0x42, 0x0F, 0x00, 1, 0, 0, 0, 2, 0, 0, 0}),
                                  Octets({5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}),
                                  Octets({5, 0, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0})};
    // The first count is 1,000,000, which needs 4,000,000 bytes where 8 remain. The second reads
    // as -1. The third needs 3 * 4 = 12 bytes where 4 remain, so a count that is small but too
    // large for the stream is refused too.
    for (const QByteArray& faux : comptes)
        EXPECT_THROW(banc.Lire(faux, &relu), EReadError) << faux.toHex(' ').toStdString();
}

TEST(SerialisateurNetArticle, DescriptionIncorrecteRefusee)
{
    struct TypePetit
    {
        uint32_t A;
    };
    // B starts at 8 in a record of 4 bytes, which gives it a span of 4 - 8 = -4. A itself is
    // accepted, as its span runs up to B.
    static const TTypeInfo ti = DecrireRecord(QStringLiteral("TypePetit"), 4,
                                              {DecrireChamp(QStringLiteral("A"), 0, TypeInfoCardinal()),
                                               DecrireChamp(QStringLiteral("B"), 8, TypeInfoCardinal())});
    EXPECT_THROW(ConstruireSerialisateurNetArticle(&ti, int32_t(sizeof(TypePetit)), TypeInfosArticle{}),
                 EInvalidOperation);
    // A dynamic array described without its memory operations.
    static const TTypeInfo tableau = [] {
        TTypeInfo t = DecrireRecord(QStringLiteral("TypeAvecVecteur"), 4, {});
        t.Champs.push_back(DecrireChamp(QStringLiteral("V"), 0,
                                        TypeInfoTableauDynamique<uint32_t>(QStringLiteral("TV"), TypeInfoCardinal())));
        return t;
    }();
    // The size passed gives the field a positive span, so the record check lets it through and the
    // refusal comes from the array, which carries no TAttributTableauDynamiqueNet.
    EXPECT_THROW(ConstruireSerialisateurNetArticle(&tableau, int32_t(sizeof(std::vector<uint32_t>)), TypeInfosArticle{}),
                 EInvalidOperation);
}

TEST(SerialisateurNetArticle, ClassesRencontrees)
{
    struct TypeAvecObjet
    {
        uint32_t Ident;
        TObject* Objet;
    };
    // Only the kind and the name matter for the list; no object is created or written, as names
    // are collected during construction.
    static const TTypeInfo classe = [] {
        TTypeInfo t;
        t.Kind = TTypeKind::tkClass;
        t.Nom = QStringLiteral("TObjetStocke");
        t.Taille = 4;
        return t;
    }();
    static const TTypeInfo ti = DecrireRecord(QStringLiteral("TypeAvecObjet"), 8,
                                              {DecrireChamp(QStringLiteral("Ident"), 0, TypeInfoCardinal()),
                                               DecrireChamp(QStringLiteral("Objet"), offsetof(TypeAvecObjet, Objet), &classe)});
    QStringList classes;
    IPtr<ISerialisateurParametre> s =
        ConstruireSerialisateurNetArticle(&ti, int32_t(sizeof(TypeAvecObjet)), TypeInfosArticle{}, &classes);
    ASSERT_TRUE(s);
    // Ident adds nothing to the list, since only fields of a class type are recorded.
    EXPECT_EQ(classes, QStringList{"TObjetStocke"});
}

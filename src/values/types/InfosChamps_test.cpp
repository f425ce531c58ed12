/*
 * Checks the catalogue of record fields, the multi-key comparer built on it and the
 * length-prefixed debugging lists. One sample record serves the catalogue tests: texts, a number,
 * a nested record, an array indexed by an enumeration and a field of no known type. Its
 * descriptors are written by hand and passed to CreerDepuisType, and each of those tests builds a
 * fresh catalogue from them. Many checks go by position or count, so the order and number of the
 * sample's fields fix the expected values.
 */
#include "platform/rtl/Possede.h"
#include "values/types/ComparateurChamps.h"
#include "values/types/DebugStream.h"
#include "values/types/DescripteurType.h"
#include "values/types/InfosChamps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace orv;

namespace {

// The ordinals 0 to 2 index TypePersonne::Heures, so the names listed in TypeInfoJour must keep
// this order.
enum class TypeJour : uint8_t { Lundi, Mardi, Mercredi };

const TTypeInfo* TypeInfoJour()
{
    // Built at the first call and kept for the whole run, because catalogue entries hold plain
    // pointers to descriptors (FTypeInfo).
    static const TTypeInfo ti = TTypeInfo::Enumeration(QStringLiteral("TypeJour"),
                                                       {QStringLiteral("Lundi"), QStringLiteral("Mardi"), QStringLiteral("Mercredi")});
    return &ti;
}

struct TypeAdresse
{
    QString Ville;
    int32_t CodePostal;
};

const TTypeInfo* TypeInfoAdresse()
{
    // The 8 is the stored size the catalogue must report for Adresse, whatever sizeof(TypeAdresse)
    // gives in C++.
    static const TTypeInfo ti = ORV_RECORD(TypeAdresse, 8,
                                           ORV_CHAMP(TypeAdresse, Ville, TypeInfoString()),
                                           ORV_CHAMP(TypeAdresse, CodePostal, TypeInfoInteger()));
    return &ti;
}

struct TypePersonne
{
    QString Nom;
    QString Prenom;
    int32_t Age;
    TypeAdresse Adresse;
    // One slot per TypeJour value. Another day means a longer array, and the counts of 3, 10 and
    // 11 expected below change with it.
    uint16_t Heures[3];
    // Described with a null type, to show what the catalogue does with a field it has no type for.
    void* Inconnu;
};

// Used only as a template argument, which gives the descriptor of Heures an instantiation of its
// own.
struct TagHeures {};

const TTypeInfo* TypeInfoPersonne()
{
    static const TTypeInfo ti = ORV_RECORD(
        TypePersonne, 30,
        ORV_CHAMP(TypePersonne, Nom, TypeInfoString()),
        ORV_CHAMP(TypePersonne, Prenom, TypeInfoString()),
        ORV_CHAMP(TypePersonne, Age, TypeInfoInteger()),
        ORV_CHAMP(TypePersonne, Adresse, TypeInfoAdresse()),
        ORV_CHAMP(TypePersonne, Heures,
                  TypeInfoTableauIndexe<TagHeures>(QStringLiteral("THeures"), TypeInfoJour(), TypeInfoWord(), sizeof(uint16_t))),
        ORV_CHAMP(TypePersonne, Inconnu, nullptr));
    return &ti;
}

// Address and hours are the same for everyone, so two persons differ only by the arguments. The
// names are decoded as UTF-8, which "Zoé" depends on.
TypePersonne Personne(const char* ANom, const char* APrenom, int32_t AAge)
{
    return TypePersonne{QString::fromUtf8(ANom), QString::fromUtf8(APrenom), AAge, {QStringLiteral("Lyon"), 69000}, {1, 2, 3}, nullptr};
}

} // namespace

TEST(InfosChamps, CatalogueDesChampsImbriques)
{
    Possede<TInfosChamps> c(TInfosChamps::CreerDepuisType(TypeInfoPersonne()));
    QStringList noms;
    for (TInfoChamp* champ : c->GetListeChamps())
        noms.append(champ->FNomChamp);
    // Fields follow the descriptor, and a container comes just before its members: 6 fields, 2
    // members of Adresse and 3 elements of Heures make 11 entries.
    EXPECT_EQ(noms, (QStringList{"Nom", "Prenom", "Age", "Adresse", "Adresse.Ville", "Adresse.CodePostal", "Heures",
                                 "Heures[Lundi]", "Heures[Mardi]", "Heures[Mercredi]", "Inconnu"}));

    TInfoChamp* cp = c->GetInfoChamp(QStringLiteral("ADRESSE.codepostal"));
    ASSERT_NE(cp, nullptr);
    // An offset counts from the start of the outermost record, not of the nested one.
    EXPECT_EQ(cp->FOffset, int32_t(offsetof(TypePersonne, Adresse) + offsetof(TypeAdresse, CodePostal)));
    EXPECT_EQ(cp->FParent, c->GetInfoChamp(QStringLiteral("Adresse")));
    // Stored sizes come from the descriptors, not from the C++ layout.
    EXPECT_EQ(c->GetInfoChamp(QStringLiteral("Adresse"))->FSize, 8);
    // 3 elements of 2 bytes.
    EXPECT_EQ(c->GetInfoChamp(QStringLiteral("Heures"))->FSize, 6);
    // Mardi has ordinal 1, hence 1 * 2 bytes past the start of the array.
    EXPECT_EQ(c->GetInfoChamp(QStringLiteral("Heures[Mardi]"))->FOffset, int32_t(offsetof(TypePersonne, Heures) + 2));
    EXPECT_EQ(c->GetInfoChamp(QStringLiteral("Heures"))->FValeursEnum, (QStringList{"Lundi", "Mardi", "Mercredi"}));
    TInfoChamp* inconnu = c->GetInfoChamp(QStringLiteral("Inconnu"));
    // A field without a type is still listed, with -1 rather than 0 as its size.
    EXPECT_EQ(inconnu->FSize, -1);
    EXPECT_EQ(inconnu->FTypeKind, TTypeKind::tkUnknown);
    EXPECT_EQ(c->GetInfoChamp(QStringLiteral("Absent")), nullptr);
    EXPECT_EQ(TInfosChamps::GetInfoChamp(nullptr, QStringLiteral("Nom")), nullptr);
    EXPECT_EQ(c->GetInfoChamp(QStringLiteral("Age"))->ToString(), QStringLiteral("Age @%1 : tkInteger").arg(offsetof(TypePersonne, Age)));

    const QList<TInfoChamp*> tous = c->GetChamps(QStringLiteral("Heures[*]"));
    ASSERT_EQ(tous.size(), 3);
    EXPECT_EQ(tous.at(2)->FNomChamp, QStringLiteral("Heures[Mercredi]"));
    // On a field that is not an indexed array the star gives an empty list, while a plain name
    // gives a list of one.
    EXPECT_TRUE(c->GetChamps(QStringLiteral("Nom[*]")).isEmpty());
    EXPECT_EQ(c->GetChamps(QStringLiteral("Age")).size(), 1);

    // Something that is not a record gives an empty catalogue.
    Possede<TInfosChamps> vide(TInfosChamps::CreerDepuisType(TypeInfoInteger()));
    EXPECT_TRUE(vide->GetListeChamps().isEmpty());
}

TEST(InfosChamps, ListeDeClesOrdonneLesArticles)
{
    Possede<TInfosChamps> c(TInfosChamps::CreerDepuisType(TypeInfoPersonne()));
    TComparateurChamps comparateur;
    comparateur.CreerDepuisListe(QStringLiteral("!Nom, Prenom"), c.get());
    EXPECT_EQ(comparateur.ToString(), QStringLiteral("[!Nom, Prenom]"));

    std::vector<TypePersonne> v{Personne("Martin", "Zoé", 30), Personne("durand", "Paul", 40),
                                Personne("Martin", "Anne", 20), Personne("Bernard", "Luc", 50)};
    std::sort(v.begin(), v.end(), [&](const TypePersonne& a, const TypePersonne& b) {
        // Strictly below zero: std::sort needs two equal articles to answer false both ways.
        return comparateur.ComparerArticles(&a, &b) < 0;
    });
    // Case matters here: by character code "durand" would rank above "Martin" and come first in
    // descending order; ignoring case, it falls between Martin and Bernard.
    QStringList ordre;
    for (const TypePersonne& p : v)
        ordre.append(p.Nom + QLatin1Char(' ') + p.Prenom);
    // Nom descending (case ignored), then Prenom ascending.
    EXPECT_EQ(ordre, (QStringList{"Martin Anne", "Martin Zoé", "durand Paul", "Bernard Luc"}));

    // The first key alone sees the two Martin as equal.
    EXPECT_EQ(comparateur.ComparerArticles(&v[0], &v[1], 1), 0);
    // Over both keys only Prenom differs (Anne, Zoé), hence one field.
    EXPECT_EQ(comparateur.CompareContenus_(&v[0], &v[1]).size(), 1);
}

TEST(InfosChamps, ErreursDeCreationDIndex)
{
    Possede<TInfosChamps> c(TInfosChamps::CreerDepuisType(TypeInfoPersonne()));
    TComparateurChamps comparateur;
    // Caught by hand rather than with EXPECT_THROW because the text is checked too; it names the
    // field without its "!".
    try {
        comparateur.CreerDepuisChamps({QStringLiteral("!Absent")}, c.get());
        FAIL();
    } catch (const EExceptionErreurCreationIndex& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Erreur lors de la création de l'index : Champ \"Absent\" inexistant ou infos "
                                              "RTTI non renseignées ! : "));
    }
    // A creation that fails leaves no key behind.
    EXPECT_EQ(comparateur.NbChamps(), 0);
    // A record field has no comparer.
    EXPECT_THROW(comparateur.CreerDepuisChamps({QStringLiteral("Adresse")}, c.get()), EExceptionErreurCreationIndex);
    EXPECT_EQ(comparateur.NbChamps(), 0);
}

TEST(InfosChamps, ContenusDifferentsEtTextes)
{
    Possede<TInfosChamps> c(TInfosChamps::CreerDepuisType(TypeInfoPersonne()));
    TypePersonne a = Personne("Martin", "Anne", 20);
    // Three values change but five entries are reported, since the record and the array that hold
    // a changed value count as different too.
    TypePersonne b = a;
    b.Prenom = QStringLiteral("Annie");
    b.Adresse.CodePostal = 75001;
    b.Heures[1] = 9;
    QStringList differents;
    for (TInfoChamp* champ : c->CompareContenus(&a, &b))
        differents.append(champ->FNomChamp);
    EXPECT_EQ(differents, (QStringList{"Prenom", "Adresse", "Adresse.CodePostal", "Heures", "Heures[Mardi]"}));

    // Texts keep the catalogue's order, so a text has the index of its field: 5 is
    // Adresse.CodePostal, 8 is Heures[Mardi].
    const QStringList textes = c->StrContenu(&a, true);
    EXPECT_EQ(textes.at(0), QStringLiteral("Nom:Martin"));
    EXPECT_EQ(textes.at(2), QStringLiteral("Age:20"));
    EXPECT_EQ(textes.at(5), QStringLiteral("Adresse.CodePostal:69000"));
    EXPECT_EQ(textes.at(8), QStringLiteral("Heures[Mardi]:2"));
    // The field without a type gets a placeholder text instead of stopping the list.
    EXPECT_EQ(textes.at(10), QStringLiteral("Inconnu:<Invalide, exception dans TInfoChamp.StrContenuChamp>"));

    // The reader's filter leaves out the record without its own text (its fields are shown).
    TDebugStream noms;
    c->AjouterNomsChamps(noms, TypeModeFiltreChamps::mfStd);
    const QStringList vus = TDebugStream::Decoder(noms.Donnees().constData(), int32_t(noms.Donnees().size()));
    // The 11 entries less Adresse; Heures and Inconnu still pass.
    EXPECT_EQ(vus.size(), 10);
    EXPECT_FALSE(vus.contains(c->GetInfoChamp(QStringLiteral("Adresse"))->ToString()));

    TDebugStream inexistant;
    // Takes no record: each of the 11 fields the raw filter lets through is written as "<>".
    c->AjouterContenuInexistant(inexistant, TypeModeFiltreChamps::mfRaw);
    const QStringList chevrons = TDebugStream::Decoder(inexistant.Donnees().constData(), int32_t(inexistant.Donnees().size()));
    EXPECT_EQ(chevrons, QStringList(11, QStringLiteral("<>")));
}

TEST(DebugStream, CodageEtDecodage)
{
    TDebugStream s;
    s.AjouterChaine(QStringLiteral("été"));
    s.AjouterChaine(QString());
    s.AjouterChaine(QStringLiteral("x"));
    // Each text is a 4-byte count, low byte first, then its UTF-8 bytes. The count is in bytes,
    // not characters: "été" is 2 + 1 + 2 = 5. An empty text is a zero count alone, so it keeps its
    // place in the list.
    EXPECT_EQ(s.Donnees(), QByteArray::fromHex("05000000c3a974c3a9" "00000000" "0100000078"));
    EXPECT_EQ(TDebugStream::Decoder(s.Donnees().constData(), int32_t(s.Donnees().size())),
              (QStringList{QStringLiteral("été"), QString(), QStringLiteral("x")}));
    // A count larger than the bytes present ends the reading instead of reading past them.
    const QByteArray tronque = QByteArray::fromHex("0100000078" "ff000000" "41");
    // The second count announces 255 bytes and one is left: that entry is dropped and the "x" read
    // before it is kept.
    EXPECT_EQ(TDebugStream::Decoder(tronque.constData(), int32_t(tronque.size())), QStringList{QStringLiteral("x")});
    // As a signed 32-bit count this is -1. Reading stops there, so the valid "x" behind it is not
    // reached.
    const QByteArray negatif = QByteArray::fromHex("ffffffff" "0100000078");
    EXPECT_TRUE(TDebugStream::Decoder(negatif.constData(), int32_t(negatif.size())).isEmpty());
}

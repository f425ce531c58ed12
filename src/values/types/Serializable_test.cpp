/*
 * Tests that follow published properties from their declaration to parameters, accessors, a binary
 * stream and a trace. The fixture classes differ in their property lists: one complete, one
 * inherited by a subclass, one with a gap in its numbers and one empty. Instances are made through
 * Creer, because the parameters are built after construction, once the real class is known. The
 * registry entry of a class outlives each test, so what a test sees at a first instance can depend
 * on what ran before it in the process.
 */
#include "platform/rtl/Possede.h"
#include "values/types/Serializable.h"
#include "values/testing/OutilsTypesEssai.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;
using orv::test::FluxBinaire;
using orv::test::Hex;

namespace {

// Its five properties cover an ordinal, a string, an enumeration, a class and a record, so each
// needs a different parameter class. Their numbers run from 0 to 4 without a gap, which lets every
// position receive a parameter.
class TReglage : public TSerializable
{
public:
    ORV_META_CLASSE(TReglage, TSerializable)
    TReglage() = default;
    QList<TInfoProprietePubliee> ProprietesPubliees() const override
    {
        ++Appels;
        return {{QStringLiteral("Duree"), QStringLiteral("Integer"), TTypeKind::tkInteger, 0},
                {QStringLiteral("Libelle"), QStringLiteral("string"), TTypeKind::tkUString, 1},
                {QStringLiteral("Actif"), QStringLiteral("Boolean"), TTypeKind::tkEnumeration, 2},
                {QStringLiteral("Lien"), QStringLiteral("TReglage"), TTypeKind::tkClass, 3, &TReglage::MetaClasse()},
                {QStringLiteral("Temps"), QStringLiteral("TypeDuree"), TTypeKind::tkRecord, 4}};
    }
    // One counter serves TReglage and its subclass, since the subclass inherits both the static
    // member and the method that increments it.
    static inline int Appels = 0;
};

// Made by one test only, so that in a fresh process its first instance is the first ever.
class TReglageCompte : public TReglage
{
public:
    ORV_META_CLASSE(TReglageCompte, TReglage)
    TReglageCompte() = default;
};

// Numbers 0, 1 and 3: position 2 is an empty entry, without a type.
class TTrou : public TSerializable
{
public:
    ORV_META_CLASSE(TTrou, TSerializable)
    TTrou() = default;
    QList<TInfoProprietePubliee> ProprietesPubliees() const override
    {
        return {{QStringLiteral("A"), QStringLiteral("Integer"), TTypeKind::tkInteger, 0},
                {QStringLiteral("B"), QStringLiteral("Integer"), TTypeKind::tkInteger, 1},
                {QStringLiteral("D"), QStringLiteral("Integer"), TTypeKind::tkInteger, 3}};
    }
};

class TVide : public TSerializable
{
public:
    ORV_META_CLASSE(TVide, TSerializable)
    TVide() = default;
};

} // namespace

TEST(Serializable, ParametresParProprieteEtAccesseurs)
{
    // The parameter list is kept by the class's registry entry for the rest of the process:
    // the properties are walked by the first instance only (none here when the test repeats).
    const bool dejaDeclaree = static_cast<bool>(
        Supports<IInstanciateurParametres>(TSingletonMetaInfo::GetMetaInfoClasse(&TReglageCompte::MetaClasse())));
    // Instances of TReglage made by other tests raise the same counter, so it is reset just before
    // the instance under test.
    TReglage::Appels = 0;
    Possede<TReglage> r(Creer<TReglageCompte>());
    EXPECT_EQ(TReglage::Appels, dejaDeclaree ? 0 : 1);
    ASSERT_EQ(r->NombreParametres(), 5);
    // The class-typed property gets the object parameter found up its parents.
    EXPECT_EQ(&r->Parametre(3)->ClassType(), MetaClasseDe<TParametreObject>());
    EXPECT_EQ(&r->Parametre(4)->ClassType(), MetaClasseDe<TParametreDuree>());
    EXPECT_EQ(r->Parametre(1)->Nom(), QStringLiteral("Libelle"));

    r->SetValeurParametreInteger(0, 45);
    r->SetValeurParametreString(1, QStringLiteral("Cours"));
    EXPECT_EQ(r->GetValeurParametreInteger(0), 45);
    EXPECT_EQ(r->GetValeurParametreString(1), QStringLiteral("Cours"));
    // Parameter 0 holds an Integer, and the accessors do not convert between parameter classes,
    // even for two 32-bit types.
    EXPECT_THROW(r->GetValeurParametreCardinal(0), EInvalidCast);
    // Five parameters have the numbers 0 to 4, so 5 is the first one beyond the end and -1 the
    // first one before the start.
    EXPECT_THROW(r->GetValeurParametreInteger(5), ERangeError);
    EXPECT_THROW(r->SetValeurParametreInteger(-1, 0), ERangeError);

    // A second instance shares the class's list: the properties are not walked again.
    Possede<TReglage> r2(Creer<TReglageCompte>());
    EXPECT_EQ(r2->NombreParametres(), 5);
    EXPECT_EQ(TReglage::Appels, dejaDeclaree ? 0 : 1);
    // Only the list of kinds is shared; each instance owns its parameters, so writing to one
    // object leaves the other unchanged.
    EXPECT_NE(r2->Parametre(0), r->Parametre(0));
}

TEST(Serializable, ParametresEcritsLUnApresLAutre)
{
    Possede<TReglage> r(Creer<TReglage>());
    // Number 3, the class-typed property, is left unset on purpose to show how an absent object is
    // written.
    r->SetValeurParametreInteger(0, 3);
    r->SetValeurParametreString(1, QStringLiteral("ab"));
    r->SetValeurParametreBooleen(2, true);
    r->SetValeurParametreDuree(4, TypeDuree(0.5));
    FluxBinaire flux;
    // Expected bytes, in order and little-endian: the integer 3 on four bytes, length 2 then "ab",
    // one byte for true, length 3 then "NIL", and 0.5 as an eight-byte double. No name or number
    // separates them, so reading depends on the same parameter order.
    r->SerialiserTout(flux.F, TFSElements::Classe());
    // Each value alone in the element format; the object parameter writes "NIL".
    EXPECT_EQ(flux.Octets(), Hex("03000000" "020000006162" "01" "030000004e494c" "000000000000e03f"));

    flux.Rembobiner();
    Possede<TReglage> relu(Creer<TReglage>());
    relu->DeserialiserTout(flux.F, TFSElements::Classe());
    EXPECT_EQ(relu->GetValeurParametreInteger(0), 3);
    EXPECT_EQ(relu->GetValeurParametreString(1), QStringLiteral("ab"));
    EXPECT_TRUE(relu->GetValeurParametreBooleen(2));
    EXPECT_EQ(relu->GetValeurParametreDuree(4).FValeur, 0.5);

    // A class without properties has no parameters, and it writes nothing at all, not even a
    // header, in the complete format.
    Possede<TVide> vide(Creer<TVide>());
    FluxBinaire rien;
    vide->SerialiserTout(rien.F, TFSComplet::Classe());
    EXPECT_TRUE(rien.Octets().isEmpty());
}

TEST(Serializable, DeclarationIncompleteEchoueAChaqueFois)
{
    // The second pass matters: it shows that the first failure left no partial list that a later
    // instance would accept.
    for (int essai = 0; essai < 2; ++essai) {
        try {
            Possede<TTrou> t(Creer<TTrou>());
            FAIL() << "essai " << essai;
        } catch (const EInvalidOperation& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Les méta-informations de nom \"\" sont incomplètes ou manquantes."));
        }
    }
    // Nothing partial was attached to the class's entry.
    EXPECT_FALSE(Supports<IInstanciateurParametres>(TSingletonMetaInfo::GetMetaInfoClasse(&TTrou::MetaClasse())));
}

TEST(Serializable, ListeDesProprietesPubliees)
{
    // D asks for position 3 when only position 0 is taken, so positions 1 and 2 are filled with
    // empty entries. E has no number and follows D at 4, which makes five entries from three
    // declarations.
    TListeProprietesPubliees l(&TTrou::MetaClasse(),
                               {{QStringLiteral("A"), QStringLiteral("Integer"), TTypeKind::tkInteger, 0},
                                {QStringLiteral("D"), QStringLiteral("string"), TTypeKind::tkUString, 3},
                                {QStringLiteral("E"), QStringLiteral("Int64"), TTypeKind::tkInt64}});
    ASSERT_EQ(l.Nombre(), 5);
    EXPECT_EQ(l.Propriete(3)->FLibelle, QStringLiteral("D"));
    // Type names are stored in upper case, whatever case the declaration uses; the property's own
    // name keeps its case.
    EXPECT_EQ(l.Propriete(3)->FNomDuType, QStringLiteral("STRING"));
    EXPECT_EQ(l.Propriete(4)->FLibelle, QStringLiteral("E")); // no number: the next position
    EXPECT_TRUE(l.Propriete(1)->FLibelle.isEmpty());
    EXPECT_EQ(l.Propriete(1)->FType, TTypeKind::tkUnknown);
    // An empty entry is not stored, although a declared property is stored by default.
    EXPECT_FALSE(l.Propriete(1)->FStockee);

    TTraceurTexte traceur;
    const QString trace = l.Propriete(0)->Tracer(false, &traceur);
    EXPECT_TRUE(trace.contains(QStringLiteral("NomDuType = INTEGER")));
    EXPECT_TRUE(trace.contains(QStringLiteral("Type = tkInteger")));
    EXPECT_EQ(TProprietePubliee::TraceDebug(nullptr), QStringLiteral("NULL"));
}

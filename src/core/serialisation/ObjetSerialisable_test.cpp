#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/FSElements.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>

using namespace orv;

namespace {

// A serialisable object with a value and an optional child, and a record of the format it was
// handed.
class TObjetEssai : public TObjetSerialisable, public virtual IFSElements
{
public:
    ORV_META_CLASSE(TObjetEssai, TObjetSerialisable)
    TObjetEssai() = default;
    ORV_INTERFACES(TObjetSerialisable, IFSElements)

    void SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
    {
        TObjetSerialisable::SerialiserTout(F, AFormat);
        FFormatVu = AFormat;
        F->WriteInteger(FValeur);
        F->WriteString(FNom);
        F->SerialiserInterface(FEnfant.get(), AFormat);
    }
    void DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
    {
        TObjetSerialisable::DeserialiserTout(F, AFormat);
        FFormatVu = AFormat;
        F->ReadInteger(FValeur);
        F->ReadString(FNom);
        FEnfant = F->DeserialiserInterface(AFormat);
    }
    // Its elements: the value alone.
    void SerialiserElements(IFormatter* F, TypeClasseFormatSerialisation) override { F->WriteInteger(FValeur); }
    void DeserialiserElements(IFormatter* F, TypeClasseFormatSerialisation) override { F->ReadInteger(FValeur); }

    int32_t FValeur = 0;
    QString FNom;
    IPtr<IInterface> FEnfant;
    TypeClasseFormatSerialisation FFormatVu = nullptr;
};

// Serialisable, without elements of its own.
class TObjetSimple : public TObjetSerialisable
{
public:
    ORV_META_CLASSE(TObjetSimple, TObjetSerialisable)
    TObjetSimple() = default;
    void SerialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
    {
        FFormatVu = AFormat;
        F->WriteByte(1);
    }
    void DeserialiserTout(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
    {
        FFormatVu = AFormat;
        uint8_t b = 0;
        F->ReadByte(b);
    }
    TypeClasseFormatSerialisation FFormatVu = nullptr;
};

// An interfaced object that does not name its class.
class TSansMetaInfo : public TObjetInterfacable
{
public:
    TSansMetaInfo() = default;
};

QByteArray HexObjet(const QByteArray& o)
{
    return o.toHex(' ').toUpper();
}

class ObjetsSerialisables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnregistrerClasse<TObjetEssai>();
        EnregistrerClasse<TObjetSimple>();
    }
    TMemoryStream FFlux;
    TBinaryFormatter FFormatter{TEncodage::UTF8(), true, &FFlux, false};
};

} // namespace

TEST_F(ObjetsSerialisables, ObjetEcritSousLeNomDeSaClasseEnCapitalesEtRelu)
{
    Possede<TObjetEssai> enfant(Creer<TObjetEssai>());
    enfant->FValeur = 7;
    Possede<TObjetEssai> o(Creer<TObjetEssai>());
    o->FValeur = 42;
    o->FNom = "racine";
    o->FEnfant = static_cast<IFSComplet*>(enfant.get());
    FFormatter.SerialiserObjet(o.get(), TFSComplet::Classe());
    o->FEnfant = nullptr;
    EXPECT_EQ(FFlux.Donnees().left(15), QByteArray("\x0B\0\0\0TOBJETESSAI", 15));

    FFlux.SetPosition(0);
    Possede<TObject> lu(FFormatter.DeserialiserObjet(TFSComplet::Classe()));
    auto* essai = dynamic_cast<TObjetEssai*>(lu.get());
    ASSERT_NE(essai, nullptr);
    EXPECT_EQ(essai->FValeur, 42);
    EXPECT_EQ(essai->FNom, "racine");
    EXPECT_FALSE(essai->DetruireSiNonReference()) << "the reader owns what it read";
    EXPECT_EQ(essai->FFormatVu, TFSComplet::Classe());
    auto* enfantLu = dynamic_cast<TObjetEssai*>(dynamic_cast<TObject*>(essai->FEnfant.get()));
    ASSERT_NE(enfantLu, nullptr);
    EXPECT_EQ(enfantLu->FValeur, 7);
    EXPECT_EQ(FFlux.TailleRestante(), 0);
    // The child read as an interface is counted: its holder's reference keeps it alive, and
    // dropping that reference frees it (the address sanitizer checks).
    EXPECT_TRUE(enfantLu->DetruireSiNonReference());
    EXPECT_EQ(enfantLu->CompteurReferences(), 1);
}

TEST_F(ObjetsSerialisables, RienSEcritNilEtSeRelitSansRienConsommerDePlus)
{
    FFormatter.SerialiserInterface(nullptr, TFSComplet::Classe());
    FFormatter.SerialiserObjet(nullptr, TFSComplet::Classe());
    FFormatter.WriteTClass(nullptr);
    FFormatter.WriteLongInt(5);
    EXPECT_EQ(HexObjet(FFlux.Donnees()), "03 00 00 00 4E 49 4C 03 00 00 00 4E 49 4C 03 00 00 00 4E 49 4C 05 00 00 00");
    FFlux.SetPosition(0);
    EXPECT_FALSE(FFormatter.DeserialiserInterface(TFSComplet::Classe()));
    EXPECT_EQ(FFormatter.DeserialiserObjet(TFSComplet::Classe()), nullptr);
    TClasse c = &TObjetEssai::MetaClasse();
    FFormatter.ReadTClass(c);
    EXPECT_EQ(c, nullptr);
    int32_t v = 0;
    FFormatter.ReadInteger(v);
    EXPECT_EQ(v, 5);
}

TEST_F(ObjetsSerialisables, ClasseEcriteParSonNomEtRelue)
{
    FFormatter.WriteTClass(&TObjetSimple::MetaClasse());
    FFlux.SetPosition(0);
    QString nom;
    FFormatter.ReadString(nom);
    EXPECT_EQ(nom, "TOBJETSIMPLE");
    FFlux.SetPosition(0);
    TClasse c = nullptr;
    EXPECT_EQ(FFormatter.ReadTClass(c), 16);
    EXPECT_EQ(c, &TObjetSimple::MetaClasse());
}

TEST_F(ObjetsSerialisables, NomInconnuOuAmbiguLeveLErreurEtRelacheLeVerrou)
{
    for (const char* nom : {"TINCONNUE", "nil"}) {
        FFlux.Clear();
        FFormatter.WriteString(nom);
        FFlux.SetPosition(0);
        try {
            FFormatter.DeserialiserInterface(TFSComplet::Classe());
            FAIL() << nom;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Les méta-informations de nom \"%1\" sont incomplètes ou "
                                                  "manquantes.").arg(nom));
        }
    }
    // Another thread can take the registry's lock: the failure did not leave it held.
    auto autre = std::async(std::launch::async, [] { TVerrouMetaInfo verrou; return true; });
    ASSERT_EQ(autre.wait_for(std::chrono::seconds(5)), std::future_status::ready);
}

TEST_F(ObjetsSerialisables, InterfaceSansMetaInfoRefuseeALEcriture)
{
    Possede<TSansMetaInfo> o(Creer<TSansMetaInfo>());
    EXPECT_THROW(FFormatter.SerialiserObjet(o.get(), TFSComplet::Classe()), EWriteError);
    EXPECT_EQ(FFlux.GetSize(), 0) << "nothing half-written for the reader to stumble on";
}

TEST_F(ObjetsSerialisables, FormatElements)
{
    Possede<TObjetEssai> o(Creer<TObjetEssai>());
    o->FValeur = 3;
    o->FNom = "ignoré";
    FFormatter.SerialiserObjet(o.get(), TFSElements::Classe());
    // The name, then the value alone.
    EXPECT_EQ(FFlux.GetSize(), 4 + 11 + 4);
    FFlux.SetPosition(0);
    Possede<TObject> lu(FFormatter.DeserialiserObjet(TFSElements::Classe()));
    EXPECT_EQ(dynamic_cast<TObjetEssai*>(lu.get())->FValeur, 3);
    EXPECT_TRUE(dynamic_cast<TObjetEssai*>(lu.get())->FNom.isEmpty());

    // An object without elements falls back to its complete content, told the format in effect.
    FFlux.Clear();
    Possede<TObjetSimple> s(Creer<TObjetSimple>());
    FFormatter.SerialiserObjet(s.get(), TFSElements::Classe());
    EXPECT_EQ(s->FFormatVu, TFSElements::Classe());
    FFlux.SetPosition(0);
    Possede<TObject> lu2(FFormatter.DeserialiserObjet(TFSElements::Classe()));
    EXPECT_EQ(dynamic_cast<TObjetSimple*>(lu2.get())->FFormatVu, TFSElements::Classe());
}

TEST_F(ObjetsSerialisables, InstanciateursAttachesUneSeuleFois)
{
    IPtr<IMetaInfoClasse> mi = TObjetSerialisable::DeclarerMetaInfoClasse(&TObjetSimple::MetaClasse());
    TObjetSerialisable::DeclarerMetaInfoClasse(&TObjetSimple::MetaClasse());
    auto inst = Supports<IInstanciateur>(mi);
    ASSERT_TRUE(inst);
    auto instObjet = Supports<IInstanciateurObjetSerialisable>(mi);
    ASSERT_TRUE(instObjet);
    Possede<TObject> o = instObjet->InstancierObjet();
    EXPECT_NE(dynamic_cast<TObjetSimple*>(o.get()), nullptr);
    EXPECT_EQ(mi->GetNom(), "TOBJETSIMPLE");
}

TEST_F(ObjetsSerialisables, InstanciateurRefuseLibereUneSeuleFois)
{
    IPtr<IMetaInfoClasse> mi = TObjetSerialisable::DeclarerMetaInfoClasse(&TObjetSimple::MetaClasse());
    // The entry already has an instantiator under this identifier: a second one is refused and
    // freed exactly once, by the reference the caller handed over.
    int retenusAvant = TObjetInterfacable::NombreObjetsRetenus();
    AttacherInstanciateur(mi.get(), IInstanciateur::IID,
                          CreerPartage<TInstanciateurObjetSerialisable>(&TObjetSimple::MetaClasse()));
    EXPECT_EQ(TObjetInterfacable::NombreObjetsRetenus(), retenusAvant);
    auto inst = Supports<IInstanciateur>(mi);
    ASSERT_TRUE(inst);
    Possede<TObject> o = inst->Instancier();
    EXPECT_NE(dynamic_cast<TObjetSimple*>(o.get()), nullptr);
}

TEST_F(ObjetsSerialisables, EnteteEstUnBooleenFaux)
{
    TObjetSerialisable::SerialiserEntete(&FFormatter);
    EXPECT_EQ(HexObjet(FFlux.Donnees()), "00");
}

TEST_F(ObjetsSerialisables, GenreNonGereRefuseAvecLeNomDuFormateur)
{
    TGUID g;
    try {
        FFormatter.PrmWrite(&g, TypeInfoTGUID());
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TBinaryFormatter.Write () ne sait pas écrire une donnée de type tkRecord"));
    }
    try {
        FFormatter.PrmRead(&g, TypeInfoTGUID());
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TBinaryFormatter.Read () ne sait pas lire une donnée de type tkRecord"));
    }
}

TEST(TCustomFormatter, SansFluxEcritDansSaPropreMemoire)
{
    TBinaryFormatter f(TEncodage::UTF8(), true);
    f.WriteLongInt(1);
    ASSERT_NE(f.GetStream(), nullptr);
    EXPECT_EQ(f.GetStream()->GetSize(), 4);
}

TEST(TContexteSerialisation, ObjetsEtInterfacesParNomExact)
{
    IPtr<IContexteSerialisation> ctx = CreerPartage<TContexteSerialisation>();
    TObject objet;
    ctx->SetObjetConnu("BaseXi", &objet);
    EXPECT_EQ(ctx->GetObjetConnu("BaseXi"), &objet);
    try {
        ctx->GetObjetConnu("basexi");
        FAIL() << "names are case-sensitive";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Elément introuvable"));
    }
    ctx->SetObjetConnu("Absent", nullptr);
    ctx->SetObjetConnu("BaseXi", nullptr);
    EXPECT_THROW(ctx->GetObjetConnu("BaseXi"), EListError);

    IPtr<IInterface> i = CreerPartage<TContexteSerialisation>();
    ctx->SetInterfaceConnue("Autre", i.get());
    EXPECT_EQ(ctx->GetInterfaceConnue("Autre"), i);
    EXPECT_THROW(ctx->GetInterfaceConnue("autre"), EListError);

    TBinaryFormatter f(TEncodage::UTF8(), true);
    f.SetContexte(ctx.get());
    EXPECT_EQ(f.GetContexte(), ctx);
    f.SetContexte(nullptr);
    EXPECT_FALSE(f.GetContexte());
}

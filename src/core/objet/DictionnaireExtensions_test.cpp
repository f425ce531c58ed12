/*
 * Checks the extension registry, both as a local object and as the process-wide singleton, and the
 * way an instantiator hands a new object over to reference counting. TService is the probe: its
 * number tells which instance a GUID leads to, and its optional counter records the instance's
 * destruction. Service wraps one as an IInterface, and NumeroDe goes back through QueryInterface
 * to read the number. The singleton is state shared by the whole process, so the test that
 * registers in it ends by removing its entries.
 */
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/InformationApplication.h"
#include "core/objet/Instanciateur.h"
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

struct IService : virtual IInterface
{
    ORV_INTERFACE("{7E1A4C10-2B3D-4E5F-8A9B-0C1D2E3F4A01}")
    virtual int Numero() = 0;
};

constexpr TGUID G1 = TGUID::Parse("{7E1A4C10-2B3D-4E5F-8A9B-0C1D2E3F4A11}");
constexpr TGUID G2 = TGUID::Parse("{7E1A4C10-2B3D-4E5F-8A9B-0C1D2E3F4A12}");
constexpr TGUID G3 = TGUID::Parse("{7E1A4C10-2B3D-4E5F-8A9B-0C1D2E3F4A13}");
constexpr TGUID G4 = TGUID::Parse("{7E1A4C10-2B3D-4E5F-8A9B-0C1D2E3F4A14}");

class TService : public TObjetInterfacable, public virtual IService
{
public:
    TService(int n, int* detruits = nullptr) : FNumero(n), FDetruits(detruits) {}
    ~TService() override
    {
        if (FDetruits)
            ++*FDetruits;
    }
    ORV_INTERFACES(TObjetInterfacable, IService)
    int Numero() override { return FNumero; }
    void FixerCompteurDestructions(int* ADetruits) { FDetruits = ADetruits; }

private:
    int FNumero;
    // Borrowed, so the int must outlive the instance, whose destructor writes to it; null turns
    // the counting off.
    int* FDetruits;
};

// Callers pass the result on as a temporary, so once their statement ends only the registry still
// holds the object.
IPtr<IInterface> Service(int n, int* detruits = nullptr)
{
    return IPtr<IService>(CreerPartage<TService>(n, detruits));
}

// Supports answers null for a null source as well as for an unsupported interface, so a missing
// extension gives -1, a number no service here carries.
int NumeroDe(const IPtr<IInterface>& i)
{
    IPtr<IService> s = Supports<IService>(i);
    return s ? s->Numero() : -1;
}

TEST(DictionnaireExtensions, DoublonRefuseSansToucherAuPremier)
{
    TDictionnaireExtensions d;
    d.AjouterExtension(G1, Service(1));
    try {
        d.AjouterExtension(G1, Service(2));
        // Reached only when the second addition did not throw; FAIL then returns from the test.
        FAIL() << "un doublon doit être refusé";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Doublons non autorisés"));
    }
    EXPECT_EQ(NumeroDe(d.GetExtension(G1)), 1);
    EXPECT_EQ(d.Nombre(), 1);

    // A list of GUIDs stops at the duplicate: the GUIDs before it stay registered.
    EXPECT_THROW(d.AjouterExtension(QList<TGUID>{G2, G1, G3}, Service(3)), EListError);
    EXPECT_EQ(NumeroDe(d.GetExtension(G2)), 3);
    EXPECT_EQ(NumeroDe(d.GetExtension(G1)), 1);
    EXPECT_EQ(d.GetExtension(G3), nullptr);
}

TEST(DictionnaireExtensions, SupprimerRetireLaMemeExtensionSousTousSesGuids)
{
    // Declared before the registry so that it is destroyed after it: a service still registered at
    // that point could write to it.
    int detruits = 0;
    TDictionnaireExtensions d;
    d.AjouterExtension(QList<TGUID>{G1, G2, G3}, Service(1, &detruits));
    d.AjouterExtension(G4, Service(4));

    d.SupprimerExtension(TGUID::Parse("{00000000-0000-0000-0000-0000000000AA}")); // unknown
    // Nombre counts GUIDs, not objects: three for the first service plus one for the second make
    // 4, and removing an unknown GUID changes nothing.
    EXPECT_EQ(d.Nombre(), 4);

    // Any one of the GUIDs is enough: G2 leads to the object, and its entries under G1 and G3 go
    // with it, while G4 holds another object and stays.
    d.SupprimerExtension(G2);
    EXPECT_EQ(d.GetExtension(G1), nullptr);
    EXPECT_EQ(d.GetExtension(G2), nullptr);
    EXPECT_EQ(d.GetExtension(G3), nullptr);
    EXPECT_EQ(NumeroDe(d.GetExtension(G4)), 4);
    EXPECT_EQ(detruits, 1); // the registry's references were its last ones

    d.ViderExtensions();
    EXPECT_EQ(d.GetExtension(G4), nullptr);
    EXPECT_EQ(d.Nombre(), 0);
}

// Registered under both application-information interfaces, as the product does at start-up.
class TInfoApplication : public TObjetInterfacable, public virtual IInformationApplicationOV
{
public:
    TInfoApplication() = default;
    ORV_INTERFACES(TObjetInterfacable, IInformationApplication, IInformationApplicationOV)
    TypeApplicationSarvex GetTypeApplication() override { return TypeApplicationSarvex::TA_Client; }
    TypeVersion GetVersion() override { return TypeVersion::FaireVersion(9, 0, 2, 8); }
    QString GetNomProduit() override { return "Produit"; }
    QString GetNomApplication() override { return "ORVANEL"; }
    QString GetNomOzmMessage() override { return {}; }
    QString NumeroVersionEnChaine(const TypeVersion& v, int32_t n, const QString& mot) override
    {
        // The version arrives const, so the name is set on a copy and the caller's value stays
        // unnamed.
        TypeVersion avecNom = v;
        avecNom.SetNomApplication(GetNomApplication());
        return avecNom.EnChaine(true, n, mot);
    }
    QString GetIDNomProduit() override { return {}; }
    QString GetIDNomComposant() override { return {}; }
    QString GetNomLogicielMajFtp() override { return {}; }
    QString GetMillesime() override { return {}; }
    QString GetLangueMaj() override { return {}; }
    TypeProduitSarvex GetTypeProduitSarvex() override { return TypeProduitSarvex::PSX_OV; }
    TypeApplicationReseau GetGenreApplicationReseau() override { return TypeApplicationReseau::AR_Client; }
    QString StrVersionOV(const TypeVersion&, int32_t, TypeApplicationReseau, bool, bool) override { return {}; }
    QString StrVersionOV(int32_t, bool, TypeApplicationReseau, bool) override { return {}; }
    QString StrTitreApplicationOV() override { return {}; }
};

TEST(SingletonDictionnaireExtensions, LesAccesseursNeRepondentRienSansEnregistrement)
{
    // Holds only while nothing else in the process has left an application information registered
    // in the singleton.
    EXPECT_EQ(DonnerInformationApplication(), nullptr);
    EXPECT_EQ(DonnerInformationApplicationOV(), nullptr);

    // This local reference keeps the object alive after its entries are removed, until the test
    // ends.
    IPtr<IInformationApplicationOV> info(CreerPartage<TInfoApplication>());
    TSingletonDictionnaireExtensions::AjouterExtension(
        QList<TGUID>{IInformationApplication::IID, IInformationApplicationOV::IID}, info);
    IPtr<IInformationApplication> i = DonnerInformationApplication();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->NumeroVersionEnChaine(i->GetVersion(), 3, "version"), "ORVANEL version 9.0.2");
    ASSERT_NE(DonnerInformationApplicationOV(), nullptr);
    // The two pointers have different interface types, so both are converted to IInterface, the
    // single virtual base that identifies the object.
    EXPECT_EQ(static_cast<IInterface*>(DonnerInformationApplicationOV().get()), static_cast<IInterface*>(i.get()));

    // Removing under one IID must silence both accessors, since the same object was registered
    // under the two.
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationOV::IID);
    EXPECT_EQ(DonnerInformationApplication(), nullptr);
    EXPECT_EQ(DonnerInformationApplicationOV(), nullptr);
}

// An instantiator that makes nothing, and one that makes a counted object.
class TInstanciateurVide : public TCustomInstanciateur
{
public:
    using TCustomInstanciateur::TCustomInstanciateur;
    Possede<TObject> Instancier() override { return nullptr; }
};

class TInstanciateurService : public TCustomInstanciateur
{
public:
    using TCustomInstanciateur::TCustomInstanciateur;
    Possede<TObject> Instancier() override { return Creer<TService>(5); }
};

TEST(Instanciateur, InstancierInterface)
{
    // Neither test instantiator reads its class reference, so a null one will do.
    IPtr<IInstanciateur> vide(CreerPartage<TInstanciateurVide>(nullptr));
    EXPECT_EQ(vide->InstancierInterface(), nullptr);

    IPtr<IInstanciateur> fab(CreerPartage<TInstanciateurService>(nullptr));
    int detruits = 0;
    {
        IPtr<IInterface> i = fab->InstancierInterface();
        EXPECT_EQ(NumeroDe(i), 5);
        // The downcast has to be dynamic because IInterface is a virtual base. NumeroDe's
        // temporary reference is already released here, which leaves a count of 1.
        EXPECT_EQ(dynamic_cast<TService*>(i.get())->CompteurReferences(), 1) << "the answer holds the only reference";
        // The instantiator builds its service without a counter, so it is attached afterwards,
        // before the block's end drops the last reference.
        dynamic_cast<TService*>(i.get())->FixerCompteurDestructions(&detruits);
    }
    EXPECT_EQ(detruits, 1) << "an instance answered as an interface dies with its last reference";
}

} // namespace

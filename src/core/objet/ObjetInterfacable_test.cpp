#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orv;

namespace {

struct ITemoin : virtual IInterface
{
    ORV_INTERFACE("{6A0D1E44-7C35-4A57-9C3B-1B6F0C7E2A01}")
    virtual int Valeur() = 0;
};

struct IPartie : virtual IInterface
{
    ORV_INTERFACE("{6A0D1E44-7C35-4A57-9C3B-1B6F0C7E2A02}")
    virtual int Numero() = 0;
};

// Counts destructions so that tests can tell when an object really died.
struct Compteurs
{
    int detruits = 0;
};

class TTemoin : public TObjetInterfacable, public virtual ITemoin
{
public:
    TTemoin(bool ADetacher, Compteurs* c, bool referenceDansConstructeur = false)
        : TObjetInterfacable(ADetacher), FCompteurs(c)
    {
        if (referenceDansConstructeur) {
            IPtr<ITemoin> soi(this); // taken and dropped while under construction
        }
    }
    ~TTemoin() override { ++FCompteurs->detruits; }
    ORV_INTERFACES(TObjetInterfacable, ITemoin)
    int Valeur() override { return 42; }

private:
    Compteurs* FCompteurs;
};

class TPartie : public TObjetInterfacable, public virtual IPartie
{
public:
    explicit TPartie(bool ADetacher, Compteurs* c = nullptr) : TObjetInterfacable(ADetacher), FCompteurs(c) {}
    ~TPartie() override
    {
        if (FCompteurs)
            ++FCompteurs->detruits;
    }
    ORV_INTERFACES(TObjetInterfacable, IPartie)
    int Numero() override { return 7; }

private:
    Compteurs* FCompteurs;
};

} // namespace

TEST(TObjetInterfacable, PossedeOuCompteSelonLaCreation)
{
    Compteurs c;
    {
        std::unique_ptr<TTemoin> possede(Creer<TTemoin>(false, &c));
        {
            IPtr<ITemoin> ref(possede.get());
            EXPECT_EQ(ref->Valeur(), 42);
        }
        EXPECT_EQ(c.detruits, 0) << "an owned object survives its last interface reference";
    }
    EXPECT_EQ(c.detruits, 1);

    {
        IPtr<ITemoin> ref(Creer<TTemoin>(true, &c));
        EXPECT_EQ(c.detruits, 1);
    }
    EXPECT_EQ(c.detruits, 2) << "a counted object dies with its last reference";
}

TEST(TObjetInterfacable, ReferenceDansLeConstructeurNeDetruitPas)
{
    Compteurs c;
    IPtr<ITemoin> ref(Creer<TTemoin>(true, &c, true));
    EXPECT_EQ(c.detruits, 0);
    EXPECT_EQ(ref->Valeur(), 42);
    ref.reset();
    EXPECT_EQ(c.detruits, 1);
}

TEST(TObjetInterfacable, Detacher)
{
    Compteurs c;
    // Unreferenced: destroyed at once.
    TTemoin* seul = Creer<TTemoin>(false, &c);
    seul->Detacher();
    EXPECT_EQ(c.detruits, 1);

    // Referenced: destruction deferred to the last release.
    TTemoin* reference = Creer<TTemoin>(false, &c);
    IPtr<ITemoin> ref(reference);
    reference->Detacher();
    EXPECT_EQ(c.detruits, 1);
    ref.reset();
    EXPECT_EQ(c.detruits, 2);

    // And back to ownership.
    TTemoin* repris = Creer<TTemoin>(true, &c);
    repris->DesactiverDestructionParRefCount();
    { IPtr<ITemoin> r(repris); }
    EXPECT_EQ(c.detruits, 2);
    delete repris;
    EXPECT_EQ(c.detruits, 3);
}

TEST(TObjetInterfacable, DetruitParSonProprietaireAlorsQueReference)
{
    Compteurs c;
    const int retenusAvant = TObjetInterfacable::NombreObjetsRetenus();
    TTemoin* objet = Creer<TTemoin>(false, &c);
    IPtr<ITemoin> r1(objet);
    IPtr<ITemoin> r2(objet);
    delete objet; // destructor runs now, memory is kept while r1 and r2 exist
    EXPECT_EQ(c.detruits, 1);
    EXPECT_EQ(TObjetInterfacable::NombreObjetsRetenus(), retenusAvant + 1);
    r1.reset(); // destroys nothing more
    EXPECT_EQ(c.detruits, 1);
    EXPECT_EQ(TObjetInterfacable::NombreObjetsRetenus(), retenusAvant + 1);
    r2.reset(); // last reference: the memory goes back (checked by the address sanitizer)
    EXPECT_EQ(c.detruits, 1);
    EXPECT_EQ(TObjetInterfacable::NombreObjetsRetenus(), retenusAvant);
}

TEST(TObjetInterfacable, ConteneurPorteLeCompteEtRepondPourSaPartie)
{
    Compteurs c;
    IPtr<ITemoin> conteneur(Creer<TTemoin>(true, &c));
    std::unique_ptr<TPartie> partie(Creer<TPartie>(false));
    IPtr<IPartie> r1(partie.get()), r2(partie.get()), r3(partie.get());
    EXPECT_EQ(partie->CompteurReferences(), 3);

    auto* objetConteneur = dynamic_cast<TTemoin*>(conteneur.get());
    const int32_t avant = objetConteneur->CompteurReferences();
    EXPECT_TRUE(partie->SetConteneur(conteneur.get()));
    EXPECT_EQ(partie->CompteurReferences(), 0);
    EXPECT_EQ(objetConteneur->CompteurReferences(), avant + 3);
    EXPECT_FALSE(partie->SetConteneur(conteneur.get())) << "a container is attached once";

    // The part answers exactly what its container answers, even for its own interface.
    IInterface* trouve = nullptr;
    EXPECT_EQ(partie->QueryInterface(IPartie::IID, &trouve), E_NOINTERFACE);
    EXPECT_EQ(trouve, nullptr);
    IPtr<ITemoin> parLaPartie = Supports<ITemoin>(r1);
    ASSERT_TRUE(parLaPartie);
    EXPECT_EQ(parLaPartie.get(), conteneur.get());

    r1.reset();
    r2.reset();
    r3.reset();
    parLaPartie.reset();
    EXPECT_EQ(objetConteneur->CompteurReferences(), avant);
    EXPECT_EQ(c.detruits, 0);
}

TEST(TObjetInterfacable, SetConteneurSansConteneurGardeLesReferences)
{
    Compteurs c;
    IPtr<IPartie> r1(Creer<TPartie>(true, &c));
    IPtr<IPartie> r2 = r1;
    auto* partie = dynamic_cast<TPartie*>(r1.get());
    EXPECT_FALSE(partie->SetConteneur(nullptr));
    EXPECT_EQ(partie->CompteurReferences(), 2);
    EXPECT_EQ(partie->Conteneur(), nullptr);
    r1.reset();
    r2.reset();
    EXPECT_EQ(c.detruits, 1) << "the last reference still frees the counted object";
}

TEST(TObjetInterfacable, QueryInterfaceSansConteneur)
{
    Compteurs c;
    IPtr<ITemoin> t(Creer<TTemoin>(true, &c));
    EXPECT_TRUE(Supports<IInterface>(t));
    EXPECT_TRUE(Supports<IAvecConteneur>(t));
    EXPECT_FALSE(Supports<IPartie>(t));
    IInterface* brut = reinterpret_cast<IInterface*>(1);
    EXPECT_EQ(t->QueryInterface(IPartie::IID, &brut), E_NOINTERFACE);
    EXPECT_EQ(brut, nullptr) << "the out parameter is cleared";
}

namespace {
class TExtensible : public TObjetInterfacableExtensible
{
public:
    using TObjetInterfacableExtensible::TObjetInterfacableExtensible;
};
} // namespace

TEST(TObjetInterfacableExtensible, AssociationsEtRefus)
{
    IPtr<IInterfaceExtensible> hote(Creer<TExtensible>(true));
    auto* objetHote = dynamic_cast<TExtensible*>(hote.get());
    std::unique_ptr<TPartie> e1(Creer<TPartie>(false));
    std::unique_ptr<TPartie> e2(Creer<TPartie>(false));
    std::unique_ptr<TTemoin> autre;

    const int32_t avant = objetHote->CompteurReferences();
    EXPECT_TRUE(hote->AssocierExtension(IPartie::IID, e1.get()));
    EXPECT_EQ(objetHote->CompteurReferences(), avant) << "the association itself holds no reference";
    EXPECT_FALSE(hote->AssocierExtension(IPartie::IID, e2.get())) << "the first association stays";
    EXPECT_EQ(e2->Conteneur(), nullptr);
    EXPECT_FALSE(hote->AssocierExtension(ITemoin::IID, e2.get())) << "unsupported interface";

    IPtr<IPartie> p = Supports<IPartie>(hote);
    ASSERT_TRUE(p);
    EXPECT_EQ(p.get(), static_cast<IPartie*>(e1.get()));
    EXPECT_EQ(objetHote->CompteurReferences(), avant + 1) << "the extension counts on its host";
    p.reset();
    EXPECT_EQ(objetHote->CompteurReferences(), avant);

    // An extension that already has a container is refused.
    IPtr<IInterfaceExtensible> hote2(Creer<TExtensible>(true));
    EXPECT_FALSE(hote2->AssocierExtension(IPartie::IID, e1.get()));

    hote.reset();
    hote2.reset();
}

namespace {
class TNombre : public TCustomComparable
{
public:
    TNombre(int v) : TCustomComparable(false), FV(v) {}
    TypeResultatComparaison ComparerAvec(TObject* AObjet, int32_t AMode) override
    {
        const int autre = static_cast<TNombre*>(AObjet)->FV;
        const int r = FV < autre ? -1 : (FV == autre ? 0 : 1);
        return AMode == 1 ? -r : r;
    }
    int FV;
};
class TSimple : public TObject
{
};
} // namespace

TEST(TCustomComparable, ComparerInstances)
{
    std::unique_ptr<TNombre> un(Creer<TNombre>(1)), deux(Creer<TNombre>(2));
    EXPECT_TRUE(TCustomComparable::EstComparable(un.get()));
    EXPECT_EQ(TCustomComparable::ComparerInstances(un.get(), deux.get(), 0), -1);
    EXPECT_EQ(TCustomComparable::ComparerInstances(un.get(), deux.get(), 1), 1);

    TSimple tableau[2];
    EXPECT_FALSE(TCustomComparable::EstComparable(&tableau[0]));
    EXPECT_EQ(TCustomComparable::ComparerInstances(&tableau[0], &tableau[1], 0), -1);
    EXPECT_EQ(TCustomComparable::ComparerInstances(&tableau[0], &tableau[1], 1), 1)
        << "mode 1 inverts the address order";
    EXPECT_EQ(TCustomComparable::ComparerInstances(&tableau[0], &tableau[0], 1), 0);
}

namespace {
class TEchecApresConstruction : public TObjetInterfacable
{
public:
    explicit TEchecApresConstruction(Compteurs* c) : TObjetInterfacable(true), FCompteurs(c) {}
    ~TEchecApresConstruction() override { ++FCompteurs->detruits; }
    void AfterConstruction() override
    {
        TObjetInterfacable::AfterConstruction();
        throw Exception(QStringLiteral("refus"));
    }

private:
    Compteurs* FCompteurs;
};
} // namespace

TEST(TObjetInterfacable, AfterConstructionQuiEchoueLibereLObjet)
{
    Compteurs c;
    EXPECT_THROW(Creer<TEchecApresConstruction>(&c), Exception);
    EXPECT_EQ(c.detruits, 1);
}

/*
 * Exercises the two ways an interfaced object can live, owned by one Possede or counted by its
 * IPtr references, and the passages between them: handing over to counting, dying while still
 * referenced, or counting on a container. The fixtures add to a Compteurs in their destructors, so
 * a test learns of a death without touching the dead object. That Compteurs is declared ahead of
 * the pointers because locals die in reverse order and the destructors still write to it. Later
 * tests cover extensions attached to a host, instance comparison and a failing AfterConstruction.
 */
#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <type_traits>
#include <vector>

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
    explicit TTemoin(Compteurs* c, bool referenceDansConstructeur = false) : FCompteurs(c)
    {
        // The count rises and falls back while the constructor runs. If that release passed for
        // the last one, the object would be freed before its factory could return it.
        if (referenceDansConstructeur) {
            IPtr<ITemoin> soi(this); // taken and dropped while under construction
        }
    }
    ~TTemoin() override { ++FCompteurs->detruits; }
    ORV_INTERFACES(TObjetInterfacable, ITemoin)
    int Valeur() override { return 42; }

private:
    // Not owned and written without a null test by the destructor, so it must outlive the object.
    Compteurs* FCompteurs;
};

class TPartie : public TObjetInterfacable, public virtual IPartie
{
public:
    explicit TPartie(Compteurs* c = nullptr) : FCompteurs(c) {}
    ~TPartie() override
    {
        // The null default serves parts whose death a test does not count.
        if (FCompteurs)
            ++FCompteurs->detruits;
    }
    ORV_INTERFACES(TObjetInterfacable, IPartie)
    int Numero() override { return 7; }

private:
    Compteurs* FCompteurs;
};

// Ownership shows in the types the factories answer: an owned object cannot slip into counting
// (or out of it) without a call that says so, and neither form converts to a bare pointer.
static_assert(std::is_same_v<decltype(Creer<TTemoin>(nullptr)), Possede<TTemoin>>);
// Operands of decltype are not evaluated, so the null counter is never written through.
static_assert(std::is_same_v<decltype(CreerPartage<TTemoin>(nullptr)), IPtr<TTemoin>>);
static_assert(std::is_same_v<decltype(Partager(Possede<TTemoin>())), IPtr<TTemoin>>);
// is_constructible also rules out an explicit conversion, whereas the pointer checks below rule
// out only implicit ones: get() stays available.
static_assert(!std::is_constructible_v<IPtr<ITemoin>, Possede<TTemoin>>);
static_assert(!std::is_constructible_v<Possede<TTemoin>, IPtr<TTemoin>>);
static_assert(!std::is_convertible_v<Possede<TTemoin>, TTemoin*>);
static_assert(!std::is_convertible_v<IPtr<TTemoin>, TTemoin*>);

} // namespace

TEST(TObjetInterfacable, PossedeOuCompteSelonLaFabrique)
{
    Compteurs c;
    {
        Possede<TTemoin> possede = Creer<TTemoin>(&c);
        EXPECT_TRUE(possede->Construit());
        EXPECT_FALSE(possede->DetruireSiNonReference());
        {
            // Takes the count from 0 to 1 and back to 0, which would free a counted object.
            IPtr<ITemoin> ref(possede.get());
            EXPECT_EQ(ref->Valeur(), 42);
        }
        EXPECT_EQ(c.detruits, 0) << "an owned object survives its last interface reference";
    }
    EXPECT_EQ(c.detruits, 1);

    {
        IPtr<TTemoin> compte = CreerPartage<TTemoin>(&c);
        EXPECT_TRUE(compte->Construit());
        EXPECT_TRUE(compte->DetruireSiNonReference());
        EXPECT_EQ(compte->CompteurReferences(), 1) << "the answer holds the only reference";
        IPtr<ITemoin> autre(compte);
        // Two references exist here, so the count falls to 1 and detruits keeps the 1 left by the
        // first block.
        compte.reset();
        EXPECT_EQ(c.detruits, 1);
    }
    EXPECT_EQ(c.detruits, 2) << "a counted object dies with its last reference";
}

TEST(TObjetInterfacable, ReferenceDansLeConstructeurNeDetruitPas)
{
    Compteurs c;
    // The IPtr<TTemoin> answered by the factory is a temporary that is gone after this statement,
    // leaving ref as the only reference.
    IPtr<ITemoin> ref(CreerPartage<TTemoin>(&c, true));
    EXPECT_EQ(c.detruits, 0);
    EXPECT_EQ(ref->Valeur(), 42);
    ref.reset();
    EXPECT_EQ(c.detruits, 1);
}

TEST(TObjetInterfacable, PartagerRemetLObjetAuComptage)
{
    Compteurs c;
    // Unreferenced: the answer is its only reference.
    IPtr<TTemoin> seul = Partager(Creer<TTemoin>(&c));
    EXPECT_EQ(seul->CompteurReferences(), 1);
    seul.reset();
    EXPECT_EQ(c.detruits, 1);

    // Already referenced: the last of all references frees it, whichever it is.
    Possede<TTemoin> possede = Creer<TTemoin>(&c);
    // Taken while the object is still owned. Partager adds a second reference, so resetting
    // partage leaves 1 and only resetting avant reaches 0.
    IPtr<ITemoin> avant(possede.get());
    IPtr<TTemoin> partage = Partager(std::move(possede));
    EXPECT_EQ(possede, nullptr) << "the owner gave it away";
    partage.reset();
    EXPECT_EQ(c.detruits, 1);
    avant.reset();
    EXPECT_EQ(c.detruits, 2);

    // Nothing to hand over answers nothing.
    EXPECT_EQ(Partager(Possede<TTemoin>()), nullptr);
}

TEST(TObjetInterfacable, PartagerObjetSelonLaClasse)
{
    Compteurs c;
    // The static type is only TObject, so PartagerObjet has to find out at run time whether the
    // object can be counted.
    Possede<TObject> interfacable = Creer<TTemoin>(&c);
    IPtr<IInterface> i = PartagerObjet(std::move(interfacable));
    ASSERT_NE(i, nullptr);
    // The reference answered by Supports ends with this statement, so i is again the last one when
    // it is reset.
    EXPECT_NE(Supports<ITemoin>(i), nullptr);
    i.reset();
    EXPECT_EQ(c.detruits, 1);

    // An object that cannot be counted is freed rather than leaked (the address sanitizer checks).
    EXPECT_EQ(PartagerObjet(FairePossede<TObject>()), nullptr);
    EXPECT_EQ(PartagerObjet(nullptr), nullptr);
}

TEST(TObjetInterfacable, DetruitParSonProprietaireAlorsQueReference)
{
    Compteurs c;
    // The number is shared by the whole process, so the test compares it with a starting value
    // rather than with zero.
    const int retenusAvant = TObjetInterfacable::NombreObjetsRetenus();
    Possede<TTemoin> objet = Creer<TTemoin>(&c);
    IPtr<ITemoin> r1(objet.get());
    IPtr<ITemoin> r2(objet.get());
    objet.reset(); // destructor runs now, memory is kept while r1 and r2 exist
    EXPECT_EQ(c.detruits, 1);
    // One object is retained, however many references keep it: two here, still one after r1 goes.
    EXPECT_EQ(TObjetInterfacable::NombreObjetsRetenus(), retenusAvant + 1);
    r1.reset(); // destroys nothing more
    EXPECT_EQ(c.detruits, 1);
    EXPECT_EQ(TObjetInterfacable::NombreObjetsRetenus(), retenusAvant + 1);
    r2.reset(); // last reference: the memory goes back (checked by the address sanitizer)
    EXPECT_EQ(c.detruits, 1);
    EXPECT_EQ(TObjetInterfacable::NombreObjetsRetenus(), retenusAvant);
}

TEST(TObjetInterfacable, ComptageDepuisPlusieursThreads)
{
    // Many threads take and drop references to one counted object: it dies exactly once, after
    // the last of them (the address and thread sanitizers check the rest).
    Compteurs c;
    IPtr<ITemoin> racine(CreerPartage<TTemoin>(&c));
    std::vector<std::thread> threads;
    // Each closure gets its own copy while racine still holds the object, so resetting racine
    // below cannot free it under a running thread.
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([copie = racine] {
            for (int i = 0; i < 2000; ++i) {
                // Each turn takes and drops two references, so the 8 threads make 32000 such pairs
                // on one count.
                IPtr<ITemoin> a(copie);
                IPtr<ITemoin> b = a;
                EXPECT_EQ(b->Valeur(), 42);
            }
        });
    racine.reset();
    for (std::thread& t : threads)
        t.join();
    // detruits is a plain int; the joins order the destructor's write before this read, whichever
    // thread made it.
    EXPECT_EQ(c.detruits, 1);
}

TEST(TObjetInterfacable, ReferencesRetenuesRelacheesParUnAutreThread)
{
    // The owner destroys the object; a reference kept by another thread is released there
    // afterwards and returns the memory (the sanitizers check it happens once).
    Compteurs c;
    const int retenusAvant = TObjetInterfacable::NombreObjetsRetenus();
    Possede<TTemoin> objet = Creer<TTemoin>(&c);
    IPtr<ITemoin> gardee(objet.get());
    objet.reset();
    EXPECT_EQ(c.detruits, 1);
    EXPECT_EQ(TObjetInterfacable::NombreObjetsRetenus(), retenusAvant + 1);
    // Moved rather than copied, so this thread keeps no reference, and joined before the number is
    // read again. The lambda is mutable because reset changes its capture.
    std::thread([ref = std::move(gardee)]() mutable { ref.reset(); }).join();
    EXPECT_EQ(TObjetInterfacable::NombreObjetsRetenus(), retenusAvant);
}

TEST(TObjetInterfacable, ConteneurPorteLeCompteEtRepondPourSaPartie)
{
    Compteurs c;
    IPtr<ITemoin> conteneur(CreerPartage<TTemoin>(&c));
    Possede<TPartie> partie = Creer<TPartie>();
    // Taken before the container is attached, so that SetConteneur has three references to move
    // from the part to the container.
    IPtr<IPartie> r1(partie.get()), r2(partie.get()), r3(partie.get());
    EXPECT_EQ(partie->CompteurReferences(), 3);

    // ITemoin is a virtual base, from which static_cast cannot go down to the class. The bare
    // pointer adds no reference and is valid while conteneur holds the object.
    auto* objetConteneur = dynamic_cast<TTemoin*>(conteneur.get());
    const int32_t avant = objetConteneur->CompteurReferences();
    EXPECT_TRUE(partie->SetConteneur(conteneur.get()));
    EXPECT_EQ(partie->CompteurReferences(), 0);
    EXPECT_EQ(objetConteneur->CompteurReferences(), avant + 3);
    EXPECT_FALSE(partie->SetConteneur(conteneur.get())) << "a container is attached once";

    // The part answers exactly what its container answers, even for its own interface.
    IInterface* trouve = nullptr;
    // TPartie does implement IPartie, but the question goes to the TTemoin container, which does
    // not.
    EXPECT_EQ(partie->QueryInterface(IPartie::IID, &trouve), E_NOINTERFACE);
    EXPECT_EQ(trouve, nullptr);
    IPtr<ITemoin> parLaPartie = Supports<ITemoin>(r1);
    ASSERT_TRUE(parLaPartie);
    EXPECT_EQ(parLaPartie.get(), conteneur.get());

    // Four references beyond avant now weigh on the container: the three moved ones and
    // parLaPartie. The part survives their release because partie owns it.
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
    IPtr<IPartie> r1(CreerPartage<TPartie>(&c));
    IPtr<IPartie> r2 = r1;
    auto* partie = dynamic_cast<TPartie*>(r1.get());
    // A refused call must leave the count at 2, or the two resets below would not free the object
    // at the second one.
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
    IPtr<ITemoin> t(CreerPartage<TTemoin>(&c));
    EXPECT_TRUE(Supports<IInterface>(t));
    // TTemoin does not name this interface itself; it comes with TObjetInterfacable.
    EXPECT_TRUE(Supports<IAvecConteneur>(t));
    EXPECT_FALSE(Supports<IPartie>(t));
    // A non-null start value, never dereferenced, makes the clearing visible: null would pass even
    // if the call left it alone.
    IInterface* brut = reinterpret_cast<IInterface*>(1);
    EXPECT_EQ(t->QueryInterface(IPartie::IID, &brut), E_NOINTERFACE);
    EXPECT_EQ(brut, nullptr) << "the out parameter is cleared";
}

namespace {
// Adds no interface to its base, so IPartie can be reached through it only by an association.
class TExtensible : public TObjetInterfacableExtensible
{
public:
    using TObjetInterfacableExtensible::TObjetInterfacableExtensible;
};
} // namespace

TEST(TObjetInterfacableExtensible, AssociationsEtRefus)
{
    IPtr<IInterfaceExtensible> hote(CreerPartage<TExtensible>());
    auto* objetHote = dynamic_cast<TExtensible*>(hote.get());
    Possede<TPartie> e1 = Creer<TPartie>();
    Possede<TPartie> e2 = Creer<TPartie>();
    Possede<TTemoin> autre;

    const int32_t avant = objetHote->CompteurReferences();
    EXPECT_TRUE(hote->AssocierExtension(IPartie::IID, e1.get()));
    EXPECT_EQ(objetHote->CompteurReferences(), avant) << "the association itself holds no reference";
    EXPECT_FALSE(hote->AssocierExtension(IPartie::IID, e2.get())) << "the first association stays";
    EXPECT_EQ(e2->Conteneur(), nullptr);
    // e2 still has no container after the first refusal, so only the missing ITemoin can explain
    // this one.
    EXPECT_FALSE(hote->AssocierExtension(ITemoin::IID, e2.get())) << "unsupported interface";

    IPtr<IPartie> p = Supports<IPartie>(hote);
    ASSERT_TRUE(p);
    EXPECT_EQ(p.get(), static_cast<IPartie*>(e1.get()));
    EXPECT_EQ(objetHote->CompteurReferences(), avant + 1) << "the extension counts on its host";
    p.reset();
    EXPECT_EQ(objetHote->CompteurReferences(), avant);

    // An extension that already has a container is refused.
    IPtr<IInterfaceExtensible> hote2(CreerPartage<TExtensible>());
    // hote2 has no association yet, so the refusal comes from e1 being attached to hote.
    EXPECT_FALSE(hote2->AssocierExtension(IPartie::IID, e1.get()));

    // The hosts die here while e1 and e2 still live; objetHote dangles from now on.
    hote.reset();
    hote2.reset();
}

namespace {
class TNombre : public TCustomComparable
{
public:
    explicit TNombre(int v) : FV(v) {}
    // The cast is unchecked, so both objects must be TNombre. With 1 against 2, r is -1 and mode 1
    // answers 1.
    TypeResultatComparaison ComparerAvec(TObject* AObjet, int32_t AMode) override
    {
        const int autre = static_cast<TNombre*>(AObjet)->FV;
        // Compared rather than subtracted, since a difference of two ints can overflow.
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
    Possede<TNombre> un = Creer<TNombre>(1), deux = Creer<TNombre>(2);
    EXPECT_TRUE(TCustomComparable::EstComparable(un.get()));
    EXPECT_EQ(TCustomComparable::ComparerInstances(un.get(), deux.get(), 0), -1);
    EXPECT_EQ(TCustomComparable::ComparerInstances(un.get(), deux.get(), 1), 1);

    // Elements of one array have rising addresses, which fixes the expected order; separate
    // allocations would not.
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
    explicit TEchecApresConstruction(Compteurs* c) : FCompteurs(c) {}
    ~TEchecApresConstruction() override { ++FCompteurs->detruits; }
    void AfterConstruction() override
    {
        // The base step completes first, so the failure strikes a fully built object.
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
    // The constructor has already returned, so the language does not destroy the object by itself:
    // the factory has to, exactly once.
    EXPECT_THROW((void)Creer<TEchecApresConstruction>(&c), Exception);
    EXPECT_EQ(c.detruits, 1);
    EXPECT_THROW((void)CreerPartage<TEchecApresConstruction>(&c), Exception);
    EXPECT_EQ(c.detruits, 2);
}

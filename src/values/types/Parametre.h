#pragma once
// Typed parameters: one named value of one type, as a counted, serialisable and traceable
// object. TCustomParametre holds the name and attributes; PARAM_Classe<M, D> holds the value and
// hands every value operation to the type-methods class M. Each value type's registry entry is
// linked to the parameter class that carries it, so that a parameter can be made from the
// type's name alone:
//
//   IPtr<TParametreInteger> p = TParametreInteger::CreerParametre("N", 12);
//   p->SerialiserTout(f, TFSComplet::Classe());   // false, "N", false, 0, 12
//   IPtr<ICustomParametre> q = CreerParametreDepuisType("INTEGER", "N");
//
// Ownership of object values: a parameter releases its object (delete) only with
// LibererValeur set. A copy (Assign) never owns what its source owns, and setting the object a
// parameter already holds changes nothing, so that an object is never released twice.
//
// Threads: a parameter is counted and may be handed between threads, but is used by one thread
// at a time; parameter classes are declared under the meta-information registry's lock.

#include "core/objet/Instanciateur.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/FSElements.h"
#include "core/objet/MetaClasse.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "core/trace/Tracable.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <memory>
#include <type_traits>

namespace orv {

class TCustomParametre;

struct ICustomParametre : virtual IInterface
{
    ORV_INTERFACE("{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}")
    virtual QString GetNom() = 0;
    virtual TCustomParametre* GetObjetParametre() = 0;
};

struct IAvecMetaInfoTypeDonnee : virtual IInterface
{
    ORV_INTERFACE("{562E19EB-E9DE-4043-8C4C-C79148289B61}")
    virtual IPtr<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
    virtual void SetMetaInfoTypeDonnee(IMetaInfo* AMetaInfo) = 0;
};

struct IAvecClasseParametre : virtual IInterface
{
    ORV_INTERFACE("{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}")
    virtual IPtr<IMetaInfoClasse> GetMetaInfoClasseParametre() = 0;
    virtual void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfoClasse) = 0;
    // Told of a further parameter class declared for the same type: the first one stays.
    virtual void SignalerAutreClasseParametre(TClasse AClasse) = 0;
};

struct IInstanciateurParametre : virtual IInterface
{
    ORV_INTERFACE("{B69D7FFA-9184-4D80-A2AE-8C2B59264A76}")
    virtual IPtr<ICustomParametre> InstancierParametre(const QString& ANom) = 0;
};

class TCustomParametre : public TObjetSerialisable,
                         public virtual ICustomParametre,
                         public virtual IFSElements,
                         public virtual ITracable
{
public:
    ORV_META_CLASSE_DECLAREE(TCustomParametre, TObjetSerialisable)
    TCustomParametre() = default;
    explicit TCustomParametre(const QString& ANom) : FNom(ANom) {}
    ~TCustomParametre() override;
    ORV_INTERFACES(TObjetSerialisable, ICustomParametre, IFSElements, ITracable)

    // Marker, name, LibererValeur, IndiceParcours, then the value.
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    // Copies the name and LibererValeur (descendants copy the value).
    virtual void Assign(TCustomParametre* ASrc);

    // ICustomParametre
    QString GetNom() override { return FNom; }
    TCustomParametre* GetObjetParametre() override { return this; }

    // ITracable: the switch is the delegated tracable object's, made on first use.
    bool GetTraceActive() override;
    void SetTraceActive(bool AValeur) override;
    QString TracerAttributs(TCustomTraceur* ATraceur) override;
    QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    QString TraceDebug() override;

    const QString& Nom() const { return FNom; }
    void SetNom(const QString& ANom) { FNom = ANom; }
    bool LibererValeur() const { return FLibererValeur; }
    void SetLibererValeur(bool AValeur) { FLibererValeur = AValeur; }
    int32_t IndiceParcours() const { return FIndiceParcours; }
    void SetIndiceParcours(int32_t AValeur) { FIndiceParcours = AValeur; }

    // Class-level: a TInstanciateurParametre under IInstanciateur and one under
    // IInstanciateurParametre.
    static void DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse);
    // Class-level declaration of a parameter class carrying the value type ATypeDonnee: the class
    // entry with its instantiators, the link class -> type and, for the first class declared for
    // that type, the link type -> class.
    static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseParametre(TClasse AClasse, IMetaInfo* ATypeDonnee);

protected:
    TCustomTracable* DelegueTracable();

    Possede<TCustomTracable> FDelegueTracable;
    QString FNom;
    bool FLibererValeur = false;
    int32_t FIndiceParcours = 0;
};

// Makes parameters of its class with an empty name (Instancier, owned) or a given one
// (InstancierParametre, counted).
class TInstanciateurParametre : public TCustomInstanciateur, public virtual IInstanciateurParametre
{
public:
    explicit TInstanciateurParametre(TClasse AClasse) : TCustomInstanciateur(AClasse) {}
    ORV_INTERFACES(TCustomInstanciateur, IInstanciateurParametre)
    Possede<TObject> Instancier() override;
    IPtr<ICustomParametre> InstancierParametre(const QString& ANom) override;
};

// Extension of a parameter class's entry: the value type it carries.
class TAvecMetaInfoTypeDonnee : public TObjetInterfacable, public virtual IAvecMetaInfoTypeDonnee
{
public:
    TAvecMetaInfoTypeDonnee(IMetaInfo* AMetaInfoTypeDonnee, IMetaInfoClasse* AEntreeClasse)
        : FMetaInfoTypeDonnee(AMetaInfoTypeDonnee), FEntreeClasse(AEntreeClasse) {}
    ~TAvecMetaInfoTypeDonnee() override;
    ORV_INTERFACES(TObjetInterfacable, IAvecMetaInfoTypeDonnee)
    IPtr<IMetaInfo> GetMetaInfoTypeDonnee() override { return FMetaInfoTypeDonnee; }
    void SetMetaInfoTypeDonnee(IMetaInfo* AMetaInfo) override { FMetaInfoTypeDonnee = AMetaInfo; }

private:
    IPtr<IMetaInfo> FMetaInfoTypeDonnee;
    IMetaInfoClasse* FEntreeClasse; // the entry holding this extension, not counted
};

// Extension of a value type's entry: the parameter class carrying it (not counted).
class TAvecClasseParametre : public TObjetInterfacable, public virtual IAvecClasseParametre
{
public:
    explicit TAvecClasseParametre(IMetaInfoClasse* AMetaInfoClasseParametre)
        : FMetaInfoClasseParametre(AMetaInfoClasseParametre) {}
    ~TAvecClasseParametre() override { FMetaInfoClasseParametre = nullptr; }
    ORV_INTERFACES(TObjetInterfacable, IAvecClasseParametre)
    IPtr<IMetaInfoClasse> GetMetaInfoClasseParametre() override { return FMetaInfoClasseParametre; }
    void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfoClasse) override { FMetaInfoClasseParametre = AMetaInfoClasse; }
    void SignalerAutreClasseParametre(TClasse) override {}
    IMetaInfoClasse* ClasseBrute() const { return FMetaInfoClasseParametre; }

private:
    IMetaInfoClasse* FMetaInfoClasseParametre;
};

// Attaches AExtension to any registry entry under AGuid; the extension is freed again when the
// entry refuses it (one already there).
void AttacherExtension(IInterface* AEntree, const TGUID& AGuid, IPtr<TObjetInterfacable> AExtension);

// A new parameter named ANom for the value type named ATypeNom ("INTEGER", "LONGINT", ...);
// nothing when the type or its parameter class is unknown.
IPtr<ICustomParametre> CreerParametreDepuisType(const QString& ATypeNom, const QString& ANom);

// The value-holding parameter over type-methods class M; D is the named class deriving from it.
template <class M, class D>
class PARAM_Classe : public TCustomParametre
{
public:
    using TypeValeur = typename M::TypeValeur;
    using TypeMethodes = M;

    PARAM_Classe() = default;
    explicit PARAM_Classe(const QString& ANom) : TCustomParametre(ANom) {}
    ~PARAM_Classe() override { M::Vider(FValeur, FLibererValeur); }

    // A new parameter freed by its last reference.
    static IPtr<D> CreerParametre(const QString& ANom, const TypeValeur& AValeur)
    {
        IPtr<D> p = CreerPartage<D>();
        p->SetNom(ANom);
        p->FValeur = AValeur;
        return p;
    }

    virtual TypeValeur GetValeur() const { return FValeur; }
    virtual void SetValeur(const TypeValeur& AValeur)
    {
        if constexpr (std::is_pointer_v<TypeValeur>) {
            if (AValeur == FValeur)
                return; // releasing it first would leave the parameter holding a freed object
        }
        M::Vider(FValeur, FLibererValeur);
        FValeur = AValeur;
    }
    TypeValeur Valeur() const { return GetValeur(); }

    void SerialiserElements(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override
    {
        M::Serialiser(FValeur, AFormatter, AFormat);
    }
    void DeserialiserElements(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override
    {
        TypeValeur v = M::Deserialiser(AFormatter, AFormat);
        if constexpr (std::is_pointer_v<TypeValeur>) {
            if (FValeur != v)
                M::Vider(FValeur, FLibererValeur); // an owned object read over is not leaked
        }
        FValeur = v;
    }

    // The source must be of this very class (else EInvalidCast, nothing changed).
    void Assign(TCustomParametre* ASrc) override
    {
        auto* src = dynamic_cast<PARAM_Classe*>(ASrc);
        if (!src)
            throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
        if (src == this)
            return;
        if constexpr (std::is_pointer_v<TypeValeur>) {
            if (FValeur != src->FValeur)
                M::Vider(FValeur, FLibererValeur);
            TCustomParametre::Assign(ASrc);
            // Only one owner for an object: the copy never owns it.
            FLibererValeur = false;
        } else {
            TCustomParametre::Assign(ASrc);
        }
        FValeur = src->FValeur;
    }

    QString TracerAttributs(TCustomTraceur* ATraceur) override
    {
        if (!GetTraceActive())
            return QString();
        return M::Tracer(FValeur, false, ATraceur);
    }

    static IPtr<IMetaInfo> DeclarerMetaInfoTypeDonnee() { return M::DeclarerMetaInfo(); }
    static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse()
    {
        return DeclarerMetaInfoClasseParametre(MetaClasseDe<D>(), M::DeclarerMetaInfo().get());
    }

protected:
    TypeValeur FValeur = M::ValeurVide();
};

// Declares the named parameter class Classe over the type-methods class Methodes.
#define ORV_DECLARER_PARAMETRE(Classe, Methodes)                                   \
    class Classe : public ::orv::PARAM_Classe<Methodes, Classe>                    \
    {                                                                              \
    public:                                                                        \
        ORV_META_CLASSE(Classe, ::orv::TCustomParametre)                           \
        using ::orv::PARAM_Classe<Methodes, Classe>::PARAM_Classe;                 \
    };

} // namespace orv

#pragma once
// TSerializable: a serialisable object whose state is a fixed list of typed parameters, one per
// published property of its class. A class publishes its properties by number (the position of
// the parameter that holds each), with the property's type name as the registry knows it:
//
//   class TReglage : public TSerializable
//   {
//   public:
//       ORV_META_CLASSE(TReglage, TSerializable)
//       TReglage() = default;
//       QList<TInfoProprietePubliee> ProprietesPubliees() const override
//       {
//           return {{"Duree", "Integer", TTypeKind::tkInteger, 0},
//                   {"Libelle", "string", TTypeKind::tkUString, 1}};
//       }
//       int32_t Duree() const { return GetValeurParametreInteger(0); }
//       void SetDuree(int32_t v) { SetValeurParametreInteger(0, v); }
//   };
//   Possede<TReglage> r(Creer<TReglage>());   // parameters made after construction
//
// The list of parameter kinds of a class is worked out once, at the first instance, and kept
// in the class's registry entry (IInstanciateurParametres); it is attached only when complete,
// so a class whose declaration failed fails again at its next instance instead of making
// fewer parameters than it has properties.

#include "core/objet/MetaClasseHorsLigne.h"
#include "platform/rtl/Possede.h"
#include "values/types/Parametres.h"

#include <vector>

namespace orv {

// What a class publishes about one property.
struct TInfoProprietePubliee
{
    QString Nom;
    QString NomDuType;
    TTypeKind Type = TTypeKind::tkUnknown;
    int32_t Numero = -1;          // -1: the next position
    TClasse Classe = nullptr;     // class-typed properties
    bool Stockee = true;
};

class TProprietePubliee : public TObjetInterfacable, public virtual ITracable
{
public:
    explicit TProprietePubliee(TClasse AClasseParente = nullptr);
    TProprietePubliee(TClasse AClasseParente, const QString& ALibelle, const QString& ANomDuType, TTypeKind AType,
                      TClasse AClasse, bool AStockee);
    TProprietePubliee(TClasse AClasseParente, const TInfoProprietePubliee& AInfo);
    ~TProprietePubliee() override;
    ORV_INTERFACES(TObjetInterfacable, ITracable)

    bool GetTraceActive() override;
    void SetTraceActive(bool AValeur) override;
    QString TracerAttributs(TCustomTraceur* ATraceur) override;
    QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    QString TraceDebug() override;
    // "NULL" for no property.
    static QString TraceDebug(TProprietePubliee* AProp);

    TClasse FClasseParente = nullptr;
    QString FLibelle;
    QString FNomDuType;
    TTypeKind FType = TTypeKind::tkUnknown;
    TClasse FClasse = nullptr;
    bool FStockee = false;

private:
    Possede<TCustomTracable> FDelegueTracable;
};

// The published properties of a class in the order of their numbers; a gap in the numbers is
// filled with empty entries.
class TListeProprietesPubliees : public TObject
{
public:
    TListeProprietesPubliees(TClasse AClasse, const QList<TInfoProprietePubliee>& AProprietes);
    int32_t AjouterProprieteVide();
    int32_t Nombre() const { return static_cast<int32_t>(FListe.size()); }
    TProprietePubliee* Propriete(int32_t AIndice) const { return FListe.at(size_t(AIndice)).get(); }

    TClasse FClasseParente;

private:
    std::vector<Possede<TProprietePubliee>> FListe;
};

struct IInstanciateurParametres : virtual IInterface
{
    ORV_INTERFACE("{AD956616-1388-44EB-856F-2999D8559100}")
    virtual QList<IPtr<ICustomParametre>> CreerParametres() = 0;
    virtual void AjouterInstanciateur(const QString& ANom, IInstanciateurParametre* AInstanciateur) = 0;
};

class TInstanciateurParametres : public TObjetInterfacable, public virtual IInstanciateurParametres
{
public:
    TInstanciateurParametres() = default;
    ORV_INTERFACES(TObjetInterfacable, IInstanciateurParametres)
    QList<IPtr<ICustomParametre>> CreerParametres() override;
    void AjouterInstanciateur(const QString& ANom, IInstanciateurParametre* AInstanciateur) override;
    int32_t Nombre() const { return static_cast<int32_t>(FNoms.size()); }

private:
    QStringList FNoms;
    // The parameter classes rather than references to their instantiators: those are
    // extensions of other registry entries, which the registry may release before this list.
    QList<TClasse> FClasses;
};

class TSerializable : public TObjetSerialisable, public virtual ITracable
{
public:
    ORV_META_CLASSE_DECLAREE(TSerializable, TObjetSerialisable)
    TSerializable() = default;
    ~TSerializable() override;
    ORV_INTERFACES(TObjetSerialisable, ITracable)

    // The properties the class publishes (none here).
    virtual QList<TInfoProprietePubliee> ProprietesPubliees() const { return {}; }

    // The parameters are made here, once the object's class is known.
    void AfterConstruction() override;

    // Class-level, under the registry's lock: the class entry with its instantiator list.
    static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseSerializable(TClasse AClasse,
                                                                    const QList<TInfoProprietePubliee>& AProprietes);
    // The eleven parameter classes the accessors use.
    static void DeclarerMetaInfoParametres();
    // Fills AInstanciateur from the properties; raises for a type without parameter class.
    static void DeclarerParametres(TClasse AClasse, const QList<TInfoProprietePubliee>& AProprietes,
                                   IInstanciateurParametres* AInstanciateur);

    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    bool GetTraceActive() override;
    void SetTraceActive(bool AValeur) override;
    QString TracerAttributs(TCustomTraceur* ATraceur) override;
    QString TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
    QString Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
    QString TraceDebug() override;

    int32_t NombreParametres() const { return static_cast<int32_t>(FParametres.size()); }
    TCustomParametre* Parametre(int32_t ANumero) const;

    // Accessors by property number: ERangeError outside the parameters, EInvalidCast for a
    // parameter of another class.
    uint32_t GetValeurParametreCardinal(int32_t N) const;
    void SetValeurParametreCardinal(int32_t N, uint32_t V);
    int32_t GetValeurParametreInteger(int32_t N) const;
    void SetValeurParametreInteger(int32_t N, int32_t V);
    int64_t GetValeurParametreInt64(int32_t N) const;
    void SetValeurParametreInt64(int32_t N, int64_t V);
    bool GetValeurParametreBooleen(int32_t N) const;
    void SetValeurParametreBooleen(int32_t N, bool V);
    float GetValeurParametreSingle(int32_t N) const;
    void SetValeurParametreSingle(int32_t N, float V);
    double GetValeurParametreReal(int32_t N) const;
    void SetValeurParametreReal(int32_t N, double V);
    TypeDuree GetValeurParametreDuree(int32_t N) const;
    void SetValeurParametreDuree(int32_t N, const TypeDuree& V);
    QString GetValeurParametreString(int32_t N) const;
    void SetValeurParametreString(int32_t N, const QString& V);
    TDateTime GetValeurParametreDateTime(int32_t N) const;
    void SetValeurParametreDateTime(int32_t N, TDateTime V);
    TObject* GetValeurParametreObject(int32_t N) const;
    void SetValeurParametreObject(int32_t N, TObject* V);
    IPtr<IInterface> GetValeurParametreInterface(int32_t N) const;
    void SetValeurParametreInterface(int32_t N, const IPtr<IInterface>& V);

private:
    template <class P>
    P* ParametreDe(int32_t N) const;

    Possede<TCustomTracable> FDelegueTracable;
    QList<IPtr<ICustomParametre>> FParametres;
};

} // namespace orv

#pragma once
// Results of operations: a tree. An operation over many articles answers a parent result whose
// children are the failures and cancellations of single articles. A plain TResultat is a
// success; TErreur (Erreur.h) carries a message; TErreurAnnulation is a cancellation (also an
// error). Results are made counted (CreerPartage) and freed by their last reference; a reader
// asked for an owned object (DeserialiserObjet) hands one over owned.
//
// Where a caller cannot return a result, the result is raised inside an EResultat (or
// EResultatAnnulation for cancellations), which crosses the client-server boundary with its
// message and its whole tree.
//
//   IPtr<IErreur> parent;
//   erreurArticle1->AjouterDansErreur(parent, "Import impossible");   // parent made at 1st failure
//   erreurArticle2->AjouterDansErreur(parent, "Import impossible");
//   MessageErreurComplet(parent.get(), "\n");   // "Import impossible\n<article 1>\n<article 2>"
//   parent->DeclencherException();              // throws EResultat carrying the tree
//
// Threads: a result tree is counted and may be handed from one thread to another, but is built
// and read by one thread at a time.

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/ExceptionSerialisable.h"
#include "core/serialisation/ObjetSerialisable.h"
#include "platform/rtl/Possede.h"

#include <QList>

namespace orv {

struct IResultat;
using IResultats = QList<IPtr<IResultat>>;

struct IResultat : virtual IInterface
{
    ORV_INTERFACE("{AC15BF1D-9D54-4066-8558-52E28EF62EC8}")
    virtual QString GetStrMessage() = 0;
    virtual bool GetEstUneErreur() = 0;
    virtual bool GetEstAnnulation() = 0;
    virtual int32_t NombreFils() = 0;
    // A copy of the children, in the order they were added.
    virtual IResultats Fils() = 0;
    // Every descendant, pre-order: a child, then that child's own descendants.
    virtual IResultats Descendants() = 0;
    // Raises EResultatAnnulation for a cancellation, else EResultat, carrying this result.
    [[noreturn]] virtual void DeclencherException() = 0;
    // Appends a child (an absent result is ignored).
    virtual void Add(IResultat* AResultat) = 0;
    // Becomes a child of AResultat (nothing when absent).
    virtual void AddTo(IResultat* AResultat) = 0;
};

class TResultat : public TObjetSerialisable, public virtual IResultat
{
public:
    ORV_META_CLASSE_DECLAREE(TResultat, TObjetSerialisable)
    TResultat() = default;
    ORV_INTERFACES(TObjetSerialisable, IResultat)

    QString GetStrMessage() override { return QString(); }
    bool GetEstUneErreur() override { return false; }
    bool GetEstAnnulation() override { return false; }
    int32_t NombreFils() override { return static_cast<int32_t>(FFils.size()); }
    IResultats Fils() override { return FFils; }
    IResultats Descendants() override;
    [[noreturn]] void DeclencherException() override;
    void Add(IResultat* AResultat) override;
    void AddTo(IResultat* AResultat) override;

    // The number of children, then each child as an interface in the format given.
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    // Children that are not results are dropped.
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

protected:
    IResultats FFils;
};

struct IExceptionAvecResultat : virtual IInterface
{
    ORV_INTERFACE("{C275F90D-68F5-418E-82DF-A3280560C496}")
    virtual IPtr<IResultat> GetResultat() = 0;
};

class EResultat : public EExceptionSerialisable, public virtual IExceptionAvecResultat
{
public:
    ORV_META_CLASSE_DECLAREE(EResultat, EExceptionSerialisable)
    // Message only, no result.
    explicit EResultat(const QString& AMessage = QString()) : EExceptionSerialisable(AMessage) {}
    // Keeps the result; the message is the result's (empty without one).
    explicit EResultat(IResultat* AResultat);
    const char* NomClasse() const override { return "EResultat"; }
    [[noreturn]] void Relancer() const override { throw *this; }

    IPtr<IResultat> GetResultat() override { return FResultat; }
    // The carried result becomes a child of AResultat, which becomes the carried result and
    // gives its message: used while the failure travels up through wrapping callers.
    void AjouterResultatParent(IResultat* AResultat);

    // The message, then the carried result as an interface.
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    // Class-level: one TInstanciateurEResultat under IInstanciateur.
    static void DeclarerInstanciateurs(TClasse AClasse, IMetaInfoClasse* AMetaInfoClasse);

protected:
    bool TrouverInterface(const TGUID& AIID, IInterface** AObjet) override;

    IPtr<IResultat> FResultat;
};

ORV_EXCEPTION_SERIALISABLE(EResultatAnnulation, EResultat)

// Makes an instance through the class's constructor taking a result, with none.
class TInstanciateurEResultat : public TCustomInstanciateur
{
public:
    explicit TInstanciateurEResultat(TClasse AClasse) : TCustomInstanciateur(AClasse) {}
    Possede<TObject> Instancier() override;
};

} // namespace orv

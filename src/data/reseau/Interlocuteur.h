#pragma once
// Parties: the other end of an order. A party carries the serialisation context used to write
// orders for it and the behaviour used when an order is executed without one, and implements
// the interfaces of the behaviours it supports. Parties are owned (never freed by counting);
// orders keep a plain pointer to theirs.
//
// In this edition there is one party, the local one (TInterlocuteurLocal): its default behaviour
// is local processing and it answers synchronous orders by processing them on the caller's
// stack. The manager's place for the notification party stays empty, so notifications reach no
// party and are dropped; tests may fill it (DefinirInterlocuteurNotifications) and empty it again.

#include "core/objet/ClasseFinalisable.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/ContexteSerialisation.h"
#include "core/objet/MetaClasse.h"
#include "data/reseau/Comportements.h"

namespace orv {

class TInterlocuteur : public TObjetInterfacable
{
public:
    ORV_META_CLASSE_DECLAREE(TInterlocuteur, TObjetInterfacable)
    explicit TInterlocuteur(TypeClasseComportementCS AComportementParDefaut);
    ~TInterlocuteur() override;

    IContexteSerialisation* ContexteSerialisation() const { return FContexteSerialisation.get(); }
    void SetContexteSerialisation(IContexteSerialisation* AContexte) { FContexteSerialisation = AContexte; }
    TypeClasseComportementCS Comportement() const { return FComportementParDefaut; }
    void SetComportement(TypeClasseComportementCS AComportement) { FComportementParDefaut = AComportement; }

private:
    IPtr<IContexteSerialisation> FContexteSerialisation;
    TypeClasseComportementCS FComportementParDefaut;
};

class TInterlocuteurLocal : public TInterlocuteur, public virtual IComportementSynchrone
{
public:
    ORV_META_CLASSE_DECLAREE(TInterlocuteurLocal, TInterlocuteur)
    TInterlocuteurLocal();
    ORV_INTERFACES(TInterlocuteur, IComportementSynchrone, IComportementCS)

    // Processes the order locally; the special authorisations play no part here.
    void TraiterSynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales, IPtr<IResultat>& AResultat) override;
};

// The process-wide places of parties.
class TGestionnaireInterlocuteurs : public TClasseFinalisable
{
public:
    // The local party, created at the first request (the module initialiser makes that request
    // at start-up) and freed at the program's end.
    static TInterlocuteur* InterlocuteurLocal();
    // The party of notifications: none in this edition.
    static TInterlocuteur* InterlocuteurNotifications();
    // The party of an order created without one; the local party while the further places are
    // empty, as they are in this edition.
    static TInterlocuteur* InterlocuteurParDefaut();
    // The party that stands for this process's own connection: the local party here.
    static TInterlocuteur* InterlocuteurCourant();

    // Fills the notification place (not owned); nothing empties it.
    static void DefinirInterlocuteurNotifications(TInterlocuteur* AInterlocuteur);

    static void FinaliserClasse();
};

} // namespace orv

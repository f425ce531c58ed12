#pragma once
// The network-order sequence test: numbered test orders sent synchronously or asynchronously, at
// once or when their timer fires; where an order is executed its processing waits the time asked
// or raises. Every step writes an indented line into the trace memo, and the count of orders
// not yet closed tells when the test is over. Three subclasses with nothing of their own
// (TPremierOrdre, TDeuxiemeOrdre, TTroisiemeOrdre) let a sequence mix three class names; they
// are registered by name (Module.cpp), so that an order can be rebuilt where it is received.
//
//   TTestEnvoiOrdresReseauAsynchroneEtSynchrone::PreparerTest(memo);
//   auto o = Creer<TPremierOrdre>(1u, true, false, 50u, true, 200);  // synchronous, 200 ms later
//   // (made by Creer: the parameters exist only once the object is constructed)
//   o->Lancer();
//   ... TTestEnvoiOrdresReseauAsynchroneEtSynchrone::TestTermine() ...
//
// The order must stay alive until its closing trace (its timer, its response). In this edition
// the only party is the local one, which processes orders synchronously: an asynchronous order
// gets the behaviour's refusal as its immediate result, dropped, and no response.
// Threads: the user-interface thread only (timers and responses come through the event loop; a
// synchronous order blocks it while its processing waits). The class-wide state is unguarded.
//
// `selftest/ordres` is the network-order sequence test: numbered test orders
// (`TTestEnvoiOrdresReseauAsynchroneEtSynchrone` and three classes of their own names, registered
// by name so that a received order is rebuilt) sent synchronously or asynchronously, at once or
// when their timer fires, each step an indented line of the trace memo and the test over when no
// order is outstanding. In this edition the only party is the local one, which processes orders
// synchronously: an asynchronous order gets the behaviour's refusal, dropped, and no response, so a
// test with one never ends by itself. The window `TTestEnvoiOrdresReseau` drives four orders (by
// hand, drawn, or in a loop); no command of the program opens it.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/reseau/OrdreReseau.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <memory>

class QPlainTextEdit;
class QTimer;

namespace orv {

class TTestEnvoiOrdresReseauAsynchroneEtSynchrone : public TRequeteReseau
{
public:
    ORV_META_CLASSE_DECLAREE(TTestEnvoiOrdresReseauAsynchroneEtSynchrone, TRequeteReseau)
    // An order rebuilt by class name: number 0, synchronous, at once.
    explicit TTestEnvoiOrdresReseauAsynchroneEtSynchrone(TConstructeurVirtuel);
    // Over the default party. An exception is asked only of a synchronous order.
    TTestEnvoiOrdresReseauAsynchroneEtSynchrone(uint32_t aId, bool aSynchrone, bool aException, uint32_t aTemps,
                                                bool aARetardement, int32_t aDelai);
    ~TTestEnvoiOrdresReseauAsynchroneEtSynchrone() override;
    // The parameters take the values given to the constructor.
    void AfterConstruction() override;

    // Parameter 0 the result, then "Identificateur" (Cardinal), "GenererException" (Boolean),
    // "TempsExecutionServeur" (Cardinal).
    QList<TInfoProprietePubliee> ProprietesPubliees() const override;
    // The number travels back with the result.
    bool EstParametreReponse(int32_t AIndice) override { return AIndice == 0 || AIndice == 1; }
    // Where the order is executed: no result; raises when asked, else waits its time.
    void Traiter(IPtr<IResultat>& AResultat) override;
    // The response of an asynchronous order: its closing trace; the result is released.
    void TraiterReponseAsynchrone(IPtr<IResultat>& AResultat) override;

    uint32_t Identificateur() const { return GetValeurParametreCardinal(1); }
    bool GenererException() const { return GetValeurParametreBooleen(2); }
    uint32_t TempsExecutionServeur() const { return GetValeurParametreCardinal(3); }
    bool Synchrone() const { return FSynchrone; }
    bool EnvoiARetardement() const { return FEnvoyerARetardement; }
    int32_t DelaiAvantExecution() const { return FDelaiAvantExecution; }
    // The timer of a deferred order, disabled once it has sent it.
    const QTimer& TimerRetardement() const { return *FTimerRetardement; }

    // Launches the order: its first trace, one more outstanding order, then the sending, at
    // once or when the timer fires.
    void Lancer();

    // A new test: no order outstanding, the memo emptied but for "Démarrage ...". The
    // indentation stays as it was.
    static void PreparerTest(QPlainTextEdit* aTraces);
    // One line: aIndentation > 0 indents first, < 0 unindents after (never below 0); at most
    // 62 spaces.
    static void TracerEvenement(const QString& aMessage, int32_t aIndentation);
    static bool TestTermine();
    static int32_t Indentation();
    static int32_t NombreOrdresEnCours();
    // For tests: the class-wide state as at start (no memo, indentation 0, no order).
    static void ReinitialiserEtatTest();

private:
    void Envoyer();
    // A closing trace: one order fewer outstanding, then the line.
    void TracerFermeture(const char* AMessage);
    QString Texte(const char* AFormat) const;

    // What the constructor was given for the parameters, made only after it.
    struct TParametresInitiaux
    {
        uint32_t Identificateur = 0;
        bool GenererException = false;
        uint32_t TempsExecutionServeur = 0;
    };

    Possede<QTimer> FTimerRetardement;
    bool FEnvoyerARetardement = false;
    bool FSynchrone = true;
    int32_t FDelaiAvantExecution = 0;
    TParametresInitiaux FParametresInitiaux;
};

class TPremierOrdre : public TTestEnvoiOrdresReseauAsynchroneEtSynchrone
{
public:
    ORV_META_CLASSE_DECLAREE(TPremierOrdre, TTestEnvoiOrdresReseauAsynchroneEtSynchrone)
    using TTestEnvoiOrdresReseauAsynchroneEtSynchrone::TTestEnvoiOrdresReseauAsynchroneEtSynchrone;
};

class TDeuxiemeOrdre : public TTestEnvoiOrdresReseauAsynchroneEtSynchrone
{
public:
    ORV_META_CLASSE_DECLAREE(TDeuxiemeOrdre, TTestEnvoiOrdresReseauAsynchroneEtSynchrone)
    using TTestEnvoiOrdresReseauAsynchroneEtSynchrone::TTestEnvoiOrdresReseauAsynchroneEtSynchrone;
};

class TTroisiemeOrdre : public TTestEnvoiOrdresReseauAsynchroneEtSynchrone
{
public:
    ORV_META_CLASSE_DECLAREE(TTroisiemeOrdre, TTestEnvoiOrdresReseauAsynchroneEtSynchrone)
    using TTestEnvoiOrdresReseauAsynchroneEtSynchrone::TTestEnvoiOrdresReseauAsynchroneEtSynchrone;
};

} // namespace orv

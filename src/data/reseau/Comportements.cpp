/*
 * Routes an order according to the chosen behaviour: run in the process, or handed to a party
 * through the interface matching that behaviour. The synchronous and asynchronous classes share
 * one template and differ only in the interface they ask for and the method they call on it.
 * Unsuitable parties are reported through the result, whereas an object that is not an order
 * raises an exception once a suitable party has been found.
 */
#include "data/reseau/Comportements.h"

#include "core/trace/Tracable.h"
#include "data/reseau/Interlocuteur.h"
#include "data/reseau/Messages.h"
#include "data/reseau/OrdreReseau.h"
#include "platform/rtl/Format.h"

namespace orv {

namespace {

// A null pointer also fails the cast, so it raises EInvalidCast like an object of another class.
TOrdreReseau* CommeOrdre(TObject* AOrdre)
{
    auto* ordre = dynamic_cast<TOrdreReseau*>(AOrdre);
    if (!ordre)
        throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
    return ordre;
}

// The four steps shared by the synchronous and asynchronous behaviours.
template <class IComportement, class FAppel>
void TraiterParInterlocuteur(const TComportementCS& AComportement, TObject* AOrdre, TInterlocuteur* AInterlocuteur,
                             IPtr<IResultat>& AResultat, FAppel AAppel)
{
    // Cleared before the test on the party, so that without a party the caller gets an empty
    // result and not an old one.
    AResultat = nullptr;
    if (!AInterlocuteur)
        return;
    // The party is asked first, so an order that implements the interface itself is still handed
    // over normally when its party supports it.
    if (IPtr<IComportement> c = Supports<IComportement>(static_cast<IInterface*>(AInterlocuteur))) {
        AAppel(c.get(), CommeOrdre(AOrdre));
        return;
    }
    // Reached only when the party lacks the interface. An order that carries it itself gets a
    // distinct error, and its own implementation is not called.
    if (auto* soi = dynamic_cast<IInterface*>(AOrdre); soi && Supports<IComportement>(soi)) {
        AResultat = CreerPartage<TErreur>(reseau::MsgMecanismeObsolete());
        return;
    }
    AResultat = CreerPartage<TErreur>(
        Format(reseau::MsgComportementNonImplemente(), {AComportement.ClassType().Nom(), NomDeClasse(AInterlocuteur)}));
}

} // namespace

TypeClasseComportementCS TComportementLocal::Classe()
{
    // Built at the first call and kept until the program ends, so the address can serve as the
    // behaviour's identity.
    static const TComportementLocal instance;
    return &instance;
}

void TComportementLocal::Traiter(TObject* AOrdre, TInterlocuteur*, IPtr<IResultat>& AResultat, int32_t) const
{
    AResultat = nullptr;
    // The party and the special authorisations play no part here. Unlike the other two behaviours,
    // a wrong object gives an error result and no exception.
    if (auto* ordre = dynamic_cast<TOrdreReseau*>(AOrdre)) {
        ordre->TraiterLocalement(AResultat);
        return;
    }
    AResultat = CreerPartage<TErreur>(Format(reseau::MsgPasUnOrdreReseau(), {NomDeClasse(AOrdre)}));
}

TypeClasseComportementCS TComportementSynchrone::Classe()
{
    static const TComportementSynchrone instance;
    return &instance;
}

void TComportementSynchrone::Traiter(TObject* AOrdre, TInterlocuteur* AInterlocuteur, IPtr<IResultat>& AResultat,
                                     int32_t AAutorisationsSpeciales) const
{
    TraiterParInterlocuteur<IComportementSynchrone>(
        *this, AOrdre, AInterlocuteur, AResultat, [&](IComportementSynchrone* c, TOrdreReseau* o) {
            c->TraiterSynchrone(o, AAutorisationsSpeciales, AResultat);
        });
}

TypeClasseComportementCS TComportementAsynchrone::Classe()
{
    static const TComportementAsynchrone instance;
    return &instance;
}

void TComportementAsynchrone::Traiter(TObject* AOrdre, TInterlocuteur* AInterlocuteur, IPtr<IResultat>& AResultat,
                                      int32_t AAutorisationsSpeciales) const
{
    TraiterParInterlocuteur<IComportementAsynchrone>(
        *this, AOrdre, AInterlocuteur, AResultat, [&](IComportementAsynchrone* c, TOrdreReseau* o) {
            c->TraiterAsynchrone(o, AAutorisationsSpeciales, AResultat);
        });
}

// The meta-classes of the classes of Comportements.h, made here once.
ORV_META_CLASSE_DEFINIE(TComportementCS, TObject)
ORV_META_CLASSE_DEFINIE(TComportementLocal, TComportementCS)
ORV_META_CLASSE_DEFINIE(TComportementSynchrone, TComportementCS)
ORV_META_CLASSE_DEFINIE(TComportementAsynchrone, TComportementCS)

} // namespace orv

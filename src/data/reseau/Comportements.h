#pragma once
// Behaviours say how an order travels: TComportementLocal processes it at once in the process,
// TComportementSynchrone hands it to its party and waits for the answer, TComportementAsynchrone
// hands it to its party without waiting. A behaviour is a class, not an object: it is used
// through its one instance (TComportementSynchrone::Classe()), and its Traiter plays the part of
// the class operation. Parties implement the interfaces of the behaviours they support.
//
//   ordre->Executer(TComportementSynchrone::Classe(), 0, resultat);
//
// Behaviours never raise for a missing or unsuitable party: no party gives an empty result, a
// party without the behaviour's interface an error result.

#include "core/objet/MetaClasse.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "core/serialisation/Resultat.h"

namespace orv {

class TOrdreReseau;
class TInterlocuteur;
class TComportementCS;
using TypeClasseComportementCS = const TComportementCS*;

struct IComportementCS : virtual IInterface
{
    ORV_INTERFACE("{031A1462-D7F3-4FF9-9566-1D3F30E4EDA5}")
};

// Processing in the process; orders implement it for themselves.
struct IComportementLocal : virtual IComportementCS
{
    ORV_INTERFACE("{388BA9D1-8568-4F44-BC4B-4B18DEDAA09C}")
    virtual void TraiterLocalement(IPtr<IResultat>& AResultat) = 0;
};

struct IComportementSynchrone : virtual IComportementCS
{
    ORV_INTERFACE("{0AE82C36-8AF5-41E1-84AA-1FBB65383F4D}")
    virtual void TraiterSynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales, IPtr<IResultat>& AResultat) = 0;
};

struct IComportementAsynchrone : virtual IInterface
{
    ORV_INTERFACE("{1D9F4BD9-D2A7-47D6-AA38-51750D1E6469}")
    virtual void TraiterAsynchrone(TOrdreReseau* AOrdre, int32_t AAutorisationsSpeciales, IPtr<IResultat>& AResultat) = 0;
};

class TComportementCS : public TObject
{
public:
    ORV_META_CLASSE_DECLAREE(TComportementCS, TObject)
    TComportementCS() = default;
    TComportementCS(const TComportementCS&) = delete;
    TComportementCS& operator=(const TComportementCS&) = delete;

    // AOrdre is normally a TOrdreReseau; AInterlocuteur the party it is addressed to.
    virtual void Traiter(TObject* AOrdre, TInterlocuteur* AInterlocuteur, IPtr<IResultat>& AResultat,
                         int32_t AAutorisationsSpeciales) const = 0;
};

class TComportementLocal : public TComportementCS
{
public:
    ORV_META_CLASSE_DECLAREE(TComportementLocal, TComportementCS)
    static TypeClasseComportementCS Classe();
    // Processes an order at once; anything else gives "L'objet de classe %s n'est pas un
    // TOrdreReseau".
    void Traiter(TObject* AOrdre, TInterlocuteur* AInterlocuteur, IPtr<IResultat>& AResultat,
                 int32_t AAutorisationsSpeciales) const override;

private:
    // The one instance is Classe()'s: no other is made, by name either.
    TComportementLocal() = default;
};

class TComportementSynchrone : public TComportementCS
{
public:
    ORV_META_CLASSE_DECLAREE(TComportementSynchrone, TComportementCS)
    static TypeClasseComportementCS Classe();
    void Traiter(TObject* AOrdre, TInterlocuteur* AInterlocuteur, IPtr<IResultat>& AResultat,
                 int32_t AAutorisationsSpeciales) const override;

private:
    // The one instance is Classe()'s: no other is made, by name either.
    TComportementSynchrone() = default;
};

class TComportementAsynchrone : public TComportementCS
{
public:
    ORV_META_CLASSE_DECLAREE(TComportementAsynchrone, TComportementCS)
    static TypeClasseComportementCS Classe();
    void Traiter(TObject* AOrdre, TInterlocuteur* AInterlocuteur, IPtr<IResultat>& AResultat,
                 int32_t AAutorisationsSpeciales) const override;

private:
    // The one instance is Classe()'s: no other is made, by name either.
    TComportementAsynchrone() = default;
};

} // namespace orv

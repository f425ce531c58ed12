#pragma once
// The order that makes base number N the empty base of the service tests. Without the cache the
// base of that rank is closed and freed, and a new one is created with its files as
// "BaseVideTests.orv" in a temporary folder of this process (two programs never share it); it
// saves its modifications as the base it replaces did. With the cache, the first creation also
// keeps the image of the new base in memory (its name, then the whole base serialised), and
// every later creation with the cache reads the same base object back from that image without
// touching the disk.
//
//   Possede<TOrdreCreerBaseVide> o = Creer<TOrdreCreerBaseVide>(0, true);
//   o->SetParametrageCreationBase(parametres);     // none: the defaults
//   IPtr<IResultat> r;
//   o->Executer(TComportementSynchrone::Classe(), 0, r);   // processed at once, here
//
// A failed creation or reading raises to the caller of Executer. The image lives until
// FinaliserCacheStreamBaseVide or the end of the process.
//
// Threads: the user-interface thread only (the list of open bases is its own).
//
// `selftest/basevide` makes base number N the empty base of the service tests
// (`TOrdreCreerBaseVide`, a network request processed at once by the local party): the base of that
// rank closed and freed, a new one created with its files as "BaseVideTests.orv" in a temporary
// folder of the process (`QTemporaryDir`: two programs never share it), saving its modifications as
// the replaced base did; with the cache the first creation keeps the image (name, then the base
// serialised) in memory (`CacheBaseVide`, freed by `FinaliserCacheStreamBaseVide`), and later ones
// read the same base object back from it without touching the disk (the connected user's part is
// then the caller's). `TOrdreGetStreamBase` answers a base as a stream.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/reseau/OrdreReseau.h"

#include <QString>

#include <cstdint>

namespace orv {

struct IParametrageCreationBase;
class TMemoryStream;

class TOrdreCreerBaseVide : public TRequeteReseau
{
public:
    ORV_META_CLASSE_DECLAREE(TOrdreCreerBaseVide, TRequeteReseau)
    // An order rebuilt by class name: base 0, no cache.
    explicit TOrdreCreerBaseVide(TConstructeurVirtuel);
    // Over the default party, no creation parameters.
    TOrdreCreerBaseVide(int32_t AIBase, bool AGererCache);
    void AfterConstruction() override;

    // Parameter 0 the result, then "IBase" (Integer), "GererCache" (Boolean),
    // "ParametrageCreationBase" (IParametrageCreationBase, serialised in full).
    QList<TInfoProprietePubliee> ProprietesPubliees() const override;
    void Traiter(IPtr<IResultat>& AResultat) override;

    int32_t IBase() const { return GetValeurParametreInteger(1); }
    bool GererCache() const { return GetValeurParametreBooleen(2); }
    IPtr<IParametrageCreationBase> ParametrageCreationBase() const;
    void SetParametrageCreationBase(IParametrageCreationBase* AParametrage);

    // The image of the empty base forgotten: the next creation with the cache writes a new one.
    static void FinaliserCacheStreamBaseVide();

private:
    void CreerDepuisCache();
    void CreerNouvelleBase();

    int32_t FIBaseInitial = 0;
    bool FGererCacheInitial = false;
};

// The image of the empty base, none until a creation with the cache made it.
TMemoryStream* CacheBaseVide();
// The full name of the empty base's control file: "BaseVideTests.orv" in the process's own
// temporary folder (made at the first call, removed with its content as the process ends).
QString NomFichierBaseVide();

} // namespace orv

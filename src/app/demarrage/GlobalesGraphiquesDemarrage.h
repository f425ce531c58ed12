#pragma once
// What start-up keeps for each open base on behalf of the list screens: the graphical client's
// per-base globals (TGlobalesGraphiquesBase), made once the base's settings are read and freed
// when the base is closed, and the saving and restoring of every current article around a
// paint (TArticlesCourantsGlobaux) over the open base. It chains itself onto the base
// environment's hooks, keeping whatever was already there, and puts them back when it goes.
//
//   FGlobalesGraphiques = FairePossede<TGlobalesGraphiquesDemarrage>(FEnvironnement.Base);
//   FGlobalesGraphiques.reset();
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class TArticlesCourantsGlobaux;
class TGlobalesGraphiquesBase;
class TParametresUtilisateur;
struct TEnvironnementBaseClient;

class TGlobalesGraphiquesDemarrage
{
public:
    // AEnvironnement outlives this object.
    explicit TGlobalesGraphiquesDemarrage(TEnvironnementBaseClient& AEnvironnement);
    ~TGlobalesGraphiquesDemarrage();
    TGlobalesGraphiquesDemarrage(const TGlobalesGraphiquesDemarrage&) = delete;
    TGlobalesGraphiquesDemarrage& operator=(const TGlobalesGraphiquesDemarrage&) = delete;

    TGlobalesGraphiquesBase& Globales() const { return *FGlobales; }
    // Null while no base is open.
    TArticlesCourantsGlobaux* ArticlesCourants() const { return FArticlesCourants.get(); }

    void Ouvrir(TParametresUtilisateur& AParametres);
    void Fermer();

private:
    TEnvironnementBaseClient& FEnvironnement;
    std::function<void(TParametresUtilisateur&)> FApresPrecedent;
    std::function<void()> FLibererPrecedent;
    Possede<TGlobalesGraphiquesBase> FGlobales;
    Possede<TArticlesCourantsGlobaux> FArticlesCourants;
};

} // namespace orv

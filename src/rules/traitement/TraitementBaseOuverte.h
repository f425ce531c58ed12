#pragma once
// The processing weeks of the open base and the sources they read, and the solver's
// environment answering its processing weeks through them.
//
// TTraitementBaseOuverte holds at most one TParametresTraitement: start-up opens it once the
// user's settings of a loaded base are read and closes it with the base, so there is exactly
// one per open base and none between bases.
// TSourcesDomaineTraitementBase reads the display weeks of the user's settings, the locked
// weeks of the base's time parameters and the current display at level 2 through a function
// the display engine gives (none yet: no display, so the selection never applies).
// TEnvironnementSolveurTraitement is the solver's default environment whose processing weeks
// are those of the session kind, every week when no base is open.
//
//   TTraitementBaseOuverte traitement;
//   traitement.Ouvrir(FairePossede<TSourcesDomaineTraitementBase>(client, *base.ParametresTemps(), {}));
//   TEnvironnementSolveurTraitement env(traitement);
//   DefinirEnvironnementSolveur(&env);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "rules/traitement/ParametresTraitement.h"
#include "solver/placement/EnvironnementSolveur.h"

#include <functional>
#include <memory>

namespace orv {

struct IParametresUtilisateurClient;
class TParametresTemps;

class TSourcesDomaineTraitementBase : public ISourcesDomaineTraitement
{
public:
    using TFonctionAffichage = std::function<QString()>;
    // The settings and time parameters outlive this object.
    TSourcesDomaineTraitementBase(const IParametresUtilisateurClient& AParametres, const TParametresTemps& ATemps,
                                  TFonctionAffichage AAffichageNiveau2);

    TypeDomaine DomaineAffichage() const override;
    TypeDomaine DomaineVerrouillage() const override;
    QString IdentifiantAffichageNiveau2() const override;

private:
    const IParametresUtilisateurClient& FParametres;
    const TParametresTemps& FTemps;
    TFonctionAffichage FAffichageNiveau2;
};

class TTraitementBaseOuverte
{
public:
    // Replaces the processing weeks of a previous base, if any; the selection starts empty.
    void Ouvrir(Possede<ISourcesDomaineTraitement> ASources);
    void Fermer();
    // Null while no base is open.
    TParametresTraitement* Parametres() const { return FParametres.get(); }

private:
    Possede<ISourcesDomaineTraitement> FSources;
    Possede<TParametresTraitement> FParametres;
};

class TEnvironnementSolveurTraitement : public TEnvironnementSolveurParDefaut
{
public:
    explicit TEnvironnementSolveurTraitement(const TTraitementBaseOuverte& ATraitement) : FTraitement(ATraitement) {}
    TypeDomaine DomaineTraitement() override;

private:
    const TTraitementBaseOuverte& FTraitement;
};

} // namespace orv

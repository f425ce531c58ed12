#pragma once
// The common ground of the main window's tabs: each tab class describes its displays in a
// table, in its own order, and builds those of the keys its work group hands it (or all of
// them for the tabs with fixed displays). Every display and the tab itself answer activation
// queries by refusing, and cancelling, while an in-place input is open.

#include "display/arbre/SXArbreAffichage.h"
#include "display/principal/onglets/EnsembleCles.h"
#include "display/principal/onglets/TexteNoeud.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace orv {

class IMondeArbrePrincipal;
class TListeEtAffichageOV;

// Where a display's list class comes from.
enum class TypeListeAffichage : uint8_t {
    Onglet,              // the tab's list
    OngletPrimaireSeule, // the tab's list as primary list only; the secondary list is set on update
    Aucune,              // no list
    Autre,               // the class named in the description
};

// Letter and SMS mail merge of a display: none, without options, or with one option value.
enum class TypePublipostage : uint8_t { Aucun, SansOptions, Option0, Option1 };

using TConditionAffichage = std::function<bool(const IMondeArbrePrincipal&)>;

struct TDescriptionAffichage
{
    const char* Cle;
    const char* Image;
    TypeListeAffichage Liste;
    const char* ClasseListe; // for TypeListeAffichage::Autre
    const char* ClasseAffichage;
    TTexteNoeud Nom;
    TTexteNoeud Description;
    TConditionAffichage Condition;
    TypePublipostage Publipostage = TypePublipostage::Aucun;
};

class TOngletPrincipal : public TSXOnglet
{
public:
    const QString& ClasseListeOnglet() const { return FClasseListe; }

protected:
    TOngletPrincipal(TOnglets* ACollection, const QString& AID, const IMondeArbrePrincipal& AContexte,
                     const QString& AClasseListe);

    const IMondeArbrePrincipal& Contexte() const { return FContexte; }

    // Binds the tab's update (names, and the condition when given) and activation query.
    void LierOnglet(TTextesNoeud ATextes, TConditionAffichage ACondition = {});
    // Builds the described displays whose key is in the set, in the table's order, and opens
    // on the set's first key. An empty set builds nothing and leaves the tab hidden for good.
    void ConstruireSelonCles(const std::vector<TDescriptionAffichage>& ATable, const TEnsembleCles& AEnsemble);
    // Builds every described display and opens on the given key.
    void ConstruireTous(const std::vector<TDescriptionAffichage>& ATable, const QString& ACleCourante);

    TListeEtAffichageOV* ConstruireAffichage(const TDescriptionAffichage& ADescription);

private:
    const IMondeArbrePrincipal& FContexte;
    QString FClasseListe;
};

// Makes a tab of class T in ACollection, which owns it; nil, and nothing kept, when its
// identifier is already there.
template <class T, class... A>
T* CreerOnglet(TOnglets& ACollection, A&&... AArguments)
{
    auto onglet = FairePossede<T>(&ACollection, std::forward<A>(AArguments)...);
    if (onglet->Parent() != &ACollection)
        return nullptr;
    return onglet.release();
}

} // namespace orv

#pragma once
// The presence print dialogs in the program: their makers in the registry of print dialogs for
// the catalogue's entries of the presence displays of the classes, students and teachers tabs
// ("CLASSES.PRESENCE", "ETUDIANTS.PRESENCE", "PROFESSEURS.PRESENCE"), each over the world of its
// genre over the open base (TMondeImpressionDomaineDePresenceProgramme). Between bases the makers
// make nothing: the prints are then not offered.
//
//   FImpressionDomainesDePresence = FairePossede<TImpressionDomainesDePresence>(
//       TRegistreFichesImpression::Programme(), catalogue, [this] { return FFamilles->Base(); },
//       [this] { return ParametresUtilisateurDeLaBase(FFamilles->Base()); });
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"

#include <array>
#include <functional>

namespace orv {

class TBaseXiOV;
class TMondeImpressionDomaineDePresenceProgramme;
class TParametresUtilisateur;
class TRegistreFichesImpression;
struct IDefinitionImpressionOV;

class TImpressionDomainesDePresence
{
public:
    // ARegistre outlives this object; ACatalogue may be null; ABase and AParametres answer the
    // open base and the connected user's settings (null between bases).
    TImpressionDomainesDePresence(TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
                                  std::function<TBaseXiOV*()> ABase, std::function<TParametresUtilisateur*()> AParametres);
    ~TImpressionDomainesDePresence();
    TImpressionDomainesDePresence(const TImpressionDomainesDePresence&) = delete;
    TImpressionDomainesDePresence& operator=(const TImpressionDomainesDePresence&) = delete;

private:
    TRegistreFichesImpression& FRegistre;
    // Promotions, students, teachers.
    std::array<Possede<TMondeImpressionDomaineDePresenceProgramme>, 3> FMondes;
};

} // namespace orv

#pragma once
// The tree of the preferences window: display (PRFAFF), printing (PRFIMP), placement (PRFPLA),
// data (PRFDON) and plannings (PRFPLN), each tab showing one preferences page.
//
//   const auto monde = MondeArbresParametresProgramme(sourceDeLaBaseOuverte);
//   moteurs.GroupesPreference = [monde] { return FairePossede<TGroupesPreference>(monde); };

#include "display/arbre/SXArbreAffichage.h"

#include <memory>

namespace orv {

class IMondeArbresParametres;

class TGroupesPreference : public TSXGroupesDeTravail
{
public:
    // AContexte must outlive the tree.
    explicit TGroupesPreference(const IMondeArbresParametres& AContexte);
    // The tree shares the world it reads.
    explicit TGroupesPreference(std::shared_ptr<const IMondeArbresParametres> AContexte);

    // Activations the program makes are always allowed; the user's are refused while the
    // shared selection dialog is on screen or an in-place input is open (which is then ended).
    void OnQueryActivation(TObjetAffichage& AObjet, bool AFromUserInterface, bool& AActivate) override;

protected:
    void Init();

private:
    const IMondeArbresParametres& FContexte;
    std::shared_ptr<const IMondeArbresParametres> FContextePartage;
};

} // namespace orv

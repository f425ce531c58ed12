#pragma once
// The tree of the settings window: the establishment (ETA), general settings (GEN), optional
// modules (OPT) and other settings (AUT), each tab showing one settings page.
//
//   const auto monde = MondeArbresParametresProgramme(sourceDeLaBaseOuverte);
//   moteurs.GroupesParametres = [monde] { return FairePossede<TGroupesParametres>(monde); };

#include "display/arbre/SXArbreAffichage.h"

#include <memory>

namespace orv {

class IMondeArbresParametres;

class TGroupesParametres : public TSXGroupesDeTravail
{
public:
    // AContexte must outlive the tree.
    explicit TGroupesParametres(const IMondeArbresParametres& AContexte);
    // The tree shares the world it reads.
    explicit TGroupesParametres(std::shared_ptr<const IMondeArbresParametres> AContexte);

    // Activation is the base tree's: refused while an in-place input is open, which the
    // question ends.

protected:
    void Init();

private:
    const IMondeArbresParametres& FContexte;
    std::shared_ptr<const IMondeArbresParametres> FContextePartage;
};

} // namespace orv

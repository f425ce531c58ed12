#pragma once
// The tree of the settings window: the establishment (ETA), general settings (GEN), optional
// modules (OPT) and other settings (AUT), each tab showing one settings page.
//
//   moteurs.GroupesParametres = [] { return FairePossede<TGroupesParametres>(MondeArbresParametresProgramme()); };

#include "display/arbre/SXArbreAffichage.h"

namespace orv {

class IMondeArbresParametres;

class TGroupesParametres : public TSXGroupesDeTravail
{
public:
    // AContexte must outlive the tree.
    explicit TGroupesParametres(const IMondeArbresParametres& AContexte);

    // Activation is the base tree's: refused while an in-place input is open, which the
    // question ends.

protected:
    void Init();

private:
    const IMondeArbresParametres& FContexte;
};

} // namespace orv

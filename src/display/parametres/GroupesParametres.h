#pragma once
// The tree of the settings window: the establishment (ETA), general settings (GEN), optional
// modules (OPT) and other settings (AUT), each tab showing one settings page.
//
//   moteurs.GroupesParametres = [] { return std::make_unique<TGroupesParametres>(ContexteArbresParametresProgramme()); };

#include "display/arbre/SXArbreAffichage.h"

namespace orv {

class IContexteArbresParametres;

class TGroupesParametres : public TSXGroupesDeTravail
{
public:
    // AContexte must outlive the tree.
    explicit TGroupesParametres(const IContexteArbresParametres& AContexte);

    // Activation is the base tree's: refused while an in-place input is open, which the
    // question ends.

protected:
    void Init();

private:
    const IContexteArbresParametres& FContexte;
};

} // namespace orv

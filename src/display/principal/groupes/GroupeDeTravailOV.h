#pragma once
// The base of the main window's four work groups: a skinned work group that the work groups
// fill with their tabs when they are built.

#include "display/arbre/SXArbreAffichage.h"

namespace orv {

class TGroupeDeTravailOV : public TSXGroupeDeTravail
{
public:
    explicit TGroupeDeTravailOV(const QString& AID) : TSXGroupeDeTravail(AID) {}
    TGroupeDeTravailOV(TGroupesDeTravail* AParent, const QString& AID) : TSXGroupeDeTravail(AParent, AID) {}
};

} // namespace orv

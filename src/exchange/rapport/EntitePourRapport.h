#pragma once
// TEntitePourRapport: what an import did to one kind of entity (teachers, rooms, subjects...):
// how many it created and modified, and whether the kind is the import's own (the principal
// entity) or one created along the way (a room named by a teacher's line).

#include <cstdint>

namespace orv {

class TEntitePourRapport
{
public:
    explicit TEntitePourRapport(bool AEstEntitePrincipale) : FEstEntitePrincipale(AEstEntitePrincipale) {}

    bool EstEntitePrincipale() const { return FEstEntitePrincipale; }
    int32_t NbCreation() const { return FNbCreation; }
    int32_t NbModification() const { return FNbModification; }
    void AjouterCreations(int32_t AIncrement) { FNbCreation += AIncrement; }
    void AjouterModifications(int32_t AIncrement) { FNbModification += AIncrement; }

private:
    bool FEstEntitePrincipale;
    int32_t FNbCreation = 0;
    int32_t FNbModification = 0;
};

} // namespace orv

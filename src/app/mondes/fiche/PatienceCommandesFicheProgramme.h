#pragma once
// The indeterminate waiting box of the course sheet's edit commands: the program's skinned
// waiting window with the endless gauge, made at each showing and freed when hidden.
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "editing/commandes/ContexteCommandesFiche.h"

namespace orv {

struct IProgression;

class TPatienceCommandesFicheProgramme : public IPatienceCommandesFiche
{
public:
    ~TPatienceCommandesFicheProgramme() override;

    void Montrer(const QString& ACaption) override;
    void Masquer() override;
    bool Visible() const { return bool(FPatience); }

private:
    IPtr<IProgression> FPatience;
};

} // namespace orv

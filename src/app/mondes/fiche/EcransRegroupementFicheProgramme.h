#pragma once
// The grouping commands' screens as the program answers them: the group-name dialog (the
// floating course sheet window is not built, so nothing is hidden first) and the extraction
// mark of the new group over the open base, with the connected user's settings and the
// extraction screens of the course operations.
//
// Threads: the user-interface thread only.

#include "editing/commandes/RegroupementFiche.h"

#include <functional>

namespace orv {

class TBaseXiOV;
struct IEcransExtraction;
struct IEditionSemainesAffichees;

class TEcransRegroupementFicheProgramme : public IEcransRegroupementFiche
{
public:
    // ABase: the open base (null between bases); the screens and the display weeks the
    // extraction talks to, both outliving this object.
    TEcransRegroupementFicheProgramme(std::function<TBaseXiOV*()> ABase, IEcransExtraction& AEcrans,
                                      IEditionSemainesAffichees& ASemaines)
        : FBase(std::move(ABase)), FEcrans(AEcrans), FSemaines(ASemaines)
    {
    }

    QString SaisirNomGroupe(const QString& ANomInitial) override;
    void MarquerRessourceExtraite(uint32_t ARessource) override;

private:
    std::function<TBaseXiOV*()> FBase;
    IEcransExtraction& FEcrans;
    IEditionSemainesAffichees& FSemaines;
};

} // namespace orv

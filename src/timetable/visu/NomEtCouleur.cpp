/*
 * Reads elements of the name and colour list by index, from either end, and copies out the names.
 */
#include "timetable/visu/NomEtCouleur.h"

#include "platform/rtl/Exception.h"
#include "timetable/visu/Messages.h"

namespace orv {

const TypeNomEtCouleur& TListeNomEtCouleur::GetElement(int AIndex) const
{
    const int n = Nombre();
    // With 3 elements, -1 becomes 2 and -3 becomes 0; -4 becomes -1 and throws.
    const int i = AIndex < 0 ? n + AIndex : AIndex;
    if (i < 0 || i >= n)
        throw ERangeError(MsgIndiceListeHorsLimites().arg(AIndex));
    return FItems[size_t(i)];
}

void TListeNomEtCouleur::ExtraireNoms(QStringList& ANoms) const
{
    ANoms.clear();
    for (const TypeNomEtCouleur& e : FItems)
        ANoms.append(e.Nom);
}

} // namespace orv

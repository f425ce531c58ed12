/*
 * Keeps the lists in order of addition and walks them with one index, which is valid from 0 to the
 * count less one; outside that range the walk is exhausted and there is no current list.
 */
#include "printing/listesimprimables/SourcesListes.h"

namespace orv {

void TSourcesListes::Vider()
{
    FListes.clear();
    FIndiceParcours = -1;
}

int32_t TSourcesListes::AjouterListe(Possede<TListe> AListe, bool ASupprimerListeEpuise)
{
    // Tested before the move, while AListe still holds the list.
    if (ASupprimerListeEpuise && AListe->EstEpuise())
        return -1;
    FListes.push_back(std::move(AListe));
    return NombreListes() - 1;
}

bool TSourcesListes::EstEpuise() const
{
    return FIndiceParcours < 0 || FIndiceParcours >= NombreListes();
}

TListe* TSourcesListes::GetListeCourante() const
{
    return EstEpuise() ? nullptr : FListes[size_t(FIndiceParcours)].get();
}

void TSourcesListes::Avancer()
{
    if (const TListe* liste = GetListeCourante(); liste && liste->EstEpuise())
        ++FIndiceParcours;
}

void TSourcesListes::AjouterNumeroPageDansListeCourante(int32_t ANumeroPage)
{
    if (TListe* liste = GetListeCourante())
        liste->Pages.insert(ANumeroPage);
}

TListe* TSourcesListes::PremiereListePageNumero(int32_t ANumeroPage) const
{
    for (const auto& liste : FListes) {
        if (liste->Pages.count(ANumeroPage) != 0)
            return liste.get();
    }
    return nullptr;
}

bool TSourcesListes::ListeCouranteEstNouveauDocument() const
{
    if (FIndiceParcours <= 0)
        return true;
    const TListe* courante = GetListeCourante();
    if (!courante)
        return true;
    // Compares with the list just before, even if that one printed no page; FIndiceParcours is at
    // least 1 here.
    return !courante->ListeDeDocumentIdentique(*FListes[size_t(FIndiceParcours - 1)]);
}

} // namespace orv

#pragma once
// The lists of one printable, walked one after the other. Each list records the pages it printed
// on, which tells the engine where a new document (one PDF or one e-mail per resource) begins.
//
//   TSourcesListes sources;
//   sources.AjouterListe(FairePossede<TListe>(12), true);
//   sources.InitialiserParcours();
//   while (!sources.EstEpuise()) { ...; sources.Avancer(); }

#include "platform/rtl/Possede.h"
#include "printing/listesimprimables/ListeImprimable.h"

#include <cstdint>
#include <vector>

namespace orv {

class TSourcesListes
{
public:
    // Frees every list; no current list.
    void Vider();
    // Appended and its number; an exhausted list is freed instead when ASupprimerListeEpuise
    // (-1).
    int32_t AjouterListe(Possede<TListe> AListe, bool ASupprimerListeEpuise);
    int32_t NombreListes() const { return static_cast<int32_t>(FListes.size()); }
    TListe& GetListe(int32_t ANum) const { return *FListes.at(size_t(ANum)); }

    void InitialiserParcours() { FIndiceParcours = 0; }
    bool EstEpuise() const;
    TListe* GetListeCourante() const;
    int32_t IndiceParcours() const { return FIndiceParcours; }
    // The next list, once the current one is exhausted.
    void Avancer();
    void AvancerListe() { ++FIndiceParcours; }
    void AjouterNumeroPageDansListeCourante(int32_t ANumeroPage);
    // The first list that printed on that page, or none.
    TListe* PremiereListePageNumero(int32_t ANumeroPage) const;
    // The first list, or a list of another document than the one before it.
    bool ListeCouranteEstNouveauDocument() const;

private:
    std::vector<Possede<TListe>> FListes;
    int32_t FIndiceParcours = -1;
};

} // namespace orv

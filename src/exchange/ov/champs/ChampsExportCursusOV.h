#pragma once
// The cursus of the timetable's exports. TChampExportCursusCoursOV: the cursus linked to a
// course, each written as the user's label settings of cursus ask, sorted. TChampExportCursusOV:
// one value per cursus link of a resource (by period of the link): the cursus's label, its code,
// or the period of the link ("SupConstTouteLAnnee" for the whole year, else the label of that
// period of the link's calendar; empty without calendar).

#include "exchange/champs/ChampExportListe.h"
#include "timetable/visu/ParametresAffichage.h"

#include <cstdint>

namespace orv {

class TBaseXiOV;

class TChampExportCursusCoursOV : public TChampExportListeSimple
{
public:
    using TChampExportListeSimple::TChampExportListeSimple;
    ~TChampExportCursusCoursOV() override;

    void SetValeurs(const TBaseXiOV& ABase, uint32_t ACours, const TypeParametresAffichage& AParametres);
};

class TChampExportCursusOV : public TChampExportListeSimple
{
public:
    using TChampExportListeSimple::TChampExportListeSimple;
    ~TChampExportCursusOV() override;

    void SetValeurNom(const TBaseXiOV& ABase, uint32_t ARessource);
    void SetValeurCode(const TBaseXiOV& ABase, uint32_t ARessource);
    void SetValeurPeriode(const TBaseXiOV& ABase, uint32_t ARessource);

private:
    enum class TypeTexteCursus : uint8_t { Nom, Code, Periode };
    void Remplir(const TBaseXiOV& ABase, uint32_t ARessource, TypeTexteCursus ATexte);
};

} // namespace orv

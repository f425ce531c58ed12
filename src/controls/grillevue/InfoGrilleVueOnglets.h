#pragma once
// TInfoGrilleVueOnglets: the model of a tab group's expanded grid: one day (the group's), one
// slice per tab numbered from 0, the source's lanes, the rows the group covers; each slice holds
// copies of the courses of its tab. Slice titles are the tab texts, the current tab's underlined;
// unavailabilities and special hour lines are the source slice's.
//
// A source model names the class of its expanded model by answering a factory
// (TInfoGrille::GetClasseInfoGrilleVueOnglets) that makes it over a given common information;
// CreerGrilleVueOnglets then hands it the group (Initialiser), and the model owns that common
// information from then on.

#include "controls/grillemodele/InfoGrille.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TInfoCommuneVueOnglets;
class TSXGroupeOnglets;

// Holds the expanded view's common information; a base laid before the model's, so that the
// common information outlives everything the model does on its way out.
struct TPossesseurInfoCommuneVueOnglets
{
    TPossesseurInfoCommuneVueOnglets();
    ~TPossesseurInfoCommuneVueOnglets();
    Possede<TInfoCommuneVueOnglets> FInfoCommuneVueOnglets;
};

class TInfoGrilleVueOnglets : private TPossesseurInfoCommuneVueOnglets, public TInfoGrille
{
public:
    explicit TInfoGrilleVueOnglets(TInfoCommuneGrille* AInfoCommune);
    // A model over a known source slice, before (or without) a group to lay out: the models that
    // answer their contexts by asking the source need only these three.
    TInfoGrilleVueOnglets(TInfoCommuneGrille* AInfoCommune, TInfoGrille* AInfoGrilleOrg, int32_t ATrancheOrg,
                          int32_t ANumeroGroupe);
    ~TInfoGrilleVueOnglets() override;

    // Takes the common information it was made over, and the group's day, rows and tabs.
    void Initialiser(TSXGroupeOnglets* AGroupe, Possede<TInfoCommuneVueOnglets> AInfoCommune);

    TInfoGrille* InfoGrilleOrg() const { return FInfoGrilleOrg; }
    int32_t TrancheOrg() const { return FTrancheOrg; }
    int32_t NumeroGroupe() const { return FNumeroGroupe; }
    TInfoCommuneVueOnglets* InfoCommuneVueOnglets() const { return FInfoCommuneVueOnglets.get(); }
    // A position moved into the source slice (an empty position stays empty).
    TypePosition PositionOrg(const TypePosition& APosition) const;

    int32_t GetIndispo(const TypeCelluleMaster& ACellule) const override;
    // Copies the blocks of every tab into the tab's slice; raises EOngletNonDeveloppable when a
    // course record cannot be copied.
    void DeclarerBlocs() override;
    TypeInfoTranche GetInfoTrancheGrille(int32_t AIndice) const override;
    TInfosLignesHoraires GetLignesHoraires() const override;
    // No course is evaluated from outside in an expanded view.
    Possede<TInfoCours> CreerInfoCours(uint32_t, const TypePosition&) override;

private:
    TInfoGrille* FInfoGrilleOrg = nullptr;
    int32_t FTrancheOrg = -1;
    int32_t FNumeroGroupe = -1;
    // The source group's current tab when the view was made.
    int32_t FOngletCourant = -1;
};

} // namespace orv

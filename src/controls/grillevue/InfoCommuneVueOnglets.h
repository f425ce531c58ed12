#pragma once
// TInfoCommuneVueOnglets: the common information of a tab group's expanded grid. It copies the
// source grid's time grid, numbers its slices "Onglet 1", "Onglet 2"..., and passes hour labels
// and day texts to the source's common information; each of its blocks copies a block of the
// source layout, and a mark set on a copy is set on the source block too and announced to the
// source's subscribers, so that selecting in either grid marks the course in both.

#include "controls/grillemodele/InfoCommuneGrille.h"

#include <map>

namespace orv {

class TRangeurBlocs;

class TInfoCommuneVueOnglets : public TInfoCommuneGrille
{
public:
    TInfoCommuneVueOnglets(TInfoCommuneGrille* AOriginal, TRangeurBlocs* ARangeur);

    TInfoCommuneGrille* Original() const { return FOriginal; }
    TRangeurBlocs* Rangeur() const { return FRangeur; }
    // The source block an expanded block copies, none.
    TInfoBloc* BlocOrg(const TInfoBloc* ABloc) const;
    void ViderBlocsOrg() { FBlocsOrg.clear(); }
    void AssocierBlocOrg(TInfoBloc* ABlocOrg, const TInfoBloc* ABlocCopie) { FBlocsOrg[ABlocCopie] = ABlocOrg; }

    TypeInfoTranche GetInfoTranche(int32_t ATranche) const override;
    QString GetLabelHoraire(bool APourFin, TypeHoraire AHoraire) const override;
    void SetLabelHoraire(bool APourFin, TypeHoraire AHoraire, const QString& ALabel) override;
    QString GetInfoPlage(TypePlage APlage) const override;
    void NotifierMarquage(const TypeInfosBlocs& ABlocsMarques, TypeMarqueBloc AMarque, IContexteGrille* AContexte) override;
    void NotifierDeselectionComplete(const TypeInfosBlocs& ABlocsMarques, IContexteGrille* AContexte) override;

private:
    TInfoCommuneGrille* FOriginal;
    TRangeurBlocs* FRangeur;
    // From an expanded block to the source block it copies.
    std::map<const TInfoBloc*, TInfoBloc*> FBlocsOrg;
};

} // namespace orv

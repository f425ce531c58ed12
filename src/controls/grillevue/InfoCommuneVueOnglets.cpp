#include "controls/grillevue/InfoCommuneVueOnglets.h"

#include "controls/grillevue/Messages.h"

namespace orv {

TInfoCommuneVueOnglets::TInfoCommuneVueOnglets(TInfoCommuneGrille* AOriginal, TRangeurBlocs* ARangeur)
    : FOriginal(AOriginal), FRangeur(ARangeur)
{
    FNbHorairesMaster = AOriginal->FNbHorairesMaster;
    FNbPlagesMaster = AOriginal->FNbPlagesMaster;
    FTailleSequenceMaster = AOriginal->FTailleSequenceMaster;
}

TInfoBloc* TInfoCommuneVueOnglets::BlocOrg(const TInfoBloc* ABloc) const
{
    const auto it = FBlocsOrg.find(ABloc);
    return it == FBlocsOrg.end() ? nullptr : it->second;
}

TypeInfoTranche TInfoCommuneVueOnglets::GetInfoTranche(int32_t ATranche) const
{
    TypeInfoTranche r;
    r.TexteCourt = QString::number(ATranche + 1);
    r.TexteLong = grillevue::MsgTexteLongOnglet(ATranche + 1);
    return r;
}

QString TInfoCommuneVueOnglets::GetLabelHoraire(bool APourFin, TypeHoraire AHoraire) const
{
    return FOriginal->GetLabelHoraire(APourFin, AHoraire);
}

void TInfoCommuneVueOnglets::SetLabelHoraire(bool APourFin, TypeHoraire AHoraire, const QString& ALabel)
{
    FOriginal->SetLabelHoraire(APourFin, AHoraire, ALabel);
}

QString TInfoCommuneVueOnglets::GetInfoPlage(TypePlage APlage) const
{
    return FOriginal->GetInfoPlage(APlage);
}

void TInfoCommuneVueOnglets::NotifierMarquage(const TypeInfosBlocs& ABlocsMarques, TypeMarqueBloc AMarque, IContexteGrille* AContexte)
{
    TInfoCommuneGrille::NotifierMarquage(ABlocsMarques, AMarque, AContexte);
    TypeInfosBlocs origines;
    for (const TInfoBloc* b : ABlocsMarques)
        if (TInfoBloc* o = BlocOrg(b)) {
            o->Marquer(AMarque);
            origines.push_back(o);
        }
    FOriginal->NotifierMarquage(origines, AMarque, AContexte);
}

void TInfoCommuneVueOnglets::NotifierDeselectionComplete(const TypeInfosBlocs& ABlocsMarques, IContexteGrille* AContexte)
{
    TInfoCommuneGrille::NotifierDeselectionComplete(ABlocsMarques, AContexte);
    NotifierMarquage(ABlocsMarques, TypeMarqueBloc::cBlocNormal, AContexte);
}

} // namespace orv

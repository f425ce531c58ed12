#include "controls/grillevue/InfoGrilleVueOnglets.h"

#include "controls/grillevue/GroupeOnglets.h"
#include "controls/grillevue/InfoCommuneVueOnglets.h"
#include "controls/grillevue/Messages.h"
#include "controls/grillevue/OngletNonDeveloppable.h"
#include "controls/grillevue/SXGrille.h"

#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/RangeurBlocs.h"
#include "platform/rtl/Possede.h"

namespace orv {

TInfoGrilleVueOnglets::TInfoGrilleVueOnglets(TInfoCommuneGrille* AInfoCommune) : TInfoGrille(AInfoCommune) {}

TInfoGrilleVueOnglets::TInfoGrilleVueOnglets(TInfoCommuneGrille* AInfoCommune, TInfoGrille* AInfoGrilleOrg,
                                             int32_t ATrancheOrg, int32_t ANumeroGroupe)
    : TInfoGrille(AInfoCommune), FInfoGrilleOrg(AInfoGrilleOrg), FTrancheOrg(ATrancheOrg), FNumeroGroupe(ANumeroGroupe)
{
}

TPossesseurInfoCommuneVueOnglets::TPossesseurInfoCommuneVueOnglets() = default;
TPossesseurInfoCommuneVueOnglets::~TPossesseurInfoCommuneVueOnglets() = default;

TInfoGrilleVueOnglets::~TInfoGrilleVueOnglets() = default;

void TInfoGrilleVueOnglets::Initialiser(TSXGroupeOnglets* AGroupe, Possede<TInfoCommuneVueOnglets> AInfoCommune)
{
    FInfoCommuneVueOnglets = std::move(AInfoCommune);
    FInfoGrilleOrg = &AGroupe->GrilleParente()->InfoGrille();
    FNumeroGroupe = AGroupe->NumeroGroupe();
    FOngletCourant = AGroupe->OngletCourant();
    const TypePosition& enveloppe = AGroupe->PositionEnveloppe();
    FTrancheOrg = -1;
    for (int32_t t : enveloppe.Tranches) {
        FTrancheOrg = t;
        break;
    }
    std::vector<int32_t> tranches;
    for (int32_t t = 0; t < AGroupe->NbOnglets(); ++t)
        tranches.push_back(t);
    Dimensionner({enveloppe.Plage}, FInfoGrilleOrg->ListeCouloirs(), tranches, enveloppe.Duree, enveloppe.HoraireDebut);
}

TypePosition TInfoGrilleVueOnglets::PositionOrg(const TypePosition& APosition) const
{
    TypePosition r = APosition;
    if (r.Tranches.Count() > 0 || r.Duree > 0)
        r.Tranches.AffecterValeurs({FTrancheOrg});
    return r;
}

int32_t TInfoGrilleVueOnglets::GetIndispo(const TypeCelluleMaster& ACellule) const
{
    if (!FInfoGrilleOrg)
        return -1;
    TypeCelluleMaster c = ACellule;
    c.Tranche = FTrancheOrg;
    return FInfoGrilleOrg->GetIndispo(c);
}

void TInfoGrilleVueOnglets::DeclarerBlocs()
{
    if (!FInfoCommuneVueOnglets)
        return;
    FInfoCommuneVueOnglets->ViderBlocsOrg();
    TRangeurBlocs* rangeur = FInfoCommuneVueOnglets->Rangeur();
    if (EstVide() || !rangeur || FNumeroGroupe >= rangeur->NbGroupesOnglets())
        return;
    for (int32_t t = 0; t < rangeur->NbOngletsDansGroupe(FNumeroGroupe); ++t)
        for (TInfoBloc* b : rangeur->GetBlocsOnglet(FNumeroGroupe, t)) {
            Possede<TInfoCours> copie = b->InfoCours->Cloner();
            if (!copie)
                throw EOngletNonDeveloppable(grillevue::MsgCoursNonClonable());
            copie->Position.Tranches.AffecterValeurs({t});
            TInfoCours* cours = AjouterCours(std::move(copie), b->Marque());
            if (!Blocs().empty() && Blocs().back()->InfoCours == cours)
                FInfoCommuneVueOnglets->AssocierBlocOrg(b, Blocs().back());
        }
}

TypeInfoTranche TInfoGrilleVueOnglets::GetInfoTrancheGrille(int32_t AIndice) const
{
    TypeInfoTranche r;
    if (!FInfoGrilleOrg || !FInfoCommuneVueOnglets || !FInfoCommuneVueOnglets->Rangeur())
        return TInfoGrille::GetInfoTrancheGrille(AIndice);
    const int32_t t = Tranches().at(size_t(AIndice));
    r.TexteLong = FInfoGrilleOrg->GetTexteOnglet(t, FInfoCommuneVueOnglets->Rangeur()->GetBlocsOnglet(FNumeroGroupe, t));
    r.TexteCourt = r.TexteLong;
    r.Style = t == FOngletCourant ? cStyleSouligne : 0;
    r.AlignementSiHorizontal = Qt::AlignHCenter;
    return r;
}

TInfosLignesHoraires TInfoGrilleVueOnglets::GetLignesHoraires() const
{
    TInfosLignesHoraires r;
    if (!FInfoGrilleOrg)
        return r;
    for (TypeLigneHoraire l : FInfoGrilleOrg->GetLignesHoraires())
        if (l.Cellule.Tranche == FTrancheOrg || l.Cellule.Tranche == -1) {
            l.Cellule.Tranche = -1;
            r.push_back(l);
        }
    return r;
}

Possede<TInfoCours> TInfoGrilleVueOnglets::CreerInfoCours(uint32_t, const TypePosition&)
{
    return nullptr;
}

} // namespace orv

#include "app/mondes/appels/LignesSelectionRessourceBase.h"

#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "domain/ressources/Ressource.h"
#include "printing/communs/ListeImp.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TLignesSelectionRessourceBase::TLignesSelectionRessourceBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                             const TTrisImpression* ATris, bool ARegroupements)
    : FBase(ABase)
{
    TListesImpressionProgramme listes(ABase, AParametres, ATris);
    TListeImp l(listes);
    FNumeros = ARegroupements
                   ? l.ConstruireListeDeRegroupement(TypeChoixDonneesImp::impTout, TypeTriPourListeImpression::trimpAffichage, false)
                   : l.ConstruireListeDePromotion(TypeChoixDonneesImp::impTout, TypeTriPourListeImpression::trimpAffichage,
                                                  false, false);
}

uint32_t TLignesSelectionRessourceBase::Numero(int32_t ARow) const
{
    return ARow >= 0 && ARow < NombreLignes() ? FNumeros[size_t(ARow)] : 0;
}

TypeGenreRessource TLignesSelectionRessourceBase::Genre(int32_t ARow) const
{
    return FBase.XiRessource()->GenreRessourceNumero(Numero(ARow));
}

QString TLignesSelectionRessourceBase::Texte(int32_t ARow) const
{
    TypeRessource r;
    return FBase.XiRessource()->TryGet(Numero(ARow), r) ? r.Nom : QString();
}

} // namespace orv

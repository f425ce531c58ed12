#include "screens/cursus/listes/AffichageListeCursus.h"

#include "data/basexi/ListeNetBases.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/enums/Enumerations.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/AffichageListeCursusModulesCorps.h"
#include "screens/listes/ressources/ContexteFamillesListe.h"
#include "screens/cursus/textes/RecherchesCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCursus.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

namespace orv {

template class TAffichageListeCursusModules<TGenreTableCursus>;

void CompleterContexteAffichageListeCursus(TContexteAffichageListeCursus& C)
{
    TBaseXiOV& base = C.Cursus.Base;
    CompleterContexteFamillesListe(C, base, TypeGenreFamilles::GF_Cursus);
    if (!C.CursusVisible)
        C.CursusVisible = [&base](uint32_t ACursus) {
            auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(base);
            const TVisibiliteElements* v = net ? TableVisibiliteElements(*net, TypeElementVisible::Cursus) : nullptr;
            return v != nullptr && v->EstVisible(ACursus);
        };
}

TXiCursus* TGenreTableCursus::Table(TBaseXiOV& ABase)
{
    return ABase.XiCursus();
}

int32_t TGenreTableCursus::DureeTotale(TBaseXiOV& ABase, uint32_t ANumero)
{
    return ABase.RequetesCursus()->DureeTotaleCursus(ANumero);
}

std::vector<uint32_t> TAffichageListeCursus::NumerosArticlesMetier(bool AExtraits)
{
    return ListerCursusSelonFiltre(FContexte.Cursus, AExtraits ? 0 : 1);
}

bool TAffichageListeCursus::ArticleQualifie(uint32_t ANumero)
{
    return ArticleExiste(ANumero) && CursusEstVisibleSelonFiltrage(FContexte.Cursus, ANumero)
           && (AvecNonExtrait() || FContexte.Cursus.Parametres.EstExtrait(TypeEnsembleExtraits::Cursus, ANumero));
}

void TAffichageListeCursus::CalculerColonneDuGenre(T& L, TypeColonneCursus AColonne, bool APourAffichage)
{
    using Col = TypeColonneCursus;
    TBaseXiOV& base = FContexte.Cursus.Base;
    switch (AColonne) {
    case Col::ColCursusLibelle:
        if (APourAffichage)
            L.AvecCouleur =
                NombreModulesDuCursus(base, L.Numero) == 0
                && base.XiMatiereCursus()->NombreMatiereCursusDeLElementDuGenre(L.Numero, TypeGenreApport::ApportCursus)
                       == 0;
        break;
    case Col::ColCursusPromotions:
        L.PromotionsDuCursus = TStrCursus(FContexte.Cursus).StrPromotionsUtilisantLeCursus(L.Numero);
        break;
    case Col::ColCursusProfil:
        L.ProfilUtilisateur = TStrCursus(FContexte.Cursus).StrProfilUtilisateurDeCursusNumero(L.Numero);
        break;
    case Col::ColCursusVisible:
        L.Visible = FContexte.CursusVisible && FContexte.CursusVisible(L.Numero);
        break;
    default:
        break;
    }
}

} // namespace orv

#include "screens/cursus/modules/AffichageListeModule.h"

#include "data/basexi/ListeNetBases.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/enums/Enumerations.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionVisibiliteModules.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/AffichageListeCursusModulesCorps.h"
#include "screens/listes/ressources/ContexteFamillesListe.h"
#include "screens/cursus/modules/ModulesSelonExtraction.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCursus.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/visibilite/SupVisibiliteModule.h"

namespace orv {

template class TAffichageListeCursusModules<TGenreTableModules>;

namespace {

// The modules' visibility table of the base the list shows, none when that base has no user's
// settings in the list of open bases.
TVisibiliteModules* VisibiliteModulesDeLaBase(const TBaseXiOV& ABase)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net ? TableVisibiliteModules(*net) : nullptr;
}

} // namespace

void CompleterContexteAffichageListeModule(TContexteAffichageListeModule& C)
{
    TBaseXiOV& base = C.Cursus.Base;
    CompleterContexteFamillesListe(C, base, TypeGenreFamilles::GF_Modules);
    if (!C.ModuleVisibleSelonFiltrage)
        C.ModuleVisibleSelonFiltrage = [&base](uint32_t AModule) {
            const TVisibiliteModules* v = VisibiliteModulesDeLaBase(base);
            return v == nullptr || v->ModuleEstVisibleSelonFiltrage(AModule);
        };
    if (!C.ModuleVisible)
        C.ModuleVisible = [&base](uint32_t AModule) {
            const TVisibiliteModules* v = VisibiliteModulesDeLaBase(base);
            return v != nullptr && v->ModuleEstVisible(AModule);
        };
}

TXiModule* TGenreTableModules::Table(TBaseXiOV& ABase)
{
    return ABase.XiModule();
}

int32_t TGenreTableModules::DureeTotale(TBaseXiOV& ABase, uint32_t ANumero)
{
    return ABase.RequetesCursus()->DureeTotaleModule(ANumero);
}

bool TAffichageListeModule::PasseLeFiltre(uint32_t ANumero) const
{
    return !FContexte.ModuleVisibleSelonFiltrage || FContexte.ModuleVisibleSelonFiltrage(ANumero);
}

std::vector<uint32_t> TAffichageListeModule::NumerosArticlesMetier(bool AExtraits)
{
    return NumerosModulesSelonExtraction(FContexte.Cursus, FContexte.ModuleVisibleSelonFiltrage, AExtraits ? 0 : 1);
}

bool TAffichageListeModule::ArticleQualifie(uint32_t ANumero)
{
    return ArticleExiste(ANumero) && PasseLeFiltre(ANumero)
           && (AvecNonExtrait() || FContexte.Cursus.Parametres.EstExtrait(TypeEnsembleExtraits::Modules, ANumero));
}

void TAffichageListeModule::CalculerColonneDuGenre(T& L, TypeColonneModule AColonne, bool APourAffichage)
{
    using Col = TypeColonneModule;
    TBaseXiOV& base = FContexte.Cursus.Base;
    switch (AColonne) {
    case Col::ColModuleLibelle:
        if (APourAffichage)
            L.AvecCouleur =
                base.XiMatiereCursus()->NombreMatiereCursusDeLElementDuGenre(L.Numero, TypeGenreApport::ApportModule) == 0;
        break;
    case Col::ColModuleCursus:
        L.CursusDuModule = TStrCursus(FContexte.Cursus).StrCursusUtilisantLeModule(L.Numero);
        break;
    case Col::ColModuleProfil: {
        TypeCopieUtilisateur copie;
        TypeCopieGroupeUtilisateur groupe;
        L.ProfilUtilisateur = L.Module.Proprietaire != 0 && base.XiCopieUtilisateur()->TryGet(L.Module.Proprietaire, copie)
                                      && copie.NoCopieGroupe != 0
                                      && base.XiCopieGroupeUtilisateur()->TryGet(copie.NoCopieGroupe, groupe)
                                  ? groupe.Nom
                                  : QString();
        break;
    }
    case Col::ColModuleVisible:
        L.Visible = FContexte.ModuleVisible && FContexte.ModuleVisible(L.Numero);
        break;
    default:
        break;
    }
}

} // namespace orv

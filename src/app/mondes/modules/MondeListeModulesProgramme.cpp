#include "app/mondes/modules/MondeListeModulesProgramme.h"

#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "app/mondes/familles/MondeChoixFamilleProgramme.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/FonctionsModules.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/RafraichirAffichage.h"
#include "display/principal/FicheGlobales.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionVisibiliteModules.h"
#include "runtime/application/Dialogues.h"
#include "screens/cursus/modules/AffichageListeModule.h"
#include "screens/listes/dialogues/MondeFicheProprioBase.h"
#include "screens/listes/ressources/RubriquesDeployeesParametres.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/SupVisibiliteModule.h"

#include <QApplication>

#include <algorithm>

// After the kind's headers: the shared world's members, instantiated below for the modules.
#include "app/mondes/cursus/MondeListeCursusModulesProgrammeCorps.h"

namespace orv {

namespace {

using Col = TypeColonneModule;

// The modules' visibility table of the settings file of ABase; null when ABase is no longer open.
TVisibiliteModules* VisibiliteModules(const TBaseXiOV& ABase)
{
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net ? TableVisibiliteModules(*net) : nullptr;
}

} // namespace

template class TMondeListeCursusModulesProgramme<TProgrammeListeModules>;

uint8_t& TProgrammeListeModules::ChampTri(TParametresUtilisateur& AParametres)
{
    return AParametres.TriAffichage.ChampsListeModule;
}

uint16_t TProgrammeListeModules::ColonnesVisibles(const TCatalogueColonnes& ACatalogue)
{
    return ColonnesModulesVisibles(ACatalogue);
}

// The cursus filter of the shared context stays open: this world lists modules.
TMondeListeModulesProgramme::TMondeListeModulesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : TMondeListeCursusModulesProgramme(ABase, AParametres, {})
{
}

void TMondeListeModulesProgramme::RenseignerContexteTable(TContexteAffichageListeModule& AContexte)
{
    RenseignerRubriques(AContexte);
    AContexte.ModuleVisibleSelonFiltrage = [base = &FBase](uint32_t AModule) {
        const TVisibiliteModules* v = VisibiliteModules(*base);
        return v == nullptr || v->ModuleEstVisibleSelonFiltrage(AModule);
    };
    AContexte.Visible = [base = &FBase](uint32_t AModule) {
        const TVisibiliteModules* v = VisibiliteModules(*base);
        return v != nullptr && v->ModuleEstVisible(AModule);
    };
}

// The frames of the current display refresh in place: rebuilding them would free the list
// the user is clicking in, under its own selection handler.

// The family chooser over the published module selection (the module list is the current list).

bool TMondeListeModulesProgramme::ChoisirProprietaire(TSXSkinListe& AListe)
{
    TMondeFicheProprioBase monde(*this, {.GenreListe = [] { return TypeGenreListe::GL_Module; },
                                  .Selection =
                                      [] {
                                          return InfosListes()[size_t(TypeGenreListe::GL_Module)]
                                              .Selection.CopierVersTableau();
                                      },
                                  .ModuleCourant = {},
                                  .CursusCourant = {}});
    return orv::ChoisirProprietaire(&AListe, TypeRessourceProprio::Module, monde);
}

void TMondeListeModulesProgramme::BasculerVisibilite(uint32_t AModule)
{
    TVisibiliteModules* v = VisibiliteModules(FBase);
    if (v == nullptr)
        return;
    if (const uint32_t numero = v->NumeroVisibiliteModule(AModule);
        numero != 0 && v->ModifierVisibiliteModule(numero, !v->ModuleEstVisible(AModule)))
        FParametres.SetSontModifies(true);
}

// The module detail frame shows beside the list on the module display of the modules tab.
bool TMondeListeModulesProgramme::DetailExiste()
{
    IPtr<IMoteurAffichage> moteur = DonnerExtension<IMoteurAffichage>();
    return moteur && moteur->DonnerIDAffichageCourant(1) == NomAffichageModulesCursus()
           && moteur->DonnerIDAffichageCourant(2) == QLatin1String("MODULES");
}

bool TMondeListeModulesProgramme::Supprimer(const std::vector<uint32_t>& AModules)
{
    return orv::SupprimerModules(Base(), DonnerDialoguesApplication(), AModules);
}

} // namespace orv

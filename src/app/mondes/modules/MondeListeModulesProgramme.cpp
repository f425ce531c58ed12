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

namespace orv {

namespace {

using Col = TypeColonneModule;

TSupNetBaseUtilisateur* NetBaseModules()
{
    return dynamic_cast<TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr));
}

TVisibiliteModules* VisibiliteModules()
{
    TSupNetBaseUtilisateur* net = NetBaseModules();
    return net ? TableVisibiliteModules(*net) : nullptr;
}

TCatalogueColonnes* CatalogueModules()
{
    TSupNetBaseUtilisateur* net = NetBaseModules();
    return net ? CatalogueColonnes(*net) : nullptr;
}

} // namespace

TMondeListeModulesProgramme::TMondeListeModulesProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres), FClient(ClientParametresUtilisateur(AParametres)),
      FRubriques(FairePossede<TRubriquesDeployeesParametres>(AParametres, TypeGenreFamilles::GF_Modules))
{
    // The cursus filter of the shared context stays open: this world lists modules.
    FContexte = FairePossede<TContexteCursus>(TContexteCursus{FBase, *FClient, {}});
}

TMondeListeModulesProgramme::~TMondeListeModulesProgramme() = default;

void TMondeListeModulesProgramme::RenseignerContexteTable(TContexteAffichageListeModule& AContexte)
{
    TRubriquesDeployeesParametres* rubriques = FRubriques.get();
    AContexte.Rubriques = rubriques;
    AContexte.RubriqueDeployee = [rubriques](uint32_t ARubrique) { return rubriques->EstDeployee(ARubrique); };
    AContexte.ModuleVisibleSelonFiltrage = [](uint32_t AModule) {
        const TVisibiliteModules* v = VisibiliteModules();
        return v == nullptr || v->ModuleEstVisibleSelonFiltrage(AModule);
    };
    AContexte.ModuleVisible = [](uint32_t AModule) {
        const TVisibiliteModules* v = VisibiliteModules();
        return v != nullptr && v->ModuleEstVisible(AModule);
    };
}

bool TMondeListeModulesProgramme::DroitCreationCursus()
{
    return DroitUtilisateurCreationDeCursus();
}

bool TMondeListeModulesProgramme::DroitModificationCursus()
{
    return DroitUtilisateurModificationDeCursus();
}

bool TMondeListeModulesProgramme::DroitSuppressionCursus()
{
    return DroitUtilisateurSuppressionDeCursus();
}

TypeColonneModule TMondeListeModulesProgramme::ColonneTri()
{
    const uint8_t rang = FParametres.TriAffichage.ChampsListeModule;
    return rang >= uint8_t(Col::ColModuleCode) && rang <= uint8_t(Col::ColModuleVisible) ? Col(rang)
                                                                                         : Col::ColModuleLibelle;
}

void TMondeListeModulesProgramme::DefinirColonneTri(TypeColonneModule AColonne)
{
    FParametres.TriAffichage.ChampsListeModule = uint8_t(AColonne);
    FParametres.SetSontModifies(true);
}

std::vector<TFamilleListeCursusModules> TMondeListeModulesProgramme::Familles()
{
    std::vector<TFamilleListeCursusModules> familles;
    for (const uint32_t n : FBase.XiFamille()->NumerosArticlesDuGenre(TypeGenreFamilles::GF_Modules)) {
        TypeFamille f;
        if (FBase.XiFamille()->TryGet(n, f))
            familles.push_back({n, f.Ident, f.Nom});
    }
    std::stable_sort(familles.begin(), familles.end(), [](const TFamilleListeCursusModules& A, const TFamilleListeCursusModules& B) {
        return QString::localeAwareCompare(A.Nom, B.Nom) < 0;
    });
    return familles;
}

TEnsembleColonnesLignes TMondeListeModulesProgramme::ColonnesVisibles()
{
    TEnsembleColonnesLignes visibles;
    if (TCatalogueColonnes* catalogue = CatalogueModules()) {
        const uint16_t bits = ColonnesModulesVisibles(*catalogue);
        for (int32_t c = 0; c <= int32_t(Col::ColModuleVisible); ++c)
            if ((bits & (1u << c)) != 0)
                visibles.Inclure(c);
    } else {
        for (int32_t c = int32_t(Col::ColModuleCode); c <= int32_t(Col::ColModuleVisible); ++c)
            visibles.Inclure(c);
    }
    return visibles;
}

void TMondeListeModulesProgramme::AppliquerColonnes(TSXSkinListe& AListe)
{
    TCatalogueColonnes* catalogue = CatalogueModules();
    if (!catalogue)
        return;
    TListeSkinneeCatalogue liste(AListe);
    const QString tri = AppliquerCatalogueColonnes(
        *catalogue, liste, TypeEnumereListe::ListeAffichageModule, ClasseEcranColonnes(),
        QString::fromLatin1(NomColonneModule(ColonneTri())), QString::fromLatin1(NomColonneModule(Col::ColModuleLibelle)));
    for (int32_t c = int32_t(Col::ColModuleCode); c <= int32_t(Col::ColModuleVisible); ++c)
        if (tri == QLatin1String(NomColonneModule(Col(c))) && Col(c) != ColonneTri())
            DefinirColonneTri(Col(c));
}

void TMondeListeModulesProgramme::PersonnaliserColonnes(TSXSkinListe& AListe)
{
    OuvrirPersonnalisationDesListesSurListe(AListe, TypeEnumereListe::ListeAffichageModule);
}

void TMondeListeModulesProgramme::ColonnesDeplacees(TSXSkinListe& AListe)
{
    if (TCatalogueColonnes* catalogue = CatalogueModules())
        ReporterColonnesDeplacees(*catalogue, AListe, TypeEnumereListe::ListeAffichageModule);
}

// The widths of the screen-size class the list takes (see AppliquerColonnes).
void TMondeListeModulesProgramme::LargeurColonneChangee(TSXSkinListe& AListe, int32_t ANumero)
{
    if (TCatalogueColonnes* catalogue = CatalogueModules())
        ReporterLargeurColonne(*catalogue, AListe, TypeEnumereListe::ListeAffichageModule, ANumero,
                               ClasseEcranColonnes());
}

// The frames of the current display refresh in place: rebuilding them would free the list
// the user is clicking in, under its own selection handler.

// The family chooser over the published module selection (the module list is the current list).
bool TMondeListeModulesProgramme::ChoisirSousFamilles(TSXSkinListe&, int32_t, int32_t)
{
    return ChoisirFamillesListeCourante();
}

bool TMondeListeModulesProgramme::ChoisirProprietaire(TSXSkinListe& AListe)
{
    TMondeFicheProprioBase monde({.GenreListe = [] { return TypeGenreListe::GL_Module; },
                                  .Selection =
                                      [] {
                                          return InfosListes()[size_t(TypeGenreListe::GL_Module)]
                                              .Selection.CopierVersTableau();
                                      },
                                  .ModuleCourant = {},
                                  .CursusCourant = {}});
    return orv::ChoisirProprietaire(&AListe, TypeRessourceProprio::Module, monde);
}

void TMondeListeModulesProgramme::ChoisirFamilleDansPopUp(const QPoint& APoint, bool AAvecNouveau)
{
    if (TFicheGlobales* globales = FicheGlobales())
        globales->ChoisirDansPopUpFamille(TypeGenreFamilles::GF_Modules, AAvecNouveau, 0, APoint);
}

void TMondeListeModulesProgramme::BasculerVisibilite(uint32_t AModule)
{
    TVisibiliteModules* v = VisibiliteModules();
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
    return orv::SupprimerModules(DonnerDialoguesApplication(), AModules);
}

} // namespace orv

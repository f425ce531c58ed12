#include "app/mondes/cursus/MondeListeCursusProgramme.h"

#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "app/mondes/familles/MondeChoixFamilleProgramme.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/RafraichirAffichage.h"
#include "display/principal/FicheGlobales.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "runtime/application/Dialogues.h"
#include "screens/cursus/listes/AffichageListeCursus.h"
#include "screens/listes/dialogues/FicheProprio.h"
#include "screens/listes/dialogues/MondeFicheProprioBase.h"
#include "screens/listes/ressources/RubriquesDeployeesParametres.h"
#include "screens/planning/traitements/SuppressionsConfirmees.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>

#include <algorithm>

namespace orv {

namespace {

using Col = TypeColonneCursus;

TSupNetBaseUtilisateur* NetBaseCursus()
{
    return dynamic_cast<TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr));
}

TVisibiliteElements* VisibiliteCursus()
{
    TSupNetBaseUtilisateur* net = NetBaseCursus();
    return net ? TableVisibiliteElements(*net, TypeElementVisible::Cursus) : nullptr;
}

TCatalogueColonnes* CatalogueCursus()
{
    TSupNetBaseUtilisateur* net = NetBaseCursus();
    return net ? CatalogueColonnes(*net) : nullptr;
}

IPtr<IMoteurAffichage> MoteurListeCursus()
{
    return DonnerExtension<IMoteurAffichage>();
}

} // namespace

TMondeListeCursusProgramme::TMondeListeCursusProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : THoteEcranProgramme(ABase, AParametres), FBase(ABase), FParametres(AParametres),
      FClient(ClientParametresUtilisateur(AParametres)),
      FRubriques(FairePossede<TRubriquesDeployeesParametres>(AParametres, TypeGenreFamilles::GF_Cursus))
{
    FContexte = FairePossede<TContexteCursus>(TContexteCursus{FBase, *FClient, [](uint32_t ACursus) {
                                                                      const TVisibiliteElements* v = VisibiliteCursus();
                                                                      return v == nullptr || v->EstVisibleSelonFiltrage(ACursus);
                                                                  }});
}

TMondeListeCursusProgramme::~TMondeListeCursusProgramme() = default;

void TMondeListeCursusProgramme::RenseignerContexteTable(TContexteAffichageListeCursus& AContexte)
{
    TRubriquesDeployeesParametres* rubriques = FRubriques.get();
    AContexte.Rubriques = rubriques;
    AContexte.RubriqueDeployee = [rubriques](uint32_t ARubrique) { return rubriques->EstDeployee(ARubrique); };
}

bool TMondeListeCursusProgramme::DroitCreationCursus()
{
    return DroitUtilisateurCreationDeCursus();
}

bool TMondeListeCursusProgramme::DroitModificationCursus()
{
    return DroitUtilisateurModificationDeCursus();
}

bool TMondeListeCursusProgramme::DroitSuppressionCursus()
{
    return DroitUtilisateurSuppressionDeCursus();
}

TypeColonneCursus TMondeListeCursusProgramme::ColonneTri()
{
    const uint8_t rang = FParametres.TriAffichage.ChampsListeCursus;
    return rang >= uint8_t(Col::ColCursusCode) && rang <= uint8_t(Col::ColCursusVisible) ? Col(rang)
                                                                                         : Col::ColCursusLibelle;
}

void TMondeListeCursusProgramme::DefinirColonneTri(TypeColonneCursus AColonne)
{
    FParametres.TriAffichage.ChampsListeCursus = uint8_t(AColonne);
    FParametres.SetSontModifies(true);
}

std::vector<TFamilleListeCursusModules> TMondeListeCursusProgramme::Familles()
{
    std::vector<TFamilleListeCursusModules> familles;
    for (const uint32_t n : FBase.XiFamille()->NumerosArticlesDuGenre(TypeGenreFamilles::GF_Cursus)) {
        TypeFamille f;
        if (FBase.XiFamille()->TryGet(n, f))
            familles.push_back({n, f.Ident, f.Nom});
    }
    // The families' order: by name.
    std::stable_sort(familles.begin(), familles.end(), [](const TFamilleListeCursusModules& A, const TFamilleListeCursusModules& B) {
        return QString::localeAwareCompare(A.Nom, B.Nom) < 0;
    });
    return familles;
}

TEnsembleColonnesLignes TMondeListeCursusProgramme::ColonnesVisibles()
{
    TEnsembleColonnesLignes visibles;
    if (TCatalogueColonnes* catalogue = CatalogueCursus()) {
        const uint16_t bits = ColonnesCursusVisibles(*catalogue);
        for (int32_t c = 0; c <= int32_t(Col::ColCursusVisible); ++c)
            if ((bits & (1u << c)) != 0)
                visibles.Inclure(c);
    } else {
        for (int32_t c = int32_t(Col::ColCursusCode); c <= int32_t(Col::ColCursusVisible); ++c)
            visibles.Inclure(c);
    }
    return visibles;
}

void TMondeListeCursusProgramme::AppliquerColonnes(TSXSkinListe& AListe)
{
    TCatalogueColonnes* catalogue = CatalogueCursus();
    if (!catalogue)
        return;
    TListeSkinneeCatalogue liste(AListe);
    const QString tri = AppliquerCatalogueColonnes(
        *catalogue, liste, TypeEnumereListe::ListeAffichageCursus, ClasseEcranColonnes(),
        QString::fromLatin1(NomColonneCursus(ColonneTri())), QString::fromLatin1(NomColonneCursus(Col::ColCursusLibelle)));
    for (int32_t c = int32_t(Col::ColCursusCode); c <= int32_t(Col::ColCursusVisible); ++c)
        if (tri == QLatin1String(NomColonneCursus(Col(c))) && Col(c) != ColonneTri())
            DefinirColonneTri(Col(c));
}

void TMondeListeCursusProgramme::PersonnaliserColonnes(TSXSkinListe& AListe)
{
    OuvrirPersonnalisationDesListesSurListe(AListe, TypeEnumereListe::ListeAffichageCursus);
}

void TMondeListeCursusProgramme::ColonnesDeplacees(TSXSkinListe& AListe)
{
    if (TCatalogueColonnes* catalogue = CatalogueCursus())
        ReporterColonnesDeplacees(*catalogue, AListe, TypeEnumereListe::ListeAffichageCursus);
}

// The widths of the screen-size class the list takes (see AppliquerColonnes).
void TMondeListeCursusProgramme::LargeurColonneChangee(TSXSkinListe& AListe, int32_t ANumero)
{
    if (TCatalogueColonnes* catalogue = CatalogueCursus())
        ReporterLargeurColonne(*catalogue, AListe, TypeEnumereListe::ListeAffichageCursus, ANumero,
                               ClasseEcranColonnes());
}

std::optional<int32_t> TMondeListeCursusProgramme::LargeurCatalogueColonne(const QString& ANomColonne,
                                                                         uint8_t AGenreTaille)
{
    TCatalogueColonnes* catalogue = CatalogueCursus();
    if (!catalogue || !catalogue->ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageCursus, ANomColonne))
        return std::nullopt;
    const TypeTableauTaille& tailles = catalogue->Courant().Taille;
    const uint32_t largeur = tailles[std::min<size_t>(AGenreTaille, tailles.size() - 1)];
    return largeur > 0 ? std::optional<int32_t>(int32_t(largeur)) : std::nullopt;
}

// The family chooser over the published selection of the cursus list (the current list).
bool TMondeListeCursusProgramme::ChoisirSousFamilles(TSXSkinListe&, int32_t, int32_t)
{
    return ChoisirFamillesListeCourante();
}

// The owner dialog over the published selection; it starts on the owner of the first selected
// cursus.
bool TMondeListeCursusProgramme::ChoisirProprietaire(TSXSkinListe& AListe)
{
    TMondeFicheProprioBase monde(
        {.GenreListe = [] { return TypeGenreListe::GL_Cursus; },
         .Selection = [] { return InfosListes()[size_t(TypeGenreListe::GL_Cursus)].Selection.CopierVersTableau(); },
         .ModuleCourant = {},
         .CursusCourant = [] { return InfosListes()[size_t(TypeGenreListe::GL_Cursus)].NoElementSelectionne; }});
    return orv::ChoisirProprietaire(&AListe, TypeRessourceProprio::Cursus, monde);
}

void TMondeListeCursusProgramme::ChoisirFamilleDansPopUp(const QPoint& APoint, bool AAvecNouveau)
{
    if (TFicheGlobales* globales = FicheGlobales())
        globales->ChoisirDansPopUpFamille(TypeGenreFamilles::GF_Cursus, AAvecNouveau, 0, APoint);
}

void TMondeListeCursusProgramme::BasculerVisibilite(uint32_t ACursus)
{
    if (TVisibiliteElements* v = VisibiliteCursus()) {
        (void)v->ModifierVisibilite(ACursus, !v->EstVisible(ACursus));
        FParametres.SetSontModifies(true);
    }
}

// The cursus detail frame shows beside the list on the cursus display of the modules tab.
bool TMondeListeCursusProgramme::DetailExiste()
{
    IPtr<IMoteurAffichage> moteur = MoteurListeCursus();
    return moteur && moteur->DonnerIDAffichageCourant(1) == QLatin1String("MODULESCURSUS")
           && moteur->DonnerIDAffichageCourant(2) == QLatin1String("CURSUS");
}

bool TMondeListeCursusProgramme::Supprimer(const std::vector<uint32_t>& ACursus)
{
    return SupprimerCursusAvecConfirmation(DonnerDialoguesApplication(), ACursus, [this] { RafraichirAffichageCourant(true); });
}

} // namespace orv

#include "screens/cursus/modules/EcrListeModule.h"

#include "business/familles/SelectionFamille.h"
#include "controls/socle/CacheImages.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "data/acces/FonctionsModules.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/modules/AffichageListeModule.h"
#include "screens/cursus/modules/InfoColonneOVListeModule.h"
#include "screens/cursus/modules/ModulesSelonExtraction.h"
#include "screens/cursus/modules/MondeListeModules.h"
#include "screens/cursus/textes/RecherchesCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QLabel>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using Col = TypeColonneModule;

constexpr int32_t HauteurLigneListeModules = 19;
constexpr int32_t HauteurTitreListeModules = 24;
constexpr int32_t EcartTitreListeModules = 6;
constexpr int32_t LargeurColonneModuleInitiale = 50;
constexpr int32_t TailleBoutonFamilleModules = 18;

TypeInfosListe& EntreeModules()
{
    return InfosListes()[size_t(TypeGenreListe::GL_Module)];
}

TEMPLATE_ENSEMBLE<uint32_t> EnsembleModules(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

Col ColonneModuleDeNomListe(const QString& ANom)
{
    for (int32_t c = int32_t(Col::ColModuleCode); c <= int32_t(Col::ColModuleVisible); ++c)
        if (ANom == QLatin1String(NomColonneModule(Col(c))))
            return Col(c);
    return Col::ColModuleBidon;
}

} // namespace

bool SupprimerModulesSelectionnes(const std::function<void()>& AActualiser)
{
    const std::vector<uint32_t> modules = EntreeModules().Selection.CopierVersTableau();
    const bool confirme = !modules.empty() && SupprimerModules(DonnerDialoguesApplication(), modules);
    if (AActualiser)
        AActualiser();
    return confirme;
}

TFicheListeModules::TFicheListeModules(QWidget* AProprietaire, IMondeListeModules& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    DefinirGenreListeCourant(TypeGenreListe::GL_Module);

    FPanelTitre = new QWidget(this);
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreModules"));
    FTitre = new QLabel(Txt_(u"SupConstModules"), FPanelTitre);
    FTitre->setObjectName(QStringLiteral("TitreModules"));
    FCBOrdonnerRubriques = FairePossede<TSXbsSkinComboBox>(FPanelTitre).release();
    FCBOrdonnerRubriques->setObjectName(QStringLiteral("CBOrdonnerRubriques"));
    FCBOrdonnerRubriques->OnChange = [this] { CBOrdonnerRubriquesChange(); };
    FCBOrdonnerRubriques->hide();

    FListeModules = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListeModules->setObjectName(QStringLiteral("ListeModules"));
    TOzMStringList* grille = FListeModules->Liste();
    grille->SetOzMOptions(AvecMultiSelec | AvecModification | AvecCreation | AvecSuppression);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    grille->LibelleCreationCourt = Txt_(u"SupConstNouveau1");
    grille->LibelleCreationLong = Txt_(u"EcrListeModuleCliquez");
    FListeModules->SetDefaultRowHeight(HauteurLigneListeModules);
    FListeModules->SetNombreTris(1);
    FListeModules->SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));

    FPanelBtnFamille = new QWidget(FListeModules);
    FPanelBtnFamille->setObjectName(QStringLiteral("PanelBtnFamille"));
    FPanelBtnFamille->resize(TailleBoutonFamilleModules, TailleBoutonFamilleModules);
    FBtnFamille = FairePossede<TSXFlatBoutonImage>(FPanelBtnFamille).release(); // owned by its panel
    FBtnFamille->SetGraphic(BandeDeSixCellules(DonnerImageDepuisCache(QStringLiteral("choixFamille"))));
    FBtnFamille->setObjectName(QStringLiteral("BtnFamille"));
    FBtnFamille->resize(TailleBoutonFamilleModules, TailleBoutonFamilleModules);
    FBtnFamille->OnClick = [this] { BtnFamilleClick(); };
    FPanelBtnFamille->hide();

    FSurAffichageCumulRubriques = FMonde.AffichageParCumul();
    FBtnCumul = FListeModules->AjouterUnBouton(Qt::Vertical, 0);
    FBtnCumul->SetGraphic(BandeDeSixCellules(DonnerImageDepuisCache(QStringLiteral("CumulerListe"))));
    FBtnCumul->setObjectName(QStringLiteral("BtnCumul"));
    FBtnCumul->SetGroupIndex(1);
    FBtnCumul->SetAllowAllUp(true);
    FBtnCumul->OnClick = [this] { BoutonCumulClick(); };

    FListeModules->SurSelection = [this](TSXSkinListe*) { ListeModulesSurSelection(); };
    FListeModules->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeModulesSurRequeteSelection(C.Y);
    };
    FListeModules->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeModulesSurRequeteModification(C.X, C.Y);
    };
    FListeModules->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return ListeModulesSurRequeteCreation(); };
    FListeModules->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) {
        TypeAffichageListeModule L;
        return FTableAffichage && FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(C.Y))), false, L)
               && L.FNiveauCumul != NiveauEnteteRubrique;
    };
    FListeModules->SurTrierColonnes = [this](TSXSkinListe*, uint8_t) { ListeModulesSurTrierColonnes(); };
    FListeModules->SurTerminerEdition = [this](TOzMStringList*) {
        // An input that went on line after line ends here: the frozen order goes.
        if (FTableAffichage)
            FTableAffichage->SetModeEdition(false);
        MettreAJourSelection(true);
    };
    FListeModules->SurTerminerCreation = [this](TOzMStringList*) {
        MettreAJourSelection(true);
        return true;
    };
    FListeModules->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                     int32_t AY) {
        if (ABouton == Qt::LeftButton) {
            const TListCoord cellule = FListeModules->Liste()->MouseCoord(AX, AY);
            ListeModulesMouseUp(cellule.X, cellule.Y, false);
        }
    };
    FListeModules->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        FHintToujours = false;
        return FTableAffichage
                   ? FTableAffichage->GetHint(ANomCol, uint32_t(std::max(0, ALigne)), FHintToujours)
                   : QString();
    };
    // The hint of an owner who left the users base shows even when the name fits.
    FListeModules->SurAutoriserHint = [this](TSXSkinListe*, int32_t, const QString&) { return FHintToujours; };
    FListeModules->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FListeModules->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfos(); };
    FListeModules->OnBoutonCleClick = [this](TSXSkinListe*) {
        if (TerminerSaisie())
            return;
        FMonde.PersonnaliserColonnes(*FListeModules);
        MettreAJourColonnes();
    };
    FListeModules->OnTopLeftChanged = [this](TSXSkinListe*) { FPanelBtnFamille->hide(); };
    FListeModules->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) {
        FPanelBtnFamille->hide();
        FMonde.ColonnesDeplacees(*FListeModules);
    };
    FListeModules->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        FMonde.LargeurColonneChangee(*FListeModules, ANumero);
    };
}

TFicheListeModules::~TFicheListeModules()
{
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeModules, nullptr));
    liste.reset();
}

void TFicheListeModules::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeModules>(ARegistre, NomClasse, AMonde);
}

// The screen stays while one of its handlers runs (a box processes pending events, in which the
// display may drop its last reference to it).
IPtr<IAffichageListeOV> TFicheListeModules::GardeVie()
{
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this));
}

bool TFicheListeModules::TerminerSaisie()
{
    return TerminerSaisieDynamique(false);
}

int32_t TFicheListeModules::RangDeLigne(int32_t ARow) const
{
    return ARow - FListeModules->Liste()->FixedRows() + 1;
}

// ---- building

void TFicheListeModules::InitialiserListe()
{
    FSurRafraichissement = true;
    if (!FTableAffichage) {
        FContexteTable = FairePossede<TContexteAffichageListeModule>(FMonde.Cursus());
        FMonde.RenseignerContexteTable(*FContexteTable);
        CompleterContexteAffichageListeModule(*FContexteTable);
        FTableAffichage =
            FairePossede<TAffichageListeModule>(FMonde.ColonneTri(), FMonde.ColonnesVisibles(), *FContexteTable);
    }
    EvaluerBoutonCumul();
    InitialiserColonnes();
    FListeModules->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    FSurRafraichissement = false;
}

void TFicheListeModules::AjouterColonne(TypeColonneModule AGenre, const QString& AHint, bool AEditable)
{
    TypeInfosColonne infos;
    infos.Liste = TypeEnumereListe::ListeAffichageModule;
    infos.NomColonne = QString::fromLatin1(NomColonneModule(AGenre));
    // The catalogue's titles of the column, in the current language.
    (void)TitresColonneParNom(infos.NomColonne, infos);
    FListeModules->AjouterColonne(FairePossede<TInfoColonneOVListeModule>(TParametresColonneListeModule{
        *FTableAffichage, *FListeModules, FMonde, FPanelBtnFamille, AGenre, infos, LargeurColonneModuleInitiale, AHint,
        AEditable, [this](const std::vector<uint32_t>& AModules) { MontrerModules(AModules); }}));
}

void TFicheListeModules::InitialiserColonnes()
{
    // The session access decides, at each set-up, the creation row and the deletion.
    const bool consultation = FMonde.Acces() == TypeAcces::Consultation;
    TOzMStringList* grille = FListeModules->Liste();
    TOzMOptions options = grille->OzMOptions() & ~(AvecCreation | AvecSuppression);
    if (!consultation) {
        options |= AvecCreation;
        if (FMonde.DroitSuppressionCursus())
            options |= AvecSuppression;
    }
    grille->SetOzMOptions(options);
    FListeModules->SetFixedRows(consultation ? 1 : 2);
    if (!consultation && FMonde.DroitSuppressionCursus())
        FListeModules->SurSuppression = [this](TSXSkinListe*) { ListeModulesSurSuppression(); };
    else
        FListeModules->SurSuppression = nullptr;
    if (consultation)
        FListeModules->SurAccederInfoFantome = nullptr;
    else
        FListeModules->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            TypeAffichageListeModule L;
            if (!FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L) || L.Numero == 0)
                return {};
            const QString nom = NomModuleSelonParametres(FMonde.Cursus(), L.Numero, TypeGenreAffichage::GA_Liste);
            return nom.isEmpty() ? L.Module.Libelle : nom;
        };

    IPtr<IRestaurationVisibilite> masque = FListeModules->SupprimerColonnes(true);
    const bool edite = !consultation;
    AjouterColonne(Col::ColModuleCode, QString(), edite);
    AjouterColonne(Col::ColModuleLibelle, QString(), edite);
    AjouterColonne(Col::ColModuleFamille, Txt_(u"EcrListeModule_RS_HintColFamilleModule"), edite);
    AjouterColonne(Col::ColModuleDuree, QString(), false);
    AjouterColonne(Col::ColModuleCursus, QString(), false);
    AjouterColonne(Col::ColModuleProprietaire, Txt_(u"EcrListeModule_RS_HintColProprioModule"), edite);
    AjouterColonne(Col::ColModuleProfil, Txt_(u"EcrListeModule_RS_HintColProfilModule"), false);
    AjouterColonne(Col::ColModuleVisible, Txt_(u"EcrListeModule_RS_HintColOeilModule"), true);
    FListeModules->DefinirColonneTri(1, QString::fromLatin1(NomColonneModule(FMonde.ColonneTri())));
    MettreAJourColonnes();
}

void TFicheListeModules::MettreAJourColonnes()
{
    FMonde.AppliquerColonnes(*FListeModules);
    if (FTableAffichage)
        FTableAffichage->SetColModulesVisibles(FMonde.ColonnesVisibles());
    FPanelBtnFamille->hide();
}

void TFicheListeModules::EvaluerBoutonCumul()
{
    const bool actif = !FMonde.FamillesModules().empty();
    FBtnCumul->setEnabled(actif);
    if (!actif && FSurAffichageCumulRubriques) {
        FSurAffichageCumulRubriques = false;
        FMonde.DefinirAffichageParCumul(false);
    }
    FBtnCumul->SetDown(actif && FSurAffichageCumulRubriques);
    FBtnCumul->setToolTip(Txt_(FBtnCumul->Down() ? u"EcrListeAffichageParListeSimple"
                                                  : u"EcrListeAffichageParCumulRubrique"));
}

void TFicheListeModules::RemplirComboRubriques()
{
    const std::vector<TFamilleModuleListe> familles = FMonde.FamillesModules();
    FTabFamilles.clear();
    FCBOrdonnerRubriques->blockSignals(true);
    FCBOrdonnerRubriques->clear();
    const uint32_t ident = FMonde.IdentFamillePourCumul();
    int32_t choisi = -1;
    for (const TFamilleModuleListe& f : familles) {
        if (f.Ident == ident)
            choisi = int32_t(FTabFamilles.size());
        FTabFamilles.push_back(f.Numero);
        FCBOrdonnerRubriques->addItem(f.Nom);
    }
    if (choisi < 0 && !familles.empty()) {
        choisi = 0;
        FMonde.DefinirIdentFamillePourCumul(familles.front().Ident);
    }
    FCBOrdonnerRubriques->setCurrentIndex(choisi);
    FCBOrdonnerRubriques->blockSignals(false);
}

void TFicheListeModules::ActualiserListeModules(bool AGererSelection)
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    FSurRafraichissement = true;
    EvaluerBoutonCumul();
    RemplirComboRubriques();
    FTableAffichage->Initialiser(FMonde.IdentFamillePourCumul(), FMonde.RangFamilleCourante(),
                                 FSurAffichageCumulRubriques, false);
    FListeModules->DeselectionnerLignes();
    TypeInfosListe& entree = EntreeModules();
    FTableAffichage->SetSelectionSelonRelationFamille(entree.SelectionParFamille.get(),
                                                      entree.Selection.CopierVersTableau(), true);
    FListeModules->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    FSurRafraichissement = false;
    MettreAJourSelection(AGererSelection);
}

void TFicheListeModules::MettreAJourLignes()
{
    MettreAJourLignesDe(EntreeModules().Selection.CopierVersTableau(), true);
}

void TFicheListeModules::MettreAJourLignesDe(const std::vector<uint32_t>& AModules, bool AActualiserSelection)
{
    if (!FTableAffichage)
        return;
    FTableAffichage->MettreAJourLignes(AModules);
    FListeModules->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(AActualiserSelection);
}

void TFicheListeModules::MontrerModules(const std::vector<uint32_t>& AModules)
{
    FTableAffichage->MettreAJourLignes(AModules);
    FTableAffichage->SetSelectionSelonModules(AModules);
    FListeModules->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(true);
}

void TFicheListeModules::RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect)
{
    setGeometry(ARect);
    FPanelTitre->setGeometry(0, 0, ARect.width(), HauteurTitreListeModules);
    FTitre->setGeometry(0, 0, ARect.width() / 2, HauteurTitreListeModules);
    FCBOrdonnerRubriques->setGeometry(ARect.width() / 2, 0, ARect.width() / 2, HauteurTitreListeModules);
    FListeModules->setGeometry(0, HauteurTitreListeModules + EcartTitreListeModules, ARect.width(),
                              std::max(0, ARect.height() - HauteurTitreListeModules - EcartTitreListeModules));
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeModules::GetSelection()
{
    if (!FTableAffichage)
        return {};
    FTableAffichage->MettreAJourLignes(FTableAffichage->GetModulesSelectionnes());
    return EnsembleModules(FTableAffichage->GetModulesSelectionnes());
}

void TFicheListeModules::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> modules = ASelection.CopierVersTableau();
    FTableAffichage->MettreAJourLignes(modules);
    FTableAffichage->SetSelectionSelonModules(modules);
    FListeModules->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(false);
}

void TFicheListeModules::ToutSelectionner()
{
    if (!FTableAffichage)
        return;
    for (uint32_t r = 1; r <= FTableAffichage->NombreArticlesVisibles(); ++r)
        FListeModules->AjouterSelection(r);
    ListeModulesSurSelection();
}

void TFicheListeModules::CreerDefautPopupListe()
{
    FListeModules->AjouterMenuGeneral({1, 3, 9, 34, 40});
}

std::vector<uint32_t> TFicheListeModules::GetSelectionTriee()
{
    std::vector<uint32_t> r;
    if (!FTableAffichage)
        return r;
    for (uint32_t rang : FTableAffichage->GetSelection())
        r.push_back(FTableAffichage->NumeroDuRang(rang));
    return r;
}

// ---- selection

void TFicheListeModules::MettreAJourSelection(bool AGererSelection)
{
    if (!FTableAffichage)
        return;
    FListeModules->DeselectionnerLignes();
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListeModules->AjouterSelection(rang);
    FListeModules->Liste()->update();
    if (AGererSelection)
        PublierSelection();
}

void TFicheListeModules::PublierSelection()
{
    TypeInfosListe& entree = EntreeModules();
    entree.Selection = EnsembleModules(FTableAffichage->GetModulesSelectionnes());
    if (!entree.SelectionParFamille)
        entree.SelectionParFamille = CreerSelectionFamille();
    FTableAffichage->RenseignerSelectionFamille(*entree.SelectionParFamille);
    entree.NoElementSelectionne = FTableAffichage->NumeroPremierModuleSelectionne();
    AfficherInfos();
    FMonde.RafraichirAffichageCourant(false);
}

void TFicheListeModules::ListeModulesSurSelection()
{
    if (FSurRafraichissement || !FTableAffichage)
        return;
    std::vector<uint32_t> lignes;
    std::vector<uint32_t> rubriques;
    for (int32_t i = 1; i <= FListeModules->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = FListeModules->LigneSelectionnee(i);
        TypeAffichageListeModule L;
        if (FTableAffichage->GetElementDeRang(ligne, false, L) && L.FNiveauCumul == NiveauEnteteRubrique)
            rubriques.push_back(ligne);
        else
            lignes.push_back(ligne);
    }
    for (uint32_t l : rubriques)
        FListeModules->EnleverSelection(l);
    FTableAffichage->SetSelection(lignes);
    PublierSelection();
}

bool TFicheListeModules::ListeModulesSurRequeteSelection(int32_t ARow)
{
    TypeAffichageListeModule L;
    if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L))
        return true;
    if (L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    if (L.Numero != 0 && !FMonde.Cursus().Base.XiModule()->Existe(L.Numero)) {
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return false;
    }
    return true;
}

bool TFicheListeModules::ListeModulesSurRequeteModification(int32_t ACol, int32_t ARow)
{
    TOzMStringList* grille = FListeModules->Liste();
    const auto* colonne =
        dynamic_cast<const TInfoColonneOVListeModule*>(grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)));
    const bool oeil = colonne && colonne->Genre() == Col::ColModuleVisible;
    TypeAffichageListeModule L;
    const bool rubrique = FTableAffichage
                          && FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L)
                          && L.FNiveauCumul == NiveauEnteteRubrique;
    if (rubrique || FMonde.Acces() == TypeAcces::Consultation || !FMonde.DroitModificationCursus())
        return oeil && !rubrique;
    return true;
}

bool TFicheListeModules::ListeModulesSurRequeteCreation()
{
    return FMonde.Acces() != TypeAcces::Consultation && FMonde.DroitCreationCursus();
}

void TFicheListeModules::ListeModulesSurSuppression()
{
    if (!FTableAffichage || FMonde.Acces() == TypeAcces::Consultation || !FMonde.DroitSuppressionCursus()
        || !FMonde.DetailModuleExiste())
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const std::vector<uint32_t> modules = FTableAffichage->GetModulesSelectionnes();
    if (modules.empty())
        return;
    if (FMonde.SupprimerModules(modules))
        MettreAJourLignesDe(modules, true);
    FMonde.RafraichirAffichageCourant(true);
}

void TFicheListeModules::ListeModulesSurTrierColonnes()
{
    (void)TerminerSaisie();
    if (FSurRafraichissement || !FTableAffichage)
        return;
    const Col colonne = ColonneModuleDeNomListe(FListeModules->NomColonneTri(1));
    FTableAffichage->SetColTri(colonne);
    FMonde.DefinirColonneTri(colonne);
    MettreAJourSelection(true);
}

// ---- mouse and buttons

void TFicheListeModules::ListeModulesMouseUp(int32_t ACol, int32_t ARow, bool ADoubleClic)
{
    TBaseXiOV& base = FMonde.Cursus().Base;
    const std::vector<uint32_t> selection = EntreeModules().Selection.CopierVersTableau();
    for (uint32_t c : selection)
        if (!base.XiModule()->Existe(c)) {
            if (selection.size() == 1)
                FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
            MettreAJourLignesDe(selection, false);
            return;
        }
    // The family column's title: the family pop-up under it, the cells' hints off meanwhile.
    TOzMStringList* grille = FListeModules->Liste();
    const auto* colonne = ACol >= 0 ? dynamic_cast<const TInfoColonneOVListeModule*>(
                                          grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)))
                                    : nullptr;
    if (ARow == 0 && colonne && colonne->Genre() == Col::ColModuleFamille) {
        const bool hints = grille->ShowOzMHint;
        grille->ShowOzMHint = false;
        const QRect titre = grille->CellRect(ACol, 0);
        FMonde.ChoisirFamilleDansPopUp(grille->mapToGlobal(titre.bottomLeft()), FMonde.Acces() == TypeAcces::Modification);
        grille->ShowOzMHint = hints;
        ActualiserListeModules(true);
        return;
    }
    if (ADoubleClic || !FTableAffichage)
        return;
    TypeAffichageListeModule L;
    if (FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L)
        && L.FNiveauCumul == NiveauEnteteRubrique) {
        FTableAffichage->PloyerOuDeployerLaRubriqueNumero(L.FNumeroRubrique, !L.FRubriqueDeployee);
        FListeModules->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 1);
        MettreAJourSelection(true);
    }
}

void TFicheListeModules::BoutonCumulClick()
{
    if (TerminerSaisie()) {
        FBtnCumul->SetDown(FSurAffichageCumulRubriques);
        return;
    }
    FSurAffichageCumulRubriques = !FSurAffichageCumulRubriques;
    FMonde.DefinirAffichageParCumul(FSurAffichageCumulRubriques);
    FBtnCumul->SetDown(FSurAffichageCumulRubriques);
    FBtnCumul->setToolTip(Txt_(FSurAffichageCumulRubriques ? u"EcrListeAffichageParListeSimple"
                                                           : u"EcrListeAffichageParCumulRubrique"));
    ActualiserListeModules(true);
    FListeModules->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeModules::CBOrdonnerRubriquesChange()
{
    const int32_t i = FCBOrdonnerRubriques->currentIndex();
    const std::vector<TFamilleModuleListe> familles = FMonde.FamillesModules();
    if (i < 0 || size_t(i) >= familles.size())
        return;
    FMonde.DefinirIdentFamillePourCumul(familles[size_t(i)].Ident);
    ActualiserListeModules(true);
}

void TFicheListeModules::BtnFamilleClick()
{
    if (TerminerSaisie())
        return;
    FMonde.ChoisirFamilleDansPopUp(FBtnFamille->mapToGlobal(QPoint(0, FBtnFamille->height())),
                                   FMonde.Acces() == TypeAcces::Modification);
    ActualiserListeModules(true);
}

void TFicheListeModules::AfficherInfos()
{
    if (!FTableAffichage)
        return;
    FListeModules->LibelleSelection().SetCaption(QString::number(FTableAffichage->NombreModulesSelectionnes()));
    // The extracted visible modules over the visible ones.
    FListeModules->LibelleExtraction().SetCaption(QString::number(NombreModulesSelonExtraction(2))
                                                  + QStringLiteral(" / ")
                                                  + QString::number(NombreModulesSelonExtraction(1)));
    FTitre->setText(FSurAffichageCumulRubriques ? Txt_(u"EcrListeModuleTitreOrdonnesPar") : Txt_(u"SupConstModules"));
    FCBOrdonnerRubriques->setVisible(FSurAffichageCumulRubriques);
}

uint32_t TFicheListeModules::NombreModulesSelonExtraction(int32_t AGenre)
{
    switch (AGenre) {
    case 0:
        return uint32_t(FMonde.Cursus().Base.XiModule()->NumerosArticles().size());
    case 1:
        return uint32_t(ModulesSelonExtraction(2).size());
    case 2:
        return uint32_t(ModulesSelonExtraction(0).size());
    default:
        return 0;
    }
}

std::vector<uint32_t> TFicheListeModules::ModulesSelonExtraction(int32_t AGenre)
{
    return NumerosModulesSelonExtraction(FMonde.Cursus(), FContexteTable ? FContexteTable->ModuleVisibleSelonFiltrage
                                                                         : std::function<bool(uint32_t)>{},
                                         AGenre);
}

} // namespace orv

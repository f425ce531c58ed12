#include "screens/listes/eleves/FicheListeElevesSelection.h"

#include "controls/boutons/PanelBoutonImage.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXbsSkinPageControlPopup.h"
#include "controls/mobilier/SXbsSkinTabSheet.h"
#include "controls/socle/CacheImages.h"
#include "data/lignes/SelectionSansEntetes.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/BoutonCumul.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/eleves/ColonnesElevesLectureSeule.h"
#include "screens/listes/eleves/InfoColonneOVListeEtudiant.h"
#include "screens/listes/eleves/MondeElevesDePromotions.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"
#include "users/parametres/InfosListes.h"

#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace orv {

using CE = TypeColonneEleve;

namespace {

TypeInfosListe& EntreeElevesSelection()
{
    return SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)];
}

TEMPLATE_ENSEMBLE<uint32_t> EnsembleElevesSelection(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

} // namespace

TFicheListeElevesSelection::TFicheListeElevesSelection(QWidget* AProprietaire, IMondeElevesDePromotions& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelListeEleve = new QWidget(this);
    FPanelListeEleve->setObjectName(QStringLiteral("PanelListeEleve"));
    FPages = FairePossede<TSXbsSkinPageControlPopup>(FPanelListeEleve).release(); // owned by its panel
    FPages->setObjectName(QStringLiteral("PageCoursNonPlaces"));
    FPages->SetSXRayonCourbure(7);
    FTabEleve = FairePossede<TSXbsSkinTabSheet>().release(); // the page control takes it
    FTabEleve->setObjectName(QStringLiteral("TabEleve"));
    FPages->addTab(FTabEleve, Txt_(u"SupConstListeEtudiants"));
    FTabEleve->SetBorderWidth(Disposition.BordPage);
    FPages->NotifyParentChangement = [this](TSXbsSkinPageControlPopup&) { PageCoursNonPlacesChange(); };

    // The part that moves between the page (active) and the frame itself (inactive).
    FPanelElevesSelection = new QWidget(this);
    FPanelElevesSelection->setObjectName(QStringLiteral("PanelElevesSelection"));
    FPanelElevesSelection->hide();
    FPanelChoixRubrique = new QWidget(FPanelElevesSelection);
    FPanelChoixRubrique->setObjectName(QStringLiteral("PanelChoixRubrique"));
    FPanelChoixRubrique->hide();
    FLabelOrdonnesPar = new QLabel(Txt_(u"EcrLstSelectionElevesOrdonnesPar"), FPanelChoixRubrique);
    FLabelOrdonnesPar->setObjectName(QStringLiteral("LabelOrdonnesPar"));
    FCBOrdonnerRubriques = new QComboBox(FPanelChoixRubrique);
    FCBOrdonnerRubriques->setObjectName(QStringLiteral("CBOrdonnerRubriques"));
    FCBOrdonnerRubriques->setMaxVisibleItems(8);
    QObject::connect(FCBOrdonnerRubriques, &QComboBox::currentIndexChanged, this,
                     [this](int AIndex) { CBOrdonnerRubriquesChange(AIndex); });

    FListe = FairePossede<TSXSkinListe>(FPanelElevesSelection).release(); // owned by its panel
    FListe->setObjectName(QStringLiteral("ListeElevesSelection"));
    TOzMStringList* grille = FListe->Liste();
    // Read-only: no creation row, so one fixed title row.
    grille->SetOzMOptions(AvecMultiSelec);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    FListe->SetRowCount(2);
    FListe->SetFixedRows(1);
    PoserTrisEtCleEleves(*FListe, Disposition.HauteurLigne);
    FListe->LibelleExtraction().Automatique = false;

    FPanelBtnFamille = CreerPanelBoutonImage(FListe, QStringLiteral("PanelBtnFamille"),
                                             DonnerImageDepuisCache(QStringLiteral("choixFamille")),
                                             [this] { BtnFamilleClick(); });

    FBtnCumul = AjouterBoutonCumulEleves(*FListe, [this] { BoutonCumulClick(); });

    FListe->SurSelection = [this](TSXSkinListe*) { ListeElevesSelectionSurSelection(); };
    FListe->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeElevesSelectionSurRequeteSelection(C.Y);
    };
    FListe->SurTrierColonnes = [this](TSXSkinListe*, uint8_t ATris) { ListeElevesSelectionSurTrierColonnes(ATris); };
    FListe->SurInverserTri = [this](TSXSkinListe*, uint8_t ATris) { ListeElevesSelectionSurInverserTri(ATris); };
    FListe->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        ListeElevesSelectionSurTailleColonneChangee(ANumero);
    };
    FListe->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { ListeElevesSelectionColumnMoved(); };
    FListe->OnPreTopLeftChanged = [this](TSXSkinListe*, const TListCoord&, const TListCoord&) {
        FPanelBtnFamille->hide();
    };
    FListe->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        ListeElevesSelectionMouseUp(ABouton, AX, AY, false);
    };
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t AColonne, int32_t ALigne, QString& ANomCol, int32_t&) {
        return HintCelluleEleve(*FListe, FTableAffichage.get(), AColonne, ALigne, ANomCol);
    };
    FListe->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t) {
        const std::vector<uint32_t> eleves = EntreeElevesSelection().Selection.CopierVersTableau();
        return eleves.empty() ? QString() : FMonde.Lignes().NomEtudiant(eleves.front());
    };
    FListe->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FListe->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfosListeElevesSelection(); };
    FListe->OnBoutonCleClick = [this](TSXSkinListe*) { ListeElevesSelectionBoutonCleClick(); };
    FPages->Loaded();
}

TFicheListeElevesSelection::~TFicheListeElevesSelection()
{
    // Freed by its owner while shown: the hold goes without another deletion.
    FGardeAffichage.reset();
    // The GL_Eleve entry must not keep a list that is gone.
    TypeInfosListe& entree = EntreeElevesSelection();
    if (static_cast<IInterface*>(entree.FInfosListe.get())
        == static_cast<IInterface*>(static_cast<IAffichageListeOV*>(this)))
        DefinirAffichageListeDuGenre(entree, nullptr);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListe, nullptr));
    liste.reset();
}

void TFicheListeElevesSelection::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeElevesSelection>(ARegistre, NomClasse, AMonde);
}

bool TFicheListeElevesSelection::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    if (AIID == IFicheAffichageLstSelectionEtudiants::IID) {
        *AObjet = static_cast<IFicheAffichageLstSelectionEtudiants*>(this);
        _AddRef();
        return true;
    }
    return TImplFrameAffichageListe::TrouverInterface(AIID, AObjet);
}

void TFicheListeElevesSelection::EntrerAffichage()
{
    FGardeAffichage = IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this));
    TImplFrameAffichageListe::EntrerAffichage();
}

void TFicheListeElevesSelection::SortirAffichage()
{
    DesactiverListe();
    // Freed like the lists the display leaves, unless something still holds it.
    FGardeAffichage = nullptr;
}

// The screen stays while one of its handlers runs: a refresh may drop the display's last
// reference to it.
IPtr<IAffichageListeOV> TFicheListeElevesSelection::GardeVie()
{
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(static_cast<TImplFrameAffichageListe*>(this)));
}

int32_t TFicheListeElevesSelection::RangDeLigne(int32_t ARow) const
{
    return ARow - FListe->Liste()->FixedRows() + 1;
}

TInfoColonneOVListeEtudiant* TFicheListeElevesSelection::ColonneAffichee(int32_t ACol) const
{
    return ColonneEleveAffichee(*FListe, ACol);
}

void TFicheListeElevesSelection::EvaluerBoutonCumul()
{
    PoserBoutonCumul(*FBtnCumul, !FMonde.FamillesDEleves().empty(), FSurAffichageCumulRubriques, FMonde);
}

// ---- building

void TFicheListeElevesSelection::InitialiserListe()
{
    FSurAffichageCumulRubriques = FMonde.AffichageParCumul();
    if (!FTableAffichage) {
        TEnsembleColonnesLignes visibles;
        for (CE c : ColonnesElevesVisibles(FMonde.Catalogue()))
            visibles.Inclure(c);
        FTableAffichage = FairePossede<TAffichageListeEtudiant>(FMonde.Lignes(), FMonde.ColonneTri(1),
                                                                FMonde.ColonneTri(2), visibles, false);
    }
    EvaluerBoutonCumul();
    RemplirTable();
    CreerColonnes();
    TypeInfosListe& entree = EntreeElevesSelection();
    FTableAffichage->SetSelectionSelonRelationFamille(entree.SelectionParFamille.get(),
                                                      entree.Selection.CopierVersTableau(), true);
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    AppliquerDeploiement();
}

// The students of the resources selected in the list above, over the user's display weeks.
void TFicheListeElevesSelection::RemplirTable()
{
    std::vector<uint32_t> ressources;
    const TypeGenreListe genre = GenreListeCourant();
    if (genre == TypeGenreListe::GL_Classe || genre == TypeGenreListe::GL_Groupe)
        ressources = FMonde.RessourcesDesRelations(SelectionsDesListes()[size_t(genre)].Selection.CopierVersTableau());
    FTableAffichage->InitialiserPourEtudiantsDePromoDuDomaine(ressources, FMonde.DomaineAffichage(),
                                                              FMonde.IdentFamillePourCumul(),
                                                              FMonde.RangFamilleCourante(), FSurAffichageCumulRubriques);
}

bool TFicheListeElevesSelection::SelectionElevesPossible()
{
    return FMonde.IdentifiantAffichage(2) == QLatin1String("GRILLEOZMNG") && FMonde.GestionParEleves();
}

void TFicheListeElevesSelection::AppliquerDeploiement()
{
    const bool deployee = FMonde.ListeSelectionElevesDeployee();
    if (SelectionElevesPossible() && deployee) {
        FPages->SetHintBoutonDeploiement(Txt_(u"EcrListeClasseRefermerListe"));
        ActiverListe();
    } else {
        FPages->SetHintBoutonDeploiement(Txt_(u"EcrListeClasseDeployerListe"));
        DesactiverListe();
    }
    FPages->SetDeployee(deployee);
    FMonde.RetaillerAffichageCourant();
}

void TFicheListeElevesSelection::PageCoursNonPlacesChange()
{
    FMonde.DefinirListeSelectionElevesDeployee(FPages->Deployee());
    AppliquerDeploiement();
    // The timetable shows the picked student again, or the promotion once folded.
    FMonde.RafraichirCadreCourant();
}

void TFicheListeElevesSelection::ActiverListe()
{
    FEstActive = true;
    FPanelElevesSelection->hide();
    FPanelElevesSelection->setParent(FTabEleve);
    DisposerPanneau();
    TypeInfosListe& entree = EntreeElevesSelection();
    DefinirAffichageListeDuGenre(entree, IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this)));
    // The students picked last are selected again.
    SetSelection(entree.Selection);
    CreerColonnes();
    MettreAJourSelection(false);
    FPanelElevesSelection->show();
}

void TFicheListeElevesSelection::DesactiverListe()
{
    FPanelElevesSelection->hide();
    FPanelElevesSelection->setParent(this);
    // Another screen may show the students meanwhile: only this list's own entry is let go.
    TypeInfosListe& entree = EntreeElevesSelection();
    if (static_cast<IInterface*>(entree.FInfosListe.get())
        == static_cast<IInterface*>(static_cast<IAffichageListeOV*>(this)))
        DefinirAffichageListeDuGenre(entree, nullptr);
    FEstActive = false;
}

void TFicheListeElevesSelection::AjouterColonnes(std::span<const TColonneEleveLectureSeule> AColonnes)
{
    for (const TColonneEleveLectureSeule& c : AColonnes)
        FListe->AjouterColonne(FairePossede<TInfoColonneOVListeEtudiant>(TParametresColonneListeEtudiant{
            *FTableAffichage, *FListe, FMonde, FEleveSaisi, c.Colonne, c.Largeur, HintColonneEleve(c), false,
            FPanelBtnFamille}));
}

void TFicheListeElevesSelection::CreerColonnes()
{
    if (!FTableAffichage)
        return;
    const QScopedValueRollback<bool> initialisation(FInitialisationEnCours, true);
    const QScopedValueRollback<bool> pose(FPoseColonnes, true);
    IPtr<IRestaurationVisibilite> masque = FListe->SupprimerColonnes(true);
    static constexpr TColonneEleveLectureSeule Connexion[] = {
        {CE::ColEleveIdentifiantCAS, 140, u"SupConstHintListeIdentifiantCAS"},
        {CE::ColEleveIdentifiantConnexion, 140},
        {CE::ColEleveMotDePasse, 150, u"SupConstMot_de_passe3"}};
    AjouterColonnes(ColonnesIdentiteEleves());
    AjouterColonnes(Connexion);
    AjouterColonnes(ColonnesAffectationEleves());
    AjouterColonnes(ColonnesSuiteEleves());
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourColonnesEcran(false);
}

void TFicheListeElevesSelection::MettreAJourColonnesEcran(bool AUniquementLeTri)
{
    const QScopedValueRollback<bool> pose(FPoseColonnes, true);
    MettreAJourColonnesElevesLectureSeule(*FListe, FMonde, AUniquementLeTri, FDispositionEleves, FTableAffichage.get());
    FPanelBtnFamille->hide();
}

void TFicheListeElevesSelection::RemplirComboFamilles()
{
    const QScopedValueRollback<bool> remplissage(FRemplissageCombo, true);
    RemplirComboFamillesEleves(*FCBOrdonnerRubriques, FTabFamilles, FMonde);
}

void TFicheListeElevesSelection::ReconstruireLignes()
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    EvaluerBoutonCumul();
    FPanelChoixRubrique->setVisible(FSurAffichageCumulRubriques);
    DisposerPanneau();
    RemplirComboFamilles();
    RemplirTable();
    FListe->DeselectionnerLignes();
    TypeInfosListe& entree = EntreeElevesSelection();
    FTableAffichage->SetSelectionSelonRelationFamille(entree.SelectionParFamille.get(),
                                                      entree.Selection.CopierVersTableau(), true);
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(true);
}

void TFicheListeElevesSelection::DisposerPanneau()
{
    const int32_t largeur = FPanelElevesSelection->width();
    const int32_t haut = FPanelChoixRubrique->isVisibleTo(FPanelElevesSelection) ? Disposition.HauteurChoixRubrique : 0;
    FPanelChoixRubrique->setGeometry(0, 0, largeur, Disposition.HauteurChoixRubrique);
    const int32_t largeurLabel = FLabelOrdonnesPar->fontMetrics().horizontalAdvance(FLabelOrdonnesPar->text()) + 4;
    FLabelOrdonnesPar->setGeometry(0, 3, largeurLabel, 17);
    FCBOrdonnerRubriques->setGeometry(largeurLabel, 3, 120, 17);
    FListe->setGeometry(0, haut, largeur, std::max(0, FPanelElevesSelection->height() - haut));
}

void TFicheListeElevesSelection::RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect)
{
    setGeometry(ARect);
    FPanelListeEleve->setGeometry(0, 0, ARect.width(), ARect.height());
    FPages->HauteurDeployee = ARect.height();
    FPages->setGeometry(0, 0, ARect.width(), ARect.height());
    const QRect pages = FPages->RectanglePages();
    const int32_t bord = FTabEleve->BorderWidth();
    FPanelElevesSelection->setGeometry(bord, bord, std::max(0, pages.width() - 2 * bord),
                                       std::max(0, pages.height() - 2 * bord));
    DisposerPanneau();
}

// ---- selection

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeElevesSelection::GetSelection()
{
    return FTableAffichage ? EnsembleElevesSelection(FTableAffichage->GetEtudiantsSelectionnes())
                           : TEMPLATE_ENSEMBLE<uint32_t>();
}

void TFicheListeElevesSelection::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> eleves = ASelection.CopierVersTableau();
    if (!eleves.empty())
        FTableAffichage->MettreAJourLignes(eleves, true);
    FTableAffichage->SetSelectionSelonEtudiants(eleves);
    FListe->DeselectionnerLignes();
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListe->AjouterSelection(rang);
    FListe->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeElevesSelection::ToutSelectionner()
{
    if (!FTableAffichage)
        return;
    FListe->DeselectionnerLignes();
    const int32_t n = int32_t(FTableAffichage->NombreArticlesVisibles());
    for (int32_t l = 1; l <= n; ++l)
        FListe->AjouterSelection(uint32_t(l));
    ListeElevesSelectionSurSelection();
    FListe->Liste()->update();
}

void TFicheListeElevesSelection::MettreAJourSelection(bool AMemoriser)
{
    if (!FTableAffichage)
        return;
    FListe->DeselectionnerLignes();
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListe->AjouterSelection(rang);
    if (AMemoriser)
        MemoriserSelection();
    FListe->Liste()->update();
}

void TFicheListeElevesSelection::MemoriserSelection()
{
    const IPtr<IAffichageListeOV> garde = GardeVie();
    TypeInfosListe& entree = EntreeElevesSelection();
    entree.Selection = GetSelection();
    if (entree.SelectionParFamille)
        FTableAffichage->RenseignerSelectionFamille(*entree.SelectionParFamille);
    entree.NoElementSelectionne =
        FListe->NombreLignesSelectionnees() > 0 && entree.Selection.Count() > 0
            ? FTableAffichage->NumeroPremierEtudiantSelectionne()
            : 0;
    // The frame of the display follows the picked student; the lists stay as they are.
    FMonde.RafraichirCadreCourant();
}

void TFicheListeElevesSelection::ListeElevesSelectionSurSelection()
{
    if (!FTableAffichage)
        return;
    // Family headings are never selected.
    PrendreSelectionSansEntetes<TypeAffichageListeEtudiant>(*FListe, *FTableAffichage);
    MemoriserSelection();
}

bool TFicheListeElevesSelection::ListeElevesSelectionSurRequeteSelection(int32_t ARow)
{
    TypeAffichageListeEtudiant L;
    const int32_t rang = RangDeLigne(ARow);
    return FTableAffichage && rang >= 1 && FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
           && L.FNiveauCumul != NiveauEnteteRubrique;
}

// ---- counters

void TFicheListeElevesSelection::AfficherInfosListeElevesSelection()
{
    if (!FTableAffichage)
        return;
    const size_t tous =
        FMonde.Lignes().ElevesSelonExtraction(true).size() + FMonde.Lignes().ElevesSelonExtraction(false).size();
    FListe->LibelleExtraction().SetCaption(
        QStringLiteral("%1 / %2").arg(FTableAffichage->NombreEtudiantsVisibles()).arg(tous));
}

// ---- sorting, columns

void TFicheListeElevesSelection::ListeElevesSelectionSurTrierColonnes(uint8_t ATrisChanges)
{
    (void)TerminerSaisieDynamique(false);
    if (!FTableAffichage)
        return;
    ReporterTriEleves(*FListe, FMonde, ATrisChanges, FTableAffichage.get());
    // While the columns are being made the selection is not stored.
    MettreAJourSelection(!FInitialisationEnCours);
}

void TFicheListeElevesSelection::ListeElevesSelectionSurInverserTri(uint8_t ATrisChanges)
{
    ReporterTriEleves(*FListe, FMonde, ATrisChanges, nullptr);
}

void TFicheListeElevesSelection::ListeElevesSelectionSurTailleColonneChangee(int32_t ANumero)
{
    if (!FPoseColonnes)
        ReporterLargeurColonneEleves(*FListe, FMonde, ANumero);
}

void TFicheListeElevesSelection::ListeElevesSelectionColumnMoved()
{
    if (!FPoseColonnes)
        ReporterOrdreColonnesEleves(*FListe, FMonde);
    FPanelBtnFamille->hide();
}

// ---- mouse and buttons

void TFicheListeElevesSelection::ListeElevesSelectionMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY,
                                                             bool ADoubleClic)
{
    if (!FTableAffichage || ABouton != Qt::LeftButton)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    if (ChoisirFamilleSurTitreEleves(*FListe, FMonde, AX, AY)) {
        ReconstruireLignes();
        return;
    }
    if (!ADoubleClic && PloyerOuDeployerRubriqueEleves(*FListe, *FTableAffichage, AX, AY))
        MettreAJourSelection(true);
}

void TFicheListeElevesSelection::BoutonCumulClick()
{
    const bool enCours = TerminerSaisieDynamique(false);
    if (!BasculerCumul(*FBtnCumul, enCours, FTableAffichage && FTableAffichage->AffichageParCumul(),
                       FSurAffichageCumulRubriques, FMonde))
        return;
    ReconstruireLignes();
    FListe->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeElevesSelection::BtnFamilleClick()
{
    (void)TerminerSaisieDynamique(false);
    const int32_t decalage = FPanelChoixRubrique->isVisible() ? FPanelChoixRubrique->height() : 0;
    FMonde.ChoisirFamille(FPanelBtnFamille->mapToGlobal(QPoint(0, FPanelBtnFamille->height() - decalage)));
    ReconstruireLignes();
}

void TFicheListeElevesSelection::CBOrdonnerRubriquesChange(int32_t AIndex)
{
    if (FRemplissageCombo || AIndex < 0 || size_t(AIndex) >= FTabFamilles.size())
        return;
    FMonde.DefinirIdentFamillePourCumul(FTabFamilles[size_t(AIndex)]);
    ReconstruireLignes();
}

void TFicheListeElevesSelection::ListeElevesSelectionBoutonCleClick()
{
    if (TerminerSaisieDynamique(false))
        return;
    FMonde.PersonnaliserColonnes(*FListe);
    MettreAJourColonnesEcran(false);
}

} // namespace orv

#include "screens/listes/eleves/FicheAffEleves.h"

#include "controls/boutons/PanelBoutonImage.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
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

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace orv {

using CE = TypeColonneEleve;

namespace {

TypeInfosListe& EntreeElevesAffEleves()
{
    return SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)];
}

} // namespace

TFicheAffEleves::TFicheAffEleves(QWidget* AProprietaire, IMondeElevesDePromotions& AMonde)
    : TImplFrameAffichageClientGraphique(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelTitreEleve = FairePossede<TSXSkinPanelTitre>(this).release(); // owned by the frame
    FPanelTitreEleve->setObjectName(QStringLiteral("PanelTitreEleve"));
    FPanelTitreEleve->SetTypeTitre(EnumTypeTitre::TT_Principal);
    QFont gras = font();
    gras.setBold(true);
    FLabelTitre = new QLabel(FPanelTitreEleve);
    FLabelTitre->setObjectName(QStringLiteral("LabelTitre"));
    FLabelTitre->setFont(gras);
    const auto radio = [&](const char* ANom, bool ACoche) {
        auto* bouton = FairePossede<TSXSkinRadioButton>(FPanelTitreEleve).release(); // owned by the title
        bouton->setObjectName(QString::fromLatin1(ANom));
        bouton->setFont(gras);
        bouton->SetGroupeIndex(0);
        bouton->InitialiserChecked(ACoche);
        bouton->OnClick = [this](TSXCustomCBRB&) { BtnAffectationClick(); };
        return bouton;
    };
    FBtnTous = radio("BtnTous", false);
    FBtnALaDate = radio("BtnALaDate", true);
    FDateEditAffectation = FairePossede<TSXbsSkinDateEdit>(FPanelTitreEleve).release(); // owned by the title
    FDateEditAffectation->setObjectName(QStringLiteral("DateEditAffectation"));
    FDateEditAffectation->OnDateChange = [this] { DateEditAffectationChange(); };
    FLabelOrdonnesPar = new QLabel(Txt_(u"SupConstOrdonnesPar"), FPanelTitreEleve);
    FLabelOrdonnesPar->setObjectName(QStringLiteral("LabelOrdonnesPar"));
    FLabelOrdonnesPar->hide();
    FCBOrdonnerRubriques = new QComboBox(FPanelTitreEleve);
    FCBOrdonnerRubriques->setObjectName(QStringLiteral("CBOrdonnerRubriques"));
    FCBOrdonnerRubriques->setMaxVisibleItems(8);
    FCBOrdonnerRubriques->hide();
    QObject::connect(FCBOrdonnerRubriques, &QComboBox::currentIndexChanged, this,
                     [this](int AIndex) { CBOrdonnerRubriquesChange(AIndex); });

    FLabelMessageAucuneSelection = new QLabel(this);
    FLabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    FLabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    FLabelMessageAucuneSelection->setWordWrap(true);
    FLabelMessageAucuneSelection->setFont(gras);
    FLabelMessageAucuneSelection->hide();

    FListeEleve = FairePossede<TSXSkinListe>(this).release(); // owned by the frame
    FListeEleve->setObjectName(QStringLiteral("ListeEleve"));
    TOzMStringList* grille = FListeEleve->Liste();
    grille->SetOzMOptions(AvecMultiSelec | AvecCreation | AvecSuppression);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    grille->LibelleCreationCourt = Txt_(u"SupAffRessourceAjouter");
    grille->LibelleCreationLong = Txt_(u"EcrAffElevesAjouter");
    PoserTrisEtCleEleves(*FListeEleve, Disposition.HauteurLigne);

    FPanelBtnFamille = CreerPanelBoutonImage(FListeEleve, QStringLiteral("PanelBtnFamille"),
                                             DonnerImageDepuisCache(QStringLiteral("choixFamille")),
                                             [this] { BtnFamilleClick(); });

    FListeEleve->SurSelection = [this](TSXSkinListe*) { ListeEleveSurSelection(); };
    FListeEleve->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return ListeEleveSurRequeteCreation(); };
    FListeEleve->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeEleveSurRequeteSelection(C.Y);
    };
    FListeEleve->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeEleveSurRequeteSuppression(C.Y);
    };
    FListeEleve->SurTerminerCreation = [this](TOzMStringList*) {
        ListeEleveSurTerminerCreation();
        return true;
    };
    FListeEleve->SurTerminerEdition = [this](TOzMStringList*) {
        MettreAJourSelection();
        FMonde.MettreAJourListePrimaire(RelationsACote());
    };
    FListeEleve->SurTrierColonnes = [this](TSXSkinListe*, uint8_t ATris) { ListeEleveSurTrierColonnes(ATris); };
    FListeEleve->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        ListeElevesSurTailleColonneChangee(ANumero);
    };
    FListeEleve->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { ListeElevesColumnMoved(); };
    FListeEleve->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                    int32_t AY) { ListeEleveMouseUp(ABouton, AX, AY, false); };
    FListeEleve->SurAccederHint = [this](TSXSkinListe*, int32_t AColonne, int32_t ALigne, QString& ANomCol, int32_t&) {
        return HintCelluleEleve(*FListeEleve, FTableAffichage.get(), AColonne, ALigne, ANomCol);
    };
    FListeEleve->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FListeEleve->OnBoutonCleClick = [this](TSXSkinListe*) { ListeEleveBoutonCleClick(); };
    FListeEleve->PopupContextuel()->OnInitBeforePopup = [this](TSXPopupMenu*) { PreparerMenuContextuel(); };

    FBtnCumul = AjouterBoutonCumulEleves(*FListeEleve, [this] { BoutonCumulClick(); });
    FMonde.DefinirListe(FListeEleve);
}

TFicheAffEleves::~TFicheAffEleves()
{
    FMonde.DefinirListe(nullptr);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeEleve, nullptr));
    liste.reset();
}

void TFicheAffEleves::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffEleves>(ARegistre, NomClasse, AMonde);
}

// The frame stays while one of its handlers runs: a dialog processes the pending events, in
// which the display may drop its last reference to it.
IPtr<IInterface> TFicheAffEleves::GardeVie()
{
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IInterface>(static_cast<IInterface*>(static_cast<TImplFrameAffichage*>(this)));
}

int32_t TFicheAffEleves::RangDeLigne(int32_t ARow) const
{
    return ARow - FListeEleve->Liste()->FixedRows() + 1;
}

TInfoColonneOVListeEtudiant* TFicheAffEleves::ColonneAffichee(int32_t ACol) const
{
    return ColonneEleveAffichee(*FListeEleve, ACol);
}

TypeGenreListe TFicheAffEleves::GenreListeACote() const
{
    const TypeGenreListe genre = GenreListeCourant();
    return genre == TypeGenreListe::GL_Classe || genre == TypeGenreListe::GL_Groupe ? genre : TypeGenreListe::GL_Aucune;
}

std::vector<uint32_t> TFicheAffEleves::RelationsACote() const
{
    const TypeGenreListe genre = GenreListeACote();
    if (genre == TypeGenreListe::GL_Aucune)
        return {};
    return SelectionsDesListes()[size_t(genre)].Selection.CopierVersTableau();
}

std::vector<uint32_t> TFicheAffEleves::GetEtudiantsSelectionnes() const
{
    return FTableAffichage ? FTableAffichage->GetEtudiantsSelectionnes() : std::vector<uint32_t>();
}

bool TFicheAffEleves::GetTousLesEtudiants() const
{
    return FBtnTous->Checked();
}

TDateTime TFicheAffEleves::GetDateChoisie() const
{
    return FDateEditAffectation->Date();
}

void TFicheAffEleves::EvaluerBoutonCumul()
{
    PoserBoutonCumul(*FBtnCumul, !FMonde.FamillesDEleves().empty(), FSurAffichageCumulRubriques, FMonde);
}

// ---- the composition's operations

void TFicheAffEleves::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe)
{
    const size_t classe = size_t(std::clamp<int32_t>(AInfo.IndiceLargeur, 1, 7) - 1);
    ATaille.setX(Disposition.LargeursNecessaires[classe]);
    AAffichageFixe = true;
}

void TFicheAffEleves::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    const int32_t titre = Disposition.HauteurTitre;
    FPanelTitreEleve->setGeometry(0, 0, width(), titre);
    FListeEleve->setGeometry(0, titre + Disposition.EcartListe, width(),
                             std::max(0, height() - titre - Disposition.EcartListe));
    FLabelMessageAucuneSelection->setGeometry(0, (height() - titre + 6) / 2, width(), Disposition.HauteurMessage);
    AjusterTailleListe();
}

// The list takes the composition's font and row height and no more width than its columns.
void TFicheAffEleves::AjusterTailleListe()
{
    const bool visible = !FListeEleve->isHidden();
    FListeEleve->setVisible(false);
    QFont police = FListeEleve->font();
    police.setPointSize(Disposition.TaillePolice);
    FListeEleve->setFont(police);
    const int32_t ascenseur = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (FListeEleve->width() - ascenseur > 0) {
        FListeEleve->SetDefaultRowHeight(Disposition.HauteurLigne);
        const int32_t largeur = FListeEleve->LargeurTotale() + ascenseur;
        FListeEleve->resize(largeur < width() ? largeur : width(), FListeEleve->height());
    }
    FListeEleve->setVisible(visible);
}

void TFicheAffEleves::Entrer()
{
    FSurAffichageCumulRubriques = FMonde.AffichageParCumul();
    if (!FTableAffichage) {
        TEnsembleColonnesLignes visibles;
        for (CE c : ColonnesElevesVisibles(FMonde.Catalogue()))
            visibles.Inclure(c);
        FTableAffichage = FairePossede<TAffichageListeEtudiant>(FMonde.Lignes(), FMonde.ColonneTri(1),
                                                                FMonde.ColonneTri(2), visibles, true);
    }
    // The date: today, held within the school year.
    const TDateTime premiere = FMonde.PremiereDate();
    const TDateTime derniere = FMonde.DerniereDate();
    FDateEditAffectation->SetMinDate(premiere);
    FDateEditAffectation->SetMaxDate(derniere);
    TDateTime jour = FMonde.Aujourdhui();
    if (jour < premiere)
        jour = premiere;
    else if (derniere.Valeur() != 0 && jour > derniere)
        jour = derniere;
    FDateEditAffectation->InitDate(jour);
    RemplirTable();
    TypeInfosListe& entree = EntreeElevesAffEleves();
    FTableAffichage->SetSelectionSelonRelationFamille(entree.SelectionParFamille.get(),
                                                      entree.Selection.CopierVersTableau(), true);
    EvaluerBoutonCumul();
}

void TFicheAffEleves::RemplirTable()
{
    FTableAffichage->InitialiserPourEtudiantsDePromo(FMonde.RessourcesDesRelations(RelationsACote()),
                                                     FBtnTous->Checked(), FDateEditAffectation->Date(),
                                                     FMonde.IdentFamillePourCumul(), FMonde.RangFamilleCourante(),
                                                     FSurAffichageCumulRubriques);
}

void TFicheAffEleves::ActualiserCadre(bool)
{
    if (!FTableAffichage || FSurActualisation)
        return;
    const IPtr<IInterface> garde = GardeVie();
    const QScopedValueRollback<bool> actualisation(FSurActualisation, true);
    EvaluerBoutonCumul();
    FListeEleve->DeselectionnerLignes();
    FPanelBtnFamille->hide();
    const TypeGenreListe genre = GenreListeACote();
    const std::vector<uint32_t> relations = RelationsACote();
    if (relations.empty()) {
        FListeEleve->hide();
        FPanelTitreEleve->hide();
        FLabelMessageAucuneSelection->setText(Txt_(genre == TypeGenreListe::GL_Groupe
                                                       ? u"EcrAffPartiesSelectionnezUnGroupe"
                                                       : u"EcrAffPartiesSelectionnezUneClasseOuPartie"));
        FLabelMessageAucuneSelection->show();
        AjusterTailleListe();
        return;
    }
    FPanelTitreEleve->show();
    FListeEleve->show();
    FLabelMessageAucuneSelection->hide();
    QString titre;
    FEnMultiSelection = relations.size() > 1;
    if (!FEnMultiSelection)
        titre = FMonde.NomRessource(SelectionsDesListes()[size_t(genre)].NoElementSelectionne);
    else
        titre = FMonde.TexteNombreElements(genre, FMonde.RessourcesDesRelations(relations));
    titre += QStringLiteral(" - ") + Txt_(u"EcrAffPartiesElevesDuGroupe");
    if (FMonde.GestionParEleves()) {
        // Several resources: only the students assigned at a date.
        if (FEnMultiSelection) {
            FBtnALaDate->InitialiserChecked(true);
            FBtnTous->InitialiserChecked(false);
            FDateEditAffectation->setEnabled(true);
        }
        FBtnTous->setVisible(!FEnMultiSelection);
    }
    FLabelOrdonnesPar->setVisible(FSurAffichageCumulRubriques);
    FCBOrdonnerRubriques->setVisible(FSurAffichageCumulRubriques);
    RemplirComboFamilles();
    DisposerTitre(titre);
    CreerColonnes();
    RemplirTable();
    FListeEleve->DeselectionnerLignes();
    TypeInfosListe& entree = EntreeElevesAffEleves();
    FTableAffichage->SetSelectionSelonRelationFamille(entree.SelectionParFamille.get(),
                                                      entree.Selection.CopierVersTableau(), true);
    FListeEleve->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection();
    AjusterTailleListe();
}

void TFicheAffEleves::DisposerTitre(const QString& ATitre)
{
    const QString texte = QStringLiteral("   ") + ATitre;
    FLabelTitre->setText(texte);
    const int32_t hauteur = Disposition.HauteurTitre;
    const int32_t largeurTitre = FLabelTitre->fontMetrics().horizontalAdvance(texte) + 40;
    FLabelTitre->setGeometry(0, 0, largeurTitre, hauteur);
    FBtnTous->SetCaption(Txt_(u"SupAffEleveTousLesEleves"));
    FBtnALaDate->SetCaption(Txt_(u"SupAffElevesEtudiantsAffectesAu"));
    const int32_t h = Disposition.HauteurControlesTitre;
    const int32_t haut = (hauteur - h) / 2;
    int32_t x = largeurTitre;
    FBtnTous->adjustSize();
    FBtnALaDate->adjustSize();
    if (FBtnTous->isVisibleTo(FPanelTitreEleve)) {
        FBtnTous->move(x, (hauteur - FBtnTous->height()) / 2);
        x += FBtnTous->width();
    }
    FBtnALaDate->move(x, (hauteur - FBtnALaDate->height()) / 2);
    x += FBtnALaDate->width() + Disposition.EcartDate;
    FDateEditAffectation->setGeometry(x, haut, Disposition.LargeurDate, h);
    x += Disposition.LargeurDate + Disposition.EcartLabel;
    const int32_t largeurLabel = FLabelOrdonnesPar->fontMetrics().horizontalAdvance(FLabelOrdonnesPar->text()) + 4;
    FLabelOrdonnesPar->setGeometry(x, haut, largeurLabel, h);
    x += largeurLabel + Disposition.EcartDate;
    FCBOrdonnerRubriques->setGeometry(x, haut, Disposition.LargeurCombo, h);
}

void TFicheAffEleves::AjouterColonnes(std::span<const TColonneEleveLectureSeule> AColonnes)
{
    for (const TColonneEleveLectureSeule& c : AColonnes)
        FListeEleve->AjouterColonne(FairePossede<TInfoColonneOVListeEtudiant>(TParametresColonneListeEtudiant{
            *FTableAffichage, *FListeEleve, FMonde, FEleveSaisi, c.Colonne, c.Largeur, HintColonneEleve(c), false,
            FPanelBtnFamille}));
}

void TFicheAffEleves::CreerColonnes()
{
    const QScopedValueRollback<bool> pose(FPoseColonnes, true);
    FListeEleve->setVisible(false);
    TOzMStringList* grille = FListeEleve->Liste();
    TOzMOptions options = AvecMultiSelec | AvecCreation | AvecSuppression;
    bool suppression = true;
    bool fantome = true;
    if (FMonde.Consultation()) {
        suppression = false;
        fantome = false;
    } else if (!FMonde.Droit(TypeDroitListeEtudiants::Modification)) {
        suppression = false;
    }
    const bool groupes = GenreListeACote() == TypeGenreListe::GL_Groupe;
    const bool tous = FBtnTous->Checked();
    // Beside groups nothing is assigned or taken out; over the whole year nothing is assigned.
    if (groupes)
        suppression = false;
    if (!suppression)
        options &= ~AvecSuppression;
    if (groupes || tous)
        options &= ~AvecCreation;
    grille->SetOzMOptions(options);
    const int32_t fixes = (options & AvecCreation) != 0 ? 2 : 1;
    FListeEleve->SetRowCount(std::max(FListeEleve->RowCount(), fixes + 1));
    FListeEleve->SetFixedRows(fixes);
    FListeEleve->SurSuppression = suppression ? TSXSkinListe::TNotification([this](TSXSkinListe*) { ListeEleveSurSuppression(); })
                                              : TSXSkinListe::TNotification();
    if (fantome)
        FListeEleve->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
            TypeAffichageListeEtudiant L;
            if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), true, L))
                return QString();
            return L.Affiche().NomComplet;
        };
    else
        FListeEleve->SurAccederInfoFantome = nullptr;

    IPtr<IRestaurationVisibilite> masque = FListeEleve->SupprimerColonnes(true);
    static constexpr TColonneEleveLectureSeule Connexion[] = {
        {CE::ColEleveMotDePasse, 150, u"SupConstMot_de_passe3"},
        {CE::ColEleveIdentifiantCAS, 140, u"SupConstHintListeIdentifiantCAS"},
        {CE::ColEleveIdentifiantConnexion, 140}};
    static constexpr TColonneEleveLectureSeule Dates[] = {{CE::ColEleveDateEntree, 65}, {CE::ColEleveDateSortie, 65}};
    AjouterColonnes(ColonnesIdentiteEleves());
    AjouterColonnes(Connexion);
    // At a date the students' assignment; over the year, beside promotions, their dates in them.
    if (FBtnALaDate->Checked())
        AjouterColonnes(ColonnesAffectationEleves());
    if (tous && !groupes)
        AjouterColonnes(Dates);
    AjouterColonnes(ColonnesSuiteEleves());
    FListeEleve->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    FListeEleve->setVisible(true);
    MettreAJourColonnesEcran(false);
    // On the creation row the name comes first.
    if (const int32_t nom = FListeEleve->NumeroColonneParNom(NomColonneEleve(CE::ColEleveNom)); nom >= 1)
        grille->DefinirOrdreCreation(nom, 1);
    grille->DefinirOrdreCreation(0, 2);
}

void TFicheAffEleves::MettreAJourColonnesEcran(bool AUniquementLeTri)
{
    const QScopedValueRollback<bool> pose(FPoseColonnes, true);
    MettreAJourColonnesElevesLectureSeule(*FListeEleve, FMonde, AUniquementLeTri, FDispositionEleves, FTableAffichage.get());
    FPanelBtnFamille->hide();
}

void TFicheAffEleves::RemplirComboFamilles()
{
    const QScopedValueRollback<bool> remplissage(FRemplissageCombo, true);
    RemplirComboFamillesEleves(*FCBOrdonnerRubriques, FTabFamilles, FMonde);
}

// ---- selection

void TFicheAffEleves::MettreAJourSelection()
{
    if (!FTableAffichage)
        return;
    FListeEleve->DeselectionnerLignes();
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListeEleve->AjouterSelection(rang);
    MemoriserSelection();
    FListeEleve->Liste()->update();
}

void TFicheAffEleves::MemoriserSelection()
{
    TypeInfosListe& entree = EntreeElevesAffEleves();
    std::vector<uint32_t> eleves = FTableAffichage->GetEtudiantsSelectionnes();
    TEMPLATE_ENSEMBLE<uint32_t> selection;
    selection.AffecterValeurs(eleves);
    entree.Selection = selection;
    if (entree.SelectionParFamille)
        FTableAffichage->RenseignerSelectionFamille(*entree.SelectionParFamille);
    entree.NoElementSelectionne = eleves.empty() ? 0 : FTableAffichage->NumeroPremierEtudiantSelectionne();
}

void TFicheAffEleves::ListeEleveSurSelection()
{
    if (!FTableAffichage)
        return;
    PrendreSelectionSansEntetes<TypeAffichageListeEtudiant>(*FListeEleve, *FTableAffichage);
    MemoriserSelection();
}

void TFicheAffEleves::SelectionnerToutesLesLignes()
{
    if (!FTableAffichage)
        return;
    FListeEleve->DeselectionnerLignes();
    const int32_t n = int32_t(FTableAffichage->NombreArticlesVisibles());
    for (int32_t l = 1; l <= n; ++l)
        FListeEleve->AjouterSelection(uint32_t(l));
    std::vector<uint32_t> lignes;
    for (int32_t i = 1; i <= FListeEleve->NombreLignesSelectionnees(); ++i)
        lignes.push_back(FListeEleve->LigneSelectionnee(i));
    FTableAffichage->SetSelection(lignes);
    FListeEleve->Liste()->update();
}

// ---- requests

bool TFicheAffEleves::ListeEleveSurRequeteCreation()
{
    return !FMonde.Consultation() && FMonde.Droit(TypeDroitListeEtudiants::Modification);
}

bool TFicheAffEleves::ListeEleveSurRequeteSelection(int32_t ARow)
{
    TypeAffichageListeEtudiant L;
    const int32_t rang = RangDeLigne(ARow);
    if (!FTableAffichage || rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
        || L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    TypeEleve lu;
    if (!FMonde.Lignes().Eleve(L.Numero, lu)) {
        const IPtr<IInterface> garde = GardeVie();
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        ActualiserCadre(true);
        return false;
    }
    return true;
}

bool TFicheAffEleves::ListeEleveSurRequeteSuppression(int32_t ARow)
{
    TypeAffichageListeEtudiant L;
    const int32_t rang = RangDeLigne(ARow);
    return FTableAffichage && rang >= 1 && FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
           && L.FNiveauCumul != NiveauEnteteRubrique;
}

void TFicheAffEleves::ListeEleveSurTerminerCreation()
{
    if (FTableAffichage)
        FDateEditAffectation->InitDate(FTableAffichage->DateChoisie());
    ActualiserCadre(true);
}

// Taking the selected students out of the resources shown: from a date, or as if they had
// never been in them. The rows are built again whatever the service did.
void TFicheAffEleves::ListeEleveSurSuppression()
{
    if (!FTableAffichage || FMonde.Consultation() || !FMonde.Droit(TypeDroitListeEtudiants::Modification)
        || GenreListeACote() == TypeGenreListe::GL_Groupe)
        return;
    const IPtr<IInterface> garde = GardeVie();
    TDateTime date = FDateEditAffectation->Date();
    bool aLaDate = FBtnALaDate->Checked();
    const std::vector<uint32_t> eleves = FTableAffichage->GetEtudiantsSelectionnes();
    if (FListeEleve->NombreLignesSelectionnees() == 0 || eleves.empty() || RelationsACote().empty())
        return;
    if (!FMonde.ConfirmerSortie(date, aLaDate))
        return;
    const std::vector<uint32_t> ressources = FTableAffichage->RessourcesSelectionnees();
    TStatut statut = TStatut::Succes();
    FMonde.ExecuterSousAttente([&] {
        statut = aLaDate ? FMonde.SortirElevesALaDate(eleves, date, ressources) : FMonde.RetirerEleves(eleves, ressources);
    });
    if (!statut) {
        QString message = Txt_(u"EcrAffElevesErreurSuppression");
        if (!statut.Message().isEmpty())
            message += QLatin1Char('\n') + statut.Message();
        FMonde.Message(message, QString());
    }
    if (FBtnALaDate->Checked() && aLaDate)
        FDateEditAffectation->InitDate(date);
    ActualiserCadre(true);
    FMonde.MettreAJourListePrimaire(RelationsACote());
}

// ---- sorting, columns

void TFicheAffEleves::ListeEleveSurTrierColonnes(uint8_t ATrisChanges)
{
    (void)TerminerSaisieDynamique(false);
    if (!FTableAffichage)
        return;
    ReporterTriEleves(*FListeEleve, FMonde, ATrisChanges, FTableAffichage.get());
    if (!FPoseColonnes)
        MettreAJourSelection();
}

void TFicheAffEleves::ListeElevesSurTailleColonneChangee(int32_t ANumero)
{
    if (!FPoseColonnes)
        ReporterLargeurColonneEleves(*FListeEleve, FMonde, ANumero);
}

void TFicheAffEleves::ListeElevesColumnMoved()
{
    if (!FPoseColonnes)
        ReporterOrdreColonnesEleves(*FListeEleve, FMonde);
    FPanelBtnFamille->hide();
}

// ---- mouse, buttons and menu

void TFicheAffEleves::ListeEleveMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY, bool ADoubleClic)
{
    if (!FTableAffichage || ABouton != Qt::LeftButton)
        return;
    const IPtr<IInterface> garde = GardeVie();
    if (ChoisirFamilleSurTitreEleves(*FListeEleve, FMonde, AX, AY)) {
        ActualiserCadre(false);
        return;
    }
    if (!ADoubleClic && PloyerOuDeployerRubriqueEleves(*FListeEleve, *FTableAffichage, AX, AY))
        MettreAJourSelection();
}

void TFicheAffEleves::BtnAffectationClick()
{
    FDateEditAffectation->setEnabled(!FBtnTous->Checked());
    ActualiserCadre(false);
}

void TFicheAffEleves::DateEditAffectationChange()
{
    // A date being typed is not one yet.
    if (FDateEditAffectation->Date().Valeur() == 0)
        return;
    ActualiserCadre(false);
}

void TFicheAffEleves::BoutonCumulClick()
{
    const bool enCours = TerminerSaisieDynamique(false);
    if (!BasculerCumul(*FBtnCumul, enCours, FTableAffichage && FTableAffichage->AffichageParCumul(),
                       FSurAffichageCumulRubriques, FMonde))
        return;
    ActualiserCadre(true);
    FListeEleve->Liste()->AfficherLigneSelectionnee();
}

void TFicheAffEleves::BtnFamilleClick()
{
    (void)TerminerSaisieDynamique(false);
    FMonde.ChoisirFamille(FPanelBtnFamille->mapToGlobal(QPoint(0, FPanelBtnFamille->height())));
    ActualiserCadre(true);
}

void TFicheAffEleves::CBOrdonnerRubriquesChange(int32_t AIndex)
{
    if (FRemplissageCombo || AIndex < 0 || size_t(AIndex) >= FTabFamilles.size())
        return;
    FMonde.DefinirIdentFamillePourCumul(FTabFamilles[size_t(AIndex)]);
    ActualiserCadre(true);
}

void TFicheAffEleves::ListeEleveBoutonCleClick()
{
    if (TerminerSaisieDynamique(false))
        return;
    FMonde.PersonnaliserColonnes(*FListeEleve);
    MettreAJourColonnesEcran(false);
    AjusterTailleListe();
}

void TFicheAffEleves::PreparerMenuContextuel()
{
    TSXSkinPopupMenu* menu = FListeEleve->PopupContextuel();
    menu->clear();
    // Nothing while an in-place input was open, nor beside groups.
    if (TerminerSaisieDynamique(false) || GenreListeACote() == TypeGenreListe::GL_Groupe) {
        menu->MenuAdded();
        return;
    }
    QAction* tout = menu->addAction(Txt_(u"SupConstToutSelectionner"));
    QObject::connect(tout, &QAction::triggered, menu, [this] { SelectionnerToutesLesLignes(); });
    QAction* retirer = menu->addAction(Txt_(u"SupConstSupprimer_la_sélection4"));
    retirer->setEnabled(!FMonde.Consultation());
    QObject::connect(retirer, &QAction::triggered, menu, [this] { ListeEleveSurSuppression(); });
    menu->MenuAdded();
}

} // namespace orv

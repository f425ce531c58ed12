#include "screens/listes/matieres/ecran/EcrListeMatiere.h"

#include "business/familles/SelectionFamille.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/CacheImages.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/EnumereListe.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "rules/selection/MatieresSelection.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/matieres/AffichageListeMatiere.h"
#include "screens/listes/matieres/AffichageMatieres.h"
#include "screens/listes/matieres/ecran/InfoColonneOVListeMatiere.h"
#include "screens/listes/matieres/ecran/MondeListeMatieres.h"
#include "screens/planning/traitements/SuppressionsConfirmees.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QLabel>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using Col = TypeColonneMatiere;

constexpr int32_t HauteurLigneListeMatieres = 19;
constexpr int32_t HauteurTitreListeMatieres = 22;
constexpr int32_t EcartTitreListeMatieres = 6;
constexpr int32_t TailleBoutonFamilleMatieres = 15;

TypeInfosListe& EntreeMatieres()
{
    return InfosListes()[size_t(TypeGenreListe::GL_Matiere)];
}

TEMPLATE_ENSEMBLE<uint32_t> EnsembleMatieres(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

Col ColonneMatiereDeNomListe(const QString& ANom)
{
    return ColonneMatiereDeNom(ANom.toLatin1().constData());
}

} // namespace

bool SupprimerMatieresSelectionnees()
{
    const std::vector<uint32_t> matieres = EntreeMatieres().Selection.CopierVersTableau();
    if (matieres.empty() || !SupprimerMatieresAvecConfirmation(DonnerDialoguesApplication(), matieres))
        return false;
    // The list that shows them updates the rows of its selection, which still names them.
    if (const IPtr<IAffichageListeOV> liste = EntreeMatieres().FInfosListe)
        liste->MettreAJourLignes();
    return true;
}

TFichelisteMatiere::TFichelisteMatiere(QWidget* AProprietaire, IMondeListeMatieres& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    DefinirGenreListeCourant(TypeGenreListe::GL_Matiere);

    FPanelTitre = new QWidget(this);
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreMatieres"));
    FTitre = new QLabel(Txt_(u"SupConstMatières2"), FPanelTitre);
    FTitre->setObjectName(QStringLiteral("TitreMatieres"));
    FCBOrdonnerRubriques = FairePossede<TSXbsSkinComboBox>(FPanelTitre).release(); // owned by its panel
    FCBOrdonnerRubriques->setObjectName(QStringLiteral("CBOrdonnerRubriques"));
    FCBOrdonnerRubriques->OnChange = [this] { CBOrdonnerRubriquesChange(); };
    FCBOrdonnerRubriques->hide();

    FListeMatieres = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListeMatieres->setObjectName(QStringLiteral("ListeMatieres"));
    TOzMStringList* grille = FListeMatieres->Liste();
    grille->SetOzMOptions(AvecMultiSelec | AvecModification | AvecCreation | AvecSuppression);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    grille->LibelleCreationCourt = Txt_(u"SupConstNouvelle1");
    grille->LibelleCreationLong = Txt_(u"EcrListeMatiereCliquez");
    FListeMatieres->SetDefaultRowHeight(HauteurLigneListeMatieres);
    FListeMatieres->SetNombreTris(1);
    FListeMatieres->SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));

    FPanelBtnFamille = new QWidget(FListeMatieres);
    FPanelBtnFamille->setObjectName(QStringLiteral("PanelBtnFamille"));
    FPanelBtnFamille->resize(TailleBoutonFamilleMatieres + 2, TailleBoutonFamilleMatieres);
    FBtnFamille = FairePossede<TSXFlatBoutonImage>(FPanelBtnFamille).release(); // owned by its panel
    FBtnFamille->SetGraphic(BandeDeSixCellules(DonnerImageDepuisCache(QStringLiteral("choixFamille"))));
    FBtnFamille->setObjectName(QStringLiteral("BtnFamille"));
    FBtnFamille->resize(TailleBoutonFamilleMatieres, TailleBoutonFamilleMatieres);
    FBtnFamille->OnClick = [this] { BtnFamilleClick(); };
    FPanelBtnFamille->hide();

    FSurAffichageCumulRubriques = FMonde.AffichageParCumul();
    FBtnCumul = FListeMatieres->AjouterUnBouton(Qt::Vertical, 0);
    FBtnCumul->SetGraphic(BandeDeSixCellules(DonnerImageDepuisCache(QStringLiteral("CumulerListe"))));
    FBtnCumul->setObjectName(QStringLiteral("BtnCumul"));
    FBtnCumul->SetGroupIndex(1);
    FBtnCumul->SetAllowAllUp(true);
    FBtnCumul->OnClick = [this] { BoutonCumulClick(); };
    EvaluerBoutonCumul();

    FListeMatieres->SurSelection = [this](TSXSkinListe*) { ListeMatieresSurSelection(); };
    FListeMatieres->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeMatieresSurRequeteSelection(C.Y);
    };
    FListeMatieres->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeMatieresSurRequeteModification(C.X, C.Y);
    };
    FListeMatieres->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) {
        return ListeMatieresSurRequeteCreation();
    };
    FListeMatieres->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) {
        TypeAffichageListeMatiere L;
        return FTableAffichage && FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(C.Y))), false, L)
               && L.FNiveauCumul != NiveauEnteteRubrique;
    };
    FListeMatieres->SurTrierColonnes = [this](TSXSkinListe*, uint8_t) { ListeMatieresSurTrierColonnes(); };
    FListeMatieres->SurTerminerEdition = [this](TOzMStringList*) {
        // An input that went on line after line ends here: the frozen order goes.
        if (FTableAffichage)
            FTableAffichage->SetModeEdition(false);
        MettreAJourSelection(true);
        FListeMatieres->Liste()->AfficherLigneSelectionnee();
    };
    FListeMatieres->SurTerminerCreation = [this](TOzMStringList*) {
        MettreAJourSelection(true);
        return true;
    };
    FListeMatieres->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                       int32_t AY) {
        if (ABouton == Qt::LeftButton) {
            const TListCoord cellule = FListeMatieres->Liste()->MouseCoord(AX, AY);
            ListeMatieresMouseUp(cellule.X, cellule.Y, false);
        }
    };
    FListeMatieres->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        FHintToujours = false;
        return FTableAffichage
                   ? FTableAffichage->GetHint(ANomCol, uint32_t(std::max(0, ALigne)), FHintToujours)
                   : QString();
    };
    // The hint of an owner who left the users base shows even when the name fits.
    FListeMatieres->SurAutoriserHint = [this](TSXSkinListe*, int32_t, const QString&) { return FHintToujours; };
    FListeMatieres->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FListeMatieres->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfos(); };
    FListeMatieres->OnBoutonCleClick = [this](TSXSkinListe*) {
        if (TerminerSaisie())
            return;
        FMonde.PersonnaliserColonnes(*FListeMatieres);
        MettreAJourColonnes();
    };
    FListeMatieres->OnTopLeftChanged = [this](TSXSkinListe*) { FPanelBtnFamille->hide(); };
    FListeMatieres->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) {
        FMonde.ColonnesDeplacees(*FListeMatieres);
        FPanelBtnFamille->hide();
    };
    FListeMatieres->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        FMonde.LargeurColonneChangee(*FListeMatieres, ANumero);
    };
}

TFichelisteMatiere::~TFichelisteMatiere()
{
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeMatieres, nullptr));
    liste.reset();
}

void TFichelisteMatiere::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFichelisteMatiere>(ARegistre, NomClasse, AMonde);
}

// The screen stays while one of its handlers runs (a box processes pending events, in which the
// display may drop its last reference to it).
IPtr<IAffichageListeOV> TFichelisteMatiere::GardeVie()
{
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this));
}

bool TFichelisteMatiere::TerminerSaisie()
{
    return TerminerSaisieDynamique(false);
}

int32_t TFichelisteMatiere::LignesFixes() const
{
    return FListeMatieres->Liste()->FixedRows();
}

int32_t TFichelisteMatiere::RangDeLigne(int32_t ARow) const
{
    return ARow - LignesFixes() + 1;
}

// ---- building

void TFichelisteMatiere::InitialiserListe()
{
    FSurRafraichissement = true;
    if (!FTableAffichage) {
        FContexteTable = FairePossede<TContexteAffichageListeMatiere>(FMonde.Matieres());
        FMonde.RenseignerContexteTable(*FContexteTable);
        CompleterContexteAffichageListeMatiere(*FContexteTable);
        FTableAffichage =
            FairePossede<TAffichageListeMatiere>(FMonde.ColonneTri(), FMonde.ColonnesVisibles(), *FContexteTable);
    }
    EvaluerBoutonCumul();
    CreerColonnes();
    FListeMatieres->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), LignesFixes());
    FSurRafraichissement = false;
    MettreAJourSelection(false);
    RemplirComboRubriques();
}

void TFichelisteMatiere::AjouterColonne(TypeColonneMatiere AGenre, int32_t ALargeur, const QString& AHint, bool AEditable)
{
    TypeInfosColonne infos;
    infos.Liste = TypeEnumereListe::ListeAffichageMatiere;
    infos.NomColonne = QString::fromLatin1(NomColonneMatiere(AGenre));
    // The catalogue's titles of the column, in the current language.
    (void)TitresColonneParNom(infos.NomColonne, infos);
    FListeMatieres->AjouterColonne(FairePossede<TInfoColonneOVListeMatiere>(TParametresColonneListeMatiere{
        *FTableAffichage, *FListeMatieres, FMonde, FPanelBtnFamille, AGenre, infos, ALargeur, AHint, AEditable}));
}

void TFichelisteMatiere::CreerColonnes()
{
    // The session access decides, at each set-up, the creation row and the deletion.
    const bool consultation = FMonde.Acces() == TypeAcces::Consultation;
    const bool suppression = !consultation && FMonde.Droit(TypeDroitListeMatiere::Suppression);
    TOzMStringList* grille = FListeMatieres->Liste();
    TOzMOptions options = grille->OzMOptions() & ~(AvecCreation | AvecSuppression);
    if (!consultation)
        options |= AvecCreation;
    if (suppression)
        options |= AvecSuppression;
    grille->SetOzMOptions(options);
    FListeMatieres->SetFixedRows(consultation ? 1 : 2);
    if (suppression)
        FListeMatieres->SurSuppression = [this](TSXSkinListe*) { ListeMatieresSurSuppression(); };
    else
        FListeMatieres->SurSuppression = nullptr;
    if (consultation)
        FListeMatieres->SurAccederInfoFantome = nullptr;
    else
        FListeMatieres->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            TypeAffichageListeMatiere L;
            if (!FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L) || L.Numero == 0)
                return {};
            const QString nom = DonnerNomMatiereSelonParametres(FMonde.Matieres(), L.Numero, TypeGenreAffichage::GA_Liste);
            return nom.isEmpty() ? L.Matiere.Libelle : nom;
        };

    IPtr<IRestaurationVisibilite> masque = FListeMatieres->SupprimerColonnes(true);
    const bool edite = !consultation;
    const auto t = [](const char16_t* ACle) { return Txt_(ACle); };
    const QString hintFamille =
        consultation ? QString() : t(u"EcrMatiereHintFamilleMatiere1") + QLatin1Char(' ') + t(u"EcrMatiereHintFamilleMatiere2");
    AjouterColonne(Col::ColMatiereCouleur, 30, QString(), edite);
    AjouterColonne(Col::ColMatiereCode, 96, QString(), edite);
    AjouterColonne(Col::ColMatiereLibelle, 140, QString(), edite);
    AjouterColonne(Col::ColMatiereIdentifiant, 140,
                   QString(t(u"SupConstHintListeIdentifiant")).replace(QStringLiteral("%s"), t(u"SupConstMatiereMin")),
                   false);
    AjouterColonne(Col::ColMatiereFamille, 50, hintFamille, edite);
    AjouterColonne(Col::ColMatiereImprimable, 42, t(u"EcrMatiereHintMatiereImprimable"), edite);
    if (FMonde.AvecCoefficients())
        AjouterColonne(Col::ColMatiereCoeff, 250, t(u"EcrMatiereHintMatiereCoeff"), edite);
    AjouterColonne(Col::ColMatiereMHJ, 50, t(u"EcrMatiereHintMHJour1") + QStringLiteral(" : ") + t(u"EcrMatiereHintMHJour2"),
                   edite);
    AjouterColonne(Col::ColMatiereMHH, 50,
                   t(u"EcrMatiereHintMHHebdo1") + QStringLiteral(" : ") + t(u"EcrMatiereHintMHHebdo2"), edite);
    AjouterColonne(Col::ColMatiereLibelleLong, 250, QString(), edite);
    AjouterColonne(Col::ColMatiereProprietaire, 250, t(u"EcrListeMatiereHintProprietaire"), edite);
    AjouterColonne(Col::ColMatiereProfil, 250, t(u"EcrListeMatiereHintProfilUtilisation"), false);
    AjouterColonne(Col::ColMatiereVisible, 42, t(u"EcrMatiereHintColMatVisible"), true);
    AjouterColonne(Col::ColMatierePubliable, 42, t(u"EcrMatiereHintColMatierePublie"), edite);
    FListeMatieres->DefinirColonneTri(1, QString::fromLatin1(NomColonneMatiere(FMonde.ColonneTri())));
    MettreAJourColonnes();
}

void TFichelisteMatiere::MettreAJourColonnes()
{
    FMonde.AppliquerColonnes(*FListeMatieres);
    TOzMStringList* grille = FListeMatieres->Liste();
    // A sort column the user hid gives way to the name.
    if (!grille->ColonneAfficheeParNom(QString::fromLatin1(NomColonneMatiere(FMonde.ColonneTri())))) {
        FMonde.DefinirColonneTri(Col::ColMatiereLibelle);
        FListeMatieres->DefinirColonneTri(1, QString::fromLatin1(NomColonneMatiere(Col::ColMatiereLibelle)));
    }
    std::vector<QString> affichees;
    for (int32_t c = 1; c < NombreColonnesMatiere; ++c) {
        const QString nom = QString::fromLatin1(NomColonneMatiere(TypeColonneMatiere(c)));
        if (grille->ColonneAfficheeParNom(nom))
            affichees.push_back(nom);
    }
    FMonde.ReparerTriImpression(affichees);
    if (FTableAffichage) {
        if (FTableAffichage->ColTri() != FMonde.ColonneTri())
            FTableAffichage->SetColTri(FMonde.ColonneTri());
        FTableAffichage->SetColMatieresVisibles(FMonde.ColonnesVisibles());
    }
    // The creation row: the name first, then the code when it is shown and mandatory.
    const auto numero = [grille](Col AColonne) {
        for (int32_t n = 1; n <= grille->TotalColCount(); ++n)
            if (grille->NomColonne(n) == QLatin1String(NomColonneMatiere(AColonne)))
                return n;
        return 0;
    };
    const bool codeObligatoire =
        grille->ColonneAfficheeParNom(QString::fromLatin1(NomColonneMatiere(Col::ColMatiereCode)))
        && !FMonde.CodeMatiereFacultatif();
    grille->DefinirOrdreCreation(numero(Col::ColMatiereLibelle), 1);
    grille->DefinirOrdreCreation(codeObligatoire ? numero(Col::ColMatiereCode) : 0, 2);
    grille->DefinirOrdreCreation(0, 3);
    FPanelBtnFamille->hide();
}

void TFichelisteMatiere::EvaluerBoutonCumul()
{
    const bool actif = !FMonde.FamillesMatieres().empty();
    FBtnCumul->setEnabled(actif);
    if (!actif && FSurAffichageCumulRubriques) {
        FSurAffichageCumulRubriques = false;
        FMonde.DefinirAffichageParCumul(false);
    }
    FBtnCumul->SetDown(actif && FSurAffichageCumulRubriques);
    FBtnCumul->setToolTip(Txt_(FBtnCumul->Down() ? u"EcrListeAffichageParListeSimple"
                                                  : u"EcrListeAffichageParCumulRubrique"));
}

void TFichelisteMatiere::RemplirComboRubriques()
{
    const std::vector<TFamilleMatiereListe> familles = FMonde.FamillesMatieres();
    FTabFamilles.clear();
    FCBOrdonnerRubriques->blockSignals(true);
    FCBOrdonnerRubriques->clear();
    const uint32_t ident = FMonde.IdentFamillePourCumul();
    int32_t choisi = -1;
    for (const TFamilleMatiereListe& f : familles) {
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

void TFichelisteMatiere::ActualiserListeMatieres(bool AGererSelection)
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    FSurRafraichissement = true;
    EvaluerBoutonCumul();
    RemplirComboRubriques();
    FTableAffichage->Initialiser(FMonde.IdentFamillePourCumul(), FMonde.RangFamilleCourante(),
                                 FSurAffichageCumulRubriques, false);
    FListeMatieres->DeselectionnerLignes();
    TypeInfosListe& entree = EntreeMatieres();
    FTableAffichage->SetSelectionSelonRelationFamille(entree.SelectionParFamille.get(),
                                                      entree.Selection.CopierVersTableau(), true);
    FListeMatieres->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), LignesFixes());
    FSurRafraichissement = false;
    MettreAJourSelection(AGererSelection);
}

void TFichelisteMatiere::MettreAJourLignes()
{
    MettreAJourLignesDe(EntreeMatieres().Selection.CopierVersTableau(), true);
}

void TFichelisteMatiere::MettreAJourLignesDe(const std::vector<uint32_t>& AMatieres, bool AActualiserSelection)
{
    if (!FTableAffichage)
        return;
    FTableAffichage->MettreAJourLignes(AMatieres);
    FListeMatieres->DeselectionnerLignes();
    FListeMatieres->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), LignesFixes());
    MettreAJourSelection(AActualiserSelection);
}

void TFichelisteMatiere::RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect)
{
    setGeometry(ARect);
    FPanelTitre->setGeometry(0, 0, ARect.width(), HauteurTitreListeMatieres);
    FTitre->setGeometry(0, 0, ARect.width() / 2, HauteurTitreListeMatieres);
    FCBOrdonnerRubriques->setGeometry(ARect.width() / 2, 0, ARect.width() / 2, HauteurTitreListeMatieres);
    FListeMatieres->setGeometry(0, HauteurTitreListeMatieres + EcartTitreListeMatieres, ARect.width(),
                                std::max(0, ARect.height() - HauteurTitreListeMatieres - EcartTitreListeMatieres));
}

TEMPLATE_ENSEMBLE<uint32_t> TFichelisteMatiere::GetSelection()
{
    if (!FTableAffichage)
        return {};
    FTableAffichage->MettreAJourLignes(FTableAffichage->GetMatieresSelectionnees());
    return EnsembleMatieres(FTableAffichage->GetMatieresSelectionnees());
}

void TFichelisteMatiere::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> matieres = ASelection.CopierVersTableau();
    FTableAffichage->MettreAJourLignes(matieres);
    FTableAffichage->SetSelectionSelonMatieres(matieres);
    FListeMatieres->DeselectionnerLignes();
    FListeMatieres->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), LignesFixes());
    MettreAJourSelection(false);
}

void TFichelisteMatiere::ToutSelectionner()
{
    if (!FTableAffichage)
        return;
    FListeMatieres->DeselectionnerLignes();
    for (uint32_t r = 1; r <= FTableAffichage->NombreArticlesVisibles(); ++r)
        FListeMatieres->AjouterSelection(r);
    ListeMatieresSurSelection();
    FListeMatieres->Liste()->update();
}

void TFichelisteMatiere::CreerDefautPopupListe()
{
    FListeMatieres->AjouterMenuGeneral({1, 3, 9, 34, 40});
}

std::vector<uint32_t> TFichelisteMatiere::GetSelectionTriee()
{
    std::vector<uint32_t> r;
    if (!FTableAffichage)
        return r;
    for (uint32_t rang : FTableAffichage->GetSelection())
        r.push_back(FTableAffichage->NumeroDuRang(rang));
    return r;
}

// ---- selection

void TFichelisteMatiere::MettreAJourSelection(bool AGererSelection)
{
    if (!FTableAffichage)
        return;
    FListeMatieres->DeselectionnerLignes();
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListeMatieres->AjouterSelection(rang);
    FListeMatieres->Liste()->update();
    if (AGererSelection)
        PublierSelection();
}

void TFichelisteMatiere::PublierSelection()
{
    TypeInfosListe& entree = EntreeMatieres();
    entree.Selection = EnsembleMatieres(FTableAffichage->GetMatieresSelectionnees());
    if (!entree.SelectionParFamille)
        entree.SelectionParFamille = CreerSelectionFamille();
    FTableAffichage->RenseignerSelectionFamille(*entree.SelectionParFamille);
    entree.NoElementSelectionne = FTableAffichage->NumeroPremiereMatiereSelectionnee();
    // The subject table's cursor follows the first selected subject.
    if (entree.NoElementSelectionne != 0)
        FMonde.Matieres().Base.XiMatiere()->_Courant()->Acceder(entree.NoElementSelectionne);
    AfficherInfos();
    FMonde.RafraichirAffichageCourant(false);
}

void TFichelisteMatiere::ListeMatieresSurSelection()
{
    if (FSurRafraichissement || !FTableAffichage)
        return;
    std::vector<uint32_t> lignes;
    std::vector<uint32_t> rubriques;
    for (int32_t i = 1; i <= FListeMatieres->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = FListeMatieres->LigneSelectionnee(i);
        TypeAffichageListeMatiere L;
        if (FTableAffichage->GetElementDeRang(ligne, false, L) && L.FNiveauCumul == NiveauEnteteRubrique)
            rubriques.push_back(ligne);
        else
            lignes.push_back(ligne);
    }
    for (uint32_t l : rubriques)
        FListeMatieres->EnleverSelection(l);
    FTableAffichage->SetSelection(lignes);
    PublierSelection();
}

bool TFichelisteMatiere::ListeMatieresSurRequeteSelection(int32_t ARow)
{
    TypeAffichageListeMatiere L;
    if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L))
        return true;
    if (L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    if (L.Numero != 0 && !FMonde.Matieres().Base.XiMatiere()->Existe(L.Numero)) {
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return false;
    }
    return true;
}

bool TFichelisteMatiere::ListeMatieresSurRequeteModification(int32_t ACol, int32_t ARow)
{
    TOzMStringList* grille = FListeMatieres->Liste();
    const auto* colonne =
        dynamic_cast<const TInfoColonneOVListeMatiere*>(grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)));
    TypeAffichageListeMatiere L;
    if (FTableAffichage && FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L)
        && L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    // The eye is the user's own display: open in consultation too.
    if (colonne && colonne->Genre() == Col::ColMatiereVisible)
        return true;
    return FMonde.Acces() != TypeAcces::Consultation && FMonde.Droit(TypeDroitListeMatiere::Modification);
}

bool TFichelisteMatiere::ListeMatieresSurRequeteCreation()
{
    return FMonde.Acces() != TypeAcces::Consultation && FMonde.Droit(TypeDroitListeMatiere::Creation);
}

void TFichelisteMatiere::ListeMatieresSurSuppression()
{
    if (!FTableAffichage || FMonde.Acces() == TypeAcces::Consultation || !FMonde.Droit(TypeDroitListeMatiere::Suppression))
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const std::vector<uint32_t> matieres = FTableAffichage->GetMatieresSelectionnees();
    if (matieres.empty())
        return;
    if (FMonde.SupprimerMatieres(matieres))
        MettreAJourLignesDe(matieres, true);
}

void TFichelisteMatiere::ListeMatieresSurTrierColonnes()
{
    (void)TerminerSaisie();
    if (FSurRafraichissement || !FTableAffichage)
        return;
    const Col colonne = ColonneMatiereDeNomListe(FListeMatieres->NomColonneTri(1));
    if (colonne == Col::ColMatiereBidon)
        return;
    FTableAffichage->SetColTri(colonne);
    FMonde.DefinirColonneTri(colonne);
    MettreAJourSelection(false);
}

// ---- mouse and buttons

void TFichelisteMatiere::ListeMatieresMouseUp(int32_t ACol, int32_t ARow, bool ADoubleClic)
{
    TBaseXiOV& base = FMonde.Matieres().Base;
    const std::vector<uint32_t> selection = EntreeMatieres().Selection.CopierVersTableau();
    for (uint32_t m : selection)
        if (!base.XiMatiere()->Existe(m)) {
            if (selection.size() == 1)
                FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
            MettreAJourLignesDe(selection, true);
            return;
        }
    // The family column's title: the family pop-up under it, the cells' hints off meanwhile;
    // it opens even while nothing is selected.
    TOzMStringList* grille = FListeMatieres->Liste();
    const auto* colonne = ACol >= 0 ? dynamic_cast<const TInfoColonneOVListeMatiere*>(
                                          grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)))
                                    : nullptr;
    if (ARow == 0 && colonne && colonne->Genre() == Col::ColMatiereFamille) {
        const bool hints = grille->ShowOzMHint;
        grille->ShowOzMHint = false;
        const QRect titre = grille->CellRect(ACol, 0);
        FMonde.ChoisirFamilleDansPopUp(grille->mapToGlobal(titre.bottomLeft()), FMonde.Acces() != TypeAcces::Consultation);
        grille->ShowOzMHint = hints;
        ActualiserListeMatieres(true);
        return;
    }
    if (ADoubleClic || !FTableAffichage)
        return;
    TypeAffichageListeMatiere L;
    if (FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L)
        && L.FNiveauCumul == NiveauEnteteRubrique) {
        FTableAffichage->PloyerOuDeployerLaRubriqueNumero(L.FNumeroRubrique, !L.FRubriqueDeployee);
        FListeMatieres->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), LignesFixes());
        MettreAJourSelection(true);
    }
}

void TFichelisteMatiere::BoutonCumulClick()
{
    if (TerminerSaisie()) {
        FBtnCumul->SetDown(FSurAffichageCumulRubriques);
        return;
    }
    FSurAffichageCumulRubriques = !(FTableAffichage ? FTableAffichage->AffichageParCumul() : FSurAffichageCumulRubriques);
    FMonde.DefinirAffichageParCumul(FSurAffichageCumulRubriques);
    FBtnCumul->SetDown(FSurAffichageCumulRubriques);
    FBtnCumul->setToolTip(Txt_(FSurAffichageCumulRubriques ? u"EcrListeAffichageParListeSimple"
                                                           : u"EcrListeAffichageParCumulRubrique"));
    ActualiserListeMatieres(true);
    FListeMatieres->Liste()->AfficherLigneSelectionnee();
}

void TFichelisteMatiere::CBOrdonnerRubriquesChange()
{
    const int32_t i = FCBOrdonnerRubriques->currentIndex();
    const std::vector<TFamilleMatiereListe> familles = FMonde.FamillesMatieres();
    if (i < 0 || size_t(i) >= familles.size())
        return;
    FMonde.DefinirIdentFamillePourCumul(familles[size_t(i)].Ident);
    ActualiserListeMatieres(true);
}

void TFichelisteMatiere::BtnFamilleClick()
{
    if (TerminerSaisie())
        return;
    FMonde.ChoisirFamilleDansPopUp(FPanelBtnFamille->mapToGlobal(QPoint(0, FPanelBtnFamille->height())),
                                   FMonde.Acces() != TypeAcces::Consultation);
    ActualiserListeMatieres(true);
}

QString TFichelisteMatiere::TexteCompteur()
{
    return QString::number(NombreMatieres(FMonde.Matieres(), 2)) + QStringLiteral(" / ")
           + QString::number(NombreMatieres(FMonde.Matieres(), 1));
}

void TFichelisteMatiere::AfficherInfos()
{
    if (!FTableAffichage)
        return;
    FListeMatieres->LibelleSelection().SetCaption(QString::number(FTableAffichage->NombreMatieresSelectionnees()));
    FListeMatieres->LibelleExtraction().SetCaption(TexteCompteur());
    FTitre->setText(FSurAffichageCumulRubriques ? Txt_(u"EcrListeMatiereTitreOrdonneesPar") : Txt_(u"SupConstMatières2"));
    FCBOrdonnerRubriques->setVisible(FSurAffichageCumulRubriques);
}

} // namespace orv

#include "screens/listes/salles/ecran/EcrListeSalle.h"

#include "controls/boutons/PanelBoutonImage.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "business/parcours/Parcours.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "presentation/cellules/TitreColonneLargeur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/colonnes/MondeColonnesRessource.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/InfoColonneOVListeSalle.h"
#include "screens/listes/salles/ecran/MondeListeSalle.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"

#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <utility>

namespace orv {

using CS = TypeColonneSalle;

namespace {

constexpr int32_t HauteurTitreListeSalle = 27;
constexpr int32_t EcartTitreListeSalle = 6;
constexpr int32_t HauteurLigneListeSalle = 19;

TypeInfosListe& EntreeSalles()
{
    return SelectionsDesListes()[size_t(TypeGenreListe::GL_Salle)];
}

std::vector<uint32_t> VersVecteur(const TEMPLATE_ENSEMBLE<uint32_t>& AEnsemble)
{
    return AEnsemble.CopierVersTableau();
}

TEMPLATE_ENSEMBLE<uint32_t> VersEnsemble(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

} // namespace

std::vector<TypeColonneSalle> ColonnesSallesVisibles(IMondeListeSalle& AMonde)
{
    std::vector<TypeColonneSalle> r;
    TCatalogueColonnes* catalogue = AMonde.Catalogue();
    for (size_t c = 1; c < TColonnesListe<TypeColonneSalle>::Nombre; ++c)
        if (!catalogue
            || catalogue->ChercherInfosColonneVisible(TypeEnumereListe::ListeAffichageSalle,
                                                      NomColonneSalle(TypeColonneSalle(c))))
            r.push_back(TypeColonneSalle(c));
    return r;
}

TFicheListeSalle::TFicheListeSalle(QWidget* AProprietaire, IMondeListeSalle& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelTitre = new QWidget(this);
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreSalles"));
    FTitre = new QLabel(Txt_(u"SupConstSalles1"), FPanelTitre);
    FCBOrdonnerRubriques = new QComboBox(FPanelTitre);
    FCBOrdonnerRubriques->setObjectName(QStringLiteral("CBOrdonnerRubriques"));
    FCBOrdonnerRubriques->hide();
    QObject::connect(FCBOrdonnerRubriques, &QComboBox::currentIndexChanged, this,
                     [this](int AIndex) { CBOrdonnerRubriquesChange(AIndex); });

    FListeSalles = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListeSalles->setObjectName(QStringLiteral("ListeSalles"));
    TOzMStringList* grille = FListeSalles->Liste();
    grille->SetOzMOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    grille->LibelleCreationCourt = Txt_(u"SupConstNouvelle1");
    grille->LibelleCreationLong = Txt_(u"EcrListeSalleCliquez");
    FListeSalles->SetDefaultRowHeight(HauteurLigneListeSalle);
    FListeSalles->SetNombreTris(1);
    FListeSalles->SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));

    FPanelBtnFamille = CreerPanelBoutonImage(FListeSalles, QStringLiteral("PanelBtnFamille"), DonnerImageDepuisCache(QStringLiteral("choixFamille")), [this] { BtnFamilleClick(); });
    FPanelBtnOccupationAnnuelle = CreerPanelBoutonImage(FListeSalles, QStringLiteral("PanelBtnOccupationAnnuelle"), DonnerImageDepuisCache(QStringLiteral("choixFamille")), [this] {
        FMonde.ChoisirOccupation(FPanelBtnOccupationAnnuelle->mapToGlobal(QPoint(0, FPanelBtnOccupationAnnuelle->height())));
    });
    FPanelBtnOccupationPeriode = CreerPanelBoutonImage(FListeSalles, QStringLiteral("PanelBtnOccupationPeriode"), DonnerImageDepuisCache(QStringLiteral("choixFamille")), [this] {
        FMonde.ChoisirOccupation(FPanelBtnOccupationPeriode->mapToGlobal(QPoint(0, FPanelBtnOccupationPeriode->height())));
    });

    FSurAffichageCumulRubriques = FMonde.AffichageParCumul();
    DefinirGenreListeCourant(TypeGenreListe::GL_Salle);
    FBtnCumul = FListeSalles->AjouterUnBouton(Qt::Vertical, 0);
    FBtnCumul->SetGraphic(BandeDeSixCellules(DonnerImageDepuisCache(QStringLiteral("CumulerListe"))));
    FBtnCumul->setObjectName(QStringLiteral("BtnCumul"));
    FBtnCumul->SetGroupIndex(1);
    FBtnCumul->SetAllowAllUp(true);
    FBtnCumul->OnClick = [this] { BoutonCumulClick(); };
    EvaluerBoutonCumul();

    // The list's events.
    FListeSalles->SurSelection = [this](TSXSkinListe*) { ListeSallesSurSelection(); };
    FListeSalles->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return ListeSallesSurRequeteCreation(); };
    FListeSalles->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeSallesSurRequeteModification(C.X, C.Y);
    };
    FListeSalles->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeSallesSurRequeteSelection(C.Y);
    };
    FListeSalles->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeSallesSurRequeteSuppression(C.Y);
    };
    FListeSalles->SurTrierColonnes = [this](TSXSkinListe*, uint8_t) { ListeSallesSurTrierColonnes(); };
    FListeSalles->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        ListeSallesSurTailleColonneChangee(ANumero);
    };
    FListeSalles->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { ListeSallesColumnMoved(); };
    FListeSalles->OnPreTopLeftChanged = [this](TSXSkinListe*, const TListCoord&, const TListCoord&) { MasquerPanels(); };
    FListeSalles->OnTopLeftChanged = [this](TSXSkinListe*) { FListeSalles->Liste()->viewport()->update(); };
    FListeSalles->SurTerminerEdition = [this](TOzMStringList*) {
        MettreAJourSelection(true);
        FListeSalles->Liste()->AfficherLigneSelectionnee();
    };
    FListeSalles->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                     int32_t AY) { ListeSallesMouseUp(ABouton, AX, AY, false); };
    FListeSalles->SurAccederHint = [this](TSXSkinListe*, int32_t AColonne, int32_t ALigne, QString& ANomCol, int32_t&) {
        return ListeSallesSurAccederHint(FListeSalles->ColonneGrilleDuHint(AColonne), FListeSalles->LigneGrilleDuHint(ALigne), ANomCol);
    };
    FListeSalles->SurAutoriserHint = [this](TSXSkinListe*, int32_t ALigne, const QString& ANomCol) {
        if (!FTableAffichage)
            return false;
        int32_t marge = 0;
        bool toujours = false;
        const QString hint = FTableAffichage->GetHint(ANomCol, uint32_t(std::max(0, ALigne)), marge, toujours);
        if (hint.isEmpty())
            return false;
        if (toujours)
            return true;
        const int32_t numero = FListeSalles->NumeroColonneParNom(ANomCol);
        return FListeSalles->LargeurColonne(numero) - 4 < FListeSalles->fontMetrics().horizontalAdvance(hint) + marge;
    };
    FListeSalles->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FListeSalles->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfosListeSalles(); };
    FListeSalles->OnBoutonCleClick = [this](TSXSkinListe*) { SButtonEditerColonnesSallesClick(); };
    FListeSalles->OnBoutonDeploiementClick = [this](TSXSkinListe*) { ListeSallesBoutonDeploiementClick(); };
    FListeSalles->SetAvecBouton(TBoutonListe::Deploiement, true);
    FMonde.DefinirListe(FListeSalles);
}

TFicheListeSalle::~TFicheListeSalle()
{
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    FMonde.DefinirListe(nullptr);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeSalles, nullptr));
    liste.reset();
}

void TFicheListeSalle::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeSalle>(ARegistre, NomClasse, AMonde);
}

// The screen stays while one of its handlers runs: a dialog processes the pending events, in
// which the display may drop its last reference to it.
IPtr<IAffichageListeOV> TFicheListeSalle::GardeVie()
{
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this));
}

bool TFicheListeSalle::EnConsultation()
{
    return FMonde.Colonnes().Consultation();
}

int32_t TFicheListeSalle::RangDeLigne(int32_t ARow) const
{
    return ARow - FListeSalles->Liste()->FixedRows() + 1;
}

TInfoColonneOVListeSalle* TFicheListeSalle::ColonneAffichee(int32_t ACol) const
{
    TOzMStringList* grille = FListeSalles->Liste();
    return dynamic_cast<TInfoColonneOVListeSalle*>(grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)));
}

bool TFicheListeSalle::TerminerSaisie()
{
    return TerminerSaisieDynamique(false);
}

void TFicheListeSalle::EvaluerBoutonCumul()
{
    const bool actif = !FMonde.FamillesDeSalles().empty();
    FBtnCumul->setEnabled(actif);
    if (!actif && FSurAffichageCumulRubriques) {
        FSurAffichageCumulRubriques = false;
        FMonde.DefinirAffichageParCumul(false);
    }
    FBtnCumul->SetDown(actif && FSurAffichageCumulRubriques);
    FBtnCumul->setToolTip(Txt_(FBtnCumul->Down() ? u"EcrListeAffichageParListeSimple"
                                                  : u"EcrListeAffichageParCumulRubrique"));
}

void TFicheListeSalle::MasquerPanels()
{
    for (QWidget* p : {FPanelBtnFamille, FPanelBtnOccupationAnnuelle, FPanelBtnOccupationPeriode})
        p->hide();
}

// ---- building

void TFicheListeSalle::InitialiserListe()
{
    if (!FTableAffichage) {
        FContexteTable = FairePossede<TContexteListesRessources>(FMonde.ContexteTable());
        TEnsembleColonnesLignes visibles;
        for (TypeColonneSalle c : ColonnesSallesVisibles(FMonde))
            visibles.Inclure(c);
        FTableAffichage = FairePossede<TAffichageListeSalle>(FMonde.ColonneTri(), visibles, *FContexteTable);
    }
    FListeSalles->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    CreerColonnes();
}

void TFicheListeSalle::AjouterColonne(TypeColonneSalle AGenre, int32_t ALargeur, const QString& AHint, bool AEditable)
{
    auto colonne = FairePossede<TInfoColonneOVListeSalle>(TParametresColonneListeSalle{
        *FTableAffichage, *FListeSalles, FMonde, AGenre, ALargeur, AHint, AEditable, FPanelBtnFamille,
        FPanelBtnOccupationAnnuelle, FPanelBtnOccupationPeriode});
    FListeSalles->AjouterColonne(std::move(colonne));
}

void TFicheListeSalle::CreerColonnes()
{
    const QString hintOcc = FMonde.HintOccupation();
    TOzMStringList* grille = FListeSalles->Liste();
    const bool consultation = EnConsultation();
    TOzMOptions options = grille->OzMOptions() | AvecCreation | AvecSuppression;
    const bool grilleOzm = FMonde.IdentifiantAffichage(2) == QLatin1String("GRILLEOZMNG");
    const bool suppression = grilleOzm || FMonde.Droit(TypeDroitListeSalle::Suppression);
    if (!suppression || (consultation && !grilleOzm))
        options &= ~AvecSuppression;
    if (consultation)
        options &= ~AvecCreation;
    grille->SetOzMOptions(options);
    // Without the creation row the list has one title row.
    const int32_t fixes = consultation ? 1 : 2;
    if (FListeSalles->FixedRows() != fixes) {
        FListeSalles->SetRowCount(std::max(FListeSalles->RowCount(), fixes + 1));
        FListeSalles->SetFixedRows(fixes);
        FListeSalles->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    }
    FListeSalles->SurSuppression = (options & AvecSuppression) != 0
                                       ? TSXSkinListe::TNotification([this](TSXSkinListe*) { ListeSallesSurSuppression(); })
                                       : TSXSkinListe::TNotification();
    if (consultation && !grilleOzm)
        FListeSalles->SurAccederInfoFantome = nullptr;
    else
        FListeSalles->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
            TypeAffichageListeSalle L;
            if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L))
                return QString();
            const QString nom = FMonde.NomSalleSelonLibelles(L.Numero);
            return nom.isEmpty() ? L.Salle.Nom : nom;
        };

    IPtr<IRestaurationVisibilite> masque = FListeSalles->SupprimerColonnes(true);
    // In consultation only the visibility and publication columns stay editable.
    const auto editable = [consultation](TypeColonneSalle AColonne) {
        return !consultation || AColonne == CS::ColSalleVisible || AColonne == CS::ColSallePubliable;
    };
    const auto t = [](const char16_t* ACle) { return Txt_(ACle); };
    AjouterColonne(CS::ColSalleCode, 62, QString(), editable(CS::ColSalleCode));
    AjouterColonne(CS::ColSalleNom, 92, QString(), editable(CS::ColSalleNom));
    AjouterColonne(CS::ColSalleIdentifiant, 62, t(u"SupConstHintListeIdentifiant").replace(QStringLiteral("%s"), t(u"SupConstSalle")),
                   false);
    AjouterColonne(CS::ColSalleLibelleLong, 250, QString(), editable(CS::ColSalleLibelleLong));
    if (FMonde.SitesAffiches())
        AjouterColonne(CS::ColSalleSite, 92, t(u"EcrSalleHintSite"), editable(CS::ColSalleSite));
    AjouterColonne(CS::ColSalleFamille, 92, t(u"EcrSalleHintFamille"), editable(CS::ColSalleFamille));
    AjouterColonne(CS::ColSalleEff, 42, t(u"EcrSalleHintEffectif"), editable(CS::ColSalleEff));
    AjouterColonne(CS::ColSalleNb, 42, t(u"EcrSalleHintNBSalle1") + QLatin1Char(' ') + t(u"EcrSalleHintNBSalle2"),
                   editable(CS::ColSalleNb));
    AjouterColonne(CS::ColSalleOccAnnuelle, 42, hintOcc, false);
    AjouterColonne(CS::ColSalleOccPeriode, 42, hintOcc, false);
    AjouterColonne(CS::ColSalleAcces, 45, t(u"EcrSalleHintProprietaire"), editable(CS::ColSalleAcces));
    AjouterColonne(CS::ColSalleProfil, 250, t(u"EcrListeSalleHintProfilUtilisation"), false);
    AjouterColonne(CS::ColSalleVisible, 42, t(u"EcrSalleHintColProfVisible"), true);
    AjouterColonne(CS::ColSallePubliable, 42, t(u"EcrProfesseurHintColProfPublie"), true);
    AjouterColonne(CS::ColSalleEmailResp, 92, t(u"EcrSalleHintEmailResponsable"), editable(CS::ColSalleEmailResp));
    AjouterColonne(CS::ColSalleAccessibleALaReservation, 92,
                   QStringLiteral("Salle accessible aux demandes de réservation faites depuis l'Espace web"),
                   editable(CS::ColSalleAccessibleALaReservation));
    AjouterColonne(CS::ColSalleDocumentJoint, 92, QString(), editable(CS::ColSalleDocumentJoint));
    // The name is typed first on the creation row, and alone.
    grille->DefinirOrdreCreation(2, 1);
    grille->DefinirOrdreCreation(0, 3);
    MettreAJourColonnesSalles(false);
    MettreAJourBoutonDeploiement();
}

void TFicheListeSalle::MettreAJourColonnesSalles(bool AUniquementLeTri)
{
    TCatalogueColonnes* catalogue = FMonde.Catalogue();
    const QString nomTri = NomColonneSalle(FMonde.ColonneTri());
    QString tri = nomTri;
    if (catalogue && !AUniquementLeTri) {
        TListeSkinneeCatalogue controle(*FListeSalles);
        tri = AppliquerCatalogueColonnes(*catalogue, controle, TypeEnumereListe::ListeAffichageSalle,
                                         TypeGenreResolution(FMonde.ClasseResolution()), nomTri,
                                         NomColonneSalle(CS::ColSalleNom));
    } else if (FListeSalles->NumeroColonneParNom(nomTri) < 1
               || !TListeSkinneeCatalogue(*FListeSalles).ColonneAfficheeParNom(nomTri)) {
        tri = NomColonneSalle(CS::ColSalleNom);
    }
    TypeColonneSalle colonne = CS::ColSalleNom;
    (void)ColonneSalleDeNom(tri, colonne);
    if (colonne != FMonde.ColonneTri())
        FMonde.DefinirColonneTri(colonne);
    std::vector<QString> affichees;
    for (size_t c = 1; c < TColonnesListe<TypeColonneSalle>::Nombre; ++c) {
        const QString nom = NomColonneSalle(TypeColonneSalle(c));
        if (FListeSalles->NumeroColonneParNom(nom) >= 1 && TListeSkinneeCatalogue(*FListeSalles).ColonneAfficheeParNom(nom))
            affichees.push_back(nom);
    }
    FMonde.ReparerTriImpression(affichees);
    FListeSalles->DefinirColonneTri(1, NomColonneSalle(colonne));
    if (FTableAffichage) {
        TEnsembleColonnesLignes visibles;
        for (TypeColonneSalle c : ColonnesSallesVisibles(FMonde))
            visibles.Inclure(c);
        FTableAffichage->SetColSallesVisibles(visibles);
        if (FTableAffichage->ColTri() != colonne)
            FTableAffichage->SetColTri(colonne);
    }
    MasquerPanels();
    AjusterLigneTitres();
}

void TFicheListeSalle::RemplirComboFamilles()
{
    FRemplissageCombo = true;
    FCBOrdonnerRubriques->clear();
    FTabFamilles.clear();
    const std::vector<std::pair<uint32_t, QString>> familles = FMonde.FamillesDeSalles();
    int32_t index = -1;
    const uint32_t ident = FMonde.IdentFamillePourCumul();
    for (const auto& [identFamille, nom] : familles) {
        if (identFamille == ident)
            index = int32_t(FTabFamilles.size());
        FTabFamilles.push_back(identFamille);
        FCBOrdonnerRubriques->addItem(nom);
    }
    if (index < 0) {
        index = 0;
        FMonde.DefinirIdentFamillePourCumul(familles.empty() ? 0 : familles.front().first);
    }
    FCBOrdonnerRubriques->setCurrentIndex(familles.empty() ? -1 : index);
    FRemplissageCombo = false;
}

void TFicheListeSalle::ReconstruireLignes()
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    EvaluerBoutonCumul();
    RemplirComboFamilles();
    FTableAffichage->Initialiser(FMonde.IdentFamillePourCumul(), FMonde.RangFamilleCourante(),
                                 FSurAffichageCumulRubriques, false);
    FListeSalles->DeselectionnerLignes();
    TypeInfosListe& entree = EntreeSalles();
    FTableAffichage->SetSelectionSelonRelationFamille(entree.SelectionParFamille.get(), VersVecteur(entree.Selection), true);
    FListeSalles->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    MettreAJourSelection(true);
    FListeSalles->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeSalle::Retrier()
{
    if (!FTableAffichage)
        return;
    FTableAffichage->SetColTri(FMonde.ColonneTri());
    ReconstruireLignes();
}

TypeColonneSalle TFicheListeSalle::ColonneTri()
{
    return FMonde.ColonneTri();
}

void TFicheListeSalle::MettreAJourLignes()
{
    MettreAJourLignesDe(VersVecteur(EntreeSalles().Selection), true);
}

void TFicheListeSalle::MettreAJourLignesDe(const std::vector<uint32_t>& ARelations, bool AActualiserSelection)
{
    if (!FTableAffichage)
        return;
    FTableAffichage->MettreAJourLignes(ARelations);
    FListeSalles->DeselectionnerLignes();
    FListeSalles->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    MettreAJourSelection(AActualiserSelection);
    FListeSalles->Liste()->AfficherLigneSelectionnee();
}


// The title row as high as its titles, two lines when one is broken, the buttons at their left
// counted: none is cut.
void TFicheListeSalle::AjusterLigneTitres()
{
    if (FListeSalles)
        AjusterHauteurLigneTitres(*FListeSalles, {{QStringLiteral("ColSalleFamille"), FPanelBtnFamille},
                                        {QStringLiteral("ColSalleOccAnnuelle"), FPanelBtnOccupationAnnuelle},
                                        {QStringLiteral("ColSalleOccPeriode"), FPanelBtnOccupationPeriode}});
}

void TFicheListeSalle::RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect)
{
    AjusterLigneTitres();
    setGeometry(ARect);
    FPanelTitre->setGeometry(0, 0, ARect.width(), HauteurTitreListeSalle);
    FTitre->setGeometry(4, 0, ARect.width() / 2, HauteurTitreListeSalle);
    FListeSalles->setGeometry(0, HauteurTitreListeSalle + EcartTitreListeSalle, ARect.width(),
                              std::max(0, ARect.height() - HauteurTitreListeSalle - EcartTitreListeSalle));
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeSalle::GetSelection()
{
    if (!FTableAffichage)
        return {};
    FTableAffichage->MettreAJourLignes(FTableAffichage->GetRelationRessourcesSelectionnees());
    FListeSalles->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    return VersEnsemble(FTableAffichage->GetRelationRessourcesSelectionnees());
}

void TFicheListeSalle::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> relations = VersVecteur(ASelection);
    FTableAffichage->MettreAJourLignes(relations);
    TXiRelationRessources* xi = FMonde.Base().XiRelationRessources();
    std::vector<uint32_t> salles;
    for (uint32_t r : relations)
        if (xi->Existe(r))
            salles.push_back(xi->Get(r).NumeroRessource2);
    std::sort(salles.begin(), salles.end());
    salles.erase(std::unique(salles.begin(), salles.end()), salles.end());
    FTableAffichage->SetSelectionSelonSalles(salles);
    FListeSalles->DeselectionnerLignes();
    FListeSalles->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    MettreAJourSelection(false);
    FListeSalles->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeSalle::ToutSelectionner()
{
    if (!FTableAffichage)
        return;
    FListeSalles->DeselectionnerLignes();
    const int32_t n = int32_t(FTableAffichage->NombreArticlesAffiches());
    for (int32_t l = 1; l <= n; ++l)
        FListeSalles->AjouterSelection(uint32_t(l));
    ListeSallesSurSelection();
    FListeSalles->Liste()->update();
}

void TFicheListeSalle::CreerDefautPopupListe()
{
    FListeSalles->AjouterMenuGeneral({1, 3, 9, 34, 40});
}

std::vector<uint32_t> TFicheListeSalle::GetSelectionTriee()
{
    std::vector<uint32_t> r;
    if (!FTableAffichage)
        return r;
    for (uint32_t rang : FTableAffichage->GetSelection())
        r.push_back(FTableAffichage->NumeroDuRang(rang));
    return r;
}

// ---- selection

void TFicheListeSalle::MettreAJourSelection(bool AGererSelection)
{
    FListeSalles->DeselectionnerLignes();
    if (AGererSelection)
        MemoriserSelection(true);
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListeSalles->AjouterSelection(rang);
    FListeSalles->Liste()->update();
}

void TFicheListeSalle::MemoriserSelection(bool AActualiser)
{
    const IPtr<IAffichageListeOV> garde = GardeVie();
    TypeInfosListe& entree = EntreeSalles();
    entree.Selection = GetSelection();
    if (FListeSalles->NombreLignesSelectionnees() != int32_t(entree.Selection.Count()))
        MettreAJourSelection(false);
    if (entree.SelectionParFamille)
        FTableAffichage->RenseignerSelectionFamille(*entree.SelectionParFamille);
    TBaseXiOV& base = FMonde.Base();
    const uint32_t relation = entree.Selection.Count() == 0 ? 0 : FTableAffichage->NumeroPremiereRelationRessourceSelectionnee();
    entree.NoElementSelectionne = 0;
    if (relation != 0 && base.XiRelationRessources()->Existe(relation)) {
        (void)base.XiRelationRessources()->_Courant()->Acceder(relation);
        const uint32_t salle = base.XiRelationRessources()->Get(relation).NumeroRessource2;
        if (base.XiRessource()->Existe(salle)) {
            (void)base.XiRessource()->_Courant()->Acceder(salle);
            entree.NoElementSelectionne = salle;
        }
    }
    if (AActualiser)
        FMonde.RafraichirAffichageCourant(false);
}

void TFicheListeSalle::ListeSallesSurSelection()
{
    if (!FTableAffichage)
        return;
    std::vector<uint32_t> lignesSalles;
    std::vector<uint32_t> lignesCumul;
    for (int32_t i = 1; i <= FListeSalles->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = FListeSalles->LigneSelectionnee(i);
        TypeAffichageListeSalle L;
        if (FTableAffichage->GetElementDeRang(ligne, false, L) && L.FNiveauCumul == NiveauEnteteRubrique)
            lignesCumul.push_back(ligne);
        else
            lignesSalles.push_back(ligne);
    }
    for (uint32_t l : lignesCumul)
        FListeSalles->EnleverSelection(l);
    FTableAffichage->SetSelection(lignesSalles);
    MemoriserSelection(true);
}

// ---- requests

bool TFicheListeSalle::ListeSallesSurRequeteCreation()
{
    return !EnConsultation() && FMonde.Droit(TypeDroitListeSalle::Creation);
}

bool TFicheListeSalle::ListeSallesSurRequeteModification(int32_t ACol, int32_t ARow)
{
    TypeAffichageListeSalle L;
    const int32_t rang = RangDeLigne(ARow);
    if (!FTableAffichage || rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
        || L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    const TInfoColonneOVListeSalle* colonne = ColonneAffichee(ACol);
    if (colonne && colonne->Genre() == CS::ColSalleVisible)
        return true;
    return !EnConsultation() && FMonde.Droit(TypeDroitListeSalle::Modification);
}

bool TFicheListeSalle::ListeSallesSurRequeteSelection(int32_t ARow)
{
    TypeAffichageListeSalle L;
    const int32_t rang = RangDeLigne(ARow);
    if (!FTableAffichage || rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
        || L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    if (!FMonde.Base().XiRessource()->Existe(L.Numero)) {
        FMonde.Colonnes().Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return false;
    }
    return true;
}

bool TFicheListeSalle::ListeSallesSurRequeteSuppression(int32_t ARow)
{
    TypeAffichageListeSalle L;
    const int32_t rang = RangDeLigne(ARow);
    return FTableAffichage && rang >= 1 && FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
           && L.FNiveauCumul != NiveauEnteteRubrique;
}

void TFicheListeSalle::ListeSallesSurSuppression()
{
    // Rows dragged out of the list and released over a timetable grid are the grid's, in
    // consultation too: it shows the first of them, nothing is deleted.
    if (!FListeSalles->Liste()->SuppressionClavier && FMonde.CurseurSurGrilleDeLaSelection()) {
        const std::vector<uint32_t> ressources = GetSelectionTriee();
        if (!ressources.empty())
            (void)FMonde.DeposerSurGrille(ressources.front());
        return;
    }
    if (EnConsultation() || !FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const std::vector<uint32_t> relations = VersVecteur(GetSelection());
    if (relations.empty())
        return;
    if (FMonde.SupprimerSalles(relations))
        MettreAJourLignesDe(relations, true);
}

// ---- sorting, columns

void TFicheListeSalle::ListeSallesSurTrierColonnes()
{
    (void)TerminerSaisie();
    if (!FTableAffichage)
        return;
    TypeColonneSalle colonne = CS::ColSalleNom;
    (void)ColonneSalleDeNom(FListeSalles->NomColonneTri(1), colonne);
    FMonde.DefinirColonneTri(colonne);
    FTableAffichage->SetColTri(colonne);
    MettreAJourSelection(false);
    FListeSalles->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeSalle::ListeSallesSurTailleColonneChangee(int32_t ANumero)
{
    TCatalogueColonnes* catalogue = FMonde.Catalogue();
    if (!catalogue)
        return;
    ReporterLargeurColonne(*catalogue, *FListeSalles, TypeEnumereListe::ListeAffichageSalle, ANumero,
                           TypeGenreResolution(std::max<int32_t>(0, int32_t(FMonde.ClasseResolution()))));
}

void TFicheListeSalle::ListeSallesColumnMoved()
{
    if (TCatalogueColonnes* catalogue = FMonde.Catalogue()) {
        TListeSkinneeCatalogue controle(*FListeSalles);
        catalogue->ReporterOrdreColonnes(controle, TypeEnumereListe::ListeAffichageSalle);
    }
    MasquerPanels();
}

// ---- mouse and buttons

void TFicheListeSalle::ListeSallesMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY, bool ADoubleClic)
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    TBaseXiOV& base = FMonde.Base();
    const std::vector<uint32_t> selection = VersVecteur(EntreeSalles().Selection);
    for (uint32_t r : selection) {
        const bool valide = base.XiRelationRessources()->Existe(r) && base.XiRelationRessources()->Get(r).EstExtrait
                            && base.XiRessource()->Existe(base.XiRelationRessources()->Get(r).NumeroRessource2);
        if (!valide) {
            if (selection.size() == 1)
                FMonde.Colonnes().Message(Txt_(u"SupConstArticleNExistePlus"), QString());
            MettreAJourLignesDe(selection, true);
            return;
        }
    }
    if (ABouton != Qt::LeftButton)
        return;
    const TListCoord cellule = FListeSalles->Liste()->MouseCoord(AX, AY);
    if (cellule.Y == 0 && cellule.X >= 0) {
        const TInfoColonneOVListeSalle* colonne = ColonneAffichee(cellule.X);
        const CS genre = colonne ? colonne->Genre() : CS::ColSalleBidon;
        if (genre == CS::ColSalleFamille || genre == CS::ColSalleOccAnnuelle || genre == CS::ColSalleOccPeriode) {
            const QRect titre = FListeSalles->Liste()->CellRect(cellule.X, 0);
            const QPoint sous = FListeSalles->Liste()->viewport()->mapToGlobal(titre.bottomLeft());
            FListeSalles->Liste()->ShowOzMHint = false;
            if (genre == CS::ColSalleFamille)
                FMonde.ChoisirFamille(sous);
            else
                FMonde.ChoisirOccupation(sous);
            ReconstruireLignes();
            FListeSalles->Liste()->ShowOzMHint = true;
            return;
        }
    }
    if (!ADoubleClic)
        (void)PloyerOuDeployerSurClic(AX, AY);
}

bool TFicheListeSalle::PloyerOuDeployerSurClic(int32_t AX, int32_t AY)
{
    const TListCoord cellule = FListeSalles->Liste()->MouseCoord(AX, AY);
    const int32_t rang = RangDeLigne(cellule.Y);
    TypeAffichageListeSalle L;
    if (rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L))
        return false;
    if (L.FNiveauCumul == NiveauEnteteRubrique) {
        FTableAffichage->PloyerOuDeployerLaRubriqueNumero(L.FNumeroRubrique, !L.FRubriqueDeployee);
        FListeSalles->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 1);
        MettreAJourSelection(true);
        return true;
    }
    const TInfoColonneOVListeSalle* colonne = ColonneAffichee(cellule.X);
    if (L.Salle.NombreSalles > 1 && colonne && colonne->Genre() == CS::ColSalleNom) {
        const QRect rect = FListeSalles->Liste()->CellRect(cellule.X, cellule.Y);
        if (AX >= rect.left() && AX < rect.left() + colonne->Marges.Bouton) {
            FTableAffichage->PloyerOuDeployerArticleNumero(L.Numero);
            MettreAJourLignesDe({L.NumeroRelationRessources}, true);
            return true;
        }
    }
    return false;
}

QString TFicheListeSalle::ListeSallesSurAccederHint(int32_t AColonne, int32_t ALigne, QString& ANomCol)
{
    if (!FTableAffichage)
        return {};
    if (const TInfoColonneOVListeSalle* colonne = ColonneAffichee(AColonne))
        ANomCol = colonne->Nom;
    int32_t marge = 0;
    bool toujours = false;
    const QString hint = FTableAffichage->GetHint(ANomCol, uint32_t(std::max(0, RangDeLigne(ALigne))), marge, toujours);
    if (toujours || hint.isEmpty())
        return hint;
    const int32_t numero = FListeSalles->NumeroColonneParNom(ANomCol);
    if (FListeSalles->LargeurColonne(numero) - 4 >= FListeSalles->fontMetrics().horizontalAdvance(hint) + marge)
        return {};
    return hint;
}

void TFicheListeSalle::BoutonCumulClick()
{
    if (TerminerSaisie()) {
        FBtnCumul->SetDown(FSurAffichageCumulRubriques);
        return;
    }
    FSurAffichageCumulRubriques = !(FTableAffichage && FTableAffichage->AffichageParCumul());
    FMonde.DefinirAffichageParCumul(FSurAffichageCumulRubriques);
    FBtnCumul->SetDown(FSurAffichageCumulRubriques);
    FBtnCumul->setToolTip(Txt_(FSurAffichageCumulRubriques ? u"EcrListeAffichageParListeSimple"
                                                           : u"EcrListeAffichageParCumulRubrique"));
    ReconstruireLignes();
}

void TFicheListeSalle::BtnFamilleClick()
{
    (void)TerminerSaisie();
    FMonde.ChoisirFamille(FPanelBtnFamille->mapToGlobal(QPoint(0, FPanelBtnFamille->height())));
    ReconstruireLignes();
}

void TFicheListeSalle::CBOrdonnerRubriquesChange(int32_t AIndex)
{
    if (FRemplissageCombo || AIndex < 0 || size_t(AIndex) >= FTabFamilles.size())
        return;
    FMonde.DefinirIdentFamillePourCumul(FTabFamilles[size_t(AIndex)]);
    ReconstruireLignes();
}

void TFicheListeSalle::SButtonEditerColonnesSallesClick()
{
    if (TerminerSaisie())
        return;
    FMonde.PersonnaliserColonnes(*FListeSalles);
    MettreAJourColonnesSalles(false);
}

void TFicheListeSalle::ListeSallesBoutonDeploiementClick()
{
    if (!TerminerSaisie()) {
        FMonde.BasculerAvecComposantes();
        MettreAJourBoutonDeploiement();
        FMonde.RafraichirAffichageCourant(true);
        return;
    }
    MettreAJourBoutonDeploiement();
}

void TFicheListeSalle::MettreAJourBoutonDeploiement()
{
    const bool avec = FMonde.AvecComposantes();
    FListeSalles->SetHintBouton(TBoutonListe::Deploiement, Txt_(avec ? u"EcrSalleBoutonAfficherComposantes"
                                                                   : u"EcrSalleBoutonMasquerComposantes"));
    FListeSalles->SetBoutonActive(TBoutonListe::Deploiement, avec);
}

void TFicheListeSalle::AfficherInfosListeSalles()
{
    if (!FTableAffichage)
        return;
    FListeSalles->LibelleSelection().SetCaption(QString::number(FTableAffichage->NombreSallesSelectionnees()));
    if (FSurAffichageCumulRubriques) {
        FTitre->setText(Txt_(u"EcrListeSallesTitreOrdonneesPar"));
        const int32_t apres = FTitre->x() + FTitre->fontMetrics().horizontalAdvance(FTitre->text()) + 6;
        FCBOrdonnerRubriques->setGeometry(apres, 2, 160, HauteurTitreListeSalle - 4);
        FCBOrdonnerRubriques->show();
    } else {
        FTitre->setText(Txt_(u"SupConstSalles1"));
        FCBOrdonnerRubriques->hide();
    }
    const uint32_t extraites = NombreRessourcesDeGenre(TypeGenreRessource::Salle, 2);
    const uint32_t salles = NombreRessourcesDeGenre(TypeGenreRessource::Salle, 1);
    FListeSalles->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(extraites).arg(salles));
}

} // namespace orv

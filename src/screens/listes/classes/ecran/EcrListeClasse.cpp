#include "screens/listes/classes/ecran/EcrListeClasse.h"

#include "controls/boutons/PanelBoutonImage.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "presentation/cellules/TitreColonneLargeur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/classes/InfoColonneOVListeClasse.h"
#include "screens/listes/classes/ecran/MondeListeClasse.h"
#include "screens/listes/colonnes/BandeSemainesPresence.h"
#include "screens/listes/colonnes/MondeColonnesRessource.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"

#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>

#include <algorithm>
#include <set>
#include <utility>

namespace orv {

using CC = TypeColonneClasse;

namespace {

TypeInfosListe& EntreeClasses()
{
    return SelectionsDesListes()[size_t(TypeGenreListe::GL_Classe)];
}

std::vector<uint32_t> VersVecteurClasses(const TEMPLATE_ENSEMBLE<uint32_t>& AEnsemble)
{
    return AEnsemble.CopierVersTableau();
}

TEMPLATE_ENSEMBLE<uint32_t> VersEnsembleClasses(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

} // namespace

std::vector<TypeColonneClasse> ColonnesClassesVisibles(IMondeListeClasse& AMonde)
{
    std::vector<TypeColonneClasse> r;
    TCatalogueColonnes* catalogue = AMonde.Catalogue();
    for (size_t c = 1; c < TColonnesListe<TypeColonneClasse>::Nombre; ++c)
        if (!catalogue
            || catalogue->ChercherInfosColonneVisible(TypeEnumereListe::ListeAffichageClasse,
                                                      NomColonneClasse(TypeColonneClasse(c))))
            r.push_back(TypeColonneClasse(c));
    return r;
}

TFicheListeClasse::TFicheListeClasse(QWidget* AProprietaire, IMondeListeClasse& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelTitre = new QWidget(this);
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreClasses"));
    FTitre = new QLabel(Txt_(u"SupConstDiplomes2"), FPanelTitre);
    FCBOrdonnerRubriques = new QComboBox(FPanelTitre);
    FCBOrdonnerRubriques->setObjectName(QStringLiteral("CBOrdonnerRubriques"));
    FCBOrdonnerRubriques->hide();
    QObject::connect(FCBOrdonnerRubriques, &QComboBox::currentIndexChanged, this,
                     [this](int AIndex) { CBOrdonnerRubriquesChange(AIndex); });

    FListeClasses = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListeClasses->setObjectName(QStringLiteral("ListeClasses"));
    TOzMStringList* grille = FListeClasses->Liste();
    grille->SetOzMOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    grille->LibelleCreationCourt = Txt_(u"SupConstNouveau1");
    grille->LibelleCreationLong = Txt_(u"EcrListeClasseCliquez");
    FListeClasses->SetDefaultRowHeight(Disposition.HauteurLigne);
    FListeClasses->SetNombreTris(1);
    FListeClasses->SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));

    const QImage choixFamille = DonnerImageDepuisCache(QStringLiteral("choixFamille"));
    FPanelBtnFamille = CreerPanelBoutonImage(FListeClasses, QStringLiteral("PanelBtnFamille"), choixFamille, [this] { BtnFamilleClick(); });
    FPanelBtnOccupationAnnuelle = CreerPanelBoutonImage(FListeClasses, QStringLiteral("PanelBtnOccupationAnnuelle"), choixFamille, [this] {
        FMonde.ChoisirOccupation(FPanelBtnOccupationAnnuelle->mapToGlobal(QPoint(0, FPanelBtnOccupationAnnuelle->height())));
    });
    FPanelBtnOccupationPeriode = CreerPanelBoutonImage(FListeClasses, QStringLiteral("PanelBtnOccupationPeriode"), choixFamille, [this] {
        FMonde.ChoisirOccupation(FPanelBtnOccupationPeriode->mapToGlobal(QPoint(0, FPanelBtnOccupationPeriode->height())));
    });

    FSurAffichageCumulRubriques = FMonde.AffichageParCumul();
    DefinirGenreListeCourant(TypeGenreListe::GL_Classe);
    FSurAffichageDomaineDePresence = FMonde.IdentifiantAffichage(2) == QLatin1String("PRESENCE");
    FBtnCumul = FListeClasses->AjouterUnBouton(Qt::Vertical, 0);
    FBtnCumul->SetGraphic(BandeDeSixCellules(DonnerImageDepuisCache(QStringLiteral("CumulerListe"))));
    FBtnCumul->setObjectName(QStringLiteral("BtnCumul"));
    FBtnCumul->SetGroupIndex(1);
    FBtnCumul->SetAllowAllUp(true);
    FBtnCumul->OnClick = [this] { BoutonCumulClick(); };
    EvaluerBoutonCumul();
    RemplirComboFamilles();

    FListeClasses->SurSelection = [this](TSXSkinListe*) { ListeClassesSurSelection(); };
    FListeClasses->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return ListeClassesSurRequeteCreation(); };
    FListeClasses->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeClassesSurRequeteModification(C.X, C.Y);
    };
    FListeClasses->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeClassesSurRequeteSelection(C.Y);
    };
    FListeClasses->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeClassesSurRequeteSuppression(C.Y);
    };
    FListeClasses->SurRequeteDeplacement = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeClassesSurRequeteDeplacement(C.Y);
    };
    FListeClasses->SurTrierColonnes = [this](TSXSkinListe*, uint8_t) { ListeClassesSurTrierColonnes(); };
    FListeClasses->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        ListeClassesSurTailleColonneChangee(ANumero);
    };
    FListeClasses->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { ListeClassesColumnMoved(); };
    FListeClasses->OnPreTopLeftChanged = [this](TSXSkinListe*, const TListCoord&, const TListCoord&) { MasquerPanels(); };
    FListeClasses->OnTopLeftChanged = [this](TSXSkinListe*) { FListeClasses->Liste()->viewport()->update(); };
    FListeClasses->SurTerminerEdition = [this](TOzMStringList*) {
        const QScopedValueRollback<bool> pause(FMettreAJour, false);
        MettreAJourSelection(true);
        FListeClasses->Liste()->AfficherLigneSelectionnee();
    };
    FListeClasses->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                      int32_t AY) { ListeClassesMouseUp(ABouton, AX, AY, false); };
    FListeClasses->SurAccederHint = [this](TSXSkinListe*, int32_t AColonne, int32_t ALigne, QString& ANomCol, int32_t&) {
        return ListeClassesSurAccederHint(FListeClasses->ColonneGrilleDuHint(AColonne), FListeClasses->LigneGrilleDuHint(ALigne), ANomCol);
    };
    FListeClasses->SurAutoriserHint = [this](TSXSkinListe*, int32_t ALigne, const QString& ANomCol) {
        if (!FTableAffichage)
            return false;
        if (FHintSemaine)
            return true;
        int32_t marge = 0;
        bool toujours = false;
        const QString hint = FTableAffichage->GetHint(ANomCol, uint32_t(std::max(0, ALigne)), marge, toujours);
        if (hint.isEmpty())
            return false;
        if (toujours)
            return true;
        const int32_t numero = FListeClasses->NumeroColonneParNom(ANomCol);
        return FListeClasses->LargeurColonne(numero) - 4 < FListeClasses->fontMetrics().horizontalAdvance(hint) + marge;
    };
    FListeClasses->SurAccederCouleursFantome = [this](TSXSkinListe* AListe, int32_t& AFond, int32_t& AForme) {
        const bool surListe = AListe && AListe->rect().contains(AListe->mapFromGlobal(QCursor::pos()));
        ListeClassesSurAccederCouleursFantome(surListe, AFond, AForme);
    };
    FListeClasses->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FListeClasses->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfosListeClasses(); };
    FListeClasses->OnBoutonCleClick = [this](TSXSkinListe*) { SButtonEditerColonnesClassesClick(); };
    FListeClasses->OnBoutonDeploiementClick = [this](TSXSkinListe*) { ListeClassesBoutonDeploiementClick(); };
    FListeClasses->SetAvecBouton(TBoutonListe::Deploiement, true);
    FMonde.DefinirListe(FListeClasses);
}

TFicheListeClasse::~TFicheListeClasse()
{
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    FMonde.DefinirListe(nullptr);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeClasses, nullptr));
    liste.reset();
}

void TFicheListeClasse::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeClasse>(ARegistre, NomClasse, AMonde);
}

bool TFicheListeClasse::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    if (AIID == IAffichageListeTitreOV::IID) {
        *AObjet = static_cast<IAffichageListeTitreOV*>(this);
        _AddRef();
        return true;
    }
    return TImplFrameAffichageListe::TrouverInterface(AIID, AObjet);
}

// The screen stays while one of its handlers runs: a dialog processes the pending events, in
// which the display may drop its last reference to it.
IPtr<IAffichageListeOV> TFicheListeClasse::GardeVie()
{
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(static_cast<TImplFrameAffichageListe*>(this)));
}

bool TFicheListeClasse::EnConsultation()
{
    return FMonde.Colonnes().Consultation();
}

int32_t TFicheListeClasse::RangDeLigne(int32_t ARow) const
{
    return ARow - FListeClasses->Liste()->FixedRows() + 1;
}

TInfoColonneOVListeClasse* TFicheListeClasse::ColonneAffichee(int32_t ACol) const
{
    TOzMStringList* grille = FListeClasses->Liste();
    return dynamic_cast<TInfoColonneOVListeClasse*>(grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)));
}

bool TFicheListeClasse::TerminerSaisie()
{
    return TerminerSaisieDynamique(false);
}

// Without a family of promotions there is nothing to group by: the cumulated display goes off,
// in the user's settings too.
void TFicheListeClasse::EvaluerBoutonCumul()
{
    const bool actif = !FMonde.FamillesDeClasses().empty();
    FBtnCumul->setEnabled(actif);
    if (!actif && FSurAffichageCumulRubriques) {
        FSurAffichageCumulRubriques = false;
        FMonde.DefinirAffichageParCumul(false);
    }
    FBtnCumul->SetDown(actif && FSurAffichageCumulRubriques);
    FBtnCumul->setToolTip(Txt_(FBtnCumul->Down() ? u"EcrListeAffichageParListeSimple"
                                                  : u"EcrListeAffichageParCumulRubrique"));
}

void TFicheListeClasse::MasquerPanels()
{
    for (QWidget* p : {FPanelBtnFamille, FPanelBtnOccupationAnnuelle, FPanelBtnOccupationPeriode})
        p->hide();
}

// ---- building

void TFicheListeClasse::InitialiserListe()
{
    if (!FTableAffichage) {
        FContexteTable = FairePossede<TContexteListesRessources>(FMonde.ContexteTable());
        TEnsembleColonnesLignes visibles;
        for (TypeColonneClasse c : ColonnesClassesVisibles(FMonde))
            visibles.Inclure(c);
        FTableAffichage = FairePossede<TAffichageListePromotion>(FMonde.ColonneTri(), visibles, *FContexteTable);
    }
    FListeClasses->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    CreerColonnes();
    FMettreAJour = true;
}

void TFicheListeClasse::CreerColonnes()
{
    const QScopedValueRollback<bool> pose(FPoseColonnes, true);
    FListeClasses->setVisible(false);
    TOzMStringList* grille = FListeClasses->Liste();
    const bool consultation = EnConsultation();
    const bool presence = FSurAffichageDomaineDePresence;
    const bool grilleOzm = FMonde.IdentifiantAffichage(2) == QLatin1String("GRILLEOZMNG");
    TOzMOptions options = grille->OzMOptions() | AvecCreation | AvecSuppression;
    bool fantome = true;
    if (grilleOzm) {
        if (consultation)
            options &= ~AvecCreation;
    } else if (consultation) {
        options &= ~(AvecCreation | AvecSuppression);
        fantome = false;
    } else if (!FMonde.Droit(TypeDroitListeClasse::Suppression)) {
        options &= ~AvecSuppression;
    }
    // The presence display creates nothing.
    if (presence)
        options &= ~AvecCreation;
    grille->SetOzMOptions(options);
    // Without the creation row (consultation outside the presence display) one title row.
    const int32_t fixes = consultation && !presence ? 1 : 2;
    if (FListeClasses->FixedRows() != fixes) {
        FListeClasses->SetRowCount(std::max(FListeClasses->RowCount(), fixes + 1));
        FListeClasses->SetFixedRows(fixes);
    }
    FListeClasses->SurSuppression = (options & AvecSuppression) != 0
                                        ? TSXSkinListe::TNotification([this](TSXSkinListe*) { ListeClassesSurSuppression(); })
                                        : TSXSkinListe::TNotification();
    if (!fantome)
        FListeClasses->SurAccederInfoFantome = nullptr;
    else
        FListeClasses->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
            return ListeClassesSurAccederInfoFantome(ARow);
        };

    IPtr<IRestaurationVisibilite> masque = FListeClasses->SupprimerColonnes(true);
    TConfigurationListeClasse configuration = FMonde.ConfigurationColonnes();
    configuration.AffichagePresence = presence;
    configuration.Consultation = consultation;
    for (const TDefinitionColonneClasse& d : DefinitionsColonnesListeClasse(configuration))
        FListeClasses->AjouterColonne(FairePossede<TInfoColonneOVListeClasse>(TParametresColonneListeClasse{
            *FTableAffichage, *FListeClasses, FMonde, d.Genre, d.Largeur, d.Hint, d.Editable, FPanelBtnFamille,
            FPanelBtnOccupationAnnuelle, FPanelBtnOccupationPeriode}));
    FListeClasses->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    // On the creation row the user types the name alone.
    grille->DefinirOrdreCreation(2, 1);
    MettreAJourColonnesClasses(false);
    FListeClasses->setVisible(true);
    MettreAJourBoutonDeploiement();
}

void TFicheListeClasse::MettreAJourColonnesClasses(bool AUniquementLeTri)
{
    const QScopedValueRollback<bool> pose(FPoseColonnes, true);
    TCatalogueColonnes* catalogue = FMonde.Catalogue();
    const QString nomTri = NomColonneClasse(FMonde.ColonneTri());
    const QString nomDefaut = NomColonneClasse(CC::ColClasseNom);
    QString tri = nomTri;
    if (catalogue && !AUniquementLeTri) {
        TListeSkinneeCatalogue controle(*FListeClasses);
        tri = AppliquerCatalogueColonnes(*catalogue, controle, TypeEnumereListe::ListeAffichageClasse,
                                         TypeGenreResolution(FMonde.ClasseResolution()), nomTri, nomDefaut);
    }
    // A sort column that is not shown gives way to the name, for the list and its printout.
    const auto affichee = [this](const QString& ANom) {
        return FListeClasses->NumeroColonneParNom(ANom) >= 1 && TListeSkinneeCatalogue(*FListeClasses).ColonneAfficheeParNom(ANom);
    };
    if (!affichee(tri))
        tri = nomDefaut;
    if (!affichee(NomColonneClasse(FMonde.ColonneTriImpression())))
        FMonde.DefinirColonneTriImpression(CC::ColClasseNom);
    CC colonne = ColonneClasseDeNom(tri);
    if (colonne == CC::ColClasseBidon)
        colonne = CC::ColClasseNom;
    // The weeks strip sorts by the number of days of presence.
    if (colonne == CC::ColClassePresents)
        colonne = CC::ColClasseNbJoursPresent;
    if (colonne != FMonde.ColonneTri())
        FMonde.DefinirColonneTri(colonne);
    FListeClasses->DefinirColonneTri(1, tri);
    if (FTableAffichage && FMettreAJour) {
        TEnsembleColonnesLignes visibles;
        for (TypeColonneClasse c : ColonnesClassesVisibles(FMonde))
            visibles.Inclure(c);
        FTableAffichage->SetColClassesVisibles(visibles, FMonde.AfficherPartitionDansListe());
    }
    if (FTableAffichage && FTableAffichage->ColTri() != colonne)
        FTableAffichage->SetColTri(colonne);
    MasquerPanels();
    AjusterLigneTitres();
}

void TFicheListeClasse::RemplirComboFamilles()
{
    FRemplissageCombo = true;
    FCBOrdonnerRubriques->clear();
    FTabFamilles.clear();
    const std::vector<std::pair<uint32_t, QString>> familles = FMonde.FamillesDeClasses();
    int32_t index = -1;
    const uint32_t ident = FMonde.IdentFamillePourCumul();
    for (const auto& [identFamille, nom] : familles) {
        if (identFamille == ident)
            index = int32_t(FTabFamilles.size());
        FTabFamilles.push_back(identFamille);
        FCBOrdonnerRubriques->addItem(nom);
    }
    // A family that no longer groups promotions gives way to the first one.
    if (index < 0) {
        index = 0;
        if (!familles.empty() || ident != 0)
            FMonde.DefinirIdentFamillePourCumul(familles.empty() ? 0 : familles.front().first);
    }
    FCBOrdonnerRubriques->setCurrentIndex(familles.empty() ? -1 : index);
    FRemplissageCombo = false;
}

void TFicheListeClasse::ReconstruireLignes()
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    EvaluerBoutonCumul();
    RemplirComboFamilles();
    if (FMettreAJour)
        FTableAffichage->Initialiser(FMonde.IdentFamillePourCumul(), FMonde.RangFamilleCourante(),
                                     FMonde.AfficherPartitionDansListe(), FSurAffichageCumulRubriques, false, FDateListe);
    const QScopedValueRollback<bool> pause(FMettreAJour, false);
    FListeClasses->DeselectionnerLignes();
    TypeInfosListe& entree = EntreeClasses();
    FTableAffichage->SetSelectionSelonRelationFamille(entree.SelectionParFamille.get(), VersVecteurClasses(entree.Selection),
                                                      true);
    FListeClasses->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    MettreAJourSelection(true);
    FListeClasses->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeClasse::Retrier()
{
    if (!FTableAffichage)
        return;
    FTableAffichage->SetColTri(FMonde.ColonneTri());
    ReconstruireLignes();
}

TypeColonneClasse TFicheListeClasse::ColonneTri()
{
    return FMonde.ColonneTri();
}

void TFicheListeClasse::MettreAJourLignes()
{
    MettreAJourLignesDe(VersVecteurClasses(EntreeClasses().Selection), true);
}

void TFicheListeClasse::MettreAJourLignesDe(const std::vector<uint32_t>& ARelations, bool AActualiserSelection)
{
    if (!FTableAffichage)
        return;
    const QScopedValueRollback<bool> pause(FMettreAJour, false);
    FTableAffichage->MettreAJourLignes(ARelations);
    FListeClasses->DeselectionnerLignes();
    FListeClasses->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    MettreAJourSelection(AActualiserSelection);
    FListeClasses->Liste()->AfficherLigneSelectionnee();
}

// In the timetable display of a base managed by students the student selection list lies
// below: it takes the lower half when unfolded, else a strip at the bottom.

// The title row as high as its titles, two lines when one is broken, the buttons at their left
// counted: none is cut.
void TFicheListeClasse::AjusterLigneTitres()
{
    if (FListeClasses)
        AjusterHauteurLigneTitres(*FListeClasses, {{QStringLiteral("ColClasseFamille"), FPanelBtnFamille},
                                        {QStringLiteral("ColClasseOccAnnuel"), FPanelBtnOccupationAnnuelle},
                                        {QStringLiteral("ColClasseOccPeriode"), FPanelBtnOccupationPeriode}});
}

void TFicheListeClasse::RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect)
{
    AjusterLigneTitres();
    QRect cadre = ARect;
    if (FMonde.IdentifiantAffichage(2) == QLatin1String("GRILLEOZMNG") && FMonde.GestionParEleves()) {
        if (FMonde.ListeSelectionElevesDeployee())
            cadre.setHeight(ARect.height() / 2);
        else
            cadre.setHeight(std::max(0, ARect.height() - Disposition.PlaceSelectionEleves));
    }
    setGeometry(cadre);
    const int32_t haut = FTitreMasque ? 0 : Disposition.HauteurTitre;
    FPanelTitre->setGeometry(0, 0, cadre.width(), Disposition.HauteurTitre);
    FTitre->setGeometry(4, 0, cadre.width() / 2, Disposition.HauteurTitre);
    FListeClasses->setGeometry(0, haut + Disposition.EcartTitre, cadre.width(),
                               std::max(0, cadre.height() - haut - Disposition.EcartTitre));
    const int32_t bas = ARect.bottom();
    ARect.setTop(cadre.top() + cadre.height() + Disposition.EcartSuivant);
    ARect.setBottom(bas);
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeClasse::GetSelection()
{
    if (!FTableAffichage)
        return {};
    if (FMettreAJour) {
        FTableAffichage->MettreAJourLignes(FTableAffichage->GetRelationRessourcesSelectionnees());
        FListeClasses->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    }
    return VersEnsembleClasses(FTableAffichage->GetRelationRessourcesSelectionnees());
}

void TFicheListeClasse::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> relations = VersVecteurClasses(ASelection);
    if (!relations.empty() && FMettreAJour)
        FTableAffichage->MettreAJourLignes(relations);
    TXiRelationRessources* xi = FMonde.Base().XiRelationRessources();
    std::vector<uint32_t> ressources;
    for (uint32_t r : relations)
        if (xi->Existe(r))
            ressources.push_back(xi->Get(r).NumeroRessource2);
    std::sort(ressources.begin(), ressources.end());
    ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
    FTableAffichage->SetSelectionSelonPromotions(ressources);
    FListeClasses->DeselectionnerLignes();
    FListeClasses->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    MettreAJourSelection(false);
    FListeClasses->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeClasse::ToutSelectionner()
{
    if (!FTableAffichage)
        return;
    FListeClasses->DeselectionnerLignes();
    const int32_t n = int32_t(FTableAffichage->NombreArticlesAffiches());
    for (int32_t l = 1; l <= n; ++l)
        FListeClasses->AjouterSelection(uint32_t(l));
    ListeClassesSurSelection();
    FListeClasses->Liste()->update();
}

void TFicheListeClasse::CreerDefautPopupListe()
{
    FListeClasses->AjouterMenuGeneral({1, 3, 9, 34, 40});
}

std::vector<uint32_t> TFicheListeClasse::GetSelectionTriee()
{
    std::vector<uint32_t> r;
    if (!FTableAffichage)
        return r;
    for (uint32_t rang : FTableAffichage->GetSelection()) {
        TypeAffichageListePromotion L;
        if (FTableAffichage->GetElementDeRang(rang, false, L) && !L.FEstLignePartition && L.Numero != 0)
            r.push_back(L.Numero);
    }
    return r;
}

// ---- title

void TFicheListeClasse::MasquerTitre()
{
    FTitreMasque = true;
    FPanelTitre->hide();
    QRect r = geometry();
    RetaillerAffichage(nullptr, r);
}

QString TFicheListeClasse::DonnerTitre()
{
    AfficherInfosListeClasses();
    return FTitre->text();
}

QString TFicheListeClasse::Titre() const
{
    return FTitre->text();
}

void TFicheListeClasse::AfficherInfosListeClasses()
{
    if (!FTableAffichage)
        return;
    const TAffichageListePromotion& t = *FTableAffichage;
    FListeClasses->LibelleSelection().SetCaption(QString::number(t.NombrePromotionsSelectionnees()));
    const bool parFamilles = FSurAffichageCumulRubriques;
    if (FSurAffichageDomaineDePresence)
        FTitre->setText(Txt_(parFamilles ? u"SupConstTitreSemainesDePrésenceOrdonnéesPar"
                                         : u"SupConstSemaines_de_présence4"));
    else
        FTitre->setText(Txt_(parFamilles ? u"EcrListePromotionsTitreOrdonneesPar" : u"SupConstDiplomes2"));
    if (parFamilles) {
        const int32_t apres = FTitre->x() + FTitre->fontMetrics().horizontalAdvance(FTitre->text()) + 6;
        FCBOrdonnerRubriques->setGeometry(apres, 2, 160, Disposition.HauteurTitre - 4);
        FCBOrdonnerRubriques->show();
    } else {
        FCBOrdonnerRubriques->hide();
    }
    const QString paire = QStringLiteral("%1/%2");
    const QString classes = paire.arg(t.NombreClassesExtraites()).arg(t.NombreClassesExtraitesEtNonExtraites());
    const QString tds = paire.arg(t.NombreTDsExtraits()).arg(t.NombreTDsExtraitsEtNonExtraits());
    const QString options = paire.arg(t.NombreOptionsExtraites()).arg(t.NombreOptionsExtraitesEtNonExtraites());
    const QString tiret = QStringLiteral(" - ");
    FListeClasses->LibelleExtraction().SetCaption(classes + tiret + tds + tiret + options);
}

// ---- selection

void TFicheListeClasse::MettreAJourSelection(bool AGererSelection)
{
    FListeClasses->DeselectionnerLignes();
    if (AGererSelection)
        MemoriserSelection(true);
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListeClasses->AjouterSelection(rang);
    FListeClasses->Liste()->update();
}

void TFicheListeClasse::MemoriserSelection(bool AActualiser)
{
    const IPtr<IAffichageListeOV> garde = GardeVie();
    TypeInfosListe& entree = EntreeClasses();
    entree.Selection = GetSelection();
    if (entree.SelectionParFamille)
        FTableAffichage->RenseignerSelectionFamille(*entree.SelectionParFamille);
    TBaseXiOV& base = FMonde.Base();
    const uint32_t relation =
        entree.Selection.Count() == 0 ? 0 : FTableAffichage->NumeroPremiereRelationRessourcesSelectionnee();
    entree.NoElementSelectionne = 0;
    if (relation != 0 && base.XiRelationRessources()->Existe(relation)) {
        (void)base.XiRelationRessources()->_Courant()->Acceder(relation);
        const uint32_t ressource = base.XiRelationRessources()->Get(relation).NumeroRessource2;
        if (base.XiRessource()->Existe(ressource)) {
            (void)base.XiRessource()->_Courant()->Acceder(ressource);
            entree.NoElementSelectionne = ressource;
        }
    }
    // The presence display does not follow the selection.
    if (AActualiser && !FSurAffichageDomaineDePresence)
        FMonde.RafraichirAffichageCourant(false);
}

void TFicheListeClasse::ListeClassesSurSelection()
{
    if (!FTableAffichage)
        return;
    std::vector<uint32_t> lignes;
    std::vector<uint32_t> lignesCumul;
    for (int32_t i = 1; i <= FListeClasses->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = FListeClasses->LigneSelectionnee(i);
        TypeAffichageListePromotion L;
        if (FTableAffichage->GetElementDeRang(ligne, false, L) && L.FNiveauCumul == NiveauEnteteRubrique)
            lignesCumul.push_back(ligne);
        else
            lignes.push_back(ligne);
    }
    for (uint32_t l : lignesCumul)
        FListeClasses->EnleverSelection(l);
    FTableAffichage->SetSelection(lignes);
    MemoriserSelection(true);
    // The week panel's calendar follows the current promotion's own calendar.
    TypeRessource courante;
    const uint32_t numero = EntreeClasses().NoElementSelectionne;
    if (numero != 0 && FMonde.Base().XiRessource()->TryGet(numero, courante) && courante.NumeroCalendrier > 0)
        FMonde.SuivreCalendrier(courante.NumeroCalendrier);
}

// ---- requests

bool TFicheListeClasse::ListeClassesSurRequeteCreation()
{
    return !EnConsultation() && FMonde.Droit(TypeDroitListeClasse::Creation);
}

bool TFicheListeClasse::ListeClassesSurRequeteModification(int32_t ACol, int32_t ARow)
{
    TypeAffichageListePromotion L;
    const int32_t rang = RangDeLigne(ARow);
    if (!FTableAffichage || rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
        || L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    const TInfoColonneOVListeClasse* colonne = ColonneAffichee(ACol);
    if (colonne && colonne->Genre() == CC::ColClasseVisible)
        return !EnConsultation()
               && (FMonde.Droit(TypeDroitListeClasse::Modification) || FMonde.Droit(TypeDroitListeClasse::ModificationTD));
    return true;
}

bool TFicheListeClasse::ListeClassesSurRequeteSelection(int32_t ARow)
{
    TypeAffichageListePromotion L;
    const int32_t rang = RangDeLigne(ARow);
    if (!FTableAffichage || rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
        || L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    TBaseXiOV& base = FMonde.Base();
    const bool existe = L.FEstLignePartition ? base.XiPartition()->Existe(L.NumeroPartition)
                                             : base.XiRessource()->Existe(L.Numero);
    if (!existe) {
        FMonde.Colonnes().Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return false;
    }
    return true;
}

bool TFicheListeClasse::ListeClassesSurRequeteSuppression(int32_t ARow)
{
    TypeAffichageListePromotion L;
    const int32_t rang = RangDeLigne(ARow);
    return FTableAffichage && rang >= 1 && FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
           && L.FNiveauCumul != NiveauEnteteRubrique;
}

bool TFicheListeClasse::ListeClassesSurRequeteDeplacement(int32_t ARow)
{
    return FListeClasses->NombreLignesSelectionnees() == 1
           && uint32_t(RangDeLigne(ARow)) != FListeClasses->LigneSelectionnee(1);
}

// Promotions, TDs and options on one side, parts on the other: a mixed selection is asked once,
// the parts' deletion being told that the user already confirmed.
void TFicheListeClasse::ListeClassesSurSuppression()
{
    // Rows dragged out of the list and released over a timetable grid are the grid's, in
    // consultation too: it shows the first of them, nothing is deleted.
    if (!FListeClasses->Liste()->SuppressionClavier && FMonde.CurseurSurGrilleDeLaSelection()) {
        const std::vector<uint32_t> ressources = GetSelectionTriee();
        if (!ressources.empty())
            (void)FMonde.DeposerSurGrille(ressources.front());
        return;
    }
    if (EnConsultation() || !FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const std::vector<uint32_t> relations = VersVecteurClasses(GetSelection());
    const std::set<uint32_t> parties = FTableAffichage->GetPartitionsSelectionnees();
    if (relations.empty() && parties.empty())
        return;
    bool continuer = true;
    bool confirme = false;
    if (!relations.empty()) {
        continuer = FMonde.SupprimerRessourcesAvecConfirmation(relations, confirme);
        if (continuer) {
            for (uint32_t p : parties)
                FTableAffichage->MettreAJourLignesDePartition(p);
            FTableAffichage->MettreAJourLignes(relations);
        }
    }
    std::vector<uint32_t> restantes;
    for (uint32_t p : parties)
        if (FMonde.Base().XiPartition()->Existe(p))
            restantes.push_back(p);
    if (continuer && !restantes.empty() && FMonde.SupprimerPartiesAvecConfirmation(restantes, confirme))
        for (uint32_t p : restantes)
            FTableAffichage->MettreAJourLignesDePartition(p);
    FListeClasses->DeselectionnerLignes();
    FListeClasses->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    MettreAJourSelection(true);
    FListeClasses->Liste()->AfficherLigneSelectionnee();
}

// ---- sorting, columns

void TFicheListeClasse::ListeClassesSurTrierColonnes()
{
    (void)TerminerSaisie();
    if (!FTableAffichage)
        return;
    CC colonne = ColonneClasseDeNom(FListeClasses->NomColonneTri(1));
    if (colonne == CC::ColClasseBidon)
        colonne = CC::ColClasseNom;
    // The weeks strip sorts by the number of days of presence.
    if (FSurAffichageDomaineDePresence && colonne == CC::ColClassePresents)
        colonne = CC::ColClasseNbJoursPresent;
    FMonde.DefinirColonneTri(colonne);
    FTableAffichage->SetColTri(colonne);
    MettreAJourSelection(false);
    FListeClasses->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeClasse::ListeClassesSurTailleColonneChangee(int32_t ANumero)
{
    TCatalogueColonnes* catalogue = FMonde.Catalogue();
    if (FPoseColonnes)
        return;
    if (!catalogue)
        return;
    ReporterLargeurColonne(*catalogue, *FListeClasses, TypeEnumereListe::ListeAffichageClasse, ANumero,
                           TypeGenreResolution(std::max<int32_t>(0, int32_t(FMonde.ClasseResolution()))));
}

void TFicheListeClasse::ListeClassesColumnMoved()
{
    if (TCatalogueColonnes* catalogue = FMonde.Catalogue(); catalogue && !FPoseColonnes) {
        TListeSkinneeCatalogue controle(*FListeClasses);
        catalogue->ReporterOrdreColonnes(controle, TypeEnumereListe::ListeAffichageClasse);
    }
    MasquerPanels();
}

// ---- mouse and buttons

void TFicheListeClasse::ListeClassesMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY, bool ADoubleClic)
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    TBaseXiOV& base = FMonde.Base();
    const std::vector<uint32_t> selection = VersVecteurClasses(EntreeClasses().Selection);
    for (uint32_t r : selection) {
        if (!base.XiRelationRessources()->Existe(r)) {
            if (selection.size() == 1)
                FMonde.Colonnes().Message(Txt_(u"SupConstArticleNExistePlus"), QString());
            MettreAJourLignesDe(selection, true);
            return;
        }
    }
    if (ABouton != Qt::LeftButton)
        return;
    const TListCoord cellule = FListeClasses->Liste()->MouseCoord(AX, AY);
    if (cellule.Y == 0 && cellule.X >= 0) {
        const TInfoColonneOVListeClasse* colonne = ColonneAffichee(cellule.X);
        const CC genre = colonne ? colonne->Genre() : CC::ColClasseBidon;
        if (genre == CC::ColClasseFamille || genre == CC::ColClasseOccAnnuel || genre == CC::ColClasseOccPeriode) {
            const QRect titre = FListeClasses->Liste()->CellRect(cellule.X, 0);
            const QPoint sous = FListeClasses->Liste()->viewport()->mapToGlobal(titre.bottomLeft());
            FListeClasses->Liste()->ShowOzMHint = false;
            if (genre == CC::ColClasseFamille)
                FMonde.ChoisirFamille(sous);
            else
                FMonde.ChoisirOccupation(sous);
            ReconstruireLignes();
            FListeClasses->Liste()->ShowOzMHint = true;
            return;
        }
    }
    if (!ADoubleClic)
        (void)PloyerOuDeployerSurClic(AX, AY);
}

// A heading folds wherever it is clicked; a promotion or a part row only within the unfold zone
// of its name cell.
bool TFicheListeClasse::PloyerOuDeployerSurClic(int32_t AX, int32_t AY)
{
    const TListCoord cellule = FListeClasses->Liste()->MouseCoord(AX, AY);
    const int32_t rang = RangDeLigne(cellule.Y);
    TypeAffichageListePromotion L;
    if (rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L))
        return false;
    if (L.FNiveauCumul == NiveauEnteteRubrique) {
        FTableAffichage->PloyerOuDeployerLaRubriqueNumero(L.FNumeroRubrique, !L.FRubriqueDeployee);
        FListeClasses->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 1);
        MettreAJourSelection(true);
        return true;
    }
    const TInfoColonneOVListeClasse* colonne = ColonneAffichee(cellule.X);
    const bool promotion = !L.FEstLignePartition && L.Genre == TypeGenreRessource::Classe;
    if (!colonne || colonne->Genre() != CC::ColClasseNom || !(promotion || L.FEstLignePartition))
        return false;
    const int32_t zone = L.FEstLignePartition ? colonne->Geometrie.ZoneDeploiementPartie
                                              : colonne->Geometrie.ZoneDeploiementPromotion;
    const QRect rect = FListeClasses->Liste()->CellRect(cellule.X, cellule.Y);
    if (AX < rect.left() || AX >= rect.left() + zone)
        return false;
    if (L.FEstLignePartition) {
        FMonde.ModifierDeploiementPartition(L.NumeroPartition, !L.PartitionEstDeployee);
        FTableAffichage->PloyerOuDeployerPartitionNumero(L.NumeroPartition);
        FTableAffichage->MettreAJourLignesDePartition(L.NumeroPartition);
        FListeClasses->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
        return true;
    }
    FMonde.BasculerDeploiementPromotion(L.Numero, FTableAffichage->AvecPartitions());
    MettreAJourLignesDe({L.NumeroRelationRessources}, true);
    return true;
}

QString TFicheListeClasse::ListeClassesSurAccederHint(int32_t AColonne, int32_t ALigne, QString& ANomCol)
{
    FHintSemaine = false;
    if (!FTableAffichage)
        return {};
    const TInfoColonneOVListeClasse* colonne = ColonneAffichee(AColonne);
    if (colonne)
        ANomCol = colonne->Nom;
    if (colonne && colonne->Genre() == CC::ColClassePresents)
        return IndicationSemaineSousPointeur(AColonne, ALigne);
    int32_t marge = 0;
    bool toujours = false;
    const QString hint = FTableAffichage->GetHint(ANomCol, uint32_t(std::max(0, RangDeLigne(ALigne))), marge, toujours);
    if (toujours || hint.isEmpty())
        return hint;
    const int32_t numero = FListeClasses->NumeroColonneParNom(ANomCol);
    if (FListeClasses->LargeurColonne(numero) - 4 >= FListeClasses->fontMetrics().horizontalAdvance(hint) + marge)
        return {};
    return hint;
}

// The presence strip tells the week under the pointer; moving along the strip asks again.
QString TFicheListeClasse::IndicationSemaineSousPointeur(int32_t ACol, int32_t ARow)
{
    TypeAffichageListePromotion L;
    if (!FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L)
        || L.FNiveauCumul == NiveauEnteteRubrique)
        return {};
    const uint32_t semaine = SemaineSousPointeurHint(*FListeClasses, ACol, ARow);
    if (semaine == 0)
        return {};
    FHintSemaine = true;
    return FMonde.TexteSemainePresence(L.Numero, semaine);
}

QString TFicheListeClasse::ListeClassesSurAccederInfoFantome(int32_t ARow)
{
    TypeAffichageListePromotion L;
    if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L))
        return {};
    if (L.FEstLignePartition)
        return L.NomPartition;
    const QString nom = FMonde.NomClasseSelonLibelles(L.Numero);
    return nom.isEmpty() ? L.Nom : nom;
}

// Over the list, and for a part row dragged in consultation, the shape is navy; a part row
// dragged in modification is red; elsewhere the list's own colours for the point apply.
void TFicheListeClasse::ListeClassesSurAccederCouleursFantome(bool APointeurSurListe, int32_t& ACouleurFond,
                                                             int32_t& ACouleurForme)
{
    if (APointeurSurListe) {
        ACouleurFond = Disposition.FondFantomeSurListe;
        ACouleurForme = Disposition.FormeFantome;
        return;
    }
    TypeAffichageListePromotion L;
    const std::vector<uint32_t> rangs = FTableAffichage ? FTableAffichage->GetSelection() : std::vector<uint32_t>();
    if (!rangs.empty() && FTableAffichage->GetElementDeRang(rangs.front(), false, L) && L.FEstLignePartition) {
        ACouleurFond = EnConsultation() ? Disposition.FondFantomeSurListe : Disposition.FondFantomePartie;
        ACouleurForme = Disposition.FormeFantome;
        return;
    }
    FListeClasses->Liste()->AccederCouleursFantomeParDefaut(ACouleurFond, ACouleurForme);
}

void TFicheListeClasse::BoutonCumulClick()
{
    if (TerminerSaisie()) {
        FBtnCumul->SetDown(FSurAffichageCumulRubriques);
        return;
    }
    FSurAffichageCumulRubriques = !(FTableAffichage && FTableAffichage->AffichageParCumulRubriques());
    FMonde.DefinirAffichageParCumul(FSurAffichageCumulRubriques);
    FBtnCumul->SetDown(FSurAffichageCumulRubriques);
    FBtnCumul->setToolTip(Txt_(FSurAffichageCumulRubriques ? u"EcrListeAffichageParListeSimple"
                                                           : u"EcrListeAffichageParCumulRubrique"));
    ReconstruireLignes();
    FListeClasses->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeClasse::BtnFamilleClick()
{
    (void)TerminerSaisie();
    FMonde.ChoisirFamille(FPanelBtnFamille->mapToGlobal(QPoint(0, FPanelBtnFamille->height())));
    ReconstruireLignes();
}

void TFicheListeClasse::CBOrdonnerRubriquesChange(int32_t AIndex)
{
    if (FRemplissageCombo || AIndex < 0 || size_t(AIndex) >= FTabFamilles.size())
        return;
    FMonde.DefinirIdentFamillePourCumul(FTabFamilles[size_t(AIndex)]);
    ReconstruireLignes();
}

void TFicheListeClasse::SButtonEditerColonnesClassesClick()
{
    if (TerminerSaisie())
        return;
    FMonde.PersonnaliserColonnes(*FListeClasses);
    MettreAJourColonnesClasses(false);
}

void TFicheListeClasse::ListeClassesBoutonDeploiementClick()
{
    if (!TerminerSaisie())
        FMonde.BasculerAvecComposantes();
    MettreAJourBoutonDeploiement();
}

void TFicheListeClasse::MettreAJourBoutonDeploiement()
{
    const bool avec = FMonde.AvecComposantes();
    FListeClasses->SetHintBouton(TBoutonListe::Deploiement, Txt_(avec ? u"EcrClasseBoutonAfficherComposantes"
                                                                    : u"EcrClasseBoutonMasquerComposantes"));
    FListeClasses->SetBoutonActive(TBoutonListe::Deploiement, avec);
}

} // namespace orv

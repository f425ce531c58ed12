#include "screens/listes/groupes/EcrListeGroupe.h"

#include "business/parcours/Parcours.h"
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
#include "display/composition/CompositionListe.h"
#include "display/composition/SXCompositionAffichage.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "presentation/cellules/TitreColonneLargeur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/colonnes/MondeColonnesRessource.h"
#include "screens/listes/groupes/InfoColonneOVListeGroupe.h"
#include "screens/listes/groupes/MondeListeGroupe.h"
#include "screens/listes/personnes/AffichageListeRegroupement.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/InfosListes.h"

#include <QCursor>
#include <QLabel>

#include <algorithm>
#include <optional>
#include <utility>

namespace orv {

using CG = TypeColonneGroupe;

namespace {


TypeInfosListe& EntreeGroupes()
{
    return SelectionsDesListes()[size_t(TypeGenreListe::GL_Groupe)];
}

TEMPLATE_ENSEMBLE<uint32_t> EnsembleDeRelations(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

} // namespace

std::vector<TypeColonneGroupe> ColonnesGroupesVisibles(IMondeListeGroupe& AMonde)
{
    std::vector<TypeColonneGroupe> r;
    TCatalogueColonnes* catalogue = AMonde.Catalogue();
    for (size_t c = 1; c < TColonnesListe<CG>::Nombre; ++c)
        if (!catalogue
            || catalogue->ChercherInfosColonneVisible(TypeEnumereListe::ListeAffichageGroupe, NomColonneGroupe(CG(c))))
            r.push_back(CG(c));
    return r;
}

TFicheListeGroupe::TFicheListeGroupe(QWidget* AProprietaire, IMondeListeGroupe& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelTitre = new QWidget(this); // owned by the screen
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreGroupes"));
    FTitre = new QLabel(Txt_(u"SupConstGroupes1"), FPanelTitre); // owned by the panel

    FListeGroupes = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListeGroupes->setObjectName(QStringLiteral("ListeGroupes"));
    TOzMStringList* grille = FListeGroupes->Liste();
    grille->SetOzMOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    grille->LibelleCreationCourt = Txt_(u"SupConstNouveau1");
    grille->LibelleCreationLong = Txt_(u"EcrListeGroupeCliquez");
    FListeGroupes->SetDefaultRowHeight(Disposition.HauteurLigne);
    FListeGroupes->SetNombreTris(1);
    FListeGroupes->SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));

    const auto occupation = [this](QWidget*& APanel) {
        return [this, &APanel] { FMonde.ChoisirOccupation(APanel->mapToGlobal(QPoint(0, APanel->height()))); };
    };
    FPanelBtnOccupationAnnuelle = CreerPanelBoutonImage(FListeGroupes, QStringLiteral("PanelBtnOccupationAnnuelle"), DonnerImageDepuisCache(QStringLiteral("choixFamille")),
                                                         occupation(FPanelBtnOccupationAnnuelle));
    FPanelBtnOccupationPeriode = CreerPanelBoutonImage(FListeGroupes, QStringLiteral("PanelBtnOccupationPeriode"), DonnerImageDepuisCache(QStringLiteral("choixFamille")),
                                                        occupation(FPanelBtnOccupationPeriode));
    DefinirGenreListeCourant(TypeGenreListe::GL_Groupe);

    // The list's events.
    FListeGroupes->SurSelection = [this](TSXSkinListe*) { ListeGroupesSurSelection(); };
    FListeGroupes->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeGroupesSurRequeteModification(C.X, C.Y);
    };
    FListeGroupes->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeGroupesSurRequeteSelection(C.Y);
    };
    FListeGroupes->SurTrierColonnes = [this](TSXSkinListe*, uint8_t) { ListeGroupesSurTrierColonnes(); };
    FListeGroupes->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        ListeGroupesSurTailleColonneChangee(ANumero);
    };
    FListeGroupes->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { ListeGroupesColumnMoved(); };
    FListeGroupes->OnPreTopLeftChanged = [this](TSXSkinListe*, const TListCoord&, const TListCoord&) { MasquerPanels(); };
    FListeGroupes->OnTopLeftChanged = [this](TSXSkinListe*) { FListeGroupes->Liste()->viewport()->update(); };
    FListeGroupes->SurTerminerEdition = [this](TOzMStringList*) {
        MettreAJourSelection(true);
        if (FListeGroupes->Liste()->OzMOptions() & AvecCreation)
            FListeGroupes->Liste()->AfficherLigneSelectionnee();
    };
    FListeGroupes->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                      int32_t AY) { ListeGroupesMouseUp(ABouton, AX, AY, false); };
    FListeGroupes->SurAccederHint = [this](TSXSkinListe*, int32_t AColonne, int32_t ALigne, QString& ANomCol, int32_t&) {
        return ListeGroupesSurAccederHint(FListeGroupes->ColonneGrilleDuHint(AColonne), FListeGroupes->LigneGrilleDuHint(ALigne), ANomCol);
    };
    FListeGroupes->SurAutoriserHint = [this](TSXSkinListe*, int32_t ALigne, const QString& ANomCol) {
        return ListeGroupesSurAutoriserHint(ALigne, ANomCol);
    };
    FListeGroupes->SurAccederCouleursFantome = [this](TSXSkinListe* AListe, int32_t& AFond, int32_t& AForme) {
        const bool surListe = AListe && AListe->rect().contains(AListe->mapFromGlobal(QCursor::pos()));
        ListeGroupesSurAccederCouleursFantome(surListe, AFond, AForme);
    };
    FListeGroupes->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FListeGroupes->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfosListeGroupes(); };
    FListeGroupes->OnBoutonCleClick = [this](TSXSkinListe*) { SButtonEditerColonnesGroupesClick(); };
    FListeGroupes->OnBoutonDeploiementClick = [this](TSXSkinListe*) { ListeGroupesBoutonDeploiementClick(); };
    FListeGroupes->SetAvecBouton(TBoutonListe::Deploiement, true);
    FMonde.DefinirListe(FListeGroupes);
}

TFicheListeGroupe::~TFicheListeGroupe()
{
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    FMonde.DefinirListe(nullptr);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeGroupes, nullptr));
    liste.reset();
}

void TFicheListeGroupe::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeGroupe>(ARegistre, NomClasse, AMonde);
}

// The screen stays while one of its handlers runs: a dialog processes the pending events, in
// which the display may drop its last reference to it.
IPtr<IAffichageListeOV> TFicheListeGroupe::GardeVie()
{
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this));
}

bool TFicheListeGroupe::EnConsultation()
{
    return FMonde.Colonnes().Consultation();
}

bool TFicheListeGroupe::SurGrilleOZM()
{
    return FMonde.IdentifiantAffichage(2) == QLatin1String("GRILLEOZMNG");
}

int32_t TFicheListeGroupe::RangDeLigne(int32_t ARow) const
{
    return ARow - FListeGroupes->Liste()->FixedRows() + 1;
}

TInfoColonneOVListeGroupe* TFicheListeGroupe::ColonneAffichee(int32_t ACol) const
{
    TOzMStringList* grille = FListeGroupes->Liste();
    return dynamic_cast<TInfoColonneOVListeGroupe*>(grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)));
}

bool TFicheListeGroupe::TerminerSaisie()
{
    return TerminerSaisieDynamique(false);
}

void TFicheListeGroupe::MasquerPanels()
{
    FPanelBtnOccupationAnnuelle->hide();
    FPanelBtnOccupationPeriode->hide();
}

// ---- building

void TFicheListeGroupe::InitialiserListe()
{
    if (!FTableAffichage) {
        TEnsembleColonnesLignes visibles;
        for (CG c : ColonnesGroupesVisibles(FMonde))
            visibles.Inclure(c);
        FTableAffichage = FairePossede<TAffichageListeRegroupement>(FMonde.ContexteTable(), FMonde.ColonneTri(), visibles);
        FTableAffichage->FRegroupementSaisi.Genre = TypeGenreRessource::Groupe;
    }
    FTableAffichage->Initialiser(false);
    FTableAffichage->SetSelectionSelonRelationsRessources(EntreeGroupes().Selection.CopierVersTableau());
    CreerColonnes();
    FListeGroupes->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    MettreAJourSelection(false);
}

void TFicheListeGroupe::AjouterColonne(CG AGenre, int32_t ALargeur, const QString& AHint, bool AEditable)
{
    FListeGroupes->AjouterColonne(FairePossede<TInfoColonneOVListeGroupe>(TParametresColonneListeGroupe{
        *FTableAffichage, *FListeGroupes, FMonde, AGenre, ALargeur, AHint, AEditable, FPanelBtnOccupationAnnuelle,
        FPanelBtnOccupationPeriode}));
}

void TFicheListeGroupe::CreerColonnes()
{
    TOzMStringList* grille = FListeGroupes->Liste();
    const bool consultation = EnConsultation();
    const bool grilleOzm = SurGrilleOZM();
    // Outside consultation, and in the timetable display, the list deletes and drags; in
    // consultation it creates nothing and has no creation row.
    const bool suppression = !consultation || grilleOzm;
    TOzMOptions options = grille->OzMOptions() | AvecCreation | AvecSuppression;
    if (!suppression)
        options &= ~AvecSuppression;
    if (consultation)
        options &= ~AvecCreation;
    grille->SetOzMOptions(options);
    const int32_t fixes = consultation ? 1 : 2;
    if (FListeGroupes->FixedRows() != fixes) {
        FListeGroupes->SetRowCount(std::max(FListeGroupes->RowCount(), fixes + 1));
        FListeGroupes->SetFixedRows(fixes);
    }
    if (suppression) {
        FListeGroupes->SurSuppression = [this](TSXSkinListe*) { ListeGroupesSurSuppression(); };
        FListeGroupes->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
            TypeAffichageListeRegroupement L;
            if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L))
                return QString();
            const QString nom = FMonde.NomRessourceSelonLibelles(L.NumeroRessource);
            return nom.isEmpty() ? L.Ressource.Nom : nom;
        };
    } else {
        FListeGroupes->SurSuppression = nullptr;
        FListeGroupes->SurAccederInfoFantome = nullptr;
    }

    IPtr<IRestaurationVisibilite> masque = FListeGroupes->SupprimerColonnes(true);
    const bool modifiable = !consultation;
    const QString hintOcc = FMonde.HintOccupation();
    const auto t = [](const char16_t* ACle) { return Txt_(ACle); };
    AjouterColonne(CG::ColGroupeCode, 62, QString(), modifiable);
    AjouterColonne(CG::ColGroupeNom, 92, QString(), modifiable);
    AjouterColonne(CG::ColGroupeIdentifiant, 62,
                   t(u"SupConstHintListeIdentifiant").replace(QStringLiteral("%s"), t(u"SupConstRegroupement")), false);
    AjouterColonne(CG::ColGroupeEffCalcule, 42, t(u"EcrgroupeHintEffectifEleve"), false);
    AjouterColonne(CG::ColGroupeEffSaisi, 42, t(u"EcrClasseHintEffectifSaisi"), modifiable);
    AjouterColonne(CG::ColGroupeOccAnnuelle, 42, hintOcc, false);
    AjouterColonne(CG::ColGroupeOccPeriode, 42, hintOcc, false);
    AjouterColonne(CG::ColGroupeProprietaire, 50, t(u"EcrListeGroupeHintProprietaire"), modifiable);
    AjouterColonne(CG::ColGroupeProfil, 250, t(u"EcrListeGroupeHintProfilUtilisation"), false);
    AjouterColonne(CG::ColGroupeVisible, 42, t(u"EcrGroupeHintColProfVisible"), modifiable);
    // The name is typed first on the creation row, and alone.
    grille->DefinirOrdreCreation(2, 1);
    grille->DefinirOrdreCreation(0, 2);
    MettreAJourColonnesGroupes(false);
    MettreAJourBoutonComposantes();
}

void TFicheListeGroupe::MettreAJourColonnesGroupes(bool AUniquementLeTri)
{
    TCatalogueColonnes* catalogue = FMonde.Catalogue();
    const QString nomTri = NomColonneGroupe(FMonde.ColonneTri());
    const QString nomNom = NomColonneGroupe(CG::ColGroupeNom);
    QString tri = nomTri;
    if (catalogue && !AUniquementLeTri) {
        TListeSkinneeCatalogue controle(*FListeGroupes);
        tri = AppliquerCatalogueColonnes(*catalogue, controle, TypeEnumereListe::ListeAffichageGroupe,
                                         TypeGenreResolution(FMonde.ClasseResolution()), nomTri, nomNom);
    } else if (FListeGroupes->NumeroColonneParNom(nomTri) < 1
               || !TListeSkinneeCatalogue(*FListeGroupes).ColonneAfficheeParNom(nomTri)) {
        tri = nomNom;
    }
    // A hidden sort column gives way to the name.
    CG colonne = CG::ColGroupeNom;
    (void)ColonneGroupeDeNom(tri, colonne);
    const bool triChange = colonne != FMonde.ColonneTri();
    if (triChange)
        FMonde.DefinirColonneTri(colonne);
    std::vector<QString> affichees;
    for (size_t c = 1; c < TColonnesListe<CG>::Nombre; ++c) {
        const QString nom = NomColonneGroupe(CG(c));
        if (FListeGroupes->NumeroColonneParNom(nom) >= 1 && TListeSkinneeCatalogue(*FListeGroupes).ColonneAfficheeParNom(nom))
            affichees.push_back(nom);
    }
    FMonde.ReparerTriImpression(affichees);
    if (triChange)
        FMonde.AppliquerTriGroupes();
    FListeGroupes->DefinirColonneTri(1, NomColonneGroupe(colonne));
    if (FTableAffichage) {
        TEnsembleColonnesLignes visibles;
        for (CG c : ColonnesGroupesVisibles(FMonde))
            visibles.Inclure(c);
        FTableAffichage->SetColonnesVisibles(visibles);
        if (FTableAffichage->ColTri() != colonne)
            FTableAffichage->SetColTri(colonne);
    }
    MasquerPanels();
    AjusterLigneTitres();
}

void TFicheListeGroupe::ReconstruireLignes(bool AGererSelection)
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const TEMPLATE_ENSEMBLE<uint32_t> selection = GetSelection();
    FTableAffichage->Initialiser(false);
    FListeGroupes->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    SetSelection(selection);
    MemoriserSelection(AGererSelection);
}

void TFicheListeGroupe::Retrier()
{
    if (!FTableAffichage)
        return;
    FTableAffichage->SetColTri(FMonde.ColonneTri());
    ReconstruireLignes(true);
}

TypeColonneGroupe TFicheListeGroupe::ColonneTri()
{
    return FMonde.ColonneTri();
}

void TFicheListeGroupe::MettreAJourLignes()
{
    MettreAJourLignesDe(EntreeGroupes().Selection.CopierVersTableau(), true);
}

void TFicheListeGroupe::MettreAJourLignesDe(const std::vector<uint32_t>& ARelations, bool AActualiserSelection)
{
    if (!FTableAffichage)
        return;
    FTableAffichage->MettreAJourLignes(ARelations);
    FListeGroupes->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    MettreAJourSelection(AActualiserSelection);
}

// Over the list the ghost is navy; elsewhere the list's own colours for the point apply.
void TFicheListeGroupe::ListeGroupesSurAccederCouleursFantome(bool APointeurSurListe, int32_t& ACouleurFond,
                                                             int32_t& ACouleurForme)
{
    if (APointeurSurListe) {
        ACouleurFond = Disposition.FondFantomeSurListe;
        ACouleurForme = Disposition.FormeFantome;
        return;
    }
    FListeGroupes->Liste()->AccederCouleursFantomeParDefaut(ACouleurFond, ACouleurForme);
}


// The title row as high as its titles, two lines when one is broken, the buttons at their left
// counted: none is cut.
void TFicheListeGroupe::AjusterLigneTitres()
{
    if (FListeGroupes)
        AjusterHauteurLigneTitres(*FListeGroupes, {{QStringLiteral("ColGroupeOccAnnuelle"), FPanelBtnOccupationAnnuelle},
                                        {QStringLiteral("ColGroupeOccPeriode"), FPanelBtnOccupationPeriode}});
}

void TFicheListeGroupe::RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect)
{
    QRect cadre = ARect;
    // The composition's font size, row height and the catalogue's widths of the size class; the
    // frame no wider than its columns.
    if (AInfo) {
        TCatalogueColonnes* catalogue = FMonde.Catalogue();
        AppliquerCompositionListe(
            *FListeGroupes,
            [catalogue](const QString& ANom, uint8_t AGenre) -> std::optional<int32_t> {
                if (!catalogue || !catalogue->ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageGroupe, ANom))
                    return std::nullopt;
                const TypeTableauTaille& tailles = catalogue->Courant().Taille;
                if (AGenre >= tailles.size() || tailles[AGenre] == 0)
                    return std::nullopt;
                return int32_t(tailles[AGenre]);
            },
            *AInfo, cadre);
    }
    // After the class's widths and row height.
    AjusterLigneTitres();
    // In the timetable display of a base managed by students, the student selection list
    // takes the lower half when unfolded, else a strip at the bottom.
    if (SurGrilleOZM() && FMonde.GestionParEleves()) {
        if (FMonde.ListeSelectionElevesDeployee())
            cadre.setHeight(ARect.height() / 2);
        else
            cadre.setHeight(std::max(0, ARect.height() - Disposition.PlaceSelectionEleves));
    }
    setGeometry(cadre);
    FPanelTitre->setGeometry(0, 0, cadre.width(), Disposition.HauteurTitre);
    FTitre->setGeometry(4, 0, cadre.width() / 2, Disposition.HauteurTitre);
    const int32_t haut = Disposition.HauteurTitre + Disposition.EcartTitre;
    FListeGroupes->setGeometry(0, haut, cadre.width(), std::max(0, cadre.height() - haut));
    ARect.setTop(cadre.top() + cadre.height() + Disposition.EcartSuivant);
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeGroupe::GetSelection()
{
    if (!FTableAffichage)
        return {};
    FTableAffichage->MettreAJourLignes(FTableAffichage->GetRelationsRessourcesSelectionnees());
    FListeGroupes->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    return EnsembleDeRelations(FTableAffichage->GetRelationsRessourcesSelectionnees());
}

void TFicheListeGroupe::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> relations = ASelection.CopierVersTableau();
    FTableAffichage->MettreAJourLignes(relations);
    FTableAffichage->SetSelectionSelonRelationsRessources(relations);
    FListeGroupes->DeselectionnerLignes();
    FListeGroupes->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesAffiches()), 2);
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListeGroupes->AjouterSelection(rang);
    FListeGroupes->Liste()->update();
}

void TFicheListeGroupe::ToutSelectionner()
{
    if (!FTableAffichage)
        return;
    FListeGroupes->DeselectionnerLignes();
    const int32_t n = int32_t(FTableAffichage->NombreArticlesAffiches());
    for (int32_t l = 1; l <= n; ++l)
        FListeGroupes->AjouterSelection(uint32_t(l));
    ListeGroupesSurSelection();
    FListeGroupes->Liste()->update();
}

void TFicheListeGroupe::CreerDefautPopupListe()
{
    FListeGroupes->AjouterMenuGeneral({1, 3, 9, 34, 40});
}

std::vector<uint32_t> TFicheListeGroupe::GetSelectionTriee()
{
    std::vector<uint32_t> r;
    if (!FTableAffichage)
        return r;
    for (uint32_t rang : FTableAffichage->GetSelection())
        r.push_back(FTableAffichage->NumeroDuRang(rang));
    return r;
}

// ---- selection

void TFicheListeGroupe::MettreAJourSelection(bool AGererSelection)
{
    FListeGroupes->DeselectionnerLignes();
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListeGroupes->AjouterSelection(rang);
    MemoriserSelection(AGererSelection);
    FListeGroupes->Liste()->update();
}

void TFicheListeGroupe::MemoriserSelection(bool AActualiser)
{
    const IPtr<IAffichageListeOV> garde = GardeVie();
    TypeInfosListe& entree = EntreeGroupes();
    entree.Selection = GetSelection();
    TBaseXiOV& base = FMonde.Base();
    entree.NoElementSelectionne = 0;
    const uint32_t relation = entree.Selection.Count() == 0 ? 0 : FTableAffichage->NumeroPremiereRelationRessourceSelectionnee();
    if (relation != 0 && base.XiRelationRessources()->Existe(relation)) {
        (void)base.XiRelationRessources()->_Courant()->Acceder(relation);
        const uint32_t ressource = base.XiRelationRessources()->Get(relation).NumeroRessource2;
        if (base.XiRessource()->Existe(ressource)) {
            (void)base.XiRessource()->_Courant()->Acceder(ressource);
            entree.NoElementSelectionne = ressource;
        }
    }
    if (AActualiser)
        FMonde.RafraichirAffichageCourant(false);
}

void TFicheListeGroupe::ListeGroupesSurSelection()
{
    if (!FTableAffichage)
        return;
    std::vector<uint32_t> lignes;
    for (int32_t i = 1; i <= FListeGroupes->NombreLignesSelectionnees(); ++i)
        lignes.push_back(FListeGroupes->LigneSelectionnee(i));
    FTableAffichage->SetSelection(lignes);
    MemoriserSelection(true);
}

// ---- requests

bool TFicheListeGroupe::ListeGroupesSurRequeteModification(int32_t ACol, int32_t)
{
    if (!EnConsultation())
        return true;
    const TInfoColonneOVListeGroupe* colonne = ColonneAffichee(ACol);
    return colonne && colonne->Genre() == CG::ColGroupeVisible;
}

bool TFicheListeGroupe::ListeGroupesSurRequeteSelection(int32_t ARow)
{
    TypeAffichageListeRegroupement L;
    const int32_t rang = RangDeLigne(ARow);
    if (!FTableAffichage || rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L))
        return false;
    if (!FMonde.Base().XiRessource()->Existe(L.FNumeroGroupe)) {
        FMonde.Colonnes().Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return false;
    }
    return true;
}

void TFicheListeGroupe::ListeGroupesSurSuppression()
{
    // Rows dragged out of the list and released over a timetable grid are the grid's, in
    // consultation too (the timetable display keeps the option for that): it shows the first of
    // them, nothing is deleted.
    if (!FListeGroupes->Liste()->SuppressionClavier && FMonde.CurseurSurGrilleDeLaSelection()) {
        const std::vector<uint32_t> ressources = GetSelectionTriee();
        if (!ressources.empty())
            (void)FMonde.DeposerSurGrille(ressources.front());
        return;
    }
    if (EnConsultation() || !FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const std::vector<uint32_t> relations = GetSelection().CopierVersTableau();
    if (relations.empty())
        return;
    if (FMonde.SupprimerGroupes(relations))
        MettreAJourLignesDe(relations, true);
}

// ---- sorting, columns

void TFicheListeGroupe::ListeGroupesSurTrierColonnes()
{
    (void)TerminerSaisie();
    if (!FTableAffichage)
        return;
    CG colonne = CG::ColGroupeNom;
    (void)ColonneGroupeDeNom(FListeGroupes->NomColonneTri(1), colonne);
    FMonde.DefinirColonneTri(colonne);
    FTableAffichage->SetColTri(colonne);
    MettreAJourSelection(false);
}

void TFicheListeGroupe::ListeGroupesSurTailleColonneChangee(int32_t ANumero)
{
    TCatalogueColonnes* catalogue = FMonde.Catalogue();
    if (!catalogue)
        return;
    ReporterLargeurColonne(*catalogue, *FListeGroupes, TypeEnumereListe::ListeAffichageGroupe, ANumero,
                           TypeGenreResolution(std::max<int32_t>(0, int32_t(FMonde.ClasseResolution()))));
}

void TFicheListeGroupe::ListeGroupesColumnMoved()
{
    if (TCatalogueColonnes* catalogue = FMonde.Catalogue()) {
        TListeSkinneeCatalogue controle(*FListeGroupes);
        catalogue->ReporterOrdreColonnes(controle, TypeEnumereListe::ListeAffichageGroupe);
    }
    MasquerPanels();
}

// ---- mouse and buttons

void TFicheListeGroupe::ListeGroupesMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY, bool ADoubleClic)
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const std::vector<uint32_t> selection = EntreeGroupes().Selection.CopierVersTableau();
    const TXiRelationRessources* relations = FMonde.Base().XiRelationRessources();
    for (uint32_t r : selection)
        if (!relations->Existe(r)) {
            if (selection.size() == 1)
                FMonde.Colonnes().Message(Txt_(u"SupConstArticleNExistePlus"), QString());
            FMonde.RafraichirAffichageCourant(true);
            return;
        }
    if (ABouton != Qt::LeftButton)
        return;
    const TListCoord cellule = FListeGroupes->Liste()->MouseCoord(AX, AY);
    if (cellule.Y == 0 && cellule.X >= 0) {
        const TInfoColonneOVListeGroupe* colonne = ColonneAffichee(cellule.X);
        const CG genre = colonne ? colonne->Genre() : CG::ColGroupeBidon;
        if (genre == CG::ColGroupeOccAnnuelle || genre == CG::ColGroupeOccPeriode) {
            const QRect titre = FListeGroupes->Liste()->CellRect(cellule.X, 0);
            FListeGroupes->Liste()->ShowOzMHint = false;
            FMonde.ChoisirOccupation(FListeGroupes->Liste()->viewport()->mapToGlobal(titre.bottomLeft()));
            FListeGroupes->Liste()->ShowOzMHint = true;
        }
    }
    if (!ADoubleClic)
        (void)PloyerOuDeployerSurClic(AX, AY);
}

bool TFicheListeGroupe::PloyerOuDeployerSurClic(int32_t AX, int32_t AY)
{
    const TListCoord cellule = FListeGroupes->Liste()->MouseCoord(AX, AY);
    const int32_t rang = RangDeLigne(cellule.Y);
    TypeAffichageListeRegroupement L;
    if (rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
        || L.Ressource.Genre != TypeGenreRessource::Groupe)
        return false;
    const TInfoColonneOVListeGroupe* colonne = ColonneAffichee(cellule.X);
    if (!colonne || colonne->Genre() != CG::ColGroupeNom)
        return false;
    const QRect rect = FListeGroupes->Liste()->CellRect(cellule.X, cellule.Y);
    if (AX < rect.left() || AX >= rect.left() + colonne->Marges.Bouton)
        return false;
    FMonde.BasculerDeploiementGroupe(L.NumeroRessource);
    FTableAffichage->PloyerOuDeployerArticleNumero(L.NumeroRessource);
    MettreAJourLignesDe({L.Numero}, true);
    return true;
}

QString TFicheListeGroupe::ListeGroupesSurAccederHint(int32_t AColonne, int32_t ALigne, QString& ANomCol)
{
    if (!FTableAffichage)
        return {};
    if (const TInfoColonneOVListeGroupe* colonne = ColonneAffichee(AColonne))
        ANomCol = colonne->Nom;
    int32_t marge = 0;
    bool toujours = false;
    const QString hint = FTableAffichage->GetHint(ANomCol, uint32_t(std::max(0, RangDeLigne(ALigne))), marge, toujours);
    if (toujours || hint.isEmpty())
        return hint;
    const int32_t numero = FListeGroupes->NumeroColonneParNom(ANomCol);
    if (FListeGroupes->LargeurColonne(numero) - 4 >= FListeGroupes->fontMetrics().horizontalAdvance(hint) + marge)
        return {};
    return hint;
}

// The list names the row by its rank.
bool TFicheListeGroupe::ListeGroupesSurAutoriserHint(int32_t ALigne, const QString& ANomCol)
{
    if (!FTableAffichage)
        return false;
    int32_t marge = 0;
    bool toujours = false;
    const QString hint = FTableAffichage->GetHint(ANomCol, uint32_t(std::max(0, ALigne)), marge, toujours);
    if (hint.isEmpty())
        return false;
    if (toujours)
        return true;
    const int32_t numero = FListeGroupes->NumeroColonneParNom(ANomCol);
    return FListeGroupes->LargeurColonne(numero) - 4 < FListeGroupes->fontMetrics().horizontalAdvance(hint) + marge;
}

void TFicheListeGroupe::SButtonEditerColonnesGroupesClick()
{
    if (TerminerSaisie())
        return;
    FMonde.PersonnaliserColonnes(*FListeGroupes);
    MettreAJourColonnesGroupes(false);
}

void TFicheListeGroupe::ListeGroupesBoutonDeploiementClick()
{
    if (!TerminerSaisie()) {
        FMonde.BasculerAvecComposantes();
        FMonde.AppliquerTriGroupes();
        MettreAJourBoutonComposantes();
        FMonde.RafraichirAffichageCourant(true);
        return;
    }
    MettreAJourBoutonComposantes();
}

void TFicheListeGroupe::MettreAJourBoutonComposantes()
{
    const bool avec = FMonde.AvecComposantes();
    FListeGroupes->SetHintBouton(TBoutonListe::Deploiement, Txt_(avec ? u"EcrGroupeBoutonAfficherComposantes"
                                                                    : u"EcrGroupBoutonMasquerComposantes"));
    FListeGroupes->SetBoutonActive(TBoutonListe::Deploiement, avec);
}

void TFicheListeGroupe::AfficherInfosListeGroupes()
{
    if (!FTableAffichage)
        return;
    FTitre->setText(Txt_(u"SupConstGroupes1"));
    const uint32_t extraits = NombreRessourcesDeGenre(TypeGenreRessource::Groupe, 2);
    const uint32_t groupes = NombreRessourcesDeGenre(TypeGenreRessource::Groupe, 1);
    FListeGroupes->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(extraits).arg(groupes));
}

} // namespace orv

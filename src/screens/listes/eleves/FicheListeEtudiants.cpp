#include "screens/listes/eleves/FicheListeEtudiants.h"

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
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/colonnes/BandeSemainesPresence.h"
#include "screens/listes/eleves/InfoColonneOVListeEtudiant.h"
#include "screens/listes/eleves/MondeFicheListeEtudiants.h"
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

// The entries of the resource combo before the classes or groups.
constexpr int32_t KPremiereRessourceChoix = 3;

TypeInfosListe& EntreeEleves()
{
    return SelectionsDesListes()[size_t(TypeGenreListe::GL_Eleve)];
}

TEMPLATE_ENSEMBLE<uint32_t> VersEnsembleEleves(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

void AppliquerLargeurEleve(TSXSkinListe& AListe, TCatalogueColonnes* ACatalogue, CE AColonne, int32_t ALargeur)
{
    const QString nom = NomColonneEleve(AColonne);
    if (const int32_t numero = AListe.NumeroColonneParNom(nom); numero >= 1)
        AListe.ModifierLargeurColonne(numero, ALargeur);
    if (ACatalogue && ACatalogue->ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageEleve, nom)) {
        for (uint32_t& t : ACatalogue->Courant().Taille)
            t = uint32_t(ALargeur);
        (void)ACatalogue->EnregistrerCourant();
    }
}

// The sort column shown in the list, else the default.
QString ColonneTriAffichee(TSXSkinListe& AListe, CE AColonne, CE ADefaut)
{
    const QString nom = NomColonneEleve(AColonne);
    if (AColonne != CE::ColEleveBidon && AListe.NumeroColonneParNom(nom) >= 1
        && TListeSkinneeCatalogue(AListe).ColonneAfficheeParNom(nom))
        return nom;
    return NomColonneEleve(ADefaut);
}

} // namespace

std::vector<TypeColonneEleve> ColonnesElevesVisibles(TCatalogueColonnes* ACatalogue)
{
    std::vector<TypeColonneEleve> r;
    for (int32_t c = 1; c < NombreColonnesEleve; ++c)
        if (!ACatalogue
            || ACatalogue->ChercherInfosColonneVisible(TypeEnumereListe::ListeAffichageEleve, NomColonneEleve(CE(c))))
            r.push_back(CE(c));
    return r;
}

void MettreAJourColonnesEleves(TSXSkinListe& AListe, TCatalogueColonnes* ACatalogue, int32_t AClasseResolution,
                               TypeColonneEleve ATri1, TypeColonneEleve ATri2, bool AUniquementLeTri,
                               const TDispositionListeEtudiants& ADisposition)
{
    // The list's own state, not its parent's: a list laid out inside a hidden panel stays shown.
    const bool visible = !AListe.isHidden();
    AListe.setVisible(false);
    if (ACatalogue && !AUniquementLeTri) {
        TListeSkinneeCatalogue controle(AListe);
        (void)AppliquerCatalogueColonnes(*ACatalogue, controle, TypeEnumereListe::ListeAffichageEleve,
                                         TypeGenreResolution(AClasseResolution), NomColonneEleve(ATri1),
                                         NomColonneEleve(CE::ColEleveNom));
    }
    // The user's settings keep the hidden sort columns: the list sorts on the name meanwhile.
    AListe.DefinirColonneTri(1, ColonneTriAffichee(AListe, ATri1, CE::ColEleveNom));
    AListe.DefinirColonneTri(2, ColonneTriAffichee(AListe, ATri2, CE::ColElevePrenom));
    AppliquerLargeurEleve(AListe, ACatalogue, CE::ColEleveNaissance, ADisposition.LargeurNaissance);
    AppliquerLargeurEleve(AListe, ACatalogue, CE::ColEleveNoNation, ADisposition.LargeurNumeroNational);
    // On the creation row the user types the name, the first name, the birth date, then the sex.
    TOzMStringList* grille = AListe.Liste();
    const CE ordre[] = {CE::ColEleveNom, CE::ColElevePrenom, CE::ColEleveNaissance, CE::ColEleveSexe};
    for (int32_t i = 0; i < 4; ++i)
        if (const int32_t numero = AListe.NumeroColonneParNom(NomColonneEleve(ordre[i])); numero >= 1)
            grille->DefinirOrdreCreation(numero, i + 1);
    grille->DefinirOrdreCreation(0, 5);
    AListe.setVisible(visible);
}

TFicheListeEtudiants::TFicheListeEtudiants(QWidget* AProprietaire, IMondeFicheListeEtudiants& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelTitre = new QWidget(this);
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreEleves"));
    FTitre = new QLabel(Txt_(u"EcrListeEleveConstEleves"), FPanelTitre);
    FCBOrdonnerRubriques = new QComboBox(FPanelTitre);
    FCBOrdonnerRubriques->setObjectName(QStringLiteral("CBOrdonnerRubriques"));
    FCBOrdonnerRubriques->hide();
    QObject::connect(FCBOrdonnerRubriques, &QComboBox::currentIndexChanged, this,
                     [this](int AIndex) { CBOrdonnerRubriquesChange(AIndex); });

    QFont policeCombos = font();
    policeCombos.setBold(true);
    FComboGenre = new QComboBox(this);
    FComboGenre->setObjectName(QStringLiteral("ComboBoxGenreRessource"));
    FComboGenre->setFont(policeCombos);
    FComboGenre->setMaxVisibleItems(16);
    FComboRessources = new QComboBox(this);
    FComboRessources->setObjectName(QStringLiteral("ComboBoxRessources"));
    FComboRessources->setFont(policeCombos);
    FComboRessources->setMaxVisibleItems(16);
    QObject::connect(FComboGenre, &QComboBox::activated, this, [this](int AIndex) { ComboBoxGenreRessourceChange(AIndex); });
    QObject::connect(FComboRessources, &QComboBox::activated, this, [this](int AIndex) { ComboBoxRessourcesChange(AIndex); });

    FListeEleves = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListeEleves->setObjectName(QStringLiteral("ListeEleves"));
    TOzMStringList* grille = FListeEleves->Liste();
    grille->SetOzMOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    grille->LibelleCreationCourt = Txt_(u"SupConstNouveau1");
    grille->LibelleCreationLong = Txt_(u"EcrListeEtudiantCliquez");
    FListeEleves->SetDefaultRowHeight(Disposition.HauteurLigne);
    FListeEleves->SetNombreTris(2);
    FListeEleves->DefinirLibelleTri(1, Txt_(u"SupConstTri1"));
    FListeEleves->DefinirLibelleTri(2, Txt_(u"SupConstTri2"));
    FListeEleves->LibelleExtraction().Automatique = false;
    FListeEleves->LibelleSelection().Automatique = false;
    FListeEleves->SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));

    FPanelBtnFamille = CreerPanelBoutonImage(FListeEleves, QStringLiteral("PanelBtnFamille"),
                                             DonnerImageDepuisCache(QStringLiteral("choixFamille")),
                                             [this] { BtnFamilleClick(); });

    DefinirGenreListeCourant(TypeGenreListe::GL_Eleve);
    FBtnCumul = FListeEleves->AjouterUnBouton(Qt::Vertical, 0);
    FBtnCumul->setObjectName(QStringLiteral("BtnCumul"));
    FBtnCumul->SetGraphic(BandeDeSixCellules(DonnerImageDepuisCache(QStringLiteral("CumulerListe"))));
    FBtnCumul->SetGroupIndex(1);
    FBtnCumul->SetAllowAllUp(true);
    FBtnCumul->OnClick = [this] { BoutonCumulClick(); };

    FListeEleves->SurSelection = [this](TSXSkinListe*) { ListeElevesSurSelection(); };
    FListeEleves->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return ListeElevesSurRequeteCreation(); };
    FListeEleves->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeElevesSurRequeteModification(C.X, C.Y);
    };
    FListeEleves->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeElevesSurRequeteSelection(C.Y);
    };
    FListeEleves->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeElevesSurRequeteSuppression(C.Y);
    };
    FListeEleves->SurTrierColonnes = [this](TSXSkinListe*, uint8_t ATris) { ListeElevesSurTrierColonnes(ATris); };
    FListeEleves->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        ListeElevesSurTailleColonneChangee(ANumero);
    };
    FListeEleves->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { ListeElevesColumnMoved(); };
    FListeEleves->OnPreTopLeftChanged = [this](TSXSkinListe*, const TListCoord&, const TListCoord&) {
        FPanelBtnFamille->hide();
    };
    FListeEleves->SurTerminerEdition = [this](TOzMStringList*) {
        RestaurerChoixRessource();
        MettreAJourSelection(true);
    };
    FListeEleves->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                     int32_t AY) { ListeElevesMouseUp(ABouton, AX, AY, false); };
    FListeEleves->SurAccederHint = [this](TSXSkinListe*, int32_t AColonne, int32_t ALigne, QString& ANomCol, int32_t&) {
        FHintSemaine = false;
        if (!FTableAffichage)
            return QString();
        // The list names the column by its place among those shown and the row by its rank.
        const TInfoColonneOVListeEtudiant* colonne = ColonneAffichee(FListeEleves->ColonneGrilleDuHint(AColonne));
        if (colonne)
            ANomCol = colonne->Nom;
        if (colonne && colonne->Genre() == CE::ColElevePresents)
            return IndicationSemaineSousPointeur(FListeEleves->ColonneGrilleDuHint(AColonne),
                                                 FListeEleves->LigneGrilleDuHint(ALigne));
        const int32_t numero = FListeEleves->NumeroColonneParNom(ANomCol);
        return FTableAffichage->GetHint(
            ANomCol, uint32_t(std::max(0, ALigne)),
            [this](const QString& ATexte) { return int32_t(FListeEleves->fontMetrics().horizontalAdvance(ATexte)); },
            FListeEleves->LargeurColonne(numero));
    };
    FListeEleves->SurAutoriserHint = [this](TSXSkinListe*, int32_t, const QString&) { return FHintSemaine; };
    FListeEleves->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FListeEleves->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfosListeEleves(); };
    FListeEleves->OnBoutonCleClick = [this](TSXSkinListe*) { SButtonEditerColonnesElevesClick(); };
    FMonde.DefinirListe(FListeEleves);
}

TFicheListeEtudiants::~TFicheListeEtudiants()
{
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    TChoixRessourceEleves& choix = FMonde.Choix();
    if (FComboGenre->currentIndex() == 0 || FComboGenre->currentIndex() == 1)
        choix.GenreAffichage = FComboGenre->currentIndex();
    choix.Rang = FComboRessources->currentIndex();
    FMonde.MemoriserChoix();
    FMonde.DefinirListe(nullptr);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeEleves, nullptr));
    liste.reset();
}

void TFicheListeEtudiants::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeEtudiants>(ARegistre, NomClasse, AMonde);
}

// The screen stays while one of its handlers runs: a dialog processes the pending events, in
// which the display may drop its last reference to it.
IPtr<IAffichageListeOV> TFicheListeEtudiants::GardeVie()
{
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(static_cast<TImplFrameAffichageListe*>(this)));
}

int32_t TFicheListeEtudiants::RangDeLigne(int32_t ARow) const
{
    return ARow - FListeEleves->Liste()->FixedRows() + 1;
}

TInfoColonneOVListeEtudiant* TFicheListeEtudiants::ColonneAffichee(int32_t ACol) const
{
    TOzMStringList* grille = FListeEleves->Liste();
    return dynamic_cast<TInfoColonneOVListeEtudiant*>(grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)));
}

bool TFicheListeEtudiants::TerminerSaisie()
{
    return TerminerSaisieDynamique(false);
}

void TFicheListeEtudiants::EvaluerBoutonCumul()
{
    const bool actif = !FMonde.FamillesDEleves().empty();
    FBtnCumul->setEnabled(actif);
    if (!actif && FSurAffichageCumulRubriques) {
        FSurAffichageCumulRubriques = false;
        FMonde.DefinirAffichageParCumul(false);
    }
    FBtnCumul->SetDown(actif && FSurAffichageCumulRubriques);
    FBtnCumul->setToolTip(Txt_(FBtnCumul->Down() ? u"EcrListeAffichageParListeSimple"
                                                  : u"EcrListeAffichageParCumulRubrique"));
}

// ---- building

void TFicheListeEtudiants::InitialiserListe()
{
    const QScopedValueRollback<bool> initialisation(FSurInitialisation, true);
    FSurAffichageDomaineDePresence = FMonde.IdentifiantAffichage(2) == QLatin1String("PRESENCE");
    FSurAffichageCumulRubriques = FMonde.AffichageParCumul();
    EvaluerBoutonCumul();
    if (!FTableAffichage) {
        TEnsembleColonnesLignes visibles;
        for (CE c : ColonnesElevesVisibles(FMonde.Catalogue()))
            visibles.Inclure(c);
        FTableAffichage = FairePossede<TAffichageListeEtudiant>(FMonde.Lignes(), FMonde.ColonneTri(1),
                                                                FMonde.ColonneTri(2), visibles, false);
    }
    FListeEleves->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    CreerColonnes();
    FMonde.Choix().Ressources.clear();
    FComboGenre->clear();
    FComboGenre->addItem(Txt_(u"SupAffEleveClasses"));
    FComboGenre->addItem(Txt_(u"SupConstGroupes1"));
    FComboGenre->setCurrentIndex(FMonde.Choix().GenreAffichage == 1 ? 1 : 0);
    RemplirComboRessources(true);
    MettreAJourColonnesEcran(true);
}

void TFicheListeEtudiants::AjouterColonne(TypeColonneEleve AGenre, int32_t ALargeur, const QString& AHint, bool AEditable)
{
    FListeEleves->AjouterColonne(FairePossede<TInfoColonneOVListeEtudiant>(TParametresColonneListeEtudiant{
        *FTableAffichage, *FListeEleves, FMonde, FEleveSaisi, AGenre, ALargeur, AHint, AEditable, FPanelBtnFamille}));
}

void TFicheListeEtudiants::CreerColonnes()
{
    const QScopedValueRollback<bool> pose(FPoseColonnes, true);
    FListeEleves->setVisible(false);
    TOzMStringList* grille = FListeEleves->Liste();
    const bool consultation = FMonde.Consultation();
    const bool presence = FSurAffichageDomaineDePresence;
    const bool grilleOzm = FMonde.IdentifiantAffichage(2) == QLatin1String("GRILLEOZMNG");
    TOzMOptions options = grille->OzMOptions() | AvecCreation | AvecSuppression;
    bool fantome = true;
    if (!grilleOzm) {
        if (consultation)
            options &= ~AvecCreation;
    } else if (consultation) {
        options &= ~(AvecCreation | AvecSuppression);
        fantome = false;
    } else if (!FMonde.Droit(TypeDroitListeEtudiants::Suppression)) {
        options &= ~AvecSuppression;
    }
    // The presence display creates nothing.
    if (presence)
        options &= ~AvecCreation;
    grille->SetOzMOptions(options);
    const int32_t fixes = consultation && !presence ? 1 : 2;
    if (FListeEleves->FixedRows() != fixes) {
        FListeEleves->SetRowCount(std::max(FListeEleves->RowCount(), fixes + 1));
        FListeEleves->SetFixedRows(fixes);
    }
    FListeEleves->SurSuppression = (options & AvecSuppression) != 0
                                       ? TSXSkinListe::TNotification([this](TSXSkinListe*) { ListeElevesSurSuppression(); })
                                       : TSXSkinListe::TNotification();
    if (!fantome)
        FListeEleves->SurAccederInfoFantome = nullptr;
    else
        FListeEleves->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
            TypeAffichageListeEtudiant L;
            if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), true, L))
                return QString();
            return L.Affiche().NomComplet;
        };

    IPtr<IRestaurationVisibilite> masque = FListeEleves->SupprimerColonnes(true);
    const bool oui = !consultation;
    const auto t = [](const char16_t* ACle) { return Txt_(ACle); };
    const QString etudiant = t(u"SupConstEtudiant");
    AjouterColonne(CE::ColEleveCivilite, 42, t(u"EcrListeEleveHintCivilite"), oui);
    AjouterColonne(CE::ColEleveNom, 90, t(u"EcrListeEleveHintNomEleve"), oui);
    AjouterColonne(CE::ColElevePrenom, 90, t(u"EcrListeEleveHintPrenomEleve"), oui);
    AjouterColonne(CE::ColEleveNaissance, 90, t(u"EcrListeEleveDateDeNaissance"), oui);
    AjouterColonne(CE::ColEleveSexe, 90, t(u"EcrListeEleveSexeFM"), oui);
    AjouterColonne(CE::ColEleveIdentifiant, 140, t(u"SupConstHintListeIdentifiant").replace(QStringLiteral("%s"), etudiant),
                   false);
    AjouterColonne(CE::ColEleveIdentifiantCAS, 140,
                   t(u"SupConstHintListeIdentifiantCAS").replace(QStringLiteral("%s"), etudiant), false);
    AjouterColonne(CE::ColEleveIdentifiantConnexion, 140, t(u"SupConstHintIdentifiantConnexion"), oui);
    if (!presence) {
        AjouterColonne(CE::ColEleveClasse, 90, t(u"EcrListeEleveClasse2"), oui);
        AjouterColonne(CE::ColEleveTD, 90, t(u"EcrListeEleveTD"), oui);
        AjouterColonne(CE::ColEleveOption, 90, t(u"EcrListeEleveOption"), oui);
        AjouterColonne(CE::ColEleveMajeur, 90, t(u"EcrListeEleveIndiqueMajeur"), false);
        AjouterColonne(CE::ColEleveNoNation, 90, t(u"EcrListeEleveHintNumNationalEleve"), oui);
        AjouterColonne(CE::ColEleveFamille, 92, QString(), true);
        AjouterColonne(CE::ColEleveGroupes, 90, t(u"EcrListeEleveGroupe"), false);
        AjouterColonne(CE::ColEleveEmail, 150, t(u"EcrListeEleveEMail"), oui);
        AjouterColonne(CE::ColEleveMotDePasse, 150, t(u"SupConstMot_de_passe3"), oui);
    }
    AjouterColonne(CE::ColEleveNbJoursPresent, 42, t(u"SupConstNombre_de_jours_de_présence6"), false);
    if (!presence) {
        AjouterColonne(CE::ColEleveProprietaire, 50, t(u"EcrListeEtudiantHintProprietaire"), oui);
        AjouterColonne(CE::ColEleveProfil, 250, t(u"EcrListeEleveHintProfilUtilisation"), oui);
        AjouterColonne(CE::ColEleveVisible, 42, t(u"EcrListeEleveHintColEleveVisible"), true);
        AjouterColonne(CE::ColElevePubliable, 42, t(u"EcrProfesseurHintColProfPublie"), oui);
        AjouterColonne(CE::ColEleveSMS, 42, t(u"EcrProfesseurHintColProfSMS"), oui);
    } else {
        AjouterColonne(CE::ColElevePresents, 475, t(u"SupConstSemainesDePresenceAnnuelle"), false);
    }
    FListeEleves->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourColonnesEcran(false);
    FListeEleves->setVisible(true);
}

void TFicheListeEtudiants::MettreAJourColonnesEcran(bool AUniquementLeTri)
{
    const QScopedValueRollback<bool> pose(FPoseColonnes, true);
    MettreAJourColonnesEleves(*FListeEleves, FMonde.Catalogue(), FMonde.ClasseResolution(), FMonde.ColonneTri(1),
                              FMonde.ColonneTri(2), AUniquementLeTri, Disposition);
    TOzMStringList* grille = FListeEleves->Liste();
    for (int32_t c = 0; c < grille->ColCount(); ++c)
        if (auto* colonne = ColonneAffichee(c); colonne && !colonne->EditableParDefaut())
            colonne->Editable = false;
    if (FTableAffichage) {
        FTableAffichage->SetColTri1(FMonde.ColonneTri(1));
        FTableAffichage->SetColTri2(FMonde.ColonneTri(2));
        TEnsembleColonnesLignes visibles;
        for (CE c : ColonnesElevesVisibles(FMonde.Catalogue()))
            visibles.Inclure(c);
        FTableAffichage->SetColElevesVisibles(visibles);
    }
    FPanelBtnFamille->hide();
}

// ---- the choice of students

void TFicheListeEtudiants::RemplirComboRessources(bool ARestaurer)
{
    TChoixRessourceEleves& choix = FMonde.Choix();
    {
        const QScopedValueRollback<bool> remplissage(FRemplissageCombo, true);
        FComboRessources->clear();
        choix.Ressources.clear();
        const bool groupes = FComboGenre->currentIndex() == 1;
        choix.GenreAffichage = groupes ? 1 : 0;
        if (groupes) {
            FComboRessources->addItem(Txt_(u"SupAffEleveTousLesEleves"));
            FComboRessources->addItem(Txt_(u"SupAffEleveTousLesGroupes"));
            FComboRessources->addItem(Txt_(u"SupAffEleveLesElevesSansGroupes"));
        } else {
            FComboRessources->addItem(Txt_(u"SupAffEleveTousLesEleves"));
            FComboRessources->addItem(Txt_(u"SupAffEleveToutesLesClasses"));
            FComboRessources->addItem(Txt_(u"SupAffEleveLesElevesSansClasses"));
        }
        for (const auto& [ressource, nom] : FMonde.RessourcesDuChoix(choix.GenreAffichage)) {
            choix.Ressources.push_back(ressource);
            FComboRessources->addItem(nom);
        }
    }
    const int32_t rang = ARestaurer ? choix.Rang : 0;
    FComboRessources->setCurrentIndex(rang >= 0 && rang < FComboRessources->count() ? rang : 0);
    ComboBoxRessourcesChange(FComboRessources->currentIndex());
}

void TFicheListeEtudiants::ComboBoxGenreRessourceChange(int32_t)
{
    RemplirComboRessources(false);
    FComboRessources->setEnabled(true);
}

void TFicheListeEtudiants::ComboBoxRessourcesChange(int32_t AIndex)
{
    if (FRemplissageCombo)
        return;
    FMonde.Choix().Rang = AIndex;
    FMonde.MemoriserChoix();
    AppliquerChoixRessource();
    if (!FSurInitialisation) {
        ReconstruireLignes();
        FMonde.RafraichirAffichageCourant(false);
    }
}

void TFicheListeEtudiants::AppliquerChoixRessource()
{
    if (FComboRessources->currentIndex() < 0)
        return;
    FMonde.AppliquerChoix();
}

void TFicheListeEtudiants::RestaurerChoixRessource()
{
    const int32_t rang = FMonde.Choix().Rang;
    const QScopedValueRollback<bool> remplissage(FRemplissageCombo, true);
    if (rang < 0) {
        // An extraction command made the choice untrue: the user chooses the kind again.
        FComboGenre->setCurrentIndex(-1);
        FComboRessources->setCurrentIndex(-1);
        FComboRessources->setEnabled(false);
        return;
    }
    // A command that chose every student again gives the choice back.
    if (FComboGenre->currentIndex() < 0)
        FComboGenre->setCurrentIndex(FMonde.Choix().GenreAffichage == 1 ? 1 : 0);
    FComboRessources->setEnabled(true);
    if (rang < FComboRessources->count())
        FComboRessources->setCurrentIndex(rang);
}

// ---- rows

void TFicheListeEtudiants::RemplirComboFamilles()
{
    const QScopedValueRollback<bool> remplissage(FRemplissageCombo, true);
    FCBOrdonnerRubriques->clear();
    FTabFamilles.clear();
    const std::vector<std::pair<uint32_t, QString>> familles = FMonde.FamillesDEleves();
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
}

void TFicheListeEtudiants::ReconstruireLignes()
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const QScopedValueRollback<bool> actualisation(FSurActualisation, true);
    EvaluerBoutonCumul();
    RemplirComboFamilles();
    FTableAffichage->Initialiser(FMonde.IdentFamillePourCumul(), FMonde.RangFamilleCourante(),
                                 FSurAffichageCumulRubriques, false);
    FListeEleves->DeselectionnerLignes();
    TypeInfosListe& entree = EntreeEleves();
    FTableAffichage->SetSelectionSelonRelationFamille(entree.SelectionParFamille.get(),
                                                      entree.Selection.CopierVersTableau(), true);
    FListeEleves->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(true);
    FListeEleves->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeEtudiants::ActualiserListe()
{
    RestaurerChoixRessource();
    ReconstruireLignes();
}

void TFicheListeEtudiants::DesactiverListe()
{
    // The columns read the table: they go first.
    Possede<TAffichageListeEtudiant> table(std::move(FTableAffichage));
    FListeEleves->SupprimerColonnes(false);
    table.reset();
}

void TFicheListeEtudiants::MettreAJourLignes()
{
    MettreAJourLignesDe(EntreeEleves().Selection.CopierVersTableau(), true);
}

void TFicheListeEtudiants::MettreAJourLignesDe(const std::vector<uint32_t>& AEleves, bool AActualiserSelection)
{
    if (!FTableAffichage)
        return;
    FTableAffichage->MettreAJourLignes(AEleves, true);
    RestaurerChoixRessource();
    FListeEleves->DeselectionnerLignes();
    FListeEleves->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(AActualiserSelection);
    FListeEleves->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeEtudiants::RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect)
{
    setGeometry(ARect);
    const TDispositionListeEtudiants& D = Disposition;
    FPanelTitre->setGeometry(0, 0, ARect.width(), D.HauteurTitre);
    FTitre->setGeometry(4, 0, ARect.width() / 2, D.HauteurTitre);
    const int32_t hautCombos = D.HauteurTitre + D.EcartCombos;
    FComboGenre->setGeometry(0, hautCombos, D.LargeurComboGenre, D.HauteurCombos);
    const int32_t gaucheRessources = D.LargeurComboGenre + 7;
    FComboRessources->setGeometry(gaucheRessources, hautCombos,
                                  std::max(0, std::min(D.LargeurComboRessources, ARect.width() - gaucheRessources)),
                                  D.HauteurCombos);
    const int32_t haut = hautCombos + D.HauteurCombos + D.EcartListe;
    FListeEleves->setGeometry(0, haut, ARect.width(), std::max(0, ARect.height() - haut));
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeEtudiants::GetSelection()
{
    if (!FTableAffichage)
        return {};
    // While the rows are rebuilt the selected rows are new: nothing to bring up to date.
    if (!FSurActualisation) {
        FTableAffichage->MettreAJourLignes(FTableAffichage->GetEtudiantsSelectionnes(), true);
        FListeEleves->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    }
    return VersEnsembleEleves(FTableAffichage->GetEtudiantsSelectionnes());
}

void TFicheListeEtudiants::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> eleves = ASelection.CopierVersTableau();
    if (!FSurActualisation)
        FTableAffichage->MettreAJourLignes(eleves, true);
    FTableAffichage->SetSelectionSelonEtudiants(eleves);
    FListeEleves->DeselectionnerLignes();
    FListeEleves->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(false);
    FListeEleves->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeEtudiants::ToutSelectionner()
{
    if (!FTableAffichage)
        return;
    FListeEleves->DeselectionnerLignes();
    const int32_t n = int32_t(FTableAffichage->NombreArticlesVisibles());
    for (int32_t l = 1; l <= n; ++l)
        FListeEleves->AjouterSelection(uint32_t(l));
    ListeElevesSurSelection();
    FListeEleves->Liste()->update();
}

// The presence strip tells the week under the pointer; moving along the strip asks again.
QString TFicheListeEtudiants::IndicationSemaineSousPointeur(int32_t ACol, int32_t ARow)
{
    TypeAffichageListeEtudiant L;
    const int32_t rang = RangDeLigne(ARow);
    if (rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
        || L.FNiveauCumul == NiveauEnteteRubrique)
        return {};
    const uint32_t semaine = SemaineSousPointeurHint(*FListeEleves, ACol, ARow);
    if (semaine == 0)
        return {};
    FHintSemaine = true;
    return FMonde.Lignes().TexteSemainePresence(L.Numero, semaine);
}

void TFicheListeEtudiants::CreerDefautPopupListe()
{
    FListeEleves->AjouterMenuGeneral({1, 3, 9, 34, 40});
}

std::vector<uint32_t> TFicheListeEtudiants::GetSelectionTriee()
{
    std::vector<uint32_t> r;
    if (!FTableAffichage)
        return r;
    for (uint32_t rang : FTableAffichage->GetSelection())
        r.push_back(FTableAffichage->NumeroDuRang(rang));
    return r;
}

// ---- title and counters

QString TFicheListeEtudiants::Titre() const
{
    return FTitre->text();
}

void TFicheListeEtudiants::AfficherInfosListeEleves()
{
    if (!FTableAffichage)
        return;
    QString titre = Txt_(u"EcrListeEleveConstEleves");
    if (FMonde.DansOngletEtudiants()) {
        const bool groupes = FComboGenre->currentIndex() == 1;
        const int32_t rang = FComboRessources->currentIndex();
        const TChoixRessourceEleves& choix = FMonde.Choix();
        if (rang >= KPremiereRessourceChoix && size_t(rang - KPremiereRessourceChoix) < choix.Ressources.size())
            titre = Txt_(groupes ? u"EcrListeEleveConstElevesDuGroupe" : u"EcrListeEleveConstElevesDeLaClasse")
                    + QLatin1Char(' ') + FComboRessources->itemText(rang);
        else if (rang == 1)
            titre = Txt_(groupes ? u"EcrListeEleveTousLesGroupes" : u"EcrListeEleveToutesLesClasses");
        else if (rang == 2)
            titre = Txt_(groupes ? u"EcrListeEleveElevesSansGroupe" : u"EcrListeEleveElevesSansClasse");
    }
    FListeEleves->LibelleSelection().SetCaption(QString::number(FTableAffichage->NombreEtudiantsSelectionnes()));
    const size_t extraits = FMonde.Lignes().ElevesSelonExtraction(true).size();
    const size_t tous = extraits + FMonde.Lignes().ElevesSelonExtraction(false).size();
    FListeEleves->LibelleExtraction().SetCaption(QStringLiteral("%1 / %2").arg(extraits).arg(tous));
    const bool parFamilles = FSurAffichageCumulRubriques;
    if (FSurAffichageDomaineDePresence)
        titre = Txt_(parFamilles ? u"SupConstTitreSemainesDePrésenceOrdonnéesPar" : u"SupConstSemaines_de_présence4");
    else {
        titre += QLatin1Char(' ') + Txt_(u"SupConstAu") + QLatin1Char(' ')
                 + DateToStr(FMonde.Lignes().DateDuJour(), FormatSettingsFrancais());
        if (parFamilles)
            titre += QLatin1Char(' ') + Txt_(u"SupConstOrdonnesPar");
    }
    FTitre->setText(titre);
    if (parFamilles) {
        const int32_t apres = FTitre->x() + FTitre->fontMetrics().horizontalAdvance(titre) + 6;
        FCBOrdonnerRubriques->setGeometry(apres, 2, 160, Disposition.HauteurTitre - 4);
        FCBOrdonnerRubriques->show();
    } else {
        FCBOrdonnerRubriques->hide();
    }
}

// ---- selection

void TFicheListeEtudiants::MettreAJourSelection(bool AGererSelection)
{
    if (!FTableAffichage)
        return;
    FListeEleves->DeselectionnerLignes();
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListeEleves->AjouterSelection(rang);
    if (AGererSelection)
        MemoriserSelection(true);
    FListeEleves->Liste()->update();
}

void TFicheListeEtudiants::MemoriserSelection(bool AActualiser)
{
    const IPtr<IAffichageListeOV> garde = GardeVie();
    TypeInfosListe& entree = EntreeEleves();
    entree.Selection = GetSelection();
    if (entree.SelectionParFamille)
        FTableAffichage->RenseignerSelectionFamille(*entree.SelectionParFamille);
    entree.NoElementSelectionne = entree.Selection.Count() == 0 ? 0 : FTableAffichage->NumeroPremierEtudiantSelectionne();
    // The presence display does not follow the selection.
    if (AActualiser && !FSurAffichageDomaineDePresence)
        FMonde.RafraichirAffichageCourant(false);
}

void TFicheListeEtudiants::ListeElevesSurSelection()
{
    if (!FTableAffichage)
        return;
    std::vector<uint32_t> lignesEleves;
    std::vector<uint32_t> lignesCumul;
    for (int32_t i = 1; i <= FListeEleves->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = FListeEleves->LigneSelectionnee(i);
        TypeAffichageListeEtudiant L;
        if (FTableAffichage->GetElementDeRang(ligne, false, L) && L.FNiveauCumul == NiveauEnteteRubrique)
            lignesCumul.push_back(ligne);
        else
            lignesEleves.push_back(ligne);
    }
    for (uint32_t l : lignesCumul)
        FListeEleves->EnleverSelection(l);
    FTableAffichage->SetSelection(lignesEleves);
    MemoriserSelection(true);
}

// ---- requests

bool TFicheListeEtudiants::ListeElevesSurRequeteCreation()
{
    return !FMonde.Consultation() && FMonde.Droit(TypeDroitListeEtudiants::Creation);
}

bool TFicheListeEtudiants::ListeElevesSurRequeteModification(int32_t ACol, int32_t ARow)
{
    TypeAffichageListeEtudiant L;
    const int32_t rang = RangDeLigne(ARow);
    if (!FTableAffichage || rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
        || L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    if (const TInfoColonneOVListeEtudiant* colonne = ColonneAffichee(ACol);
        colonne && colonne->Genre() == CE::ColEleveVisible)
        return true;
    return !FMonde.Consultation() && FMonde.Droit(TypeDroitListeEtudiants::Modification);
}

bool TFicheListeEtudiants::ListeElevesSurRequeteSelection(int32_t ARow)
{
    TypeAffichageListeEtudiant L;
    const int32_t rang = RangDeLigne(ARow);
    if (!FTableAffichage || rang < 1 || !FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
        || L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    TypeEleve lu;
    if (!FMonde.Lignes().Eleve(L.Numero, lu)) {
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return false;
    }
    return true;
}

bool TFicheListeEtudiants::ListeElevesSurRequeteSuppression(int32_t ARow)
{
    TypeAffichageListeEtudiant L;
    const int32_t rang = RangDeLigne(ARow);
    return FTableAffichage && rang >= 1 && FTableAffichage->GetElementDeRang(uint32_t(rang), false, L)
           && L.FNiveauCumul != NiveauEnteteRubrique;
}

void TFicheListeEtudiants::ListeElevesSurSuppression()
{
    // Rows dragged out of the list and released over a timetable grid are the grid's, in
    // consultation too: it shows the first of them, nothing is deleted.
    if (!FListeEleves->Liste()->SuppressionClavier && FMonde.CurseurSurGrilleDeLaSelection()) {
        const std::vector<uint32_t> ressources = GetSelectionTriee();
        if (!ressources.empty())
            (void)FMonde.DeposerSurGrille(ressources.front());
        return;
    }
    if (!FTableAffichage || FMonde.Consultation() || !FMonde.Droit(TypeDroitListeEtudiants::Suppression))
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const std::vector<uint32_t> eleves = GetSelection().CopierVersTableau();
    if (eleves.empty())
        return;
    if (FMonde.SupprimerEleves(eleves))
        MettreAJourLignesDe(eleves, true);
}

// ---- sorting, columns

void TFicheListeEtudiants::ListeElevesSurTrierColonnes(uint8_t ATrisChanges)
{
    (void)TerminerSaisie();
    if (!FTableAffichage)
        return;
    for (int32_t niveau = 1; niveau <= 2; ++niveau) {
        if ((ATrisChanges & (niveau == 1 ? 2 : 4)) == 0)
            continue;
        CE colonne = niveau == 1 ? CE::ColEleveNom : CE::ColElevePrenom;
        (void)ColonneEleveDeNom(FListeEleves->NomColonneTri(niveau), colonne);
        // The weeks strip sorts by the number of days of presence.
        if (FSurAffichageDomaineDePresence && colonne == CE::ColElevePresents)
            colonne = CE::ColEleveNbJoursPresent;
        FMonde.DefinirColonneTri(niveau, colonne);
        if (niveau == 1)
            FTableAffichage->SetColTri1(colonne);
        else
            FTableAffichage->SetColTri2(colonne);
    }
    MettreAJourSelection(false);
}

void TFicheListeEtudiants::ListeElevesSurTailleColonneChangee(int32_t ANumero)
{
    TCatalogueColonnes* catalogue = FMonde.Catalogue();
    if (FPoseColonnes)
        return;
    if (!catalogue)
        return;
    ReporterLargeurColonne(*catalogue, *FListeEleves, TypeEnumereListe::ListeAffichageEleve, ANumero,
                           TypeGenreResolution(std::max<int32_t>(0, int32_t(FMonde.ClasseResolution()))));
}

void TFicheListeEtudiants::ListeElevesColumnMoved()
{
    if (TCatalogueColonnes* catalogue = FMonde.Catalogue(); catalogue && !FPoseColonnes) {
        TListeSkinneeCatalogue controle(*FListeEleves);
        catalogue->ReporterOrdreColonnes(controle, TypeEnumereListe::ListeAffichageEleve);
    }
    FPanelBtnFamille->hide();
}

// ---- mouse and buttons

void TFicheListeEtudiants::ListeElevesMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY, bool ADoubleClic)
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const std::vector<uint32_t> selection = EntreeEleves().Selection.CopierVersTableau();
    for (uint32_t e : selection) {
        TypeEleve lu;
        if (!FMonde.Lignes().Eleve(e, lu)) {
            if (selection.size() == 1)
                FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
            MettreAJourLignesDe(selection, true);
            return;
        }
    }
    if (ABouton != Qt::LeftButton)
        return;
    const TListCoord cellule = FListeEleves->Liste()->MouseCoord(AX, AY);
    if (cellule.Y == 0 && cellule.X >= 0) {
        const TInfoColonneOVListeEtudiant* colonne = ColonneAffichee(cellule.X);
        if (colonne && colonne->Genre() == CE::ColEleveFamille) {
            const QRect titre = FListeEleves->Liste()->CellRect(cellule.X, 0);
            FListeEleves->Liste()->ShowOzMHint = false;
            FMonde.ChoisirFamille(FListeEleves->Liste()->viewport()->mapToGlobal(titre.bottomLeft()));
            FListeEleves->Liste()->ShowOzMHint = true;
            ReconstruireLignes();
            return;
        }
    }
    if (!ADoubleClic)
        (void)PloyerOuDeployerSurClic(AX, AY);
}

bool TFicheListeEtudiants::PloyerOuDeployerSurClic(int32_t AX, int32_t AY)
{
    const TListCoord cellule = FListeEleves->Liste()->MouseCoord(AX, AY);
    const int32_t rang = std::max(1, RangDeLigne(cellule.Y));
    TypeAffichageListeEtudiant L;
    if (!FTableAffichage->GetElementDeRang(uint32_t(rang), false, L) || L.FNiveauCumul != NiveauEnteteRubrique)
        return false;
    FTableAffichage->PloyerOuDeployerLaRubriqueNumero(L.FNumeroRubrique, !L.FRubriqueDeployee);
    FListeEleves->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 1);
    MettreAJourSelection(true);
    return true;
}

void TFicheListeEtudiants::BoutonCumulClick()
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

void TFicheListeEtudiants::BtnFamilleClick()
{
    (void)TerminerSaisie();
    FMonde.ChoisirFamille(FPanelBtnFamille->mapToGlobal(QPoint(0, FPanelBtnFamille->height())));
    ReconstruireLignes();
}

void TFicheListeEtudiants::CBOrdonnerRubriquesChange(int32_t AIndex)
{
    if (FRemplissageCombo || AIndex < 0 || size_t(AIndex) >= FTabFamilles.size())
        return;
    FMonde.DefinirIdentFamillePourCumul(FTabFamilles[size_t(AIndex)]);
    ReconstruireLignes();
}

void TFicheListeEtudiants::SButtonEditerColonnesElevesClick()
{
    if (TerminerSaisie())
        return;
    FMonde.PersonnaliserColonnes(*FListeEleves);
    MettreAJourColonnesEcran(false);
    FPanelBtnFamille->hide();
}

} // namespace orv

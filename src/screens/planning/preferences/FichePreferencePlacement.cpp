/*
 * Builds and runs the course-placement preferences page: groups of check boxes and an editable
 * list of solver weightings, all backed by one IParametresPlacement. FormCreate makes the
 * controls, ChargerEtat fills them from the settings, and only then are the click handlers
 * connected. A click or a typed value goes straight to a setter, and the page keeps no copy of the
 * settings, so a refused check box write is undone by running ChargerEtat again. The weightings
 * are read afresh at each repaint, with the sign turned for the penalty rows by ValeurAffichee and
 * turned back by EcrireValeurSaisie. A null Parametres leaves the page disabled.
 */
#include "screens/planning/preferences/FichePreferencePlacement.h"

#include "business/evaluation/PonderationsCalculateur.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/DessinTexte.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/planning/preferences/ParametresPlacement.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

namespace orv {

namespace {

using GP = TypeGenrePonderationCalculateur;

// The cell margin of the skinned lists' text.
constexpr int MargeCelluleCritere = 2;

// The position of an entry is its row number in the list: drawing, reading and storing all index
// this table with ARow. Raising NombreCriteresPlacement without adding an entry would leave a
// zeroed row with null texts. The range texts are padded to the same ten characters, so that they
// line up in the fixed-pitch font used by DessinerLibelle.
const TCriterePlacement TableCriteresPlacement[NombreCriteresPlacement] = {
    {GP::Regroupement, u"SupBouclFavoriserDHLibres", "Favoriser les demi-journées libres", "[0 > 1000]", false},
    {GP::TrouProf, u"SupBouclPenaliserTrousProfesseur", "Pénaliser les trous des enseignants", "[0 > 1000]", true},
    {GP::TrouClasse, u"SupBouclPenaliserTrousClasse", "Pénaliser les trous des diplômes", "[0 >  500]", true},
    {GP::JourneeLibre, u"SupBouclFavoriserJourneesLibres", "Favoriser les journées libres", "[0 >  100]", false},
    {GP::DemiHeureStupide, u"SupBouclLaisserTrousDH", "Laisser des trous d'une demi-heure", "[0 > 1000]", false},
    {GP::VoeuRessource, u"SupBouclFavoriserVoeuxRessource", "Favoriser les vœux des ressources", "[0 >  500]", false},
    {GP::VoeuCours, u"SupBouclFavoriserVoeuxCours", "Favoriser les vœux des cours", "[0 >  100]", false},
    {GP::RegroupementMatiere, u"SupBouclRepartirMatieres", "Répartir les matières", "[0 > 1000]", false},
};

// The default label is decoded as UTF-8 because it holds accents and the œ ligature, which Latin-1
// lacks.
QString TexteCritere(const TCriterePlacement& ACritere)
{
    return TxtOuDefaut(ACritere.Cle, QString::fromUtf8(ACritere.Libelle));
}

// A control of the page made under AParent with its text (the key's, or its default), its name and
// its place.
template <class T>
T* Creer(QWidget* AParent, const char* ANom, QStringView ACle, const QString& ADefaut, const QRect& AGeometrie)
{
    // T must have a constructor taking a text and a parent, as QLabel, QGroupBox, QCheckBox and
    // QPushButton do. The criteria list is made from its parent alone, which is why FormCreate
    // builds it without this helper.
    auto* c = FairePossede<T>(TxtOuDefaut(ACle, ADefaut), AParent).release(); // owned by its parent
    c->setObjectName(QString::fromLatin1(ANom));
    c->setGeometry(AGeometrie);
    return c;
}

} // namespace

// Points at the first entry of a static table with no end marker; a caller must stop at
// NombreCriteresPlacement.
const TCriterePlacement* CriteresPlacement() { return TableCriteresPlacement; }

TFichePreferencePlacement::TFichePreferencePlacement(QWidget* AProprietaire,
                                                     const TContextePreferencePlacement& AContexte,
                                                     const TDimensionsPreferencePlacement& ADimensions)
    : TFichePreferencePlacement(AProprietaire, AContexte, ADimensions, TSansCreation{})
{
    // While this constructor runs, a virtual call resolves to this class, so AvecPlacementManuel
    // answers true here whatever class is being built. A variant that overrides it has to go
    // through the TSansCreation constructor and call FormCreate itself.
    FormCreate();
}

TFichePreferencePlacement::TFichePreferencePlacement(QWidget* AProprietaire,
                                                     const TContextePreferencePlacement& AContexte,
                                                     const TDimensionsPreferencePlacement& ADimensions, TSansCreation)
    : TImplFrameAffichagePreference(AProprietaire), FContexte(AContexte), FDimensions(ADimensions)
{
    // Provisional for a derived page, whose own constructor body runs later and can replace the
    // name.
    setObjectName(QString::fromLatin1(NomClasse));
}

TFichePreferencePlacement::~TFichePreferencePlacement() = default;

TFichePreferencePlacementAuto::TFichePreferencePlacementAuto(QWidget* AProprietaire,
                                                             const TContextePreferencePlacement& AContexte,
                                                             const TDimensionsPreferencePlacement& ADimensions)
    : TFichePreferencePlacement(AProprietaire, AContexte, ADimensions, TSansCreation{})
{
    setObjectName(QString::fromLatin1(NomClasseAuto));
    // By now the base part is complete and the object counts as a TFichePreferencePlacementAuto,
    // so FormCreate sees AvecPlacementManuel return false and hides the manual group.
    FormCreate();
}

void TFichePreferencePlacement::PlacerCases(QGroupBox* AGroupe, int ALargeurGroupe, int AHaut,
                                            std::initializer_list<TypeCaseGroupe> ACases)
{
    // Case is the address of one of the page's pointer members, so this loop is what fills those
    // fields; they stay null until it has run. With the default sizes a group is 600 - 2 * 8 = 584
    // wide, and a box at left edge 64 gets 584 - 64 - 12 = 508 pixels.
    for (const TypeCaseGroupe& c : ACases) {
        *c.Case = Creer<QCheckBox>(AGroupe, c.Nom, c.Cle, QString::fromUtf8(c.Defaut),
                                   {c.Gauche, AHaut, ALargeurGroupe - c.Gauche - 12, 20});
        AHaut += 22;
    }
}

// Meant to run once per page: a second call would build a second set of controls and append the
// range labels again. The order matters, since ChargerEtat dereferences the check boxes and the
// list without testing them.
void TFichePreferencePlacement::FormCreate()
{
    const TDimensionsPreferencePlacement& d = FDimensions;
    const int largeurGroupe = d.Largeur - 2 * d.Marge;

    FPanelPrefPlacement = new QWidget(this);
    FPanelPrefPlacement->setObjectName(QStringLiteral("PanelPrefPlacement"));
    // The four margins are the one under the title, the two between the groups and the one at the
    // bottom. With the defaults that gives 24 + 120 + 100 + 290 + 32 = 566, and the criteria group
    // ends at 558.
    FPanelPrefPlacement->setGeometry(0, 0, d.Largeur, d.HauteurTitre + d.HauteurManuel + d.HauteurAuto
                                                         + d.HauteurCritere + 4 * d.Marge);
    FPanelTitre = new QLabel(TxtOuDefaut(u"EcrCriCaTitre", QStringLiteral("Placement des cours")), FPanelPrefPlacement);
    FPanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    FPanelTitre->setProperty("AideIdentifiant", QStringLiteral("MFicheCCCAStatut"));
    FPanelTitre->setGeometry(0, 0, d.Largeur, d.HauteurTitre);

    // Manual placement.
    int haut = d.HauteurTitre + d.Marge;
    FGroupBoxPlacementManuel = Creer<QGroupBox>(FPanelPrefPlacement, "GroupBoxPlacementManuel",
        u"EcrParametrePreferencePlacementManuel", QStringLiteral("  Placement manuel  "),
        {d.Marge, haut, largeurGroupe, d.HauteurManuel});
    FImageEtatPosition = new QLabel(FGroupBoxPlacementManuel);
    FImageEtatPosition->setObjectName(QStringLiteral("ImageEtatPosition"));
    FImageEtatPosition->setGeometry(12, 24, 20, 20);
    const QImage& verrou = DonnerImageDepuisCache(QStringLiteral("VerrouRouge"));
    // A null image leaves the label blank and the rest of the page unaffected.
    if (!verrou.isNull())
        FImageEtatPosition->setPixmap(QPixmap::fromImage(verrou));
    FLabelPoseVerrouillage = Creer<QLabel>(FGroupBoxPlacementManuel, "LabelPoseVerrouillage",
        u"EcrParametrePreferenceLabelPoseVerrouillage", QStringLiteral("Verrouillage des cours placés à la main"),
        {40, 24, largeurGroupe - 52, 20});
    // The rows fall at 46, 68 and 90, so the last box ends at 110 inside the default height of
    // 120. The third box is indented because it only has a meaning while the second is ticked.
    PlacerCases(FGroupBoxPlacementManuel, largeurGroupe, 46,
                {{&FCheckEtatPosition, "CheckEtatPosition", u"EcrParametrePreferencePlacementVerrouCours",
                  "Verrouiller à leur place  les cours placés à la main", 40},
                 {&FCheckVerrouillageSouple, "CheckVerrouillageSouple",
                  u"EcrParametrePreferencePlacementModifCoursVerrouilleSouple",
                  "Tout Autoriser pour les cours verrouillés ", 40},
                 {&FCheckVerrouillageSoupleMono, "CheckVerrouillageSoupleMono",
                  u"EcrParametrePreferencePlacementModifCoursVerrouilleSoupleMono", "En monoselection uniquement", 64}});

    // Automatic placement.
    haut += d.HauteurManuel + d.Marge;
    FGroupBoxPlacementAuto = Creer<QGroupBox>(FPanelPrefPlacement, "GroupBoxPlacementAuto",
        u"EcrCriCaPlacementAutomatique", QStringLiteral("  Placement automatique  "),
        {d.Marge, haut, largeurGroupe, d.HauteurAuto});
    PlacerCases(FGroupBoxPlacementAuto, largeurGroupe, 24,
                {{&FCBArretSur1Echec, "CBArretSur1Echec", u"EcrCalcuArret1Echec", "Arrêter le calcul au premier échec", 12},
                 {&FCBFractionnerFixes, "CBFractionnerFixes", u"EcrCalcuEcrSolutFractionnerCoursFixes",
                  "Ne traiter les cours fixes que sur le filtre de travail", 12},
                 {&FCBPlacementAutoAvecResoluteur, "CBPlacementAutoAvecResoluteur", u"EcrCalcuPlacementAutoAvecResoluteur",
                  "Résoudre les échecs (2 passes)", 12}});

    // Criteria.
    haut += d.HauteurAuto + d.Marge;
    FGroupBoxCritere = Creer<QGroupBox>(FPanelPrefPlacement, "GroupBoxCritere",
        u"ecrcalcuCriteresDeCalcul", QStringLiteral("Critere Placement"),
        {d.Marge, haut, largeurGroupe, d.HauteurCritere});
    FCheckBoxAutoriserCalculateur = Creer<QCheckBox>(FGroupBoxCritere, "CheckBoxAutoriserCalculateur",
        u"SupConstAutoriser_le_placement_des_cours_sur_les7",
        QStringLiteral("Autoriser le calculateur à placer des cours sur des jours fériés"),
        {12, 24, largeurGroupe - 24, 20});
    FGrilleCriteres = FairePossede<TSXSkinListe>(FGroupBoxCritere).release(); // owned by its group box
    FGrilleCriteres->setObjectName(QStringLiteral("GrilleCriteres"));
    const int largeurListe = d.LargeurColonneCritere + d.LargeurColonneValeur + TSXSkinListe::Dimensions().LargeurPanelDroite + 6;
    // With the default group height of 290 the list covers 50 to 240, which leaves room for the
    // button placed at 250.
    FGrilleCriteres->setGeometry(12, 50, largeurListe, d.HauteurCritere - 100);
    FButtonDefaut = Creer<QPushButton>(FGroupBoxCritere, "ButtonDefaut",
        u"SupConstValeurs_par_défaut4", QStringLiteral("Valeurs par Défaut"),
        {12, d.HauteurCritere - 40, 160, 26});

    // The criteria list: the label with its range, then the value typed in place.
    TOzMStringList& grille = *FGrilleCriteres->Liste();
    // No fixed rows: the callbacks below use ARow unchanged as the index into
    // TableCriteresPlacement, so a heading row would shift every criterion by one.
    grille.SetFixedRows(0);
    // Each column is fully set up before it is moved into the list, as the local pointer must not
    // be used afterwards. The callbacks capture the page itself, which is an ancestor widget of
    // the list.
    auto libelle = grille.CreerColonne(QStringLiteral("1"), d.LargeurColonneCritere);
    libelle->Editable = false;
    libelle->ProcedureDrawCell = [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        DessinerLibelle(L, ARow, ARect);
    };
    FGrilleCriteres->AjouterColonne(std::move(libelle));
    auto valeur = grille.CreerColonne(QStringLiteral("2"), d.LargeurColonneValeur);
    valeur->ProcedureDrawCell = [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        DessinerValeur(L, ARow, ARect);
    };
    valeur->ProcedureEdition = [this](TOzMStringList* L, int32_t ACol, int32_t ARow, TypeToucheDeValidation&,
                                      bool& AContinuer) { EditerValeur(L, ACol, ARow, AContinuer); };
    FGrilleCriteres->AjouterColonne(std::move(valeur));
    grille.SetOzMOptions(AvecModification);
    FGrilleCriteres->InitialiserNombreLignes(NombreCriteresPlacement, 0);

    // The range label of each row.
    for (int i = 0; i < NombreCriteresPlacement; ++i)
        FTitrePlageColonneCritere << QString::fromLatin1(TableCriteresPlacement[i].Plage);

    // Without the manual group the other two move up.
    FGroupBoxPlacementManuel->setVisible(AvecPlacementManuel());
    // The manual group is hidden but its controls exist all the same, so ChargerEtat can set them
    // without asking which variant it serves. With the defaults the automatic group moves from 160
    // up to 32, and the criteria group from 268 to 32 + 100 + 10 = 142.
    if (!AvecPlacementManuel()) {
        const int hautManuel = FGroupBoxPlacementManuel->y();
        FGroupBoxPlacementAuto->move(FGroupBoxPlacementAuto->x(), hautManuel);
        FGroupBoxCritere->move(FGroupBoxCritere->x(), hautManuel + FGroupBoxPlacementAuto->height() + d.EcartSansManuel);
    }

    ChargerEtat();

    // Qt emits clicked for a user's action but not for setChecked, so showing the stored state
    // never writes it back. Using toggled instead would make the setChecked(false) in
    // CheckVerrouillageSoupleClick start a second write.
    connect(FCheckEtatPosition, &QCheckBox::clicked, this, [this] { CheckEtatPositionClick(); });
    connect(FCheckVerrouillageSouple, &QCheckBox::clicked, this, [this] { CheckVerrouillageSoupleClick(); });
    connect(FCheckVerrouillageSoupleMono, &QCheckBox::clicked, this, [this] { CheckVerrouillageSoupleMonoClick(); });
    connect(FCBArretSur1Echec, &QCheckBox::clicked, this, [this] {
        EcrireCase(*FCBArretSur1Echec, &IParametresPlacement::ArretSur1erEchec, &IParametresPlacement::SetArretSur1erEchec);
    });
    connect(FCBFractionnerFixes, &QCheckBox::clicked, this, [this] { CBFractionnerFixesClick(); });
    connect(FCBPlacementAutoAvecResoluteur, &QCheckBox::clicked, this, [this] {
        EcrireCase(*FCBPlacementAutoAvecResoluteur, &IParametresPlacement::PlacementAutoAvecResoluteur,
                   &IParametresPlacement::SetPlacementAutoAvecResoluteur);
    });
    connect(FCheckBoxAutoriserCalculateur, &QCheckBox::clicked, this, [this] {
        EcrireCase(*FCheckBoxAutoriserCalculateur, &IParametresPlacement::PlacementSurJourFerie,
                   &IParametresPlacement::SetPlacementSurJourFerie);
    });
    connect(FButtonDefaut, &QPushButton::clicked, this, [this] { ButtonDefautClick(); });
}

// Also the way back after a refused write: the boxes then show what is really stored, whatever the
// user clicked.
void TFichePreferencePlacement::ChargerEtat()
{
    IParametresPlacement* p = FContexte.Parametres.get();
    // Disabling the page disables its child controls too. The boxes then keep their previous
    // state, because nothing below is run.
    setEnabled(p != nullptr);
    if (!p)
        return;
    // Each set holds the course states in which the lock is in force: the first for a single
    // selected course, the second for a multiple selection.
    const TypeEnsembleEtatCours mono = p->EtatsOuLeVerrouillageEstActif(true);
    const TypeEnsembleEtatCours multi = p->EtatsOuLeVerrouillageEstActif(false);
    // Keeps any observer of the boxes from taking this refresh for a change by the user. The
    // blocking ends when the function returns.
    const QSignalBlocker b1(FCheckEtatPosition), b2(FCheckVerrouillageSouple), b3(FCheckVerrouillageSoupleMono),
        b4(FCheckBoxAutoriserCalculateur), b5(FCBArretSur1Echec), b6(FCBFractionnerFixes),
        b7(FCBPlacementAutoAvecResoluteur);
    FCheckEtatPosition->setChecked(p->EtatPourCoursPoseManuellement() == TypeEtatCours::Impose);
    FCheckVerrouillageSouple->setChecked(mono.EstVide());
    // Both empty: only the flexible box is ticked. Single empty and multiple {Impose}: both boxes
    // are ticked, as the lock gives way for one course but holds for several. Both {Impose}:
    // neither is ticked.
    FCheckVerrouillageSoupleMono->setChecked(multi == TypeEnsembleEtatCours{TypeEtatCours::Impose} && mono.EstVide());
    // Reads the box set just above, so it has to come after that line.
    FCheckVerrouillageSoupleMono->setEnabled(FCheckVerrouillageSouple->isChecked());
    FCheckBoxAutoriserCalculateur->setChecked(p->PlacementSurJourFerie());
    FCBArretSur1Echec->setChecked(p->ArretSur1erEchec());
    FCBFractionnerFixes->setChecked(p->FractionnerCoursFixes());
    FCBPlacementAutoAvecResoluteur->setChecked(p->PlacementAutoAvecResoluteur());
    FGrilleCriteres->update();
    FGrilleCriteres->Liste()->update();
}

// Returns 0 for a row outside the table or without settings, which a caller cannot tell from a
// stored 0. On row 1, whose Oppose is true, a stored -50 is shown as 50; on row 0 a stored 50
// stays 50.
int32_t TFichePreferencePlacement::ValeurAffichee(int32_t ARow) const
{
    if (ARow < 0 || ARow >= NombreCriteresPlacement || !FContexte.Parametres)
        return 0;
    const TCriterePlacement& c = TableCriteresPlacement[ARow];
    // The weighting is looked up by its kind and not by the row, so the table may be reordered
    // without touching the stored values.
    const int32_t stockee = FContexte.Parametres->PonderationsCalculateur()[c.Genre];
    return c.Oppose ? -stockee : stockee;
}

// AValeur is in the sign the user sees: 200 typed on row 2 is stored as -200 and shown again as
// 200. The bounds PonderationMin and PonderationMax are not checked here; EditerValeur hands them
// to the input.
bool TFichePreferencePlacement::EcrireValeurSaisie(int32_t ARow, int32_t AValeur)
{
    IParametresPlacement* p = FContexte.Parametres.get();
    if (ARow < 0 || ARow >= NombreCriteresPlacement || !p)
        return false;
    const TCriterePlacement& c = TableCriteresPlacement[ARow];
    // The setter takes the whole set, so the current one is read first and a single entry
    // replaced. Starting from an empty set would lose the other weightings, including the one that
    // has no row.
    TypePonderationsCalculateur ponderations = p->PonderationsCalculateur();
    ponderations[c.Genre] = c.Oppose ? -AValeur : AValeur;
    const bool ecrit = p->SetPonderationsCalculateur(ponderations);
    // Repainted whether or not the write was taken, since the cell reads the stored value anyway.
    FGrilleCriteres->Liste()->update();
    return ecrit;
}

void TFichePreferencePlacement::CheckEtatPositionClick()
{
    IParametresPlacement* p = FContexte.Parametres.get();
    if (p && !p->SetEtatPourCoursPoseManuellement(FCheckEtatPosition->isChecked() ? TypeEtatCours::Impose
                                                                                 : TypeEtatCours::Pose))
        ChargerEtat();
}

void TFichePreferencePlacement::CheckVerrouillageSoupleClick()
{
    IParametresPlacement* p = FContexte.Parametres.get();
    if (!p)
        return;
    // Only Impose is added to or removed from the stored sets; any other state they hold is
    // written back as it was.
    TypeEnsembleEtatCours mono = p->EtatsOuLeVerrouillageEstActif(true);
    TypeEnsembleEtatCours multi = p->EtatsOuLeVerrouillageEstActif(false);
    // Ticking removes Impose from both sets, which leaves the single-selection box enabled but
    // unticked. Unticking puts Impose back in both, so that box no longer applies and is cleared
    // and disabled.
    if (FCheckVerrouillageSouple->isChecked()) {
        mono.Exclure(TypeEtatCours::Impose);
        multi.Exclure(TypeEtatCours::Impose);
        FCheckVerrouillageSoupleMono->setEnabled(true);
    } else {
        FCheckVerrouillageSoupleMono->setEnabled(false);
        FCheckVerrouillageSoupleMono->setChecked(false);
        mono.Inclure(TypeEtatCours::Impose);
        multi.Inclure(TypeEtatCours::Impose);
    }
    // Both writes are made before either result is tested. Joining the calls with || would skip
    // the second when the first is refused. If just one is taken, ChargerEtat shows the resulting
    // mix.
    const bool ecritMono = p->SetEtatsOuLeVerrouillageEstActifEnMono(mono);
    const bool ecritMulti = p->SetEtatsOuLeVerrouillageEstActifEnMutli(multi);
    if (!ecritMono || !ecritMulti)
        ChargerEtat();
}

void TFichePreferencePlacement::CheckVerrouillageSoupleMonoClick()
{
    IParametresPlacement* p = FContexte.Parametres.get();
    if (!p)
        return;
    // Only the multiple-selection set changes here. This box is enabled only while the flexible
    // one is ticked, so the single-selection set has already lost Impose. Ticking therefore
    // restores the lock for several courses and leaves it off for one.
    TypeEnsembleEtatCours multi = p->EtatsOuLeVerrouillageEstActif(false);
    if (FCheckVerrouillageSoupleMono->isChecked())
        multi.Inclure(TypeEtatCours::Impose);
    else
        multi.Exclure(TypeEtatCours::Impose);
    if (!p->SetEtatsOuLeVerrouillageEstActifEnMutli(multi))
        ChargerEtat();
}

void TFichePreferencePlacement::CBFractionnerFixesClick()
{
    IParametresPlacement* p = FContexte.Parametres.get();
    if (!p)
        return;
    // The callback further down runs only after an accepted write, so what it recalculates reads
    // the new setting. It is skipped on the page with the manual group even if one was supplied,
    // and it is tested first because calling an empty std::function throws.
    if (!p->SetFractionnerCoursFixes(FCBFractionnerFixes->isChecked())) {
        ChargerEtat();
        return;
    }
    // The calculation window's counters follow the new setting at once.
    if (!AvecPlacementManuel() && FContexte.SurFractionnerCoursFixes)
        FContexte.SurFractionnerCoursFixes();
}

void TFichePreferencePlacement::EcrireCase(const QCheckBox& ACase, bool (IParametresPlacement::*ALire)() const,
                                           bool (IParametresPlacement::*AEcrire)(bool))
{
    IParametresPlacement* p = FContexte.Parametres.get();
    const bool etat = ACase.isChecked();
    // The order of the tests counts: no call without settings, and no write when the stored value
    // already matches the box. The outcome is not returned, so a handler that must act on success,
    // such as CBFractionnerFixesClick, calls its setter itself.
    if (p && (p->*ALire)() != etat && !(p->*AEcrire)(etat))
        ChargerEtat();
}

// Replaces the whole set of weightings, not just the rows on show. The result can be ignored
// because the repaint reads the stored values, so after a refusal the list simply shows the old
// ones.
void TFichePreferencePlacement::ButtonDefautClick()
{
    if (IParametresPlacement* p = FContexte.Parametres.get())
        (void)p->SetPonderationsCalculateur(PonderationsCalculateurParDefaut());
    FGrilleCriteres->Liste()->update();
}

void TFichePreferencePlacement::DessinerLibelle(TOzMStringList* AListe, int32_t ARow, QRect& ARect)
{
    TCanevas* canevas = AListe->Canevas();
    if (!canevas || ARow < 0 || ARow >= NombreCriteresPlacement)
        return;
    canevas->RemplirRectangle(ARect);
    const QRect r = ARect.adjusted(2, 0, -2, 0);
    QFont police = canevas->Police;
    // The canvas keeps its font from one cell to the next and DessinerValeur leaves it bold, so
    // the weight is reset before the label is drawn.
    police.setBold(false);
    canevas->Police = police;
    canevas->DessinerTexte(r, DT_LEFT | DT_VCENTER | DT_SINGLELINE, TexteCritere(TableCriteresPlacement[ARow]));
    // pointSize returns -1 for a font whose size was set in pixels, hence the fallback to 9.
    QFont courier(QStringLiteral("courier new"), police.pointSize() > 0 ? police.pointSize() : 9);
    canevas->Police = courier;
    // Label and range share one rectangle, one against each edge, so the column must be wide
    // enough for both or they overlap.
    canevas->DessinerTexte(r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, FTitrePlageColonneCritere.value(ARow));
    // Takes the fixed-pitch font off the canvas again, so that it does not carry over into the
    // next cell drawn.
    police.setFamily(QStringLiteral("Arial"));
    canevas->Police = police;
}

void TFichePreferencePlacement::DessinerValeur(TOzMStringList* AListe, int32_t ARow, QRect& ARect)
{
    TCanevas* canevas = AListe->Canevas();
    if (!canevas || ARow < 0 || ARow >= NombreCriteresPlacement)
        return;
    QFont police = canevas->Police;
    police.setBold(true);
    canevas->Police = police;
    DessinerTexteCelluleAvecMarges(*canevas, ARect, MargeCelluleCritere, DT_RIGHT | DT_VCENTER | DT_SINGLELINE,
                                   QString::number(ValeurAffichee(ARow)), 0);
}

void TFichePreferencePlacement::EditerValeur(TOzMStringList* AListe, int32_t ACol, int32_t ARow, bool& AContinuer)
{
    // Set first so that each early return below, a cancelled input included, stops the editing
    // from moving on.
    AContinuer = false;
    if (ARow < 0 || ARow >= NombreCriteresPlacement || !FContexte.Parametres)
        return;
    TCanevas* canevas = AListe->Canevas();
    if (canevas) {
        QFont police(QStringLiteral("ARIAL"));
        police.setBold(true);
        canevas->Police = police;
        canevas->CouleurPolice = 0x00000000;
    }
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    // The input starts from the value as shown, with the sign already turned; EcrireValeurSaisie
    // turns it back, so the user never meets the stored sign.
    int32_t valeur = ValeurAffichee(ARow);
    if (!SaisirEntier(AListe->viewport(), AListe->CellRect(ACol, ARow), true, PonderationMin, PonderationMax, true,
                      false, {}, touche, valeur, false, QString()))
        return;
    // The value is stored however the input was validated; the key only decides whether editing
    // goes on. Typing 300 on row 1 and validating with a key stores -300 and continues, while a
    // refused write stops there.
    const bool ecrit = EcrireValeurSaisie(ARow, valeur);
    // A click elsewhere ends the input without a key: the edit stops there.
    AContinuer = ecrit && touche != TypeToucheDeValidation::tvAucune;
}

} // namespace orv

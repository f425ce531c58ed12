/*
 * Builds and drives the screen that searches for free rooms and places or creates a course in
 * them. The constructor creates and connects the controls, and ActualiserCadre fills them from the
 * world. Rechercher runs the search and enables the place grid; a place chosen there fills the
 * room list, and the rooms clicked in the list decide whether PlacerCreerLeCours is enabled. A
 * changed criterion goes through ToutReinitialiser, which drops the result. The shared state is in
 * TDonnees, where Remplissage mutes the handlers while the screen fills itself.
 */
#include "screens/planning/libres/FicRechercheSallesLibres.h"

#include "screens/planning/libres/GrilleSallesLibres.h"
#include "screens/planning/libres/ListeSallesLibres.h"
#include "screens/planning/libres/MondeRechercheSallesLibres.h"
#include "screens/planning/libres/ResultatSallesLibres.h"
#include "screens/planning/libres/SelectionRechercheSalles.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/socle/MessageOzm.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "values/temps/MethodesCalendrier.h"
#include "screens/planning/jourshoraires/TitresGrilleZoom.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace orv {

namespace {

QString T(const char16_t* ACle, const char16_t* ADefaut)
{
    return TxtOuDefaut(ACle, QString::fromUtf16(ADefaut));
}

const QString Blanc = QStringLiteral(" ");

// Set difference on the week masks: 0b0111 without 0b0010 gives 0b0101.
TypeDomaine Moins(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

TypeDomaine Union(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() | B.Masquee());
}

// Red goes into the low byte: pure red gives 0x0000FF and pure blue 0xFF0000.
int32_t Rvb(const QColor& ACouleur)
{
    // The week editor's colours are BGR integers.
    return ACouleur.red() | (ACouleur.green() << 8) | (ACouleur.blue() << 16);
}

// The place grid titled as the other day-by-time grids: its days by their dates when the weeks
// are one week (by their names otherwise), its rows by the hour labels shown on screen.
void PreparerGrilleSalles(TGrilleSallesLibres& AGrille, const IMondeRechercheSallesLibres& AMonde,
                          const TypeDomaine& ASemaines)
{
    const TTempsJoursHoraires temps = AMonde.TempsJoursHoraires();
    // All seven days are passed, so that only the working-day test of RemplirTitresJours leaves
    // columns out.
    const TypeEnsembleJoursOV tousLesJours{1, 2, 3, 4, 5, 6, 7};
    QStringList jours, heures;
    RemplirTitresJours(temps, ASemaines, QStringLiteral("ddd dd mmmm"), jours, tousLesJours);
    // For 20 places this returns 21 titles; the loop below drops the one that names the end of the
    // day.
    RemplirTitresHoraires(temps, AMonde.PlacesParJour(), heures);
    // One title per place boundary: the start of each place titles its row.
    while (uint32_t(heures.size()) > AMonde.PlacesParJour())
        heures.removeLast();
    AGrille.DefinirTitres(jours, heures);
}

// Returns the widget with its own type, so that it can be created, named and stored in its field
// in one expression.
template <class W>
W* Nomme(W* AWidget, const char* ANom)
{
    AWidget->setObjectName(QString::fromLatin1(ANom));
    return AWidget;
}

} // namespace

// What the screen keeps between two events. Monde is held by reference and must outlive the frame,
// whose destructor still calls it. The widget pointers own nothing: each widget belongs to its Qt
// parent.
struct TFicRechercheSallesLibres::TDonnees
{
    // Resultat is built from the member Reglages, not from the parameter, so Reglages must stay
    // declared before it: members are initialised in the order of their declaration.
    TDonnees(IMondeRechercheSallesLibres& AMonde, const TReglagesEcranSallesLibres& AReglages)
        : Monde(AMonde), Reglages(AReglages), Resultat(AMonde, Reglages)
    {
    }

    IMondeRechercheSallesLibres& Monde;
    TReglagesEcranSallesLibres Reglages;
    TResultatSallesLibres Resultat;
    TypeRechercheSalle ModeRecherche = TypeRechercheSalle::tr_RechercheSallePourCours;
    // A rank in the site box, not a site number: rank n is Sites[n - 1], and 0 means no preferred
    // site.
    uint32_t NoSitePreferentiel = 0;
    // The Numero of a model, not its position in the box; 0 for none.
    uint32_t NoModeleCoursSelectionne = 0;
    uint32_t EffectifMax = 0;
    // The Numero of the site the search is limited to; 0 when the box is on its first entry.
    uint32_t SiteConcerne = 0;
    bool ModeModification = false;
    // Set while the screen fills its own controls: their change handlers then do nothing.
    bool Remplissage = false;
    // Kept in the order of the box entries that follow the first one, so entry i of the box is
    // element i - 1 here. The same holds for Modeles.
    std::vector<TSiteSalles> Sites;
    std::vector<TModeleCoursSalles> Modeles;
    // The weeks left out of the course's weeks (none when courses go on public holidays).
    TypeDomaine SemainesFeriees;
    std::function<QString(int32_t ASemaine)> HintSemaine;

    QWidget* PanelSalleLibre = nullptr;
    QLabel* LabelMessageAucuneSelection = nullptr;
    QLabel *LabelCritereRecherche = nullptr, *LabelChoixSalles = nullptr, *LabelChoixPlace = nullptr;
    QGroupBox* GroupBoxPeriodeConcernee = nullptr;
    TSXSkinCustomDomaine* DomaineCours = nullptr;
    QLabel *LabelDuree = nullptr, *LabelModeleCours = nullptr;
    QComboBox *SaisieDuree = nullptr, *CBModeleCours = nullptr, *CBSite = nullptr;
    QPushButton* BtnModeleCours = nullptr;
    QGroupBox* GroupeRechercheSalle = nullptr;
    QRadioButton *SallesSelectionnees = nullptr, *SallesExtraites = nullptr, *ToutesLesSalles = nullptr;
    QCheckBox* LibresAuMoinsUneSemaine = nullptr;
    QLabel *LabelEffectif = nullptr, *LabelSite = nullptr, *LabelFamilles = nullptr;
    QSpinBox* Effectif = nullptr;
    QTreeWidget* ChoixRubriquesTreeControl = nullptr;
    QRadioButton *rbAuMoinsUne = nullptr, *rbToutesLesRubriques = nullptr;
    QPushButton *Rechercher = nullptr, *PlacerCreerLeCours = nullptr;
    TGrilleSallesLibres* GrilleSalles = nullptr;
    TListeSallesLibres* Liste = nullptr;
    QLabel *CompteurExtraits = nullptr, *CompteurSelection = nullptr;
};

// Creates the controls once for both modes and connects them at the end. Contents that depend on
// the current selection are left to ActualiserCadre, which can run again on the same controls.
TFicRechercheSallesLibres::TFicRechercheSallesLibres(QWidget* AProprietaire, IMondeRechercheSallesLibres& AMonde,
                                                     const TReglagesEcranSallesLibres& AReglages)
    : TCadreLargeurParClasse(AProprietaire, AReglages.LargeursNecessaires, true), D(FairePossede<TDonnees>(AMonde, AReglages))
{
    setObjectName(QString::fromLatin1(NomClasse));
    const TypeGenreListe genre = AMonde.GenreListeCourant();
    // Decided once for the life of the frame: a room list gives a reservation, any other list a
    // search for the current course.
    D->ModeRecherche = genre == TypeGenreListe::GL_Salle ? TypeRechercheSalle::tr_ReservationSalle : TypeRechercheSalle::tr_RechercheSallePourCours;
    D->NoModeleCoursSelectionne = AMonde.ModeleCoursCourant();
    const bool pourCours = D->ModeRecherche == TypeRechercheSalle::tr_RechercheSallePourCours;

    auto* fond = new QVBoxLayout(this);
    fond->setContentsMargins(0, 0, 0, 0);
    D->PanelSalleLibre = Nomme(new QWidget(this), "PanelSalleLibre");
    // Shares the layout with PanelSalleLibre; ActualiserCadre shows one and hides the other.
    D->LabelMessageAucuneSelection = Nomme(new QLabel(this), "LabelMessageAucuneSelection");
    D->LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    D->LabelMessageAucuneSelection->setWordWrap(true);
    D->LabelMessageAucuneSelection->hide();
    fond->addWidget(D->PanelSalleLibre);
    fond->addWidget(D->LabelMessageAucuneSelection);

    auto* colonnes = new QHBoxLayout(D->PanelSalleLibre);
    auto* gauche = new QVBoxLayout;
    auto* droite = new QVBoxLayout;
    colonnes->addLayout(gauche, 1);
    colonnes->addSpacing(15);
    colonnes->addLayout(droite);

    // The criteria.
    D->LabelCritereRecherche = Nomme(new QLabel(D->PanelSalleLibre), "LabelCritereRecherche");
    D->LabelCritereRecherche->setText(Blanc + (pourCours ? T(u"EcrLibreCritereRechercheCours", u"Critères de recherche du cours")
                                                         : T(u"EcrLibreCritereRecherche", u"Critères de recherche")));
    gauche->addWidget(D->LabelCritereRecherche);
    D->GroupBoxPeriodeConcernee = Nomme(new QGroupBox(D->PanelSalleLibre), "GroupBoxPeriodeConcernee");
    D->GroupBoxPeriodeConcernee->setTitle(pourCours ? T(u"EcrLibreCaracteristiqueCours", u"Caractéristiques du cours")
                                                    : T(u"EcrLibreCoursACreer", u"Cours à créer"));
    auto* periode = new QVBoxLayout(D->GroupBoxPeriodeConcernee);
    // release leaves the object to its Qt parent; a smart pointer that kept it as well would free
    // it a second time.
    D->DomaineCours = Nomme(FairePossede<TSXSkinCustomDomaine>(D->GroupBoxPeriodeConcernee).release(), "DomaineCours");
    D->DomaineCours->SetLibelle(T(u"SupConstPériode2", u"Période"));
    D->DomaineCours->SetCouleurSelection(Rvb(D->Reglages.SemainesCours));
    D->DomaineCours->SetCouleurFond(Rvb(D->Reglages.FondSemainesCours));
    D->DomaineCours->setMinimumHeight(40);
    // The year's weeks, numbered on one digit from the base's first date, as calendar weeks when
    // the user shows them; the weeks whose days are all public holidays are marked and left out
    // unless courses may be placed on public holidays.
    const TDateTime premiereDate = AMonde.TempsJoursHoraires().PremiereDate;
    D->DomaineCours->SetMaskDomaine(DomainePlein);
    D->DomaineCours->SetSemainesCalendaires(AMonde.SemainesCalendaires());
    D->DomaineCours->SetSur1Chiffre(true);
    D->DomaineCours->SetPremierJour(premiereDate);
    if (!AMonde.PlacementSurJourFerie())
        D->SemainesFeriees = AMonde.SemainesFeriees();
    if (!D->SemainesFeriees.EstVide()) {
        D->DomaineCours->SetDomaineFerie(D->SemainesFeriees);
        D->DomaineCours->SetCouleurPoliceFerie(Rvb(Qt::white));
        D->DomaineCours->SetTraitementCouleurPoliceFerie(TTraitementCouleur::Tc_Correspondante);
        D->DomaineCours->SetFerieGrasBarre(true);
    }
    // The handler of week changes is attached further down, so this first choice cannot reach it.
    D->DomaineCours->SetDomaine(Moins(AMonde.SemainesTraitement(), D->SemainesFeriees));
    // A week cell's hint is the date of its first day.
    D->HintSemaine = [premiereDate](int32_t ASemaine) {
        return TMethodesCalendrier::PlusXSemainesEnChaine(premiereDate, ASemaine - 1);
    };
    D->DomaineCours->SurAccederInfoFantome = [this](TSXSkinCustomDomaine&, int32_t ASemaine) {
        return D->HintSemaine(ASemaine);
    };
    periode->addWidget(D->DomaineCours);
    auto* ligneDuree = new QHBoxLayout;
    D->LabelDuree = Nomme(new QLabel(D->GroupBoxPeriodeConcernee), "LabelDuree");
    D->LabelDuree->setText(T(u"SupConstDurée2", u"Durée") + QStringLiteral(" : "));
    D->SaisieDuree = Nomme(new QComboBox(D->GroupBoxPeriodeConcernee), "SaisieDuree");
    D->SaisieDuree->setMaxVisibleItems(12);
    // Entry i stands for i + 1 places, a rule the handlers and ActualiserCadre rely on: with 20
    // places a day, the last index is 19 and means the whole day.
    for (uint32_t i = 0; i < AMonde.PlacesParJour(); ++i)
        D->SaisieDuree->addItem(AMonde.DureeEnChaine(i + 1));
    D->LabelModeleCours = Nomme(new QLabel(D->GroupBoxPeriodeConcernee), "LabelModeleCours");
    D->LabelModeleCours->setText(T(u"EcrLibreLabelModeleCours", u"Modèle de cours :"));
    D->CBModeleCours = Nomme(new QComboBox(D->GroupBoxPeriodeConcernee), "CBModeleCours");
    D->BtnModeleCours = Nomme(new QPushButton(QStringLiteral("…"), D->GroupBoxPeriodeConcernee), "BtnModeleCours");
    D->BtnModeleCours->setFlat(true);
    ligneDuree->addWidget(D->LabelDuree);
    ligneDuree->addWidget(D->SaisieDuree);
    ligneDuree->addSpacing(10);
    ligneDuree->addWidget(D->LabelModeleCours);
    ligneDuree->addWidget(D->CBModeleCours, 1);
    ligneDuree->addWidget(D->BtnModeleCours);
    ligneDuree->addStretch();
    periode->addLayout(ligneDuree);
    gauche->addWidget(D->GroupBoxPeriodeConcernee);
    // The model controls are built in both modes and merely hidden here, so the connections below
    // need no null test.
    if (pourCours) {
        D->LabelModeleCours->hide();
        D->CBModeleCours->hide();
        D->BtnModeleCours->hide();
    }

    D->GroupeRechercheSalle = Nomme(new QGroupBox(D->PanelSalleLibre), "GroupeRechercheSalle");
    D->GroupeRechercheSalle->setTitle(T(u"EcrLibreRechercheSalle", u"Salles recherchées"));
    auto* groupe = new QHBoxLayout(D->GroupeRechercheSalle);
    auto* choixSalles = new QVBoxLayout;
    // Five radio buttons share one parent, and Qt makes such siblings exclusive as one set. This
    // group and the one of the families keep the two choices apart; without them, choosing a
    // family rule would uncheck the room scope.
    auto* perimetre = new QButtonGroup(this);
    D->SallesSelectionnees = Nomme(new QRadioButton(D->GroupeRechercheSalle), "SallesSelectionnees");
    D->SallesExtraites = Nomme(new QRadioButton(D->GroupeRechercheSalle), "SallesExtraites");
    D->ToutesLesSalles = Nomme(new QRadioButton(D->GroupeRechercheSalle), "ToutesLesSalles");
    for (QRadioButton* r : {D->SallesSelectionnees, D->SallesExtraites, D->ToutesLesSalles}) {
        perimetre->addButton(r);
        choixSalles->addWidget(r);
    }
    D->LibresAuMoinsUneSemaine = Nomme(new QCheckBox(D->GroupeRechercheSalle), "LibresAuMoinsUneSemaine");
    D->LibresAuMoinsUneSemaine->setText(T(u"EcrLibreAuMoins1Semaine", u"Libres au moins une semaine"));
    choixSalles->addWidget(D->LibresAuMoinsUneSemaine);
    auto* ligneEffectif = new QHBoxLayout;
    D->LabelEffectif = Nomme(new QLabel(D->GroupeRechercheSalle), "LabelEffectif");
    D->LabelEffectif->setText(T(u"SupConstCapacité2", u"Capacité") + QStringLiteral(" : "));
    D->Effectif = Nomme(new QSpinBox(D->GroupeRechercheSalle), "Effectif");
    // ActualiserCadre limits the value it shows to the same 999.
    D->Effectif->setRange(0, 999);
    ligneEffectif->addWidget(D->LabelEffectif);
    ligneEffectif->addWidget(D->Effectif);
    choixSalles->addLayout(ligneEffectif);
    auto* ligneSite = new QHBoxLayout;
    D->LabelSite = Nomme(new QLabel(D->GroupeRechercheSalle), "LabelSite");
    D->CBSite = Nomme(new QComboBox(D->GroupeRechercheSalle), "CBSite");
    ligneSite->addWidget(D->LabelSite);
    ligneSite->addWidget(D->CBSite, 1);
    choixSalles->addLayout(ligneSite);
    choixSalles->addStretch();
    groupe->addLayout(choixSalles);
    auto* familles = new QVBoxLayout;
    D->LabelFamilles = Nomme(new QLabel(D->GroupeRechercheSalle), "LabelFamilles");
    D->LabelFamilles->setText(T(u"EcrLibreLabelFamilles", u"Familles de salles :"));
    D->ChoixRubriquesTreeControl = Nomme(new QTreeWidget(D->GroupeRechercheSalle), "ChoixRubriquesTreeControl");
    D->ChoixRubriquesTreeControl->setHeaderHidden(true);
    auto* rubriques = new QButtonGroup(this);
    D->rbAuMoinsUne = Nomme(new QRadioButton(D->GroupeRechercheSalle), "rbAuMoinsUne");
    D->rbAuMoinsUne->setText(T(u"ChoixRubriquesAuMoinsUne", u"Au moins une"));
    D->rbToutesLesRubriques = Nomme(new QRadioButton(D->GroupeRechercheSalle), "rbToutesLesRubriques");
    D->rbToutesLesRubriques->setText(T(u"ChoixRubriquesToutesLesRubriques", u"Toutes"));
    rubriques->addButton(D->rbAuMoinsUne);
    rubriques->addButton(D->rbToutesLesRubriques);
    D->rbToutesLesRubriques->setChecked(true);
    familles->addWidget(D->LabelFamilles);
    familles->addWidget(D->ChoixRubriquesTreeControl, 1);
    familles->addWidget(D->rbAuMoinsUne);
    familles->addWidget(D->rbToutesLesRubriques);
    groupe->addLayout(familles, 1);
    D->Rechercher = Nomme(new QPushButton(D->GroupeRechercheSalle), "Rechercher");
    D->Rechercher->setText(T(u"SupConstRechercher1", u"Rechercher"));
    groupe->addWidget(D->Rechercher, 0, Qt::AlignBottom | Qt::AlignRight);
    gauche->addWidget(D->GroupeRechercheSalle);
    const bool avecFamilles = !AMonde.FamillesSalles().empty();
    for (QWidget* w : std::initializer_list<QWidget*>{D->LabelFamilles, D->ChoixRubriquesTreeControl, D->rbAuMoinsUne,
                                                      D->rbToutesLesRubriques})
        w->setVisible(avecFamilles);

    // The room list with its counters, then the button.
    D->LabelChoixSalles = Nomme(new QLabel(D->PanelSalleLibre), "LabelChoixSalles");
    D->LabelChoixSalles->setText(Blanc + (pourCours ? T(u"EcrLibreChoixSallesCours", u"Choix des salles du cours")
                                                    : T(u"EcrLibreChoixSalles", u"Choix des salles")));
    gauche->addWidget(D->LabelChoixSalles);
    // Owned by their parent widget.
    D->Liste = FairePossede<TListeSallesLibres>(D->PanelSalleLibre, D->Reglages).release();
    D->Liste->setMinimumHeight(120);
    D->Liste->HintSemaine = [this](uint32_t ASemaine) { return D->HintSemaine(int32_t(ASemaine)); };
    gauche->addWidget(D->Liste, 1);
    // The first counter gives the rooms listed for the chosen place, the second how many rooms are
    // selected.
    auto* compteurs = new QHBoxLayout;
    D->CompteurExtraits = Nomme(new QLabel(QStringLiteral("0"), D->PanelSalleLibre), "RechercheListeSalles5Extraits");
    D->CompteurSelection = Nomme(new QLabel(QStringLiteral("0"), D->PanelSalleLibre), "RechercheListeSalles5Selection");
    compteurs->addWidget(D->CompteurExtraits);
    compteurs->addWidget(new QLabel(QStringLiteral("/"), D->PanelSalleLibre));
    compteurs->addWidget(D->CompteurSelection);
    compteurs->addStretch();
    D->PlacerCreerLeCours = Nomme(new QPushButton(D->PanelSalleLibre), "PlacerCreerLeCours");
    D->PlacerCreerLeCours->setText(T(u"EcrLibrePlacerLeCours", u"Placer le cours"));
    compteurs->addWidget(D->PlacerCreerLeCours);
    gauche->addLayout(compteurs);

    // The place grid.
    D->LabelChoixPlace = Nomme(new QLabel(D->PanelSalleLibre), "LabelChoixPlace");
    D->LabelChoixPlace->setText(Blanc + T(u"EcrLibreChoixPlace", u"Choix de la place"));
    D->GrilleSalles = FairePossede<TGrilleSallesLibres>(D->PanelSalleLibre, D->Reglages).release();
    droite->addWidget(D->LabelChoixPlace);
    droite->addWidget(D->GrilleSalles, 1);

    // The handlers.
    TDonnees& d = *D;
    // Wraps a function into a handler that does nothing while Remplissage is set. The generic
    // parameter pack swallows the signal's arguments, so the same wrapper fits signals with
    // different signatures.
    const auto siRempli = [this](auto AFonction) {
        return [this, AFonction](auto&&...) {
            if (!D->Remplissage)
                AFonction();
        };
    };
    const auto reinitialiser = siRempli([this] { ToutReinitialiser(); });
    // Rechercher is disabled once a search has found something, so a disabled button means there
    // is a result to drop. Otherwise a change in the families needs no reset: the search reads the
    // tree when it starts.
    const auto reinitialiserSiResultat = siRempli([this] {
        if (!D->Rechercher->isEnabled())
            ToutReinitialiser();
    });
    for (QRadioButton* r : {d.SallesSelectionnees, d.SallesExtraites, d.ToutesLesSalles})
        connect(r, &QRadioButton::toggled, this, [reinitialiser](bool ACoche) {
            // Changing the scope toggles two buttons, the one left and the one chosen. Acting on
            // the checked one gives a single reset.
            if (ACoche)
                reinitialiser();
        });
    connect(d.LibresAuMoinsUneSemaine, &QCheckBox::toggled, this, reinitialiser);
    connect(d.rbAuMoinsUne, &QRadioButton::clicked, this, reinitialiserSiResultat);
    connect(d.rbToutesLesRubriques, &QRadioButton::clicked, this, reinitialiserSiResultat);
    connect(d.ChoixRubriquesTreeControl, &QTreeWidget::itemChanged, this, reinitialiserSiResultat);
    // Enter in the capacity box goes on to the room families.
    d.Effectif->installEventFilter(this);
    // The search is given EffectifMax, not the box, so the new value must be stored here. The
    // reset comes after it.
    connect(d.Effectif, &QSpinBox::valueChanged, this, siRempli([this] {
                D->EffectifMax = uint32_t(std::max(0, D->Effectif->value()));
                ToutReinitialiser();
            }));
    // Two connections on one signal: the colours must follow the box even when the screen fills
    // it, while the reset in the second must not run then.
    connect(d.CBSite, &QComboBox::currentIndexChanged, this, [this] { ColorerSites(); });
    connect(d.CBSite, &QComboBox::currentIndexChanged, this, siRempli([this] {
                const int32_t i = D->CBSite->currentIndex();
                // Entry 3 gives the Numero of Sites[2]. Entry 0, and the index -1 of an empty box,
                // give 0.
                D->SiteConcerne = i >= 1 && size_t(i) <= D->Sites.size() ? D->Sites[size_t(i) - 1].Numero : 0;
                ToutReinitialiser();
            }));
    // Index 3 means 4 places. The search, the course sheet and Resultat each hold the duration and
    // must agree, so all three are set before the result is dropped.
    connect(d.SaisieDuree, &QComboBox::currentIndexChanged, this, siRempli([this] {
                const uint32_t duree = uint32_t(std::max(0, D->SaisieDuree->currentIndex()) + 1);
                D->Monde.DefinirDureeRecherche(duree);
                D->Monde.DefinirDureeFiche(duree);
                D->Resultat.Duree = duree;
                ToutReinitialiser();
            }));
    // Takes over the duration of the chosen model, or the one without typology when no model is
    // found or its duration is 0. It is then limited to one day: 30 places in a day of 20 become
    // 20.
    const auto dureeDuModele = [this] {
        const TModeleCoursSalles* modele = nullptr;
        for (const TModeleCoursSalles& m : D->Modeles)
            if (m.Numero == D->NoModeleCoursSelectionne)
                modele = &m;
        uint32_t duree = modele && modele->Duree != 0 ? modele->Duree : D->Monde.DureeSansTypologie();
        // The upper bound is raised to at least 1, because std::clamp needs a lower bound that is
        // not above the upper one.
        duree = std::clamp<uint32_t>(duree, 1, std::max<uint32_t>(1, D->Monde.PlacesParJour()));
        // A changed index runs the handler of SaisieDuree, which stores the same duration. The
        // lines below also cover an index that stays as it was, for which Qt emits nothing.
        D->SaisieDuree->setCurrentIndex(int32_t(duree) - 1);
        D->Monde.DefinirDureeRecherche(duree);
        D->Monde.DefinirDureeFiche(duree);
        D->Resultat.Duree = duree;
    };
    connect(d.CBModeleCours, &QComboBox::currentIndexChanged, this, siRempli([this, dureeDuModele] {
                const int32_t i = D->CBModeleCours->currentIndex();
                // Stored before dureeDuModele is called, since that function looks the model up by
                // this number.
                D->NoModeleCoursSelectionne =
                    i >= 1 && size_t(i) <= D->Modeles.size() ? D->Modeles[size_t(i) - 1].Numero : 0;
                dureeDuModele();
                ToutReinitialiser();
            }));
    connect(d.BtnModeleCours, &QPushButton::clicked, this, [this, dureeDuModele] {
        D->Monde.OuvrirParametresModelesCours();
        dureeDuModele();
        ToutReinitialiser();
    });
    // The old result goes first, then the world receives the new weeks. The total and the grid
    // titles are read again afterwards: going from one week to two turns the column titles from
    // dates into day names.
    d.DomaineCours->SurPostModificationDomaine = [this](TSXSkinCustomDomaine&) {
        if (D->Remplissage)
            return;
        ToutReinitialiser();
        D->Monde.ChangerDomaineRecherche(D->ModeRecherche, D->DomaineCours->Domaine());
        D->Liste->DefinirCumul(D->Monde.DomaineSallesExistantes(), D->Monde.TexteCumulSallesExistantes());
        PreparerGrilleSalles(*D->GrilleSalles, D->Monde, D->DomaineCours->Domaine());
    };

    connect(d.Rechercher, &QPushButton::clicked, this, [this] {
        // The locked weeks are taken out for this test. When nothing is left, the handler returns
        // before the reset, so a result already on screen stays as it is.
        const TypeDomaine semaines = Moins(D->DomaineCours->Domaine(), D->Monde.SemainesVerrouillees());
        if (semaines.EstVide()) {
            OzmMessage(true,
                       T(u"EcrLibre_RS_MessageErreur",
                         u"La période de recherche doit contenir au moins une semaine hors période clôturée."),
                       T(u"EcrLibre_RS_TitreErreur", u"Recherche impossible!"), TOzMMsgDlgType::MDTAlerte, MDBOK);
            return;
        }
        // Besides dropping the previous result, this sends the room scope to the world; the call
        // that searches does not receive it as an argument.
        ToutReinitialiser();
        D->PlacerCreerLeCours->setEnabled(false);
        std::vector<uint32_t> sousFamilles;
        // A hidden tree gives no criterion. Only items with a parent are sub-families; their
        // number was stored under Qt::UserRole by ActualiserCadre.
        if (D->ChoixRubriquesTreeControl->isVisibleTo(this))
            for (QTreeWidgetItemIterator it(D->ChoixRubriquesTreeControl); *it; ++it)
                if ((*it)->parent() && (*it)->checkState(0) == Qt::Checked)
                    sousFamilles.push_back((*it)->data(0, Qt::UserRole).toUInt());
        const bool trouve = D->Monde.RechercherPlacesLibres(
            D->ModeRecherche, sousFamilles, D->EffectifMax, D->rbToutesLesRubriques->isChecked(),
            D->LibresAuMoinsUneSemaine->isChecked(), D->SiteConcerne);
        D->Liste->show();
        // Enabled even when nothing was found: an enabled grid is what tells ToutReinitialiser
        // that there is a search to undo.
        D->GrilleSalles->setEnabled(true);
        D->GrilleSalles->update();
        // After a success the button waits for ToutReinitialiser to enable it again; after a
        // search without result it can be pressed at once.
        D->Rechercher->setEnabled(!trouve);
    });

    // Shows the ANombre rooms of a newly chosen place. The total goes back to the existing rooms,
    // and the button is disabled until a click in the list or a change of weeks asks
    // CumulerEtAutoriser again.
    const auto montrerPlace = [this](uint32_t ANombre) {
        D->Liste->DefinirNombreLignes(ANombre);
        D->Liste->DefinirCumul(D->Monde.DomaineSallesExistantes(), D->Monde.TexteCumulSallesExistantes());
        D->CompteurExtraits->setText(QString::number(ANombre));
        D->CompteurSelection->setText(QString::number(ANombre == 0 ? 0 : D->Resultat.NombreSallesSelectionnees()));
        D->PlacerCreerLeCours->setEnabled(false);
        D->GrilleSalles->update();
    };
    d.GrilleSalles->Cellule = [this](uint32_t AColonne, uint32_t ALigne) {
        return D->Resultat.Cellule(AColonne, ALigne, D->ModeRecherche, D->LibresAuMoinsUneSemaine->isChecked());
    };
    d.GrilleSalles->SurChoix = [this, montrerPlace](uint32_t AColonne, uint32_t ALigne) {
        montrerPlace(D->Resultat.ChoisirPlace(AColonne, ALigne));
    };
    // Places are numbered day after day: column 2, row 5 with 20 places a day is 2 * 20 + 5 = 45,
    // the form PlaceChoisie has. Without the test, each move inside a cell would choose the place
    // again and disable the button.
    d.GrilleSalles->SurGlissement = [this, montrerPlace](uint32_t AColonne, uint32_t ALigne) {
        // Moving within the place already shown changes nothing.
        if (AColonne * D->Monde.PlacesParJour() + ALigne == D->Resultat.PlaceChoisie)
            return;
        montrerPlace(D->Resultat.ChoisirPlace(AColonne, ALigne));
    };
    d.GrilleSalles->SurFinGlissement = [this] { D->Liste->update(); };

    d.Liste->Ligne = [this](uint32_t ARang, TResultatSallesLibres::TLigne& ALigne) {
        return D->Resultat.Ligne(ARang, ALigne);
    };
    // The button, the total and the order are worked out again only if BasculerSelectionSalle
    // returns true; the counter and the list are refreshed in both cases.
    d.Liste->SurClic = [this](uint32_t ARang) {
        if (D->Resultat.BasculerSelectionSalle(ARang)) {
            D->PlacerCreerLeCours->setEnabled(D->Resultat.CumulerEtAutoriser());
            // From here the total covers the chosen rooms as well as the existing ones, with the
            // matching text; montrerPlace shows the existing ones alone.
            D->Liste->DefinirCumul(Union(D->Monde.DomaineSallesChoisies(), D->Monde.DomaineSallesExistantes()),
                                   D->Monde.TexteCumulSalles());
            // The click has just changed the selection, so the order is computed again when the
            // list is sorted on it.
            if (D->Monde.ChampTri() == TypeChampsDuTriSallesLibres::TriSelectSL)
                D->Resultat.CalculerTriSallesLibres(D->Resultat.PlaceChoisie);
        }
        D->CompteurSelection->setText(QString::number(D->Resultat.NombreSallesSelectionnees()));
        D->Liste->update();
    };

    // Changed weeks can alter both the permission to place the course and the total, so both are
    // asked for again; the selection counter is left alone.
    d.Liste->SurModificationSemaines = [this] {
        D->PlacerCreerLeCours->setEnabled(D->Resultat.CumulerEtAutoriser());
        D->Liste->DefinirCumul(Union(D->Monde.DomaineSallesChoisies(), D->Monde.DomaineSallesExistantes()),
                               D->Monde.TexteCumulSalles());
    };

    connect(d.PlacerCreerLeCours, &QPushButton::clicked, this, [this] {
        // Disabled before the move starts, so a second click cannot launch it again. A refused
        // move leaves the button disabled until the list is used once more.
        D->PlacerCreerLeCours->setEnabled(false);
        bool existe = false;
        // The model becomes the current one only if its number is still in Modeles; otherwise 0 is
        // passed. That is also the case when an existing course is placed, as Modeles is filled in
        // reservation mode only.
        for (const TModeleCoursSalles& m : D->Modeles)
            existe = existe || m.Numero == D->NoModeleCoursSelectionne;
        D->Monde.DefinirModeleCoursCourant(existe ? D->NoModeleCoursSelectionne : 0);
        // A refusal was told to the planner by the move itself.
        if (const TStatutOu<uint32_t> salle =
                D->Monde.DeplacerCoursALaPlaceChoisie(D->ModeRecherche, D->NoModeleCoursSelectionne))
            D->Monde.MontrerCoursPlace(D->Monde.GenreListeCourant(), salle.Valeur());
    });

    // The starting state is a disabled grid, which ToutReinitialiser takes to mean that no search
    // has been made.
    d.GrilleSalles->setEnabled(false);
    d.PlacerCreerLeCours->setEnabled(false);
}

// Hands the state of the check box back to the world, from which ActualiserCadre reads it. The
// body of a destructor runs before the members and the child widgets go, so the box can still be
// read.
TFicRechercheSallesLibres::~TFicRechercheSallesLibres()
{
    D->Monde.DefinirLibresAuMoinsUneSemaine(D->LibresAuMoinsUneSemaine->isChecked());
}

TypeRechercheSalle TFicRechercheSallesLibres::Mode() const
{
    return D->ModeRecherche;
}

// The reference points into D and is valid only as long as the frame.
TResultatSallesLibres& TFicRechercheSallesLibres::Resultat()
{
    return D->Resultat;
}

// Sites other than the preferred one are drawn in red while a preferred site is set, in the list
// and in the closed box.
void TFicRechercheSallesLibres::ColorerSites()
{
    QComboBox& sites = *D->CBSite;
    const int32_t preferentiel = int32_t(D->NoSitePreferentiel);
    // Compares ranks: with a preferred rank of 2, entries 1 and 3 are red, while entry 2 and entry
    // 0, which stands for all sites, stay black. A preferred rank of 0 leaves all entries black.
    const auto couleur = [preferentiel](int32_t AItem) {
        return preferentiel != 0 && AItem != 0 && AItem != preferentiel ? QColor(Qt::red) : QColor(Qt::black);
    };
    for (int32_t i = 0; i < sites.count(); ++i)
        sites.setItemData(i, QBrush(couleur(i)), Qt::ForegroundRole);
    QPalette palette = sites.palette();
    // The widget style decides which of the two roles the closed box is drawn with, so both are
    // set.
    palette.setColor(QPalette::Text, couleur(sites.currentIndex()));
    palette.setColor(QPalette::ButtonText, couleur(sites.currentIndex()));
    sites.setPalette(palette);
}

bool TFicRechercheSallesLibres::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AObjet == D->Effectif && AEvenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(AEvenement)->key();
        // The jump needs the family tree on screen; without it, Enter keeps its usual effect.
        // Returning true stops the key here, so the capacity box does not handle it as well.
        if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && D->ChoixRubriquesTreeControl->isVisible()) {
            D->ChoixRubriquesTreeControl->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return TImplFrameAffichageClientGraphique::eventFilter(AObjet, AEvenement);
}

// The common way back to a screen without result. An enabled grid marks a search to undo; when it
// is disabled that part is skipped, so repeated calls are harmless. The rest runs at each call:
// Rechercher is enabled, the total returns to the existing rooms and the scope is sent.
void TFicRechercheSallesLibres::ToutReinitialiser()
{
    if (D->GrilleSalles->isEnabled()) {
        D->Resultat.OublierPlace();
        D->Monde.InitialiserRechercheSalles();
        D->GrilleSalles->setEnabled(false);
        D->GrilleSalles->update();
        D->Liste->DefinirNombreLignes(0);
        D->PlacerCreerLeCours->setEnabled(false);
        D->CompteurExtraits->setText(QStringLiteral("0"));
        D->CompteurSelection->setText(QStringLiteral("0"));
    }
    D->Rechercher->setEnabled(true);
    D->Liste->DefinirCumul(D->Monde.DomaineSallesExistantes(), D->Monde.TexteCumulSallesExistantes());
    // The scope codes are 0 for the selected rooms, 1 for the extracted ones and 2 for all, also
    // when none of the buttons is checked. ActualiserCadre uses the same codes.
    D->Monde.DefinirPerimetreSalles(D->SallesSelectionnees->isChecked() ? 0 : D->SallesExtraites->isChecked() ? 1 : 2);
}

// ---------------------------------------------------------------------------------------------
// The frame's life in its display

void TFicRechercheSallesLibres::Entrer()
{
    ToutReinitialiser();
}

// The reset must come before LibererRechercheSalles: it may call InitialiserRechercheSalles, which
// would set the search up again after it was released.
void TFicRechercheSallesLibres::Sortir()
{
    ToutReinitialiser();
    D->Monde.LibererRechercheSalles();
    D->Monde.AfficherFicheCoursFlottante(false);
}

// Fills the screen in two passes, each muted by Remplissage and closed by ToutReinitialiser: first
// the lists of sites, families and models, then the values of the search sheet. Without the
// muting, each control set here would run its handler, write values back to the world and reset
// the search halfway.
void TFicRechercheSallesLibres::ActualiserCadre(bool)
{
    TDonnees& d = *D;
    IMondeRechercheSallesLibres& m = d.Monde;
    const bool pourCours = d.ModeRecherche == TypeRechercheSalle::tr_RechercheSallePourCours;
    d.LabelMessageAucuneSelection->hide();
    d.PanelSalleLibre->show();
    d.PanelSalleLibre->setEnabled(true);
    if (pourCours) {
        // Applies to a course search only. The return comes before Remplissage is set, so the
        // handlers are not left muted.
        if (const QString raison = CleRaisonRechercheImpossible(m); !raison.isEmpty()) {
            d.LabelMessageAucuneSelection->setText(TexteRaisonRechercheImpossible(raison));
            d.LabelMessageAucuneSelection->show();
            d.PanelSalleLibre->setEnabled(false);
            d.PanelSalleLibre->hide();
            return;
        }
    }
    d.Remplissage = true;
    const TypeGenreListe genre = m.GenreListeCourant();
    const QString ouvre = QStringLiteral(" ("), ferme = QStringLiteral(")");
    d.SallesSelectionnees->setText(T(u"EcrLibreSallesSelectionnees", u"Salles sélectionnées") + ouvre
                                   + QString::number(genre == TypeGenreListe::GL_Salle ? m.NombreSallesSelection() : 0)
                                   + ferme);
    d.SallesExtraites->setText(T(u"EcrLibreSallesExtraites", u"Salles extraites") + ouvre
                               + QString::number(m.NombreSallesExtraites()) + ferme);
    d.ToutesLesSalles->setText(T(u"EcrLibreToutesLesSalles", u"Toutes les salles") + ouvre
                               + QString::number(m.NombreSalles()) + ferme);
    // Disabled as well as hidden, because the choice of the scope further down tests isEnabled.
    d.SallesSelectionnees->setVisible(genre == TypeGenreListe::GL_Salle);
    d.SallesSelectionnees->setEnabled(genre == TypeGenreListe::GL_Salle);

    // The site and the pre-checked sub-families.
    std::vector<uint32_t> precoches;
    // Fills the site box and preselects the entry of rank ARang. With 3 sites, rank 2 selects
    // entry 2 and searches on Sites[1].Numero; rank 5 lies beyond the list and counts as no
    // preferred site.
    const auto remplirSites = [&](uint32_t ARang) {
        const bool actifs = m.SitesActifs();
        d.LabelSite->setVisible(actifs);
        d.CBSite->setVisible(actifs);
        d.CBSite->clear();
        d.Sites.clear();
        d.NoSitePreferentiel = 0;
        d.SiteConcerne = 0;
        if (!actifs)
            return;
        d.Sites = m.Sites();
        d.NoSitePreferentiel = ARang <= d.Sites.size() ? ARang : 0;
        d.LabelSite->setText(T(u"SupConstSite1", u"Site") + QStringLiteral(" :"));
        d.CBSite->addItem(T(u"SupConstTous1", u"Tous"));
        for (const TSiteSalles& s : d.Sites)
            d.CBSite->addItem(s.Nom);
        d.CBSite->setCurrentIndex(int32_t(d.NoSitePreferentiel));
        d.SiteConcerne = d.NoSitePreferentiel == 0 ? 0 : d.Sites[d.NoSitePreferentiel - 1].Numero;
        // Called directly because selecting entry 0 when it is already current emits no signal.
        ColorerSites();
    };
    if (genre == TypeGenreListe::GL_Cours)
        remplirSites(m.RangSiteCoursCourant());
    else if (genre == TypeGenreListe::GL_DemandeReservation) {
        // Site and sub-families are taken over from a single request. With any other number
        // selected, precoches stays empty and no sub-family is checked in advance.
        if (m.NombreSelectionnes() == 1)
            if (const std::optional<TDemandeSelectionnee> demande = m.DemandeSelectionnee()) {
                remplirSites(demande->RangSite);
                precoches = demande->SousFamilles;
            }
    } else
        remplirSites(0);
    // Covers the request branch as well, which may have passed without calling remplirSites.
    if (!m.SitesActifs()) {
        d.LabelSite->hide();
        d.CBSite->hide();
        d.SiteConcerne = 0;
    }

    d.ChoixRubriquesTreeControl->clear();
    const std::vector<TFamilleSalles> familles = m.FamillesSalles();
    for (const TFamilleSalles& f : familles) {
        // Only sub-families carry a check box, so a family without any would offer nothing to
        // choose.
        if (f.SousFamilles.empty())
            continue;
        auto* parent = new QTreeWidgetItem(d.ChoixRubriquesTreeControl, QStringList(f.Nom));
        for (const TSousFamilleSalles& s : f.SousFamilles) {
            auto* e = new QTreeWidgetItem(parent, QStringList(s.Nom));
            e->setData(0, Qt::UserRole, s.Ident);
            e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
            const bool coche = std::find(precoches.begin(), precoches.end(), s.Ident) != precoches.end();
            // Setting the state emits itemChanged; Remplissage keeps it from resetting the screen.
            e->setCheckState(0, coche ? Qt::Checked : Qt::Unchecked);
        }
        parent->setExpanded(true);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{d.LabelFamilles, d.ChoixRubriquesTreeControl, d.rbAuMoinsUne,
                                                      d.rbToutesLesRubriques})
        w->setVisible(!familles.empty());

    if (!pourCours) {
        d.Modeles = m.ModelesCours();
        d.CBModeleCours->clear();
        d.CBModeleCours->addItem(T(u"SupConstAucun1", u"Aucun"));
        // Entry 0 means no model, so the model at index i is entry i + 1.
        int32_t choisi = 0;
        for (size_t i = 0; i < d.Modeles.size(); ++i) {
            d.CBModeleCours->addItem(d.Modeles[i].Nom);
            if (d.Modeles[i].Numero == d.NoModeleCoursSelectionne)
                choisi = int32_t(i) + 1;
        }
        // The remembered model is no longer in the list: its number is forgotten, so that the box
        // and the stored number agree.
        if (choisi == 0)
            d.NoModeleCoursSelectionne = 0;
        d.CBModeleCours->setCurrentIndex(choisi);
    }
    d.Remplissage = false;
    // Refilling the controls leaves no result behind.
    d.GrilleSalles->setEnabled(true);
    // The line above enabled the grid so that this call goes through its first part, which forgets
    // the place and empties the list.
    ToutReinitialiser();

    // The search sheet.
    d.Remplissage = true;
    m.InitialiserRechercheSalles();
    d.Resultat.OublierPlace();
    d.CompteurExtraits->setText(QStringLiteral("0"));
    d.CompteurSelection->setText(QStringLiteral("0"));
    const TypeDomaine verrouillees = m.SemainesVerrouillees();
    d.DomaineCours->SetDomaineVerrouille(verrouillees);
    TFicheRechercheSalles fiche;
    if (!pourCours) {
        // A duration longer than a day falls back to one hour: 25 places in a day of 20, with 2
        // places an hour, become 2. A duration of 0 falls back to the model, then to the duration
        // without typology.
        uint32_t duree = m.DureeRecherche();
        if (duree > m.PlacesParJour())
            duree = m.PlacesParHeure();
        if (duree == 0) {
            const TModeleCoursSalles* modele = nullptr;
            for (const TModeleCoursSalles& mo : d.Modeles)
                if (mo.Numero == d.NoModeleCoursSelectionne)
                    modele = &mo;
            duree = modele && modele->Duree != 0 ? modele->Duree : m.DureeSansTypologie();
        }
        duree = std::clamp<uint32_t>(duree, 1, std::max<uint32_t>(1, m.PlacesParJour()));
        // Sent explicitly, because the handler of SaisieDuree is muted when the index is set
        // below.
        m.DefinirDureeRecherche(duree);
        // Weeks already chosen survive a refresh; only an empty choice starts again from the weeks
        // being worked on, without the public holidays left out.
        const TypeDomaine saisies = d.DomaineCours->Domaine().EstVide() ? Moins(m.SemainesTraitement(), d.SemainesFeriees)
                                                                       : d.DomaineCours->Domaine();
        fiche = m.PreparerFiche(d.ModeRecherche, saisies, duree);
        fiche.Duree = duree;
        // For a reservation every week that is not locked can be edited; for a course search the
        // sheet gives both the editable weeks and the chosen ones.
        d.DomaineCours->SetMaskDomaine(Moins(DomainePlein, verrouillees));
        d.DomaineCours->SetDomaine(saisies);
        d.SaisieDuree->show();
        d.SaisieDuree->setCurrentIndex(int32_t(duree) - 1);
        d.PlacerCreerLeCours->setText(T(u"EcrLibreCreerLeCours", u"Créer le cours"));
        d.LabelDuree->setText(T(u"SupConstDurée2", u"Durée") + QStringLiteral(" : "));
    } else {
        // The duration passed is 0: the one used comes back in the sheet and is shown as text,
        // which is why SaisieDuree is hidden.
        fiche = m.PreparerFiche(d.ModeRecherche, m.SemainesTraitement(), 0);
        d.EffectifMax = fiche.Effectif;
        d.DomaineCours->SetMaskDomaine(fiche.MasqueEditable);
        d.DomaineCours->SetDomaine(fiche.DomaineFiche);
        d.LabelDuree->setText(T(u"SupConstDurée2", u"Durée") + QStringLiteral(" : ") + m.DureeEnChaine(fiche.Duree));
        d.SaisieDuree->hide();
        d.PlacerCreerLeCours->setText(T(u"EcrLibrePlacerLeCours", u"Placer le cours"));
    }
    d.Resultat.Duree = std::max<uint32_t>(1, fiche.Duree);
    // A reservation has no course with a present place, so the value for a place not chosen stands
    // in.
    d.Resultat.PlaceActuelleCours = pourCours ? fiche.PlaceActuelle : d.Reglages.PlaceNonChoisie;
    // The handler is muted, so EffectifMax is not cut down with the box: 1200 is shown as 999 but
    // still searched as 1200.
    d.Effectif->setValue(int32_t(std::min<uint32_t>(d.EffectifMax, 999)));
    d.Liste->DefinirCumul(m.DomaineSallesExistantes(), m.TexteCumulSallesExistantes());
    d.ModeModification = m.ModeModification();
    d.PlacerCreerLeCours->setVisible(d.ModeModification);
    d.PlacerCreerLeCours->setEnabled(false);
    // Scope 0 is kept only where the button of the selected rooms is enabled; for a course it
    // becomes the extracted rooms.
    const uint8_t perimetre = m.PerimetreSalles();
    if (perimetre == 0 && genre != TypeGenreListe::GL_Cours && d.SallesSelectionnees->isEnabled())
        d.SallesSelectionnees->setChecked(true);
    else if (perimetre <= 1)
        d.SallesExtraites->setChecked(true);
    else
        d.ToutesLesSalles->setChecked(true);
    d.LibresAuMoinsUneSemaine->setChecked(m.LibresAuMoinsUneSemaine());
    // The titles follow the weeks of the sheet, so a sheet of one week gives dated columns.
    PreparerGrilleSalles(*d.GrilleSalles, m, fiche.DomaineFiche);
    d.Remplissage = false;
    // The scope buttons were set while the handlers were muted; this call sends their state to the
    // world. The grid is already disabled, so the part that undoes a search is skipped.
    ToutReinitialiser();
    // Entering the display shows the place grid; it answers only once a search has a result.
    d.GrilleSalles->setEnabled(false);
    d.GrilleSalles->update();
    // Sortir hides this floating sheet again.
    if (pourCours)
        m.AfficherFicheCoursFlottante(true);
}

} // namespace orv

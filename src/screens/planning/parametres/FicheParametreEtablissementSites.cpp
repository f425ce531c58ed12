/*
 * Builds the settings page for a school's sites, the travel times between them and the rules for
 * changing site during the day. User actions are written to the site catalogue reached through the
 * environment; the handlers report a refusal, then redraw from the catalogue, so the screen comes
 * back to what is stored. ActualiserEtat turns the activation mode and the user's rights into
 * three flags that the lists and the row arithmetic read, so it has to run before the lists are
 * rebuilt. It also enables the break controls as a block, and ActualiserPauses must follow to
 * settle them one by one. Adding or deleting a site can switch the whole management on or off,
 * which is why the name entry and the activation handler call each other.
 */
#include "screens/planning/parametres/FicheParametreEtablissementSites.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/RefusCumules.h"
#include "screens/planning/parametres/CatalogueSites.h"
#include "screens/planning/parametres/MondeParametresEtablissement.h"
#include "screens/planning/parametres/FicheDelaiTrajetSite.h"
#include "screens/planning/parametres/SaisieLigneEnPlace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace orv {

namespace {

constexpr int ColonneCouleurSite = 0;
constexpr int ColonneNomSite = 1;
constexpr int ColonneDefautSite = 2;
// Same number as the default column above, but in the other table: this one belongs to the travels
// list.
constexpr int ColonneDelaiTrajet = 2;
// The catalogue numbers the breaks from 1 to 3 while the arrays of widgets run from 0 to 2, so
// conversions by one appear throughout.
constexpr int NombrePausesSites = 3;
// The most changes of site a day the lists offer.
constexpr uint32_t MaxChangementsProposes = 3;

// The low byte of a TColor is red and the third one blue, the reverse of the usual RGB order. For
// example 0x00FF8000 gives red 0, green 128, blue 255. ColorToRGB comes first because a TColor may
// name a system colour, such as clBtnFace, instead of holding components.
QColor CouleurDeTColor(TColor ACouleur)
{
    const int32_t rgb = ColorToRGB(ACouleur);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// For ticks that reflect the stored state: with the signals blocked, a redraw cannot be taken for
// a change made by the user.
void CocherSansEvenement(QCheckBox* ACase, bool ACoche)
{
    const QSignalBlocker bloqueur(ACase);
    ACase->setChecked(ACoche);
}

void CocherRadioSansEvenement(QRadioButton* ARadio, bool ACoche)
{
    const QSignalBlocker bloqueur(ARadio);
    // Qt refuses to untick the checked button of an exclusive group, so exclusivity is lifted for
    // the change; without this both radios could not be cleared when the management is off. While
    // it is lifted, ticking one radio does not untick the other, so callers set both.
    ARadio->setAutoExclusive(false);
    ARadio->setChecked(ACoche);
    ARadio->setAutoExclusive(true);
}

} // namespace

struct TFicheParametreEtablissementSites::TPrive
{
    explicit TPrive(IMondeParametresEtablissement& AEnvironnement) : Environnement(AEnvironnement) {}

    // Held by reference: the environment must outlive the page.
    IMondeParametresEtablissement& Environnement;
    // The widgets are children of the page, which deletes them; these pointers own nothing.
    QCheckBox* ActiveSite = nullptr;
    QLabel* GBGestionSite = nullptr;
    QLabel* GBTitreOptions = nullptr;
    QLabel* LabelPermettreOptions = nullptr;
    QTableWidget* ListeSite = nullptr;
    QTableWidget* ListeTrajetSite = nullptr;
    QRadioButton* RBToutMoment = nullptr;
    QRadioButton* RBSurPauses = nullptr;
    std::array<QCheckBox*, NombrePausesSites> PanelPause{};
    std::array<QComboBox*, NombrePausesSites> ComboBoxPause{};
    // The first place each break combo lists.
    std::array<uint32_t, NombrePausesSites> PremierePlaceCombo{};
    QLabel* LabelNombre = nullptr;
    QLabel* LabelProfesseur = nullptr;
    QLabel* LabelClasse = nullptr;
    QComboBox* ComboMaxProfs = nullptr;
    QComboBox* ComboMaxEleves = nullptr;
    // Travel numbers in the order of the rows shown: entry i is the travel on row i of the travels
    // list. It is refilled with that list, and a double click relies on the match.
    std::vector<uint32_t> TabNumTrajetSiteTrieParNom;
    // The sites list's state: with a creation row, and whether its sites may be edited.
    bool SitesCreation = false;
    bool SitesModification = false;
    // Decides whether a double click on a delay opens its entry. The travels list itself stays
    // enabled, so this flag is what blocks the change.
    bool TrajetsModification = false;

    // Asked for again at each use and possibly null. The three helpers below then answer with no
    // management, place 0 and an inactive break, so the display code can run without a catalogue.
    ICatalogueSites* Sites() const { return Environnement.Sites(); }
    TypeGenreActivation Mode() const { return Sites() ? Sites()->GetGenreActivation() : TypeGenreActivation::Aucune; }
    uint32_t PlacePause(int APause) const { return Sites() ? Sites()->GetPlacePause(APause) : 0; }
    bool PauseActive(int APause) const { return Sites() && Sites()->GetActivationPause(APause); }
};

TFicheParametreEtablissementSites::TFicheParametreEtablissementSites(QWidget* AProprietaire,
                                                                     IMondeParametresEtablissement& AEnvironnement)
    : TImplFrameAffichageParametre(AProprietaire), F(FairePossede<TPrive>(AEnvironnement))
{
    setObjectName(QString::fromLatin1(NomClasse));
    resize(946, 630);
    IMondeParametresEtablissement& env = F->Environnement;
    // Captures the environment by reference and is used during construction only. The default
    // texts are UTF-8, hence the conversion.
    const auto tr = [&env](QStringView ACle, const char* ADefaut) {
        return TraduireOuDefaut(env, ACle, QString::fromUtf8(ADefaut));
    };

    auto* disposition = new QVBoxLayout(this);
    auto* titre = new QLabel(tr(u"EcrEtatSites", "Gestion des sites"), this);
    titre->setObjectName(QStringLiteral("LabelTitreSite"));
    disposition->addWidget(titre);
    auto* ligneActive = new QHBoxLayout();
    F->GBGestionSite = new QLabel(this);
    F->GBGestionSite->setObjectName(QStringLiteral("GBGestionSite"));
    F->ActiveSite = new QCheckBox(tr(u"EcrEtatActiverGestionSites", "Activer la gestion des sites"), this);
    F->ActiveSite->setObjectName(QStringLiteral("ActiveSite"));
    ligneActive->addWidget(F->GBGestionSite);
    ligneActive->addSpacing(150);
    ligneActive->addWidget(F->ActiveSite);
    ligneActive->addStretch();
    disposition->addLayout(ligneActive);

    auto* listes = new QHBoxLayout();
    auto* colonneSites = new QVBoxLayout();
    colonneSites->addWidget(new QLabel(tr(u"EcrParametreEtablissementSitesCreationSite", "Création des sites"), this));
    F->ListeSite = new QTableWidget(0, 3, this);
    F->ListeSite->setObjectName(QStringLiteral("ListeSite"));
    F->ListeSite->setHorizontalHeaderLabels(
        {QString(), tr(u"EcrPrappSites", "Sites"), tr(u"SupConstDéfaut2", "Défaut")});
    F->ListeSite->setColumnWidth(ColonneCouleurSite, 30);
    F->ListeSite->setColumnWidth(ColonneNomSite, 130);
    F->ListeSite->setColumnWidth(ColonneDefautSite, 50);
    // Qt's own cell editing is off: a double click goes through EditerCelluleSite, which checks
    // the rights and writes to the catalogue before the table changes.
    F->ListeSite->setEditTriggers(QAbstractItemView::NoEditTriggers);
    F->ListeSite->setSelectionBehavior(QAbstractItemView::SelectRows);
    F->ListeSite->setSelectionMode(QAbstractItemView::SingleSelection);
    F->ListeSite->verticalHeader()->hide();
    // Lets eventFilter see the Delete key while the list has the focus.
    F->ListeSite->installEventFilter(this);
    colonneSites->addWidget(F->ListeSite);
    listes->addLayout(colonneSites);
    auto* colonneTrajets = new QVBoxLayout();
    colonneTrajets->addWidget(new QLabel(tr(u"EcrParametreEtablissementSitesDureeTrajet", "Durée des trajets"), this));
    F->ListeTrajetSite = new QTableWidget(0, 3, this);
    F->ListeTrajetSite->setObjectName(QStringLiteral("ListeTrajetSite"));
    F->ListeTrajetSite->setHorizontalHeaderLabels({tr(u"EcrEtatTitre1ListeTrajet", "Site de départ"),
                                                    tr(u"EcrEtatTitre2ListeTrajet", "Site d'arrivée"),
                                                    tr(u"EcrEtatTitre3ListeTrajet", "Délais à respecter")});
    for (int c = 0; c < 3; ++c)
        F->ListeTrajetSite->setColumnWidth(c, 115);
    F->ListeTrajetSite->setEditTriggers(QAbstractItemView::NoEditTriggers);
    F->ListeTrajetSite->setSelectionBehavior(QAbstractItemView::SelectRows);
    F->ListeTrajetSite->verticalHeader()->hide();
    colonneTrajets->addWidget(F->ListeTrajetSite);
    listes->addLayout(colonneTrajets);
    disposition->addLayout(listes, 1);

    F->GBTitreOptions = new QLabel(tr(u"EcrEtatOptionsChangementsSites", "Options des changements de site"), this);
    disposition->addWidget(F->GBTitreOptions);
    F->LabelPermettreOptions = new QLabel(tr(u"EcrEtatPermettreChangement", "Permettre les changements de site :"), this);
    disposition->addWidget(F->LabelPermettreOptions);
    F->RBToutMoment = new QRadioButton(tr(u"EcrEtatAToutMoment", "A tout moment"), this);
    F->RBSurPauses = new QRadioButton(tr(u"EcrEtatSurPausesDefinies", "Aux pauses définies ci-dessous"), this);
    disposition->addWidget(F->RBToutMoment);
    disposition->addWidget(F->RBSurPauses);
    auto* pauses = new QGridLayout();
    const QStringView clesPauses[NombrePausesSites] = {u"EcrEtatPause1", u"EcrEtatPause2", u"EcrEtatPause3"};
    const char* defautsPauses[NombrePausesSites] = {"1ère pause", "2ème pause", "3ème pause"};
    for (int i = 0; i < NombrePausesSites; ++i) {
        F->PanelPause[size_t(i)] = new QCheckBox(tr(clesPauses[i], defautsPauses[i]), this);
        F->PanelPause[size_t(i)]->setObjectName(QStringLiteral("PanelPause%1").arg(i + 1));
        F->ComboBoxPause[size_t(i)] = new QComboBox(this);
        F->ComboBoxPause[size_t(i)]->setObjectName(QStringLiteral("ComboBoxPause%1").arg(i + 1));
        pauses->addWidget(F->PanelPause[size_t(i)], i, 0);
        pauses->addWidget(F->ComboBoxPause[size_t(i)], i, 1);
        // Connected to clicked, which setChecked does not emit, so a tick set by a redraw does not
        // come back here. The index passed starts at 0.
        QObject::connect(F->PanelPause[size_t(i)], &QCheckBox::clicked, this, [this, i] { PanelPauseClick(i); });
        QObject::connect(F->ComboBoxPause[size_t(i)], &QComboBox::activated, this,
                         [this, i](int AIndex) { ComboBoxPauseChange(i, AIndex); });
    }
    disposition->addLayout(pauses);
    auto* maxima = new QGridLayout();
    F->LabelNombre = new QLabel(tr(u"EcrEtatMaximumDeChangements", "Nombre maximum de changements de site par jour"), this);
    F->LabelProfesseur = new QLabel(tr(u"EcrEtatMaximumPourProfs", "Pour les enseignants"), this);
    F->LabelClasse = new QLabel(tr(u"EcrEtatMaximumPourClasses", "Pour les classes"), this);
    F->ComboMaxProfs = new QComboBox(this);
    F->ComboMaxProfs->setObjectName(QStringLiteral("ComboMaxProfs"));
    F->ComboMaxEleves = new QComboBox(this);
    F->ComboMaxEleves->setObjectName(QStringLiteral("ComboMaxEleves"));
    maxima->addWidget(F->LabelNombre, 0, 0, 1, 2);
    maxima->addWidget(F->LabelProfesseur, 1, 0);
    maxima->addWidget(F->ComboMaxProfs, 1, 1);
    maxima->addWidget(F->LabelClasse, 2, 0);
    maxima->addWidget(F->ComboMaxEleves, 2, 1);
    disposition->addLayout(maxima);

    // The maximum lists: "0" to the places of the day less one, at most 3.
    const uint32_t places = env.PlacesParJour();
    // The test on zero matters because the count is unsigned: 0 - 1 would wrap to a huge number
    // and the list would offer up to 3. With 20 places n is 3, with 3 places it is 2, and with
    // none only "0" is listed.
    const uint32_t n = std::min(places > 0 ? places - 1 : 0, MaxChangementsProposes);
    // The tag tells ComboMaxChange which list was used: 1 for the teachers, 2 for the classes.
    const struct
    {
        QComboBox* Combo;
        TypeGenreRessource Genre;
        int Tag;
    } listesMax[] = {{F->ComboMaxProfs, TypeGenreRessource::Professeur, 1}, {F->ComboMaxEleves, TypeGenreRessource::Classe, 2}};
    for (const auto& l : listesMax) {
        for (uint32_t v = 0; v <= n; ++v)
            l.Combo->addItem(QString::number(v));
        const uint32_t stocke = F->Sites() ? F->Sites()->GetMaxChangements(l.Genre) : 0;
        // The value and its index are the same number since the list starts at 0. A stored maximum
        // above the list shows its last line; the catalogue is not rewritten.
        l.Combo->setCurrentIndex(int(std::min(n, stocke)));
        QObject::connect(l.Combo, &QComboBox::activated, this,
                         [this, tag = l.Tag](int AIndex) { ComboMaxChange(tag, AIndex); });
    }

    QObject::connect(F->ActiveSite, &QCheckBox::clicked, this, [this] { ActiveSiteClick(); });
    QObject::connect(F->RBToutMoment, &QRadioButton::clicked, this, [this] { ModeClique(); });
    QObject::connect(F->RBSurPauses, &QRadioButton::clicked, this, [this] { ModeClique(); });
    QObject::connect(F->ListeSite, &QTableWidget::cellDoubleClicked, this,
                     [this](int ALigne, int AColonne) { EditerCelluleSite(ALigne, AColonne); });
    // The two site names are not editable from this list, so a double click on them does nothing.
    QObject::connect(F->ListeTrajetSite, &QTableWidget::cellDoubleClicked, this, [this](int ALigne, int AColonne) {
        if (AColonne == ColonneDelaiTrajet)
            EditerDelaiTrajet(ALigne);
    });

    // Disabling the page greys every control in it, whatever their own state, so the finer
    // settings below matter only when editing is allowed.
    setEnabled(env.EditionAutorisee());
    ActualiserComboSites();
    CocherSansEvenement(F->ActiveSite, F->Mode() != TypeGenreActivation::Aucune);
    // Must come before RafraichirListeSites, which reads the flags set here, and before
    // ActualiserPauses, which corrects the break boxes that this call enables as a block.
    ActualiserEtat();
    ActualiserPauses();
    RafraichirListeSites();
    ActualiserAffichage();
}

// Defined here, where TPrive is a complete type, as its owner needs it to destroy it.
TFicheParametreEtablissementSites::~TFicheParametreEtablissementSites() = default;

void TFicheParametreEtablissementSites::Enregistrer(TRegistreClassesCadres& ARegistre,
                                                   IMondeParametresEtablissement& AEnvironnement)
{
    // The factory keeps a reference to the environment, which must therefore live as long as the
    // registry can still create pages.
    ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [&AEnvironnement](QWidget* AProprietaire) -> QWidget* {
        return TImplFrameAffichage::Construire<TFicheParametreEtablissementSites>(AProprietaire, AEnvironnement);
    });
}

QTableWidget* TFicheParametreEtablissementSites::ListeSite() const { return F->ListeSite; }
QTableWidget* TFicheParametreEtablissementSites::ListeTrajetSite() const { return F->ListeTrajetSite; }
QCheckBox* TFicheParametreEtablissementSites::ActiveSite() const { return F->ActiveSite; }
QLabel* TFicheParametreEtablissementSites::TitreGestionSite() const { return F->GBGestionSite; }
QRadioButton* TFicheParametreEtablissementSites::RBToutMoment() const { return F->RBToutMoment; }
QRadioButton* TFicheParametreEtablissementSites::RBSurPauses() const { return F->RBSurPauses; }
QComboBox* TFicheParametreEtablissementSites::ComboMaxProfs() const { return F->ComboMaxProfs; }
QComboBox* TFicheParametreEtablissementSites::ComboMaxEleves() const { return F->ComboMaxEleves; }
// Gives the live list, not a copy: the next refresh of the travels refills it.
const std::vector<uint32_t>& TFicheParametreEtablissementSites::TrajetsTries() const
{
    return F->TabNumTrajetSiteTrieParNom;
}

// Takes the break number from 1, as the catalogue does: 3 gives the last box, while 0 or 4 gives
// null.
QCheckBox* TFicheParametreEtablissementSites::CasePause(int APause) const
{
    return APause >= 1 && APause <= NombrePausesSites ? F->PanelPause[size_t(APause - 1)] : nullptr;
}

QComboBox* TFicheParametreEtablissementSites::ComboPause(int APause) const
{
    return APause >= 1 && APause <= NombrePausesSites ? F->ComboBoxPause[size_t(APause - 1)] : nullptr;
}

// Without a creation row the answer is -1. The handlers turn away negative rows beforehand, so it
// cannot match a real one.
int TFicheParametreEtablissementSites::LigneCreation() const
{
    return F->SitesCreation ? 0 : -1;
}

// Sort orders start at 1 and rows at 0, and the creation row pushes the sites down by one. Order 1
// is on row 1 with that row, on row 0 without it. EditerCelluleSite and ListeSiteSurSuppression do
// the reverse sum, so the three must change together.
int TFicheParametreEtablissementSites::LigneDeSite(uint32_t AOrdreTri) const
{
    return int(AOrdreTri) - 1 + (F->SitesCreation ? 1 : 0);
}

void TFicheParametreEtablissementSites::Refus(const TStatut& ARaison)
{
    // The service's reason, when it gave one, on its own line after the page's text.
    const QString raison = ARaison ? QString() : ARaison.Message();
    F->Environnement.Alerter(QStringLiteral("La modification a été refusée.")
                             + (raison.isEmpty() ? QString() : QStringLiteral("\n") + raison));
}

// ---------------------------------------------------------------------------------------------
// State

void TFicheParametreEtablissementSites::ActualiserEtat()
{
    // Sets flags and enabled states but redraws no list: a caller that may have changed the flags
    // has to rebuild the lists afterwards.
    IMondeParametresEtablissement& env = F->Environnement;
    const bool modif = env.ModificationAutorisee();
    const TypeGenreActivation mode = F->Mode();
    F->ActiveSite->setEnabled(env.EditionAutorisee());
    F->ListeTrajetSite->setEnabled(true);
    const bool active = mode != TypeGenreActivation::Aucune;
    F->RBToutMoment->setEnabled(active);
    F->RBSurPauses->setEnabled(active);
    F->ComboMaxProfs->setEnabled(active);
    F->ComboMaxEleves->setEnabled(active);
    if (active) {
        CocherRadioSansEvenement(F->RBToutMoment, mode == TypeGenreActivation::ToutMoment);
        CocherRadioSansEvenement(F->RBSurPauses, mode == TypeGenreActivation::SurPauses);
        F->GBGestionSite->setText(TraduireOuDefaut(env, u"EcrEtatGestionSiteActivee", QStringLiteral("Gestion des sites activée")));
        // Has the last word over the enabled states set just above: with the management on but no
        // right to modify, the options end up greyed.
        EnabledGbTitreOption(modif);
        F->SitesCreation = modif;
        F->SitesModification = modif;
        F->TrajetsModification = modif;
    } else {
        F->ListeSite->clearSelection();
        F->ListeTrajetSite->clearSelection();
        CocherRadioSansEvenement(F->RBToutMoment, false);
        CocherRadioSansEvenement(F->RBSurPauses, false);
        F->GBGestionSite->setText(TraduireOuDefaut(env, u"EcrEtatGestionSiteInactive", QStringLiteral("Gestion des sites inactive")));
        EnabledGbTitreOption(false);
        // The creation row stays while the management is off, because naming a second site there
        // is one way to switch it on. Existing sites and delays cannot be edited meanwhile.
        F->SitesCreation = modif;
        F->SitesModification = false;
        F->TrajetsModification = false;
    }
}

// Treats the three breaks alike, whether or not they can be used. ActualiserPauses must run
// afterwards to grey the boxes that have no room or no earlier break.
void TFicheParametreEtablissementSites::EnabledGbTitreOption(bool AEnabled)
{
    F->GBTitreOptions->setEnabled(AEnabled);
    F->RBToutMoment->setEnabled(AEnabled);
    F->RBSurPauses->setEnabled(AEnabled);
    for (int i = 0; i < NombrePausesSites; ++i) {
        F->PanelPause[size_t(i)]->setEnabled(AEnabled);
        F->ComboBoxPause[size_t(i)]->setEnabled(AEnabled);
    }
    F->ComboMaxProfs->setEnabled(AEnabled);
    F->ComboMaxEleves->setEnabled(AEnabled);
}

// Runs on a click, but is also called by hand after a site is added or deleted, since setChecked
// does not emit clicked. It takes the wanted state from the box, so callers set the box first.
void TFicheParametreEtablissementSites::ActiveSiteClick()
{
    IMondeParametresEtablissement& env = F->Environnement;
    ICatalogueSites* sites = F->Sites();
    if (!sites)
        return;
    // An unticked box keeps this value and goes straight to the write that turns the management
    // off.
    TypeGenreActivation mode = TypeGenreActivation::Aucune;
    if (F->ActiveSite->isChecked()) {
        if (sites->GetNombreSites() == 1) {
            // One site manages nothing: the user is asked for a second one at once.
            F->GBGestionSite->setText(TraduireOuDefaut(env, u"EcrEtatGestionSiteActivee", QStringLiteral("Gestion des sites activée")));
            // Set ahead of ActualiserEtat, so that the rebuild just below draws the creation row
            // in which the name is about to be typed.
            F->SitesCreation = env.ModificationAutorisee();
            RafraichirListeSites();
            // Keeps the box from being clicked again while the name is being typed.
            F->ActiveSite->setEnabled(false);
            if (LigneCreation() >= 0)
                EditerCelluleSite(LigneCreation(), ColonneNomSite);
            F->ActiveSite->setEnabled(env.EditionAutorisee());
            // The catalogue is counted again, because the entry may have been abandoned or
            // refused. With still one site, the box is unticked and the mode stays at none.
            if (sites->GetNombreSites() > 1)
                mode = TypeGenreActivation::ToutMoment;
            else {
                CocherSansEvenement(F->ActiveSite, false);
                F->GBGestionSite->setText(
                    TraduireOuDefaut(env, u"EcrEtatGestionSiteInactive", QStringLiteral("Gestion des sites inactive")));
            }
        } else
            mode = TypeGenreActivation::ToutMoment;
    }
    // No write is made when the mode is already the stored one, for example after an abandoned
    // entry.
    const TStatut statut = mode == sites->GetGenreActivation() ? TStatut::Succes() : sites->SetGenreActivation(mode);
    if (!statut) {
        Refus(statut);
        CocherSansEvenement(F->ActiveSite, sites->GetGenreActivation() != TypeGenreActivation::Aucune);
    }
    // The flags first, then the two lists that read them, then the break controls, which
    // ActualiserEtat has just enabled as a block.
    ActualiserEtat();
    RafraichirListeSites();
    ActualiserAffichage();
    ActualiserComboSites();
    (void)env.ActualiserColonnesSites();
}

void TFicheParametreEtablissementSites::ModeClique()
{
    ICatalogueSites* sites = F->Sites();
    if (!sites)
        return;
    // Neither radio ticked means no management.
    const TypeGenreActivation mode = F->RBToutMoment->isChecked() ? TypeGenreActivation::ToutMoment
                                     : F->RBSurPauses->isChecked() ? TypeGenreActivation::SurPauses
                                                                   : TypeGenreActivation::Aucune;
    if (mode != sites->GetGenreActivation())
        if (const TStatut s = sites->SetGenreActivation(mode); !s)
            Refus(s);
    // Also undoes a refused click: the radios are set again from the mode in the catalogue.
    ActualiserEtat();
    ActualiserComboSites();
}

// ---------------------------------------------------------------------------------------------
// Breaks

void TFicheParametreEtablissementSites::ActualiserComboSites()
{
    // Fills each list with the places strictly between the neighbouring active breaks, so that an
    // ordinary choice cannot break their order. With 20 places, break 1 at 4, break 2 active at 9
    // and break 3 inactive, the first list runs from 1 to 8 and the second from 5 to 19.
    IMondeParametresEtablissement& env = F->Environnement;
    const uint32_t places = env.PlacesParJour();
    const uint32_t derniere = places > 0 ? places - 1 : 0;
    const auto remplir = [&](int AIndice, uint32_t ADe, uint32_t AA) {
        QComboBox* combo = F->ComboBoxPause[size_t(AIndice)];
        // Clearing and filling move the current index, which must stay silent.
        const QSignalBlocker bloqueur(combo);
        combo->clear();
        F->PremierePlaceCombo[size_t(AIndice)] = ADe;
        // Bounded by the last place as well as by the neighbour. A start beyond the end leaves the
        // list empty.
        for (uint32_t p = ADe; p <= AA && p <= derniere; ++p)
            combo->addItem(env.LibellePlace(p));
    };
    const uint32_t p1 = F->PlacePause(1), p2 = F->PlacePause(2), p3 = F->PlacePause(3);
    // The test on p2 keeps the unsigned subtraction from wrapping at 0 and from giving an empty
    // range at 1; the list then runs to the last place.
    remplir(0, 1, F->PauseActive(2) && p2 > 1 ? p2 - 1 : derniere);
    // An inactive break keeps its former lines, which do not show because ActualiserPauses hides
    // its list.
    if (F->PauseActive(2))
        remplir(1, p1 + 1, F->PauseActive(3) && p3 > 1 ? p3 - 1 : derniere);
    if (F->PauseActive(3))
        remplir(2, p2 + 1, derniere);
    // Refilling has lost the selections; this call puts them back from the stored places.
    ActualiserPauses();
}

void TFicheParametreEtablissementSites::ActualiserPauses()
{
    IMondeParametresEtablissement& env = F->Environnement;
    ICatalogueSites* sites = F->Sites();
    if (!sites)
        return;
    const bool modif = env.ModificationAutorisee();
    const bool surPauses = F->Mode() == TypeGenreActivation::SurPauses;
    const uint32_t places = env.PlacesParJour();
    // A redraw that may write: changing at the breaks needs at least one, so break 1 is switched
    // on when it is not. This can happen as the page is built, but not without the right to
    // modify.
    if (surPauses && modif && !F->PauseActive(1))
        if (const TStatut s = sites->SetActivationPause(1, true); !s)
            Refus(s);
    F->ComboBoxPause[0]->setVisible(surPauses);
    CocherSansEvenement(F->PanelPause[0], surPauses);
    F->PanelPause[0]->setEnabled(surPauses && modif);
    for (int pause = 2; pause <= NombrePausesSites; ++pause) {
        const size_t i = size_t(pause - 1);
        const bool visible = surPauses && F->PauseActive(pause);
        F->ComboBoxPause[i]->setVisible(visible);
        CocherSansEvenement(F->PanelPause[i], visible);
        // A break can be ticked only if a place is left after the one before it. With 20 places, a
        // previous break at 18 leaves place 19 (19 < 20), while one at 19 leaves nothing.
        F->PanelPause[i]->setEnabled(surPauses && F->PlacePause(pause - 1) + 1 < places && modif);
    }
    const auto selectionner = [&](int AIndice, int64_t ALigne) {
        QComboBox* combo = F->ComboBoxPause[size_t(AIndice)];
        const QSignalBlocker bloqueur(combo);
        // A stored place outside the list shows no selection instead of a wrong line.
        combo->setCurrentIndex(ALigne >= 0 && ALigne < combo->count() ? int(ALigne) : -1);
    };
    // Signed 64-bit on purpose: with unsigned values, a break stored before its neighbour would
    // wrap in the subtractions below instead of going negative and being turned away.
    const int64_t p1 = F->PlacePause(1), p2 = F->PlacePause(2), p3 = F->PlacePause(3);
    selectionner(0, p1 - 1);
    if (F->PauseActive(2))
        selectionner(1, p2 - p1 - 1);
    if (F->PauseActive(3))
        selectionner(2, p3 - p2 - 1);
}

// The tag is the box's index, so tag 1 is break 2. Qt has already flipped the box when this runs:
// a refused move sets it back, while an accepted one is worked out from the catalogue, not from
// the box.
void TFicheParametreEtablissementSites::PanelPauseClick(int ATag)
{
    ICatalogueSites* sites = F->Sites();
    if (!sites)
        return;
    QCheckBox* boite = F->PanelPause[size_t(ATag)];
    // Left as it is by the branches that write nothing, which rely on a default status counting as
    // a success.
    TStatut statut;
    switch (ATag) {
    case 0:
        // Break 1 is always kept while changes happen at the breaks.
        if (!boite->isChecked() && F->Mode() == TypeGenreActivation::SurPauses)
            CocherSansEvenement(boite, true);
        break;
    case 1:
        // Break 3 must go before break 2.
        if (F->PauseActive(2) && F->PauseActive(3))
            CocherSansEvenement(boite, true);
        else
            statut = sites->SetActivationPause(2, !F->PauseActive(2));
        break;
    default:
        // Break 2 must come before break 3.
        if (F->PauseActive(3) || F->PauseActive(2))
            statut = sites->SetActivationPause(3, !F->PauseActive(3));
        else
            CocherSansEvenement(boite, false);
        break;
    }
    if (!statut)
        Refus(statut);
    // Needed after a success too: switching a break on or off changes the range its neighbour may
    // offer.
    ActualiserComboSites();
}

void TFicheParametreEtablissementSites::ComboBoxPauseChange(int ATag, int AIndex)
{
    ICatalogueSites* sites = F->Sites();
    if (!sites || AIndex < 0)
        return;
    const uint32_t choix = uint32_t(AIndex);
    // The first refusal is told once, though the breaks it pushes are tried too.
    TStatut statut;
    // Later moves go ahead even if an earlier one is refused; the status keeps the first refusal
    // for the single message below.
    const auto poser = [&](int APause, uint32_t APlace) { GarderPremierRefus(statut, sites->SetPlacePause(APause, APlace)); };
    // Each break stays after the one before it: a break moved onto the next pushes it later.
    if (ATag == 0) {
        // The first list starts at place 1, hence index + 1. With breaks 2 and 3 inactive but
        // stored at 9 and 12, index 10 puts break 1 at 11, which pushes break 2 to 12 and then
        // break 3 to 13. Inactive breaks are moved too, so they are in order when ticked later.
        poser(1, choix + 1);
        // The places are read again from the catalogue, so after a refused move the comparison
        // uses the place really stored.
        if (F->PlacePause(1) >= F->PlacePause(2))
            poser(2, F->PlacePause(1) + 1);
        if (F->PlacePause(2) >= F->PlacePause(3))
            poser(3, F->PlacePause(2) + 1);
    } else if (ATag == 1) {
        // The second list starts just after break 1: with break 1 at 4, index 4 gives 4 + 4 + 1 =
        // 9.
        poser(2, F->PlacePause(1) + choix + 1);
        if (F->PlacePause(2) >= F->PlacePause(3))
            poser(3, F->PlacePause(2) + 1);
    } else
        poser(3, F->PlacePause(2) + choix + 1);
    if (!statut)
        Refus(statut);
    ActualiserComboSites();
}

void TFicheParametreEtablissementSites::ComboMaxChange(int ATag, int AIndex)
{
    ICatalogueSites* sites = F->Sites();
    QComboBox* combo = ATag == 1 ? F->ComboMaxProfs : F->ComboMaxEleves;
    const TypeGenreRessource genre = ATag == 1 ? TypeGenreRessource::Professeur : TypeGenreRessource::Classe;
    if (!sites || AIndex < 0)
        return;
    // The index is the value itself, the list starting at 0. On success nothing is redrawn, as the
    // list already shows the choice.
    if (const TStatut s = sites->SetMaxChangements(genre, uint32_t(AIndex)); !s) {
        Refus(s);
        const QSignalBlocker bloqueur(combo);
        // Goes back to the stored maximum, held to the last line as when the page is built. The
        // list has at least the line "0", so the count less one cannot wrap.
        combo->setCurrentIndex(int(std::min<uint32_t>(sites->GetMaxChangements(genre), uint32_t(combo->count() - 1))));
    }
}

// ---------------------------------------------------------------------------------------------
// Sites list

void TFicheParametreEtablissementSites::RafraichirListeSites()
{
    // Rebuilds the table from the catalogue in sort order, below the creation row when there is
    // one. setItem deletes the item it replaces, so repeated rebuilds leak nothing.
    ICatalogueSites* sites = F->Sites();
    QTableWidget* liste = F->ListeSite;
    const uint32_t nombre = sites ? sites->GetNombreSites() : 0;
    const int decalage = F->SitesCreation ? 1 : 0;
    liste->setRowCount(decalage + int(nombre));
    if (F->SitesCreation) {
        liste->setItem(0, ColonneCouleurSite, new QTableWidgetItem());
        liste->setItem(0, ColonneNomSite,
                       new QTableWidgetItem(TraduireOuDefaut(F->Environnement, u"SupConstNouveau1", QStringLiteral("Nouveau"))));
        liste->setItem(0, ColonneDefautSite, new QTableWidgetItem());
    }
    const QColor nonEditable = palette().color(QPalette::Button);
    for (uint32_t ordre = 1; ordre <= nombre; ++ordre) {
        // The order gives the position on screen, the number identifies the site in the other
        // catalogue calls. The two must not be swapped.
        const uint32_t site = sites->GetNumeroSite(ordre);
        const int ligne = LigneDeSite(ordre);
        auto* couleur = new QTableWidgetItem();
        couleur->setBackground(CouleurDeTColor(sites->GetCouleurSite(site)));
        liste->setItem(ligne, ColonneCouleurSite, couleur);
        auto* nom = new QTableWidgetItem(sites->GetNomSite(site));
        // The button colour marks a name that cannot be edited at present.
        if (!F->SitesModification)
            nom->setBackground(nonEditable);
        liste->setItem(ligne, ColonneNomSite, nom);
        auto* defaut = new QTableWidgetItem(sites->EstUnSiteParDefaut(site) ? QStringLiteral("✔") : QString());
        defaut->setTextAlignment(Qt::AlignCenter);
        if (sites->EstUnSiteParDefaut(site))
            defaut->setForeground(QColor(0, 160, 0));
        liste->setItem(ligne, ColonneDefautSite, defaut);
    }
}

// Sends a double click to the entry of the cell. ActiveSiteClick also calls it, to open the
// creation row without a click.
void TFicheParametreEtablissementSites::EditerCelluleSite(int ALigne, int AColonne)
{
    IMondeParametresEtablissement& env = F->Environnement;
    ICatalogueSites* sites = F->Sites();
    if (!sites || ALigne < 0)
        return;
    // Handled before the test on SitesModification, since a site may be added while the management
    // is off. Number 0 tells SaisirNomSite to create.
    if (ALigne == LigneCreation()) {
        if (AColonne == ColonneNomSite)
            SaisirNomSite(ALigne, 0);
        return;
    }
    // The reverse of LigneDeSite: row 3 is order 3 with a creation row and order 4 without one.
    const uint32_t site = sites->GetNumeroSite(uint32_t(ALigne - (F->SitesCreation ? 1 : 0) + 1));
    if (site == 0 || !F->SitesModification)
        return;
    switch (AColonne) {
    case ColonneCouleurSite: {
        TColor couleur = sites->GetCouleurSite(site);
        // The profile is tested first, so the colour picker does not open for a user who may not
        // change the colour.
        if (env.AdministrateurProfil() && env.ChoisirCouleur(couleur)) {
            if (const TStatut s = sites->SetCouleurSite(site, couleur); !s)
                Refus(s);
            RafraichirListeSites();
        }
        break;
    }
    case ColonneNomSite: SaisirNomSite(ALigne, site); break;
    case ColonneDefautSite:
        // The default can be moved to another site but not simply removed: a double click on the
        // present default does nothing.
        if (env.AdministrateurProfil() && !sites->EstUnSiteParDefaut(site)) {
            // A refusal is told once, with the service's reason on its own line.
            if (const TStatut statut = sites->ModifierParDefaut(site))
                RafraichirListeSites();
            else
                env.Alerter(QStringLiteral("Modification Impossible !")
                            + (statut.Message().isEmpty() ? QString() : QStringLiteral("\n") + statut.Message()));
        }
        break;
    default: break;
    }
}

// Creates a site when the number is 0, otherwise renames it. The entry returns its text directly,
// so the rest runs once typing is over.
void TFicheParametreEtablissementSites::SaisirNomSite(int ALigne, uint32_t ANumeroSite)
{
    IMondeParametresEtablissement& env = F->Environnement;
    ICatalogueSites* sites = F->Sites();
    const QRect cellule = F->ListeSite->visualRect(F->ListeSite->model()->index(ALigne, ColonneNomSite));
    const std::optional<QString> saisie = SaisirTexteEnPlace(
        F->ListeSite->viewport(), cellule, ANumeroSite ? sites->GetNomSite(ANumeroSite) : QString(), TailleMaxNomSite);
    if (!saisie)
        return;
    const QString nom = saisie->trimmed();
    // An empty or unchanged name ends here without a write or a message.
    if (nom.isEmpty() || (ANumeroSite && nom == sites->GetNomSite(ANumeroSite)))
        return;
    // Two sites never share a name: the page checks before the service refuses.
    bool doublon = false;
    for (uint32_t ordre = 1; ordre <= sites->GetNombreSites() && !doublon; ++ordre) {
        const uint32_t autre = sites->GetNumeroSite(ordre);
        // Names are compared without regard to case, but the site is not compared with itself, so
        // "nord" can become "Nord". On creation the number is 0 and existing sites are all
        // candidates.
        doublon = autre != ANumeroSite && sites->GetNomSite(autre).compare(nom, Qt::CaseInsensitive) == 0;
    }
    // A duplicate becomes a failure with no message, so the alert below shows the page's text
    // alone and the catalogue is not called.
    const TStatut s = doublon ? TStatut::Echec(QString())
                              : ANumeroSite ? sites->SetNomSite(ANumeroSite, nom) : sites->Creer(nom, clBtnFace);
    if (!s) {
        // The service's reason, when it gave one, on its own line after the page's text.
        env.Alerter(TraduireOuDefaut(env, u"EcrPrAppNomDejaDansListe", QStringLiteral("Ce nom existe déjà dans la liste."))
                    + (s.Message().isEmpty() ? QString() : QStringLiteral("\n") + s.Message()));
        return;
    }
    // Adding a site while the management is off switches it on. The new site is already counted,
    // so from one site ActiveSiteClick finds two and needs no further entry. When the entry was
    // opened by that method the box is already ticked, so it is not entered a second time.
    if (!F->ActiveSite->isChecked()) {
        F->ActiveSite->setChecked(true);
        ActiveSiteClick();
    }
    RafraichirListeSites();
    ActualiserAffichage();
}

// Deletes the selected site. The default site is turned away first, and a site in use needs a
// confirmation; an unused one goes without a question.
void TFicheParametreEtablissementSites::ListeSiteSurSuppression()
{
    IMondeParametresEtablissement& env = F->Environnement;
    ICatalogueSites* sites = F->Sites();
    if (!sites || !F->SitesModification)
        return;
    const QList<QTableWidgetSelectionRange> selection = F->ListeSite->selectedRanges();
    // With no selection, the current row of the keyboard focus is used.
    int ligne = selection.isEmpty() ? F->ListeSite->currentRow() : selection.first().topRow();
    if (ligne < 0 || ligne == LigneCreation())
        return;
    const uint32_t site = sites->GetNumeroSite(uint32_t(ligne - (F->SitesCreation ? 1 : 0) + 1));
    if (site == 0)
        return;
    if (sites->EstUnSiteParDefaut(site)) {
        env.Alerter(TraduireOuDefaut(env, u"EcrPrAppSuppressionImpossible",
                                     QStringLiteral("Le site par défaut ne peut pas être supprimé.")));
        return;
    }
    if (sites->EstSiteUtilise(site)
        && !env.Confirmer(TraduireOuDefaut(env, u"SupEtatConfirmerSiteSuppression",
                                           QStringLiteral("Ce site est utilisé. Voulez-vous vraiment le supprimer ?"))))
        return;
    // A refusal does not end the method: the list is redrawn from the catalogue, which still holds
    // the site.
    if (const TStatut s = sites->Supprimer(site); !s)
        Refus(s);
    F->ListeSite->clearSelection();
    RafraichirListeSites();
    // Going from two sites to one turns the management off: the box is ticked while plusieurs is
    // false, so it is unticked and ActiveSiteClick stores the change.
    const bool plusieurs = sites->GetNombreSites() > 1;
    if (plusieurs != F->ActiveSite->isChecked()) {
        F->ActiveSite->setChecked(plusieurs);
        ActiveSiteClick();
    }
    ActualiserAffichage();
    F->ListeTrajetSite->scrollToTop();
}

bool TFicheParametreEtablissementSites::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AObjet == F->ListeSite && AEvent->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete) {
        // The key is consumed even when nothing is deleted, so the table does not handle it as
        // well.
        ListeSiteSurSuppression();
        return true;
    }
    return TImplFrameAffichageParametre::eventFilter(AObjet, AEvent);
}

// ---------------------------------------------------------------------------------------------
// Travels

void TFicheParametreEtablissementSites::ActualiserAffichage()
{
    // Rebuilds the travels table and its list of numbers together, sorted by departure and then
    // arrival, so that both keep the same order.
    ICatalogueSites* sites = F->Sites();
    std::vector<uint32_t>& trajets = F->TabNumTrajetSiteTrieParNom;
    trajets = sites ? sites->NumerosTrajets() : std::vector<uint32_t>();
    struct TCleTrajet
    {
        QString A, B;
        uint32_t Numero;
    };
    std::vector<TCleTrajet> cles;
    cles.reserve(trajets.size());
    // The names are read once for each travel, so the sort makes no catalogue calls.
    for (uint32_t t : trajets)
        cles.push_back({sites->GetNomSiteA(t), sites->GetNomSiteB(t), t});
    // The arrival decides only when the departures match apart from case: "nord" to "Est" comes
    // before "Nord" to "Sud". Full ties keep the catalogue's order.
    std::stable_sort(cles.begin(), cles.end(), [](const TCleTrajet& a, const TCleTrajet& b) {
        const int c = a.A.compare(b.A, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.B.compare(b.B, Qt::CaseInsensitive) < 0;
    });
    QTableWidget* liste = F->ListeTrajetSite;
    liste->setRowCount(int(cles.size()));
    const QColor nonEditable = palette().color(QPalette::Button);
    for (size_t i = 0; i < cles.size(); ++i) {
        // Overwrites the unsorted number. The keys hold their own copies, so nothing still to be
        // read is lost.
        trajets[i] = cles[i].Numero;
        auto* a = new QTableWidgetItem(cles[i].A);
        auto* b = new QTableWidgetItem(cles[i].B);
        auto* delai = new QTableWidgetItem(sites->StrDureeTrajet(sites->GetDureeTrajet(cles[i].Numero)));
        a->setBackground(nonEditable);
        b->setBackground(nonEditable);
        if (!F->TrajetsModification)
            delai->setBackground(nonEditable);
        liste->setItem(int(i), 0, a);
        liste->setItem(int(i), 1, b);
        liste->setItem(int(i), ColonneDelaiTrajet, delai);
    }
}

void TFicheParametreEtablissementSites::EditerDelaiTrajet(int ALigne)
{
    // The row is checked against the list of numbers as well, since it is used as an index into
    // it.
    if (!F->TrajetsModification || ALigne < 0 || size_t(ALigne) >= F->TabNumTrajetSiteTrieParNom.size())
        return;
    // The list's area in screen coordinates, passed on to the delay entry with this page.
    const QRect rect(F->ListeTrajetSite->mapToGlobal(QPoint(0, 0)), F->ListeTrajetSite->size());
    // The table is rebuilt only when the entry returns true; otherwise it stays as it is.
    if (ModifierDelaiTrajetSite(F->Environnement, F->TabNumTrajetSiteTrieParNom[size_t(ALigne)], rect, this))
        ActualiserAffichage();
}

} // namespace orv

/*
 * Builds the dialog that gathers the criteria for extracting resources and launches the
 * extraction. The widgets are made once by the constructor; each showing goes through Montrer,
 * which resets the marks, weeks and check boxes and fills the lists again from the context's
 * world. From then on the grid, the weeks, the sites and the check boxes write straight into one
 * criteria record, while the rubrics and the two copy boxes are read when an action button is
 * pressed. That button runs the extraction and closes the dialog. The world may be absent: the
 * action buttons are then disabled.
 */
#include "screens/listes/extraction/FicheExtractionRessource.h"

#include "screens/listes/extraction/ExtractionRessourcesCriteres.h"
#include "screens/listes/extraction/MondeExtractionRessource.h"
#include "screens/planning/jourshoraires/ControlesExtraction.h"
#include "screens/planning/jourshoraires/PreparerGrilleJoursHoraires.h"
#include "screens/planning/jourshoraires/RectangleGlisse.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "controls/listes/SaisieDynamique.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace orv {

namespace {

// The marks' colours: blue where the resource must be occupied (the availability grids' occupied
// colour), aqua where it must be entirely free.
const QColor CouleurMarqueOccupe(0, 0, 255);
const QColor CouleurMarqueLibre(0, 255, 255);

constexpr int RoleNumeroRessourceExtraction = Qt::UserRole + 1;

QString TexteExtractionRessource(const char16_t* ACle, const char* ADefaut)
{
    return TxtOuDefaut(QStringView(ACle), QString::fromUtf8(ADefaut));
}

// The caption and the limit box's text of each kind of list.
struct TLibellesGenreExtraction
{
    const char16_t* CleTitre;
    const char* DefautTitre;
    const char16_t* CleLimiter;
    const char* DefautLimiter;
};

// Teachers are the default branch, which also serves when there is no world, as Genre() then
// answers Professeur. The pointers returned are to string literals, so they stay valid for the
// whole run.
TLibellesGenreExtraction LibellesDuGenre(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Classe:
        return {u"EcrExtRsExtractionDiplomes", "Extraction des diplômes", u"EcrExtRsLimiterRechercheAuxClasses",
                "Limiter la recherche aux diplômes déjà extraits"};
    case TypeGenreRessource::Groupe:
        return {u"EcrExtRsExtractionRegroupements", "Extraction des regroupements", u"EcrExtRsLimiterRechercheAuxGroupes",
                "Limiter la recherche aux regroupements déjà extraits"};
    case TypeGenreRessource::Salle:
        return {u"EcrExtRsExtractionSalles", "Extraction des salles", u"EcrExtRsLimiterRechercheAuxSalles",
                "Limiter la recherche aux salles déjà extraites"};
    default:
        return {u"EcrExtRsExtractionEnseignants", "Extraction des enseignants", u"EcrExtRsLimiterRechercheAuxProfs",
                "Limiter la recherche aux enseignants déjà extraits"};
    }
}

} // namespace

// The dialog's state and handlers. The widgets belong to their Qt parents and the pointers here
// only refer to them. Many are found again through Ctrl, CB, RB and Btn by the name given at
// creation, so a name changed where a control is made must be changed at its lookups too.
struct TFicheExtractionRessource::TImpl : TControlesExtraction
{
    TImpl(TFicheExtractionRessource& AFiche, TContexteFicheExtractionRessource& AContexte) : Fiche(AFiche), Contexte(AContexte)
    {
    }

    TFicheExtractionRessource& Fiche;
    TContexteFicheExtractionRessource& Contexte;
    TCriteresExtractionRessource Criteres;
    TSXCustomGrille* Grille = nullptr;
    TSXSkinObjetDomaine* Domaine = nullptr;
    TSXFlatBoutonImage* BoutonOccupe = nullptr;
    TSXFlatBoutonImage* BoutonLibre = nullptr;
    QTreeWidget* Arbre = nullptr;
    QTreeWidget* ListeSite = nullptr;
    QComboBox* ComboBoxProprietaire = nullptr;
    QComboBox* ComboBoxAcces = nullptr;
    std::vector<uint32_t> CopiesProprietaire;
    std::vector<uint32_t> CopiesAcces;

    bool PinceauOccupe = true;
    // The drag: the marks as they were when it started, and what the starting place held.
    TypeOccupation GrilleInitialeOccupe;
    TypeOccupation GrilleInitialeLibre;
    TRectangleGlisse Rectangle;
    bool Dragging = false;
    bool DepartNonOccupe = false;
    bool DepartNonLibre = false;

    // Without a world the tab is empty, which equals none of the names tested, so the controls
    // reserved to rooms and to promotions stay hidden.
    QString Onglet() const { return Contexte.Monde ? Contexte.Monde->IdentifiantOnglet() : QString(); }
    TypeGenreRessource Genre() const { return Contexte.Monde ? Contexte.Monde->Genre() : TypeGenreRessource::Professeur; }
    uint32_t PlacesParJour() const { return Contexte.Temps.PlacesParJour; }
    TPlacesGrilleExtraction Places() const { return {PlacesParJour(), uint32_t(Grille->ColCount())}; }
    uint32_t PlaceDe(const TCoordonneeGrille& ACellule) const { return Places().PlaceDe(ACellule); }
    uint32_t NombrePlaces() const { return Places().NombrePlaces(); }
    bool Marque(const TypeOccupation& AMarques, uint32_t APlace) const { return Places().Marque(AMarques, APlace); }

    void Construire();
    void ConstruireOccupation(QVBoxLayout* ALayout);
    void ConstruireFamilles(QVBoxLayout* ALayout);
    void ConstruireAcces(QVBoxLayout* ALayout);
    void ConstruireSites(QVBoxLayout* ALayout);
    void ConstruireBoutons(QVBoxLayout* ALayout);
    void AppliquerOnglet();
    void PreparerGrille();
    void ViderMarques();
    void RemplirArbreRubriques();
    void RemplirCopies();
    void RemplirSites();
    void Montrer();
    void EditerCalendriers();
    void ChoisirPinceau(bool AOccupe);

    void GrilleMouseDown(const TCoordonneeGrille& ACellule);
    void GrilleMouseMove(const TCoordonneeGrille& ACellule);
    void GrilleMouseUp();
    void DessinerCellule(QPainter& APeintre, int AColonne, int ALigne, const QRect& ARect);

    void BtnExtraireClick(int ATag);
};

// Lays out the controls with the texts that do not depend on the list shown; AppliquerOnglet sets
// the final title and the limit box's caption at each showing.
void TFicheExtractionRessource::TImpl::Construire()
{
    Fiche.setWindowTitle(QStringLiteral("Extraire les ressources"));
    Fiche.resize(775, 604);
    auto* principal = new QVBoxLayout(&Fiche);
    auto* haut = new QHBoxLayout;
    principal->addLayout(haut, 1);
    auto* gauche = new QVBoxLayout;
    auto* droite = new QVBoxLayout;
    haut->addLayout(gauche, 3);
    haut->addLayout(droite, 2);
    ConstruireOccupation(gauche);
    ConstruireFamilles(droite);
    ConstruireAcces(droite);
    ConstruireSites(droite);
    ConstruireBoutons(principal);
}

void TFicheExtractionRessource::TImpl::ConstruireOccupation(QVBoxLayout* ALayout)
{
    auto* groupe = Creer<QGroupBox>("GroupBoxOccupation", &Fiche);
    groupe->setTitle(TexteExtractionRessource(u"EcrExtRsOccRessources", "Occupation des ressources"));
    auto* l = new QVBoxLayout(groupe);
    auto* pinceaux = new QHBoxLayout;
    const struct
    {
        const char* Bouton;
        const char* Image;
        const char* Panel;
        const char16_t* Cle;
        const char* Defaut;
        bool Occupe;
    } lignes[] = {{"SpeedBoutonOccupe", "PinceauBleu", "PanelBtnOccupe", u"EcrExtRsOccupees", " Occupé par au moins un cours", true},
                  {"SpeedBoutonLibre", "PinceauBleuClair", "PanelBtnLibre", u"EcrExtRsLibres", " Entièrement libre", false}};
    for (const auto& p : lignes) {
        auto* bouton = Creer<TSXFlatBoutonImage>(p.Bouton, groupe);
        bouton->AffecterGlyphDepuisRessourcePng(QString::fromLatin1(p.Image));
        bouton->SetGroupIndex(1);
        bouton->setMinimumSize(20, 20);
        const bool occupe = p.Occupe;
        bouton->OnClick = [this, occupe] { ChoisirPinceau(occupe); };
        (occupe ? BoutonOccupe : BoutonLibre) = bouton;
        // The label is a radio button of the brushes: a click on it chooses its brush too.
        auto* libelle = Creer<TSXSkinRadioButton>(p.Panel, groupe);
        libelle->SetCaption(TexteExtractionRessource(p.Cle, p.Defaut));
        libelle->setMinimumSize(190, 17);
        libelle->OnClick = [this, occupe](TSXCustomCBRB& ACase) {
            if (ACase.Checked())
                ChoisirPinceau(occupe);
        };
        pinceaux->addWidget(bouton);
        pinceaux->addWidget(libelle);
    }
    pinceaux->addStretch(1);
    l->addLayout(pinceaux);
    Grille = Creer<TSXCustomGrille>("GrilleExtraction", groupe);
    Grille->setMinimumSize(420, 300);
    l->addWidget(Grille, 1);
    ALayout->addWidget(groupe, 1);

    Domaine = CreerDomaineExtraction(Fiche, TexteExtractionRessource(u"SupConstPériode2", "Période"));
    // A change of the weeks lays the grid out again for them.
    Domaine->SurPostModificationDomaine = [this](TSXSkinObjetDomaine&, int32_t) {
        // The record takes the new weeks first, because PreparerGrille lays the grid out from it
        // and not from the control.
        Criteres.Semaines = Domaine->DonnerDomaine(1).Domaine();
        PreparerGrille();
    };
    // Hovering a week tells its first date.
    Domaine->SetCellHint(true);
    Domaine->SurAccederInfoFantome = [this](TSXSkinObjetDomaine&, TSXSkinCustomDomaine&, int32_t ASemaine) {
        if (ASemaine < 1)
            return QString();
        // Dates count in days, so week 1 gives the first date itself and week 3 that date plus 14
        // days.
        const TDateTime date(Contexte.Temps.PremiereDate.Valeur() + 7.0 * double(ASemaine - 1));
        return DateToStr(date, FormatSettingsFrancais());
    };
    Domaine->SurClickBoutonCalendrier2 = [this](TSXFlatBoutonImage&) { EditerCalendriers(); };
    Domaine->SetBoutonCalendrier2Enabled(bool(Contexte.EditerCalendriers));
    ALayout->addWidget(Domaine);

    BrancherGrilleExtraction(*Grille, *this);
}

void TFicheExtractionRessource::TImpl::ConstruireFamilles(QVBoxLayout* ALayout)
{
    auto* groupe = Creer<QGroupBox>("GroupBoxFamilles", &Fiche);
    groupe->setTitle(TexteExtractionRessource(u"EcrFamilFamilles", "Familles"));
    auto* l = new QVBoxLayout(groupe);
    l->addWidget(CreerRadiosFamilles(*groupe, TexteExtractionRessource, true, 140));
    Arbre = Creer<QTreeWidget>("TreeCtrlChoixRubrique", groupe);
    Arbre->setHeaderHidden(true);
    Arbre->setMinimumSize(200, 120);
    l->addWidget(Arbre, 1);
    ALayout->addWidget(groupe, 1);
}

void TFicheExtractionRessource::TImpl::ConstruireAcces(QVBoxLayout* ALayout)
{
    auto* groupe = Creer<QGroupBox>("GroupBoxAcces", &Fiche);
    groupe->setTitle(TexteExtractionRessource(u"SupConstAccès2", "Accès"));
    auto* g = new QGridLayout(groupe);
    auto* label2 = Creer<QLabel>("Label2", groupe);
    label2->setText(TexteExtractionRessource(u"SupConstPropriété_de4", "Propriété de"));
    ComboBoxProprietaire = Creer<QComboBox>("ComboBoxProprietaire", groupe);
    auto* label3 = Creer<QLabel>("Label3", groupe);
    label3->setText(TexteExtractionRessource(u"SupConstAccessible_à3", "Accessible à"));
    ComboBoxAcces = Creer<QComboBox>("ComboBoxAcces", groupe);
    g->addWidget(label2, 0, 0);
    g->addWidget(ComboBoxProprietaire, 0, 1);
    g->addWidget(label3, 1, 0);
    g->addWidget(ComboBoxAcces, 1, 1);
    ALayout->addWidget(groupe);
}

void TFicheExtractionRessource::TImpl::ConstruireSites(QVBoxLayout* ALayout)
{
    auto* panel = Creer<QWidget>("PanelAvecSite", &Fiche);
    auto* lp = new QVBoxLayout(panel);
    lp->setContentsMargins(0, 0, 0, 0);
    auto* groupe = Creer<QGroupBox>("GroupBoxSites", panel);
    groupe->setTitle(TexteExtractionRessource(u"EcrExtRessourceSites", "Sites"));
    auto* l = new QVBoxLayout(groupe);
    // A tick column and the site's name; selecting a row toggles its site.
    ListeSite = Creer<QTreeWidget>("ListeSite", groupe);
    ListeSite->setMinimumSize(200, 70);
    ListeSite->setRootIsDecorated(false);
    ListeSite->setColumnCount(2);
    ListeSite->setHeaderLabels({QStringLiteral("\u2713"), TexteExtractionRessource(u"SupConstNom1", "Nom")});
    l->addWidget(ListeSite);
    lp->addWidget(groupe);
    // The rows are made without the user-checkable flag, so Qt does not toggle the tick itself. If
    // it did, a click on the tick would toggle it twice and leave it as it was.
    QObject::connect(ListeSite, &QTreeWidget::itemClicked, [](QTreeWidgetItem* ALigne, int) {
        ALigne->setCheckState(0, ALigne->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    // Reads the tick after each change, so the set of sites follows the list whatever caused the
    // change; RemplirSites bypasses it by blocking the signals.
    QObject::connect(ListeSite, &QTreeWidget::itemChanged, [this](QTreeWidgetItem* ALigne, int) {
        const uint32_t site = ALigne->data(0, RoleNumeroRessourceExtraction).toUInt();
        if (ALigne->checkState(0) == Qt::Checked)
            Criteres.Sites.insert(site);
        else
            Criteres.Sites.erase(site);
    });
    ALayout->addWidget(panel);
}

void TFicheExtractionRessource::TImpl::ConstruireBoutons(QVBoxLayout* ALayout)
{
    auto* cases = new QHBoxLayout;
    auto* limiter = Creer<TSXSkinCheckBox>("BtnDepuisListeCrs", &Fiche);
    limiter->setMinimumSize(330, 17);
    limiter->OnClick = [this](TSXCustomCBRB& ACase) { Criteres.LimiterAuxExtraites = ACase.Checked(); };
    auto* parties = Creer<TSXSkinCheckBox>("CBAvecParties", &Fiche);
    parties->setMinimumSize(330, 17);
    parties->SetCaption(TexteExtractionRessource(u"EcrExtRsCBAvecParties",
                                                 "Étendre la recherche aux diplômes dont une partie répond aux critères"));
    parties->OnClick = [this](TSXCustomCBRB& ACase) { Criteres.RecherchePartie = ACase.Checked(); };
    cases->addWidget(limiter);
    cases->addWidget(parties);
    cases->addStretch(1);
    ALayout->addLayout(cases);

    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    // The tag handed back by the pressed button becomes Criteres.Operation unchanged, so the tags
    // must follow its numbering.
    AjouterBoutonsActions(*boutons, Fiche, TexteExtractionRessource, "Extraire", [this](int ATag) { BtnExtraireClick(ATag); });
    ALayout->addLayout(boutons);
}

// Adapts the dialog to the current list. The texts follow the kind and the visibility follows the
// tab's identifier: on CLASSES the parts box and the families show, on SALLES the families, the
// access box and perhaps the sites, on GROUPES none of these. It must run before the lists are
// filled, because RemplirSites looks at the panel's visibility and RemplirArbreRubriques may hide
// the families box that is shown here.
void TFicheExtractionRessource::TImpl::AppliquerOnglet()
{
    const TLibellesGenreExtraction libelles = LibellesDuGenre(Genre());
    Fiche.setWindowTitle(TexteExtractionRessource(libelles.CleTitre, libelles.DefautTitre));
    CB("BtnDepuisListeCrs").SetCaption(TexteExtractionRessource(libelles.CleLimiter, libelles.DefautLimiter));
    const QString onglet = Onglet();
    const bool salles = onglet == QLatin1String("SALLES");
    Ctrl("Label3")->setVisible(salles);
    ComboBoxAcces->setVisible(salles);
    Ctrl("PanelAvecSite")->setVisible(salles && Contexte.Monde && Contexte.Monde->AvecSites());
    Ctrl("CBAvecParties")->setVisible(onglet == QLatin1String("CLASSES"));
    Ctrl("GroupBoxFamilles")->setVisible(onglet != QLatin1String("GROUPES"));
}

// Lays the grid out for the current weeks and brings the marks to its size. Called at
// construction, at each showing and whenever the weeks change.
void TFicheExtractionRessource::TImpl::PreparerGrille()
{
    PreparerGrilleJoursHoraires(*Grille, Contexte.Temps, Criteres.Semaines, PlacesParJour(), Contexte.Temps.JoursOuvres.Valeur());
    // Counted after the layout, because the number of places depends on the columns the grid has
    // just been given.
    Criteres.NombrePlaces = NombrePlaces();
    const size_t mots = size_t(NombreMotsBitSet(int32_t(NombrePlaces())));
    // The sets are only enlarged here: a change of weeks keeps the marks already drawn, and after
    // ViderMarques the added words are zero, which means no mark.
    for (TypeOccupation* m : {&Criteres.MarquesOccupe, &Criteres.MarquesLibre})
        if (m->size() < mots)
            m->resize(mots);
    Grille->InvalidateGrille();
}

void TFicheExtractionRessource::TImpl::ViderMarques()
{
    Criteres.MarquesOccupe.clear();
    Criteres.MarquesLibre.clear();
    GrilleInitialeOccupe.clear();
    GrilleInitialeLibre.clear();
}

void TFicheExtractionRessource::TImpl::RemplirArbreRubriques()
{
    Arbre->clear();
    Criteres.Rubriques.clear();
    const std::vector<TFamilleRubriques> familles =
        Contexte.Monde ? Contexte.Monde->Familles() : std::vector<TFamilleRubriques>{};
    RemplirArbreFamillesExtraction(*Arbre, familles, RoleNumeroRessourceExtraction, true);
    // Without families of the list's kind, the families box goes.
    const bool avecFamilles = Arbre->topLevelItemCount() > 0;
    Arbre->setEnabled(avecFamilles);
    RB("rbAuMoinsUne").setEnabled(avecFamilles);
    RB("rbToutesLesRubriques").setEnabled(avecFamilles);
    if (!avecFamilles)
        Ctrl("GroupBoxFamilles")->setVisible(false);
}

void TFicheExtractionRessource::TImpl::RemplirCopies()
{
    // Item 0 is "no criterion"; the owner box lists every copy, the access box those a user
    // may be given access with.
    ComboBoxProprietaire->clear();
    ComboBoxAcces->clear();
    ComboBoxProprietaire->addItem(QStringLiteral(" "));
    ComboBoxAcces->addItem(QStringLiteral(" "));
    // Each row added to a box goes with one number added to its vector. With copies 7, not offered
    // for access, and 8, offered, the owner vector is {0, 7, 8} and the access one {0, 8}: row 1
    // stands for copy 7 in the first box and copy 8 in the second.
    CopiesProprietaire.assign(1, 0);
    CopiesAcces.assign(1, 0);
    if (Contexte.Monde)
        for (const TCopieExtraction& c : Contexte.Monde->CopiesUtilisateurs()) {
            ComboBoxProprietaire->addItem(c.Nom);
            CopiesProprietaire.push_back(c.Numero);
            if (c.PourAcces) {
                ComboBoxAcces->addItem(c.Nom);
                CopiesAcces.push_back(c.Numero);
            }
        }
    ComboBoxProprietaire->setCurrentIndex(0);
    ComboBoxAcces->setCurrentIndex(0);
}

void TFicheExtractionRessource::TImpl::RemplirSites()
{
    // Creating and ticking the rows would raise itemChanged while a row has no number yet, as its
    // tick is set before its number; the handler would then work on site 0.
    const QSignalBlocker bloqueur(ListeSite);
    ListeSite->clear();
    Criteres.Sites.clear();
    // A panel hidden by AppliquerOnglet means that sites do not apply; the set has been emptied
    // above, so a choice from an earlier showing does not linger as a criterion. isVisibleTo asks
    // about the panel within the dialog, whether or not the dialog itself is on screen.
    if (!Ctrl("PanelAvecSite")->isVisibleTo(&Fiche) || !Contexte.Monde)
        return;
    for (const TElementExtraction& site : Contexte.Monde->Sites()) {
        auto* ligne = FairePossede<QTreeWidgetItem>(ListeSite, QStringList{QString(), site.Libelle}).release(); // owned by the list
        // The tick only shows: a click anywhere on the row toggles it.
        ligne->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        ligne->setCheckState(0, Qt::Unchecked);
        ligne->setData(0, RoleNumeroRessourceExtraction, site.Numero);
        if (site.Couleur.isValid())
            ligne->setData(1, Qt::DecorationRole, site.Couleur);
    }
    // The tick column 20 wide, the name the rest of the list beside the vertical scroll bar.
    const int barre = ListeSite->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ListeSite);
    ListeSite->setColumnWidth(0, 20);
    // With a list 200 wide and a scroll bar of 17, the name gets 200 - 17 - 22 = 161; the floor of
    // 40 takes over when the list is narrow.
    ListeSite->setColumnWidth(1, std::max(40, ListeSite->width() - barre - 22));
}

// Prepares the dialog for the list that is current now, so marks, ticks and chosen copies do not
// carry over from an earlier showing. The order matters: the marks are emptied before
// PreparerGrille gives them their size, and AppliquerOnglet decides what is visible before the
// lists are filled.
void TFicheExtractionRessource::TImpl::Montrer()
{
    Dragging = false;
    ViderMarques();
    CB("BtnDepuisListeCrs").InitialiserChecked(false);
    CB("CBAvecParties").InitialiserChecked(false);
    // Set beside the boxes themselves, so the record agrees with them whether or not
    // InitialiserChecked calls OnClick.
    Criteres.LimiterAuxExtraites = false;
    Criteres.RecherchePartie = false;
    AppliquerOnglet();
    ChoisirPinceau(true);
    // The weeks start as the display's, within the year's weeks; they are edited only once a
    // mark is drawn. The editor lists the user's calendars while the dialog shows.
    Criteres.Semaines = TypeDomaine(Contexte.DomaineAffichage.Masquee());
    Domaine->DonnerDomaine(1).SetDomaine(Criteres.Semaines);
    Domaine->setEnabled(false);
    if (Contexte.LierCalendriers)
        Contexte.LierCalendriers(*Domaine, true);
    PreparerGrille();
    // Groups have no families box: their tree is left as it was, and the launch does not read it.
    if (Onglet() != QLatin1String("GROUPES"))
        RemplirArbreRubriques();
    RemplirCopies();
    RemplirSites();
    for (const char* b : {"BtnExtraire", "BtnAjouter", "BtnEnlever"})
        Btn(b).setEnabled(Contexte.Monde != nullptr);
}

// The one place where the brush changes: the flag, the image buttons, the radio buttons and the
// cursor are set together, whichever control was clicked. The marks already drawn are left alone.
void TFicheExtractionRessource::TImpl::ChoisirPinceau(bool AOccupe)
{
    PinceauOccupe = AOccupe;
    BoutonOccupe->SetDown(AOccupe);
    BoutonLibre->SetDown(!AOccupe);
    RB("PanelBtnOccupe").InitialiserChecked(AOccupe);
    RB("PanelBtnLibre").InitialiserChecked(!AOccupe);
    Grille->setCursor(AOccupe ? Qt::PointingHandCursor : Qt::CrossCursor);
}

// Starts a drag on a valid place. Negative coordinates are refused before PlaceDe is called, as
// its result is unsigned; a press beyond the last place is ignored.
void TFicheExtractionRessource::TImpl::GrilleMouseDown(const TCoordonneeGrille& ACellule)
{
    if (ACellule.Colonne < 0 || ACellule.Ligne < 0 || PlaceDe(ACellule) >= NombrePlaces())
        return;
    const uint32_t place = PlaceDe(ACellule);
    Dragging = true;
    Rectangle.Commencer(ACellule);
    // What the first place holds fixes the effect of the whole drag, so the places crossed later
    // are all drawn or all erased, not inverted one by one.
    DepartNonOccupe = !Marque(Criteres.MarquesOccupe, place);
    DepartNonLibre = !Marque(Criteres.MarquesLibre, place);
    GrilleInitialeOccupe = Criteres.MarquesOccupe;
    GrilleInitialeLibre = Criteres.MarquesLibre;
    GrilleMouseMove(ACellule);
}

// Applies the brush to the rectangle between the starting cell and the current one. The marks are
// first put back as they were at the start of the drag, then the rectangle is laid over them: from
// column 2, row 5 to column 4, row 7 it covers nine places, and coming back to column 3, row 6
// leaves four, the other five regaining their earlier state.
void TFicheExtractionRessource::TImpl::GrilleMouseMove(const TCoordonneeGrille& ACellule)
{
    const std::optional<TRectangleGrille> ancien = DeplacerGlisse(Dragging, Rectangle, *Grille, ACellule);
    if (!ancien)
        return;
    Criteres.MarquesOccupe = GrilleInitialeOccupe;
    Criteres.MarquesLibre = GrilleInitialeLibre;
    // A drag that starts on a place without the brush's mark draws that mark (and clears the
    // other); one that starts on the brush's mark erases that mark only.
    const TRectangleGrille r = Rectangle.Rectangle();
    const TPlacesGrilleExtraction places = Places();
    for (int c = r.HautGauche.Colonne; c <= r.BasDroite.Colonne; ++c)
        for (int l = r.HautGauche.Ligne; l <= r.BasDroite.Ligne; ++l) {
            const uint32_t place = PlaceDe({c, l});
            if (PinceauOccupe) {
                places.Poser(Criteres.MarquesOccupe, place, DepartNonOccupe);
                // Drawing one mark removes the other, so no place carries the two at once.
                if (DepartNonOccupe)
                    places.Poser(Criteres.MarquesLibre, place, false);
            } else {
                places.Poser(Criteres.MarquesLibre, place, DepartNonLibre);
                if (DepartNonLibre)
                    places.Poser(Criteres.MarquesOccupe, place, false);
            }
        }
    // The former rectangle is redrawn too, because the cells it has lost have just had their
    // earlier marks restored.
    Grille->InvalidateGrilleRect(TRectangleGlisse::Union(*ancien, r));
}

void TFicheExtractionRessource::TImpl::GrilleMouseUp()
{
    if (!Dragging)
        return;
    Dragging = false;
    // The weeks only mean something once a place carries a mark.
    Domaine->setEnabled(CritereOccupation(Criteres) != 0);
}

// A place carries one mark at most, so the order of the two tests hides nothing; the last branch
// paints the background over a mark that has gone.
void TFicheExtractionRessource::TImpl::DessinerCellule(QPainter& APeintre, int AColonne, int ALigne, const QRect& ARect)
{
    const uint32_t place = PlaceDe({AColonne, ALigne});
    if (Marque(Criteres.MarquesOccupe, place))
        APeintre.fillRect(ARect, CouleurMarqueOccupe);
    else if (Marque(Criteres.MarquesLibre, place))
        APeintre.fillRect(ARect, CouleurMarqueLibre);
    else
        APeintre.fillRect(ARect, Grille->GrilleColor());
}

// Completes the record with what the controls hold, then runs the extraction. Weeks, marks, sites
// and the two check boxes are already up to date, as their own handlers write them.
void TFicheExtractionRessource::TImpl::BtnExtraireClick(int ATag)
{
    if (!CommencerAction(Fiche, ATag))
        return;
    Criteres.Operation = ATag;
    Criteres.ToutesLesRubriques = RB("rbToutesLesRubriques").Checked();
    Criteres.Rubriques.clear();
    // The box is hidden for groups and for lists without families; the rubrics then stay empty,
    // which means no criterion. Rows that cannot be ticked are passed over.
    if (Ctrl("GroupBoxFamilles")->isVisibleTo(&Fiche))
        for (QTreeWidgetItemIterator it(Arbre); *it; ++it)
            if (((*it)->flags() & Qt::ItemIsUserCheckable) && (*it)->checkState(0) == Qt::Checked)
                Criteres.Rubriques.insert((*it)->data(0, RoleNumeroRessourceExtraction).toUInt());
    const int proprietaire = ComboBoxProprietaire->currentIndex();
    // Row 0 and the -1 that Qt gives for a box without a selection both come to 0, no criterion;
    // row 2 gives the second copy listed.
    Criteres.Proprietaire = proprietaire > 0 && size_t(proprietaire) < CopiesProprietaire.size()
                                ? CopiesProprietaire[size_t(proprietaire)]
                                : 0;
    const int acces = ComboBoxAcces->currentIndex();
    // A hidden access box counts as no criterion, whatever row it has.
    Criteres.AccessibleA =
        ComboBoxAcces->isVisibleTo(&Fiche) && acces > 0 && size_t(acces) < CopiesAcces.size() ? CopiesAcces[size_t(acces)] : 0;
    if (Contexte.Monde) {
        // The work refers to the dialog through this, so it has to be finished when
        // ExecuterAvecPatience returns. The display is refreshed as part of it, once the resources
        // have been marked.
        const auto travail = [this] {
            TExtractionRessourcesCriteres(*Contexte.Monde, Criteres).Executer();
            if (Contexte.ActualiserAffichage)
                Contexte.ActualiserAffichage();
        };
        if (Contexte.ExecuterAvecPatience)
            Contexte.ExecuterAvecPatience(TexteExtractionRessource(u"SupConstExtraction_en_cours_...7", "Extraction en cours..."),
                                          travail);
        else
            travail();
    }
    Fiche.accept();
}

// Construire comes first because PreparerGrille needs the grid. The weeks given here serve until
// the first showing, where Montrer sets them again from the context.
TFicheExtractionRessource::TFicheExtractionRessource(TContexteFicheExtractionRessource& AContexte, QWidget* AParent)
    : QDialog(AParent), F(FairePossede<TImpl>(*this, AContexte))
{
    setObjectName(QStringLiteral("FicheExtractionRessource"));
    F->Construire();
    F->Criteres.Semaines = AContexte.DomaineAffichage;
    F->PreparerGrille();
}

TFicheExtractionRessource::~TFicheExtractionRessource() = default;

// The reference lasts as long as the dialog and its content changes while the user works; after
// closing it still holds the last state, up to the next showing.
const TCriteresExtractionRessource& TFicheExtractionRessource::Criteres() const
{
    return F->Criteres;
}

// Of use once the dialog is shown, since the next Montrer replaces these weeks by those of the
// display. The record, the control and the grid are changed together so that they agree.
void TFicheExtractionRessource::SetDomaineExtraction(const TypeDomaine& ADomaine)
{
    F->Criteres.Semaines = ADomaine;
    F->Domaine->DonnerDomaine(1).SetDomaine(ADomaine);
    F->PreparerGrille();
}

TSXCustomGrille& TFicheExtractionRessource::GrilleExtraction() const
{
    return *F->Grille;
}

TSXSkinObjetDomaine& TFicheExtractionRessource::DomaineExtraction() const
{
    return *F->Domaine;
}

TSXSkinCheckBox& TFicheExtractionRessource::CheckBox(const char* ANom) const
{
    return F->CB(ANom);
}

TSXbsSkinButton& TFicheExtractionRessource::Bouton(const char* ANom) const
{
    return F->Btn(ANom);
}

TSXFlatBoutonImage& TFicheExtractionRessource::Pinceau(bool AOccupe) const
{
    return AOccupe ? *F->BoutonOccupe : *F->BoutonLibre;
}

QWidget& TFicheExtractionRessource::Controle(const char* ANom) const
{
    return *F->Ctrl(ANom);
}

bool TFicheExtractionRessource::PinceauOccupe() const
{
    return F->PinceauOccupe;
}

// The calendar button, unless it ends an in-place input: the calendar editor, then the editor's
// calendars read again (the user's current one chosen).
void TFicheExtractionRessource::TImpl::EditerCalendriers()
{
    if (TerminerSaisieDynamique(false) || !Contexte.EditerCalendriers)
        return;
    Contexte.EditerCalendriers();
    if (Contexte.LierCalendriers)
        Contexte.LierCalendriers(*Domaine, true);
}

void TFicheExtractionRessource::showEvent(QShowEvent* AEvenement)
{
    F->Montrer();
    QDialog::showEvent(AEvenement);
}

void TFicheExtractionRessource::hideEvent(QHideEvent* AEvenement)
{
    // The marks do not outlive the showing; the display shows the extraction as it now stands.
    F->Dragging = false;
    // Only the drag's copies are dropped here; the marks in Criteres stay readable until the next
    // showing empties them.
    F->GrilleInitialeOccupe.clear();
    F->GrilleInitialeLibre.clear();
    // Undoes the link made by Montrer, so the calendars are attached to the weeks control only
    // while the dialog is visible.
    if (F->Contexte.LierCalendriers)
        F->Contexte.LierCalendriers(*F->Domaine, false);
    if (F->Contexte.ActualiserAffichage)
        F->Contexte.ActualiserAffichage();
    QDialog::hideEvent(AEvenement);
}

// Modal: exec returns once the dialog is closed. Its result is not looked at, because the
// extraction has been done by the button itself; the context must stay alive for the whole call.
void OuvrirExtractionRessource(TContexteFicheExtractionRessource& AContexte, QWidget* AParent)
{
    TFicheExtractionRessource fiche(AContexte, AParent);
    fiche.exec();
}

} // namespace orv

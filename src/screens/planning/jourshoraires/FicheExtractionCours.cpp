/*
 * Lets the user describe which courses to extract and runs the extraction. The constructor builds
 * the controls; each showing then resets them and fills the lists from the world. Some controls
 * write their criterion into the shared context as soon as they change (minimum numbers,
 * resources, sites, time ranges), while states, ticked lists and combos are read when an action
 * button is pressed. That button then settles the display weeks, calls the extraction and closes
 * the dialog. The context is held by reference, so it must outlive the dialog, and the criteria
 * remain in it afterwards.
 */
#include "screens/planning/jourshoraires/FicheExtractionCours.h"

#include "screens/planning/jourshoraires/ControlesExtraction.h"
#include "screens/planning/jourshoraires/DelegueSalleSite.h"
#include "screens/planning/jourshoraires/ExtractionCoursSelonCriteres.h"
#include "screens/planning/jourshoraires/MondeExtractionCours.h"
#include "screens/planning/jourshoraires/PreparerGrilleJoursHoraires.h"
#include "screens/planning/jourshoraires/RectangleGlisse.h"
#include "screens/planning/jourshoraires/SaisieLigneListe.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/MessageOzm.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "rules/extraction/CriteresExtractionCours.h"
#include "rules/extraction/ModeExtraction.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace orv {

namespace {

// The colour of a chosen time range.
const QColor CouleurPlageExtraction(Qt::blue);

// The default texts are UTF-8 literals with accents, hence the explicit conversion. It is a plain
// function so that the shared helpers which build buttons and radios can receive it.
QString Txt(const char16_t* ACle, const char* ADefaut)
{
    return TxtOuDefaut(QStringView(ACle), QString::fromUtf8(ADefaut));
}

// The resource lists, one a rubric kind, in the order of their tabs.
struct TListeRessourcesExtraction
{
    TypeGenreRubrique Genre;
    // Object name of the list; its heading is named from it, for example "TitreListeSalles".
    const char* Nom;
    // Key of the translated title, used for both the tab and the heading; the next field is the
    // text to fall back on.
    const char16_t* Cle;
    const char* Defaut;
};
// The rank in this table is also the index into ListesRessources, Choisis, Noms and RangSelection,
// so all of them follow when a row is moved or added.
const TListeRessourcesExtraction ListesRessourcesExtraction[] = {
    {TypeGenreRubrique::RubMatiere, "ListeMatieres", u"SupConstMatières2", "Matières"},
    {TypeGenreRubrique::RubProfesseur, "ListeEnseignants", u"SupConstEnseignants1", "Enseignants"},
    {TypeGenreRubrique::RubGroupe, "ListeRegroupements", u"SupConstRegroupements1", "Regroupements"},
    {TypeGenreRubrique::RubClasse, "ListeClasses", u"SupConstDiplomes2", "Diplômes"},
    {TypeGenreRubrique::RubTD, "ListeTD", u"SupConstTd2", "TD"},
    {TypeGenreRubrique::RubOption, "ListeOptions", u"SupConstOptions1", "Options"},
    {TypeGenreRubrique::RubSalle, "ListeSalles", u"SupConstSalles1", "Salles"},
};

// The article number a line stands for.
constexpr int RoleNumeroExtraction = Qt::UserRole + 1;
// A weighting item's two labels.
constexpr int RoleFractionPonderationExtraction = Qt::UserRole + 3;
// Values set on one item need distinct roles, or the second would overwrite the first: a weighting
// item carries both its fraction and its decimal value.
constexpr int RoleDecimalePonderationExtraction = Qt::UserRole + 4;

// The weighting list's items: the reduced fraction from 3 to 67 pixels, the decimal value from
// 70 pixels on; the empty first item as plain text.
class TDessinPonderationExtraction : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Offsets from the left edge of the item: the fraction has 64 pixels, then a gap of 3 before
    // the decimal value.
    static constexpr int DebutFraction = 3, FinFraction = 67, DebutDecimale = 70;

    // Draws background and text itself, since the base class knows a single text. An item with
    // neither label is left to the base class, which also draws its selection.
    void paint(QPainter* APeintre, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        const QString fraction = AIndex.data(RoleFractionPonderationExtraction).toString();
        const QString decimale = AIndex.data(RoleDecimalePonderationExtraction).toString();
        if (fraction.isEmpty() && decimale.isEmpty()) {
            QStyledItemDelegate::paint(APeintre, AOption, AIndex);
            return;
        }
        // The painter is shared by all the items of the list; without save and restore, the clip
        // and pen set here would spoil the items drawn next.
        APeintre->save();
        const bool choisi = AOption.state & QStyle::State_Selected;
        APeintre->fillRect(AOption.rect, AOption.palette.brush(choisi ? QPalette::Highlight : QPalette::Base));
        APeintre->setPen(AOption.palette.color(choisi ? QPalette::HighlightedText : QPalette::Text));
        APeintre->setFont(AOption.font);
        const QRect r = AOption.rect;
        const int drapeaux = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        // The clip stops a long fraction from running into the decimal column.
        APeintre->setClipRect(QRect(r.left() + DebutFraction, r.top(), FinFraction - DebutFraction, r.height()));
        APeintre->drawText(QRect(r.left() + DebutFraction, r.top(), FinFraction - DebutFraction, r.height()), drapeaux,
                           fraction);
        // A new clip replaces the previous one, which would otherwise hide the decimal value. In
        // an item 50 pixels wide the width becomes 0 instead of -20.
        APeintre->setClipRect(QRect(r.left() + DebutDecimale, r.top(), std::max(0, r.width() - DebutDecimale), r.height()));
        APeintre->drawText(QRect(r.left() + DebutDecimale, r.top(), std::max(0, r.width() - DebutDecimale), r.height()),
                           drapeaux, decimale);
        APeintre->restore();
    }
};

// Makes a line that can be ticked but not selected. Everything is set before the line joins the
// list, so the list signals no change for it. The line is returned for callers that add a colour,
// and stays the list's property.
QListWidgetItem* LigneACocher(QListWidget& AListe, const QString& ATexte, uint32_t ANumero, const QColor& ACouleur = {})
{
    auto* ligne = FairePossede<QListWidgetItem>(ATexte).release(); // owned by the list
    ligne->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // Qt draws a tick box only when an item has a check state; the flag alone would show none.
    ligne->setCheckState(Qt::Unchecked);
    // Zero is used for the lines that stand for no article, such as "aucun" or "Sans site".
    ligne->setData(RoleNumeroExtraction, ANumero);
    if (ACouleur.isValid())
        ligne->setData(Qt::DecorationRole, ACouleur);
    AListe.addItem(ligne);
    return ligne;
}

// A line of a resource list: a resource the criteria sheet holds, selectable, not ticked.
void LigneRessource(QListWidget& AListe, const TElementExtraction& AElement)
{
    auto* ligne = FairePossede<QListWidgetItem>(AElement.Libelle).release(); // owned by the list
    // Neither tickable nor editable by Qt itself: typing into a line is handled by the
    // TSaisieLigneListe put on each resource list.
    ligne->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    ligne->setData(RoleNumeroExtraction, AElement.Numero);
    if (AElement.Couleur.isValid())
        ligne->setData(Qt::DecorationRole, AElement.Couleur);
    if (AElement.CouleurSite.isValid())
        ligne->setData(RoleCouleurSite, AElement.CouleurSite);
    QFont police = ligne->font();
    police.setBold(true);
    police.setPointSize(8);
    ligne->setFont(police);
    AListe.addItem(ligne);
}

// Runs its action when Delete is pressed in the widget it watches (its parent, which owns it).
class TToucheSuppression : public QObject
{
public:
    // Does not install itself: the caller must pass it to installEventFilter. The parent widget
    // deletes it.
    TToucheSuppression(QObject* AParent, std::function<void()> AAction) : QObject(AParent), FAction(std::move(AAction)) {}

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override
    {
        // The type is tested first, because the cast to a key event is valid for key events only.
        if (AEvenement->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvenement)->key() == Qt::Key_Delete) {
            FAction();
            // The key is consumed, so the list does not handle it as well after its lines have
            // been rebuilt by the action.
            return true;
        }
        return QObject::eventFilter(AObjet, AEvenement);
    }

private:
    std::function<void()> FAction;
};

// Gathers the numbers of the ticked lines. A special line counts with its 0: with only "aucun"
// ticked among the groupings, the result is {0}, which is not empty and so still filters.
std::set<uint32_t> NumerosCoches(const QListWidget& AListe)
{
    std::set<uint32_t> r;
    for (int i = 0; i < AListe.count(); ++i)
        if (AListe.item(i)->checkState() == Qt::Checked)
            r.insert(AListe.item(i)->data(RoleNumeroExtraction).toUInt());
    return r;
}

} // namespace

// The state and handlers behind the dialog. Controls are made under a name and found again by it,
// so a name changed where a control is created must change in each lookup too.
struct TFicheExtractionCours::TImpl : TControlesExtraction
{
    TImpl(TFicheExtractionCours& AFiche, TContexteFicheExtractionCours& AContexte) : Fiche(AFiche), Contexte(AContexte) {}

    TFicheExtractionCours& Fiche;
    TContexteFicheExtractionCours& Contexte;
    // Null until ConstruireGrille has run. Places reads its column count, so no place can be
    // computed before that.
    TSXCustomGrille* Grille = nullptr;
    TSXSkinObjetDomaine* DomaineExtraction = nullptr;
    // One entry for each row of ListesRessourcesExtraction, in the same order.
    std::vector<QListWidget*> ListesRessources;
    // Per resource list: the resources the criteria sheet holds, in the order added, and the
    // names the world gives the resources of that kind.
    std::vector<std::vector<uint32_t>> Choisis;
    // Refilled by LireNoms. A chosen number that is missing here is shown as its digits.
    std::vector<std::map<uint32_t, TElementExtraction>> Noms;
    // The rubric selected in the lists (list rank, resource); none with a subject or no line.
    int RangSelection = -1;
    uint32_t RessourceSelection = 0;
    QListWidget* ListeTypologie = nullptr;
    QListWidget* ListeRegroupementCours = nullptr;
    QListWidget* ListeSite = nullptr;
    QComboBox* ComboBoxDuree = nullptr;
    QComboBox* ComboBoxPonderation = nullptr;
    QComboBox* ComboBoxProprietaire = nullptr;
    QComboBox* ComboBoxAcces = nullptr;
    QTreeWidget* ChoixRubriquesTreeControl = nullptr;
    // Kept beside the combo to turn an index back into a number: combo index 2 is Ponderations[1],
    // because index 0 is the empty item.
    std::vector<TElementExtraction> Ponderations;
    // The user number behind each item of the access combo, with a 0 for the empty first item, so
    // the indexes match without a shift.
    std::vector<uint32_t> CopiesAcces;
    QSpinBox* EditAuMoinsUnProf = nullptr;
    QSpinBox* EditAuMoinsUneClasse = nullptr;
    // The weeks to extract. They start as the display weeks but are kept apart from them: changing
    // them here leaves the display alone until the user agrees to widen it.
    TypeDomaine Domaine;

    // The chosen places as they were at the press; each move of a drag starts again from this
    // copy.
    TypeOccupation GrilleInitiale;
    TRectangleGlisse Rectangle;
    bool Dragging = false;
    // Whether the current drag adds or removes places, settled at the press for the whole drag.
    bool Ajout = false;
    // Raised while a handler changes the other boxes of its group, whose own click handlers would
    // otherwise answer in turn. Each parent box has its flag, so the two groups do not block each
    // other.
    bool IgnorerClicSurCheckBoxFixe = false;
    bool IgnorerClicSurCheckBoxVari = false;

    TSXSkinCheckBox* Case(const char* ANom, const QString& ATexte, QWidget* AParent, QLayout* ALayout)
    {
        auto* c = Creer<TSXSkinCheckBox>(ANom, AParent);
        c->SetCaption(ATexte);
        c->setMinimumSize(170, 17);
        ALayout->addWidget(c);
        return c;
    }

    uint32_t PlacesParJour() const { return Contexte.Temps.PlacesParJour; }
    // Built afresh at each call from the grid's current column count, so the numbering follows
    // when the grid is laid out again.
    TPlacesGrilleExtraction Places() const { return {PlacesParJour(), uint32_t(Grille->ColCount())}; }
    uint32_t PlaceDe(const TCoordonneeGrille& ACellule) const { return Places().PlaceDe(ACellule); }
    // The chosen places: the criteria sheet's places, one bit a place of the week.
    TypeOccupation& Plages() const { return Contexte.Criteres.Fiche.DisponibilitesFiche; }
    uint32_t NombrePlaces() const { return Places().NombrePlaces(); }
    bool DansPlages(uint32_t APlace) const { return Places().Marque(Plages(), APlace); }

    void Construire();
    void ConstruireEtats(QVBoxLayout* ALayout);
    void ConstruirePlacement(QVBoxLayout* ALayout);
    void ConstruireGrille(QVBoxLayout* ALayout);
    void ConstruireRessources(QVBoxLayout* ALayout);
    QListWidget* ConstruireListe(const char* APanel, const char* ANom, const QString& ATitre, QVBoxLayout* ALayout);
    void ConstruireCaracteristiques(QVBoxLayout* ALayout);
    void ConstruireFamilles(QVBoxLayout* ALayout);
    void PreparerGrille();
    void InstallerInfoSemaine();
    void LierCalendriers();
    void RemplirListes();
    void RemplirCaracteristiques();
    void RemplirFamilles();
    void ListeRessourcesChange();
    void LireNoms(size_t AListe);
    void AfficherRessources();
    void AjouterRessources(size_t AListe, QWidget* AControle);
    void SaisirRessources(size_t AListe, int ALigne, const QString& ATexte);
    void AjouterChoisies(size_t AListe, const std::vector<uint32_t>& AChoisies);
    void EnleverRessource(size_t AListe);
    void SelectionRessourceChange(size_t AListe);
    void ListeSiteChange(QListWidgetItem* ALigne);
    void StockerListes();
    void Montrer();

    void CheckBoxClic();
    void CheckBoxParentClick(const char* AParent, std::initializer_list<const char*> AEnfants, bool& AGarde);
    void CheckBoxEnfantClick(const char* AParent, std::initializer_list<const char*> AEnfants, bool& AGarde);

    void GrilleMouseDown(const TCoordonneeGrille& ACellule);
    void GrilleMouseMove(const TCoordonneeGrille& ACellule);
    void GrilleMouseUp();
    void DessinerCellule(QPainter& APeintre, int AColonne, int ALigne, const QRect& ARect);

    void StockerEtats();
    void BtnExtraireClick(int ATag);
};

// Sets the controls in three columns, the right one with the grid taking the spare width. Lists
// and combos stay empty here; they are filled at each showing.
void TFicheExtractionCours::TImpl::Construire()
{
    Fiche.setWindowTitle(Txt(u"EcrExtCrExtractionDesCours", "Extraction des cours"));
    auto* principal = new QHBoxLayout(&Fiche);
    auto* gauche = new QVBoxLayout;
    auto* milieu = new QVBoxLayout;
    auto* droite = new QVBoxLayout;
    principal->addLayout(gauche);
    principal->addLayout(milieu);
    principal->addLayout(droite, 1);
    ConstruireRessources(gauche);

    auto* auMoins = Creer<QGroupBox>("PanelAuMoinsUnProf", &Fiche);
    auMoins->setTitle(Txt(u"EcrExtCrCoursAyant", "Cours ayant") + QLatin1Char(' ') + Txt(u"EcrExtCrauMoins", "au moins"));
    auto* grilleAuMoins = new QGridLayout(auMoins);
    EditAuMoinsUnProf = Creer<QSpinBox>("EditAuMoinsUnProf", auMoins);
    EditAuMoinsUneClasse = Creer<QSpinBox>("EditAuMoinsUneClasse", auMoins);
    // The lower bound of 0 is what makes the conversions to unsigned below harmless.
    for (QSpinBox* e : {EditAuMoinsUnProf, EditAuMoinsUneClasse})
        e->setRange(0, 999);
    grilleAuMoins->addWidget(EditAuMoinsUnProf, 0, 0);
    grilleAuMoins->addWidget(new QLabel(Txt(u"EcrExtCrProfesseurs", "enseignant(s)"), auMoins), 0, 1);
    grilleAuMoins->addWidget(EditAuMoinsUneClasse, 1, 0);
    grilleAuMoins->addWidget(new QLabel(Txt(u"EcrExtCrDiplomes", "classe(s)"), auMoins), 1, 1);
    // Both minimums go into the criteria at each change, so the action button does not read them.
    QObject::connect(EditAuMoinsUnProf, &QSpinBox::valueChanged,
                     [this](int AValeur) { Contexte.Criteres.NombreMinProfesseurs = uint32_t(AValeur); });
    QObject::connect(EditAuMoinsUneClasse, &QSpinBox::valueChanged,
                     [this](int AValeur) { Contexte.Criteres.NombreMinClasses = uint32_t(AValeur); });
    gauche->addWidget(auMoins);

    ConstruireEtats(gauche);
    ConstruirePlacement(gauche);
    gauche->addStretch(1);
    ListeTypologie = ConstruireListe("PanelFenetreTypologie", "ListeTypologie", Txt(u"SupConstTypologie1", "Typologie"), milieu);
    ListeRegroupementCours = ConstruireListe("PanelFenetreRegroupementCours", "ListeRegroupementCours",
                                             Txt(u"EcrExtCrRegroupement", "Regroupement"), milieu);
    ListeSite = ConstruireListe("PanelFenetreSite", "ListeSite", Txt(u"EcrExtRessourceSites", "Sites"), milieu);
    // The signal comes for any change of an item and not just a tick, so the list is filled with
    // its signals blocked.
    QObject::connect(ListeSite, &QListWidget::itemChanged, [this](QListWidgetItem* ALigne) { ListeSiteChange(ALigne); });
    ConstruireCaracteristiques(milieu);
    ConstruireFamilles(milieu);
    ConstruireGrille(droite);

    auto* boutons = new QHBoxLayout;
    auto* limiter = Creer<TSXSkinCheckBox>("BtnDepuisListeCrs", &Fiche);
    limiter->SetCaption(Txt(u"EcrExtCrLimiterRechercheCoursDejaExtraits", "Limiter la recherche aux cours déjà extraits"));
    limiter->setMinimumSize(300, 17);
    limiter->OnClick = [this](TSXCustomCBRB& ACase) { Contexte.Etat.LimiterAuxExtraits = ACase.Checked(); };
    boutons->addWidget(limiter, 1);
    // One handler serves the action buttons; the tag it receives tells which of them was pressed
    // and selects the extraction mode.
    AjouterBoutonsActions(*boutons, Fiche, Txt, "Remplacer", [this](int ATag) { BtnExtraireClick(ATag); });
    droite->addLayout(boutons);
}

// Builds one tab for each kind of resource, with a heading that adds, a Delete key that removes
// and lines that accept a typed name. All of these change Choisis and then have the lists redrawn;
// the list widgets themselves are just a view.
void TFicheExtractionCours::TImpl::ConstruireRessources(QVBoxLayout* ALayout)
{
    auto* groupe = Creer<QGroupBox>("PanelFicheCours", &Fiche);
    groupe->setTitle(Txt(u"SupConstMatièresEtRessources", "Matières et ressources"));
    auto* l = new QVBoxLayout(groupe);
    auto* onglets = Creer<QTabWidget>("MultiListesExtraction", groupe);
    onglets->setMinimumSize(260, 160);
    const QImage& plus = DonnerImageDepuisCache(QStringLiteral("+AjoutItem"));
    for (const TListeRessourcesExtraction& r : ListesRessourcesExtraction) {
        // Taken before the list is appended, so it is the index the list will have. The handlers
        // capture it by value and use it to find their list, choices and names.
        const size_t rang = ListesRessources.size();
        auto* page = FairePossede<QWidget>(onglets).release(); // owned by the tabs
        auto* lp = new QVBoxLayout(page);
        lp->setContentsMargins(0, 0, 0, 0);
        lp->setSpacing(0);
        // The heading adds resources of its kind through the selection dialog.
        auto* titre = Creer<QToolButton>((QByteArrayLiteral("Titre") + r.Nom).constData(), page);
        titre->setText(Txt(r.Cle, r.Defaut));
        // Without the picture in the cache, the heading simply shows its text.
        if (!plus.isNull())
            titre->setIcon(QIcon(QPixmap::fromImage(plus)));
        titre->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        titre->setAutoRaise(true);
        QFont police = titre->font();
        police.setPointSize(8);
        titre->setFont(police);
        titre->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        lp->addWidget(titre);
        auto* liste = Creer<QListWidget>(r.Nom, page);
        liste->setSelectionMode(QAbstractItemView::SingleSelection);
        // A room with a site shows the site's colour before its name.
        if (r.Genre == TypeGenreRubrique::RubSalle)
            liste->setItemDelegate(FairePossede<TDelegueSalleSite>(liste).release()); // owned by the list
        lp->addWidget(liste, 1);
        onglets->addTab(page, Txt(r.Cle, r.Defaut));
        QObject::connect(titre, &QToolButton::clicked, [this, rang, titre] { AjouterRessources(rang, titre); });
        // Delete takes the selected resource off the criteria sheet.
        liste->installEventFilter(
            FairePossede<TToucheSuppression>(liste, [this, rang] { EnleverRessource(rang); }).release());
        // A name typed into a line chooses the resource that replaces it, or after the last line
        // those to add.
        FairePossede<TSaisieLigneListe>(*liste, [this, rang](int ALigne, const QString& ATexte) {
            SaisirRessources(rang, ALigne, ATexte);
        }).release(); // owned by the list
        // Also fires when a list is cleared, which is why AfficherRessources blocks signals while
        // it redraws.
        QObject::connect(liste, &QListWidget::itemSelectionChanged, [this, rang] { SelectionRessourceChange(rang); });
        ListesRessources.push_back(liste);
    }
    // Sized once the number of lists is known. The handlers above index these vectors, but they
    // run on user actions, after the construction.
    Choisis.resize(ListesRessources.size());
    Noms.resize(ListesRessources.size());
    l->addWidget(onglets, 1);
    // The two radios share a parent of their own: they exclude each other only.
    auto* radios = Creer<QWidget>("PanelRadiosRessources", groupe);
    auto* lr = new QHBoxLayout(radios);
    lr->setContentsMargins(0, 0, 0, 0);
    auto* toutes = Creer<TSXSkinRadioButton>("BtnRadioToutesLesRessources", radios);
    toutes->SetCaption(Txt(u"EcrExtCrToutesLesRessources", "Toutes les ressources"));
    auto* auMoinsUne = Creer<TSXSkinRadioButton>("BtnRadioAuMoinsUneRessource", radios);
    auMoinsUne->SetCaption(Txt(u"EcrExtCrAuMoinsUneRessource", "Au moins une") + QLatin1Char(' ')
                           + Txt(u"EcrExtCrRessource", "ressource"));
    for (TSXSkinRadioButton* r : {toutes, auMoinsUne}) {
        r->setMinimumSize(130, 17);
        lr->addWidget(r);
    }
    // Both radios write the same flag, one of them inverted. Whichever handler runs, and whether
    // its radio was just checked or unchecked, the value stored agrees with the screen.
    toutes->OnClick = [this](TSXCustomCBRB& ACase) { Contexte.Criteres.ToutesLesRessources = ACase.Checked(); };
    auMoinsUne->OnClick = [this](TSXCustomCBRB& ACase) { Contexte.Criteres.ToutesLesRessources = !ACase.Checked(); };
    l->addWidget(radios);
    ALayout->addWidget(groupe, 1);
}

// Makes a titled panel with an empty list. The panel has a name of its own so that it can be
// hidden as a whole, as is done for the sites.
QListWidget* TFicheExtractionCours::TImpl::ConstruireListe(const char* APanel, const char* ANom, const QString& ATitre,
                                                          QVBoxLayout* ALayout)
{
    auto* groupe = Creer<QGroupBox>(APanel, &Fiche);
    groupe->setTitle(ATitre);
    auto* l = new QVBoxLayout(groupe);
    auto* liste = Creer<QListWidget>(ANom, groupe);
    liste->setMinimumSize(170, 60);
    l->addWidget(liste);
    ALayout->addWidget(groupe, 1);
    return liste;
}

void TFicheExtractionCours::TImpl::ConstruireCaracteristiques(QVBoxLayout* ALayout)
{
    auto* groupe = Creer<QGroupBox>("GroupDureeEtPonderation", &Fiche);
    groupe->setTitle(Txt(u"SupConstCaracteristiques", "Caractéristiques"));
    auto* g = new QGridLayout(groupe);
    const QString deuxPoints = QStringLiteral(" :");
    const struct
    {
        const char* Label;
        const char16_t* Cle;
        const char* Defaut;
        const char* Combo;
        // Address of the member that receives the combo, so that one loop can build the four rows
        // and fill the four pointers.
        QComboBox** Cible;
    } lignes[] = {{"LabelDuree", u"SupConstDurée", "Durée", "ComboBoxDuree", &ComboBoxDuree},
                  {"LabelPonderation", u"SupConstPondération2", "Pondération", "ComboBoxPonderation", &ComboBoxPonderation},
                  {"LabelProprieteDe", u"SupConstPropriété_de4", "Propriété de", "ComboBoxProprietaire",
                   &ComboBoxProprietaire},
                  {"LabelAccessibleA", u"SupConstAccessible_à3", "Accessible à", "ComboBoxAcces", &ComboBoxAcces}};
    int rang = 0;
    for (const auto& l : lignes) {
        auto* label = Creer<QLabel>(l.Label, groupe);
        label->setText(Txt(l.Cle, l.Defaut) + deuxPoints);
        *l.Cible = Creer<QComboBox>(l.Combo, groupe);
        (*l.Cible)->setMinimumWidth(110);
        g->addWidget(label, rang, 0);
        g->addWidget(*l.Cible, rang, 1);
        ++rang;
    }
    // Owned by the combo.
    ComboBoxPonderation->setItemDelegate(FairePossede<TDessinPonderationExtraction>(ComboBoxPonderation).release());
    ALayout->addWidget(groupe);
}

void TFicheExtractionCours::TImpl::ConstruireFamilles(QVBoxLayout* ALayout)
{
    auto* groupe = Creer<QGroupBox>("PanelFenetreFamille", &Fiche);
    groupe->setTitle(Txt(u"SupConstFamilles", "Familles"));
    auto* l = new QVBoxLayout(groupe);
    ChoixRubriquesTreeControl = Creer<QTreeWidget>("ChoixRubriquesTreeControl", groupe);
    ChoixRubriquesTreeControl->setHeaderHidden(true);
    ChoixRubriquesTreeControl->setMinimumSize(170, 80);
    l->addWidget(ChoixRubriquesTreeControl, 1);
    l->addWidget(CreerRadiosFamilles(*groupe, Txt, false, 170));
    ALayout->addWidget(groupe, 1);
}

// Starts every list again from the world. Choices are emptied and names read first, since the
// drawing at the end relies on both. Without a world, the fixed lines remain and the rest is
// empty.
void TFicheExtractionCours::TImpl::RemplirListes()
{
    const IMondeExtractionCours* monde = Contexte.Monde;
    // The criteria sheet starts without resources at each showing.
    for (size_t i = 0; i < ListesRessources.size(); ++i) {
        Choisis[i].clear();
        LireNoms(i);
    }
    RangSelection = -1;
    RessourceSelection = 0;
    {
        // Each refill blocks the signals of its list so that no handler takes it for a user's
        // action.
        const QSignalBlocker bloqueur(ListeTypologie);
        ListeTypologie->clear();
        if (monde)
            for (const TElementExtraction& e : monde->Typologies())
                LigneACocher(*ListeTypologie, e.Libelle, e.Numero, e.Couleur);
    }
    {
        // The first line stands for the courses without grouping.
        const QSignalBlocker bloqueur(ListeRegroupementCours);
        ListeRegroupementCours->clear();
        LigneACocher(*ListeRegroupementCours, Txt(u"SupConstAucun1", "aucun"), 0);
        if (monde)
            for (const TElementExtraction& e : monde->Regroupements())
                LigneACocher(*ListeRegroupementCours, e.Libelle, e.Numero);
    }
    // The site list only where courses show their site's colour; the site choice starts empty.
    const bool avecSites = monde && monde->AvecSites();
    Ctrl("PanelFenetreSite")->setVisible(avecSites);
    {
        const QSignalBlocker bloqueur(ListeSite);
        ListeSite->clear();
        // The lines come back unticked with signals blocked, so ListeSiteChange does not run; the
        // stored choice has to be emptied here to match them.
        Contexte.Criteres.Sites.InitialiserSitesExtraction();
        if (avecSites) {
            // First line: the courses without site; second: the courses whose sites disagree.
            LigneACocher(*ListeSite, Txt(u"EcrExtCrSansSite", "Sans site"), 0);
            // This line has to stay second: it carries the same 0 as the first, and
            // ListeSiteChange tells them apart by row.
            LigneACocher(*ListeSite, Txt(u"EcrExtCrSitesIncoherents", "Sites incohérents"), 0)
                ->setForeground(QColor(Qt::red));
            for (const TElementExtraction& e : monde->Sites())
                LigneACocher(*ListeSite, e.Libelle, e.Numero, e.Couleur);
        }
    }
    RemplirCaracteristiques();
    RemplirFamilles();
    // Comes last because it also rewrites the criteria sheet from the choices just emptied.
    AfficherRessources();
}

// Fills the four combos, each starting with an empty item that means "no such criterion". The
// index of an item is what StockerListes later turns into a value, so the order of filling
// matters.
void TFicheExtractionCours::TImpl::RemplirCaracteristiques()
{
    const IMondeExtractionCours* monde = Contexte.Monde;
    ComboBoxDuree->clear();
    ComboBoxDuree->addItem(QString());
    // The index equals the number of places: the item at index 3 stands for a duration of 3
    // places. Without a world, the bare number is shown.
    for (uint32_t n = 1; n <= PlacesParJour(); ++n)
        ComboBoxDuree->addItem(monde ? monde->DureeEnChaine(n) : QString::number(n));
    ComboBoxPonderation->clear();
    ComboBoxPonderation->addItem(QString());
    Ponderations = monde ? monde->Ponderations() : std::vector<TElementExtraction>{};
    for (const TElementExtraction& p : Ponderations) {
        ComboBoxPonderation->addItem(p.Libelle);
        // The two labels are read by the delegate that draws the list in two columns; the item's
        // own text remains the full label.
        ComboBoxPonderation->setItemData(ComboBoxPonderation->count() - 1, p.Fraction, RoleFractionPonderationExtraction);
        ComboBoxPonderation->setItemData(ComboBoxPonderation->count() - 1, p.Decimale, RoleDecimalePonderationExtraction);
    }
    ComboBoxProprietaire->clear();
    ComboBoxAcces->clear();
    ComboBoxProprietaire->addItem(QString());
    ComboBoxAcces->addItem(QString());
    // The first 0 belongs to the empty item.
    CopiesAcces.assign(1, 0);
    if (monde)
        for (const TCopieExtraction& c : monde->CopiesUtilisateurs()) {
            ComboBoxProprietaire->addItem(c.Nom);
            // Every copy can be an owner, but just some can be given access, so the two combos
            // have different indexes. With a first copy without access and a second one numbered
            // 5, the second is at index 2 among the owners and at index 1 here, where CopiesAcces
            // is {0, 5}.
            if (c.PourAcces) {
                ComboBoxAcces->addItem(c.Nom);
                CopiesAcces.push_back(c.Numero);
            }
        }
    for (QComboBox* c : {ComboBoxDuree, ComboBoxPonderation, ComboBoxProprietaire, ComboBoxAcces})
        c->setCurrentIndex(0);
}

void TFicheExtractionCours::TImpl::RemplirFamilles()
{
    ChoixRubriquesTreeControl->clear();
    // Without a world the list is empty, which disables the tree and hides the panel below.
    const std::vector<TFamilleExtraction> familles =
        Contexte.Monde ? Contexte.Monde->Familles() : std::vector<TFamilleExtraction>{};
    RemplirArbreFamillesExtraction(*ChoixRubriquesTreeControl, familles, RoleNumeroExtraction, false);
    ChoixRubriquesTreeControl->setEnabled(!familles.empty());
    // Without families the panel goes.
    Ctrl("PanelFenetreFamille")->setVisible(!familles.empty());
}

// Rewrites the sheet's rubrics in full from Choisis, so both agree after each change. Teachers 4
// and 7 with nothing else chosen give the seven headings, with rubrics 4 and 7 right after the
// teachers' one.
void TFicheExtractionCours::TImpl::ListeRessourcesChange()
{
    // The criteria sheet keeps a heading per kind and a rubric per resource of its lists.
    std::vector<TRubriqueCritere>& rubriques = Contexte.Criteres.Fiche.Rubriques;
    rubriques.clear();
    size_t ressources = 0;
    for (size_t i = 0; i < ListesRessources.size(); ++i) {
        const TypeGenreRubrique genre = ListesRessourcesExtraction[i].Genre;
        // The number 0 marks a heading; it is added even when the list has no resource.
        rubriques.push_back({genre, 0});
        for (uint32_t n : Choisis[i]) {
            rubriques.push_back({genre, n});
            // Subjects do not count as resources here: a subject and a teacher make one, and the
            // radios stay disabled; a teacher and a room make two.
            if (genre != TypeGenreRubrique::RubMatiere)
                ++ressources;
        }
    }
    // "All" or "at least one" only means something from two resources on.
    for (const char* r : {"BtnRadioToutesLesRessources", "BtnRadioAuMoinsUneRessource"})
        RB(r).setEnabled(ressources >= 2);
}

// Reads again what the world calls the resources of one kind. If a number came twice, the first
// entry would be kept.
void TFicheExtractionCours::TImpl::LireNoms(size_t AListe)
{
    Noms[AListe].clear();
    if (Contexte.Monde)
        for (const TElementExtraction& e : Contexte.Monde->Ressources(ListesRessourcesExtraction[AListe].Genre))
            Noms[AListe].emplace(e.Numero, e);
}

// Redraws all the lists from Choisis and then brings the criteria sheet up to date. Handlers that
// change a choice end here, so none of them touches the rubrics itself.
void TFicheExtractionCours::TImpl::AfficherRessources()
{
    const int rangSelection = RangSelection;
    const uint32_t ressourceSelection = RessourceSelection;
    for (size_t i = 0; i < ListesRessources.size(); ++i) {
        QListWidget& liste = *ListesRessources[i];
        // Clearing a list signals a change of selection; unblocked, it would reach
        // SelectionRessourceChange and erase the very selection to be restored.
        const QSignalBlocker bloqueur(&liste);
        liste.clear();
        for (uint32_t n : Choisis[i]) {
            // A number the world no longer names is still shown, as its digits, so a choice cannot
            // be in the criteria without being visible.
            const auto it = Noms[i].find(n);
            LigneRessource(liste, it != Noms[i].end() ? it->second : TElementExtraction{n, QString::number(n), {}});
            // The rubric selected before the lists were drawn again stays selected.
            if (int(i) == rangSelection && n == ressourceSelection)
                liste.setCurrentRow(liste.count() - 1);
        }
    }
    ListeRessourcesChange();
}

void TFicheExtractionCours::TImpl::AjouterRessources(size_t AListe, QWidget* AControle)
{
    if (!Contexte.Monde)
        return;
    // An empty answer from the selection leaves the list as it was.
    AjouterChoisies(AListe, Contexte.Monde->ChoisirRessources(ListesRessourcesExtraction[AListe].Genre, AControle));
}

// Adds resources after those already chosen and keeps the order of choice. Used both by the
// heading's dialog and by a name typed after the last line.
void TFicheExtractionCours::TImpl::AjouterChoisies(size_t AListe, const std::vector<uint32_t>& AChoisies)
{
    if (AChoisies.empty())
        return;
    // A resource created meanwhile gets its name.
    LireNoms(AListe);
    std::vector<uint32_t>& liste = Choisis[AListe];
    // Zero and resources already present are skipped. The search runs on the growing list, so
    // repeats within the choice go too: {4} with {4, 7, 7, 0} added becomes {4, 7}.
    for (uint32_t n : AChoisies)
        if (n != 0 && std::find(liste.begin(), liste.end(), n) == liste.end())
            liste.push_back(n);
    AfficherRessources();
    Grille->InvalidateGrille();
}

// Handles a name typed into a list. On an existing line it replaces that resource; on any other
// line number, below zero or past the end, it adds.
void TFicheExtractionCours::TImpl::SaisirRessources(size_t AListe, int ALigne, const QString& ATexte)
{
    if (!Contexte.Monde)
        return;
    std::vector<uint32_t>& liste = Choisis[AListe];
    const bool remplacement = ALigne >= 0 && size_t(ALigne) < liste.size();
    // The world turns the text into resource numbers and is told whether a replacement is meant.
    // An empty answer changes nothing in either case.
    const std::vector<uint32_t> choisies = Contexte.Monde->SaisirRessources(
        ListesRessourcesExtraction[AListe].Genre, ATexte, remplacement, ListesRessources[AListe]);
    if (!remplacement) {
        AjouterChoisies(AListe, choisies);
        return;
    }
    // A replacement uses the first resource returned and ignores the others; 0 means none.
    if (choisies.empty() || choisies.front() == 0)
        return;
    LireNoms(AListe);
    // Read before the list changes, as it is needed afterwards to see whether the selection was on
    // this line.
    const uint32_t ancienne = liste[size_t(ALigne)];
    const uint32_t nouvelle = choisies.front();
    // Beyond this point the line really changes. With {4, 7, 9}, putting 5 on the line of 7 gives
    // {4, 5, 9}, while putting 9 there gives {4, 9}.
    if (nouvelle == ancienne)
        return;
    // The sheet holds a resource once: one already on another line only takes this one's place.
    if (std::find(liste.begin(), liste.end(), nouvelle) != liste.end())
        liste.erase(liste.begin() + ALigne);
    else
        liste[size_t(ALigne)] = nouvelle;
    // The selection follows the replacement, so the redraw finds the new resource and selects its
    // line.
    if (int(AListe) == RangSelection && RessourceSelection == ancienne)
        RessourceSelection = nouvelle;
    AfficherRessources();
    Grille->InvalidateGrille();
}

// Takes the selected resource out of the choices. It works on Choisis and not on the widget, whose
// lines are rebuilt by the redraw.
void TFicheExtractionCours::TImpl::EnleverRessource(size_t AListe)
{
    // In Qt the current line may exist without being selected, for example after a deselection;
    // Delete must then do nothing.
    const QListWidgetItem* ligne = ListesRessources[AListe]->currentItem();
    if (ligne == nullptr || !ligne->isSelected())
        return;
    // Copied now, because the redraw destroys the item.
    const uint32_t n = ligne->data(RoleNumeroExtraction).toUInt();
    std::vector<uint32_t>& liste = Choisis[AListe];
    liste.erase(std::remove(liste.begin(), liste.end(), n), liste.end());
    // Forgotten before the redraw, which would otherwise look for a resource that is gone.
    if (int(AListe) == RangSelection && n == RessourceSelection) {
        RangSelection = -1;
        RessourceSelection = 0;
    }
    AfficherRessources();
    Grille->InvalidateGrille();
}

// Keeps a single selected rubric across all the lists. Selecting a subject clears it; a list that
// loses its selection clears it only if the rubric was its own. With a teacher selected at rank 1,
// the rooms list at rank 6 becoming deselected changes nothing.
void TFicheExtractionCours::TImpl::SelectionRessourceChange(size_t AListe)
{
    const QListWidgetItem* ligne = ListesRessources[AListe]->currentItem();
    const bool selectionnee = ligne != nullptr && ligne->isSelected();
    // A subject is no rubric to select.
    if (selectionnee && ListesRessourcesExtraction[AListe].Genre != TypeGenreRubrique::RubMatiere) {
        RangSelection = int(AListe);
        RessourceSelection = ligne->data(RoleNumeroExtraction).toUInt();
    } else if (selectionnee || int(AListe) == RangSelection) {
        RangSelection = -1;
        RessourceSelection = 0;
    }
}

// Passes a tick in the site list on to the criteria at once, unlike the other ticked lists, which
// are read at the action.
void TFicheExtractionCours::TImpl::ListeSiteChange(QListWidgetItem* ALigne)
{
    TChoixSitesExtraction& sites = Contexte.Criteres.Sites;
    const bool coche = ALigne->checkState() == Qt::Checked;
    // The row is tested, since the number 0 is shared by the first two lines.
    if (ListeSite->row(ALigne) == 1) {
        sites.SetSansSiteExtraction(coche);
        return;
    }
    const uint32_t site = ALigne->data(RoleNumeroExtraction).toUInt();
    if (coche)
        sites.AjouterSiteExtraction(site);
    else
        sites.EnleverSiteExtraction(site);
}

// Reads the lists and combos into the criteria when an action runs. Each combo gives a value
// together with the means to know that there is none: a flag, an empty name or a 0.
void TFicheExtractionCours::TImpl::StockerListes()
{
    TCriteresExtractionCours& c = Contexte.Criteres;
    c.TypologiesChoisies = NumerosCoches(*ListeTypologie);
    c.RegroupementsChoisis = NumerosCoches(*ListeRegroupementCours);
    c.SousFamillesChoisies.clear();
    // The iterator visits every level of the tree, so nodes without a tick box, which are no
    // choice of their own, are filtered out by their flag.
    for (QTreeWidgetItemIterator it(ChoixRubriquesTreeControl); *it; ++it)
        if (((*it)->flags() & Qt::ItemIsUserCheckable) && (*it)->checkState(0) == Qt::Checked)
            c.SousFamillesChoisies.insert((*it)->data(0, RoleNumeroExtraction).toUInt());
    c.AuMoinsUneSousFamille = RB("rbAuMoinsUne").Checked();
    // Index 0 is the empty item and -1 an empty combo; both mean no duration. The stored duration
    // is then left as it was, and AvecDuree tells that it does not apply.
    const int duree = ComboBoxDuree->currentIndex();
    c.AvecDuree = duree > 0;
    if (c.AvecDuree)
        c.Fiche.DureeDesCours = duree;
    const int ponderation = ComboBoxPonderation->currentIndex();
    // The upper bound protects the lookup below, which shifts the index by one for the empty item.
    c.AvecPonderation = ponderation > 0 && size_t(ponderation) <= Ponderations.size();
    c.NumeroPonderation = c.AvecPonderation ? Ponderations[size_t(ponderation) - 1].Numero : 0;
    // The owner is kept by name, the user with access by number: the world gives both, but the
    // criteria hold them differently.
    c.NomProprietaire = ComboBoxProprietaire->currentIndex() > 0 ? ComboBoxProprietaire->currentText() : QString();
    const int acces = ComboBoxAcces->currentIndex();
    c.UtilisateurAcces = acces > 0 && size_t(acces) < CopiesAcces.size() ? CopiesAcces[size_t(acces)] : 0;
}

// The seven boxes share one handler, which looks at the state of the first two whichever box was
// clicked.
void TFicheExtractionCours::TImpl::ConstruireEtats(QVBoxLayout* ALayout)
{
    auto* groupe = Creer<QGroupBox>("GroupBoxEtatCours", &Fiche);
    groupe->setTitle(Txt(u"SupConstEtat_des_cours3", "Etat des cours"));
    auto* l = new QVBoxLayout(groupe);
    const struct
    {
        const char* Nom;
        const char16_t* Cle;
        const char* Defaut;
    } cases[] = {{"CheckBoxPlaces", u"SupConstPlacés2", "Placés"},
                 {"CheckBoxVerouilles", u"SupConstVerrouillés2", "Verrouillés"},
                 {"CheckBoxNonPlaces", u"SupConstNon_placés3", "Non placés"},
                 {"CheckBoxEnEchec", u"SupConstEn_échec3", "En échec"},
                 {"CheckBoxNonPlacables", u"SupConstNon_plaçable3", "Non plaçables"},
                 {"CheckBoxFractionnes", u"EcrExtCrFractionnes", "Fractionnés"},
                 {"CheckBoxNonFractionnes", u"EcrExtCrNonFractionnes", "Non fractionnés"}};
    for (const auto& c : cases)
        Case(c.Nom, Txt(c.Cle, c.Defaut), groupe, l)->OnClick = [this](TSXCustomCBRB&) { CheckBoxClic(); };
    ALayout->addWidget(groupe);
}

// Builds two families of boxes, fixed and variable place, each with a parent that sums up its
// children. The names listed in the handlers must be those given at creation.
void TFicheExtractionCours::TImpl::ConstruirePlacement(QVBoxLayout* ALayout)
{
    auto* groupe = Creer<QGroupBox>("GroupBoxProprietesPlacement", &Fiche);
    groupe->setTitle(Txt(u"SupConstPropriétés_de_placement5", "Propriétés de placement"));
    auto* l = new QVBoxLayout(groupe);
    auto* fixe = Case("CheckBoxFixe", Txt(u"SupConstPlace_fixe2", "Place fixe"), groupe, l);
    Case("CheckBoxFixeMobiles", Txt(u"SupConstSéances_mobiles3", "Séances mobiles"), groupe, l);
    Case("CheckBoxFixeDetermines", Txt(u"SupConstSéances_non_mobiles4", "Séances non mobiles"), groupe, l);
    auto* variable = Case("CheckBoxVariable", Txt(u"SupConstPlace_variable2", "Place variable"), groupe, l);
    Case("CheckBoxVariableMobiles", Txt(u"SupConstSéances_mobiles3", "Séances mobiles"), groupe, l);
    Case("CheckBoxVariableCumulables", Txt(u"SupConstSéances_cumulables3", "Séances cumulables"), groupe, l);
    Case("CheckBoxVariableDetermines", Txt(u"EcrExtCrVariableDetermines", "Séances déterminées"), groupe, l);
    for (const char* enfant :
         {"CheckBoxFixeMobiles", "CheckBoxFixeDetermines", "CheckBoxVariableMobiles", "CheckBoxVariableCumulables",
          "CheckBoxVariableDetermines"})
        CB(enfant).setContentsMargins(16, 0, 0, 0);
    // The parents alone have the third, grey state, which means that some of their children are
    // checked.
    fixe->SetAllowGrayed(true);
    variable->SetAllowGrayed(true);
    fixe->OnClick = [this](TSXCustomCBRB&) {
        CheckBoxParentClick("CheckBoxFixe", {"CheckBoxFixeMobiles", "CheckBoxFixeDetermines"}, IgnorerClicSurCheckBoxFixe);
    };
    for (const char* enfant : {"CheckBoxFixeMobiles", "CheckBoxFixeDetermines"})
        CB(enfant).OnClick = [this](TSXCustomCBRB&) {
            CheckBoxEnfantClick("CheckBoxFixe", {"CheckBoxFixeMobiles", "CheckBoxFixeDetermines"}, IgnorerClicSurCheckBoxFixe);
        };
    // Same wiring as for the fixed place, but with three children and the other guard.
    variable->OnClick = [this](TSXCustomCBRB&) {
        CheckBoxParentClick("CheckBoxVariable",
                            {"CheckBoxVariableMobiles", "CheckBoxVariableCumulables", "CheckBoxVariableDetermines"},
                            IgnorerClicSurCheckBoxVari);
    };
    for (const char* enfant : {"CheckBoxVariableMobiles", "CheckBoxVariableCumulables", "CheckBoxVariableDetermines"})
        CB(enfant).OnClick = [this](TSXCustomCBRB&) {
            CheckBoxEnfantClick("CheckBoxVariable",
                                {"CheckBoxVariableMobiles", "CheckBoxVariableCumulables", "CheckBoxVariableDetermines"},
                                IgnorerClicSurCheckBoxVari);
        };
    ALayout->addWidget(groupe);
}

// Builds the range grid with its two radios, then the week editor below it. The grid must exist
// before the editor is wired, because a change of weeks lays it out again.
void TFicheExtractionCours::TImpl::ConstruireGrille(QVBoxLayout* ALayout)
{
    auto* groupe = Creer<QGroupBox>("LabelChoixPlages", &Fiche);
    groupe->setTitle(Txt(u"EcrExtCrChoixPlage", "Choix des plages horaires"));
    auto* l = new QVBoxLayout(groupe);
    Grille = Creer<TSXCustomGrille>("GrilleExtraction", groupe);
    Grille->setMinimumSize(420, 300);
    l->addWidget(Grille, 1);
    auto* radios = new QHBoxLayout;
    auto* chevauchant = Creer<TSXSkinRadioButton>("RBChevauchantPlage", groupe);
    chevauchant->SetCaption(Txt(u"EcrExtCrCoursChevauchantPlage", "Cours chevauchant la plage"));
    auto* dans = Creer<TSXSkinRadioButton>("RBDansPlage", groupe);
    dans->SetCaption(Txt(u"EcrExtCrCoursDansLaPlage", "Cours dans la plage"));
    for (TSXSkinRadioButton* r : {chevauchant, dans}) {
        r->setMinimumSize(200, 17);
        radios->addWidget(r);
    }
    l->addLayout(radios);
    ALayout->addWidget(groupe, 1);

    // The weeks of the extraction: a change lays the range grid out again for them.
    DomaineExtraction = CreerDomaineExtraction(Fiche, Txt(u"SupConstPériode2", "Période"));
    DomaineExtraction->SurPostModificationDomaine = [this](TSXSkinObjetDomaine&, int32_t) {
        // The editor's set number 1 is the one used throughout: Montrer and SetDomaineExtraction
        // write it, and this reads it back.
        Domaine = DomaineExtraction->DonnerDomaine(1).Domaine();
        PreparerGrille();
    };
    InstallerInfoSemaine();
    // The calendar button edits the calendars, then the editor reads them again.
    DomaineExtraction->SurClickBoutonCalendrier2 = [this](TSXFlatBoutonImage&) {
        // Editing calendars is optional in the context. Without it the button is also disabled
        // below.
        if (!Contexte.EditerCalendriers)
            return;
        Contexte.EditerCalendriers();
        LierCalendriers();
    };
    DomaineExtraction->SetBoutonCalendrier2Enabled(bool(Contexte.EditerCalendriers));
    ALayout->addWidget(DomaineExtraction);

    // Hands the grid over together with this object, whose mouse and drawing methods below take
    // the cell as their argument.
    BrancherGrilleExtraction(*Grille, *this);
}

void TFicheExtractionCours::TImpl::InstallerInfoSemaine()
{
    // Hovering a week tells its first date.
    DomaineExtraction->SetCellHint(true);
    DomaineExtraction->SurAccederInfoFantome = [this](TSXSkinObjetDomaine&, TSXSkinCustomDomaine&, int32_t ASemaine) {
        return Fiche.InfoSemaine(ASemaine);
    };
}

// Does nothing when the context brings no binding. The flag true binds; hideEvent passes false to
// undo it.
void TFicheExtractionCours::TImpl::LierCalendriers()
{
    if (!Contexte.LierCalendriers)
        return;
    Contexte.LierCalendriers(*DomaineExtraction, true);
    // The binding brings its own week hint: the dialog keeps telling a week's first date.
    InstallerInfoSemaine();
}

// Lays the grid out for the current weeks and makes sure there is a bit for each of its places.
// Runs at construction, at each showing and at each change of weeks.
void TFicheExtractionCours::TImpl::PreparerGrille()
{
    const TypeEnsembleJoursOV jours = Contexte.Temps.JoursOuvres.Valeur();
    PreparerGrilleJoursHoraires(*Grille, Contexte.Temps, Domaine, PlacesParJour(), jours);
    // Has to come after the layout, since the number of places depends on the grid's columns.
    const size_t mots = size_t(NombreMotsBitSet(int32_t(NombrePlaces())));
    // The set grows when needed but is neither shortened nor emptied, so ranges already drawn
    // survive a change of weeks. A caller that wants them gone clears them first.
    if (Plages().size() < mots)
        Plages().resize(mots);
    Grille->InvalidateGrille();
}

// Puts dialog and criteria back to their starting point at each showing. The context may carry
// values from an earlier dialog, so criteria are reset explicitly and not through the controls'
// signals alone.
void TFicheExtractionCours::TImpl::Montrer()
{
    GrilleInitiale.clear();
    Dragging = false;
    CB("BtnDepuisListeCrs").InitialiserChecked(false);
    Contexte.Etat.LimiterAuxExtraits = false;
    EditAuMoinsUnProf->setValue(0);
    EditAuMoinsUneClasse->setValue(0);
    Contexte.Criteres.SousFamillesChoisies.clear();
    Contexte.Criteres.TypologiesChoisies.clear();
    Contexte.Criteres.RegroupementsChoisis.clear();
    // Overlapping a range or lying inside it means nothing without a range; the end of a drag
    // enables both radios. Their choice itself is kept from the criteria.
    RB("RBChevauchantPlage").setEnabled(false);
    RB("RBDansPlage").setEnabled(false);
    RB("RBDansPlage").SetChecked(Contexte.Criteres.EntierementDansPlage);
    RB("RBChevauchantPlage").SetChecked(!Contexte.Criteres.EntierementDansPlage);
    // The ranges start empty at each showing, over the display weeks.
    Domaine = Contexte.DomaineAffichage;
    DomaineExtraction->DonnerDomaine(1).SetDomaine(Domaine);
    // The locked weeks are handed over as the editor's greyed set.
    DomaineExtraction->DonnerDomaine(1).SetDomaineGrise(Contexte.SemainesVerrouillees);
    // The editor lists the user's calendars while the dialog shows.
    LierCalendriers();
    // Must come before the layout: PreparerGrille then brings the set back to its size with no
    // place chosen.
    Plages().clear();
    PreparerGrille();
    // The spin boxes were set to 0 above, but Qt signals a value only when it changes; boxes
    // already at 0 would leave old minimums in the criteria.
    Contexte.Criteres.NombreMinProfesseurs = 0;
    Contexte.Criteres.NombreMinClasses = 0;
    // The lists start unticked at each showing, as the criteria sheet does.
    RemplirListes();
    // This choice is carried over from one showing to the next, so the radios follow the criteria
    // and not the reverse.
    RB("BtnRadioToutesLesRessources").SetChecked(Contexte.Criteres.ToutesLesRessources);
    RB("BtnRadioAuMoinsUneRessource").SetChecked(!Contexte.Criteres.ToutesLesRessources);
    // Without an extraction to run, the actions would do nothing: they stay disabled.
    for (const char* b : {"BtnExtraire", "BtnAjouter", "BtnEnlever"})
        Btn(b).setEnabled(Contexte.Extraction != nullptr);
}

// Ranges apply to placed or locked courses, so they are erased once neither box is checked. This
// also happens on a click on another box, for instance "Non placés" alone. GrilleMouseDown does
// the reverse.
void TFicheExtractionCours::TImpl::CheckBoxClic()
{
    if (CB("CheckBoxPlaces").Checked() || CB("CheckBoxVerouilles").Checked())
        return;
    // Clears the bits and keeps the set; every cell may have changed colour, hence the full
    // redraw.
    TMethodesBitSet::Clear(Plages());
    Grille->InvalidateGrille();
}

// Carries a click on a parent down to its children. A parent that becomes checked checks them all,
// and unchecked clears them all. Grey leaves them as they are, provided one is checked; if none
// is, grey is turned into checked and then passed down.
void TFicheExtractionCours::TImpl::CheckBoxParentClick(const char* AParent, std::initializer_list<const char*> AEnfants,
                                                       bool& AGarde)
{
    if (AGarde)
        return;
    // Without the guard, checking the first child could call its handler, which would recompute
    // the parent from children only half updated.
    AGarde = true;
    TSXSkinCheckBox& parent = CB(AParent);
    bool unEnfantCoche = false;
    for (const char* e : AEnfants)
        unEnfantCoche = unEnfantCoche || CB(e).Checked();
    // Grey means "some children"; without any checked child the click checks the box instead.
    if (parent.State() == TCheckBoxState::cbGrayed && !unEnfantCoche)
        parent.SetState(TCheckBoxState::cbChecked);
    // Read after the correction above, so a grey just turned into checked does reach the children.
    if (parent.State() != TCheckBoxState::cbGrayed)
        for (const char* e : AEnfants)
            CB(e).SetChecked(parent.State() == TCheckBoxState::cbChecked);
    AGarde = false;
}

// Works out the parent's state from the number of checked children. With the two boxes of the
// fixed place, 0 gives unchecked, 1 grey and 2 checked; with three children, both 1 and 2 give
// grey.
void TFicheExtractionCours::TImpl::CheckBoxEnfantClick(const char* AParent, std::initializer_list<const char*> AEnfants,
                                                       bool& AGarde)
{
    if (AGarde)
        return;
    AGarde = true;
    size_t coches = 0;
    for (const char* e : AEnfants)
        coches += CB(e).Checked() ? 1 : 0;
    // Setting the parent may call its own click handler, which the raised guard makes return at
    // once.
    CB(AParent).SetState(coches == 0               ? TCheckBoxState::cbUnchecked
                         : coches == AEnfants.size() ? TCheckBoxState::cbChecked
                                                     : TCheckBoxState::cbGrayed);
    AGarde = false;
}

// Starts a drag. The first cell decides for the whole rectangle: pressing a chosen place removes
// places, pressing a free one adds them.
void TFicheExtractionCours::TImpl::GrilleMouseDown(const TCoordonneeGrille& ACellule)
{
    // Drops presses outside the cells, with a negative coordinate or a place past the last one,
    // before any state changes.
    if (ACellule.Colonne < 0 || ACellule.Ligne < 0 || PlaceDe(ACellule) >= NombrePlaces())
        return;
    Dragging = true;
    Rectangle.Commencer(ACellule);
    Ajout = !DansPlages(PlaceDe(ACellule));
    // Ranges only concern placed or locked courses: drawing one brings both states back.
    if (!CB("CheckBoxPlaces").Checked() && !CB("CheckBoxVerouilles").Checked()) {
        // "Placés" comes first: if checking it calls CheckBoxClic, that handler finds a checked
        // box and leaves the ranges alone.
        CB("CheckBoxPlaces").SetChecked(true);
        CB("CheckBoxVerouilles").SetChecked(true);
    }
    // Taken before anything is painted, since each later move starts from it.
    GrilleInitiale = Plages();
    // Treats the press as a move onto its own cell, so a plain click already changes that place.
    // Dragging has to be set by now, as it is passed on from there.
    GrilleMouseMove(ACellule);
}

// Repaints the drag for a new end cell. An empty answer from DeplacerGlisse means there is nothing
// to redo; otherwise it gives the previous rectangle.
void TFicheExtractionCours::TImpl::GrilleMouseMove(const TCoordonneeGrille& ACellule)
{
    const std::optional<TRectangleGrille> ancien = DeplacerGlisse(Dragging, Rectangle, *Grille, ACellule);
    if (!ancien)
        return;
    // Starting from the copy gives cells back when the rectangle shrinks: after a drag from row 0
    // to row 3 and back to row 1, rows 2 and 3 regain what they held before the press.
    Plages() = GrilleInitiale;
    const TRectangleGrille r = Rectangle.Rectangle();
    for (int c = r.HautGauche.Colonne; c <= r.BasDroite.Colonne; ++c)
        for (int l = r.HautGauche.Ligne; l <= r.BasDroite.Ligne; ++l)
            Places().Poser(Plages(), PlaceDe({c, l}), Ajout);
    // The old rectangle is included, because the cells just left have to be redrawn too.
    Grille->InvalidateGrilleRect(TRectangleGlisse::Union(*ancien, r));
}

void TFicheExtractionCours::TImpl::GrilleMouseUp()
{
    // A release may come without an accepted press, for example one outside the cells.
    if (!Dragging)
        return;
    Dragging = false;
    // Tests what remains after the drag: a removal that empties the set disables the radios again.
    const bool avecPlages = !TMethodesBitSet::IsEmpty(Plages());
    RB("RBChevauchantPlage").setEnabled(avecPlages);
    RB("RBDansPlage").setEnabled(avecPlages);
}

// The colour comes straight from the chosen places, so changing a bit and invalidating the cell is
// all a handler needs to do.
void TFicheExtractionCours::TImpl::DessinerCellule(QPainter& APeintre, int AColonne, int ALigne, const QRect& ARect)
{
    APeintre.fillRect(ARect, DansPlages(PlaceDe({AColonne, ALigne})) ? CouleurPlageExtraction : Grille->GrilleColor());
}

// Turns the boxes into filters. In each group, no box checked means no restriction, so every flag
// of the group is then set.
void TFicheExtractionCours::TImpl::StockerEtats()
{
    TCriteresExtractionCours& c = Contexte.Criteres;
    // With only "En échec" checked, this is false and AvecEnEchec alone becomes true. With none of
    // the five checked, all five flags are true.
    const bool aucunEtat = !CB("CheckBoxPlaces").Checked() && !CB("CheckBoxVerouilles").Checked()
                           && !CB("CheckBoxNonPlaces").Checked() && !CB("CheckBoxEnEchec").Checked()
                           && !CB("CheckBoxNonPlacables").Checked();
    c.AvecVerrouilles = aucunEtat || CB("CheckBoxVerouilles").Checked();
    c.AvecPlaces = aucunEtat || CB("CheckBoxPlaces").Checked();
    c.AvecNonPlaces = aucunEtat || CB("CheckBoxNonPlaces").Checked();
    c.AvecNonPlacables = aucunEtat || CB("CheckBoxNonPlacables").Checked();
    c.AvecEnEchec = aucunEtat || CB("CheckBoxEnEchec").Checked();
    // Judged apart from the states. Checking both boxes gives the same flags as checking neither.
    const bool aucunFractionnement = !CB("CheckBoxFractionnes").Checked() && !CB("CheckBoxNonFractionnes").Checked();
    c.AvecFractionnes = aucunFractionnement || CB("CheckBoxFractionnes").Checked();
    c.AvecNonFractionnes = aucunFractionnement || CB("CheckBoxNonFractionnes").Checked();
    // The parents are enough to tell: each is unchecked exactly when its children are, which the
    // click handlers keep true. A grey parent therefore counts as a filter.
    c.SansFiltrePlacement = CB("CheckBoxFixe").State() == TCheckBoxState::cbUnchecked
                            && CB("CheckBoxVariable").State() == TCheckBoxState::cbUnchecked;
    const bool toutes = c.SansFiltrePlacement;
    c.FixeNonMobiles = toutes || CB("CheckBoxFixeDetermines").Checked();
    c.FixeMobiles = toutes || CB("CheckBoxFixeMobiles").Checked();
    c.VariableDetermines = toutes || CB("CheckBoxVariableDetermines").Checked();
    c.VariableMobiles = toutes || CB("CheckBoxVariableMobiles").Checked();
    c.VariableCumulables = toutes || CB("CheckBoxVariableCumulables").Checked();
}

// Runs one of the actions. Criteria are completed first, then the display weeks settled, then the
// courses extracted; the dialog closes before the caller's follow-up runs.
void TFicheExtractionCours::TImpl::BtnExtraireClick(int ATag)
{
    // Stored before the check on the next line, so the state filters are up to date in the context
    // even when the action does not go on.
    StockerEtats();
    if (!CommencerAction(Fiche, ATag))
        return;
    TCriteresExtractionCours& c = Contexte.Criteres;
    DefinirModeExtraction(Contexte.Etat, ATag);
    StockerListes();
    // These flags depend on the sets that StockerListes has just filled. An empty set means that
    // the criterion does not apply.
    c.AvecFamilles = !c.SousFamillesChoisies.empty();
    c.AvecTypologies = !c.TypologiesChoisies.empty();
    c.AvecRegroupements = !c.RegroupementsChoisis.empty();
    c.DomaineExtraction = Domaine;
    c.EntierementDansPlage = RB("RBDansPlage").Checked();

    // Weeks outside the display: the user may widen the display to see what is extracted; a
    // refusal still extracts, the display weeks unchanged.
    const TypeDomaine dehors(Domaine.Masquee() & ~Contexte.DomaineAffichage.Masquee());
    // What remains are the weeks to extract that are not displayed: extracting 1 to 5 with 1 to 3
    // on display leaves 4 and 5, and the question is asked.
    if (!dehors.EstVide()) {
        const int32_t r = OzmMessage(true,
                                     Txt(u"EcrExtCrConfirmationPeriode",
                                         "La période d'extraction déborde de la période affichée. "
                                         "Voulez-vous étendre la période affichée ?"),
                                     QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo);
        if (r == mrYes) {
            // A union, so weeks already displayed are kept: 1 to 3 on display with 3 to 5
            // extracted become 1 to 5. The context is updated before the callback is told.
            Contexte.DomaineAffichage = TypeDomaine(Contexte.DomaineAffichage.Masquee() | Domaine.Masquee());
            if (Contexte.ChangerDomaineAffichage)
                Contexte.ChangerDomaineAffichage(Contexte.DomaineAffichage);
        }
    }
    if (Contexte.Extraction)
        Contexte.Extraction->ExtraireCoursSelonCriteres(Contexte.Etat, c);
    // Hides the dialog, which also unbinds the calendars through hideEvent, before the follow-up
    // is called.
    Fiche.accept();
    if (Contexte.ApresExtraction)
        Contexte.ApresExtraction();
}

// Builds the controls and lays the grid out for the display weeks, so the accessors work before
// the first showing. The lists are filled later, by showEvent.
TFicheExtractionCours::TFicheExtractionCours(TContexteFicheExtractionCours& AContexte, QWidget* AParent)
    : QDialog(AParent), F(FairePossede<TImpl>(*this, AContexte))
{
    setObjectName(QStringLiteral("FicheExtractionCours"));
    F->Construire();
    F->Domaine = AContexte.DomaineAffichage;
    F->PreparerGrille();
}

// Defined here because the private structure must be complete where its owner deletes it.
TFicheExtractionCours::~TFicheExtractionCours() = default;

TypeDomaine TFicheExtractionCours::DomaineExtraction() const
{
    return F->Domaine;
}

// Sets the weeks in the three places that must agree: the stored value, the editor and the grid.
// The next showing puts the display weeks back.
void TFicheExtractionCours::SetDomaineExtraction(const TypeDomaine& ADomaine)
{
    F->Domaine = ADomaine;
    F->DomaineExtraction->DonnerDomaine(1).SetDomaine(ADomaine);
    F->PreparerGrille();
}

TSXCustomGrille& TFicheExtractionCours::GrilleExtraction() const
{
    return *F->Grille;
}

// Looks the box up by the name it was created with, for example "CheckBoxPlaces"; the other
// accessors that take a name work alike.
TSXSkinCheckBox& TFicheExtractionCours::CheckBox(const char* ANom) const
{
    return F->CB(ANom);
}

TSXSkinRadioButton& TFicheExtractionCours::RBDansPlage() const
{
    return F->RB("RBDansPlage");
}

TSXSkinRadioButton& TFicheExtractionCours::RBChevauchantPlage() const
{
    return F->RB("RBChevauchantPlage");
}

TSXbsSkinButton& TFicheExtractionCours::Bouton(const char* ANom) const
{
    return F->Btn(ANom);
}

QWidget& TFicheExtractionCours::Controle(const char* ANom) const
{
    return *F->Ctrl(ANom);
}

// First date of a week as text. Week 1 starts on the first date of the timetable and each later
// one 7 days further, so week 3 is 14 days after it. Numbers below 1 are no week and give an empty
// text.
QString TFicheExtractionCours::InfoSemaine(int32_t ASemaine) const
{
    if (ASemaine < 1)
        return QString();
    const TDateTime date(F->Contexte.Temps.PremiereDate.Valeur() + 7.0 * double(ASemaine - 1));
    return DateToStr(date, FormatSettingsFrancais());
}

void TFicheExtractionCours::showEvent(QShowEvent* AEvenement)
{
    // Done before the base class handles the event, so the controls are already reset when the
    // dialog appears.
    F->Montrer();
    QDialog::showEvent(AEvenement);
}

void TFicheExtractionCours::hideEvent(QHideEvent* AEvenement)
{
    // The counterpart of the binding made at each showing; it runs however the dialog is closed,
    // by an action or by the user.
    if (F->Contexte.LierCalendriers)
        F->Contexte.LierCalendriers(*F->DomaineExtraction, false);
    QDialog::hideEvent(AEvenement);
}

// Opens the dialog modally and returns once it is closed. Its result is not needed: the extraction
// has already run from inside it, and the criteria stay in the context.
void OuvrirExtractionCours(TContexteFicheExtractionCours& AContexte, QWidget* AParent)
{
    TFicheExtractionCours fiche(AContexte, AParent);
    fiche.exec();
}

} // namespace orv

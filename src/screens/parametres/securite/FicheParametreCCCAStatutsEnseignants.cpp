/*
 * Shows and edits the teachers' statuses, one table row per status, with the default status, the
 * weeks of application, the T1 cycle and the overtime fields below. A gesture opens an in-place
 * entry in an Editer method, which hands the typed value to an Appliquer method; that one checks
 * the right to edit, writes through the world and has Verifier tell a failure. The display is then
 * read again from the world, so a refused change disappears by itself. FStatuts is the last list
 * read and ties rows and combo entries to statuses, so RemplirListe, which reloads it, must run
 * before RemplirCombo.
 */
#include "screens/parametres/securite/FicheParametreCCCAStatutsEnseignants.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/editioncellule/SaisieDuree.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/socle/Skin.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "presentation/panneaux/ParametrageDomaines.h"
#include "screens/parametres/pages/DispositionPageParametres.h"
#include "screens/parametres/securite/MondeStatutsEnseignants.h"
#include "services/referentiel/InterfacesParametres.h"
#include "values/temps/CustomTime.h"
#include "values/temps/Domaine.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// Falls back to the French text when the world has no translation for the key, so a label is not
// left blank.
QString TexteStatuts(const IMondeStatutsEnseignants& AMonde, QStringView ACle, const QString& AFrancais)
{
    const QString texte = AMonde.Traduire(ACle);
    return texte.isEmpty() ? AFrancais : texte;
}

// A stored duration (hundredths of an hour) as hours and minutes.
QString Duree(int32_t ACentiemes)
{
    // Goes through minutes because that is the unit MinuteToString takes: 150 hundredths of an
    // hour are 90 minutes.
    return TCustomTime::MinuteToString(TCustomTime::CentihourToMinute(ACentiemes));
}

// A null Titre means there is no translation key and the French title is used as it stands; a null
// Bulle means the heading gets no tooltip.
struct TColonneStatut
{
    int Largeur;
    const char16_t* Titre;
    const char* TitreFrancais;
    const char* Bulle;
};

// Indexed by column number in the constructor, so the entries must follow the order of the page's
// column constants and number NombreColonnes. Moving one alone would put its title and width over
// another column's values.
const TColonneStatut Colonnes[] = {
    {210, u"SupConstNom", "Nom", nullptr},
    {75, u"SupConstApport1", "Apport", nullptr},
    {70, u"EcrEtatT1Annuel", "T1 annuel", nullptr},
    {50, u"EcrParametreCCCAT2Forfaitaire", "T2 forfaitaire", "T2 forfaitaire"},
    {70, u"EcrEtatT3Annuel", "T3 annuel", nullptr},
    {50, u"SupConstCoeff.2", "Coeff.", nullptr},
    {60, nullptr, "App.h", "Apport hebdomadaire"},
    {60, nullptr, "T1Max/s", "T1 max par semaine"},
    {60, nullptr, "T1Max/c", "T1 max par cycle"},
};

// Gives the field that an edited column writes, and must stay in step with ValeurDeColonne, which
// reads it. The default also catches the name and coefficient columns, so callers have to exclude
// these two first, or the T1 maximum per cycle would be changed instead.
TypeChampStatut ChampDeColonne(int AColonne)
{
    switch (AColonne) {
    case TFicheParametreCCCAStatutsEnseignants::ColQuotite:
        return TypeChampStatut::Quotite;
    case TFicheParametreCCCAStatutsEnseignants::ColT1:
        return TypeChampStatut::T1;
    case TFicheParametreCCCAStatutsEnseignants::ColT2Forfait:
        return TypeChampStatut::T2Forfait;
    case TFicheParametreCCCAStatutsEnseignants::ColT3:
        return TypeChampStatut::T3;
    case TFicheParametreCCCAStatutsEnseignants::ColApportHebdo:
        return TypeChampStatut::QuotiteHebdo;
    case TFicheParametreCCCAStatutsEnseignants::ColT1MaxSemaine:
        return TypeChampStatut::MaxT1ParSemaine;
    default:
        return TypeChampStatut::MaxT1ParCycle;
    }
}

// Holds the same pairing as ChampDeColonne, for reading. The name and coefficient columns would
// fall into the default too; RemplirListe and EditerCellule deal with them before calling.
int32_t ValeurDeColonne(const TypeStatutProfesseur& AStatut, int AColonne)
{
    switch (AColonne) {
    case TFicheParametreCCCAStatutsEnseignants::ColQuotite:
        return AStatut.Quotite;
    case TFicheParametreCCCAStatutsEnseignants::ColT1:
        return AStatut.T1;
    case TFicheParametreCCCAStatutsEnseignants::ColT2Forfait:
        return AStatut.T2Forfait;
    case TFicheParametreCCCAStatutsEnseignants::ColT3:
        return AStatut.T3;
    case TFicheParametreCCCAStatutsEnseignants::ColApportHebdo:
        return AStatut.QuotiteHebdomadaire;
    case TFicheParametreCCCAStatutsEnseignants::ColT1MaxSemaine:
        return AStatut.MaxT1ParSemaine;
    default:
        return AStatut.MaxT1ParCycle;
    }
}

QString MessageSemainesVides()
{
    return QStringLiteral("Le domaine d'application du statut doit contenir au moins une semaine !");
}

} // namespace

// Builds the widgets, fills them, then connects most of the signals. The first fill needs
// FSuiventModule and all the widgets in place, because AppliquerEtatModule goes through them.
TFicheParametreCCCAStatutsEnseignants::TFicheParametreCCCAStatutsEnseignants(QWidget* AProprietaire,
                                                                             IMondeStatutsEnseignants& AMonde)
    : TImplFrameAffichageParametre(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    resize(780, 560);
    auto* disposition = new QVBoxLayout(this);
    auto* entete = new QHBoxLayout();
    AjouterTitrePageParametres(*this, *entete, TexteStatuts(FMonde, u"SupConstCFA", QStringLiteral("CFA")));
    FCheckBoxActiverCFA = new QCheckBox(TexteStatuts(FMonde, u"EcrParametreActiverCFA", QStringLiteral("Activer le module CFA")), this);
    FCheckBoxActiverCFA->setObjectName(QStringLiteral("checkBoxActiverCFA"));
    entete->addWidget(FCheckBoxActiverCFA);
    entete->addStretch(1);
    disposition->addLayout(entete);

    disposition->addWidget(new QLabel(TexteStatuts(FMonde, u"SupConstStatuts_des_enseignants3", QStringLiteral("Statuts des enseignants")),
                                      this));
    FListeStatuts = new QTableWidget(this);
    FListeStatuts->setObjectName(QStringLiteral("ListeStatuts"));
    FListeStatuts->setColumnCount(NombreColonnes);
    FListeStatuts->verticalHeader()->hide();
    // The table's own editors are switched off; a double click goes to EditerCellule instead,
    // which decides whether the cell may change and which entry to open.
    FListeStatuts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FListeStatuts->setSelectionBehavior(QAbstractItemView::SelectRows);
    FListeStatuts->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FListeStatuts->setShowGrid(true);
    QFont gras = FListeStatuts->horizontalHeader()->font();
    gras.setBold(true);
    for (int c = 0; c < NombreColonnes; ++c) {
        const TColonneStatut& colonne = Colonnes[c];
        const QString francais = QString::fromUtf8(colonne.TitreFrancais);
        auto* titreColonne = new QTableWidgetItem(colonne.Titre ? TexteStatuts(FMonde, colonne.Titre, francais) : francais);
        titreColonne->setFont(gras);
        // The narrow T2 column repeats its translated title as a tooltip, so the whole of it can
        // be read; the other columns with a tooltip use the fixed French text.
        if (colonne.Bulle)
            titreColonne->setToolTip(colonne.Titre && c == ColT2Forfait ? titreColonne->text() : QString::fromUtf8(colonne.Bulle));
        FListeStatuts->setHorizontalHeaderItem(c, titreColonne);
        FListeStatuts->setColumnWidth(c, colonne.Largeur);
    }
    auto* supprimer = new QAction(FListeStatuts);
    supprimer->setShortcut(QKeySequence::Delete);
    // Delete acts only while the table itself has the focus. With a wider context, pressing it
    // inside an in-place entry over the table could delete statuses instead of a character.
    supprimer->setShortcutContext(Qt::WidgetShortcut);
    FListeStatuts->addAction(supprimer);
    QObject::connect(supprimer, &QAction::triggered, this, [this] { SupprimerSelection(); });
    disposition->addWidget(FListeStatuts, 1);

    auto* bas = new QGridLayout();
    bas->addWidget(new QLabel(QStringLiteral("Statut par défaut :"), this), 0, 0);
    FComboDefaut = new QComboBox(this);
    FComboDefaut->setObjectName(QStringLiteral("ComboStatutParDefaut"));
    bas->addWidget(FComboDefaut, 0, 1);
    // Only a raw pointer is kept, since the page is the widget's Qt parent and destroys it.
    FDomaineApplication = FairePossede<TSXSkinCustomDomaine>(this).release();
    FDomaineApplication->setObjectName(QStringLiteral("DomaineApplication"));
    FDomaineApplication->setMinimumHeight(40);
    // The program's week-set look, in the skin's light colour.
    AppliquerCouleursDomaine(*FDomaineApplication, CouleurClaireSkinCourant(), nullptr, QString());
    FDomaineApplication->SetPremierJour(FMonde.PremierLundi());
    FDomaineApplication->SetSur1Chiffre(true);
    FDomaineApplication->SetSemainesCalendaires(FMonde.SemainesCalendaires());
    FDomaineApplication->SetLibelle(QString());
    FDomaineApplication->SetCellHint(true);
    // Weeks count from 1. Anything lower gets an empty hint, which also keeps a negative number
    // from being cast to a huge unsigned week.
    FDomaineApplication->SurAccederInfoFantome = [this](TSXSkinCustomDomaine&, int32_t ASemaine) {
        return ASemaine >= 1 ? FMonde.TexteSemaineAvecDates(uint32_t(ASemaine)) : QString();
    };
    bas->addWidget(FDomaineApplication, 1, 0, 1, 4);
    bas->addWidget(new QLabel(QStringLiteral("Nombre de semaines d'un cycle T1 :"), this),
                   2, 0);
    FCycle = new QPushButton(this);
    FCycle->setObjectName(QStringLiteral("PanelSaisieCycleT1CFA"));
    bas->addWidget(FCycle, 2, 1);
    bas->addWidget(new QLabel(TexteStatuts(FMonde, u"EcrParametreCCCAHeuresSup", QStringLiteral("Heures supplémentaires")), this), 3, 0);
    bas->addWidget(new QLabel(TexteStatuts(FMonde, u"EcrParametreCCCAHeuresSupSeuilDeclenchement",
                                       QStringLiteral("Seuils de déclenchement")),
                              this),
                   3, 1);
    // The labels, the object names below, FHeuresSup and both value arrays share one order, that
    // of TypeChampHeuresSup. The loop index is later cast to that type, so a field moved in one
    // place alone would show or save another field's value.
    const std::vector<std::pair<const char16_t*, const char*>> champs{
        {u"EcrParametreCCCAHeuresSupSeuilHSACFA", "Seuil annuel :"},
        {u"EcrParametreCCCAHeuresSupSeuilHSSCFA", "Seuil hebdomadaire :"},
        {u"EcrParametreCCCAHeuresSupMaxHSACFA", "Nombre annuel conseillé :"},
        {u"EcrParametreCCCAHeuresSupMaxHSSCFA", "Maximum hebdomadaire :"},
        {u"EcrParametreCCCAHeuresSupT3MinHSCFA", "T3 d'un temps plein :"},
    };
    const char* noms[] = {"PanelSaisieSeuilHSACFA", "PanelSaisieSeuilHSSCFA", "PanelSaisieMaxHSACFA", "PanelSaisieMaxHSSCFA",
                          "PanelSaisieT3MinHSCFA"};
    for (int i = 0; i < NombreChampsHeuresSup; ++i) {
        bas->addWidget(new QLabel(TexteStatuts(FMonde, champs[size_t(i)].first, QString::fromUtf8(champs[size_t(i)].second)), this),
                       4 + i, 0);
        auto* champ = new QPushButton(this);
        champ->setObjectName(QString::fromLatin1(noms[i]));
        bas->addWidget(champ, 4 + i, 1);
        FHeuresSup.push_back(champ);
        // The index is captured by value, so each button keeps its own rank after the loop ends.
        QObject::connect(champ, &QPushButton::clicked, this, [this, i] { EditerChampEntier(FHeuresSup[size_t(i)], i); });
    }
    disposition->addLayout(bas);

    // Lists what follows the module's activation. The table is included, but AppliquerEtatModule
    // passes over it when enabling, so statuses can still be read when editing is not allowed.
    FSuiventModule = {FListeStatuts, FComboDefaut, FDomaineApplication, FCycle};
    for (QPushButton* champ : FHeuresSup)
        FSuiventModule.push_back(champ);

    FCheckBoxActiverCFA->setChecked(FMonde.ActivationCFA());
    // Does not use EditionAutorisee, which also requires the module to be active: with that test,
    // a module once switched off could not be switched on again from here.
    FCheckBoxActiverCFA->setEnabled(FMonde.AdministrateurProfil() && FMonde.ModificationAutorisee());
    (void)TerminerSaisieDynamique(true);
    AppliquerEtatModule();
    MontrerValeurs();

    // Listens to clicked rather than toggled, because setChecked below would emit toggled and
    // start the handler again.
    QObject::connect(FCheckBoxActiverCFA, &QCheckBox::clicked, this, [this](bool AActive) {
        (void)Verifier(FMonde.ModifierActivationCFA(AActive));
        // Reads the state back from the world, so the box returns to its former position when the
        // change was refused.
        FCheckBoxActiverCFA->setChecked(FMonde.ActivationCFA());
        AppliquerEtatModule();
    });
    // Selection changes made while the table is being filled are ignored, as rows and statuses do
    // not match yet; RemplirListe updates the weeks itself at its end.
    QObject::connect(FListeStatuts, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!FRemplissage)
            MontrerSemainesSelection();
    });
    QObject::connect(FListeStatuts, &QTableWidget::cellDoubleClicked, this,
                     [this](int ALigne, int AColonne) { EditerCellule(ALigne, AColonne); });
    // The activated signal comes only from the user's choice, so RemplirCombo can set the current
    // entry without coming back here. The combo index is a rank in FStatuts, and the refill that
    // follows also undoes a refused choice on screen.
    QObject::connect(FComboDefaut, &QComboBox::activated, this, [this](int AIndex) {
        if (AIndex >= 0 && AIndex < int(FStatuts.size()))
            (void)Verifier(FMonde.DefinirStatutParDefaut(FStatuts[size_t(AIndex)].Ident));
        RemplirListe();
        RemplirCombo();
    });
    // A negative index stands for the T1 cycle, as 0 and above are ranks among the overtime
    // fields.
    QObject::connect(FCycle, &QPushButton::clicked, this, [this] { EditerChampEntier(FCycle, -1); });
    FDomaineApplication->SurPostModificationDomaine = [this](TSXSkinCustomDomaine& AEditeur) {
        AppliquerSemaines(AEditeur.Domaine());
    };
}

TFicheParametreCCCAStatutsEnseignants::~TFicheParametreCCCAStatutsEnseignants() = default;

void TFicheParametreCCCAStatutsEnseignants::Enregistrer(TRegistreClassesCadres& ARegistre, IMondeStatutsEnseignants& AMonde)
{
    // The world is captured by reference, so it must outlive the registry's use of this factory.
    ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [&AMonde](QWidget* AProprietaire) -> QWidget* {
        return TImplFrameAffichage::Construire<TFicheParametreCCCAStatutsEnseignants>(AProprietaire, AMonde);
    });
}

// The one condition for changing statuses and parameters: the world allows modification, the CFA
// module is active and the profile is an administrator's. The Appliquer methods test it again, so
// they also hold when called without an Editer method before them.
bool TFicheParametreCCCAStatutsEnseignants::EditionAutorisee() const
{
    return FMonde.ModificationAutorisee() && FMonde.ActivationCFA() && FMonde.AdministrateurProfil();
}

// The row that creates a status is row 0 and exists only when editing is allowed; -1 matches no
// row.
int TFicheParametreCCCAStatutsEnseignants::LigneCreation() const
{
    return EditionAutorisee() ? 0 : -1;
}

// Follows from the value above: 0 + 1 puts the first status on row 1, and -1 + 1 puts it on row 0
// when there is no creation row.
int TFicheParametreCCCAStatutsEnseignants::PremiereLigneStatut() const
{
    return LigneCreation() + 1;
}

// Tells a failure with its reason on a second line and answers whether the call succeeded. The
// callers here drop the answer, because they refresh the display in both cases.
bool TFicheParametreCCCAStatutsEnseignants::Verifier(const TStatut& AStatut)
{
    if (!AStatut)
        FMonde.Alerter(QStringLiteral("La modification n'a pas été enregistrée.") + QLatin1Char('\n') + AStatut.Message());
    return AStatut.EstSucces();
}

void TFicheParametreCCCAStatutsEnseignants::AppliquerEtatModule()
{
    const bool edition = EditionAutorisee();
    for (QWidget* w : FSuiventModule)
        if (w != FListeStatuts)
            w->setEnabled(edition);
    RemplirListe();
    RemplirCombo();
}

// Turns a row into a status through its rank in FStatuts: with a creation row, row 3 is rank 2,
// and row 0 gives -1 and so null. The pointer is into FStatuts and is lost when RemplirListe
// replaces that list, so the identifier must be used before refreshing.
const TypeStatutProfesseur* TFicheParametreCCCAStatutsEnseignants::StatutDeLigne(int ALigne) const
{
    const int rang = ALigne - PremiereLigneStatut();
    return rang >= 0 && rang < int(FStatuts.size()) ? &FStatuts[size_t(rang)] : nullptr;
}

// Reads the name cell of each row, which is enough since whole rows are selected. The creation row
// is left out because it has no status, and the result follows row order, so its first element is
// the topmost selected status.
std::vector<uint32_t> TFicheParametreCCCAStatutsEnseignants::StatutsSelectionnes() const
{
    std::vector<uint32_t> statuts;
    for (int ligne = 0; ligne < FListeStatuts->rowCount(); ++ligne)
        if (const TypeStatutProfesseur* s = StatutDeLigne(ligne); s && FListeStatuts->item(ligne, ColNom)
                                                                      && FListeStatuts->item(ligne, ColNom)->isSelected())
            statuts.push_back(s->Ident);
    return statuts;
}

void TFicheParametreCCCAStatutsEnseignants::RemplirListe()
{
    // Collected before FStatuts is replaced, because rows are turned into statuses through it.
    // Identifiers are kept rather than row numbers, which may shift when statuses are added or
    // removed.
    const std::vector<uint32_t> selection = StatutsSelectionnes();
    FRemplissage = true;
    FStatuts = FMonde.Statuts();
    const int premiere = PremiereLigneStatut();
    FListeStatuts->clearSelection();
    FListeStatuts->setRowCount(premiere + int(FStatuts.size()));
    const QColor nonEditable(Qt::lightGray);
    if (LigneCreation() >= 0) {
        // Each column gets an empty cell, so the name can be written below and EditerCellule finds
        // an item to place its entry on.
        for (int c = 0; c < NombreColonnes; ++c)
            FListeStatuts->setItem(0, c, new QTableWidgetItem());
        FListeStatuts->item(0, ColNom)->setText(TexteStatuts(FMonde, u"EcrParametreCCCAStatutsEnseignantsCreationStatut",
                                                         QStringLiteral("Créer un statut")));
    }
    for (int i = 0; i < int(FStatuts.size()); ++i) {
        const TypeStatutProfesseur& s = FStatuts[size_t(i)];
        const int ligne = premiere + i;
        const QString nom = s.Nom.EnChaine();
        for (int c = 0; c < NombreColonnes; ++c) {
            auto* cellule = new QTableWidgetItem();
            cellule->setToolTip(nom);
            if (c == ColNom) {
                cellule->setText(nom);
                // The grey background matches the refusal in EditerCellule, which makes the same
                // NomModifiable test.
                if (!FMonde.NomModifiable(s.Ident))
                    cellule->setBackground(nonEditable);
            } else if (c == ColCoeff) {
                cellule->setText(FMonde.TexteCoefficient(s.Ident));
                cellule->setBackground(nonEditable);
            } else {
                cellule->setText(Duree(ValeurDeColonne(s, c)));
                // The value stays editable; red only shows that the weekly contribution does not
                // agree with the rest of the status.
                if (c == ColApportHebdo && ApportHebdomadaireIncoherent(s))
                    cellule->setForeground(QColor(Qt::red));
            }
            FListeStatuts->setItem(ligne, c, cellule);
        }
        if (std::find(selection.begin(), selection.end(), s.Ident) != selection.end())
            FListeStatuts->selectRow(ligne);
    }
    FRemplissage = false;
    // Called once here, since the selection signals were ignored during the fill.
    MontrerSemainesSelection();
}

// Adds the names in the order of FStatuts, so a combo index is also a rank in that list, as the
// handler of the user's choice assumes.
void TFicheParametreCCCAStatutsEnseignants::RemplirCombo()
{
    FComboDefaut->clear();
    for (const TypeStatutProfesseur& s : FStatuts) {
        FComboDefaut->addItem(s.Nom.EnChaine());
        if (s.Defaut)
            FComboDefaut->setCurrentIndex(FComboDefaut->count() - 1);
    }
}

// Shows the weeks of the selected statuses together and greys those that only some of them have.
// With weeks 1 to 10 in one and 5 to 20 in another, the union is 1 to 20, the intersection 5 to
// 10, and the grey weeks are 1 to 4 and 11 to 20.
void TFicheParametreCCCAStatutsEnseignants::MontrerSemainesSelection()
{
    const std::vector<uint32_t> selection = StatutsSelectionnes();
    TypeDomaine reunion;
    // Starts full so that the first selected status sets it; starting empty, the intersection
    // would stay empty.
    TypeDomaine intersection = DomainePlein;
    for (const TypeStatutProfesseur& s : FStatuts)
        if (std::find(selection.begin(), selection.end(), s.Ident) != selection.end()) {
            reunion = TypeDomaine(reunion.Masquee() | s.DomaineApplication.Masquee());
            intersection = intersection & s.DomaineApplication;
        }
    const bool avecSelection = !selection.empty();
    FDomaineApplication->SetSelectionne(avecSelection);
    FDomaineApplication->SetTexteDomaine(QStringLiteral("semaines : "));
    FDomaineApplication->SetDomaine(avecSelection ? reunion : DomaineVide);
    // The mask is full only with a selection and the right to edit; otherwise it is empty.
    FDomaineApplication->SetMaskDomaine(avecSelection && EditionAutorisee() ? DomainePlein : DomaineVide);
    FDomaineApplication->SetDomaineGrise(avecSelection ? TypeDomaine(reunion.Masquee() & ~intersection.Masquee()) : DomaineVide);
}

// Without parameters the fields are left blank, so that nothing is taken for a stored zero.
void TFicheParametreCCCAStatutsEnseignants::MontrerValeurs()
{
    const TParametresStatutProfesseur* p = FMonde.ParametresStatut();
    FCycle->setText(p ? QString::number(p->CycleT1()) : QString());
    const int32_t valeurs[] = {p ? p->SeuilHSA() : 0, p ? p->SeuilHSS() : 0, p ? p->MaxHSA() : 0, p ? p->MaxHSS() : 0,
                               p ? p->T3MinParDefaut() : 0};
    for (int i = 0; i < NombreChampsHeuresSup; ++i)
        FHeuresSup[size_t(i)]->setText(p ? Duree(valeurs[i]) : QString());
}

// Opens the entry that suits the column. On the creation row there is no status, so only its name
// can be typed; the coefficient is never edited here.
void TFicheParametreCCCAStatutsEnseignants::EditerCellule(int ALigne, int AColonne)
{
    if (!EditionAutorisee() || AColonne == ColCoeff)
        return;
    const QRect rect = FListeStatuts->visualItemRect(FListeStatuts->item(ALigne, AColonne));
    const TypeStatutProfesseur* statut = StatutDeLigne(ALigne);
    TypeToucheDeValidation touche{};
    if (AColonne == ColNom) {
        if (statut && !FMonde.NomModifiable(statut->Ident)) {
            FMonde.Alerter(TexteStatuts(FMonde, u"SupEditeModificationImpossible", QStringLiteral("Modification impossible"))
                           + QLatin1Char('\n')
                           + TexteStatuts(FMonde, u"EcrParametreCCCAStatutsEnseignantsNomStatutParDefautNonModifiable",
                                      QStringLiteral("Le nom de ce statut ne peut pas être modifié.")));
            return;
        }
        // The creation row starts from an empty name, and an existing status from its current one.
        QString nom = statut ? statut->Nom.EnChaine() : QString();
        if (SaisirTexte(FListeStatuts->viewport(), rect, 30, true, false, true, nullptr, touche, nom))
            AppliquerNom(ALigne, nom);
        return;
    }
    if (!statut)
        return;
    // Stored in hundredths of an hour but typed in minutes: 1250 hundredths open as 750 minutes,
    // and AppliquerDuree converts back.
    int32_t minutes = TCustomTime::CentihourToMinute(ValeurDeColonne(*statut, AColonne));
    if (SaisirDuree(FListeStatuts->viewport(), rect, true, false, 0, 0, DureeMaxSaisie, minutes))
        AppliquerDuree(ALigne, TypeColonne(AColonne), minutes);
}

// Creates or renames, depending on the row. A blank name is dropped without a message, and a row
// with neither a status nor the creation role is ignored.
void TFicheParametreCCCAStatutsEnseignants::AppliquerNom(int ALigne, const QString& ANom)
{
    const QString nom = ANom.trimmed();
    if (nom.isEmpty() || !EditionAutorisee())
        return;
    const TypeStatutProfesseur* statut = StatutDeLigne(ALigne);
    const bool creation = ALigne == LigneCreation();
    if (!creation && !statut)
        return;
    const uint32_t homonyme = FMonde.StatutDeNom(nom);
    // Zero means that nobody has this name. A status may be given its own name again, for instance
    // with other capitals if the search ignores them, but a creation accepts no namesake. The
    // creation test comes first because statut is null in that case.
    if (homonyme != 0 && (creation || homonyme != statut->Ident)) {
        FMonde.Alerter(TexteStatuts(FMonde, u"SupConstCe_nom_est_déjà_dans_la_liste.10", QStringLiteral("Ce nom est déjà dans la liste.")));
        return;
    }
    if (creation) {
        // The new status takes the quota, T1 and T3 of the selected one.
        const std::vector<uint32_t> selection = StatutsSelectionnes();
        // With several statuses selected, the topmost serves as model; with none, the new status
        // starts with three zeros. The pointer is into FStatuts, so it is used before the refill
        // below.
        const TypeStatutProfesseur* modele = nullptr;
        for (const TypeStatutProfesseur& s : FStatuts)
            if (!selection.empty() && s.Ident == selection.front())
                modele = &s;
        (void)Verifier(FMonde.CreerStatut(nom, modele ? modele->Quotite : 0, modele ? modele->T1 : 0, modele ? modele->T3 : 0));
    } else {
        (void)Verifier(FMonde.ModifierNomStatut(statut->Ident, nom));
    }
    RemplirListe();
    RemplirCombo();
}

void TFicheParametreCCCAStatutsEnseignants::AppliquerDuree(int ALigne, TypeColonne AColonne, int32_t AMinutes)
{
    const TypeStatutProfesseur* statut = StatutDeLigne(ALigne);
    // The name and coefficient columns are turned away here because ChampDeColonne would answer
    // the T1 maximum per cycle for them.
    if (!statut || !EditionAutorisee() || AColonne == ColNom || AColonne == ColCoeff)
        return;
    (void)Verifier(FMonde.ModifierChampStatut(statut->Ident, ChampDeColonne(AColonne), TCustomTime::MinuteToCentihour(AMinutes)));
    // The combo shows only names, so a changed duration needs the table alone.
    RemplirListe();
}

// Applies the edited weeks to all the selected statuses as weeks to add and weeks to remove,
// rather than as one set, so that statuses with different weeks keep their differences.
void TFicheParametreCCCAStatutsEnseignants::AppliquerSemaines(const TypeDomaine& ASemaines)
{
    const std::vector<uint32_t> selection = StatutsSelectionnes();
    if (selection.empty() || !EditionAutorisee())
        return;
    // An empty set is refused, and the editor is put back to the weeks the statuses still have.
    if (ASemaines.EstVide()) {
        FMonde.Alerter(MessageSemainesVides());
        MontrerSemainesSelection();
        return;
    }
    // Weeks still grey are neither added nor removed. With grey weeks 1 to 4 and 11 to 20, an edit
    // that leaves 1 to 6 and 8 to 21 adds 5, 6, 8 to 10 and 21, and removes 7 and everything from
    // 22 on; each status keeps its own state for the grey ones.
    const TypeDomaine grise = FDomaineApplication->DomaineGrise();
    const TypeDomaine ajouter(ASemaines.Masquee() & ~grise.Masquee());
    // The complement is limited to the domain's own mask, so no bit outside it is set.
    const TypeDomaine enlever(TypeDomaine::Masque & ~ASemaines.Masquee());
    (void)Verifier(FMonde.ModifierDomainesStatuts(selection, ajouter, enlever));
    RemplirListe();
}

void TFicheParametreCCCAStatutsEnseignants::AppliquerCycle(int32_t ASemaines)
{
    // The same 0 to 52 range as the entry, checked again for a call that does not come from it.
    // Zero is accepted.
    if (!EditionAutorisee() || ASemaines < 0 || ASemaines > 52)
        return;
    (void)Verifier(StatutDeAppel(MsgEchecSansRaison(), [&] {
        // A missing service becomes a failure that Verifier tells, like a refused change; reaching
        // the end of the call counts as success.
        IPtr<IServiceParametresStatutProfesseur> service = FMonde.ServiceParametresStatut();
        if (!service)
            return TStatut::Echec(QStringLiteral("Aucune base n'est ouverte."));
        service->ModifierCycleT1(ASemaines);
        return TStatut::Succes();
    }));
    // Runs after a failure too, which puts the stored value back in the field.
    MontrerValeurs();
}

void TFicheParametreCCCAStatutsEnseignants::AppliquerHeuresSup(TypeChampHeuresSup AChamp, int32_t AMinutes)
{
    if (!EditionAutorisee())
        return;
    // Converted once, as all five fields are stored in hundredths of an hour: 90 minutes become
    // 150.
    const int32_t centiemes = TCustomTime::MinuteToCentihour(AMinutes);
    (void)Verifier(StatutDeAppel(MsgEchecSansRaison(), [&] {
        IPtr<IServiceParametresStatutProfesseur> service = FMonde.ServiceParametresStatut();
        if (!service)
            return TStatut::Echec(QStringLiteral("Aucune base n'est ouverte."));
        switch (AChamp) {
        case SeuilHSA:
            service->ModifierSeuilHSA(centiemes);
            break;
        case SeuilHSS:
            service->ModifierSeuilHSS(centiemes);
            break;
        case MaxHSA:
            service->ModifierMaxHSA(centiemes);
            break;
        case MaxHSS:
            service->ModifierMaxHSS(centiemes);
            break;
        // The default is the full-time T3, the last of the five fields, so a field added to the
        // type needs its own case or it would overwrite this one.
        default:
            service->ModifierT3MinParDefaut(centiemes);
            break;
        }
        return TStatut::Succes();
    }));
    MontrerValeurs();
}

// Serves the cycle button with a negative index and the overtime buttons with their rank. Nothing
// opens when the parameters are missing, since there would be no value to start from.
void TFicheParametreCCCAStatutsEnseignants::EditerChampEntier(QPushButton* AChamp, int AIndex)
{
    const TParametresStatutProfesseur* p = FMonde.ParametresStatut();
    if (!p || !EditionAutorisee())
        return;
    TypeToucheDeValidation touche{};
    if (AIndex < 0) {
        // The entry works on a local copy, so a cancelled one changes nothing.
        int32_t semaines = p->CycleT1();
        if (SaisirEntier(AChamp->parentWidget(), AChamp->geometry(), false, 0, 52, true, true, nullptr, touche, semaines, false,
                         TexteStatuts(FMonde, u"EcrEtatNBSemainesInferieureEgal", QStringLiteral("Le nombre de semaines doit être compris entre 0 et 52."))))
            AppliquerCycle(semaines);
        return;
    }
    // Same order as in MontrerValeurs, so the entry opens on the value its button shows; rank 1,
    // for example, is the weekly threshold SeuilHSS.
    const int32_t valeurs[] = {p->SeuilHSA(), p->SeuilHSS(), p->MaxHSA(), p->MaxHSS(), p->T3MinParDefaut()};
    int32_t minutes = TCustomTime::CentihourToMinute(valeurs[AIndex]);
    if (SaisirDuree(AChamp->parentWidget(), AChamp->geometry(), true, false, 0, 0, DureeMaxSaisie, minutes))
        AppliquerHeuresSup(TypeChampHeuresSup(AIndex), minutes);
}

void TFicheParametreCCCAStatutsEnseignants::SupprimerSelection()
{
    const std::vector<uint32_t> selection = StatutsSelectionnes();
    if (selection.empty() || !EditionAutorisee())
        return;
    // The world both asks and deletes; when the user declines, the table and its selection stay as
    // they are.
    if (FMonde.SupprimerStatutsAvecConfirmation(selection)) {
        // Cleared before the refill, so RemplirListe does not carry over the identifiers of
        // statuses that have just been deleted.
        FListeStatuts->clearSelection();
        RemplirListe();
        RemplirCombo();
    }
}

} // namespace orv

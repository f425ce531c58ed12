/*
 * Runs the window that lists published timetable pages by kind (teachers, classes, rooms) and lets
 * the user update, delete or open them. Construire creates the controls once; Preparer must run
 * before each showing, as it restores the filters and tab and loads the files. FSupervision holds
 * the files and the displayed lines, and the list only shows them by row number, so the selection
 * is saved by file name around a refill. Commands go through Executer, which reports errors and
 * then reloads the current kind.
 */
#include "screens/pagesweb/FicheHTML.h"

#include "screens/pagesweb/MondeEcransPagesWeb.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/TypesListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/socle/Canevas.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/RepertoirePublication.h"
#include "runtime/application/ProceduresAttente.h"
#include "runtime/application/Progression.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QLabel>
#include <QStyle>
#include <QUrl>

#include <algorithm>
#include <exception>

namespace orv {

namespace {

using G = TypeGenreRessource;

// The order is that of the tabs: the tab index picks the kind here, and Preparer makes the reverse
// choice by hand (class 1, room 2, otherwise 0). Change them together.
constexpr std::array<G, 3> GenresOnglets = {G::Professeur, G::Classe, G::Salle};
// Canvas colours keep red in the lowest byte, so 0x000000FF is red and not blue.
constexpr int32_t Rouge = 0x000000FF;
constexpr int32_t Noir = 0x00000000;

TSXbsSkinButton* Bouton(QWidget* AParent, const char* ANom, const QString& ACaption, const QRect& AGeometrie)
{
    auto* b = Controle<TSXbsSkinButton>(AParent, ANom, AGeometrie);
    b->SetCaption(ACaption);
    return b;
}

QLabel* Libelle(QWidget* AParent, const char* ANom, const QString& ATexte, const QRect& AGeometrie)
{
    auto* l = new QLabel(ATexte, AParent);
    l->setObjectName(QString::fromLatin1(ANom));
    l->setGeometry(AGeometrie);
    return l;
}

// The names of the files are HTML-encoded for the pages; the list shows them as typed.
QString NomAffiche(const QString& ANomHTML)
{
    QString n = ANomHTML;
    n.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    n.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    n.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    // The ampersand comes last so that nothing is decoded twice: "&amp;lt;" becomes "&lt;", the
    // text as typed, whereas decoding it first would end in "<".
    n.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return n;
}

} // namespace

TFicheHTML::TFicheHTML(IMondeEcransPagesWeb& AMonde, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FMonde(AMonde), FSupervision(AMonde)
{
    setObjectName(QStringLiteral("FicheHTML"));
    SetCaption(TxtOuDefaut(u"EcrWebTitre", QStringLiteral("Supervision des pages Web")));
    SetFermer(true);
    // Closing only hides the window; the object and its controls stay for the next showing.
    OnBoutonFermerTitreClick = [this] { hide(); };
    Construire();
}

TFicheHTML::~TFicheHTML() = default;

void TFicheHTML::Construire()
{
    QWidget* client = Client();
    Panel1 = Controle<QWidget>(client, "Panel1", QRect(8, 4, 560, 84));
    Libelle(Panel1, "Panel4",
            TxtOuDefaut(u"EcrWebRecapitulatifOZMModifies", QStringLiteral("Récapitulatif des emplois du temps modifiés")),
            QRect(0, 0, 560, 18))
        ->setStyleSheet(QStringLiteral("font-weight: bold"));
    // Creates a caption and its counter on one line and returns the counter alone, since only that
    // label changes later.
    const auto compte = [this](const char* ANom, const char16_t* ACle, const QString& ADefaut, int AY, const char* ANomCompte) {
        Libelle(Panel1, ANom, TxtOuDefaut(ACle, ADefaut) + QStringLiteral(" :"), QRect(8, AY, 120, 18));
        return Libelle(Panel1, ANomCompte, QStringLiteral("0"), QRect(130, AY, 50, 18));
    };
    LabelEnseignantModifies = compte("Label1", u"SupConstEnseignants1", QStringLiteral("Enseignants"), 20, "LabelEnseigantModifies");
    LabelClasseModifies = compte("Label3", u"SupConstDiplomes2", QStringLiteral("Diplômes"), 40, "LabelClasseModifies");
    LabelSalleModifies = compte("Label5", u"SupConstSalles1", QStringLiteral("Salles"), 60, "LabelSalleModifies");
    BtnButtonToutRegenerer = Bouton(Panel1, "BtnButtonToutRegenerer",
                                    TxtOuDefaut(u"EcrWebMettreAjourTousLesOZMModifies",
                                                QStringLiteral("Mettre à jour tous les emplois du temps modifiés")),
                                    QRect(220, 36, 330, 26));
    BtnButtonToutRegenerer->OnClick = [this] { ToutRegenerer(); };

    PageControl = Controle<TSXbsSkinPageControl>(client, "PageControl", QRect(8, 92, 560, 370));
    const std::array<const char*, 3> noms = {"OngletEnseignants", "OngletDiplomes", "OngletSalles"};
    const std::array<QString, 3> titres = {TxtOuDefaut(u"SupConstEnseignants1", QStringLiteral("Enseignants")),
                                           TxtOuDefaut(u"SupConstDiplomes2", QStringLiteral("Diplômes")),
                                           TxtOuDefaut(u"SupConstSalles1", QStringLiteral("Salles"))};
    for (size_t i = 0; i < FOnglets.size(); ++i) {
        // The tab control becomes the parent of the page in addTab, which is why ownership is
        // released here and the array keeps plain pointers.
        FOnglets[i] = FairePossede<QWidget>().release();
        FOnglets[i]->setObjectName(QString::fromLatin1(noms[i]));
        PageControl->addTab(FOnglets[i], titres[i]);
    }
    // There is one panel for the three tabs. It starts in the first, and ChangerOnglet moves it to
    // whichever tab is shown, so its list and buttons exist only once.
    PanelRessource = Controle<QWidget>(FOnglets[0], "PanelRessource", QRect(4, 4, 548, 336));
    Libelle(PanelRessource, "Panel3", TxtOuDefaut(u"EcrWebOZMGeneres", QStringLiteral("Emplois du temps publiés")),
            QRect(0, 0, 200, 20))
        ->setStyleSheet(QStringLiteral("font-weight: bold"));
    CheckBoxModifies = Controle<TSXSkinCheckBox>(PanelRessource, "CheckBoxModifies", QRect(210, 0, 160, 20));
    CheckBoxAjour = Controle<TSXSkinCheckBox>(PanelRessource, "CheckBoxAjour", QRect(380, 0, 160, 20));
    CheckBoxModifies->OnClick = [this](TSXCustomCBRB&) { FiltreClique(*CheckBoxModifies); };
    CheckBoxAjour->OnClick = [this](TSXCustomCBRB&) { FiltreClique(*CheckBoxAjour); };

    FListe = Controle<TSXSkinListe>(PanelRessource, "Liste", QRect(0, 24, 548, 274));
    TOzMStringList* grille = FListe->Liste();
    grille->SetOzMOptions(AvecMultiSelec | AvecSuppression);
    grille->SetFixedCols(0);
    // Row 0 is the title, so list row r shows line r - 1 of FSupervision.Lignes(). The code below
    // relies on this offset.
    FListe->SetFixedRows(1);
    FListe->SetDefaultRowHeight(19);
    FListe->SetNombreTris(2);
    FListe->DefinirLibelleTri(1, TxtOuDefaut(u"SupConstTri_13", QStringLiteral("1")));
    FListe->DefinirLibelleTri(2, TxtOuDefaut(u"SupConstTri_23", QStringLiteral("2")));
    FListe->SurSelection = [this](TSXSkinListe*) { SelectionChangee(); };
    FListe->SurTrierColonnes = [this](TSXSkinListe*, uint8_t) {
        // Sorting moves the lines to other rows, so the selection has to be noted before the
        // refill and found again after it.
        MemoriserSelection();
        RemplirListe();
        RestaurerSelection();
    };
    FListe->SurSuppression = [this](TSXSkinListe*) { SupprimerSelection(); };
    FListe->OnKeyDown = [this](TSXSkinListe*, int& AKey, Qt::KeyboardModifiers AModificateurs) {
        if (AKey == Qt::Key_A && (AModificateurs & Qt::ControlModifier)) {
            // Selects the lines that pass the current filters, rows 1 to the number of lines,
            // leaving the title row out.
            for (int32_t r = 1; r <= int32_t(FSupervision.Lignes().size()); ++r)
                FListe->AjouterSelection(uint32_t(r));
            FListe->Liste()->update();
            SelectionChangee();
            // A zero key marks the keystroke as handled.
            AKey = 0;
        }
    };
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString&, int32_t&) {
        // The title row has no file, so it gets an empty hint.
        const TypeFichierWeb* f = FichierDeLigne(ALigne);
        return f ? NomAffiche(f->NomHTML) : QString();
    };

    const int yBoutons = 304;
    BtnSupprimerSelection = Bouton(PanelRessource, "BtnSupprimerSelection", TxtOuDefaut(u"EcrWebSupprimer", QStringLiteral("Supprimer")),
                                   QRect(0, yBoutons, 120, 26));
    BtnSupprimerSelection->OnClick = [this] { SupprimerSelection(); };
    BtnGenererSelection = Bouton(PanelRessource, "BtnGenererSelection",
                                 TxtOuDefaut(u"EcrWebRegenerer", QStringLiteral("Mettre à jour la sélection")),
                                 QRect(130, yBoutons, 180, 26));
    BtnGenererSelection->OnClick = [this] { RegenererSelection(); };
    BtnVisualiser = Bouton(PanelRessource, "BtnVisualiser", TxtOuDefaut(u"EcrWebVisualiser", QStringLiteral("Visualiser")),
                           QRect(320, yBoutons, 120, 26));
    BtnVisualiser->OnClick = [this] { Visualiser(); };

    BtnFermer = Bouton(client, "Fermer", TxtOuDefaut(u"SupConstFermer1", QStringLiteral("Fermer")), QRect(478, 468, 90, 26));
    BtnFermer->OnClick = [this] { hide(); };
    Client()->setMinimumSize(576, 500);
    AjusterALaTailleDuClient();
    // Connected last on purpose: QTabWidget emits currentChanged when its first page is added, and
    // ChangerOnglet would then run before the panel and the list exist.
    QObject::connect(PageControl, &QTabWidget::currentChanged, this, [this](int) { ChangerOnglet(); });
}

// Brings the window up to date for a new showing. It can be called repeatedly, because positions
// are computed from fixed values and not from the current ones.
void TFicheHTML::Preparer()
{
    const bool suivi = FMonde.SuiviModifications();
    Panel1->setVisible(suivi);
    CheckBoxModifies->setVisible(suivi);
    CheckBoxAjour->setVisible(suivi);
    // Without tracking the summary's room goes.
    const int decalage = suivi ? 0 : Panel1->height() + 7;
    PageControl->move(PageControl->x(), 92 - decalage);
    BtnFermer->move(BtnFermer->x(), 468 - decalage);
    Client()->setMinimumSize(576, 500 - decalage);
    AjusterALaTailleDuClient();
    DefinirColonnes();
    CheckBoxModifies->InitialiserChecked(FMonde.AfficherModifiees());
    // If neither filter was saved as on, the up-to-date pages are shown, which keeps the rule that
    // at least one box is ticked.
    CheckBoxAjour->InitialiserChecked(FMonde.AfficherAJour() || !FMonde.AfficherModifiees());
    // Needs the two boxes set just above, since it reads them; it also writes the resulting
    // filters back to the settings.
    LireContenuListe();
    CompterFichiersModifies();
    const G dernier = FMonde.GenreDernierAffiche();
    const int onglet = dernier == G::Classe ? 1 : dernier == G::Salle ? 2 : 0;
    // Forces a reload even if the kind is the one loaded last time, as the files may have changed
    // while the window was hidden. It has to be cleared before the tab changes, because the signal
    // runs ChangerOnglet at once.
    FGenreCharge = false;
    // Setting the index a tab control already has emits no signal, so in that case the loading is
    // started by hand.
    if (PageControl->currentIndex() == onglet)
        ChangerOnglet();
    else
        PageControl->setCurrentIndex(onglet);
}

void TFicheHTML::AfficherOnglet(int AIndex)
{
    PageControl->setCurrentIndex(AIndex);
}

// Rebuilds the columns from nothing, because the title of the name column depends on the current
// tab. The tab must therefore be the right one before the call.
void TFicheHTML::DefinirColonnes()
{
    (void)FListe->SupprimerColonnes(false);
    const bool professeurs = PageControl->currentIndex() <= 0;
    struct TColonne
    {
        const char* Nom;
        int32_t Largeur;
        QString Titre;
    };
    // The last column has no title and no text; it is as wide as the style's scroll bar and keeps
    // the dates clear of it.
    const int ascenseur = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const std::array<TColonne, 5> colonnes = {
        TColonne{ColonneInfos, 120, TxtOuDefaut(u"EcrWebCreation", QStringLiteral("Publié le"))},
        TColonne{ColonneNom, 211,
                 professeurs ? TxtOuDefaut(u"SupConstNomProf", QStringLiteral("Nom de l'enseignant"))
                             : TxtOuDefaut(u"SupConstNom", QStringLiteral("Nom"))},
        TColonne{ColonneDateD, 70, TxtOuDefaut(u"SupConstDuDate", QStringLiteral("du"))},
        TColonne{ColonneDateF, 70, TxtOuDefaut(u"SupConstAu1", QStringLiteral("Au"))},
        TColonne{"5", ascenseur, QString()}};
    for (const TColonne& c : colonnes) {
        auto colonne = FairePossede<TInfoColonneCallbacks>(QString::fromLatin1(c.Nom), c.Largeur);
        const QString nom = QString::fromLatin1(c.Nom);
        // The name and title are copied into the callbacks, which run at paint time, long after
        // the local array is gone.
        const QString titre = c.Titre;
        colonne->ProcedureDrawCellTitre = [titre](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
            TCanevas& canevas = *L->Canevas();
            QFont gras = canevas.Police;
            gras.setBold(true);
            canevas.Police = gras;
            canevas.CouleurPolice = Noir;
            canevas.DessinerTexte(ARect.adjusted(3, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE, titre);
        };
        colonne->ProcedureDrawCell = [this, nom](TOzMStringList*, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) {
            Dessiner(nom, ARow, ARect, AEtat & EtatCelluleSelectionnee);
        };
        FListe->AjouterColonne(std::move(colonne));
    }
    // Defaults apply only where no sort column is set, so a sort chosen by the user survives the
    // rebuild at a tab change. The first default is the publication date, the second the name.
    if (FListe->NomColonneTri(1).isEmpty())
        FListe->DefinirColonneTri(1, QString::fromLatin1(ColonneInfos));
    if (FListe->NomColonneTri(2).isEmpty())
        FListe->DefinirColonneTri(2, QString::fromLatin1(ColonneNom));
}

void TFicheHTML::Dessiner(const QString& AColonne, int32_t ARow, QRect& ARect, bool)
{
    const TypeFichierWeb* f = FichierDeLigne(ARow);
    TCanevas* canevas = FListe->Liste()->Canevas();
    // Rows without a file, such as the title, and the filler column are left unpainted.
    if (!f || !canevas || AColonne == QLatin1String("5"))
        return;
    QString texte;
    if (AColonne == QLatin1String(ColonneInfos))
        texte = QLocale(QLocale::French).toString(f->HeureMAJ, QStringLiteral("dd/MM/yyyy HH:mm"));
    else if (AColonne == QLatin1String(ColonneNom))
        texte = NomAffiche(f->NomHTML);
    else if (AColonne == QLatin1String(ColonneDateD))
        texte = FMonde.DateDebut(*f);
    else if (AColonne == QLatin1String(ColonneDateF))
        texte = FMonde.DateFin(*f);
    // The colour depends on the file, so it is set for each cell; otherwise the previous cell's
    // colour would remain.
    canevas->CouleurPolice = f->EnRouge ? Rouge : Noir;
    canevas->DessinerTexte(ARect.adjusted(3, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE, texte);
}

// Maps a list row to its file, or null outside the data. With 3 lines, row 1 gives the first, row
// 3 the last, and rows 0 and 4 give null. Callers must test the result.
const TypeFichierWeb* TFicheHTML::FichierDeLigne(int32_t ARow) const
{
    const int32_t rang = ARow - 1;
    const auto& lignes = FSupervision.Lignes();
    return rang >= 0 && size_t(rang) < lignes.size() ? lignes[size_t(rang)] : nullptr;
}

void TFicheHTML::ChangerOnglet()
{
    // The index is -1 when there is no current tab, which would be out of range for the arrays.
    const int index = std::max(0, PageControl->currentIndex());
    if (PanelRessource->parentWidget() != FOnglets[size_t(index)]) {
        PanelRessource->setParent(FOnglets[size_t(index)]);
        // Qt hides a widget when its parent changes, so the panel has to be shown again.
        PanelRessource->show();
    }
    const G genre = GenresOnglets[size_t(index)];
    // Coming back to the kind already loaded keeps the list and its selection; only a different
    // kind, or the flag cleared by Preparer, causes a reload.
    if (!FGenreCharge || genre != FSupervision.Genre()) {
        FGenreCharge = true;
        DefinirColonnes();
        // Makes the new kind current first, since ChargerGenreCourant takes its kind from
        // FSupervision.Genre().
        FSupervision.ChargerGenre(genre);
        ChargerGenreCourant();
    }
}

// Reloads the files of the current kind and resets what depended on the old ones. It runs after a
// tab change and after each command, and the selection does not survive it.
void TFicheHTML::ChargerGenreCourant()
{
    FSupervision.ChargerGenre(FSupervision.Genre());
    CompterFichiersModifies();
    // Selected rows are positions in the old lines and would point at other files after the
    // refill, so both the list's selection and the remembered names are dropped.
    FListe->DeselectionnerLignes();
    FSelection.clear();
    RemplirListe();
    BtnSupprimerSelection->setEnabled(false);
    BtnGenererSelection->setEnabled(false);
    // Depends on the files of the kind and not on the displayed lines: the button stays usable
    // when the filters hide every row.
    BtnVisualiser->setEnabled(!FSupervision.Fichiers().Articles().empty());
}

void TFicheHTML::CompterFichiersModifies()
{
    FSupervision.CompterFichiersModifies();
    // The three counts follow the order of the tabs: teachers, classes, rooms. One modified file
    // in any of them is enough to enable the button.
    const auto& n = FSupervision.NombresModifies();
    LabelEnseignantModifies->setText(QString::number(n[0]));
    LabelClasseModifies->setText(QString::number(n[1]));
    LabelSalleModifies->setText(QString::number(n[2]));
    BtnButtonToutRegenerer->setEnabled(n[0] + n[1] + n[2] > 0);
}

void TFicheHTML::LireContenuListe()
{
    FContenuListe.Modifies = CheckBoxModifies->Checked();
    FContenuListe.AJour = CheckBoxAjour->Checked();
    FMonde.SetAfficherPages(FContenuListe.Modifies, FContenuListe.AJour);
}

void TFicheHTML::FiltreClique(TSXSkinCheckBox& ACase)
{
    MemoriserSelection();
    // One of the two stays ticked.
    if (!CheckBoxModifies->Checked() && !CheckBoxAjour->Checked())
        (&ACase == CheckBoxModifies ? CheckBoxAjour : CheckBoxModifies)->InitialiserChecked(true);
    LireContenuListe();
    RemplirListe();
    RestaurerSelection();
}

// Recomputes the lines from the filters and the two sort columns, then sets the captions and the
// row count. It does not adjust the selection; callers either save and restore it around the call
// or clear it first.
void TFicheHTML::RemplirListe()
{
    FSupervision.RemplirLignes(FContenuListe, FListe->NomColonneTri(1), FListe->NomColonneTri(2));
    CheckBoxModifies->SetCaption(TxtOuDefaut(u"EcrWebModifies", QStringLiteral("Modifiés")) + QStringLiteral(" (") +
                                 QString::number(FSupervision.NombreModifiesGenre()) + QStringLiteral(")"));
    CheckBoxAjour->SetCaption(TxtOuDefaut(u"EcrWebAJour", QStringLiteral("À jour")) + QStringLiteral(" (") +
                              QString::number(FSupervision.NombreAJourGenre()) + QStringLiteral(")"));
    FListe->InitialiserNombreLignes(int32_t(FSupervision.Lignes().size()), 0);
    FListe->Liste()->update();
}

// Returns the selected lines as indexes from 0 in list order, whatever the order of selection:
// rows 5 and 2 give 1 and 4. The list counts both selections and rows from 1, hence the loop
// bounds and the - 1. Rows outside the current lines are dropped.
std::vector<int32_t> TFicheHTML::LignesSelectionnees() const
{
    std::vector<int32_t> lignes;
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i) {
        const int32_t rang = int32_t(FListe->LigneSelectionnee(i)) - 1;
        if (rang >= 0 && size_t(rang) < FSupervision.Lignes().size())
            lignes.push_back(rang);
    }
    std::sort(lignes.begin(), lignes.end());
    return lignes;
}

// Must run before the lines are refilled, since it resolves row numbers against the current ones.
// File names are kept because they stay the same when sorting or filtering moves a line.
void TFicheHTML::MemoriserSelection()
{
    FSelection.clear();
    for (const int32_t r : LignesSelectionnees())
        FSelection.push_back(FSupervision.Lignes()[size_t(r)]->NomFichier);
}

void TFicheHTML::RestaurerSelection()
{
    FListe->DeselectionnerLignes();
    const auto& lignes = FSupervision.Lignes();
    // A remembered file that the filters now hide is simply not selected. The next
    // MemoriserSelection then forgets it, so showing it again does not select it again.
    for (size_t i = 0; i < lignes.size(); ++i)
        if (std::find(FSelection.begin(), FSelection.end(), lignes[i]->NomFichier) != FSelection.end())
            FListe->AjouterSelection(uint32_t(i + 1));
    FListe->Liste()->update();
    // Refreshes the buttons explicitly, as the restored selection may be empty where the earlier
    // one was not.
    SelectionChangee();
}

void TFicheHTML::SelectionChangee()
{
    const bool selection = !LignesSelectionnees().empty();
    BtnSupprimerSelection->setEnabled(selection);
    BtnGenererSelection->setEnabled(selection);
}

// Runs the command synchronously, so callers may capture their locals by reference.
void TFicheHTML::Executer(const std::function<void()>& ACommande)
{
    // A file that cannot be read or written stops the command with the reason, the user's
    // interruption without one; what was done before stays, and the list shows it.
    try {
        ACommande();
    } catch (const EExceptionImpressionInterruption&) {
    } catch (const std::exception& e) {
        FMonde.Message(QString::fromUtf8(e.what()), TxtOuDefaut(u"EcrWebTitre", QStringLiteral("Supervision des pages Web")));
    }
    // Reached after success, interruption or a reported error. It rebuilds the lines, so line
    // indexes taken before the command must not be used after it.
    ChargerGenreCourant();
}

// Regenerates the files behind a waiting box. It has to be called from within Executer, because an
// interruption leaves it as an exception that is caught there.
void TFicheHTML::RegenererAvecAttente(const std::vector<TFichierARegenerer>& AFichiers)
{
    if (AFichiers.empty())
        return;
    ExecuterAvecProgression([&](IProgression* AProgression) {
        // The progress object can be null; the work is then done without display and without a way
        // to interrupt it.
        if (AProgression) {
            AProgression->SetOptions(SXPOAvecInterruption);
            AProgression->SetChangeTitre(TxtOuDefaut(u"EcrWebMiseAJourPageHTML", QStringLiteral("Mise à jour des pages Web")));
            AProgression->SetValeurMax(uint32_t(AFichiers.size()));
        }
        (void)FSupervision.Regenerer(AFichiers, [AProgression] {
            if (!AProgression)
                return;
            // Throwing is what stops the loop inside Regenerer from this callback. Files finished
            // before that point stay regenerated.
            if (AProgression->Interruption())
                throw EExceptionImpressionInterruption(
                    TxtOuDefaut(u"SupImpressionInterruptionUtilisateur", QStringLiteral("Interruption impression utilisateur")));
            AProgression->Progresser(1);
            // Lets the waiting box repaint and receive the user's click; the interruption is then
            // noticed at the next call of this callback.
            QCoreApplication::processEvents();
        });
    });
}

void TFicheHTML::ToutRegenerer()
{
    Executer([this] {
        // When the conversion returns true, the regeneration is skipped. The list of files is
        // built only after that answer.
        if (!FMonde.ConvertirPagesObsoletes())
            RegenererAvecAttente(FSupervision.FichiersARegenererModifies());
    });
}

void TFicheHTML::RegenererSelection()
{
    // Taken before Executer, whose final reload clears the selection.
    const std::vector<int32_t> lignes = LignesSelectionnees();
    if (lignes.empty())
        return;
    Executer([this, &lignes] {
        if (!FMonde.ConvertirPagesObsoletes())
            RegenererAvecAttente(FSupervision.FichiersARegenererSelection(lignes));
    });
}

void TFicheHTML::SupprimerSelection()
{
    const std::vector<int32_t> lignes = LignesSelectionnees();
    // The list's own delete command arrives here without passing by the button, so its disabled
    // state does not rule out an empty selection.
    if (lignes.empty())
        return;
    const QString question =
        TxtOuDefaut(u"EcrWebVoulezVousVraimentSupprimer", QStringLiteral("Voulez-vous vraiment supprimer")) + QLatin1Char(' ') +
        (lignes.size() == 1 ? TxtOuDefaut(u"EcrWebFichierSélectionné", QStringLiteral("l'emploi du temps sélectionné ?"))
                            : TxtOuDefaut(u"EcrWebFichiersSélectionnés", QStringLiteral("les emplois du temps sélectionnés ?")));
    if (!FMonde.Confirmer(question))
        return;
    Executer([this, &lignes] {
        ExecuterAvecProgression([&](IProgression* AProgression) {
            if (AProgression) {
                AProgression->SetChangeTitre(TxtOuDefaut(u"EcrWebMiseAJourPageHTML", QStringLiteral("Mise à jour des pages Web")));
                AProgression->SetValeurMax(uint32_t(lignes.size()));
            }
            // Unlike regeneration, the deletion is not given the interruption option: its callback
            // only advances the bar.
            FSupervision.SupprimerLignes(lignes, [AProgression] {
                if (AProgression)
                    AProgression->Progresser(1);
            });
        });
    });
}

// Opens the root page of the current kind, whose name is made of the kind's directory name, a dot
// and the root extension. The selected rows play no part in it.
void TFicheHTML::Visualiser()
{
    const TRepertoirePublication& repertoire = FMonde.Repertoire();
    const QString page = repertoire.Fichier(RepertoireGenre(FSupervision.Genre()) + QLatin1Char('.') + repertoire.ExtensionRacine());
    // On failure the message shows the path with the platform's separators, so that the user can
    // find the file by hand.
    if (!FMonde.OuvrirPage(QUrl::fromLocalFile(page)))
        FMonde.Message(TxtOuDefaut(u"EcrWebNavigateurIntrouvable", QStringLiteral("La page \"%1\" n'a pas pu être ouverte."))
                           .arg(QDir::toNativeSeparators(page)),
                       QString());
}

} // namespace orv

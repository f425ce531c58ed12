/*
 * Runs the modal window in which the lines of a cursus are edited, then has the courses created
 * from them. AfficherCreationCoursDuCursus builds the form and calls Preparer, which defines the
 * columns and builds the lines; Executer follows only if there is something to list. The values
 * live in FLignes, and the grid's callbacks read them at each paint. Cell clicks, pencils, the
 * week editor and the menu all change those lines, then repaint or bring the week editor back in
 * line with the selection. Dialogs, messages and the consultation right go through FMonde.
 */
#include "screens/cursus/creation/EcrLstCreationCoursDuCursus.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/Canevas.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/protection/TextesModelesCours.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "presentation/panneaux/ParametrageDomaines.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/creation/CreationCoursDuCursus.h"
#include "screens/cursus/creation/LignesCreationCoursDuCursus.h"
#include "screens/cursus/creation/MondeCreationCoursDuCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/CustomTime.h"

#include <QCloseEvent>
#include <QMap>

#include <algorithm>

namespace orv {

namespace {

// The form's client area and the list's rows.
constexpr int LargeurFiche = 849;
constexpr int HauteurFiche = 548;
constexpr int HauteurLigne = 17;
// Data line i, counted from 0, stands in grid row i + 3; the drawing, the click test and the
// in-place input all use this shift.
constexpr int LignesFixes = 3;
constexpr int HauteurPanelOption = 90;
constexpr int HauteurPanelBouton = 40;
constexpr int TailleCrayon = 20;
// Colours (0x00BBGGRR).
constexpr int32_t KBlanc = 0x00FFFFFF;
constexpr int32_t KNoir = 0x00000000;
constexpr int32_t KRouge = 0x000000FF;
constexpr int32_t KFondSelection = 0x00D77800;
constexpr int32_t CouleurPotentiel = 16758675;
constexpr int32_t CouleurCours = 9501584;
constexpr int32_t CouleurFondMois = 8454143;

// Nom is the key by which the drawing, the hints and the clicks recognise a column; the table's
// order is the order on screen.
struct TypeColonneCreation
{
    const char* Nom;
    int Largeur;
};

// "Ligne" is a one-pixel separator: toInt() gives 0 for it, so it falls in none of the numbered
// cases. DessinerTitre reads entries 4 and 5 by position for the group title, so a column inserted
// before them means changing those indices.
constexpr TypeColonneCreation KColonnes[] = {
    {"1", 25}, {"2", 120}, {"3", 70}, {"4", 70}, {"5", 40}, {"6", 50}, {"7", 30}, {"8", 30},
    {"9", 50}, {"10", 50}, {"Ligne", 1}, {"11", 70}, {"12", 70}, {"13", 70}, {"14", 70},
};

// The columns whose in-place edit consultation mode removes.
bool ColonneModifiable(const QString& AColonne)
{
    // A name that is not a number gives 0 and is refused. The template column, 10, is outside the
    // range, and DessinerCellule names it separately to paint it white.
    const int n = AColonne.toInt();
    return n >= 5 && n <= 9;
}

// Hours and minutes of a duration in centi-hours, "-" in front when negative.
QString HeuresMinutes(int32_t ACentiemes)
{
    // The conversion goes through whole minutes: 150 centi-hours are 90 minutes.
    return TCustomTime::MinuteToString(TCustomTime::CentihourToMinute(ACentiemes));
}

QString TitreColonne(const QString& AColonne)
{
    // Built once, but it holds the dictionary keys and not the texts: Txt_ is called at each
    // request. Columns "1" and "Ligne" are absent and get an empty title; the first shows a
    // picture instead.
    static const QMap<QString, const char16_t*> titres = {
        {QStringLiteral("2"), u"SupConstMatière2"},
        {QStringLiteral("3"), u"SupConstType1"},
        {QStringLiteral("4"), u"EcrLstCreationCoursDuCursusPeriodeDuCours"},
        {QStringLiteral("5"), u"SupConstNb1"},
        {QStringLiteral("6"), u"SupConstDurée"},
        {QStringLiteral("7"), u"SupConstSp.3"},
        {QStringLiteral("8"), u"SupConstMb.2"},
        {QStringLiteral("9"), u"EcrLstCreationCoursDuCursusExCours"},
        {QStringLiteral("10"), u"SupConstModeleCours"},
        {QStringLiteral("11"), u"SupConstTotal1"},
        {QStringLiteral("12"), u"EcrLstCreationCoursDuCursusCoursExistants"},
        {QStringLiteral("13"), u"EcrLstCreationCoursDuCursusDureeCursus"},
        {QStringLiteral("14"), u"SupConstEcart1"},
    };
    const auto it = titres.find(AColonne);
    return it == titres.end() ? QString() : Txt_(*it);
}

// Columns without an entry return an empty hint, and the list then shows the cell's text alone.
QString HintColonne(const QString& AColonne)
{
    if (AColonne == QLatin1String("1"))
        return Txt_(u"EcrLstCreationCoursDuCursusCocheHint");
    if (AColonne == QLatin1String("5"))
        return Txt_(u"EcrLstCreationCoursDuCursusHintNbSeance");
    if (AColonne == QLatin1String("6"))
        return Txt_(u"EcrLstCreationCoursDuCursusHintDureeSeance");
    if (AColonne == QLatin1String("7"))
        return Txt_(u"EcrCoursHintFractionnement");
    if (AColonne == QLatin1String("8"))
        return Txt_(u"EcrCoursHintMobilite");
    if (AColonne == QLatin1String("9"))
        return Txt_(u"EcrLstCreationCoursDuCursusHintExCours");
    if (AColonne == QLatin1String("11"))
        return QStringLiteral("Total des heures de cours à créer sur la période");
    if (AColonne == QLatin1String("12"))
        return QStringLiteral("Cours existants par matière et type sur toute l'année");
    if (AColonne == QLatin1String("13"))
        return QStringLiteral("Durée du cursus par matière et type sur toute l'année");
    if (AColonne == QLatin1String("14"))
        return QStringLiteral("Ecart = Total + Cours existants - Durée du cursus");
    return {};
}

} // namespace

TFicheListeCreationCoursDuCursus::TFicheListeCreationCoursDuCursus(QWidget* AParent,
                                                                   IMondeCreationCoursDuCursus& AMonde,
                                                                   uint32_t ARessource)
    : TSXSkinFormArrondie(AParent, QString()), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FicheListeCreationCoursDuCursus"));
    // The cursus, the resource and the current template are read once, here; the lines themselves
    // are built later, by Preparer.
    FLignes = FairePossede<TLignesCreationCoursDuCursus>(
        TContexteCreationCoursDuCursus{FMonde.Cursus(), ARessource, FMonde.IdentModeleCoursCourant()});
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(13);
    setFont(police);
    // The client area of 849 x 548 pixels inside the border and the title band.
    resize(LargeurFiche + 2 * BorderWidth(), HauteurFiche + 2 * BorderWidth() + (Titre() ? Titre()->height() + 4 : 0));
    FCocheVerte = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVerte"));
    FCocheGrise = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheGrise"));
    FCoursFixe = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CoursFixe"));
    FCoursVariable = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CoursVariable"));
    // The skin's pencil, the program's picture of that name when the skin has none.
    QImage crayon;
    // The image is copied because the skin is held only for the length of this statement. If
    // crayon stays null, the loop over the pencils falls back on the program's picture.
    if (const IPtr<IGestionSkin> skin = DonnerGestionSkin())
        if (const QImage* image = skin->GetImageSkinnee(QStringLiteral("crayon"), 0))
            crayon = *image;

    // release() hands the widget to its Qt parent, which destroys it; the member is a plain
    // pointer that must not be deleted. The other child widgets follow the same rule.
    FListe = FairePossede<TSXSkinListe>(Client()).release();
    FListe->setObjectName(QStringLiteral("ListeCreationCoursDuCursus"));
    // 548 - 90 - 40 leaves 418 pixels for the list; the week editor starts right below, at that
    // height.
    FListe->setGeometry(0, 0, LargeurFiche, HauteurFiche - HauteurPanelOption - HauteurPanelBouton);
    FListe->SetDefaultRowHeight(HauteurLigne);
    FListe->SetFixedCols(0);
    FListe->SetFixedRows(LignesFixes);
    // Several lines can be selected because the pencils and the week editor act on the whole
    // selection.
    FListe->Liste()->SetOzMOptions(AvecMultiSelec | AvecModification);
    FListe->Liste()->SetOptions(goHorzLine | goVertLine | goRangeSelect | goThumbTracking);
    FListe->LibelleExtraction().SetVisible(false);
    FListe->LibelleSelection().SetVisible(false);
    FListe->SurSelection = [this](TSXSkinListe*) { ListeCreationCoursDuCursusSurSelection(); };
    FListe->OnMouseUp = [this](TSXSkinListe* L, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                               int32_t AY) {
        if (ABouton != Qt::LeftButton)
            return;
        // The -1 values stay if no cell is found, and the test below then drops the click. It also
        // drops the three header rows. Columns come from 0 here while NomColonneAffichee counts
        // from 1, hence col + 1.
        int32_t col = -1, row = -1;
        L->Liste()->MouseToCell(AX, AY, col, row);
        if (row >= LignesFixes && col >= 0)
            (void)CliquerCellule(L->Liste()->NomColonneAffichee(col + 1));
    };
    // The list names the column under the pointer and gives the data row's rank (from 1).
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ARow, QString& ANomCol, int32_t&) {
        const QString nom = ANomCol;
        const QString texte = TexteCellule(ARow - 1, nom);
        const QString hint = HintColonne(nom);
        return hint.isEmpty() ? texte : (texte.isEmpty() ? hint : hint + QStringLiteral("\n") + texte);
    };
    // The list's own context menu, which the list shows on a right click over a selected line (it
    // takes the request itself: no custom-menu signal of it ever comes), rebuilt before each
    // showing; empty when it has just ended an in-place input.
    TSXSkinPopupMenu* menu = FListe->PopupContextuel();
    menu->OnInitBeforePopup = [this, menu](TSXPopupMenu*) {
        menu->clear();
        if (TerminerSaisieDynamique(false))
            return;
        // The kind of line decides which entries exist; consultation mode leaves them in place but
        // disabled.
        const TypeEtatMenu etat = EtatMenu();
        if (etat.AjouterVisible)
            menu->addAction(Txt_(u"EcrLstCreationCoursDuCursus"), this, [this] { AjouterCours(); })->setEnabled(etat.Actifs);
        if (etat.SupprimerVisible)
            menu->addAction(Txt_(u"EcrMenusSupprimerCours"), this, [this] { SupprimerLigneDeCours(); })->setEnabled(etat.Actifs);
    };

    // The six pencils in the third header row of their columns.
    const std::pair<const char*, void (TFicheListeCreationCoursDuCursus::*)()> crayons[] = {
        {"5", &TFicheListeCreationCoursDuCursus::BtnCrayonNbSeanceClick},
        {"6", &TFicheListeCreationCoursDuCursus::BtnCrayonDureeClick},
        {"7", &TFicheListeCreationCoursDuCursus::BtnCrayonSPClick},
        {"8", &TFicheListeCreationCoursDuCursus::BtnCrayonMbClick},
        {"9", &TFicheListeCreationCoursDuCursus::BtnCrayonExemplaireClick},
        {"10", &TFicheListeCreationCoursDuCursus::BtnCrayonModeleCoursClick},
    };
    // Left edge of the current column: each one takes its width plus one pixel of grid line.
    // Column "5" starts at 26 + 121 + 71 + 71 = 289, so its pencil stands at 289 + (40 - 20) / 2 +
    // 2 = 301.
    int gauche = 0;
    for (const TypeColonneCreation& c : KColonnes) {
        for (const auto& [nom, action] : crayons)
            if (QLatin1String(nom) == QLatin1String(c.Nom)) {
                auto* b = FairePossede<TSXFlatBoutonImage>(FListe).release();
                // The name is more than a label: RendreBtnEnabled recognises the template's pencil
                // by "BtnCrayon10".
                b->setObjectName(QStringLiteral("BtnCrayon") + QLatin1String(nom));
                if (crayon.isNull())
                    b->AffecterGlyphDepuisRessourcePng(QStringLiteral("crayon"));
                else
                    b->SetGraphic(crayon);
                b->SetGroupIndex(6);
                b->SetAllowAllUp(true);
                b->setGeometry(gauche + (c.Largeur - TailleCrayon) / 2 + 2, 2 * HauteurLigne - 1, TailleCrayon,
                               TailleCrayon);
                // b and the method pointer are captured by value because the loop variables are
                // gone when the click comes. The button is put back up after the action, so that
                // it does not stay pressed as the chosen one of its group.
                b->OnClick = [this, b, f = action] {
                    (this->*f)();
                    b->SetDown(false);
                };
                FCrayons.push_back(b);
            }
        gauche += c.Largeur + 1;
    }

    FDomainePotentiel = FairePossede<TSXSkinObjetDomaine>(Client()).release();
    FDomainePotentiel->setObjectName(QStringLiteral("DomainePotentiel"));
    // 849 - 180 = 669 pixels wide, which leaves the right-hand side to the check box placed at
    // 674.
    FDomainePotentiel->setGeometry(0, HauteurFiche - HauteurPanelOption - HauteurPanelBouton, LargeurFiche - 180,
                                   HauteurPanelOption);
    FDomainePotentiel->SetNombreDomaines(1);
    FDomainePotentiel->SetOptionDomaine(TypeOptionDomaine::OdEdition);
    FDomainePotentiel->SetAfficherTotal(true);
    FDomainePotentiel->SetCellHint(true);
    FDomainePotentiel->SetCouleurFondMois(CouleurFondMois);
    FDomainePotentiel->SetSur1Chiffre(true);
    // The weeks count from the time grid's first date.
    if (const TParametresTemps* temps = FMonde.Base().ParametresTemps())
        FDomainePotentiel->SetPremierJourTexte(DateToStr(temps->PremiereDate(), FormatSettingsFrancais()));
    EditeurSemaines().SetLibelle(Txt_(u"SupConstPotentiel1"));
    // No week and an empty mask until a line is selected; MettreAJourSelonSelection then sets
    // both.
    EditeurSemaines().SetDomaine(DomaineVide);
    EditeurSemaines().SetMaskDomaine(DomaineVide);
    // Paired with the call in the destructor that passes false.
    FMonde.LierCalendriers(*FDomainePotentiel, true);
    // The two callbacks work as a pair: the first keeps the value box's number, so that the second
    // can tell a typed number from an edit of the weeks.
    FDomainePotentiel->SurPreModificationDomaine = [this](TSXSkinObjetDomaine&, int32_t) {
        DomainePotentielSurPreModificationDomaine();
    };
    FDomainePotentiel->SurPostModificationDomaine = [this](TSXSkinObjetDomaine&, int32_t) {
        DomainePotentielSurPostModificationDomaine();
    };

    FCBSelectionnerCours = FairePossede<TSXSkinCheckBox>(Client()).release();
    FCBSelectionnerCours->setObjectName(QStringLiteral("CBSelectionnerCours"));
    FCBSelectionnerCours->SetCaption(Txt_(u"EcrLstCreationCoursDuCursusCBSelectionnerCours"));
    // Ticked at the start: unless the user clears it, the courses made are selected after the run.
    FCBSelectionnerCours->SetChecked(true);
    FCBSelectionnerCours->setGeometry(LargeurFiche - 175, HauteurFiche - HauteurPanelOption - HauteurPanelBouton + 10,
                                      170, 20);

    FBtnAnnuler = FairePossede<TSXbsSkinButton>(Client()).release();
    FBtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    FBtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler"));
    FBtnAnnuler->setGeometry(LargeurFiche - 100, HauteurFiche - 32, 90, 25);
    FBtnAnnuler->OnClick = [this] { Terminer(ResultatCreationCoursAnnule); };
    FBtnValider = FairePossede<TSXbsSkinButton>(Client()).release();
    FBtnValider->setObjectName(QStringLiteral("BtnValider"));
    FBtnValider->SetCaption(Txt_(u"EcrLstCreationCoursDuCursusBtnValider"));
    FBtnValider->setGeometry(LargeurFiche - 230, HauteurFiche - 32, 120, 25);
    FBtnValider->OnClick = [this] { BtnValiderClick(); };
    OnBoutonFermerTitreClick = [this] { Terminer(ResultatCreationCoursAnnule); };

    // Nothing is selected yet, so the value box starts closed and at 0.
    MettreAJourEditionValeur(false, 0);
}

TFicheListeCreationCoursDuCursus::~TFicheListeCreationCoursDuCursus()
{
    // The week editor still exists at this point, because Qt destroys the child widgets after this
    // body. FMonde is a reference and has to outlive the form.
    FMonde.LierCalendriers(*FDomainePotentiel, false);
}

TSXSkinCustomDomaine& TFicheListeCreationCoursDuCursus::EditeurSemaines() const
{
    // Domains are numbered from 1 and the constructor asked for a single one.
    return FDomainePotentiel->DonnerDomaine(1);
}

// To be called before Executer. The columns and the lines are made first, since the answer depends
// on the lines; when no second-level line came out, it returns false before the list is given its
// rows.
bool TFicheListeCreationCoursDuCursus::Preparer()
{
    DefinirColonnesCreationCours();
    if (!FLignes->Liste().AuMoinsUneLigneDeNiveau2AEteCreee())
        return false;
    ActualiserFicheSelection();
    return true;
}

int32_t TFicheListeCreationCoursDuCursus::Executer()
{
    // 0 means "no result yet". It is reset so that a second run cannot return the first one's
    // answer, and a window that ends without a result counts as cancelled.
    FResultatModal = 0;
    Afficher();
    if (FResultatModal == 0)
        FResultatModal = ResultatCreationCoursAnnule;
    return FResultatModal;
}

// The result is set before close(), because closeEvent turns a result still at 0 into a
// cancellation.
void TFicheListeCreationCoursDuCursus::Terminer(int32_t AResultat)
{
    FResultatModal = AResultat;
    close();
}

void TFicheListeCreationCoursDuCursus::closeEvent(QCloseEvent* AEvent)
{
    // Closed or hidden without a result: cancelled.
    if (FResultatModal == 0)
        FResultatModal = ResultatCreationCoursAnnule;
    TSXSkinFormArrondie::closeEvent(AEvent);
}

// Removes the old columns and clears FColonnesSansEdition first, so that it can be called again
// without doubling anything. The rights are fixed at this moment for the cell clicks, whereas
// EtatMenu asks for them at each call.
void TFicheListeCreationCoursDuCursus::DefinirColonnesCreationCours()
{
    (void)FListe->SupprimerColonnes(false);
    // The session access is read here: in consultation the sessions, duration, place, mobility
    // and copies columns lose their edit.
    const bool consultation = FMonde.Consultation();
    FColonnesSansEdition.clear();
    for (const TypeColonneCreation& c : KColonnes) {
        const QString nom = QString::fromLatin1(c.Nom);
        auto colonne = FairePossede<TInfoColonneCallbacks>(nom, c.Largeur, HintColonne(nom));
        colonne->Editable = !(consultation && ColonneModifiable(nom));
        if (!colonne->Editable)
            FColonnesSansEdition.insert(nom);
        // The name is captured by value because the callbacks outlive this loop. The row they
        // receive counts the header rows, which DessinerCellule takes off.
        colonne->ProcedureDrawCell = [this, nom](TOzMStringList*, int32_t, int32_t ARow, QRect& ARect,
                                                 TListOzMDrawState AEtat) {
            DessinerCellule(nom, ARow, ARect, AEtat & EtatCelluleSelectionnee);
        };
        colonne->ProcedureDrawCellTitre = [this, nom](TOzMStringList*, int32_t, int32_t ARow, QRect& ARect,
                                                      TListOzMDrawState) { DessinerTitre(nom, ARow, ARect); };
        FListe->AjouterColonne(std::move(colonne));
    }
    FLignes->ConstruireLignes();
}

// Needed after a line is added or removed: the grid holds no lines of its own and must be told
// their new number.
void TFicheListeCreationCoursDuCursus::ActualiserFicheSelection()
{
    FListe->InitialiserNombreLignes(FLignes->Liste().NbElement(), 0);
}

void TFicheListeCreationCoursDuCursus::Repeindre()
{
    // Schedules a paint and returns; the cells read the lines when Qt delivers it, so several
    // calls in a row do no harm.
    FListe->Liste()->viewport()->update();
}

// For the notices about a change that was refused, which a user setting can silence. Messages that
// must appear whatever the setting call FMonde.Information directly.
void TFicheListeCreationCoursDuCursus::InformationSelonReglage(const QString& AMessage, const QString& ATitre)
{
    if (FMonde.ConfirmerMessages())
        FMonde.Information(AMessage, ATitre);
}

// ---- selection

void TFicheListeCreationCoursDuCursus::SelectionnerLignes(const std::vector<int32_t>& AIndices)
{
    // Replaces the selection. Indices count from 0 and the list's ranks from 1, so index 2 selects
    // rank 3.
    FListe->DeselectionnerLignes();
    for (const int32_t i : AIndices)
        FListe->AjouterSelection(uint32_t(i + 1));
    // Called explicitly, so that the week editor follows without relying on the list to signal a
    // selection made by code.
    ListeCreationCoursDuCursusSurSelection();
}

// In the order of the selection, with ranks that match no line left out. The pointers belong to
// FLignes and must not be kept once their line is removed.
std::vector<TAffichageCreationCoursDuCursus*> TFicheListeCreationCoursDuCursus::LignesSelectionnees() const
{
    std::vector<TAffichageCreationCoursDuCursus*> lignes;
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i)
        if (TAffichageCreationCoursDuCursus* l =
                FLignes->Liste().AccederAuIemeElement(int32_t(FListe->LigneSelectionnee(i)) - 1))
            lignes.push_back(l);
    return lignes;
}

void TFicheListeCreationCoursDuCursus::ListeCreationCoursDuCursusSurSelection()
{
    MettreAJourSelonSelection();
}

// Opens or closes the value box and sets its number in one go. ANb may be -1, the mark for lines
// whose session counts differ, which the post-modification handler does not apply.
void TFicheListeCreationCoursDuCursus::MettreAJourEditionValeur(bool AEditionValeur, int32_t ANb)
{
    EditeurSemaines().SetEditionValeur(AEditionValeur);
    EditeurSemaines().SetValeurEditable(AEditionValeur);
    EditeurSemaines().SetValeur(ANb);
}

// The template's pencil stays enabled in all cases, since a template can be given to course lines
// that are not checked.
void TFicheListeCreationCoursDuCursus::RendreBtnEnabled(bool AEnabled)
{
    for (TSXFlatBoutonImage* b : FCrayons)
        b->setEnabled(AEnabled || b->objectName() == QLatin1String("BtnCrayon10"));
}

// Shows the weeks of the selected lines together: the union is displayed, and the weeks missing
// from at least one line are greyed. Called after a selection change and after a change of
// mobility, because the label and colours depend on both.
void TFicheListeCreationCoursDuCursus::ActualiserLeDomainePotentiel()
{
    TSXSkinCustomDomaine& e = EditeurSemaines();
    // Potential weeks unless every selected line is Determine (below): no holiday marked then.
    e.SetDomaineFerie(DomaineVide);
    AppliquerCouleursDomaine(e, CouleurPotentiel, nullptr, ImageDomainePotentiel);
    e.SetLibelle(Txt_(u"SupConstPotentiel1"));
    const std::vector<TAffichageCreationCoursDuCursus*> lignes = LignesSelectionnees();
    if (lignes.empty()) {
        e.SetDomaine(DomaineVide);
        e.SetMaskDomaine(DomaineVide);
        e.SetDomaineGrise(DomaineVide);
        return;
    }
    // u gathers the union from nothing and i the intersection from the full domain. Weeks 1 to 10
    // on one line and 6 to 15 on another give 1 to 15 shown, with 1 to 5 and 11 to 15 grey.
    uint64_t u = 0, i = DomainePlein.Masquee();
    bool tousDetermine = true;
    for (const TAffichageCreationCoursDuCursus* l : lignes) {
        if (l->NbSemaine != 0) {
            u |= l->DomainePot.Masquee();
            i &= l->DomainePot.Masquee();
        } else {
            // A line without weeks shares none with the others, so all the weeks shown turn grey.
            i = 0;
        }
        tousDetermine = tousDetermine && l->MB == MobiliteDetermine;
    }
    e.SetDomaine(TypeDomaine(u));
    e.SetDomaineGrise(TypeDomaine(u & ~i));
    // Determine lines take a session in each of their weeks: these are the courses' own weeks,
    // shown as such, with the holiday weeks marked.
    if (tousDetermine) {
        AppliquerCouleursDomaine(e, CouleurCours, &FMonde.Base(), ImageDomaineCours);
        e.SetLibelle(Txt_(u"SupConstPeriodeCours"));
    }
}

// Brings the week editor, its value box and, when something is selected, the pencils in line with
// the selection. Run it after each change to the lines that can alter their weeks, sessions or
// check.
void TFicheListeCreationCoursDuCursus::MettreAJourSelonSelection()
{
    ActualiserLeDomainePotentiel();
    const std::vector<TAffichageCreationCoursDuCursus*> lignes = LignesSelectionnees();
    const bool unCours = std::any_of(lignes.begin(), lignes.end(), [](auto* l) { return l->EstLigneDeCours(); });
    // One course line in the selection is enough to open the full mask; subject and cursus lines
    // alone leave it empty.
    EditeurSemaines().SetMaskDomaine(unCours ? DomainePlein : DomaineVide);
    if (lignes.empty()) {
        MettreAJourEditionValeur(false, 0);
        return;
    }
    if (lignes.size() == 1) {
        const TAffichageCreationCoursDuCursus* l = lignes.front();
        const bool cocheCours = l->EstLigneDeCours() && l->EstCoche;
        // The number can be typed only on a checked course line that is not Determine, whose
        // sessions follow its weeks. A Determine line still shows its number; an unchecked line
        // shows 0.
        MettreAJourEditionValeur(cocheCours && l->MB != MobiliteDetermine, cocheCours ? l->NbSeance : 0);
        RendreBtnEnabled(cocheCours);
        return;
    }
    // Only checked course lines are compared. Counts of 20 and 20 show 20; 20 and 18 show -1.
    const TAffichageCreationCoursDuCursus* premiere = nullptr;
    bool differentes = false;
    for (const TAffichageCreationCoursDuCursus* l : lignes)
        if (l->EstLigneDeCours() && l->EstCoche) {
            if (!premiere)
                premiere = l;
            else if (l->NbSeance != premiere->NbSeance)
                differentes = true;
        }
    if (!premiere) {
        MettreAJourEditionValeur(false, 0);
        RendreBtnEnabled(false);
        return;
    }
    // The box opens even if some of these lines are Determine; the post-modification handler
    // leaves those out when the number is applied.
    MettreAJourEditionValeur(true, differentes ? -1 : premiere->NbSeance);
    RendreBtnEnabled(true);
}

// ---- cells

QString TFicheListeCreationCoursDuCursus::TexteCellule(int32_t AIndice, const QString& AColonne) const
{
    // AIndice counts from 0, and an index without a line gives an empty text. This is the plain
    // value, used by the hints as well: the rules that leave a cell blank on some levels are in
    // DessinerCellule.
    const TAffichageCreationCoursDuCursus* l = FLignes->Liste().AccederAuIemeElement(AIndice);
    if (!l)
        return {};
    TBaseXiOV& base = FMonde.Base();
    const int n = AColonne.toInt();
    // Columns 1, 7 and 8 have no text here, since they are drawn as pictures or a letter; they end
    // in the default case with the separator.
    switch (n) {
    case 2: return l->Niveau == NiveauCursus ? QString() : FLignes->NomMatiere(l->NumeroMatiere);
    case 3: return l->Niveau == NiveauCursus ? QString() : FLignes->TexteType(l->NumeroType);
    case 4: return FLignes->StrPeriodeIemeElement(AIndice);
    case 5: return QString::number(l->NbSeance);
    case 6: return HeuresMinutes(l->DureeSeance);
    case 9: return QString::number(l->ExCours);
    case 10:
        return l->NumeroModeleCours == 0 ? Txt_(u"SupConstAucun1")
                                         : TStrModeleCours::StrNomModeleCoursNumero(base, l->NumeroModeleCours);
    case 11: return HeuresMinutes(l->Total);
    case 12: return HeuresMinutes(l->CoursExistant);
    case 13: return HeuresMinutes(l->DureeCursus);
    case 14: return HeuresMinutes(l->Ecart);
    default: return {};
    }
}

void TFicheListeCreationCoursDuCursus::DessinerTitre(const QString& AColonne, int32_t ARow, QRect& ARect)
{
    // Three header rows: the check in the middle one; the sessions' group title above the
    // sessions and duration titles; the pencils stand in the third row of their columns.
    TCanevas& c = *FListe->Liste()->Canevas();
    c.CouleurPolice = KNoir;
    const int n = AColonne.toInt();
    if (n == 1) {
        if (ARow == 1 && !FCocheVerte.isNull())
            c.DessinerImage(ARect.center().x() - FCocheVerte.width() / 2, ARect.center().y() - FCocheVerte.height() / 2,
                            FCocheVerte);
        return;
    }
    if ((n == 5 || n == 6) && ARow == 0) {
        // The group title spans both columns: each cell draws its part of the common rectangle.
        const int largeur5 = KColonnes[4].Largeur + 1, largeur6 = KColonnes[5].Largeur;
        // Both cells compute the same rectangle of 41 + 50 = 91 pixels, column 6 by going back 41
        // pixels from its own edge, so the centred title falls at the same place whichever cell is
        // painted.
        const QRect groupe = n == 5 ? QRect(ARect.left(), ARect.top(), largeur5 + largeur6, ARect.height())
                                    : QRect(ARect.left() - largeur5, ARect.top(), largeur5 + largeur6, ARect.height());
        c.DessinerTexte(groupe, DT_CENTER | DT_VCENTER | DT_SINGLELINE, Txt_(u"SupConstDetailSeances"));
        return;
    }
    QString texte;
    // The sessions and duration titles take the middle row because the group title is above them.
    // Columns 7 to 10 use the top row, and the others the middle one.
    if (n == 5 || n == 6)
        texte = ARow == 1 ? TitreColonne(AColonne) : QString();
    else if (n >= 7 && n <= 10)
        texte = ARow == 0 ? TitreColonne(AColonne) : QString();
    else
        texte = ARow == 1 ? TitreColonne(AColonne) : QString();
    if (!texte.isEmpty())
        c.DessinerTexte(ARect.adjusted(2, 0, -2, 0), DT_CENTER | DT_VCENTER | DT_SINGLELINE, texte);
}

void TFicheListeCreationCoursDuCursus::DessinerCellule(const QString& AColonne, int32_t ARow, QRect& ARect,
                                                       bool ASelectionnee)
{
    const int32_t indice = ARow - LignesFixes;
    const TAffichageCreationCoursDuCursus* l = FLignes->Liste().AccederAuIemeElement(indice);
    TCanevas& c = *FListe->Liste()->Canevas();
    // The order matters: the selection colour wins over the levels, the levels over the columns.
    // On a course line, white marks the check, the columns 5 to 9 and the template; the rest gets
    // the list's non-editable colour.
    const int32_t fond = ASelectionnee                  ? KFondSelection
                         : l && l->Niveau == NiveauCursus ? TSXSkinListe::GetCouleurSelonNiveau(FListe->Liste(), 1, 3)
                         : l && l->EstLigneDeMatiere()   ? TSXSkinListe::GetCouleurSelonNiveau(FListe->Liste(), 2, 3)
                         : AColonne == QLatin1String("1") ? KBlanc
                                                          : (ColonneModifiable(AColonne) || AColonne == QLatin1String("10"))
                                                                ? KBlanc
                                                                : FListe->CouleurNonEditable();
    c.CouleurPinceau = fond;
    c.RemplirRectangle(ARect);
    // Tested after the fill, so that a row without a line is still cleared.
    if (!l)
        return;
    QFont police = c.Police;
    // Set both ways in each cell, because the canvas keeps its font from one cell to the next:
    // without it, course lines would stay bold after a subject line.
    police.setBold(!l->EstLigneDeCours());
    c.Police = police;
    c.CouleurPolice = ASelectionnee ? KBlanc : KNoir;
    if (l->Niveau == NiveauCursus) {
        // The cursus line has a single text, drawn from column 2 in a rectangle that reaches 600
        // pixels past the cell; its other cells keep their background alone.
        if (AColonne == QLatin1String("2"))
            c.DessinerTexte(ARect.adjusted(2, 0, 600, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE, l->StrPeriodeEtCursus);
        return;
    }
    const int n = AColonne.toInt();
    if (n == 1) {
        // EstGrise decides the picture, so a line both checked and grey shows the grey mark.
        const QImage& image = l->EstGrise ? FCocheGrise : FCocheVerte;
        if ((l->EstCoche || l->EstGrise) && !image.isNull())
            c.DessinerImage(ARect.center().x() - image.width() / 2, ARect.center().y() - image.height() / 2, image);
        return;
    }
    QString texte;
    uint32_t alignement = DT_RIGHT;
    bool rouge = false;
    const bool cours = l->EstLigneDeCours();
    switch (n) {
    case 2:
    case 3: texte = TexteCellule(indice, AColonne); alignement = DT_LEFT; break;
    // Red on a course line without weeks, which the creation run passes over.
    case 4: texte = TexteCellule(indice, AColonne); alignement = DT_LEFT; rouge = cours && l->NbSemaine == 0; break;
    case 5: if (cours) texte = QString::number(l->NbSeance); break;
    case 6: texte = HeuresMinutes(l->DureeSeance); break;
    case 7:
        // The place's picture, fixed or variable, centred.
        if (cours) {
            // SP equal to 1 means a variable place, here as in the creation run; other values show
            // the fixed picture.
            const QImage& image = l->SP == 1 ? FCoursVariable : FCoursFixe;
            if (!image.isNull())
                c.DessinerImage(ARect.center().x() - image.width() / 2, ARect.center().y() - image.height() / 2, image);
        }
        return;
    case 8:
        if (cours) {
            // A Determine line has no letter, so its cell stays blank.
            texte = l->MB == MobiliteMobile ? QStringLiteral("M") : l->MB == MobiliteCumulable ? QStringLiteral("C") : QString();
            alignement = DT_CENTER;
        }
        break;
    // No copies means no course from this line; the template next to it turns red for the same
    // reason.
    case 9: if (cours) { texte = QString::number(l->ExCours); rouge = l->ExCours == 0; } break;
    case 10: if (cours) { texte = TexteCellule(indice, AColonne); alignement = DT_LEFT; rouge = l->ExCours == 0; } break;
    case 11: texte = HeuresMinutes(l->Total); rouge = !cours && l->Ecart != 0; break;
    case 12: if (!cours) texte = l->CoursExistant == 0 ? QStringLiteral("-") : HeuresMinutes(l->CoursExistant); break;
    case 13: if (!cours) texte = HeuresMinutes(l->DureeCursus); break;
    // Per the column's hint, 10 h to create plus 15 h existing minus 30 h of cursus gives a gap of
    // -5 h. A gap of 0 is left blank, and any other also turns the subject's total red.
    case 14: if (!cours && l->Ecart != 0) texte = HeuresMinutes(l->Ecart); break;
    default: break;
    }
    // On a selected row the text stays white, to be readable on the selection's background.
    if (rouge && !ASelectionnee)
        c.CouleurPolice = KRouge;
    c.DessinerTexte(ARect.adjusted(2, 0, -2, 0), alignement | DT_VCENTER | DT_SINGLELINE, texte);
}

// Returns whether the click had an effect. It reads the selection and not the row under the
// pointer, so the list must have updated its selection before the mouse button is released.
bool TFicheListeCreationCoursDuCursus::CliquerCellule(const QString& AColonne)
{
    const std::vector<TAffichageCreationCoursDuCursus*> lignes = LignesSelectionnees();
    if (lignes.empty())
        return false;
    // With several lines selected, the first one answers for the click.
    TAffichageCreationCoursDuCursus& l = *lignes.front();
    if (AColonne == QLatin1String("1")) {
        if (l.Niveau == NiveauCursus)
            return false;
        // RangDeLElement counts from 1 and BasculerCoche takes an index from 0. Subject lines
        // reach this call too; the cursus line alone was sent back above.
        FLignes->BasculerCoche(FLignes->Liste().RangDeLElement(&l) - 1);
        MettreAJourSelonSelection();
        Repeindre();
        return true;
    }
    if (!l.EstLigneDeCours())
        return false;
    // The columns defined without their edit (consultation when the list was set up).
    if (FColonnesSansEdition.count(AColonne) != 0)
        return false;
    const int n = AColonne.toInt();
    switch (n) {
    // The period is not typed in the cell: a line without weeks gets a message, and the click
    // counts as handled in that case alone.
    case 4:
        if (l.NbSemaine == 0)
            FMonde.Information(Txt_(u"EcrLstCreationCoursDeCursusEditerPeriode"), QString());
        return l.NbSemaine == 0;
    case 5: EditerNbSeance(l); return true;
    // Unlike the sessions, placement and copies, which change this line alone, the duration goes
    // through the pencil's method and applies to all the selected course lines. The template does
    // the same.
    case 6: AffecterDureeSeance(); Repeindre(); return true;
    case 7:
    case 8: EditerProprietesPlacement(l); return true;
    case 9: EditerExemplaires(l); return true;
    case 10: BtnCrayonModeleCoursClick(); return true;
    default: return false;
    }
}

std::optional<int32_t> TFicheListeCreationCoursDuCursus::SaisirEntierDansCellule(
    const TAffichageCreationCoursDuCursus& ALigne, const QString& AColonne, int32_t AValeur, int32_t AMinimum)
{
    const int32_t rang = FLignes->Liste().RangDeLElement(&ALigne);
    const int32_t col = FListe->NumeroColonneParNom(AColonne);
    const QRect rect = FListe->Liste()->CellRect(col, rang - 1 + LignesFixes);
    int32_t valeur = AValeur;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    // valeur goes in as the current number and comes back as the typed one, at most 99. A
    // cancelled input returns no value, which keeps it apart from a typed 0.
    if (!SaisirEntier(FListe->Liste()->viewport(), rect, false, AMinimum, 99, true, true, {}, touche, valeur, false, {}))
        return std::nullopt;
    return valeur;
}

bool TFicheListeCreationCoursDuCursus::NbSeanceDansLesBornes(int32_t AValeur) const
{
    // A negative bound means there is none: with a minimum of 1 and a maximum of -1, 0 is refused
    // and 50 accepted.
    const int32_t min = EditeurSemaines().ValeurMinimale(), max = EditeurSemaines().ValeurMaximale();
    return !((min >= 0 && AValeur < min) || (max >= 0 && AValeur > max));
}

void TFicheListeCreationCoursDuCursus::EditerNbSeance(TAffichageCreationCoursDuCursus& ALigne)
{
    const std::optional<int32_t> saisie = SaisirEntierDansCellule(ALigne, QStringLiteral("5"), ALigne.NbSeance, 0);
    if (!saisie)
        return;
    int32_t valeur = *saisie;
    // An out-of-range number falls back on the line's own. The number already there is not tested,
    // so confirming the input unchanged is accepted whatever the bounds.
    if (valeur != ALigne.NbSeance && !NbSeanceDansLesBornes(valeur))
        valeur = ALigne.NbSeance;
    if (!FLignes->AppliquerNbSeance(ALigne, valeur))
        InformationSelonReglage(Txt_(u"EcrLstCreationCoursDuCursusDomaineEgalNbSeance"),
                                Txt_(u"SupEditeModificationImpossible"));
    MettreAJourSelonSelection();
    Repeindre();
}

void TFicheListeCreationCoursDuCursus::EditerProprietesPlacement(TAffichageCreationCoursDuCursus& ALigne)
{
    // Both variables go in with the line's present properties and come back with the choice.
    bool variable = ALigne.SP == 1;
    int32_t mobilite = ALigne.MB;
    if (FMonde.ChoisirProprietesPlacement(variable, mobilite)) {
        // The box is opened first and closed again if AppliquerProprietesPlacement returns true;
        // its number is kept either way.
        MettreAJourEditionValeur(true, EditeurSemaines().Valeur());
        if (TLignesCreationCoursDuCursus::AppliquerProprietesPlacement(ALigne, variable, mobilite, true))
            MettreAJourEditionValeur(false, EditeurSemaines().Valeur());
        Repeindre();
    }
    // The label and colours depend on the mobility, so the editor has to follow the choice.
    ActualiserLeDomainePotentiel();
}

void TFicheListeCreationCoursDuCursus::EditerExemplaires(TAffichageCreationCoursDuCursus& ALigne)
{
    // The cell accepts 1 to 99 copies, while the pencil accepts 0 to 99999.
    const std::optional<int32_t> saisie = SaisirEntierDansCellule(ALigne, QStringLiteral("9"), ALigne.ExCours, 1);
    if (!saisie)
        return;
    ALigne.ExCours = *saisie;
    FLignes->RecalculerLigneEtMatiere(ALigne);
    Repeindre();
}

// ---- pencils

TAffichageCreationCoursDuCursus* TFicheListeCreationCoursDuCursus::LigneDeQuestion(bool ACocheeOuNon) const
{
    // Tells a pencil whether to open its question, null meaning no. With several lines the first
    // is returned whatever its kind, so the callers filter the lines again in their loops. A
    // single line has to be a course line, and checked unless ACocheeOuNon is true.
    const std::vector<TAffichageCreationCoursDuCursus*> lignes = LignesSelectionnees();
    if (lignes.empty())
        return nullptr;
    if (lignes.size() > 1)
        return lignes.front();
    TAffichageCreationCoursDuCursus* l = lignes.front();
    return l->EstLigneDeCours() && (ACocheeOuNon || l->EstCoche) ? l : nullptr;
}

void TFicheListeCreationCoursDuCursus::AffecterNbSeance()
{
    TAffichageCreationCoursDuCursus* question = LigneDeQuestion(false);
    if (!question)
        return;
    const std::optional<int32_t> saisie =
        FMonde.SaisirNombre(Txt_(u"SupConstAffecter"), Txt_(u"EcrLstCreationCoursDuCursusSaisieExemplaire"), 0, 99);
    if (!saisie)
        return;
    int32_t valeur = *saisie;
    if (valeur == question->NbSeance) {
        InformationSelonReglage(Txt_(u"EcrLstCreationCoursDuCursusDomaineEgalNbSeance"),
                                Txt_(u"SupEditeModificationImpossible"));
    } else if (!NbSeanceDansLesBornes(valeur)) {
        // One number serves the whole selection, so an out-of-range entry is replaced by the first
        // line's count for all of them.
        valeur = question->NbSeance;
    }
    bool repeindre = false;
    for (TAffichageCreationCoursDuCursus* l : LignesSelectionnees())
        if (l->EstLigneDeCours() && l->EstCoche) {
            repeindre = true;
            // The sessions of a Determine line follow its weeks, so it keeps its count without a
            // message here.
            if (l->MB != MobiliteDetermine)
                (void)FLignes->AppliquerNbSeance(*l, valeur);
        }
    MettreAJourSelonSelection();
    if (repeindre)
        Repeindre();
}

void TFicheListeCreationCoursDuCursus::AffecterDureeSeance()
{
    // true lets an unchecked course line through; the loop below does not test the check either.
    if (!LigneDeQuestion(true))
        return;
    const std::optional<int32_t> places = FMonde.ChoisirDuree(FListe);
    if (!places)
        return;
    // The dialog answers in grid places and the lines hold centi-hours. At 2 places an hour, 3
    // places are 150 centi-hours, which CreerLesCours turns back into 2 x 150 / 100 = 3.
    const int32_t centiemes = FLignes->PlacesEnCentiemes(*places);
    bool change = false;
    for (TAffichageCreationCoursDuCursus* l : LignesSelectionnees())
        if (l->EstLigneDeCours()) {
            l->DureeSeance = centiemes;
            // The total depends on the duration, and the subject line's total and gap depend on
            // its courses, so both are recomputed for each line changed.
            FLignes->RecalculerLigneEtMatiere(*l);
            change = true;
        }
    if (change)
        Repeindre();
}

void TFicheListeCreationCoursDuCursus::AffecterProprietesPlacement()
{
    if (!LigneDeQuestion(false))
        return;
    // The dialog opens on fixed and Determine rather than on the lines' values, since the selected
    // lines may differ from one another.
    bool variable = false;
    int32_t mobilite = MobiliteDetermine;
    if (!FMonde.ChoisirProprietesPlacement(variable, mobilite))
        return;
    for (TAffichageCreationCoursDuCursus* l : LignesSelectionnees())
        if (l->EstLigneDeCours() && l->EstCoche)
            (void)TLignesCreationCoursDuCursus::AppliquerProprietesPlacement(*l, variable, mobilite, false);
    Repeindre();
    ActualiserLeDomainePotentiel();
}

void TFicheListeCreationCoursDuCursus::BtnCrayonNbSeanceClick() { AffecterNbSeance(); }
void TFicheListeCreationCoursDuCursus::BtnCrayonDureeClick() { AffecterDureeSeance(); }
// The place and mobility pencils share one dialog, which sets both properties together.
void TFicheListeCreationCoursDuCursus::BtnCrayonSPClick() { AffecterProprietesPlacement(); }
void TFicheListeCreationCoursDuCursus::BtnCrayonMbClick() { AffecterProprietesPlacement(); }

void TFicheListeCreationCoursDuCursus::BtnCrayonExemplaireClick()
{
    if (!LigneDeQuestion(false))
        return;
    const std::optional<int32_t> saisie =
        FMonde.SaisirNombre(Txt_(u"SupConstAffecter"), Txt_(u"EcrLstCreationCoursDuCursusSaisieExemplaire"), 0, 99999);
    if (!saisie)
        return;
    for (TAffichageCreationCoursDuCursus* l : LignesSelectionnees())
        if (l->EstLigneDeCours() && l->EstCoche) {
            // 0 is accepted: the line stays checked, shows its copies in red and creates nothing.
            l->ExCours = *saisie;
            FLignes->RecalculerLigneEtMatiere(*l);
        }
    Repeindre();
}

void TFicheListeCreationCoursDuCursus::BtnCrayonModeleCoursClick()
{
    // 0 stands for no template. A cancelled choice returns before the loop and leaves the lines as
    // they are.
    uint32_t modele = 0;
    if (!FMonde.ChoisirModeleCours(modele))
        return;
    for (TAffichageCreationCoursDuCursus* l : LignesSelectionnees())
        if (l->EstLigneDeCours())
            l->NumeroModeleCours = modele;
    Repeindre();
}

// ---- week editor

void TFicheListeCreationCoursDuCursus::DomainePotentielSurPreModificationDomaine()
{
    FValeurEnEdition = EditeurSemaines().Valeur();
}

void TFicheListeCreationCoursDuCursus::DomainePotentielSurPostModificationDomaine()
{
    TSXSkinCustomDomaine& e = EditeurSemaines();
    const std::vector<TAffichageCreationCoursDuCursus*> lignes = LignesSelectionnees();
    // The value box is tested first: a typed number ends the handler with its own refresh, and the
    // weeks are not applied in the same pass.
    if (e.ValeurEditable() && e.Valeur() != FValeurEnEdition) {
        // A number of sessions was typed in the value box.
        const int32_t valeur = e.Valeur();
        bool message = false;
        // -1 is the "counts differ" mark and not a number of sessions, so it is never written to a
        // line.
        if (valeur != -1)
            for (TAffichageCreationCoursDuCursus* l : lignes) {
                if (l->MB == MobiliteDetermine) {
                    // One flag for the whole loop, so the user gets one message however many
                    // Determine lines are selected.
                    message = true;
                    continue;
                }
                (void)FLignes->AppliquerNbSeance(*l, valeur);
            }
        if (message)
            InformationSelonReglage(Txt_(u"EcrLstCreationCoursDuCursusDomaineEgalNbSeance"),
                                    Txt_(u"SupEditeModificationImpossible"));
        Repeindre();
        MettreAJourSelonSelection();
        return;
    }
    // Weeks were edited.
    const TypeBilanSemaines bilan = FLignes->ModifierSemaines(lignes, e.Domaine(), e.DomaineGrise());
    if (bilan.MobileGarde)
        InformationSelonReglage(Txt_(u"EcrLstCreationCoursDuCursusAlerte1"), Txt_(u"SupEditeModificationImpossible"));
    if (bilan.SemainesVides)
        InformationSelonReglage(Txt_(u"EcrLibreDomaineDoitPasEtreVide"), Txt_(u"SupEditeModificationImpossible"));
    Repeindre();
    MettreAJourSelonSelection();
    RendreBtnEnabled(true);
}

// ---- context menu

TFicheListeCreationCoursDuCursus::TypeEtatMenu TFicheListeCreationCoursDuCursus::EtatMenu() const
{
    // Both entries stay hidden unless exactly one line is selected. A course can be added from a
    // subject or course line, and removed from a course line.
    TypeEtatMenu etat;
    const std::vector<TAffichageCreationCoursDuCursus*> lignes = LignesSelectionnees();
    if (lignes.size() != 1)
        return etat;
    etat.AjouterVisible = lignes.front()->Niveau != NiveauCursus;
    etat.SupprimerVisible = lignes.front()->EstLigneDeCours();
    etat.Actifs = !FMonde.Consultation();
    return etat;
}

void TFicheListeCreationCoursDuCursus::AjouterCours()
{
    // The test is repeated here, so the method holds without the menu. It also guarantees that one
    // line is selected, which front() below needs.
    const TypeEtatMenu etat = EtatMenu();
    if (!etat.AjouterVisible || !etat.Actifs)
        return;
    const int32_t indice = FLignes->Liste().RangDeLElement(LignesSelectionnees().front()) - 1;
    const int32_t nouvelle = FLignes->AjouterCours(indice);
    // The grid must have its new row before that row can be selected. A negative index means that
    // no line was added, and the selection is then left alone.
    ActualiserFicheSelection();
    if (nouvelle >= 0)
        SelectionnerLignes({nouvelle});
    Repeindre();
}

void TFicheListeCreationCoursDuCursus::SupprimerLigneDeCours()
{
    const TypeEtatMenu etat = EtatMenu();
    if (!etat.SupprimerVisible || !etat.Actifs)
        return;
    FLignes->SupprimerLigneDeCours(FLignes->Liste().RangDeLElement(LignesSelectionnees().front()) - 1);
    // The selection is kept as ranks, which would point to other lines after the removal; it is
    // emptied before the grid is resized.
    FListe->DeselectionnerLignes();
    ActualiserFicheSelection();
    MettreAJourSelonSelection();
    Repeindre();
}

// ---- validation

void TFicheListeCreationCoursDuCursus::BtnValiderClick()
{
    // Sorts the checked course lines by whether they have weeks. None with weeks: a message, and
    // the window stays open. Some with and some without: the user is asked first, as the run will
    // skip the latter.
    bool aCreer = false, sansSemaine = false;
    for (int32_t i = 0; i < FLignes->Liste().NbElement(); ++i) {
        const TAffichageCreationCoursDuCursus* l = FLignes->Liste().AccederAuIemeElement(i);
        if (!l->EstLigneDeCours() || !l->EstCoche)
            continue;
        if (l->NbSemaine > 0)
            aCreer = true;
        else
            sansSemaine = true;
    }
    if (!aCreer) {
        FMonde.Information(Txt_(u"EcrLstCreationCoursDuCursusAucuneLigneCochee"), QString());
        return;
    }
    if (sansSemaine && !FMonde.QuestionOuiNonAnnuler(Txt_(u"EcrLstCreationCoursDuCursusLigneSansDomaine")))
        return;
    const bool selectionner = FCBSelectionnerCours->Checked();
    TypeBilanCreationCoursDuCursus bilan;
    // The lambda fills bilan by reference and the next statement reads it, so the run must be over
    // when ExecuterAvecAttente returns.
    FMonde.ExecuterAvecAttente([&] { bilan = CreerLesCours(FMonde.Base(), FLignes->Ressource(), FLignes->Liste()); });
    if (!bilan.EstComplet())
        FMonde.Information(TexteBilanCreationCoursDuCursus(bilan), QString());
    // Crees includes the incomplete courses, so they are selected with the others and can be found
    // again.
    if (selectionner)
        FMonde.SelectionnerCours(bilan.Crees);
    // The window closes with the Ok result even when some copies were refused; the message above
    // has told the user.
    Terminer(ResultatCreationCoursOk);
}

// ---- opening

int32_t AfficherCreationCoursDuCursus(IMondeCreationCoursDuCursus& AMonde, uint32_t ARessource,
                                      const QString& ACaption)
{
    // Given as a factory so that the skin can create the form under an owner of its own.
    const auto classe = [&AMonde, ARessource](QWidget* AProprietaire) -> QWidget* {
        return FairePossede<TFicheListeCreationCoursDuCursus>(AProprietaire, AMonde, ARessource).release();
    };
    IPtr<IGestionSkin> gestion = DonnerGestionSkin();
    // Without a skin the form is made directly, with no parent. Possede destroys the window on
    // each way out of the function.
    Possede<QWidget> fenetre(gestion ? gestion->CreerFicheSkinnee(classe, nullptr, 1) : classe(nullptr));
    // The window comes back as a plain QWidget; a null one or one of another type ends as a
    // cancellation.
    auto* fiche = dynamic_cast<TFicheListeCreationCoursDuCursus*>(fenetre.get());
    if (!fiche)
        return ResultatCreationCoursAnnule;
    fiche->SetCaption(ACaption);
    // Nothing to list: the message names the kind of resource, and an unknown number or another
    // kind leaves that part empty. Executer is not reached, so the window is never shown.
    if (!fiche->Preparer()) {
        TypeRessource r;
        QString genre;
        if (AMonde.Base().XiRessource()->TryGet(ARessource, r)) {
            if (r.Genre == TypeGenreRessource::Classe)
                genre = Txt_(u"EcrLstCreationCoursDuCursusAuDiplomeSelectionne");
            else if (r.Genre == TypeGenreRessource::TD)
                genre = Txt_(u"EcrLstCreationCoursDuCursusAuTdSelectionne");
            else if (r.Genre == TypeGenreRessource::Option)
                genre = Txt_(u"EcrLstCreationCoursDuCursusALOptionSelectionnee");
        }
        AMonde.Information(Txt_(u"EcrLstCreationCoursDuCursusAucuneMatiereAffectee") + QLatin1Char(' ') + genre,
                           Txt_(u"EcrCreatCreationDeCoursImpossible"));
        return ResultatCreationCoursAnnule;
    }
    return fiche->Executer();
}

} // namespace orv

/*
 * Shows the minutes of each subject per week in four lists that read as one table: subjects with
 * their totals on the left, weeks on the right, weekly totals and the grand total below.
 * ActualiserCadre drives a refresh: it rebuilds the columns, reads the selection, computes the
 * model, takes the ranks and lays out the screen. Each column gets its text from TexteCellule by
 * column name and 1-based rank, which goes through FRangs to a row of FModele. Ranks and model
 * must therefore change together, while a sort only needs new ranks. The week list leads the
 * scrolling; the other lists and the month band follow it.
 */
#include "screens/occupation/ecran/FicheAffichageOccupationMatiere.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/TypesListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/ScrollStyle.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/Matiere.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/occupation/ecran/FicheParametreOccupationMatiere.h"
#include "screens/occupation/ecran/InfoColonneSemaines.h"
#include "screens/occupation/ecran/PanelMois.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "values/temps/CustomTime.h"

#include <QLabel>

#include <algorithm>
#include <memory>
#include <utility>

namespace orv {

// CelluleOuvreDetail takes an empty text to mean that a cell has no minutes, so the blank for 0 or
// less is a rule here and not just a matter of looks. The formatter is given the value times 60:
// 90 minutes go in as 5400.
QString TFicheAffichageOccupationMatiere::TexteMinutes(int64_t AMinutes)
{
    if (AMinutes <= 0)
        return QString();
    return TCustomTime::FormaterHeure(AMinutes * 60, TCustomTime::TypeFormatHeure::FH_HeuresMinutes,
                                      QString(TCustomTime::CaractereHeure()), QStringLiteral("0"), QStringLiteral("00"));
}

namespace {

// PlacerBandeMois steps by this same width, so the month band stays over its weeks only while the
// columns of ConstruireColonnes use it too. The two total columns are 20 pixels wider, 64 in all.
constexpr int32_t KLargeurSemaine = 44;
constexpr int32_t KLargeurMatiere = 192;
constexpr int32_t KHauteurTitre = 22;
constexpr int32_t KHauteurLigne = 16;
constexpr uint32_t KDroiteMatiere = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr uint32_t KGaucheMatiere = DT_LEFT | DT_VCENTER | DT_SINGLELINE;

// With no fixed columns, column 0 of the grid is the first data column, which the mouse lookup in
// Relier and the scroll arithmetic of PlacerBandeMois both count on.
TSXSkinListe* CreerListeMatiere(QWidget* AParent, const char* ANom)
{
    auto* l = ControleNomme<TSXSkinListe>(AParent, ANom); // owned by the parent
    l->SetDefaultRowHeight(KHauteurLigne);
    l->Liste()->SetFixedCols(0);
    return l;
}

} // namespace

// Creates the controls and wires their callbacks, but adds no column and no row: that waits for
// ActualiserCadre, since the weeks depend on the settings. AMonde is kept by reference and read at
// each refresh and callback, so it must outlive the screen.
TFicheAffichageOccupationMatiere::TFicheAffichageOccupationMatiere(QWidget* AProprietaire,
                                                                   TMondeOccupationMatiere& AMonde)
    // The width of the main window's width class, so that the list of promotions keeps the rest:
    // asking for the whole zone left it no width at all.
    : TCadreLargeurParClasse(AProprietaire, KLargeursStandard, true), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelTitre = new QWidget(this); // owned by the screen
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreOccMat"));
    FLabelTitre = new QLabel(Txt_(u"SupConstOccupationMatiere"), FPanelTitre); // owned by the panel
    FBtnParam = ControleNomme<TSXFlatBoutonImage>(FPanelTitre, "BtnParam");
    FBtnParam->setToolTip(Txt_(u"EcrParametresOccupationMatiereTitre"));
    FBtnParam->OnClick = [this] { BtnParamClick(); };
    FPanelListes = new QWidget(this); // owned by the screen
    FPanelListes->setObjectName(QStringLiteral("PanelListeOccMat"));
    FListeComple = CreerListeMatiere(FPanelListes, "ListeComple");
    FListeVolume = CreerListeMatiere(FPanelListes, "ListeVolume");
    FListeTotaux = CreerListeMatiere(FPanelListes, "ListeTotaux");
    FListeTotalGeneral = CreerListeMatiere(FPanelListes, "ListeTotalGeneral");
    FLabelTotaux = new QLabel(Txt_(u"EcrAffServicesLabelTotaux"), FPanelListes); // owned by the panel
    FMessage = new QLabel(Txt_(u"EcrAffOccupationMatiereMessageAucuneSelection"), this); // owned by the screen
    FMessage->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    FMessage->setAlignment(Qt::AlignCenter);
    FMessage->hide();
    // Once released, the raw pointer is deleted by its Qt parent, as the widgets made with new
    // are.
    FPanelMois = FairePossede<TPanelMois>(FPanelListes).release(); // owned by the panel
    FPanelMois->hide();
    // These three lists show no scroll bars of their own; their position is set from the week list
    // below.
    for (TSXSkinListe* l : {FListeComple, FListeTotaux, FListeTotalGeneral})
        l->SetScrollBars(TScrollStyle::ssNone);
    FListeComple->SetNombreTris(1);
    FListeComple->SurTrierColonnes = [this](TSXSkinListe* AListe, TSXSkinListe::TypeTrisChanges) {
        TrierSur(AListe->NomColonneTri(0));
    };
    // The subjects follow the vertical scroll and the weekly totals the horizontal one. Without
    // this a row of minutes would stand beside another subject's name, or above the total of
    // another week.
    FListeVolume->OnTopLeftChanged = [this](TSXSkinListe* AListe) {
        FListeComple->Liste()->SetTopRow(AListe->Liste()->TopRow());
        FListeTotaux->Liste()->SetLeftCol(AListe->Liste()->LeftCol());
        PlacerBandeMois();
    };
    FListeComple->Liste()->SetOzMOptions(AvecMultiSelec);
    FListeVolume->Liste()->SetOzMOptions(AvecMultiSelec);
    // Each list copies its selection to the other, so a subject and its weeks are highlighted
    // together. CopierSelection stops the echo this pairing could cause.
    FListeComple->SurSelection = [this](TSXSkinListe*) { CopierSelection(FListeComple, FListeVolume); };
    FListeVolume->SurSelection = [this](TSXSkinListe*) { CopierSelection(FListeVolume, FListeComple); };
    // The flag marks the totals lists, whose cells have rank 0 because they belong to no subject.
    Relier(FListeComple, false);
    Relier(FListeVolume, false);
    Relier(FListeTotaux, true);
    Relier(FListeTotalGeneral, true);
}

TFicheAffichageOccupationMatiere::~TFicheAffichageOccupationMatiere()
{
    // The columns reach the screen: they go with the lists first.
    for (TSXSkinListe** l : {&FListeComple, &FListeVolume, &FListeTotaux, &FListeTotalGeneral}) {
        // The columns hold callbacks that capture this screen and read FModele and FRangs. Left to
        // the base widget's destructor, the lists would go after those members were destroyed;
        // deleted here, they go while the members still exist. The pointer is set to null before
        // the deletion starts.
        Possede<TSXSkinListe> liste(std::exchange(*l, nullptr));
        liste.reset();
    }
}

void TFicheAffichageOccupationMatiere::Sortir()
{
    // FRangs holds indexes into the rows of the model, so both are emptied together; ranks left
    // behind would point at rows that are gone.
    FModele.Vider();
    FRangs.clear();
}

// The column names are the keys by which TexteCellule, MiseEnForme, CelluleOuvreDetail and
// OuvrirDetail recognise a cell, so renaming one here means changing it there as well.
void TFicheAffichageOccupationMatiere::ConstruireColonnes()
{
    const auto texte = [this](const QString& AColonne, uint32_t ARang, bool& ARouge) {
        return TexteCellule(AColonne, ARang, ARouge);
    };
    // These four results are kept in locals so that they live until the function returns, after
    // the new columns have been added. Dropped at once, they would be released while the lists are
    // still without columns.
    IPtr<IRestaurationVisibilite> m1 = FListeComple->SupprimerColonnes(true);
    IPtr<IRestaurationVisibilite> m2 = FListeVolume->SupprimerColonnes(true);
    IPtr<IRestaurationVisibilite> m3 = FListeTotaux->SupprimerColonnes(true);
    IPtr<IRestaurationVisibilite> m4 = FListeTotalGeneral->SupprimerColonnes(true);
    const auto miseEnForme = [this](const QString& AColonne, uint32_t ARang) { return MiseEnForme(AColonne, ARang); };
    auto matiere = FairePossede<TInfoColonneSemaines>(texte, QStringLiteral("Matiere"), Txt_(u"SupConstMatieres1"),
                                                      KLargeurMatiere, false, KGaucheMatiere);
    matiere->DefinirMiseEnForme(miseEnForme);
    // The subject cell is painted by DessinerMatiere, which returns false when it has drawn
    // nothing.
    matiere->DefinirDessin([this](TCanevas& ACanevas, const QRect& ACellule, uint32_t ARang) {
        return DessinerMatiere(ACanevas, ACellule, ARang);
    });
    FListeComple->AjouterColonne(std::move(matiere));
    auto total = FairePossede<TInfoColonneSemaines>(texte, QStringLiteral("TotalPrMat"), Txt_(u"SupConstTotal1"),
                                                    KLargeurSemaine + 20, false, KDroiteMatiere);
    total->DefinirMiseEnForme(miseEnForme);
    FListeComple->AjouterColonne(std::move(total));
    FListeTotalGeneral->AjouterColonne(FairePossede<TInfoColonneSemaines>(
        texte, QStringLiteral("TotalGeneral"), QString(), KLargeurSemaine + 20, true, KDroiteMatiere));
    const TypeDomaine domaine = FMonde.Parametres.DomaineAffichage();
    // With no week to show, both lists still receive one column, of zero width. TexteCellule
    // answers a question mark for it, and HintCellule keeps that mark from appearing as a hint.
    if (domaine.EstVide()) {
        FListeVolume->AjouterColonne(
            FairePossede<TInfoColonneSemaines>(texte, QStringLiteral("Bidon"), QString(), 0, false, KDroiteMatiere));
        FListeTotaux->AjouterColonne(
            FairePossede<TInfoColonneSemaines>(texte, QStringLiteral("Bidon"), QString(), 0, true, KDroiteMatiere));
    }
    // The name carries the position in the period and the title carries the week number. For weeks
    // 5, 6 and 9, i = 3 gives the column Occ3 titled 9. The position is turned back into a week
    // with the current period, so a change of period calls for a rebuild of the columns.
    for (uint32_t i = 1; i <= domaine.NombreSemaines(); ++i) {
        FListeVolume->AjouterColonne(FairePossede<TInfoColonneSemaines>(
            texte, QStringLiteral("Occ%1").arg(i), QString::number(domaine.NiemeSemaine(i)), KLargeurSemaine, false,
            KDroiteMatiere));
        FListeTotaux->AjouterColonne(FairePossede<TInfoColonneSemaines>(
            texte, QStringLiteral("TotalHebdo%1").arg(i), QString(), KLargeurSemaine, true, KDroiteMatiere));
    }
    // The columns have just been replaced, so the sort column is set again from the model, which
    // remembers it across refreshes.
    FListeComple->DefinirColonneTri(0, FModele.ColonneTri());
    FListeVolume->DefinirColonneTri(0, QStringLiteral("Occ1"));
}

// The list panel is hidden first and shown again only at the end, so that half-built lists are not
// seen. When nothing is selected it stays hidden and the message takes its place.
void TFicheAffichageOccupationMatiere::ActualiserCadre(bool)
{
    FPanelListes->hide();
    ConstruireColonnes();
    // A reference to the member, not a copy: MettreTitre and later OuvrirDetail read the selection
    // stored here.
    std::vector<uint32_t>& selection = FSelection;
    selection.clear();
    // A Selection function, when given, decides alone: if it returns nothing, the shared selection
    // of the class list is not consulted.
    if (FMonde.Selection)
        selection = FMonde.Selection();
    else
        for (uint32_t n : SelectionsDesListes()[size_t(TypeGenreListe::GL_Classe)].Selection)
            selection.push_back(n);
    if (selection.empty()) {
        // The old results are dropped so that no cell text or detail can come from the previous
        // selection. The layout still runs, because it places the message and, with FRangs empty,
        // hides the month band. FNombreCalculs does not move on this path.
        FModele.Vider();
        FRangs.clear();
        FLabelTitre->setText(Txt_(u"SupConstOccupationMatiere"));
        FMessage->show();
        Disposer();
        return;
    }
    FMessage->hide();
    MettreTitre();
    ++FNombreCalculs;
    TReglagesOccupationMatiere reglages;
    reglages.Domaine = FMonde.Parametres.DomaineAffichage();
    reglages.CompterCoursExtrait = FMonde.Parametres.OccupationMatiereCompterCoursExtrait();
    reglages.CompterJoursFeries = FMonde.Parametres.OccupationMatiereCompterJoursFeries();
    reglages.CompterCoursNonPlaces = FMonde.Parametres.OccupationMatiereCompterCoursNonPlaces();
    // The work captures locals by reference, so Attente has to run it before it returns. Inside,
    // the order matters: the ranks come from the freshly computed model, the row counts from the
    // ranks, and the layout tests the ranks to decide whether the month band shows.
    const auto travail = [&] {
        FModele.Calculer({FMonde.Base, reglages, selection, FMonde.EstDeployee, FMonde.ValeurTriMatiere});
        FRangs = FModele.ParRang();
        for (TSXSkinListe* l : {FListeComple, FListeVolume}) {
            // Two title rows: the month band covers the first one. Grid row 2 is therefore the
            // subject of rank 1, a shift that Relier undoes for the mouse. The totals lists have
            // no title row and a single line.
            l->SetFixedRows(2);
            l->InitialiserNombreLignes(int32_t(FRangs.size()), 2);
        }
        for (TSXSkinListe* l : {FListeTotaux, FListeTotalGeneral}) {
            l->SetFixedRows(0);
            l->InitialiserNombreLignes(1, 0);
        }
        Disposer();
    };
    if (FMonde.Attente)
        FMonde.Attente(TxtOuDefaut(u"SupConstCalculDesOccupationMatiereEnCours",
                                   QStringLiteral("Calcul des occupations par matière en cours...")),
                       travail);
    else
        travail();
    FPanelListes->show();
}

// Nothing is recomputed: the rows stay where they are in the model and only the order in FRangs
// changes. Both lists are repainted because they share these ranks; the totals do not depend on
// the order.
void TFicheAffichageOccupationMatiere::TrierSur(const QString& AColonne)
{
    // Any name other than TotalPrMat falls back to the order by subject.
    FModele.TrierSur(AColonne == QStringLiteral("TotalPrMat") ? AColonne : QStringLiteral("Matiere"));
    FRangs = FModele.ParRang();
    FListeComple->update();
    FListeVolume->update();
}

// ARang is the 1-based place in the sorted order, not an index into the model. ARouge is cleared
// on every call and never set.
QString TFicheAffichageOccupationMatiere::TexteCellule(const QString& AColonne, uint32_t ARang, bool& ARouge) const
{
    ARouge = false;
    const TypeDomaine domaine = FMonde.Parametres.DomaineAffichage();
    // The totals come before the rank check because they are asked for with rank 0, which that
    // check would turn into an empty text.
    if (AColonne == QStringLiteral("TotalGeneral"))
        return TexteMinutes(FModele.TotalGeneral());
    // The prefix has 10 characters, so TotalHebdo3 gives 3 and thus the third week of the period.
    if (AColonne.startsWith(QStringLiteral("TotalHebdo")))
        return TexteMinutes(FModele.TotalHebdomadaire(domaine.NiemeSemaine(AColonne.mid(10).toUInt())));
    if (AColonne == QStringLiteral("Bidon"))
        return QStringLiteral("?");
    // Protects the double lookup below. With FRangs = {2, 0, 1}, rank 1 reads FRangs[0] and shows
    // row 2 of the model; ranks 0 and 4 give an empty text.
    if (ARang < 1 || ARang > FRangs.size())
        return QString();
    const TypeAffichageOccupationMatiere& l = FModele.Lignes()[FRangs[ARang - 1]];
    if (AColonne == QStringLiteral("Matiere")) {
        if (FMonde.NomMatiere)
            return FMonde.NomMatiere(l.NumeroMatiere);
        TypeMatiere m;
        return FMonde.Base.XiMatiere()->TryGet(l.NumeroMatiere, m) ? m.Libelle : QString();
    }
    if (AColonne == QStringLiteral("TotalPrMat"))
        return TexteMinutes(l.Total);
    if (AColonne.startsWith(QStringLiteral("Occ"))) {
        // Taux is indexed by week number, not by position: for weeks 5, 6 and 9, Occ3 reads
        // Taux[9]. A position that matches no week gives 0 and leaves the cell blank.
        const uint32_t semaine = domaine.NiemeSemaine(AColonne.mid(3).toUInt());
        return semaine == 0 ? QString() : TexteMinutes(l.Taux[semaine]);
    }
    return QString();
}

void TFicheAffichageOccupationMatiere::BtnParamClick()
{
    bool valide = false;
    {
        // The dialog lives in its own block, so it is destroyed before the display is recomputed;
        // its answer is copied out first.
        TFicheParametreOccupationMatiere fiche(FMonde.Parametres, this);
        if (FMonde.MontrerParametres)
            FMonde.MontrerParametres(fiche);
        else
            fiche.Afficher();
        valide = fiche.Valide();
    }
    if (valide)
        ActualiserCadre(false);
}

// Runs at each layout and at the end of each refresh. The max calls keep sizes from going negative
// when the screen is smaller than its fixed parts.
void TFicheAffichageOccupationMatiere::Disposer()
{
    const int32_t l = width(), h = height();
    FPanelTitre->setGeometry(0, 0, l, KHauteurTitre);
    FLabelTitre->setGeometry(4, 0, std::max(0, l - KHauteurTitre - 8), KHauteurTitre);
    FBtnParam->setGeometry(l - KHauteurTitre, 3, KHauteurTitre - 6, KHauteurTitre - 6);
    FMessage->setGeometry(2, h / 2 - 16, std::max(0, l - 4), 32);
    FPanelListes->setGeometry(0, KHauteurTitre, l, std::max(0, h - KHauteurTitre));
    const int32_t hp = FPanelListes->height();
    // 192 + 44 + 20 + 2 = 258 pixels for the subject and total columns and the list's border.
    const int32_t gauche = KLargeurMatiere + KLargeurSemaine + 20 + 2;
    // The totals lists as high as their row and their bottom band need.
    const int32_t hauteurTotaux = FListeTotaux->HauteurTotaleTheorique(1);
    // With a panel 478 high and totals 22 high, the totals start at 478 - 22 - 6 = 450 and the
    // main lists, which begin at 6, are 444 high.
    const int32_t haut = std::max(0, hp - hauteurTotaux - 6);
    FListeComple->setGeometry(0, 6, gauche, std::max(0, haut - 6));
    // The week list and the weekly totals share the same left edge, which keeps each total under
    // its week.
    FListeVolume->setGeometry(gauche - 1, 6, std::max(0, l - gauche + 1), std::max(0, haut - 6));
    FListeTotaux->setGeometry(gauche - 1, haut, std::max(0, l - gauche), hauteurTotaux);
    FListeTotalGeneral->setGeometry(KLargeurMatiere + 2, haut, KLargeurSemaine + 20, hauteurTotaux);
    FLabelTotaux->setGeometry(0, haut, KLargeurMatiere - 4, hauteurTotaux);
    FLabelTotaux->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Comes last because the band takes its place from the position just given to the week list.
    PlacerBandeMois();
}

void TFicheAffichageOccupationMatiere::PlacerBandeMois()
{
    const TypeDomaine domaine = FMonde.Parametres.DomaineAffichage();
    if (domaine.EstVide() || FRangs.empty()) {
        FPanelMois->hide();
        return;
    }
    FPanelMois->Definir(FMonde.Base.ParametresTemps()->PremiereDate(), domaine, KLargeurSemaine);
    // Over the first title row of the week list, moved with its scrolled columns.
    const int32_t decalage = FListeVolume->Liste()->LeftCol() * (KLargeurSemaine + 1);
    FPanelMois->setGeometry(FListeVolume->x() + 1 - decalage, FListeVolume->y() + 1, FPanelMois->LargeurBande(),
                            KHauteurLigne);
    FPanelMois->show();
    // The band and the lists are children of the same panel, so it has to be raised to stay above
    // the title row.
    FPanelMois->raise();
}

} // namespace orv

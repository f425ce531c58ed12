/*
 * Shows the promotions, TDs and options of the students currently selected in FMonde, and sends
 * the user's changes back through FMonde. Actualiser drives it: it reads the selection, has
 * Construire fill FLignes and FNombreEleves, then sizes the list from them. Drawing, ghost texts
 * and selection all find their item in FLignes through its row or line number, so the list's row
 * count and FLignes have to change together. The columns must exist before the first Actualiser,
 * because the layout it ends with sets the width of column 1.
 */
#include "screens/parties/appartenances/FicheAffLstParties.h"

#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/socle/Canevas.h"
#include "domain/ressources/Partition.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "rules/noms/NomsRessources.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/eleves/TextesEleve.h"
#include "screens/parties/appartenances/MondeAffLstParties.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"

#include <QAction>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// Sizes are in pixels. The title's 24 and the gap's 4 put the top of the list at 28; the column's
// 400 is just its width at creation, which Disposer replaces.
constexpr int32_t KHauteurTitreLstParties = 24;
constexpr int32_t KEcartListeLstParties = 4;
constexpr int32_t KLargeurColonneLstParties = 400;
constexpr int32_t KLargeurAscenseurLstParties = 17;
constexpr int32_t KCouleurGriseLstParties = 0x00808080;
constexpr int32_t KCouleurNoireLstParties = 0x00000000;
// The room the frame needs, by size class 1 to 7.
constexpr TLargeursParClasse KLargeursNecessairesLstParties = {400, 540, 500, 500, 500, 500, 500};

} // namespace

// The conversion through int64_t drops the time of day, so a day value of 46300.75 is kept as
// 46300. FMonde is held by reference and used by the callbacks set here.
TFicheAffLstParties::TFicheAffLstParties(QWidget* AProprietaire, IMondeAffLstParties& AMonde)
    : TCadreLargeurParClasse(AProprietaire, KLargeursNecessairesLstParties, true), FMonde(AMonde)
{
    // Fixed for the frame's life: the memberships are read at that date.
    FDate = TDateTime(double(int64_t(FMonde.DateDuJourDansAnnee().Valeur())));
    // Each widget is created with its Qt parent, which deletes it; release() leaves the members as
    // plain pointers that own nothing. The destructor makes an exception for ListePartie.
    PanelPartie = FairePossede<QWidget>(this).release();
    PanelPartie->setObjectName(QStringLiteral("PanelPartie"));
    LabelCommentaire = FairePossede<QLabel>(PanelPartie).release();
    LabelCommentaire->setObjectName(QStringLiteral("LabelCommentaire"));
    LabelCommentaire->setAlignment(Qt::AlignCenter);
    LabelCommentaire->setWordWrap(true);
    PanelDiplomeEleve = FairePossede<TSXSkinPanelTitre>(PanelPartie).release();
    PanelDiplomeEleve->setObjectName(QStringLiteral("PanelDiplomeEleve"));
    PanelListePartie = FairePossede<QWidget>(PanelPartie).release();
    PanelListePartie->setObjectName(QStringLiteral("PanelListePartie"));
    ListePartie = FairePossede<TSXSkinListe>(PanelListePartie).release();
    ListePartie->setObjectName(QStringLiteral("ListePartie"));
    // The user sizes and moves the columns by their titles.
    ListePartie->Liste()->SetOptions(ListePartie->Liste()->Options() | goColSizing | goColMoving);

    // The heading is neither selected nor deleted.
    ListePartie->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& ACellule) {
        // A row with no line behind it, such as the title, gives a null pointer and is accepted;
        // the heading's row alone is refused.
        const TypeLigneLstParties* l = LigneDeRang(ACellule.Y);
        return l == nullptr || !l->EstEntete();
    };
    // RessourcesSelectionnees skips the heading, so a selection holding just the heading counts as
    // empty and cannot be deleted.
    ListePartie->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord&) {
        return !Consultation() && !RessourcesSelectionnees().empty();
    };

    TMenuContextuel* menu = ListePartie->MenuContextuel();
    MenuToutSelectionner = menu->AjouterMenuItem(1, 1);
    MenuToutSelectionner->setText(Txt_(u"SupConstToutSelectionner"));
    QObject::connect(MenuToutSelectionner, &QAction::triggered, this, [this] { ToutSelectionner(); });
    MenuSupprimer = menu->AjouterMenuItem(1, 2);
    MenuSupprimer->setText(Txt_(u"SupConstSupprimer_la_sélection4"));
    QObject::connect(MenuSupprimer, &QAction::triggered, this, [this] { ListePartieSurSuppression(); });
    menu->OnBeforePopup = [this](TMenuContextuel*) { PreparerMenu(); };

    InitialiserListe();
    Actualiser();
    SuivreHauteurLigne({ListePartie});
}

// Members such as FLignes are destroyed before the QWidget base deletes its children. Left to Qt,
// the list would outlive the lines its callbacks read through this; taking it out of ListePartie
// and destroying it here avoids that.
TFicheAffLstParties::~TFicheAffLstParties()
{
    // The column reaches the lines: it goes with the list first.
    Possede<TSXSkinListe>(std::exchange(ListePartie, nullptr)).reset();
}

// Asked of FMonde at each call, so actions and the menu follow the present access.
// InitialiserListe applies the answer once, at construction, to the rows, options and columns.
bool TFicheAffLstParties::Consultation() const
{
    return FMonde.Acces() == TypeAcces::Consultation;
}

// Sets the list up for one of two modes. In consultation one fixed row holds the title; otherwise
// a second holds the creation line. LigneDeRang relies on this number to go from a row to a line.
void TFicheAffLstParties::InitialiserListe()
{
    TOzMStringList* grille = ListePartie->Liste();
    const bool consultation = Consultation();
    grille->LibelleCreationCourt = Txt_(u"SupAffRessourceModifier");
    grille->LibelleCreationLong = Txt_(u"EcrAffLstPartiesCliquezIci");
    if (consultation) {
        grille->SetOzMOptions(grille->OzMOptions() & ~(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification));
        ListePartie->SetFixedRows(1);
        ListePartie->SurSuppression = nullptr;
        ListePartie->SurAccederInfoFantome = nullptr;
    } else {
        grille->SetOzMOptions(grille->OzMOptions() | AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
        // With two fixed rows to come, three rows in all leave at least one below them.
        if (ListePartie->RowCount() <= 2)
            ListePartie->SetRowCount(3);
        ListePartie->SetFixedRows(2);
        ListePartie->SurSuppression = [this](TSXSkinListe*) { ListePartieSurSuppression(); };
        ListePartie->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            const TypeLigneLstParties* l = LigneDeRang(ARow);
            return l && !l->EstEntete() ? NomLigne(*l) : QString();
        };
    }
    (void)ListePartie->SupprimerColonnes(false);
    auto colonne = grille->CreerColonne(QStringLiteral("ColClasseNom"), KLargeurColonneLstParties);
    // Both the session's access and the right to modify students are needed. Without them the
    // column gets no ProcedureEdition, so the creation line opens no dialog.
    colonne->Editable = !consultation && FMonde.DroitModificationEleve();
    colonne->ProcedureDrawCellTitre = [](TOzMStringList* L, int32_t, int32_t, QRect& R, TListOzMDrawState) {
        TCanevas* canevas = L->Canevas();
        if (!canevas)
            return;
        canevas->RemplirRectangle(R);
        canevas->Police.setBold(true);
        canevas->DessinerTexte(R.adjusted(2, 0, -2, 0), DT_CENTER | DT_VCENTER | DT_SINGLELINE, Txt_(u"SupConstNom"));
        canevas->Police.setBold(false);
    };
    colonne->ProcedureDrawCell = [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& R, TListOzMDrawState AEtat) {
        DessinerLigne(TSXSkinListe::GetSXSkinListeFromOzmStringList(L), ARow, R, (AEtat & EtatCelluleSelectionnee) != 0);
    };
    if (colonne->Editable)
        colonne->ProcedureEdition = [this](TOzMStringList*, int32_t, int32_t, TypeToucheDeValidation& T, bool& C) {
            EditerCreation(T, C);
        };
    // The move hands the column over to the list; colonne must not be used after it, so every
    // property is set above.
    ListePartie->AjouterColonne(std::move(colonne));
}

// ---- lines

const TypeLigneLstParties* TFicheAffLstParties::LigneDeRang(int32_t ARow) const
{
    const int32_t l = ARow - ListePartie->FixedRows();
    return l >= 0 && l < int32_t(FLignes.size()) ? &FLignes[size_t(l)] : nullptr;
}

bool TFicheAffLstParties::LigneCommune(const TypeLigneLstParties& ALigne) const
{
    // With two students selected, a TD held by one has NbPartielle 1, which differs from 2, and is
    // drawn grey. The heading carries no such count and is taken as common.
    return ALigne.EstEntete() || ALigne.NbPartielle == FNombreEleves;
}

std::vector<uint32_t> TFicheAffLstParties::RessourcesSelectionnees() const
{
    std::vector<uint32_t> ressources;
    // The list numbers its selections and its lines from 1, FLignes from 0. Testing l >= 1 first
    // keeps the unsigned l - 1 from wrapping around, and numbers beyond FLignes are skipped.
    for (int32_t i = 1; i <= ListePartie->NombreLignesSelectionnees(); ++i) {
        const uint32_t l = ListePartie->LigneSelectionnee(i);
        if (l >= 1 && l <= FLignes.size() && !FLignes[l - 1].EstEntete())
            ressources.push_back(FLignes[l - 1].Numero);
    }
    return ressources;
}

QString TFicheAffLstParties::NomLigne(const TypeLigneLstParties& ALigne) const
{
    const TNomsRessources noms(FMonde.Base(), FMonde.ParametresClient());
    return ALigne.EstClasse ? noms.NomClasse(ALigne.Numero, true, TypeGenreAffichage::GA_Liste)
                            : noms.NomClasseVariante(ALigne.Numero, true, TypeGenreAffichage::GA_Liste);
}

void TFicheAffLstParties::Construire(const std::vector<uint32_t>& AEleves)
{
    const TNomsRessources noms(FMonde.Base(), FMonde.ParametresClient());
    FLignes = ConstruireLignesLstParties(FMonde.Base(), noms, AEleves, FDate);
    // Set along with the lines, since LigneCommune compares their counts with this number.
    FNombreEleves = uint32_t(AEleves.size());
}

void TFicheAffLstParties::DessinerLigne(TSXSkinListe* AListe, int32_t ARow, QRect& ARect, bool ASelectionnee)
{
    TCanevas* canevas = AListe ? AListe->Liste()->Canevas() : nullptr;
    const TypeLigneLstParties* l = LigneDeRang(ARow);
    if (!canevas || !l)
        return;
    // The canvas's brush, text colour and font are saved here and put back at the end, so that the
    // bold, italic and colours of one row do not carry over to what is drawn next.
    const int32_t pinceau = canevas->CouleurPinceau, police = canevas->CouleurPolice;
    const QFont fonte = canevas->Police;
    // A selected row keeps the colours the canvas came with, and so does not show the black or
    // grey distinction.
    if (!ASelectionnee) {
        canevas->CouleurPinceau = TSXSkinListe::GetCouleurNonEditable(AListe->Liste());
        canevas->CouleurPolice = LigneCommune(*l) ? KCouleurNoireLstParties : KCouleurGriseLstParties;
    }
    canevas->RemplirRectangle(ARect);
    if (l->EstEntete()) {
        canevas->Police.setBold(true);
        if (!ASelectionnee)
            canevas->CouleurPolice = KCouleurNoireLstParties;
        canevas->DessinerTexte(ARect.adjusted(3, 0, -3, 0), DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                               QStringLiteral("- ") + Txt_(u"EcrAffLstPartiesHorsDiplome") + QStringLiteral(" -"));
    } else if (l->EstClasse) {
        canevas->Police.setBold(true);
        canevas->DessinerTexte(ARect.adjusted(3, 0, -3, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE, NomLigne(*l));
    } else {
        // The six blanks keep the name clear of the swatch, which lies 10 to 14 pixels from the
        // row's left edge.
        canevas->Police.setItalic(true);
        canevas->DessinerTexte(ARect.adjusted(3, 0, -3, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                               QString(6, QLatin1Char(' ')) + NomLigne(*l));
        // The swatch of the part's partition.
        TBaseXiOV& base = FMonde.Base();
        TypePartition p;
        const uint32_t partition = base.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(l->Numero);
        // A part with partition number 0, or whose partition cannot be read, is drawn without a
        // swatch.
        if (partition != 0 && base.XiPartition()->TryGet(partition, p)) {
            const int32_t fond = canevas->CouleurPinceau;
            canevas->CouleurPinceau = int32_t(p.CouleurParties);
            canevas->RemplirRectangle(QRect(ARect.left() + 10, ARect.top() + 5, 5, 7));
            canevas->CouleurPinceau = fond;
        }
    }
    canevas->CouleurPinceau = pinceau;
    canevas->CouleurPolice = police;
    canevas->Police = fonte;
}

// ---- refresh

void TFicheAffLstParties::ActualiserCadre(bool)
{
    Actualiser();
}

void TFicheAffLstParties::Actualiser()
{
    // Everything is hidden first, then each branch shows what it needs: the message alone without
    // students, the title and the list with them.
    PanelListePartie->setVisible(false);
    LabelCommentaire->setVisible(false);
    ListePartie->setVisible(false);
    const std::vector<uint32_t> eleves = FMonde.ElevesSelectionnes();
    if (eleves.empty()) {
        FLignes.clear();
        FNombreEleves = 0;
        LabelCommentaire->setText(Txt_(u"EcrAffLstPartiesSelectionnerEleve"));
        LabelCommentaire->setVisible(true);
        PanelDiplomeEleve->setVisible(false);
        ListePartie->InitialiserNombreLignes(0, 0);
        return;
    }
    // One student is named, several are counted. The vector has one default entry per student.
    const QString qui = eleves.size() == 1
                            ? DonnerNomEleveSelonParametres(FMonde.Base(), FMonde.ParametresClient(), eleves.front())
                            : TexteNombreElementsDuGenreListe(TypeGenreListe::GL_Eleve,
                                                              std::vector<TypeGenreRessource>(eleves.size()));
    PanelDiplomeEleve->SetCaption(qui + QStringLiteral(" - ") + Txt_(u"FicheAffLstPartiesDiplomeTDOptionDe")
                                  + QLatin1Char(' ') + Txt_(u"SupConstAu") + QLatin1Char(' ')
                                  + DateToStr(FDate, FormatSettingsFrancais()));
    PanelDiplomeEleve->setVisible(true);
    PanelListePartie->setVisible(true);
    Construire(eleves);
    // The count comes from FLignes, so Construire has to run before this.
    ListePartie->InitialiserNombreLignes(int32_t(FLignes.size()), 0);
    ListePartie->setVisible(true);
    ListePartie->DeselectionnerLignes();
    Disposer();
}

// ---- actions

void TFicheAffLstParties::EditerCreation(TypeToucheDeValidation&, bool& AContinuer)
{
    // Set before the early returns, so that the caller is told on every path not to go on with the
    // input.
    AContinuer = false;
    if (Consultation())
        return;
    const std::vector<uint32_t> eleves = FMonde.ElevesSelectionnes();
    if (eleves.empty())
        return;
    FMonde.OuvrirSelectionPromoEtudiant(eleves);
    // The dialog returns no result, so the display is refreshed whether or not anything was
    // changed in it.
    FMonde.RafraichirAffichageCourant(true);
}

void TFicheAffLstParties::ListePartieSurSuppression()
{
    if (Consultation())
        return;
    // Both lists are copies taken before the question is asked, so the service gets what was
    // selected at that moment.
    const std::vector<uint32_t> ressources = RessourcesSelectionnees();
    const std::vector<uint32_t> eleves = FMonde.ElevesSelectionnes();
    if (ressources.empty() || eleves.empty())
        return;
    // The question starts from today's date in the year, not from FDate, and may change both
    // variables. If sortir stays true the students leave at the date; if false they are removed as
    // if they had never belonged.
    TDateTime date = FMonde.DateDuJourDansAnnee();
    bool sortir = true;
    if (FMonde.ConfirmerSortie(date, sortir)) {
        TStatut statut;
        // The work captures statut and the lists by reference, so ExecuterSousAttente must have
        // run it before returning; the result is read just after.
        FMonde.ExecuterSousAttente([&] {
            statut = sortir ? FMonde.SortirElevesALaDate(eleves, date, ressources) : FMonde.RetirerEleves(eleves, ressources);
        });
        // The service's reason, when it gave one.
        if (!statut)
            FMonde.Alerte(statut.Message().isEmpty() ? Txt_(u"EcrAffElevesErreurSuppression")
                                                     : Txt_(u"EcrAffElevesErreurSuppression") + QLatin1Char('\n')
                                                           + statut.Message());
        FMonde.MettreAJourLignesEleves();
    }
    // Reached after a success, a failure or a declined question alike, and it clears the selection
    // each time.
    Actualiser();
}

void TFicheAffLstParties::ToutSelectionner()
{
    for (size_t l = 0; l < FLignes.size(); ++l)
        if (!FLignes[l].EstEntete())
            ListePartie->AjouterSelection(uint32_t(l + 1));
    ListePartie->Liste()->update();
}

void TFicheAffLstParties::PreparerMenu()
{
    // A right click that only ended an input in progress opens no menu.
    const bool vide = TerminerSaisieDynamique(false);
    MenuToutSelectionner->setVisible(!vide);
    MenuSupprimer->setVisible(!vide);
    // Worked out at each opening; selecting everything stays enabled in consultation.
    MenuSupprimer->setEnabled(!Consultation());
}

// ---- layout

void TFicheAffLstParties::Disposer()
{
    // For a 500 by 400 frame, the list starts at 28 with a height of 372, the message at 184, and
    // the column is 500 - 17 - 1 = 482 wide, which leaves room for the scroll bar. The std::max
    // calls keep a very small frame from giving negative sizes.
    const int32_t w = width(), h = height();
    PanelPartie->setGeometry(0, 0, w, h);
    PanelDiplomeEleve->setGeometry(0, 0, w, KHauteurTitreLstParties);
    LabelCommentaire->setGeometry(0, std::max(0, (h - 32) / 2), w, 32);
    const int32_t haut = KHauteurTitreLstParties + KEcartListeLstParties;
    PanelListePartie->setGeometry(0, haut, w, std::max(0, h - haut));
    ListePartie->setGeometry(0, 0, w, std::max(0, h - haut));
    // Each layout sets this width again, so one dragged by the user lasts until the next call, for
    // instance by Actualiser.
    ListePartie->ModifierLargeurColonne(1, std::max(1, w - KLargeurAscenseurLstParties - 1));
}

} // namespace orv

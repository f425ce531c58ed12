/*
 * Shows and edits the partitions, TDs and options of the selected promotions in three lists fed by
 * the tables of FContexte. Choosing partitions fills FPartitionsSelectionnees, from which the TD
 * table is built; the options depend on the promotions alone. An edit, creation or deletion goes
 * to the services or to the context, then the table concerned is refilled and its list redrawn.
 * Cells hold no data of their own: they read the tables by row number, so a table and its list's
 * row count have to change together. FSurRafraichissement keeps selection changes made during a
 * refill from starting another one.
 */
#include "screens/parties/FicheAffichageParties.h"

#include "business/partitions/PartitionRegles.h"
#include "business/services/EnveloppesRessources.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/ClicLigneCreation.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"
#include "rules/ressources/ClientsMatieres.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parties/FicheCreationComposant.h"
#include "screens/parties/MondeParties.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

namespace orv {

namespace {

// A starting width only; DefinirLargeurs shares out the real width of the list afterwards.
constexpr int32_t KLargeurColonneInitialeParties = 42;
constexpr int32_t KHauteurLigneParties = 19;
constexpr int32_t KHauteurTitreParties = 24;
constexpr int32_t KEcartParties = 6;
constexpr int32_t KEcartFenetresParties = 10;
// Taken off a list's width before the columns are shared out, so that the vertical scroll bar does
// not cover the last one.
constexpr int32_t KLargeurAscenseurParties = 17;
// Entry limit for the names of partitions, TDs and options alike.
constexpr int KLongueurNomPartie = 30;
constexpr int KLongueurCodePartie = 16;
constexpr int32_t KEffectifMaxPartie = 9999;

// Removes trailing characters below code 33, that is the space and the control characters: "TD 1"
// followed by a tab and a space becomes "TD 1". Leading blanks stay, and a text made of blanks
// alone becomes empty, which the callers test for.
QString SansBlancsFinauxParties(QString ATexte)
{
    while (!ATexte.isEmpty() && ATexte.back().unicode() < 33)
        ATexte.chop(1);
    return ATexte;
}

// Reads a resource by number without reporting a failure: number 0 skips the look-up and gives a
// default record. A caller that has to notice a vanished resource looks at the content, as
// EditerPartie does with Ident and Nom.
TypeRessource RessourcePartie(TBaseXiOV& ABase, uint32_t ANumero)
{
    TypeRessource r;
    if (ANumero != 0)
        (void)ABase.XiRessource()->TryGet(ANumero, r);
    return r;
}

// Looks for two unequal neighbours, which is enough to know whether all the values agree: 12, 12,
// 15 gives true, 12, 12 gives false. An empty or single-value list gives false.
bool ValeursDifferentesParties(const std::vector<uint32_t>& AValeurs)
{
    return std::adjacent_find(AValeurs.begin(), AValeurs.end(), std::not_equal_to<>()) != AValeurs.end();
}

void DessinerTexteParties(TOzMStringList* L, const QRect& ARect, const QString& ATexte, bool AGras, bool ANombre,
                          bool AGrise)
{
    TCanevas* canevas = L->Canevas();
    if (!canevas)
        return;
    // The brush is set before the fill below, which paints the cell's background with it.
    if (AGrise)
        canevas->CouleurPinceau = TSXSkinListe::GetCouleurNonEditable(L);
    canevas->RemplirRectangle(ARect);
    // The font belongs to the canvas, not to the cell: bold is set for this text and taken off
    // after it, otherwise the next cells would inherit it.
    canevas->Police.setBold(AGras);
    canevas->DessinerTexte(ARect.adjusted(2, 0, -2, 0),
                           (ANombre ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE, ATexte);
    canevas->Police.setBold(false);
}

// Typing in a list goes to the last line, in display order, whose name is not greater than the
// typed text; to none for an empty text. ANoms: the lines' names. The answer is 1-based, -1 for
// none.
int32_t LignePourParseurParties(const std::vector<QString>& ANoms, const QString& ATexte)
{
    if (ATexte.isEmpty())
        return -1;
    int32_t trouve = -1;
    // The loop runs to the end instead of stopping at the first greater name, so the last match
    // wins. With Alpha, Beta and Gamma, typing "C" gives 2; typing "A" gives -1, because Alpha
    // already comes after it.
    for (size_t i = 0; i < ANoms.size(); ++i)
        if (CompareTextFr(ANoms[i], ATexte) <= 0)
            trouve = int32_t(i + 1);
    return trouve;
}

void DessinerTitreParties(TOzMStringList* L, const QRect& ARect, const QString& ATexte)
{
    TCanevas* canevas = L->Canevas();
    if (!canevas)
        return;
    canevas->RemplirRectangle(ARect);
    canevas->Police.setBold(true);
    canevas->DessinerTexte(ARect.adjusted(2, 0, -2, 0), DT_CENTER | DT_VCENTER | DT_SINGLELINE, ATexte);
    canevas->Police.setBold(false);
}

// The columns of the TD list or of the options list: one row of this table a column, the lines'
// count, texts, boldness, check state and edition handed in by the screen.
struct TypeColonneParties
{
    // Identifies the column when its text is asked for and when it is edited; the screen's methods
    // compare it with "1", "2" and so on.
    const char* Nom;
    const char16_t* Titre;
    // Dictionary key of the hint, or null for a column without one; the title beside it is a key
    // too.
    const char16_t* Hint;
    // False greys the column as well as barring its edition, whatever the user's rights are.
    bool Editable;
    // Aligns the text to the right.
    bool Nombre;
};

// What DefinirColonnesGrilleParties needs to build a list without knowing whether it shows TDs or
// options. The functions receive line numbers from 0, except Editer, which receives the grid row
// because the creation row has no line number.
struct TypeGrilleParties
{
    std::vector<TypeColonneParties> Colonnes;
    QString Coche; // the check column's name; empty where the list has none
    std::function<size_t()> NombreLignes;
    std::function<QString(const QString&, uint32_t)> Texte;
    std::function<bool(uint32_t)> Gras;
    std::function<TypeEtatCocheParties(uint32_t)> EtatCoche;
    std::function<void(const QString&, int32_t, TypeToucheDeValidation&, bool&)> Editer;
};

void DessinerCocheParties(TOzMStringList* L, const QRect& R, TypeEtatCocheParties AEtat)
{
    TCanevas* canevas = L->Canevas();
    if (!canevas)
        return;
    // The cell is filled before the unticked state returns, so that a cross drawn earlier does not
    // stay on screen.
    canevas->RemplirRectangle(R);
    if (AEtat == TypeEtatCocheParties::Decoche)
        return;
    // A full tick takes the red cross; the state left over, neither ticked nor unticked, takes the
    // grey one.
    const QImage& image = DonnerImageDepuisCache(AEtat == TypeEtatCocheParties::Coche ? QStringLiteral("CocheCroixRouge")
                                                                                      : QStringLiteral("CocheCroixGrise"));
    // The image is centred by half the room left: 12 pixels wide in a cell of 20, it starts 4
    // pixels in. If the cache gives no image, a letter is drawn, "X" for a full tick and "x" for a
    // partial one.
    if (!image.isNull())
        canevas->DessinerImage(R.left() + (R.width() - image.width()) / 2, R.top() + (R.height() - image.height()) / 2,
                               image);
    else
        canevas->DessinerTexte(R, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                               AEtat == TypeEtatCocheParties::Coche ? QStringLiteral("X") : QStringLiteral("x"));
}

// Columns not editable by hand (computed head-counts) are greyed but where the cell is selected.
void DefinirColonnesGrilleParties(TSXSkinListe& AListe, const TypeGrilleParties& AGrille, bool AEditable)
{
    (void)AListe.SupprimerColonnes(false);
    TOzMStringList* grille = AListe.Liste();
    for (const TypeColonneParties& c : AGrille.Colonnes) {
        const QString nom = QString::fromLatin1(c.Nom);
        auto colonne = grille->CreerColonne(nom, KLargeurColonneInitialeParties, 0, c.Hint ? Txt_(c.Hint) : QString());
        // Both conditions are needed: the session must allow changes and the column must be one
        // that can be typed in.
        colonne->Editable = AEditable && c.Editable;
        const QString titre = Txt_(c.Titre);
        colonne->ProcedureDrawCellTitre = [titre](TOzMStringList* L, int32_t, int32_t, QRect& R, TListOzMDrawState) {
            DessinerTitreParties(L, R, titre);
        };
        const bool estCoche = !AGrille.Coche.isEmpty() && nom == AGrille.Coche;
        // Follows the column's own flag and not colonne->Editable, so a consulting session does
        // not see the whole list greyed.
        const bool grise = !c.Editable;
        const bool nombre = c.Nombre;
        // AGrille is captured by value on purpose: the caller's structure is a local variable that
        // is gone by the time a cell is drawn.
        colonne->ProcedureDrawCell = [AGrille, nom, estCoche, grise, nombre](TOzMStringList* L, int32_t, int32_t ARow,
                                                                             QRect& R, TListOzMDrawState AEtat) {
            const int32_t l = ARow - L->FixedRows();
            // This test protects the calls below, some of which index their table without
            // checking.
            if (l < 0 || l >= int32_t(AGrille.NombreLignes()))
                return;
            if (estCoche)
                DessinerCocheParties(L, R, AGrille.EtatCoche(uint32_t(l)));
            else
                DessinerTexteParties(L, R, AGrille.Texte(nom, uint32_t(l)), AGrille.Gras(uint32_t(l)), nombre,
                                     grise && !(AEtat & EtatCelluleSelectionnee));
        };
        // A column that cannot be edited gets no edition procedure at all.
        if (colonne->Editable)
            colonne->ProcedureEdition = [AGrille, nom](TOzMStringList*, int32_t, int32_t ARow,
                                                       TypeToucheDeValidation& T, bool& C) {
                AGrille.Editer(nom, ARow, T, C);
            };
        // The column is handed over to the list here, so all its procedures have to be set before
        // this call.
        AListe.AjouterColonne(std::move(colonne));
    }
    grille->DefinirOrdreCreation(2, 1);
    grille->DefinirOrdreCreation(0, 2);
}

} // namespace

// Creates the controls, connects the lists, then calls DefinirColonnes, CreerMenus and
// ActualiserCadre in that order. The columns have to exist before the first refresh, which fills
// the lists and sets column widths by number.
TFicheAffichageParties::TFicheAffichageParties(QWidget* AProprietaire, IMondeParties& AMonde)
    : TCadreLargeurParClasse(AProprietaire, KLargeursStandard, true), FMonde(AMonde), FContexte(AMonde)
{
    // The controls made here are released to their Qt parents. The members only point to them, and
    // the destructor takes the three lists back to delete them early.
    TitreGeneralPartitions = FairePossede<TSXSkinPanelTitre>(this).release();
    TitreGeneralPartitions->setObjectName(QStringLiteral("TitreGeneralPartitions"));
    PanelParties = FairePossede<QWidget>(this).release();
    PanelParties->setObjectName(QStringLiteral("PanelParties"));
    LabelMessageAucuneSelection = FairePossede<QLabel>(Txt_(u"EcrAffPartiesAucuneSelection"), this).release();
    LabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    LabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);

    PanelFondSuperieur = FairePossede<QWidget>(PanelParties).release();
    PanelFenetrePartition = FairePossede<QWidget>(PanelFondSuperieur).release();
    TitreListePartition = FairePossede<QLabel>(QLatin1Char(' ') + Txt_(u"SupConstPartitions1"),
                                               PanelFenetrePartition).release();
    ListePartition = FairePossede<TSXSkinListe>(PanelFenetrePartition).release();
    ListePartition->setObjectName(QStringLiteral("ListePartition"));
    PanelFenetreTD = FairePossede<QWidget>(PanelFondSuperieur).release();
    TitreListeTD = FairePossede<QLabel>(PanelFenetreTD).release();
    TitreListeTD->setObjectName(QStringLiteral("TitreListeTD"));
    ListeTD = FairePossede<TSXSkinListe>(PanelFenetreTD).release();
    ListeTD->setObjectName(QStringLiteral("ListeTD"));
    BtnCreerTD = FairePossede<TSXbsSkinButton>(PanelParties).release();
    BtnCreerTD->setObjectName(QStringLiteral("BtnCreerTD"));
    BtnCreerTD->SetCaption(Txt_(u"EcrAffPartiesCreer"));
    BtnCreerTD->OnClick = [this] { BtnCreerTDClick(true); };
    PanelFondInferieur = FairePossede<QWidget>(PanelParties).release();
    TitreListeOptions = FairePossede<QLabel>(Txt_(u"SupConstOptions1"), PanelFondInferieur).release();
    ListeOption = FairePossede<TSXSkinListe>(PanelFondInferieur).release();
    ListeOption->setObjectName(QStringLiteral("ListeOption"));
    BtnCreerOption = FairePossede<TSXbsSkinButton>(PanelFondInferieur).release();
    BtnCreerOption->setObjectName(QStringLiteral("BtnCreerOption"));
    BtnCreerOption->SetCaption(Txt_(u"EcrAffPartiesCreerOption"));
    BtnCreerOption->OnClick = [this] { BtnCreerTDClick(false); };

    for (TSXSkinListe* liste : {ListePartition, ListeTD, ListeOption}) {
        // The full set of options is a starting point: DefinirColonnes removes creation and
        // deletion, then gives them back according to the session and the rights.
        liste->Liste()->SetOzMOptions(AvecMultiSelec | AvecModification | AvecCreation | AvecSuppression);
        liste->SetDefaultRowHeight(KHauteurLigneParties);
    }
    ListePartition->SurSelection = [this](TSXSkinListe*) { ListePartitionSurSelection(); };
    ListeTD->SurSelection = [this](TSXSkinListe*) { ListeTDSurSelection(); };
    ListeOption->SurSelection = [this](TSXSkinListe*) { ListeOptionSurSelection(); };
    // Creation and modification follow the session and the rights at each request.
    const auto creation = [this](TSXSkinListe*, const TListCoord&) { return !Consultation() && FMonde.DroitCreationTD(); };
    // The rights are asked for inside the lambda, not copied into it, so a change of access takes
    // effect without connecting the lists again.
    const auto modification = [this](TSXSkinListe*, const TListCoord&) {
        return !Consultation() && FMonde.DroitModificationTD();
    };
    for (TSXSkinListe* liste : {ListePartition, ListeTD, ListeOption}) {
        liste->SurRequeteCreation = creation;
        liste->SurRequeteModification = modification;
    }
    // The list's end of creation calls the same method as EditerPartie does after a name is typed;
    // whichever comes second finds the kept name empty and does nothing.
    ListeTD->SurTerminerCreation = [this](TOzMStringList*) {
        TerminerCreationTD();
        return true;
    };
    ListeOption->SurTerminerCreation = [this](TOzMStringList*) {
        TerminerCreationOption();
        return true;
    };
    // Refreshes the main display once the edition has ended; the list itself has already been
    // refilled by the edit.
    ListeTD->SurTerminerEdition = [this](TOzMStringList*) { FMonde.RafraichirAffichageCourant(false); };
    ListeOption->SurTerminerEdition = [this](TOzMStringList*) { FMonde.RafraichirAffichageCourant(false); };

    // The names are gathered in the table's order, which is the display order, so the position
    // found is directly the line to go to. They are read again at each call because the table may
    // have been refilled since.
    ListePartition->SurParseur = [this](TSXSkinListe*, const QString& ATexte) {
        std::vector<QString> noms;
        for (const TypeAffichagePartition& l : FContexte.TablePartitions())
            noms.push_back(l.ValeurTri);
        return LignePourParseurParties(noms, ATexte);
    };
    ListeTD->SurParseur = [this](TSXSkinListe*, const QString& ATexte) {
        std::vector<QString> noms;
        for (const TypeAffichageTD& l : FContexte.TableTD())
            noms.push_back(RessourcePartie(FMonde.Base(), l.PremiereRessource).Nom);
        return LignePourParseurParties(noms, ATexte);
    };
    ListeOption->SurParseur = [this](TSXSkinListe*, const QString& ATexte) {
        std::vector<QString> noms;
        for (const TypeAffichageOption& l : FContexte.TableOptions())
            noms.push_back(RessourcePartie(FMonde.Base(), l.PremiereRessource).Nom);
        return LignePourParseurParties(noms, ATexte);
    };

    DefinirColonnes();
    CreerMenus();
    ActualiserCadre(false);
    SuivreHauteurLigne({ListePartition, ListeTD, ListeOption});
}

// Takes the three lists back from their parents and deletes them while FContexte is still alive.
// Left to the base class, they would go after the members that their columns and handlers read.
// The exchange sets the member to null before the deletion, and DefinirLargeurs tests for that.
TFicheAffichageParties::~TFicheAffichageParties()
{
    // The columns reach the tables: they go with the lists first.
    for (TSXSkinListe** liste : {&ListePartition, &ListeTD, &ListeOption})
        Possede<TSXSkinListe>(std::exchange(*liste, nullptr)).reset();
}

bool TFicheAffichageParties::Consultation() const
{
    return FMonde.Acces() == TypeAcces::Consultation;
}

// The tick column comes after the computed head-count, which exists only under FGestionParEleves:
// it is "5" with that column and "4" without it. TexteCelluleTD and EditerPartie depend on the
// same numbering.
QString TFicheAffichageParties::ColonneHorsEnseignement() const
{
    return FGestionParEleves ? QStringLiteral("5") : QStringLiteral("4");
}

// ---- columns

void TFicheAffichageParties::DefinirColonnes()
{
    const TBaseXiOV& base = FMonde.Base();
    // Read before any column is defined, since it decides the number of columns, their names and
    // later their widths. Without a configuration it is false.
    FGestionParEleves = base.ParametresConfiguration() && base.ParametresConfiguration()->FGestionParEleves;
    const bool consultation = Consultation();
    for (TSXSkinListe* liste : {ListePartition, ListeTD, ListeOption}) {
        TOzMStringList* grille = liste->Liste();
        // Both bits are cleared first, so a right that no longer holds does not survive from the
        // earlier options.
        TOzMOptions options = grille->OzMOptions() & ~(AvecSuppression | AvecCreation);
        if (!consultation) {
            // Creation is given here without asking for the creation right; SurRequeteCreation
            // tests that right when a creation is requested.
            options |= AvecCreation;
            if (FMonde.DroitSuppressionTD())
                options |= AvecSuppression;
        }
        grille->SetOzMOptions(options);
        if (consultation) {
            liste->SurSuppression = nullptr;
            liste->SurAccederInfoFantome = nullptr;
        }
    }
    if (!consultation) {
        if (FMonde.DroitSuppressionTD()) {
            ListePartition->SurSuppression = [this](TSXSkinListe*) { ListePartitionSurSuppression(); };
            ListeTD->SurSuppression = [this](TSXSkinListe*) { ListeTDSurSuppression(); };
            ListeOption->SurSuppression = [this](TSXSkinListe*) { ListeOptionSurSuppression(); };
        }
        // Gives the name of the line under ARow, or an empty text outside the table, as on the
        // title and creation rows. The two handlers below do the same with the name of the line's
        // first resource.
        ListePartition->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            const int32_t l = ARow - ListePartition->FixedRows();
            return l >= 0 && l < int32_t(FContexte.TablePartitions().size())
                       ? FContexte.TablePartitions()[size_t(l)].ValeurTri
                       : QString();
        };
        ListeTD->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            const int32_t l = ARow - ListeTD->FixedRows();
            return l >= 0 && l < int32_t(FContexte.TableTD().size())
                       ? RessourcePartie(FMonde.Base(), FContexte.TableTD()[size_t(l)].PremiereRessource).Nom
                       : QString();
        };
        ListeOption->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            const int32_t l = ARow - ListeOption->FixedRows();
            return l >= 0 && l < int32_t(FContexte.TableOptions().size())
                       ? RessourcePartie(FMonde.Base(), FContexte.TableOptions()[size_t(l)].PremiereRessource).Nom
                       : QString();
        };
        ListePartition->Liste()->LibelleCreationCourt = Txt_(u"SupConstNouvelle1");
        ListePartition->Liste()->LibelleCreationLong = Txt_(u"EcrAffPartiesCliquezPartition");
        ListeTD->Liste()->LibelleCreationCourt = Txt_(u"SupConstNouveau1");
        ListeTD->Liste()->LibelleCreationLong = Txt_(u"EcrAffPartiesCliquezTD");
        ListeOption->Liste()->LibelleCreationCourt = Txt_(u"SupConstNouvelle1");
        ListeOption->Liste()->LibelleCreationLong = Txt_(u"EcrAffPartiesCliquezOption");
    }
    // Columns come last because their definition reads FGestionParEleves, set at the top.
    DefinirColonnesPartitions(!consultation);
    DefinirColonnesTD(!consultation);
    DefinirColonnesOptions(!consultation);
}

void TFicheAffichageParties::DefinirColonnesPartitions(bool AEditable)
{
    (void)ListePartition->SupprimerColonnes(false);
    TOzMStringList* grille = ListePartition->Liste();
    auto nom = grille->CreerColonne(QStringLiteral("1"), KLargeurColonneInitialeParties);
    nom->Editable = AEditable;
    nom->ProcedureDrawCellTitre = [](TOzMStringList* L, int32_t, int32_t, QRect& R, TListOzMDrawState) {
        DessinerTitreParties(L, R, Txt_(u"SupConstNom"));
    };
    // Captures this instead of the table's content, so the column stays right after
    // RemplirTablePartitions has replaced the lines.
    nom->ProcedureDrawCell = [this](TOzMStringList* L, int32_t, int32_t ARow, QRect& R, TListOzMDrawState) {
        const int32_t l = ARow - L->FixedRows();
        if (l < 0 || l >= int32_t(FContexte.TablePartitions().size()))
            return;
        const QString n = FContexte.TablePartitions()[size_t(l)].ValeurTri;
        // Bold marks a partition name present in all the selected promotions, as opposed to one
        // found in some of them.
        DessinerTexteParties(L, R, n, FContexte.PartitionDansToutesLesPromotions(n), false, false);
    };
    if (AEditable)
        nom->ProcedureEdition = [this](TOzMStringList*, int32_t, int32_t ARow, TypeToucheDeValidation& T, bool& C) {
            EditerPartition(ARow, T, C);
        };
    // The column changes owner here and nom can no longer be used; its procedures are set above
    // for that reason.
    ListePartition->AjouterColonne(std::move(nom));
    grille->DefinirOrdreCreation(1, 1);
}

void TFicheAffichageParties::DefinirColonnesTD(bool AEditable)
{
    // Describes the TD columns, then lets DefinirColonnesGrilleParties build them. The structure
    // may be local because the column procedures keep copies of it; its functions capture this and
    // so reach the current table.
    TypeGrilleParties g;
    g.Colonnes = {{"1", u"SupConstCode", nullptr, true, false}, {"2", u"SupConstNom", nullptr, true, false}};
    if (FGestionParEleves) {
        // The extra column for computed head-counts is marked not editable, and it pushes the tick
        // column from "4" to "5".
        g.Colonnes.push_back({"3", u"SupConstEff.2", u"EcrClasseHintEffectifSaisi", true, true});
        g.Colonnes.push_back({"4", u"SupConstEffCal", u"EcrAffPartiesEffEleveTD", false, true});
        g.Colonnes.push_back({"5", u"SupColonHSCourt", u"EcrClasseHintTDHS", true, false});
    } else {
        g.Colonnes.push_back({"3", u"SupConstEff.2", u"EcrClasseHintEff", true, true});
        g.Colonnes.push_back({"4", u"SupColonHSCourt", u"EcrClasseHintTDHS", true, false});
    }
    g.Coche = ColonneHorsEnseignement();
    g.NombreLignes = [this]() { return FContexte.TableTD().size(); };
    g.Texte = [this](const QString& AColonne, uint32_t ALigne) { return TexteCelluleTD(AColonne, ALigne); };
    g.Gras = [this](uint32_t ALigne) { return LigneTDEnGras(ALigne); };
    // Indexes the table without a test: the drawing procedure has already checked the line against
    // NombreLignes.
    g.EtatCoche = [this](uint32_t ALigne) { return FContexte.TableTD()[ALigne].HorsEnseignement; };
    g.Editer = [this](const QString& AColonne, int32_t ARow, TypeToucheDeValidation& T, bool& C) {
        EditerTD(AColonne, ARow, T, C);
    };
    DefinirColonnesGrilleParties(*ListeTD, g, AEditable);
}

void TFicheAffichageParties::DefinirColonnesOptions(bool AEditable)
{
    // Same construction as for the TDs, without a tick column: Coche stays empty, and EtatCoche is
    // left unset because it is then never called.
    TypeGrilleParties g;
    g.Colonnes = {
        {"1", u"SupConstCode", nullptr, true, false},
        {"2", u"SupConstNom", nullptr, true, false},
        {"3", u"SupConstEff.2", FGestionParEleves ? u"EcrClasseHintEffectifSaisi" : u"EcrClasseHintEff", true, true}};
    if (FGestionParEleves)
        g.Colonnes.push_back({"4", u"SupConstEffCal", u"EcrAffPartiesEffEleveOption", false, true});
    g.NombreLignes = [this]() { return FContexte.TableOptions().size(); };
    g.Texte = [this](const QString& AColonne, uint32_t ALigne) { return TexteCelluleOption(AColonne, ALigne); };
    // An option line is recognised by the name and code of its first resource, and is bold when
    // all the promotions have such an option.
    g.Gras = [this](uint32_t ALigne) {
        const TypeRessource r = RessourcePartie(FMonde.Base(), FContexte.TableOptions()[ALigne].PremiereRessource);
        return FContexte.OptionDansToutesLesPromotions(r.Nom, r.Code);
    };
    g.Editer = [this](const QString& AColonne, int32_t ARow, TypeToucheDeValidation& T, bool& C) {
        EditerOption(AColonne, ARow, T, C);
    };
    DefinirColonnesGrilleParties(*ListeOption, g, AEditable);
}

void TFicheAffichageParties::AutoriserCreation(TSXSkinListe& AListe, bool AAutoriser)
{
    // Opens or closes the creation row of a list. The row is a second fixed row under the title,
    // so the edition methods recognise it by FixedRows() being 2; the option and the number of
    // fixed rows have to move together.
    const bool creation = AAutoriser && !Consultation();
    TOzMStringList* grille = AListe.Liste();
    grille->SetOzMOptions(creation ? (grille->OzMOptions() | AvecCreation) : (grille->OzMOptions() & ~AvecCreation));
    // Title and creation row, or the title alone. With 2 fixed rows, a list of 2 rows is first
    // grown to 3, then its fixed rows are set; in the other order the list would briefly have no
    // row under them.
    const int32_t fixes = creation ? 2 : 1;
    // The list keeps a row below its fixed ones.
    if (AListe.RowCount() <= fixes)
        AListe.SetRowCount(fixes + 1);
    AListe.SetFixedRows(fixes);
}

// ---- cells

const TEMPLATE_ENSEMBLE<uint32_t>* TFicheAffichageParties::RessourcesLigne(bool ATDs, uint32_t ALigne) const
{
    // The pointer leads into the context's table and is null past its end. It holds until the
    // table is refilled, so callers that change data copy the numbers out first.
    if (ATDs)
        return ALigne < FContexte.TableTD().size() ? &FContexte.TableTD()[ALigne].NumerosRessources : nullptr;
    return ALigne < FContexte.TableOptions().size() ? &FContexte.TableOptions()[ALigne].NumerosRessources : nullptr;
}

bool TFicheAffichageParties::LigneTDEnGras(uint32_t ALigne) const
{
    // With fewer than two chosen partitions no line is bold, since there is nothing to compare.
    const TEMPLATE_ENSEMBLE<uint32_t>* ressources = RessourcesLigne(true, ALigne);
    if (!ressources || FPartitionsSelectionnees.size() < 2)
        return false;
    // Every chosen partition holds a TD of the line.
    std::set<uint32_t> partitions;
    // Collects the partitions that the line's resources belong to, so that the test below becomes
    // a search per chosen partition. With partitions 4 and 7 chosen, a line whose resources lie in
    // 4 alone is not bold.
    for (const uint32_t n : ressources->CopierVersTableau())
        partitions.insert(FMonde.Base().XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(n));
    return std::all_of(FPartitionsSelectionnees.begin(), FPartitionsSelectionnees.end(),
                       [&](uint32_t p) { return partitions.count(p) != 0; });
}

QString TFicheAffichageParties::TexteCelluleTD(const QString& AColonne, uint32_t ALigne) const
{
    const TEMPLATE_ENSEMBLE<uint32_t>* ressources = RessourcesLigne(true, ALigne);
    if (!ressources)
        return {};
    // A line may stand for several resources. Code and name are taken from the first one; the
    // head-counts are compared over all of them.
    const uint32_t premiere = FContexte.TableTD()[ALigne].PremiereRessource;
    const std::vector<uint32_t> toutes = ressources->CopierVersTableau();
    if (AColonne == QLatin1String("1"))
        return FContexte.CodeLigne(premiere);
    if (AColonne == QLatin1String("2"))
        return FContexte.NomLigne(premiere);
    // Entered head-counts of 24 and 26 under one line show as "*"; 24 and 24 show the first
    // resource's value. EditerPartie reads this star to know that the values differ.
    if (AColonne == QLatin1String("3")) {
        std::vector<uint32_t> v;
        for (const uint32_t n : toutes)
            v.push_back(RessourcePartie(FMonde.Base(), n).EffectifSaisi);
        return ValeursDifferentesParties(v) ? QStringLiteral("*") : FContexte.EffectifSaisiLigne(premiere);
    }
    // The FGestionParEleves test matters: without it "4" is the tick column, which has no text and
    // falls through to the empty answer.
    if (AColonne == QLatin1String("4") && FGestionParEleves) {
        const TypeDomaine semaines = FMonde.SemainesAffichees();
        QStringList v;
        for (const uint32_t n : toutes)
            v << FContexte.EffectifCalculeLigne(n, semaines);
        // The comparison is made on the displayed texts: once duplicates are gone, more than one
        // text left means that the resources differ for the weeks shown.
        v.removeDuplicates();
        return v.size() > 1 ? QStringLiteral("*") : FContexte.EffectifCalculeLigne(premiere, semaines);
    }
    return {};
}

QString TFicheAffichageParties::TexteCelluleOption(const QString& AColonne, uint32_t ALigne) const
{
    if (ALigne >= FContexte.TableOptions().size())
        return {};
    const uint32_t premiere = FContexte.TableOptions()[ALigne].PremiereRessource;
    const TypeRessource r = RessourcePartie(FMonde.Base(), premiere);
    if (AColonne == QLatin1String("1"))
        return r.Code;
    if (AColonne == QLatin1String("2"))
        return r.Nom;
    // Unlike for the TDs, the comparison is left to the context, which looks the options up by
    // name and code instead of receiving the line's resources.
    if (AColonne == QLatin1String("3"))
        return FContexte.EffectifsSaisisOptionsDifferents(r.Nom, r.Code) ? QStringLiteral("*")
                                                                          : FContexte.EffectifSaisiLigne(premiere);
    if (AColonne == QLatin1String("4") && FGestionParEleves) {
        const TypeDomaine semaines = FMonde.SemainesAffichees();
        return FContexte.EffectifsCalculesOptionsDifferents(r.Nom, r.Code, semaines)
                   ? QStringLiteral("*")
                   : FContexte.EffectifCalculeLigne(premiere, semaines);
    }
    return {};
}

// ---- refreshing

void TFicheAffichageParties::ActualiserCadre(bool)
{
    // The argument is ignored: a refresh rebuilds everything, from the partitions down to the TDs
    // and options.
    ActualiserPartitions();
}

// Rebuilds the screen for the promotions now selected: partition table, title, visible panels,
// then selection, TDs and options through Reselectionner, and finally the layout. The other
// methods call it when the partitions themselves may have changed.
void TFicheAffichageParties::ActualiserPartitions()
{
    FSurRafraichissement = true;
    FContexte.RemplirTablePartitions();
    const std::vector<uint32_t> promotions = FContexte.PromotionsSelectionnees();
    QString titre;
    // One promotion is named in the title; from two on their number is shown instead. With none,
    // number 0 gives an empty record and the title is a single space.
    if (promotions.size() < 2) {
        const TypeRessource promotion = RessourcePartie(FMonde.Base(), promotions.empty() ? 0 : promotions.front());
        titre = promotion.Nom.isEmpty() ? QStringLiteral(" ")
                                        : promotion.Nom + QStringLiteral(" - ") + Txt_(u"EcrAffPartiesPartiesDe");
    } else {
        titre = QString::number(promotions.size()) + QLatin1Char(' ') + Txt_(u"SupConstDiplomes1") + QStringLiteral(" - ")
                + Txt_(u"EcrAffPartiesPartiesDe");
    }
    TitreGeneralPartitions->SetCaption(titre);
    TitreListeOptions->setText(Txt_(u"SupConstOptions1"));
    const bool selection = !promotions.empty();
    // The creation row is settled before the row count, because it changes the number of fixed
    // rows above the data.
    AutoriserCreation(*ListePartition, selection);
    ListePartition->InitialiserNombreLignes(int32_t(FContexte.TablePartitions().size()), 0);
    // The message and the two panels exclude each other: without a promotion the message alone is
    // visible.
    LabelMessageAucuneSelection->setVisible(!selection);
    TitreGeneralPartitions->setVisible(selection);
    PanelParties->setVisible(selection);
    // Lowered before Reselectionner, which raises and lowers the flag itself.
    FSurRafraichissement = false;
    Reselectionner();
    Disposer();
}

// Puts the chosen partitions back on their rows after the table or the selection has changed, then
// refills the TDs and options. The partitions are remembered by number and not by row, so the
// choice survives a new sort or an added line.
void TFicheAffichageParties::Reselectionner()
{
    FSurRafraichissement = true;
    ListePartition->DeselectionnerLignes();
    ListeTD->DeselectionnerLignes();
    if (FPartitionsSelectionnees.empty()) {
        AutoriserCreation(*ListeTD, false);
    } else {
        bool trouve = false;
        for (size_t i = 0; i < FContexte.TablePartitions().size(); ++i) {
            const QString nom = FContexte.TablePartitions()[i].ValeurTri;
            // A row stands for a name, which may cover one partition in each of several
            // promotions. Finding one chosen partition among them selects the row, and the break
            // keeps the row from being added again.
            for (const uint32_t p : FContexte.PartitionsDeNom(nom))
                if (std::find(FPartitionsSelectionnees.begin(), FPartitionsSelectionnees.end(), p)
                    != FPartitionsSelectionnees.end()) {
                    ListePartition->AjouterSelection(uint32_t(i + 1));
                    trouve = true;
                    break;
                }
        }
        // The list is recomputed from the rows found: it gains the other partitions of the same
        // names and loses the numbers that no longer appear. If no row matched, the choice is
        // dropped.
        if (trouve)
            CalculerPartitionsSelectionnees();
        else
            FPartitionsSelectionnees.clear();
        // A new TD is created in the chosen partitions, so without one there is no creation row.
        AutoriserCreation(*ListeTD, trouve);
    }
    ListePartition->Liste()->update();
    // The flag goes down before the two calls below, which set it for their own refill.
    FSurRafraichissement = false;
    ActualiserTDs();
    ActualiserOptions();
}

// Turns the selected rows into partition numbers. A row gives the partitions of its name: two rows
// whose names exist in three promotions give six numbers.
void TFicheAffichageParties::CalculerPartitionsSelectionnees()
{
    TEMPLATE_ENSEMBLE<uint32_t> partitions;
    for (int32_t i = 1; i <= ListePartition->NombreLignesSelectionnees(); ++i) {
        const uint32_t l = ListePartition->LigneSelectionnee(i);
        // Selected rows count from 1; 0 or a row past the table is skipped, since l - 1 is used as
        // an index.
        if (l < 1 || l > FContexte.TablePartitions().size())
            continue;
        for (const uint32_t p : FContexte.PartitionsDeNom(FContexte.TablePartitions()[l - 1].ValeurTri))
            partitions.Ajouter(p);
    }
    FPartitionsSelectionnees = partitions.CopierVersTableau();
}

void TFicheAffichageParties::MettreAJourTitreTD()
{
    const int32_t lignes = ListePartition->NombreLignesSelectionnees();
    // The test is on rows, not on partitions: one row may cover several partitions, but they share
    // a name, so the first one's is enough for the title.
    if (lignes == 1 && !FPartitionsSelectionnees.empty()) {
        TypePartition p;
        (void)FMonde.Base().XiPartition()->TryGet(FPartitionsSelectionnees.front(), p);
        TitreListeTD->setText(p.Nom + QStringLiteral(" - ") + Txt_(u"SupConstParties"));
    } else if (lignes > 1) {
        TitreListeTD->setText(QString::number(lignes) + QLatin1Char(' ') + Txt_(u"SupConstPartitions2")
                              + QStringLiteral(" - ") + Txt_(u"SupConstParties"));
    } else {
        TitreListeTD->setText(Txt_(u"SupConstParties"));
    }
}

void TFicheAffichageParties::ActualiserTDs()
{
    // The flag covers the refill because deselecting and resetting the rows can report selection
    // changes. The row count is set right after the table, so that the list does not ask for lines
    // that are gone.
    FSurRafraichissement = true;
    FContexte.RemplirTableTD(FPartitionsSelectionnees);
    MettreAJourTitreTD();
    ListeTD->DeselectionnerLignes();
    ListeTD->InitialiserNombreLignes(int32_t(FContexte.TableTD().size()), 0);
    ListeTD->Liste()->update();
    FSurRafraichissement = false;
    DefinirLargeurs();
}

void TFicheAffichageParties::ActualiserOptions()
{
    FSurRafraichissement = true;
    // The promotions are read once and serve the table, the buttons and the creation row, which
    // therefore agree.
    const std::vector<uint32_t> promotions = FContexte.PromotionsSelectionnees();
    FContexte.RemplirTableOptions(promotions);
    const bool boutons = !Consultation() && FMonde.DroitCreationTD() && !promotions.empty();
    BtnCreerTD->setEnabled(boutons);
    BtnCreerOption->setEnabled(boutons);
    // The creation row depends on a promotion being selected and on the session; the creation
    // right is tested when the creation is requested.
    AutoriserCreation(*ListeOption, !promotions.empty());
    ListeOption->DeselectionnerLignes();
    ListeOption->InitialiserNombreLignes(int32_t(FContexte.TableOptions().size()), 0);
    ListeOption->Liste()->update();
    FSurRafraichissement = false;
    DefinirLargeurs();
}

// ---- selection

void TFicheAffichageParties::ListePartitionSurSelection()
{
    // Selections made by the refresh methods end here. Without this test Reselectionner, which
    // selects rows itself, would be entered again from its own loop.
    if (FSurRafraichissement)
        return;
    CalculerPartitionsSelectionnees();
    // Selects the rows again from the numbers just computed, then refills the TDs and options.
    Reselectionner();
}

void TFicheAffichageParties::ListeTDSurSelection() {}
void TFicheAffichageParties::ListeOptionSurSelection() {}

// ---- edits

void TFicheAffichageParties::Refus()
{
    // Common refusal for a name already taken, used for partitions, TDs and options.
    FMonde.Bip();
    FMonde.Message(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"), QString());
}

// Refusal told with the service's own reason, for causes other than a name already in the list.
void TFicheAffichageParties::RefusDuService(const TStatut& AStatut)
{
    FMonde.Bip();
    FMonde.Message(AStatut.Message(), QString());
}

void TFicheAffichageParties::EditerPartition(int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuer)
{
    // False unless set below, so the early returns end the input.
    AContinuer = false;
    if (Consultation())
        return;
    TOzMStringList* grille = ListePartition->Liste();
    // The creation row is the last fixed row: with 2 fixed rows it is grid row 1, for which l is
    // -1. The range test below has to let that case through.
    const bool creation = grille->FixedRows() == 2 && ARow == grille->FixedRows() - 1;
    const int32_t l = ARow - grille->FixedRows();
    if (!creation && (l < 0 || l >= int32_t(FContexte.TablePartitions().size())))
        return;
    const QString ancien = creation ? QString() : FContexte.TablePartitions()[size_t(l)].ValeurTri;
    QString nom = ancien;
    const bool valide = FMonde.SaisirTexte(grille, 0, ARow, KLongueurNomPartie, AToucheFinale, nom);
    if (!valide) {
        // An input that was not validated goes on only for an existing line and when a key ended
        // it.
        AContinuer = !creation && AToucheFinale != TypeToucheDeValidation::tvAucune;
        return;
    }
    nom = SansBlancsFinauxParties(nom);
    // Tested after the trailing blanks are removed, so adding a space to a name counts as no
    // change.
    if (nom.isEmpty() || nom == ancien)
        return;
    const std::vector<uint32_t> promotions = FContexte.PromotionsSelectionnees();
    if (promotions.empty()) {
        FMonde.Bip();
        FMonde.Message(Txt_(u"SupConstLe_diplôme_nexiste_plus5"), QString());
        return;
    }
    if (!creation) {
        const std::vector<uint32_t> partitions = FContexte.PartitionsDeNom(ancien);
        if (partitions.empty())
            return;
        // The row's name may belong to partitions of several classes. Their classes are collected
        // and passed in one call, so the line is renamed as a whole and not promotion by
        // promotion.
        std::vector<uint32_t> classes;
        for (const uint32_t p : partitions)
            classes.push_back(FMonde.Base().XiPartition()->Get(p).NumeroClasse);
        if (!RenommerPartitionPourClasses(FMonde.Base(), classes, ancien, nom)) {
            Refus();
            return;
        }
        FMonde.RafraichirAffichageCourant(true);
        ActualiserPartitions();
        return;
    }
    std::vector<uint32_t> restantes;
    // A false answer is told as a name already in the list. On success restantes holds the
    // promotions still to be given the partition, and the creation below is limited to them.
    if (!FContexte.PromotionsSansPartition(nom, promotions, restantes)) {
        Refus();
        return;
    }
    if (restantes.empty())
        return;
    if (!CreerPartitionPourClasses(FMonde.Base(), nom, restantes)) {
        Refus();
        return;
    }
    FMonde.RafraichirAffichageCourant(true);
    // The new partition is chosen, and the TD list's creation row entered once this input has
    // ended, so that its first TD can be typed at once.
    FPartitionsSelectionnees = FContexte.PartitionsDeNom(nom);
    // Selects the new partition through Reselectionner, which finds it by the numbers just stored
    // and opens the TD list's creation row; the test below relies on that having been done.
    ActualiserPartitions();
    if (ListeTD->Liste()->FixedRows() == 2)
        CliquerLigneCreationPlusTard(*ListeTD->Liste());
}

void TFicheAffichageParties::EditerTD(const QString& AColonne, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                      bool& AContinuer)
{
    EditerPartie(true, AColonne, ARow, AToucheFinale, AContinuer);
}

void TFicheAffichageParties::EditerOption(const QString& AColonne, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                          bool& AContinuer)
{
    EditerPartie(false, AColonne, ARow, AToucheFinale, AContinuer);
}

// Common path for the two lists. On the creation row it takes a name and ends the creation; on a
// data line it handles the tick, the head-count, and then the code or the name. The change is
// applied to all the resources of the line, after which the list is refilled.
void TFicheAffichageParties::EditerPartie(bool ATDs, const QString& AColonne, int32_t ARow,
                                          TypeToucheDeValidation& AToucheFinale, bool& AContinuer)
{
    AContinuer = false;
    if (Consultation())
        return;
    TSXSkinListe& liste = ATDs ? *ListeTD : *ListeOption;
    TOzMStringList* grille = liste.Liste();
    const bool creation = grille->FixedRows() == 2 && ARow == grille->FixedRows() - 1;
    // An option's new name may move its promotion's rows in the promotions list: they are sorted
    // again.
    const auto actualiser = [&](bool ANom) {
        // Refilling the TD or option table replaces the line being edited, so this is called last,
        // once the service has accepted the change.
        if (ATDs) {
            ActualiserTDs();
            return;
        }
        if (ANom)
            FMonde.AppliquerTriClasses();
        ActualiserOptions();
    };
    if (creation) {
        // The creation line asks the name only, then the creation ends.
        if (AColonne != QLatin1String("2"))
            return;
        QString nom;
        if (!FMonde.SaisirTexte(grille, 1, ARow, KLongueurNomPartie, AToucheFinale, nom))
            return;
        nom = SansBlancsFinauxParties(nom);
        if (nom.isEmpty())
            return;
        (ATDs ? FNomCreationTD : FNomCreationOption) = nom;
        // The name passes through a member because the same methods are also the lists'
        // end-of-creation handlers, which receive no text.
        if (ATDs)
            TerminerCreationTD();
        else
            TerminerCreationOption();
        return;
    }
    const int32_t l = ARow - grille->FixedRows();
    // The sign is tested before the conversion: a negative line would become a huge unsigned
    // number.
    const TEMPLATE_ENSEMBLE<uint32_t>* ensemble = l >= 0 ? RessourcesLigne(ATDs, uint32_t(l)) : nullptr;
    if (!ensemble)
        return;
    // A copy of the numbers, independent of the table that the refresh will refill.
    const std::vector<uint32_t> ressources = ensemble->CopierVersTableau();
    const uint32_t premiere = ATDs ? FContexte.TableTD()[size_t(l)].PremiereRessource
                                   : FContexte.TableOptions()[size_t(l)].PremiereRessource;
    const TypeRessource r = RessourcePartie(FMonde.Base(), premiere);
    // An empty record means that the resource has gone since the table was filled; the user is
    // told and the main display refreshed instead of editing nothing.
    if (r.Ident == 0 && r.Nom.isEmpty()) {
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(false);
        return;
    }
    if (ATDs && AColonne == ColonneHorsEnseignement()) {
        // A click on anything but a full tick ticks the whole line: unticked and partly ticked
        // both become ticked, and a full tick is removed. A mixed line thus needs one click to
        // become uniform.
        const bool horsEnseignement = FContexte.TableTD()[size_t(l)].HorsEnseignement != TypeEtatCocheParties::Coche;
        if (const TStatut s = ModifierHorsEnseignementTableauViaService(FMonde.Base(), ressources, horsEnseignement))
            ActualiserTDs();
        else
            FMonde.Message(s.Message(), QString());
        return;
    }
    if (AColonne == QLatin1String("3")) {
        // The displayed text is asked for again to learn whether the line's values differ, which
        // keeps the edit in step with what the cell shows.
        const bool differents = (ATDs ? TexteCelluleTD(AColonne, uint32_t(l)) : TexteCelluleOption(AColonne, uint32_t(l)))
                                == QLatin1String("*");
        // Starts at -1 when the values differ, so that no single one is proposed as common to the
        // line. If it is still negative after the input, nothing is written; otherwise the number
        // from 0 to 9999 goes to all the resources.
        int32_t effectif = differents ? -1 : int32_t(r.EffectifSaisi);
        if (!FMonde.SaisirEntier(grille, 2, ARow, 0, KEffectifMaxPartie, AToucheFinale, effectif) || effectif < 0)
            return;
        if (const TStatut s = ModifierEffectifDuTableauViaService(FMonde.Base(), ressources, uint32_t(effectif)))
            actualiser(false);
        else
            FMonde.Message(s.Message(), QString());
        return;
    }
    // What remains is the code or the name. They share one path and differ in grid column, length
    // limit and service.
    const bool code = AColonne == QLatin1String("1");
    QString texte = code ? r.Code : r.Nom;
    if (!FMonde.SaisirTexte(grille, code ? 0 : 1, ARow, code ? KLongueurCodePartie : KLongueurNomPartie, AToucheFinale,
                            texte))
        return;
    texte = SansBlancsFinauxParties(texte);
    // A name cannot be emptied, but a code can: new TDs and options start without one.
    if (!code && texte.isEmpty()) {
        FMonde.Bip();
        return;
    }
    // Compared with the first resource, whose text was offered for input; an unchanged text makes
    // no service call.
    if (texte == (code ? r.Code : r.Nom))
        return;
    const TStatutRefus reussi = code ? ModifierCodeTableauViaService(FMonde.Base(), ressources, texte)
                                     : ModifierNomTableauViaService(FMonde.Base(), ressources, texte);
    if (!reussi) {
        // "Already in the list" alone when the service refused the key as held by another part
        // (its own text would say it again); any other refusal by its reason alone.
        if (reussi.EstDoublon())
            Refus();
        else
            RefusDuService(reussi);
        return;
    }
    // A changed name asks for the promotions list to be sorted again in the case of an option; a
    // changed code does not.
    actualiser(!code);
}

void TFicheAffichageParties::TerminerCreationTD()
{
    // Taking the name and emptying the member in one step makes a second call harmless: it finds
    // an empty name and returns, so one input does not create the TD twice.
    const QString nom = std::exchange(FNomCreationTD, QString());
    // The creation line asks the name only: a new TD has no code until the user gives one.
    const QString code;
    if (nom.isEmpty())
        return;
    std::vector<uint32_t> restantes;
    // Answers false when the name cannot be used, and otherwise gives the partitions still without
    // this TD. If three partitions are chosen and one already has it, the creation can go on for
    // the other two.
    if (!FContexte.PartitionsSansTD(nom, code, FPartitionsSelectionnees, restantes)) {
        Refus();
        return;
    }
    if (restantes.empty())
        return;
    TTableauNumeros crees;
    // The names already taken were refused above: a refusal now has the service's reason.
    if (const TStatut s = CreerTDsPourPartitionsViaService(FMonde.Base(), code, nom, restantes, true, 0, crees); !s) {
        RefusDuService(s);
        return;
    }
    // The new TDs whose promotion is unfolded are marked as extracted; the others are left alone.
    for (const uint32_t n : crees)
        if (FMonde.PromotionDeployee(n))
            FMonde.MarquerRessourceExtraite(n);
    ActualiserTDs();
}

void TFicheAffichageParties::TerminerCreationOption()
{
    // Same single use of the name as in TerminerCreationTD.
    const QString nom = std::exchange(FNomCreationOption, QString());
    const QString code;
    if (nom.isEmpty())
        return;
    // The options do not follow the partitions chosen in the list: they go into the option
    // partitions of the selected promotions.
    const std::vector<uint32_t> partitions = FContexte.PartitionsOptionsDesPromotions();
    std::vector<uint32_t> restantes;
    if (!FContexte.PartitionsSansOption(nom, code, partitions, restantes)) {
        Refus();
        return;
    }
    if (restantes.empty())
        return;
    TTableauNumeros crees;
    if (const TStatut s = CreerOptionsPourPartitionsViaService(FMonde.Base(), code, nom, restantes, 0, crees); !s) {
        RefusDuService(s);
        return;
    }
    // The new options are marked without the unfolded test made for the TDs.
    for (const uint32_t n : crees)
        FMonde.MarquerRessourceExtraite(n);
    ActualiserOptions();
}

// ---- deletions

std::vector<uint32_t> TFicheAffichageParties::RessourcesDesLignes(TSXSkinListe& AListe, bool ATDs) const
{
    // Gathers the resources of all the selected lines. The deletions, the head-count entry, the
    // tick and the menu work from this list, so that a line standing for several resources is
    // treated whole.
    TEMPLATE_ENSEMBLE<uint32_t> ressources;
    for (int32_t i = 1; i <= AListe.NombreLignesSelectionnees(); ++i) {
        const uint32_t l = AListe.LigneSelectionnee(i);
        // Row 0 is excluded before the subtraction, which would wrap around on an unsigned number;
        // a row past the table gives a null pointer and adds nothing.
        if (const TEMPLATE_ENSEMBLE<uint32_t>* e = l >= 1 ? RessourcesLigne(ATDs, l - 1) : nullptr)
            for (const uint32_t n : e->CopierVersTableau())
                ressources.Ajouter(n);
    }
    return ressources.CopierVersTableau();
}

// Selects again the lines holding at least one of the given resources. It is called after a
// refill, when the rows may have moved, so the lines are found by their resources and not by their
// former position.
void TFicheAffichageParties::ReselectionnerRessources(TSXSkinListe& AListe, bool ATDs,
                                                      const std::vector<uint32_t>& ARessources)
{
    const size_t lignes = ATDs ? FContexte.TableTD().size() : FContexte.TableOptions().size();
    for (size_t l = 0; l < lignes; ++l) {
        const TEMPLATE_ENSEMBLE<uint32_t>* e = RessourcesLigne(ATDs, uint32_t(l));
        // The break leaves at the first resource found, so a line with several of them is added to
        // the selection once.
        for (const uint32_t n : ARessources)
            if (e && e->Contient(n)) {
                AListe.AjouterSelection(uint32_t(l + 1));
                break;
            }
    }
    AListe.Liste()->update();
}

void TFicheAffichageParties::ListePartitionSurSuppression()
{
    if (Consultation())
        return;
    // The partitions are read from the selected rows before anything is deleted, since the refresh
    // replaces both the table and the selection.
    TEMPLATE_ENSEMBLE<uint32_t> partitions;
    for (int32_t i = 1; i <= ListePartition->NombreLignesSelectionnees(); ++i) {
        const uint32_t l = ListePartition->LigneSelectionnee(i);
        if (l >= 1 && l <= FContexte.TablePartitions().size())
            for (const uint32_t p : FContexte.PartitionsDeNom(FContexte.TablePartitions()[l - 1].ValeurTri))
                partitions.Ajouter(p);
    }
    const TypeBilanSuppressionParties bilan = FContexte.SupprimerPartitions(partitions, false);
    if (bilan.Effectuee)
        FMonde.RafraichirAffichageCourant(true);
    FMonde.RafraichirAffichageCourant(false);
    ActualiserPartitions();
    // Reported last, once the lists show the state after the deletion.
    FContexte.SignalerNonSupprimes(bilan, true);
}

void TFicheAffichageParties::ListeTDSurSuppression()
{
    SupprimerLignesSelectionnees(true);
}

void TFicheAffichageParties::ListeOptionSurSuppression()
{
    SupprimerLignesSelectionnees(false);
}

void TFicheAffichageParties::SupprimerLignesSelectionnees(bool ATDs)
{
    if (Consultation())
        return;
    TSXSkinListe& liste = ATDs ? *ListeTD : *ListeOption;
    const std::vector<uint32_t> ressources = RessourcesDesLignes(liste, ATDs);
    // The resources were collected above because the refill below empties the selection they come
    // from.
    const TypeBilanSuppressionParties bilan =
        ATDs ? FContexte.SupprimerTDs(ressources) : FContexte.SupprimerOptions(ressources);
    // When nothing was carried out, the table and the selection stay as they are.
    if (!bilan.Effectuee)
        return;
    FMonde.MettreAJourLignesPromotions();
    if (ATDs)
        ActualiserTDs();
    else
        ActualiserOptions();
    // The resources that could not be deleted are selected again, so the user sees which lines the
    // report speaks of.
    ReselectionnerRessources(liste, ATDs, bilan.NonSupprimes);
    FContexte.SignalerNonSupprimes(bilan, false);
}

// ---- automatic creation

void TFicheAffichageParties::BtnCreerTDClick(bool ATD)
{
    // The access and the right are tested on the click too, not only through the enabled state of
    // the buttons.
    if (Consultation() || !FMonde.DroitCreationTD())
        return;
    TFicheCreationComposant fiche(FMonde, this);
    fiche.FCreationTD = ATD;
    // The selected rows are passed before the refresh below, which rebuilds the selection.
    for (int32_t i = 1; i <= ListePartition->NombreLignesSelectionnees(); ++i)
        fiche.FLignesaSelectionner.push_back(ListePartition->LigneSelectionnee(i));
    // Hands the chosen partitions to the dialog and leaves the member empty meanwhile. What the
    // dialog holds when it closes is taken back; if it holds none, no partition is selected
    // afterwards.
    fiche.FNumerosPartitionsSelectionnees = std::exchange(FPartitionsSelectionnees, {});
    fiche.FDiplomesSelectionnes = FContexte.PromotionsSelectionnees();
    (void)FMonde.ExecuterCreationComposant(fiche);
    FMonde.AppliquerTriClasses();
    if (!fiche.FNumerosPartitionsSelectionnees.empty())
        FPartitionsSelectionnees = fiche.FNumerosPartitionsSelectionnees;
    ActualiserPartitions();
}

// ---- context menus

void TFicheAffichageParties::CreerMenus()
{
    // Builds the menu of one list and keeps its actions in AMenu, so that PreparerMenu can enable
    // them later. The partitions get no modification entry, and the TDs get a further submenu for
    // the tick.
    const auto creer = [this](TSXSkinListe& AListe, TypeMenuListeParties& AMenu, bool ATDs) {
        TMenuContextuel* menu = AListe.MenuContextuel();
        // Raised before each entry, so the ranks follow one another whatever the list has: 1 and 2
        // for the partitions, 1 to 3 for the others.
        uint32_t rang = 0;
        AMenu.ToutSelectionner = menu->AjouterMenuItem(1, ++rang);
        AMenu.ToutSelectionner->setText(Txt_(u"SupConstToutSelectionner"));
        // AListe is a reference, so the capture refers to the list itself and stays valid after
        // creer has returned.
        QObject::connect(AMenu.ToutSelectionner, &QAction::triggered, this, [this, &AListe] { ToutSelectionner(AListe); });
        if (&AListe != ListePartition) {
            AMenu.Modifier = menu->AjouterMenuItem(1, ++rang);
            AMenu.Modifier->setText(Txt_(u"EcrMenusModifierLaSelection"));
            Possede<QMenu>& sousMenu = ATDs ? FSousMenuModifierTD : FSousMenuModifierOption;
            // The submenu is owned by the member, not by the action it is set on, so it lives as
            // long as the screen keeps it.
            sousMenu = FairePossede<QMenu>();
            AMenu.Effectif = sousMenu->addAction(Txt_(u"EcrMenusAffecterEffectif"));
            QObject::connect(AMenu.Effectif, &QAction::triggered, this, [this, ATDs] { AffecterEffectifSelection(ATDs); });
            AMenu.Modifier->setMenu(sousMenu.get());
        }
        if (ATDs) {
            // Relies on the block above having created FSousMenuModifierTD, so the two blocks
            // cannot change places.
            QAction* hs = FSousMenuModifierTD->addAction(Txt_(u"SupColonHSLong"));
            FSousMenuHorsEnseignement = FairePossede<QMenu>();
            AMenu.Compter = FSousMenuHorsEnseignement->addAction(Txt_(u"EcrMenusHDComptabiliser"));
            QObject::connect(AMenu.Compter, &QAction::triggered, this, [this] { ModifierHorsEnseignementSelection(false); });
            AMenu.NePasCompter = FSousMenuHorsEnseignement->addAction(Txt_(u"EcrCrComMessage3"));
            QObject::connect(AMenu.NePasCompter, &QAction::triggered, this,
                             [this] { ModifierHorsEnseignementSelection(true); });
            hs->setMenu(FSousMenuHorsEnseignement.get());
        }
        AMenu.Supprimer = menu->AjouterMenuItem(1, ++rang);
        AMenu.Supprimer->setText(Txt_(u"SupConstSupprimer_la_sélection4"));
        QObject::connect(AMenu.Supprimer, &QAction::triggered, this, [this, &AListe] {
            if (&AListe == ListePartition)
                ListePartitionSurSuppression();
            else if (&AListe == ListeTD)
                ListeTDSurSuppression();
            else
                ListeOptionSurSuppression();
        });
        // The rights and the selection are examined just before the menu opens, not when it is
        // built.
        menu->OnBeforePopup = [this, &AListe](TMenuContextuel*) { PreparerMenu(AListe); };
    };
    creer(*ListePartition, MenuPartitions, false);
    creer(*ListeTD, MenuTD, true);
    creer(*ListeOption, MenuOptions, false);
}

// Sets the entries for the list's current selection and the user's rights. An entry that a list
// lacks is a null pointer, hence the tests before use.
void TFicheAffichageParties::PreparerMenu(TSXSkinListe& AListe)
{
    TypeMenuListeParties& menu = &AListe == ListePartition ? MenuPartitions : &AListe == ListeTD ? MenuTD : MenuOptions;
    // A right click that only ended an input in progress opens no menu.
    const bool vide = TerminerSaisieDynamique(false);
    // Hiding the entries is what keeps the menu from showing after a click that ended an input.
    for (QAction* a : {menu.ToutSelectionner, menu.Modifier, menu.Supprimer})
        if (a)
            a->setVisible(!vide);
    const bool modification = !Consultation() && FMonde.DroitModificationTD();
    menu.Supprimer->setEnabled(!Consultation() && FMonde.DroitSuppressionTD());
    if (menu.Modifier)
        menu.Modifier->setEnabled(modification);
    if (menu.Compter) {
        // Looks for both states among the selected TDs. With one TD ticked and another not, both
        // entries are enabled, since either would change something; with all of them ticked only
        // Compter is, and with no selection neither is.
        bool horsEnseignement = false, compte = false;
        for (const uint32_t n : RessourcesDesLignes(AListe, true))
            (RessourcePartie(FMonde.Base(), n).HorsEnseignement ? horsEnseignement : compte) = true;
        menu.Compter->setEnabled(modification && horsEnseignement);
        menu.NePasCompter->setEnabled(modification && compte);
    }
}

// Adds the lines one by one, by number from 1 as the list counts them.
void TFicheAffichageParties::ToutSelectionner(TSXSkinListe& AListe)
{
    const size_t lignes = &AListe == ListePartition ? FContexte.TablePartitions().size()
                          : &AListe == ListeTD      ? FContexte.TableTD().size()
                                                    : FContexte.TableOptions().size();
    for (size_t l = 1; l <= lignes; ++l)
        AListe.AjouterSelection(uint32_t(l));
    AListe.Liste()->update();
    // Called directly so that the chosen partitions and the TD list follow the new selection; the
    // handlers of the other two lists do nothing.
    if (&AListe == ListePartition)
        ListePartitionSurSelection();
}

void TFicheAffichageParties::AffecterEffectifSelection(bool ATDs)
{
    if (Consultation())
        return;
    TSXSkinListe& liste = ATDs ? *ListeTD : *ListeOption;
    // Read before the entry, because the refill that follows deselects the lines; the same numbers
    // then serve to select them again.
    const std::vector<uint32_t> ressources = RessourcesDesLignes(liste, ATDs);
    if (ressources.empty())
        return;
    FMonde.AffecterEffectif(ressources);
    if (ATDs)
        ActualiserTDs();
    else
        ActualiserOptions();
    ReselectionnerRessources(liste, ATDs, ressources);
}

void TFicheAffichageParties::ModifierHorsEnseignementSelection(bool AHorsEnseignement)
{
    if (Consultation() || !FMonde.DroitModificationTD())
        return;
    const std::vector<uint32_t> ressources = RessourcesDesLignes(*ListeTD, true);
    if (ressources.empty())
        return;
    // Declared outside the lambda, which fills it by reference, so the outcome can still be read
    // after the waiting box.
    TStatut reussi;
    FMonde.ExecuterSousAttente(Txt_(u"SupConstTraitement_en_cours_...7"), [&] {
        reussi = ModifierHorsEnseignementTableauViaService(FMonde.Base(), ressources, AHorsEnseignement);
    });
    // Told once the waiting box is gone.
    if (!reussi) {
        FMonde.Bip();
        FMonde.Message(reussi.Message(), QString());
    }
    // The refresh is made after a failure too, so the list shows the actual state of the resources
    // whatever the outcome.
    FMonde.MettreAJourLignesPromotions();
    ActualiserTDs();
    ReselectionnerRessources(*ListeTD, true, ressources);
}

// ---- layout

void TFicheAffichageParties::Disposer()
{
    // Places the partitions on the left quarter, the TDs to their right, the creation button under
    // them and the options below, aligned with the TDs. The differences are held at 0 or more, so
    // a very small frame gives no negative size.
    const int32_t w = width(), h = height();
    TitreGeneralPartitions->setGeometry(0, 0, w, KHauteurTitreParties);
    const int32_t haut = KHauteurTitreParties + KEcartParties;
    PanelParties->setGeometry(0, haut, w, std::max(0, h - haut));
    LabelMessageAucuneSelection->setGeometry(0, 0, w, h);
    const int32_t hBouton = std::max(BtnCreerTD->sizeHint().height(), 22);
    const int32_t wBouton = std::max(BtnCreerTD->sizeHint().width(), 100);
    const int32_t hp = PanelParties->height();
    // The two halves share what is left once the button and the gaps of 6 above and below it are
    // taken off. For a panel of 570 and a button of 22, each half is (570 - 22 - 12) / 2 = 268;
    // the options start at 268 + 6 + 22 + 6 = 302 and end at 570.
    const int32_t moitie = std::max(0, (hp - hBouton - 12) / 2);
    PanelFondSuperieur->setGeometry(0, 0, w, moitie);
    // For a width of 800, the partitions take 190 and the TDs start at 200, after the gap of 10.
    const int32_t gauche = std::max(0, w / 4 - KEcartFenetresParties);
    PanelFenetrePartition->setGeometry(0, 0, gauche, moitie);
    PanelFenetreTD->setGeometry(gauche + KEcartFenetresParties, 0, std::max(0, w - gauche - KEcartFenetresParties), moitie);
    BtnCreerTD->setGeometry(std::max(0, w - wBouton), moitie + KEcartParties, wBouton, hBouton);
    PanelFondInferieur->setGeometry(PanelFenetreTD->x(), moitie + KEcartParties + hBouton + KEcartParties,
                                    PanelFenetreTD->width(), moitie);
    for (const auto& [titre, liste, panneau] :
         {std::tuple{TitreListePartition, ListePartition, PanelFenetrePartition},
          std::tuple{TitreListeTD, ListeTD, PanelFenetreTD}}) {
        titre->setGeometry(0, 0, panneau->width(), KHauteurTitreParties);
        liste->setGeometry(0, KHauteurTitreParties + KEcartParties, panneau->width(),
                           std::max(0, panneau->height() - KHauteurTitreParties - KEcartParties));
    }
    const int32_t wi = PanelFondInferieur->width(), hi = PanelFondInferieur->height();
    TitreListeOptions->setGeometry(0, 0, wi, KHauteurTitreParties);
    // The option list stops short of its own button, which stands at its right and not under it.
    ListeOption->setGeometry(0, KHauteurTitreParties + KEcartParties, std::max(0, wi - wBouton - KEcartParties),
                             std::max(0, hi - KHauteurTitreParties - KEcartParties));
    BtnCreerOption->setGeometry(std::max(0, wi - wBouton), KHauteurTitreParties + KEcartParties, wBouton, hBouton);
    // Last, since the column widths come from the list widths just set.
    DefinirLargeurs();
}

void TFicheAffichageParties::DefinirLargeurs()
{
    // The destructor sets these pointers to null one after the other, and a call arriving then has
    // nothing to share out.
    if (!ListePartition || !ListeTD || !ListeOption)
        return;
    const auto largeur = [](TSXSkinListe* L) { return std::max(0, L->width() - KLargeurAscenseurParties); };
    ListePartition->ModifierLargeurColonne(1, std::max(1, largeur(ListePartition) - 1));
    const int32_t wt = largeur(ListeTD);
    if (FGestionParEleves) {
        // The width is cut into 18 parts, shared 4, 8, 2, 2 and 2, each column giving up one
        // pixel; the last one takes the remainder of the division. For 380, a part is 21 and the
        // remainder 2: 83, 167, 41, 41 and 43.
        const int32_t c = wt / 18;
        const int32_t l[5] = {c * 4 - 1, c * 8 - 1, c * 2 - 1, c * 2 - 1, c * 2 - 1 + wt % 18};
        for (int32_t i = 0; i < 5; ++i)
            ListeTD->ModifierLargeurColonne(i + 1, std::max(1, l[i]));
    } else {
        // Without the computed column there are 14 parts, shared 4, 8, 1 and 1. For 380, a part is
        // 27 and the remainder 2: 107, 215, 26 and 28.
        const int32_t c = wt / 14;
        const int32_t l[4] = {c * 4 - 1, c * 8 - 1, c - 1, c + wt % 14 - 1};
        for (int32_t i = 0; i < 4; ++i)
            ListeTD->ModifierLargeurColonne(i + 1, std::max(1, l[i]));
    }
    const int32_t wo = largeur(ListeOption);
    if (FGestionParEleves) {
        // Thirteen parts, shared 3, 6, 2 and 2. The number of widths has to match the columns made
        // by DefinirColonnesOptions, because they are assigned by column number.
        const int32_t c = wo / 13;
        const int32_t l[4] = {c * 3 - 1, c * 6 - 1, c * 2 - 1, c * 2 - 1 + wo % 13};
        for (int32_t i = 0; i < 4; ++i)
            ListeOption->ModifierLargeurColonne(i + 1, std::max(1, l[i]));
    } else {
        const int32_t c = wo / 10;
        const int32_t l[3] = {c * 3 - 1, c * 6 - 1, c + wo % 10 - 1};
        // The minimum of 1 keeps a narrow list valid: below 10 pixels a part is 0 and c * 3 - 1
        // would be -1.
        for (int32_t i = 0; i < 3; ++i)
            ListeOption->ModifierLargeurColonne(i + 1, std::max(1, l[i]));
    }
}

} // namespace orv

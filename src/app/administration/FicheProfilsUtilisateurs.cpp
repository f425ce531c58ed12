/*
 * Edits the user profiles and shows the settings of one of them, FProfilCourant, on the right.
 * Selecting a row sets that number, refreshes the screen through Actualiser and then reselects a
 * category for the profile. Columns pass both drawing and editing back to the screen, which finds
 * the group from the row through FGroupes. Changes are written to the base and followed by
 * Actualiser, so the controls show what the base holds. FChargement is raised while the code
 * itself changes certain controls, to separate that from a user's action.
 */
#include "app/administration/FicheProfilsUtilisateurs.h"

#include "app/administration/UtilisateurConnecte.h"
#include "app/administration/internal/OutilsListeUtilisateurs.h"
#include "app/administration/internal/SynchronisationCopies.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXInfoColonneSkinnee.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/MessageOzm.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/OperationsGroupesUtilisateurs.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr int32_t LignesFixesProfils = 2;
constexpr int32_t LignesFixesCategories = 1;
constexpr int LargeurCategories = 160;
constexpr int LargeurColonneCategorie = 132;
constexpr int HauteurMaxBoite = 280;
constexpr int Ecart = 10;
constexpr int EcartTitre = 5;
constexpr int LargeurPanelGauche = 240;
// Limits in minutes, whereas the base stores seconds; the largest value, 9999 * 60 = 599940, fits
// easily in 32 bits.
constexpr int32_t DelaiMinMinutes = 1;
constexpr int32_t DelaiMaxMinutes = 9999;
// The login that lifts the ban on changing profiles in use.
const QString LoginSuperviseurProfils = QStringLiteral("ZIR");
// Both spaces belong to the separator and disappear with it; the %d only marks where the edit goes
// and is not formatted.
const QString SeparateurDelai = QStringLiteral(" %d ");

} // namespace

// A column of the profiles list or of the category list: it draws and edits through the screen.
class TColonneProfilsUtilisateurs : public TSXInfoColonneSkinnee
{
public:
    TColonneProfilsUtilisateurs(TFicheProfilsUtilisateurs& AFiche, const QString& ANom, int32_t ALargeur, const QString& ATitre,
                                bool ACategorie)
        : TSXInfoColonneSkinnee(ANom, ALargeur, QString()), Titre(ATitre), Categorie(ACategorie), FFiche(AFiche)
    {
    }

    void DessinerCelluleTitre(int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) override
    {
        if (TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr; c && ARow == 0)
            AfficherTitre(*c, ARect, Titre);
    }
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override
    {
        FFiche.DessinerCellule(*this, ACol, ARow, ARect, AEtat);
    }
    // AContinuer is false on every path, and a category column does nothing more.
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer) override
    {
        AContinuer = false;
        if (!Categorie)
            FFiche.Editer(Nom, ACol, ARow, ATouche, AContinuer);
    }
    // Only the profile columns announce an edit procedure, in agreement with the test in
    // AppliquerProcedureEdition.
    bool EditableAvecProcedureEdition() const override { return !Categorie; }

    // Draws one cell's text; ALectureSeule is handed on so that the cell can be shown as not
    // editable. Nothing happens without a canvas.
    void Texte(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat, bool ALectureSeule, const QString& ATexte)
    {
        TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!c)
            return;
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AEtat);
        AfficherChaine(*c, cellule, ALectureSeule, ATexte, DT_LEFT | DT_SINGLELINE);
    }

    QString Titre;
    // Says which list the column belongs to. It switches the source of the text in DessinerCellule
    // and disables editing.
    bool Categorie;

private:
    // A plain reference: the screen has to outlive the column.
    TFicheProfilsUtilisateurs& FFiche;
};

// ---------------------------------------------------------------------------------------------

TFicheProfilsUtilisateurs::TFicheProfilsUtilisateurs(QWidget* AParent, TContexteAdministrationUtilisateurs AContexte)
    : TSXSkinFrame(AParent), FContexte(std::move(AContexte))
{
    auto* couche = new QVBoxLayout(this);
    couche->setContentsMargins(0, 0, 0, 0);
    PanelPrincipal = new QWidget(this);
    couche->addWidget(PanelPrincipal);
    PanelGauche = new QWidget(PanelPrincipal);
    PanelDroit = new QWidget(PanelPrincipal);

    TitreListeProfils = FairePossede<TSXSkinPanelTitre>(PanelGauche).release();
    TitreListeProfils->SetCaption(QLatin1Char(' ') + Txt_(u"SupConstProfils_dutilisation2"));
    TitreListeProfils->SetIdentifiantAide(QStringLiteral("MFicheProfilsUtilisation"));
    TitreListeProfils->SetBouton(EnumBoutonTitre::Aide, true);

    ListeProfilsUtilisateurs = FairePossede<TSXSkinListe>(PanelGauche).release();
    TOzMStringList* liste = ListeProfilsUtilisateurs->Liste();
    // The three actions are enabled for the list as a whole; the request callbacks below refuse
    // them row by row.
    liste->SetOzMOptions(AvecCreation | AvecSuppression | AvecModification);
    liste->ShowOzMHint = true;
    ListeProfilsUtilisateurs->SetFixedCols(0);
    ListeProfilsUtilisateurs->SetFixedRows(LignesFixesProfils);
    liste->LibelleCreationCourt = Txt_(u"SupConstNouveau1");
    liste->LibelleCreationLong = Txt_(u"EcrListeProfilsUtilisateursCliquez");

    PanelTitreAutorisations = FairePossede<TSXSkinPanelTitre>(PanelDroit).release();
    PanelTitreAutorisations->SetIdentifiantAide(QStringLiteral("MFicheProfil"));
    PanelTitreAutorisations->SetBouton(EnumBoutonTitre::Aide, true);
    PanelDetailsAutorisations = new QWidget(PanelDroit);

    ListeCategorie = FairePossede<TSXSkinListe>(PanelDetailsAutorisations).release();
    ListeCategorie->Liste()->SetOzMOptions(0);
    ListeCategorie->SetFixedCols(0);
    ListeCategorie->SetFixedRows(LignesFixesCategories);

    CreerBoites();

    // The automatic disconnection: "<check box> %d <label>" around the delay's edit.
    GBDeconnexionAutomatique = FairePossede<TSXSkinGroupBox>(PanelDetailsAutorisations).release();
    CBDeconnexionAutomatique = FairePossede<TSXSkinCheckBox>(GBDeconnexionAutomatique).release();
    EditDelaiDeconnexion = new QLabel(GBDeconnexionAutomatique);
    LabelFinDeconnexionAutomatique = new QLabel(GBDeconnexionAutomatique);
    const QString delai = Txt_(u"EcrListeProfilsUtilisateurDelaiDeconnexion");
    // A text such as "Disconnect after %d minutes" puts "Disconnect after" on the check box and
    // "minutes" on the final label. Without the separator, the whole text goes to the check box
    // and the label stays empty.
    if (const qsizetype p = delai.indexOf(SeparateurDelai); p >= 0) {
        CBDeconnexionAutomatique->SetCaption(delai.left(p));
        LabelFinDeconnexionAutomatique->setText(delai.mid(p + SeparateurDelai.size()));
    } else {
        CBDeconnexionAutomatique->SetCaption(delai);
    }
    CBDeconnexionAutomatique->OnClick = [this](TSXCustomCBRB&) { CBDeconnexionAutomatiqueClick(); };
    // A QLabel has no click signal, so eventFilter turns mouse releases on these two labels into
    // actions.
    EditDelaiDeconnexion->installEventFilter(this);
    LabelFinDeconnexionAutomatique->installEventFilter(this);
    // While the box is hidden, DisposerDetails reserves no height for it.
    GBDeconnexionAutomatique->hide();

    ListeProfilsUtilisateurs->SurSelection = [this](TSXSkinListe*) { ListeProfilsUtilisateursSurSelection(); };
    ListeProfilsUtilisateurs->SurSuppression = [this](TSXSkinListe*) { ListeProfilsUtilisateursSurSuppression(); };
    ListeProfilsUtilisateurs->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeProfilsUtilisateursSurRequeteModification(C.Y);
    };
    // Deletion obeys the same rule as modification. The function is copied, so this line must
    // follow the assignment above.
    ListeProfilsUtilisateurs->SurRequeteSuppression = ListeProfilsUtilisateurs->SurRequeteModification;
    ListeProfilsUtilisateurs->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
        TBaseXiUtilisateursOV* base = Base();
        TypeGroupeUtilisateurs g;
        // The title and creation rows give group 0, and the hint is then empty.
        const uint32_t groupe = GroupeDeLigne(ARow - LignesFixesProfils + 1);
        return base && groupe != 0 && base->FXiGroupeUtilisateurs->TryGet(groupe, g) ? g.Nom : QString();
    };
    ListeProfilsUtilisateurs->OnOzMHint = ListeProfilsUtilisateurs->SurAccederInfoFantome;
    ListeCategorie->SurSelection = [this](TSXSkinListe*) { ListeCategorieSurSelection(); };

    DefinirColonnes();
    // The panels place their children by hand, each from its own resize events.
    PanelPrincipal->installEventFilter(this);
    PanelDetailsAutorisations->installEventFilter(this);
    FProfilCourant = 0;
    Actualiser();
    // Comes last and only sets the flag here: no profile is current yet, so there are no rights to
    // reload.
    DeterminerAdministrateur();
}

TFicheProfilsUtilisateurs::~TFicheProfilsUtilisateurs()
{
    // Done in the destructor body, while FContexte is still available.
    SynchroniserCopiesBaseOuverte(FContexte);
}

TBaseXiUtilisateursOV* TFicheProfilsUtilisateurs::Base() const
{
    // Can be null and is not cached; each method tests the result before using it.
    return FContexte.BaseUtilisateurs ? FContexte.BaseUtilisateurs() : nullptr;
}

void TFicheProfilsUtilisateurs::DefinirColonnes()
{
    ListeProfilsUtilisateurs->AjouterColonne(
        FairePossede<TColonneProfilsUtilisateurs>(*this, ColNom, 150, Txt_(u"SupConstNom"), false));
    ListeProfilsUtilisateurs->AjouterColonne(
        FairePossede<TColonneProfilsUtilisateurs>(*this, ColGenre, 60, Txt_(u"SupConstType1"), false));
    // The column is searched by name, so it must already have been added.
    ListeProfilsUtilisateurs->Liste()->DefinirOrdreCreation(ListeProfilsUtilisateurs->NumeroColonneParNom(ColNom), 1);
    ListeProfilsUtilisateurs->SetRowHeights(0, 2 * ListeProfilsUtilisateurs->Liste()->DefaultRowHeight());
    ListeCategorie->AjouterColonne(FairePossede<TColonneProfilsUtilisateurs>(
        *this, QStringLiteral("0"), LargeurColonneCategorie, Txt_(u"SupConstCategorie"), true));
}

// Reloads the list and, when a current profile exists, its title, categories, rights and
// disconnection settings. It can be called at any time, with or without a base.
void TFicheProfilsUtilisateurs::Actualiser()
{
    TBaseXiUtilisateursOV* base = Base();
    // The name index gives the display order directly; without a base the list becomes empty.
    FGroupes = base && base->FXiGroupeUtilisateurs ? base->FXiGroupeUtilisateurs->FIndexParNom->ListeArticles()
                                                   : std::vector<uint32_t>();
    ListeProfilsUtilisateurs->InitialiserNombreLignes(int32_t(FGroupes.size()), 0);
    TypeGroupeUtilisateurs g;
    // TryGet is needed even with a non-zero number, since the group may have been removed from the
    // base in the meantime.
    const bool existe = base && FProfilCourant != 0 && base->FXiGroupeUtilisateurs->TryGet(FProfilCourant, g);
    PanelDetailsAutorisations->setVisible(FProfilCourant != 0);
    ListeProfilsUtilisateurs->Liste()->viewport()->update();
    // With no readable profile only the general title is set; the code below relies on the values
    // in g.
    if (!existe) {
        PanelTitreAutorisations->SetCaption(QLatin1Char(' ') + Txt_(u"EcrProfilsUtilisateursAutorisationsProfil"));
        return;
    }
    PanelTitreAutorisations->SetCaption(QLatin1Char(' ') + Txt_(u"EcrProfilsUtilisateursAutorisationsDuProfil") +
                                        QStringLiteral(" \"") + g.Nom + QStringLiteral("\" - ") + Txt_(u"SupConstType1") +
                                        QLatin1Char(' ') + TexteGenre(FProfilCourant));
    FChargement = true;
    ListeCategorie->InitialiserNombreLignes(NombreCategories(), 0);
    FChargement = false;
    ListeCategorie->show();
    ListeCategorie->Liste()->viewport()->update();
    ChargerDroits();
    // InitialiserChecked runs under the flag because CBDeconnexionAutomatiqueClick returns while
    // it is set; filling the box must not write back to the base.
    FChargement = true;
    CBDeconnexionAutomatique->InitialiserChecked(g.DeconnexionAuto);
    FChargement = false;
    // eventFilter tests this state, so the delay can be edited only when automatic disconnection
    // is on.
    EditDelaiDeconnexion->setEnabled(g.DeconnexionAuto);
    // Whole minutes, rounded down: 900 seconds show as 15, and 90 as 1.
    EditDelaiDeconnexion->setText(QString::number(g.DelaiDeconnexion / 60));
}

void TFicheProfilsUtilisateurs::SetParent(QWidget* AParent)
{
    setParent(AParent);
    DeterminerAdministrateur();
}

bool TFicheProfilsUtilisateurs::event(QEvent* AEvent)
{
    const bool resultat = TSXSkinFrame::event(AEvent);
    // Covers reparenting done through a plain QWidget pointer, which does not go through
    // SetParent.
    if (AEvent->type() == QEvent::ParentChange)
        DeterminerAdministrateur();
    return resultat;
}

// Works out whether the connected login has the extended right to change profiles in use.
void TFicheProfilsUtilisateurs::DeterminerAdministrateur()
{
    const bool avant = FAdministrationDuZIR;
    // Reset before the lookup, so that without a window the ordinary rules apply.
    FAdministrationDuZIR = false;
    if (IUtilisateurConnecte* fenetre = TrouverUtilisateurConnecte(this)) {
        TypeLoginCrypte login;
        fenetre->GetLoginUtilisateur(login);
        // Surrounding spaces and case are ignored: " zir " matches as well.
        FAdministrationDuZIR = login.EnChaine().trimmed().compare(LoginSuperviseurProfils, Qt::CaseInsensitive) == 0;
    }
    // Rights are reloaded only on a real change with a profile open, so repeated calls from event
    // and SetParent cost little.
    if (avant != FAdministrationDuZIR && FProfilCourant != 0)
        ChargerDroits();
}

bool TFicheProfilsUtilisateurs::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    // The two panels are laid out in a chain: Disposer resizes PanelDetailsAutorisations, whose
    // own resize event then runs DisposerDetails.
    if (AEvent->type() == QEvent::Resize && (AObjet == PanelPrincipal || AObjet == PanelDetailsAutorisations)) {
        if (AObjet == PanelPrincipal)
            Disposer();
        else
            DisposerDetails();
    } else if (AEvent->type() == QEvent::MouseButtonRelease) {
        // Makes the text after the delay behave as part of the check box; returning true stops the
        // event there.
        if (AObjet == LabelFinDeconnexionAutomatique && CBDeconnexionAutomatique->isEnabled()) {
            CBDeconnexionAutomatique->Click();
            return true;
        }
        if (AObjet == EditDelaiDeconnexion && EditDelaiDeconnexion->isEnabled()) {
            EditDelaiDeconnexionEdit();
            return true;
        }
    }
    return TSXSkinFrame::eventFilter(AObjet, AEvent);
}

// Sizes the left side to its list, between 240 and the available width. Columns totalling 210 give
// 214, raised to 240; in a zone of only 200 the left side takes 200 and the right width falls to 0
// instead of going negative.
void TFicheProfilsUtilisateurs::Disposer()
{
    const QRect zone = PanelPrincipal->rect();
    const int largeurGauche = std::min(std::max(ListeProfilsUtilisateurs->LargeurTotale() + 4, LargeurPanelGauche), zone.width());
    PanelGauche->setGeometry(0, 0, largeurGauche, zone.height());
    PanelDroit->setGeometry(largeurGauche + Ecart, 0, std::max(zone.width() - largeurGauche - Ecart, 0), zone.height());
    // Both sides share one arrangement: a title at least 20 high, a gap, then the content in the
    // remaining height.
    for (auto [panneau, titre, contenu] : {std::tuple<QWidget*, QWidget*, QWidget*>{PanelGauche, TitreListeProfils, ListeProfilsUtilisateurs},
                                           {PanelDroit, PanelTitreAutorisations, PanelDetailsAutorisations}}) {
        const int hauteurTitre = std::max(titre->sizeHint().height(), 20);
        titre->setGeometry(0, 0, panneau->width(), hauteurTitre);
        contenu->setGeometry(0, hauteurTitre + EcartTitre, panneau->width(),
                             std::max(panneau->height() - hauteurTitre - EcartTitre, 0));
    }
}

// Shares the height between the categories and the disconnection box. With 400 available and a box
// hint of 50, the box reserves 60, the categories get 340, and the box sits at 350 with a height
// of 50.
void TFicheProfilsUtilisateurs::DisposerDetails()
{
    const QRect zone = PanelDetailsAutorisations->rect();
    const bool avecDeconnexion = !GBDeconnexionAutomatique->isHidden();
    const int hauteurDeconnexion = avecDeconnexion ? GBDeconnexionAutomatique->sizeHint().height() + Ecart : 0;
    const int hauteurCategories = std::max(zone.height() - hauteurDeconnexion, 0);
    ListeCategorie->setGeometry(0, 0, LargeurCategories, hauteurCategories);
    const int gauche = LargeurCategories + Ecart;
    // Every box receives the same rectangle, so two boxes visible at once would cover each other.
    for (const TBoite& b : FBoites)
        b.Boite->setGeometry(gauche, 0, std::max(zone.width() - gauche, 0), std::min(hauteurCategories, HauteurMaxBoite));
    if (avecDeconnexion)
        GBDeconnexionAutomatique->setGeometry(0, hauteurCategories + Ecart, zone.width(), hauteurDeconnexion - Ecart);
}

// Lines count from 1. The title row and the creation row convert to -1 and 0, so both give group
// 0, which callers treat as no group.
uint32_t TFicheProfilsUtilisateurs::GroupeDeLigne(int32_t ALigne) const
{
    return ALigne >= 1 && ALigne <= int32_t(FGroupes.size()) ? FGroupes[size_t(ALigne - 1)] : 0;
}

// The inverse of GroupeDeLigne: 0 when the group is not in the loaded list.
int32_t TFicheProfilsUtilisateurs::LigneDeGroupe(uint32_t AGroupe) const
{
    for (size_t i = 0; i < FGroupes.size(); ++i)
        if (FGroupes[i] == AGroupe)
            return int32_t(i + 1);
    return 0;
}

QString TFicheProfilsUtilisateurs::TexteGenre(uint32_t AGroupe) const
{
    TBaseXiUtilisateursOV* base = Base();
    TypeGroupeUtilisateurs g;
    if (!base || !base->FXiGroupeUtilisateurs->TryGet(AGroupe, g))
        return {};
    switch (g.Autorisations) {
    case TypeGenreAutorisation::GA_Admin: return Txt_(u"ListeProfilsUtilisateursAdmin");
    case TypeGenreAutorisation::GA_Modif: return Txt_(u"ListeProfilsUtilisateursModif");
    // Covers GA_Consult and also any other value read from the base.
    default: return Txt_(u"ListeProfilsUtilisateursCons");
    }
}

void TFicheProfilsUtilisateurs::DessinerCellule(TColonneProfilsUtilisateurs& AColonne, int32_t ACol, int32_t ARow,
                                                QRect& ARect, TListOzMDrawState AEtat)
{
    if (AColonne.Categorie) {
        // The category text depends on the line alone, so this branch needs no base.
        AColonne.Texte(ACol, ARow, ARect, AEtat, false, TexteCategorie(ARow - LignesFixesCategories + 1));
        return;
    }
    TBaseXiUtilisateursOV* base = Base();
    TypeGroupeUtilisateurs g;
    const uint32_t groupe = GroupeDeLigne(ARow - LignesFixesProfils + 1);
    // The row may be older than the base; a group that has gone is drawn as an empty cell.
    if (!base || groupe == 0 || !base->FXiGroupeUtilisateurs->TryGet(groupe, g)) {
        AColonne.Texte(ACol, ARow, ARect, AEtat, false, QString());
        return;
    }
    // An administration group is drawn as read-only, and its type cannot be switched in
    // BasculerGenre either.
    const bool administrateur = g.Autorisations == TypeGenreAutorisation::GA_Admin;
    AColonne.Texte(ACol, ARow, ARect, AEtat, administrateur, AColonne.Nom == ColNom ? g.Nom : TexteGenre(groupe));
}

// Answers for both modification and deletion, and tells the user why when it refuses.
bool TFicheProfilsUtilisateurs::ListeProfilsUtilisateursSurRequeteModification(int32_t ARow)
{
    TBaseXiUtilisateursOV* base = Base();
    const uint32_t groupe = GroupeDeLigne(ARow - LignesFixesProfils + 1);
    // A row without a group has nothing to protect. The creation row arrives here too, with group
    // 0, and is accepted.
    if (!base || groupe == 0 || !base->FXiGroupeUtilisateurs->Existe(groupe))
        return true;
    // Tested before the login exemption, so the administration group stays locked for everyone.
    if (base->FXiGroupeUtilisateurs->EstSuperGroupe(groupe)) {
        listeutilisateurs::Alerter(Txt_(u"ListeProfilsUtilisateursImpossibleModifierGroupeAministrateur"));
        return false;
    }
    // A profile that is not free can be changed only under the special login; a free one is open
    // to any administrator.
    if (!FAdministrationDuZIR && !base->FXiAffectationUtilisateur->GroupeUtilisateurEstLibre(groupe)) {
        listeutilisateurs::Alerter(Txt_(u"ListeProfilsUtilisateursImpossibleModifierGroupeUtilise"));
        return false;
    }
    return true;
}

void TFicheProfilsUtilisateurs::Editer(const QString& AColonne, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche,
                                       bool& AContinuer)
{
    AContinuer = false;
    // The name opens a text input; the type column switches its value at once, except on the
    // creation row, which has no group yet.
    if (AColonne == ColNom)
        EditerNom(ACol, ARow, ATouche);
    else if (ARow != LignesFixesProfils - 1)
        BasculerGenre(ARow);
}

// One path serves creation and renaming. In creation groupe stays 0 and the input starts empty; in
// renaming it starts from the current name.
void TFicheProfilsUtilisateurs::EditerNom(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche)
{
    TBaseXiUtilisateursOV* base = Base();
    if (!base)
        return;
    const bool creation = ARow == LignesFixesProfils - 1;
    uint32_t groupe = 0;
    TypeGroupeUtilisateurs g;
    if (!creation) {
        groupe = GroupeDeLigne(ARow - LignesFixesProfils + 1);
        if (groupe == 0 || !base->FXiGroupeUtilisateurs->TryGet(groupe, g))
            return;
    }
    QString nom = creation ? QString() : g.Nom;
    // nom is both the starting text and the result. A cancelled input returns here with nothing
    // written.
    if (!SaisirTexteDansCellule(ListeProfilsUtilisateurs->Liste(), ACol, ARow, LongueurMaxNom, true, true, nullptr, ATouche, nom))
        return;
    // Finding the group's own number is accepted, so confirming an unchanged name raises no alert.
    // In creation groupe is 0, so any existing name is refused.
    const uint32_t existant = base->FXiGroupeUtilisateurs->NumeroDeNom(nom);
    if (existant != 0 && existant != groupe) {
        listeutilisateurs::Alerter(Txt_(u"EcrAdminGroupeDejaExistant"));
        return;
    }
    // A new profile starts with the GA_Modif type and the default rights of that type.
    if (creation) {
        uint32_t cree = 0;
        (void)CreerGroupeUtilisateurs(nom, TypeGenreAutorisation::GA_Modif,
                                      EnsembleDroitsEnTableau(DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif)),
                                      cree, base);
    } else if (nom != g.Nom) {
        (void)ModifierNomGroupeUtilisateurs(groupe, nom, base);
    }
    // Reloads the name index, since a new or changed name can move the row.
    Actualiser();
}

// Switches a profile between GA_Modif and GA_Consult after confirmation; other types are left
// alone.
void TFicheProfilsUtilisateurs::BasculerGenre(int32_t ARow)
{
    TBaseXiUtilisateursOV* base = Base();
    const uint32_t groupe = GroupeDeLigne(ARow - LignesFixesProfils + 1);
    TypeGroupeUtilisateurs g;
    // The row no longer matches a group in the base, so the list is reloaded instead of edited.
    if (!base || groupe == 0 || !base->FXiGroupeUtilisateurs->TryGet(groupe, g)) {
        Actualiser();
        return;
    }
    // Placed before the question, so that no confirmation is asked for a change that cannot
    // happen.
    if (g.Autorisations == TypeGenreAutorisation::GA_Admin)
        return;
    if (OzmMessage(true, Txt_(u"EcrListeProfilsUtilisateursConfirmerModification"), QString(),
                   TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) != mrYes)
        return;
    TypeGenreAutorisation nouveau;
    if (g.Autorisations == TypeGenreAutorisation::GA_Modif)
        nouveau = TypeGenreAutorisation::GA_Consult;
    else if (g.Autorisations == TypeGenreAutorisation::GA_Consult)
        nouveau = TypeGenreAutorisation::GA_Modif;
    else
        return;
    (void)ModifierAutorisationsGroupeUtilisateurs(groupe, nouveau, base);
    // The set of categories depends on the type, so the open box is hidden before the screen is
    // filled again.
    for (const TBoite& b : FBoites)
        b.Boite->hide();
    Actualiser();
    if (FProfilCourant != 0) {
        // Starts again from the first category, because the one shown before may not exist for the
        // new type.
        ListeCategorie->DeselectionnerLignes();
        ListeCategorie->AjouterSelection(1);
        ListeCategorieSurSelection();
    }
}

// Makes the single selected row the current profile and restores the category that was open, so
// that profiles can be compared on the same page.
void TFicheProfilsUtilisateurs::ListeProfilsUtilisateursSurSelection()
{
    TBaseXiUtilisateursOV* base = Base();
    TypeGroupeUtilisateurs g;
    const uint32_t groupe = ListeProfilsUtilisateurs->NombreLignesSelectionnees() == 1
                                ? GroupeDeLigne(int32_t(ListeProfilsUtilisateurs->LigneSelectionnee(1)))
                                : 0;
    // No row, several rows or a vanished group all clear the right side.
    if (!base || groupe == 0 || !base->FXiGroupeUtilisateurs->TryGet(groupe, g)) {
        FProfilCourant = 0;
        Actualiser();
        return;
    }
    FProfilCourant = groupe;
    // A GA_Consult profile has categories only up to Cours, the others up to CursusModules. Going
    // from a profile open on CursusModules to a GA_Consult one falls back to Generalites.
    const TypeCategorie derniere =
        g.Autorisations == TypeGenreAutorisation::GA_Consult ? TypeCategorie::Cours : TypeCategorie::CursusModules;
    if (int32_t(FCategorieSelectionnee) > int32_t(derniere))
        FCategorieSelectionnee = TypeCategorie::Generalites;
    // Comes before the selection below, because it sets the number of category lines that can be
    // selected.
    Actualiser();
    FChargement = true;
    ListeCategorie->DeselectionnerLignes();
    // Categories are numbered from 0 and lines from 1, hence the + 1.
    ListeCategorie->AjouterSelection(uint32_t(int32_t(FCategorieSelectionnee) + 1));
    FChargement = false;
    // Called explicitly once the flag is lowered, so that the chosen category is really displayed.
    ListeCategorieSurSelection();
}

// Deletes the current profile after a question whose wording depends on whether the profile is in
// use.
void TFicheProfilsUtilisateurs::ListeProfilsUtilisateursSurSuppression()
{
    TBaseXiUtilisateursOV* base = Base();
    TypeGroupeUtilisateurs g;
    if (!base || FProfilCourant == 0 || !base->FXiGroupeUtilisateurs->TryGet(FProfilCourant, g))
        return;
    QString question;
    // A profile that is not free gets the longer text; the deletion request lets one through only
    // under the special login.
    if (base->FXiAffectationUtilisateur->GroupeUtilisateurEstLibre(FProfilCourant))
        question = Txt_(u"ListeProfilsUtilisateursConfirmerSuppression") + QStringLiteral(" '") + g.Nom + QStringLiteral("'?");
    else
        question = Txt_(u"ListeProfilsUtilisateursConfirmerSuppression2") + QStringLiteral(" '") + g.Nom +
                   QStringLiteral("'.\r\n") + Txt_(u"ListeProfilsUtilisateursConfirmerSuppression3");
    if (OzmMessage(true, question, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) != mrYes)
        return;
    (void)SupprimerGroupeUtilisateurs(FProfilCourant, false, base);
    FChargement = true;
    ListeProfilsUtilisateurs->DeselectionnerLignes();
    FChargement = false;
    // Cleared before the refresh, so that Actualiser hides the details instead of searching for
    // the deleted group.
    FProfilCourant = 0;
    Actualiser();
}

// Writes only the on/off state; the stored delay is passed back unchanged, still in seconds.
void TFicheProfilsUtilisateurs::CBDeconnexionAutomatiqueClick()
{
    TBaseXiUtilisateursOV* base = Base();
    TypeGroupeUtilisateurs g;
    if (FChargement || !base || FProfilCourant == 0 || !base->FXiGroupeUtilisateurs->TryGet(FProfilCourant, g))
        return;
    (void)ModifierDeconnexionAutomatiqueGroupeUtilisateurs(FProfilCourant, CBDeconnexionAutomatique->Checked(),
                                                           g.DelaiDeconnexion, base);
    // Reads the state back from the base, so the box returns to the stored value if the change was
    // not made.
    Actualiser();
}

// Edits the delay in minutes over the label that shows it, then stores it in seconds with the
// on/off state unchanged: 15 becomes 900.
void TFicheProfilsUtilisateurs::EditDelaiDeconnexionEdit()
{
    TBaseXiUtilisateursOV* base = Base();
    TypeGroupeUtilisateurs g;
    if (!base || FProfilCourant == 0 || !base->FXiGroupeUtilisateurs->TryGet(FProfilCourant, g))
        return;
    // Rounded down like the displayed text, so confirming a stored 90 seconds without a change
    // would write 60.
    int32_t minutes = int32_t(g.DelaiDeconnexion / 60);
    TypeToucheDeValidation touche{};
    if (!SaisirEntier(GBDeconnexionAutomatique, EditDelaiDeconnexion->geometry(), false, DelaiMinMinutes, DelaiMaxMinutes,
                      true, true, nullptr, touche, minutes, false, QString()))
        return;
    (void)ModifierDeconnexionAutomatiqueGroupeUtilisateurs(FProfilCourant, g.DeconnexionAuto, uint32_t(minutes) * 60, base);
    Actualiser();
}

} // namespace orv

/*
 * Rebuilds two flat row vectors from the user base and lets the lists draw, describe and edit
 * through them. A tree row holds an ident and two ranks; sorting on the ranks yields the tree
 * layout, so a line number is simply an index into the vector plus one. Painting, hints, deletion
 * and drag and drop each start from a list row, find the element, then turn its ident back into an
 * article number to read the base. Edits end in Actualiser, which replaces both vectors, so
 * element pointers must not be kept across it. The connected user's number, looked up again when
 * the parent changes, filters only the server profiles.
 */
#include "app/administration/FicheListesAffectationUtilisateurs.h"

#include "app/administration/ClientAffectationUtilisateur.h"
#include "app/administration/EcranSelec.h"
#include "app/administration/UtilisateurConnecte.h"
#include "app/administration/internal/OutilsListeUtilisateurs.h"
#include "app/administration/internal/SynchronisationCopies.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXInfoColonneSkinnee.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/MessageOzm.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"

#include <QEvent>
#include <QHash>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {

namespace {

constexpr int32_t LignesFixesArbre = 1;
// Shared by both tree columns; the group name's drawing zone is computed from twice this width.
constexpr int LargeurColonneArbre = 150;
constexpr int LargeurProfilsServeur = 250;
constexpr int EcartPanneaux = 10;
constexpr int EcartSousTitre = 5;
constexpr int MargeImagePlus = 4;
constexpr int DebutNomGroupe = 20;
// Added to a user's login rank. It must stay above 1, the value that marks a group row, or a user
// would be taken for a group.
constexpr uint32_t DebutRangUtilisateur = 10;
// Users are indented by these leading spaces alone; the cell geometry is the same as for other
// rows.
const QString RetraitUtilisateur = QStringLiteral("     ");

QString MsgSeulAdminPotentielDansAdministration()
{
    return QStringLiteral("Un utilisateur doit être désigné comme administrateur (cf liste des utilisateurs) pour "
                          "appartenir au profil d'utilisation \"Administration\"");
}
QString TitreAffectationImpossible() { return QStringLiteral("Affectation impossible !"); }

// Orders by group rank, then by place inside the group: (2,1) comes before (2,13), which comes
// before (3,1). Equal pairs are false both ways, as the sort requires.
bool ParRangs(const TypeAffichageElement& A, const TypeAffichageElement& B)
{
    return A.Rang1 != B.Rang1 ? A.Rang1 < B.Rang1 : A.Rang2 < B.Rang2;
}

} // namespace

// A column of the tree or of the server-profiles list, drawn by the screen.
class TColonneAffectationUtilisateurs : public TSXInfoColonneSkinnee
{
public:
    // The base class receives an empty title; the real one is kept in Titre and painted by
    // DessinerCelluleTitre.
    TColonneAffectationUtilisateurs(TFicheListesAffectationUtilisateurs& AFiche, const QString& ANom, int32_t ALargeur,
                                    const QString& ATitre, bool AProfilsServeur)
        : TSXInfoColonneSkinnee(ANom, ALargeur, QString()), Titre(ATitre), ProfilsServeur(AProfilsServeur), FFiche(AFiche)
    {
    }
    void DessinerCelluleTitre(int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) override
    {
        if (TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr; c && ARow == 0)
            AfficherTitre(*c, ARect, Titre);
    }
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override
    {
        // The column holds no row data: the screen chooses the content from the name, the
        // ProfilsServeur flag and the row.
        FFiche.DessinerCellule(Nom, *this, ACol, ARow, ARect, AEtat);
    }
    // Draws one cell's text, in bold on request. Without a list or a canvas it does nothing.
    void Texte(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat, const QString& ATexte, bool AGras)
    {
        TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!c)
            return;
        // Taken by value, because the canvas font is changed just below and must be put back for
        // whatever is drawn next.
        const QFont avant = c->Police;
        c->Police.setBold(AGras);
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AEtat);
        AfficherChaine(*c, cellule, false, ATexte, DT_LEFT | DT_SINGLELINE);
        c->Police = avant;
    }

    QString Titre;
    // Tells the two lists apart while drawing. The name cannot do it: the server-profiles column
    // is also called "00", like ColCode.
    bool ProfilsServeur;

private:
    // A plain reference, so the screen must outlive its columns.
    TFicheListesAffectationUtilisateurs& FFiche;
};

// Builds the widgets first, then the handlers and columns, and loads data last, since Actualiser
// writes to both lists and to the left title. The first load runs with connected user 0;
// DeterminerAdministrateur then loads again if it finds another number.
TFicheListesAffectationUtilisateurs::TFicheListesAffectationUtilisateurs(QWidget* AParent,
                                                                         TContexteAdministrationUtilisateurs AContexte)
    : TSXSkinFrame(AParent), FContexte(std::move(AContexte))
{
    SelectionnerUtilisateurs = &SelectionnerUtilisateursAAffecter;
    // The skin's image has priority. It is copied into the member because the skin pointer lives
    // only as long as this block.
    if (IPtr<IGestionSkin> skin = DonnerGestionSkin())
        if (const QImage* image = skin->GetImageSkinnee(QStringLiteral("+AjoutItem"), 0))
            FImagePlus = *image;
    // Reached without a skin, without this image in it, or with an empty image. If this fails too,
    // group rows are drawn without the picture.
    if (FImagePlus.isNull())
        FImagePlus = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("+AjoutItem"));

    auto* couche = new QVBoxLayout(this);
    couche->setContentsMargins(0, 0, 0, 0);
    PanelPrincipal = new QWidget(this);
    couche->addWidget(PanelPrincipal);

    // The server-profiles side, hidden in this edition.
    PanelGauche = new QWidget(PanelPrincipal);
    // release() ends the owning pointer's role: the member only refers to the widget, whose
    // lifetime follows its Qt parent.
    TitreListeProfils = FairePossede<TSXSkinPanelTitre>(PanelGauche).release();
    ListeProfilsServeur = FairePossede<TSXSkinListe>(PanelGauche).release();
    ListeProfilsServeur->Liste()->SetOzMOptions(0);
    ListeProfilsServeur->SetFixedCols(0);
    ListeProfilsServeur->SetFixedRows(1);
    // PanelPrincipalPostResize tests this state and gives the whole width to PanelDroit. Showing
    // the panel again would change the layout only at the next resize of PanelPrincipal.
    PanelGauche->hide();
    PanelGauche->resize(0, PanelGauche->height());

    PanelDroit = new QWidget(PanelPrincipal);
    PanelTitreUtilisateurs = FairePossede<TSXSkinPanelTitre>(PanelDroit).release();
    PanelTitreUtilisateurs->SetCaption(QLatin1Char(' ') + Txt_(u"ListesAffectationUtilisateursAffectationUtilisateursDansLesProfils"));
    PanelTitreUtilisateurs->SetIdentifiantAide(QStringLiteral("MFicheAffectationUtilisateurs"));
    PanelTitreUtilisateurs->SetBouton(EnumBoutonTitre::Aide, true);
    ListeProfilsUtilEtUtil = FairePossede<TSXSkinListe>(PanelDroit).release();
    TOzMStringList* arbre = ListeProfilsUtilEtUtil->Liste();
    // Rows can be deleted but not created or edited in place; the deletion request callback
    // further limits this to user rows.
    arbre->SetOzMOptions(AvecSuppression);
    // Range selection is added to the existing options, so several rows may be selected. That is
    // why the handlers test for exactly one selected line.
    arbre->SetOptions(arbre->Options() | goRangeSelect);
    arbre->ShowOzMHint = true;
    ListeProfilsUtilEtUtil->SetFixedCols(0);
    ListeProfilsUtilEtUtil->SetFixedRows(LignesFixesArbre);

    ListeProfilsServeur->SurSelection = [this](TSXSkinListe*) { ListeProfilsServeurSurSelection(); };
    ListeProfilsUtilEtUtil->SurSelection = [this](TSXSkinListe*) { ListeProfilsUtilEtUtilSurSelection(); };
    ListeProfilsUtilEtUtil->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeProfilsUtilEtUtilSurRequeteSuppression(C.Y);
    };
    ListeProfilsUtilEtUtil->SurSuppression = [this](TSXSkinListe*) { ListeProfilsUtilEtUtilSurSuppression(); };
    ListeProfilsUtilEtUtil->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
        return HintDeLigne(ARow - LignesFixesArbre + 1);
    };
    // Must come after the assignment above, because it copies the function held at this moment.
    ListeProfilsUtilEtUtil->OnOzMHint = ListeProfilsUtilEtUtil->SurAccederInfoFantome;
    ListeProfilsUtilEtUtil->OnMouseDown = [this](TSXSkinListe*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        ListeProfilsUtilEtUtilMouseDown(AX, AY);
    };
    ListeProfilsUtilEtUtil->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        ListeProfilsUtilEtUtilMouseUp(AX, AY);
    };

    DefinirColonnes();
    // PanelPrincipal has no layout object; its resize events, caught by this filter, are what
    // place the two sides.
    PanelPrincipal->installEventFilter(this);
    Actualiser();
    // Runs the selection handler by hand, so that FProfilServeurSelectionne and the title agree
    // with the list from the start.
    if (TBaseXiUtilisateursOV* base = Base(); base && base->FXiProfilServeur->NombreArticles() > 0)
        ListeProfilsServeurSurSelection();
    DeterminerAdministrateur();
}

TFicheListesAffectationUtilisateurs::~TFicheListesAffectationUtilisateurs()
{
    // Runs in the destructor body, while FContexte still exists. The handlers of this screen do
    // not call it after each edit.
    SynchroniserCopiesBaseOuverte(FContexte);
}

TBaseXiUtilisateursOV* TFicheListesAffectationUtilisateurs::Base() const
{
    // Asked again at each call and not cached, so callers must test for null every time, even just
    // after another method has used the base.
    return FContexte.BaseUtilisateurs ? FContexte.BaseUtilisateurs() : nullptr;
}

uint32_t TFicheListesAffectationUtilisateurs::ProfilCourant() const
{
    return DonnerNumeroProfilServeurCourant();
}

// The column names given here are what DessinerCellule later compares with ColCode to choose
// between login and name.
void TFicheListesAffectationUtilisateurs::DefinirColonnes()
{
    ListeProfilsUtilEtUtil->AjouterColonne(FairePossede<TColonneAffectationUtilisateurs>(
        *this, ColCode, LargeurColonneArbre, Txt_(u"ListesAffectationUtilisateursSupConstCode"), false));
    ListeProfilsUtilEtUtil->AjouterColonne(FairePossede<TColonneAffectationUtilisateurs>(
        *this, ColNom, LargeurColonneArbre, Txt_(u"ListesAffectationUtilisateursSupConstNom"), false));
    ListeProfilsServeur->AjouterColonne(FairePossede<TColonneAffectationUtilisateurs>(
        *this, QStringLiteral("00"), LargeurProfilsServeur, Txt_(u"ListesAffectationUtilisateursSupConstNom"), true));
}

bool TFicheListesAffectationUtilisateurs::event(QEvent* AEvent)
{
    const bool resultat = TSXSkinFrame::event(AEvent);
    // setParent called through a QWidget pointer bypasses SetParent, but Qt still sends
    // ParentChange, so the new window's user is picked up either way.
    if (AEvent->type() == QEvent::ParentChange)
        DeterminerAdministrateur();
    return resultat;
}

// setParent already triggers the lookup through event(); the second call finds the same number and
// returns early.
void TFicheListesAffectationUtilisateurs::SetParent(QWidget* AParent)
{
    setParent(AParent);
    DeterminerAdministrateur();
}

// Looks up the connected user from this widget's place in the window tree. Number 0 stands for no
// such window.
void TFicheListesAffectationUtilisateurs::DeterminerAdministrateur()
{
    IUtilisateurConnecte* fenetre = TrouverUtilisateurConnecte(this);
    const uint32_t numero = fenetre ? fenetre->GetNumeroUtilisateur() : 0;
    // Avoids a full rebuild of both lists each time the widget is reparented under the same user.
    if (numero == FNumeroUtilisateurConnecte)
        return;
    FNumeroUtilisateurConnecte = numero;
    Actualiser();
}

// Keeps the profiles that the connected user administers, in name order. Rang2 stays 0 here, so
// EstGroupe has no meaning for these elements.
void TFicheListesAffectationUtilisateurs::ReconstruireProfilsServeur()
{
    FProfilsServeur.clear();
    TBaseXiUtilisateursOV* base = Base();
    if (!base || !base->FXiProfilServeur)
        return;
    // The position in the name index becomes the rank: articles {7, 3} give profile 7 rank 1 and
    // profile 3 rank 2. A profile absent from the index would get 0 and sort first.
    const std::vector<uint32_t> parNom = base->FXiProfilServeur->FIndexParNom->ListeArticles();
    QHash<uint32_t, uint32_t> rangs;
    for (size_t i = 0; i < parNom.size(); ++i)
        rangs.insert(parNom[i], uint32_t(i + 1));
    for (uint32_t profil : base->FXiProfilServeur->NumerosArticles())
        if (base->FXiAffectationUtilisateur->LUtilisateurEstAdministrateurDuProfilServeur(FNumeroUtilisateurConnecte, profil))
            FProfilsServeur.push_back({base->FXiProfilServeur->NumeroEnIdent(profil), rangs.value(profil), 0});
    std::stable_sort(FProfilsServeur.begin(), FProfilsServeur.end(), ParRangs);
}

// Emits group rows and user rows unsorted, then lets the ranks nest them. With groups {5, 2} in
// name order and user 4 second by login in group 2, the rows are (1,1), (2,1) and (2,12): group 5,
// group 2, then the user.
void TFicheListesAffectationUtilisateurs::ReconstruireArbre()
{
    // Cleared before the base is tested, so that losing the base empties the tree instead of
    // leaving old rows.
    FArbre.clear();
    TBaseXiUtilisateursOV* base = Base();
    if (!base || !base->FXiGroupeUtilisateurs)
        return;
    // Ranks from one walk of each index.
    const std::vector<uint32_t> groupes = base->FXiGroupeUtilisateurs->FIndexParNom->ListeArticles();
    QHash<uint32_t, uint32_t> rangGroupe;
    rangGroupe.reserve(int(groupes.size()));
    FArbre.reserve(groupes.size());
    for (size_t i = 0; i < groupes.size(); ++i) {
        rangGroupe.insert(groupes[i], uint32_t(i + 1));
        FArbre.push_back({base->FXiGroupeUtilisateurs->NumeroEnIdent(groupes[i]), uint32_t(i + 1), 1});
    }
    const std::vector<uint32_t> parLogin = base->FXiUtilisateur->FIndexParLogin->ListeArticles();
    QHash<uint32_t, uint32_t> rangLogin;
    rangLogin.reserve(int(parLogin.size()));
    for (size_t i = 0; i < parLogin.size(); ++i)
        rangLogin.insert(parLogin[i], uint32_t(i + 1));
    // Only the assignments of the current server profile count, so a user assigned elsewhere has
    // no row here.
    for (uint32_t n : base->FXiAffectationUtilisateur->NumerosArticlesDeProfilServeurNumero(ProfilCourant())) {
        TypeAffectationUtilisateur a;
        TypeUtilisateur u;
        // An assignment that cannot be read, or whose user cannot, has no ident to show and is
        // skipped.
        if (!base->FXiAffectationUtilisateur->TryGet(n, a) || !base->FXiUtilisateur->TryGet(a.NumeroUtilisateur, u))
            continue;
        // The kind and the reserved number are both tested; either one alone is enough to hide the
        // account.
        if (u.GenreUtilisateur == TypeGenreUtilisateur::GU_SuperUtilisateur || u.GenreUtilisateur == TypeGenreUtilisateur::GU_Invite ||
            a.NumeroUtilisateur == base->FXiUtilisateur->FNumeroSuperUtilisateur ||
            a.NumeroUtilisateur == base->FXiUtilisateur->FNumeroInvite)
            continue;
        const auto g = rangGroupe.constFind(a.NumeroGroupeUtilisateurs);
        // Without a group row to sit under, the user is left out; a default rank of 0 would place
        // him above the first group.
        if (g == rangGroupe.constEnd())
            continue;
        // A login missing from the index has rank 0 and gives 10: still after the group row, and
        // before the ranked users, who start at 11.
        FArbre.push_back({u.Ident, *g, DebutRangUtilisateur + rangLogin.value(a.NumeroUtilisateur)});
    }
    std::stable_sort(FArbre.begin(), FArbre.end(), ParRangs);
}

// Each row count is set after its vector is rebuilt, because painting uses the row as an index
// into that vector. The selected server profile affects only the left title; the tree depends on
// ProfilCourant.
void TFicheListesAffectationUtilisateurs::Actualiser()
{
    ReconstruireProfilsServeur();
    ListeProfilsServeur->InitialiserNombreLignes(int32_t(FProfilsServeur.size()), 0);
    ReconstruireArbre();
    ListeProfilsUtilEtUtil->InitialiserNombreLignes(int32_t(FArbre.size()), 0);
    TBaseXiUtilisateursOV* base = Base();
    TypeProfilServeur p;
    // Zero covers both a missing base and no selection, so the test below can use base without
    // checking it again.
    const uint32_t profil = base && FProfilServeurSelectionne ? base->FXiProfilServeur->IdentEnNumero(FProfilServeurSelectionne) : 0;
    if (profil != 0 && base->FXiProfilServeur->TryGet(profil, p))
        TitreListeProfils->SetCaption(QLatin1Char(' ') + Txt_(u"ListesAffectationUtilisateursConfiguration") + QLatin1Char(' ') + p.Nom);
    else
        TitreListeProfils->SetCaption(QLatin1Char(' ') + Txt_(u"ListesAffectationUtilisateursSelectionnerConfiguration"));
    // Moving a user between groups leaves the row count unchanged, so the repaint is asked for
    // explicitly.
    ListeProfilsUtilEtUtil->Liste()->viewport()->update();
}

bool TFicheListesAffectationUtilisateurs::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    // The event is only observed: the base class still receives it and decides the result.
    if (AObjet == PanelPrincipal && AEvent->type() == QEvent::Resize)
        PanelPrincipalPostResize();
    return TSXSkinFrame::eventFilter(AObjet, AEvent);
}

// Places both sides by hand. With the left panel shown, a width of 600 gives it 250 and starts the
// right one at 260 with 340 left; hidden, the right side takes all 600. The max calls keep small
// windows from producing negative sizes.
void TFicheListesAffectationUtilisateurs::PanelPrincipalPostResize()
{
    const QRect zone = PanelPrincipal->rect();
    int gauche = 0;
    if (!PanelGauche->isHidden()) {
        PanelGauche->setGeometry(0, 0, LargeurProfilsServeur, zone.height());
        const int h = std::max(TitreListeProfils->sizeHint().height(), 20);
        TitreListeProfils->setGeometry(0, 0, LargeurProfilsServeur, h);
        ListeProfilsServeur->setGeometry(0, h + EcartSousTitre, LargeurProfilsServeur, std::max(zone.height() - h - EcartSousTitre, 0));
        gauche = LargeurProfilsServeur + EcartPanneaux;
    }
    PanelDroit->setGeometry(gauche, 0, std::max(zone.width() - gauche, 0), zone.height());
    const int h = std::max(PanelTitreUtilisateurs->sizeHint().height(), 20);
    PanelTitreUtilisateurs->setGeometry(0, 0, PanelDroit->width(), h);
    // The list stops at the total width of its columns, so in a wide window the space to its right
    // stays empty.
    ListeProfilsUtilEtUtil->setGeometry(0, h + EcartSousTitre, std::min(ListeProfilsUtilEtUtil->LargeurTotale(), PanelDroit->width()),
                                        std::max(zone.height() - h - EcartSousTitre, 0));
}

const TypeAffichageElement* TFicheListesAffectationUtilisateurs::ElementDeLigne(int32_t ALigne) const
{
    return ALigne >= 1 && ALigne <= int32_t(FArbre.size()) ? &FArbre[size_t(ALigne - 1)] : nullptr;
}

// Takes an article number, whereas the rows hold idents, hence the conversion before the search.
int32_t TFicheListesAffectationUtilisateurs::LigneDeGroupe(uint32_t AGroupe) const
{
    TBaseXiUtilisateursOV* base = Base();
    if (!base || !base->FXiGroupeUtilisateurs->Existe(AGroupe))
        return 0;
    const uint32_t ident = base->FXiGroupeUtilisateurs->NumeroEnIdent(AGroupe);
    // The EstGroupe test is needed because groups and users come from separate tables and the same
    // ident value could appear in both.
    for (size_t i = 0; i < FArbre.size(); ++i)
        if (FArbre[i].EstGroupe() && FArbre[i].IdentElement == ident)
            return int32_t(i + 1);
    return 0;
}

// Also gives 0 for a user who exists but has no row, for example one without an assignment in the
// current server profile.
int32_t TFicheListesAffectationUtilisateurs::LigneDUtilisateur(uint32_t AUtilisateur) const
{
    TBaseXiUtilisateursOV* base = Base();
    if (!base || !base->FXiUtilisateur->Existe(AUtilisateur))
        return 0;
    const uint32_t ident = base->FXiUtilisateur->NumeroEnIdent(AUtilisateur);
    for (size_t i = 0; i < FArbre.size(); ++i)
        if (!FArbre[i].EstGroupe() && FArbre[i].IdentElement == ident)
            return int32_t(i + 1);
    return 0;
}

// Paints one cell for either list. An element that can no longer be read from the base is drawn as
// an empty cell, since rows can be older than the data.
void TFicheListesAffectationUtilisateurs::DessinerCellule(const QString& AColonne, TColonneAffectationUtilisateurs& AInfo,
                                                          int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat)
{
    TBaseXiUtilisateursOV* base = Base();
    if (!base)
        return;
    if (AInfo.ProfilsServeur) {
        const int32_t ligne = ARow - ListeProfilsServeur->FixedRows() + 1;
        TypeProfilServeur p;
        if (ligne < 1 || ligne > int32_t(FProfilsServeur.size()) ||
            !base->FXiProfilServeur->TryGet(base->FXiProfilServeur->IdentEnNumero(FProfilsServeur[size_t(ligne - 1)].IdentElement), p))
            return AInfo.Texte(ACol, ARow, ARect, AEtat, QString(), false);
        // Bold marks the current server profile, whatever row is selected.
        return AInfo.Texte(ACol, ARow, ARect, AEtat, p.Nom, base->FXiProfilServeur->IdentEnNumero(p.Ident) == ProfilCourant());
    }
    const TypeAffichageElement* e = ElementDeLigne(ARow - LignesFixesArbre + 1);
    if (!e)
        return AInfo.Texte(ACol, ARow, ARect, AEtat, QString(), false);
    if (e->EstGroupe()) {
        TypeGroupeUtilisateurs g;
        const bool existe = base->FXiGroupeUtilisateurs->TryGet(base->FXiGroupeUtilisateurs->IdentEnNumero(e->IdentElement), g);
        // A group row runs bold across both columns: the "+" then the name.
        if (AColonne != ColCode) {
            // The second column paints only an empty cell; the group name is drawn during the pass
            // of the ColCode column.
            AInfo.Texte(ACol, ARow, ARect, AEtat, QString(), true);
            return;
        }
        AInfo.Texte(ACol, ARow, ARect, AEtat, QString(), true);
        TCanevas* c = AInfo.OzmStringList ? AInfo.OzmStringList->Canevas() : nullptr;
        if (!c || !existe)
            return;
        if (!FImagePlus.isNull())
            c->DessinerImage(ARect.left() + MargeImagePlus, ARect.top() + MargeImagePlus, FImagePlus);
        const QFont avant = c->Police;
        c->Police.setBold(true);
        // From a left edge of 0 the zone starts at 20 and is 2 * 150 - 20 = 280 wide, so it ends
        // at 300, the right edge of the second column. Changing one column's width alone would
        // break this.
        const QRect zone(ARect.left() + DebutNomGroupe, ARect.top(), 2 * LargeurColonneArbre - DebutNomGroupe, ARect.height());
        c->DessinerTexte(zone, DT_LEFT | DT_SINGLELINE | DT_VCENTER, g.Nom);
        c->Police = avant;
        return;
    }
    TypeUtilisateur u;
    if (!base->FXiUtilisateur->TryGet(base->FXiUtilisateur->IdentEnNumero(e->IdentElement), u))
        return AInfo.Texte(ACol, ARow, ARect, AEtat, QString(), false);
    // Any column other than ColCode shows the user's name, so a new column would need its own case
    // here.
    AInfo.Texte(ACol, ARow, ARect, AEtat, RetraitUtilisateur + (AColonne == ColCode ? u.LoginUtilisateur.EnChaine() : u.NomUtilisateur), false);
}

// Only user rows have a hint: the name, or the login when the name is empty. Everything else
// returns an empty string.
QString TFicheListesAffectationUtilisateurs::HintDeLigne(int32_t ALigne) const
{
    const TypeAffichageElement* e = ElementDeLigne(ALigne);
    TBaseXiUtilisateursOV* base = Base();
    TypeUtilisateur u;
    if (!e || e->EstGroupe() || !base || !base->FXiUtilisateur->TryGet(base->FXiUtilisateur->IdentEnNumero(e->IdentElement), u))
        return {};
    return u.NomUtilisateur.isEmpty() ? u.LoginUtilisateur.EnChaine() : u.NomUtilisateur;
}

// Remembers the ident of the one selected server profile; no selection, several lines or a line
// outside the vector all give 0.
void TFicheListesAffectationUtilisateurs::ListeProfilsServeurSurSelection()
{
    TBaseXiUtilisateursOV* base = Base();
    FProfilServeurSelectionne = 0;
    if (base && ListeProfilsServeur->NombreLignesSelectionnees() == 1) {
        const int32_t ligne = int32_t(ListeProfilsServeur->LigneSelectionnee(1));
        if (ligne >= 1 && ligne <= int32_t(FProfilsServeur.size()))
            FProfilServeurSelectionne = FProfilsServeur[size_t(ligne - 1)].IdentElement;
    }
    // The tree's selection is held by line number, which may point to another element once the
    // rows are rebuilt.
    ListeProfilsUtilEtUtil->DeselectionnerLignes();
    Actualiser();
}

// Records the selected group for ListeProfilsUtilEtUtilMouseUp, which opens the dialog on it. The
// ident is stored instead of the line, so it stays valid when rows move.
void TFicheListesAffectationUtilisateurs::ListeProfilsUtilEtUtilSurSelection()
{
    // Reset first, so every early return below, including the one for a user row, leaves no group
    // selected.
    FGroupeSelectionne = 0;
    TBaseXiUtilisateursOV* base = Base();
    if (!base || ListeProfilsUtilEtUtil->NombreLignesSelectionnees() != 1)
        return;
    const TypeAffichageElement* e = ElementDeLigne(int32_t(ListeProfilsUtilEtUtil->LigneSelectionnee(1)));
    if (!e || !e->EstGroupe())
        return;
    const uint32_t groupe = base->FXiGroupeUtilisateurs->IdentEnNumero(e->IdentElement);
    if (groupe != 0 && base->FXiGroupeUtilisateurs->Existe(groupe))
        FGroupeSelectionne = e->IdentElement;
}

bool TFicheListesAffectationUtilisateurs::ListeProfilsUtilEtUtilSurRequeteSuppression(int32_t ARow)
{
    const TypeAffichageElement* e = ElementDeLigne(ARow - LignesFixesArbre + 1);
    // The title row and lines past the end have no element and are refused like group rows.
    return e && !e->EstGroupe();
}

// Removes the selected user's assignment for the current server profile; the user himself stays in
// the base.
void TFicheListesAffectationUtilisateurs::ListeProfilsUtilEtUtilSurSuppression()
{
    TBaseXiUtilisateursOV* base = Base();
    if (!base || ListeProfilsUtilEtUtil->NombreLignesSelectionnees() != 1)
        return;
    const TypeAffichageElement* e = ElementDeLigne(int32_t(ListeProfilsUtilEtUtil->LigneSelectionnee(1)));
    if (!e || e->EstGroupe())
        return;
    TypeAffectationUtilisateur a;
    const uint32_t utilisateur = base->FXiUtilisateur->IdentEnNumero(e->IdentElement);
    // Zero means that the user has no assignment any more; nothing is removed, but the list is
    // still refreshed below.
    if (const uint32_t affectation =
            base->FXiAffectationUtilisateur->TrouverAffectationDeLUtilisateurPourLeProfil(utilisateur, ProfilCourant(), a))
        (void)SupprimerAffectationUtilisateur(base, affectation);
    // After a deletion the same line number can belong to the next user, who must not stay
    // selected in place of the removed one.
    ListeProfilsUtilEtUtil->DeselectionnerLignes();
    Actualiser();
}

int32_t TFicheListesAffectationUtilisateurs::LigneSousPoint(int32_t AX, int32_t AY) const
{
    const TListCoord c = ListeProfilsUtilEtUtil->Liste()->MouseCoord(AX, AY);
    return c.Y >= LignesFixesArbre ? c.Y - LignesFixesArbre + 1 : 0;
}

// Remembers where the gesture starts; the line found on release decides between a click and a
// drag.
void TFicheListesAffectationUtilisateurs::ListeProfilsUtilEtUtilMouseDown(int32_t AX, int32_t AY)
{
    FLigneEnfoncee = LigneSousPoint(AX, AY);
    FLigneRelachee = 0;
}

// The same line on press and release is a click, which may open the selection dialog; different
// lines are a drag, which may move a user.
void TFicheListesAffectationUtilisateurs::ListeProfilsUtilEtUtilMouseUp(int32_t AX, int32_t AY)
{
    QWidget* vue = ListeProfilsUtilEtUtil->Liste()->viewport();
    // Releasing outside the viewport abandons the gesture before any line is compared.
    if (!vue->rect().contains(AX, AY))
        return;
    FLigneRelachee = LigneSousPoint(AX, AY);
    TBaseXiUtilisateursOV* base = Base();
    if (!base)
        return;
    if (FLigneRelachee == FLigneEnfoncee) {
        // A click that ends an in-place input does only that.
        if (TerminerSaisieDynamique(false))
            return;
        // Zero when the click selected a user row or when the group no longer resolves, and then
        // no dialog opens.
        const uint32_t groupe = FGroupeSelectionne ? base->FXiGroupeUtilisateurs->IdentEnNumero(FGroupeSelectionne) : 0;
        if (groupe == 0 || !SelectionnerUtilisateurs)
            return;
        (void)SelectionnerUtilisateurs(base, ListeProfilsUtilEtUtil, groupe, ProfilCourant());
        // The rows are reloaded whatever the dialog returned.
        Actualiser();
        return;
    }
    const TypeAffichageElement* source = ElementDeLigne(FLigneEnfoncee);
    const TypeAffichageElement* cible = ElementDeLigne(FLigneRelachee);
    // A group cannot be dragged, but either kind of row is accepted as a target.
    if (source && cible && !source->EstGroupe()) {
        // Copied because the pointers lead into FArbre, whose content is replaced whenever
        // Actualiser runs.
        const TypeAffichageElement s = *source;
        const TypeAffichageElement c = *cible;
        Deposer(s, c);
    }
    Actualiser();
}

// Moves a user to the group designated by the target row. The caller must have checked that the
// base exists.
void TFicheListesAffectationUtilisateurs::Deposer(const TypeAffichageElement& ASource, const TypeAffichageElement& ACible)
{
    TBaseXiUtilisateursOV* base = Base();
    const uint32_t utilisateur = base->FXiUtilisateur->IdentEnNumero(ASource.IdentElement);
    // A group row designates itself and a user row the group he belongs to: dropping user A on
    // user B, who is in group 5, moves A to group 5.
    uint32_t groupe = 0;
    if (ACible.EstGroupe())
        groupe = base->FXiGroupeUtilisateurs->IdentEnNumero(ACible.IdentElement);
    else
        groupe = base->FXiAffectationUtilisateur->NumeroGroupeDeLUtilisateurPourLeProfil(
            base->FXiUtilisateur->IdentEnNumero(ACible.IdentElement), ProfilCourant());
    // An ident or an assignment that has disappeared gives 0, and the drop is then ignored without
    // a message.
    if (utilisateur == 0 || groupe == 0 || !base->FXiGroupeUtilisateurs->Existe(groupe))
        return;
    // Only a user marked as potential administrator may enter the administration group. The test
    // comes before the assignment, so a refusal leaves him in his old group.
    if (base->FXiGroupeUtilisateurs->EstSuperGroupe(groupe) && !base->FXiUtilisateur->EstAdminPotentiel(utilisateur)) {
        listeutilisateurs::Alerter(MsgSeulAdminPotentielDansAdministration(), TitreAffectationImpossible());
        return;
    }
    (void)AffecterUtilisateurAuGroupe(base, utilisateur, groupe, ProfilCourant());
}

} // namespace orv

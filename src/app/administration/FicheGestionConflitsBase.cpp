/*
 * Lists the copies of users and groups that the open base holds, with three check columns, and
 * acts on them: transfer of owned data, deletion, and reset or viewing of preference files.
 * Actualiser refills FTableAffichage from the base, sorts it and gives the list its row count; the
 * columns, hints and menu then read rows by their rank in that sorted table. The context menu is
 * rebuilt at each opening, and its commands reread the selection when they run. Transfer and
 * deletion end by refilling the table, so no row pointer may be kept across them.
 */
#include "app/administration/FicheGestionConflitsBase.h"

#include "app/administration/FrameDecoSelecRemplacant.h"
#include "app/administration/internal/OutilsListeUtilisateurs.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXInfoColonneSkinnee.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/MessageOzm.h"
#include "data/acces/ServicesOV.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/FormatTraduit.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "services/copiesutilisateurs/OperationsCopiesUtilisateurs.h"
#include "services/copiesutilisateurs/ServicesCopiesUtilisateurs.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAdministre.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiUtilisateur.h"
#include "users/fichierparametres/ServiceFichierParametreUtilisateur.h"
#include "presentation/confirmations/EcrConfi.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QVBoxLayout>

namespace orv {

namespace {

// Grid rows count from 0 with the two title rows first, while ranks in the table count from 1.
// Hence ARow - 2 + 1 in this file: grid row 2, the first under the titles, is rank 1.
constexpr int32_t LignesFixesConflits = 2;
constexpr int RetraitUtilisateurConflit = 15;
constexpr int MargeCocheConflit = 7;

QString TitreReinitialisationImpossible() { return QStringLiteral("Réinitialisation impossible"); }
QString TitreVisualisationImpossible() { return QStringLiteral("Visualisation impossible"); }
QString MsgSansFichierPreferences() { return QStringLiteral("Cet utilisateur n'a pas de fichier de préférences"); }
QString MsgUtilisateurConnecte()
{
    return QStringLiteral("Cet utilisateur est connecté, il est impossible de réinitialiser ses préférences");
}
QString MsgExplorateurImpossible() { return QStringLiteral("Il est impossible de lancer l'explorateur."); }
QString MsgEchecTransfert() { return QStringLiteral("Toutes les données n'ont pas pu être tranférées."); }
QString TitreEchecTransfert() { return QStringLiteral("Echec du Transfert"); }

} // namespace

// A column of the users-of-the-base list.
class TInfoColonneGestionConflitsBase : public TSXInfoColonneSkinnee
{
public:
    TInfoColonneGestionConflitsBase(TFicheGestionConflitsBase& AFiche, const QString& ANom, int32_t ALargeur, const QString& AHint,
                                    const QString& ATitre1, const QString& ATitre2)
        : TSXInfoColonneSkinnee(ANom, ALargeur, AHint), Titre1(ATitre1), Titre2(ATitre2), FFiche(AFiche)
    {
    }
    // The first title row shows Titre1 and the second Titre2; a column with a single title passes
    // an empty second one.
    void DessinerCelluleTitre(int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) override
    {
        if (TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr)
            AfficherTitre(*c, ARect, ARow == 0 ? Titre1 : Titre2);
    }
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) override;

    QString Titre1;
    QString Titre2;

private:
    TFicheGestionConflitsBase& FFiche;
};

// Draws from the table at paint time and stores nothing in the cell, so a change in the table
// shows at the next repaint. A row whose rank finds nothing is left undrawn.
void TInfoColonneGestionConflitsBase::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat)
{
    TCanevas* c = OzmStringList ? OzmStringList->Canevas() : nullptr;
    const TypeAffichageGestionConflitsBase* r = FFiche.FTableAffichage->GetIndexTriAffichage(ARow - LignesFixesConflits + 1);
    if (!c || !r)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AEtat);
    const QFont avant = c->Police;
    if (Nom == TFicheGestionConflitsBase::ColNom) {
        const bool groupe = r->Administre.Genre == TypeGenreAdministre::Grp;
        // Groups bold; users indented on the read-only background; grey when gone from the users file.
        c->Police.setBold(groupe);
        const int32_t couleur = r->ExisteDansTableUtilisateur ? 0x00000000 : 0x00808080;
        AfficherChaineEnCouleur(*c, cellule, !groupe, couleur, true, groupe ? r->NomAdministre : QString(), DT_LEFT | DT_SINGLELINE);
        if (!groupe) {
            // A user's cell is drawn twice: first over its full width with an empty text, then
            // with the name in a rectangle starting 15 pixels further right. The first pass gives
            // the indented strip the same background as the rest of the cell.
            TypeInfosCelluleListe retrait = cellule;
            retrait.Rect.setLeft(retrait.Rect.left() + RetraitUtilisateurConflit);
            AfficherChaineEnCouleur(*c, retrait, true, couleur, true, r->NomAdministre, DT_LEFT | DT_SINGLELINE);
        }
    } else {
        // Any column other than the name, network and owner ones falls into the last case, so a
        // new column needs its own branch here or it would show the modifier's check.
        const bool coche = Nom == TFicheGestionConflitsBase::ColReseau        ? r->CocheReseau
                           : Nom == TFicheGestionConflitsBase::ColProprietaire ? r->CocheProprietaire
                                                                               : r->CocheModifiant;
        AfficherChaine(*c, cellule, true, QString(), DT_LEFT);
        if (coche && !FFiche.FCocheVerte.isNull())
            c->DessinerImage(ARect.left() + MargeCocheConflit, ARect.top() + (ARect.height() - FFiche.FCocheVerte.height()) / 2,
                             FFiche.FCocheVerte);
    }
    // The canvas serves the other cells too; without this the bold of a group would carry over to
    // them.
    c->Police = avant;
}

// ---------------------------------------------------------------------------------------------

TFicheGestionConflitsBase::TFicheGestionConflitsBase(QWidget* AParent, TContexteAdministrationUtilisateurs AContexte)
    : TSXSkinFrame(AParent), FContexte(std::move(AContexte))
{
    // The default chooser; it can be replaced, and ReporterDonnees treats an empty one as no
    // choice made.
    ChoisirRemplacant = &ChoisirUtilisateurRemplacant;
    FCocheVerte = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVerte"));
    auto* couche = new QVBoxLayout(this);
    couche->setContentsMargins(0, 0, 0, 0);
    PanelPrincipal = new QWidget(this);
    couche->addWidget(PanelPrincipal);
    PanelTitre = FairePossede<TSXSkinPanelTitre>(PanelPrincipal).release();
    PanelTitre->SetCaption(Txt_(u"EcrAdminUtilisateurGestionConflitsBase"));
    PanelTitre->SetIdentifiantAide(QStringLiteral("MFicheGestionConflitsBase"));
    PanelTitre->SetBouton(EnumBoutonTitre::Aide, true);
    ListeCopiesUtilisateurs = FairePossede<TSXSkinListe>(PanelPrincipal).release();
    TOzMStringList* liste = ListeCopiesUtilisateurs->Liste();
    liste->SetOzMOptions(AvecSuppression);
    liste->SetOptions(liste->Options() | goRangeSelect);
    liste->ShowOzMHint = true;
    ListeCopiesUtilisateurs->SetFixedCols(0);
    ListeCopiesUtilisateurs->SetFixedRows(LignesFixesConflits);

    // Created before the columns and the handlers, which read it without testing the pointer.
    FTableAffichage = FairePossede<TAffichageGestionConflitsBase>(Base());
    const QString dansLaBase = Txt_(u"InfoColonneGestionConflitsBaseTitreColonneDansLaBase");
    const QString nom = Txt_(u"InfoColonneGestionConflitsBaseTitreColonne");
    const QString reseau = Txt_(u"InfoColonneGestionConflitsBaseTitreColonneCocheReseau");
    ListeCopiesUtilisateurs->AjouterColonne(FairePossede<TInfoColonneGestionConflitsBase>(*this, ColNom, 250, QString(), nom, QString()));
    ListeCopiesUtilisateurs->AjouterColonne(
        FairePossede<TInfoColonneGestionConflitsBase>(*this, ColReseau, 80, QString(), reseau, QString()));
    ListeCopiesUtilisateurs->AjouterColonne(FairePossede<TInfoColonneGestionConflitsBase>(
        *this, ColProprietaire, 80, Txt_(u"EcrGestionConflitBaseProprietaireExplic"), dansLaBase,
        Txt_(u"InfoColonneGestionConflitsBaseTitreColonneCocheProprietaire")));
    ListeCopiesUtilisateurs->AjouterColonne(FairePossede<TInfoColonneGestionConflitsBase>(
        *this, ColModifiant, 80, Txt_(u"EcrGestionConflitBaseModifiantExplic"), dansLaBase,
        Txt_(u"InfoColonneGestionConflitsBaseTitreColonneCocheModifiant")));

    // Asks the same question as the menu's delete command, so the key and the menu follow one
    // rule. A row that is not found cannot be deleted.
    ListeCopiesUtilisateurs->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) {
        const TypeAffichageGestionConflitsBase* r = FTableAffichage->GetIndexTriAffichage(C.Y - LignesFixesConflits + 1);
        return r && EstSupprimable(r->Administre);
    };
    ListeCopiesUtilisateurs->SurSuppression = [this](TSXSkinListe*) { SupprimerAdministre(); };
    ListeCopiesUtilisateurs->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
        const TypeAffichageGestionConflitsBase* r = FTableAffichage->GetIndexTriAffichage(ARow - LignesFixesConflits + 1);
        return r ? r->NomAdministre : QString();
    };
    ListeCopiesUtilisateurs->SurAccederHint = [this](TSXSkinListe* L, int32_t ACol, int32_t ARow, QString&, int32_t&) {
        return HintDeLigne(ARow, L->Liste()->ColWidths(TSXSkinListe::ColonneGrilleDuHint(ACol)));
    };
    ListeCopiesUtilisateurs->OnMouseMove = [this](TSXSkinListe*, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        ListeCopiesUtilisateursMouseMove(AX, AY);
    };

    // The list's own context menu: the list shows it on a right click over a selected row (it takes
    // the request itself, so no custom-menu signal of it ever comes) and on the menu key; its items
    // follow the selection each time it shows.
    FMenu = ListeCopiesUtilisateurs->PopupContextuel();
    FMenu->OnInitBeforePopup = [this](TSXPopupMenu*) { ReconstruireMenu(); };
    PanelPrincipal->installEventFilter(this);
    // Comes last, since it needs the table, the list and its columns in place.
    Actualiser();
}

TFicheGestionConflitsBase::~TFicheGestionConflitsBase() = default;

// Asked of the context at each use instead of being kept, so callers must be ready for null.
TBaseXiOV* TFicheGestionConflitsBase::Base() const
{
    return FContexte.BaseOuverte ? FContexte.BaseOuverte() : nullptr;
}

TListeProxiesServicesInvocables* TFicheGestionConflitsBase::Services() const
{
    return FContexte.ServicesBaseOuverte ? FContexte.ServicesBaseOuverte() : nullptr;
}

// Refills everything from the base; with no base open the list simply becomes empty. Clear() ends
// the life of the rows, so a pointer obtained from GetIndexTriAffichage before this call must not
// be used after it.
void TFicheGestionConflitsBase::Actualiser()
{
    FTableAffichage->Clear();
    TBaseXiOV* base = Base();
    if (base) {
        TXiUtilisateur* utilisateurs = FContexte.BaseUtilisateurs && FContexte.BaseUtilisateurs()
                                           ? FContexte.BaseUtilisateurs()->FXiUtilisateur
                                           : nullptr;
        for (uint32_t n : base->XiCopieUtilisateur()->ListeArticlesParIdent()) {
            // The guest's copy never shows.
            const TypeCopieUtilisateur u = base->XiCopieUtilisateur()->Get(n);
            // The login is reached through the original user, not the copy. A copy whose original
            // is 0 or no longer in the users file cannot be tested and stays in the list, where it
            // can still be dealt with.
            TypeUtilisateur utilisateur;
            if (utilisateurs && u.NoOriginal != 0 && utilisateurs->TryGet(u.NoOriginal, utilisateur) &&
                utilisateur.LoginUtilisateur.EnChaine().compare(QLatin1String("INV"), Qt::CaseInsensitive) == 0)
                continue;
            FTableAffichage->Initialiser({TypeGenreAdministre::User, n});
        }
        for (uint32_t n : base->XiCopieGroupeUtilisateur()->ListeArticlesParIdent())
            FTableAffichage->Initialiser({TypeGenreAdministre::Grp, n});
    }
    // Must follow the last insertion and precede the repaint, because the rows are read by sorted
    // rank.
    FTableAffichage->Trier();
    ListeCopiesUtilisateurs->InitialiserNombreLignes(FTableAffichage->Count(), 0);
    ListeCopiesUtilisateurs->Liste()->viewport()->update();
}

// Gives the rank from 1, or 0 when the table has no such row. Kind and number are compared
// together because users and groups are numbered apart: user 3 and group 3 are two different rows.
int32_t TFicheGestionConflitsBase::LigneDe(const TypeAdministre& AAdministre)
{
    for (int32_t l = 1; l <= FTableAffichage->Count(); ++l) {
        const TypeAffichageGestionConflitsBase* r = FTableAffichage->GetIndexTriAffichage(l);
        if (r->Administre.Genre == AAdministre.Genre && r->Administre.NumeroAdministre == AAdministre.NumeroAdministre)
            return l;
    }
    return 0;
}

// Number 0 is refused before the base is asked; HintDeLigne explains that row as the absence of a
// group. A query that throws counts as a refusal, so that a doubt does not offer a deletion.
bool TFicheGestionConflitsBase::EstSupprimable(const TypeAdministre& AAdministre)
{
    TBaseXiOV* base = Base();
    if (!base || AAdministre.NumeroAdministre == 0)
        return false;
    try {
        return base->RequetesAdministre()->AdministreEstSupprimable(AAdministre);
    } catch (const std::exception&) {
        return false;
    }
}

// The list gives its selected lines as ranks, so the title rows are not subtracted here. The
// result is null when nothing is selected, and it points into the table: copy what is needed
// before a dialog or a refresh.
const TypeAffichageGestionConflitsBase* TFicheGestionConflitsBase::LignePremiereSelection()
{
    if (ListeCopiesUtilisateurs->NombreLignesSelectionnees() < 1)
        return nullptr;
    return FTableAffichage->GetIndexTriAffichage(int32_t(ListeCopiesUtilisateurs->LigneSelectionnee(1)));
}

// Starts from an empty menu, which stays empty when TerminerSaisieDynamique answers true or
// nothing is selected. The loop looks for a user and for a row gone from the users file, and stops
// once it has met both. With a present group and an absent user selected, both are found: the
// reset commands show but are disabled, and the two viewing commands are hidden because they need
// exactly one row.
void TFicheGestionConflitsBase::ReconstruireMenu()
{
    FMenu->clear();
    if (TerminerSaisieDynamique(false))
        return;
    bool utilisateur = false;
    bool absent = false;
    const TypeAffichageGestionConflitsBase* examinee = nullptr;
    const int32_t n = ListeCopiesUtilisateurs->NombreLignesSelectionnees();
    for (int32_t i = 1; i <= n && !(utilisateur && absent); ++i) {
        examinee = FTableAffichage->GetIndexTriAffichage(int32_t(ListeCopiesUtilisateurs->LigneSelectionnee(i)));
        if (!examinee)
            continue;
        utilisateur = utilisateur || examinee->Administre.Genre == TypeGenreAdministre::User;
        absent = absent || !examinee->ExisteDansTableUtilisateur;
    }
    if (!examinee)
        return;
    const bool unSeulUtilisateurPresent = n == 1 && examinee->Administre.Genre == TypeGenreAdministre::User &&
                                          examinee->ExisteDansTableUtilisateur;
    // One line per command; the key serves both as dictionary key for the text and as object name
    // for Commande, so it must be unique in the table.
    struct TCommande
    {
        const char16_t* Cle;
        bool Visible;
        bool Actif;
        void (TFicheGestionConflitsBase::*Action)();
    };
    const bool reporter = utilisateur && examinee->CocheProprietaire;
    const TCommande commandes[] = {
        {u"EcrGestionConflitsBaseReporter", reporter, reporter, &TFicheGestionConflitsBase::ReporterDonnees},
        {u"EcrGestionConflitsBaseSupprimer", absent, EstSupprimable(examinee->Administre), &TFicheGestionConflitsBase::SupprimerAdministre},
        {u"EcrGestionConflitsBaseReinitialiserParametres", utilisateur, !absent, &TFicheGestionConflitsBase::ReinitialiserParametres},
        {u"EcrGestionConflitsBaseVoirParametres", unSeulUtilisateurPresent, unSeulUtilisateurPresent,
         &TFicheGestionConflitsBase::VoirParametres},
        {u"EcrGestionConflitsBaseReinitialiserParametresImpression", utilisateur, !absent,
         &TFicheGestionConflitsBase::ReinitialiserParametresImpression},
        {u"EcrGestionConflitsBaseVoirParametresImpression", unSeulUtilisateurPresent, unSeulUtilisateurPresent,
         &TFicheGestionConflitsBase::VoirParametresImpression},
    };
    for (const TCommande& c : commandes) {
        QAction* a = FMenu->addAction(Txt_(c.Cle));
        a->setObjectName(QString::fromUtf16(c.Cle));
        a->setVisible(c.Visible);
        a->setEnabled(c.Actif);
        // Copied because the table is local to this method and is gone when the user clicks.
        auto action = c.Action;
        QObject::connect(a, &QAction::triggered, this, [this, action] { (this->*action)(); });
    }
}

// Searches by key, so the answer does not depend on the language of the texts. Hidden commands are
// found too; null means that the last rebuild left the menu without that key, or that none has
// taken place.
QAction* TFicheGestionConflitsBase::Commande(const char16_t* ACle) const
{
    const QString nom = QString::fromUtf16(ACle);
    for (QAction* a : FMenu->actions())
        if (a->objectName() == nom)
            return a;
    return nullptr;
}

// Hands the data owned by the selected copy to another user of the base: choice of the
// replacement, confirmation, then transfer by the service. The list is refreshed whatever the
// outcome, even after a refusal.
void TFicheGestionConflitsBase::ReporterDonnees()
{
    const TypeAffichageGestionConflitsBase* r = LignePremiereSelection();
    TBaseXiOV* base = Base();
    if (!r || !base || r->Administre.Genre != TypeGenreAdministre::User) {
        Actualiser();
        return;
    }
    // Copied now, because the chooser and the question let events run, and a refresh during them
    // would destroy the row.
    const TypeAdministre copie = r->Administre;
    const QString nom = r->NomAdministre;
    TBaseXiUtilisateursOV* utilisateurs = FContexte.BaseUtilisateurs ? FContexte.BaseUtilisateurs() : nullptr;
    const uint32_t remplacant =
        ChoisirRemplacant ? ChoisirRemplacant(QRect(QCursor::pos(), QSize(0, 0)), *base->XiCopieUtilisateur(),
                                              utilisateurs ? utilisateurs->FXiUtilisateur : nullptr)
                          : 0;
    if (remplacant != 0) {
        const QString question = FormatTraduit(Txt_(u"EcrGestionConflitsBaseConfimerRemplacement"),
                                          {nom, base->XiCopieUtilisateur()->Get(remplacant).Nom});
        // When confirmations are switched off for this base, the default answer of such a dialog
        // is used without showing it, and the transfer goes on only if that answer is Yes.
        const int32_t reponse = ConfirmerMessages(base)
                                    ? OzmMessage(true, question, Txt_(u"EcrGestionConflitsBaseRemplacement"),
                                                 TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo)
                                    : ReponseParDefautOzmMessage(TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo);
        if (reponse == mrYes) {
            try {
                IPtr<IServiceCopieUtilisateur> service = DonnerServiceCopieUtilisateur(Services());
                // A missing service is turned into an exception so that it ends in the same alert
                // as a failed transfer.
                if (!service)
                    throw std::runtime_error("service");
                service->TransfererLesDonneesProprietairesA(copie.NumeroAdministre, remplacant);
            } catch (const std::exception&) {
                listeutilisateurs::Alerter(MsgEchecTransfert(), TitreEchecTransfert());
            }
        }
    }
    Actualiser();
}

// Asks for confirmation without consulting ConfirmerMessages, unlike the transfer. The kind then
// decides the service, since a number alone does not tell a user from a group.
void TFicheGestionConflitsBase::SupprimerAdministre()
{
    const TypeAffichageGestionConflitsBase* r = LignePremiereSelection();
    if (!r)
        return;
    const TypeAdministre a = r->Administre;
    const QString question = FormatTraduit(Txt_(u"EcrGestionConflitsBaseConfimerSuppression"), {r->NomAdministre});
    if (OzmMessage(true, question, Txt_(u"EcrGestionConflitsBaseSuppression"), TOzMMsgDlgType::MDTConfirmation,
                   MDBYes | MDBNo) != mrYes)
        return;
    if (a.Genre == TypeGenreAdministre::User)
        (void)SupprimerCopieUtilisateur(Services(), a.NumeroAdministre);
    else
        (void)SupprimerCopieGroupeUtilisateur(Services(), a.NumeroAdministre);
    // The selection is held by line, and after the refresh the same line may show someone else.
    // Clearing it keeps a following command from acting on that row.
    ListeCopiesUtilisateurs->DeselectionnerLignes();
    Actualiser();
}

// The menu table stores methods without arguments, hence these four: false stands for the user's
// preferences, true for the printing ones.
void TFicheGestionConflitsBase::ReinitialiserParametres() { Reinitialiser(false); }
void TFicheGestionConflitsBase::ReinitialiserParametresImpression() { Reinitialiser(true); }
void TFicheGestionConflitsBase::VoirParametres() { Voir(false); }
void TFicheGestionConflitsBase::VoirParametresImpression() { Voir(true); }

// Deletes the preference file of the selected user through the service, which reports back by two
// flags and a result. A successful reset shows no message and leaves the list alone, as nothing in
// it depends on that file.
void TFicheGestionConflitsBase::Reinitialiser(bool AImpression)
{
    const TypeAffichageGestionConflitsBase* r = LignePremiereSelection();
    TBaseXiOV* base = Base();
    TBaseXiUtilisateursOV* utilisateurs = FContexte.BaseUtilisateurs ? FContexte.BaseUtilisateurs() : nullptr;
    if (!r || !base || !utilisateurs || r->Administre.Genre != TypeGenreAdministre::User)
        return;
    bool connecte = false;
    bool inexistant = false;
    IPtr<IResultat> erreur;
    try {
        // Two steps lead to the file: the copy's number gives the original's number, and that user
        // gives the ident. For instance copy 12 with original 5, whose ident is 40, means the file
        // of ident 40.
        const TypeCopieUtilisateur copie = base->XiCopieUtilisateur()->Get(r->Administre.NumeroAdministre);
        const uint32_t ident = utilisateurs->FXiUtilisateur->Get(copie.NoOriginal).Ident;
        if (IPtr<IServiceFichierParametreUtilisateur> service = DonnerServiceOV<IServiceFichierParametreUtilisateur>(Services()))
            erreur = AImpression ? service->SupprimerFichierParametreImpression(ident, connecte, inexistant)
                                 : service->SupprimerFichierParametreUtilisateur(ident, connecte, inexistant);
    } catch (const std::exception&) {
        // A user gone from the users file, or no service: nothing was reset.
    }
    // The order decides the message: a missing file is told first, then a connected user, and the
    // service's own text serves for the other failures.
    if (inexistant)
        listeutilisateurs::Alerter(MsgSansFichierPreferences(), TitreReinitialisationImpossible());
    else if (connecte)
        listeutilisateurs::Alerter(MsgUtilisateurConnecte(), TitreReinitialisationImpossible());
    else if (erreur && erreur->GetEstUneErreur())
        // A deletion that failed must not pass for a reset.
        listeutilisateurs::Alerter(erreur->GetStrMessage(), TitreReinitialisationImpossible());
}

// Opens the folder that contains the file, not the file itself: for prefs/a.ini it is prefs, made
// absolute. A lookup that throws empties the name and so ends in the same message as a file that
// does not exist.
void TFicheGestionConflitsBase::Voir(bool AImpression)
{
    const TypeAffichageGestionConflitsBase* r = LignePremiereSelection();
    TBaseXiOV* base = Base();
    TBaseXiUtilisateursOV* utilisateurs = FContexte.BaseUtilisateurs ? FContexte.BaseUtilisateurs() : nullptr;
    if (!r || !base || !utilisateurs || r->Administre.Genre != TypeGenreAdministre::User)
        return;
    QString fichier;
    try {
        const TypeCopieUtilisateur copie = base->XiCopieUtilisateur()->Get(r->Administre.NumeroAdministre);
        const uint32_t ident = utilisateurs->FXiUtilisateur->Get(copie.NoOriginal).Ident;
        fichier = FContexte.NomFichierParametres ? FContexte.NomFichierParametres(AImpression, ident) : QString();
    } catch (const std::exception&) {
        fichier.clear();
    }
    const QFileInfo info(fichier);
    if (fichier.isEmpty() || !info.exists()) {
        listeutilisateurs::Alerter(MsgSansFichierPreferences(), TitreVisualisationImpossible());
        return;
    }
    if (!FContexte.OuvrirDossier || !FContexte.OuvrirDossier(info.absolutePath()))
        listeutilisateurs::Alerter(MsgExplorateurImpossible(), TitreVisualisationImpossible());
}

// The cases go from the most particular to the most general: the row standing for no group, then a
// row gone from the users file, then a name too long for its column. In a column of 250 pixels a
// name 300 wide is given in full, and one 200 wide gets no hint.
QString TFicheGestionConflitsBase::HintDeLigne(int32_t ALigne, int32_t ALargeurColonne)
{
    const TypeAffichageGestionConflitsBase* r = FTableAffichage->GetIndexTriAffichage(ALigne);
    if (!r)
        return {};
    if (r->Administre.Genre == TypeGenreAdministre::Grp && r->Administre.NumeroAdministre == 0)
        return Txt_(u"EcrGestionConflitsBaseExplicationSansGroupe");
    if (!r->ExisteDansTableUtilisateur)
        return FormatTraduit(Txt_(u"EcrGestionConflitsBaseTexteExplicatif"), {r->NomAdministre});
    const QFontMetrics m(ListeCopiesUtilisateurs->Liste()->font());
    return m.horizontalAdvance(r->NomAdministre) > ALargeurColonne ? r->NomAdministre : QString();
}

// The question-mark cursor marks the rows gone from the users file, for which HintDeLigne has an
// explanation; a place without a row keeps the arrow.
Qt::CursorShape TFicheGestionConflitsBase::CurseurDeLigne(int32_t ALigne)
{
    const TypeAffichageGestionConflitsBase* r = FTableAffichage->GetIndexTriAffichage(ALigne);
    return !r || r->ExisteDansTableUtilisateur ? Qt::ArrowCursor : Qt::WhatsThisCursor;
}

// MouseCoord answers in grid rows, so row 2 becomes rank 1. Over the title rows nothing is
// changed. The cursor is set on the viewport because that is the widget under the mouse.
void TFicheGestionConflitsBase::ListeCopiesUtilisateursMouseMove(int32_t AX, int32_t AY)
{
    const TListCoord c = ListeCopiesUtilisateurs->Liste()->MouseCoord(AX, AY);
    if (c.Y < LignesFixesConflits)
        return;
    ListeCopiesUtilisateurs->Liste()->viewport()->setCursor(CurseurDeLigne(c.Y - LignesFixesConflits + 1));
}

// The resize is only observed; the base class still decides whether the event is consumed.
bool TFicheGestionConflitsBase::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AObjet == PanelPrincipal && AEvent->type() == QEvent::Resize)
        PanelPrincipalPostResize();
    return TSXSkinFrame::eventFilter(AObjet, AEvent);
}

// The title takes the full width and at least 20 pixels in height, and the list gets the rest. The
// columns ask for 490 pixels (250 + 3 x 80), so in a wide panel the list stops at its own total
// width, and in a narrow one at the panel's. In a panel 15 high the list's height is 0, not -5.
void TFicheGestionConflitsBase::PanelPrincipalPostResize()
{
    const QRect zone = PanelPrincipal->rect();
    const int h = std::max(PanelTitre->sizeHint().height(), 20);
    PanelTitre->setGeometry(0, 0, zone.width(), h);
    ListeCopiesUtilisateurs->setGeometry(0, h, std::min(ListeCopiesUtilisateurs->LargeurTotale(), zone.width()),
                                         std::max(zone.height() - h, 0));
}

} // namespace orv

/*
 * Drives the news: starts the request, shows the messages in a window and puts the received
 * entries into the program's menus. InitialiserDemande hands the cache's path to a worker, and
 * FEtat stays set until the end notice arrives; meanwhile the news count as unavailable. Display
 * and menus then read the cache afresh at each use and filter it by FCibles, the read lists being
 * looked up by login. NotifierChangementUtilisateur sets both and makes the menus due for
 * rebuilding. Failures while showing news or building menus are swallowed.
 */
#include "app/infosdyn/GestionInfosDynamiques.h"

#include "app/infosdyn/CacheInfosDynamiques.h"
#include "app/infosdyn/ContenuInfosDynamiques.h"
#include "app/infosdyn/FicheSkinneeBrowser.h"
#include "app/infosdyn/Messages.h"
#include "app/infosdyn/RequeteInfosDynamiques.h"

#include "app/information/OuvreurURL.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/MessageOzm.h"
#include "core/fichiers/RegistreApplication.h"
#include "platform/rtl/Possede.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QObject>
#include <QSet>

#include <memory>

namespace orv {

namespace {

// Marks the actions added here, so that RetirerMenusDynamiques can tell them from the program's
// own entries in the same menu.
const char* const KProprieteDynamique = "orvInfosDynamiques";

// Adds one entry before AAvant, or at the end when it is null, and calls itself for sub-menus.
// Each child is tested again: a parent matches as soon as one child does, and the others must stay
// out.
void AjouterMenu(QMenu* AMenu, QAction* AAvant, const TMenuRSS& AEntree, TypeEnsCibleInfosDyn ACibles)
{
    if (!MenuCorrespond(AEntree, ACibles))
        return;
    if (!AEntree.AvecSousMenus) {
        auto* action = FairePossede<QAction>(AEntree.Caption, AMenu).release();
        action->setProperty(KProprieteDynamique, true);
        const QUrl url(AEntree.URL);
        QObject::connect(action, &QAction::triggered, action, [url] { OuvrirURLAutorisee(url, SchemasWeb()); });
        AMenu->insertAction(AAvant, action);
        return;
    }
    auto* sous = FairePossede<QMenu>(AEntree.Caption, AMenu).release();
    for (const TMenuRSS& m : AEntree.Menus)
        AjouterMenu(sous, nullptr, m, ACibles);
    QAction* action = sous->menuAction();
    action->setProperty(KProprieteDynamique, true);
    AMenu->insertAction(AAvant, action);
}

// The news window, made by the skin manager (skin data 1) when there is one, so that it wears the
// program's skin.
Possede<IHTMLAffichable> CreerFenetreNews()
{
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* fiche = gestion->CreerFicheSkinnee(
            [](QWidget* AProprietaire) { return FairePossede<TFicheSkinneeBrowser>(AProprietaire).release(); },
            nullptr, 1);
        if (auto* navigateur = dynamic_cast<TFicheSkinneeBrowser*>(fiche))
            return Possede<IHTMLAffichable>(navigateur);
        // A widget of another type cannot serve as the news window: it is freed here and a plain
        // window is made below.
        Possede<QWidget>{fiche}.reset();
    }
    return FairePossede<TFicheSkinneeBrowser>();
}

void RetirerMenusDynamiques(QMenu* AMenu)
{
    // actions() returns a copy of the list, so removing entries does not disturb the loop.
    for (QAction* a : AMenu->actions())
        if (a->property(KProprieteDynamique).toBool()) {
            AMenu->removeAction(a);
            // The items are the menu's children: freed here (a sub-menu takes its action along).
            if (QMenu* sous = a->menu())
                Possede<QMenu>{sous}.reset();
            else if (a->parent() == AMenu)
                Possede<QAction>{a}.reset();
        }
}

} // namespace

// Gives 0, 1 or 2 whatever the session holds: " 1 " gives 1, while "3", "-1", a word or a missing
// value gives 2.
int32_t LireModeInfosDynamiques()
{
    bool ok = false;
    const int32_t mode = LireValeurSession(QStringLiteral("Infos Dynamiques")).trimmed().toInt(&ok);
    return ok && mode >= 0 && mode <= 2 ? mode : 2;
}

void EcrireModeInfosDynamiques(int32_t AMode)
{
    EcrireValeurSession(QStringLiteral("Infos Dynamiques"), QString::number(AMode >= 0 && AMode <= 2 ? AMode : 2));
}

TGestionInfosDynamiques::TGestionInfosDynamiques(TConfigInfosDynamiques AConfig)
    : FConfig(std::move(AConfig)), FContexteFin(FairePossede<QObject>())
{
}

TGestionInfosDynamiques::~TGestionInfosDynamiques()
{
    // The worker may still run: it keeps the state, this manager only lets go of it (and of its
    // end notice, before the context that would receive it goes).
    if (FEtat)
        FEtat->Abandonner();
}

void TGestionInfosDynamiques::SetStatut(int32_t AStatut)
{
    FMode = AStatut;
}

QString TGestionInfosDynamiques::FichierCache() const
{
    return FichierCacheInfosDyn(FConfig.DossierCache);
}

// Does nothing in mode 0 or while a request is running, so there is at most one request per
// manager.
void TGestionInfosDynamiques::InitialiserDemande(const TypeDemandeInfosDynamiques& ADemande)
{
    if (FMode == 0 || FEtat)
        return;
    TParametresRequeteInfosDyn p;
    p.Reglages = FConfig.Reglages;
    p.FichierCache = FichierCache();
    p.Demande = ADemande;
    const QString test = LireValeurSession(QStringLiteral("UrlInfosDynamiquesDeTestSARVEX")).trimmed();
    // The question is asked only when a test address is set. On any answer but yes, p.Adresse
    // stays empty and the address in Reglages remains the one available.
    if (!test.isEmpty() &&
        OzmMessage(true, infosdyn::MsgDemanderAdresseTest() + test, QString(), TOzMMsgDlgType::MDTConfirmation,
                   MDBYes | MDBNo) == mrYes)
        p.Adresse = test;
    // With no address at all nothing is sent.
    if (p.Adresse.isEmpty() && p.Reglages.Adresse.isEmpty())
        return;
    auto etat = std::make_shared<TEtatRequeteInfosDyn>();
    // Set before the start, so that even a worker ending at once is heard of.
    etat->DefinirAvisFin(FContexteFin.get(), [this] { SurFinThreadInfosDynamiques(nullptr); });
    // Kept before the launch, because the launch moves etat away. This second reference also marks
    // the request as running and lets the destructor abandon it.
    FEtat = etat;
    if (FConfig.LancerRequete)
        FConfig.LancerRequete(std::move(p), std::move(etat));
    else
        LancerRequeteInfosDyn(std::move(p), std::move(etat));
}

void TGestionInfosDynamiques::SurFinThreadInfosDynamiques(QObject* /*ASender*/)
{
    // The worker has left the state and its lock (the notice is posted after its last use):
    // letting go of them here cannot race with it.
    FEtat.reset();
}

void TGestionInfosDynamiques::NotifierChangementUtilisateur(TypeEnsCibleInfosDyn ATypeUsers, const TypeLoginCrypte& ALogin)
{
    // The same user announced twice changes nothing. Otherwise both flags fall, and the next
    // GererMenusDynamiques call rebuilds each menu for the new targets.
    if (ATypeUsers == FCibles && ALogin.EnHexa() == FLogin.EnHexa())
        return;
    FMenusBaseChargee = false;
    FMenusBaseNonChargee = false;
    FCibles = ATypeUsers;
    FLogin = ALogin;
}

// False while a request runs, even if an earlier cache file exists.
bool TGestionInfosDynamiques::InformationsDisponibles() const
{
    return !FEtat && QFile::exists(FichierCache());
}

// Priorities 1 and 3 share one flag for all users, while 2 is tracked per login. With {1, 2}, the
// shared flag set and a login not seen yet, 1 is removed and the answer is true for {2}. A set
// with none of 1, 2 and 3 gives false.
bool TGestionInfosDynamiques::IlYaDesMessagesAAfficher(EnsembleInteger& APriorites) const
{
    bool resultat = false;
    if (APriorites.Contient(1) || APriorites.Contient(3)) {
        if (FPrioritairesVusAnonyme) {
            APriorites.Enlever(1);
            APriorites.Enlever(3);
        } else
            resultat = true;
    }
    if (APriorites.Contient(2)) {
        bool vu = false;
        for (const TypeLoginCrypte& l : FLoginsPrioritairesVus)
            vu = vu || TypeLoginCrypte::Egal(l, FLogin);
        resultat = resultat || !vu;
    }
    return resultat;
}

void TGestionInfosDynamiques::MarquerLesMessagesPrioritairesVus(const EnsembleInteger& APriorites)
{
    if (APriorites.Contient(1) || APriorites.Contient(3))
        FPrioritairesVusAnonyme = true;
    if (APriorites.Contient(2)) {
        for (const TypeLoginCrypte& l : FLoginsPrioritairesVus)
            if (TypeLoginCrypte::Egal(l, FLogin))
                return;
        FLoginsPrioritairesVus.push_back(FLogin);
    }
}

Possede<IHTMLAffichable> TGestionInfosDynamiques::CreerFenetre()
{
    return FConfig.CreerFenetre ? FConfig.CreerFenetre() : CreerFenetreNews();
}

void TGestionInfosDynamiques::AfficherNews(const QList<int32_t>& APriorites, bool AForceAffichage)
{
    // A window still held means that a display is in progress; a second call made from within it
    // must not replace that window.
    if (!InformationsDisponibles() || FFicheBrowserInfoDynamiques)
        return;
    try {
        // The window lives for this call only, whatever way it ends.
        struct TLiberationFenetre
        {
            Possede<IHTMLAffichable>& Fenetre;
            ~TLiberationFenetre() { Fenetre.reset(); }
        } liberation{FFicheBrowserInfoDynamiques};
        EnsembleInteger priorites;
        priorites.Liberer();
        priorites.AjouterValeurs(APriorites);
        // No priority means all the news: no login is passed, so messages already read appear
        // again and nothing gets marked as read.
        if (priorites.EstVide()) {
            FFicheBrowserInfoDynamiques = CreerFenetre();
            AfficheNewsStd(*FFicheBrowserInfoDynamiques, priorites, QString(), AForceAffichage);
        } else if (IlYaDesMessagesAAfficher(priorites)) {
            FFicheBrowserInfoDynamiques = CreerFenetre();
            AfficheNewsStd(*FFicheBrowserInfoDynamiques, priorites, FLogin.EnHexa(), AForceAffichage);
            MarquerLesMessagesPrioritairesVus(priorites);
        }
    } catch (...) {
        // The news never report a failure.
    }
}

void TGestionInfosDynamiques::SurClicNews(QObject* /*ASender*/)
{
    AfficherNews({}, true);
}

// Loads the cache, shows the chosen messages and records them as read if the user ticked the box.
// Without AForceAffichage, an empty selection shows no window.
void TGestionInfosDynamiques::AfficheNewsStd(IHTMLAffichable& AFenetre, const EnsembleInteger& APriorites,
                                             const QString& ALogin, bool AForceAffichage)
{
    QDomDocument cache;
    if (!ChargerCacheInfosDyn(FichierCache(), cache))
        return;
    TContenuInfosDynamiques contenu;
    if (!contenu.Charger(cache))
        return;
    QString login = ALogin;
    // With priorities but no login, the read list is kept under the text of a default-constructed
    // login.
    if (!APriorites.EstVide() && login.isEmpty())
        login = TypeLoginCrypte().EnHexa();
    const QStringList* lus = login.isEmpty() ? nullptr : contenu.Lus(login);
    QStringList guids;
    QSet<int32_t> priorites;
    for (const int32_t p : APriorites)
        priorites.insert(p);
    const QString html = contenu.HTML(FCibles, priorites, lus, guids);
    if (!AForceAffichage && html.isEmpty())
        return;
    // This form of arg replaces the three markers in one pass, so a "%1" inside the received style
    // or HTML is left as it is.
    AFenetre.SetHTML(QStringLiteral("<HTML><STYLE>%1 %2</STYLE><BODY>%3</BODY></HTML>")
                         .arg(contenu.StyleHTML, AFenetre.StylesSupplementaires(), html));
    AFenetre.SetAvecCommandeMessagesLus(!APriorites.EstVide());
    AFenetre.Afficher();
    // Read after Afficher returns, when the tick reflects the user's choice. Only the identifiers
    // in guids, those of the messages in this page, are recorded.
    if (AFenetre.LesMessagesSontLus() && !guids.isEmpty() && !login.isEmpty())
        MarquerMessagesLus(FichierCache(), login, guids);
}

void TGestionInfosDynamiques::GererMenusDynamiques(QMenu* AMenu, QAction* APlace, bool ABaseChargee, bool ASupprimer)
{
    if (!AMenu)
        return;
    // Each of the two menus, with and without a loaded base, has its own flag, so building one
    // does not pass for building the other.
    bool& construits = ABaseChargee ? FMenusBaseChargee : FMenusBaseNonChargee;
    // Removal comes before the tests on mode and availability, so entries can be taken out even
    // when none could be added.
    if (ASupprimer) {
        RetirerMenusDynamiques(AMenu);
        construits = false;
        return;
    }
    if (FMode == 0 || !InformationsDisponibles() || construits)
        return;
    try {
        ConstruireMenus(AMenu, APlace);
        // Reached only if ConstruireMenus did not throw; after an exception the flag stays false
        // and a later call tries again.
        construits = true;
    } catch (...) {
    }
}

void TGestionInfosDynamiques::ConstruireMenus(QMenu* AMenu, QAction* APlace)
{
    // A change of user clears the flags but leaves the old entries in place; without this removal
    // they would appear twice or remain for the wrong targets.
    RetirerMenusDynamiques(AMenu);
    QDomDocument cache;
    TContenuInfosDynamiques contenu;
    if (!ChargerCacheInfosDyn(FichierCache(), cache) || !contenu.Charger(cache))
        return;
    auto* voir = FairePossede<QAction>(infosdyn::MsgVoirInformations(), AMenu).release();
    voir->setProperty(KProprieteDynamique, true);
    QStringList guids;
    // No read list is given, so the entry stays enabled when all the messages have been read, as
    // long as one suits FCibles.
    voir->setEnabled(!contenu.HTML(FCibles, {}, nullptr, guids).isEmpty());
    // Freeing the entry cuts the connection, but the handler uses this manager, which must
    // therefore outlive the entry.
    QObject::connect(voir, &QAction::triggered, voir, [this, voir] { SurClicNews(voir); });
    // The items take the place's position: they go before it (at the end without one).
    QAction* avant = APlace && AMenu->actions().contains(APlace) ? APlace : nullptr;
    AMenu->insertAction(avant, voir);
    // Inserting each entry before the same action keeps the cache's order: with X and Y, a menu
    // "A, place" becomes "A, voir, X, Y, place".
    for (const TMenuRSS& m : contenu.Menus)
        AjouterMenu(AMenu, avant, m, FCibles);
}

} // namespace orv

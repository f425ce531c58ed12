/*
 * Handles the file, print and publication items of the menus by passing each click to the file,
 * print, publication or dialog interface held in E. The commands that open or save a base, print
 * the display or quit first end an open input, and stop if the context answers true. Opening a
 * base suspends the idle pass and printing disables the window; small guard objects undo both on
 * every way out.
 */
#include "display/menus/commandes/CommandesFichiers.h"

#include "display/menus/commandes/EnvironnementCommandesMenus.h"
#include "display/menus/commandes/IContexteCommandesMenus.h"
#include "display/menus/commandes/IDialoguesCommandesMenus.h"
#include "display/menus/commandes/IFichiersBaseMenus.h"
#include "display/menus/commandes/IImpressionPublicationMenus.h"

#include <QFileInfo>

namespace orv {

namespace {

// Both extensions carry their dot, since the filter and the proposed name put a bare "*" in front
// of them.
const QString KExtensionBase = QStringLiteral(".orv");
const QString KExtensionBaseAncienne = QStringLiteral(".smp");

// Puts the idle pass back whatever the dialog did (even when it raised).
struct TRepriseInactivite
{
    IContexteCommandesMenus& Contexte;
    // Runs at each return of the function that holds the guard, so no exit needs its own call.
    ~TRepriseInactivite() { Contexte.ReprendreInactivite(); }
};

// Enables the window again when a print raises.
struct TReactivationImpression
{
    IContexteCommandesMenus& Contexte;
    ~TReactivationImpression() { Contexte.ActiverPourImpression(true); }
};

} // namespace

// Builds "title (masks)|masks": with the title "Bases" the result is "Bases
// (*.orv,*.smp)|*.orv;*.smp". The three texts go into one arg call, so a % in the title is not
// taken for a marker.
QString FiltreOuvertureBase(const QString& ATitre)
{
    return QStringLiteral("%1 (*%2,*%3)|*%2;*%3").arg(ATitre, KExtensionBase, KExtensionBaseAncienne);
}

void CmdChargerBaseClick(TEnvironnementCommandesMenus& E)
{
    IContexteCommandesMenus& c = *E.Contexte;
    c.SuspendreInactivite();
    // Created right after the suspension and before the first return, so the early exit below
    // resumes the idle pass too. It lives to the end of the function, which keeps the pass
    // suspended while the chosen base is opened.
    TRepriseInactivite reprise{c};
    if (c.TerminerSaisieDynamique())
        return;
    IFichiersBaseMenus& f = *E.Fichiers;
    QString propose = f.BaseRecente();
    if (propose.isEmpty())
        propose = f.DossierExemples() + QLatin1Char('*') + KExtensionBase;
    TDemandeOuvertureBase demande;
    demande.Filtre = FiltreOuvertureBase(f.Traduire(QStringLiteral("EcranSupBases")));
    demande.FichierPropose = propose;
    demande.DossierInitial = QFileInfo(propose).path();
    // Without the dot, unlike KExtensionBase.
    demande.ExtensionDefaut = QStringLiteral("orv");
    QString choisi;
    // An accepted dialog with an empty name opens nothing, like a cancelled one.
    if (f.ChoisirFichier(demande, choisi) && !choisi.isEmpty())
        f.OuvrirBaseDansInterface(choisi);
}

void CmdNouvelleBaseClick(TEnvironnementCommandesMenus& E)
{
    E.Contexte->MettreAJourObjetDomaine();
    E.Fichiers->DemanderEtCreerBase();
}

void CmdEnregistrerClick(TEnvironnementCommandesMenus& E)
{
    if (E.Contexte->TerminerSaisieDynamique())
        return;
    E.Fichiers->EnregistrerBaseCourante();
}

void CmdEnregistrerSousClick(TEnvironnementCommandesMenus& E)
{
    E.Fichiers->EnregistrerBaseSous();
}

void CmdCreerCopieBaseClick(TEnvironnementCommandesMenus& E)
{
    E.Fichiers->DemanderEtCopierBase();
}

void CmdQuitterClick(TEnvironnementCommandesMenus& E)
{
    if (E.Contexte->TerminerSaisieDynamique())
        return;
    E.Contexte->FermerFenetrePrincipale();
}

void CmdImpressionContexteClick(TEnvironnementCommandesMenus& E)
{
    IContexteCommandesMenus& c = *E.Contexte;
    if (c.TerminerSaisieDynamique())
        return;
    // Disabled after the input check, so the early return leaves the window as it was. The guard
    // on the next line enables it again after a normal print as well as after one that raises.
    c.ActiverPourImpression(false);
    TReactivationImpression reactivation{c};
    E.Impression->ImprimerAffichageCourant();
}

void CmdImprimerFeuillePresenceListeClick(TEnvironnementCommandesMenus& E)
{
    E.Impression->OuvrirEntree({QStringLiteral("SPECIAL"), QStringLiteral("FEUILLEPRESENCE")});
}

void CmdImprimerSpClick(TEnvironnementCommandesMenus& E)
{
    E.Impression->OuvrirEntree({QStringLiteral("SPECIAL"), QStringLiteral("ETATSPARTICULIERS")});
}

void CmdPublicationHTMLClick(TEnvironnementCommandesMenus& E)
{
    // The folder is prepared before the print entry opens. The flag is true here and false when
    // the HTML pages are managed.
    E.Publication->PreparerRepertoire(true);
    // The entry is a path of identifiers. Its first part is the current tab, where the two special
    // prints above start from a fixed one.
    E.Impression->OuvrirEntree(
        {E.Contexte->IdentifiantOngletCourant(), QStringLiteral("GRILLEOZMNG"), QStringLiteral("PUBLIHTML")});
}

void GererlespagesHTMLClick(TEnvironnementCommandesMenus& E)
{
    // The publishing module has said why when the folder cannot be reached.
    if (!E.Publication->RepertoireDisponible())
        return;
    E.Publication->PreparerRepertoire(false);
    E.Dialogues->AfficherPagesHTML();
}

void CmdImprimerCommandeSMSClick(TEnvironnementCommandesMenus& E)
{
    E.Publication->OuvrirCommandeSMS();
}

void AproposClick(TEnvironnementCommandesMenus& E)
{
    E.Dialogues->AfficherAPropos();
}

} // namespace orv

/*
 * Fills in the context hooks the caller left empty, copies the table of printable displays into
 * the catalogue, and carries a print dialog from its settings to their saving. The current
 * display's key links the methods: CleAffichageCourant builds it, ImpressionDisponible looks it up
 * and applies the rule of the course grids, and the PDF print starts from both. The settings tree
 * belongs to the catalogue and is lent to the dialog; a copy taken before the dialog shows decides
 * afterwards whether anything needs saving.
 */
#include "printing/listes/DefinitionImpressionClientOV.h"

#include "core/proprietes/Proprietes.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "printing/dialogues/SXSkinFormImpression.h"
#include "printing/listes/EntreesCatalogueImpression.h"
#include "printing/listes/InfosColonneImp.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QApplication>

#include <utility>
#include <vector>

namespace orv {

namespace {

TContexteDefinitionImpression ContexteProgramme(TContexteDefinitionImpression AContexte)
{
    // A hook set by the caller is kept. CleAffichageCourant calls this one and
    // SaisieIndispoEnPlanning without testing them, so both must be set when this function
    // returns. The engine is looked up inside the lambda, at each call, so the catalogue may be
    // built before the engine exists.
    if (!AContexte.IdentifiantAffichage)
        AContexte.IdentifiantAffichage = [](int32_t ANiveau) {
            const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
            return moteur ? moteur->DonnerIDAffichageCourant(ANiveau) : QString();
        };
    // The catalogue outlives the bases: without the program's source of its open base no user's
    // settings are at hand, and the grid's key is the one of grids.
    if (!AContexte.SaisieIndispoEnPlanning)
        AContexte.SaisieIndispoEnPlanning = [] { return false; };
    // The dialogs belong to the active window, or to the main window when none is active (the
    // program's window not the system's active one): a dialog's preview measures itself on the
    // main window at the top of its owners.
    if (!AContexte.Fenetre)
        AContexte.Fenetre = [] {
            if (QWidget* active = QApplication::activeWindow())
                return active;
            const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
            TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
            QWidget* zone = composition ? composition->PanelZoneClientDyn() : nullptr;
            return zone ? zone->window() : nullptr;
        };
    return AContexte;
}

} // namespace

bool SaisieIndispoEnPlanningDeLaBase(const TBaseXiOV* ABase)
{
    const TParametresUtilisateur* parametres = ParametresUtilisateurDeLaBase(ABase);
    return parametres && parametres->ChoixSaisieVoeuxIndispo() == TypeChoixSaisieVoeuxIndispo::svi_EnPlanning;
}

TDefinitionImpressionClientOV::TDefinitionImpressionClientOV(TContexteDefinitionImpression AContexte)
    : TDefinitionImpressionOV(ContexteProgramme(std::move(AContexte)))
{
}

TDefinitionImpressionClientOV::~TDefinitionImpressionClientOV() = default;

void TDefinitionImpressionClientOV::DeclarerImpressions()
{
    for (const TEntreeCatalogueImpression& e : EntreesCatalogueImpression()) {
        const QString classe = QString::fromLatin1(e.ClasseFiche);
        QStringList chemin;
        for (std::u16string_view id : e.Identifiants)
            chemin << QString::fromUtf16(id.data(), qsizetype(id.size()));
        const QString cle = QString::fromUtf16(e.CleProprietes.data(), qsizetype(e.CleProprietes.size()));
        if (e.Liste)
            AjouterImpressionEnumere(classe, chemin, *e.Liste, cle);
        else
            AjouterImpression(classe, chemin, cle);
        if (e.Mail)
            AjouterImpressionMail(chemin);
        // Supplementary keys are declared right after the entry they name in Apres, which fixes
        // their place in ClesProprietes. The joined path is compared with its exact case.
        const QString cheminJoint = FabriquerCleImpression(chemin);
        for (const TCleSupplementaireImpression& c : ClesSupplementairesCatalogueImpression())
            if (QStringView(c.Apres.data(), qsizetype(c.Apres.size())) == cheminJoint)
                (void)DeclarerCleProprietes(QString::fromUtf16(c.Cle.data(), qsizetype(c.Cle.size())));
    }
}

QString TDefinitionImpressionClientOV::CleAffichageCourant()
{
    const QString onglet = Contexte().IdentifiantAffichage(1);
    const QString affichage = Contexte().IdentifiantAffichage(2);
    if (affichage == u"GRILLEINDISPONG" && Contexte().SaisieIndispoEnPlanning())
        return FabriquerCleImpression({onglet, affichage, QStringLiteral("INDISPOSPLANNING")});
    return FabriquerCleImpression({onglet, affichage});
}

bool TDefinitionImpressionClientOV::ImpressionDisponible()
{
    // A display without an entry has no print, whatever the grid shows.
    const QString cle = CleAffichageCourant();
    if (!Entree(cle))
        return false;
    const QStringList identifiants = DecomposerCleImpression(cle);
    const auto est = [&](qsizetype AIndice, QStringView AIdentifiant) {
        return identifiants[AIndice].compare(AIdentifiant, Qt::CaseInsensitive) == 0;
    };
    // The size is tested first because est indexes the list without checking its bounds. Case is
    // ignored, so "cours.grilleozmng" follows the rule too; a key of three identifiers does not.
    const bool grilleCours = identifiants.size() == 2 && est(1, u"GRILLEOZMNG") && (est(0, u"COURS") || est(0, u"DEMANDE"));
    if (!grilleCours)
        return true;
    // Without the hook the list is empty, so a course grid counts as showing nothing. Only the
    // first resource decides: {12, 14} can be printed, {0, 14} and {} cannot.
    const std::vector<uint32_t> ressources =
        Contexte().RessourcesGrilleCours ? Contexte().RessourcesGrilleCours() : std::vector<uint32_t>();
    return !ressources.empty() && ressources.front() != 0;
}

bool TDefinitionImpressionClientOV::ImpressionMailDisponible()
{
    return TDefinitionImpressionOV::ImpressionMailDisponible() && ImpressionDisponible();
}

bool TDefinitionImpressionClientOV::OuvrirFicheImpression(const QString& ACle, TObject* AObjet)
{
    const TDefFormImpression* entree = Entree(ACle);
    // False tells the caller that nothing opened, either for want of an entry or for want of a
    // dialog.
    Possede<TSXSkinFormImpression> fiche = entree ? CreerFiche(*entree) : nullptr;
    if (!fiche)
        return false;
    // The entry stays valid: entries are never removed.
    const QString cle = entree->ClePropriete;
    const int32_t ordListe = entree->OrdEnumereListe;
    fiche->SetAccesFormatImpression(true);
    // Fetched once and kept: with ReinitialisationParametres on, another GetProprietes would drop
    // the tree the dialog is working on.
    TProprietes* reglages = GetProprietes(cle);
    // Entries that are no list print carry -1 and leave the column catalogue alone, as does a
    // catalogue with no open base.
    TCatalogueColonnes* colonnes = ordListe >= 0 ? Colonnes() : nullptr;
    if (reglages && colonnes)
        TInfosColonneImp::ColonnesDeProprietesVersTable(*colonnes, TrisImpression(), TypeEnumereListe(ordListe), *reglages);
    // Taken before Init, so whatever the dialog or the column write-back changes in the tree shows
    // up as a difference.
    const Possede<TProprietes> copie = reglages ? reglages->CreerCopie() : nullptr;
    fiche->Init(DecomposerCleImpression(ACle), reglages, AObjet, cle);
    // Leaves before the columns are written back and before any save. The answer is still true,
    // since the request was handled and the user told why nothing came up.
    if (!fiche->StrAucuneDonnee().isEmpty()) {
        Contexte().Informer(fiche->StrAucuneDonnee(),
                            TxtOuDefaut(u"SupImpressionImpressionImpossible", QStringLiteral("Impression impossible !")));
        return true;
    }
    fiche->Afficher();
    // Must come before the comparison below: a column widened in the dialog reaches the tree only
    // here, and without it the new width would not trigger a save.
    if (reglages && colonnes)
        TInfosColonneImp::ColonnesDeTableVersProprietes(*colonnes, TrisImpression(), TypeEnumereListe(ordListe), *reglages);
    // A dialog may print under another key than its entry's (the classes' dialog printing the
    // selected students): it then wrote that key's tree, which is saved as well. A failure is
    // journalled and told by the save itself; the dialog's work is done.
    const bool autreArbre = fiche->OptionsFiche() && fiche->OptionsFiche() != reglages;
    // The test on reglages matters because ProprietesDifferentes answers true when a tree is null:
    // a key without a tree would otherwise save after every dialog.
    if (autreArbre || (reglages && ProprietesDifferentes(reglages, copie.get())))
        (void)SauverProprietes();
    // Read while the dialog still exists; it is destroyed before the supervision window opens.
    const bool supervision = fiche->DeroulementOK() && fiche->ChaineDansIdentifiants(QStringLiteral("PUBLIHTML"));
    fiche.reset();
    if (supervision && Contexte().OuvrirSupervisionPagesWeb)
        Contexte().OuvrirSupervisionPagesWeb();
    return true;
}

bool TDefinitionImpressionClientOV::ImprimerAffichageCourantVersPdf(const QString& ACheminPdf)
{
    const QString cle = CleAffichageCourant();
    const TDefFormImpression* entree = Entree(cle);
    // Unlike ImprimerAffichageCourant, a registered display with nothing to print answers false
    // here: the caller expects a file.
    if (!entree || !ImpressionDisponible())
        return false;
    Possede<TSXSkinFormImpression> fiche = CreerFiche(*entree);
    if (!fiche)
        return false;
    const QString cleProprietes = entree->ClePropriete;
    fiche->Init(DecomposerCleImpression(cle), GetProprietes(cleProprietes), nullptr, cleProprietes);
    // StrAucuneDonnee is asked after Init has given the dialog its key and settings; when it holds
    // a text, no PDF print is attempted.
    return fiche->StrAucuneDonnee().isEmpty() && fiche->ImprimerVersPdf(ACheminPdf);
}

} // namespace orv

/*
 * Answers the course templates page from three sources: the open base, the user's visibility
 * entries, and dialogs it opens itself. The visibility methods go through FVisibilites, which may
 * be null, and those that write also mark FParametres as modified. Personalised access takes the
 * longest path: the stored entries become display rows, the dialog edits them, and
 * AppliquerAccesPersonnalise receives the result with two callbacks, one looking an entry up in
 * the base, the other sending one addition or removal to the template service.
 */
#include "app/mondes/modelescours/MondeModelesCoursProgramme.h"

#include "business/sites/Sites.h"
#include "controls/formes/MonsieurFiche.h"
#include "business/services/ServiceModeleCours.h"
#include "domain/cours/Administre.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/creation/ProtectionCoursSalles.h"
#include "operations/protection/SourceProtectionBase.h"
#include "operations/protection/TablePointeursAffichage.h"
#include "operations/protection/TextesModelesCours.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "display/parametres/OuvertureFenetresParametres.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "screens/listes/dialogues/FicheProprio.h"
#include "screens/listes/dialogues/MondeFicheProprioBase.h"
#include "screens/parametres/modeles/AccesPersonnaliseModele.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesModelesCours.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"

#include <QApplication>

namespace orv {

TMondeModelesCoursProgramme::TMondeModelesCoursProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres,
                                                         TVisibilites* AVisibilites)
    : THoteEcranProgramme(ABase), FBase(ABase), FParametres(AParametres), FVisibilites(AVisibilites)
{
}

// Without a query object the template counts as accessible; otherwise the question is put for the
// connected user's copy in the base.
bool TMondeModelesCoursProgramme::ModeleAccessible(uint32_t AModele)
{
    TRequetesModelesCours* requetes = FBase.RequetesModelesCours();
    return !requetes
           || requetes->LeModeleEstAccessibleA(AModele,
                                               FBase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte());
}

bool TMondeModelesCoursProgramme::SitesDeCoursActives()
{
    return TSites(FBase).GetAAfficherColonneDe(TypeGenreSiteDe::SiteDeCours);
}

// The site choice is read by rank from 0 to the count less one, and its order is kept; a count of
// zero gives an empty list.
std::vector<uint32_t> TMondeModelesCoursProgramme::SitesPourChoix()
{
    std::vector<uint32_t> numeros;
    const TSites sites(FBase);
    for (uint32_t r = 0; r < sites.SelectionSiteNbreSites(); ++r)
        numeros.push_back(sites.SelectionSiteSurChoix(int32_t(r)));
    return numeros;
}

// The user table holds the super user's original number, while ACopieUtilisateur numbers a copy in
// the base, so the first is translated before the two are compared. Zero is refused beforehand: a
// lookup answering 0 would otherwise match an absent user.
bool TMondeModelesCoursProgramme::EstSuperviseur(uint32_t ACopieUtilisateur)
{
    const TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    return utilisateurs && ACopieUtilisateur != 0
           && ACopieUtilisateur
                  == FBase.XiCopieUtilisateur()->GetCopieUtilisateurDeNoOriginal(utilisateurs->FNumeroSuperUtilisateur);
}

bool TMondeModelesCoursProgramme::ModeleVisible(uint32_t AModele)
{
    return !FVisibilites || FVisibilites->EstVisible(TypeArticleVisible::ModeleCours, AModele);
}

bool TMondeModelesCoursProgramme::ModeleVisibleSelonFiltrage(uint32_t AModele)
{
    return !FVisibilites || FVisibilites->EstVisibleSelonFiltrage(TypeArticleVisible::ModeleCours, AModele);
}

// Creation is tried only when the modification answers false. The method answers false when there
// are no visibilities or when both attempts fail.
bool TMondeModelesCoursProgramme::ModifierVisibiliteModele(uint32_t AModele, bool AVisible)
{
    if (!FVisibilites)
        return false;
    // A template without an entry yet gets one.
    if (!FVisibilites->ModifierVisibilite(TypeArticleVisible::ModeleCours, AModele, AVisible)
        && !FVisibilites->CreerVisibilite(TypeArticleVisible::ModeleCours, AModele, AVisible))
        return false;
    // Reached only after one of the two calls has succeeded, so a failed change does not mark the
    // settings.
    FParametres.SetSontModifies(true);
    return true;
}

// False without visibilities, which agrees with ModeleVisible answering true for every template in
// that case.
bool TMondeModelesCoursProgramme::ExisteModeleMasque()
{
    return FVisibilites && FVisibilites->ExisteInvisible(TypeArticleVisible::ModeleCours);
}

void TMondeModelesCoursProgramme::RendreTousModelesVisibles()
{
    if (!FVisibilites)
        return;
    FVisibilites->ModifierVisibiliteTous(TypeArticleVisible::ModeleCours, true);
    // Marked whether or not a template was hidden before the call.
    FParametres.SetSontModifies(true);
}

bool TMondeModelesCoursProgramme::ModifierProprietaires(const std::vector<uint32_t>& AModeles)
{
    if (AModeles.empty())
        return false;
    TMondeFicheProprioBase monde(*this, {});
    return ChoisirProprietaireDesElements(QApplication::activeWindow(), AModeles, TypeRessourceProprio::ModeleCours,
                                          monde);
}

namespace {

// Both the kind and the number must match: number 5 under another Genre is a different entry. The
// entries are read from the base at each call, not from the rows being edited.
bool EstAdministreModele(TBaseXiOV& ABase, uint32_t AModele, const TypeAdministre& AAdministre)
{
    for (uint32_t d : ABase.XiProtectionModeleCours()->NumerosArticlesDeModeleCoursNumero(AModele)) {
        const TypeAdministre a = ABase.XiProtectionModeleCours()->Get(d).Administre;
        if (a.Genre == AAdministre.Genre && a.NumeroAdministre == AAdministre.NumeroAdministre)
            return true;
    }
    return false;
}

} // namespace

bool TMondeModelesCoursProgramme::ModifierAccesPersonnalise(uint32_t AModele)
{
    TypeModeleCours modele;
    if (!FBase.XiModeleCours()->TryGet(AModele, modele))
        return false;
    // The source fills the rows and is then handed to the dialog, so it has to stay alive across
    // both steps.
    TSourceProtectionBase source(FBase, false);
    auto lignes = FairePossede<TXiPointeurAffichageUtilisateurOuGroupe>();
    RemplirProtectionsModeleCours(*lignes, source, AModele);
    TypeCopieUtilisateur proprietaire;
    // The dialog takes the owner's original number, not the number of the copy stored in the
    // template; 0 stands for an owner not found in the base.
    const uint32_t noProprietaire = FBase.XiCopieUtilisateur()->TryGet(modele.ProprietaireModele, proprietaire)
                                        ? proprietaire.NoOriginal
                                        : 0;
    QString nomProprietaire;
    // Nothing has been sent to the service yet, so leaving here changes no access. The rows are
    // tested again because they were handed to the dialog and are dereferenced below.
    if (!EditerAccesCreationCours(source, noProprietaire, lignes, nomProprietaire) || !lignes)
        return false;
    // Group by group: a group added covers its users, whose own entries go.
    QString echec;
    // Sends one addition or removal. A failure is noted in echec and not returned, so the caller
    // of this callback is not told of it.
    const auto appeler = [&](bool AAjouter, const TypeAdministre& AAdministre) {
        const TStatut statut = StatutDeAppel(QString(), [&] {
            const IPtr<IServiceModeleCours> service = DonnerServiceModeleCours(FBase.ListeProxies());
            // The empty message is replaced by the general text further down.
            if (!service)
                return TStatut::Echec(QString());
            if (AAjouter)
                service->AjouterAdministre(AModele, AAdministre.Genre, AAdministre.NumeroAdministre);
            else
                service->EnleverAdministre(AModele, AAdministre.Genre, AAdministre.NumeroAdministre);
            return TStatut::Succes();
        });
        // Only the first failure is kept: with three refusals the user sees one box, carrying the
        // first one's text.
        if (!statut.EstSucces() && echec.isEmpty())
            echec = statut.Message().isEmpty() ? Txt_(u"EcrParamModeleCoursModificationImpossible") : statut.Message();
    };
    AppliquerAccesPersonnalise(
        *lignes, modele.ProprietaireModele,
        [&](const TypeAdministre& AAdministre) { return EstAdministreModele(FBase, AModele, AAdministre); }, appeler);
    // The refusals are told once; the page shows the stored list again.
    if (!echec.isEmpty())
        Message(echec, QString());
    // True means that the dialog was accepted, not that each change was stored; some may have gone
    // through before or after a refusal.
    return true;
}

void TMondeModelesCoursProgramme::OuvrirParametres(const QString& ABranche, const QString& APage)
{
    OuvrirAutreFenetreParametres(ABranche, APage);
}

void TMondeModelesCoursProgramme::AfficherAide(const QString& AIdentifiant)
{
    // Without a help provider the request is dropped silently, and the provider's own answer is
    // ignored.
    if (const IPtr<IMonsieurFiche> aide = DonnerMonsieurFiche())
        (void)aide->AfficherAide(AIdentifiant);
}

QString TMondeModelesCoursProgramme::TitreAide(const QString& AIdentifiant)
{
    const IPtr<IMonsieurFiche> aide = DonnerMonsieurFiche();
    return aide ? aide->TitreAide(AIdentifiant) : QString();
}

} // namespace orv

#include "display/menus/commandes/LiaisonCommandesMenus.h"

#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "display/menus/commandes/CommandesCours.h"
#include "display/menus/commandes/CommandesExtraction.h"
#include "display/menus/commandes/CommandesFichiers.h"
#include "display/menus/commandes/CommandesRessources.h"

#include <QAction>

namespace orv {

namespace {

using TCommande = void (*)(TEnvironnementCommandesMenus&);
using TCommandeTag = void (*)(TEnvironnementCommandesMenus&, int32_t);

struct TLiaisonSimple
{
    const char* Nom;
    TCommande Commande;
};

struct TLiaisonTag
{
    const char* Nom;
    TCommandeTag Commande;
};

struct TLiaisonOperationListe
{
    const char* Nom;
    TypeOperationListe Operation;
};

const TLiaisonSimple KCommandesSimples[] = {
    {"CmdChargerBaseClick", &CmdChargerBaseClick},
    {"CmdNouvelleBaseClick", &CmdNouvelleBaseClick},
    {"CmdEnregistrerClick", &CmdEnregistrerClick},
    {"CmdEnregistrerSousClick", &CmdEnregistrerSousClick},
    {"CmdCreerCopieBaseClick", &CmdCreerCopieBaseClick},
    {"CmdQuitterClick", &CmdQuitterClick},
    {"CmdImpressionContexteClick", &CmdImpressionContexteClick},
    {"CmdImprimerFeuillePresenceListeClick", &CmdImprimerFeuillePresenceListeClick},
    {"CmdImprimerSpClick", &CmdImprimerSpClick},
    {"CmdPublicationHTMLClick", &CmdPublicationHTMLClick},
    {"GererlespagesHTMLClick", &GererlespagesHTMLClick},
    {"CmdImprimerCommandeSMSClick", &CmdImprimerCommandeSMSClick},
    {"AproposClick", &AproposClick},
    {"CmdDefinirExtractionClick", &CmdDefinirExtractionClick},
    {"CmdExtraireElevesPresentsClick", &CmdExtraireElevesPresentsClick},
    {"CmdExtraireRessourcesDeSelectionClick", &CmdExtraireRessourcesDeSelectionClick},
    {"CmdExtraireRessourcesOccupeesPlusDe100Click", &CmdExtraireRessourcesOccupeesPlusDe100Click},
    {"CmdCreerCoursRessourceSelectionneesClick", &CmdCreerCoursRessourceSelectionneesClick},
    {"CmdRespecterLesPausesClick", [](TEnvironnementCommandesMenus& E) { CmdRespecterLesPausesClick(E, true); }},
    {"CmdNePasRespecterLesPausesClick", [](TEnvironnementCommandesMenus& E) { CmdRespecterLesPausesClick(E, false); }},
    {"CmdModifierAppelObligatoireClick",
     [](TEnvironnementCommandesMenus& E) { CmdModifierAppelObligatoireClick(E, true); }},
    {"CmdModifierAppelNonObligatoireClick",
     [](TEnvironnementCommandesMenus& E) { CmdModifierAppelObligatoireClick(E, false); }},
    {"CmdModifierCursusAssociesClick", &CmdModifierCursusAssociesClick},
    {"CmdModifierdestinatairesClick", &CmdModifierdestinatairesClick},
    {"CmdAffecterSalleDeLaDemandeClick", &CmdAffecterSalleDeLaDemandeClick},
    {"CmdAffecterdiplomepreferentielClick", &CmdAffecterdiplomepreferentielClick},
    {"CmdNouveauCoursClick", &CmdNouveauCoursClick},
    {"CmdSupprimerCoursClick", &CmdSupprimerCoursClick},
    {"CmdSupprimerSeancesClick", &CmdSupprimerSeancesClick},
    {"CmdSupprimerSelectionClick", &CmdSupprimerSelectionClick},
    {"CmdDupliquerCoursClick", &CmdDupliquerCoursClick},
    {"CmdModifierPonderationClick", &CmdModifierPonderationClick},
    {"CmdModifierPonderationT2Click", &CmdModifierPonderationT2Click},
    {"CmdModifierUneTypologieClick", &CmdModifierUneTypologieClick},
    {"CmdModifierUnSiteCoursClick", &CmdModifierUnSiteCoursClick},
    {"CmdModifierDureeClick", &CmdModifierDureeClick},
    {"CmdModifierEffectifCoursClick", &CmdModifierEffectifCoursClick},
    {"CmdModifierNbSeanceClick", &CmdModifierNbSeanceClick},
    {"CmdModifierMatiereCoursPereClick", &CmdModifierMatiereCoursPereClick},
    {"CmdAffecterUnMemoClick", &CmdAffecterUnMemoClick},
    {"CmdModifierProtectionCoursClick", &CmdModifierProtectionCoursClick},
    {"CmdModifierProtectionRessourceClick", &CmdModifierProtectionRessourceClick},
    {"CmdGrouperSelectionCoursClick", &CmdGrouperSelectionCoursClick},
    {"CmdNommerRegroupementClick", &CmdNommerRegroupementClick},
    {"CmdModifierNomGroupeClick", &CmdModifierNomGroupeClick},
    {"CmdCoursRegrouperSousPereClick", &CmdCoursRegrouperSousPereClick},
    {"CmdCoursAjouterUneSeanceClick", &CmdCoursAjouterUneSeanceClick},
    {"CmdCoursTrouverSalleClick", &CmdCoursTrouverSalleClick},
    {"CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActivesClick",
     &CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActivesClick},
    {"CmdModifierStatusExportationLumerelClick", &CmdModifierStatusExportationLumerelClick},
    {"CmdReactiverFicheCoursClick", &CmdReactiverFicheCoursClick},
    {"CmdAfficherDetailsClick", &CmdAfficherDetailsClick},
    {"CmdAfficherDetailsServiceClick", &CmdAfficherDetailsServiceClick},
    {"CmdAffecterCouleurClick", &CmdAffecterCouleurClick},
    {"CmdAffecterCursusClick", &CmdAffecterCursusClick},
    {"CmdDupliquerSelectionRessourceClick", &CmdDupliquerSelectionRessourceClick},
    {"CmdDupliquerModuleClick", &CmdDupliquerModuleClick},
    {"CmdDupliquerCursusClick", &CmdDupliquerCursusClick},
    {"CmdAffecterunesalleselonlescritresClick", &CmdAffecterunesalleselonlescritresClick},
    {"CmdRendreTousElementsVisibleClick", &CmdRendreTousElementsVisibleClick},
    {"CmdModifierProprioClick", &CmdModifierProprioClick},
    {"CmdAffecterCiviliteClick", &CmdAffecterCiviliteClick},
    {"CmdModifierClasseClick", &CmdModifierClasseClick},
};

const TLiaisonTag KCommandesAvecTag[] = {
    {"CmdExtraireClick", &CmdExtraireClick},
    {"CmdExtraireEnseignantsMaxT1Click", &CmdExtraireEnseignantsMaxT1Click},
    {"CmdExtraireCoursDeSelectionClick", &CmdExtraireCoursDeSelectionClick},
    {"CmdAjouterCoursDeSelectionClick", &CmdAjouterCoursDeSelectionClick},
    {"CmdEnleverCoursDeSelectionClick", &CmdEnleverCoursDeSelectionClick},
    {"CmdNommerFamilleClick", &CmdNommerFamilleClick},
    {"CmdChoisirFamilleClick", &CmdChoisirFamilleClick},
    {"CmdModifierAccessibleOuiClick", &CmdModifierAccessibleOuiClick},
    {"CmdModifierProprietesPlacementCoursClick", &CmdModifierProprietesPlacementCoursClick},
    {"CmdModifierPublicationSurClick", &CmdModifierPublicationSurClick},
    {"CmdModifierReceptionSMSClick", &CmdModifierReceptionSMSClick},
    {"CmdModifierSexeClick", &CmdModifierSexeClick},
    {"CmdModifierHDClick", &CmdModifierHDClick},
    {"CmdAffecterUnApportClick", &CmdAffecterUnApportClick},
    {"CmdRendreVisibleOuNonClick", &CmdRendreVisibleOuNonClick},
    {"CmdAffecterMaxHeuresClick", &CmdAffecterMaxHeuresClick},
    {"CmdPrendreEnCompteOuNonElevesClick", &CmdPrendreEnCompteOuNonElevesClick},
};

const TLiaisonOperationListe KOperationsListes[] = {
    {"CmdAffecterJoursParAnMaxClick", TypeOperationListe::JoursParAnMax},
    {"CmdAffecterJoursParSemaineMaxClick", TypeOperationListe::JoursParSemaineMax},
    {"CmdAffecterDemiJoursParSemaineMaxClick", TypeOperationListe::DemiJoursParSemaineMax},
    {"CmdAffecterCalendrierClick", TypeOperationListe::Calendrier},
    {"CmdAffecterFamilleClick", TypeOperationListe::Famille},
    {"CmdAffecterMotDePasseClick", TypeOperationListe::MotDePasse},
    {"CmdGenererMotPasseClick", TypeOperationListe::GenererMotsDePasse},
    {"CmdAffecterNbSallesClick", TypeOperationListe::NombreSalles},
    {"CmdModifierUnSiteSalleClick", TypeOperationListe::SiteSalles},
    {"CmdAffecterEffectifClick", TypeOperationListe::Effectif},
    {"CmdModifierMatiereClick", TypeOperationListe::ChoisirMatieres},
    {"CmdAffecterMatieresEnseigneesClick", TypeOperationListe::MatieresEnseignees},
};

} // namespace

void LierCommandesMenus(TFicheMenus& AMenus, TEnvironnementCommandesMenus& AEnvironnement)
{
    TEnvironnementCommandesMenus* e = &AEnvironnement;
    for (const TLiaisonSimple& l : KCommandesSimples)
        AMenus.DefinirGestionnaire(QString::fromLatin1(l.Nom), [e, c = l.Commande](QAction*) { c(*e); });
    for (const TLiaisonTag& l : KCommandesAvecTag)
        AMenus.DefinirGestionnaire(QString::fromLatin1(l.Nom),
                                   [e, c = l.Commande](QAction* A) { c(*e, A ? TagItem(*A) : 0); });
    for (const TLiaisonOperationListe& l : KOperationsListes)
        AMenus.DefinirGestionnaire(QString::fromLatin1(l.Nom),
                                   [e, o = l.Operation](QAction*) { CmdOperationListeClick(*e, o); });
}

QStringList NomsCommandesMenus()
{
    QStringList noms;
    for (const TLiaisonSimple& l : KCommandesSimples)
        noms << QString::fromLatin1(l.Nom);
    for (const TLiaisonTag& l : KCommandesAvecTag)
        noms << QString::fromLatin1(l.Nom);
    for (const TLiaisonOperationListe& l : KOperationsListes)
        noms << QString::fromLatin1(l.Nom);
    return noms;
}

} // namespace orv

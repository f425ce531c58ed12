/*
 * The constructor takes one snapshot of the displays through the display engine's composition, and
 * the accessors then only hand back what it captured. A display of another kind leaves its pointer
 * null, so a reader must test each one. The pointers to screens and worlds are borrowed, so this
 * object must not outlive those displays.
 */
#include "app/mondes/echanges/AffichagesExportesProgramme.h"

#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/listes/OzMStringList.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/absences/EcrListeAbsenceEleve.h"
#include "screens/appels/ecran/IFicheAppelsNonFaits.h"
#include "screens/coursmanques/ecran/IFicheListeCoursManques.h"
#include "screens/coursressource/FicheAffichageCoursDeRessource.h"
#include "screens/services/ecran/FicheAffichageServices.h"

namespace orv {

TAffichagesExportesProgramme::TAffichagesExportesProgramme(TParametresUtilisateur* AParametres) : FParametres(AParametres)
{
    // The client view is built from the settings, so both stay null together when no user is
    // connected.
    if (AParametres)
        FClient = ClientParametresUtilisateur(*AParametres);
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    // Without an engine or a composition the settings remain available and every display answer
    // stays null.
    if (!composition)
        return;
    FAppels = AffichageEnVue<IFicheAppelsNonFaits>();
    // The absences screen is looked up as the primary list, whereas the course and services
    // displays must be the current one.
    if (auto* absences = dynamic_cast<TFicheListeAbsenceEleve*>(composition->ListePrimaire())) {
        FAbsencesEcran = absences;
        FListeAbsences = &absences->Monde();
    }
    FCoursManques = AffichageEnVue<IFicheListeCoursManques>();
    if (auto* recap = dynamic_cast<TFicheAffichageCoursDeRessource*>(composition->AffichageCourant()))
        FCours = &recap->Monde().Table;
    // Only the services display the user is on: another one kept from before may outlive its world.
    auto* services = dynamic_cast<TFicheAffichageServices*>(composition->AffichageCourant());
    if (!services || !services->AffichageMontre() || !services->Monde().Modele.TableServices())
        return;
    QStringList colonnes;
    // Displayed order is kept, while unnamed columns and repeated names are dropped: "A", "", "A",
    // "B" gives "A", "B".
    if (const TOzMStringList* liste = services->ListeServices() ? services->ListeServices()->Liste() : nullptr)
        for (int32_t i = 0; i <= liste->TotalColCount(); ++i)
            if (const QString nom = liste->NomColonneAffichee(i); !nom.isEmpty() && !colonnes.contains(nom))
                colonnes << nom;
    TMondeServices& monde = services->Monde();
    FServices.emplace(TAffichageServicesExporte{monde.Base, monde.Modele, services->Textes(), monde.Ordre, monde.Parametres,
                                                std::move(colonnes)});
}

TAffichagesExportesProgramme::~TAffichagesExportesProgramme() = default;

} // namespace orv

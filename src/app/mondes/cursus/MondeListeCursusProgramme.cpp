/*
 * Completes the shared list world for the cursus: visibility filter, catalogue widths, owner
 * dialog, visibility switch, presence of the detail and deletion. Visibility comes from a table in
 * the base's settings file, looked up on each use; the filter handed to the shared context and
 * BasculerVisibilite both go through it. The selection is read from the published list information
 * when the owner dialog asks for it.
 */
#include "app/mondes/cursus/MondeListeCursusProgramme.h"

#include "app/mondes/colonnes/PersonnalisationListesProgramme.h"
#include "app/mondes/familles/MondeChoixFamilleProgramme.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/RafraichirAffichage.h"
#include "display/principal/FicheGlobales.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ClasseEcranColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "rules/ressources/SectionsVisibiliteElements.h"
#include "runtime/application/Dialogues.h"
#include "screens/cursus/listes/AffichageListeCursus.h"
#include "screens/listes/dialogues/FicheProprio.h"
#include "screens/listes/dialogues/MondeFicheProprioBase.h"
#include "screens/listes/ressources/RubriquesDeployeesParametres.h"
#include "screens/planning/traitements/SuppressionsConfirmees.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QApplication>

#include <algorithm>

// After the kind's headers: the shared world's members, instantiated below for the cursus.
#include "app/mondes/cursus/MondeListeCursusModulesProgrammeCorps.h"

namespace orv {

namespace {

using Col = TypeColonneCursus;

// The cursus' visibility table of the settings file of ABase; null when ABase is no longer open.
TVisibiliteElements* VisibiliteCursus(const TBaseXiOV& ABase)
{
    // A null settings file is answered before the table is asked for, so callers have a single
    // null test to make.
    auto* net = NetBaseDeLaBaseEn<TSupNetBaseUtilisateur>(ABase);
    return net ? TableVisibiliteElements(*net, TypeElementVisible::Cursus) : nullptr;
}

IPtr<IMoteurAffichage> MoteurListeCursus()
{
    // Fetched on each call and possibly null, so the result must be tested before use.
    return DonnerExtension<IMoteurAffichage>();
}

} // namespace

// Supplies the one instantiation that the header's extern template declaration promises to the
// files including it.
template class TMondeListeCursusModulesProgramme<TProgrammeListeCursus>;

uint8_t& TProgrammeListeCursus::ChampTri(TParametresUtilisateur& AParametres)
{
    // Returned by reference because the shared world both reads the sort rank and writes it
    // through this function.
    return AParametres.TriAffichage.ChampsListeCursus;
}

uint16_t TProgrammeListeCursus::ColonnesVisibles(const TCatalogueColonnes& ACatalogue)
{
    return ColonnesCursusVisibles(ACatalogue);
}

TMondeListeCursusProgramme::TMondeListeCursusProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
    : TMondeListeCursusModulesProgramme(ABase, AParametres, [&ABase](uint32_t ACursus) {
          // The table is fetched for each cursus tested, so the filter follows a base that closes.
          // With no table, every cursus passes. The lambda captures ABase and not this, as the
          // world is still under construction when the filter is handed over.
          const TVisibiliteElements* v = VisibiliteCursus(ABase);
          return v == nullptr || v->EstVisibleSelonFiltrage(ACursus);
      })
{
}

void TMondeListeCursusProgramme::RenseignerContexteTable(TContexteAffichageListeCursus& AContexte)
{
    RenseignerRubriques(AContexte);
}

std::optional<int32_t> TMondeListeCursusProgramme::LargeurCatalogueColonne(const QString& ANomColonne,
                                                                         uint8_t AGenreTaille)
{
    // No width is given when the catalogue is null or does not know the column name; the caller
    // must then choose one itself.
    TCatalogueColonnes* catalogue = cursusmodulesprogramme::Catalogue(FBase);
    if (!catalogue || !catalogue->ChercherInfosColonneParNom(TypeEnumereListe::ListeAffichageCursus, ANomColonne))
        return std::nullopt;
    const TypeTableauTaille& tailles = catalogue->Courant().Taille;
    // A size class past the end of the table takes the last entry: with 3 sizes, class 5 reads
    // index 2.
    const uint32_t largeur = tailles[std::min<size_t>(AGenreTaille, tailles.size() - 1)];
    // A stored width of 0 counts as no width, so the caller gets nullopt and not a column of zero
    // pixels.
    return largeur > 0 ? std::optional<int32_t>(int32_t(largeur)) : std::nullopt;
}

// The family chooser over the published selection of the cursus list (the current list).

// The owner dialog over the published selection; it starts on the owner of the first selected
// cursus.
bool TMondeListeCursusProgramme::ChoisirProprietaire(TSXSkinListe& AListe)
{
    // The callbacks read the published lists when they are called, not now. ModuleCourant is left
    // empty since the genre here is the cursus. The dialog's world is a local object, so it must
    // not be used after this method returns.
    TMondeFicheProprioBase monde(*this,
        {.GenreListe = [] { return TypeGenreListe::GL_Cursus; },
         .Selection = [] { return InfosListes()[size_t(TypeGenreListe::GL_Cursus)].Selection.CopierVersTableau(); },
         .ModuleCourant = {},
         .CursusCourant = [] { return InfosListes()[size_t(TypeGenreListe::GL_Cursus)].NoElementSelectionne; }});
    // The prefix selects the free function; the plain name would find this method.
    return orv::ChoisirProprietaire(&AListe, TypeRessourceProprio::Cursus, monde);
}

void TMondeListeCursusProgramme::BasculerVisibilite(uint32_t ACursus)
{
    // The new state is the opposite of EstVisible for this cursus, which is not the filter's test,
    // EstVisibleSelonFiltrage. With no table, nothing changes and the settings are not marked.
    if (TVisibiliteElements* v = VisibiliteCursus(FBase)) {
        (void)v->ModifierVisibilite(ACursus, !v->EstVisible(ACursus));
        // Marked whatever ModifierVisibilite returned, since its result is deliberately dropped.
        FParametres.SetSontModifies(true);
    }
}

// The cursus detail frame shows beside the list on the cursus display of the modules tab.
bool TMondeListeCursusProgramme::DetailExiste()
{
    // The null test comes first in the condition, so a missing engine gives false. Both levels
    // must match: MODULESCURSUS at level 1 with another display at level 2 also gives false.
    IPtr<IMoteurAffichage> moteur = MoteurListeCursus();
    return moteur && moteur->DonnerIDAffichageCourant(1) == QLatin1String("MODULESCURSUS")
           && moteur->DonnerIDAffichageCourant(2) == QLatin1String("CURSUS");
}

bool TMondeListeCursusProgramme::Supprimer(const std::vector<uint32_t>& ACursus)
{
    // The refresh is handed over as a callback, so the deletion routine decides whether and when
    // it runs; nothing is refreshed here after the call.
    return SupprimerCursusAvecConfirmation(Base(), DonnerDialoguesApplication(), ACursus, [this] { RafraichirAffichageCourant(true); });
}

} // namespace orv

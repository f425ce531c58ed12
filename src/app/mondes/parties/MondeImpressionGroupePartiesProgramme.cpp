/*
 * Answers what the print of the parts of groupings asks: which groups a data choice covers, how
 * many each choice counts, and the texts of one grouping. GroupesDuChoix and DecompteRegroupements
 * each have CreerListes build fresh lists over the current base and settings, then hand them to
 * the printing helpers. Regroupement reads the base directly and takes its occupancy mode from
 * ModeOccupationGroupes. Base and settings are fetched through the FSources functions at the
 * moment of each call, and a missing one gives an empty answer.
 */
#include "app/mondes/parties/MondeImpressionGroupePartiesProgramme.h"

#include "business/cumuls/TauxOccupation.h"
#include "business/effectifs/EffectifCalcule.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "printing/aides/CleUnique.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListeImp.h"
#include "printing/communs/ListesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/parties/appartenances/LignesComposantes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <utility>

namespace orv {

namespace {

// The occupancy text's mode for the user's way of reading the occupancy of groups.
int32_t ModeOccupationGroupes(const TParametresUtilisateur& AParametres)
{
    // The table is indexed by the kind of occupancy, here that of groups. Volume leaves the switch
    // and shares the last return with a value outside the three cases.
    switch (AParametres.TabGenreAffichageOccup()[size_t(TypeGenreOccupation::GOccup_Groupe)]) {
    case TypeAffichageOccupation::AOccup_Taux: return ModeTaux;
    case TypeAffichageOccupation::AOccup_Duree: return ModeTaux + 1; // the duration alone
    case TypeAffichageOccupation::AOccup_Volume: break;
    }
    return ModeValeurSurDisponible;
}

} // namespace

// The base class is built first and takes copies of the two functions and the catalogue; the moves
// into the members come after it, so the parameters are still whole when the base reads them.
TMondeImpressionGroupePartiesProgramme::TMondeImpressionGroupePartiesProgramme(TSourcesImpressionParties ASources,
                                                                               IPtr<IDefinitionImpressionOV> ACatalogue,
                                                                               TFabriqueListesParties AListes)
    : TMondeImpressionListeProgramme(ASources.Base, ASources.Colonnes, ACatalogue), FSources(std::move(ASources)),
      FCatalogue(std::move(ACatalogue)), FListes(std::move(AListes))
{
}

bool TMondeImpressionGroupePartiesProgramme::Disponible() const
{
    // Each function is tested before it is called, since calling an empty std::function throws.
    return FListes && FSources.Parametres && FSources.Parametres() && FServices.Disponible();
}

Possede<IListesImpression> TMondeImpressionGroupePartiesProgramme::CreerListes()
{
    TBaseXiOV* base = FSources.Base ? FSources.Base() : nullptr;
    TParametresUtilisateur* parametres = FSources.Parametres ? FSources.Parametres() : nullptr;
    if (!base || !parametres || !FListes)
        return {};
    // Without a catalogue the lists are still made, with a null pointer for the print sorts.
    // Otherwise the pointer leads into the object FCatalogue holds.
    return FListes(*base, *parametres, FCatalogue ? &FCatalogue->TrisImpression() : nullptr);
}

std::vector<uint32_t> TMondeImpressionGroupePartiesProgramme::GroupesDuChoix(TypeChoixDonneesImp AChoix)
{
    // Kept in a local so that the lists live until the numbers have been built from them.
    Possede<IListesImpression> listes = CreerListes();
    if (!listes)
        return {};
    return TListeImp(*listes).ConstruireListeDeRegroupement(AChoix, TypeTriPourListeImpression::trimpAffichage, false);
}

// The groupings alone (the counts' first part).
TDecompteRegroupementsImp TMondeImpressionGroupePartiesProgramme::DecompteRegroupements()
{
    Possede<IListesImpression> listes = CreerListes();
    if (!listes)
        return {};
    // CreerListes answers null when there is no base, so past the test above Base() is
    // dereferenced directly.
    const TypeDecompteDonneesImp d = TDecompteImp(*FSources.Base(), *listes).CompterRessources(TypeGenreRessource::Groupe);
    // The counts fill the result by position: selection, extraction, then everything. Changing
    // this order would swap the figures without any compile error.
    return {d.GetDecompteChoix(TypeChoixDonneesImp::impSelection).GetDecompte(0),
            d.GetDecompteChoix(TypeChoixDonneesImp::impExtraction).GetDecompte(0),
            d.GetDecompteChoix(TypeChoixDonneesImp::impTout).GetDecompte(0)};
}

std::optional<TRegroupementImp> TMondeImpressionGroupePartiesProgramme::Regroupement(uint32_t AGroupe, bool AAvecCode)
{
    TBaseXiOV* base = FSources.Base ? FSources.Base() : nullptr;
    TParametresUtilisateur* parametres = FSources.Parametres ? FSources.Parametres() : nullptr;
    TypeRessource groupe;
    // The genre is tested after TryGet has filled the resource: an unknown number, or one of a
    // resource that is not a group, gives no grouping.
    if (!base || !parametres || !base->XiRessource()->TryGet(AGroupe, groupe) || groupe.Genre != TypeGenreRessource::Groupe)
        return std::nullopt;
    using P = TypeParametreAffichage;
    TypeParametresAffichage champs{P::PAI_Nom, P::PAI_SansChevrons};
    if (AAvecCode)
        champs.Inclure(P::PAI_Code);
    // The same weeks serve the occupation, the group's head count and the head count of each part,
    // so the printed figures can be compared with one another.
    const TypeDomaine& semaines = parametres->DomaineAffichage();
    TRegroupementImp r;
    r.Nom = base->RequetesVisuGroupe()->GetNomRegroupementSelonParametres(AGroupe, champs, QStringLiteral(" - "));
    r.Occupation = FormaterValeurPonderee(*base, AGroupe, groupe.TauxOccupation2, semaines, QStringLiteral("h"), false,
                                          false, ModeOccupationGroupes(*parametres));
    r.Effectif = TCacheEffectifCalcule::StrEffectifRessourceSelonGestionEffectif(*base, AGroupe, semaines);
    // Declared before the names object built on it, and therefore destroyed after it.
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*parametres);
    const TNomsRessources noms(*base, *client);
    // The parts keep the order of the component lines; a group without lines leaves Composantes
    // empty.
    for (const TypeLigneComposante& l : ConstruireLignesComposantes(*base, noms, AGroupe))
        r.Composantes.push_back({noms.NomClasse(l.NumeroRessource, true, TypeGenreAffichage::GA_Liste),
                                 TCacheEffectifCalcule::StrEffectifRessourceSelonGestionEffectif(*base, l.NumeroRessource, semaines)});
    return r;
}

QString TMondeImpressionGroupePartiesProgramme::NomDocument(uint32_t AGroupe) const
{
    // The base comes here from the inherited services; without one the name is empty.
    TBaseXiOV* base = FServices.Base();
    return base ? TCleUnique::StrRessource(*base, AGroupe, QStringLiteral(" ")) : QString();
}

} // namespace orv

/*
 * Turns the open base into the plain values the print dialog needs: promotion numbers, counts,
 * names and link rows. The base and the settings are reached through functions called again at
 * each request, and either function may be empty or return null. Choices and counts pass through
 * CreerListes, whose null result becomes an empty answer; LiensRessource bypasses the lists and
 * builds its rows from the link tables. No pointer to a base is stored in the members declared
 * here, so nothing has to be reset when the base changes.
 */
#include "app/mondes/parties/MondeImpressionDiplomeLiensProgramme.h"

#include "domain/enums/Enumerations.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Ressource.h"
#include "printing/aides/CleUnique.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListeImp.h"
#include "printing/communs/ListesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/parties/appartenances/LignesLiens.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesClasses.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <utility>

namespace orv {

TMondeImpressionDiplomeLiensProgramme::TMondeImpressionDiplomeLiensProgramme(TSourcesImpressionParties ASources,
                                                                             IPtr<IDefinitionImpressionOV> ACatalogue,
                                                                             TFabriqueListesParties AListes)
    : TMondeImpressionListeProgramme(ASources.Base, ASources.Colonnes, ACatalogue), FSources(std::move(ASources)),
      FCatalogue(std::move(ACatalogue)), FListes(std::move(AListes))
{
}

bool TMondeImpressionDiplomeLiensProgramme::Disponible() const
{
    // FSources.Parametres is tested twice on purpose: first that there is a function to call, then
    // that it returns settings.
    return FListes && FSources.Parametres && FSources.Parametres() && FServices.Disponible();
}

Possede<IListesImpression> TMondeImpressionDiplomeLiensProgramme::CreerListes()
{
    TBaseXiOV* base = FSources.Base ? FSources.Base() : nullptr;
    TParametresUtilisateur* parametres = FSources.Parametres ? FSources.Parametres() : nullptr;
    if (!base || !parametres || !FListes)
        return {};
    // Without a catalogue the lists are still made, with a null pointer in place of the print
    // sorts.
    return FListes(*base, *parametres, FCatalogue ? &FCatalogue->TrisImpression() : nullptr);
}

std::vector<uint32_t> TMondeImpressionDiplomeLiensProgramme::PromotionsDuChoix(TypeChoixDonneesImp AChoix)
{
    Possede<IListesImpression> listes = CreerListes();
    if (!listes)
        return {};
    return TListeImp(*listes).ConstruireListeDePromotion(AChoix, TypeTriPourListeImpression::trimpAffichage, false, false);
}

TDecompteLiensImp TMondeImpressionDiplomeLiensProgramme::DecompteLiens()
{
    Possede<IListesImpression> listes = CreerListes();
    if (!listes)
        return {};
    // FSources.Base() can be dereferenced without a test here, because CreerListes returns lists
    // only after finding the base non-null.
    const TypeDecompteDonneesImp d = TDecompteImp(*FSources.Base(), *listes).CompterRessources(TypeGenreRessource::Classe);
    // The selection is reduced to a single total, while the extraction and the whole base are
    // passed on as complete counts.
    return {d.GetDecompteChoix(TypeChoixDonneesImp::impSelection).Total(), d.GetDecompteChoix(TypeChoixDonneesImp::impExtraction),
            d.GetDecompteChoix(TypeChoixDonneesImp::impTout)};
}

bool TMondeImpressionDiplomeLiensProgramme::GestionParEleves() const
{
    TBaseXiOV* base = FSources.Base ? FSources.Base() : nullptr;
    return base && base->ParametresConfiguration() && base->ParametresConfiguration()->FGestionParEleves;
}

std::optional<TLiensRessourceImp> TMondeImpressionDiplomeLiensProgramme::LiensRessource(uint32_t ARessource, bool AAvecAutresClasses)
{
    TBaseXiOV* base = FSources.Base ? FSources.Base() : nullptr;
    TParametresUtilisateur* parametres = FSources.Parametres ? FSources.Parametres() : nullptr;
    TypeRessource ressource;
    // The order of the tests matters: the kind is read only once TryGet has filled ressource. A
    // missing number, or a resource that is neither promotion, TD nor option, gives nullopt, which
    // differs from a resource that merely has no links.
    if (!base || !parametres || !base->XiRessource()->TryGet(ARessource, ressource)
        || (ressource.Genre != TypeGenreRessource::Classe && ressource.Genre != TypeGenreRessource::TD
            && ressource.Genre != TypeGenreRessource::Option))
        return std::nullopt;
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(*parametres);
    const TNomsRessources noms(*base, *client);
    TLiensRessourceImp r;
    r.EstPromotion = ressource.Genre == TypeGenreRessource::Classe;
    r.Nom = noms.NomClasse(ARessource, false, TypeGenreAffichage::GA_Liste);
    // A promotion is its own promotion and reuses the name set just above; a TD or an option takes
    // the name of its mother class.
    r.NomPromotion = r.EstPromotion ? r.Nom
                                    : noms.NomClasse(base->RequetesClasses()->NumeroMere(ARessource), false, TypeGenreAffichage::GA_Liste);
    // The links display's model: its links table is that of a part (a promotion prints only the
    // other classes).
    const TypeTablesLiens tables = ConstruireTablesLiens(*base, noms, ARessource, AAvecAutresClasses);
    if (!r.EstPromotion)
        for (const TypeLigneLien& l : tables.Liens)
            r.Liens.push_back({noms.NomClasseSelonGenre(l.NoRessource2), TColor(l.Couleur), l.Lien, l.ElevesEnCommun});
    // These rows are filled for promotions and parts alike. With 3 links and 2 other classes in
    // the tables, a TD returns 3 and 2, a promotion 0 and 2. The colour is fixed to white and the
    // last field to true, where a link row takes both from its table.
    for (const TypeLigneAutreClasse& l : tables.AutresClasses)
        r.AutresClasses.push_back({noms.NomClasse(l.NumeroRessource, true, TypeGenreAffichage::GA_Liste), 0x00FFFFFF, l.Lien, true});
    return r;
}

QString TMondeImpressionDiplomeLiensProgramme::NomDocument(uint32_t ARessource) const
{
    // Between bases the document name is empty.
    TBaseXiOV* base = FServices.Base();
    return base ? TCleUnique::StrRessource(*base, ARessource, QStringLiteral(" ")) : QString();
}

} // namespace orv

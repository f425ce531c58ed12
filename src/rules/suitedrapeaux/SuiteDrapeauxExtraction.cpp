/*
 * Brings the extraction flags in line while a user's settings are being read, by running the
 * ordinary extraction commands without a screen. Those commands expect a client, screens and a
 * state, so a small context supplies them, with screens that show nothing and answer with empty or
 * negative values. One method spreads each resource's deployed state to its relations, another
 * marks a course and its family, and the last passes a course on to the domain update.
 */
#include "rules/suitedrapeaux/SuiteDrapeauxExtraction.h"

#include "business/parcours/GardeCurseur.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "platform/rtl/Possede.h"
#include "rules/extraction/ContexteExtraction.h"
#include "rules/extraction/EcransExtraction.h"
#include "rules/extraction/ExtractionCours.h"
#include "rules/extraction/ExtractionRessources.h"
#include "rules/extraction/ModeExtraction.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

namespace orv {

namespace {

using G = TypeGenreRessource;

// Nothing is shown while the settings are read: the work runs at once, questions answer no.
class TEcransLectureParametres : public IEcransExtraction, public IEditionSemainesAffichees
{
public:
    std::vector<uint32_t> CoursFiche() override { return {}; }
    void SelectionnerCoursDansFiche(const std::vector<uint32_t>&, bool) override {}
    void AfficherFicheCours() override {}
    std::vector<uint32_t> RessourcesSelectionneesFiche() override { return {}; }
    void ActualiserDomainesFiche() override {}
    // The one screen call that must act: it runs the work directly, before returning. With an
    // empty body like its neighbours, whatever a command hands over here would silently not be
    // done.
    void ExecuterAvecPatience(const QString&, const std::function<void()>& ATravail) override { ATravail(); }
    void Informer(const QString&) override {}
    // Refuses every question, so a step that depends on confirmation is not taken on the user's
    // behalf.
    bool Confirmer(const QString&) override { return false; }
    void AfficherListeCours() override {}
    void ActualiserAffichageCourant() override {}
    void SupprimerSelectionListe(bool) override {}
    TypeGenreListe GenreListeCourant() override { return TypeGenreListe::GL_Aucune; }
    std::vector<uint32_t> SelectionListeCourante() override { return {}; }
    void ViderSelectionListe() override {}
    void ViderSelectionsDesListes(const std::vector<TypeGenreListe>&) override {}
    bool AffichageOccupation() override { return false; }
    void AjouterASelectionListe(const std::vector<uint32_t>&) override {}
    std::vector<uint32_t> CoursDesServicesSelectionnes(bool) override { return {}; }
    void RestaurerExtractionGeneration() override {}

    bool SemaineAffichee(uint32_t) override { return false; }
    void AjouterSemaineAffichee(uint32_t) override {}
};

// The commands' context over the settings being read.
struct TContexteLectureParametres
{
    // Contexte is built from the three other members, so it must stay declared last: members are
    // initialised in declaration order, whatever the order written here. Ecrans is passed twice
    // because it implements both the screen interface and the displayed-weeks interface.
    explicit TContexteLectureParametres(TParametresUtilisateur& AParametres)
        : Client(ClientParametresUtilisateur(AParametres)),
          Contexte{AParametres.Base(), *Client, Ecrans, Ecrans, Etat}
    {
    }

    Possede<IParametresUtilisateurClient> Client;
    TEcransLectureParametres Ecrans;
    TEtatExtraction Etat;
    TContexteExtraction Contexte;
};

// A relation through which its first end shows components: a class or a group to a part, a
// group to a class, a room's own row (a room group shows its rooms).
bool RelationDeploiement(const TypeRelationRessources& ARelation)
{
    const G g1 = ARelation.GenreRessource1;
    const G g2 = ARelation.GenreRessource2;
    // A part is a TD or an Option. Class to TD qualifies, TD to Option does not because both ends
    // are parts, and the reverse direction, TD to class, does not either. A room qualifies only
    // through the relation to itself.
    const auto partie = [](G AGenre) { return AGenre == G::TD || AGenre == G::Option; };
    return (partie(g2) && !partie(g1)) || (g2 == G::Classe && g1 == G::Groupe) ||
           (g1 == G::Salle && g2 == G::Salle && ARelation.NumeroRessource1 == ARelation.NumeroRessource2);
}

} // namespace

// Picks the resources that can show components, then gives every relation from such a resource to
// its linked resources the resource's own deployed state. RelationDeploiement only chooses the
// starting resources; it isn't applied again to the relations being marked.
void TSuiteDrapeauxExtraction::DeployerRelations(TParametresUtilisateur& AParametres)
{
    TBaseXiOV& base = AParametres.Base();
    TXiRelationRessources* relations = base.XiRelationRessources();
    TXiRessource* ressources = base.XiRessource();

    using TCle = std::tuple<G, uint32_t, G, uint32_t>;
    std::vector<TCle> ordre;
    for (uint32_t n : relations->NumerosArticles()) {
        const TypeRelationRessources r = relations->Get(n);
        if (RelationDeploiement(r))
            ordre.emplace_back(r.GenreRessource1, r.NumeroRessource1, r.GenreRessource2, r.NumeroRessource2);
    }
    // Groups the relations by first resource, which lets the loop spot repeats by looking at the
    // previous number only. With Classe 5 to TD 8, Classe 5 to TD 9 and Classe 6 to TD 10,
    // resource 5 is handled once, then 6.
    std::sort(ordre.begin(), ordre.end());

    TContexteLectureParametres lecture(AParametres);
    TExtractionRessources extraction(lecture.Contexte);
    TGestionCourant_* curseur = ressources->_Courant();
    // Covers both tables for the rest of the method, because the loop moves the resources cursor
    // from one resource to the next.
    TGardeCurseur garde{curseur, relations->_Courant()};
    uint32_t derniere = 0;
    for (const TCle& cle : ordre) {
        const G genre1 = std::get<0>(cle);
        const uint32_t premiere = std::get<1>(cle);
        // Every relation of a resource gives the same answer: it is handled once.
        if (premiere == derniere || !ressources->Existe(premiere))
            continue;
        derniere = premiere;
        const bool deployee = base.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(premiere, false);
        // The walk below starts from the current resource, so the cursor must be on this one
        // first; if it can't be placed there, the resource is skipped.
        if (!curseur->Acceder(premiere))
            continue;
        TRelationRessources::ParcourirRessourcesLieesDeRessourceCourante(base,
            false,
            [&, genre = genre1, mere = premiere](void*) {
                const uint32_t liee = curseur->Numero();
                // Looks the relation up in one direction, from the starting resource to the linked
                // one. A linked resource with no relation stored that way gives 0 and is left
                // alone.
                const uint32_t relation = relations->NumeroArticleDeGenre1Ressource1Genre2EtRessource2(
                    genre, mere, ressources->GenreRessourceNumero(liee), liee);
                if (relation != 0)
                    extraction.MarquerLigneRelationExtraite(relation, deployee);
                return false;
            },
            nullptr);
    }
}

void TSuiteDrapeauxExtraction::MarquerCoursExtrait(TParametresUtilisateur& AParametres, uint32_t ANumeroCours,
                                                   bool AExtrait)
{
    // Named rather than temporary, so the client, screens and state behind the context last until
    // the marking is done.
    TContexteLectureParametres lecture(AParametres);
    // Forced: a family whose parent already has the flag still gets it on every child.
    TExtractionCours(lecture.Contexte).MarquerCours(ANumeroCours, AExtrait, true);
}

// Needs no extraction context: the rule works from the base and the course number alone.
void TSuiteDrapeauxExtraction::MettreAJourDansDomaineCours(TParametresUtilisateur& AParametres, uint32_t ANumeroCours)
{
    TRelationParenteCours::MettreAJourDansDomaineCours(AParametres.Base(), ANumeroCours);
}

} // namespace orv

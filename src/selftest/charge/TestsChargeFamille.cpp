/*
 * Puts load on the families through the services of the base that BaseTestsCharge returns.
 * Creation draws a single genre and hands back an ident; modification and deletion then receive
 * the numero of a family in the XiFamille table. A modification makes real elements to match the
 * family's genres, links and unlinks one of them, changes the name and genres, and finally deletes
 * those elements. Elements travel between the helpers as a pair of family genre and numero,
 * because a numero alone does not say which service can delete it.
 */
#include "selftest/charge/TestsChargeFamille.h"

#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesCursus.h"
#include "data/acces/ServicesEleves.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/ServiceFamille.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/OperationTableauCharge.h"
#include "storage/cursus/ServiceMatiere.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

namespace {

// The genres a family is drawn among: every one but the courses'.
constexpr uint32_t KGenresTires = 7;
// A family with that many genres gets no other.
constexpr uint32_t KGenresMax = 5;

using TElement = std::pair<TypeGenreFamilles, uint32_t>;

// One element of each genre the family holds, in the order subjects, students, curricula,
// modules, then one resource of the last resource genre it holds.
std::vector<TElement> CreerElements(TBaseXiOV& ABase, const TypeGenresFamilles& AGenres)
{
    // Every service used below is obtained from this one list, so the elements are made in the
    // same base as the family.
    const TListeProxiesServicesInvocables* services = ABase.ListeProxies();
    std::vector<TElement> elements;
    if (AGenres.Contient(TypeGenreFamilles::GF_Matieres))
        elements.emplace_back(TypeGenreFamilles::GF_Matieres,
                              DonnerServiceMatiere(services)->Creer(
                                  TTestDeCharge::RandomStringAvecPrefixe(QStringLiteral("ML_"), 30),
                                  TTestDeCharge::RandomStringAvecPrefixe(QStringLiteral("MC_"), 16)));
    if (AGenres.Contient(TypeGenreFamilles::GF_Eleves)) {
        // The service returns the new student's numero through this last argument; the curricula,
        // modules and resources below work the same way, whereas the subject service returns it
        // directly.
        uint32_t eleve = 0;
        DonnerServiceEleve(services)->Creer(TTestDeCharge::RandomStringAvecPrefixe(QStringLiteral("EN_"), 30),
                                            TTestDeCharge::RandomStringAvecPrefixe(QStringLiteral("EP_"), 25),
                                            TDateTime(0), false, eleve);
        elements.emplace_back(TypeGenreFamilles::GF_Eleves, eleve);
    }
    if (AGenres.Contient(TypeGenreFamilles::GF_Cursus)) {
        uint32_t cursus = 0;
        DonnerServiceCursus(services)->Creer(TTestDeCharge::RandomStringAvecPrefixe(QStringLiteral("CLi_"), 50),
                                             TTestDeCharge::RandomStringAvecPrefixe(QStringLiteral("CCo_"), 20), cursus);
        elements.emplace_back(TypeGenreFamilles::GF_Cursus, cursus);
    }
    if (AGenres.Contient(TypeGenreFamilles::GF_Modules)) {
        uint32_t module = 0;
        DonnerServiceModule(services)->Creer(TTestDeCharge::RandomStringAvecPrefixe(QStringLiteral("ML_"), 50), module);
        elements.emplace_back(TypeGenreFamilles::GF_Modules, module);
    }
    // Each match overwrites the one before, so at most one resource is made, of the last genre in
    // the list. A family of subjects, teachers and rooms gets two elements, a subject and a room,
    // and the room is the one at the back.
    std::optional<std::pair<TypeGenreFamilles, TypeGenreRessource>> ressource;
    for (const auto& [genreFamille, genreRessource] :
         {std::pair{TypeGenreFamilles::GF_Professeurs, TypeGenreRessource::Professeur},
          std::pair{TypeGenreFamilles::GF_Classes, TypeGenreRessource::Classe},
          std::pair{TypeGenreFamilles::GF_Salles, TypeGenreRessource::Salle}})
        if (AGenres.Contient(genreFamille))
            ressource = std::pair{genreFamille, genreRessource};
    if (ressource) {
        uint32_t numero = 0;
        DonnerServiceRessource(services)->CreerRessource(
            uint8_t(ressource->second), TTestDeCharge::RandomStringAvecPrefixe(QStringLiteral("RS_"), 16),
            TTestDeCharge::RandomStringAvecPrefixe(QStringLiteral("RS_"), 30), QString(), 0, false, 0, false, 0, numero);
        // Stored under the family genre, not the resource genre: the sub-family calls take a
        // family genre, and so does the switch in SupprimerElement.
        elements.emplace_back(ressource->first, numero);
    }
    // Empty when the family holds none of the seven genres handled above; callers must test for it
    // before using back().
    return elements;
}

// Sends the numero to the service of the genre it was made under. The genre must be the one
// CreerElements stored, since the same numero may well exist in another table.
void SupprimerElement(TBaseXiOV& ABase, const TElement& AElement)
{
    const TListeProxiesServicesInvocables* services = ABase.ListeProxies();
    switch (AElement.first) {
    case TypeGenreFamilles::GF_Matieres:
        (void)DonnerServiceMatiere(services)->Supprimer(AElement.second);
        break;
    case TypeGenreFamilles::GF_Eleves:
        DonnerServiceEleve(services)->Supprimer(AElement.second);
        break;
    case TypeGenreFamilles::GF_Cursus:
        DonnerServiceCursus(services)->Supprimer(AElement.second);
        break;
    case TypeGenreFamilles::GF_Modules:
        DonnerServiceModule(services)->Supprimer(AElement.second);
        break;
    // Teachers, classes and rooms are all resources and share this branch. A new genre with its
    // own service needs its own case, or its numero would be handed to the resource service.
    default:
        DonnerServiceRessource(services)->Supprimer(AElement.second);
        break;
    }
}

} // namespace

int32_t TTestDeChargeCreationFamilles::GetNbreEntitesACreer()
{
    // The cap applies to whatever count the base class gives: 40 stays 40, 200 becomes 50.
    return std::min(50, TTestDeChargeCreationStd::GetNbreEntitesACreer());
}

void TTestDeChargeCreationFamilles::RunExecElementaire(uint32_t& AIdent, QString& AResumeContenu)
{
    TBaseXiOV& base = BaseTestsCharge();
    uint32_t numero = 0;
    // The draw runs from 0 to 6 and is cast straight to a genre, so the seven genres to draw must
    // keep the first seven values of the enumeration.
    DonnerServiceFamille(base.ListeProxies())
        ->Creer({TypeGenreFamilles(Random(KGenresTires))}, RandomStringAvecPrefixe(QStringLiteral("CN_"), 30), numero);
    // The service gives a numero, but the caller wants an ident. The name is read back from the
    // table, so the summary shows what the base holds rather than what was asked for.
    AIdent = base.XiFamille()->NumeroEnIdent(numero);
    AResumeContenu = base.XiFamille()->Get(numero).Nom;
}

void TTestDeChargeModificationFamillesCrees::GetInformations(TXiClientServeur_*& AXi, QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiFamille();
    // Must stay equal to the creation test's NomClasse, as the link between the two tests is this
    // text and the compiler cannot check it.
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationFamilles")};
}

void TTestDeChargeModificationFamillesCrees::RunExecElementaire(uint32_t ANumero, QString& /*AResumeContenu*/)
{
    TBaseXiOV& base = BaseTestsCharge();
    const IPtr<IServiceFamille> service = DonnerServiceFamille(base.ListeProxies());
    // Taken before any change: the elements are made for the genres held at this point, and a
    // genre added further down gets no element.
    const TypeFamille famille = base.XiFamille()->Get(ANumero);
    uint32_t sousFamille = 0;
    DonnerServiceSousFamille(base.ListeProxies())
        ->Creer(RandomStringAvecPrefixe(QStringLiteral("SFN_"), 30), ANumero, sousFamille);
    // The last element made is assigned to the sub-family and taken off again. A family left
    // with no element genre by an earlier change of genres has no element to work on.
    const std::vector<TElement> elements = CreerElements(base, famille.Genres);
    if (!elements.empty()) {
        // The back element is a resource if the family holds a resource genre, otherwise the last
        // made of subject, student, curriculum and module.
        const auto [genre, element] = elements.back();
        uint32_t lien = 0;
        // The same link is made and removed twice, first by the calls for one element, then by
        // those that take lists and KContinuerSiErreur. Each removal comes before the next
        // assignment, so the second round starts from an unlinked element, and the element is
        // unlinked again before it is deleted at the end.
        service->AjouterSousFamilleAElement(sousFamille, genre, element, lien);
        service->EnleverSousFamilleAElement(sousFamille, genre, element);
        (void)service->AffecterSousFamillesElements(genre, {element}, {sousFamille}, {}, KContinuerSiErreur);
        (void)service->EnleverSousFamillesAElementDuGenre(genre, element, KContinuerSiErreur);
    }
    service->ModifierNom(ANumero, RandomStringAvecPrefixe(QStringLiteral("CF_"), 30));
    const TypeGenresFamilles genres = base.XiFamille()->Get(ANumero).Genres;
    // This bound also lets the loop below finish: with at most four genres held, at least three of
    // the seven remain free for w.
    if (genres.Compter() < KGenresMax) {
        uint32_t w = 0;
        uint32_t v = 0;
        // Draws w among the genres not held, and v different from w, since ModifierGenres receives
        // one in each list. With genres 0 and 2 held, w = 2 is drawn again, w = 5 with v = 5 too,
        // while w = 5 with v = 0 is kept: v may already be held.
        do {
            w = Random(KGenresTires);
            v = Random(KGenresTires);
        } while (genres.Contient(TypeGenreFamilles(w)) || w == v);
        service->AjouterGenre(ANumero, TypeGenreFamilles(w));
        (void)service->ModifierGenres(ANumero, {TypeGenreFamilles(v)}, {TypeGenreFamilles(w)}, KContinuerSiErreur);
        // Takes v off even if the family held it before the test, so a family can lose a genre it
        // was created with, and a later pass may find none left to make elements for.
        service->EnleverGenre(ANumero, TypeGenreFamilles(v));
    }
    // Every element made goes, not only the one assigned: the test leaves no article behind.
    for (const TElement& e : elements)
        SupprimerElement(base, e);
}

void TTestDeChargeSuppressionFamillesCrees::GetInformations(TXiClientServeur_*& AXi, QString& AClassNameCreation)
{
    AXi = BaseTestsCharge().XiFamille();
    // One class name here, where the modification test fills a list; it too must match the
    // creation test's NomClasse.
    AClassNameCreation = QStringLiteral("TTestDeChargeCreationFamilles");
}

void TTestDeChargeSuppressionFamillesCrees::Supprimer(uint32_t ANumero)
{
    // ANumero is a numero of the XiFamille table given above, which is what the family service
    // expects, not an ident.
    DonnerServiceFamille(BaseTestsCharge().ListeProxies())->Supprimer(ANumero);
}

} // namespace orv

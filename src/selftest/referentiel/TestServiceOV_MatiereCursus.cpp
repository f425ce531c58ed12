/*
 * Tests the links between a subject and a cursus or module, the contributions that hang on those
 * links, and the labels they may carry. An element is designated by a genre and a number together,
 * so the genre passed to the service must match the kind of number given. Tests build a link,
 * often a contribution on it, make one service call, then look in XiMatiereCursus, XiApportCursus
 * or XiLibelleMatiereCursus for the outcome. SetUp creates new subjects, cursus and labels for
 * them.
 */
#include "selftest/referentiel/TestServiceOV_MatiereCursus.h"

#include "data/acces/ServicesCursus.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "selftest/referentiel/MessagesTestsReferentiel.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

namespace M = MessagesTestsReferentiel;

namespace {

// Given to the service calls that take an array or act on a whole element. The tests drop whatever
// such a call returns and judge it by what the base holds afterwards.
constexpr auto ContinuerMatiereCursus = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

IPtr<IServiceMatiereCursus> ServiceMatiereCursus(const TBaseXiOV* ABase)
{
    return DonnerServiceMatiereCursus(ABase->ListeProxies());
}

} // namespace

void TTestServiceMatiereCursus::SetUp()
{
    TTestServiceReferentiel::SetUp();
    FNumeroMatiere1 = CreerMatiere();
    FNumeroMatiere2 = CreerMatiere();
    FNumeroCursus1 = CreerCursus();
    FNumeroCursus2 = CreerCursus();
    FNumeroLibelleMatiereCursus1 = CreerLibelleMatiereCursus();
    FNumeroLibelleMatiereCursus2 = CreerLibelleMatiereCursus();
}

void TTestServiceMatiereCursus::TesterCreerLibelleMatiereCursus()
{
    GardeSansMessage(M::CreationSimpleImpossible, [&] {
        uint32_t libelle = 0;
        // The number comes back through the last argument; it starts at 0, and the label must then
        // be found in the table under the number received.
        ServiceMatiereCursus(BaseXiOV())->CreerLibelle(Mot(255), 0, libelle);
        Verifier(BaseXiOV()->XiLibelleMatiereCursus()->Existe(libelle), M::ProblemeReferencementLibelle);
    });
}

void TTestServiceMatiereCursus::TesterCreerPourLElementDuGenre()
{
    // The second creation carries no label.
    FNumeroLibelleMatiereCursus1 = 0;
    const uint32_t module = CreerModule();
    // The label field is read through this at the time of each call, not copied when the lambda is
    // made, so the 0 set above goes into all the creations of this test.
    const auto creer = [&](uint32_t AMatiere, TypeGenreApport AGenre, uint32_t AElement, TypeNatureApport ANature) {
        uint32_t n = 0;
        ServiceMatiereCursus(BaseXiOV())->CreerPourLElementDuGenre(AMatiere, AGenre, AElement, ANature, 0, FNumeroLibelleMatiereCursus1, n);
        return n;
    };
    GardeSansMessage(M::CreationMatiereObligatoireImpossible, [&] {
        // First case: a compulsory subject on a module. The second case below changes everything
        // at once, with the other subject, a cursus as element and an optional nature, so it
        // cannot clash with this one.
        const uint32_t n = creer(FNumeroMatiere1, TypeGenreApport::ApportModule, module, TypeNatureApport::NA_Obligatoire);
        Verifier(BaseXiOV()->XiMatiereCursus()->Existe(n), M::ProblemeReferencementMatiereCursus);
    });
    // Must follow the creation above, whose four arguments it repeats exactly: it is the link
    // already stored that makes this call a duplicate.
    DoublonRefuse([&] { (void)creer(FNumeroMatiere1, TypeGenreApport::ApportModule, module, TypeNatureApport::NA_Obligatoire); });
    GardeSansMessage(M::CreationMatiereAuChoixImpossible, [&] {
        const uint32_t n = creer(FNumeroMatiere2, TypeGenreApport::ApportCursus, FNumeroCursus1, TypeNatureApport::NA_AuChoix);
        Verifier(BaseXiOV()->XiMatiereCursus()->Existe(n), M::ProblemeReferencementMatiereCursus);
    });
    DoublonRefuse([&] { (void)creer(FNumeroMatiere2, TypeGenreApport::ApportCursus, FNumeroCursus1, TypeNatureApport::NA_AuChoix); });
}

void TTestServiceMatiereCursus::TesterDupliquerLesMatieresDeLElementDuGenre()
{
    GardeFixe(M::ProblemeALaDuplication, [&] {
        // The source cursus gets one link and that link one contribution, so the copy is expected
        // to give exactly one of each on the second cursus. This count holds because
        // FNumeroCursus2 is new and no test step has put a subject on it.
        const uint32_t matiereCursus = CreerMatiereCursus(TypeGenreApport::ApportCursus, FNumeroCursus1, 0);
        const uint32_t apport = CreerApportCursus(0, matiereCursus);
        ServiceMatiereCursus(BaseXiOV())->DupliquerLesMatieresDeLElementDuGenre(FNumeroCursus1, TypeGenreApport::ApportCursus, FNumeroCursus2);
        const std::vector<uint32_t> copies =
            BaseXiOV()->XiMatiereCursus()->NumerosArticlesDElementNumeroEtGenre(FNumeroCursus2, TypeGenreApport::ApportCursus);
        // Checked before copies.front() is used below, because front() on an empty vector is
        // undefined behaviour. The same holds for apports.
        Verifier(copies.size() == 1, M::MatiereCursusNonDupliquee);
        const std::vector<uint32_t> apports = BaseXiOV()->XiApportCursus()->NumerosArticlesDeMatiereCursusNumero(copies.front());
        Verifier(apports.size() == 1, M::ProblemeALaDuplication);
        const TypeApportCursus original = Relu(BaseXiOV()->XiApportCursus(), apport, M::ProblemeALaDuplication);
        const TypeApportCursus copie = Relu(BaseXiOV()->XiApportCursus(), apports.front(), M::ProblemeALaDuplication);
        // Only the type and the quota are compared: the copy is a record of its own, attached to
        // the copied link, so its number and its link differ from the original's.
        Verifier(original.NumeroType == copie.NumeroType && original.QuotiteMatiere == copie.QuotiteMatiere,
                 M::ProblemeALaDuplication);
    });
}

void TTestServiceMatiereCursus::TesterModifier()
{
    Garde(M::GardeModification, [&] {
        const uint32_t matiereCursus = CreerMatiereCursus(TypeGenreApport::ApportCursus, FNumeroCursus1, 0);
        ServiceMatiereCursus(BaseXiOV())->ModifierNatureEtECTS(matiereCursus, TypeNatureApport::NA_Obligatoire, 10.0);
        const TypeMatiereCursus lu = Relu(BaseXiOV()->XiMatiereCursus(), matiereCursus, M::ModificationImpossible);
        // Comparing ECTS with == is sound here because 10.0, like the 60.0 used further down, has
        // an exact binary floating-point value and comes back without rounding.
        Verifier(lu.Nature == TypeNatureApport::NA_Obligatoire && lu.ECTS == 10.0, M::ModificationImpossible);
    });
}

void TTestServiceMatiereCursus::TesterModifierQuotite()
{
    Garde(M::GardeModification, [&] {
        const uint32_t matiereCursus = CreerMatiereCursus(TypeGenreApport::ApportCursus, FNumeroCursus1, 0);
        const uint32_t typologie = CreerTypologieCours();
        uint32_t apport = 0;
        // The quota is not a field of the link: the service hands back in apport the number of the
        // contribution that carries it, and that record must show both the typology and the quota
        // of 10.
        ServiceMatiereCursus(BaseXiOV())->ModifierQuotite(matiereCursus, typologie, 10, apport);
        const TypeApportCursus lu = Relu(BaseXiOV()->XiApportCursus(), apport, M::ModificationImpossible);
        Verifier(lu.NumeroType == typologie && lu.QuotiteMatiere == 10, M::ModificationImpossible);
    });
}

void TTestServiceMatiereCursus::TesterModifierECTS()
{
    Garde(M::GardeModification, [&] {
        const uint32_t matiereCursus = CreerMatiereCursus(TypeGenreApport::ApportCursus, FNumeroCursus1, 0);
        (void)ServiceMatiereCursus(BaseXiOV())->ModifierECTSPourTableau({matiereCursus}, 60.0, ContinuerMatiereCursus);
        Verifier(Relu(BaseXiOV()->XiMatiereCursus(), matiereCursus, M::ModificationImpossible).ECTS == 60.0, M::ModificationImpossible);
    });
}

void TTestServiceMatiereCursus::TesterModifierLibelle()
{
    Garde(M::GardeModification, [&] {
        uint32_t n = 0;
        // Puts the label into use on a subject of the cursus before it is renamed, with the same
        // genre as the one given to ModifierTableauLibelles. The link's number n is not needed
        // afterwards, since the check bears on the label.
        ServiceMatiereCursus(BaseXiOV())
            ->CreerPourLElementDuGenre(FNumeroMatiere1, TypeGenreApport::ApportCursus, FNumeroCursus1, TypeNatureApport::NA_AuChoix,
                                       0, FNumeroLibelleMatiereCursus1, n);
        const QString libelle = Mot(255);
        (void)ServiceMatiereCursus(BaseXiOV())
            ->ModifierTableauLibelles({FNumeroLibelleMatiereCursus1}, libelle, TypeGenreApport::ApportCursus, ContinuerMatiereCursus);
        Verifier(Relu(BaseXiOV()->XiLibelleMatiereCursus(), FNumeroLibelleMatiereCursus1, M::ModificationImpossible).Libelle == libelle,
                 M::ModificationImpossible);
    });
}

void TTestServiceMatiereCursus::TesterModifierECTSLibelle()
{
    Garde(M::GardeModification, [&] {
        (void)ServiceMatiereCursus(BaseXiOV())->ModifierECTSPourTableauLibelles({FNumeroLibelleMatiereCursus1}, 10.0, ContinuerMatiereCursus);
        // The ECTS value is read from the label's own record, not from a link: this test attaches
        // the label to no subject.
        Verifier(Relu(BaseXiOV()->XiLibelleMatiereCursus(), FNumeroLibelleMatiereCursus1, M::ModificationImpossible).ECTS == 10.0,
                 M::ModificationImpossible);
    });
}

void TTestServiceMatiereCursus::TesterSupprimer()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t matiereCursus = CreerMatiereCursus(TypeGenreApport::ApportCursus, FNumeroCursus1, 0);
        const uint32_t apport = CreerApportCursus(0, matiereCursus);
        // Only the link is named in the call, yet its contribution must disappear too. Its number
        // was kept beforehand because it could no longer be found through the deleted link.
        ServiceMatiereCursus(BaseXiOV())->Supprimer(matiereCursus);
        Verifier(!BaseXiOV()->XiMatiereCursus()->Existe(matiereCursus), M::MatiereCursusNonSupprimee);
        Verifier(!BaseXiOV()->XiApportCursus()->Existe(apport), M::ApportCursusNonSupprime);
    });
}

void TTestServiceMatiereCursus::TesterEnleverApportCursus()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t apport = CreerApportCursus(0, CreerMatiereCursus(TypeGenreApport::ApportCursus, FNumeroCursus1, 0));
        // Here the contribution is removed by its own number, whereas the next two tests reach it
        // through the element it belongs to.
        ServiceMatiereCursus(BaseXiOV())->EnleverApportCursus(apport);
        Verifier(!BaseXiOV()->XiApportCursus()->Existe(apport), M::ApportCursusNonSupprime);
    });
}

void TTestServiceMatiereCursus::TesterSupprimerApportsDeLElementDuGenre()
{
    Garde(M::GardeSuppression, [&] {
        const uint32_t apport = CreerApportCursus(0, CreerMatiereCursus(TypeGenreApport::ApportCursus, FNumeroCursus1, 0));
        // The genre comes before the element number here, while
        // SupprimerApportDeLElementDuGenreEtMatiere and DupliquerLesMatieresDeLElementDuGenre take
        // the number first.
        ServiceMatiereCursus(BaseXiOV())->SupprimerApportsDeLElementDuGenre(TypeGenreApport::ApportCursus, FNumeroCursus1, ContinuerMatiereCursus);
        Verifier(!BaseXiOV()->XiApportCursus()->Existe(apport), M::ApportCursusNonSupprime);
    });
}

void TTestServiceMatiereCursus::TesterSupprimerApportDeLElementDuGenreEtMatiere()
{
    Garde(M::GardeSuppression, [&] {
        // The link is made with FNumeroMatiere1, not with the 0 other tests pass, because the
        // service has to find the contribution by its subject as well as by its cursus.
        const uint32_t apport =
            CreerApportCursus(0, CreerMatiereCursus(TypeGenreApport::ApportCursus, FNumeroCursus1, FNumeroMatiere1));
        ServiceMatiereCursus(BaseXiOV())->SupprimerApportDeLElementDuGenreEtMatiere(FNumeroCursus1, TypeGenreApport::ApportCursus, FNumeroMatiere1);
        Verifier(!BaseXiOV()->XiApportCursus()->Existe(apport), M::ApportCursusNonSupprime);
    });
}

} // namespace orv

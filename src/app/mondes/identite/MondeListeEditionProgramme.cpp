/*
 * Reads and edits seven reference lists of persons (places, countries, admission modes and the
 * like) by turning the list's kind into the matching table, index, service or query. Reading walks
 * a table's index directly, while changes go through the base's services, whose exceptions or
 * missing answers become a status the list can show. The texts of an entry keep the same column
 * order in Entrees, Creer and Renommer, so a change of columns touches all three. EstSupprimable
 * answers whether an entry may go, and Supprimer then deletes without asking it again.
 */
#include "app/mondes/identite/MondeListeEditionProgramme.h"

#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesReferentiels.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Profession.h"
#include "domain/referentiel/Province.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutException.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesLieu.h"
#include "timetable/requetes/RequetesPays.h"
#include "timetable/requetes/RequetesProvince.h"
#include "timetable/tables/Situation.h"

namespace orv {

namespace {

using G = TypeGenreListeEdition;

// The entries of a table along its order index, each with its texts.
template <class T, class F>
std::vector<TypeEntreeEdition> EntreesTable(const TXiClientServeur<T>* ATable, TIndexComparaison<T>* AIndex, F&& ATextes)
{
    // A base without this table or its index gives an empty list instead of an error.
    std::vector<TypeEntreeEdition> entrees;
    if (!ATable || !AIndex)
        return entrees;
    // The order of the result is the index's, and a number whose article can't be read is skipped.
    // With an index giving 4, 2, 7 and no article 2, the list shows 4 then 7. The article is
    // declared inside the loop so that nothing of one entry carries over to the next.
    for (uint32_t n : AIndex->NumerosArticles())
        if (T article; ATable->TryGet(n, article))
            entrees.push_back({n, ATextes(article)});
    return entrees;
}

// The wrappers' call: success, or the service's reason of a refusal (MsgEchecSansRaison() when
// it gave none, which the list tells as a name already in it).
template <class I, class F>
TStatut AppelerAvecRaison(TBaseXiOV& ABase, F&& AAppel)
{
    // The service is looked up inside the try as well, so an exception from the lookup is told
    // like a refusal by the call itself and doesn't reach the screen.
    try {
        AAppel(*enveloppes::ServiceDe<I>(ABase));
        return TStatut::Succes();
    } catch (const Exception& e) {
        // An exception without text would leave the user with an empty box, so it gets the agreed
        // message for a missing reason.
        return TStatut::Echec(e.Message().isEmpty() ? MsgEchecSansRaison() : e.Message());
    } catch (...) {
    }
    // Reached when something other than an Exception was thrown: there is no text to read from it,
    // so the same message is used.
    return TStatut::Echec(MsgEchecSansRaison());
}

// The table names by which the creation wrapper and RendreCourant designate the list's table. They
// are plain text that the language can't check against the tables, so renaming a table means
// changing its string here too.
QString NomTable(G AGenre)
{
    switch (AGenre) {
    case G::EditionLieuNaissance: return QStringLiteral("TXiLieu");
    case G::EditionNationalite: return QStringLiteral("TXiPays");
    case G::EditionModaliteAdmission: return QStringLiteral("TXiModaliteAdmission");
    case G::EditionProvince: return QStringLiteral("TXiProvince");
    case G::EditionLienParente: return QStringLiteral("TXiLienParente");
    case G::EditionProfession: return QStringLiteral("TXiProfession");
    case G::EditionSituation: return QStringLiteral("TXiSituation");
    }
    // Reached for a value outside the enumeration's cases; the caller then gets an empty name.
    return {};
}

} // namespace

TMondeListeEditionProgramme::TMondeListeEditionProgramme(TBaseXiOV& ABase) : THoteEcranProgramme(ABase), FBase(ABase) {}

std::vector<TypeEntreeEdition> TMondeListeEditionProgramme::Entrees(TypeGenreListeEdition AGenre)
{
    // In each case the table is tested before its index is taken, because reading the index member
    // through a null table would be undefined behaviour; EntreesTable then handles the null pair.
    // The lambda sets the columns of the row, and the index sets the order.
    switch (AGenre) {
    case G::EditionLieuNaissance:
        return EntreesTable(FBase.XiLieu(), FBase.XiLieu() ? FBase.XiLieu()->FIndexParLibelle : nullptr,
                            [](const TypeLieu& l) { return QStringList{l.Libelle}; });
    case G::EditionNationalite:
        // The one list with three columns: code, name, nationality. Creer reads its texts at these
        // positions and Renommer takes its column number from them. The rows are sorted by name,
        // although the code is shown first.
        return EntreesTable(FBase.XiPays(), FBase.XiPays() ? FBase.XiPays()->FIndexParNom : nullptr,
                            [](const TypePays& p) { return QStringList{p.Code, p.Nom, p.Nationalite}; });
    case G::EditionModaliteAdmission:
        return EntreesTable(FBase.XiModaliteAdmission(),
                            FBase.XiModaliteAdmission() ? FBase.XiModaliteAdmission()->FIndexParLibelle : nullptr,
                            [](const TypeModaliteAdmission& m) { return QStringList{m.Libelle.EnChaine()}; });
    case G::EditionProvince:
        return EntreesTable(FBase.XiProvince(), FBase.XiProvince() ? FBase.XiProvince()->FIndexParNom : nullptr,
                            [](const TypeProvince& p) { return QStringList{p.Nom}; });
    case G::EditionLienParente:
        return EntreesTable(FBase.XiLienParente(), FBase.XiLienParente() ? FBase.XiLienParente()->FIndexParLibelle : nullptr,
                            [](const TypeLienParente& l) { return QStringList{l.Libelle}; });
    case G::EditionProfession:
        return EntreesTable(FBase.XiProfession(), FBase.XiProfession() ? FBase.XiProfession()->FIndexParLibelle : nullptr,
                            [](const TypeProfession& p) { return QStringList{p.Libelle}; });
    case G::EditionSituation:
        return EntreesTable(FBase.XiSituation(), FBase.XiSituation() ? FBase.XiSituation()->IndexParLibelle() : nullptr,
                            [](const TypeSituation& s) { return QStringList{s.Libelle}; });
    }
    return {};
}

TStatutOu<uint32_t> TMondeListeEditionProgramme::Creer(TypeGenreListeEdition AGenre, const QStringList& ATextes)
{
    // QStringList::value gives an empty string beyond the end of the list, so a row with too few
    // texts reaches the service with empty ones rather than failing here.
    const QString texte = ATextes.value(0);
    // Zero stands for no entry: a service that returns without setting the number is recognised by
    // it below. A kind outside the cases also leaves it at zero and so ends as a failure.
    uint32_t numero = 0;
    TStatut ok;
    switch (AGenre) {
    case G::EditionLieuNaissance:
        ok = enveloppes::Creer<IServiceLieu>(FBase, QString(), numero,
                                             [&](IServiceLieu& s, uint32_t& n) { s.Creer(texte, 0, n); });
        break;
    case G::EditionNationalite:
        // The service wants name, nationality, code, while the row holds code, name, nationality.
        // A row of "FR", "France", "Française" is therefore passed as "France", "Française", "FR";
        // keeping the row's order would store the texts in the wrong fields without any error, as
        // all three are strings.
        ok = enveloppes::Creer<IServicePays>(FBase, NomTable(AGenre), numero, [&](IServicePays& s, uint32_t& n) {
            s.Creer(ATextes.value(1), ATextes.value(2), texte, n);
        });
        break;
    case G::EditionModaliteAdmission:
        ok = enveloppes::Creer<IServiceModaliteAdmission>(FBase, NomTable(AGenre), numero,
                                                          [&](IServiceModaliteAdmission& s, uint32_t& n) { s.Creer(texte, n); });
        break;
    case G::EditionProvince:
        ok = enveloppes::Creer<IServiceProvince>(FBase, NomTable(AGenre), numero,
                                                 [&](IServiceProvince& s, uint32_t& n) { s.Creer(texte, n); });
        break;
    case G::EditionLienParente:
        ok = enveloppes::Creer<IServiceLienParente>(FBase, NomTable(AGenre), numero,
                                                    [&](IServiceLienParente& s, uint32_t& n) { s.Creer(texte, n); });
        break;
    case G::EditionProfession:
        ok = enveloppes::Creer<IServiceProfession>(FBase, NomTable(AGenre), numero,
                                                   [&](IServiceProfession& s, uint32_t& n) { s.Creer(texte, n); });
        break;
    case G::EditionSituation:
        ok = enveloppes::Creer<IServiceSituation>(FBase, NomTable(AGenre), numero,
                                                  [&](IServiceSituation& s, uint32_t& n) { s.Creer(texte, n); });
        break;
    }
    // A refusal is passed on with its own reason before the number is looked at, since a failed
    // creation may leave it at zero too and would then lose that reason.
    if (!ok)
        return ok;
    // A service that gave no number gave no reason either: the list says the name is taken.
    if (numero == 0)
        return TStatutOu<uint32_t>::Echec(MsgEchecSansRaison());
    return numero;
}

TStatut TMondeListeEditionProgramme::Renommer(TypeGenreListeEdition AGenre, uint32_t ANumero, int AColonne,
                                              const QString& ATexte)
{
    // The changes go through AppelerAvecRaison so that the text of a service's refusal reaches the
    // user. The column matters for countries alone; the other lists have a single text and ignore
    // it.
    switch (AGenre) {
    case G::EditionLieuNaissance:
        return AppelerAvecRaison<IServiceLieu>(FBase, [&](IServiceLieu& s) { s.ModifierLibelle(ANumero, ATexte); });
    case G::EditionNationalite:
        return AppelerAvecRaison<IServicePays>(FBase, [&](IServicePays& s) {
            // The columns are those of Entrees: renaming country 12 in column 1 to "Italie" calls
            // ModifierNom(12, "Italie"). A column other than 0 or 1 is taken as the nationality.
            if (AColonne == 0)
                s.ModifierCode(ANumero, ATexte);
            else if (AColonne == 1)
                s.ModifierNom(ANumero, ATexte);
            else
                s.ModifierNationalite(ANumero, ATexte);
        });
    case G::EditionModaliteAdmission:
        return AppelerAvecRaison<IServiceModaliteAdmission>(
            FBase, [&](IServiceModaliteAdmission& s) { s.ModifierLibelle(ANumero, ATexte); });
    case G::EditionProvince:
        return AppelerAvecRaison<IServiceProvince>(FBase, [&](IServiceProvince& s) { s.Modifier(ANumero, ATexte); });
    case G::EditionLienParente:
        return AppelerAvecRaison<IServiceLienParente>(FBase,
                                                      [&](IServiceLienParente& s) { s.ModifierLibelle(ANumero, ATexte); });
    case G::EditionProfession:
        return AppelerAvecRaison<IServiceProfession>(FBase,
                                                     [&](IServiceProfession& s) { s.ModifierLibelle(ANumero, ATexte); });
    case G::EditionSituation:
        return AppelerAvecRaison<IServiceSituation>(FBase,
                                                    [&](IServiceSituation& s) { s.ModifierLibelle(ANumero, ATexte); });
    }
    return TStatut::Echec(MsgEchecSansRaison());
}

// Tells whether an entry may be deleted, from the tables that can point to it. Supprimer goes
// straight to the service, so the check belongs to its caller.
bool TMondeListeEditionProgramme::EstSupprimable(TypeGenreListeEdition AGenre, uint32_t ANumero)
{
    switch (AGenre) {
    case G::EditionLieuNaissance:
        return TRequetesLieu(FBase.XiRessource(), FBase.XiResponsable(), FBase.XiEleve()).EstSupprimable(ANumero);
    case G::EditionNationalite:
        // Places are passed along with the persons' tables here, unlike for places and provinces,
        // because a country can also be used by a place.
        return TRequetesPays(FBase.XiRessource(), FBase.XiResponsable(), FBase.XiEleve(), FBase.XiLieu())
            .EstSupprimable(ANumero);
    case G::EditionProvince:
        return TRequetesProvince(FBase.XiRessource(), FBase.XiResponsable(), FBase.XiEleve()).EstSupprimable(ANumero);
    case G::EditionModaliteAdmission:
        // The table itself knows whether the entry is referenced. Without the table the answer is
        // no, so nothing is offered for deletion.
        return FBase.XiModaliteAdmission() && !FBase.XiModaliteAdmission()->ArticleEstReference(ANumero);
    case G::EditionLienParente:
    case G::EditionProfession:
    case G::EditionSituation:
        // Their services give the persons that use them the empty entry first.
        return true;
    }
    // An unknown kind is refused, the cautious answer for a deletion.
    return false;
}

namespace {

// The deletion through the list's service.
TStatut SupprimerParService(TBaseXiOV& ABase, TypeGenreListeEdition AGenre, uint32_t ANumero)
{
    // Two shapes of service call meet here. The first four services delete one number; the last
    // three delete an array, so the single number is wrapped in an array of one.
    switch (AGenre) {
    case G::EditionLieuNaissance:
        return enveloppes::Modifier<IServiceLieu>(ABase, [&](IServiceLieu& s) { s.Supprimer(ANumero); });
    case G::EditionNationalite:
        return enveloppes::Modifier<IServicePays>(ABase, [&](IServicePays& s) { s.Supprimer(ANumero); });
    case G::EditionModaliteAdmission:
        return enveloppes::Modifier<IServiceModaliteAdmission>(ABase, [&](IServiceModaliteAdmission& s) { s.Supprimer(ANumero); });
    case G::EditionProvince:
        return enveloppes::Modifier<IServiceProvince>(ABase, [&](IServiceProvince& s) { s.Supprimer(ANumero); });
    case G::EditionLienParente:
        // The number is given twice, to the wrapper and to the service inside the lambda, and both
        // must name the same entry. The option comes from the wrapper and has to be handed on to
        // the service unchanged, and the lambda returns the service's answer to the wrapper.
        return enveloppes::Tableau<IServiceLienParente>(ABase, {ANumero}, [&](IServiceLienParente& s, TypeOptionOperationTableau o) {
            return s.SupprimerTableau({ANumero}, o);
        });
    case G::EditionProfession:
        return enveloppes::Tableau<IServiceProfession>(ABase, {ANumero}, [&](IServiceProfession& s, TypeOptionOperationTableau o) {
            return s.SupprimerTableau({ANumero}, o);
        });
    case G::EditionSituation:
        return enveloppes::Tableau<IServiceSituation>(ABase, {ANumero}, [&](IServiceSituation& s, TypeOptionOperationTableau o) {
            return s.SupprimerTableau({ANumero}, o);
        });
    }
    return TStatut::Echec(MsgEchecSansRaison());
}

} // namespace

TStatut TMondeListeEditionProgramme::Supprimer(TypeGenreListeEdition AGenre, uint32_t ANumero)
{
    return SupprimerParService(FBase, AGenre, ANumero);
}

void TMondeListeEditionProgramme::RendreCourant(TypeGenreListeEdition AGenre, uint32_t ANumero)
{
    // Only the current row of the table follows the list: an entry deleted meanwhile leaves the
    // previous one current, which the list's next refresh shows; there is nothing to tell.
    (void)enveloppes::RendreCourant(FBase, NomTable(AGenre), ANumero);
}

bool TMondeListeEditionProgramme::Confirmer(const QString& AQuestion)
{
    // An answer other than mrYes counts as a refusal, so a box closed without a choice doesn't
    // confirm when it returns another value.
    return DemanderConfirmation(AQuestion) == mrYes;
}

} // namespace orv

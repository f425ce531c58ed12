/*
 * Turns each call of a resource service into one description and passes it to a single routine. An
 * operation gives Appel its name and its input arguments, which the TexteAppel overloads write as
 * texts, then adds with Sortie the addresses of its out values. Recevoir gets the whole and may
 * write through those addresses; its result goes back to the caller, or is dropped where the
 * operation returns nothing. The description points at the caller's variables, so it may be used
 * only until the operation returns. Out values never show in the text.
 */
#pragma once
// Test doubles of the services: a call received is described by its operation's name, its
// arguments as texts ("ModifierNom(5,\"Dupont\")") and where its out values go, so that one
// routine can answer every operation of a service.
//
// TServiceRessourceEssaiSur<Base> is the base of every resource service of the tests: each
// operation of IServiceRessource hands its call to Recevoir, which by default records the call in
// AppelsNonServis and refuses it (EInvalidOperation), so that a call no test expected shows. A
// fake derives from it over the base class of its choice and overrides the operations it serves,
// or Recevoir to serve them all.
//
//   class TMonService : public TServiceRessourceEssaiSur<TObjetInterfacable>
//   {
//       void ModifierNom(uint32_t n, const QString& nom) override { ... }
//   };

#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServiceRessource.h"
#include "platform/rtl/Exception.h"
#include "values/temps/Domaine.h"

#include <QStringList>

#include <type_traits>
#include <vector>

namespace orv {

namespace test {

// The quotes tell a text from a number, "5" from 5, and leave an empty text visible as "". The
// content is copied as it is, with nothing escaped.
inline QString TexteAppel(const QString& A)
{
    return QLatin1Char('"') + A + QLatin1Char('"');
}
// Unsigned numbers are the one kind written bare, as the resource numbers, counts and places of
// most operations are. The other scalar overloads add a letter or write a word, so that an
// argument passed with another type changes the text and a comparison notices it.
inline QString TexteAppel(uint32_t A)
{
    return QString::number(A);
}
// The sign follows the letter: -3 gives "i-3".
inline QString TexteAppel(int32_t A)
{
    return QStringLiteral("i") + QString::number(A);
}
// QString::number receives the byte promoted to int, so 1 gives "g1" and not the character of code
// 1.
inline QString TexteAppel(uint8_t A)
{
    return QStringLiteral("g") + QString::number(A);
}
// Texts must come in as QString. A bare character pointer converts to bool by a standard
// conversion, which C++ prefers to building a QString, and would be written "vrai".
inline QString TexteAppel(bool A)
{
    return A ? QStringLiteral("vrai") : QStringLiteral("faux");
}
// The raw value is written, not a calendar date, so an expected text has to be built from the same
// value.
inline QString TexteAppel(TDateTime A)
{
    return QStringLiteral("d") + QString::number(A.Valeur());
}
// As an ordinary function it is preferred to the templates below when both fit equally well.
// Without it the option would fall to one of them and lose its "o".
inline QString TexteAppel(TypeOptionOperationTableau A)
{
    return QStringLiteral("o") + QString::number(int(A));
}
// The numbers keep the order of the array, and duplicates stay: 3, 1, 3 gives "[3,1,3]". An empty
// array gives "[]". Two arrays with the same numbers in another order therefore give different
// texts.
inline QString TexteAppel(const TTableauNumeros& A)
{
    QStringList l;
    for (uint32_t n : A)
        l << QString::number(n);
    return QLatin1Char('[') + l.join(QLatin1Char(',')) + QLatin1Char(']');
}
// A week set as the list of its weeks: "s{1,2,3}".
inline QString TexteAppel(const TypeDomaine& A)
{
    QStringList l;
    for (uint32_t n : A.EnTableau())
        l << QString::number(n);
    return QStringLiteral("s{") + l.join(QLatin1Char(',')) + QLatin1Char('}');
}
// The record's fields are left out: two calls with different resources give the same text. A test
// that cares about the content has to override the operation itself.
inline QString TexteAppel(const TypeRessource&)
{
    return QStringLiteral("ressource");
}
// A week set per article: "[s{1},s{2,3}]".
inline QString TexteAppel(const std::vector<TypeDomaine>& A)
{
    QStringList l;
    for (const TypeDomaine& d : A)
        l << TexteAppel(d);
    return QLatin1Char('[') + l.join(QLatin1Char(',')) + QLatin1Char(']');
}
// A set of enumeration values (a byte array Octets), by its first byte: "e2" for the set of the
// second value alone.
template <class T>
    requires requires(const T& t) { t.Octets[0]; }
// The bytes after the first are not written, so two sets that differ only there give the same
// text. The class template below excludes the types accepted here, which keeps a call with such a
// set from being ambiguous.
QString TexteAppel(const T& A)
{
    return QStringLiteral("e") + QString::number(A.Octets[0]);
}
// Any other record: "{…}".
template <class T>
    requires(std::is_class_v<T> && !requires(const T& t) { t.Octets[0]; })
QString TexteAppel(const T&)
{
    return QStringLiteral("{…}");
}
// Any other enumeration by its ordinal: "e2".
template <class E>
requires std::is_enum_v<E> QString TexteAppel(E A)
{
    // Shares its prefix with the sets above: an enumeration of ordinal 2 and a set whose first
    // byte is 2 both give "e2". The cast is needed because a scoped enumeration does not convert
    // to a number by itself.
    return QStringLiteral("e") + QString::number(static_cast<int>(A));
}

// One call received by a test service.
struct TAppelEssai
{
    // The bare name without arguments, as the operation passed it to Appel; a Recevoir that serves
    // several operations can choose by it. Several names shorten or vary their words, so they have
    // to be compared exactly.
    QString Operation;
    // Input arguments alone, already as texts. Their values cannot be had back from here, except
    // for the array that Tableau points at.
    QStringList Arguments;
    // The first array of numbers given (the articles of an operation on an array), if any.
    const TTableauNumeros* Tableau = nullptr;
    // Where the call's out values go, in the order of the operation's parameters.
    std::vector<uint32_t*> Numeros;
    // Separate from Numeros, so an array does not shift the rank of the plain numbers. Both
    // vectors are empty for an operation without such an out value, and a Recevoir must know the
    // operation before it takes an element.
    std::vector<TTableauNumeros*> Tableaux;
    // Null unless the operation registered such a result, so it has to be tested or the operation
    // checked before writing through it.
    TypeResultatModificationDisponibilite* ResultatDisponibilite = nullptr;

    // Callable on a temporary only, and returns that same temporary, so that several calls can be
    // chained. The chain has to be consumed within the same full expression, as the operations do
    // by passing it straight to Recevoir; a reference kept beyond it would dangle. The order of
    // the calls sets the ranks in Numeros.
    TAppelEssai&& Sortie(uint32_t& ANumero) &&
    {
        // The address of the caller's own variable is kept and nothing is written here. The
        // variable keeps its value until a Recevoir assigns through the pointer.
        Numeros.push_back(&ANumero);
        return std::move(*this);
    }
    TAppelEssai&& Sortie(TTableauNumeros& ATableau) &&
    {
        Tableaux.push_back(&ATableau);
        return std::move(*this);
    }
    // There is one slot, not a list: a second call on the same description would replace the first
    // address.
    TAppelEssai&& Sortie(TypeResultatModificationDisponibilite& AResultat) &&
    {
        ResultatDisponibilite = &AResultat;
        return std::move(*this);
    }
    // "Operation(argument,argument…)".
    QString Texte() const { return Operation + QLatin1Char('(') + Arguments.join(QLatin1Char(',')) + QLatin1Char(')'); }
};

// An overload of TexteAppel added for a type from another namespace must be declared above this
// template. Below it, the overload would not be found when the template is instantiated, and the
// argument would silently take one of the general forms, such as "{…}". The arguments are taken by
// reference so that Tableau can point at the caller's array rather than at a copy.
template <class... A>
TAppelEssai Appel(const char* AOperation, const A&... AArguments)
{
    TAppelEssai a;
    a.Operation = QString::fromLatin1(AOperation);
    // The fold appends from left to right, so the texts keep the order of the arguments. With no
    // argument the list stays empty and Texte gives the name followed by "()".
    if constexpr (sizeof...(A) > 0) {
        (a.Arguments << ... << TexteAppel(AArguments));
        // Picks out the arguments whose exact type is TTableauNumeros; the others compile to
        // nothing. The test on a.Tableau keeps the first array when several are given: with [3,4]
        // then [7], Tableau points at [3,4], and [7] can be seen only in Arguments.
        const auto noterTableau = [&a](const auto& AArgument) {
            if constexpr (std::is_same_v<std::decay_t<decltype(AArgument)>, TTableauNumeros>)
                if (!a.Tableau)
                    a.Tableau = &AArgument;
        };
        (noterTableau(AArguments), ...);
    }
    // The returned description still points into the arguments, which must outlive it.
    return a;
}

} // namespace test

// The constructors of TBase are inherited, so a fake is built like the base it chose. An operation
// that a fake overrides no longer reaches Recevoir, unless the override calls it, and leaves no
// trace in AppelsNonServis. Virtual inheritance leaves a single IServiceRessource in an object
// that gets it virtually by several ways.
template <class TBase = TObjetInterfacable>
class TServiceRessourceEssaiSur : public TBase, public virtual IServiceRessource
{
public:
    using TBase::TBase;
    ORV_INTERFACES(TBase, IServiceRessource)

    // The calls refused by the default Recevoir, as texts.
    QStringList AppelsNonServis;

    // The text mixes the prefixes by declared type: the kind is a byte, the head count unsigned
    // and the yearly amount signed. A call may read
    // CreerRessource(g1,"A","B","",0,faux,30,faux,i0). The created number is Numeros[0].
    void CreerRessource(uint8_t AGenreRessource, const QString& ACode, const QString& ANom, const QString& APrenom,
                        uint32_t ANumeroPartition, bool ACreerRelationsTDs, uint32_t AEffectif, bool AEstArticleVide,
                        int32_t AApportAnnuel, uint32_t& ANumeroCree) override
    {
        (void)Recevoir(test::Appel("CreerRessource", AGenreRessource, ACode, ANom, APrenom, ANumeroPartition,
                                           ACreerRelationsTDs, AEffectif, AEstArticleVide, AApportAnnuel)
                           .Sortie(ANumeroCree));
    }
    void Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) override
    {
        (void)Recevoir(test::Appel("Dupliquer", ANumeroRessource, ANumeroPartition).Sortie(ANumeroCree));
    }
    // Here Tableau is the array of partitions, an input, whereas the array to fill is Tableaux[0].
    // The size limit is signed and shows with an "i", unlike ANombreACreer, which is written bare.
    IPtr<IResultat> CreationAutomatiqueTDOptions(bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition,
                                                 bool AHorsDecomptesHoraires, const QString& AModeLeCode, const QString& AModeLeNom,
                                                 uint32_t ANombreACreer, const TTableauNumeros& ATableauPartitions,
                                                 bool ACreerTD, int32_t ATailleMaxDiplEtPart,
                                                 TypeOptionOperationTableau AOption,
                                                 TTableauNumeros& ATableauResultat) override
    {
        return Recevoir(test::Appel("CreationAutomatiqueTDOptions", AAvecCodePromo, AAvecNomPromo,
                                            AAvecNomPartition, AHorsDecomptesHoraires, AModeLeCode, AModeLeNom,
                                            ANombreACreer, ATableauPartitions, ACreerTD, ATailleMaxDiplEtPart, AOption)
                            .Sortie(ATableauResultat));
    }
    // The out value comes before AObligatoire among the parameters but is left out of the text,
    // which reads CreerRelationRessources(3,4,vrai).
    void CreerRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, uint32_t& ANumeroCree,
                                 bool AObligatoire) override
    {
        (void)Recevoir(
            test::Appel("CreerRelationRessources", ANumeroRessource1, ANumeroRessource2, AObligatoire)
                .Sortie(ANumeroCree));
    }
    // Same text form as CreerRelationRessources although the parameters end in another order; the
    // operation's name is what tells the two apart.
    void AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AObligatoire,
                     uint32_t& ANumeroCree) override
    {
        (void)Recevoir(
            test::Appel("AjouterLien", ANumeroRessource1, ANumeroRessource2, AObligatoire).Sortie(ANumeroCree));
    }
    // Numeros[0] receives a count here, not the number of a created article. The returned result
    // is separate from it, so a fake may have to supply both.
    IPtr<IResultat> AjouterLiensAvecTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroRessource,
                                            uint32_t& ANbLiensCrees, bool AObligatoire,
                                            TypeOptionOperationTableau AOption) override
    {
        return Recevoir(
            test::Appel("AjouterLiensAvecTableau", ATableauRessources, ANumeroRessource, AObligatoire, AOption)
                .Sortie(ANbLiensCrees));
    }
    // The number to give back sits in Numeros[0], and the text stops at APourCreation:
    // AjouterLibelleClasse(5,"A",vrai).
    void AjouterLibelleClasse(uint32_t ANumeroRessource, const QString& ALibelle, bool APourCreation,
                              uint32_t& ANumeroCree) override
    {
        (void)Recevoir(
            test::Appel("AjouterLibelleClasse", ANumeroRessource, ALibelle, APourCreation).Sortie(ANumeroCree));
    }
    // The last parameter follows the out value but is still an input, and so is part of the text:
    // AjouterMatiere(5,12,g1,0).
    void AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint8_t AGenreRessource,
                        uint32_t& ANumeroRelationCreee, uint32_t ANumeroMatierePerso) override
    {
        (void)Recevoir(test::Appel("AjouterMatiere", ANumeroRessource, ANumeroMatiere, AGenreRessource,
                                           ANumeroMatierePerso)
                           .Sortie(ANumeroRelationCreee));
    }
    // Unlike AjouterMatiere it has no out value: Numeros is empty, and the outcome goes through
    // the returned result alone.
    IPtr<IResultat> AjouterMatiereAuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroMatiere,
                                            uint8_t AGenreRessource, uint32_t ANumeroMatierePerso,
                                            TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("AjouterMatiereAuTableau", ATableauRessources, ANumeroMatiere,
                                            AGenreRessource, ANumeroMatierePerso, AOption));
    }
    // Three arrays are given and Tableau keeps the first, the resources. The groups and the users
    // can be read only as texts, in Arguments[1] and Arguments[2].
    IPtr<IResultat> AjouterProtectionsAuTableau(const TTableauNumeros& ATableauRessources,
                                                const TTableauNumeros& ATableauGroupes,
                                                const TTableauNumeros& ATableauUsers,
                                                TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("AjouterProtectionsAuTableau", ATableauRessources, ATableauGroupes,
                                            ATableauUsers, AOption));
    }
    // ARessource is a modifiable reference, yet it is not registered with Sortie and its text is a
    // fixed word. A Recevoir can neither read nor change the record, so a fake that needs it has
    // to override this operation.
    void Modifier(uint32_t ANumeroRessource, TypeRessource& ARessource) override
    {
        (void)Recevoir(test::Appel("Modifier", ANumeroRessource, ARessource));
    }
    void ModifierNom(uint32_t ANumeroRessource, const QString& ANom) override
    {
        (void)Recevoir(test::Appel("ModifierNom", ANumeroRessource, ANom));
    }
    // The text differs from that of ModifierNom by its name, by the array in brackets and by the
    // option at the end: ModifierNomTableau([3,4],"A",o0) for an option of value 0.
    IPtr<IResultat> ModifierNomTableau(const TTableauNumeros& ATableauRessources, const QString& ANom,
                                       TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("ModifierNomTableau", ATableauRessources, ANom, AOption));
    }
    void ModifierCode(uint32_t ANumeroRessource, const QString& ACode) override
    {
        (void)Recevoir(test::Appel("ModifierCode", ANumeroRessource, ACode));
    }
    IPtr<IResultat> ModifierCodeTableau(const TTableauNumeros& ATableauRessources, const QString& ACode,
                                        TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("ModifierCodeTableau", ATableauRessources, ACode, AOption));
    }
    void ModifierMaxHeuresJour(uint32_t ANumeroRessource, uint32_t AMaxHeuresJour) override
    {
        (void)Recevoir(test::Appel("ModifierMaxHeuresJour", ANumeroRessource, AMaxHeuresJour));
    }
    // The name passed on is abbreviated, where the operation on one resource spells it out as
    // ModifierMaxHeuresJour. The next operation differs from this one by a single letter, and its
    // arguments have the same form, so an expected text is easily mistaken.
    IPtr<IResultat> ModifierMHJDuTableau(const TTableauNumeros& ATableauRessources, uint32_t AMaxHeuresJour,
                                         TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("ModifierMHJDuTableau", ATableauRessources, AMaxHeuresJour, AOption));
    }
    IPtr<IResultat> ModifierMHHDuTableau(const TTableauNumeros& ATableauRessources, uint32_t AMaxHeuresHebdo,
                                         TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("ModifierMHHDuTableau", ATableauRessources, AMaxHeuresHebdo, AOption));
    }
    void ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, uint32_t AMaxHeuresHebdo) override
    {
        (void)Recevoir(test::Appel("ModifierMaxHeuresHebdo", ANumeroRessource, AMaxHeuresHebdo));
    }
    // The counterpart for one resource is named ModifierEffectifSaisi: the name for the array
    // cannot be deduced from the other.
    IPtr<IResultat> ModifierEffectifDuTableau(const TTableauNumeros& ATableauRessources, uint32_t AEffectif,
                                              TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("ModifierEffectifDuTableau", ATableauRessources, AEffectif, AOption));
    }
    void ModifierEffectifSaisi(uint32_t ANumeroRessource, uint32_t AEffectif) override
    {
        (void)Recevoir(test::Appel("ModifierEffectifSaisi", ANumeroRessource, AEffectif));
    }
    void ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) override
    {
        (void)Recevoir(test::Appel("ModifierPublication", ANumeroRessource, AEstPublie));
    }
    IPtr<IResultat> ModifierPublicationTableau(const TTableauNumeros& ATableauRessources, bool AEstPublie,
                                               TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("ModifierPublicationTableau", ATableauRessources, AEstPublie, AOption));
    }
    // TexteAppel has no overload of its own for TypeProtectionAcces, so the protection takes the
    // form of whichever general one accepts its type.
    void ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection,
                             uint32_t ANumeroCopieUtilisateur) override
    {
        (void)Recevoir(
            test::Appel("ModifierAccesLimite", ANumeroRessource, AProtection, ANumeroCopieUtilisateur));
    }
    // The option comes last, after the user number, so the first three arguments line up with
    // those of ModifierAccesLimite.
    IPtr<IResultat> ModifierAccesLimiteTableau(const TTableauNumeros& ATableauRessources,
                                               TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur,
                                               TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("ModifierAccesLimiteTableau", ATableauRessources, AProtection,
                                            ANumeroCopieUtilisateur, AOption));
    }
    void ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) override
    {
        (void)Recevoir(test::Appel("ModifierCalendrier", ANumeroRessource, ANumeroCalendrier));
    }
    IPtr<IResultat> ModifierCalendrierDuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroCalendrier,
                                                TypeOptionOperationTableau AOption) override
    {
        return Recevoir(
            test::Appel("ModifierCalendrierDuTableau", ATableauRessources, ANumeroCalendrier, AOption));
    }
    // The text holds two bare numbers, the resource first; swapping them in a call gives another
    // text and so shows in a test.
    void ModifierProprio(uint32_t ANumeroRessource, uint32_t ANumeroCopieUtilisateur) override
    {
        (void)Recevoir(test::Appel("ModifierProprio", ANumeroRessource, ANumeroCopieUtilisateur));
    }
    IPtr<IResultat> ModifierProprioTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroCopieUtilisateur,
                                           TypeOptionOperationTableau AOption) override
    {
        return Recevoir(
            test::Appel("ModifierProprioTableau", ATableauRessources, ANumeroCopieUtilisateur, AOption));
    }
    void ModifierIdentifiant(uint32_t ANumeroRessource, const QString& AIdentifiant) override
    {
        (void)Recevoir(test::Appel("ModifierIdentifiant", ANumeroRessource, AIdentifiant));
    }
    // Takes the same arguments as ModifierIdentifiant, and the name alone says which of the two
    // was called.
    void ModifierIdentifiantConnexion(uint32_t ANumeroRessource, const QString& AIdentifiant) override
    {
        (void)Recevoir(test::Appel("ModifierIdentifiantConnexion", ANumeroRessource, AIdentifiant));
    }
    // The set is written as its weeks, and the flag before it as a word:
    // MettreAJourDomaineModifie(5,vrai,s{1,2}).
    void MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) override
    {
        (void)Recevoir(test::Appel("MettreAJourDomaineModifie", ANumeroRessource, AAjout, ADomaine));
    }
    void ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso,
                              bool AUniquement) override
    {
        (void)Recevoir(test::Appel("ModifierMatierePerso", ANumeroRessource, ANumeroMatiere,
                                           ANumeroMatierePerso, AUniquement));
    }
    // The array takes the place of the resource number and the option is added at the end; the
    // arguments between them keep their ranks, so Arguments[1] is the subject in both operations.
    IPtr<IResultat> ModifierMatierePersoDuTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroMatiere,
                                                  uint32_t ANumeroMatierePerso, bool AUniquement,
                                                  TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("ModifierMatierePersoDuTableau", ATableauRessources, ANumeroMatiere,
                                            ANumeroMatierePerso, AUniquement, AOption));
    }
    // The two numbers are written in the order received, not sorted: (3,4,vrai) and (4,3,vrai)
    // count as different calls, even where the service would treat the link as the same.
    void ModifierObligatoireLiensEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                    bool AObligatoire) override
    {
        (void)Recevoir(test::Appel("ModifierObligatoireLiensEntreLesRessources", ANumeroRessource1,
                                           ANumeroRessource2, AObligatoire));
    }
    // Without arguments the text still ends in "()", which an expected text must include.
    void TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns() override
    {
        (void)Recevoir(test::Appel("TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns"));
    }
    void TransformerLiensObligatoiresEnFacultatifs() override
    {
        (void)Recevoir(test::Appel("TransformerLiensObligatoiresEnFacultatifs"));
    }
    // Two answers leave by different ways: the detail through ResultatDisponibilite, the outcome
    // as the returned result. A fake that returns without writing the detail leaves the caller's
    // record as it was.
    IPtr<IResultat> AjouterUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo,
                                            const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour,
                                            uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                            TypeResultatModificationDisponibilite& AResultat) override
    {
        return Recevoir(test::Appel("AjouterUneDisponibilite", ANumeroRessource, AGenreDispo, ADomaine,
                                            APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin)
                            .Sortie(AResultat));
    }
    // The order of the three Sortie calls fixes the ranks: Numeros[0] for the fully treated,
    // Numeros[1] for the partly treated and Numeros[2] for the protected. Swapping two of them
    // would compile and hand the counts to the wrong variables.
    IPtr<IResultat> AjouterUneDisponibiliteAuTableau(const TTableauNumeros& ATableauRessources,
                                                     TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                                     uint32_t APremierJour, uint32_t ADernierJour,
                                                     uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                                     uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement,
                                                     uint32_t& ANbProteges, TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("AjouterUneDisponibiliteAuTableau", ATableauRessources, AGenreDispo,
                                            ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin,
                                            AOption)
                            .Sortie(ANbTotalementTraites)
                            .Sortie(ANbTraitesPartiellement)
                            .Sortie(ANbProteges));
    }
    // The bounds come before the set of weeks and the kind comes last, whereas
    // AjouterUneDisponibilite puts the kind right after the resource. Ranks in Arguments do not
    // carry over from one to the other.
    void AjouterDisponibilite(uint32_t ANumeroRessource, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine,
                              TypeGenreDisponibilite AGenre) override
    {
        (void)Recevoir(test::Appel("AjouterDisponibilite", ANumeroRessource, ADebut, AFin, ADomaine, AGenre));
    }
    // Tableau is the array of resources; the partitions are seen only as the text of Arguments[1].
    IPtr<IResultat> AjouterPartitionsAuTableau(const TTableauNumeros& ATableauRessources,
                                               const TTableauNumeros& ATableauPartition,
                                               TypeOptionOperationTableau AOption) override
    {
        return Recevoir(
            test::Appel("AjouterPartitionsAuTableau", ATableauRessources, ATableauPartition, AOption));
    }
    void SupprimerDisponibilites(uint32_t ANumeroRessource) override
    {
        (void)Recevoir(test::Appel("SupprimerDisponibilites", ANumeroRessource));
    }
    // Works on an array but has neither option nor result, so an error returned by Recevoir is
    // lost here; only an exception reaches the caller.
    void SuppressionDisponibiliteTableau(const TTableauNumeros& ATableauRessources) override
    {
        (void)Recevoir(test::Appel("SuppressionDisponibiliteTableau", ATableauRessources));
    }
    void Supprimer(uint32_t ANumeroRessource) override
    {
        (void)Recevoir(test::Appel("Supprimer", ANumeroRessource));
    }
    // Here the error that Recevoir returns does reach the caller, which Supprimer, returning
    // nothing, would drop.
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros& ATableauRessources,
                                     TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("SupprimerTableau", ATableauRessources, AOption));
    }
    void SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) override
    {
        (void)Recevoir(
            test::Appel("SupprimerRelationsEntreLesRessources", ANumeroRessource1, ANumeroRessource2));
    }
    void SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AMemeObligatoire) override
    {
        (void)Recevoir(test::Appel("SupprimerLien", ANumeroRessource1, ANumeroRessource2, AMemeObligatoire));
    }
    IPtr<IResultat> SupprimerLiensAvecTableau(const TTableauNumeros& ATableauRessources, uint32_t ANumeroRessource,
                                              bool AMemeObligatoire, TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("SupprimerLiensAvecTableau", ATableauRessources, ANumeroRessource,
                                            AMemeObligatoire, AOption));
    }
    // Takes an option although a single resource is given, so Tableau is null here: the presence
    // of an option does not imply an array.
    IPtr<IResultat> SupprimerTousLesLiens(uint32_t ANumeroRessource, bool AMemeObligatoire,
                                          TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("SupprimerTousLesLiens", ANumeroRessource, AMemeObligatoire, AOption));
    }
    void EffacerLibelleClasse(uint32_t ANumeroRessource) override
    {
        (void)Recevoir(test::Appel("EffacerLibelleClasse", ANumeroRessource));
    }
    // The kind comes before the subject, the reverse of AjouterMatiere: EnleverMatiere(5,g1,12)
    // undoes what AjouterMatiere(5,12,g1,0) describes.
    void EnleverMatiere(uint32_t ANumeroRessource, uint8_t AGenreRessource, uint32_t ANumeroMatiere) override
    {
        (void)Recevoir(test::Appel("EnleverMatiere", ANumeroRessource, AGenreRessource, ANumeroMatiere));
    }
    IPtr<IResultat> EnleverToutesLesMatieres(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("EnleverToutesLesMatieres", ANumeroRessource, AOption));
    }
    IPtr<IResultat> EnleverMatieresAuTableau(const TTableauNumeros& ATableauRessources,
                                             const TTableauNumeros& ATableauMatieres,
                                             TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("EnleverMatieresAuTableau", ATableauRessources, ATableauMatieres, AOption));
    }
    // The resource is a plain number, so the first array is that of the groups and Tableau points
    // at it, not at resources. A routine that reads Tableau as the articles to treat must set this
    // operation apart.
    IPtr<IResultat> EnleverProtections(uint32_t ANumeroRessource, const TTableauNumeros& ATableauGroupes,
                                       const TTableauNumeros& ATableauUsers,
                                       TypeOptionOperationTableau AOption) override
    {
        return Recevoir(
            test::Appel("EnleverProtections", ANumeroRessource, ATableauGroupes, ATableauUsers, AOption));
    }
    // With the resources given as an array, Tableau is theirs again and the groups move to
    // Arguments[1], the rank they also have in EnleverProtections.
    IPtr<IResultat> EnleverProtectionsAuTableau(const TTableauNumeros& ATableauRessources,
                                                const TTableauNumeros& ATableauGroupes,
                                                const TTableauNumeros& ATableauUsers,
                                                TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("EnleverProtectionsAuTableau", ATableauRessources, ATableauGroupes,
                                            ATableauUsers, AOption));
    }
    // Has the same arguments and the same out record as AjouterUneDisponibilite, so one routine
    // can serve both and branch on Operation.
    IPtr<IResultat> EnleverUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo,
                                            const TypeDomaine& ADomaine, uint32_t APremierJour, uint32_t ADernierJour,
                                            uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                            TypeResultatModificationDisponibilite& AResultat) override
    {
        return Recevoir(test::Appel("EnleverUneDisponibilite", ANumeroRessource, AGenreDispo, ADomaine,
                                            APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin)
                            .Sortie(AResultat));
    }
    // Registers its counters in the same order as AjouterUneDisponibiliteAuTableau; a routine
    // shared by the two relies on these equal ranks.
    IPtr<IResultat> EnleverUneDisponibiliteDuTableau(const TTableauNumeros& ATableauRessources,
                                                     TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                                     uint32_t APremierJour, uint32_t ADernierJour,
                                                     uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
                                                     uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement,
                                                     uint32_t& ANbProteges, TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("EnleverUneDisponibiliteDuTableau", ATableauRessources, AGenreDispo,
                                            ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin,
                                            AOption)
                            .Sortie(ANbTotalementTraites)
                            .Sortie(ANbTraitesPartiellement)
                            .Sortie(ANbProteges));
    }
    IPtr<IResultat> EnleverToutesLesProtections(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("EnleverToutesLesProtections", ANumeroRessource, AOption));
    }
    // No identifier is passed, since the operation clears them. Three operations have this same
    // form and differ by name only, so the text is what shows which identifier was meant.
    IPtr<IResultat> EffacerIdentifiantTableau(const TTableauNumeros& ATableauRessources,
                                              TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("EffacerIdentifiantTableau", ATableauRessources, AOption));
    }
    void ModifierIdentifiantCAS(uint32_t ANumeroRessource, const QString& AIdentifiantCAS) override
    {
        (void)Recevoir(test::Appel("ModifierIdentifiantCAS", ANumeroRessource, AIdentifiantCAS));
    }
    IPtr<IResultat> EffacerIdentifiantCASTableau(const TTableauNumeros& ATableauRessources,
                                                 TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("EffacerIdentifiantCASTableau", ATableauRessources, AOption));
    }
    IPtr<IResultat> EffacerIdentifiantConnexionTableau(const TTableauNumeros& ATableauRessources,
                                                       TypeOptionOperationTableau AOption) override
    {
        return Recevoir(test::Appel("EffacerIdentifiantConnexionTableau", ATableauRessources, AOption));
    }
    // Its number is written like a resource's, as in SupprimerProtection(8); only the operation's
    // name says what it refers to.
    void SupprimerProtection(uint32_t ANumeroProtectionRessource) override
    {
        (void)Recevoir(test::Appel("SupprimerProtection", ANumeroProtectionRessource));
    }

protected:
    // Every operation not overridden comes here; the answer is the operation's result (dropped
    // by the operations without one).
    virtual IPtr<IResultat> Recevoir(const test::TAppelEssai& AAppel)
    {
        // Recorded before the throw, so the call remains visible to the test even when the code
        // under test catches the exception. The whole text goes into the list, while the message
        // carries the operation's name alone.
        AppelsNonServis << AAppel.Texte();
        // Thrown rather than returned, because a returned error would be dropped by the operations
        // without a result. An override that serves some operations can call this version for the
        // others and keep the refusal for them.
        throw EInvalidOperation(QStringLiteral("Opération non servie par le service d'essai : ") + AAppel.Operation);
    }
};

} // namespace orv

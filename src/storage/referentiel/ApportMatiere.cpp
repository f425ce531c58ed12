/*
 * Reads contributions and their relations to periods as stored before 8.0.0, and turns them into
 * the newer cursus articles. Two stored layouts, one referring to other articles by identifier and
 * one by position, are deserialised into a single form in memory. ConvertirApportsAnciens then
 * walks the loaded tables: contributions produce subjects of a cursus or module with their quotas,
 * and ticked relations produce personalisations. Contributions have to be converted first, because
 * a relation looks for the articles they created. A failure on one article is collected as a
 * warning and the following articles are still converted.
 */
#include "storage/referentiel/ApportMatiere.h"

#include "data/base/OutilsErreurs.h"
#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Possede.h"
#include "storage/referentiel/Messages.h"
#include "values/types/DescripteurType.h"

#include <exception>
#include <set>

namespace orv {

// Describes the old genre by its names. GenreApportLu takes ApportModule, the last name listed, as
// the upper bound of a stored value.
const TTypeInfo* TypeInfoGenreApportAvant8_0_0()
{
    static const TTypeInfo ti = TTypeInfo::Enumeration(
        QStringLiteral("TypeGenreApportAvant8_0_0"),
        {QStringLiteral("ApportCursus"), QStringLiteral("ApportClasse"), QStringLiteral("ApportModule")});
    return &ti;
}

// The form in memory that the readers of both layouts fill, and the only one that the conversion
// sees. The genre is an enumeration here, while the stored records keep it as a byte.
const TTypeInfo* TypeApportMatiereAvant8_0_0::TypeInfo()
{
    using T = TypeApportMatiereAvant8_0_0;
    // Built on the first call and kept until the program ends, so the returned address stays valid
    // and is the same at every call.
    static const TTypeInfo ti =
        ORV_RECORD(TypeApportMatiereAvant8_0_0, 21, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, QuotiteMatiere, TypeInfoInteger()), ORV_CHAMP(T, NumeroMatiere, TypeInfoCardinal()),
                   ORV_CHAMP(T, GenreApport, TypeInfoGenreApportAvant8_0_0()),
                   ORV_CHAMP(T, NumeroElement, TypeInfoCardinal()), ORV_CHAMP(T, NumeroType, TypeInfoCardinal()));
    return &ti;
}

// The relation in memory, common to both layouts: it links a resource to an old contribution, with
// an optional calendar and period. A calendar number of 0 means that there is none.
const TTypeInfo* TypeRelationApportPeriodeAvant8_0_0::TypeInfo()
{
    using T = TypeRelationApportPeriodeAvant8_0_0;
    static const TTypeInfo ti =
        ORV_RECORD(TypeRelationApportPeriodeAvant8_0_0, 21, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, NoRessource, TypeInfoCardinal()), ORV_CHAMP(T, NoApportMatiere, TypeInfoCardinal()),
                   ORV_CHAMP(T, NoCalendrier, TypeInfoCardinal()), ORV_CHAMP(T, IndicePeriode, TypeInfoCardinal()),
                   ORV_CHAMP(T, EstCoche, TypeInfoBoolean()));
    return &ti;
}

// The stored contribution whose links are identifiers. The genre stays a raw byte, so that
// GenreApportLu can check its range before it becomes an enumeration value.
const TTypeInfo* TypeNetApportMatiereAvant8_0_0::TypeInfo()
{
    using T = TypeNetApportMatiereAvant8_0_0;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetApportMatiereAvant8_0_0, 21, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, Apport, TypeInfoInteger()), ORV_CHAMP(T, IdentMatiere, TypeInfoCardinal()),
                   ORV_CHAMP(T, GenreApport, TypeInfoByte()), ORV_CHAMP(T, IdentElement, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentType, TypeInfoCardinal()));
    return &ti;
}

// The stored contribution whose links are positions. It has no identifier of its own, which is why
// its reader draws a new one for each article.
const TTypeInfo* TypeNetApportMatiereAvant7_0_0::TypeInfo()
{
    using T = TypeNetApportMatiereAvant7_0_0;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetApportMatiereAvant7_0_0, 20, ORV_CHAMP(T, Apport, TypeInfoInteger()),
                   ORV_CHAMP(T, PositionMatiere, TypeInfoInteger()), ORV_CHAMP(T, GenreApport, TypeInfoByte()),
                   ORV_CHAMP(T, PositionElement, TypeInfoInteger()), ORV_CHAMP(T, PositionType, TypeInfoInteger()));
    return &ti;
}

// The stored relation whose links are identifiers. The tick is a byte, and the reader takes any
// value other than 0 as ticked.
const TTypeInfo* TypeNetRelationApportPeriodeAvant8_0_0::TypeInfo()
{
    using T = TypeNetRelationApportPeriodeAvant8_0_0;
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetRelationApportPeriodeAvant8_0_0, 21, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentRessource, TypeInfoCardinal()), ORV_CHAMP(T, IdentApportMatiere, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentCalendrier, TypeInfoCardinal()), ORV_CHAMP(T, IndicePeriode, TypeInfoCardinal()),
        ORV_CHAMP(T, EstCoche, TypeInfoByte()));
    return &ti;
}

// The stored relation whose links are positions, again without an identifier of its own.
const TTypeInfo* TypeNetRelationApportPeriodeAvant7_0_0::TypeInfo()
{
    using T = TypeNetRelationApportPeriodeAvant7_0_0;
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetRelationApportPeriodeAvant7_0_0, 20, ORV_CHAMP(T, PositionRessource, TypeInfoInteger()),
        ORV_CHAMP(T, PositionApportMatiere, TypeInfoInteger()), ORV_CHAMP(T, PositionCalendrier, TypeInfoInteger()),
        ORV_CHAMP(T, IndicePeriode, TypeInfoInteger()), ORV_CHAMP(T, EstCoche, TypeInfoByte()));
    return &ti;
}

// Registers the four stored layouts. Each number repeats the one given in the layout's description
// above: 21 for links by identifier, 20 for links by position.
void EnregistrerDispositionsApportsAnciens()
{
    using E = TypeEreDisposition;
    EnregistrerDispositionNet<TypeNetApportMatiereAvant8_0_0>(E::edBrute, 21);
    EnregistrerDispositionNet<TypeNetApportMatiereAvant7_0_0>(E::edBrute, 20);
    EnregistrerDispositionNet<TypeNetRelationApportPeriodeAvant8_0_0>(E::edBrute, 21);
    EnregistrerDispositionNet<TypeNetRelationApportPeriodeAvant7_0_0>(E::edBrute, 20);
}

namespace {

// A stored old genre; an unknown value is read as a contribution of a class, which the
// conversion leaves aside.
TypeGenreApportAvant8_0_0 GenreApportLu(uint8_t AValeur)
{
    // The bound is checked before the cast, so a byte above ApportModule never becomes a genre.
    return AValeur <= uint8_t(TypeGenreApportAvant8_0_0::ApportModule) ? TypeGenreApportAvant8_0_0(AValeur)
                                                                       : TypeGenreApportAvant8_0_0::ApportClasse;
}

// Used by both readers. The article keeps the genre ApportClasse, by which Convertir later
// recognises it, counts it and leaves it out.
void SignalerApportClasse(IPtr<IErreur>& AErreur)
{
    CollecterErreur(base::NouvelleErreur(stockagereferentiel::MsgApportClasse).get(), AErreur,
                    stockagereferentiel::MsgApportClasseEntete);
}

// The warning of an old article that could not be converted.
void NoterEchecConversion(IPtr<IErreur>& AErreurs, uint32_t AIdent)
{
    // To be called from inside a catch block only: the text comes from the exception being
    // handled, and std::current_exception is null elsewhere. The identifier tells the user which
    // old article was left out.
    CollecterErreur(base::NouvelleErreur(Format(stockagereferentiel::MsgApportNonConverti,
                                                {QString::number(AIdent),
                                                 base::MessageDeException(std::current_exception())}))
                        .get(),
                    AErreurs, stockagereferentiel::MsgConversionApports);
}

} // namespace

// --- reading ------------------------------------------------------------------------------------

IPtr<IErreur> TNetApportMatiereAvant8_0_0::DeserialiserArticle(const TypeNetApportMatiereAvant8_0_0& ANet,
                                                               TypeApportMatiereAvant8_0_0& AXi,
                                                               TypeNetCommande)
{
    // All the lookups share this error object and none of them ends the method, so an article with
    // several bad links can report them together.
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    AXi.Ident = ANet.Ident;
    AXi.QuotiteMatiere = ANet.Apport;
    AXi.NumeroType = IdentEnNumero(b->DonnerTable<TXiTypologieCours>(), ANet.IdentType, true, erreur, true, 0);
    AXi.GenreApport = GenreApportLu(ANet.GenreApport);
    // The genre decides in which table the element is looked up, so it must be set before this
    // point. The same stored identifier would otherwise be searched among the modules instead of
    // the cursus.
    switch (AXi.GenreApport) {
    case TypeGenreApportAvant8_0_0::ApportCursus:
        AXi.NumeroElement = IdentEnNumero(b->DonnerTable<TXiCursus>(), ANet.IdentElement, true, erreur);
        break;
    case TypeGenreApportAvant8_0_0::ApportModule:
        AXi.NumeroElement = IdentEnNumero(b->DonnerTable<TXiModule>(), ANet.IdentElement, true, erreur);
        break;
    case TypeGenreApportAvant8_0_0::ApportClasse:
        // No element is looked up for a class; NumeroElement keeps the value it had on entry.
        SignalerApportClasse(erreur);
        break;
    }
    AXi.NumeroMatiere = IdentEnNumero(b->DonnerTable<TXiMatiere>(), ANet.IdentMatiere, true, erreur);
    return erreur;
}

IPtr<IErreur> TNetApportMatiereAvant7_0_0::DeserialiserArticle(const TypeNetApportMatiereAvant7_0_0& ANet,
                                                               TypeApportMatiereAvant8_0_0& AXi,
                                                               TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    // This layout stores no identifier, so the article receives a new one, which the conversion's
    // warnings then quote.
    AXi.Ident = NouvelIdent();
    AXi.QuotiteMatiere = ANet.Apport;
    // Positions are stored as signed integers and looked up as unsigned ones: a stored -1 reaches
    // the lookup as 4294967295.
    AXi.NumeroType =
        DeserialiserPosition(b->DonnerTable<TXiTypologieCours>(), uint32_t(ANet.PositionType), 0, true, erreur, true);
    AXi.GenreApport = GenreApportLu(ANet.GenreApport);
    // As in the reader by identifier, the genre selects the table in which the element's position
    // is looked up.
    switch (AXi.GenreApport) {
    case TypeGenreApportAvant8_0_0::ApportCursus:
        AXi.NumeroElement =
            DeserialiserPosition(b->DonnerTable<TXiCursus>(), uint32_t(ANet.PositionElement), 0, false, erreur, true);
        break;
    case TypeGenreApportAvant8_0_0::ApportModule:
        AXi.NumeroElement =
            DeserialiserPosition(b->DonnerTable<TXiModule>(), uint32_t(ANet.PositionElement), 0, false, erreur, true);
        break;
    case TypeGenreApportAvant8_0_0::ApportClasse:
        SignalerApportClasse(erreur);
        break;
    }
    AXi.NumeroMatiere =
        DeserialiserPosition(b->DonnerTable<TXiMatiere>(), uint32_t(ANet.PositionMatiere), 0, false, erreur, true);
    return erreur;
}

IPtr<IErreur> TNetRelationApportPeriode::DeserialiserArticle(const TypeNetRelationApportPeriodeAvant8_0_0& ANet,
                                                             TypeRelationApportPeriodeAvant8_0_0& AXi,
                                                             TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    AXi.Ident = ANet.Ident;
    AXi.NoRessource = IdentEnNumero(b->DonnerTable<TXiRessource>(), ANet.IdentRessource, true, erreur);
    // Resolved among the old contributions, not the newer ones: ConvertirRelation reads the old
    // article again to find what it became.
    AXi.NoApportMatiere = IdentEnNumero(b->DonnerTable<TXiApportMatiere>(), ANet.IdentApportMatiere, true, erreur);
    AXi.NoCalendrier = IdentEnNumero(b->DonnerTable<TXiCalendrier>(), ANet.IdentCalendrier, true, erreur, true, 0);
    // A period index only has a meaning within a calendar. With calendar 12 and index 3 the
    // relation keeps 3; when the calendar resolves to 0, the index becomes 0 too.
    AXi.IndicePeriode = AXi.NoCalendrier != 0 ? ANet.IndicePeriode : 0;
    AXi.EstCoche = ANet.EstCoche != 0;
    return erreur;
}

IPtr<IErreur> TNetRelationApportPeriodeAvant7_0_0::DeserialiserArticle(const TypeNetRelationApportPeriodeAvant7_0_0& ANet,
                                                                       TypeRelationApportPeriodeAvant8_0_0& AXi,
                                                                       TypeNetCommande)
{
    IPtr<IErreur> erreur;
    TBaseXi* b = BaseXi();
    AXi.Ident = NouvelIdent();
    AXi.NoRessource =
        DeserialiserPosition(b->DonnerTable<TXiRessource>(), uint32_t(ANet.PositionRessource), 0, false, erreur, true);
    AXi.NoApportMatiere = DeserialiserPosition(b->DonnerTable<TXiApportMatiere>(),
                                               uint32_t(ANet.PositionApportMatiere), 0, false, erreur, true);
    // Position 0 stands for no calendar: the lookup is skipped, so no error can arise from it, and
    // the period index is cleared as well. The test is made on the stored position, before any
    // lookup.
    if (ANet.PositionCalendrier != 0) {
        AXi.NoCalendrier = DeserialiserPosition(b->DonnerTable<TXiCalendrier>(), uint32_t(ANet.PositionCalendrier), 0,
                                                false, erreur, true);
        AXi.IndicePeriode = uint32_t(ANet.IndicePeriode);
    } else {
        AXi.NoCalendrier = 0;
        AXi.IndicePeriode = 0;
    }
    AXi.EstCoche = ANet.EstCoche != 0;
    return erreur;
}

// --- conversions --------------------------------------------------------------------------------

TypeGenreApport TXiApportMatiere::ConvertirGenreApport(TypeGenreApportAvant8_0_0 AGenre)
{
    // Everything other than ApportCursus becomes ApportModule, since the newer genre used here has
    // no value for a class. Convertir leaves the contributions of a class out before it calls
    // ConvertirApport.
    return AGenre == TypeGenreApportAvant8_0_0::ApportCursus ? TypeGenreApport::ApportCursus
                                                             : TypeGenreApport::ApportModule;
}

// Converts one contribution in up to three steps: find or create the subject within its cursus or
// module, add the quota for the course type, then personalise it for the classes concerned when
// the type calls for it.
void TXiApportMatiere::ConvertirApport(const TypeApportMatiereAvant8_0_0& AApport)
{
    const TypeGenreApport genre = ConvertirGenreApport(AApport.GenreApport);
    // Old contributions that differ only by course type share one subject article. Two of them for
    // cursus 4 and subject 7, with types 1 and 2, give one subject and two contributions; without
    // this search the subject would be created twice.
    uint32_t matiereCursus =
        FMatieresCursus->NumeroArticleDeGenreElementEtMatiere(genre, AApport.NumeroElement, AApport.NumeroMatiere);
    if (matiereCursus == 0) {
        TypeMatiereCursus mc;
        FMatieresCursus->InitialiserArticle(mc);
        mc.NumeroMatiere = AApport.NumeroMatiere;
        mc.GenreApport = genre;
        mc.NumeroElement = AApport.NumeroElement;
        // The old record holds no nature, label or credits, so a created subject is obligatory,
        // has no label and counts 0 ECTS.
        mc.Nature = TypeNatureApport::NA_Obligatoire;
        mc.NumeroLibelle = 0;
        mc.ECTS = 0;
        matiereCursus = FMatieresCursus->CreerCS(mc);
    }
    // A quota of 0 still leaves the subject attached to its cursus or module, but creates no
    // contribution and therefore no personalisation.
    if (AApport.QuotiteMatiere == 0)
        return;

    TypeApportCursus ac;
    FApports->InitialiserArticle(ac);
    ac.NumeroMatiereCursus = matiereCursus;
    ac.NumeroType = AApport.NumeroType;
    ac.QuotiteMatiere = AApport.QuotiteMatiere;
    const uint32_t apport = FApports->CreerCS(ac);

    // Only types held in FTypesDeGenreClasse need personalisations. Without a table of types the
    // conversion of this contribution ends here, its quota already recorded.
    if (!FTypes || !FTypes->FTypesDeGenreClasse.Contient(AApport.NumeroType))
        return;
    // A contribution to a cursus concerns that cursus alone; one to a module concerns each cursus
    // the module is linked to. The set removes repeats: links to cursus 3, 5 and 3 are handled as
    // 3 and 5, so no class is personalised twice through the same cursus.
    std::set<uint32_t> cursus;
    if (AApport.GenreApport == TypeGenreApportAvant8_0_0::ApportCursus)
        cursus.insert(AApport.NumeroElement);
    else
        for (uint32_t c : FCursusModules->NumerosCursusDeModuleNumero(AApport.NumeroElement))
            cursus.insert(c);
    for (uint32_t c : cursus) {
        for (uint32_t rc : FRessourcesCursus->NumerosArticlesDeCursusNumero(c)) {
            const TypeRessourceCursus relation = FRessourcesCursus->Get(rc);
            // A cursus can be linked to resources of other genres; only its classes receive the
            // personalisation.
            if (FRessources->GenreRessourceNumero(relation.NumeroRessource) != TypeGenreRessource::Classe)
                continue;
            // No search for an existing personalisation is needed here: the contribution was
            // created just above, so nothing can refer to it yet.
            TypePersonnalisationCursus p;
            FPersonnalisations->InitialiserArticle(p);
            p.NoRessourceCursus = rc;
            p.NoApportCursus = apport;
            FPersonnalisations->CreerCS(p);
        }
    }
}

// Returns null when there is nothing to report; otherwise the collected warnings. The old articles
// are only read, and the new ones go to other tables, so the list being walked does not change.
IPtr<IErreur> TXiApportMatiere::Convertir()
{
    IPtr<IErreur> erreurs;
    uint32_t apportsClasse = 0;
    for (uint32_t n : NumerosArticles()) {
        const TypeApportMatiereAvant8_0_0 apport = Get(n);
        // Contributions of a class no longer exist: they have no cursus nor module to go to.
        if (apport.GenreApport == TypeGenreApportAvant8_0_0::ApportClasse) {
            ++apportsClasse;
            continue;
        }
        // The try block surrounds a single article, so an exception costs that article only and
        // the loop goes on with the next.
        try {
            ConvertirApport(apport);
        } catch (...) {
            NoterEchecConversion(erreurs, apport.Ident);
        }
    }
    // Class contributions are reported by one message with their number: three of them give a
    // single warning that mentions 3.
    if (apportsClasse != 0)
        CollecterErreur(
            base::NouvelleErreur(Format(stockagereferentiel::MsgApportsClasseIgnores, {int64_t(apportsClasse)})).get(),
            erreurs, stockagereferentiel::MsgConversionApports);
    return erreurs;
}

// Turns a ticked relation into a personalisation. A relation that is not ticked, or whose
// counterpart cannot be found, is left out without a warning; only an exception is reported, by
// Convertir.
void TXiRelationApportPeriode::ConvertirRelation(const TypeRelationApportPeriodeAvant8_0_0& ARelation)
{
    if (!ARelation.EstCoche)
        return;
    const std::vector<uint32_t> relations = FRessourcesCursus->NumerosArticlesDeRessourceNumero(ARelation.NoRessource);
    // The old relation names a resource but no cursus. With no cursus there is nothing to attach
    // to, and with two the choice would be ambiguous, so exactly one is required. This also
    // guarantees that front() below has an element.
    if (relations.size() != 1)
        return;
    TypeApportMatiereAvant8_0_0 ancien;
    // The newer contribution has no link back to the old one, so it is found again from the old
    // article's genre, element, subject and type.
    if (!FApportsMatiere->TryGet(ARelation.NoApportMatiere, ancien))
        return;
    // Must search with the same genre, element and subject as ConvertirApport, or the article
    // created there would not be found.
    const uint32_t matiereCursus = FMatieresCursus->NumeroArticleDeGenreElementEtMatiere(
        TXiApportMatiere::ConvertirGenreApport(ancien.GenreApport), ancien.NumeroElement, ancien.NumeroMatiere);
    if (matiereCursus == 0)
        return;
    const uint32_t apport = FApports->GetNumeroArticleDeMatiereCursusEtType(matiereCursus, ancien.NumeroType);
    // Reached, for instance, when the old quota was 0 and no other contribution supplied this
    // type: the subject exists but has no contribution to personalise.
    if (apport == 0)
        return;
    // Already made by the contributions of a class's course type: nothing to add.
    if (FPersonnalisations->NumeroArticleDeRessourceCursusEtApportCursus(relations.front(), apport) != 0)
        return;
    // The calendar and the period index are not carried over. Two ticked periods of the same
    // resource and contribution therefore lead to one personalisation, the second being stopped by
    // the search above.
    TypePersonnalisationCursus p;
    FPersonnalisations->InitialiserArticle(p);
    p.NoRessourceCursus = relations.front();
    p.NoApportCursus = apport;
    FPersonnalisations->CreerCS(p);
}

// Works like the conversion of contributions: each relation is tried by itself, a failure is noted
// under its identifier, and null is returned when none failed.
IPtr<IErreur> TXiRelationApportPeriode::Convertir()
{
    IPtr<IErreur> erreurs;
    for (uint32_t n : NumerosArticles()) {
        const TypeRelationApportPeriodeAvant8_0_0 relation = Get(n);
        try {
            ConvertirRelation(relation);
        } catch (...) {
            NoterEchecConversion(erreurs, relation.Ident);
        }
    }
    return erreurs;
}

// Entry point of the conversion. A null base gives null, and a table that the base does not hold
// is passed over.
IPtr<IErreur> ConvertirApportsAnciens(TBaseXi* ABaseXi)
{
    if (!ABaseXi)
        return {};
    IPtr<IErreur> erreurs;
    if (auto* apports = ABaseXi->DonnerTable<TXiApportMatiere>())
        if (IPtr<IErreur> e = apports->Convertir())
            erreurs = e;
    // Runs second because ConvertirRelation searches for the subjects, contributions and
    // personalisations made by the first pass. In the other order it would miss those articles and
    // leave the relations out.
    if (auto* periodes = ABaseXi->DonnerTable<TXiRelationApportPeriode>())
        if (IPtr<IErreur> e = periodes->Convertir()) {
            // Errors of both passes are returned as one: those of the relations are added to those
            // of the contributions, or stand alone when the first pass had none.
            if (erreurs)
                erreurs->Add(e.get());
            else
                erreurs = e;
        }
    return erreurs;
}

// --- registration -------------------------------------------------------------------------------

namespace {

// The tables used by the conversion are fetched when this one is created, so they must already be
// in the base. The table of types is the only one that ConvertirApport tests for null.
void CreerTableApportMatiere(TBaseXi* ABaseXi)
{
    ABaseXi->AjouterTable(FairePossede<TXiApportMatiere>(
        ABaseXi->DonnerTable<TXiMatiereCursus>(), ABaseXi->DonnerTable<TXiRessource>(),
        ABaseXi->DonnerTable<TXiRelationCursusModule>(), ABaseXi->DonnerTable<TXiPersonnalisationCursus>(),
        ABaseXi->DonnerTable<TXiRessourceCursus>(), ABaseXi->DonnerTable<TXiTypologieCours>(),
        ABaseXi->DonnerTable<TXiApportCursus>()));
}

// Takes the table of old contributions among its arguments, so that table has to be added to the
// base before this one.
void CreerTableRelationApportPeriode(TBaseXi* ABaseXi)
{
    ABaseXi->AjouterTable(FairePossede<TXiRelationApportPeriode>(
        ABaseXi->DonnerTable<TXiPersonnalisationCursus>(), ABaseXi->DonnerTable<TXiApportCursus>(),
        ABaseXi->DonnerTable<TXiMatiereCursus>(), ABaseXi->DonnerTable<TXiApportMatiere>(),
        ABaseXi->DonnerTable<TXiRessourceCursus>()));
}

} // namespace

// Associates the stored table with its two readers: the entry starting with 6 reads links by
// position, the one starting with 7 links by identifier. Both fill the same table in memory.
TypeEnregistrementNetXi EnregistrementApportMatiere()
{
    TypeEnregistrementNetXi e{QStringLiteral("APPORTMATIERE"),
                              QStringLiteral(".PAM"),
                              false,
                              MetaClasseDe<TXiApportMatiere>(),
                              {0, 0, 0, 0},
                              {{6, 0, 99, &FabriqueNetXi<TNetApportMatiereAvant7_0_0>},
                               {7, 0, 99, &FabriqueNetXi<TNetApportMatiereAvant8_0_0>}},
                              nullptr,
                              nullptr};
    // Assigned by name after the list, so the function that creates the table does not depend on a
    // place in the initialiser.
    e.CreerTableTemporaire = &CreerTableApportMatiere;
    return e;
}

// Same arrangement for the relations. The reader of the entry starting with 7 has no suffix in its
// name, yet it reads the record with identifiers from before 8.0.0.
TypeEnregistrementNetXi EnregistrementRelationApportPeriode()
{
    TypeEnregistrementNetXi e{QStringLiteral("RELATIONAPPORTPERIODE"),
                              QStringLiteral(".RAP"),
                              false,
                              MetaClasseDe<TXiRelationApportPeriode>(),
                              {5, 0, 0, 0},
                              {{6, 0, 99, &FabriqueNetXi<TNetRelationApportPeriodeAvant7_0_0>},
                               {7, 0, 99, &FabriqueNetXi<TNetRelationApportPeriode>}},
                              nullptr,
                              nullptr};
    e.CreerTableTemporaire = &CreerTableRelationApportPeriode;
    return e;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeApportMatiereAvant8_0_0, TXiClientServeur_>;
// An explicit instantiation generates the template's members in this unit, where other units can
// link to them.
template class TXiClientServeur<TypeApportMatiereAvant8_0_0>;
template class TOperationsTypeesXi<TypeRelationApportPeriodeAvant8_0_0, TXiClientServeur_>;
template class TXiClientServeur<TypeRelationApportPeriodeAvant8_0_0>;
ORV_TABLE_XI_DEFINIE(TXiApportMatiere, TXiClientServeur<TypeApportMatiereAvant8_0_0>)
ORV_TABLE_XI_DEFINIE(TXiRelationApportPeriode, TXiClientServeur<TypeRelationApportPeriodeAvant8_0_0>)

// The meta-classes of the classes of ApportMatiere.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetApportMatiereAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetApportMatiereAvant7_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetRelationApportPeriode, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetRelationApportPeriodeAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv

#pragma once
// The stored timetable tables. A table has one stored class per layout of its stored article:
//
//   TNetXiOVType<TypeX, TypeNetX>           the current layout: reads and writes TypeNetX
//   TNetXiOVTypeAncien<TypeX, TypeNetXAvant> an older layout: reads only
//
// The layout (TypeNetX) must be registered (DispositionsNet.h); the stored table builds its
// serialiser from it: a raw record in bases before 8.0.0, field by field after, with a canary
// before each article from 8.0.2 (TNetXiOV). A class of a table gives the conversions:
//
//   class TNetPonderation : public TNetXiOVType<TypePonderation, TypeNetPonderation>
//   {
//       IPtr<IErreur> DeserialiserArticle(const TypeNetPonderation& N, TypePonderation& X,
//                                         TypeNetCommande C) override;
//       IPtr<IErreur> SerialiserArticle(const TypePonderation& X, TypeNetPonderation& N, uint32_t ANumero,
//                                       TypeNetCommande C) override;
//   };
//
// SerialiserArticle receives a stored article already emptied. An error it answers is a
// warning: the article is written all the same; only an exception leaves it out (and fails the
// save). DeserialiserArticle answers conversion errors and the article is still created, unless
// the error is a TErreurAbandonLectureArticle (dropped silently) or it raises
// EExceptionDeserialisationArticle (dropped and reported).
//
// The current layout takes part in the SQL export (IGestionStructure); an older layout declares
// no structure and cannot be written (the base is re-registered in its writing version first).
//
// Stored timetable tables:
// Every table of a timetable base has one stored class per layout of its stored article
// (`storage/base`, then one library per group of tables above it):
//
// - **A layout is a record** named `TypeNet` + the entity (`TypeNetPonderation`), older ones with
//   `Avant` + the version (`TypeNetPonderationAvant7_0_0`), described with `ORV_RECORD` and
//   registered once by its library's module initialiser with its era and stated size:
//   `EnregistrerDispositionNet<TypeNetPonderation>(TypeEreDisposition::edLesDeux, 8)`. Raw layouts
//   (bases before 8.0.0) are plain memory images of exactly their stated size (`#pragma pack(1)` for
//   packed ones, with a `static_assert` on `sizeof`); a layout read field by field states the sum of
//   its fields' widths, each text counted as its 4-byte count. A stored table builds its serialiser
//   from the registry, so an unregistered layout fails at once, and a layout holding texts is
//   refused for a raw base (`EExceptionLectureFichier`) rather than copied over a text.
//
// - **Stored classes**: `TNetX : TNetXiOVType<TypeX, TypeNetX>` implements `DeserialiserArticle` and
//   `SerialiserArticle` (the stored article arrives emptied), and `GetInfosStructure` /
//   `GetValeursStructureNet` for the SQL export; `TNetXAvantA_B_C : TNetXiOVTypeAncien<TypeX,
//   TypeNetXAvantA_B_C>` only reads (writing it raises: a base is re-registered in its writing
//   version before it is written). References go through `IdentEnNumero` / `NumeroEnIdent` of the
//   class (`IdentNetEnNumero`, `NumeroEnIdentNet`: zero flag, default flag, default); a reference
//   that may be 0 is written as 0 without error.
//
// - **Errors**: a conversion error recorded while writing is a warning, the article is written; only
//   an exception leaves an article out, and that fails the save. While reading, a recorded error
//   keeps the article (the field takes 0 or its default), `TErreurAbandonLectureArticle` drops it
//   silently (the table then reports the dropped articles in one line), and
//   `EExceptionDeserialisationArticle` drops it with its message.
//
// - **Registration**: a `TypeEnregistrementNetXi` row gives the stored name, the extension (own file
//   before 7.0), whether the table always lives in the base file, the in-memory table class, the
//   creation version, the older layouts with the three-number bound below which each is chosen, the
//   current class (`FabriqueNetXi<TNetX>`) and the initial-articles manager; `InstancierNetXi`
//   registers it in the base's version. A table without a stored class in that version only numbers
//   idents. The stored timetable base registers its tables from a list of rows, referenced tables
//   first.
//
// - **Structures**: `DeclarerStructures` walks the stored tables in registration order; a foreign
//   key (`AjouterCleEtrangere`) names a structure declared earlier, and is left out when the
//   referenced table has none in that version. References that may be 0 are nullable, foreign keys
//   name the table the column really refers to (none for a reference whose table depends on a kind),
//   unique indexes only where the table enforces them, text widths at least the in-memory lengths,
//   and enumerations exported by their value names.
//
// - **Packed layouts and hostile bytes**: a packed record keeps its Booleans as `uint8_t` (read `!=
//   0`; a stored 2 is not a C++ `bool`), its week sets as `uint64_t` (`TypeDomaine(v)`) and its
//   dates as `double`, so that no member of a packed record is bound by reference or called on a
//   misaligned address.
//
// - **Articles not stored**: a stored table answers `EstArticleStocke(contenu)` false for an article
//   kept in this process only (local courses and course relations, `epLocale`); the table's count
//   and its write leave it out without error.
//
// - **Required references lost while reading** (a course relation, a parent-child relation or a
//   course availability whose course or resource cannot be found, an availability outside a new time
//   grid): the article is dropped with `TErreurAbandonLectureArticle`, counted by the table's
//   `TResumeLecture` (`storage/base/ResumeLecture.h`, with the courses' own line and no context),
//   and the table reports the number in one line once it is read.
//
// - **Courses** (`storage/cours/NetCours.h`): every creation or modification through the stored
//   table is stamped (date, last modifier and user operation of the courses table) unless the
//   process-wide counter of `timetable/grille/MarquageModifications.h` suspends it or the base
//   simulates. While the base is in `ebEnConversionGrilleHoraire` each course is read unplaced and
//   its converted place, state as read and weeks wait in a process-wide mapping
//   (`GetInfosDeReplacement`), emptied when the base enters or leaves the state; a placed child or
//   simple course on the former unplaced marker gets the new marker and `EnEchec`. Availabilities
//   and absences move their places with `ConvertirIntervalleGrille`
//   (`timetable/grille/ConversionGrille.h`); an absence over several weeks moves its start within
//   its first week and its end within its last. Old order codes of bases before 7.0 go through
//   `TOperationUtilisateur::Convertir` (`data/utilisateurs/OperationUtilisateur.h`: the fixed table
//   of ranges; an unknown code gives the unknown operation and is reported once per reading).
//
// - **The stored timetable base** (`storage/baseov`) registers its tables from
//   `RegistreNetTablesOV`: a row whose stored classes exist names its registration function
//   (`EnregistrementPonderation` ...); the others are placeholders whose in-memory table only
//   numbers idents. A table library that adds stored classes puts its registration function in its
//   row. Decisions: bases from 7.0.99 up to 8.0.0 are refused with a message asking to save them
//   with version 8.0 first (their layouts would hold texts in raw records); the position-keyed
//   manager exists only for a base read from a file before 6.0.99 (a new base has none); the base's
//   initial parameter blocks are the creator's (`InitialiserParametresBase`). The rows of the
//   person, curriculum, course, reference and resource tables name their registrations; the subject
//   contributions and the contribution-period relation of bases before 7.0.99 are read into
//   temporary tables made for the reading (their in-memory tables are not part of the timetable
//   base). The opening of a base opens the programmes' conversion map around the reading
//   (`TConversionProgrammesPendantLecture`); the test base does the same.
//
// - **Testing the whole stored base**: `storage/testing/BaseOVNetEssai.h` gives a `TBaseXiOV` with
//   its `TNetBaseOV` written in the current version, fakes of the services its initial-articles
//   managers call (civilities, subjects, course types, weightings, teacher statuses, families and
//   sub-families, establishments and their kinds, calendars, sites, resources; a name in
//   `Referentiel->Refus` is refused), `Nouvelle` (a new base with its initial articles), `Remplir`
//   (a small base of every stored table built so far: extend it when a table gets its stored
//   classes, then write the reference file again, docs/formats.md), `Image` and `LireImage`. It
//   holds no test framework, so the benchmarks use it too.
//
// - **Initial articles through services**: the managers of course types and weightings
//   (`TGestionnaireArticlesInitiaux...OV`, `storage/cours`) find their articles and create the
//   missing ones through `IServiceTypologieCours::Creer` / `IServicePonderation::Creer`
//   (`data/acces/ServicesOV.h`); a failed creation does not stop the others and is raised once, so
//   that the base reports it with the other initial articles. The names "Aucun" and the examples'
//   fallbacks are fixed French texts.
//
// - **User copies and their source**: the users layer declares the open users base with
//   `DefinirTablesUtilisateursOrigine`; without one, copies read have no source and are written
//   without one. An old login that does not decode to printable text gives no copy and tells the
//   caller (`CopieUtilisateurDeLoginAncien(..., &illisible)`), who keeps the article without owner
//   and lists it once.
//
// - **Testing a stored table**: register its layouts, call
//   `essaidispositions::VerifierTaillesDispositions()` (`storage/testing/DispositionsEssai.h`: every
//   registered layout writes an empty article in its stated size), read hand-made bytes of each era
//   through a small base (`storage/testing/BaseNetOVEssai.h` shows one: `LireArticles` for one
//   version's coding, `Image` / `LireImage` for a whole base file written and read back byte for
//   byte).

#include "data/monofichier/NetXiMonoFichier.h"
#include "data/sql/StructureTable.h"
#include "platform/rtl/Exception.h"
#include "storage/base/DispositionsNet.h"
#include "storage/base/TraductionIdent.h"

namespace orv {

// The messages of the two generic classes, so that the template needs no Format.
QString MessageEcritureAncienneDisposition(const QString& ANomTable);

template <class TypeX, class TypeNetX>
class TNetXiOVType : public TNetXiOV, public virtual IGestionStructure
{
public:
    ORV_META_CLASSE(TNetXiOVType, TNetXiOV)
    using TNetXiOV::TNetXiOV;
    ORV_INTERFACES(TNetXiOV, IGestionStructure)

    void CreerSerialisateurNetArticle(const TypeInfosArticle& AInfos, IPtr<ISerialisateurParametre>& S) override
    {
        S = CreerSerialisateurDisposition(DispositionNet<TypeNetX>(), AInfos, TCustomNetDonnee::NomDonnee());
    }
    [[nodiscard]] IPtr<IErreur> DeserialiserNetArticle(const void* ANetArticle, void* AXiArticle,
                                                       TypeNetCommande ACommande) override
    {
        return DeserialiserArticle(*static_cast<const TypeNetX*>(ANetArticle), *static_cast<TypeX*>(AXiArticle),
                                    ACommande);
    }
    [[nodiscard]] IPtr<IErreur> SerialiserNetArticle(const void* AXiArticle, void* ANetArticle, uint32_t ANumero,
                                                     TypeNetCommande ACommande) override
    {
        return SerialiserArticle(*static_cast<const TypeX*>(AXiArticle), *static_cast<TypeNetX*>(ANetArticle),
                                  ANumero, ACommande);
    }

    [[nodiscard]] virtual IPtr<IErreur> DeserialiserArticle(const TypeNetX& ANetArticle, TypeX& AXiArticle,
                                                            TypeNetCommande ACommande) = 0;
    [[nodiscard]] virtual IPtr<IErreur> SerialiserArticle(const TypeX& AXiArticle, TypeNetX& ANetArticle,
                                                          uint32_t ANumero, TypeNetCommande ACommande) = 0;

    // IGestionStructure: no structure unless the table declares one.
    bool GetInfosStructure(TAssociationStringObject&, TStructureTable*) override { return false; }
    void GetValeursStructure(TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override
    {
        GetValeursStructureNet(AChamps, *static_cast<const TypeNetX*>(ANetArticle));
    }
    virtual void GetValeursStructureNet(TDictionnaireStructureChamp&, const TypeNetX&) {}

protected:
    // The reference translations with this table as the one read or written.
    uint32_t IdentEnNumero(const TXiClientServeur_* AXiReference, uint32_t AIdent, bool AZeroARechercher,
                           IPtr<IErreur>& AErreur, bool ADefautAutorise = false, uint32_t ADefaut = 0) const
    {
        return IdentNetEnNumero(AXiReference, AIdent, AZeroARechercher, TableXi(), AErreur, ADefautAutorise, ADefaut);
    }
    uint32_t NumeroEnIdent(const TXiClientServeur_* AXiReference, uint32_t ANumero, bool AZeroARechercher,
                           IPtr<IErreur>& AErreur, bool ADefautAutorise = false, uint32_t ADefaut = 0) const
    {
        return NumeroEnIdentNet(AXiReference, ANumero, AZeroARechercher, TableXi(), AErreur, ADefautAutorise,
                                ADefaut);
    }
};

template <class TypeX, class TypeNetXAvant>
class TNetXiOVTypeAncien : public TNetXiOV
{
public:
    ORV_META_CLASSE(TNetXiOVTypeAncien, TNetXiOV)
    using TNetXiOV::TNetXiOV;

    void CreerSerialisateurNetArticle(const TypeInfosArticle& AInfos, IPtr<ISerialisateurParametre>& S) override
    {
        S = CreerSerialisateurDisposition(DispositionNet<TypeNetXAvant>(), AInfos, TCustomNetDonnee::NomDonnee());
    }
    [[nodiscard]] IPtr<IErreur> DeserialiserNetArticle(const void* ANetArticle, void* AXiArticle,
                                                       TypeNetCommande ACommande) override
    {
        return DeserialiserArticle(*static_cast<const TypeNetXAvant*>(ANetArticle), *static_cast<TypeX*>(AXiArticle),
                                    ACommande);
    }
    // An older layout is never written.
    [[nodiscard]] IPtr<IErreur> SerialiserNetArticle(const void*, void*, uint32_t, TypeNetCommande) override
    {
        throw EInvalidOperation(MessageEcritureAncienneDisposition(TCustomNetDonnee::NomDonnee()));
    }

    // The old-layout reader: every old field into the current in-memory article.
    [[nodiscard]] virtual IPtr<IErreur> DeserialiserArticle(const TypeNetXAvant& ANetArticle, TypeX& AXiArticle,
                                                            TypeNetCommande ACommande) = 0;

protected:
    uint32_t IdentEnNumero(const TXiClientServeur_* AXiReference, uint32_t AIdent, bool AZeroARechercher,
                           IPtr<IErreur>& AErreur, bool ADefautAutorise = false, uint32_t ADefaut = 0) const
    {
        return IdentNetEnNumero(AXiReference, AIdent, AZeroARechercher, TableXi(), AErreur, ADefautAutorise, ADefaut);
    }
    // A new ident of the table, for layouts that stored none.
    uint32_t NouvelIdent() const { return TableXi() ? TableXi()->GetIdentValide() : 0; }
};

} // namespace orv

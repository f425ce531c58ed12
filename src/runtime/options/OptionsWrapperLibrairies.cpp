/*
 * Describes the library options record at run time and hands it to the generic wrapper, together
 * with the process-wide record and a new one for the defaults. RecordOptions builds one descriptor
 * per section, taking offsets from offsetof and descriptions from DescriptionsOptionsLibrairies(),
 * and the top descriptor points to those of the sections. The base class walks this tree to obtain
 * the dotted paths. Each descriptor is a function-local static, built on first use and kept until
 * the program ends, because the others refer to it by address.
 */
#include "runtime/options/OptionsWrapperLibrairies.h"

#include "core/serialisation/TypeInfo.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace orv {

namespace {

using TOL = TypeOptionsLibrairies;

// The description of a dotted path, as DescriptionsOptionsLibrairies() gives it.
DeclOption Declaration(const QString& AChemin)
{
    // Linear search on the full path, case-sensitive. It runs only while the static descriptors
    // are being built.
    for (const TypeDescriptionOption& d : DescriptionsOptionsLibrairies())
        if (d.Chemin == AChemin)
            return d.Declaration;
    // A path that is not in the list still gives a declaration, so the field remains an option but
    // its description is empty.
    return DeclOption(QString());
}

// One field for RecordOptions. Offset counts from the start of the record that directly holds the
// field, not from the top record; TOptionsWrapperRTTIBase::Parcourir adds the offsets of the
// enclosing sections.
struct TChampOption
{
    const char* Nom;
    const TTypeInfo* Type;
    std::size_t Offset;
};

// A record whose fields are all options, each declared under APrefixe + its name.
TTypeInfo RecordOptions(const QString& ANom, std::size_t ATaille, const QString& APrefixe,
                        std::initializer_list<TChampOption> AOptions, std::initializer_list<TChampOption> AAutres = {},
                        std::optional<DeclNomOptions> ANomOptions = std::nullopt)
{
    TTypeInfo t;
    t.Kind = TTypeKind::tkRecord;
    t.Nom = ANom;
    t.Taille = int32_t(ATaille);
    std::vector<TAttributDeclarationsOptions::TDeclarationChamp> declarations;
    // The field and its declaration carry the same short name, because the wrapper pairs them by
    // name. The prefix serves only to find the description: in section "reseau.", the field
    // "TaillePaquetsFlux" is looked up as "reseau.TaillePaquetsFlux" but stored without the
    // prefix.
    for (const TChampOption& c : AOptions) {
        const QString nom = QString::fromUtf8(c.Nom);
        t.Champs.push_back({nom, c.Type, int32_t(c.Offset), c.Type->Taille});
        declarations.push_back({nom, Declaration(APrefixe + nom)});
    }
    // These fields join the descriptor without a declaration. They are not options themselves, but
    // the wrapper still descends into those that are records.
    for (const TChampOption& c : AAutres)
        t.Champs.push_back({QString::fromUtf8(c.Nom), c.Type, int32_t(c.Offset), c.Type->Taille});
    t.Attributs.push_back(std::make_shared<const TAttributDeclarationsOptions>(std::move(declarations), std::move(ANomOptions)));
    return t;
}

// A section of the record: the nested record of that member.
#define ORV_SECTION(Membre) decltype(TOL::Membre)
// The member's C++ name becomes the option's name, and so part of the key in the options file and
// in the description list. Renaming a member therefore changes both keys.
#define ORV_OPTION(Section, Membre, Type) TChampOption{#Membre, (Type), offsetof(ORV_SECTION(Section), Membre)}

const TTypeInfo* TypeInfoSectionTrace()
{
    static const TTypeInfo ti = RecordOptions(QStringLiteral("trace"), sizeof(ORV_SECTION(trace)), QStringLiteral("trace."),
                                              {ORV_OPTION(trace, actif, TypeInfoBoolean())});
    return &ti;
}

const TTypeInfo* TypeInfoSectionXi()
{
    static const TTypeInfo ti = RecordOptions(
        QStringLiteral("xi"), sizeof(ORV_SECTION(xi)), QStringLiteral("xi."),
        {ORV_OPTION(xi, debugxi, TypeInfoBoolean()), ORV_OPTION(xi, decalagenumeros, TypeInfoBoolean()),
         ORV_OPTION(xi, verifximodifie, TypeInfoBoolean()), ORV_OPTION(xi, verifindexes, TypeInfoBoolean()),
         ORV_OPTION(xi, IgnoreCheckCurrent, TypeInfoBoolean())});
    return &ti;
}

const TTypeInfo* TypeInfoSectionAssertions()
{
    static const TTypeInfo ti =
        RecordOptions(QStringLiteral("assertions"), sizeof(ORV_SECTION(assertions)), QStringLiteral("assertions."),
                      {ORV_OPTION(assertions, asm_int_3, TypeInfoTypeOptionAssert())});
    return &ti;
}

const TTypeInfo* TypeInfoSectionNetbase()
{
    static const TTypeInfo ti = RecordOptions(QStringLiteral("netbase"), sizeof(ORV_SECTION(netbase)),
                                              QStringLiteral("netbase."),
                                              {ORV_OPTION(netbase, affichageTrace, TypeInfoBoolean())});
    return &ti;
}

const TTypeInfo* TypeInfoSectionResultatbase()
{
    // The depth is a signed Integer because -1 is one of its values, meaning the complete stack.
    static const TTypeInfo ti = RecordOptions(
        QStringLiteral("resultatbase"), sizeof(ORV_SECTION(resultatbase)), QStringLiteral("resultatbase."),
        {ORV_OPTION(resultatbase, tracer, TypeInfoBoolean()), ORV_OPTION(resultatbase, tracerpileappel, TypeInfoBoolean()),
         ORV_OPTION(resultatbase, profondeurpileappels, TypeInfoInteger())});
    return &ti;
}

const TTypeInfo* TypeInfoSectionServeurhttp()
{
    static const TTypeInfo ti = RecordOptions(QStringLiteral("serveurhttp"), sizeof(ORV_SECTION(serveurhttp)),
                                              QStringLiteral("serveurhttp."),
                                              {ORV_OPTION(serveurhttp, desactiverfiltrefichiers, TypeInfoBoolean())});
    return &ti;
}

const TTypeInfo* TypeInfoSectionReseau()
{
    // The type given here decides how BindOptions reaches the member: an otULong descriptor is
    // accessed as uint32_t, so type and member must agree in size and sign.
    static const TTypeInfo ti = RecordOptions(
        QStringLiteral("reseau"), sizeof(ORV_SECTION(reseau)), QStringLiteral("reseau."),
        {ORV_OPTION(reseau, TaillePaquetsFlux, TypeInfoCardinal()), ORV_OPTION(reseau, TraceChargementBase, TypeInfoCardinal())});
    return &ti;
}

#undef ORV_OPTION
#undef ORV_SECTION

} // namespace

const TTypeInfo* TypeInfoTypeOptionAssert()
{
    // The position in this list is the ordinal, so the names must follow the order of the
    // enumerators: an ordinal of 2 is cAssertDialogue.
    static const TTypeInfo ti = TTypeInfo::Enumeration(
        QStringLiteral("TypeOptionAssert"),
        {QStringLiteral("cAssertStd"), QStringLiteral("cAssertAsmInt3"), QStringLiteral("cAssertDialogue")});
    return &ti;
}

const TTypeInfo* TypeInfoOptionsLibrairies()
{
    // The empty prefix leaves "debug" as its own path. The sections go in the second list, since
    // their options are declared in their own descriptors. The set name is attached here because
    // the wrapper reads it from the top descriptor alone.
    static const TTypeInfo ti = RecordOptions(
        QStringLiteral("TypeOptionsLibrairies"), sizeof(TOL), QString(),
        {{"debug", TypeInfoBoolean(), offsetof(TOL, debug)}},
        {{"trace", TypeInfoSectionTrace(), offsetof(TOL, trace)},
         {"xi", TypeInfoSectionXi(), offsetof(TOL, xi)},
         {"assertions", TypeInfoSectionAssertions(), offsetof(TOL, assertions)},
         {"netbase", TypeInfoSectionNetbase(), offsetof(TOL, netbase)},
         {"resultatbase", TypeInfoSectionResultatbase(), offsetof(TOL, resultatbase)},
         {"serveurhttp", TypeInfoSectionServeurhttp(), offsetof(TOL, serveurhttp)},
         {"reseau", TypeInfoSectionReseau(), offsetof(TOL, reseau)}},
        DeclNomOptions(QStringLiteral("Options Librairies")));
    return &ti;
}

// The first argument is the live record that the wrapper edits; the second is a temporary that the
// base class copies, so it may end with this call.
TOptionsWrapperLibrairies::TOptionsWrapperLibrairies()
    : TOptionsWrapperRTTI<TypeOptionsLibrairies>(OptionsLibrairies(), TypeOptionsLibrairies(), TypeInfoOptionsLibrairies())
{
}

} // namespace orv

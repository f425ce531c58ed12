/*
 * Converts calendars and public holidays between their stored records and the in-memory articles,
 * for the current layout and for the older ones. The registration functions near the end pair
 * version bounds with one class per layout; that class turns its record into a TypeCalendrier or a
 * TypeJourFerie, while writing and the description of database columns belong to the current
 * classes alone. Type descriptors, registered sizes and the structures of the header describe the
 * same bytes and have to change together. The owner of a calendar is an ident in storage and a
 * number in memory, so it is translated through the user copy table. A manager attached to the
 * base adds a default calendar where there is none.
 */
#include "storage/referentiel/NetCalendrier.h"

#include "core/serialisation/Formatter.h"
#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "storage/base/StructuresNet.h"
#include "storage/referentiel/EchecsArticlesInitiaux.h"
#include "storage/referentiel/Messages.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "storage/referentiel/StructuresReferentiel.h"
#include "values/types/DescripteurType.h"

#include <cstring>

namespace orv {

using namespace structuresref;

QString LibelleCalendrierParDefaut()
{
    // The key selects the text and the French constant is passed as the fallback. Converted old
    // calendars and a newly created default calendar both take their label from here, so they read
    // the same.
    return TexteOuDefaut(u"SupConstDéfaut2", stockagereferentiel::LibelleCalendrierParDefautFr);
}

// Shared by the two layouts that store five week sets followed by five labels. The order here is
// the stored order, so an entry that moves shifts each field after it. The 8.0.5 predecessor can't
// use the macro, because it alternates one week set and one label.
#define ORV_CHAMPS_PERIODES_CALENDRIER(T)                                                                       \
    ORV_CHAMP(T, Calendrier0, TypeInfoInt64()), ORV_CHAMP(T, Calendrier1, TypeInfoInt64()),                     \
        ORV_CHAMP(T, Calendrier2, TypeInfoInt64()), ORV_CHAMP(T, Calendrier3, TypeInfoInt64()),                 \
        ORV_CHAMP(T, Calendrier4, TypeInfoInt64()), ORV_CHAMP(T, LibPeriodes0, TypeInfoString()),               \
        ORV_CHAMP(T, LibPeriodes1, TypeInfoString()), ORV_CHAMP(T, LibPeriodes2, TypeInfoString()),             \
        ORV_CHAMP(T, LibPeriodes3, TypeInfoString()), ORV_CHAMP(T, LibPeriodes4, TypeInfoString())

// The descriptor is a local static, built on the first call and shared by later ones, so the
// returned pointer stays valid and callers don't own it. The size 73 counts 4 bytes for a text,
// whatever sizeof(QString) is: 4 + 4 + 5*8 + 5*4 + 1 + 4 = 73.
const TTypeInfo* TypeNetCalendrier::TypeInfo()
{
    using T = TypeNetCalendrier;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetCalendrier, 73, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, Libelle, TypeInfoString()), ORV_CHAMPS_PERIODES_CALENDRIER(T),
                   ORV_CHAMP(T, EstParDefaut, TypeInfoBoolean()), ORV_CHAMP(T, IdentProprio, TypeInfoCardinal()));
    return &ti;
}

const TTypeInfo* TypeNetCalendrierAvant9_0_0::TypeInfo()
{
    using T = TypeNetCalendrierAvant9_0_0;
    // The 73 bytes of the current layout less the 4 of IdentProprio give 69.
    static const TTypeInfo ti = ORV_RECORD(TypeNetCalendrierAvant9_0_0, 69, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, Libelle, TypeInfoString()), ORV_CHAMPS_PERIODES_CALENDRIER(T),
                                           ORV_CHAMP(T, EstParDefaut, TypeInfoBoolean()));
    return &ti;
}

#undef ORV_CHAMPS_PERIODES_CALENDRIER

const TTypeInfo* TypeNetCalendrierAvant8_0_5::TypeInfo()
{
    using T = TypeNetCalendrierAvant8_0_5;
    // One byte less than the layout that follows it, since there is no default flag: 4 + 4 + 40 +
    // 20 = 68. The fields are listed in pairs, week set then label, the same sequence that
    // LireNetArticleALaMain reads.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetCalendrierAvant8_0_5, 68, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, Libelle, TypeInfoString()), ORV_CHAMP(T, Calendrier0, TypeInfoInt64()),
                   ORV_CHAMP(T, LibPeriodes0, TypeInfoString()), ORV_CHAMP(T, Calendrier1, TypeInfoInt64()),
                   ORV_CHAMP(T, LibPeriodes1, TypeInfoString()), ORV_CHAMP(T, Calendrier2, TypeInfoInt64()),
                   ORV_CHAMP(T, LibPeriodes2, TypeInfoString()), ORV_CHAMP(T, Calendrier3, TypeInfoInt64()),
                   ORV_CHAMP(T, LibPeriodes3, TypeInfoString()), ORV_CHAMP(T, Calendrier4, TypeInfoInt64()),
                   ORV_CHAMP(T, LibPeriodes4, TypeInfoString()));
    return &ti;
}

const TTypeInfo* TypeNetCalendrierAvant8_0_0::TypeInfo()
{
    using T = TypeNetCalendrierAvant8_0_0;
    // The two arrays carry no element descriptor. This layout is registered as edBrute, as one
    // block of 140 bytes: 4 for the ident, 31 for the label, 5*8 for the weeks and 5*13 for the
    // period labels.
    static const TTypeInfo ti = ORV_RECORD(TypeNetCalendrierAvant8_0_0, 140, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, Libelle, TypeInfoChaineCourteAnsi<30>()),
                                           ORV_CHAMP(T, Calendrier, nullptr), ORV_CHAMP(T, LibPeriodes, nullptr));
    return &ti;
}

const TTypeInfo* TypeNetCalendrierAvant7_0_0::TypeInfo()
{
    using T = TypeNetCalendrierAvant7_0_0;
    // Without an ident and with 7 bytes of weeks per period: 31 + 5*7 + 5*13 = 131.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetCalendrierAvant7_0_0, 131, ORV_CHAMP(T, Libelle, TypeInfoChaineCourteAnsi<30>()),
                   ORV_CHAMP(T, Calendrier, nullptr), ORV_CHAMP(T, LibPeriode, nullptr));
    return &ti;
}

const TTypeInfo* TypeNetCalendrierAvant6_0_0::TypeInfo()
{
    using T = TypeNetCalendrierAvant6_0_0;
    // Differs from the 131-byte layout by its label alone, 11 bytes instead of 31, which gives
    // 111.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetCalendrierAvant6_0_0, 111, ORV_CHAMP(T, Libelle, TypeInfoChaineCourteAnsi<10>()),
                   ORV_CHAMP(T, Calendrier, nullptr), ORV_CHAMP(T, LibPeriodes, nullptr));
    return &ti;
}

const TTypeInfo* TypeNetJourFerie::TypeInfo()
{
    using T = TypeNetJourFerie;
    // A descriptor on each field and a packed structure give the same 20 bytes either way, 4 + 8 +
    // 8, which is what lets this type be registered as edLesDeux.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetJourFerie, 20, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, DateDebut, TypeInfoDouble()), ORV_CHAMP(T, DateFin, TypeInfoDouble()));
    return &ti;
}

const TTypeInfo* TypeNetJourFerieAvant7_0_0::TypeInfo()
{
    using T = TypeNetJourFerieAvant7_0_0;
    static const TTypeInfo ti = ORV_RECORD(TypeNetJourFerieAvant7_0_0, 16, ORV_CHAMP(T, DateDebut, TypeInfoDouble()),
                                           ORV_CHAMP(T, DateFin, TypeInfoDouble()));
    return &ti;
}

// Ties each structure to the way its bytes are laid out and to its size. The sizes repeat those
// given in the TypeInfo methods above, so a layout change has to touch both places. Layouts
// holding QString fields go field by field, since a QString can't be filled by copying stored
// bytes over it; the edBrute ones hold only numbers, byte arrays and short strings.
void EnregistrerDispositionsCalendriers()
{
    using E = TypeEreDisposition;
    EnregistrerDispositionNet<TypeNetCalendrier>(E::edChampParChamp, 73);
    EnregistrerDispositionNet<TypeNetCalendrierAvant9_0_0>(E::edChampParChamp, 69);
    EnregistrerDispositionNet<TypeNetCalendrierAvant8_0_5>(E::edChampParChamp, 68);
    EnregistrerDispositionNet<TypeNetCalendrierAvant8_0_0>(E::edBrute, 140);
    EnregistrerDispositionNet<TypeNetCalendrierAvant7_0_0>(E::edBrute, 131);
    EnregistrerDispositionNet<TypeNetCalendrierAvant6_0_0>(E::edBrute, 111);
    EnregistrerDispositionNet<TypeNetJourFerie>(E::edLesDeux, 20);
    EnregistrerDispositionNet<TypeNetJourFerieAvant7_0_0>(E::edBrute, 16);
}

namespace {

// The periods of the layouts that hold 8-byte week sets and texts, as named fields.
template <class N>
void LirePeriodesCalendrier(const N& ANet, TypeCalendrier& AXi)
{
    // Gathers the separately named fields into arrays so that one loop can fill the five periods.
    // Being a template, it serves the three layouts that have these field names, whatever the
    // order of the fields in each structure.
    const uint64_t semaines[5] = {ANet.Calendrier0, ANet.Calendrier1, ANet.Calendrier2, ANet.Calendrier3,
                                  ANet.Calendrier4};
    const QString libelles[5] = {ANet.LibPeriodes0, ANet.LibPeriodes1, ANet.LibPeriodes2, ANet.LibPeriodes3,
                                 ANet.LibPeriodes4};
    for (size_t i = 0; i < 5; ++i) {
        // The stored 64-bit number becomes the domain as it is; SerialiserArticle writes FValeur
        // back, the reverse step.
        AXi.Calendrier[i] = TypeDomaine(semaines[i]);
        AXi.LibPeriodes[i] = libelles[i];
    }
}

// The layouts without the default flag: the calendar without a label is the default one.
void DefautParLibelle(TypeCalendrier& AXi)
{
    // Needs the stored label in AXi.Libelle already, so callers run this last. The flag has to be
    // taken before the label is replaced: with an empty label the calendar becomes the default one
    // and receives the default text, while one labelled "Semestre 1" keeps its label and isn't the
    // default.
    AXi.EstParDefaut = AXi.Libelle.isEmpty();
    if (AXi.EstParDefaut)
        AXi.Libelle = LibelleCalendrierParDefaut();
    // These layouts store no owner, so the number is set explicitly rather than left to whatever
    // the article held.
    AXi.Proprietaire = 0;
}

// The raw layouts: 7 or 8 bytes of week bits per period, labels as 8-bit short strings.
template <size_t Octets, class L>
void LirePeriodesBrutes(const uint8_t (&ASemaines)[5][Octets], const L (&ALibelles)[5], TypeCalendrier& AXi)
{
    // The array references make the compiler deduce the 7 or 8 bytes per period and reject any
    // record that doesn't have exactly five periods.
    for (size_t i = 0; i < 5; ++i) {
        // Decided at compile time, so the copy of 8 bytes isn't even instantiated for the records
        // that have only 7 per period.
        if constexpr (Octets == 8) {
            uint64_t v = 0;
            // Copied rather than read through a uint64_t pointer, because the bytes have no
            // alignment: in the 140-byte record the weeks start at offset 4 + 31 = 35. The copy
            // keeps the byte order of the machine.
            std::memcpy(&v, ASemaines[i], 8);
            AXi.Calendrier[i] = TypeDomaine(v);
        } else {
            // Seven bytes hold 56 bits, too few for the 64-bit form, so they pass through the
            // narrower weekly type, which has its own conversion to TypeDomaine.
            TypeDomaineHebdomadaire s;
            std::memcpy(s.Octets.data(), ASemaines[i], 7);
            AXi.Calendrier[i] = TypeDomaine::DepuisDomaineHebdomadaire(s);
        }
        AXi.LibPeriodes[i] = ALibelles[i].EnChaine();
    }
}

} // namespace

// --- calendars ----------------------------------------------------------------------------------

IPtr<IErreur> TNetCalendrier::DeserialiserArticle(const TypeNetCalendrier& ANet, TypeCalendrier& AXi,
                                                  TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.Libelle = ANet.Libelle;
    LirePeriodesCalendrier(ANet, AXi);
    AXi.EstParDefaut = ANet.EstParDefaut;
    // The lookup depends on the content of the user copy table at the time the calendar is read.
    // It is given erreur, which is returned once the article is filled, so the other fields are
    // set even when the owner raises an error.
    AXi.Proprietaire = IdentEnNumero(BaseXi()->DonnerTable<TXiCopieUtilisateur>(), ANet.IdentProprio, false, erreur);
    return erreur;
}

// Mirror of DeserialiserArticle: whatever is written here has to be read back there, field for
// field. The article number isn't needed, so that parameter stays unnamed.
IPtr<IErreur> TNetCalendrier::SerialiserArticle(const TypeCalendrier& AXi, TypeNetCalendrier& ANet,
                                                uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.Libelle = AXi.Libelle;
    // Pointers to the named fields, so that the loop writes into the record itself and not into
    // copies.
    uint64_t* semaines[5] = {&ANet.Calendrier0, &ANet.Calendrier1, &ANet.Calendrier2, &ANet.Calendrier3,
                             &ANet.Calendrier4};
    QString* libelles[5] = {&ANet.LibPeriodes0, &ANet.LibPeriodes1, &ANet.LibPeriodes2, &ANet.LibPeriodes3,
                            &ANet.LibPeriodes4};
    for (size_t i = 0; i < 5; ++i) {
        *semaines[i] = AXi.Calendrier[i].FValeur;
        *libelles[i] = AXi.LibPeriodes[i];
    }
    ANet.EstParDefaut = AXi.EstParDefaut;
    // Turns the in-memory number back into the ident, since only the ident is kept in the stored
    // record.
    ANet.IdentProprio = NumeroEnIdent(BaseXi()->DonnerTable<TXiCopieUtilisateur>(), AXi.Proprietaire, false, erreur);
    return erreur;
}

// Describes the database table that matches the current record. The column names are the keys
// under which GetValeursStructureNet supplies the values, so a column renamed here must be renamed
// there too.
bool TNetCalendrier::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_CALENDRIER"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_CALENDRIER"));
    auto* libelle = Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("LIBELLE"), 30);
    // Produces LIBPERIODES0 and CALENDRIER0 up to LIBPERIODES4 and CALENDRIER4. The lengths 30 and
    // 12 are the capacities the labels had as short strings in the older layouts.
    for (int n = 0; n < 5; ++n) {
        Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("LIBPERIODES%1").arg(n), 12);
        Colonne<TStructureChampDomaine>(AInfos, false, QStringLiteral("CALENDRIER%1").arg(n));
    }
    Colonne<TStructureChampBoolean>(AInfos, false, QStringLiteral("PARDEFAUT"));
    auto* proprio = Colonne<TStructureChampReference>(AInfos, false, QStringLiteral("IDENTPROPRIO"));
    // The foreign key needs the column object created just above, and finds the structure of the
    // other table by its class name.
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_CALENDRIERCOPIEUTILISATEUR"), proprio,
                        QStringLiteral("TXiCopieUtilisateur"));
    // The index is unique on the label alone, so two calendars with the same label conflict in
    // this table, even if their owners differ.
    IndexUnique(AInfos, QStringLiteral("IX_ORV_CALENDRIER"), {libelle});
    return true;
}

// Supplies one value per column declared in GetInfosStructure, taken from the stored record and
// not from the article; the owner is therefore already an ident here.
void TNetCalendrier::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetCalendrier& ANet)
{
    Valeur(AChamps, QStringLiteral("IDENT"), ANet.Ident);
    Valeur(AChamps, QStringLiteral("LIBELLE"), ANet.Libelle);
    const uint64_t semaines[5] = {ANet.Calendrier0, ANet.Calendrier1, ANet.Calendrier2, ANet.Calendrier3,
                                  ANet.Calendrier4};
    const QString libelles[5] = {ANet.LibPeriodes0, ANet.LibPeriodes1, ANet.LibPeriodes2, ANet.LibPeriodes3,
                                 ANet.LibPeriodes4};
    for (int n = 0; n < 5; ++n) {
        Valeur(AChamps, QStringLiteral("LIBPERIODES%1").arg(n), libelles[n]);
        // Wrapped in TypeDomaine to suit the TStructureChampDomaine column; the bare number would
        // be passed as an integer.
        Valeur(AChamps, QStringLiteral("CALENDRIER%1").arg(n), TypeDomaine(semaines[n]));
    }
    Valeur(AChamps, QStringLiteral("PARDEFAUT"), ANet.EstParDefaut);
    Valeur(AChamps, QStringLiteral("IDENTPROPRIO"), ANet.IdentProprio);
}

IPtr<IErreur> TNetCalendrierAvant9_0_0::DeserialiserArticle(const TypeNetCalendrierAvant9_0_0& ANet,
                                                            TypeCalendrier& AXi,
                                                            TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.Libelle = ANet.Libelle;
    LirePeriodesCalendrier(ANet, AXi);
    AXi.EstParDefaut = ANet.EstParDefaut;
    // The default flag is stored in this layout, so DefautParLibelle isn't called and an empty
    // label stays empty. Only the owner has to be filled in.
    AXi.Proprietaire = 0;
    return {};
}

void TNetCalendrierAvant8_0_5::DonnerInfosArticle(TypeInfosArticle& AInfos)
{
    // The base fills the information first, so that nothing it writes can replace the manual flag
    // set next.
    TNetXiOVTypeAncien::DonnerInfosArticle(AInfos);
    AInfos.SerialisationManuelle = true;
}

// Reads the record in its stored sequence. The reads follow one another in the same stream, so
// each must consume exactly its own field: one skipped or swapped would misplace the rest of the
// record and what comes after it.
void TNetCalendrierAvant8_0_5::LireNetArticleALaMain(IFormatter* AFormatter, void* ANetArticle)
{
    // The pointer arrives untyped and nothing checks it here; it has to designate a record of this
    // very layout.
    auto& n = *static_cast<TypeNetCalendrierAvant8_0_5*>(ANetArticle);
    AFormatter->ReadCardinal(n.Ident);
    AFormatter->ReadString(n.Libelle);
    uint64_t* semaines[5] = {&n.Calendrier0, &n.Calendrier1, &n.Calendrier2, &n.Calendrier3, &n.Calendrier4};
    QString* libelles[5] = {&n.LibPeriodes0, &n.LibPeriodes1, &n.LibPeriodes2, &n.LibPeriodes3, &n.LibPeriodes4};
    for (size_t i = 0; i < 5; ++i) {
        // The weeks are taken as 8 raw bytes and then copied into the field, which keeps their
        // bits as stored.
        uint8_t octets[8];
        AFormatter->ReadBuffer(octets, 8);
        std::memcpy(semaines[i], octets, 8);
        AFormatter->ReadString(*libelles[i]);
    }
}

IPtr<IErreur> TNetCalendrierAvant8_0_5::DeserialiserArticle(const TypeNetCalendrierAvant8_0_5& ANet,
                                                            TypeCalendrier& AXi,
                                                            TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.Libelle = ANet.Libelle;
    LirePeriodesCalendrier(ANet, AXi);
    // Comes after the label and the periods are filled, as the default flag is derived from the
    // label.
    DefautParLibelle(AXi);
    return {};
}

IPtr<IErreur> TNetCalendrierAvant8_0_0::DeserialiserArticle(const TypeNetCalendrierAvant8_0_0& ANet,
                                                            TypeCalendrier& AXi,
                                                            TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    AXi.Libelle = ANet.Libelle.EnChaine();
    // The 8-byte arrays select the 64-bit branch of LirePeriodesBrutes; the two older layouts
    // below take the 7-byte one.
    LirePeriodesBrutes(ANet.Calendrier, ANet.LibPeriodes, AXi);
    DefautParLibelle(AXi);
    return {};
}

IPtr<IErreur> TNetCalendrierAvant7_0_0::DeserialiserArticle(const TypeNetCalendrierAvant7_0_0& ANet,
                                                            TypeCalendrier& AXi,
                                                            TypeNetCommande)
{
    // The record has no ident, so one is drawn for each calendar read. It can't be matched with
    // anything in the stored record.
    AXi.Ident = NouvelIdent();
    AXi.Libelle = ANet.Libelle.EnChaine();
    LirePeriodesBrutes(ANet.Calendrier, ANet.LibPeriode, AXi);
    DefautParLibelle(AXi);
    return {};
}

IPtr<IErreur> TNetCalendrierAvant6_0_0::DeserialiserArticle(const TypeNetCalendrierAvant6_0_0& ANet,
                                                            TypeCalendrier& AXi,
                                                            TypeNetCommande)
{
    // Same need as in the 131-byte layout: no stored ident to reuse.
    AXi.Ident = NouvelIdent();
    AXi.Libelle = ANet.Libelle.EnChaine();
    LirePeriodesBrutes(ANet.Calendrier, ANet.LibPeriodes, AXi);
    DefautParLibelle(AXi);
    return {};
}

void TGestionnaireArticlesInitiauxCalendrier::GererArticlesPreExistants(bool)
{
    // Nothing to do without a calendar table, or when a default calendar is already known; number
    // 0 means that there is none. This check also keeps a second pass from creating a duplicate.
    auto* calendriers = BaseXi()->DonnerTable<TXiCalendrier>();
    if (!calendriers || calendriers->NumeroDuCalendrierParDefaut() != 0)
        return;
    TEchecsArticlesInitiaux echecs;
    const QString libelle = LibelleCalendrierParDefaut();
    try {
        uint32_t numero = 0;
        // Goes through the calendar service, with 0 as the owner and true for the default flag.
        // The number handed back isn't used afterwards.
        DonnerServiceCalendrier(BaseXi()->ListeProxies())->Creer(libelle, 0, true, numero);
    } catch (...) {
        // Any exception ends here and is recorded under the label of the calendar, so a failed
        // creation doesn't interrupt the handling of initial articles; Signaler reports it below.
        echecs.Noter(libelle);
    }
    echecs.Signaler();
}

// --- public holidays ----------------------------------------------------------------------------

IPtr<IErreur> TNetJourFerie::DeserialiserArticle(const TypeNetJourFerie& ANet, TypeJourFerie& AXi,
                                                 TypeNetCommande)
{
    AXi.Ident = ANet.Ident;
    // Dates are stored as plain doubles; TDateTime wraps the number and Valeur() gives it back
    // when writing.
    AXi.DateDebut = TDateTime(ANet.DateDebut);
    AXi.DateFin = TDateTime(ANet.DateFin);
    return {};
}

IPtr<IErreur> TNetJourFerie::SerialiserArticle(const TypeJourFerie& AXi, TypeNetJourFerie& ANet, uint32_t,
                                               TypeNetCommande)
{
    ANet.Ident = AXi.Ident;
    ANet.DateDebut = AXi.DateDebut.Valeur();
    ANet.DateFin = AXi.DateFin.Valeur();
    return {};
}

// Describes the holiday table; its three column names are the keys used by GetValeursStructureNet.
bool TNetJourFerie::GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_JOURFERIE"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_JOURFERIE"));
    auto* debut = Colonne<TStructureChampDate>(AInfos, true, QStringLiteral("DATEDEBUT"));
    Colonne<TStructureChampDate>(AInfos, true, QStringLiteral("DATEFIN"));
    // Unique on the start date alone: two holidays may end on the same day, but not start at the
    // same value.
    IndexUnique(AInfos, QStringLiteral("IX_ORV_JOURFERIE_DATEDEBUT"), {debut});
    return true;
}

void TNetJourFerie::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetJourFerie& ANet)
{
    Valeur(AChamps, QStringLiteral("IDENT"), ANet.Ident);
    // The conversion yields a temporary copy, so no reference is bound to a field of the packed
    // record, where DateDebut lies at offset 4 and DateFin at offset 12, neither a multiple of 8.
    Valeur(AChamps, QStringLiteral("DATEDEBUT"), double(ANet.DateDebut));
    Valeur(AChamps, QStringLiteral("DATEFIN"), double(ANet.DateFin));
}

IPtr<IErreur> TNetJourFerieAvant7_0_0::DeserialiserArticle(const TypeNetJourFerieAvant7_0_0& ANet, TypeJourFerie& AXi,
                                                           TypeNetCommande)
{
    // The 16-byte record holds two dates and nothing else, so the ident has to be drawn on
    // reading.
    AXi.Ident = NouvelIdent();
    AXi.DateDebut = TDateTime(ANet.DateDebut);
    AXi.DateFin = TDateTime(ANet.DateFin);
    return {};
}

namespace {

// Attaches the manager to the calendar table of one base. It is called through the pointer stored
// in EnregistrementCalendrier, with the base as its argument.
void EnregistrerGestionnaireCalendrier(TBaseXi* ABaseXi)
{
    ABaseXi->AjouterGestionnaireArticlesInitiaux(
        MetaClasseDe<TXiCalendrier>(),
        IPtr<IGestionnaireArticlesInitiaux>(CreerPartage<TGestionnaireArticlesInitiauxCalendrier>(ABaseXi)));
}

} // namespace

TypeEnregistrementNetXi EnregistrementCalendrier()
{
    // The version bounds are exclusive upper limits in rising order. A base at 8.0.3 is below
    // 8.0.5 and uses the layout read by hand; one at 8.0.5 goes on to the next entry, up to
    // 8.0.99; from there on the current class applies. A new layout needs its predecessor added at
    // the end of this list.
    return {QStringLiteral("CALENDRIER"),
            QStringLiteral(".CAL"),
            false,
            MetaClasseDe<TXiCalendrier>(),
            {0, 0, 0, 0},
            {{5, 0, 99, &FabriqueNetXi<TNetCalendrierAvant6_0_0>},
             {6, 0, 99, &FabriqueNetXi<TNetCalendrierAvant7_0_0>},
             {7, 0, 99, &FabriqueNetXi<TNetCalendrierAvant8_0_0>},
             {8, 0, 5, &FabriqueNetXi<TNetCalendrierAvant8_0_5>},
             {8, 0, 99, &FabriqueNetXi<TNetCalendrierAvant9_0_0>}},
            &FabriqueNetXi<TNetCalendrier>,
            &EnregistrerGestionnaireCalendrier};
}

TypeEnregistrementNetXi EnregistrementJourFerie()
{
    // One older layout only, for versions below 6.0.99. The last member is null because holidays
    // have no initial articles to create.
    return {QStringLiteral("JOURFERIE"),
            QStringLiteral(".JRF"),
            false,
            MetaClasseDe<TXiJourFerie>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetJourFerieAvant7_0_0>}},
            &FabriqueNetXi<TNetJourFerie>,
            nullptr};
}

// The meta-classes of the classes of NetCalendrier.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetCalendrier, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetCalendrierAvant9_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetCalendrierAvant8_0_5, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetCalendrierAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetCalendrierAvant7_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetCalendrierAvant6_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetJourFerie, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetJourFerieAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv

/*
 * Converts class labels and room labels between their stored records and the in-memory articles,
 * in three generations of layout each. In memory a label points to its resource by number; on disk
 * it does so by ident, or by position in the oldest layout, so each conversion goes through the
 * resource table of the same base, which must already be able to resolve the reference. Older
 * layouts are only read here, while the current one is also written and described as a database
 * table. The two registration functions at the end tie each table to its layouts by version, and
 * the layouts themselves are declared through EnregistrerDispositionsLibellesRessources.
 */
#include "storage/referentiel/NetLibellesRessources.h"

#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "domain/ressources/Ressource.h"
#include "storage/base/StructuresNet.h"
#include "storage/referentiel/StructuresReferentiel.h"
#include "values/types/DescripteurType.h"

namespace orv {

using namespace structuresref;

// The description is a local static, built on the first call, so the returned address stays valid
// and identical for the whole run.
const TTypeInfo* TypeNetLibelleClasse::TypeInfo()
{
    using T = TypeNetLibelleClasse;
    // The 12 is the size of the described layout, two 4-byte idents and 4 bytes for the string,
    // and not a sizeof of the C++ struct that holds a QString. It must agree with the size given
    // when the layout is registered.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetLibelleClasse, 12, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentClasse, TypeInfoCardinal()), ORV_CHAMP(T, NomComplet, TypeInfoString()));
    return &ti;
}

const TTypeInfo* TypeNetLibelleSalle::TypeInfo()
{
    using T = TypeNetLibelleSalle;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetLibelleSalle, 12, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentSalle, TypeInfoCardinal()), ORV_CHAMP(T, NomComplet, TypeInfoString()));
    return &ti;
}

const TTypeInfo* TypeNetLibelleClasseAvant8_0_0::TypeInfo()
{
    using T = TypeNetLibelleClasseAvant8_0_0;
    // Packed size: 4 + 4 for the idents, then 74 for the short string (one length byte and 73
    // characters), which makes 82 with no padding.
    static const TTypeInfo ti = ORV_RECORD(TypeNetLibelleClasseAvant8_0_0, 82, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, IdentClasse, TypeInfoCardinal()),
                                           ORV_CHAMP(T, NomComplet, TypeInfoChaineCourteAnsi<73>()));
    return &ti;
}

const TTypeInfo* TypeNetLibelleSalleAvant8_0_0::TypeInfo()
{
    using T = TypeNetLibelleSalleAvant8_0_0;
    // Same 82 bytes as the class layout, 4 + 4 + 74; only the name of the resource field differs.
    static const TTypeInfo ti = ORV_RECORD(TypeNetLibelleSalleAvant8_0_0, 82, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, IdentSalle, TypeInfoCardinal()),
                                           ORV_CHAMP(T, NomComplet, TypeInfoChaineCourteAnsi<73>()));
    return &ti;
}

const TTypeInfo* TypeNetLibelleClasseAvant7_0_0::TypeInfo()
{
    using T = TypeNetLibelleClasseAvant7_0_0;
    // No ident is stored at this stage, only a signed position. The fields take 4 + 74 = 78 bytes,
    // and the record is rounded up to 80, the next multiple of 4, so the last two bytes are
    // padding that belongs to no field.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetLibelleClasseAvant7_0_0, 80, ORV_CHAMP(T, PositionClasse, TypeInfoInteger()),
                   ORV_CHAMP(T, NomComplet, TypeInfoChaineCourteAnsi<73>()));
    return &ti;
}

const TTypeInfo* TypeNetLibelleSalleAvant7_0_0::TypeInfo()
{
    using T = TypeNetLibelleSalleAvant7_0_0;
    // As for classes, 78 useful bytes padded to 80; reading 78 per record would shift every record
    // after the first.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetLibelleSalleAvant7_0_0, 80, ORV_CHAMP(T, PositionSalle, TypeInfoInteger()),
                   ORV_CHAMP(T, NomComplet, TypeInfoChaineCourteAnsi<73>()));
    return &ti;
}

// Declares how each record is laid out in storage. The sizes repeat those of the TypeInfo
// functions above and have to change together with them.
void EnregistrerDispositionsLibellesRessources()
{
    using E = TypeEreDisposition;
    // The current layouts hold a QString, whose characters live outside the struct, so they are
    // handled field by field and cannot be copied as a block of bytes.
    EnregistrerDispositionNet<TypeNetLibelleClasse>(E::edChampParChamp, 12);
    EnregistrerDispositionNet<TypeNetLibelleSalle>(E::edChampParChamp, 12);
    // The older layouts contain only integers and inline short strings, so their bytes can be
    // taken as they are.
    EnregistrerDispositionNet<TypeNetLibelleClasseAvant8_0_0>(E::edBrute, 82);
    EnregistrerDispositionNet<TypeNetLibelleSalleAvant8_0_0>(E::edBrute, 82);
    EnregistrerDispositionNet<TypeNetLibelleClasseAvant7_0_0>(E::edBrute, 80);
    EnregistrerDispositionNet<TypeNetLibelleSalleAvant7_0_0>(E::edBrute, 80);
}

namespace {

// The structure of a label table: its ident, its resource (unique) and the label.
void StructureLibelle(TAssociationStringObject& AStructures, TStructureTable* AInfos, const QString& ATable,
                      const QString& AColonne, const QString& ACle)
{
    // AInfos is used without a test and must not be null.
    AInfos->SetNomTable(ATable);
    AjouterChampIdent(AInfos, ATable);
    // The column object is kept because both the foreign key and the unique index below are
    // attached to it, so it has to be created before them.
    auto* ressource = Colonne<TStructureChampReference>(AInfos, true, AColonne);
    // 73 is also the capacity of the short strings in the older layouts, so a label read from one
    // of them fits the column.
    Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("NOMCOMPLET"), 73);
    // The key name comes from the caller because the class and room names do not follow one
    // spelling, whereas the index name is derived from the table, for example
    // IX_ORV_LIBELLECLASSE.
    AjouterCleEtrangere(AStructures, AInfos, ACle, ressource, QStringLiteral("TXiRessource"));
    IndexUnique(AInfos, QStringLiteral("IX_") + ATable, {ressource});
}

} // namespace

// --- class labels -------------------------------------------------------------------------------

IPtr<IErreur> TNetLibelleClasse::DeserialiserArticle(const TypeNetLibelleClasse& ANet, TypeLibelleClasse& AXi,
                                                     TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    // Turns the stored ident into the number used in memory. A failed lookup is reported through
    // erreur, and the remaining fields are still filled before it is returned, so a caller must
    // test the result and not rely on the article looking complete.
    AXi.NumeroClasse = IdentEnNumero(BaseXi()->DonnerTable<TXiRessource>(), ANet.IdentClasse, true, erreur);
    AXi.NomComplet = ANet.NomComplet;
    return erreur;
}

// Mirror of the reading above: the number becomes an ident again, since idents are what the stored
// record keeps. The article number and the command play no part.
IPtr<IErreur> TNetLibelleClasse::SerialiserArticle(const TypeLibelleClasse& AXi, TypeNetLibelleClasse& ANet,
                                                   uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.IdentClasse = NumeroEnIdent(BaseXi()->DonnerTable<TXiRessource>(), AXi.NumeroClasse, true, erreur);
    ANet.NomComplet = AXi.NomComplet;
    return erreur;
}

bool TNetLibelleClasse::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    StructureLibelle(AStructures, AInfos, QStringLiteral("ORV_LIBELLECLASSE"), QStringLiteral("IDENTCLASSE"),
                     QStringLiteral("FK_LibelleClasseRESSOURCE"));
    return true;
}

void TNetLibelleClasse::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetLibelleClasse& ANet)
{
    // These keys have to match the column names given to StructureLibelle, and the values come
    // from the stored record, so the resource appears by ident and not by number.
    Valeur(AChamps, QStringLiteral("IDENT"), ANet.Ident);
    Valeur(AChamps, QStringLiteral("IDENTCLASSE"), ANet.IdentClasse);
    Valeur(AChamps, QStringLiteral("NOMCOMPLET"), ANet.NomComplet);
}

IPtr<IErreur> TNetLibelleClasseAvant8_0_0::DeserialiserArticle(const TypeNetLibelleClasseAvant8_0_0& ANet,
                                                               TypeLibelleClasse& AXi, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.NumeroClasse = IdentEnNumero(BaseXi()->DonnerTable<TXiRessource>(), ANet.IdentClasse, true, erreur);
    // The reference is resolved as in the current layout; only the label differs, being converted
    // from an inline ANSI short string to a QString.
    AXi.NomComplet = ANet.NomComplet.EnChaine();
    return erreur;
}

IPtr<IErreur> TNetLibelleClasseAvant7_0_0::DeserialiserArticle(const TypeNetLibelleClasseAvant7_0_0& ANet,
                                                               TypeLibelleClasse& AXi, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    // The oldest record carries no ident, so a new one is made for the article.
    AXi.Ident = NouvelIdent();
    // The resource is found by its position in the resource table, so the result depends on that
    // table matching the order in force when the base was saved. The cast keeps the bit pattern: a
    // stored -1 arrives as 4294967295.
    AXi.NumeroClasse = DeserialiserPosition(BaseXi()->DonnerTable<TXiRessource>(), uint32_t(ANet.PositionClasse), 0,
                                            false, erreur, true);
    AXi.NomComplet = ANet.NomComplet.EnChaine();
    return erreur;
}

// --- room labels --------------------------------------------------------------------------------

IPtr<IErreur> TNetLibelleSalle::DeserialiserArticle(const TypeNetLibelleSalle& ANet, TypeLibelleSalle& AXi,
                                                    TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    // Rooms are looked up in the same resource table as classes; nothing here checks that the
    // resource found is really a room.
    AXi.NumeroSalle = IdentEnNumero(BaseXi()->DonnerTable<TXiRessource>(), ANet.IdentSalle, true, erreur);
    AXi.NomComplet = ANet.NomComplet;
    return erreur;
}

IPtr<IErreur> TNetLibelleSalle::SerialiserArticle(const TypeLibelleSalle& AXi, TypeNetLibelleSalle& ANet,
                                                  uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.IdentSalle = NumeroEnIdent(BaseXi()->DonnerTable<TXiRessource>(), AXi.NumeroSalle, true, erreur);
    ANet.NomComplet = AXi.NomComplet;
    return erreur;
}

bool TNetLibelleSalle::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    // Rooms get a table of their own, so uniqueness holds per table: one resource can have at most
    // one row here, independently of the class labels.
    StructureLibelle(AStructures, AInfos, QStringLiteral("ORV_LIBELLESALLE"), QStringLiteral("IDENTSALLE"),
                     QStringLiteral("FK_LIBELLESALLERESSOURCE"));
    return true;
}

void TNetLibelleSalle::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetLibelleSalle& ANet)
{
    Valeur(AChamps, QStringLiteral("IDENT"), ANet.Ident);
    Valeur(AChamps, QStringLiteral("IDENTSALLE"), ANet.IdentSalle);
    Valeur(AChamps, QStringLiteral("NOMCOMPLET"), ANet.NomComplet);
}

// Differs from the current room reading only in the conversion of the short string.
IPtr<IErreur> TNetLibelleSalleAvant8_0_0::DeserialiserArticle(const TypeNetLibelleSalleAvant8_0_0& ANet,
                                                              TypeLibelleSalle& AXi, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.NumeroSalle = IdentEnNumero(BaseXi()->DonnerTable<TXiRessource>(), ANet.IdentSalle, true, erreur);
    AXi.NomComplet = ANet.NomComplet.EnChaine();
    return erreur;
}

IPtr<IErreur> TNetLibelleSalleAvant7_0_0::DeserialiserArticle(const TypeNetLibelleSalleAvant7_0_0& ANet,
                                                              TypeLibelleSalle& AXi, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = NouvelIdent();
    // Same lookup by position as for classes, with the same dependence on the order of the
    // resource table.
    AXi.NumeroSalle = DeserialiserPosition(BaseXi()->DonnerTable<TXiRessource>(), uint32_t(ANet.PositionSalle), 0,
                                           false, erreur, true);
    AXi.NomComplet = ANet.NomComplet.EnChaine();
    return erreur;
}

TypeEnregistrementNetXi EnregistrementLibelleClasse()
{
    // The older layouts are listed by rising version bound, each serving the bases before its
    // bound. A base at 6.5 is past the first bound and below the second, so it is read with the
    // Avant8_0_0 layout, while one at 8.0 uses the current class. A further layout has to keep
    // this order.
    return {QStringLiteral("LIBELLECLASSE"),
            QStringLiteral(".LCL"),
            false,
            MetaClasseDe<TXiLibelleClasse>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetLibelleClasseAvant7_0_0>},
             {7, 0, 99, &FabriqueNetXi<TNetLibelleClasseAvant8_0_0>}},
            &FabriqueNetXi<TNetLibelleClasse>,
            nullptr};
}

TypeEnregistrementNetXi EnregistrementLibelleSalle()
{
    // Bounds are the same as for class labels, so both tables change layout at the same versions;
    // the table name and extension must stay distinct from those of the classes.
    return {QStringLiteral("LIBELLESALLE"),
            QStringLiteral(".LSL"),
            false,
            MetaClasseDe<TXiLibelleSalle>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetLibelleSalleAvant7_0_0>},
             {7, 0, 99, &FabriqueNetXi<TNetLibelleSalleAvant8_0_0>}},
            &FabriqueNetXi<TNetLibelleSalle>,
            nullptr};
}

// The meta-classes of the classes of NetLibellesRessources.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetLibelleClasse, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetLibelleClasseAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetLibelleClasseAvant7_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetLibelleSalle, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetLibelleSalleAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetLibelleSalleAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv

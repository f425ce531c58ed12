/*
 * Converts class partitions and the links between two parts, in both directions for the current
 * layouts and on reading alone for the older ones. The TypeInfo functions describe the fields of
 * each layout, and EnregistrerDispositionsPartitions registers them with their sizes.
 * DeserialiserArticle turns stored idents or positions into resource numbers through the resource
 * table of the base, and SerialiserArticle turns the numbers back into idents. The same current
 * records also supply a database table, its columns in GetInfosStructure and its values in
 * GetValeursStructureNet. The two registration functions at the end tie each version range to its
 * reader.
 */
#include "storage/referentiel/NetPartition.h"

#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "domain/ressources/Ressource.h"
#include "storage/base/StructuresNet.h"
#include "storage/referentiel/StructuresReferentiel.h"
#include "values/types/DescripteurType.h"

namespace orv {

using namespace structuresref;

// The descriptor is built on the first call and lives until the program ends, so the returned
// pointer may be kept and must not be freed. The size of 16 counts 4 bytes for the string beside
// three fields of 4; it is not the sizeof of the struct, whose QString may be larger.
const TTypeInfo* TypeNetPartition::TypeInfo()
{
    using T = TypeNetPartition;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetPartition, 16, ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, Nom, TypeInfoString()),
                   ORV_CHAMP(T, IdentClasse, TypeInfoCardinal()), ORV_CHAMP(T, CouleurParties, TypeInfoInteger()));
    return &ti;
}

// The fields follow each other without gaps: 4 for the ident, 31 for the name (length byte plus 30
// characters), 4 for the class and 4 for the colour, 43 in all.
const TTypeInfo* TypeNetPartitionAvant8_0_0::TypeInfo()
{
    using T = TypeNetPartitionAvant8_0_0;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetPartitionAvant8_0_0, 43, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, Nom, TypeInfoChaineCourteAnsi<30>()), ORV_CHAMP(T, IdentClasse, TypeInfoCardinal()),
                   ORV_CHAMP(T, CouleurParties, TypeInfoInteger()));
    return &ti;
}

// The name comes first here, before the ident. Its 31 bytes are followed by one byte of padding,
// so the ident starts at 32, the position at 36, the colour at 40, and the record ends at 44.
const TTypeInfo* TypeNetPartitionAvant7_0_0::TypeInfo()
{
    using T = TypeNetPartitionAvant7_0_0;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetPartitionAvant7_0_0, 44, ORV_CHAMP(T, Nom, TypeInfoChaineCourteAnsi<30>()),
                   ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, PositionClasse, TypeInfoInteger()),
                   ORV_CHAMP(T, CouleurParties, TypeInfoInteger()));
    return &ti;
}

// 4 + 4 + 4 + 1 = 13, with no padding after the byte.
const TTypeInfo* TypeNetLiensPartie::TypeInfo()
{
    using T = TypeNetLiensPartie;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetLiensPartie, 13, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentRessource1, TypeInfoCardinal()), ORV_CHAMP(T, IdentRessource2, TypeInfoCardinal()),
                   ORV_CHAMP(T, Obligatoire, TypeInfoByte()));
    return &ti;
}

// The fields fill 9 bytes; the other 3 of the 12 are padding at the end.
const TTypeInfo* TypeNetLiensPartieAvant7_0_0::TypeInfo()
{
    using T = TypeNetLiensPartieAvant7_0_0;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetLiensPartieAvant7_0_0, 12, ORV_CHAMP(T, PositionRessource1, TypeInfoInteger()),
                   ORV_CHAMP(T, PositionRessource2, TypeInfoInteger()), ORV_CHAMP(T, Obligatoire, TypeInfoByte()));
    return &ti;
}

// The sizes repeat those given in the TypeInfo functions, so a changed layout needs both places
// changed. The current layouts are registered as field by field and the older ones as raw, because
// an older record is matched byte for byte.
void EnregistrerDispositionsPartitions()
{
    using E = TypeEreDisposition;
    EnregistrerDispositionNet<TypeNetPartition>(E::edChampParChamp, 16);
    EnregistrerDispositionNet<TypeNetPartitionAvant8_0_0>(E::edBrute, 43);
    EnregistrerDispositionNet<TypeNetPartitionAvant7_0_0>(E::edBrute, 44);
    EnregistrerDispositionNet<TypeNetLiensPartie>(E::edChampParChamp, 13);
    EnregistrerDispositionNet<TypeNetLiensPartieAvant7_0_0>(E::edBrute, 12);
}

namespace {

// A partition made from the file starts extracted and deployed; a modification keeps the flags
// it has in memory.
void DrapeauxPartitionLue(TypePartition& AXi, TypeNetCommande ACommande)
{
    // For other commands AXi must already hold its flags when it comes in, as nothing here gives
    // them a value.
    if (ACommande == TypeNetCommande::C) {
        AXi.EstExtrait = true;
        AXi.EstDeployee = true;
    }
}

// Classes and parts are both looked up in this one table, which is why partitions and links share
// the helper.
TXiRessource* RessourcesDe(TBaseXi* ABase)
{
    return ABase->DonnerTable<TXiRessource>();
}

} // namespace

// --- partitions ---------------------------------------------------------------------------------

IPtr<IErreur> TNetPartition::DeserialiserArticle(const TypeNetPartition& ANet, TypePartition& AXi,
                                                 TypeNetCommande ACommande)
{
    // Handed by reference to the conversion below, which is how a class that cannot be resolved
    // gets reported. Nothing returns early, so AXi is filled completely even when an error goes
    // back.
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.Nom = ANet.Nom;
    AXi.CouleurParties = ANet.CouleurParties;
    // The file names the class by its ident, memory by its number. The lookup needs the class to
    // be in the resource table already, so resources have to be loaded before partitions.
    AXi.NumeroClasse = IdentEnNumero(RessourcesDe(BaseXi()), ANet.IdentClasse, true, erreur);
    DrapeauxPartitionLue(AXi, ACommande);
    return erreur;
}

IPtr<IErreur> TNetPartition::SerialiserArticle(const TypePartition& AXi, TypeNetPartition& ANet,
                                               uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.Nom = AXi.Nom;
    // Inverse of the lookup made on reading: the number goes back to the ident, the form that is
    // stored.
    ANet.IdentClasse = NumeroEnIdent(RessourcesDe(BaseXi()), AXi.NumeroClasse, true, erreur);
    ANet.CouleurParties = AXi.CouleurParties;
    return erreur;
}

bool TNetPartition::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_PARTITION"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_PARTITION"));
    // The width of 30 is the capacity of the name in the older layouts. The column is kept in a
    // variable because the unique index below needs it.
    auto* nom = Colonne<TStructureChampChaine>(AInfos, false, QStringLiteral("NOM"), 30);
    auto* classe = Colonne<TStructureChampReference>(AInfos, true, QStringLiteral("IDENTCLASSE"));
    Colonne<TStructureChampCouleur>(AInfos, false, QStringLiteral("COULEURPARTIES"));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_PARTITIONRESSOURCE"), classe,
                        QStringLiteral("TXiRessource"));
    // Uniqueness is on the pair, not on the name alone: "G1" may exist for class 5 and for class
    // 6, but not twice for class 5.
    IndexUnique(AInfos, QStringLiteral("IX_ORV_PARTITION"), {nom, classe});
    return true;
}

void TNetPartition::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetPartition& ANet)
{
    // The keys must be spelled exactly as the columns of GetInfosStructure, since the name is the
    // sole link between a value and its column.
    Valeur(AChamps, QStringLiteral("IDENT"), ANet.Ident);
    Valeur(AChamps, QStringLiteral("NOM"), ANet.Nom);
    Valeur(AChamps, QStringLiteral("IDENTCLASSE"), ANet.IdentClasse);
    Valeur(AChamps, QStringLiteral("COULEURPARTIES"), int32_t(ANet.CouleurParties));
}

IPtr<IErreur> TNetPartitionAvant8_0_0::DeserialiserArticle(const TypeNetPartitionAvant8_0_0& ANet, TypePartition& AXi,
                                                           TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    // The 8-bit short string becomes a QString here, so the rest of the program sees the same type
    // of name as with the current layout.
    AXi.Nom = ANet.Nom.EnChaine();
    AXi.CouleurParties = ANet.CouleurParties;
    AXi.NumeroClasse = IdentEnNumero(RessourcesDe(BaseXi()), ANet.IdentClasse, true, erreur);
    DrapeauxPartitionLue(AXi, ACommande);
    return erreur;
}

IPtr<IErreur> TNetPartitionAvant7_0_0::DeserialiserArticle(const TypeNetPartitionAvant7_0_0& ANet, TypePartition& AXi,
                                                           TypeNetCommande ACommande)
{
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.Nom = ANet.Nom.EnChaine();
    AXi.CouleurParties = ANet.CouleurParties;
    // The class is given by position, so this goes through DeserialiserPosition and not
    // IdentEnNumero. The cast wraps a negative position: -1 is passed as 4294967295.
    AXi.NumeroClasse =
        DeserialiserPosition(RessourcesDe(BaseXi()), uint32_t(ANet.PositionClasse), 0, false, erreur, true);
    DrapeauxPartitionLue(AXi, ACommande);
    return erreur;
}

// --- part links ---------------------------------------------------------------------------------

IPtr<IErreur> TNetLiensPartie::DeserialiserArticle(const TypeNetLiensPartie& ANet, TypeLiensPartie& AXi,
                                                   TypeNetCommande)
{
    // One error variable serves both lookups. The second runs even if the first reports an error,
    // so both numbers are assigned in each case.
    IPtr<IErreur> erreur;
    AXi.Ident = ANet.Ident;
    AXi.NumeroRessource1 = IdentEnNumero(RessourcesDe(BaseXi()), ANet.IdentRessource1, true, erreur);
    AXi.NumeroRessource2 = IdentEnNumero(RessourcesDe(BaseXi()), ANet.IdentRessource2, true, erreur);
    // A byte other than 0 counts as true: 255 reads as true and would be written back as 1.
    AXi.Obligatoire = ANet.Obligatoire != 0;
    return erreur;
}

IPtr<IErreur> TNetLiensPartie::SerialiserArticle(const TypeLiensPartie& AXi, TypeNetLiensPartie& ANet,
                                                 uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    ANet.Ident = AXi.Ident;
    ANet.IdentRessource1 = NumeroEnIdent(RessourcesDe(BaseXi()), AXi.NumeroRessource1, true, erreur);
    ANet.IdentRessource2 = NumeroEnIdent(RessourcesDe(BaseXi()), AXi.NumeroRessource2, true, erreur);
    ANet.Obligatoire = AXi.Obligatoire ? 1 : 0;
    return erreur;
}

bool TNetLiensPartie::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_LIENSPARTIE"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_LIENSPARTIE"));
    auto* r1 = Colonne<TStructureChampReference>(AInfos, true, QStringLiteral("IDENTRESSOURCE1"));
    auto* r2 = Colonne<TStructureChampReference>(AInfos, true, QStringLiteral("IDENTRESSOURCE2"));
    Colonne<TStructureChampBoolean>(AInfos, false, QStringLiteral("OBLIGATOIRE"));
    // Both ends point to the same resource table, so each needs a foreign key with its own name.
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_LIENSPARTIERESSOURCE1"), r1,
                        QStringLiteral("TXiRessource"));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_LIENSPARTIERESSOURCE2"), r2,
                        QStringLiteral("TXiRessource"));
    // The pair is taken in order: a second link (3, 8) is refused, while (8, 3) is a different
    // key.
    IndexUnique(AInfos, QStringLiteral("IX_ORV_LIENSPARTIE"), {r1, r2});
    return true;
}

void TNetLiensPartie::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetLiensPartie& ANet)
{
    Valeur(AChamps, QStringLiteral("IDENT"), ANet.Ident);
    Valeur(AChamps, QStringLiteral("IDENTRESSOURCE1"), ANet.IdentRessource1);
    Valeur(AChamps, QStringLiteral("IDENTRESSOURCE2"), ANet.IdentRessource2);
    // Same test as in the reading, so the table and the in-memory record agree on what counts as
    // compulsory.
    Valeur(AChamps, QStringLiteral("OBLIGATOIRE"), ANet.Obligatoire != 0);
}

IPtr<IErreur> TNetLiensPartieAvant7_0_0::DeserialiserArticle(const TypeNetLiensPartieAvant7_0_0& ANet,
                                                             TypeLiensPartie& AXi,
                                                             TypeNetCommande)
{
    IPtr<IErreur> erreur;
    // The old record holds no ident, so one is made during the reading; the two parts are then
    // found from their positions.
    AXi.Ident = NouvelIdent();
    AXi.NumeroRessource1 =
        DeserialiserPosition(RessourcesDe(BaseXi()), uint32_t(ANet.PositionRessource1), 0, false, erreur, true);
    AXi.NumeroRessource2 =
        DeserialiserPosition(RessourcesDe(BaseXi()), uint32_t(ANet.PositionRessource2), 0, false, erreur, true);
    AXi.Obligatoire = ANet.Obligatoire != 0;
    return erreur;
}

// The two older readers stand in ascending order of the version that ends their range. A file of
// 6.0.50 goes to the first, 6.5.0 to the second, and 7.0.99 or later to TNetPartition. The values
// fill the structure by position, so their order matters.
TypeEnregistrementNetXi EnregistrementPartition()
{
    return {QStringLiteral("PARTITION"),
            QStringLiteral(".PRT"),
            false,
            MetaClasseDe<TXiPartition>(),
            {0, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetPartitionAvant7_0_0>}, {7, 0, 99, &FabriqueNetXi<TNetPartitionAvant8_0_0>}},
            &FabriqueNetXi<TNetPartition>,
            nullptr};
}

// Links have a single older layout: a file of 5.2.0 is read by position, while one of 6.0.99 or
// later already has the 13-byte record. The layout did not change at 7.0.99 as that of partitions
// did.
TypeEnregistrementNetXi EnregistrementLiensPartie()
{
    return {QStringLiteral("LIENSPARTIE"),
            QStringLiteral(".LPP"),
            false,
            MetaClasseDe<TXiLiensPartie>(),
            {5, 0, 0, 0},
            {{6, 0, 99, &FabriqueNetXi<TNetLiensPartieAvant7_0_0>}},
            &FabriqueNetXi<TNetLiensPartie>,
            nullptr};
}

// The meta-classes of the classes of NetPartition.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetPartition, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetPartitionAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetPartitionAvant7_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetLiensPartie, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetLiensPartieAvant7_0_0, TNetXiOVTypeAncien)

} // namespace orv

/*
 * Converts the relation between a teacher and a diploma between memory and storage. Both ends are
 * resources: the file holds their idents, memory their numbers, and the resource table of the base
 * translates one into the other. A single older layout differs by a leading position that the
 * reading leaves aside. The current record can also be exported as a row of a database table with
 * two foreign keys. The registration at the end chooses the reader from the version of the file.
 */
#include "storage/referentiel/NetRelationProfesseurDiplome.h"

#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "domain/ressources/Ressource.h"
#include "storage/base/StructuresNet.h"
#include "storage/referentiel/StructuresReferentiel.h"
#include "values/types/DescripteurType.h"

namespace orv {

using namespace structuresref;

// Three fields of 4 bytes make the 12. The static is built once, on the first call, and the
// pointer stays valid until the program ends.
const TTypeInfo* TypeNetRelationProfesseurDiplome::TypeInfo()
{
    using T = TypeNetRelationProfesseurDiplome;
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetRelationProfesseurDiplome, 12, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
        ORV_CHAMP(T, IdentNumeroProfesseur, TypeInfoCardinal()), ORV_CHAMP(T, IdentNumeroDiplome, TypeInfoCardinal()));
    return &ti;
}

// Position must stay described although its value is not used: it takes the first 4 bytes and puts
// the ident at 4, the teacher at 8 and the diploma at 12, for 16 bytes in all.
const TTypeInfo* TypeNetRelationProfesseurDiplomeAvant8_0_0::TypeInfo()
{
    using T = TypeNetRelationProfesseurDiplomeAvant8_0_0;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetRelationProfesseurDiplomeAvant8_0_0, 16, ORV_CHAMP(T, Position, TypeInfoInteger()),
                   ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, IdentNumeroProfesseur, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentNumeroDiplome, TypeInfoCardinal()));
    return &ti;
}

// The sizes must equal those of the two TypeInfo functions above. The older layout is registered
// as raw, so its 4 leading bytes count in the 16.
void EnregistrerDispositionsRelationProfesseurDiplome()
{
    EnregistrerDispositionNet<TypeNetRelationProfesseurDiplome>(TypeEreDisposition::edChampParChamp, 12);
    EnregistrerDispositionNet<TypeNetRelationProfesseurDiplomeAvant8_0_0>(TypeEreDisposition::edBrute, 16);
}

IPtr<IErreur> TNetRelationProfesseurDiplome::DeserialiserArticle(const TypeNetRelationProfesseurDiplome& ANet,
                                                                 TypeRelationProfesseurDiplome& AXi,
                                                                 TypeNetCommande)
{
    // Receives what either lookup reports. AXi is filled to the end even if the teacher cannot be
    // resolved, and the caller learns of it from the returned error.
    IPtr<IErreur> erreur;
    // Fetched once for the two lookups, since teachers and diplomas are in the same table. They
    // must already be loaded for their idents to be found.
    auto* ressources = BaseXi()->DonnerTable<TXiRessource>();
    AXi.Ident = ANet.Ident;
    AXi.NumeroProfesseur = IdentEnNumero(ressources, ANet.IdentNumeroProfesseur, true, erreur);
    AXi.NumeroDiplome = IdentEnNumero(ressources, ANet.IdentNumeroDiplome, true, erreur);
    return erreur;
}

IPtr<IErreur> TNetRelationProfesseurDiplome::SerialiserArticle(const TypeRelationProfesseurDiplome& AXi,
                                                               TypeNetRelationProfesseurDiplome& ANet,
                                                               uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    auto* ressources = BaseXi()->DonnerTable<TXiRessource>();
    ANet.Ident = AXi.Ident;
    // The reverse of the reading: numbers held in memory are turned back into idents before they
    // are stored.
    ANet.IdentNumeroProfesseur = NumeroEnIdent(ressources, AXi.NumeroProfesseur, true, erreur);
    ANet.IdentNumeroDiplome = NumeroEnIdent(ressources, AXi.NumeroDiplome, true, erreur);
    return erreur;
}

bool TNetRelationProfesseurDiplome::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    AInfos->SetNomTable(QStringLiteral("ORV_REL_PROFESSEURDIPLOME"));
    AjouterChampIdent(AInfos, QStringLiteral("ORV_REL_PROFESSEURDIPL"));
    // Both columns are kept in variables because the foreign keys and the unique index refer to
    // them.
    auto* prof = Colonne<TStructureChampReference>(AInfos, true, QStringLiteral("IDENTNUMEROPROFESSEUR"));
    auto* diplome = Colonne<TStructureChampReference>(AInfos, true, QStringLiteral("IDENTNUMERODIPLOME"));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_REL_PROFESSEURDIPLPROF"), prof,
                        QStringLiteral("TXiRessource"));
    AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_REL_PROFESSEURDIPLEDIPL"), diplome,
                        QStringLiteral("TXiRessource"));
    // A teacher may have several diplomas and a diploma several teachers, but each pair exists
    // once: (12, 3) and (12, 4) go together, a second (12, 3) does not.
    IndexUnique(AInfos, QStringLiteral("IX_ORV_REL_PROFESSEURDIPL"), {prof, diplome});
    return true;
}

void TNetRelationProfesseurDiplome::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                           const TypeNetRelationProfesseurDiplome& ANet)
{
    // The values are already idents, as SerialiserArticle put them in ANet, so no lookup is
    // needed. The keys have to match the column names given in GetInfosStructure.
    Valeur(AChamps, QStringLiteral("IDENT"), ANet.Ident);
    Valeur(AChamps, QStringLiteral("IDENTNUMEROPROFESSEUR"), ANet.IdentNumeroProfesseur);
    Valeur(AChamps, QStringLiteral("IDENTNUMERODIPLOME"), ANet.IdentNumeroDiplome);
}

IPtr<IErreur> TNetRelationProfesseurDiplomeAvant8_0_0::DeserialiserArticle(const TypeNetRelationProfesseurDiplomeAvant8_0_0& ANet,
                                                                           TypeRelationProfesseurDiplome& AXi,
                                                                           TypeNetCommande)
{
    IPtr<IErreur> erreur;
    auto* ressources = BaseXi()->DonnerTable<TXiRessource>();
    // This older record already stores an ident and refers to resources by ident, so the
    // conversion is the same as for the current layout and ANet.Position is not read.
    AXi.Ident = ANet.Ident;
    AXi.NumeroProfesseur = IdentEnNumero(ressources, ANet.IdentNumeroProfesseur, true, erreur);
    AXi.NumeroDiplome = IdentEnNumero(ressources, ANet.IdentNumeroDiplome, true, erreur);
    return erreur;
}

TypeEnregistrementNetXi EnregistrementRelationProfesseurDiplome()
{
    return {QStringLiteral("RELPROFDIPLOME"),
            QStringLiteral(".RPD"),
            false,
            MetaClasseDe<TXiRelationProfesseurDiplome>(),
            {7, 0, 0, 0},
            {{7, 0, 99, &FabriqueNetXi<TNetRelationProfesseurDiplomeAvant8_0_0>}},
            &FabriqueNetXi<TNetRelationProfesseurDiplome>,
            nullptr};
}

// The meta-classes of the classes of NetRelationProfesseurDiplome.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetRelationProfesseurDiplome, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetRelationProfesseurDiplomeAvant8_0_0, TNetXiOVTypeAncien)

} // namespace orv

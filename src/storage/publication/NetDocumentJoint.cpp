/*
 * Converts attached documents and their links to programme contents between the live tables, where
 * a reference is an article number, and the stored records, where it is an ident. Reading goes
 * through DeserialiserArticle and writing through SerialiserArticle, which look the references up
 * in the tables of the base the object belongs to. The registrations choose the class that reads a
 * given version, and the record descriptions with their registered layouts fix the bytes it
 * expects. The stored records also supply the rows of two SQL structures, so a new field concerns
 * all of these places.
 */
#include "storage/publication/NetDocumentJoint.h"

#include "data/monofichier/NetBaseMonoFichier.h"
#include "domain/cursus/Programme.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/ressources/Ressource.h"
#include "storage/cours/TablesNet.h"
#include "storage/personnes/ConstructionStructure.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeNetDocumentJoint::TypeInfo()
{
    using T = TypeNetDocumentJoint;
    // The size 16 counts 4 bytes for each of the three cardinals and 4 for the string; it is
    // written by hand, not taken with sizeof, and EnregistrerDispositionsDocumentJoint repeats it.
    // The static is built at the first call and lives until the program ends, so a caller may keep
    // the pointer.
    static const TTypeInfo ti = ORV_RECORD(TypeNetDocumentJoint, 16, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, IdentProfesseur, TypeInfoCardinal()),
                                           ORV_CHAMP(T, IdentFichierExterne, TypeInfoCardinal()),
                                           ORV_CHAMP(T, PathOriginalSurClient, TypeInfoString()));
    return &ti;
}

const TTypeInfo* TypeNetDocumentJointAvant8_0_0::TypeInfo()
{
    using T = TypeNetDocumentJointAvant8_0_0;
    // 268 is 3 x 4 bytes of cardinals, then 256 for the path: one length byte and 255 characters.
    // The static_assert in the header holds the packed struct to the same figure.
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetDocumentJointAvant8_0_0, 268, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentProfesseur, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentFichierExterne, TypeInfoCardinal()),
                   ORV_CHAMP(T, PathOriginalSurClient, TypeInfoChaineCourteAnsi<255>()));
    return &ti;
}

const TTypeInfo* TypeNetRelationDocumentJoint::TypeInfo()
{
    using T = TypeNetRelationDocumentJoint;
    static const TTypeInfo ti = ORV_RECORD(TypeNetRelationDocumentJoint, 12, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                                           ORV_CHAMP(T, IdentProgrammeContenu, TypeInfoCardinal()),
                                           ORV_CHAMP(T, IdentDocumentJoint, TypeInfoCardinal()));
    return &ti;
}

void EnregistrerDispositionsDocumentJoint()
{
    // The path is a QString, whose characters need not lie inside the struct, so this record goes
    // field by field: its raw bytes would not carry the text. The old record of the next line
    // holds its characters inline and can be taken as one block.
    EnregistrerDispositionNet<TypeNetDocumentJoint>(TypeEreDisposition::edChampParChamp, 16);
    EnregistrerDispositionNet<TypeNetDocumentJointAvant8_0_0>(TypeEreDisposition::edBrute, 268);
    EnregistrerDispositionNet<TypeNetRelationDocumentJoint>(TypeEreDisposition::edLesDeux, 12);
}

// --- attached documents -------------------------------------------------------------------------

IPtr<IErreur> TNetDocumentJoint::DeserialiserArticle(const TypeNetDocumentJoint& N, TypeDocumentJoint& X,
                                                     TypeNetCommande)
{
    // One erreur, empty at first, is handed to both lookups and returned, so the caller gets a
    // single result for the article. A failed lookup does not end the method: the fields after it
    // are still filled.
    IPtr<IErreur> erreur;
    X.Ident = N.Ident;
    // The ident is looked up in the live table, so the teachers, and the external files for the
    // next lookup, must be loaded before the attached documents. For example, if ident 700 belongs
    // to the article at number 3, NumeroRessource becomes 3.
    X.NumeroRessource = IdentEnNumero(TableDeBase<TXiRessource>(BaseXi()), N.IdentProfesseur, true, erreur);
    X.NumeroFichierExterne = IdentEnNumero(TableDeBase<TXiFichierExterne>(BaseXi()), N.IdentFichierExterne, true,
                                           erreur);
    X.PathOriginalSurClient = N.PathOriginalSurClient;
    return erreur;
}

// Mirrors DeserialiserArticle, with NumeroEnIdent turning each number back into the ident of its
// article. A field handled by only one of the two would be lost between a save and the next
// reading.
IPtr<IErreur> TNetDocumentJoint::SerialiserArticle(const TypeDocumentJoint& X, TypeNetDocumentJoint& N,
                                                   uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    N.Ident = X.Ident;
    N.IdentProfesseur = NumeroEnIdent(TableDeBase<TXiRessource>(BaseXi()), X.NumeroRessource, true, erreur);
    N.IdentFichierExterne =
        NumeroEnIdent(TableDeBase<TXiFichierExterne>(BaseXi()), X.NumeroFichierExterne, true, erreur);
    N.PathOriginalSurClient = X.PathOriginalSurClient;
    return erreur;
}

bool TNetDocumentJoint::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_DOCUMENTJOINT"),
                             QStringLiteral("ORV_DOCUMENTJOINT"));
    s.Reference(QStringLiteral("IDENTPROFESSEUR"), true, QStringLiteral("FK_DOCUMENTJOINTPROFESSEUR"),
                QStringLiteral("TXiRessource"));
    s.Reference(QStringLiteral("IDENTFICHIEREXTERNE"), true, QStringLiteral("FK_DOCUMENTJOINTFICHIEREXT"),
                QStringLiteral("TXiFichierExterne"));
    // 255 is also the capacity of the path in the old layout, so a path read from an old base fits
    // the column.
    s.Chaine(QStringLiteral("PATHORIGINALSURCLIENT"), 255);
    return true;
}

// GetChamp finds a field by its text and the result is used at once, so a column renamed in
// GetInfosStructure must be renamed here too. References go out as the idents already in the
// stored record, without a lookup.
void TNetDocumentJoint::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps, const TypeNetDocumentJoint& N)
{
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(N.Ident);
    AChamps.GetChamp(QStringLiteral("IDENTPROFESSEUR"))->SetValeur(N.IdentProfesseur);
    AChamps.GetChamp(QStringLiteral("IDENTFICHIEREXTERNE"))->SetValeur(N.IdentFichierExterne);
    AChamps.GetChamp(QStringLiteral("PATHORIGINALSURCLIENT"))->SetValeur(N.PathOriginalSurClient);
}

IPtr<IErreur> TNetDocumentJointAvant8_0_0::DeserialiserArticle(const TypeNetDocumentJointAvant8_0_0& N,
                                                               TypeDocumentJoint& X,
                                                               TypeNetCommande)
{
    // Only the form of the path differs from the current layout. Both readers fill the same
    // TypeDocumentJoint, so the live table does not depend on which of them ran.
    IPtr<IErreur> erreur;
    X.Ident = N.Ident;
    X.NumeroRessource = IdentEnNumero(TableDeBase<TXiRessource>(BaseXi()), N.IdentProfesseur, true, erreur);
    X.NumeroFichierExterne = IdentEnNumero(TableDeBase<TXiFichierExterne>(BaseXi()), N.IdentFichierExterne, true,
                                           erreur);
    X.PathOriginalSurClient = N.PathOriginalSurClient.EnChaine();
    return erreur;
}

// --- links of programme contents ------------------------------------------------------------------

IPtr<IErreur> TNetRelationDocumentJoint::DeserialiserArticle(const TypeNetRelationDocumentJoint& N,
                                                             TypeRelationDocumentJoint& X,
                                                             TypeNetCommande)
{
    IPtr<IErreur> erreur;
    X.Ident = N.Ident;
    X.NumeroProgrammeContenu =
        IdentEnNumero(TableDeBase<TXiProgrammeContenu>(BaseXi()), N.IdentProgrammeContenu, true, erreur);
    // Resolved against the attached documents already in the base, so these have to be read before
    // their links.
    X.NumeroDocumentJoint = IdentEnNumero(TableDeBase<TXiDocumentJoint>(BaseXi()), N.IdentDocumentJoint, true, erreur);
    return erreur;
}

IPtr<IErreur> TNetRelationDocumentJoint::SerialiserArticle(const TypeRelationDocumentJoint& X,
                                                           TypeNetRelationDocumentJoint& N,
                                                           uint32_t, TypeNetCommande)
{
    IPtr<IErreur> erreur;
    N.Ident = X.Ident;
    N.IdentProgrammeContenu =
        NumeroEnIdent(TableDeBase<TXiProgrammeContenu>(BaseXi()), X.NumeroProgrammeContenu, true, erreur);
    N.IdentDocumentJoint = NumeroEnIdent(TableDeBase<TXiDocumentJoint>(BaseXi()), X.NumeroDocumentJoint, true, erreur);
    return erreur;
}

bool TNetRelationDocumentJoint::GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos)
{
    TConstructionStructure s(AStructures, AInfos, QStringLiteral("ORV_REL_DOCUMENTJOINT"),
                             QStringLiteral("ORV_REL_DOCUMENTJOINT"));
    s.Reference(QStringLiteral("IDENTPROGRAMMECONTENU"), true, QStringLiteral("FK_RELDOCJOINTPROGRCONT"),
                QStringLiteral("TXiProgrammeContenu"));
    s.Reference(QStringLiteral("IDENTDOCUMENTJOINT"), true, QStringLiteral("FK_RELDOCJOINTDOCJOINT"),
                QStringLiteral("TXiDocumentJoint"));
    // The pair is unique, not each column: document 5 may be linked to contents 1 and 2, but a
    // second row (1, 5) breaks the index.
    s.Index(QStringLiteral("IX_ORV_REL_DOCUMENTJOINT"), true, {"IDENTPROGRAMMECONTENU", "IDENTDOCUMENTJOINT"});
    return true;
}

void TNetRelationDocumentJoint::GetValeursStructureNet(TDictionnaireStructureChamp& AChamps,
                                                       const TypeNetRelationDocumentJoint& N)
{
    // The casts pass copies. The struct is packed to an alignment of 1, and this way no reference
    // to one of its fields is formed, whatever SetValeur takes as its parameter.
    AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(uint32_t(N.Ident));
    AChamps.GetChamp(QStringLiteral("IDENTPROGRAMMECONTENU"))->SetValeur(uint32_t(N.IdentProgrammeContenu));
    AChamps.GetChamp(QStringLiteral("IDENTDOCUMENTJOINT"))->SetValeur(uint32_t(N.IdentDocumentJoint));
}

TypeEnregistrementNetXi EnregistrementDocumentJoint()
{
    // The entry {7, 0, 99} is the limit below which the old class reads: a base of 7.0.98 goes
    // through TNetDocumentJointAvant8_0_0, one of 7.0.99 already through TNetDocumentJoint,
    // although the old class is named after 8.0.0.
    return {QStringLiteral("DOJ"),
            QStringLiteral(".DOJ"),
            false,
            MetaClasseDe<TXiDocumentJoint>(),
            {7, 0, 0, 0},
            {{7, 0, 99, &FabriqueNetXi<TNetDocumentJointAvant8_0_0>}},
            &FabriqueNetXi<TNetDocumentJoint>,
            nullptr};
}

TypeEnregistrementNetXi EnregistrementRelationDocumentJoint()
{
    return {QStringLiteral("RDJ"), QStringLiteral(".RDJ"), false, MetaClasseDe<TXiRelationDocumentJoint>(),
            {7, 0, 0, 0},         {},                      &FabriqueNetXi<TNetRelationDocumentJoint>,
            nullptr};
}

// The meta-classes of the classes of NetDocumentJoint.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetDocumentJoint, TNetXiOVType)
ORV_META_CLASSE_DEFINIE(TNetDocumentJointAvant8_0_0, TNetXiOVTypeAncien)
ORV_META_CLASSE_DEFINIE(TNetRelationDocumentJoint, TNetXiOVType)

} // namespace orv

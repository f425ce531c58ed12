/*
 * Ties each attached document to a resource and an external file, finds the documents of either
 * one, and builds the relative path of a document's file. The lookups fill one field of a blank
 * article and hand it to the index on that field. The two tables given to the constructor are
 * declared as reference targets by InitialiserReferencement, and the resources are read again by
 * MakePathRelatifFichier, so both must outlive this table.
 */
#include "domain/documents/DocumentJoint.h"

#include "core/serialisation/TypeInfo.h"
#include "data/xi/ExceptionsXi.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/ressources/Ressource.h"
#include "values/types/DescripteurType.h"

namespace orv {

const TTypeInfo* TypeDocumentJoint::TypeInfo()
{
    static const TTypeInfo ti =
        ORV_RECORD(TypeDocumentJoint, 16, ORV_CHAMP(TypeDocumentJoint, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(TypeDocumentJoint, NumeroRessource, TypeInfoCardinal()),
                   ORV_CHAMP(TypeDocumentJoint, NumeroFichierExterne, TypeInfoCardinal()),
                   ORV_CHAMP(TypeDocumentJoint, PathOriginalSurClient, TypeInfoString()));
    return &ti;
}

void TXiDocumentJoint_Base::InitialiserReferencement()
{
    TXiClientServeur<TypeDocumentJoint>::InitialiserReferencement();
    DeclarerReference(QStringLiteral("NumeroFichierExterne"), FTableFichierExterne, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FTableRessource, false);
}

std::vector<uint32_t> TXiDocumentJoint_Base::NumerosArticlesDeFichierExterneNumero(uint32_t ANumero)
{
    TypeDocumentJoint masque;
    masque.NumeroFichierExterne = ANumero;
    return FIndexParFichierExterne->TrouverNumeros(masque);
}

std::vector<uint32_t> TXiDocumentJoint_Base::NumerosArticlesDeRessourceNumero(uint32_t ANumero)
{
    TypeDocumentJoint masque;
    masque.NumeroRessource = ANumero;
    return FIndexParRessource->TrouverNumeros(masque);
}

QString TXiDocumentJoint::MakePathRelatifFichier(uint32_t ANumeroProfesseur, const QString& ANomFichier) const
{
    // The folder takes the resource's ident, not its article number. GetArticleEx raises for an
    // unknown number, so its result is read without a null test.
    const uint32_t ident = FTableRessource->GetArticleEx(ANumeroProfesseur)->Contenu.Ident;
    QString nom = ANomFichier;
    // Whichever separator comes last wins: in "a/b\c.pdf" the backslash at 3 beats the slash at 1,
    // leaving "c.pdf". With neither, both searches give -1 and the name stays whole.
    const qsizetype separateur = std::max(nom.lastIndexOf(QLatin1Char('\\')), nom.lastIndexOf(QLatin1Char('/')));
    if (separateur >= 0)
        nom = nom.mid(separateur + 1);
    // Tested after the cut, so that "x\.." also ends up without a name.
    if (nom == QLatin1String(".") || nom == QLatin1String(".."))
        nom.clear();
    return QString::number(ident) + QLatin1Char('\\') + nom;
}

// The client-server instances of the tables above and their meta-classes, made here once.
template class TOperationsTypeesXi<TypeDocumentJoint, TXiClientServeur_>;
template class TXiClientServeur<TypeDocumentJoint>;
ORV_TABLE_XI_DEFINIE(TXiDocumentJoint_Base, TXiClientServeur<TypeDocumentJoint>)
ORV_TABLE_XI_DEFINIE(TXiDocumentJoint, TXiDocumentJoint_Base)

} // namespace orv

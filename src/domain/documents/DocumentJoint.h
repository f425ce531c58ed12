#pragma once
// Documents a teacher attaches to the base: each one's file is an external file of kind 1,
// stored under the folder named by the teacher's stable ident ("1207\cours1.pdf"); the row keeps
// the teacher, the external file and where the file came from on the workstation that added it.

#include "data/xi/XiClientServeurType.h"

#include <QString>

#include <vector>

namespace orv {

class TXiFichierExterne;
class TXiRessource;

struct TypeDocumentJoint
{
    uint32_t Ident = 0;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroFichierExterne = 0;
    QString PathOriginalSurClient;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeDocumentJoint, TXiClientServeur_>;
extern template class TXiClientServeur<TypeDocumentJoint>;
class TXiDocumentJoint_Base : public TXiClientServeur<TypeDocumentJoint>
{
public:
    ORV_TABLE_XI(TXiDocumentJoint_Base, TXiClientServeur<TypeDocumentJoint>)

    TXiDocumentJoint_Base(TXiFichierExterne* ATableFichierExterne, TXiRessource* ATableRessource)
        : FTableFichierExterne(ATableFichierExterne), FTableRessource(ATableRessource)
    {
    }

    // NumeroFichierExterne refers to the external files, NumeroRessource to the resources, both
    // 0 refused.
    void InitialiserReferencement() override;

    std::vector<uint32_t> NumerosArticlesDeFichierExterneNumero(uint32_t ANumero);
    std::vector<uint32_t> NumerosArticlesDeRessourceNumero(uint32_t ANumero);

    TIndexComparaison<TypeDocumentJoint>* FIndexParRessource = CreerIndex(false, {QStringLiteral("NumeroRessource")});
    TIndexComparaison<TypeDocumentJoint>* FIndexParFichierExterne =
        CreerIndex(false, {QStringLiteral("NumeroFichierExterne")});

protected:
    TXiFichierExterne* FTableFichierExterne;
    TXiRessource* FTableRessource;
};

class TXiDocumentJoint : public TXiDocumentJoint_Base
{
public:
    ORV_TABLE_XI(TXiDocumentJoint, TXiDocumentJoint_Base)
    using TXiDocumentJoint_Base::TXiDocumentJoint_Base;

    static constexpr uint32_t GenreFichierExterne = 1;

    // The teacher's ident, "\", then the file's name: only its last part is kept, so that a
    // path given as a name cannot lead out of the teacher's folder ("." and ".." give no name).
    // A number that names no resource raises EExceptionArticleInexistant.
    QString MakePathRelatifFichier(uint32_t ANumeroProfesseur, const QString& ANomFichier) const;
};

} // namespace orv

#pragma once
// TCommandeModificationParametreBase ("MP" in the commands section): a change of one parameter
// block, as the block's setter made it: the block's name, the number of the setter
// (FIdentifiantMethode) and the new values by name. Its payload, after the data item's name
// ("PARAMBASE"), is the same in every form:
//
//   string   block name
//   int32    method identifier
//   int32    number of parameters
//   per parameter, in ascending order of name: string name, then the parameter as an
//   interface in the element mode (TFSElements)
//
// Reading refuses a count that the bytes left cannot hold.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/reseau/CommandeModification.h"
#include "values/types/DictionnaireParametres.h"

namespace orv {

class TCommandeModificationParametreBase : public TCommandeModification
{
public:
    ORV_META_CLASSE_DECLAREE(TCommandeModificationParametreBase, TCommandeModification)
    // The bare command a reader fills.
    TCommandeModificationParametreBase() = default;
    // ANetDonnee: the base's "PARAMBASE" data item.
    TCommandeModificationParametreBase(TCustomNetDonnee* ANetDonnee, TInterlocuteur* AInterlocuteur,
                                       const QList<IPtr<ICustomParametre>>& AParametres, int32_t AIdentifiantMethode,
                                       const QString& ANomParametresBase);

    void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                                TypeClasseFormatSerialisation AFormat) override;
    // "MP".
    void DonnerMetaInfoAlias(IPtr<IMetaInfo>& AMetaInfo) override;

    const QString& NomParametresBase() const { return FNomParametresBase; }
    int32_t IdentifiantMethode() const { return FIdentifiantMethode; }
    const TDictionnaireParametres& Parametres() const { return FParametres; }

private:
    void EcrireContenu(IFormatter* AFormatter);
    void LireContenu(IFormatter* AFormatter);

    QString FNomParametresBase;
    int32_t FIdentifiantMethode = 0;
    TDictionnaireParametres FParametres;
};

} // namespace orv

#pragma once
// Writes a property tree as child elements of an XML element and reads it back. The caller
// owns the document; each property is one element named after its kind ("Integer", "String",
// "Proprietes", …) with the attribute "nom" and, for scalar kinds, "val":
//
//   <Options>
//     <Boolean nom="NumeroCoursDansBloc" val="0"/>
//     <Proprietes nom="Grille"><Integer nom="Largeur" val="12"/></Proprietes>
//   </Options>
//
// Use EnregistrerDocumentXML (DocumentXML.h) to put the document on disk with "nom" before
// "val" and the file replaced only once complete.

#include "core/proprietes/Proprietes.h"

#include <QDomElement>

namespace orv {

ORV_DECLARER_EXCEPTION(EExceptionSauvegardeurXML, EExceptionSauvegardeur)

class TSauvegardeurXML : public TSauvegardeur
{
public:
    explicit TSauvegardeurXML(QDomElement ANode) : FNode(std::move(ANode)) {}

    // Empties AProps and reads every child element into it; answers 0. An unknown element, an
    // element without "nom" or a tree deeper than ProfondeurMaxArbres (nesting and dotted names
    // counted together) raises EExceptionSauvegardeurXML, a malformed value EConvertError; what
    // was read before stays in AProps.
    int Lire(TProprietes& AProps) override;
    // Appends one child element per property (existing children are kept); a tree deeper than
    // ProfondeurMaxArbres (the readers' rule) raises EExceptionSauvegardeur and writes nothing.
    void Ecrire(const TProprietes* AProps) override;
    void Rewind() override {}

    static void EcrireXML(const TProprietes* AProps, QDomElement ANode);
    static int LireXML(TProprietes& AProps, QDomElement ANode);
    static int MettreAJourXML(TProprietes& APropsRef, QDomElement ANode, TProprietes* APropsInconnue);

    // Element name of each kind, by ordinal.
    static QString NomElement(TypeTypeProp AType);

private:
    // AProfondeur: the levels above the element's children.
    static void LireNiveau(TProprietes& AProps, const QDomElement& ANode, int AProfondeur);
    static void EcrireNiveau(const TProprietes* AProps, QDomElement ANode);
    QDomElement FNode;
};

} // namespace orv

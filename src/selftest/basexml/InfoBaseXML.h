#pragma once
// The base information of an XML test base, kept under its "InfoBase" element: read from the
// element or from an open base, written into the element, and the creation of a new base file
// from it. The edition's is TInfoBaseOVXML.

#include <QDomElement>
#include <QString>

#include <cstdint>

namespace orv {

class TInfoBaseXML
{
public:
    virtual ~TInfoBaseXML() = default;

    virtual void LireXML(const QDomElement& ANode) = 0;
    virtual void LireBase(uint32_t AIBase) = 0;
    virtual void EcrireXML(QDomElement& ANode) = 0;
    // True in the base class.
    virtual bool ComparerParametres(const TInfoBaseXML& AInfos);
    // Creates a new base file ANomFich with these settings as base AIBase; false in the base class.
    virtual bool CreerBase(uint32_t AIBase, const QString& ANomFich);
};

} // namespace orv

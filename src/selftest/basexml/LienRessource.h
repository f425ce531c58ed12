#pragma once
// A relation between resources of an XML test base that is read and written apart from the
// containers, after all of them (`TLienRessource`), and the list a correspondence owns.

#include <QDomElement>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TCorrespondance;

class TLienRessource
{
public:
    virtual ~TLienRessource() = default;

    virtual void LireBase(TCorrespondance* AInfo, uint32_t AIBase) = 0;
    virtual void EcrireBase(TCorrespondance* AInfo, uint32_t AIBase) = 0;
    virtual void LireXML(TCorrespondance* AInfo, QDomElement& ANode) = 0;
    // ADesorg: the failure XML is being written (only the selected resources count).
    virtual void EcrireXML(TCorrespondance* AInfo, QDomElement& ANode, bool ADesorg) = 0;
    virtual void SupprimerInfo(TCorrespondance* AInfo, uint32_t AIBase) = 0;
    // Compared with the link of the same class of the other transfer.
    virtual bool Comparer(TCorrespondance* AInfo, TLienRessource& ALien);
    // The name an error record of the link carries as its kind.
    virtual QString NomClasse() const;
};
using TLiensRessources = std::vector<std::unique_ptr<TLienRessource>>;

} // namespace orv

#pragma once
// The print catalogue, the HTML publishing and the SMS order form as the menus reach them.

#include <QString>
#include <QStringList>

namespace orv {

class IImpressionMenus
{
public:
    virtual ~IImpressionMenus() = default;
    // Prints the current display; may raise.
    virtual void ImprimerAffichageCourant() = 0;
    // Opens the catalogue's entry of that path.
    virtual void OuvrirEntree(const QStringList& AChemin) = 0;
};

class IPublicationMenus
{
public:
    virtual ~IPublicationMenus() = default;
    // The publishing folder exists or could be created; otherwise the publishing module has
    // shown why.
    virtual bool RepertoireDisponible() = 0;
    // Prepares the folder, keeping the old pages aside or not.
    virtual void PreparerRepertoire(bool AGarderAnciennes) = 0;
    virtual void OuvrirCommandeSMS() = 0;
};

} // namespace orv

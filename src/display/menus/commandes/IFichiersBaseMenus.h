#pragma once
// The base-file manager as the File menu reaches it.

#include <QString>

namespace orv {

// What the open dialog is told.
struct TDemandeOuvertureBase
{
    QString Filtre;
    QString DossierInitial;
    QString FichierPropose;
    QString ExtensionDefaut;
};

class IFichiersBaseMenus
{
public:
    virtual ~IFichiersBaseMenus() = default;
    // The most recent base, "" when none; the examples folder.
    virtual QString BaseRecente() = 0;
    virtual QString DossierExemples() = 0;
    // The translation of a key (the filter's title).
    virtual QString Traduire(const QString& ACle) = 0;
    // The open-file dialog; false when cancelled.
    virtual bool ChoisirFichier(const TDemandeOuvertureBase& ADemande, QString& AFichier) = 0;
    virtual void OuvrirBaseDansInterface(const QString& AFichier) = 0;
    virtual void DemanderEtCreerBase() = 0;
    virtual void EnregistrerBaseCourante() = 0;
    // Asks the user for the file.
    virtual void EnregistrerBaseSous() = 0;
    virtual void DemanderEtCopierBase() = 0;
};

} // namespace orv

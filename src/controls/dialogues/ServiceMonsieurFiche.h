#pragma once
// The form assistant: the help messages compiled into the program, one component text a help
// identifier ("<folder>/<identifier>.dfm", Windows-1252), shown in the help box (their rich
// text, title and size) and their titles read for the help buttons' hints.
//
//   TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID,
//       IPtr<IInterface>(CreerPartage<TMonsieurFiche>().get()));

#include "controls/formes/MonsieurFiche.h"
#include "core/objet/ObjetInterfacable.h"

namespace orv {

class TSXMrFicheEditeur;

class TMonsieurFiche : public TObjetInterfacable, public IMonsieurFiche
{
public:
    ORV_INTERFACES(TObjetInterfacable, IMonsieurFiche)
    // ADossier: where the help messages are read from.
    explicit TMonsieurFiche(const QString& ADossier = DossierParDefaut());

    static QString DossierParDefaut();

    int32_t AfficherMessageFormate(const QString& AIdentifiant) override;
    QString TitreMessageFormate(const QString& AIdentifiant) override;
    int32_t AfficherAide(const QString& AIdentifiant) override { return AfficherMessageFormate(AIdentifiant); }
    QString TitreAide(const QString& AIdentifiant) override { return TitreMessageFormate(AIdentifiant); }

    // The text of the help message, empty when the identifier names none. An identifier is a
    // plain name (letters, digits, "_", "-", "."), never a path.
    QString LireMessage(const QString& AIdentifiant) const;
    // The help box of the message, not shown (the caller frees it); nothing when none.
    TSXMrFicheEditeur* CreerBoite(const QString& AIdentifiant) const;

private:
    QString FDossier;
};

} // namespace orv

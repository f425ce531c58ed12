#pragma once
// TMondePublicationHTMLProgramme: what the publication target asks, answered over an open base:
// its root HTML file as its configuration names it (read again at each call, so that a change
// of destination is followed) and whether the user confirmed it on this machine, its resources
// (TRessourcesPublicationProgramme), the program's message box and destination dialog, the
// base's working days and places, the program's version, the report's identity, the system's
// printers, and the removal of published weeks through the base's resource service.
//
//   TMondePublicationHTMLProgramme monde(base);
//   TCiblePublicationHTMLEmploi cible(rapport, base, monde);
//
// Threads: the user-interface thread only.

#include "app/mondes/impression/RessourcesPublicationProgramme.h"
#include "printing/publication/RepertoirePublication.h"
#include "printing/publicationhtml/MondePublicationHTML.h"

namespace orv {

class TBaseXiOV;

// The open base's root HTML file as its configuration names it; empty without one.
QString FichierRacineHTMLBase(const TBaseXiOV& ABase);
// Whether the base may publish to that root file: its default one, or one the user confirmed
// for the base on this machine (the destination dialog), kept in the user's own settings.
bool FichierRacineHTMLConfirme(const TBaseXiOV& ABase, const QString& AFichierRacine);
// Records that the user confirmed the root file for the base on this machine.
TStatut ConfirmerFichierRacineHTML(const TBaseXiOV& ABase, const QString& AFichierRacine);

// The publication's messages in the program's message box; the destination dialog over the
// base handed in (none: the dialog does not open).
class TDialoguesPublicationProgramme : public IDialoguesPublication
{
public:
    // ABase outlives this object.
    explicit TDialoguesPublicationProgramme(TBaseXiOV* ABase) : FBase(ABase) {}
    void Alerter(const QString& ATitre, const QString& ATexte) override;
    void ModifierRepertoireDestination() override;

private:
    TBaseXiOV* FBase;
};

class TMondePublicationHTMLProgramme final : public IMondePublicationHTML
{
public:
    // The base outlives this object.
    explicit TMondePublicationHTMLProgramme(TBaseXiOV& ABase);

    const TRepertoirePublication& Repertoire() const override;
    const IRessourcesPublication& Ressources() const override { return FRessources; }
    IDialoguesPublication& DialoguesPublication() override { return FDialogues; }
    TypeParametresBasePublication ParametresBase() const override;
    TIdentiteRapportOV IdentiteRapport() const override;
    const IImprimantes& Imprimantes() const override;
    TStatut RetirerSemainesModifiees(uint32_t ANumeroRessource, const TypeDomaine& ASemaines) override;

private:
    TBaseXiOV& FBase;
    TRessourcesPublicationProgramme FRessources;
    TDialoguesPublicationProgramme FDialogues;
    mutable TRepertoirePublication FRepertoire{QString()};
};

} // namespace orv

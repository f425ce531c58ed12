/*
 * Gives the publication an in-memory world whose answers a test can set up beforehand and inspect
 * afterwards. Resource lookups and the removal of modified weeks go through the same base, so a
 * lookup made after an accepted removal sees the reduced weeks. Dialogues and removal requests
 * pile up in public members for the test to read, while the base parameters and the report's
 * identity are fixed values. The base is held by reference and has to outlive the world.
 */
#pragma once
// For tests and benches of the web publication: its world over a base handed in, with a
// destination of the test's choice: the resources found by ident in the base's table, the
// messages recorded, printers given in code (none: the screen's resolution), and the removal of
// modified weeks written straight into the resources table, or refused with a reason when
// asked to.
//
//   test::TMondePublicationHTMLEssai monde(*base.BaseXi, dossier.filePath("site/index.htm"));
//   TCiblePublicationHTMLEmploi cible(rapport, *base.BaseXi, monde);
//
// Threads: one thread, the test's.

#include "printing/publicationhtml/MondePublicationHTML.h"

#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/publication/FichiersWeb.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/RepertoirePublication.h"
#include "printing/testing/ImprimantesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace orv::test {

class TRessourcesPublicationEssai : public IRessourcesPublication
{
public:
    explicit TRessourcesPublicationEssai(const TBaseXiOV& ABase) : FBase(ABase) {}

    std::optional<TypeRessourcePubliee> RessourceParIdent(TypeGenreRessource, uint32_t AIdent) const override
    {
        const TXiRessource* table = FBase.XiRessource();
        // A missing table or ident 0 gives number 0, and the test on 0 below then returns before
        // the table pointer is used.
        const uint32_t numero = table && AIdent != 0 ? table->IdentEnNumero(AIdent) : 0;
        TypeRessource r;
        if (numero == 0 || !table->TryGet(numero, r))
            return std::nullopt;
        // The name leaves here already encoded for HTML, so an expected value in a test must be in
        // encoded form too.
        return TypeRessourcePubliee{numero, EncoderNomHTML(r.Nom), r.DomaineModifie};
    }
    TypeDomaine SemainesAnnee() const override { return DomainePlein; }
    TypeDomaine SemainesDesMois(const TypeDomaineMensuel& AMois) const override
    {
        const TParametresTemps* temps = FBase.ParametresTemps();
        // Months become weeks only relative to the base's first date; without time parameters a
        // default domain is returned.
        return temps ? TypeDomaine::DepuisMois(AMois, temps->PremiereDate()) : TypeDomaine{};
    }
    // The label ignores both arguments, so pages built for different periods carry the same text.
    QString LibellePeriode(const TypeDomaine&, const TypeDomaineMensuel&) const override { return QStringLiteral("période"); }

private:
    const TBaseXiOV& FBase;
};

class TDialoguesPublicationEssai : public IDialoguesPublication
{
public:
    // Title and text are joined into one entry: "A" and "B" are recorded as "A | B".
    void Alerter(const QString& ATitre, const QString& ATexte) override { Alertes << ATitre + QStringLiteral(" | ") + ATexte; }
    void ModifierRepertoireDestination() override { ++Destinations; }

    QStringList Alertes;
    int Destinations = 0;
};

class TMondePublicationHTMLEssai : public IMondePublicationHTML
{
public:
    TMondePublicationHTMLEssai(TBaseXiOV& ABase, const QString& AFichierRacine)
        : FBase(ABase), FRepertoire(AFichierRacine), FRessources(ABase)
    {
    }

    const TRepertoirePublication& Repertoire() const override { return FRepertoire; }
    const IRessourcesPublication& Ressources() const override { return FRessources; }
    IDialoguesPublication& DialoguesPublication() override { return Dialogues; }
    TypeParametresBasePublication ParametresBase() const override
    {
        TypeParametresBasePublication p;
        p.JoursOuvres = {1, 2, 3, 4, 5};
        p.PlacesParJour = 20;
        p.PlacesParHeure = 2;
        p.Version = QStringLiteral("9.0.0.1");
        return p;
    }
    TIdentiteRapportOV IdentiteRapport() const override
    {
        return TIdentiteRapportOV{QStringLiteral("Lycée d'essai"), QStringLiteral("Essai.2026.orv"), false};
    }
    const IImprimantes& Imprimantes() const override { return FImprimantes; }
    TStatut RetirerSemainesModifiees(uint32_t ANumeroRessource, const TypeDomaine& ASemaines) override
    {
        // Recorded before the refusal and the lookup, so failed requests also count in Retraits.
        Retraits.emplace_back(ANumeroRessource, ASemaines);
        if (!RaisonRefus.isEmpty())
            return TStatut::Echec(RaisonRefus);
        TypeRessource r;
        if (!FBase.XiRessource()->TryGet(ANumeroRessource, r))
            return TStatut::Echec(QStringLiteral("ressource inconnue"));
        // Clears just the requested weeks: modified bits 1110 with requested bits 0110 leave 1000.
        // Requested weeks that were not modified change nothing.
        r.DomaineModifie = TypeDomaine(r.DomaineModifie.Masquee() & ~ASemaines.Masquee());
        (void)FBase.XiRessource()->ModifierArticle(ANumeroRessource, r);
        return TStatut::Succes();
    }

    // Assigns into the existing member, so a reference obtained earlier from Repertoire() sees the
    // new root.
    void ChangerRacine(const QString& AFichierRacine) { FRepertoire = TRepertoirePublication(AFichierRacine); }

    TDialoguesPublicationEssai Dialogues;
    std::vector<std::pair<uint32_t, TypeDomaine>> Retraits;
    // Empty lets removals proceed; any other text becomes the failure reason and leaves the table
    // untouched.
    QString RaisonRefus;

private:
    TBaseXiOV& FBase;
    TRepertoirePublication FRepertoire;
    TRessourcesPublicationEssai FRessources;
    TImprimantesEssai FImprimantes;
};

} // namespace orv::test

// The programme and programme-content services: programmes, their ordered contents, and the
// teaching services a programme is associated with.

#include "services/programmes/ServiceProgramme.h"

#include "business/documents/ServicesDocuments.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/xi/Xi.h"
#include "domain/cursus/Programme.h"
#include "domain/ressources/Ressource.h"
#include "services/base/OperationsService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationDocumentJoint.h"
#include "timetable/tables/RelationProgrammeRessource.h"

#include <algorithm>
#include <set>

namespace orv {

// ---- contents

void TServiceProgrammeContenu::Creer(uint32_t ANumeroProgramme, const QString& ANom, uint32_t& ANumeroCree)
{
    // Zeroed before any check, so a refusal leaves the caller with 0 and not with an old number.
    ANumeroCree = 0;
    TXiProgrammeContenu* contenus = FBaseXiOV->XiProgrammeContenu();
    TXi::VerifierReference(FBaseXiOV->XiProgramme(), ANumeroProgramme, false);
    TypeProgrammeContenu c;
    contenus->InitialiserArticle(c);
    c.NoProgramme = ANumeroProgramme;
    c.Nom = ANom;
    c.Description.clear();
    // A new content counts for one session until ModifierNbSeance changes it.
    c.NbSeance = 1;
    c.NoOrdre = 1;
    // The new content goes after the highest order in use, not into a gap: orders 1, 2 and 5 give
    // 6. An empty programme keeps the starting value 1.
    for (uint32_t n : contenus->NumerosArticlesDeProgrammeNumero(ANumeroProgramme))
        c.NoOrdre = std::max(c.NoOrdre, contenus->Get(n).NoOrdre + 1);
    ExecuterDansTransaction(*this, true, [&] { ANumeroCree = contenus->CreerCS(c); });
}

void TServiceProgrammeContenu::CreerXNouveaux(uint32_t ANumeroProgramme, int32_t ANombre, const QString& ATexte,
                                              std::vector<uint32_t>& ANumerosCrees)
{
    // Emptied first, so a refused programme returns an empty list. A count of zero or less also
    // ends with an empty list.
    ANumerosCrees.clear();
    TXi::VerifierReference(FBaseXiOV->XiProgramme(), ANumeroProgramme, false);
    TXiProgrammeContenu* contenus = FBaseXiOV->XiProgrammeContenu();
    // The set keeps the numbers in ascending order, the order in which they are returned.
    std::set<uint32_t> crees;
    const auto rendre = [&] { ANumerosCrees.assign(crees.begin(), crees.end()); };
    // The list is filled on both ways out: when Creer refuses, the caller gets the exception and
    // also the numbers of the contents already created.
    try {
        // Only a name in use moves on to the next number; the programme holds finitely many
        // contents, so the search ends. Any other refusal of Creer ends the call.
        int64_t numero = 1;
        // The number in the name is not reset between contents. If "Séance (2)" is taken and three
        // are asked for, the names are "Séance (1)", "Séance (3)" and "Séance (4)".
        for (int32_t i = 0; i < ANombre; ++i) {
            QString nom;
            do
                nom = ATexte + QStringLiteral(" (%1)").arg(numero++);
            while (contenus->NumeroArticleDeNoProgrammeEtNom(ANumeroProgramme, nom) != 0);
            uint32_t n = 0;
            // Creer works out the order afresh each time, so every new content follows the one
            // before it.
            Creer(ANumeroProgramme, nom, n);
            crees.insert(n);
        }
    } catch (...) {
        rendre();
        throw;
    }
    rendre();
}

void TServiceProgrammeContenu::ModifierNom(uint32_t ANumeroProgrammeContenu, const QString& ANomProgrammeContenu)
{
    TXiProgrammeContenu* contenus = FBaseXiOV->XiProgrammeContenu();
    // The row is copied whole, one field is changed and the whole row is written back, which
    // leaves order, description and sessions as they were. The other single-field changes below
    // work the same way.
    TypeProgrammeContenu c = contenus->Get(ANumeroProgrammeContenu);
    c.Nom = ANomProgrammeContenu;
    ExecuterDansTransaction(*this, true, [&] { contenus->ModifierCS(ANumeroProgrammeContenu, c); });
}

void TServiceProgrammeContenu::ModifierDescription(uint32_t ANumeroProgrammeContenu,
                                                   const QString& ADescriptionProgrammeContenu)
{
    TXiProgrammeContenu* contenus = FBaseXiOV->XiProgrammeContenu();
    TypeProgrammeContenu c = contenus->Get(ANumeroProgrammeContenu);
    c.Description = ADescriptionProgrammeContenu;
    ExecuterDansTransaction(*this, true, [&] { contenus->ModifierCS(ANumeroProgrammeContenu, c); });
}

void TServiceProgrammeContenu::ModifierNbSeance(uint32_t ANumeroProgrammeContenu, int32_t ANbSeanceProgrammeContenu)
{
    TXiProgrammeContenu* contenus = FBaseXiOV->XiProgrammeContenu();
    TypeProgrammeContenu c = contenus->Get(ANumeroProgrammeContenu);
    c.NbSeance = ANbSeanceProgrammeContenu;
    ExecuterDansTransaction(*this, true, [&] { contenus->ModifierCS(ANumeroProgrammeContenu, c); });
}

void TServiceProgrammeContenu::ModifierNoOrdre(uint32_t ANumeroProgrammeContenu, int32_t ANoOrdreProgrammeContenu,
                                               bool AAvecInversion)
{
    TXiProgrammeContenu* contenus = FBaseXiOV->XiProgrammeContenu();
    // This copy keeps the old order, which the swap below gives to the other content.
    TypeProgrammeContenu c = contenus->Get(ANumeroProgrammeContenu);
    ExecuterDansTransaction(*this, true, [&] {
        // With a swap, the content that holds the wanted order takes this one's old order: moving
        // order 1 to 3 sends the content at 3 to 1. Without a swap, the order is written as given
        // and no other content moves.
        if (AAvecInversion) {
            uint32_t autre = 0;
            // The content itself is left out of the search, so a swap asked for its own current
            // order finds no partner and changes nothing, unless another content has the same
            // order.
            for (uint32_t n : contenus->NumerosArticlesDeProgrammeNumero(c.NoProgramme))
                if (n != ANumeroProgrammeContenu && contenus->Get(n).NoOrdre == ANoOrdreProgrammeContenu) {
                    autre = n;
                    break;
                }
            // A swap with no content at that order changes nothing.
            if (autre == 0)
                return;
            // Both rows are written in the same transaction, so a refusal of the second write also
            // undoes the first.
            TypeProgrammeContenu a = contenus->Get(autre);
            a.NoOrdre = c.NoOrdre;
            contenus->ModifierCS(autre, a);
        }
        c.NoOrdre = ANoOrdreProgrammeContenu;
        contenus->ModifierCS(ANumeroProgrammeContenu, c);
    });
}

// Removes the ties to documents, then the row, then closes the gap in the orders, all in one
// transaction. The documents themselves stay, as they belong to the teacher and may be tied to
// other contents.
void TServiceProgrammeContenu::Supprimer(uint32_t ANumeroProgrammeContenu)
{
    TXiProgrammeContenu* contenus = FBaseXiOV->XiProgrammeContenu();
    ExecuterDansTransaction(*this, true, [&] {
        TXi::VerifierReference(contenus, ANumeroProgrammeContenu, false);
        // Taken as a copy, because each removal below changes the relation this list was read
        // from.
        const std::vector<uint32_t> documents =
            FBaseXiOV->XiRelationDocumentJoint()->NumerosDocumentsJointsDeProgrammeContenuNumero(ANumeroProgrammeContenu);
        // The document service is looked up only when there is a tie to remove. Its refusals
        // raise, so a tie that cannot be removed stops the deletion.
        if (!documents.empty()) {
            const IPtr<IServiceDocumentJoint> service = FListeProxies->DonnerInterface<IServiceDocumentJoint>();
            for (uint32_t d : documents)
                (void)service->EnleverAuProgrammeContenu(d, ANumeroProgrammeContenu);
        }
        // Copied before the row is destroyed, since the programme and the freed order are still
        // needed for the renumbering.
        const TypeProgrammeContenu x = contenus->Get(ANumeroProgrammeContenu);
        contenus->DetruireCS(ANumeroProgrammeContenu);
        // Closes the gap: with orders 1, 2, 3 and 4, deleting 2 turns 3 into 2 and 4 into 3.
        // Contents at or below the freed order are skipped.
        for (uint32_t n : contenus->NumerosArticlesDeProgrammeNumero(x.NoProgramme)) {
            const int32_t ordre = contenus->Get(n).NoOrdre;
            if (ordre <= x.NoOrdre)
                continue;
            // The renumbering follows the deletion on a best-effort basis: one content that
            // cannot move does not keep the deletion from happening.
            try {
                // No swap is asked for, since the place just below the first content to move has
                // been freed and a swap that finds no partner would leave it where it is.
                ModifierNoOrdre(n, ordre - 1, false);
            } catch (const Exception&) {
            }
        }
    });
}

IPtr<IResultat> TServiceProgrammeContenu::SupprimerTableau(const std::vector<uint32_t>& ATableauProgrammeContenus,
                                                           TypeOptionOperationTableau AOption)
{
    // Supprimer raises when one content is refused; the option passed along decides how the table
    // operation treats that refusal.
    return ExecuterOperationTableau(*this, FBaseXiOV->XiProgrammeContenu(), ATableauProgrammeContenus,
                                    TypeGenreOperationTableau::Suppression, AOption,
                                    [&](uint32_t n) { Supprimer(n); });
}

// ---- programmes

void TServiceProgramme::Creer(uint32_t ANumeroRessource, const QString& ANom, uint32_t& ANumeroCree)
{
    ANumeroCree = 0;
    TXiProgramme* programmes = FBaseXiOV->XiProgramme();
    // The owner is checked before the row is filled, so a programme is not created for a resource
    // that does not exist.
    TXi::VerifierReference(FBaseXiOV->XiRessource(), ANumeroRessource, false);
    TypeProgramme p;
    programmes->InitialiserArticle(p);
    p.NoRessource = ANumeroRessource;
    p.Nom = ANom;
    // A new programme starts deployed; ModifierDeploiement changes this later.
    p.EstDeploye = true;
    ExecuterDansTransaction(*this, true, [&] { ANumeroCree = programmes->CreerCS(p); });
}

void TServiceProgramme::ModifierNom(uint32_t ANumeroProgramme, const QString& ANomProgramme)
{
    TXiProgramme* programmes = FBaseXiOV->XiProgramme();
    TypeProgramme p = programmes->Get(ANumeroProgramme);
    p.Nom = ANomProgramme;
    ExecuterDansTransaction(*this, true, [&] { programmes->ModifierCS(ANumeroProgramme, p); });
}

void TServiceProgramme::ModifierDeploiement(uint32_t ANumeroProgramme, bool AEstDeploye)
{
    TXiProgramme* programmes = FBaseXiOV->XiProgramme();
    TypeProgramme p = programmes->Get(ANumeroProgramme);
    p.EstDeploye = AEstDeploye;
    ExecuterDansTransaction(*this, true, [&] { programmes->ModifierCS(ANumeroProgramme, p); });
}

// For rows with idents 1, 1, 2 and 4 the answer is 3: the first 1 moves the candidate to 2, the
// second is ignored, 2 moves it to 3, and 4 ends the search. With no rows the answer is 1.
uint32_t TServiceProgramme::IdentAssociationLibre() const
{
    TXiRelationProgrammeRessource* relations = FBaseXiOV->XiRelationProgrammeRessource();
    uint32_t ident = 1;
    // The rows come by IdentRPR: the first value skipped over is free.
    for (uint32_t n : relations->IndexParIdent()->NumerosArticles()) {
        // An association has several rows with one ident, so a value below the candidate is a
        // repeat and neither branch applies.
        const uint32_t i = relations->Get(n).IdentRPR;
        if (i == ident)
            ++ident;
        else if (i > ident)
            break;
    }
    return ident;
}

// Writes one row per resource and one per teacher, all with the same programme, subject and ident.
// The ident is what later lets EnleverLeServiceAssocieI find them as one association.
void TServiceProgramme::AssocierUnService(uint32_t ANumeroProgramme, const std::vector<uint32_t>& ATableauRessource,
                                          const std::vector<uint32_t>& ATableauProf, uint32_t ANumeroMatiere)
{
    TXiRelationProgrammeRessource* relations = FBaseXiOV->XiRelationProgrammeRessource();
    // Chosen once, before any row is written; choosing it for each row would split the association
    // into several.
    const uint32_t ident = IdentAssociationLibre();
    ExecuterDansTransaction(*this, true, [&] {
        // The two lists are written alike, and nothing in a row tells which list it came from. If
        // both are empty no row is written and the ident stays free.
        for (const std::vector<uint32_t>* liste : {&ATableauRessource, &ATableauProf})
            for (uint32_t r : *liste) {
                TypeRelationProgrammeRessource l;
                relations->InitialiserArticle(l);
                l.NumeroProgramme = ANumeroProgramme;
                l.NumeroMatiere = ANumeroMatiere;
                l.NumeroRessource = r;
                l.IdentRPR = ident;
                (void)relations->CreerCS(l);
            }
    });
}

// Removes every association of the programme, whatever its ident; EnleverLeServiceAssocieI removes
// a single one.
void TServiceProgramme::EnleverLeServiceAssocie(uint32_t ANumeroProgramme)
{
    TXiRelationProgrammeRessource* relations = FBaseXiOV->XiRelationProgrammeRessource();
    ExecuterDansTransaction(*this, true, [&] {
        TXi::VerifierReference(FBaseXiOV->XiProgramme(), ANumeroProgramme, false);
        for (uint32_t n : relations->NumerosArticlesDeProgrammeNumero(ANumeroProgramme))
            relations->DetruireCS(n);
    });
}

void TServiceProgramme::EnleverLeServiceAssocieI(uint32_t AIdentRPR)
{
    TXiRelationProgrammeRessource* relations = FBaseXiOV->XiRelationProgrammeRessource();
    ExecuterDansTransaction(*this, true, [&] {
        // The row numbers are collected before anything is destroyed, so the index is not walked
        // while the deletions change it. An ident that no row carries gives an empty list, and the
        // call then does nothing.
        std::vector<uint32_t> lignes;
        for (uint32_t n : relations->IndexParIdent()->NumerosArticles())
            if (relations->Get(n).IdentRPR == AIdentRPR)
                lignes.push_back(n);
        for (uint32_t n : lignes)
            relations->DetruireCS(n);
    });
}

// Takes everything that refers to the programme away before the programme: associations first,
// then contents, then its own row. One transaction covers it all, so a refused content also brings
// the associations back.
void TServiceProgramme::Supprimer(uint32_t ANumeroProgramme)
{
    ExecuterDansTransaction(*this, true, [&] {
        TXi::VerifierReference(FBaseXiOV->XiProgramme(), ANumeroProgramme, false);
        EnleverLeServiceAssocie(ANumeroProgramme);
        const std::vector<uint32_t> contenus =
            FBaseXiOV->XiProgrammeContenu()->NumerosArticlesDeProgrammeNumero(ANumeroProgramme);
        // The contents go through their service and not straight to the table, because that
        // service also removes their ties to documents. It answers a refusal as a result, which
        // must be raised here, or the transaction would go on and delete the programme.
        if (!contenus.empty())
            if (IPtr<IResultat> r = FListeProxies->DonnerInterface<IServiceProgrammeContenu>()->SupprimerTableau(
                    contenus, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
                r && r->GetEstUneErreur())
                r->DeclencherException();
        FBaseXiOV->XiProgramme()->DetruireCS(ANumeroProgramme);
    });
}

IPtr<IResultat> TServiceProgramme::SupprimerTableau(const std::vector<uint32_t>& ATableauProgrammes,
                                                    TypeOptionOperationTableau AOption)
{
    // Each programme is deleted with its associations and contents by Supprimer, whose exceptions
    // are handled according to the option.
    return ExecuterOperationTableau(*this, FBaseXiOV->XiProgramme(), ATableauProgrammes,
                                    TypeGenreOperationTableau::Suppression, AOption,
                                    [&](uint32_t n) { Supprimer(n); });
}

} // namespace orv

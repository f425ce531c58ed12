/*
 * Makes the copies of a course one after the other and gathers the refusals into one report.
 * CreerExemplairesCours first widens the display weeks when needed, then for each copy creates the
 * course, sets its site, checks its groups, sets its pauses, shows it, writes its memo and
 * protects it. A refused site, pause setting or memo is noted with the copy's number and the first
 * reason, and the loop goes on; the refusals are told after the loop. TableAccesGroupeUtilisateur
 * prepares the access table by marking lines, and ProtegerNouveauCours turns those marks into
 * authorisation changes.
 */
#include "operations/creation/CreationExemplaires.h"

#include "business/parcours/GardeCurseur.h"
#include "business/services/EnveloppesCours.h"
#include "business/services/ServiceCours.h"
#include "core/serialisation/StatutResultat.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/Possede.h"
#include "rules/traitement/GroupesDuCours.h"
#include "operations/fiche/CreationCoursFiche.h"
#include "operations/fiche/FicheCours.h"
#include "operations/protection/SourceProtection.h"
#include "operations/protection/TablePointeursAffichage.h"
#include "platform/rtl/StatutException.h"
#include "platform/rtl/RefusCumules.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/OuvertureOperation.h"

#include <QStringList>

namespace orv {

namespace {

const char16_t* const CleAugmentationFiltre = u"EcrConstAugmentationDuFiltreAvecSemainesCoursCree";

// Zero has a sentence of its own; otherwise both numbers are given, so 2 made out of 3 asked reads
// "2 cours créés sur les 3 demandés."
QString TexteCopiesCreees(uint32_t ACrees, uint32_t ADemandes)
{
    if (ACrees == 0)
        return Txt_(u"EcrCreatAucunCoursCree");
    return QStringLiteral("%1 cours créés sur les %2 demandés.").arg(ACrees).arg(ADemandes);
}

QString MsgPausesNonReglees(size_t ANombre)
{
    return ANombre == 1 ? QStringLiteral("Le respect des pauses n'a pas pu être réglé sur un exemplaire.")
                        : QStringLiteral("Le respect des pauses n'a pas pu être réglé sur %1 exemplaires.").arg(ANombre);
}

QString MsgProtectionRefusee(size_t ANombre)
{
    return ANombre == 1
               ? QStringLiteral("Les droits d'accès n'ont pas pu être tous posés sur un exemplaire.")
               : QStringLiteral("Les droits d'accès n'ont pas pu être tous posés sur %1 exemplaires.").arg(ANombre);
}

QString MsgSiteNonRegle(size_t ANombre)
{
    return ANombre == 1 ? QStringLiteral("Le site n'a pas pu être réglé sur un exemplaire.")
                        : QStringLiteral("Le site n'a pas pu être réglé sur %1 exemplaires.").arg(ANombre);
}

QString MsgMemoNonEnregistre(size_t ANombre)
{
    return ANombre == 1 ? QStringLiteral("Le mémo n'a pas pu être enregistré sur un exemplaire.")
                        : QStringLiteral("Le mémo n'a pas pu être enregistré sur %1 exemplaires.").arg(ANombre);
}

QString MsgProtectionReserveeAuProprietaire()
{
    return QStringLiteral("Seul le propriétaire du cours ou un administrateur du profil peut le protéger.");
}

// Copies are named by their rank among those asked: ranks 2 and 3 out of 4 are joined as "2, 3".
// When a single copy was asked a rank would tell nothing, so the sentence speaks of the course
// itself.
QString TexteNonProteges(const std::vector<uint32_t>& AExemplaires, uint32_t ADemandes)
{
    if (ADemandes == 1)
        return QStringLiteral("Le cours a été créé sans protection : seul son propriétaire ou un administrateur "
                              "du profil peut le protéger.");
    QStringList numeros;
    for (uint32_t n : AExemplaires)
        numeros << QString::number(n);
    return QStringLiteral("Les exemplaires %1 ont été créés sans protection : seul leur propriétaire ou un "
                          "administrateur du profil peut les protéger.")
        .arg(numeros.join(QStringLiteral(", ")));
}

// The site, pause and memo calls take an array of courses. Passing one course at a time ties the
// count or status they give back to that copy alone.
TTableauNumeros UnCours(uint32_t ACours) { return TTableauNumeros{ACours}; }

} // namespace

Possede<TXiPointeurAffichageUtilisateurOuGroupe> TableAccesGroupeUtilisateur(ISourceProtection& ASource)
{
    auto table = FairePossede<TXiPointeurAffichageUtilisateurOuGroupe>();
    const std::vector<TypeUtilisateurProtection> utilisateurs = ASource.Utilisateurs();
    QString nom;
    const uint32_t connecte = ASource.UtilisateurConnecte();
    // The row r counts from 1 over the whole user list, users left out of the table included: if
    // the second user is skipped, the third still gets row 3.
    for (uint32_t r = 1; r <= utilisateurs.size(); ++r) {
        const TypeUtilisateurProtection& u = utilisateurs[r - 1];
        // The name is taken before the filter below, so it is known even when the connected user
        // gets no line. It stays empty when nobody is connected or the list lacks him, and the
        // table is then returned before any group is marked.
        if (connecte != 0 && u.Numero == connecte)
            nom = u.Nom;
        if (!u.Administrateur && u.Modifiant && u.GroupeModifiant)
            AjouterLigneUtilisateur({u.Copie, r, u.Groupe}, *table);
    }
    for (const TypeGroupeProtection& g : ASource.Groupes())
        if (g.Modifiant)
            AjouterLigneGroupe({g.Numero, g.Copie}, *table);
    if (nom.isEmpty())
        return table;
    // The group line before the connected user's line, and the users that follow it.
    const std::vector<uint32_t> ordre = table->OrdreListe();
    size_t groupe = ordre.size();
    // Remembers the latest group line until the connected user's line is met. With the order G1,
    // u1, u2, G2, u3 and u3 connected, groupe goes from 0 to 3 and the loop breaks at index 4,
    // leaving 3.
    for (size_t i = 0; i < ordre.size(); ++i) {
        const TypeLigneProtection& l = table->Ligne(ordre[i]);
        if (EstLigneGroupe(l))
            groupe = i;
        else if (l.Administre.NumeroAdministre != 0 && ASource.NomAdministre(l.Administre) == nom)
            break;
        // Reached on the last line only when no line matched, since a match breaks out first.
        // Setting groupe to the size makes the next loop run zero times, so the last group seen is
        // not marked by mistake.
        if (i + 1 == ordre.size())
            groupe = ordre.size();
    }
    // Marks the group line and the lines after it up to the next group line. The test i != groupe
    // keeps the loop from stopping on its own starting line.
    for (size_t i = groupe; i < ordre.size(); ++i) {
        TypeLigneProtection& l = table->Ligne(ordre[i]);
        if (i != groupe && EstLigneGroupe(l))
            break;
        DefinirOperationLigne(l, TypeGenreOperation::GOAjouter);
    }
    return table;
}

TStatutRefus ProtegerNouveauCours(uint32_t ACours, uint32_t AProprietaire,
                                  const TXiPointeurAffichageUtilisateurOuGroupe& AAcces, ISourceProtection& ASource,
                                  IModificationsProtection& AModifications)
{
    TStatut refus;
    // Each change sent below goes through this, so a refusal does not stop the following ones and
    // the first reason is the one returned.
    const auto noter = [&refus](const TStatut& AStatut) { GarderPremierRefus(refus, AStatut); };
    // Read before any change is sent: the rights test must judge the owner the course has now, not
    // the one about to be set.
    const uint32_t proprietaireCours = ASource.Proprietaire(ACours);
    if (!ASource.ConnecteAdministrateur()) {
        const uint32_t connecte = ASource.UtilisateurConnecte();
        // The course holds the number of a user copy while the connected user is known by his
        // original number, so the copy is converted before the two are compared. Returning here
        // leaves the course untouched, as nothing has been sent yet.
        if (connecte == 0 || ASource.OriginalDeCopie(proprietaireCours) != connecte)
            return TStatutRefus(TStatut::Echec(MsgProtectionReserveeAuProprietaire()), TypeRefus::Droits);
    }
    // AProprietaire is a number of the users file, but the change below needs the number of the
    // copy. Zero means that no copy was found, and the course then keeps its present owner.
    uint32_t proprietaire = 0;
    for (const TypeUtilisateurProtection& u : ASource.Utilisateurs())
        if (AProprietaire != 0 && u.Numero == AProprietaire)
            proprietaire = u.Copie;
    if (proprietaire == 0)
        proprietaire = proprietaireCours;
    noter(AModifications.ModifierProtectionCours(ACours, TypeProtectionAcces::AccesProtege, proprietaire));

    // Read once, after the owner change and before the lines are applied. The list is a local
    // copy, so the deletions and creations sent in the loop do not alter what the later lines are
    // compared with.
    const std::vector<TypeAutorisationArticle> autorisations = ASource.Autorisations(ACours);
    // Carries the operation of the last group line down to the user lines that follow it. The walk
    // must therefore keep the order of OrdreListe; before the first group line the value is
    // GORien.
    TypeGenreOperation groupe = TypeGenreOperation::GORien;
    for (uint32_t n : AAcces.OrdreListe()) {
        const TypeLigneProtection& e = AAcces.Ligne(n);
        if (e.Administre.NumeroAdministre == 0)
            continue;
        uint32_t numeroProtection = 0;
        bool p = false;
        // Genre and number must both match, since a user and a group may bear the same number. The
        // protection number found here is what a deletion needs.
        for (const TypeAutorisationArticle& a : autorisations)
            if (a.Administre.Genre == e.Administre.Genre && a.Administre.NumeroAdministre == e.Administre.NumeroAdministre) {
                p = true;
                numeroProtection = a.NumeroProtection;
            }
        const TypeGenreOperation operation = OperationLigne(e);
        bool supprimer = false, creer = false;
        if (EstLigneGroupe(e)) {
            groupe = operation;
            supprimer = p && operation == TypeGenreOperation::GOSupprimer;
            creer = !p && operation == TypeGenreOperation::GOAjouter;
        } else {
            // An authorisation the user already holds is also deleted when he is the owner or when
            // his group is set to GOAjouter. For example, under such a group a user holding
            // protection 12 loses it even if his own line says GOAjouter.
            supprimer = p
                        && (operation == TypeGenreOperation::GOSupprimer || e.Administre.NumeroAdministre == proprietaire
                            || groupe == TypeGenreOperation::GOAjouter);
            creer = !p && operation == TypeGenreOperation::GOAjouter;
        }
        // Deleting needs an existing authorisation and creating needs none, so a line sends at
        // most one of the two changes.
        if (supprimer)
            noter(AModifications.SupprimerProtectionCours(numeroProtection));
        if (creer)
            noter(AModifications.CreerProtectionCours(ACours, e.Administre));
    }
    return refus;
}

TypeBilanCreationCours CreerExemplairesCours(TypeFicheCours& ACreation, TypeFicheCours* APrincipale,
                                             const TypeParametresCreationCours& AParametres,
                                             IMondeCreationCours& AEnvironnement, ISourceProtection& ASource,
                                             IModificationsProtection& AModifications,
                                             Possede<TXiPointeurAffichageUtilisateurOuGroupe>& AAcces)
{
    TypeBilanCreationCours bilan;
    TBaseXiOV& base = ACreation.Base();

    // Courses the planner could not see: the display weeks take in the course's weeks first.
    const TypeDomaine affichage = AEnvironnement.DomaineAffichage();
    // The weeks are widened only when the two sets share none. With weeks 1 to 10 displayed and a
    // course on 20 to 22, the display becomes 1 to 10 plus 20 to 22; a single common week leaves
    // it as it is.
    if ((affichage & ACreation.DomainePotentielFiche).EstVide()) {
        AEnvironnement.DefinirDomaineAffichage(
            TypeDomaine(affichage.Masquee() | ACreation.DomainePotentielFiche.Masquee()));
        AEnvironnement.Information(Txt_(CleAugmentationFiltre), QString());
        bilan.DomaineAffichageElargi = true;
    }

    // The weeks are asked for again because affichage still holds those from before the widening.
    if (APrincipale)
        APrincipale->Reinitialiser(AEnvironnement.DomaineAffichage());
    // Out-of-range requests are brought to the nearest bound: 0 gives 1 copy and 25 gives 10. The
    // final count is compared with this value, not with the number first asked.
    const uint32_t demandes = std::clamp<uint32_t>(AParametres.NombreExemplaires, 1, 10);
    // The pointer is held until the function returns, so one operation spans all the copies;
    // letting it go earlier would end its hold before the later ones.
    const IPtr<INotifieurDebutFinOperationCours> operation = TOuvertureOperation::SetOperationUtilisateurConnecte(
        TypeOperationUtilisateur::TO_CoursCreation, base.XiCours(), base.XiCopieUtilisateur());
    // Every week except the locked ones. The site below is set on these weeks, whereas the memo is
    // written over DomainePlein.
    const TypeDomaine semainesLibres =
        TypeDomaine(DomainePlein.Masquee() & ~AEnvironnement.DomaineVerrouillage().Masquee());

    // The counter is the rank of the request, not of the success: if copy 2 of 3 fails, the next
    // one is still reported as 3 while Crees holds two courses.
    for (uint32_t exemplaire = 1; exemplaire <= demandes; ++exemplaire) {
        // A copy that fails is skipped: the copies made stay, and the planner is told below, with
        // the service's first reason.
        const TStatutOu<uint32_t> creation = CreerCoursSelonFiche(ACreation, AParametres.Proprietes, 0);
        if (!creation) {
            GarderPremierRefus(bilan.RaisonCreation, creation.Statut());
            continue;
        }
        const uint32_t c = creation.Valeur();
        if (c == 0)
            continue;
        bilan.Crees.push_back(c);
        TTableauNumeros dest;
        // A site or memo the service refuses leaves the copy made: the planner is told which
        // copies lack it and the first reason, as for the pauses, instead of finding out later.
        int32_t sites = 0;
        const TStatut site = ModifierSiteTableauViaService(base, UnCours(c), AParametres.Site, semainesLibres, dest,
                                                           sites);
        // The number of courses changed decides, not the status. With no site asked, a count of 0
        // is expected and is not reported.
        if (sites < 1 && AParametres.Site != 0) {
            bilan.ExemplairesSansSite.push_back(exemplaire);
            GarderPremierRefus(bilan.RaisonSite, site);
        }
        {
            // This block limits the life of the cursor guard: the group check needs the new course
            // to be current, and the former position is back before the sheet and the lists are
            // touched.
            TGestionCourant_* curseur = base.XiCours()->_Courant();
            TGardeCurseur garde{curseur};
            const IPtr<IServiceCours> service = DonnerServiceCours(base.ListeProxies());
            if (curseur->Acceder(c))
                (void)TGroupesDuCours::VerifierGroupesDuCoursCourant(base, service.get());
            // The lunch-break setting is a detail: a failure does not stop the copies, and is told
            // once at the end with the service's reason.
            if (service)
                if (TStatut s = StatutDeAppel(MsgEchecSansRaison(), [&] {
                        const IPtr<IResultat> r = service->ModifierRespecterPausesTableau(
                            UnCours(c), AParametres.RespecterPauses, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
                        return StatutDeResultat(r.get(), MsgEchecSansRaison());
                    });
                    !s) {
                    bilan.ExemplairesSansPauses.push_back(exemplaire);
                    GarderPremierRefus(bilan.RaisonPauses, s);
                }
        }
        TypeCours cours;
        // The record is read back after the creation, and DansDomaine then tells whether the
        // course lies in the displayed weeks. Otherwise it is neither added to the main sheet nor
        // selected in the lists.
        if (APrincipale && base.XiCours()->TryGet(c, cours) && cours.DansDomaine) {
            APrincipale->AjouterCoursDansLaFiche(c, false, false);
            AEnvironnement.SelectionnerCoursFicheDansListes();
        }
        // Trimmed first, so a memo made of spaces counts as none and its absence is not reported.
        const QString memo = AParametres.Memo.trimmed();
        int32_t memos = 0;
        const TStatut memoStatut = ModifierMemoTableauViaService(base, UnCours(c), memo, DomainePlein, dest, memos);
        if (memos < 1 && !memo.isEmpty()) {
            bilan.ExemplairesSansMemo.push_back(exemplaire);
            GarderPremierRefus(bilan.RaisonMemo, memoStatut);
        }
        if (AParametres.Protection) {
            // For the user's group the table is rebuilt at each copy, replacing what the caller
            // had. A personalised table is kept as given and built only when null; as AAcces is a
            // reference, the caller then receives the table made here.
            if (AParametres.ProtectionGroupeUtilisateur || !AAcces)
                AAcces = TableAccesGroupeUtilisateur(ASource);
            // The copies the user may not protect are named together below, in words of their own.
            const TStatutRefus protection =
                ProtegerNouveauCours(c, AParametres.NoProprietaire, *AAcces, ASource, AModifications);
            // A refusal for rights must be tested first, because it is a failure too and would
            // otherwise be listed among the service's refusals with its reason.
            if (protection.EstPourDroits()) {
                bilan.ExemplairesNonProteges.push_back(exemplaire);
            } else if (!protection) {
                bilan.ExemplairesProtectionRefusee.push_back(exemplaire);
                GarderPremierRefus(bilan.RaisonProtection, protection);
            }
        }
    }

    // Done once after the loop, when every copy shown has joined the sheet, rather than after each
    // addition.
    if (APrincipale) {
        APrincipale->ActualiserDomaines(true);
        APrincipale->MAJDisponibilites();
    }
    // The service's reason, when it gave one, on its own line after the count.
    if (bilan.Crees.size() < demandes)
        AEnvironnement.Information(
            TexteAvecRaison(TexteCopiesCreees(static_cast<uint32_t>(bilan.Crees.size()), demandes), bilan.RaisonCreation),
            QString());
    if (!bilan.ExemplairesNonProteges.empty())
        AEnvironnement.Information(TexteNonProteges(bilan.ExemplairesNonProteges, demandes), QString());
    if (!bilan.ExemplairesSansPauses.empty())
        AEnvironnement.Information(
            TexteAvecRaison(MsgPausesNonReglees(bilan.ExemplairesSansPauses.size()), bilan.RaisonPauses), QString());
    if (!bilan.ExemplairesProtectionRefusee.empty())
        AEnvironnement.Information(
            TexteAvecRaison(MsgProtectionRefusee(bilan.ExemplairesProtectionRefusee.size()), bilan.RaisonProtection),
            QString());
    if (!bilan.ExemplairesSansSite.empty())
        AEnvironnement.Information(TexteAvecRaison(MsgSiteNonRegle(bilan.ExemplairesSansSite.size()), bilan.RaisonSite),
                                   QString());
    if (!bilan.ExemplairesSansMemo.empty())
        AEnvironnement.Information(
            TexteAvecRaison(MsgMemoNonEnregistre(bilan.ExemplairesSansMemo.size()), bilan.RaisonMemo), QString());
    return bilan;
}

} // namespace orv

/*
 * Reads template names and owners' groups from the base's tables, lists the visible templates, and
 * fills a protection table from an ISourceProtection. The texts come out empty as soon as a link
 * is missing. The filling goes in three steps that depend on each other: add the lines, set them
 * all to GORien, then tick those the template's authorisations reach.
 */
#include "operations/protection/TextesModelesCours.h"

#include "data/xi/IndexXi.h"
#include "domain/cours/ModeleCours.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "operations/protection/SourceProtection.h"
#include "operations/protection/TablePointeursAffichage.h"
#include "presentation/confirmations/EcrConfi.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>

namespace orv {

QString TStrModeleCours::StrNomModeleCoursNumero(TBaseXiOV& ABase, uint32_t ANumeroModele)
{
    TypeModeleCours m;
    return ANumeroModele != 0 && ABase.XiModeleCours()->TryGet(ANumeroModele, m) ? m.Nom : QString();
}

QString TStrModeleCours::StrProfilUtilisateurDeModeleCoursNumero(TBaseXiOV& ABase, uint32_t ANumeroModele)
{
    TypeModeleCours m;
    TypeCopieUtilisateur proprietaire;
    TypeCopieGroupeUtilisateur groupe;
    // The order of the tests matters: each lookup uses a number read by the one before, from
    // template to owner to group, and 0 stops the chain.
    if (ANumeroModele == 0 || !ABase.XiModeleCours()->TryGet(ANumeroModele, m) || m.ProprietaireModele == 0
        || !ABase.XiCopieUtilisateur()->TryGet(m.ProprietaireModele, proprietaire) || proprietaire.NoCopieGroupe == 0
        || !ABase.XiCopieGroupeUtilisateur()->TryGet(proprietaire.NoCopieGroupe, groupe))
        return {};
    return groupe.Nom;
}

std::vector<uint32_t> ListerModelesCoursVisibles(TBaseXiOV& ABase, const std::function<bool(uint32_t)>& AVisible)
{
    std::vector<uint32_t> resultat;
    // An empty AVisible falls back on the base's own filter. Numbers arrive in the index's order,
    // hence the sort below.
    for (uint32_t n : ABase.XiModeleCours()->FIndexParNom->NumerosArticles())
        if (AVisible ? AVisible(n) : ModeleCoursEstVisibleSelonFiltrage(ABase, n))
            resultat.push_back(n);
    std::sort(resultat.begin(), resultat.end());
    return resultat;
}

void RemplirProtectionsModeleCours(TXiPointeurAffichageUtilisateurOuGroupe& ATable, ISourceProtection& ASource,
                                   uint32_t ANumeroModele)
{
    const std::vector<TypeUtilisateurProtection> utilisateurs = ASource.Utilisateurs();
    // The rank counts skipped users too: if user 2 is an administrator, user 3 still gets rank 3.
    for (uint32_t r = 1; r <= utilisateurs.size(); ++r) {
        const TypeUtilisateurProtection& u = utilisateurs[r - 1];
        if (u.Modifiant && !u.Administrateur && u.GroupeModifiant)
            AjouterLigneUtilisateur({u.Copie, r, u.Groupe}, ATable);
    }
    for (const TypeGroupeProtection& g : ASource.Groupes())
        if (g.Modifiant)
            AjouterLigneGroupe({g.Numero, g.Copie}, ATable);
    // Lines already in ATable are reset as well, since the table is not emptied first; a second
    // call on the same table would add every line again.
    for (uint32_t n = 1; n <= ATable.Nombre(); ++n)
        DefinirOperationLigne(ATable.Ligne(n), TypeGenreOperation::GORien);

    for (const TypeAdministre& a : ASource.AutorisationsModele(ANumeroModele)) {
        if (a.NumeroAdministre == 0)
            continue;
        // An authorisation names a group by its copy, while user lines carry the users-file
        // number; the group's line links the two. With group 4 held as copy 12, an authorisation
        // for copy 12 ticks that line and yields 4, then ticks the users of group 4. It stays 0
        // for a user's authorisation or a group without a line, and nobody else is ticked.
        uint32_t groupeProtecteur = 0; // users-file number of the protecting group
        for (uint32_t n = 1; n <= ATable.Nombre(); ++n) {
            TypeLigneProtection& l = ATable.Ligne(n);
            if (l.Administre.Genre == a.Genre && l.Administre.NumeroAdministre == a.NumeroAdministre) {
                DefinirOperationLigne(l, TypeGenreOperation::GOAjouter);
                if (EstLigneGroupe(l))
                    groupeProtecteur = l.NumeroGroupePourIndex;
            }
        }
        if (groupeProtecteur == 0)
            continue;
        // A second pass is needed because the user lines were added before the group lines, so the
        // group is found only after its users have gone by.
        for (uint32_t n = 1; n <= ATable.Nombre(); ++n) {
            TypeLigneProtection& l = ATable.Ligne(n);
            if (!EstLigneGroupe(l) && l.NumeroGroupePourIndex == groupeProtecteur)
                DefinirOperationLigne(l, TypeGenreOperation::GOAjouter);
        }
    }
}

} // namespace orv

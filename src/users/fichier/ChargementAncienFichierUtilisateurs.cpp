/*
 * Fills the tables of a users base from the content read from an old file. Profiles, users and
 * groups go first, because an assignment refers to them by ident in the file but by article number
 * in the base, and a number exists only once its article is created. The four lists pass through
 * Creer, which settles the ident counter before it adds the records.
 */
#include "users/fichier/ChargementAncienFichierUtilisateurs.h"

#include "core/serialisation/NetException.h"
#include "data/base/OutilsErreurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/fichier/LecteurAncienFichierUtilisateurs.h"
#include "users/fichier/Messages.h"

#include <algorithm>

namespace orv {

namespace {

namespace msg = utilisateursfichier;

// Creates the records with their idents; the counter is set first to the stored next ident or
// the highest ident read, so that a record without ident gets one no other holds.
template <class T>
void Creer(TXiClientServeur<T>* ATable, std::vector<T> AArticles, uint32_t AIdentSuivant, const QString& AMessage)
{
    // With a stored next ident of 9 and idents 7 and 8 the counter is set to 9; with a stored 5 it
    // would be 8.
    uint32_t compteur = AIdentSuivant;
    for (const T& a : AArticles)
        compteur = std::max(compteur, a.Ident);
    ATable->DefinirCompteurIdent(compteur);
    for (T& a : AArticles) {
        if (a.Ident == 0)
            a.Ident = ATable->GetIdentValide();
        // An ident already in the table is caught before the creation; a result of 0 from
        // CreerArticle is the other refusal.
        if (ATable->IdentEnNumero(a.Ident) != 0 || ATable->CreerArticle(a) == 0)
            base::LeverAvecErreur<EExceptionLectureStream>(AMessage);
    }
}

} // namespace

void ChargerAncienFichierUtilisateurs(TBaseXiUtilisateursOV& ABase, const TContenuAncienFichierUtilisateurs& AContenu)
{
    Creer(ABase.FXiProfilServeur, AContenu.Profils, AContenu.IdentSuivantProfils, msg::MsgLectureProfils());
    Creer(ABase.FXiUtilisateur, AContenu.Utilisateurs, AContenu.IdentSuivantUtilisateurs, msg::MsgLectureUtilisateurs());
    Creer(ABase.FXiGroupeUtilisateurs, AContenu.Groupes, AContenu.IdentSuivantGroupes, msg::MsgLectureGroupes());

    std::vector<TypeAffectationUtilisateur> affectations;
    for (const TypeAncienneAffectation& a : AContenu.Affectations) {
        TypeAffectationUtilisateur r;
        r.Ident = a.Ident;
        // 0 means no article, for an ident absent from the file as for one that the table does not
        // know, so the test below drops both sorts.
        r.NumeroProfilServeur = a.IdentProfilServeur ? ABase.FXiProfilServeur->IdentEnNumero(a.IdentProfilServeur) : 0;
        r.NumeroGroupeUtilisateurs =
            a.IdentGroupeUtilisateurs ? ABase.FXiGroupeUtilisateurs->IdentEnNumero(a.IdentGroupeUtilisateurs) : 0;
        r.NumeroUtilisateur = a.IdentUtilisateur ? ABase.FXiUtilisateur->IdentEnNumero(a.IdentUtilisateur) : 0;
        if (r.NumeroProfilServeur && r.NumeroGroupeUtilisateurs && r.NumeroUtilisateur)
            affectations.push_back(r);
    }
    Creer(ABase.FXiAffectationUtilisateur, std::move(affectations), AContenu.IdentSuivantAffectations,
          msg::MsgLectureAffectations());
}

} // namespace orv

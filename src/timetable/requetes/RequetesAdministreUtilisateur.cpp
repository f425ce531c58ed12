/*
 * Answers questions about an administered party, which is a user copy or a group copy depending on
 * its Genre. The two copy tables supply names, idents and NoOriginal, and NoOriginal is the key
 * under which the rights of the users base are then asked. Those rights are fetched again in each
 * method that needs them and may be null, in which case a fixed answer is given. Copy numbers and
 * users-base numbers are separate series, so each parameter has to be read for which of the two it
 * carries.
 */
#include "timetable/requetes/RequetesAdministreUtilisateur.h"

#include "domain/cours/Administre.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "platform/rtl/Format.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "timetable/requetes/Messages.h"

#include <exception>

namespace orv {

TRequetesAdministreUtilisateur::TRequetesAdministreUtilisateur(TXiCopieUtilisateur* AXiCopieUtilisateur,
    TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur)
    : FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur)
{
}

QString TRequetesAdministreUtilisateur::NomAdministre(const TypeAdministre& AAdministre)
{
    // Any genre other than User is looked up among the group copies, so the caller must pass a
    // valid genre.
    return AAdministre.Genre == TypeGenreAdministre::User ? FXiCopieUtilisateur->Get(AAdministre.NumeroAdministre).Nom
                                                          : FXiCopieGroupeUtilisateur->Get(AAdministre.NumeroAdministre).Nom;
}

bool TRequetesAdministreUtilisateur::AdministreExisteDansTableUtilisateur(const TypeAdministre& AAdministre)
{
    return AAdministre.Genre == TypeGenreAdministre::User
               ? CopieUtilisateurExisteDansTableUtilisateur(AAdministre.NumeroAdministre)
               : CopieGroupeUtilisateurExisteDansTableUtilisateur(AAdministre.NumeroAdministre);
}

bool TRequetesAdministreUtilisateur::CopieUtilisateurExisteDansTableUtilisateur(uint32_t ANumeroCopieUtilisateur)
{
    // The copy is read before the rights are looked at, so a number without a copy raises even
    // when no users base is open.
    const uint32_t original = FXiCopieUtilisateur->Get(ANumeroCopieUtilisateur).NoOriginal;
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    // A null rights object answers true and also keeps the call on its right from being reached.
    return !droits || droits->UtilisateurExiste(original);
}

bool TRequetesAdministreUtilisateur::CopieGroupeUtilisateurExisteDansTableUtilisateur(uint32_t ANumeroCopieGroupe)
{
    const uint32_t original = FXiCopieGroupeUtilisateur->Get(ANumeroCopieGroupe).NoOriginal;
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    return !droits || droits->GroupeUtilisateursExiste(original);
}

QString TRequetesAdministreUtilisateur::AdministreEnNetAdministre(const TypeAdministre& AAdministre, uint8_t& AGenre,
                                                                  uint32_t& AIdent)
{
    AGenre = 0;
    AIdent = 0;
    // Kept as a raw byte so that a value outside the enumeration reaches the default branch and
    // can be printed, as 7 is in "(7)".
    const uint8_t genre = uint8_t(AAdministre.Genre);
    try {
        const uint32_t n = AAdministre.NumeroAdministre;
        switch (genre) {
        case uint8_t(TypeGenreAdministre::Grp):
            // NumeroEnIdent is called only for a number that exists; 0 and unknown numbers leave
            // ident 0, which is the mark of failure tested after the switch.
            AIdent = n && FXiCopieGroupeUtilisateur->Existe(n) ? FXiCopieGroupeUtilisateur->NumeroEnIdent(n) : 0;
            break;
        case uint8_t(TypeGenreAdministre::User):
            AIdent = n && FXiCopieUtilisateur->Existe(n) ? FXiCopieUtilisateur->NumeroEnIdent(n) : 0;
            break;
        default:
            return Format(MsgGenreAdministreHorsBornes, {int32_t(genre)});
        }
        // The genre is written before the ident is judged: group number 999 without a copy returns
        // the error text with AGenre set to Grp and AIdent at 0.
        AGenre = genre;
        return AIdent == 0 ? MsgNumeroAdministreInvalide : QString();
    } catch (const std::exception&) {
        return Format(MsgGenreAdministreHorsBornes, {int32_t(genre)});
    }
}

QString TRequetesAdministreUtilisateur::NetAdministreEnAdministre(uint8_t AGenre, uint32_t AIdent,
                                                                  TypeAdministre& AAdministre)
{
    // Whatever the caller had in the party is dropped first, so a genre error leaves it in its
    // default state.
    AAdministre = TypeAdministre{};
    switch (AGenre) {
    case uint8_t(TypeGenreAdministre::Grp):
        // Ident 0 is not looked up. The result is then the genre with number 0, and the returned
        // text is still empty.
        AAdministre.NumeroAdministre = AIdent ? FXiCopieGroupeUtilisateur->IdentEnNumero(AIdent) : 0;
        break;
    case uint8_t(TypeGenreAdministre::User):
        AAdministre.NumeroAdministre = AIdent ? FXiCopieUtilisateur->IdentEnNumero(AIdent) : 0;
        break;
    default:
        return Format(MsgGenreAdministreHorsBornes, {int32_t(AGenre)});
    }
    AAdministre.Genre = TypeGenreAdministre(AGenre);
    return QString();
}

bool TRequetesAdministreUtilisateur::EstCopieUtilisateurDeZIR(uint32_t ANumeroCopieUtilisateur)
{
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    if (!droits)
        return false;
    const uint32_t original = FXiCopieUtilisateur->Get(ANumeroCopieUtilisateur).NoOriginal;
    // Existence is asked first: a supervisor removed from the users base no longer counts, even if
    // his number is still the supervisor's.
    return droits->UtilisateurExiste(original) && droits->EstSuperUtilisateur(original);
}

// Scans the copies in table order and returns the first whose original is the supervisor, so the
// cost grows with the number of copies.
uint32_t TRequetesAdministreUtilisateur::GetNumeroCopieUtilisateurDeZIR()
{
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    if (!droits)
        return 0;
    // Few copies stand for anybody; the supervisor is one user of the users base.
    for (uint32_t n : FXiCopieUtilisateur->NumerosArticles())
        if (EstCopieUtilisateurDeZIR(n))
            return n;
    return 0;
}

uint32_t TRequetesAdministreUtilisateur::GetGroupeUtilisateurDUtilisateur(uint32_t ANumeroUtilisateur)
{
    const IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    // The supervisor is ruled out before his assignment is read, so a group recorded for him is
    // ignored. ANumeroUtilisateur is a users-base number, not a copy number.
    if (!droits || droits->EstSuperUtilisateur(ANumeroUtilisateur))
        return 0;
    return droits->NumeroGroupeDeLUtilisateurPourLeProfil(ANumeroUtilisateur, droits->NumeroProfilServeurCourant());
}

bool TRequetesAdministreUtilisateur::AdministreEtCopieUtilisateurSontLesMemes(const TypeAdministre& AAdministre,
                                                                           uint32_t ANumeroCopie)
{
    // The genre has to match too, because a group copy can carry the same number as a user copy.
    return AAdministre.Genre == TypeGenreAdministre::User && AAdministre.NumeroAdministre == ANumeroCopie;
}

bool TRequetesAdministreUtilisateur::LUtilisateurEstAdministrateurDuProfilServeur(uint32_t ANumeroUtilisateur)
{
    // Expects a users-base number, such as a copy's NoOriginal.
    return UtilisateurAdministreLeProfilServeurCourant(ANumeroUtilisateur);
}

} // namespace orv
